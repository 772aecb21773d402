/*
 * Runs the benefits board from opening to closing. Show starts a routine that sends the banner
 * request and sleeps until HandleDataRecv raises a flag; that handler turns the answer into
 * records, and the routine then builds one banner per record. A tap comes back through the
 * banner's DidClick and is sent to a screen by kind. The open state outlives the hiding of the
 * popup, which is how TryShow knows that a closed offer screen should lead back here. Only
 * OnClickClose resets it.
 */
#include "events/board/BonusBenefitPopup.h"

#include <cstdio>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "events/EventsSetup.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"
#include "net/CWWWConnect.h"
#include "net/commands/DailyCommands.h"
#include "net/commands/EventBoardCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace tavrik {

namespace {

constexpr const char* kArea = "benefits board";
constexpr float kListHeight = 860.0f;

}  // namespace

// Connect is given its answer handler as a string, so the three handler names here must match the
// strings used in UpdateServerData and Handle_DidClickItem. Renaming one side alone would leave
// the answer without a receiver.
void BonusBenefitPopup::Bind(engine::ClassBinder<BonusBenefitPopup>& b) {
  b.Method("HandleDataRecv", &BonusBenefitPopup::HandleDataRecv);
  b.Method("HandleDailyAttendance", &BonusBenefitPopup::HandleDailyAttendance);
  b.Method("HandleLoginCampaign", &BonusBenefitPopup::HandleLoginCampaign);
  b.Method("OnClickClose", &BonusBenefitPopup::OnClickClose);
}

void BonusBenefitPopup::ShowOn(GameObject& panel) {
  // The component is reused when the panel already has one, so the widgets, the template banner
  // and the last records survive from one opening to the next.
  BonusBenefitPopup* board = panel.GetComponent<BonusBenefitPopup>();
  if (!board) board = panel.AddComponent<BonusBenefitPopup>();
  board->Show();
}

// --- Layout ---

void BonusBenefitPopup::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 690, 1080, "popup_frame", Color::FromBytes(0x26, 0x2b, 0x40), 10);
  layerui::MakeLabel("Title", root, {0, 490, 0}, 560, 54, 36, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("BB_TITLE"));
  m_btnClose = layerui::MakeButton("BonusBenefitClose", root, {290, 490, 0}, 80, 64, Localization::Get("BUTTON_X"),
                                   [this] { OnClickClose(); });
  GameObject* view = GameObject::Create("Scroll", root);
  view->transform().SetLocalPosition({0, -30, 0});
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(engine::ui::Clipping::SoftClip);
  clip->SetClipRegion(0, 0, BonusBenefitPopupItem::kWidth + 20, kListHeight);
  clip->SetDepth(12);
  m_scroll = view->AddComponent<engine::ui::ScrollView>();
  m_scroll->movement = engine::ui::Movement::Vertical;
  GameObject* grid = GameObject::Create("Grid", view);
  // The first cell's centre lies at 860 / 2 - 190 / 2 = 335, so the top edge of the first banner
  // is at 335 + 95 = 430, half the list height above the middle of the view.
  grid->transform().SetLocalPosition({0, kListHeight / 2 - BonusBenefitPopupItem::kHeight / 2.0f, 0});
  m_itemGrid = grid->AddComponent<engine::ui::Grid>();
  m_itemGrid->arrangement = engine::ui::Arrangement::Vertical;
  m_itemGrid->cellWidth = BonusBenefitPopupItem::kWidth;
  m_itemGrid->cellHeight = BonusBenefitPopupItem::kHeight;
  // Rows are ordered by object name, so the names given in BuildBanners decide the display order.
  m_itemGrid->sorting = engine::ui::GridSorting::Alphabetic;
  // The template carries the name of index 0 and therefore sorts first. The grid stays hidden
  // until records have arrived to fill it.
  m_srcItem = BonusBenefitPopupItem::Make(*grid, "Banner000");
  grid->SetActive(false);
}

