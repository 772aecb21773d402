/*
 * Runs the mailbox: it fetches the mails, sorts them into three tab lists, draws the current tab
 * through a reusable grid, and sends the player's action on a mail to the server. One action runs
 * at a time; its mail and status wait in members until the answer's handler reads them, and that
 * handler releases the lock. A finished single action takes its mail out of the local list without
 * a new fetch, while a gathered one loads the whole list again. The connection and the popups call
 * back by method name, so the names bound here must match the strings passed to them.
 */
#include "social/mail/MessageListPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/PlayerStatPanel.h"
#include "net/CWWWConnect.h"
#include "net/commands/MailCommands.h"
#include "net/services/CVideoAdsManager.h"
#include "social/mail/MailRules.h"
#include "social/mail/MessageButton.h"
#include "social/mail/MessageFriendButton.h"
#include "social/mail/MessagePvPButton.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace social {
namespace {
constexpr const char* kArea = "mail";
// The list runs from under the tabs down to the bottom menu bar's top edge, so its last row
// scrolls into view above the bar.
constexpr float kListWidth = 680, kListTop = 320, kListHeight = kListTop - PlayerStatPanel::kBottomBarTop;
// These arrays and the per-tab members are indexed by the value of MessageMode, so their order
// must stay Normal, Pvp, Friend.
const char* const kTabKeys[3] = {"MAIL_TAB_NORMAL", "MAIL_TAB_PVP", "MAIL_TAB_FRIEND"};
const char* const kTabNames[3] = {"NormalTab", "BattleTab", "FriendTab"};
const char* const kPoses[4] = {"a", "b", "c", "d"};

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }
int Index(MessageMode m) { return static_cast<int>(m); }
}  // namespace

void MessageListPanel::Bind(engine::ClassBinder<MessageListPanel>& b) {
  b.Method("GetMessageList", &MessageListPanel::GetMessageList);
  b.Method("SaveMessageList", &MessageListPanel::SaveMessageList);
  b.Method("SetMessageOne", &MessageListPanel::SetMessageOne);
  b.Method("SetMessageOnce", &MessageListPanel::SetMessageOnce);
  b.Method("SetAdMessageDeny", &MessageListPanel::SetAdMessageDeny);
  b.Method("StatUpdate", &MessageListPanel::StatUpdate);
  b.Method("SetMessageComplete", &MessageListPanel::SetMessageComplete);
  b.Method("SetMessageError", &MessageListPanel::SetMessageError);
  b.Method("SetRewardComplete", &MessageListPanel::SetRewardComplete);
  b.Method("ShowRevengePopup", &MessageListPanel::ShowRevengePopup);
  b.Method("OnRefreshList", &MessageListPanel::OnRefreshList);
  b.Method("OnClickNormalTab", &MessageListPanel::OnClickNormalTab);
  b.Method("OnClickBattleTab", &MessageListPanel::OnClickBattleTab);
  b.Method("OnClickFriendTab", &MessageListPanel::OnClickFriendTab);
  b.Method("OnClickBack", &MessageListPanel::OnClickBack);
}

GameObject* MessageListPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::MESSAGE), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<MessageListPanel>();
  return panel;
}

