/*
 * Draws the mentor screen and talks to the server for it: an information page, a chat page and a
 * popup area with gift, search and reward pages. Opening the frame asks for the relation, and the
 * answer, delivered by method name to SetInfo, decides which blocks of the information page are
 * on. Actions that change the relation end in a new request for that state instead of editing the
 * view locally. The chat is a chain of requests in which each answer schedules the next poll;
 * m_nChatChain marks the current chain, so answers belonging to an older one are dropped. The
 * partner's id, team, gifts and rewards are kept from the last readable answer and feed the popup
 * pages and the chat room's name.
 */
#include "social/mentor/MentoUI.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/DeviceTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "heroes/slots/TeamHeroButton.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "social/chat/ChatContent.h"
#include "social/chat/ChatLine.h"
#include "social/friends/FriendButton.h"
#include "social/mentor/MentorGiftButton.h"
#include "social/mentor/MentorRewardItem.h"

using namespace engine;
using namespace engine::ui;
using nlohmann::json;

namespace social {

namespace {
constexpr const char* kMentoUIArea = "mentor";
const Color kPanel = Color::FromBytes(0x1e, 0x24, 0x34);
const Color kBox = Color::FromBytes(0x2a, 0x32, 0x48);

void Click() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }
const UserInfo& Me() { return CUserData::Instance().userInfoData; }
// Text made up of blanks alone, or empty text, gives an empty string; the early return is needed
// because substr would throw on a start of npos. Inner blanks stay.
std::string MentoUITrim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
// Returns field n, counted from 0, of text split at sep: for "34512_17" with '_', field 0 is
// "34512" and field 1 is "17". A field that does not exist gives an empty string, so callers need
// no check of their own. For the last field find returns npos, and the oversized length makes
// substr run to the end of the text.
std::string Part(const std::string& text, char sep, std::size_t n) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t cut = text.find(sep, start);
    if (cut == std::string::npos) return {};
    start = cut + 1;
  }
  return text.substr(start, text.find(sep, start) - start);
}
// A null key leaves the label without text; such labels are filled later, when an answer arrives.
Label* Caption(const char* name, GameObject* parent, Vec3 pos, int w, int h, int size, int depth, const char* key) {
  Label* l = layerui::MakeLabel(name, parent, pos, w, h, size, depth);
  l->SetOverflow(Overflow::ShrinkContent);
  if (key) l->SetText(Localization::Get(key));
  return l;
}
GameObject* Box(const char* name, GameObject* parent, Vec3 pos, int w, int h, int depth) {
  return &layerui::MakeSprite(name, parent, pos, w, h, "mentor_box", kBox, depth)->gameObject();
}
}  // namespace

// The bound names are the strings handed to Connect, to the confirmation popup and to the gift
// cells, so a method renamed here must be renamed at those strings too. The name GetServerData is
// bound to GetServerDataBy, while code in this class calls GetServerData directly.
void MentoUI::Bind(ClassBinder<MentoUI>& b) {
  b.Method("Hide", &MentoUI::Hide);
  b.Method("GetServerData", &MentoUI::GetServerDataBy);
  b.Method("SetInfo", &MentoUI::SetInfo);
  b.Method("SetMenteeList", &MentoUI::SetMenteeList);
  b.Method("Error", &MentoUI::Error);
  b.Method("SendApplyMentee", &MentoUI::SendApplyMentee);
  b.Method("Terminate", &MentoUI::Terminate);
  b.Method("SendGift", &MentoUI::SendGift);
  b.Method("SuccessSendGift", &MentoUI::SuccessSendGift);
  b.Method("OnClickInfo", &MentoUI::OnClickInfo);
  b.Method("OnClickChat", &MentoUI::OnClickChat);
  b.Method("OnClickRequest", &MentoUI::OnClickRequest);
  b.Method("OnClickTerminate", &MentoUI::OnClickTerminate);
  b.Method("OnClickSearch", &MentoUI::OnClickSearch);
  b.Method("OnClickSearchOK", &MentoUI::OnClickSearchOK);
  b.Method("OnClickPopupClose", &MentoUI::OnClickPopupClose);
  b.Method("OnClickMentorFirstReward", &MentoUI::OnClickMentorFirstReward);
  b.Method("OnClickMentorReward", &MentoUI::OnClickMentorReward);
  b.Method("OnClickMenteeReward", &MentoUI::OnClickMenteeReward);
  b.Method("OnClickSendGift", &MentoUI::OnClickSendGift);
  b.Method("OnWorldSubmit", &MentoUI::OnWorldSubmit);
}

// --- The layout ---

void MentoUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth, 0.6f);
  GameObject* frame = &layerui::MakeSprite("MentorFrame", layer.zoom, {0, -20, 0}, 680, 1120, "popup_bg", kPanel, 1)
                           ->gameObject();
  // The two tabs along the top; the information tab's caption follows the player's side.
  Label* infoCaption = nullptr;
  // The tab starts with an empty caption; MakeButton hands its label back through infoCaption so
  // that SetMentoInfo and SetMenteeInfo can write the text that fits the player's side.
  layerui::MakeButton(
      "InfoTab", frame, {-165, 510, 0}, 320, 76, "", [this] { OnClickInfo(); }, &infoCaption, 5);
  i_labelButtonInfo.push_back(infoCaption);
  Button* chatTab = layerui::MakeButton(
      "ChatTab", frame, {165, 510, 0}, 320, 76, Localization::Get("MENTOR_CHAT"), [this] { OnClickChat(); }, nullptr,
      5);
  i_objChatAlert = &layerui::MakeSprite("ChatAlert", &chatTab->gameObject(), {140, 26, 0}, 26, 26, "alert_mark",
                                        Color::FromBytes(0xff, 0x40, 0x40), 8)
                        ->gameObject();
  layerui::MakeButton("Close", frame, {0, -520, 0}, 240, 70, Localization::Get("BASIC_CLOSE"), [this] { Hide(); });
  i_objBody = GameObject::Create("Body", frame);
  BuildInfoPage(*i_objBody);
  BuildChatPage(*i_objBody);
  BuildPopups(*frame);
  i_objChatAlert->SetActive(false);
  i_objBody->SetActive(false);
  SetFrameParts(layer.tween, {i_objPopup});
}