// --- Opening ---

void BonusBenefitPopup::Show() {
  state = PopupOpenStates::OPENED;
  if (m_itemGrid) m_itemGrid->gameObject().SetActive(false);
  // A request routine still waiting from an earlier Show is stopped first; otherwise both would
  // wake on the same flag and build the banners twice.
  StopRoutine(m_routineShow);
  m_routineShow = StartRoutine(CO_Show());
  PopupUI::Instance().ShowBonusBenefitBackButton(false);
}

bool BonusBenefitPopup::TryShow() {
  // Opening an offer hides the popup without touching the state, so it is still OPENED when that
  // offer closes. After OnClickClose it is NONE and the call returns false.
  if (state != PopupOpenStates::OPENED) return false;
  PopupUI::Instance().ShowBonusBenefitPopup();
  return true;
}

engine::Routine BonusBenefitPopup::CO_Show() { co_await UpdateServerData(); }

engine::Routine BonusBenefitPopup::UpdateServerData() {
  // The flag has to be cleared before Connect. Cleared afterwards, it could wipe out an answer
  // that had already come in, and the wait below would not end.
  m_isServerRespond = false;
  CWWWConnect::Instance().Connect(net::board::MainText(), &gameObject(), "HandleDataRecv", "");
  co_await engine::WaitUntil([this] { return m_isServerRespond; });
  // This also runs after an unreadable answer, in which case the banners are rebuilt from the
  // records of the previous opening, or the grid stays hidden if there are none.
  BuildBanners();
}

// Turns the server's end stamp into seconds left. A retime of -1 means no end; an end one hour
// after nowUtc gives 3600, one a minute past gives -60, and a stamp that cannot be parsed gives 0.
// Since an end one second past also gives -1, timeType and not remainSeconds tells whether an
// offer is endless.
BonusBenefitPopup::BannerData BonusBenefitPopup::FromServer(const std::string& ekey, bool mark, std::int64_t retime,
                                                            std::int64_t nowUtc) {
  BannerData d;
  d.ekey = ekey;
  d.type = BonusBenefitPopupItem::ParseType(ekey);
  d.showMark = mark;
  if (retime == -1) {
    d.timeType = BonusBenefitPopupItem::RemainTimeTypes::ALWAYS;
    d.remainSeconds = -1;
    return d;
  }
  d.timeType = BonusBenefitPopupItem::RemainTimeTypes::LEFT_DAYS;
  // The end is read as UTC: no server time gap and no zone shift apply to the board.
  const auto end = engine::DateTime::ParseStamp(std::to_string(retime));
  d.remainSeconds = end ? end->UnixSeconds() - nowUtc : 0;
  return d;
}

std::vector<BonusBenefitPopup::BannerData> BonusBenefitPopup::Ordered(const net::board::MainAnswer& answer,
                                                                      std::int64_t nowUtc) {
  // Records keep the server's order within a group and are not merged, so a key sent twice yields
  // two banners.
  std::vector<BannerData> out;
  for (const auto& group : answer.groups)
    for (const net::board::Banner& b : group) {
      BannerData d = FromServer(b.ekey, b.mark, b.retime, nowUtc);
      if (d.type != Types::UNKNOWN) out.push_back(std::move(d));
    }
  return out;
}

void BonusBenefitPopup::HandleDataRecv(const std::string& answer) {
  // Raised before the answer is read, so that the early return for an unreadable answer releases
  // the waiting routine as well.
  m_isServerRespond = true;
  const auto read = net::board::ReadMain(answer);
  if (!read) {
    // The banners shown before stay; the board is never left waiting.
    engine::log::Warning(kArea, "the banner answer is unreadable: " + read.error());
    return;
  }
  if (read->skipped > 0)
    engine::log::Warning(kArea, std::to_string(read->skipped) + " banner entries without a key skipped");
  // The seconds left are worked out once, on arrival; the board does not count them down while it
  // is open.
  m_bannerDatas = Ordered(read->answer, static_cast<std::int64_t>(engine::WallClock::UtcNow()));
}

