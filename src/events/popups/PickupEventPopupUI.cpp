/*
 * Builds the pickup page from code and runs a request and answer loop with the server.
 * GetPickupInfo asks for the board and ShowPickupInfo draws the answer; a tap then goes through
 * OnClickPickup, and either of its answers, SuccessPickup or FailPickup, asks for the board again.
 * Two flags tie the steps together: m_isTouch is true just between a drawn board and the next
 * request, and m_isRefesh tells the answer whether it may redraw the board's cells.
 */
#include "events/popups/PickupEventPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "events/popups/EventPopupTexts.h"
#include "gameui/thumbs/PickupRewardCell.h"
#include "net/CWWWConnect.h"
#include "net/commands/PickupCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {
constexpr const char* kPickupEventPopupUIArea = "pickup event";
// Tint for the icon of a step whose total has been reached.
const Color kReachedGrey = Color::FromBytes(0x80, 0x80, 0x80);
}  // namespace

// Connect is given its answer handlers as strings, so the names in GetPickupInfo and OnClickPickup
// must match the ones registered here; rename a handler in both places.
void PickupEventPopupUI::Bind(ClassBinder<PickupEventPopupUI>& b) {
  b.Method("ShowPickupInfo", &PickupEventPopupUI::ShowPickupInfo);
  b.Method("ErrorInfo", &PickupEventPopupUI::ErrorInfo);
  b.Method("SuccessPickup", &PickupEventPopupUI::SuccessPickup);
  b.Method("FailPickup", &PickupEventPopupUI::FailPickup);
  b.Method("OnClickGetInfo", &PickupEventPopupUI::OnClickGetInfo);
  b.Method("OnClickDetailInfo", &PickupEventPopupUI::OnClickDetailInfo);
  b.Method("OnClickClose", &PickupEventPopupUI::OnClickClose);
  b.Method("OnClickBackButton", &PickupEventPopupUI::OnClickBackButton);
  b.Method("Hide", &PickupEventPopupUI::Hide);
}

// Creates the widgets the other methods use without null checks, so it has to run before an answer
// is drawn. The cell vectors are appended to, which means a second run would double them.
void PickupEventPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Body", zoom, {0, 0, 0}, 680, 1080, "pickup_event_bg", Color::FromBytes(0x24, 0x1c, 0x3a), 1);
  Label* title = layerui::MakeLabel("Title", zoom, {0, 490, 0}, 440, 52, 34, 5, Color::FromBytes(0xff, 0xe0, 0x90));
  title->SetText(Localization::Get("PICKUP_EVENT_TITLE"));
  layerui::MakeButton("CloseButton", zoom, {290, 490, 0}, 64, 64, "X", [this] { OnClickClose(); });
  backButtonObject = &layerui::MakeButton("BackButton", zoom, {-270, 490, 0}, 100, 56, Localization::Get("BUTTON_BACK"),
                                          [this] { OnClickBackButton(); })
                          ->gameObject();
  backButtonObject->SetActive(false);

  // Everything an answer fills hangs under this object, so a refresh can hide it in one call. The
  // title, close and back buttons hang on the zoom object instead, so the page can still be left
  // while an answer is awaited.
  i_objMainInfo = GameObject::Create("MainInfo", zoom);
  i_labelCoinInfo = layerui::MakeLabel("CoinInfo", i_objMainInfo, {-150, 405, 0}, 320, 76, 24, 5);
  i_labelCoinInfo->SetAlignment(TextAlign::Left);
  i_labelResetTime = layerui::MakeLabel("ResetTime", i_objMainInfo, {170, 405, 0}, 290, 40, 22, 5,
                                        Color::FromBytes(0xc0, 0xd8, 0xff));
  i_labelResetTime->SetOverflow(Overflow::ShrinkContent);

  GameObject* showcase = GameObject::Create("PickupRewards", i_objMainInfo);
  showcase->transform().SetLocalPosition({0, 300, 0});
  // Eight cells 82.9 apart, starting at -290, put the last one at about 290, which keeps the row
  // centred.
  for (std::size_t i = 0; i < kShowcase.size(); ++i)
    i_objPickupRewards.push_back(gameui::MakePickupRewardCell(*showcase, ("Reward" + std::to_string(i)).c_str(),
                                                              {-290.0f + 82.9f * static_cast<float>(i), 0, 0}, true,
                                                              false));

  GameObject* board = GameObject::Create("Pickups", i_objMainInfo);
  board->transform().SetLocalPosition({0, 30, 0});
  // Each board cell gets this function to draw its reward, with an empty step label because only
  // the total's steps carry one.
  auto draw = [](const std::string& code, GameObject& cell) { SetReward(code, cell, ""); };
  for (int i = 0; i < kBoardCells; ++i) i_objPickups.push_back(PickupItem::Make(*board, i, draw));

  i_labelTotalInfo = layerui::MakeLabel("TotalInfo", i_objMainInfo, {0, -175, 0}, 600, 36, 24, 5);
  Sprite* bar = layerui::MakeSprite("TotalBar", i_objMainInfo, {0, -215, 0}, 560, 22, "result_bar_bg",
                                    Color::FromBytes(0x10, 0x10, 0x18), 5);
  Sprite* front = layerui::MakeSprite("Front", &bar->gameObject(), {0, 0, 0}, 560, 22, "main_mode_gauge",
                                      Color::FromBytes(0xff, 0xc8, 0x3a), 6);
  front->SetType(SpriteType::Filled);
  front->SetFillDirection(FillDirection::Horizontal);
  i_sliderTotal = bar->gameObject().AddComponent<ProgressBar>();
  // The 560 repeats the width of both bar sprites; change all three together.
  i_sliderTotal->SetForeground(front, 560);
  i_sliderTotal->SetValue(0.0f);
  GameObject* steps = GameObject::Create("TotalRewards", i_objMainInfo);
  steps->transform().SetLocalPosition({0, -300, 0});
  // The four cells stand at -225, -75, 75 and 225.
  for (int i = 0; i < kStepCells; ++i)
    i_objTotalRewards.push_back(gameui::MakePickupRewardCell(*steps, ("Step" + std::to_string(i)).c_str(),
                                                             {-225.0f + 150.0f * static_cast<float>(i), 0, 0}, true,
                                                             true));

  layerui::MakeButton("GetInfoButton", i_objMainInfo, {-150, -470, 0}, 240, 64,
                      Localization::Get("PICKUP_EVENT_GETINFO"), [this] { OnClickGetInfo(); });
  layerui::MakeButton("DetailInfoButton", i_objMainInfo, {150, -470, 0}, 240, 64,
                      Localization::Get("PICKUP_EVENT_DETAIL"), [this] { OnClickDetailInfo(); });
  SetFrameParts(i_tweenCamera, {i_objMainInfo});
}

