/*
 * Runs the hero rental page as a loop of request, answer and redraw. GetRentInfo switches both
 * buttons off and asks for the state; ShowRentInfo opens the frame, fills the page and decides
 * from the answer which buttons come back. Renting and keeping each send a command of their own,
 * and their success and failure handlers end in GetRentInfo(false), so button states come from a
 * fresh answer and not from a local guess. Awake must have built the widgets before any of this
 * runs, since the handlers use them without checks.
 */
#include "events/popups/RentEventPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "events/popups/EventPopupTexts.h"
#include "gameui/figures/HeroFigure.h"
#include "heroes/card/HeroThumbScript.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventBoxCommands.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {
constexpr const char* kArea = "hero rental";

// Builds a hero record from a design id alone, for the thumbnail; the featured hero need not be in
// the player's own hero list.
HeroInfo LevelOneHero(int heroId) {
  return CGameManager::Instance().GenerateHeroInfoData(heroId, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
}
}  // namespace

// Network answers arrive by method name, so a handler named in a Connect call has to be registered
// here under the same spelling.
void RentEventPopupUI::Bind(ClassBinder<RentEventPopupUI>& b) {
  b.Method("ShowRentInfo", &RentEventPopupUI::ShowRentInfo);
  b.Method("ErrorInfo", &RentEventPopupUI::ErrorInfo);
  b.Method("SuccessRent", &RentEventPopupUI::SuccessRent);
  b.Method("Success", &RentEventPopupUI::Success);
  b.Method("FailAction", &RentEventPopupUI::FailAction);
  b.Method("OnClickRent", &RentEventPopupUI::OnClickRent);
  b.Method("OnClickGet", &RentEventPopupUI::OnClickGet);
  b.Method("OnClickClose", &RentEventPopupUI::OnClickClose);
  b.Method("Hide", &RentEventPopupUI::Hide);
}

void RentEventPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Body", zoom, {0, 0, 0}, 680, 1040, "rent_event_bg", Color::FromBytes(0x1c, 0x26, 0x36), 1);
  layerui::MakeButton("CloseButton", zoom, {290, 475, 0}, 64, 64, "X", [this] { OnClickClose(); });

  // Everything except the body and the close button hangs under this object, so one SetActive
  // hides the old content during a refresh while the close button stays active.
  i_objMainInfo = GameObject::Create("MainInfo", zoom);
  i_labelEventTitle = layerui::MakeLabel("EventTitle", i_objMainInfo, {-20, 475, 0}, 520, 50, 30, 5,
                                         Color::FromBytes(0xff, 0xe0, 0x90));
  i_labelEventTitle->SetOverflow(Overflow::ShrinkContent);
  layerui::MakeSprite("Stage", i_objMainInfo, {-140, 260, 0}, 300, 300, "bg_panel", Color::FromBytes(0x2a, 0x36, 0x4a),
                      3);
  GameObject* heroObject = GameObject::Create("Character", i_objMainInfo);
  heroObject->transform().SetLocalPosition({-140, 240, 0});
  i_objCharacter = heroObject->AddComponent<figure::Figure>();
  i_objCharacter->radius = 110.0f;
  i_heroThumb = heroes::HeroThumbScript::MakeCell(*i_objMainInfo, "HeroThumb");
  i_heroThumb->transform().SetLocalPosition({180, 330, 0});
  i_labelRentDesc = layerui::MakeLabel("RentDesc", i_objMainInfo, {180, 220, 0}, 300, 90, 22, 5);
  i_labelRentDesc->SetOverflow(Overflow::ShrinkContent);
  i_labelRentTime = layerui::MakeLabel("RentTime", i_objMainInfo, {180, 140, 0}, 300, 40, 22, 5,
                                       Color::FromBytes(0xc0, 0xd8, 0xff));
  i_labelRentTime->SetOverflow(Overflow::ShrinkContent);
  i_labelEventEndTime = layerui::MakeLabel("EventEndTime", i_objMainInfo, {0, 60, 0}, 600, 70, 22, 5);
  i_labelEventEndTime->SetOverflow(Overflow::ShrinkContent);

  for (int k = 0; k < 3; ++k) {
    // Rows sit 105 apart, at y -40, -145 and -250. The backgrounds are 96 high, which leaves a gap
    // of 9 between them.
    const float y = -40.0f - 105.0f * static_cast<float>(k);
    const std::string n = std::to_string(k + 1);
    layerui::MakeSprite(("MissionBG" + n).c_str(), i_objMainInfo, {0, y - 10, 0}, 620, 96, "list_bg",
                        Color::FromBytes(0x26, 0x30, 0x44), 3);
    i_labelMissionTitle[static_cast<std::size_t>(k)] = layerui::MakeLabel(("MissionTitle" + n).c_str(), i_objMainInfo,
                                                                          {-60, y + 14, 0}, 480, 34, 22, 5);
    i_labelMissionTitle[static_cast<std::size_t>(k)]->SetAlignment(TextAlign::Left);
    i_labelMissionTitle[static_cast<std::size_t>(k)]->SetOverflow(Overflow::ShrinkContent);
    Sprite* bar = layerui::MakeSprite(("MissionBar" + n).c_str(), i_objMainInfo, {-60, y - 24, 0}, 460, 20, "bar_bg",
                                      Color::FromBytes(0x10, 0x14, 0x1c), 5);
    Sprite* fill = layerui::MakeSprite("Fill", &bar->gameObject(), {0, 0, 0}, 460, 20, "bar_fill",
                                       Color::FromBytes(0x60, 0xc0, 0x60), 6);
    fill->SetType(SpriteType::Filled);
    fill->SetFillDirection(FillDirection::Horizontal);
    i_sliderMission[static_cast<std::size_t>(k)] = bar->gameObject().AddComponent<ProgressBar>();
    // The 460 is the full width given to the fill sprite above; change the two together.
    i_sliderMission[static_cast<std::size_t>(k)]->SetForeground(fill, 460);
    i_labelMissionCount[static_cast<std::size_t>(k)] = layerui::MakeLabel(("MissionCount" + n).c_str(), i_objMainInfo,
                                                                          {240, y - 10, 0}, 120, 34, 22, 5);
  }

  i_buttonRent = layerui::MakeButton("RentButton", i_objMainInfo, {-150, -400, 0}, 250, 72,
                                     Localization::Get("RENT_EVENT_RENT"), [this] { OnClickRent(); });
  i_objNewRent = &layerui::MakeSprite("NewRent", &i_buttonRent->gameObject(), {110, 30, 0}, 36, 36, "icon_new",
                                      Color::FromBytes(0xff, 0x40, 0x40), 22)
                      ->gameObject();
  i_buttonGet = layerui::MakeButton("GetButton", i_objMainInfo, {150, -400, 0}, 250, 72,
                                    Localization::Get("RENT_EVENT_GET"), [this] { OnClickGet(); });
  i_objNewGet = &layerui::MakeSprite("NewGet", &i_buttonGet->gameObject(), {110, 30, 0}, 36, 36, "icon_new",
                                     Color::FromBytes(0xff, 0x40, 0x40), 22)
                     ->gameObject();
  SetFrameParts(i_tweenCamera, {i_objMainInfo});
}

