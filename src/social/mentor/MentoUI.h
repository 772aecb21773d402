// The mentor overlay ("UI/CommonMentoUIPrefab"), a member of the overlay popup frame: the
// player's side of a mentor relation drawn from "mentor.main.php" (the mentor view from level
// 80, the mentee view below; the partner's profile and team), the request for a mentor, the
// waiting players a mentor may accept, the end of the relation, the reward pages and the gift
// page in its popup area, and the private chat page with the partner. Every change reloads the
// whole state. Opened through lobby::IMentoUI (the main screen's mentor button, the start-up
// chain's mentor help); not kept across scenes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "engine/routines/Routine.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/MentorCommands.h"
#include "social/chat/ChatSendRules.h"
#include "social/friends/FriendInfo.h"

namespace engine::ui {
class Label;
class ScrollView;
class TextInput;
}  // namespace engine::ui
class UIReuseableGrid;
class TeamHeroButton;

namespace social {

class MentoUI : public OverlayPopupFrame<MentoUI> {
  ENGINE_COMPONENT(MentoUI, OverlayPopupFrame<MentoUI>)
 public:
  static constexpr const char* kMember = "MentoUI";
  static constexpr const char* kLayout = "UI/CommonMentoUIPrefab";
  static constexpr float kDepth = 8.5f;
  static constexpr int kMentorLevel = 80;       // no relation: the mentor view from this level
  static constexpr int kMenteeLevel = 50;       // a request for a mentor is offered below this level
  static constexpr float kChatPoll = 3.0f;      // seconds between two reads of the room
  static constexpr double kChatTimeout = 10.0;  // seconds a chat request may take
  static void Bind(engine::ClassBinder<MentoUI>& b);

  void Show();
  void Hide();
  void OnPressCancel() { Hide(); }
  bool BackKeyStep();

  // --- Commands and their answers ---
  void GetServerData();
  void GetServerDataBy(const std::string&) { GetServerData(); }
  void GetMenteeList(const std::string& name);
  void OnClickRequest();
  void SendApplyMentee(const engine::Value& userId);
  void Terminate();
  void SendGift(const engine::Value& giftNo);
  void SetInfo(const std::string& answer);
  void SetMenteeList(const std::string& answer);
  void Error(const std::string& answer);
  void SuccessSendGift(const std::string& answer);

  // --- Buttons ---
  void OnClickInfo();
  void OnClickSearch();
  void OnClickSearchOK();
  void OnClickPopupClose();
  void HidePopup();
  void OnClickTerminate();
  void OnClickMentorFirstReward();
  void OnClickMentorReward();
  void OnClickMenteeReward();
  void OnClickSendGift();

  // --- The chat page ---
  void OnClickChat();
  void InitChat();
  void SetMessage(const std::string& answer);
  void OnWorldSubmit();
  void RefreshChatAlert();

  // The room both partners address: the greater user id's digits, then the other's.
  static std::string MentorRoomId(std::int64_t userId, std::int64_t partnerId);

