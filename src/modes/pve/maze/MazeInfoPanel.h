// The maze run's lobby panel (lobby menu MAZE_INFO). The server keeps the run: the squad of up
// to ten heroes and their lives, floors 1 to 8, the floor's cells, the pending encounter, the
// points and the goblin store. The panel asks for it on opening and after every step, keeps it
// in a MazeRun and shows one of three views over it: the squad selection (MazeSquadView), the
// floor (MazeFloorView: the 4 x 4 grid of MazeCellButton cells, the floor indicators, the
// squad's lives, the maze-point box) and the battle preparation (MazeBattleView: the own five
// against the enemy's five), with the box and enemy presentations on the popup layer above
// them (MazeBoxPopup). A tapped cell is checked, changed and sent; the answer opens a box or
// reveals an enemy, whose battle starts through CGameManager::MazeGameStart. The panel owns the
// commands (net::maze's) and their answers, and takes the views' buttons by message.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "engine/objects/Math.h"
#include "lobby/LobbyPanel.h"
#include "modes/ladder/LadderPolicy.h"
#include "modes/pve/maze/MazeBattleView.h"
#include "modes/pve/maze/MazeBoxPopup.h"
#include "modes/pve/maze/MazeFloorView.h"
#include "modes/pve/maze/MazeRun.h"
#include "modes/pve/maze/MazeSquadView.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class LadderTeamEditor;

class MazeInfoPanel : public LobbyPanel {
  ENGINE_COMPONENT(MazeInfoPanel, LobbyPanel)
 public:
  static constexpr int kCells = MazeFloorView::kCells;
  static constexpr int kSquad = MazeRun::kSquad;
  static constexpr int kFloors = MazeRun::kFloors;
  static constexpr int kRewardCells = MazeBoxPopup::kRewardCells;
  // The grid's place on the floor view.
  static constexpr float kGridY = 535.0f;
  // A floor indicator, 80 units wide: the point mark on its left, the label on its right.
  static constexpr int kFloorMarkSize = 14;
  static constexpr float kFloorMarkOffset = 24;
  static constexpr float kFloorLabelOffset = 9;
  static constexpr int kFloorLabelWidth = 50;
  // The battle team's editor in the battle view: lowered and smaller, so the enemy's five and
  // the start fit under it. The squad's editor has the same size.
  static constexpr float kEditorY = -60;
  static constexpr float kEditorScale = 0.8f;
  // A box's flight: from its cell (or the point box) at a third of its size to the middle of
  // the floor at full size; its tap opens it only once it has landed. The box panel shows a
  // while after the flight starts, the point box's rewards a second later.
  static constexpr int kBoxTweenGroup = 3;
  static constexpr float kBoxFlightSeconds = 0.8f;
  static constexpr float kBoxStartScale = 0.3f;
  static constexpr float kBoxPanelDelay = 1.6f;
  static constexpr float kPointBoxOpenDelay = 1.0f;
  static constexpr engine::Vec3 kBoxLandAt{0, -252, 0};
  // The point box's button, in the row of the floor's buttons under the squad's lives.
  static constexpr engine::Vec3 kPointBoxAt{-220, -362, 0};
  // The enemy's marker flies the same way from its cell before the battle preparation shows.
  static constexpr float kEnemyFlightSeconds = 0.8f;
  static constexpr int kShopLooks = 5;