// Each "new" mark follows its button, so a mark shows exactly when that button can be pressed.
// Changing a button elsewhere would break the pairing.
void RentEventPopupUI::SetButtons(bool rent, bool get) {
  i_buttonRent->SetEnabled(rent);
  i_objNewRent->SetActive(rent);
  i_buttonGet->SetEnabled(get);
  i_objNewGet->SetActive(get);
}

// Progress 3 of 4 gives 0.75 and 6 of 4 is held at 1. Goals of zero or less are answered first,
// which keeps the division away from zero.
float RentEventPopupUI::MissionBar(int progress, int goal) {
  if (goal <= 0) return progress > 0 ? 1.0f : 0.0f;
  return std::clamp(static_cast<float>(progress) / static_cast<float>(goal), 0.0f, 1.0f);
}

void RentEventPopupUI::GetRentInfo(bool isRefesh) {
  m_isRefesh = isRefesh;
  // Only a full refresh hides the page, and ShowRentInfo shows it again at its end. After a rent
  // or keep the old content stays visible until the new answer replaces it.
  if (isRefesh) i_objMainInfo->SetActive(false);
  // Both buttons stay off until the answer: a double tap sends one command.
  SetButtons(false, false);
  CWWWConnect::Instance().Connect(net::eventbox::RentalMainText(), &gameObject(), "ShowRentInfo", "ErrorInfo");
}