// Lays several alternative blocks over the same area of the page. They are not switched here:
// SetMentoInfo and SetMenteeInfo turn the whole set off and then on again as the state needs, so a
// new block has to be added to the lists in both.
void MentoUI::BuildInfoPage(GameObject& body) {
  i_objInfo = GameObject::Create("Info", &body);
  i_labelInfoTitle = Caption("InfoTitle", i_objInfo, {0, 430, 0}, 600, 44, 30, 5, nullptr);
  i_objTextBox = Box("TextBox", i_objInfo, {0, 340, 0}, 620, 110, 3);
  i_labelInfoDesc = Caption("InfoDesc", i_objTextBox, {0, 0, 0}, 590, 96, 20, 5, nullptr);
  i_labelInfoDesc->SetOverflow(Overflow::ShrinkContent);

  // A player without a mentor: the request (below level 50) or the level notice.
  i_objMentee_1 = Box("Mentee1", i_objInfo, {0, 220, 0}, 620, 300, 3);
  Caption("Desc", i_objMentee_1, {0, 60, 0}, 580, 120, 22, 5, "MENTEE_REQUEST_DESC")->SetMaxLineCount(4);
  layerui::MakeButton(
      "RequestButton", i_objMentee_1, {0, -80, 0}, 280, 70, Localization::Get("MENTEE_REQUEST"),
      [this] { OnClickRequest(); }, nullptr, 6);
  i_objMentee_2 = Box("Mentee2", i_objInfo, {0, 220, 0}, 620, 300, 3);
  Caption("Desc", i_objMentee_2, {0, 0, 0}, 580, 160, 22, 5, "MENTEE_LEVEL_OVER")->SetMaxLineCount(4);

  // A mentor without a mentee: the players who asked, with the name search.
  i_objMentor_1 = GameObject::Create("Mentor1", i_objInfo);
  layerui::MakeButton(
      "SearchButton", i_objMentor_1, {220, 250, 0}, 180, 60, Localization::Get("MENTOR_SEARCH"),
      [this] { OnClickSearch(); }, nullptr, 6);
  Caption("ListTitle", i_objMentor_1, {-90, 250, 0}, 400, 40, 22, 5, "MENTOR_MENTEE_LIST");
  UIReuseableGrid::ScrollLayout list{
      {0, -110, 0}, 660, 640, 4, {0, 258, 0}, 1, FriendButton::kWidth + 10, FriendButton::kHeight + 8};
  i_objMenteeListGrid = UIReuseableGrid::MakeInScrollView(*i_objMentor_1, "MenteeScroll", "MenteeGrid", list);

  // The partner's profile and team.
  i_objTeam = GameObject::Create("Team", i_objInfo);
  i_labelTeamTitle = Caption("TeamTitle", i_objTeam, {0, 230, 0}, 600, 40, 26, 5, nullptr);
  i_objTeamInfo = Box("TeamInfo", i_objTeam, {0, 170, 0}, 620, 60, 3);
  i_labelTeamInfo = Caption("TeamInfoLabel", i_objTeamInfo, {0, 0, 0}, 600, 50, 22, 5, nullptr);
  // The five slots stand 130 apart and centred on the page: x runs -260, -130, 0, 130, 260.
  for (int i = 0; i < 5; ++i)
    i_heroButtons[static_cast<std::size_t>(i)] = TeamHeroButton::Make(*i_objTeam,
                                                                      ("Hero" + std::to_string(i + 1)).c_str(),
                                                                      {-260.0f + 130.0f * i, 20, 0});
  // Depth 30 puts the shade over the hero slots, and the wait box at 31 with its label at 32 stays
  // readable on top of it.
  i_objTeamDim = &layerui::MakeSprite("TeamDim", i_objTeam, {0, 20, 0}, 660, 190, "popup_shade", Color{0, 0, 0, 0.55f},
                                      30)
                      ->gameObject();
  i_objWait = Box("Wait", i_objTeam, {0, 20, 0}, 420, 80, 31);
  Caption("WaitLabel", i_objWait, {0, 0, 0}, 400, 60, 24, 32, "MENTOR_WAIT");
  i_objPower = GameObject::Create("Power", i_objTeam);
  i_objPower->transform().SetLocalPosition({0, -100, 0});
  Caption("PowerTitle", i_objPower, {-90, 0, 0}, 200, 40, 22, 5, "POWER");
  i_labelPower = Caption("PowerLabel", i_objPower, {90, 0, 0}, 200, 40, 24, 5, nullptr);
  // The action buttons of each side.
  i_objMentoButtons = GameObject::Create("MentoButtons", i_objInfo);
  Button* reward = layerui::MakeButton("MentorRewardButton", i_objMentoButtons, {-210, -240, 0}, 200, 70,
                                       Localization::Get("MENTOR_REWARD"), [this] { OnClickMentorFirstReward(); });
  i_objMentorRewardAlert = &layerui::MakeSprite("RewardAlert", &reward->gameObject(), {88, 26, 0}, 26, 26, "alert_mark",
                                                Color::FromBytes(0xff, 0x40, 0x40), 24)
                                ->gameObject();
  layerui::MakeButton("GiftButton", i_objMentoButtons, {0, -240, 0}, 200, 70, Localization::Get("MENTOR_GIFT"),
                      [this] { OnClickSendGift(); });
  layerui::MakeButton("TerminateButton", i_objMentoButtons, {210, -240, 0}, 200, 70,
                      Localization::Get("MENTOR_TERMINATE_BUTTON"), [this] { OnClickTerminate(); });
  i_objMenteeButtons = GameObject::Create("MenteeButtons", i_objInfo);
  layerui::MakeButton("MenteeRewardButton", i_objMenteeButtons, {-210, -240, 0}, 200, 70,
                      Localization::Get("MENTEE_REWARD"), [this] { OnClickMenteeReward(); });
  layerui::MakeButton("GiftButton", i_objMenteeButtons, {0, -240, 0}, 200, 70, Localization::Get("MENTOR_GIFT"),
                      [this] { OnClickSendGift(); });
  layerui::MakeButton("TerminateButton", i_objMenteeButtons, {210, -240, 0}, 200, 70,
                      Localization::Get("MENTOR_TERMINATE_BUTTON"), [this] { OnClickTerminate(); });
  i_objMentorRewardAlert->SetActive(false);
}

