/*
 * Builds the chat overlay and runs its world, guild and guild-war rooms. Showing a room starts a
 * cycle for that room alone: a request carries the room's last index, the answer is merged into
 * its lines, and a wait leads to the next request. A sent text takes the place of a poll in the
 * same cycle. Each room keeps its own lines, pool and last index, while the sending rules and the
 * chain number that tells current answers from outdated ones are shared. Awake has to build the
 * widgets before the other methods touch them.
 */
#include "social/chat/ChatUI.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/DeviceTime.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/commands/GuildCommands.h"
#include "social/chat/ChatChannelPopup.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatContent.h"
#include "social/chat/ChatCoupon.h"
#include "social/chat/ChatLine.h"

using namespace engine;
using namespace engine::ui;

namespace social {

namespace {
constexpr const char* kArea = "chat";
const Color kPanel = Color::FromBytes(0x1c, 0x20, 0x2e);
const Color kTab = Color::FromBytes(0x3a, 0x44, 0x66);

void Click() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }
void Toast(const char* key) { ToastUI::Instance().Show(Localization::Get(key)); }
const UserInfo& Me() { return CUserData::Instance().userInfoData; }
// Cuts white space at both ends: for "  hi " the first kept position is 2 and the last is 3, so 3
// - 2 + 1 = 2 characters remain. A text of nothing but white space leaves early, because there is
// no first position to count from.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// Names under which methods can be reached by string. The Connect calls below pass
// "ShowGuildContents" and "ReloadGuildNotice" as reply targets, so a rename here must be matched
// there.
void ChatUI::Bind(ClassBinder<ChatUI>& b) {
  b.Method("Hide", &ChatUI::Hide);
  b.Method("OnClickClose", &ChatUI::OnClickClose);
  b.Method("OnClickWorldChat", &ChatUI::OnClickWorldChat);
  b.Method("OnClickGuildChat", &ChatUI::OnClickGuildChat);
  b.Method("OnClickChannelChange", &ChatUI::OnClickChannelChange);
  b.Method("ShowGuildContents", &ChatUI::ShowGuildContents);
  b.Method("SetNotice", &ChatUI::SetNotice);
  b.Method("ReloadGuildNotice", &ChatUI::ReloadGuildNotice);
}

// --- The layout ---

void ChatUI::Awake() {
  // Address and Exchange build their requests from these two values, so they are filled before any
  // room can be shown.
  m_strInitURL = CWWWConnect::m_currentServer.strChatURL;
  m_strCurrentWorld = std::to_string(MemberHandler::Instance().mServerID);

  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* root = &cam->gameObject();
  Sprite* blocker = layerui::MakeSprite("Blocker", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 0);
  blocker->SetTouchable(true);
  GameObject* frame = &layerui::MakeSprite("ChatFrame", root, {0, -20, 0}, 680, 1120, "chat_frame", kPanel, 1)
                           ->gameObject();
  // The two tabs along the top.
  Label* worldCaption = nullptr;
  // The caption starts empty because this tab serves two rooms; Show names it for the world or the
  // guild war.
  Button* worldTab = layerui::MakeButton(
      "WorldTab", frame, {-165, 510, 0}, 320, 76, "", [this] { OnClickWorldChat(); }, &worldCaption, 5);
  i_spriteWorldChatButton = worldTab->GetComponent<Sprite>();
  i_labelWorldChatText = worldCaption;
  i_objAlertGuildWarChat = &layerui::MakeSprite("AlertGuildWar", &worldTab->gameObject(), {140, 26, 0}, 26, 26,
                                                "alert_mark", Color::FromBytes(0xff, 0x40, 0x40), 8)
                                ->gameObject();
  Button* guildTab = layerui::MakeButton(
      "GuildTab", frame, {165, 510, 0}, 320, 76, Localization::Get("CHAT_GUILD"), [this] { OnClickGuildChat(); },
      nullptr, 5);
  i_spriteGuildChatButton = guildTab->GetComponent<Sprite>();
  i_objAlertGuildChat = &layerui::MakeSprite("AlertGuild", &guildTab->gameObject(), {140, 26, 0}, 26, 26, "alert_mark",
                                             Color::FromBytes(0xff, 0x40, 0x40), 8)
                             ->gameObject();
  layerui::MakeButton("Close", frame, {0, -520, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });

  // The three views: a scroll view of lines over an input with its send button.
  const char* names[] = {"WorldChat", "GuildChat", "GuildWarChat"};
  // The loop number is also cast to Room below and tested in the Show methods (0 world, 1 guild, 2
  // guild war), so the names, the enum and those tests must keep one order.
  for (int r = 0; r < 3; ++r) {
    RoomView& v = m_rooms[r];
    v.root = GameObject::Create(names[r], frame);
    const float top = r == 1 ? 330.0f : 390.0f;  // the guild view has its notice above
    const float height = r == 1 ? 720.0f : 840.0f;
    GameObject* view = GameObject::Create("Scroll", v.root);
    view->transform().SetLocalPosition({0, top - height / 2, 0});
    auto* clip = view->AddComponent<Panel>();
    clip->SetClipping(Clipping::SoftClip);
    clip->SetClipRegion(0, 0, 640, static_cast<int>(height));
    clip->SetDepth(2);
    v.scroll = view->AddComponent<ScrollView>();
    v.scroll->movement = Movement::Vertical;
    // The lines' parent; the view lays the lines out from its left edge, so it starts half a line
    // left of centre.
    v.table = GameObject::Create("Table", view);
    v.table->transform().SetLocalPosition({-300, height / 2 - 65, 0});
    const Room laid = static_cast<Room>(r);
    // The scroll range comes from the layout's own figures, since lines outside the window are
    // inactive and could not be measured as visible content.
    v.scroll->contentBounds = [this, laid](render::Rect& out) { return ContentBounds(laid, out); };
    Sprite* field = layerui::MakeSprite("InputField", v.root, {-70, -435, 0}, 480, 70, "input_field",
                                        Color::FromBytes(0x10, 0x12, 0x1c), 4);
    Label* typed = layerui::MakeLabel("Typed", &field->gameObject(), {0, 0, 0}, 460, 56, 24, 5);
    typed->SetAlignment(TextAlign::Left);
    v.input = field->gameObject().AddComponent<TextInput>();
    v.input->characterLimit = 60;
    v.input->defaultText = Localization::Get("CHAT_INPUT_INFO");
    v.input->SetLabel(typed);
    field->SetTouchable(true);
    const Room room = static_cast<Room>(r);
    // The keyboard's submit and the Send button both end in Submit, so the sending rules apply to
    // either way.
    v.input->onSubmit.push_back(Callback::Of([this, room] { Submit(room); }));
    layerui::MakeButton(
        "Send", v.root, {250, -435, 0}, 140, 70, Localization::Get("CHAT_SEND"), [this, room] { Submit(room); },
        nullptr, 5);
    v.root->SetActive(false);
  }
  // The channel button and caption of the world view.
  Label* channelCaption = nullptr;
  // A child of the world view, so it appears and disappears with that room.
  i_objChannelButton = &layerui::MakeButton(
                            "ChannelButton", m_rooms[0].root, {0, 430, 0}, 420, 60, "",
                            [this] { OnClickChannelChange(); }, &channelCaption, 5)
                            ->gameObject();
  i_labelChannel = channelCaption;
  // The guild notice bar with its edit button.
  i_objGuildNoticeBar = &layerui::MakeSprite("NoticeBar", m_rooms[1].root, {0, 405, 0}, 640, 120, "notice_bar",
                                             Color::FromBytes(0x2c, 0x34, 0x22), 3)
                             ->gameObject();
  i_labelGuildNotice = layerui::MakeLabel("GuildNotice", i_objGuildNoticeBar, {-50, 0, 0}, 500, 100, 22, 4);
  i_labelGuildNotice->SetMaxLineCount(3);
  i_btnSetNotice = &layerui::MakeButton(
                        "EditNotice", i_objGuildNoticeBar, {265, 0, 0}, 100, 60, Localization::Get("CHAT_NOTICE_EDIT"),
                        [this] { ShowSettingGuildNotice(); }, nullptr, 6)
                        ->gameObject();
  // The notice editor, over the views.
  i_objPopupGuildNotice = &layerui::MakeSprite("NoticeEditor", frame, {0, 60, 0}, 600, 520, "popup_frame",
                                               Color::FromBytes(0x2b, 0x2f, 0x45), 30)
                               ->gameObject();
  i_tweenNotice = i_objPopupGuildNotice->AddComponent<TweenScale>();
  i_tweenNotice->from = {0.8f, 0.8f, 1.0f};
  i_tweenNotice->to = {1.0f, 1.0f, 1.0f};
  i_tweenNotice->duration = 0.15f;
  layerui::MakeLabel("Title", i_objPopupGuildNotice, {0, 215, 0}, 540, 50, 30, 31)
      ->SetText(Localization::Get("CHAT_NOTICE_TITLE"));
  i_labelPopupGuildNotice = layerui::MakeLabel("Preview", i_objPopupGuildNotice, {0, 90, 0}, 540, 150, 22, 31);
  i_labelPopupGuildNotice->SetSupportEncoding(false);
  Sprite* noticeField = layerui::MakeSprite("NoticeField", i_objPopupGuildNotice, {0, -60, 0}, 540, 90, "input_field",
                                            Color::FromBytes(0x10, 0x12, 0x1c), 31);
  Label* noticeTyped = layerui::MakeLabel("Typed", &noticeField->gameObject(), {0, 0, 0}, 520, 80, 22, 32);
  i_uiGuildNoticeInput = noticeField->gameObject().AddComponent<TextInput>();
  i_uiGuildNoticeInput->characterLimit = 120;
  i_uiGuildNoticeInput->SetLabel(noticeTyped);
  noticeField->SetTouchable(true);
  // Typing is mirrored into the preview label, and SetNotice reads that label rather than the
  // input. Without this callback an edit would never reach the server.
  i_uiGuildNoticeInput->onChange.push_back(Callback::Of([this] { UpdatePopupNotice(i_uiGuildNoticeInput->value()); }));
  layerui::MakeButton(
      "NoticeOk", i_objPopupGuildNotice, {-120, -195, 0}, 200, 70, Localization::Get("BASIC_OK"),
      [this] { SetNotice(); }, nullptr, 33);
  layerui::MakeButton(
      "NoticeCancel", i_objPopupGuildNotice, {120, -195, 0}, 200, 70, Localization::Get("BASIC_CANCEL"),
      [this] { HideSettingGuildNotice(); }, nullptr, 33);
  i_objPopupGuildNotice->SetActive(false);
  // The channel popup, over everything in the frame.
  i_objChannelChange = &ChatChannelPopup::Make(*frame, *this)->gameObject();
  i_objChannelChange->SetActive(false);
  i_objAlertGuildChat->SetActive(false);
  i_objAlertGuildWarChat->SetActive(false);

  // The world channel of the account (its locale's on the first start).
  m_nChannel = ChatChannels::StoredChannel(Me().nUserId);
  SetCaption();
}

// --- Showing and hiding ---

void ChatUI::Show(int nType, const std::string& strGuildWarNo, const std::string& strGuildName, bool bGuildChatAlert,
                  GameObject* objReceiver, const std::string& strFunc, bool) {
  // Leaves before the receiver and method name are stored, so the opener that is to be told of the
  // closing stays the first one.
  if (IsVisible()) {
    log::Info(kArea, "the chat is open already; hide it before opening another room");
    return;
  }
  m_objReceiver = objReceiver;
  m_strFunc = strFunc;
  const UserInfo& me = Me();
  // nChatBan serves as flag and as time: 0 lets the player in, and from 1 up it is the moment
  // formatted into the notice, whose key ends in the ban type.
  if (me.nChatBan >= 1) {
    const std::string end = DeviceTime::LocalOf(me.nChatBan).Format("yyyy-MM-dd HH:mm");
    ErrorPopupUI::Instance().Show("", Format(Localization::Get(Format("USER_BAN_INFO_{0}", me.nBanType)), end), 1);
    log::Info(kArea, "the player is banned from chat; the ban notice shows instead");
    return;
  }
  if (!OpenFrame()) return;
  i_objAlertGuildChat->SetActive(false);
  i_objAlertGuildWarChat->SetActive(false);
  i_objChannelChange->SetActive(false);
  i_objPopupGuildNotice->SetActive(false);
  if (nType == 3) {
    m_isGuildWarMode = true;
    // Lines and last index belong to one war. Reopening the same war keeps both and continues from
    // there; another number starts empty.
    if (strGuildWarNo != m_strGuildWarNo) Clear(Room::GuildWar);
    m_strGuildWarNo = strGuildWarNo;
    m_strGuildName = strGuildName;
    // War mode also opens on the guild room. The war room is reached through the first tab, which
    // is why its alert mark is set here.
    ShowGuildChat();
    i_objAlertGuildWarChat->SetActive(bGuildChatAlert);
  } else if (nType == 2) {
    m_isGuildWarMode = false;
    ShowGuildChat();
  } else {
    m_isGuildWarMode = false;
    ShowWorldChat();
    // Set after ShowWorldChat and after the general reset above, which would otherwise put the
    // mark out again.
    i_objAlertGuildChat->SetActive(bGuildChatAlert);
  }
  // In war mode the first tab stands for the war room, matching the choice made in
  // OnClickWorldChat.
  i_labelWorldChatText->SetText(Localization::Get(m_isGuildWarMode ? "CHAT_GUILDWAR" : "CHAT_WORLD"));
}

void ChatUI::Hide() {
  // A false result means there was nothing to close, so the receiver is not told a second time.
  if (!HideFrame()) return;  // plays the close sound and gives input back
  StopChat();
  for (RoomView& v : m_rooms) v.input->SetSelected(false);
  // The receiver may have been destroyed while the chat was open; the reference then yields null
  // and no message goes out.
  if (GameObject* receiver = m_objReceiver.Get(); receiver && !m_strFunc.empty()) receiver->SendMessage(m_strFunc);
}

// Closes one popup per call, the notice editor before the channel list. True means the step was
// used up here; false means neither popup was open.
bool ChatUI::BackKeyStep() {
  if (i_objPopupGuildNotice->activeSelf()) {
    HideSettingGuildNotice();
    return true;
  }
  if (i_objChannelChange->activeSelf()) {
    i_objChannelChange->SetActive(false);
    return true;
  }
  return false;
}

// --- Views ---

void ChatUI::TabLook(bool firstInFront) {
  i_spriteWorldChatButton->SetAlpha(firstInFront ? 1.0f : 0.3f);
  i_spriteWorldChatButton->SetDepth(firstInFront ? 5 : 4);
  i_spriteGuildChatButton->SetAlpha(firstInFront ? 0.3f : 1.0f);
  i_spriteGuildChatButton->SetDepth(firstInFront ? 4 : 5);
}

void ChatUI::ShowWorldChat() {
  TabLook(true);
  m_view = View::World;
  // Hidden rooms keep their lines and last index but are not polled; they catch up from that index
  // when shown again.
  for (int r = 0; r < 3; ++r) m_rooms[r].root->SetActive(r == 0);
  SetCaption();
  StartPolling(Room::World);
}

// Only asks for the notice. The switch of view and the start of polling happen in
// ShowGuildContents once the answer can be read, so until then the previous room stays in front
// and keeps polling.
void ChatUI::ShowGuildChat() {
  i_objAlertGuildChat->SetActive(false);
  const std::int64_t guild = Me().nGuildId;
  // A change of guild since the last visit makes the kept lines and index those of another room,
  // so they go before the new id is taken.
  if (m_nCurrentGuild != guild) {
    Clear(Room::Guild);
    m_nCurrentGuild = guild;
  }
  CWWWConnect::Instance().Connect(net::guild::GetNoticeText(m_nCurrentGuild), &gameObject(), "ShowGuildContents", "");
}

void ChatUI::ShowGuildContents(const std::string& answer) {
  auto notice = net::guild::ReadNotice(answer);
  if (!notice) {
    log::Warning(std::string("chat: the guild notice answer is unreadable: ") + notice.error());
    return;  // the previous view stays
  }
  // Kept before polling starts, because Merge appends this symbol to each guild notice it
  // receives.
  m_guildSymbol = notice->nSymbol;
  if (notice->strNotice.empty()) i_labelGuildNotice->SetText(Localization::Get("GUILD_NOTICE_NONE"));
  else i_labelGuildNotice->SetPlayerText(notice->strNotice);
  TabLook(false);
  m_view = View::Guild;
  for (int r = 0; r < 3; ++r) m_rooms[r].root->SetActive(r == 1);
  // Rank numbers up to 2 get the edit button; 3 and above only read the notice.
  i_btnSetNotice->SetActive(Me().nGuildRank <= 2);
  StartPolling(Room::Guild);
}

void ChatUI::ShowGuildWarChat() {
  TabLook(true);
  m_view = View::GuildWar;
  for (int r = 0; r < 3; ++r) m_rooms[r].root->SetActive(r == 2);
  i_objAlertGuildWarChat->SetActive(false);
  StartPolling(Room::GuildWar);
}

void ChatUI::OnClickWorldChat() {
  Click();
  if (m_isGuildWarMode) ShowGuildWarChat();
  else ShowWorldChat();
}

void ChatUI::OnClickGuildChat() {
  Click();
  if (Me().nGuildId != 0) ShowGuildChat();
  else Toast("NO_GUILD");
}

void ChatUI::OnClickChannelChange() {
  Click();
  i_objChannelChange->SetActive(true);
}

void ChatUI::SetCaption() {
  i_labelChannel->SetText("");
  i_labelChannel->SetText(ChatChannels::Caption(m_nChannel));
}

void ChatUI::ChangeChannel(int nChannel) {
  i_objChannelChange->SetActive(false);
  // Choosing the current channel just closes the popup and keeps the lines. For a new one the
  // order matters: the old lines and index are cleared first, and the number is set before polling
  // starts, because Address reads it.
  if (nChannel == m_nChannel) return;
  Clear(Room::World);
  m_nChannel = nChannel;
  ChatChannels::Store(Me().nUserId, nChannel);
  SetCaption();
  StartPolling(Room::World);
}

void ChatUI::SetGuildId(int nId) {
  // The lines and index belong to the previous guild, so they are dropped together with its id.
  m_nCurrentGuild = nId;
  Clear(Room::Guild);
}

void ChatUI::Clear(Room room) {
  RoomView& v = ViewOf(room);
  // Back at 0, the next request no longer continues from an index of the former room or channel.
  v.lastIndex = 0;
  for (auto& line : v.lines)
    if (ChatContent* c = line.Get()) ReleaseLine(v, c);
  v.lines.clear();
  v.extentBottom = 0;
  v.scroll->ResetPosition();
  PlaceLines(room);
}

// --- The notice editor ---

void ChatUI::ShowSettingGuildNotice() {
  i_objPopupGuildNotice->SetActive(true);
  // The placeholder for a missing notice is swapped for an empty text; otherwise it would be
  // offered for editing and could be saved as a real notice.
  const bool none = i_labelGuildNotice->text() == Localization::Get("GUILD_NOTICE_NONE");
  const std::string text = none ? std::string() : i_labelGuildNotice->text();
  i_labelPopupGuildNotice->SetText(text);
  i_uiGuildNoticeInput->SetValue(text);
  i_tweenNotice->ResetToBeginning();
  i_tweenNotice->PlayForward();
}

void ChatUI::ReloadGuildNotice(const std::string&) {
  log::Info(kArea, "the guild notice update was refused; the notice is read again");
  // The answer goes through ShowGuildContents, so besides replacing the text SetNotice had already
  // shown, it brings the guild view to the front and restarts its polling.
  CWWWConnect::Instance().Connect(net::guild::GetNoticeText(m_nCurrentGuild), &gameObject(), "ShowGuildContents", "");
}

void ChatUI::UpdatePopupNotice(const std::string& strMsg) { i_labelPopupGuildNotice->SetText(strMsg); }

void ChatUI::HideSettingGuildNotice() { i_objPopupGuildNotice->SetActive(false); }

void ChatUI::SetNotice() {
  const std::string text = i_labelPopupGuildNotice->text();
  if (text.empty()) i_labelGuildNotice->SetText(Localization::Get("GUILD_NOTICE_NONE"));
  else i_labelGuildNotice->SetPlayerText(text);
  i_objPopupGuildNotice->SetActive(false);
  // The bar above already shows the text as typed; only the copy sent to the server is trimmed and
  // filtered.
  const std::string sent = CUtils::BadWordFilter(Trim(text));
  // A refused update (no right to it, or a notice the guild does not take) shows the guild's
  // notice again: the view reloads it.
  CWWWConnect::Instance().Connect(net::guild::SetNoticeText(sent), &gameObject(), "", "ReloadGuildNotice");
}

// --- Sending ---

void ChatUI::OnWorldSubmit() { Submit(Room::World); }
void ChatUI::OnGuildSubmit() { Submit(Room::Guild); }
void ChatUI::OnGuildWarSubmit() { Submit(Room::GuildWar); }

void ChatUI::Submit(Room room) {
  TextInput* in = ViewOf(room).input;
  // Marks are removed before the check, so the same words with other colour marks still count as a
  // repeat.
  const std::string text = ColorMarks::Strip(in->value());
  // The check already moves the waiting state. A text that stops at a later step, such as a coupon
  // or a missing hero, therefore still starts the pause, and another try within 3 s gets
  // CHAT_WARNING_1.
  const ChatSendRules::Verdict before = m_rules.Check(text, DeviceTime::LocalNow());
  if (before == ChatSendRules::Verdict::Repeated || before == ChatSendRules::Verdict::Pause) {
    Toast(ChatSendRules::WarningKey(before));
    return;
  }
  if (before == ChatSendRules::Verdict::Empty) return;
  // Coupons are tried in the world room only. Any result but -1 means the text was taken as one:
  // the input is emptied and nothing is posted.
  if (room == Room::World && ChatCoupon::Check(text) != -1) {
    in->SetValue("");
    in->SetSelected(false);
    return;
  }
  const std::string filtered = CUtils::BadWordFilter(text);
  if (filtered.empty()) return;
  const UserInfo& me = Me();
  // The line carries this hero's exp, look and id, so it cannot be composed without one. The input
  // keeps its text in that case.
  const MyHeroInfo* hero = me.heroList.Find(me.nRepresentativeHeroId);
  if (!hero) {
    log::Info(kArea, "no representative hero among the owned heroes: nothing is posted");
    return;
  }
  ChatSender sender;
  sender.name = me.strName;
  sender.userId = me.nUserId;
  // World lines keep the default role "-1". Guild and war lines carry a key built from the rank,
  // so rank 2 gives GUILD_MEMBER_RANK_2.
  if (room != Room::World) sender.role = Format("GUILD_MEMBER_RANK_{0}", me.nGuildRank);
  if (room == Room::GuildWar) {
    // Setting the world id is what makes ComposeChatLine write 9 fields instead of 7.
    sender.worldId = me.nWorldId;
    sender.guildName = m_strGuildName;
  }
  in->SetValue("");
  in->SetSelected(false);
  // Has to come before Post: Exchange remembers the chain number current at its start, so stopping
  // afterwards would discard the answer to this very post. That answer is merged like a poll's and
  // carries the cycle on.
  StopChat();
  Post(room, ComposeChatLine(filtered, sender, *hero));
}

// --- The chat server ---

net::chat::ChatRoom ChatUI::Address(Room room) const {
  // The world room is addressed by world and channel, the guild room by world and guild id with
  // the flag set. The war room puts the war number in the channel's place under world "0", so the
  // player's own world plays no part in it.
  switch (room) {
    case Room::World: return {m_strCurrentWorld, false, std::to_string(m_nChannel), 0};
    case Room::Guild: return {m_strCurrentWorld, true, "", m_nCurrentGuild};
    case Room::GuildWar: return {"0", false, m_strGuildWarNo, 0};
  }
  return {};
}

std::int64_t ChatUI::lastIndex(Room room) const { return ViewOf(room).lastIndex; }

TextInput* ChatUI::input(Room room) const { return ViewOf(room).input; }

std::vector<GameObject*> ChatUI::Lines(Room room) const {
  std::vector<GameObject*> out;
  for (const auto& line : ViewOf(room).lines)
    if (ChatContent* c = line.Get()) out.push_back(&c->gameObject());
  // Names count down as indexes rise, so ascending names put the newest line first, the same order
  // as on screen.
  std::sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
  return out;
}

// Ends the current cycle in both its phases: a waiting routine is stopped, and a request under way
// is outdated by the new chain number. If it left with chain 4 and the number is now 5, its answer
// is dropped.
void ChatUI::StopChat() {
  StopAllRoutines();
  ++m_nChain;  // an answer still on its way is not handled
}

void ChatUI::StartPolling(Room room) {
  StopChat();
  Poll(room);
}

// Sends the room's last index along, then leaves the rest of the cycle to Exchange.
void ChatUI::Poll(Room room) { Exchange(room, net::chat::RoomForm(Address(room), ViewOf(room).lastIndex), false); }

void ChatUI::Post(Room room, const std::string& line) {
  Exchange(room, net::chat::RoomPostForm(Address(room), line, ViewOf(room).lastIndex), true);
}

void ChatUI::Exchange(Room room, http::FormFields form, bool post) {
  ++m_nRequests;
  const std::string url = post ? net::chat::PostChattingAddress(m_strInitURL)
                               : net::chat::ChattingAddress(m_strInitURL);
  // The answer can arrive after the overlay is gone, so the callback holds a checked reference
  // instead of a bare pointer.
  Ref<ChatUI> self(this);
  const int chain = m_nChain;
  CWWWConnect::Instance().http().PostForm(
      url, std::move(form),
      [self, chain, room](const http::Response& r) {
        ChatUI* c = self.Get();
        if (!c || c->m_nChain != chain) return;
        if (r.ok() && r.status == 200) c->Merge(room, r.body);
        else log::Trace(kArea, "a chat request failed; the next poll follows");
        // Reached after a failed request too, so one failure does not end the chat. An outdated
        // answer has returned above and schedules nothing, which keeps two cycles from running
        // side by side.
        c->StartRoutine(c->NextPoll(room));
      },
      kRequestTimeout);
}

Routine ChatUI::NextPoll(Room room) {
  // The wait starts when an answer has been handled, so a slow server stretches the interval and
  // requests do not pile up.
  co_await WaitSeconds(m_fPollingTime);
  Poll(room);
}

void ChatUI::Merge(Room room, const std::string& text) {
  // White space around the answer is cut (a copy only when there is any).
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  const bool padded = !text.empty() && (space(text.front()) || space(text.back()));
  auto answer = net::chat::ReadChatAnswer(padded ? Trim(text) : text);
  if (!answer) {
    log::Info(kArea, "a chat answer is unreadable and is skipped: " + answer.error());
    return;
  }
  RoomView& v = ViewOf(room);
  for (const net::chat::ChatAnswerLine& e : answer->lines) {
    v.lastIndex = e.index;
    // The notice mark counts in the guild room alone; elsewhere such a text has to pass as an
    // ordinary line or is skipped.
    const bool notice = room == Room::Guild && e.hasMessage && IsChatNotice(e.message);
    std::optional<ChatLineCut> cut;
    if (!notice) {
      if (e.hasMessage) cut = ChatLineCut::Of(e.message);
      if (!cut) continue;  // fewer than 7 fields, or no sender: skipped, its index taken
    }
    // At the limit the earliest line goes first, and its object takes the new line.
    if (static_cast<int>(v.lines.size()) >= m_nMaxChatLine) {
      if (ChatContent* c = v.lines.front().Get()) ReleaseLine(v, c);
      v.lines.pop_front();
    }
    ChatContent* line = TakeLine(v);
    if (notice) {
      // The symbol becomes the fifth "@" part that ReadChatNotice requires:
      // "GUILD_CHAT_1@....@a@b" with symbol 7 turns into "GUILD_CHAT_1@....@a@b@7".
      std::string text(e.message);
      text += '@';
      text += std::to_string(m_guildSymbol);
      line->SetContent(text, e.timestamp, true);
    } else {
      line->SetContent(*cut, e.timestamp);
    }
    // PlaceLines sorts by this name, so a reused object must be renamed before the layout runs or
    // it would keep its old place.
    line->gameObject().SetName(ChatLineObjectName(e.index));
    v.lines.emplace_back(line);
  }
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  // The guild index is stored as a bare number, the war index together with its war: index 340 of
  // war 12 becomes "12_340". An index of 0 is not stored, so an empty room does not overwrite an
  // earlier value.
  if (room == Room::Guild && v.lastIndex > 0) settings.SetInt("guild_chat_index", static_cast<int>(v.lastIndex));
  if (room == Room::GuildWar && v.lastIndex > 0)
    settings.SetString("guildwar_chat_index", Format("{0}_{1}", m_strGuildWarNo, v.lastIndex));
  StartRoutine(Relayout(room));
}

ChatContent* ChatUI::TakeLine(RoomView& v) {
  // Pool entries do not keep their objects alive, so those destroyed or about to be are thrown
  // away until a usable one turns up. Only an exhausted pool leads to a new line.
  while (!v.pool.empty()) {
    ChatContent* line = v.pool.back().Get();
    v.pool.pop_back();
    if (line && !line->IsDestroying() && !line->gameObject().IsDestroying()) return line;
  }
  ChatContent* line = ChatContent::Make(*v.table);
  line->gameObject().SetActive(false);  // shown when placed inside the window
  return line;
}

// The object stays under the room's table, inactive, for TakeLine to hand out again. The caller
// must also remove it from the room's lines, or one object would stand for two of them.
void ChatUI::ReleaseLine(RoomView& v, ChatContent* line) {
  line->gameObject().SetActive(false);
  v.pool.emplace_back(line);
}

void ChatUI::PlaceLines(Room room) {
  RoomView& v = ViewOf(room);
  struct Laid {
    GameObject* object;
    ChatContent* line;
  };
  std::vector<Laid> laid;
  laid.reserve(v.lines.size());
  for (const auto& ref : v.lines)
    if (ChatContent* line = ref.Get(); line && !line->IsDestroying() && !line->gameObject().IsDestroying())
      laid.push_back({&line->gameObject(), line});
  // Ascending names: lines come with rising indexes, so that is the reverse of creation order;
  // any other order is sorted (equal names keep their creation order).
  bool falling = true;
  // Index 5 is named 9999999994 and index 6 is named 9999999993, so lines in order of arrival have
  // falling names and a plain reversal sorts them. Equal neighbours fail the strict comparison and
  // go to the stable sort.
  for (std::size_t i = 1; i < laid.size() && falling; ++i)
    falling = laid[i].object->name() < laid[i - 1].object->name();
  if (falling) std::reverse(laid.begin(), laid.end());
  else
    std::stable_sort(laid.begin(), laid.end(),
                     [](const Laid& a, const Laid& b) { return a.object->name() < b.object->name(); });

  // The window is given in world units while lines are placed in the table's local units, hence
  // the origin and scale used to convert below.
  const render::Rect clip = v.scroll->panel()->WorldClipRect();
  const Vec3 origin = v.table->transform().position();
  const float scaleY = v.table->transform().lossyScale().y;
  constexpr float kPaddingY = 6;
  float y = 0;
  for (const Laid& l : laid) {
    const ChatContent::Extent e = ChatContent::ExtentOf(l.line->isNotice());
    Vec3 lp = l.object->transform().localPosition();
    // The line's top-left at the place's top-left.
    l.object->transform().SetLocalPosition({-e.left, y - e.top, lp.z});
    const float height = e.top - e.bottom;
    // In the window, or a line's height beside it so that a scroll shows no empty place.
    const float top = origin.y + y * scaleY;
    const float bottom = origin.y + (y - height) * scaleY;
    const float margin = height * scaleY;
    // With a window from -360 to 360 and a scaled height of 100, a line whose bottom is at 450 is
    // still active, while one at 470 is switched off.
    const bool shown = bottom <= clip.top() + margin && top >= clip.y - margin;
    if (shown) l.line->Realize();
    if (l.object->activeSelf() != shown) l.object->SetActive(shown);
    y -= height + kPaddingY;
  }
  // The last line's gap is taken back. Two lines of height 100 leave y at -212 and the extent at
  // -206. The value is zero or negative, as the table grows downwards.
  v.extentBottom = laid.empty() ? 0 : y + kPaddingY;
  // Remembers the scroll position this layout was made for; LateUpdate compares against it and
  // places the lines again only after a movement.
  v.placedFor = v.scroll->transform().localPosition();
}

bool ChatUI::ContentBounds(Room room, render::Rect& out) const {
  const RoomView& v = ViewOf(room);
  // An empty room reports no bounds at all rather than a rectangle of no height.
  if (v.lines.empty()) return false;
  const Vec3 origin = v.table->transform().position();
  const Vec3 scale = v.table->transform().lossyScale();
  const float width = ChatContent::ExtentOf(false).right - ChatContent::ExtentOf(false).left;
  // The extent is negative, so it is added to find the bottom edge and negated for the height:
  // with origin 300, scale 1 and extent -206, the rectangle starts at 94 and is 206 high.
  out = {origin.x, origin.y + v.extentBottom * scale.y, width * scale.x, -v.extentBottom * scale.y};
  return true;
}

void ChatUI::LateUpdate() {
  const Room room = m_view == View::Guild ? Room::Guild : m_view == View::GuildWar ? Room::GuildWar : Room::World;
  // Until a first room has been shown there is nothing to follow, so the World default chosen
  // above is not used.
  if (m_view == View::None) return;
  RoomView& v = ViewOf(room);
  if (v.scroll->transform().localPosition() != v.placedFor) PlaceLines(room);
}

Routine ChatUI::Relayout(Room room) {
  // Places the lines at once, then again a frame later with the window and transforms as they
  // stand by then.
  PlaceLines(room);
  co_await NextFrame();
  PlaceLines(room);
}

void ChatUI::SetGuildMessageDirect(std::int64_t nGuildId, const std::string& msg) {
  // The notice is posted and its answer not read; no line is added and no polling starts.
  ++m_nRequests;
  // Addressed with the given guild id instead of the one on view, so it works whichever room is
  // open. The last index is sent but not moved, which leaves the notice for a later guild poll to
  // bring in as a line.
  net::chat::ChatRoom room{m_strCurrentWorld, true, "", nGuildId};
  CWWWConnect::Instance().http().PostForm(
      net::chat::PostChattingAddress(m_strInitURL), net::chat::RoomPostForm(room, msg, ViewOf(Room::Guild).lastIndex),
      [](const http::Response&) {}, kRequestTimeout);
}

}  // namespace social
