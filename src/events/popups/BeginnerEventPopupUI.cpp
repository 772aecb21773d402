/*
 * Shows the beginner draw popup and carries its exchanges with the server. Each request names the
 * method that takes its answer, so control comes back through the names registered in Bind. The
 * main answer opens the frame, fills the set rows and starts two routines, the countdown and the
 * rotation of the figures. Both routines read members which that answer stored, so these are
 * written before the routines start. The draw answer hides the popup and hands the heroes to the
 * draw-result view, whose two choices return here as RequestRegacha and ClaimHeroes.
 */
#include "events/popups/BeginnerEventPopupUI.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "events/popups/EventPopupTexts.h"
#include "gameui/figures/HeroFigure.h"
#include "heroes/card/HeroThumbScript.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {
constexpr const char* kArea = "beginner draw";

// Builds a hero from its id alone with the same fixed arguments everywhere, so the thumbnails, the
// figures and the draw result show one hero alike.
HeroInfo LevelOneHero(int heroId) {
  return CGameManager::Instance().GenerateHeroInfoData(heroId, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
}

// Whole seconds from now to the end of the beginner period (cut toward zero).
std::int64_t SecondsLeft() {
  const double now = WallClock::UtcNow();
  // With 0.9 s left the cast gives 0, which UpdateTime already counts as ended.
  return static_cast<std::int64_t>(CUserData::Instance().userInfoData.dateEventBeginner.UnixSecondsExact() - now);
}

// The main screen refreshes itself when it is loaded.
void RefreshMainPanel() {
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->SendToPanelSlot(LobbyMenu::MAIN, "OnRefresh");
}
}  // namespace

// Connect, StartRoutine and StopRoutine take these names as strings. A renamed method needs its
// string changed here and at each such call, since the compiler does not notice a mismatch.
void BeginnerEventPopupUI::Bind(ClassBinder<BeginnerEventPopupUI>& b) {
  b.Method("ShowEventBeginnerInfo", &BeginnerEventPopupUI::ShowEventBeginnerInfo);
  b.Method("ErrorInfo", &BeginnerEventPopupUI::ErrorInfo);
  b.Method("SuccessOpenItem", &BeginnerEventPopupUI::SuccessOpenItem);
  b.Method("HandleRegacha", &BeginnerEventPopupUI::HandleRegacha);
  b.Method("HandleClaim", &BeginnerEventPopupUI::HandleClaim);
  b.Method("RequestRegacha", &BeginnerEventPopupUI::RequestRegacha);
  b.Method("ClaimHeroes", &BeginnerEventPopupUI::ClaimHeroes);
  b.Method("OnClickLeft", &BeginnerEventPopupUI::OnClickLeft);
  b.Method("OnClickRight", &BeginnerEventPopupUI::OnClickRight);
  b.Method("OnClickGacha", &BeginnerEventPopupUI::OnClickGacha);
  b.Method("OnClickInfoPopup", &BeginnerEventPopupUI::OnClickInfoPopup);
  b.Method("OnCloseInfoPopup", &BeginnerEventPopupUI::OnCloseInfoPopup);
  b.Method("OnClickClose", &BeginnerEventPopupUI::OnClickClose);
  b.Method("Hide", &BeginnerEventPopupUI::Hide);
  b.Routine("RotationHero", &BeginnerEventPopupUI::RotationHero);
  b.Routine("UpdateTime", &BeginnerEventPopupUI::UpdateTime);
}

void BeginnerEventPopupUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  i_tweenCamera = layer.tween;
  layerui::MakeSprite("Body", zoom, {0, 0, 0}, 680, 1080, "beginner_event_bg", Color::FromBytes(0x22, 0x1e, 0x34), 1);
  Label* title = layerui::MakeLabel("Title", zoom, {0, 495, 0}, 440, 50, 32, 5, Color::FromBytes(0xff, 0xe0, 0x90));
  title->SetText(Localization::Get("BEST_HERO_TITLE"));
  layerui::MakeButton("CloseButton", zoom, {290, 495, 0}, 64, 64, "X", [this] { OnClickClose(); });
  layerui::MakeButton("InfoButton", zoom, {-290, 495, 0}, 56, 56, "?", [this] { OnClickInfoPopup(); });

  // The set shown as figures, with its arrows and markers.
  GameObject* stage = GameObject::Create("Heroes", zoom);
  stage->transform().SetLocalPosition({0, 320, 0});
  for (int k = 0; k < kHeroes; ++k) {
    GameObject* o = GameObject::Create("Hero" + std::to_string(k + 1), stage);
    // The three figures stand at x -180, 0 and 180, so the middle one is centred.
    o->transform().SetLocalPosition({-180.0f + 180.0f * static_cast<float>(k), 0, 0});
    i_hero[static_cast<std::size_t>(k)] = o->AddComponent<figure::Figure>();
    i_hero[static_cast<std::size_t>(k)]->radius = 70.0f;
  }
  layerui::MakeButton("LeftButton", zoom, {-300, 320, 0}, 50, 90, "<", [this] { OnClickLeft(); });
  layerui::MakeButton("RightButton", zoom, {300, 320, 0}, 50, 90, ">", [this] { OnClickRight(); });
  // The markers run from x -60 to 60 in steps of 30, one for each set position.
  for (int k = 0; k < kSets; ++k)
    i_spriteIndexIcons[static_cast<std::size_t>(k)] = layerui::MakeSprite(
        ("Index" + std::to_string(k + 1)).c_str(), zoom, {-60.0f + 30.0f * static_cast<float>(k), 215, 0}, 18, 18,
        "00_indi_point_a", Color::White(), 6);

  // The period: running (with the countdown) or ended.
  i_objInfo1 = GameObject::Create("Info1", zoom);
  i_labelInfo1 = layerui::MakeLabel("Info1Text", i_objInfo1, {0, 170, 0}, 600, 40, 22, 6);
  i_labelInfo1->SetOverflow(Overflow::ShrinkContent);
  Sprite* bar = layerui::MakeSprite("RemindBar", i_objInfo1, {-50, 125, 0}, 440, 22, "bar_bg",
                                    Color::FromBytes(0x10, 0x10, 0x18), 5);
  Sprite* fill = layerui::MakeSprite("Fill", &bar->gameObject(), {0, 0, 0}, 440, 22, "bar_fill",
                                     Color::FromBytes(0xff, 0xa8, 0x30), 6);
  fill->SetType(SpriteType::Filled);
  fill->SetFillDirection(FillDirection::Horizontal);
  i_sliderRemindTime = bar->gameObject().AddComponent<ProgressBar>();
  // The foreground width repeats the 440 of the fill sprite and the bar; change the three
  // together, or a full value no longer matches the drawn bar.
  i_sliderRemindTime->SetForeground(fill, 440);
  i_labelInfoRemindTime = layerui::MakeLabel("RemindTime", i_objInfo1, {230, 125, 0}, 160, 32, 20, 6);
  i_objInfo2 = GameObject::Create("Info2", zoom);
  i_labelInfo2 = layerui::MakeLabel("Info2Text", i_objInfo2, {0, 150, 0}, 600, 70, 22, 6);
  i_labelInfo2->SetOverflow(Overflow::ShrinkContent);

  // All five sets as rows of thumbnails.
  for (int i = 0; i < kSets; ++i) {
    GameObject* row = GameObject::Create("Set" + std::to_string(i + 1), zoom);
    // The rows go down from y 40 in steps of 90: 40, -50, -140, -230 and -320.
    row->transform().SetLocalPosition({0, 40.0f - 90.0f * static_cast<float>(i), 0});
    // No member keeps this label. ShowEventBeginnerInfo finds it under its row by the name
    // "Label", so the name is part of the contract between the two methods.
    layerui::MakeLabel("Label", row, {-190, 0, 0}, 220, 34, 22, 6)->SetOverflow(Overflow::ShrinkContent);
    for (int k = 0; k < kHeroes; ++k) {
      heroes::HeroThumbScript* thumb = heroes::HeroThumbScript::MakeCell(*row, std::to_string(k + 1));
      thumb->transform().SetLocalPosition({20.0f + 100.0f * static_cast<float>(k), 0, 0});
      thumb->transform().SetLocalScale({0.7f, 0.7f, 1.0f});
      m_thumbs[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = thumb;
    }
    i_objGachaSet[static_cast<std::size_t>(i)] = row;
  }
  layerui::MakeButton("GachaButton", zoom, {0, -460, 0}, 300, 76, Localization::Get("BEST_HERO_GACHA"),
                      [this] { OnClickGacha(); });

  m_info.Make(zoom, {1080, 440, Color::FromBytes(0x34, 0x2c, 0x48), 280, -160}, "BEST_HERO_HELP",
              [this] { OnCloseInfoPopup(); });
  SetFrameParts(i_tweenCamera, {});
}

// Only sends the request; the frame opens when a readable answer arrives. UpdateTime also calls
// this when the time runs out, so a help text that is open then is closed without a sound. Awake
// must have built the help before.
void BeginnerEventPopupUI::GetEventBeginner() {
  m_info.Hide();
  CWWWConnect::Instance().Connect(net::eventbox::BeginnerMainText(), &gameObject(), "ShowEventBeginnerInfo",
                                  "ErrorInfo");
}

