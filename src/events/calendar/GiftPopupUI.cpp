/*
 * Runs the hero gift page as a loop of requests and answers. RequestState asks for the state;
 * SetHeroGift turns the answer into m_cells, the reminder, the lobby timer, the grid and the
 * title. A claim sets m_bClaiming, and its success asks for the state again, so the page shows
 * what the server reports rather than a local guess. The grid holds only indices, and GiftCellSlot
 * brings each one back to FillCell, which looks it up in m_cells. Calendar requests end in
 * InternalShowCalendar, which closes this popup and opens the layout that fits the answer.
 */
#include "events/calendar/GiftPopupUI.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/ui/BonusBenefitOpenState.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/DailyCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {

constexpr const char* kArea = "hero gift";

// Both tables are indexed by a gift's place in its chain, and their lengths, 20 and 4, match Limit
// for the two kinds.
constexpr std::array<int, 20> kKind1Heroes = {130, 140, 159, 1,   171, 161, 219, 5,   169, 134,
                                              19,  9,   214, 163, 361, 193, 170, 210, 190, 173};
constexpr std::array<int, 4> kKind2Heroes = {27, 999999, 15, 181};

constexpr int kTutorialStep = 54;
constexpr int kTutorialShow = 7201;
constexpr int kTomorrowSeconds = 86410;  // one day and ten seconds
// Seconds added to the remaining wait, so that the reminder falls due shortly after the gift is
// ready and not before.
constexpr int kReminderSlack = 10;
// Given to the access-reward timer instead of a remaining time when the day's limit or the end of
// the chain is reached.
constexpr int kTimerOff = -10000;

// The grid cell's set method: hands the page's gift at the data index to the cell.
class GiftCellSlot : public Component {
  ENGINE_COMPONENT(GiftCellSlot, Component)
 public:
  static void Bind(ClassBinder<GiftCellSlot>& b) {
    b.Method("SetInfo", &GiftCellSlot::SetInfo);
    b.Method("SetBlank", &GiftCellSlot::SetBlank);
  }
  void SetInfo(const Value& index) {
    // An earlier SetBlank may have switched this cell off, so it is switched on before filling.
    // FillCell can still switch it off again for an index out of range.
    gameObject().SetActive(true);
    // The page is looked up and tested on each call, so a cell without a page is left unfilled. A
    // value that is not a number becomes -1, which FillCell rejects.
    if (GameObject* p = page.Get())
      if (auto* g = p->GetComponent<GiftPopupUI>()) g->FillCell(gameObject(), static_cast<int>(index.AsInt(-1)));
  }
  void SetBlank() { gameObject().SetActive(false); }
  Ref<GameObject> page;
};

std::int64_t NowUtc() { return static_cast<std::int64_t>(std::floor(WallClock::UtcNow())); }

std::int64_t TimeGap() { return CUserData::Instance().userInfoData.nTimeGap; }

}  // namespace

void GiftPopupUI::Bind(ClassBinder<GiftPopupUI>& b) {
  // Requests and the grid reach their targets by these texts, for example "SetHeroGift" in
  // RequestState. A name changed here must change in the Connect calls too.
  b.Method("SetHeroGift", &GiftPopupUI::SetHeroGift);
  b.Method("SuccessGetHeroGift", &GiftPopupUI::SuccessGetHeroGift);
  b.Method("Error", &GiftPopupUI::Error);
  b.Method("ErrorReward", &GiftPopupUI::ErrorReward);
  b.Method("ShowCalendar", &GiftPopupUI::ShowCalendar);
  b.Method("AchieveHeroGift", &GiftPopupUI::AchieveHeroGift);
  b.Method("OnClickHeroGift", &GiftPopupUI::OnClickHeroGift);
  b.Method("OnClickRecommend", &GiftPopupUI::OnClickRecommend);
  b.Method("CheckDailyRewardEvent", &GiftPopupUI::CheckDailyRewardEvent);
  b.Method("CheckDaily7RewardEvent", &GiftPopupUI::CheckDaily7RewardEvent);
  b.Method("OnClickClose", &GiftPopupUI::OnClickClose);
}

void GiftPopupUI::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::GIFT_RECOMMEND,
                        PopupUI::PageBuilder<GiftPopupUI>(PopupUI::PopupMenu::GIFT_RECOMMEND));
}

// --- Rules ---

int GiftPopupUI::TitleHeroId(int kind, int index) {
  // Negative values are turned away before the cast, which would make them huge unsigned numbers.
  if (index < 0) return 0;
  const auto i = static_cast<std::size_t>(index);
  if (kind == 1) return i < kKind1Heroes.size() ? kKind1Heroes[i] : 0;
  if (kind == 2) return i < kKind2Heroes.size() ? kKind2Heroes[i] : 0;
  return 0;
}