void MessageListPanel::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Card", self, {0, -60, 0}, 700, 1040, "panel_card", Color::FromBytes(0x24, 0x2c, 0x3e), 10);
  layerui::MakeLabel("Title", self, {0, 415, 0}, 360, 44, 30, 12)->SetText(Localization::Get("MAIL_TITLE"));
  layerui::MakeButton("BackButton", self, {-290, 415, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      [this] { OnClickBack(); });
  // Builds the three tabs at x -220, 0 and 220, with a badge, a page and a grid for each.
  // ShowMessageList later switches the pages so that one is visible.
  for (int t = 0; t < 3; ++t) {
    engine::ui::Button* tab = layerui::MakeButton(kTabNames[t], self, {-220.0f + 220.0f * t, 350, 0}, 200, 60,
                                                  Localization::Get(kTabKeys[t]), [this, t] {
                                                    if (t == 0) OnClickNormalTab();
                                                    else if (t == 1) OnClickBattleTab();
                                                    else OnClickFriendTab();
                                                  });
    i_spriteTabs[t] = tab->gameObject().GetComponent<engine::ui::Sprite>();
    i_objCounts[t] = &layerui::MakeSprite("Count", &tab->gameObject(), {85, 22, 0}, 22, 22, "00_new_icon",
                                          Color::FromBytes(230, 60, 60), 24)
                          ->gameObject();
    i_objPages[t] = GameObject::Create(std::string(kTabNames[t]) + "Page", self);
    // The first row's centre lies 70 below the top edge of the view, half of the 140 given to a
    // row. A friend cell's background is 130 high, which leaves a gap of 10 between rows.
    i_grids[t] = UIReuseableGrid::MakeInScrollView(*i_objPages[t], "Scroll", "Grid",
                                                   {{0, kListTop - kListHeight / 2, 0},
                                                    kListWidth,
                                                    kListHeight,
                                                    12,
                                                    {0, kListHeight / 2 - 70, 0},
                                                    1,
                                                    kListWidth,
                                                    140},
                                                   &i_scrolls[t]);
  }
  i_labelEmpty = layerui::MakeLabel("Empty", self, {0, 60, 0}, 600, 40, 26, 14);
  i_labelEmpty->SetText(Localization::Get("MAIL_EMPTY"));
  // The figure and its tip are children of the empty label, so switching that label's object shows
  // or hides all three together.
  i_skeletonNPC = layerui::MakeSprite("NPC", &i_labelEmpty->gameObject(), {0, -150, 0}, 160, 200, "npc_10_a",
                                      Color::FromBytes(120, 150, 200), 14);
  i_labelNPC = layerui::MakeLabel("Tip", &i_labelEmpty->gameObject(), {0, -290, 0}, 600, 60, 20, 14);
  i_labelNPC->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelEmpty->gameObject().SetActive(false);
}

// --- Entry and list ---

void MessageListPanel::OnActive() {
  // Each opening starts on the ordinary tab. Emptying the ignore list lets the question about
  // claiming a whole kind at once come up again, and clearing the busy flag keeps an action left
  // from an earlier visit from blocking this one.
  m_messageMode = MessageMode::Normal;
  m_strIgnoreList.clear();
  m_isBusy = false;
  GetMessageList();
  BeginEntrance();
}

void MessageListPanel::OnClose() { m_isBusy = false; }

void MessageListPanel::GetMessageList() {
  // The empty notice is hidden while the answer is awaited; ShowMessageList decides on it again
  // from the new lists.
  i_labelEmpty->gameObject().SetActive(false);
  CWWWConnect::Instance().Connect(net::mail::ListText(), &gameObject(), "SaveMessageList", "");
}

void MessageListPanel::OnRefresh() { GetMessageList(); }

// The success handler of a gathered claim. It goes back to the top because many rows may be gone
// and the old scroll position could lie past the new end.
void MessageListPanel::OnRefreshList(const std::string&) {
  m_isBusy = false;
  GetMessageList();
  if (i_scrolls[Index(m_messageMode)]) i_scrolls[Index(m_messageMode)]->ResetPosition();
}

// An answer that can't be read leaves the three lists and the screen as they were, so the cells
// keep valid places.
void MessageListPanel::SaveMessageList(const std::string& answer) {
  const auto rows = net::mail::ReadList(answer);
  if (!rows) {
    engine::log::Warning(kArea, "the mail list answer: " + rows.error() + "; the last list stays");
    return;
  }
  // Ad mails need both a ready ad service and no stored refusal. The mere presence of the key
  // counts as a refusal, whatever its value.
  const bool adsAllowed = CVideoAdsManager::Instance().IsAdsReady() &&
                          !engine::StoredSettings::Current().HasKey(kAdDenyKey);
  mail::MailLists lists = mail::PlaceMails(*rows, adsAllowed);
  // The three lists are replaced together, which ends the life of any pointer from MailAt.
  // ShowMessageList must follow so that the visible cells take their mails anew.
  m_messageInfoList = std::move(lists.normal);
  m_pvpMessageInfoList = std::move(lists.pvp);
  m_requestFriendList = std::move(lists.friends);
  m_isNewZedizuz = lists.isNewZedizuz;
  ShowMessageList();
}