void BonusBenefitPopup::ClearItems() {
  for (BonusBenefitPopupItem* item : m_items) {
    // The template is kept because the next BuildBanners needs it for its first banner and as the
    // sign that the board can be filled. The records are left alone too, so CountNotifyMark still
    // works after the banners are gone.
    if (item == m_srcItem) continue;
    item->gameObject().SetActive(false);
    GameObject::Destroy(&item->gameObject());
  }
  m_items.clear();
}

// Banner i shows record i, so m_items and m_bannerDatas must stay equal in length and order. With
// three records the template becomes the first banner, and Banner001 and Banner002 are newly made.
void BonusBenefitPopup::BuildBanners() {
  ClearItems();
  if (m_bannerDatas.empty() || !m_srcItem) {
    if (m_itemGrid) m_itemGrid->gameObject().SetActive(false);
    return;
  }
  GameObject& parent = m_itemGrid->gameObject();
  for (std::size_t i = 0; i < m_bannerDatas.size(); ++i) {
    BonusBenefitPopupItem* item = m_srcItem;
    if (i > 0) {
      char name[32];
      // The zero padding makes name order equal number order up to index 999. Without it, Banner10
      // would sort before Banner2.
      std::snprintf(name, sizeof name, "Banner%03zu", i);
      item = BonusBenefitPopupItem::Make(parent, name);
    }
    item->gameObject().SetActive(true);
    m_items.push_back(item);
  }
  parent.SetActive(true);
  // The data goes on once the banners are active, so a banner's hiding drops no new listener.
  engine::Ref<GameObject> self(&gameObject());
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    BonusBenefitPopupItem* item = m_items[i];
    item->DidClick = nullptr;
    item->SetData(m_bannerDatas[i]);
    // The listener holds a reference to the board's object instead of this and looks the component
    // up at each tap, so a tap that comes after the board is gone does nothing.
    item->DidClick = [self](const BannerData& data) {
      if (GameObject* o = self.Get())
        if (auto* board = o->GetComponent<BonusBenefitPopup>()) board->Handle_DidClickItem(data);
    };
  }
  // The rows are placed before the scroll view is reset, so that the reset works on the new
  // layout.
  m_itemGrid->Reposition();
  if (m_scroll) m_scroll->ResetPosition();
}

// Counts the marks the server sent, not what the banners display: an attention widget may switch a
// banner's notify object without changing the record.
int BonusBenefitPopup::CountNotifyMark() const {
  int n = 0;
  for (const BannerData& d : m_bannerDatas)
    if (d.showMark) ++n;
  return n;
}

// --- Taps ---