  static void Bind(engine::ClassBinder<MazeInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // The anchor of cell p in the grid's units (markers: box, enemy, goblin).
  static engine::Vec3 CellAnchor(int p);
  // The toast text of a refusal's reason: the unknown-error text, with "({code})" for the
  // maze's own reasons; the point-box reason's own text.
  static std::string ErrorText(const std::string& reason);
  // The goblin's look as drawn: the stored look ("maze_shop_type", chosen once a run) kept
  // within 1 to 5.
  static int ShopLook();

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override;

  // --- The views ---
  void HideAll();
  void ShowSelectHeroList();
  void ShowMazeInfo();
  void ShowBattleInfo();

  // --- The run's commands and answers ---
  void Connect(const std::string& text, const char* success);
  void GetServerData();
  void ResetData();
  void SetInfo(const std::string& strData);
  void CreateMazeTeamList(const std::string& strTeamInfo, const std::string& strTeamLifeInfo);
  void InitSelectHeroList() { m_run.ClearSquad(); }
  void ProcessGetStatus(int nIdx);
  void SuccessGetStatus(const std::string& strData);
  // The pending enemy and the battle team of a cell answer, drawn where the views show them.
  void SetHeroes(const net::maze::StatusAnswer& status);
  void SetFloor(int nFloor);
  void ProcessSetFloor(int nFloor);
  void SuccessSetFloor();
  void ProcessSetTeam();
  void SuccessSetTeam();
  void GameStart();
  void OnClickRefresh();
  void OnClickGiveUp();
  void GiveUp();
  void ErrorMaze(const std::string& strData);
  void OnClickBack();
  void Back();
  void SkipWin();
  void SkipLose();
  // A hero changed on the hero card: the squad's records are built again (lives kept) and the
  // squad redrawn.
  void RefreshTeamHero();
  // After a purchase: the store asked again ("maze.main.php" in its shop form).
  void OnClickShop();
  void RefreshShopInfo();
  void SetShopInfo(const std::string& strData);

  // --- The views' parts, by message or for the views and tests ---
  void OnSelectCell(int nIdx) { m_floor.OnSelectCell(nIdx); }
  void EnableCollision() { m_floor.EnableCollision(); }
  bool CheckCell(int nIdx, bool bCheckOnly) { return m_floor.CheckCell(nIdx, bCheckOnly); }
  void RefreshCell() { m_floor.RefreshCell(); }
  void InitPatternData(int nPatternId) { m_floor.InitPatternData(nPatternId); }
  void LoadUserPatternData(const std::string& strData) { m_floor.LoadUserPatternData(strData); }
  void SetFloorInfo(int nCurrentFloor, int nMaxFloor) { m_floor.SetFloorInfo(nCurrentFloor, nMaxFloor); }
  void SetPointInfo(int nPoint, int nMaxPoint) { m_floor.SetPointInfo(nPoint, nMaxPoint); }
  void RefreshSelectHeroList() { m_squad.Refresh(); }
  void OnClickMakeTeam();
  void OnClickStart() { m_battle.OnClickStart(); }
  void ShowBox() { m_popup.ShowBox(); }
  void ActionFindEnemy() { m_popup.ActionFindEnemy(); }
  // The end of the enemy marker's flight: the floor and the marker give way to the preparation.
  void OnFinishActionFindEnemy();
  void OnFinishMoveBox() { m_popup.OnFinishMoveBox(); }
  void OnClickOpenBox() { m_popup.OnClickOpenBox(); }
  void SuccessGetReward(const std::string& strData) { m_popup.SuccessGetReward(strData); }
  void SetReward(const std::vector<std::string>& rewards, int nMazePoint) { m_popup.SetReward(rewards, nMazePoint); }
  void OnClickCloseRewardPopup() { m_popup.OnClickCloseRewardPopup(); }
  void OnClickReward() { m_popup.OnClickReward(); }
  void SuccessGetPointReward(const std::string& strData) { m_popup.SuccessGetPointReward(strData); }

  // Read by the views, tests and screenshots.
  int currentFloor() const { return m_run.floor; }
  int maxFloor() const { return m_run.maxFloor; }
  bool locked() const { return m_run.lock; }
  int remainHeroCount() const { return m_run.remainHeroes; }
  bool clearingAll() const { return m_run.clearingAll; }
  bool pointReward() const { return m_run.pointReward; }
  int shopRemainTime() const { return m_run.shopRemainTime; }
  bool goblinShown() const { return m_floor.goblinShown(); }
  engine::ui::Sprite* goblinPicture() const { return m_floor.goblinPicture(); }
  engine::ui::Label* goblinTimeLabel() const { return m_floor.goblinTimeLabel(); }
  bool selectMode() const { return m_run.selectMode; }
  const std::vector<HeroInfo>& squad() const { return m_run.squad; }
  const std::array<HeroInfo, 5>& team() const { return m_run.team; }
  const DefenderInfo& defender() const { return m_run.defender; }
  MazeCellButton* cell(int i) const { return m_floor.cell(i); }
  gameui::MazeItemThumbScript* rewardCell(int i) const { return m_popup.rewardCell(i); }
  LadderTeamEditor* editor() const { return m_battle.editor(); }
  LadderTeamEditor* squadEditor() const { return m_squad.editor(); }
  engine::ui::Label* selectedCountLabel() const { return m_squad.countLabel(); }
  MazeHeroThumbScript* enemySlot(int i) const { return m_battle.enemySlot(i); }
  engine::ui::Sprite* floorMark(int i) const { return m_floor.floorMark(i); }
  engine::ui::Label* floorLabel(int i) const { return m_floor.floorLabel(i); }
  bool enemyFlying() const { return m_popup.enemyFlying(); }
  engine::GameObject* enemyMarker() const { return m_popup.enemyMarker(); }
  bool floorShown() const { return m_floor.shown(); }
  bool battleShown() const { return m_battle.shown(); }
  bool squadShown() const { return m_squad.shown(); }
  bool boxShown() const { return m_popup.boxShown(); }
  bool rewardShown() const { return m_popup.rewardShown(); }
  engine::ui::Sprite* boxPicture() const { return m_popup.boxPicture(); }
  bool boxLanded() const { return m_popup.boxLanded(); }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  void SetLockForTest(bool on) { m_run.lock = on; }
  void SetRemainHeroCountForTest(int n) { m_run.remainHeroes = n; }
  void SetFloorsForTest(int current, int max) {
    m_run.floor = current;
    m_run.maxFloor = max;
  }

 protected:
  void Awake() override;

 private:
  engine::Routine CO_CloseLater();
  std::string ResetMomentText() const;

  MazeRun m_run;
  MazeSquadView m_squad{*this, m_run};
  MazeFloorView m_floor{*this, m_run};
  MazeBattleView m_battle{*this, m_run};
  MazeBoxPopup m_popup{*this, m_run};
  engine::ui::Label* i_labelTitle = nullptr;
};

}  // namespace modes