void BeginnerEventPopupUI::ShowEventBeginnerInfo(const std::string& answer) {
  // The answer is read before anything is touched, so an unreadable one leaves the popup as it
  // was, open or closed.
  const auto info = net::eventbox::ReadBeginnerMain(answer);
  if (!info) {
    log::Warning(kArea, "the beginner answer does not read: " + info.error());
    popups::Toast("SERVERERROR_UNKNOWN");
    return;
  }
  OpenFrame();
  m_nTotalTime = info->totalTime;
  m_heroArray = info->sets;
  const UserInfo& u = CUserData::Instance().userInfoData;
  // An end time equal to the present counts as ended. The comparison uses the exact times, not the
  // whole seconds of SecondsLeft.
  if (u.dateEventBeginner.UnixSecondsExact() <= WallClock::UtcNow()) {
    i_objInfo1->SetActive(false);
    i_objInfo2->SetActive(true);
    StopRoutine("UpdateTime");
    i_labelInfo2->SetText(Format(Localization::Get("BEST_HERO_INFO2"), u.strName));
  } else {
    i_objInfo2->SetActive(false);
    i_objInfo1->SetActive(true);
    // Clears the text of an earlier showing; UpdateTime writes the new one on its first pass.
    i_labelInfo1->SetText("");
    // An answer can arrive while the popup is already open. Stopping first keeps a second
    // countdown from running beside the old one.
    StopRoutine("UpdateTime");
    StartRoutine("UpdateTime");
  }
  // Rows without a set are hidden and sets beyond the fifth are not shown. With three sets
  // received, rows 4 and 5 go dark.
  for (std::size_t i = 0; i < i_objGachaSet.size(); ++i) {
    const bool has = i < m_heroArray.size();
    i_objGachaSet[i]->SetActive(has);
    if (!has) continue;
    // The text key comes from the set's own idx, not from its row: an idx of 2 gives
    // "BEST_HERO_SET_2" wherever the set stands in the list.
    i_objGachaSet[i]->transform().Find("Label")->gameObject().GetComponent<Label>()->SetText(
        Localization::Get(Format("BEST_HERO_SET_{0}", m_heroArray[i].idx)));
    for (std::size_t k = 0; k < kHeroes; ++k) {
      heroes::HeroThumbScript* thumb = m_thumbs[i][k];
      if (k < m_heroArray[i].heroes.size()) thumb->SetHeroThumb(LevelOneHero(m_heroArray[i].heroes[k]));
      else thumb->SetBlank();
    }
  }
  // m_nSetIndex counts from 1, so it matches the marker numbers. It must be set before SetHeroSet,
  // which reads it.
  m_nSetIndex = Random::Range(1, kSets + 1);
  SetHeroSet();
  StopRoutine("RotationHero");
  StartRoutine("RotationHero");
}

void BeginnerEventPopupUI::ErrorInfo(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// Redraws the figures and markers from m_nSetIndex; the rotation and both arrows change the index
// first and then call this. Index 4 reads m_heroArray[3]. When the index lies past the received
// sets, or a set has fewer than three heroes, the figures left over are hidden and their hero id
// becomes 0.
void BeginnerEventPopupUI::SetHeroSet() {
  const std::size_t set = static_cast<std::size_t>(m_nSetIndex - 1);
  for (std::size_t k = 0; k < kHeroes; ++k) {
    figure::Figure& f = *i_hero[k];
    const bool has = set < m_heroArray.size() && k < m_heroArray[set].heroes.size();
    f.gameObject().SetActive(has);
    m_figureHeroes[k] = has ? m_heroArray[set].heroes[k] : 0;
    if (!has) continue;
    const HeroInfo hero = LevelOneHero(m_heroArray[set].heroes[k]);
    herofigure::Setup(f, hero, {.renderQueue = kFigureOrder});
  }
  for (int k = 0; k < kSets; ++k)
    i_spriteIndexIcons[static_cast<std::size_t>(k)]->SetSpriteName(k + 1 == m_nSetIndex ? "00_indi_point_b"
                                                                                        : "00_indi_point_a");
}

Routine BeginnerEventPopupUI::RotationHero() {
  while (true) {
    // The wait comes before the step, so the set chosen at opening stays for its full two seconds.
    co_await WaitSeconds(2.0f);
    m_nSetIndex = m_nSetIndex >= kSets ? 1 : m_nSetIndex + 1;
    SetHeroSet();
  }
}

// Refreshes the time text, the bar and the info line once per second. The wait stands at the end
// of the loop, so the first pass fills them without a delay.
Routine BeginnerEventPopupUI::UpdateTime() {
  while (true) {
    const std::int64_t left = SecondsLeft();
    if (left < 1) {
      // The period ended while the popup showed: the server says what comes next.
      GetEventBeginner();
      // This countdown ends here because the answer to the new request picks the page and starts a
      // fresh countdown if the period still runs.
      co_return;
    }
    i_labelInfoRemindTime->SetText(popups::Trim(CTimerManager::GetTimeString(static_cast<int>(left))));
    // A total of zero or less is replaced by 1, which keeps the division below defined.
    const float total = m_nTotalTime > 0 ? static_cast<float>(m_nTotalTime) : 1.0f;
    // The bar shows the elapsed share: 450 s left of 600 gives 1 - 0.75 = 0.25. More time left
    // than the total would give a negative value, which the clamp raises to 0.
    i_sliderRemindTime->SetValue(std::clamp(1.0f - static_cast<float>(left) / total, 0.0f, 1.0f));
    i_labelInfo1->SetText(Format(Localization::Get("BEST_HERO_INFO1"),
                                 CTimerManager::GetLongTimeString(static_cast<int>(left))));
    co_await WaitSeconds(1.0f);
  }
}

void BeginnerEventPopupUI::OnClickLeft() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A click on an arrow ends the automatic rotation; it starts again only with the next main
  // answer.
  StopRoutine("RotationHero");
  // Wraps round at the first set: 1 goes to 5.
  m_nSetIndex = m_nSetIndex <= 1 ? kSets : m_nSetIndex - 1;
  SetHeroSet();
}

