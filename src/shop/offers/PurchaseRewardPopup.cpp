/*
 * Runs the purchase-bonus board from opening to close. Show looks up the running event, starts the
 * countdown and asks the server for the gifts; the answer comes back by name to
 * SaveItemInfoRefresh, which fills the rows and only then shows the body. Meanwhile Tick redraws
 * the time left and closes the popup once it is used up. The paths that close the board here stop
 * the countdown first, since a count left running could close whatever popup is open next.
 */
#include "shop/offers/PurchaseRewardPopup.h"

#include "core/base/CoreHooks.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kArea = "purchase bonus";

// Strips blanks, tabs and line ends from both ends: in "  5m " the first kept index is 2 and the
// last 3, so 3 - 2 + 1 = 2 characters remain. A text of blanks alone returns empty before that sum
// is made.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

// --- The board ---

void PurchaseRewardPopup::Bind(ClassBinder<PurchaseRewardPopup>& b) {
  // CheckItemInfo passes this name as text, so the bound name and the one in the request must
  // change together.
  b.Method("SaveItemInfoRefresh", &PurchaseRewardPopup::SaveItemInfoRefresh);
  b.Method("OnClickClose", &PurchaseRewardPopup::OnClickClose);
}

void PurchaseRewardPopup::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::PURCHASE_REWARD,
                        PopupUI::PageBuilder<PurchaseRewardPopup>(PopupUI::PopupMenu::PURCHASE_REWARD));
}

void PurchaseRewardPopup::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 660, 900, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", root, {0, 400, 0}, 560, 50, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("PURCHASE_REWARD_TITLE"));
  i_labelTime = layerui::MakeLabel("TimeLabel", root, {0, 350, 0}, 560, 34, 24, 12);
  i_objBody = GameObject::Create("Body", root);
  i_labelStatus = layerui::MakeLabel("StatusLabel", i_objBody, {0, 300, 0}, 560, 36, 26, 12);
  // Rows stand 160 apart, at y 185, 25, -135 and -295; a row's background is 150 high, which
  // leaves a gap of 10.
  for (int i = 0; i < kRows; ++i)
    i_rewardList.push_back(PurchaseRewardDetail::Make(*i_objBody, Format("Step{0}", i),
                                                      185.0f - 160.0f * static_cast<float>(i)));
  closeButtonObject = &layerui::MakeButton("Close", root, {0, -408, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                                           [this] { OnClickClose(); })
                           ->gameObject();
}

void PurchaseRewardPopup::Show() {
  i_labelTime->SetText("");
  i_labelStatus->SetText("");
  // The count starts from the running event's time; with none it is 0, whatever an earlier
  // opening left, and the popup closes at once.
  m_nRemainTime = 0;
  // Should several such events run, the last one in the list sets the time.
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::ADD_PURCHASE_BONUS && CUtils::IsEventActiveByEventInfo(e))
      m_nRemainTime = CUtils::GetEventActiveByEventInfo(e);
  if (m_nRemainTime < 1) {
    m_countdown.Stop(*this);
    log::Info(kArea, "no purchase-bonus event runs: the board closes");
    PopupUI::Instance().OnPressCancel();
    return;
  }
  m_countdown.Start(*this, m_nRemainTime, [this](int left) { Tick(left); });
  CheckItemInfo();
}

bool PurchaseRewardPopup::Showing() const { return PopupUI::IsVisible() && gameObject().activeInHierarchy(); }

void PurchaseRewardPopup::Tick(int secondsLeft) {
  if (!Showing()) {
    // The board was closed by other means: its count must not close a later popup.
    m_countdown.Stop(*this);
    return;
  }
  // Tests the value left by the previous tick: the tick that brings 0 still draws its time, and
  // one that follows it closes the board.
  if (m_nRemainTime < 1) {
    m_countdown.Stop(*this);
    PopupUI::Instance().OnPressCancel();
    return;
  }
  m_nRemainTime = secondsLeft;
  i_labelTime->SetText(Format(Localization::Get("PURCHASE_EVENT_DESC2"),
                              Trimmed(CTimerManager::GetVeryShortTimeString(m_nRemainTime))));
}

void PurchaseRewardPopup::CheckItemInfo() {
  i_objBody->SetActive(false);
  // No failure method: a failed answer leaves the body hidden.
  CWWWConnect::Instance().Connect(net::offers::PurchaseGiftText(), &gameObject(), "SaveItemInfoRefresh", "");
}

// The "JGACHA" value is the number of such entries, not the sum of their own values: JGACHA, A,
// JGACHA, B gives JGACHA 2 on the left and B on the right. A, B, C gives A and B. A side left
// without a reward keeps its empty key, which hides it in the row.
PurchaseRewardPopup::Pair PurchaseRewardPopup::PairOf(const std::vector<net::offers::GiftReward>& rewards) {
  Pair p;
  int jgacha = 0;
  for (const auto& r : rewards)
    if (r.key == "JGACHA") ++jgacha;
  if (jgacha > 0) {
    p.left = {"JGACHA", jgacha};
    for (const auto& r : rewards)
      if (r.key != "JGACHA") p.right = r;
    return p;
  }
  if (!rewards.empty()) p.left = rewards[0];
  if (rewards.size() >= 2) p.right = rewards[1];
  return p;
}

void PurchaseRewardPopup::SaveItemInfoRefresh(const std::string& answer) {
  const auto read = net::offers::ReadPurchaseGifts(answer);
  if (!read) {
    log::Warning(kArea, "a purchase-bonus answer that cannot be read: " + read.error());
    return;
  }
  m_nEventPoint = read->eventPoint;
  i_labelStatus->SetText(Format(Localization::Get("FESTIVAL_EVENT1_STATUS"), m_nEventPoint));
  // Walks the rows, not the steps: with 3 steps the fourth row is blanked, with 6 the last two
  // steps are not shown.
  for (std::size_t i = 0; i < i_rewardList.size(); ++i) {
    PurchaseRewardDetail* row = i_rewardList[i];
    if (i >= read->steps.size()) {
      row->SetBlank();
      continue;
    }
    const net::offers::GiftStep& step = read->steps[i];
    const Pair p = PairOf(step.rewards);
    row->SetReward(step.price, p.left.key, p.left.value, p.right.key, p.right.value);
    // A threshold met exactly counts as reached: with 500 points a step of 500 gets kReachedColor
    // and one of 501 kOpenColor.
    row->SetColor(m_nEventPoint < step.price ? kOpenColor : kReachedColor);
  }
  i_objBody->SetActive(true);
}

void PurchaseRewardPopup::OnClickClose() {
  m_countdown.Stop(*this);
  PopupUI::Instance().OnPressCancel();
}

void PurchaseRewardPopup::Update() {
  if (!PopupUI::PageBackKeyPressed() || CUserData::Instance().userInfoData.isTutorial) return;
  const auto& board = CoreHooks::Current().benefitBoard.state;
  m_countdown.Stop(*this);
  // The hook may be empty, so it is tested before it is called. Only state 1 goes back by way of
  // the benefits board.
  if (board && board() == 1) PopupUI::Instance().OnClickBackBonusBenefit();
  else PopupUI::Instance().OnPressOk();
}

void PurchaseRewardPopup::OnDisable() { m_countdown.Stop(*this); }

}  // namespace shop
