/*
 * Builds the pickup event page in code and fills it from the server's board answer. Awake makes
 * the widgets once; after that GetPickupInfo sends the request, and the answer comes back later as
 * text to ShowPickupInfo, or to ErrorInfo on a failure. ShowPickupInfo reads the answer, opens the
 * camera if it was hidden, checks that the event runs and only then writes the labels, bar and
 * cells. Two flags live across that gap: one says whether the board cells are to be redrawn, the
 * other whether the page shows a drawn answer.
 */
#include "gacha/side/GachaPickupEventPopupUi.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/thumbs/PickupRewardCell.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/PickupCommands.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {

constexpr const char* kArea = "pickup popup";
const Color kReachedGrey = Color::FromBytes(0x80, 0x80, 0x80);

// Walks down from the cell one child name at a time. A missing child turns the pointer null and
// the remaining names are skipped, so a cell built without that path gives null instead of
// failing; the caller has to check.
Sprite* SpriteAt(GameObject& cell, std::initializer_list<std::string_view> path) {
  Transform* t = &cell.transform();
  for (std::string_view name : path) t = t ? t->Find(name) : nullptr;
  return t ? t->gameObject().GetComponent<Sprite>() : nullptr;
}

}  // namespace

// GetPickupInfo passes "ShowPickupInfo" and "ErrorInfo" as plain text, so the names bound here
// must match those strings. Renaming one side alone still compiles, but the answer would no longer
// find its method.
void GachaPickupEventPopupUi::Bind(ClassBinder<GachaPickupEventPopupUi>& b) {
  b.Method("ShowPickupInfo", &GachaPickupEventPopupUi::ShowPickupInfo);
  b.Method("ErrorInfo", &GachaPickupEventPopupUi::ErrorInfo);
  b.Method("Hide", &GachaPickupEventPopupUi::Hide);
  b.Method("OnClickCloseButton", &GachaPickupEventPopupUi::OnClickCloseButton);
  b.Method("OnClickBackButton", &GachaPickupEventPopupUi::OnClickBackButton);
  b.Method("OnClickGetInfoButton", &GachaPickupEventPopupUi::OnClickGetInfoButton);
  b.Method("OnClickDetailInfoButton", &GachaPickupEventPopupUi::OnClickDetailInfoButton);
}