  // Read-only views for the lobby and tests.
  int type() const { return m_nType; }
  std::int64_t mentorId() const { return m_nMentorId; }
  int giftRemainCount() const { return m_nGiftRemainCount; }
  const std::vector<std::string>& firstRewardMentor() const { return m_listFirstRewardMentor; }
  const std::vector<std::string>& rewardMentor() const { return m_listRewardMentor; }
  const std::vector<std::string>& rewardMentee() const { return m_listRewardMentee; }
  const std::map<int, std::string>& rewardHistory() const { return m_dicRewardHistory; }
  const std::vector<std::string>& giftInfo() const { return m_listGiftInfo; }
  const std::vector<FriendInfo>& menteeSearchList() const { return m_menteeSearchList; }
  const std::string& chatNo() const { return m_strChatNo; }
  int chatIdx() const { return m_nChatIdx; }
  const ChatSendRules& sendRules() const { return m_rules; }
  int chatRequests() const { return m_nChatRequests; }
  // The chat lines shown, in child order.
  std::vector<engine::GameObject*> ChatLines() const;
  engine::GameObject* body() const { return i_objBody; }
  engine::GameObject* infoPage() const { return i_objInfo; }
  engine::GameObject* chatPage() const { return i_objChat; }
  engine::GameObject* textBox() const { return i_objTextBox; }
  engine::GameObject* mentee1() const { return i_objMentee_1; }
  engine::GameObject* mentee2() const { return i_objMentee_2; }
  engine::GameObject* mentor1() const { return i_objMentor_1; }
  engine::GameObject* team() const { return i_objTeam; }
  engine::GameObject* teamInfo() const { return i_objTeamInfo; }
  engine::GameObject* teamDim() const { return i_objTeamDim; }
  engine::GameObject* wait() const { return i_objWait; }
  engine::GameObject* power() const { return i_objPower; }
  engine::GameObject* mentoButtons() const { return i_objMentoButtons; }
  engine::GameObject* menteeButtons() const { return i_objMenteeButtons; }
  engine::GameObject* rewardAlert() const { return i_objMentorRewardAlert; }
  engine::GameObject* chatAlert() const { return i_objChatAlert; }
  engine::GameObject* popup() const { return i_objPopup; }
  engine::GameObject* popupGift() const { return i_objPopupGift; }
  engine::GameObject* popupSearch() const { return i_objPopupSearch; }
  engine::GameObject* popupMentorReward() const { return i_objPopupMentorReward; }
  engine::GameObject* popupMenteeReward() const { return i_objPopupMenteeRewrad; }
  engine::GameObject* firstRewardTab() const { return i_objMentorFirstRewardButton; }
  engine::GameObject* rewardTab() const { return i_objMentorRewardButton; }
  engine::ui::Label* infoTitle() const { return i_labelInfoTitle; }
  engine::ui::Label* infoDesc() const { return i_labelInfoDesc; }
  engine::ui::Label* teamTitle() const { return i_labelTeamTitle; }
  engine::ui::Label* teamInfoLabel() const { return i_labelTeamInfo; }
  engine::ui::Label* powerLabel() const { return i_labelPower; }
  engine::ui::Label* giftDesc() const { return i_labelGiftDesc; }
  TeamHeroButton* slot(int i) const { return i_heroButtons[static_cast<std::size_t>(i)]; }
  UIReuseableGrid* menteeGrid() const { return i_objMenteeListGrid; }
  UIReuseableGrid* giftGrid() const { return i_gridGift; }
  UIReuseableGrid* firstRewardGrid() const { return i_objMentorFirstRewardGrid; }
  UIReuseableGrid* rewardGrid() const { return i_objMentorRewardGrid; }
  UIReuseableGrid* menteeRewardGrid() const { return i_objMenteeRewardGrid; }
  engine::ui::TextInput* searchInput() const { return m_searchInput; }
  engine::ui::TextInput* chatInput() const { return i_uiInput; }
  engine::ui::TweenScale* popupTween() const { return m_popupTween; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  void OnApplicationPause(bool paused) override;
  friend class OverlayPopupFrame<MentoUI>;

 private:
  void BuildInfoPage(engine::GameObject& frame);
  void BuildPopups(engine::GameObject& frame);
  void BuildChatPage(engine::GameObject& frame);
  void SetMentoInfo(bool partner);
  void SetMenteeInfo(bool partner, bool waiting);
  void SetTeamInfo();
  void PlayPopupTween();
  void ShowPopupArea();
  void ShowRewardPage(const std::vector<std::string>& list, bool first, bool touchable, const char* titleKey,
                      UIReuseableGrid* grid);
  engine::Routine RefreshRarity();
  engine::Routine GiftListAction();
  // The chat routines.
  engine::Routine ServerMentorGet();
  void PollChat();
  engine::Routine ChatAlertCheck();
  engine::Routine RelayoutChat();
  net::chat::ChatRoom Room() const;
  void ChatExchange(engine::http::FormFields form, bool post);
  void PlaceChatLines();

  // Relation state of the last answer.
  int m_nType = 0;
  std::int64_t m_nMentorId = 0;
  int m_nGiftDate = 0;  // kept as received
  int m_nGiftRemainCount = 0;
  std::vector<std::string> m_listFirstRewardMentor, m_listRewardMentor, m_listRewardMentee;  // "level|code"
  std::map<int, std::string> m_dicRewardHistory;                                             // level -> "number_status"
  std::vector<std::string> m_listGiftInfo;                                                   // "number|code"
  std::vector<FriendInfo> m_menteeSearchList;
  std::vector<net::mentor::HeroRow> m_team;  // the partner's team of the last answer

  // Chat state.
  std::string m_strChatNo;  // the mentor room id
  int m_nChatIdx = 0;       // the index of the last answer element taken
  static constexpr int m_nMaxChatLine = 50;
  ChatSendRules m_rules;  // the pause and the repeat block of the input
  int m_nChatChain = 0;   // counts the stops: an answer of an earlier chain is dropped
  int m_nChatRequests = 0;

  // Pages and the information page.
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objChat = nullptr;
  engine::ui::Label* i_labelInfoTitle = nullptr;
  engine::ui::Label* i_labelInfoDesc = nullptr;
  std::vector<engine::ui::Label*> i_labelButtonInfo;
  engine::GameObject* i_objTextBox = nullptr;
  engine::GameObject* i_objMentee_1 = nullptr;
  engine::GameObject* i_objMentee_2 = nullptr;
  engine::GameObject* i_objMentor_1 = nullptr;
  UIReuseableGrid* i_objMenteeListGrid = nullptr;
  engine::ui::Label* i_labelSearchName = nullptr;
  engine::ui::TextInput* m_searchInput = nullptr;
  // The team area.
  engine::GameObject* i_objTeam = nullptr;
  engine::ui::Label* i_labelTeamTitle = nullptr;
  engine::ui::Label* i_labelTeamInfo = nullptr;
  std::array<TeamHeroButton*, 5> i_heroButtons{};
  engine::ui::Label* i_labelPower = nullptr;
  engine::GameObject* i_objPower = nullptr;
  engine::GameObject* i_objTeamInfo = nullptr;
  engine::GameObject* i_objTeamDim = nullptr;
  engine::GameObject* i_objWait = nullptr;
  engine::GameObject* i_objMentoButtons = nullptr;
  engine::GameObject* i_objMenteeButtons = nullptr;
  engine::GameObject* i_objMentorRewardAlert = nullptr;
  engine::GameObject* i_objChatAlert = nullptr;
  // The popup area and its pages.
  engine::GameObject* i_objPopup = nullptr;
  engine::ui::TweenScale* m_popupTween = nullptr;
  bool m_bTeamUnderPopup = false;  // the team area was shown when the popup area opened
  engine::GameObject* i_objPopupGift = nullptr;
  engine::GameObject* i_objPopupSearch = nullptr;
  engine::GameObject* i_objPopupMentorReward = nullptr;
  engine::GameObject* i_objPopupMenteeRewrad = nullptr;
  UIReuseableGrid* i_gridGift = nullptr;
  engine::ui::Label* i_labelGiftDesc = nullptr;
  UIReuseableGrid* i_objMentorFirstRewardGrid = nullptr;
  UIReuseableGrid* i_objMentorRewardGrid = nullptr;
  UIReuseableGrid* i_objMenteeRewardGrid = nullptr;
  engine::GameObject* i_objMentorFirstRewardButton = nullptr;
  engine::GameObject* i_objMentorRewardButton = nullptr;
  // The chat page.
  engine::GameObject* i_tableChat = nullptr;
  engine::ui::ScrollView* m_chatScroll = nullptr;
  engine::ui::TextInput* i_uiInput = nullptr;
};

}  // namespace social