float GiftPopupUI::ScrollValue(int kind, int maxCount) {
  // Kind 1 moves on by 0.0627 for each claimed gift after the first: a maxCount of 5 gives 4 *
  // 0.0627 = 0.2508. From 17 on it stays at 1.0032, which ApplyScroll cuts to 1. Other kinds stay
  // at the top.
  if (kind != 1 || maxCount < 2) return 0.0f;
  return static_cast<float>(std::clamp(maxCount - 1, 0, 16)) * 0.0627f;
}

std::string GiftPopupUI::StoredUtc(std::int64_t unixSeconds) {
  return DateTime::FromUnixSeconds(unixSeconds).Format("yyyy-MM-ddTHH:mm:ss") + "+00:00";
}

std::string GiftPopupUI::RewardReminderKey() {
  // The user id in the key keeps the reminders of several accounts on one device apart.
  return "NOTI_ACCESS_REWARD_" + std::to_string(CUserData::Instance().userInfoData.nUserId);
}

std::string GiftPopupUI::TomorrowReminderKey() {
  return "NOTI_ACCESS_TOMORROW_" + std::to_string(CUserData::Instance().userInfoData.nUserId);
}

// --- Layout ---

void GiftPopupUI::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 690, 1010, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_objHeroGift = GameObject::Create("HeroGift", root);
  i_labelHeroGiftTitle = layerui::MakeLabel("Title", i_objHeroGift, {0, 420, 0}, 620, 110, 26, 12);
  i_labelHeroGiftTitle->SetOverflow(Overflow::ShrinkContent);
  // Four columns of 150 starting at x -225 end at 225, so the grid is centred in the 620 wide
  // window. ApplyScroll repeats the 4, the 232 row height and the 700 window height as plain
  // numbers; change them together.
  i_gridHeroGift = UIReuseableGrid::MakeInScrollView(*i_objHeroGift, "GiftView", "GiftGrid",
                                                     {{0, -20, 0}, 620, 700, 14, {-225, 235, 0}, 4, 150, 232},
                                                     &i_scrollView);
  i_scrollHeroGift = &layerui::MakeSprite("ScrollBar", i_objHeroGift, {322, -20, 0}, 10, 700, "scroll_track",
                                          Color::FromBytes(0x20, 0x24, 0x30), 12)
                          ->gameObject();
  i_scrollThumb = layerui::MakeSprite("Thumb", i_scrollHeroGift, {0, 300, 0}, 10, 100, "scroll_thumb",
                                      Color::FromBytes(0xa0, 0xa8, 0xc0), 13);
  layerui::MakeButton("GiftClose", root, {0, -455, 0}, 220, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
  // The two login calendars of the page.
  Label* caption = nullptr;
  layerui::MakeButton(
      "GiftCalendar", root, {-225, -455, 0}, 200, 70, Localization::Get("HERO_GIFT_CALENDAR"),
      [this] { CheckDailyRewardEvent(); }, &caption);
  caption->SetOverflow(Overflow::ShrinkContent);
  layerui::MakeButton(
      "GiftCalendar7", root, {225, -455, 0}, 200, 70, Localization::Get("HERO_GIFT_CALENDAR7"),
      [this] { CheckDaily7RewardEvent(); }, &caption);
  caption->SetOverflow(Overflow::ShrinkContent);
  // The view stays hidden until SetHeroGift has an answer to show.
  i_objHeroGift->SetActive(false);
}

void GiftPopupUI::OnEnable() {
  // Clearing both flags lets a reopened page scroll to the next gift again, and keeps a claim that
  // was never answered from blocking new ones.
  m_bAchieved = false;
  m_bClaiming = false;
  // May find no lobby manager, so each use tests the pointer.
  m_uiManager = CLobbyUIManager::Find();
}

void GiftPopupUI::Update() {
  // The back key does nothing here during the tutorial.
  if (!PopupUI::PageBackKeyPressed() || CUserData::Instance().userInfoData.isTutorial) return;
  // When the page was reached from the bonus benefit popup, back returns there instead of closing
  // everything.
  if (tavrik::BonusBenefitOpenState::State() == tavrik::PopupOpenStates::OPENED) {
    CSoundManager::Instance().PlayUISound(UISound::CLOSE);
    PopupUI::Instance().OnClickBackBonusBenefit();
  } else {
    OnClickClose();
  }
}

// --- Requests ---

void GiftPopupUI::RequestState() {
  CWWWConnect::Instance().Connect(net::daily::HeroGiftStatusText(), &gameObject(), "SetHeroGift", "Error");
}

void GiftPopupUI::Show() {
  // Hides the gifts of an earlier visit while the new state is on its way.
  i_objHeroGift->SetActive(false);
  RequestState();
}

void GiftPopupUI::OnClickHeroGift() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  RequestState();
}

void GiftPopupUI::ShowRecommend() { i_objHeroGift->SetActive(false); }

