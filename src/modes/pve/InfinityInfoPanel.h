// The infinity tower's lobby panel (lobby menu INFINITY_INFO): the tower's one team of five
// (team 8, edited as a copy on the ladders' team editor and saved on leaving when changed),
// the strip of open floors (InfinityLevelButton cells 123 apart, the locked next floor after
// them), the plays left and the cool-down with its rewarded-video offer, the quick pass of a
// floor below the top, the day's points and the start of a battle on the chosen floor through
// CGameManager::InfinityGameStart. The tower's commands are net::infinity's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ui/OverlayCountdown.h"
#include "lobby/LobbyPanel.h"
#include "modes/ladder/LadderPolicy.h"

class StageInfo;

namespace engine::ui {
class Label;
class Panel;
class Sprite;
}  // namespace engine::ui

namespace modes {

class InfinityLevelButton;
class LadderTeamEditor;

class InfinityInfoPanel : public LobbyPanel {
  ENGINE_COMPONENT(InfinityInfoPanel, LobbyPanel)
 public:
  static constexpr int kStageId = 999999;
  static constexpr float kCellSpacing = 123.0f;
  static void Bind(engine::ClassBinder<InfinityInfoPanel>& b);
  // Makes the panel under parent (registered as the INFINITY_INFO builder).
  static engine::GameObject* Make(engine::GameObject& parent);
  // The tower team's row of the ladders' table, editing `team` (a copy of the account's).
  static LadderPolicy TeamPolicy(std::shared_ptr<std::vector<int>> team);
  // Where the floor strip scrolls for `entries` cells with `floor` chosen.
  static int StripX(int entries, int floor);

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override;
  // Back from the background the panel asks its main answer again (the team stays as edited),
  // unless a start is under way.
  void OnApplicationPause(bool paused) override;

  // --- Main request and answer ---
  void ShowInfo();  // the reload: the main request keeping the edited team
  void SetButton(const std::string& answer);
  void SetStartButton();
  void OnClickFloorSelect(int floor);

  // --- Buttons ---
  void OnClickStart();
  void ProcessStart();
  void SuccessGameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  void OnClickQPass();
  void SuccessQuickPass(const std::string& answer);
  void OnClickAd();
  void OnCompleteAd();
  void OnClickAdTest();
  void OnRewardAnswer(const std::string& answer);
  void OnClickBack();

  // Read by the floor cells, tests and screenshots.
  int CurFloor() const { return m_nCurFloor; }
  int RealOpenFloor() const { return m_nRealOpenFloor; }
  int OpenFloor() const { return m_nOpenFloor; }
  int MaxFloor() const { return m_nMaxFloor; }
  int CoolTime() const { return m_nCoolTime; }
  int stripX() const { return m_nStripX; }
  int floorEntries() const { return m_nFloorEntries; }
  InfinityLevelButton* floorCell(int i) const;  // i-th entry of the strip, or null
  LadderTeamEditor* editor() const { return m_editor; }
  const std::vector<int>& teamList() const { return *m_nTeamList; }
  bool startShown() const;
  bool startEnabled() const;
  int startWidth() const;
  bool quickPassShown() const;
  bool adShown() const;
  bool coolStartShown() const;
  engine::ui::Label* startLabel() const { return i_labelStart; }
  engine::ui::Label* coolLabel() const { return i_labelCoolStart; }
  engine::ui::Label* pointLabel(int i) const { return i == 0 ? i_labelPoint : i_labelPoint2; }
  engine::ui::Label* qpassLabel() const { return i_labelQPass; }
  engine::ui::Panel* floorPanel() const { return i_floorPanel; }

 protected:
  void Awake() override;

 private:
  void SendMain(bool reloadTeam);
  void BuildTeamAndFloors();
  void ShowStartSets(bool on);
  void StartCountdown();
  std::string PlaysText(const std::string& key) const;

  std::shared_ptr<std::vector<int>> m_nTeamList = std::make_shared<std::vector<int>>(5);
  const StageInfo* m_stageInfo = nullptr;
  int m_nMaxFloor = 0;
  int m_nRealOpenFloor = 0;
  int m_nOpenFloor = 0;
  int m_nCurFloor = -1;
  int m_nCoolTime = 0;
  int m_nUseCount = 0;
  int m_nMaxCount = 0;
  int m_nStripX = 0;
  int m_nFloorEntries = 0;
  bool m_bGetTeam = false;       // the pending main answer reloads the team
  bool m_bSetStageInfo = false;  // team and floors built since the panel was shown
  bool m_bStarting = false;      // a start command is under way
  CountdownSlot m_coolCountdown;

  LadderTeamEditor* m_editor = nullptr;
  engine::GameObject* i_objFloorView = nullptr;
  engine::ui::Panel* i_floorPanel = nullptr;
  engine::GameObject* i_objFloorGrid = nullptr;
  std::vector<InfinityLevelButton*> m_floorCells;
  engine::GameObject* i_objStartSet = nullptr;
  engine::GameObject* i_btnStart = nullptr;
  engine::ui::Label* i_labelStart = nullptr;
  engine::GameObject* i_btnCoolStart = nullptr;
  engine::ui::Label* i_labelCoolStart = nullptr;
  engine::GameObject* i_btnAd = nullptr;
  engine::GameObject* i_btnAdTest = nullptr;
  engine::GameObject* i_objQPass = nullptr;
  engine::ui::Label* i_labelQPass = nullptr;
  engine::GameObject* i_objEffectWide = nullptr;
  engine::GameObject* i_objEffectNarrow = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelPoint2 = nullptr;
};

}  // namespace modes