void BeginnerEventPopupUI::OnClickRight() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  StopRoutine("RotationHero");
  m_nSetIndex = m_nSetIndex >= kSets ? 1 : m_nSetIndex + 1;
  SetHeroSet();
}

void BeginnerEventPopupUI::OnClickInfoPopup() { m_info.Open(); }

void BeginnerEventPopupUI::OnCloseInfoPopup() { m_info.Close(); }

// True means the help was showing and this step closed it; false means there was no help to close.
bool BeginnerEventPopupUI::BackKeyStep() { return m_info.BackKeyStep(); }

void BeginnerEventPopupUI::OnClickGacha() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CWWWConnect::Instance().Connect(net::eventbox::BeginnerDrawText(), &gameObject(), "SuccessOpenItem", "ErrorInfo");
}

void BeginnerEventPopupUI::SuccessOpenItem(const std::string& answer) {
  // Hiding comes first, so the popup is closed whatever the answer holds.
  Hide();
  const auto draw = net::eventbox::ReadBeginnerDraw(answer);
  if (!draw) {
    log::Warning(kArea, "the draw answer does not read: " + draw.error());
    return;
  }
  // A draw without heroes opens no result view.
  if (draw->heroes.empty()) return;
  std::vector<HeroInfo> heroes;
  for (int id : draw->heroes) heroes.push_back(LevelOneHero(id));
  LobbyHooks::Current().neighbours.GachaPopupUI().ShowGachaShow(
      {.heroes = heroes, .goldGacha = true, .specialHeroId = draw->specialHeroId, .beginner = true});
}

void BeginnerEventPopupUI::RequestRegacha() {
  // The 0 asks for another draw, where ClaimHeroes sends 1 to keep the heroes. Both run after
  // SuccessOpenItem has hidden the popup, yet their answers still go to this object.
  CWWWConnect::Instance().Connect(net::eventbox::BeginnerRewardText(0), &gameObject(), "HandleRegacha", "ErrorInfo");
}

void BeginnerEventPopupUI::ClaimHeroes() {
  CWWWConnect::Instance().Connect(net::eventbox::BeginnerRewardText(1), &gameObject(), "HandleClaim", "ErrorInfo");
}

// The content of the answer is not used; its arrival alone triggers the refresh.
void BeginnerEventPopupUI::HandleRegacha(const std::string&) { RefreshMainPanel(); }

void BeginnerEventPopupUI::HandleClaim(const std::string&) {
  RefreshMainPanel();
  AlertUI::Instance().Show(true);
}

void BeginnerEventPopupUI::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

void BeginnerEventPopupUI::StopRoutines() {
  StopRoutine("UpdateTime");
  StopRoutine("RotationHero");
}

void BeginnerEventPopupUI::Hide() {
  // The routines stop before the frame hides. A countdown left running would ask the server at its
  // end, and the answer would open the popup again.
  StopRoutines();
  // When HideFrame reports false, the main menu is not refreshed.
  if (!HideFrame()) return;
  popups::RefreshMainMenu(true);
}

}  // namespace events
