// The maze run's lobby panel (lobby menu MAZE_INFO). The server keeps the run: the squad of up
// to ten heroes and their lives, floors 1 to 8, the floor's cells, the pending encounter, the
// points and the goblin store. The panel asks for it on opening and after every step and shows
// one of three views: the squad selection, the floor (the 4 x 4 grid of MazeCellButton cells,
// the floor indicators, the squad's lives, the maze-point box) and the battle preparation (the
// own five against the enemy's five). A tapped cell is checked (`CheckCell`), changed and sent;
// the answer opens a box or reveals an enemy, whose battle starts through
// CGameManager::MazeGameStart. The battle team (team 100, the server's five of the squad) is
// edited on the ladders' team editor (TeamPolicy). The commands are net::maze's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "data/player/MyHeroInfo.h"
#include "engine/objects/Math.h"
#include "lobby/LobbyPanel.h"
#include "modes/ladder/LadderPolicy.h"
#include "net/commands/MazeCommands.h"

class CGameData;
class MazeHeroThumbScript;

namespace engine::ui {
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
}  // namespace engine::ui

namespace gameui {
class MazeItemThumbScript;
}

namespace modes {

class MazeCellButton;
class LadderTeamEditor;

class MazeInfoPanel : public LobbyPanel {
  ENGINE_COMPONENT(MazeInfoPanel, LobbyPanel)
 public:
  static constexpr int kCells = 16;
  static constexpr int kSquad = 10;
  static constexpr int kFloors = 8;
  static constexpr int kRewardCells = 6;
  // A floor indicator, 80 units wide: the point mark on its left, the label on its right.
  static constexpr int kFloorMarkSize = 14;
  static constexpr float kFloorMarkOffset = 24;
  static constexpr float kFloorLabelOffset = 9;
  static constexpr int kFloorLabelWidth = 50;
  // The battle team's editor in the battle view: lowered and smaller, so the enemy's five and
  // the start fit under it.
  static constexpr float kEditorY = -60;
  static constexpr float kEditorScale = 0.8f;
  // The squad view: its count on top, the editor's ten slots under it, the caption below them.
  static constexpr float kSquadCountY = 395;
  static constexpr float kSquadEditorY = 20;
  static constexpr float kSquadCaptionY = 10;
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
  static void Bind(engine::ClassBinder<MazeInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // The anchor of cell p in the grid's units (markers: box, enemy, goblin).
  static engine::Vec3 CellAnchor(int p);
  // The toast text of a refusal's reason: the unknown-error text, with "({code})" for the
  // maze's own reasons; the point-box reason's own text.
  static std::string ErrorText(const std::string& reason);

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override;

  // --- The floor ---
  void InitPatternData(int nPatternId);
  void LoadUserPatternData(const std::string& strData);
  bool CheckCell(int nIdx, bool bCheckOnly);
  bool IsAvailableCell(int nIdx) const;
  bool GetCellStatus(int nIdx) const;
  void RefreshCell();
  void SetClearPosition(int nX, int nY);
  void ClearAll();
  void ProcessSetUserPattern();
  void EnableCollision();
  void OnSelectCell(int nIdx);
  void SetFloor(int nFloor);
  void ProcessSetFloor(int nFloor);
  void SuccessSetFloor();
  void SetFloorInfo(int nCurrentFloor, int nMaxFloor);

  // --- The run ---
  void GetServerData();
  void ResetData();
  void SetInfo(const std::string& strData);
  void CreateMazeTeamList(const std::string& strTeamInfo, const std::string& strTeamLifeInfo);
  void ShowMazeInfo();
  void ProcessGetStatus(int nIdx);
  void SuccessGetStatus(const std::string& strData);
  void SetHeroes(const net::maze::StatusAnswer& status);
  void CreateMyTeamHero(int nIdx, int nHeroId);
  void ActionFindEnemy();
  // The enemy's marker on cell `nPosition` at a third of its size.
  void SetEnemy(int nPosition);
  // The end of the marker's flight: the floor and the marker give way to the preparation.
  void OnFinishActionFindEnemy();
  bool enemyFlying() const { return m_bEnemyFlying; }
  engine::GameObject* enemyMarker() const { return i_objEnemy; }
  // The battle preparation's enemy thumbnails from the enemy's records.
  void DrawEnemyHeroes();
  // An enemy slot of the battle preparation (0-4): the enemy's card for viewing, or on the
  // last floor "NOTICE_SECRET".
  void OnSelectEnemy(int n);
  void ShowBattleInfo();
  void OnClickStart();
  void GameStart();
  void OnClickRefresh();
  void OnClickGiveUp();
  void GiveUp();
  void ErrorMaze(const std::string& strData);
  void OnClickBack();
  void Back();
  void HideAll();
  void SkipWin();
  void SkipLose();

  // --- The squad ---
  void InitSelectHeroList();
  void ShowSelectHeroList();
  void RefreshSelectHeroList();
  void RefreshMazeHeroList();
  void OnClickHero(int nIdx);
  void OnClickMakeTeam();
  bool CheckSelectHeroCount();
  void ProcessSetTeam();
  void SuccessSetTeam();
  std::string GetSelectedHeroData() const;
  std::string GetSelectedHeroHP() const;
  void RefreshMyHeroList();
  void SaveTeam(bool bStart);
  // The battle team's row of the ladders' editor: team 100 in the account's maze team list,
  // five slots, no cost, the base-hero rule, the list offering only the squad's heroes with
  // life left (rows of `squadRows`), the card in its maze form, saved by the panel itself.
  static LadderPolicy TeamPolicy(std::function<std::vector<HeroInfo>()> squadRows, std::function<float(int id)> lifeOf,
                                 std::function<void()> heroChanged = {});
  // Battle slot 3 stays locked until player level 5.
  static constexpr int kLockedSlot = 3;
  static constexpr int kLockedSlotLevel = 5;
  static bool SlotLocked(int slot);
  // The squad's row of the same editor: ten slots (the panel's squad ids), no cost, no
  // duplicate rule (a hero in the squad is dimmed in the list), the owned heroes by the stored
  // "maze_sort" key, the card in its maze form; confirmed by the panel's own command, never
  // saved by the editor. `drawn` runs after each redraw of the ten slots.
  static LadderPolicy SquadPolicy(std::function<std::vector<int>&()> squadIds, std::function<void()> drawn = {});
  // The squad as the editor left it: each slot's record follows the editor's id (a new hero
  // with full life, a kept one as it was), the count label redrawn.
  void TakeEditedSquad();
  // A hero changed on the hero card: the squad's records are built again (lives kept) and the
  // squad redrawn.
  void RefreshTeamHero();
  // The squad's heroes with life left that pass the shared list filter, sorted by the stored
  // "maze_sort" key: the battle team's hero list.
  std::vector<HeroInfo> BattleListRows() const;

  // --- Boxes and points ---
  void ShowBox();
  void SetBox(int nPosition);
  // The box picture's flight from where SetBox placed it to the middle (tween group 3 under
  // the popup layer); its end lands the box (OnFinishMoveBox).
  void ActionBox();
  void OnFinishMoveBox();
  void OnClickOpenBox();
  void SuccessGetReward(const std::string& strData);
  void SetReward(const std::vector<std::string>& rewards, int nMazePoint);
  void OnClickCloseRewardPopup();
  void OnClickReward();
  void SuccessGetPointReward(const std::string& strData);
  void SetPointInfo(int nPoint, int nMaxPoint);
  void OnClickShop();
  // The goblin on the last floor: its look (stored "maze_shop_type", chosen once a run), placed
  // on the stair, its countdown restarted; no stair, no goblin.
  void ShowShop();
  // After a purchase: the store asked again ("maze.main.php" in its shop form).
  void RefreshShopInfo();
  void SetShopInfo(const std::string& strData);
  // The goblin's look as drawn: the stored look kept within 1 to 5.
  static int ShopLook();
  static constexpr int kShopLooks = 5;

  // Read by tests and screenshots.
  int currentFloor() const { return m_nCurrentFloor; }
  int maxFloor() const { return m_nMaxFloor; }
  bool locked() const { return m_bLock; }
  int remainHeroCount() const { return m_nRemainHeroCount; }
  bool clearingAll() const { return m_isClearAll; }
  bool pointReward() const { return m_bPointReward; }
  int shopRemainTime() const { return m_nShopRemainTime; }
  bool goblinShown() const;
  engine::ui::Sprite* goblinPicture() const { return i_spriteShopIcon; }
  engine::ui::Label* goblinTimeLabel() const { return i_labelShopRemainTime; }
  bool selectMode() const { return m_bSelectMode; }
  const std::vector<HeroInfo>& squad() const { return m_selectHeroInfo; }
  const std::array<HeroInfo, 5>& team() const { return m_heroInfos; }
  const DefenderInfo& defender() const { return m_defenderInfoData; }
  MazeCellButton* cell(int i) const {
    return i >= 0 && i < static_cast<int>(i_cellButton.size()) ? i_cellButton[i] : nullptr;
  }
  gameui::MazeItemThumbScript* rewardCell(int i) const { return i_objRewardItem[i]; }
  LadderTeamEditor* editor() const { return m_editor; }
  LadderTeamEditor* squadEditor() const { return m_squadEditor; }
  engine::ui::Label* selectedCountLabel() const { return i_labelSelectedHeroCount; }
  MazeHeroThumbScript* enemySlot(int i) const { return i_EnemyHeroes[static_cast<std::size_t>(i)]; }
  engine::ui::Sprite* floorMark(int i) const { return i_spriteFloorInfo[static_cast<std::size_t>(i)]; }
  engine::ui::Label* floorLabel(int i) const { return i_labelBasement[static_cast<std::size_t>(i)]; }
  bool floorShown() const;
  bool battleShown() const;
  bool squadShown() const;
  bool boxShown() const;
  bool rewardShown() const;
  engine::ui::Sprite* boxPicture() const { return i_spriteBox; }
  bool boxLanded() const { return m_bBoxLanded; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* floorIndicatorLabel(int i) const { return i_labelBasement[i]; }
  void SetLockForTest(bool on) { m_bLock = on; }
  void SetRemainHeroCountForTest(int n) { m_nRemainHeroCount = n; }
  void SetFloorsForTest(int current, int max) {
    m_nCurrentFloor = current;
    m_nMaxFloor = max;
  }

 protected:
  void Awake() override;

 private:
  engine::Routine CO_ClearAll();
  engine::Routine CO_ShowBox();
  engine::Routine CO_ShowPointBox(std::vector<std::string> rewards);
  engine::RoutineHandle m_boxRoutine;  // the box presentation running, at most one
  engine::Routine CO_ShowReward(std::vector<std::string> rewards, int nMazePoint);
  engine::Routine CO_CloseLater();
  engine::Routine UpdateShopRemainTime();
  engine::RoutineHandle m_shopCountdown;
  int FirstCell(int kind) const;
  void Connect(const std::string& text, const char* success);
  std::string ResetMomentText() const;
  // The battle team as the editor left it: the five slots rebuilt from the account's maze
  // team list, and whether it was edited.
  void TakeEditedTeam();
  void OpenEditor();

  std::vector<HeroInfo> m_selectHeroInfo = std::vector<HeroInfo>(kSquad);
  std::array<HeroInfo, 5> m_heroInfos{};
  DefenderInfo m_defenderInfoData;
  std::vector<int> m_squadIds = std::vector<int>(kSquad, 0);  // the squad editor's slots
  int m_nCurrentFloor = 1;
  int m_nMaxFloor = 1;
  bool m_bLock = false;
  int m_nRemainHeroCount = 0;
  bool m_bEnableRefresh = false;
  bool m_bChangeTeam = false;
  std::vector<int> m_editorBase;  // the battle team as the editor opened it or as last taken
  // The squad's battle records of this visit by inventory id, each with the owned hero it was
  // built from: an answer's squad reuses a record while its owned hero and the tables stay the
  // same (a visit, a hero changed on the card, or new tables start afresh).
  struct SquadRecord {
    MyHeroInfo owned;
    HeroInfo record;
  };
  std::map<int, SquadRecord> m_squadRecords;
  std::shared_ptr<CGameData> m_recordTables;
  const HeroInfo& SquadRecordOf(const MyHeroInfo& owned);
  // The enemy's records of a defence team's hero part by entry text (an entry no hero reads as
  // none), kept like the squad's; at most kEnemyRecordsKept before they start afresh.
  static constexpr std::size_t kEnemyRecordsKept = 64;
  std::map<std::string, std::optional<HeroInfo>, std::less<>> m_enemyRecords;
  std::vector<HeroInfo> EnemyRecords(std::string_view part);
  std::int64_t m_nBattlePoint = 0;
  bool m_bPointReward = false;
  bool m_bPointBoxOpening = false;  // the point box was asked for and its rewards are not shown yet
  bool m_bBoxLanded = false;        // the box picture has landed and takes one tap
  bool m_bEnemyFlying = false;      // the enemy's marker is on its way to the middle
  int m_nPoint = 0;
  int m_nMaxPoint = 0;
  int m_nShopRemainTime = 0;
  std::vector<net::shop::ProductRow> m_goblinStore;
  bool m_isClearAll = false;
  bool m_bSelectMode = false;

  engine::ui::Label* i_labelTitle = nullptr;
  engine::GameObject* i_objHeroListInfo = nullptr;
  engine::GameObject* i_objMazeInfo = nullptr;
  engine::GameObject* i_objBattleInfo = nullptr;
  engine::GameObject* i_objPopup = nullptr;
  engine::GameObject* i_objDim = nullptr;
  engine::GameObject* i_objBox = nullptr;
  engine::ui::Sprite* i_spriteBox = nullptr;
  engine::ui::TweenPosition* i_tweenBoxMove = nullptr;
  engine::ui::TweenScale* i_tweenBoxScale = nullptr;
  engine::GameObject* i_objEnemy = nullptr;
  engine::ui::TweenPosition* i_tweenEnemyMove = nullptr;
  engine::ui::Label* i_labelBox = nullptr;
  engine::GameObject* i_objReward = nullptr;
  engine::ui::Label* i_labelRewardTitle = nullptr;
  engine::ui::Label* i_labelRewardPoint = nullptr;
  std::array<gameui::MazeItemThumbScript*, kRewardCells> i_objRewardItem{};
  engine::GameObject* i_objShop = nullptr;
  engine::ui::Sprite* i_spriteShopIcon = nullptr;
  engine::ui::Label* i_labelShopRemainTime = nullptr;
  std::vector<MazeCellButton*> i_cellButton;
  std::array<engine::ui::Sprite*, kFloors> i_spriteFloorInfo{};
  std::array<engine::ui::Label*, kFloors> i_labelBasement{};
  engine::ui::Label* i_labelFloorInfo = nullptr;
  engine::ui::Label* i_labelBattlePoint = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelRefresh = nullptr;
  LadderTeamEditor* m_squadEditor = nullptr;         // squad view (ten slots)
  std::vector<MazeHeroThumbScript*> i_MazeHeroes;    // floor view
  LadderTeamEditor* m_editor = nullptr;              // battle view, own (team 100)
  std::vector<MazeHeroThumbScript*> i_EnemyHeroes;   // battle view, enemy
  std::vector<engine::GameObject*> i_objEnemySlots;  // their slots with the tap buttons
  engine::ui::Label* i_labelSelectedHeroCount = nullptr;
  engine::ui::Label* i_labelEnemyPower = nullptr;
  engine::ui::Label* i_labelEnemyTitle = nullptr;
};

}  // namespace modes