// Every widget pointer of the page is filled here, and the other methods use most of them without
// a null check, so nothing may draw before this has run. Depths order the layers: shade 0, body 1,
// labels and the bar's back 5, the bar's front 6, buttons 20.
void GachaPickupEventPopupUi::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  Ref<GachaPickupEventPopupUi> self(this);
  // The returned callback copies the Ref and the method pointer, so it outlives this function. It
  // asks the Ref again at each click, and a click that comes after the popup is gone does nothing.
  auto call = [self](void (GachaPickupEventPopupUi::*method)()) {
    return [self, method] {
      if (GachaPickupEventPopupUi* p = self.Get()) (p->*method)();
    };
  };

  rootUi = GameObject::Create("Root", &cam->gameObject());
  Sprite* shade = layerui::MakeSprite("Shade", rootUi, {0, 0, 0}, 760, 1320, "popup_shade", Color{0, 0, 0, 0.6f}, 0);
  shade->SetTouchable(true);  // the page holds the taps the screens under it would take
  layerui::MakeSprite("Body", rootUi, {0, 0, 0}, 680, 1060, "pickup_event_bg", Color::FromBytes(0x24, 0x1c, 0x3a), 1);
  cameraTween = rootUi->AddComponent<TweenScale>();
  cameraTween->from = {0.92f, 0.92f, 1.0f};
  cameraTween->to = {1.0f, 1.0f, 1.0f};
  cameraTween->duration = 0.2f;
  // Kept off while the page is built; CloseAllPanel rewinds and plays the zoom at each opening.
  cameraTween->SetEnabled(false);

  Label* title = layerui::MakeLabel("Title", rootUi, {0, 480, 0}, 520, 52, 34, 5, Color::FromBytes(0xff, 0xe0, 0x90));
  title->SetText(Localization::Get("PICKUP_EVENT_TITLE"));
  layerui::MakeButton("CloseButton", rootUi, {290, 480, 0}, 64, 64, "X",
                      call(&GachaPickupEventPopupUi::OnClickCloseButton), nullptr, 20);

  infoCoinLabel = layerui::MakeLabel("CoinInfo", rootUi, {-150, 395, 0}, 320, 80, 24, 5);
  infoCoinLabel->SetAlignment(TextAlign::Left);
  resetTimeLabel = layerui::MakeLabel("ResetTime", rootUi, {170, 395, 0}, 280, 40, 22, 5,
                                      Color::FromBytes(0xc0, 0xd8, 0xff));

  // The showcase of the event's prizes.
  nodeGachaRewards = GameObject::Create("GachaRewards", rootUi);
  nodeGachaRewards->transform().SetLocalPosition({0, 280, 0});
  // Seven cells, 90 apart from -270, end at 270, which centres the row. Another entry in kShowcase
  // adds a cell and shifts that balance.
  for (int i = 0; i < kShowcaseCells; ++i)
    gachaRewardObjects.push_back(gameui::MakePickupRewardCell(*nodeGachaRewards, "Reward" + std::to_string(i),
                                                              {-270.0f + 90.0f * static_cast<float>(i), 0, 0}, true,
                                                              false));

  // The board.
  nodeGachas = GameObject::Create("Gachas", rootUi);
  nodeGachas->transform().SetLocalPosition({0, 20, 0});
  // Handed to the board cells so that they draw their prize the way the showcase does, with no
  // step label.
  auto draw = [](const std::string& code, GameObject& cell) { SetReward(code, cell, ""); };
  // The hook is read once, while the page is built; installing it later adds no cells to a popup
  // that already exists. A null cell is left out, so m_gachaObjects may hold fewer than
  // kBoardCells and loops must go by its size.
  if (const auto& make = LobbyHooks::Current().neighbours.pickupItems) {
    for (int i = 0; i < kBoardCells; ++i)
      if (auto item = make(*nodeGachas, i, draw)) m_gachaObjects.push_back(std::move(item));
  } else {
    log::Warning(kArea, "no pickup board cells are installed; the board draws none");
  }

  // The picks made and the steps they earn.
  totalInfoLabel = layerui::MakeLabel("TotalInfo", rootUi, {0, -200, 0}, 600, 36, 24, 5);
  Sprite* bar = layerui::MakeSprite("TotalBar", rootUi, {0, -240, 0}, 560, 22, "result_bar_bg",
                                    Color::FromBytes(0x10, 0x10, 0x18), 5);
  Sprite* front = layerui::MakeSprite("Front", &bar->gameObject(), {0, 0, 0}, 560, 22, "main_mode_gauge",
                                      Color::FromBytes(0xff, 0xc8, 0x3a), 6);
  front->SetType(SpriteType::Filled);  // fills from the left
  front->SetFillDirection(FillDirection::Horizontal);
  totalSlider = bar->gameObject().AddComponent<ProgressBar>();
  // The 560 is the full width of the front sprite made above; change both together.
  totalSlider->SetForeground(front, 560);
  totalSlider->SetValue(0.0f);
  nodeProgressRewards = GameObject::Create("ProgressRewards", rootUi);
  nodeProgressRewards->transform().SetLocalPosition({0, -320, 0});
  // Four cells, 150 apart: x runs -225, -75, 75, 225.
  for (int i = 0; i < kStepCells; ++i)
    progressRewardObjects.push_back(gameui::MakePickupRewardCell(*nodeProgressRewards, "Step" + std::to_string(i),
                                                                 {-225.0f + 150.0f * static_cast<float>(i), 0, 0}, true,
                                                                 true));

  layerui::MakeButton("GetInfoButton", rootUi, {-150, -480, 0}, 220, 60, Localization::Get("PICKUP_EVENT_GETINFO"),
                      call(&GachaPickupEventPopupUi::OnClickGetInfoButton), nullptr, 20);
  layerui::MakeButton("DetailInfoButton", rootUi, {150, -480, 0}, 220, 60, Localization::Get("PICKUP_EVENT_DETAIL"),
                      call(&GachaPickupEventPopupUi::OnClickDetailInfoButton), nullptr, 20);
}

void GachaPickupEventPopupUi::Update() {
  if (BackKeyIsMine()) OnClickCloseButton();
}

void GachaPickupEventPopupUi::GetPickupInfo(bool isRefresh) {
  // Kept in a field because the callback receives only the answer's text and could not tell a
  // refresh from a first request.
  m_isRefresh = isRefresh;
  m_isTouch = false;
  if (isRefresh) rootUi->SetActive(false);
  CWWWConnect::Instance().Connect(net::pickup::MainText(), &gameObject(), "ShowPickupInfo", "ErrorInfo");
}

// Hides the page, rewinds the zoom to its small size and plays it from the next frame. It never
// switches the root back on; ShowPickupInfo does that as its last step.
Routine GachaPickupEventPopupUi::CloseAllPanel() {
  rootUi->SetActive(false);
  cameraTween->ResetToBeginning();
  co_await NextFrame{};
  cameraTween->PlayForward();
}