void MessageListPanel::ShowMessageList() {
  // This runs on each redraw, tab changes included; CheckQuest decides whether there is progress
  // to save.
  if (CUtils::CheckQuest(static_cast<int>(QuestType::MAIL_CHECK), 1, 0, 0))
    if (CLobbyUIManager* m = uiManager()) m->SaveQuest(&gameObject(), "", "", "");
  for (int t = 0; t < 3; ++t) {
    const bool current = t == Index(m_messageMode);
    if (i_spriteTabs[t]) i_spriteTabs[t]->SetSpriteName(current ? "00_button_gold_brown_s" : "00_button_silver_gray_s");
    i_objPages[t]->SetActive(current);
  }
  // The current tab's grid alone is filled here. The other two may be out of date until SelectTab
  // shows them and comes through this method again.
  FillGrid(m_messageMode, false);
  ShowEmpty(m_messageMode);
  RefreshBadges();
  // Showing the list counts as having seen the mails. The count is cleared before the stat panel
  // is refreshed, so that refresh already finds zero.
  CUserData::Instance().SetNewMessageCount(0);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

// The grid gets place numbers, not mails: three mails give 0, 1 and 2, and a cell looks its mail
// up through MailAt. After a change to a list on show this has to run again, or the cells would
// stand for the wrong places.
void MessageListPanel::FillGrid(MessageMode mode, bool reset) {
  UIReuseableGrid* grid = i_grids[Index(mode)];
  std::vector<engine::Value> places;
  for (std::size_t i = 0; i < List(mode).size(); ++i) places.emplace_back(static_cast<int>(i));
  UIReuseableGrid::CellTemplate prefab;
  if (mode == MessageMode::Normal) prefab = [this](GameObject& parent) { return MessageButton::Make(parent, this); };
  else if (mode == MessageMode::Pvp)
    prefab = [this](GameObject& parent) { return MessagePvPButton::Make(parent, this); };
  else prefab = [this](GameObject& parent) { return MessageFriendButton::Make(parent, this); };
  grid->SetDataList(prefab, places, "SetMessageInfo", reset);
}

void MessageListPanel::RefreshBadges() {
  // A badge means that the tab holds mail, read or not; it isn't tied to the mails' new status.
  for (int t = 0; t < 3; ++t) i_objCounts[t]->SetActive(!List(static_cast<MessageMode>(t)).empty());
}

void MessageListPanel::ShowEmpty(MessageMode mode) {
  if (!List(mode).empty()) {
    i_labelEmpty->gameObject().SetActive(false);
    return;
  }
  i_labelEmpty->gameObject().SetActive(true);
  // kPoses has four entries, so Range has to leave out its upper bound here. Read the same way,
  // the tip numbers below run from 1 to 12.
  m_strNpcPose = kPoses[engine::Random::Range(0, 4)];
  i_skeletonNPC->SetSpriteName("npc_10_" + m_strNpcPose);
  i_labelNPC->SetText(Localization::Get(Format("NPC_TIP_NOMESSAGE_{0}", engine::Random::Range(1, 13))));
}

// --- Actions ---

void MessageListPanel::SetMessageStatus(const MessageInfo& mail, int status) {
  // The members below describe a single action, and a second one would overwrite them before the
  // first answer is handled. A tap made meanwhile is dropped, not queued, and has to be repeated.
  if (m_isBusy) {
    engine::log::Info(kArea, "an action is under way; the mail " + std::to_string(mail.nMessageId) + " waits");
    return;
  }
  // Stored before anything is asked or sent, because SetMessageOne, SetMessageOnce and the answer
  // handlers take no mail of their own and read these two.
  m_messageInfo = mail;
  m_nMessageStatus = status;
  const std::string& kind = mail.strMessageMode;
  const bool listed = std::find(m_strIgnoreList.begin(), m_strIgnoreList.end(), kind) != m_strIgnoreList.end();
  // A gather kind can be claimed in one go. Ad mails are left out, and so is a kind already
  // handled singly since the panel was opened, so the player isn't asked again for each mail.
  if (mail::IsGatherKind(kind) && !mail::IsAdMail(mail) && !listed) {
    m_messageList.clear();
    for (const MessageInfo& m : m_messageInfoList)
      if (m.strMessageMode == kind && !mail::IsAdMail(m)) m_messageList.push_back(m);
    // The question needs at least three mails of the kind, the tapped one included. With one or
    // two, the tapped mail is sent alone.
    if (m_messageList.size() > 2) {
      const std::string name = Localization::Get(mail::KindNameKey(kind));
      PopupUI::Instance().ShowTextPopup(Localization::Get("ALERT"),
                                        Format(Localization::Get("MESSAGE_LIST_MULTI_DESC"), name,
                                               static_cast<int>(m_messageList.size())),
                                        Localization::Get("BUTTON_ONE_MESSAGE"),
                                        Localization::Get("BUTTON_MUILT_MESSAGE"), &gameObject(), "SetMessageOne",
                                        "SetMessageOnce");
      return;
    }
  }
  SetMessageOne();
}

void MessageListPanel::Send(const std::string& text, const char* success, const char* failure) {
  // Locks the panel until an answer comes. Any handler named in a call to Send must clear the flag
  // first, on success and on failure, or later taps are refused until the panel is closed or
  // opened again.
  m_isBusy = true;
  CWWWConnect::Instance().Connect(text, &gameObject(), success, failure);
}

// Reached directly from SetMessageStatus or as the popup's answer for a single mail. Its kind
// joins the ignore list: with five mails of a gather kind, the first tap asks, and after choosing
// one the remaining four go out without a question.
void MessageListPanel::SetMessageOne() {
  const std::string& kind = m_messageInfo.strMessageMode;
  if (std::find(m_strIgnoreList.begin(), m_strIgnoreList.end(), kind) == m_strIgnoreList.end())
    m_strIgnoreList.push_back(kind);
  // Status 2 on a battle mail asks for the replay, and on a battle reward it claims the reward.
  // Other statuses of these two kinds go through the general status request, like the rest of the
  // mails.
  if (kind == "BATTLE" && m_nMessageStatus == 2)
    Send(net::mail::ReplayText(m_messageInfo.nFromUserId, m_messageInfo.strValues), "ShowRevengePopup",
         "SetMessageError");
  else if (kind == "BATTLE_REWARD" && m_nMessageStatus == 2)
    Send(net::mail::RewardText(m_messageInfo.nMessageId), "SetRewardComplete", "SetMessageError");
  else
    Send(net::mail::StatusText(kind, m_messageInfo.nMessageId, m_nMessageStatus), "SetMessageComplete",
         "SetMessageError");
}

// Sends one request for all mails gathered by SetMessageStatus, with their ids and the sum of
// their values. It relies on m_messageList still being the one built for m_messageInfo's kind.
void MessageListPanel::SetMessageOnce() {
  std::vector<std::int64_t> ids;
  for (const MessageInfo& m : m_messageList) ids.push_back(m.nMessageId);
  Send(net::mail::MultiText(ids, m_messageInfo.strMessageMode, mail::SumValues(m_messageList), m_nMessageStatus),
       "OnRefreshList", "SetMessageError");
}

void MessageListPanel::SetAdMessageDeny() {
  // The refusal is stored before the list is fetched, so SaveMessageList already finds the key
  // when it places the new mails.
  engine::StoredSettings::Current().SetInt(kAdDenyKey, 1);
  engine::StoredSettings::Current().Save();
  GetMessageList();
}

void MessageListPanel::RemoveMail(MessageMode mode, std::int64_t id) {
  std::vector<MessageInfo>& list = List(mode);
  // Takes the mail out by id, since its place may have moved. Refilling then renumbers the rows:
  // with ids 10, 11 and 12, removing 11 leaves places 0 and 1, and place 1 now means 12. An id
  // that isn't in the list removes nothing.
  list.erase(std::remove_if(list.begin(), list.end(), [id](const MessageInfo& m) { return m.nMessageId == id; }),
             list.end());
  FillGrid(mode, false);
}

void MessageListPanel::SetMessageComplete(const std::string& answer) {
  m_isBusy = false;
  // A copy, because the lock is already released and a new action could overwrite m_messageInfo
  // while this one is being finished.
  const MessageInfo mail = m_messageInfo;
  const std::string& kind = mail.strMessageMode;
  // An accepted application is announced in the guild chat as fields parted by "@". The name is
  // Base64 coded, and since that alphabet has no "@", a name can't break the fields apart: "Ann"
  // gives "GUILD_CHAT_1@....@QW5u@".
  if (kind == "REGIST" && m_nMessageStatus == 3) {
    const std::string notice = Format("{0}@....@{1}@{2}", "GUILD_CHAT_1",
                                      engine::crypto::Base64Encode(mail.strFromUserName), "");
    LobbyHooks::Current().neighbours.ChatUI().SetGuildMessageDirect(CUserData::Instance().userInfoData.nGuildId,
                                                                    notice);
  }
  // The tab comes from the mail's kind and not from the tab on show, because the player may have
  // changed tabs while waiting.
  const MessageMode mode = mail::TabOf(kind);
  // The mail goes before the result is shown, because ShowReceived may redraw the list through
  // StatUpdate, at once or from the reward popup.
  RemoveMail(mode, mail.nMessageId);
  RefreshBadges();
  ShowReceived(answer);
  ShowEmpty(mode);
}

// Shows one result for a claim: the tests run from top to bottom and the first part that is filled
// wins, so their order is a ranking. With nothing to show, or an answer that can't be read, the
// list and the player's stats are simply redrawn.
void MessageListPanel::ShowReceived(const std::string& answer) {
  const auto claim = net::mail::ReadClaim(answer);
  if (!claim) {
    engine::log::Warning(kArea, "the claim answer: " + claim.error());
    StatUpdate();
    return;
  }
  lobby::IGachaPopupUI& gacha = LobbyHooks::Current().neighbours.GachaPopupUI();
  if (claim->boxItem) {
    const auto& [key, value] = *claim->boxItem;
    gacha.ShowItemBoxGachaResult({.rewardKey = key,
                                  .rewardValue = value,
                                  .draw = claim->boxDraw,
                                  .then = CLobbyUIManager::BoxDrawOpener(uiManager())});
    return;
  }
  if (claim->rewardFactor) {
    // StatUpdate is handed to the popup by name instead of being called here, so the redraw is
    // left to the popup.
    PopupUI::Instance().ShowRewardPopup(*claim->rewardFactor, &gameObject(), "StatUpdate");
    return;
  }
  // The popups take int ids while the answer holds 64-bit ones, so the ids must fit into an int.
  auto ints = [](const std::vector<std::int64_t>& ids) { return std::vector<int>(ids.begin(), ids.end()); };
  if (!claim->gachaList.empty()) {
    gacha.ShowGachaResult(ints(claim->gachaList));
    return;
  }
  if (!claim->bGachaList.empty()) {
    // A super-rare draw: its first hero is the special one shown.
    int special = 0;
    // The drawn id is the player's own entry, and the popup wants that entry's nHeroId. When the
    // hero list doesn't hold the id, special stays 0.
    if (const MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(
            static_cast<int>(claim->bGachaList.front())))
      special = h->nHeroId;
    gacha.ShowDrawResult(ints(claim->bGachaList), {}, special);
    return;
  }
  if (!claim->opGachaList.empty()) {
    std::vector<int> cards;
    // A card comes as one leading letter and a number; the letter is cut off, so "O12" becomes 12.
    // The length test keeps a code without digits away from substr.
    for (const std::string& c : claim->opGachaList) cards.push_back(CUtils::ParseInt(c.size() > 1 ? c.substr(1) : ""));
    gacha.ShowOptionCardGachaResult(cards);
    return;
  }
  // The piece lists are tried as normal, rare, event. The first one that isn't empty is shown by
  // its first entry, and the key loses its leading letter as above: "J105" becomes 105.
  const std::pair<const std::vector<std::pair<std::string, int>>*, lobby::JGachaType> pieces[] = {
      {&claim->jGachaList, lobby::JGachaType::NORMAL},
      {&claim->rGachaList, lobby::JGachaType::RARE},
      {&claim->eGachaList, lobby::JGachaType::EVENT}};
  for (const auto& [list, type] : pieces) {
    if (list->empty()) continue;
    const auto& [key, value] = list->front();
    gacha.ShowJGachaResult(CUtils::ParseInt(key.size() > 1 ? key.substr(1) : ""), value, type);
    return;
  }
  StatUpdate();
}

void MessageListPanel::SetMessageError(const std::string& answer) {
  m_isBusy = false;
  // The server's reason doubles as the text key of the toast. An answer without a readable reason
  // gets the general error text.
  if (const auto reason = net::mail::ReadReason(answer)) {
    Toast(*reason);
    // This one reason also takes the mail out of the ordinary list. After other reasons the mail
    // stays and can be tried again.
    if (*reason == "SERVERERROR_GUILDGRANTED") RemoveMail(MessageMode::Normal, m_messageInfo.nMessageId);
  } else {
    Toast("SERVERERROR_UNKNOWN");
  }
  RefreshBadges();
  StatUpdate();
}

void MessageListPanel::SetRewardComplete(const std::string&) {
  m_isBusy = false;
  // SetMessageOne names this handler for battle rewards alone, so the battle list is used without
  // asking TabOf. The answer's content isn't read.
  RemoveMail(MessageMode::Pvp, m_messageInfo.nMessageId);
  StatUpdate();
}

// Opens the popup with the stored mail's sender and id. The mail stays in the battle list, since
// watching a replay doesn't use it up here.
void MessageListPanel::ShowRevengePopup(const std::string& answer) {
  m_isBusy = false;
  const auto a = net::mail::ReadReplay(answer);
  if (!a) {
    engine::log::Warning(kArea, "the replay answer: " + a.error());
    return;
  }
  PopupUI::Instance().ShowRevengePopup(m_messageInfo.nFromUserId, m_messageInfo.nMessageId, a->shieldTime,
                                       a->replayData);
}

// The common end of an action, called directly and by name from the reward popup. m_messageInfo
// still holds the last mail acted on, which is how the check below knows the mail's kind.
void MessageListPanel::StatUpdate() {
  ShowMessageList();
  // A hero mail's hero is announced with the other important news.
  if (m_messageInfo.strMessageMode == "HERO") AlertUI::Instance().Show(true);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
}

// --- Tabs and back ---

void MessageListPanel::SelectTab(MessageMode mode) {
  // Tapping the open tab does nothing: no sound, no redraw and no jump to the top.
  if (mode == m_messageMode) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Set before ShowMessageList, which reads it to choose the page and the grid. The scroll is
  // reset last, once the page is active and filled.
  m_messageMode = mode;
  ShowMessageList();
  if (i_scrolls[Index(mode)]) i_scrolls[Index(mode)]->ResetPosition();
}

void MessageListPanel::OnClickNormalTab() { SelectTab(MessageMode::Normal); }
void MessageListPanel::OnClickBattleTab() { SelectTab(MessageMode::Pvp); }
void MessageListPanel::OnClickFriendTab() { SelectTab(MessageMode::Friend); }

void MessageListPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

void MessageListPanel::OnEntranceFinished() {
  // Needs a mail list whose sorting set the flag, and step 85 not done yet.
  if (!m_isNewZedizuz || CUtils::IsDoneTutorial(85)) return;
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // Another tutorial on screen goes first. Step 85 isn't marked then, so a later entrance can try
  // again.
  if (tutorial.IsShowing()) return;
  tutorial.ShowTutorial(9201);
  // Marked and saved as soon as the tutorial is started, without waiting for its end.
  CUserData::Instance().SetTutorialDone(85);
  if (CLobbyUIManager* m = uiManager()) m->SaveTutorial();
}

// --- Lists ---

std::vector<MessageInfo>& MessageListPanel::List(MessageMode mode) {
  // A mode other than Pvp and Friend falls to the ordinary list, so the method returns a valid
  // list for any value.
  return mode == MessageMode::Pvp      ? m_pvpMessageInfoList
         : mode == MessageMode::Friend ? m_requestFriendList
                                       : m_messageInfoList;
}
const std::vector<MessageInfo>& MessageListPanel::List(MessageMode mode) const {
  // The cast only reuses the choice above, which changes nothing, and the result is const again
  // for the caller.
  return const_cast<MessageListPanel*>(this)->List(mode);
}

// The pointer holds until the list is next changed, so callers should copy the mail. The negative
// test comes before the cast to an unsigned index, where -1 would turn into a huge number.
const MessageInfo* MessageListPanel::MailAt(MessageMode mode, int index) const {
  const auto& list = List(mode);
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return &list[static_cast<std::size_t>(index)];
}

}  // namespace social
