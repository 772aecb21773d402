// The friend match lobby panel (lobby menu FMATCH_INFO): a practice battle against a friend's
// current team, opened from the friend's profile ("FindDefenderByUserId"). The three teams are
// the panel's own, kept on the device ("FMatch_current_team", "FMatch_teamlist"; the first use
// copies the PvP teams) on the shared ladder editor; the friend's team comes from
// the friend's profile inventory and the start goes straight to CGameManager::FMatchGameStart, with no
// tickets, loot or server start.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "engine/objects/Ref.h"
#include "lobby/LobbyPanel.h"

namespace engine::ui {
class Label;
}

namespace modes {

class LadderSlotButton;
class LadderTeamEditor;

class FMatchInfoPanel : public LobbyPanel {
  ENGINE_COMPONENT(FMatchInfoPanel, LobbyPanel)
 public:
  static constexpr int kSlots = 5;
  static void Bind(engine::ClassBinder<FMatchInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // The stored team list: "a,b,c,d,e|...|..." (three teams of five); missing or unreadable ids
  // read as 0.
  static std::array<std::vector<int>, 3> ReadTeamList(const std::string& text);
  static std::string WriteTeamList(const std::array<std::vector<int>, 3>& teams);

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override;
  void FindDefenderByUserId(std::int64_t userId);
  void ShowDefender(const std::string& answer);
  void SetDefender();
  void OnClickStart();
  void SaveGameSever();
  void OnClickBack();

  LadderTeamEditor* editor() const { return m_editor; }
  const std::optional<DefenderInfo>& defender() const { return m_defenderInfoData; }
  const std::array<std::vector<int>, 3>& teams() const { return m_dicTeam; }
  bool defenderShown() const;
  std::string titleText() const;

 protected:
  void Awake() override;

 private:
  void SetStageInfo();
  engine::Routine CO_SetDefender();
  const HeroInfo* DefenderHero(int index) const;

  std::int64_t m_nTargetUserId = 0;
  std::optional<DefenderInfo> m_defenderInfoData;
  std::array<std::vector<int>, 3> m_dicTeam;
  int m_nCurrentTeam = 1;
  LadderTeamEditor* m_editor = nullptr;
  engine::RoutineHandle m_defenderRoutine;
  engine::Ref<engine::GameObject> i_objDefensePanel, i_objSearching;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDefenderPower = nullptr;
  std::vector<LadderSlotButton*> i_objDefenderHeros;
};

}  // namespace modes