// Works in the order read, open, check the event, draw. An unreadable answer returns before the
// frame opens or a widget is touched, so the page keeps what it had.
void RentEventPopupUI::ShowRentInfo(const std::string& answer) {
  const auto info = net::eventbox::ReadRentalMain(answer);
  if (!info) {
    log::Warning(kArea, "the rental answer does not read: " + info.error());
    popups::Toast("SERVERERROR_UNKNOWN");
    return;
  }
  OpenFrame();
  const EventInfo* event = popups::ActiveEvent(GameEventType::EVENT_RENTAL);
  // The time left below is taken from this event, so without a running one there is nothing to
  // draw and the frame just opened is hidden again.
  if (!event) {
    log::Info(kArea, "no rental event runs; the popup closes");
    Hide();
    return;
  }
  const HeroBaseInfo* row = herofigure::FindHero(info->heroId);
  std::string name;
  // The design row supplies the name, figure and thumbnail. Without it the name stays empty in the
  // texts, the figure and thumbnail are not updated, and the missions and buttons are still drawn.
  if (row) {
    name = row->strName;
    herofigure::Setup(*i_objCharacter, *row, {.skin = "normal", .renderQueue = kFigureOrder});
    i_objCharacter->SetAnimation(0, "normal", true);
    i_heroThumb->SetHeroThumb(LevelOneHero(row->nHeroId));
  } else {
    log::Warning(kArea, Format("the featured hero {0} has no design row", info->heroId));
  }

  // Computed once and used in both the rent time and the end time label, so the two agree.
  const std::string left = popups::Trim(
      CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(*event)));
  i_labelRentDesc->SetText(Format(Localization::Get("RENT_HERO_DESC"), name));
  i_labelEventTitle->SetText(Format(Localization::Get("RENT_EVENT_GET_TITLE"), name));
  i_labelRentTime->SetText(Format(Localization::Get("RENT_EVENT_TIME"), left));
  i_labelEventEndTime->SetText(Format(Localization::Get("RENT_EVENT_DESC_1"), name) + "\n" +
                               Format(Localization::Get("RENT_EVENT_DESC_2"), left));

  // Starts true and falls with the first mission short of its goal. Progress 3/3, 4/5, 1/1 ends
  // false because of the second; progress above the goal still counts as done.
  bool allDone = true;
  for (std::size_t k = 0; k < 3; ++k) {
    const int goal = info->goal[k], progress = info->progress[k];
    // Text keys count from 1 while the arrays count from 0, so k = 0 reads RENT_MISSION_1.
    i_labelMissionTitle[k]->SetText(Format(Localization::Get(Format("RENT_MISSION_{0}", k + 1)), progress, goal));
    i_sliderMission[k]->SetValue(MissionBar(progress, goal));
    i_labelMissionCount[k]->SetText(Format("{0} / {1}", progress, goal));
    allDone = allDone && progress >= goal;
  }
  // Renting needs a rent value of 0. Keeping needs all three missions done and a reward value of
  // 0, and does not look at the rent value, so both buttons can be on together.
  SetButtons(info->rent == 0, allDone && info->reward == 0);
  // Shown last, so a page hidden by a refresh appears only once its texts, bars and buttons are
  // filled.
  i_objMainInfo->SetActive(true);
}

void RentEventPopupUI::ErrorInfo(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void RentEventPopupUI::OnClickRent() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Switched off before the command goes out, so neither a second rent nor a keep can be tapped
  // while this one is pending.
  SetButtons(false, false);
  CWWWConnect::Instance().Connect(net::eventbox::RentText(), &gameObject(), "SuccessRent", "FailAction");
}

// The answer is used only for the toast naming the hero. An unreadable answer or a hero absent
// from the list is logged, and the state is asked for again in every case.
void RentEventPopupUI::SuccessRent(const std::string& answer) {
  const auto id = net::eventbox::ReadRent(answer);
  if (!id) {
    log::Warning(kArea, "the rent answer does not read: " + id.error());
  } else if (const MyHeroInfo* hero = CUserData::Instance().userInfoData.heroList.Find(*id)) {
    // The list entry is expanded to a full record because the toast takes its name from there.
    const HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(*hero);
    popups::ToastText(Format(Localization::Get("SUCCESS_RENT_HERO"), record.strName));
  } else {
    log::Warning(kArea, Format("the rented hero {0} is not in the hero list", *id));
  }
  GetRentInfo(false);
}

void RentEventPopupUI::OnClickGet() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  SetButtons(false, false);
  CWWWConnect::Instance().Connect(net::eventbox::KeepText(), &gameObject(), "Success", "FailAction");
}

// Ignores the answer's text: the main menu is refreshed, and the page learns the new reward state
// from its own request.
void RentEventPopupUI::Success(const std::string&) {
  popups::RefreshMainMenu(false);
  GetRentInfo(false);
}

void RentEventPopupUI::FailAction(const std::string& answer) {
  // A refused rent or keep changes nothing: its reason is toasted and the state asked again,
  // which gives the buttons back.
  CWWWConnect::ToastRefusal(answer);
  // False keeps the page visible while the state is fetched.
  GetRentInfo(false);
}

void RentEventPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void RentEventPopupUI::Hide() { HideFrame(); }

}  // namespace events