void GiftPopupUI::OnClickRecommend() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowRecommend();
}

void GiftPopupUI::AchieveHeroGift() {
  // The flag is cleared by SuccessGetHeroGift, by Error or by the next OnEnable, so each of those
  // paths must keep doing so or claiming stops working.
  if (m_bClaiming) return;
  m_bClaiming = true;
  CWWWConnect::Instance().Connect(net::daily::HeroGiftClaimText(), &gameObject(), "SuccessGetHeroGift", "Error");
}

void GiftPopupUI::CheckDailyRewardEvent() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::daily::ConnectRewardText(1), &gameObject(), "ShowCalendar", "Error");
}

void GiftPopupUI::CheckDaily7RewardEvent() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Unlike the request above, a failure here goes to ErrorReward, which shows one fixed message
  // instead of the server's reason.
  CWWWConnect::Instance().Connect(net::daily::ConnectRewardText(0), &gameObject(), "ShowCalendar", "ErrorReward");
}

// --- Answers ---

void GiftPopupUI::SetHeroGift(const std::string& answer) {
  i_objHeroGift->SetActive(false);
  const auto read = net::daily::ReadHeroGift(answer);
  if (!read) {
    // The page stays hidden with its cells empty; nothing is claimed or stored.
    log::Warning(kArea, "the hero gift answer is unreadable: " + read.error());
    i_gridHeroGift->ClearDataList();
    m_cells.clear();
    return;
  }
  const net::daily::HeroGiftAnswer& a = *read;
  m_nHeroGiftType = a.dailyType;
  m_nCurrentRewardCount = a.currentCount;

  m_cells.clear();
  const float now = Time::realtimeSinceStartup();
  for (std::size_t i = 0; i < a.keys.size(); ++i) {
    const int index = static_cast<int>(i);
    AccessRewardButton::Info c;
    c.receiver = &gameObject();
    c.startUpTime = now;
    // Gifts beyond the hero tables get 0 and keep an empty title.
    if (const int hero = TitleHeroId(a.dailyType, index); hero != 0)
      c.title = Format(Localization::Get("HERO_GIFT_TITLE"), Localization::Get(Format("HERO_NAME_{0}", hero)));
    c.rewardCode = a.keys[i];
    c.rewardValue = i < a.values.size() ? a.values[i] : 0;
    // maxCount is the number of gifts already claimed in the chain, so it is also the index of the
    // next one. With 5, cells 0 to 4 are complete, cell 5 carries the waiting time, and later
    // cells are neither. Once four gifts are taken today, cell 5 is no longer marked as next.
    c.remainSeconds = index == a.maxCount ? a.remainTime : 0;
    c.isComplete = index < a.maxCount;
    c.isNextReward = index == a.maxCount && a.currentCount < kDailyLimit;
    c.waitSeconds = a.rewardDate;
    // Only kind 2 has multipliers; a missing entry counts as 1, which leaves the reward unchanged.
    c.vipMultiplier = a.dailyType == 2 ? (i < a.vips.size() ? a.vips[i] : 1) : 1;
    m_cells.push_back(c);
  }

  const int limit = Limit(a.dailyType);
  i_scrollHeroGift->SetActive(a.dailyType == 1);

  StoredSettings& settings = StoredSettings::Current();
  // A reminder is kept only while there is a wait worth announcing: the daily limit is not
  // reached, time remains, and the chain goes on. With 600 seconds left it is due 610 seconds
  // after the gap-corrected present.
  if (a.currentCount > 3 || a.remainTime < 1 || a.maxCount >= limit) settings.DeleteKey(RewardReminderKey());
  else settings.SetString(RewardReminderKey(), StoredUtc(NowUtc() + TimeGap() + a.remainTime + kReminderSlack));
  settings.Save();

  // Unlike the reminder test, this one ignores the remaining time: a gift that is ready now still
  // passes its 0 to the timer instead of the off value.
  const bool off = a.currentCount > 3 || a.maxCount >= limit;
  CUserData::Instance().SetAccessRewardRemainTime(off ? kTimerOff : a.remainTime);

  // The list carries indices into m_cells, so m_cells must be complete before the grid receives
  // it.
  std::vector<Value> list;
  for (std::size_t i = 0; i < m_cells.size(); ++i) list.emplace_back(static_cast<int>(i));
  Ref<GameObject> self(&gameObject());
  i_gridHeroGift->SetDataList(
      [self](GameObject& parent) {
        AccessRewardButton* b = AccessRewardButton::Make(parent, {0, 0, 0});
        b->gameObject().AddComponent<GiftCellSlot>()->page = self;
        return &b->gameObject();
      },
      list, "SetInfo", true);

  // After a claim the refreshed page skips the automatic scroll, and m_fScrollValue keeps its
  // earlier value.
  if (!m_bAchieved) {
    m_fScrollValue = ScrollValue(a.dailyType, a.maxCount);
    StartRoutine(ScrollToNext(m_fScrollValue));
  }

  // The 4 in this text is kDailyLimit written out, as is the "> 3" in the tests above; a new limit
  // must reach all of them.
  i_labelHeroGiftTitle->SetText(Format("{0}\n[ffd5b0]{1}({2}/4)", Localization::Get("HERO_GIFT_DESC"),
                                       Format(Localization::Get("HERO_GIFT_DESC2"),
                                              CTimerManager::GetVeryShortTimeString(a.rewardDate)),
                                       a.currentCount));
  i_objHeroGift->SetActive(true);
}

