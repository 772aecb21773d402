// The mailbox, the lobby panel of MESSAGE: the player's mails in three tabs (ordinary, battle,
// friend) of recycling grids whose cells are MessageButton, MessagePvPButton and
// MessageFriendButton. It asks for the list (net::mail), carries out every cell's action
// (one mail, or all mails of one kind after the one-or-all question), removes a handled mail,
// shows what a claim gave, and shows a tip with the guide character when a tab is empty. While
// an action's answer is awaited, further cell actions are ignored, so each answer meets the
// mail that sent it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "lobby/LobbyPanel.h"
#include "social/mail/MessageInfo.h"

namespace engine::ui {
class Label;
class Sprite;
class ScrollView;
}  // namespace engine::ui
class UIReuseableGrid;

namespace social {

class MessageListPanel : public LobbyPanel {
  ENGINE_COMPONENT(MessageListPanel, LobbyPanel)
 public:
  static constexpr const char* kAdDenyKey = "ZEDIZUZ_AD_DENY";
  static void Bind(engine::ClassBinder<MessageListPanel>& b);
  // Makes the panel under parent (registered as the MESSAGE builder).
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  void OnClose() override;
  void GetMessageList();
  void OnRefresh() override;
  void SaveMessageList(const std::string& answer);
  void ShowMessageList();
  // The one entry of every cell action: the mail and the status to send.
  void SetMessageStatus(const MessageInfo& mail, int status);
  void SetMessageOne();
  void SetMessageOnce();
  void SetAdMessageDeny();
  void StatUpdate();
  void SetMessageComplete(const std::string& answer);
  void SetMessageError(const std::string& answer);
  void SetRewardComplete(const std::string& answer);
  void ShowRevengePopup(const std::string& answer);
  // The take-all's success: the whole list again, from its top.
  void OnRefreshList(const std::string& answer);
  void OnClickNormalTab();
  void OnClickBattleTab();
  void OnClickFriendTab();
  void OnClickBack();

  // The mail a cell shows (its grid place in the tab's list); null past the end.
  const MessageInfo* MailAt(MessageMode mode, int index) const;
  std::vector<MessageInfo>& List(MessageMode mode);
  const std::vector<MessageInfo>& List(MessageMode mode) const;
  MessageMode mode() const { return m_messageMode; }
  bool busy() const { return m_isBusy; }
  bool isNewZedizuz() const { return m_isNewZedizuz; }
  const std::vector<std::string>& ignoreList() const { return m_strIgnoreList; }
  UIReuseableGrid* Grid(MessageMode mode) const { return i_grids[static_cast<int>(mode)]; }
  engine::ui::Label* emptyLabel() const { return i_labelEmpty; }
  engine::ui::Label* npcLabel() const { return i_labelNPC; }
  const std::string& npcPose() const { return m_strNpcPose; }
  engine::GameObject* Badge(MessageMode mode) const { return i_objCounts[static_cast<int>(mode)]; }

 protected:
  void Awake() override;
  void OnEntranceFinished() override;

 private:
  void Send(const std::string& text, const char* success, const char* failure);
  void FillGrid(MessageMode mode, bool reset);
  void RefreshBadges();
  void ShowEmpty(MessageMode mode);
  void RemoveMail(MessageMode mode, std::int64_t id);
  void ShowReceived(const std::string& answer);
  void SelectTab(MessageMode mode);

  std::array<UIReuseableGrid*, 3> i_grids{};
  std::array<engine::ui::ScrollView*, 3> i_scrolls{};
  std::array<engine::GameObject*, 3> i_objPages{};
  std::array<engine::ui::Sprite*, 3> i_spriteTabs{};
  std::array<engine::GameObject*, 3> i_objCounts{};
  engine::ui::Label* i_labelEmpty = nullptr;
  engine::ui::Label* i_labelNPC = nullptr;
  engine::ui::Sprite* i_skeletonNPC = nullptr;  // the guide character, its pose in the sprite name
  std::string m_strNpcPose;
  std::vector<MessageInfo> m_messageInfoList, m_requestFriendList, m_pvpMessageInfoList;
  MessageInfo m_messageInfo;  // the mail whose action is under way
  std::vector<std::string> m_strIgnoreList;
  MessageMode m_messageMode = MessageMode::Normal;
  int m_nMessageStatus = 0;
  bool m_isNewZedizuz = false;
  bool m_isBusy = false;                   // an action's answer is awaited
  std::vector<MessageInfo> m_messageList;  // the mails gathered for a take-all
};

}  // namespace social
