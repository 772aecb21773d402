// The guild war's entry panel (lobby menu GUILD_WAR_INFO). Opening asks the war's main state
// and hands it to the result view of the last war while one waits to be shown, else to the
// waiting room (guild cards, join lists, match state, the status 0 to 4; 5 and 6 show
// nothing). The panel owns the recruit and match requests, the record, log and reward popups
// with their back order, the chat, ranking and guild buttons, the first visit's picture
// tutorial and the failure handler every request of the panel names. It runs no timer: the
// waiting room and its views ask for a reload by name ("GetServerData").
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Ref.h"
#include "guild/GuildWarStatus.h"
#include "lobby/LobbyPanel.h"

namespace net::guildwar {
struct WarGuild;
}

namespace guild {

class GuildWarHistory;
class IGuildWarLogPopup;
class IGuildWarResult;
class IGuildWarRewardPopup;
class IGuildWarWaitingRoom;

class GuildWarInfoPanel : public LobbyPanel {
  ENGINE_COMPONENT(GuildWarInfoPanel, LobbyPanel)
 public:
  static constexpr int kPicTutorial = 401;
  static constexpr int kTutorialStep = 42;
  static void Bind(engine::ClassBinder<GuildWarInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override { return CheckPopup(); }

  // --- Main state ---
  void GetServerData();
  void SetInfo(const std::string& answer);
  // --- Recruit and match (sent by the waiting room by name) ---
  void RecruitMemberStart();
  void SuccessRecruit(const std::string& answer);
  void RequestMatch();
  void SuccessRequestMatch(const std::string& answer);
  void SuccessSetTeamList(const std::string& answer);
  // --- Buttons ---
  void OnClickRank();
  void OnClickChat();
  void OnClickRecrod(const std::string& strGuildId);
  void ShowRecord(const std::string& answer);
  void OnClickLog(const std::string& strBattleIndex);
  void ShowLog(const std::string& answer);
  void OnClickReward();
  void OnClickRewardClose();
  void OnClickResultClose();
  void CloseResultPopup();
  void OnClickGuild();
  void OnClickBack();
  // Closes the result view, else the first shown of the log, history and reward popups; false
  // when none was shown.
  bool CheckPopup();
  void ErrorGetData(const std::string& answer);

  int GetRevision() const { return m_nRevision; }
  GuildWarStatus GetStatus() const { return m_nStatus; }

  // The parts, for the waiting room's views and tests.
  IGuildWarWaitingRoom* waitingRoom() const { return m_waitingRoom; }
  IGuildWarResult* result() const { return m_result; }
  IGuildWarLogPopup* logPopup() const { return m_logPopup; }
  IGuildWarRewardPopup* rewardPopup() const { return m_rewardPopup; }
  GuildWarHistory* history() const { return m_history; }
  bool waitingRoomShown() const;
  bool resultShown() const;
  bool logShown() const;
  bool historyShown() const;
  bool rewardShown() const;
  bool popupLayerShown() const;

 protected:
  void Awake() override;

 private:
  void HideAll();
  void SetGuildInfo(const net::guildwar::WarGuild& guild, bool isMyGuild);
  void SetGuildWarStatus(int status);
  // The first answer after opening: the picture tutorial and the entrance.
  void ShowPanel();
  engine::Routine CO_CloseLater();

  GuildWarStatus m_nStatus = GUILD_WAR_STATUS_DEFAULT;  // the status last applied
  int m_nRevision = 0;                                  // the own war object's last "REVISION"
  bool m_bOpening = false;                              // opened, and the entrance waits for the first answer
  engine::RoutineHandle m_closeRoutine;                 // the close one second after a closing refusal
  IGuildWarWaitingRoom* m_waitingRoom = nullptr;
  IGuildWarResult* m_result = nullptr;
  IGuildWarLogPopup* m_logPopup = nullptr;
  IGuildWarRewardPopup* m_rewardPopup = nullptr;
  GuildWarHistory* m_history = nullptr;
  engine::Ref<engine::GameObject> i_objPopupLayer;  // holds the history, reward and log popups
};

}  // namespace guild