void GiftPopupUI::FillCell(GameObject& cell, int index) {
  if (index < 0 || index >= static_cast<int>(m_cells.size())) {
    cell.SetActive(false);
    return;
  }
  if (auto* b = cell.GetComponent<AccessRewardButton>()) b->SetInfo(m_cells[static_cast<std::size_t>(index)]);
}

Routine GiftPopupUI::ScrollToNext(float value) {
  // The frame's wait lets SetHeroGift finish and show the view before the scroll is applied.
  co_await NextFrame();
  ApplyScroll(value);
}

void GiftPopupUI::ApplyScroll(float value) {
  if (!i_scrollView) return;
  i_scrollView->ResetPosition();
  // The value runs over the part of the list below the window (about 1 at the chain's end).
  const int rows = (static_cast<int>(m_cells.size()) + 3) / 4;
  // Twenty gifts make 5 rows, so 5 * 232 - 700 = 460 units lie below the window, and a value of
  // 0.2508 moves the list by about 115. One row of four fits, which gives an extent of 0 and no
  // movement.
  const float extent = std::max(0.0f, static_cast<float>(rows) * 232.0f - 700.0f);
  i_scrollView->MoveRelative({0, std::min(value, 1.0f) * extent});
  // The thumb is 100 high on a 700 track, so its centre travels from 300 down to -300.
  if (i_scrollThumb) i_scrollThumb->transform().SetLocalPosition({0, 300.0f - 600.0f * std::min(value, 1.0f), 0});
}

void GiftPopupUI::SuccessGetHeroGift(const std::string& /*answer*/) {
  m_bClaiming = false;
  m_bAchieved = true;
  // The count still dates from before this claim, so 0 means the first gift of the day. The test
  // has to come before RequestState, whose answer overwrites the count.
  if (m_nCurrentRewardCount == 0) {
    StoredSettings& settings = StoredSettings::Current();
    settings.SetString(TomorrowReminderKey(), StoredUtc(NowUtc() + TimeGap() + kTomorrowSeconds));
    settings.Save();
  }
  RequestState();
  if (m_uiManager) m_uiManager->RefreshPlayerStatPanel();
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // If another tutorial is on screen, the step stays undone and the next successful claim tries
  // again.
  if (!CUtils::IsDoneTutorial(kTutorialStep) && !tutorial.IsShowing()) {
    tutorial.ShowTutorial(kTutorialShow);
    CUserData::Instance().SetTutorialDone(kTutorialStep);
    if (m_uiManager) m_uiManager->SaveTutorial();
  }
}

void GiftPopupUI::Error(const std::string& answer) {
  m_bClaiming = false;
  const std::string reason = net::daily::ReadReason(answer);
  // The server says the wait is not over, so the page fetches the true state again instead of
  // showing a message.
  if (reason == "SERVERERROR_REWARD_TIME") {
    RequestState();
    return;
  }
  ToastUI::Instance().Show(Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason));
}

void GiftPopupUI::ErrorReward(const std::string& /*answer*/) {
  ToastUI::Instance().Show(Localization::Get("NOT_FOUND_DAILY7_REWARD"));
}

void GiftPopupUI::ShowCalendar(const std::string& answer) { InternalShowCalendar(answer); }

void GiftPopupUI::InternalShowCalendar(const std::string& answer) {
  PopupUI& popup = PopupUI::Instance();
  // A popup page does not open over another one.
  popup.Hide();
  const auto read = net::daily::ReadCalendar(answer);
  if (!read) {
    log::Warning(kArea, "the calendar answer is unreadable: " + read.error());
    return;
  }
  const int code = read->code;
  // Code 101 with no calendar days opens the first layout; 101 with days, or 106, opens the third;
  // other codes open the second. The raw answer is passed on for the page to read.
  if (code == 101 && read->calendarDays == 0) popup.ShowEventRewardPopup(answer, nullptr, "", "", {});
  else if (code == 101 || code == 106) popup.ShowEventReward3Popup(answer, nullptr, "", "", {});
  else popup.ShowEventReward2Popup(answer, nullptr, "", "", {});
}

void GiftPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

}  // namespace events