// Builds a clipped, vertically scrolling view for the lines and an input row under it. The table
// inside the view starts empty; SetMessage fills it and PlaceChatLines gives the lines their
// positions.
void MentoUI::BuildChatPage(GameObject& body) {
  i_objChat = GameObject::Create("Chat", &body);
  GameObject* view = GameObject::Create("ChatScroll", i_objChat);
  constexpr float kHeight = 840;
  // The view hangs from its top edge: with a height of 840 its centre is at 390 - 420 = -30, so
  // changing kHeight moves the lower edge and leaves the top at 390.
  view->transform().SetLocalPosition({0, 390 - kHeight / 2, 0});
  auto* clip = view->AddComponent<Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 640, static_cast<int>(kHeight));
  clip->SetDepth(2);
  m_chatScroll = view->AddComponent<ScrollView>();
  m_chatScroll->movement = Movement::Vertical;
  i_tableChat = GameObject::Create("Table", view);
  // The table's origin is 420 - 65 = 355 above the view's centre, 65 below its top edge. Lines are
  // stacked downwards from this point.
  i_tableChat->transform().SetLocalPosition({-300, kHeight / 2 - 65, 0});
  Sprite* field = layerui::MakeSprite("InputField", i_objChat, {-70, -435, 0}, 480, 70, "input_field",
                                      Color::FromBytes(0x10, 0x12, 0x1c), 4);
  Label* typed = layerui::MakeLabel("Typed", &field->gameObject(), {0, 0, 0}, 460, 56, 24, 5);
  typed->SetAlignment(TextAlign::Left);
  i_uiInput = field->gameObject().AddComponent<TextInput>();
  i_uiInput->characterLimit = 60;
  i_uiInput->defaultText = Localization::Get("CHAT_INPUT_INFO");
  i_uiInput->SetLabel(typed);
  field->SetTouchable(true);
  // Submitting from the keyboard and tapping the send button take the same path through
  // OnWorldSubmit.
  i_uiInput->onSubmit.push_back(Callback::Of([this] { OnWorldSubmit(); }));
  layerui::MakeButton(
      "Send", i_objChat, {250, -435, 0}, 140, 70, Localization::Get("CHAT_SEND"), [this] { OnWorldSubmit(); }, nullptr,
      5);
  // OnClickChat returns at once while this page is active, so it has to start inactive for the
  // first tap to open the chat.
  i_objChat->SetActive(false);
}

// Builds one shared popup with four pages in it: gifts, search, mentor rewards and mentee rewards.
// A page is shown by ShowPopupArea followed by switching that page on; HidePopup switches all of
// them off again, so two pages do not end up over each other.
void MentoUI::BuildPopups(GameObject& frame) {
  i_objPopup = &layerui::MakeSprite("Popup", &frame, {0, 0, 0}, 640, 900, "popup_frame",
                                    Color::FromBytes(0x2b, 0x2f, 0x45), 40)
                    ->gameObject();
  // A large touchable shade one depth below the popup's own picture takes the taps that land
  // beside the popup, so they do not reach the page's buttons.
  layerui::MakeSprite("Shade", i_objPopup, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.4f}, 39)
      ->SetTouchable(true);
  m_popupTween = i_objPopup->AddComponent<TweenScale>();
  m_popupTween->from = {0.8f, 0.8f, 1.0f};
  m_popupTween->to = {1.0f, 1.0f, 1.0f};
  m_popupTween->duration = 0.15f;
  layerui::MakeButton(
      "PopupClose", i_objPopup, {0, -400, 0}, 220, 64, Localization::Get("BASIC_CLOSE"),
      [this] { OnClickPopupClose(); }, nullptr, 46);
  const Ref<GameObject> self(&gameObject());
  // The gift page.
  i_objPopupGift = GameObject::Create("PopupGift", i_objPopup);
  Caption("Title", i_objPopupGift, {0, 400, 0}, 560, 44, 28, 42, "MENTOR_GIFT");
  i_labelGiftDesc = Caption("GiftDesc", i_objPopupGift, {0, 340, 0}, 560, 40, 20, 42, nullptr);
  UIReuseableGrid::ScrollLayout gifts{
      {0, 60, 0}, 600, 480, 41, {-225, 240, 0}, 4, MentorGiftButton::kWidth, MentorGiftButton::kHeight};
  i_gridGift = UIReuseableGrid::MakeInScrollView(*i_objPopupGift, "GiftScroll", "GiftGrid", gifts);
  // The search page.
  i_objPopupSearch = GameObject::Create("PopupSearch", i_objPopup);
  Caption("Title", i_objPopupSearch, {0, 200, 0}, 560, 44, 28, 42, "MENTOR_SEARCH");
  Sprite* field = layerui::MakeSprite("SearchField", i_objPopupSearch, {0, 60, 0}, 500, 70, "input_field",
                                      Color::FromBytes(0x10, 0x12, 0x1c), 42);
  i_labelSearchName = layerui::MakeLabel("SearchName", &field->gameObject(), {0, 0, 0}, 480, 56, 24, 43);
  m_searchInput = field->gameObject().AddComponent<TextInput>();
  m_searchInput->characterLimit = 12;
  m_searchInput->SetLabel(i_labelSearchName);
  field->SetTouchable(true);
  layerui::MakeButton(
      "SearchOk", i_objPopupSearch, {0, -60, 0}, 220, 64, Localization::Get("BASIC_OK"), [this] { OnClickSearchOK(); },
      nullptr, 46);
  // The mentor's reward page, with its two tabs.
  i_objPopupMentorReward = GameObject::Create("PopupMentorReward", i_objPopup);
  Caption("Title", i_objPopupMentorReward, {0, 400, 0}, 560, 44, 28, 42, "MENTOR_REWARD");
  layerui::MakeButton(
      "FirstRewardTab", i_objPopupMentorReward, {-140, 330, 0}, 260, 60, Localization::Get("MENTOR_FIRST_REWARD"),
      [this] { OnClickMentorFirstReward(); }, nullptr, 43);
  layerui::MakeButton(
      "RewardTab", i_objPopupMentorReward, {140, 330, 0}, 260, 60, Localization::Get("MENTOR_LEVEL_REWARD"),
      [this] { OnClickMentorReward(); }, nullptr, 43);
  // The two thin bars mark the selected tab. They sit at the lower edge of the tab buttons, which
  // is 330 - 30 = 300, and exactly one of them is switched on by the two mentor reward handlers.
  i_objMentorFirstRewardButton = &layerui::MakeSprite("FirstRewardOn", i_objPopupMentorReward, {-140, 296, 0}, 240, 6,
                                                      "tab_on", Color::FromBytes(250, 210, 80), 45)
                                      ->gameObject();
  i_objMentorRewardButton = &layerui::MakeSprite("RewardOn", i_objPopupMentorReward, {140, 296, 0}, 240, 6, "tab_on",
                                                 Color::FromBytes(250, 210, 80), 45)
                                 ->gameObject();
  // This layout serves three grids: both tabs of the mentor's page and the mentee's page below. A
  // change to it shows in all of them.
  UIReuseableGrid::ScrollLayout rows{
      {0, -20, 0}, 600, 600, 41, {0, 252, 0}, 1, MentorRewardItem::kWidth, MentorRewardItem::kHeight + 8};
  i_objMentorFirstRewardGrid = UIReuseableGrid::MakeInScrollView(*i_objPopupMentorReward, "FirstRewardScroll",
                                                                 "FirstRewardGrid", rows);
  i_objMentorRewardGrid = UIReuseableGrid::MakeInScrollView(*i_objPopupMentorReward, "RewardScroll", "RewardGrid",
                                                            rows);
  // The mentee's reward page.
  i_objPopupMenteeRewrad = GameObject::Create("PopupMenteeReward", i_objPopup);
  Caption("Title", i_objPopupMenteeRewrad, {0, 400, 0}, 560, 44, 28, 42, "MENTEE_REWARD");
  i_objMenteeRewardGrid = UIReuseableGrid::MakeInScrollView(*i_objPopupMenteeRewrad, "MenteeRewardScroll",
                                                            "MenteeRewardGrid", rows);
  (void)self;
  // The popup and its pages are created active, so they are switched off here before the frame is
  // first shown.
  HidePopup();
}