void GachaPickupEventPopupUi::ShowPickupInfo(const std::string& answer) {
  const auto board = net::pickup::ReadMain(answer);
  if (!board) {
    // A board that does not read shows nothing new: the page keeps what it shows and takes no
    // pick until it is opened again.
    log::Warning(kArea, "the board answer does not read: " + board.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  // Only a hidden camera is opened, so a refresh of an open page neither turns the collision off a
  // second time nor replays the zoom.
  if (UICamera* cam = RootCamera(); cam && !cam->gameObject().activeSelf()) {
    EnableCollision(false);
    ShowCamera(true);
    StartRoutine(CloseAllPanel());
  }

  // The player's own event list decides whether the event runs, not the board answer. The camera
  // may just have been opened above; Hide then undoes that and gives the collision back.
  const auto& events = CUserData::Instance().userInfoData.eventList;
  const bool running = std::any_of(events.begin(), events.end(), [](const EventInfo& e) {
    return e.nEventType == GameEventType::OPEN_PICKUP && CUtils::IsEventActiveByEventInfo(e);
  });
  if (!running) {
    log::Info(kArea, "no pickup event runs; the popup closes");
    Hide();
    return;
  }

  m_nPickupCost = board->cost;
  infoCoinLabel->SetText(Format("{0} [00FFFF]{1}[-]", Localization::Get("PICKUP_EVENT_PRICE"), board->cost) + "\n" +
                         Format("{0} [00FFFF]{1}[-]", Localization::Get("PICKUP_EVENT_COIN"),
                                CUtils::GetItemCount(kPickupCoin)));
  // Blanks around the localized text are cut so that they do not shift the label. A text of blanks
  // alone has no first character to keep and becomes empty.
  std::string left = Format(Localization::Get("PICKUP_EVENT_TIMER_DESC"),
                            CTimerManager::GetVeryShortTimeString(board->etime));
  const auto first = left.find_first_not_of(" \t\r\n");
  const auto last = left.find_last_not_of(" \t\r\n");
  resetTimeLabel->SetText(first == std::string::npos ? std::string() : left.substr(first, last - first + 1));
  totalInfoLabel->SetText(Format(Localization::Get("PICKUP_EVENT_TOTAL_DESC"), board->rcnt));
  // 45 picks give 45 / 60 = 0.75; 75 picks would give 1.25 and are held at a full bar.
  totalSlider->SetValue(std::clamp(static_cast<float>(board->rcnt) / static_cast<float>(kFullPicks), 0.0f, 1.0f));

  for (int i = 0; i < kShowcaseCells; ++i) SetReward(kShowcase[i], *gachaRewardObjects[i], "");

  // A list longer than the cells draws what the cells hold; a shorter one hides the rest.
  for (std::size_t i = 0; i < progressRewardObjects.size(); ++i) {
    GameObject& cell = *progressRewardObjects[i];
    const bool has = i < board->steps.size();
    cell.SetActive(has);
    if (!has) continue;
    const net::pickup::Step& step = board->steps[i];
    SetReward(step.rval, cell, step.rkey);
    // A step turns grey once its total is reached: with a step at 10, 9 picks leave the icon white
    // and 10 make it grey.
    if (Sprite* icon = SpriteAt(cell, {"BG", "Icon"}))
      icon->SetColor(board->rcnt < step.nCount ? Color::White() : kReachedGrey);
  }

  // Without a refresh the board cells stay as they were last drawn. With one, cells beyond the
  // answer's picks are hidden, and picks beyond the cells are not drawn.
  if (m_isRefresh) {
    for (std::size_t i = 0; i < m_gachaObjects.size(); ++i) {
      gameui::IPickupItem& item = *m_gachaObjects[i];
      const bool has = i < board->picks.size();
      item.gameObject().SetActive(has);
      if (has) item.SetData(board->picks[i].rval, board->picks[i].nIndex, false);
    }
  }

  // Set only after everything is drawn; the early returns above leave it false.
  m_isTouch = true;
  rootUi->SetActive(true);
}

void GachaPickupEventPopupUi::ErrorInfo(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// Acts only while the camera is shown, so the collision is given back once per opening and a
// second call changes nothing.
void GachaPickupEventPopupUi::Hide() {
  if (UICamera* cam = RootCamera(); cam && cam->gameObject().activeSelf()) {
    EnableCollision(true);
    ShowCamera(false);
  }
}

void GachaPickupEventPopupUi::OnClickCloseButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void GachaPickupEventPopupUi::OnClickBackButton() { CSoundManager::Instance().PlayUISound(UISound::CLOSE); }

void GachaPickupEventPopupUi::OnClickGetInfoButton() {
  log::Info(kArea, "the how-to-get help has no page of its own here");
}

void GachaPickupEventPopupUi::OnClickDetailInfoButton() {
  log::Info(kArea, "the prize detail has no page of its own here");
}

// The one path by which showcase, board and step cells are drawn; only the step cells pass a
// label.
void GachaPickupEventPopupUi::SetReward(const std::string& strReward, GameObject& cell, const std::string& strStep) {
  gameui::SetPickupReward(strReward, cell, strStep);
}

}  // namespace tavrik
