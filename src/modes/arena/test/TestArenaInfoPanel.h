// The test arena's lobby panel (lobby menu TEST_ARENA_INFO, opened by the lobby's panel switch
// and after a test battle): the server's opponent setups in a drop-down ("{no}. {comm}"), one
// six-slot team kept on the device (the ladders' team editor with the test arena's row: no
// cost cap), a comment and a repeat count. The start schedules a run with the own team's text
// (the test server's schedule), fetches the run's opponent and plays it as often as the count asks
// (CGameManager::TestArenaGameStart; commands in net::eventarena).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "engine/ui/Label.h"
#include "modes/ladder/LadderPanel.h"
#include "modes/ladder/LadderPolicy.h"

namespace engine::ui {
class PopupList;
class TextInput;
}  // namespace engine::ui

namespace modes {

class LadderTeamEditor;

class TestArenaInfoPanel : public LadderPanel {
  ENGINE_COMPONENT(TestArenaInfoPanel, LadderPanel)
 public:
  static constexpr int kSlots = 6;
  static constexpr int kShownCost = 100000;
  static constexpr int kRemindCost = 10000;
  static constexpr const char* kTeamPrefix = "T_A_TEAM";

  static void Bind(engine::ClassBinder<TestArenaInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  LadderPolicy Policy();
  // The hero list: the owned heroes passing the filter, sorted by the stored key behind "1_"
  // (a negative id) or "2_".
  static std::vector<HeroInfo> ListRows();
  // The setup chosen last is kept while the client runs (the lobby is built again after each
  // battle); this forgets it.
  static void ForgetChosenSetup();

  void OnActive() override;
  void OnClose() override {}

  void GetServerData();
  void SetInfo(const std::string& answer);
  void ErrorArena(const std::string& answer);
  void SetNPCType();

  // --- Start ---
  void OnClickStart();
  bool CheckLeaderHero() const;
  void ProcessStart();
  void GetDefender(const std::string& answer);
  void SetDefender(const std::string& answer);
  void GameStart();
  void SuccessGameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  void SaveTeam();
  // The own team's text: six slots of fourteen values, each ending in "|", then "#" and mana.
  std::string GetArenaData() const;

  // Read by tests and screenshots.
  int npcType() const { return m_nNPCType; }
  int idx() const { return m_nIdx; }
  bool gameStart() const { return m_bGameStart; }
  bool basicShown() const;
  std::vector<int>& teamList() { return m_nTeamList; }
  LadderTeamEditor* editor() const { return m_editor; }
  engine::ui::PopupList* popupList() const { return i_popuplist; }
  engine::ui::TextInput* commentInput() const { return i_inputComment; }
  engine::ui::TextInput* countInput() const { return i_inputCount; }
  engine::ui::Label* titleLabel() const { return i_labelArenaType; }
  const DefenderInfo* defender() const { return m_defenderInfoData ? &*m_defenderInfoData : nullptr; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  // Back from the background: the panel asks again, unless a start is under way.
  bool ReloadsOnResume() const override;
  void Reload() override { GetServerData(); }
  const char* LogArea() const override { return "test arena"; }

 private:
  std::vector<HeroInfo> Records() const;

  std::vector<int> m_nTeamList = std::vector<int>(kSlots, 0);
  bool m_isSetTeam = false;
  bool m_bGameStart = false;
  bool m_fieldsAside = false;  // the comment and count fields hidden under the open setup list
  int m_nNPCType = -1;
  int m_nIdx = -1;
  std::optional<DefenderInfo> m_defenderInfoData;
  LadderTeamEditor* m_editor = nullptr;

  engine::GameObject* i_objArenaBasic = nullptr;
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::ui::PopupList* i_popuplist = nullptr;
  engine::ui::TextInput* i_inputComment = nullptr;
  engine::ui::TextInput* i_inputCount = nullptr;
};

}  // namespace modes