void BonusBenefitPopup::Handle_DidClickItem(const BannerData& data) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI& popup = PopupUI::Instance();
  lobby::IMainScreenScreens& screens = LobbyHooks::Current().neighbours.MainScreens();
  using K = Types;
  // Packages, kinds 1 to 14, all go to the package shop, with the offer key choosing the page.
  // They are handled ahead of the switch, which therefore has cases for the other kinds only.
  if (BonusBenefitPopupItemExtension::IsPackage(data.type)) {
    LobbyHooks::Current().neighbours.GemShopUI().ShowPackageShop(data.ekey, nullptr, "");
    return;
  }
  switch (data.type) {
    case K::NORMAL_DAILY_ATTENDANCE:
      // Attendance asks with 1 and the login campaign with 0. The board stays up in both cases, as
      // the calendar can only open once the answer is there.
      CWWWConnect::Instance().Connect(net::daily::ConnectRewardText(1), &gameObject(), "HandleDailyAttendance", "");
      return;
    case K::NORMAL_LOGIN_CAMPAIGN:
      CWWWConnect::Instance().Connect(net::daily::ConnectRewardText(0), &gameObject(), "HandleLoginCampaign", "");
      return;
    case K::EVENT_GACHA_WHEEL:
      popup.Hide();
      screens.Open(lobby::MainScreen::PickupEvent, nullptr, "");
      return;
    case K::EVENT_PAYMENT:
      // Hide comes before the next page because both use the same PopupUI; called afterwards it
      // would act on the page just opened. The back button is likewise requested after its page is
      // shown.
      popup.Hide();
      popup.ShowPurchaseRewardPopup(nullptr, "");
      popup.ShowBonusBenefitBackButton(true);
      return;
    case K::EVENT_SUMMONER_LECTURE:
      popup.Hide();
      popup.ShowSMissionPopup2(nullptr, "", "");
      popup.ShowBonusBenefitBackButton(true);
      return;
    case K::EVENT_LOGIN_CHECK_REWARD:
      popup.Hide();
      screens.Open(lobby::MainScreen::StampEvent, nullptr, "");
      return;
    case K::NORMAL_HERO_PRESENT:
      popup.Hide();
      popup.ShowGiftPopup();
      // The gift page's close row holds three buttons across its frame.
      popup.ShowBonusBenefitBackButton(true, PopupUI::BenefitBackPlace::BelowFrame);
      return;
    case K::NORMAL_SUMMONER_BEGINNER:
      popup.Hide();
      popup.ShowSMissionPopup(nullptr, "", "");
      popup.ShowBonusBenefitBackButton(true);
      return;
    case K::NORMAL_SUMMONER_INTERMEDIATE:
      popup.Hide();
      popup.ShowSMissionPopup3(nullptr, "", "");
      popup.ShowBonusBenefitBackButton(true);
      return;
    case K::NORMAL_SPECIAL_CHALLENGE:
      popup.Hide();
      events::ShowSpecialChallenge();
      return;
    default: return;  // the golden chest and the present have no screen
  }
}

void BonusBenefitPopup::HandleDailyAttendance(const std::string& answer) {
  if (showCalendar) showCalendar(answer);
  else engine::log::Warning(kArea, "the login calendar is not installed; the attendance answer is dropped");
  PopupUI::Instance().ShowBonusBenefitBackButton(true);
}

void BonusBenefitPopup::HandleLoginCampaign(const std::string& answer) { HandleDailyAttendance(answer); }

// --- Closing ---

void BonusBenefitPopup::OnClickClose() {
  // Resetting the state first makes any later TryShow refuse to bring the board back. The main
  // panel may be absent, in which case its mark is left as it is.
  state = PopupOpenStates::NONE;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (MainPanel* main = GameObject::FindObjectOfType<MainPanel>()) main->SetBonusBenefitMark(CountNotifyMark() > 0);
  PopupUI::Instance().Hide();
}

void BonusBenefitPopup::Update() {
  if (!ModalLayerBackKeyPressed() || !PopupUI::IsVisible()) return;
  // A press the board does not take (a toast or a screen above it has the input) only clears
  // what that screen left for it; the board itself stays.
  m_isBackKeyMine = PopupUI::PageBackKeyPressed();
  StopRoutine(m_routineSafeClose);
  m_routineSafeClose = StartRoutine(CO_SafeClose());
}

engine::Routine BonusBenefitPopup::CO_SafeClose() {
  // The frame's delay gives a screen that handles the same press time to set willPerformEscaping,
  // whichever of the two updates first. The flag is used up here, so it holds back one press and
  // the next can close the board.
  co_await engine::NextFrame();
  if (willPerformEscaping) {
    willPerformEscaping = false;
    co_return;
  }
  if (m_isBackKeyMine) OnClickClose();
}

void BonusBenefitPopup::OnDisable() {
  // Both routines work on the banners and the popup, so they must not go on once the board is
  // hidden. The open state and the records are kept for the return from an offer.
  StopRoutine(m_routineShow);
  StopRoutine(m_routineSafeClose);
  m_routineShow = {};
  m_routineSafeClose = {};
  ClearItems();
}

}  // namespace tavrik