// The flag is stored because the answer arrives later in a separate call. With false the page
// stays visible while waiting, so a cell just uncovered remains in view; either way picks are
// blocked until the answer is drawn.
void PickupEventPopupUI::GetPickupInfo(bool isRefesh) {
  m_isRefesh = isRefesh;
  m_isTouch = false;
  if (isRefesh) i_objMainInfo->SetActive(false);
  CWWWConnect::Instance().Connect(net::pickup::MainText(), &gameObject(), "ShowPickupInfo", "ErrorInfo");
}

void PickupEventPopupUI::ShowPickupInfo(const std::string& answer) {
  const auto info = net::pickup::ReadMain(answer);
  if (!info) {
    // The page keeps what it shows and takes no pick until it is opened again.
    log::Warning(kPickupEventPopupUIArea, "the board answer does not read: " + info.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  OpenFrame();
  if (!popups::ActiveEvent(GameEventType::OPEN_PICKUP)) {
    log::Info(kPickupEventPopupUIArea, "no pickup event runs; the popup closes");
    Hide();
    return;
  }

  // Kept for the price check in OnClickPickup, which runs long after this answer is gone.
  m_nCost = info->cost;
  i_labelCoinInfo->SetText(Format("{0} [00FFFF]{1}[-]", Localization::Get("PICKUP_EVENT_PRICE"), info->cost) + "\n" +
                           Format("{0} [00FFFF]{1}[-]", Localization::Get("PICKUP_EVENT_COIN"),
                                  CUtils::GetItemCount(kPickupCoin)));
  i_labelResetTime->SetText(popups::Trim(Format(Localization::Get("PICKUP_EVENT_TIMER_DESC"),
                                                CTimerManager::GetVeryShortTimeString(info->etime))));
  i_labelTotalInfo->SetText(Format(Localization::Get("PICKUP_EVENT_TOTAL_DESC"), info->rcnt));
  // The casts matter: whole-number division would give 0 for any total below 60. A total of 45
  // fills the bar to 0.75, and 75 is held at 1.
  i_sliderTotal->SetValue(std::clamp(static_cast<float>(info->rcnt) / static_cast<float>(kFullPicks), 0.0f, 1.0f));

  for (std::size_t i = 0; i < kShowcase.size(); ++i) SetReward(kShowcase[i], *i_objPickupRewards[i], "");

  // The cells show min(cells, entries); the rest are hidden.
  for (std::size_t i = 0; i < i_objTotalRewards.size(); ++i) {
    GameObject& cell = *i_objTotalRewards[i];
    const bool has = i < info->steps.size();
    cell.SetActive(has);
    // With three steps the fourth cell is hidden and skipped here; going on would read past the
    // end of the list.
    if (!has) continue;
    const net::pickup::Step& step = info->steps[i];
    SetReward(step.rval, cell, step.rkey);
    // A step at 20 picks keeps a white icon at 19 and turns grey at 20. White is set explicitly as
    // well, so a redraw undoes an earlier grey.
    if (GameObject* icon = popups::Child(cell, "BG/Icon"))
      if (Sprite* s = icon->GetComponent<Sprite>())
        s->SetColor(info->rcnt < step.nCount ? Color::White() : kReachedGrey);
  }

  // After a pick the request is made with false, so this block is skipped and the reward
  // SuccessPickup has just drawn is not overwritten.
  if (m_isRefesh) {
    for (std::size_t i = 0; i < i_objPickups.size(); ++i) {
      const bool has = i < info->picks.size();
      i_objPickups[i]->gameObject().SetActive(has);
      // The cell's place in the list and its board number are separate values; SuccessPickup later
      // finds the cell by the number given here.
      if (has) i_objPickups[i]->SetData(info->picks[i].rval, info->picks[i].nIndex, false);
    }
  }

  // Picks open only now, when the price and the cells are in place. The early returns above leave
  // them closed.
  m_isTouch = true;
  i_objMainInfo->SetActive(true);
  backButtonObject->SetActive(OverlayPolicies::BoardOpen());
}

// Picks stay blocked after a refusal, since GetPickupInfo cleared m_isTouch and only a drawn board
// sets it.
void PickupEventPopupUI::ErrorInfo(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// A price of 5 is checked as the code "P33_5". The 33 is written out here and must stay equal to
// kPickupCoin.
void PickupEventPopupUI::OnClickPickup(int nIndex) {
  if (!m_isTouch) return;
  // The price check shows the shortage message (or the shop) itself; a shortage sends nothing.
  if (!CUtils::CheckBeforeBuy(Format("P33_{0}", m_nCost), true)) return;
  // SuccessPickup takes only the reward from its answer, so the number is remembered here. One
  // pick at a time keeps it from being overwritten before that answer arrives.
  m_nIndex = nIndex;
  // One pick in flight: its answer asks the board again, which takes picks once drawn.
  m_isTouch = false;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::pickup::RewardText(nIndex), &gameObject(), "SuccessPickup", "FailPickup");
}

void PickupEventPopupUI::SuccessPickup(const std::string& answer) {
  const auto reward = net::pickup::ReadReward(answer);
  if (!reward) {
    log::Warning(kPickupEventPopupUIArea, "the pick's answer does not read: " + reward.error());
  } else {
    // The cell whose board number was picked; a number no cell holds reveals nothing.
    const auto it = std::find_if(i_objPickups.begin(), i_objPickups.end(),
                                 [this](const PickupItem* p) { return p->index() == m_nIndex; });
    if (it == i_objPickups.end())
      log::Warning(kPickupEventPopupUIArea, Format("no board cell holds number {0}", m_nIndex));
    else (*it)->SetData(*reward, m_nIndex, true);
  }
  // Runs on the unreadable and unmatched paths too, because the new answer is what updates the
  // coins and the total and lets picks through again.
  GetPickupInfo(false);
}

void PickupEventPopupUI::FailPickup(const std::string& answer) {
  // A refused pick pays nothing and uncovers nothing: its reason is toasted and the board is
  // asked again, which takes picks once drawn.
  CWWWConnect::ToastRefusal(answer);
  GetPickupInfo(false);
}

// Shared by the showcase, the steps and the board; only the steps pass a label, their rkey.
void PickupEventPopupUI::SetReward(const std::string& strReward, GameObject& cell, const std::string& strStep) {
  gameui::SetPickupReward(strReward, cell, strStep);
}

void PickupEventPopupUI::OnClickGetInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowHelpPopup(Localization::Get("HELP_TITLE_PICKUP_GETINFO"),
                                    Localization::Get("HELP_DESC_PICKUP_GETINFO"));
}

void PickupEventPopupUI::OnClickDetailInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().ShowHelpPopup(Localization::Get("HELP_TITLE_PICKUP_DETAIL"),
                                    Localization::Get("HELP_DESC_PICKUP_DETAIL"));
}

void PickupEventPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

// Unlike OnClickClose, this leads on to the benefits board. ShowPickupInfo shows the button only
// if that board is open when the answer is drawn.
void PickupEventPopupUI::OnClickBackButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
  PopupUI::Instance().ShowBonusBenefitPopup();
}

void PickupEventPopupUI::Hide() { HideFrame(); }

}  // namespace events