// --- Showing and hiding ---

void MentoUI::Show() {
  if (!OpenFrame()) return;  // shown already: nothing
  i_objBody->SetActive(false);
  GetServerData();
}

// Stopping the routines ends a poll that is still waiting, but not a request already sent. Raising
// m_nChatChain covers that one: its answer finds a different number and returns without drawing or
// scheduling another poll. Without it the chat would go on polling behind a closed screen.
void MentoUI::Hide() {
  if (!IsVisible()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  StopAllRoutines();
  ++m_nChatChain;
  i_uiInput->SetSelected(false);
  HideFrame();
}

// The back key closes the popup first and reports the step as used; with no popup open it returns
// false and leaves the key to the caller.
bool MentoUI::BackKeyStep() {
  if (!i_objPopup->activeSelf()) return false;
  OnClickPopupClose();
  return true;
}

void MentoUI::OnApplicationPause(bool paused) {
  if (paused && gameObject().activeInHierarchy()) GetServerData();
}

// --- The relation ---

void MentoUI::GetServerData() {
  CWWWConnect::Instance().Connect(net::mentor::MainText(), &gameObject(), "SetInfo", "Error");
}

// An empty name is what SetMentoInfo sends when it opens the candidate list; the search popup
// sends the typed name. Both answers replace the list in SetMenteeList.
void MentoUI::GetMenteeList(const std::string& name) {
  CWWWConnect::Instance().Connect(net::mentor::ApplyListText(name), &gameObject(), "SetMenteeList", "Error");
}

void MentoUI::OnClickRequest() {
  Click();
  CWWWConnect::Instance().Connect(net::mentor::ApplyText(), &gameObject(), "GetServerData", "Error");
}

// The user id comes from the candidate's cell. The first argument of StatusText tells this request
// from Terminate: 0 here, 1 there.
void MentoUI::SendApplyMentee(const Value& userId) {
  CWWWConnect::Instance().Connect(net::mentor::StatusText(0, userId.AsInt(0)), &gameObject(), "GetServerData", "Error");
}

// Reached by name from the confirmation popup that OnClickTerminate opens. It uses the partner id
// stored by the last SetInfo.
void MentoUI::Terminate() {
  CWWWConnect::Instance().Connect(net::mentor::StatusText(1, m_nMentorId), &gameObject(), "GetServerData", "Error");
}

void MentoUI::OnClickTerminate() {
  Click();
  PopupUI::Instance().Show(Localization::Get("MENTOR_TERMINATE"), Localization::Get("MENTOR_TERMINATE_DESC"), 2,
                           &gameObject(), "Terminate");
}

// Copies the server's state into the members first and draws afterwards, because the view methods
// and SetTeamInfo read m_nMentorId, m_team and m_nType. An unreadable answer returns before
// anything is touched. A readable one always brings the information page to the front, even if the
// chat was open.
void MentoUI::SetInfo(const std::string& answer) {
  auto read = net::mentor::ReadMain(answer);
  if (!read) {
    log::Warning(std::string("mentor: the mentor state is unreadable; the last view stays: ") + read.error());
    return;
  }
  const net::mentor::MainAnswer& a = *read;
  i_objBody->SetActive(true);
  i_objInfo->SetActive(true);
  i_objChat->SetActive(false);
  m_nType = a.type;
  m_nGiftDate = a.giftDate;
  m_nGiftRemainCount = a.giftCount;
  i_labelGiftDesc->SetText(Format(Localization::Get("MENTOR_GIFT_DESC"), m_nGiftRemainCount));
  // Despite its name this is the partner's user id on either side: the mentee's id when the player
  // is the mentor. 0 means no partner, which SetTeamInfo and OnClickChat test, so it is cleared
  // before the answer's partner is looked at.
  m_nMentorId = 0;
  m_team.clear();
  if (a.partner) {
    const net::mentor::Partner& p = *a.partner;
    m_nMentorId = p.userId;
    m_team = p.team;
    // The partner's own marks are made inert before the colour goes round the name.
    i_labelTeamInfo->SetText(Format(Localization::Get("MENTOR_USER_INFO"), CUtils::GetColoredName(p.name, p.color),
                                    p.level, CTimerManager::GetVeryShortTimeString(p.playTime)));
  }
  i_objMentorRewardAlert->SetActive(false);
  m_dicRewardHistory.clear();
  // A level named twice keeps its later entry.
  for (const auto& h : a.history) {
    // Kept as text for the reward cells: reward number 12 with status 0 becomes "12_0". An entry
    // with status 0 also lights the mark on the reward button.
    m_dicRewardHistory[h.level] = Format("{0}_{1}", h.no, h.status);
    if (h.status == 0) i_objMentorRewardAlert->SetActive(true);
  }
  // The three lists hold the same levels with a different reward each, as "level|code".
  // ShowRewardPage splits them again when a page opens, so rewards are not requested a second
  // time.
  m_listFirstRewardMentor.clear();
  m_listRewardMentor.clear();
  m_listRewardMentee.clear();
  for (const auto& r : a.rewards) {
    m_listFirstRewardMentor.push_back(Format("{0}|{1}", r.level, r.firstMentor));
    m_listRewardMentor.push_back(Format("{0}|{1}", r.level, r.mentor));
    m_listRewardMentee.push_back(Format("{0}|{1}", r.level, r.mentee));
  }
  const bool partner = a.partner.has_value();
  // Type 0 has no relation yet, so the player's level picks the side. Types 1 and 2 are the
  // mentor's and the mentee's side, and type 3 is a mentee whose request is still waiting.
  // SetTeamInfo comes after the view method because it clears the shade that a partner's team must
  // not have.
  switch (m_nType) {
    case 0:
      if (Me().nLevel >= kMentorLevel) SetMentoInfo(false);
      else SetMenteeInfo(false, false);
      break;
    case 1:
      SetMentoInfo(partner);
      SetTeamInfo();
      break;
    case 2:
      SetMenteeInfo(partner, false);
      SetTeamInfo();
      break;
    case 3:
      SetMenteeInfo(partner, true);
      SetTeamInfo();
      break;
    default: log::Info(kMentoUIArea, Format("mentor type {0} is not drawn", m_nType)); break;
  }
  // A reload under an open popup area (after a claim) keeps the figures hidden until it closes.
  if (i_objPopup->activeSelf() && i_objTeam->activeSelf()) {
    m_bTeamUnderPopup = true;
    i_objTeam->SetActive(false);
  }
  // An answer without a gift list keeps the gifts of an earlier answer, while a list that is
  // present but empty clears them.
  if (a.gifts) {
    m_listGiftInfo.clear();
    for (const auto& g : *a.gifts) m_listGiftInfo.push_back(Format("{0}|{1}", g.no, g.reward));
  }
  if (Me().nMentorId != 0) RefreshChatAlert();
}

// Everything is switched off first, so blocks left on by the previous state cannot remain. Without
// a partner the method ends by asking for the candidates, and i_objMentor_1 stays off until
// SetMenteeList has a readable answer to show.
void MentoUI::SetMentoInfo(bool partner) {
  i_labelInfoTitle->SetText(Localization::Get("MENTOR_INFO_TITLE"));
  i_labelInfoDesc->SetText(Localization::Get("MENTOR_INFO_DESC"));
  for (Label* l : i_labelButtonInfo) l->SetText(Localization::Get("MENTOR_INFO"));
  i_labelTeamTitle->SetText(Localization::Get("MENTEE_DESC"));
  for (GameObject* o :
       {i_objTeam, i_objWait, i_objMentor_1, i_objMentee_1, i_objMentee_2, i_objMentoButtons, i_objMenteeButtons})
    o->SetActive(false);
  i_objTextBox->SetActive(true);
  if (!partner) {
    i_labelInfoDesc->SetText(Localization::Get("MENTOR_INFO_READY"));
    GetMenteeList("");
    return;
  }
  i_objTeam->SetActive(true);
  i_objMentoButtons->SetActive(true);
}

// Has three outcomes. With neither partner nor open request it shows the request box or the level
// notice, depending on the player's level, and hides the text box. While waiting it shows shaded
// team slots with the wait box and no action buttons. With a partner it shows the profile, the
// power and the mentee's buttons, whatever waiting says.
void MentoUI::SetMenteeInfo(bool partner, bool waiting) {
  i_labelInfoTitle->SetText(Localization::Get("MENTEE_INFO_TITLE"));
  i_labelInfoDesc->SetText(Localization::Get("MENTEE_INFO_DESC"));
  for (Label* l : i_labelButtonInfo) l->SetText(Localization::Get("MENTEE_INFO"));
  i_labelTeamTitle->SetText(Localization::Get("MENTOR_DESC"));
  for (GameObject* o : {i_objTeam, i_objWait, i_objMentor_1, i_objMentee_1, i_objMentee_2, i_objMentoButtons,
                        i_objMenteeButtons, i_objTeamDim})
    o->SetActive(false);
  i_objTextBox->SetActive(true);
  if (!partner && !waiting) {
    (Me().nLevel < kMenteeLevel ? i_objMentee_1 : i_objMentee_2)->SetActive(true);
    i_objTextBox->SetActive(false);
    return;
  }
  if (!partner) {
    i_objTeam->SetActive(true);
    i_objWait->SetActive(true);
    i_objTeamInfo->SetActive(false);
    i_objPower->SetActive(false);
    i_objTeamDim->SetActive(true);
    return;
  }
  for (GameObject* o : {i_objTeam, i_objTeamInfo, i_objPower, i_objMenteeButtons}) o->SetActive(true);
}

// Fills the slots from m_team and adds up the power of the heroes shown. Slots past the end of the
// team are hidden: with three heroes, slots 4 and 5 go off. A team longer than the row of slots is
// cut, and the heroes cut off do not count towards the power.
void MentoUI::SetTeamInfo() {
  if (m_nMentorId == 0) {
    for (TeamHeroButton* s : i_heroButtons) s->gameObject().SetActive(false);
    return;
  }
  i_objTeamDim->SetActive(false);
  int power = 0;
  for (std::size_t i = 0; i < i_heroButtons.size(); ++i) {
    TeamHeroButton* s = i_heroButtons[i];
    s->gameObject().SetActive(true);
    if (i >= m_team.size()) {
      s->gameObject().SetActive(false);
      continue;
    }
    s->SetHeroStatus(true, static_cast<int>(i) + 1, true);
    const net::mentor::HeroRow& h = m_team[i];
    // The hero goes through a FriendInfo so that FriendButton::HeroOf can build the HeroInfo, the
    // same record the candidate list uses. The sub stats are copied only if the row carries them;
    // otherwise the fields keep their defaults.
    FriendInfo f;
    f.nHeroId = h.heroId;
    f.nHeroExp = h.exp;
    f.nActiveSkillLevel = h.activeSkill;
    f.nLeaderSkillLevel = h.leaderSkill;
    f.nType = h.image;
    f.nFusionCount = h.fusionCount;
    f.nSkinCount = h.skin;
    f.nOption1 = h.option1;
    f.nOption2 = h.option2;
    f.nOption3 = h.option3;
    f.nOption4 = h.option4;
    if (h.hasEtc) {
      f.nSubStat1 = h.subStat1;
      f.strSubStat2 = h.subStat2;
      f.nSubStat3 = h.subStat3;
    }
    const HeroInfo hero = FriendButton::HeroOf(f);
    s->SetHeroInfo(hero);
    s->gameObject().SetActive(true);
    power += CUtils::GetHeroPower(hero);
  }
  i_labelPower->SetText(Format("{0:N0}", power));
  StartRoutine(RefreshRarity());
}

// Runs one frame after the slots were filled and skips the slots that SetTeamInfo switched off.
Routine MentoUI::RefreshRarity() {
  co_await NextFrame();
  for (TeamHeroButton* s : i_heroButtons)
    if (s->gameObject().activeSelf()) s->RefreshRarity();
}

// Replaces the candidate list and hands the grid row numbers instead of the records themselves.
// The records stay in m_menteeSearchList, where the cells look them up, so the list must be
// complete before SetDataList is called.
void MentoUI::SetMenteeList(const std::string& answer) {
  auto read = net::mentor::ReadApplyList(answer);
  if (!read) {
    log::Warning(std::string("mentor: the candidate list is unreadable; the last view stays: ") + read.error());
    return;
  }
  i_objMentor_1->SetActive(true);
  m_menteeSearchList.clear();
  for (const net::mentor::Candidate& c : *read) {
    FriendInfo f;
    f.nFriendUserId = c.userId;
    f.strFriendName = CUtils::GetColoredName(c.name, c.color);
    f.nFriendLevel = c.level;
    f.nHeroId = c.hero.heroId;
    f.nHeroExp = c.hero.exp;
    f.nActiveSkillLevel = c.hero.activeSkill;
    f.nLeaderSkillLevel = c.hero.leaderSkill;
    f.nType = c.hero.image;
    f.nFusionCount = c.hero.fusionCount;
    f.nSkinCount = c.hero.skin;
    f.nOption1 = c.hero.option1;
    f.nOption2 = c.hero.option2;
    f.nOption3 = c.hero.option3;
    f.nOption4 = c.hero.option4;
    if (c.hero.hasEtc) {
      f.nSubStat1 = c.hero.subStat1;
      f.strSubStat2 = c.hero.subStat2;
      f.nSubStat3 = c.hero.subStat3;
    }
    f.nPlayTime = c.playTime;
    m_menteeSearchList.push_back(std::move(f));
  }
  std::vector<Value> rows;
  for (std::size_t i = 0; i < m_menteeSearchList.size(); ++i) rows.emplace_back(static_cast<int>(i));
  const Ref<MentoUI> self(this);
  GameObject* owner = &gameObject();
  i_objMenteeListGrid->SetDataList(
      [self, owner](GameObject& parent) {
        // A cell gets its record by index through a weak reference. It receives null when the
        // screen is gone or the index lies outside the present list, which can be shorter after a
        // search. The pointer leads into the vector and becomes invalid when the next answer
        // clears it, so it is not for keeping.
        return FriendButton::Make(parent, owner, [self](int index) -> const FriendInfo* {
          MentoUI* m = self.Get();
          if (!m || index < 0 || index >= static_cast<int>(m->m_menteeSearchList.size())) return nullptr;
          return &m->m_menteeSearchList[static_cast<std::size_t>(index)];
        });
      },
      rows, "SetMentorData", true);
}

// Receives the refusals of this screen's requests. An answer without a readable reason gets the
// general message; otherwise the reason itself is the key of the text.
void MentoUI::Error(const std::string& answer) {
  const auto reason = net::mentor::ReadReason(answer);
  if (!reason) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // The text is looked up without surrounding blanks (the cancel reason carries one).
  ToastUI::Instance().Show(Localization::Get(MentoUITrim(*reason)));
  // Only this reason, with its trailing blank, means the relation changed on the other side.
  if (*reason == "SERVERERROR_MENTOR_CANCEL_TYPE ") GetServerData();
}

// --- Buttons ---

void MentoUI::OnClickInfo() {
  if (i_objInfo->activeSelf()) return;
  Click();
  GetServerData();
}

void MentoUI::ShowPopupArea() {
  // The team's hero figures are drawn over the widgets: the area hides them while it shows.
  if (!i_objPopup->activeSelf()) {
    // The team's state is noted only on the way from hidden to shown. On a second call, as when a
    // reward tab is tapped, the team is already off, and noting that would keep it hidden after
    // closing.
    m_bTeamUnderPopup = i_objTeam->activeSelf();
    i_objTeam->SetActive(false);
  }
  i_objPopup->SetActive(true);
}

void MentoUI::PlayPopupTween() {
  m_popupTween->SetEnabled(true);
  m_popupTween->ResetToBeginning();
  m_popupTween->PlayForward();
}

void MentoUI::OnClickSearch() {
  Click();
  ShowPopupArea();
  i_objPopupSearch->SetActive(true);
  PlayPopupTween();
}

void MentoUI::OnClickSearchOK() {
  GetMenteeList(i_labelSearchName->text());
  OnClickPopupClose();
}

void MentoUI::OnClickPopupClose() {
  Click();
  HidePopup();
}

// Gives the team back before clearing the flag, then switches the popup and its pages off. Calling
// it with the popup closed changes nothing visible, so callers need not test first.
void MentoUI::HidePopup() {
  if (i_objPopup->activeSelf() && m_bTeamUnderPopup) i_objTeam->SetActive(true);
  m_bTeamUnderPopup = false;
  for (GameObject* o : {i_objPopup, i_objPopupGift, i_objPopupSearch, i_objPopupMenteeRewrad, i_objPopupMentorReward})
    o->SetActive(false);
}

// --- Reward and gift pages ---

void MentoUI::ShowRewardPage(const std::vector<std::string>& list, bool first, bool touchable, const char* titleKey,
                             UIReuseableGrid* grid) {
  Click();
  std::vector<Value> rows;
  for (const std::string& entry : list) {
    const std::size_t cut = entry.find('|');
    const std::string level = entry.substr(0, cut);
    const std::string code = cut == std::string::npos ? std::string() : entry.substr(cut + 1);
    std::string history;
    if (first) {
      const auto h = m_dicRewardHistory.find(CUtils::ParseInt(level));
      if (h != m_dicRewardHistory.end()) history = h->second;
    }
    rows.push_back(Value::FromJson(json::array({code, "", Format(Localization::Get(titleKey), level), touchable,
                                                history})));
  }
  GameObject* owner = &gameObject();
  grid->SetDataList([owner](GameObject& parent) { return MentorRewardItem::Make(parent, owner); }, rows, "SetReward",
                    true);
}

void MentoUI::OnClickMentorFirstReward() {
  // Must be read before ShowPopupArea, which makes the popup active. It tells opening from
  // switching tabs, so the zoom plays on opening and not on each tab tap.
  const bool wasHidden = !i_objPopup->activeSelf();
  ShowPopupArea();
  i_objPopupMentorReward->SetActive(true);
  i_objMentorFirstRewardButton->SetActive(true);
  i_objMentorRewardButton->SetActive(false);
  // The grid's parent is its scroll view; switching that one moves the whole list in or out, clip
  // included.
  i_objMentorFirstRewardGrid->transform().parent()->gameObject().SetActive(true);
  i_objMentorRewardGrid->transform().parent()->gameObject().SetActive(false);
  ShowRewardPage(m_listFirstRewardMentor, true, true, "MENTOR_REWARD_SUB_TITLE", i_objMentorFirstRewardGrid);
  if (wasHidden) PlayPopupTween();
}

void MentoUI::OnClickMentorReward() {
  const bool wasHidden = !i_objPopup->activeSelf();
  ShowPopupArea();
  i_objPopupMentorReward->SetActive(true);
  i_objMentorFirstRewardButton->SetActive(false);
  i_objMentorRewardButton->SetActive(true);
  i_objMentorFirstRewardGrid->transform().parent()->gameObject().SetActive(false);
  i_objMentorRewardGrid->transform().parent()->gameObject().SetActive(true);
  ShowRewardPage(m_listRewardMentor, false, false, "MENTOR_REWARD_SUB_TITLE", i_objMentorRewardGrid);
  if (wasHidden) PlayPopupTween();
}

// This page has no tabs, so the zoom plays without the test the mentor's handlers need.
void MentoUI::OnClickMenteeReward() {
  ShowPopupArea();
  i_objPopupMenteeRewrad->SetActive(true);
  ShowRewardPage(m_listRewardMentee, false, false, "MENTEE_REWARD_SUB_TITLE", i_objMenteeRewardGrid);
  PlayPopupTween();
}

void MentoUI::OnClickSendGift() {
  Click();
  ShowPopupArea();
  i_objPopupGift->SetActive(true);
  StartRoutine(GiftListAction());
}

// Turns the "number|code" entries into rows that also carry the name of the method a cell calls on
// this screen, SendGift. The scroll position is reset a frame after the grid received its data.
Routine MentoUI::GiftListAction() {
  std::vector<Value> rows;
  for (const std::string& entry : m_listGiftInfo) {
    const std::size_t cut = entry.find('|');
    const int no = CUtils::ParseInt(entry.substr(0, cut));
    const std::string code = cut == std::string::npos ? std::string() : entry.substr(cut + 1);
    rows.push_back(Value::FromJson(json::array({no, code, "SendGift"})));
  }
  GameObject* owner = &gameObject();
  i_gridGift->SetDataList([owner](GameObject& parent) { return MentorGiftButton::Make(parent, owner); }, rows,
                          "SetInfo", true);
  co_await NextFrame();
  if (auto* scroll = i_gridGift->transform().parent()->gameObject().GetComponent<ScrollView>()) scroll->ResetPosition();
}

void MentoUI::SendGift(const Value& giftNo) {
  CWWWConnect::Instance().Connect(net::mentor::SendGiftText(static_cast<int>(giftNo.AsInt(0))), &gameObject(),
                                  "SuccessSendGift", "Error");
}

// The popup is closed before the reload so that SetInfo can show the team directly. The reload
// also brings the new remaining gift count. The lobby is refreshed only if there is one.
void MentoUI::SuccessSendGift(const std::string&) {
  HidePopup();
  PopupUI::Instance().Show("", Localization::Get("MENTOR_GIFT_COMPLETE"), 1);
  GetServerData();
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

// --- The chat page ---

std::string MentoUI::MentorRoomId(std::int64_t userId, std::int64_t partnerId) {
  return partnerId < userId ? std::to_string(userId) + std::to_string(partnerId)
                            : std::to_string(partnerId) + std::to_string(userId);
}

// Depends on m_strChatNo, so the room name has to be set before any chat request is built;
// OnClickChat and ChatAlertCheck both do this.
net::chat::ChatRoom MentoUI::Room() const {
  return {std::to_string(MemberHandler::Instance().mServerID), false, m_strChatNo, 0};
}

// Empties the table and restarts the index together. With the lines gone, polling on from the old
// index would leave the earlier messages out of the view.
void MentoUI::InitChat() {
  m_nChatIdx = 0;
  const auto children = i_tableChat->transform().children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) GameObject::Destroy(*it);
  m_chatScroll->ResetPosition();
}

void MentoUI::OnClickChat() {
  if (i_objChat->activeSelf() || m_nMentorId == 0) return;
  InitChat();
  Click();
  i_objInfo->SetActive(false);
  i_objChat->SetActive(true);
  i_objChatAlert->SetActive(false);
  m_strChatNo = MentorRoomId(Me().nUserId, m_nMentorId);
  StoredSettings& settings = StoredSettings::Current();
  // The setting holds "room_index" for one room, for example "34512_17", and is what
  // ChatAlertCheck compares with the newest message. If it is missing or names another partner's
  // room, it starts again at index 0. It does not influence the first poll, whose index InitChat
  // has already set to 0.
  if (!settings.HasKey("mentor_ch_index")) settings.SetString("mentor_ch_index", Format("{0}_{1}", m_strChatNo, 0));
  if (Part(settings.GetString("mentor_ch_index", ""), '_', 0) != m_strChatNo) {
    settings.SetString("mentor_ch_index", Format("{0}_{1}", m_strChatNo, 0));
    m_nChatIdx = 0;
  }
  // Ends the waiting poll and disowns a request still under way before a new chain starts;
  // otherwise two chains would poll side by side.
  StopAllRoutines();
  ++m_nChatChain;
  PollChat();  // the first poll asks with index 0
}

// Sends a poll or a post and treats both answers alike: draw the lines, then schedule the next
// poll. A failed request also schedules it, so one lost connection does not end the chat. The
// chain number is taken at sending time, and the answer is ignored if the screen is gone or the
// number has moved on.
void MentoUI::ChatExchange(http::FormFields form, bool post) {
  ++m_nChatRequests;
  // The address is read at every request: the world may have changed since the last one.
  const std::string server = CWWWConnect::m_currentServer.strChatURL;
  const std::string url = post ? net::chat::PostChattingAddress(server) : net::chat::ChattingAddress(server);
  Ref<MentoUI> self(this);
  const int chain = m_nChatChain;
  CWWWConnect::Instance().http().PostForm(
      url, std::move(form),
      [self, chain](const http::Response& r) {
        MentoUI* m = self.Get();
        if (!m || m->m_nChatChain != chain) return;
        if (r.ok() && r.status == 200) m->SetMessage(r.body);
        else log::Trace(kMentoUIArea, "a mentor chat request failed; the next poll follows");
        m->StartRoutine(m->ServerMentorGet());  // the next poll, 3 s after this answer
      },
      kChatTimeout);
}

void MentoUI::PollChat() { ChatExchange(net::chat::RoomForm(Room(), m_nChatIdx), false); }

// Waits before asking, so the interval is counted from the last answer and a slow server never has
// two polls of the same chain open.
Routine MentoUI::ServerMentorGet() {
  co_await WaitSeconds(kChatPoll);
  PollChat();
}

// Adds the new lines, trims the table and saves how far the player has read. The index moves on
// even for entries without a message or with an unreadable one; otherwise the next poll would ask
// for them again.
void MentoUI::SetMessage(const std::string& text) {
  auto answer = net::chat::ReadChatAnswer(MentoUITrim(text));
  if (!answer) {
    log::Info(kMentoUIArea, "a mentor chat answer is unreadable and is skipped: " + answer.error());
    return;
  }
  for (const net::chat::ChatAnswerLine& e : answer->lines) {
    m_nChatIdx = static_cast<int>(e.index);
    if (!e.hasMessage) continue;
    std::optional<ChatLine> read = ReadChatLine(e.message);
    if (!read) continue;  // fewer than 7 fields: skipped, its index taken
    ChatContent* line = ChatContent::Make(*i_tableChat);
    line->SetContent(std::move(*read), e.timestamp);
    line->gameObject().SetName(ChatLineObjectName(e.index));
  }
  // Drops lines from the front of the table until the maximum is left. With 5 lines and a maximum
  // of 3, i = 0 and i = 1 pass (5 > 3, 5 > 4) and i = 2 stops. The list is a snapshot, so
  // destroying lines does not shift the indices.
  std::vector<GameObject*> lines = ChatLines();
  for (std::size_t i = 0; lines.size() > m_nMaxChatLine + i; ++i) GameObject::Destroy(lines[i]);
  // With index 0 nothing has been received yet, and the stored value is left as it is.
  if (m_nChatIdx > 0)
    StoredSettings::Current().SetString("mentor_ch_index", Format("{0}_{1}", m_strChatNo, m_nChatIdx));
  StartRoutine(RelayoutChat());
}

// A destroyed object can still be among the children for a while, so those being destroyed are
// left out; they would otherwise take up space in the layout and count towards the maximum.
std::vector<GameObject*> MentoUI::ChatLines() const {
  std::vector<GameObject*> out;
  for (GameObject* o : i_tableChat->transform().children())
    if (!o->IsDestroying()) out.push_back(o);
  return out;
}

// Stacks the lines downwards in the order of their object names, which are compared as text;
// ChatLineObjectName must therefore produce names that sort by index.
void MentoUI::PlaceChatLines() {
  std::vector<GameObject*> lines = ChatLines();
  std::sort(lines.begin(), lines.end(), [](GameObject* a, GameObject* b) { return a->name() < b->name(); });
  float y = 0;
  for (GameObject* o : lines) {
    auto* line = o->GetComponent<ChatContent>();
    if (!line) continue;
    const ChatContent::Extent e = ChatContent::ExtentOf(false);
    line->Realize();
    // Moves the line so that its left edge is at 0 and its top edge at y. With top 20 and bottom
    // -40, the first line is placed at y = -20 and the next starts at -(60 + 6) = -66.
    o->transform().SetLocalPosition({-e.left, y - e.top, 0});
    y -= e.top - e.bottom + 6;
  }
}

// Places the lines at once, so new ones do not wait at the table's origin, and again a frame
// later.
Routine MentoUI::RelayoutChat() {
  PlaceChatLines();
  co_await NextFrame();
  PlaceChatLines();
}

// Colour marks are removed before the rules see the text, so a message of marks alone counts as
// empty. A repeated or too early message shows a warning and leaves the input as typed; an empty
// one is ignored without a notice. The word filter runs last and may itself leave nothing to send.
void MentoUI::OnWorldSubmit() {
  const std::string text = ColorMarks::Strip(i_uiInput->value());
  const ChatSendRules::Verdict v = m_rules.Check(text, DeviceTime::LocalNow());
  if (v == ChatSendRules::Verdict::Repeated || v == ChatSendRules::Verdict::Pause) {
    ToastUI::Instance().Show(Localization::Get(ChatSendRules::WarningKey(v)));
    return;
  }
  if (v == ChatSendRules::Verdict::Empty) return;
  const std::string filtered = CUtils::BadWordFilter(text);
  if (filtered.empty()) return;
  const UserInfo& me = Me();
  // The posted line is composed from the sender's representative hero, so without one there is
  // nothing to build it from.
  const MyHeroInfo* hero = me.heroList.Find(me.nRepresentativeHeroId);
  if (!hero) {
    log::Info(kMentoUIArea, "no representative hero among the owned heroes: nothing is posted");
    return;
  }
  ChatSender sender;
  sender.name = me.strName;
  sender.userId = me.nUserId;
  sender.role = m_nType == 1 ? "CHAT_MENTOR" : "CHAT_MENTEE";
  i_uiInput->SetValue("");
  i_uiInput->SetSelected(false);
  // The post takes the place of the next poll: the waiting one is stopped and an open one
  // disowned, and the answer to the post carries the chain on.
  StopAllRoutines();
  ++m_nChatChain;
  ChatExchange(net::chat::RoomPostForm(Room(), ComposeChatLine(filtered, sender, *hero), m_nChatIdx), true);
}

void MentoUI::RefreshChatAlert() { StartRoutine(ChatAlertCheck()); }

// Waits until m_isStatus is clear, then asks the partner's room for its newest line and lights the
// mark on the chat tab if that line is newer than the last one read. This request stands outside
// the poll chain: it schedules nothing, and a failed, unreadable or empty answer leaves the mark
// as it was.
Routine MentoUI::ChatAlertCheck() {
  while (CWWWConnect::Instance().m_isStatus) co_await NextFrame();
  m_strChatNo = MentorRoomId(Me().nUserId, m_nMentorId);
  // The stored index is read whatever room it names.
  const int oldIndex = CUtils::ParseInt(Part(StoredSettings::Current().GetString("mentor_ch_index", ""), '_', 1));
  ++m_nChatRequests;
  Ref<MentoUI> self(this);
  const std::string url = net::chat::ChattingAddress(CWWWConnect::m_currentServer.strChatURL);
  // The room is asked with index -1 instead of m_nChatIdx, since the check wants the latest entry
  // and not the continuation of a conversation.
  CWWWConnect::Instance().http().PostForm(
      url, net::chat::RoomForm(Room(), -1),
      [self, oldIndex](const http::Response& r) {
        MentoUI* m = self.Get();
        if (!m || !r.ok() || r.status != 200) return;
        auto answer = net::chat::ReadChatAnswer(MentoUITrim(r.body));
        if (!answer || answer->lines.empty()) return;
        // The newest index stays local: the running poll keeps its own place in the room.
        const std::int64_t newest = answer->lines.back().index;
        // With a stored index of 17, a newest index of 18 lights the mark and 17 puts it out.
        m->i_objChatAlert->SetActive(oldIndex < newest);
      },
      kChatTimeout);
}

}  // namespace social
