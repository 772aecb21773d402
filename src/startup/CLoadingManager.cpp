/*
 * Covers a scene change with a tip and a showcase hero while the next scene loads underneath.
 * Awake builds the screen in code, keeps the object alive across scenes and starts CO_Loading,
 * which runs the rest of its life: it starts the load, fills the screen through ShowInfo, waits,
 * restores time and destroys the object. CGameManager's m_strNextScene must be set before this
 * scene opens, since the routine reads it first. A missing hour or hero row does not stop the
 * load: the tip shows a placeholder, or the showcase is hidden.
 */
#include "startup/CLoadingManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/LoadingUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/figure/SkeletonData.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/figures/HeroFigure.h"
#include "net/MemberHandler.h"
#include "startup/StartupHooks.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kNoTime = "--:--";

// The game constants whose hours fill the placeholders of a tip, in placeholder order.
std::vector<const char*> TipHourKeys(int n) {
  // The case numbers are tip numbers, tied to the texts: LOADING_TIP_60 takes four hours, so its
  // list has four keys. Moving a tip to another number means moving its case too.
  switch (n) {
    case 49: return {"RANKING_TIME"};
    case 56: return {"SPECIAL1_TIME", "SPECIAL2_TIME"};
    case 60: return {"BLACK_MARKET1_TIME", "BLACK_MARKET2_TIME", "BLACK_MARKET3_TIME", "BLACK_MARKET4_TIME"};
    case 74: return {"MAZE_TIME"};
    default: return {};
  }
}

}  // namespace

void CLoadingManager::Awake() {
  BuildLayout();
  i_tableLabel->Reposition();
  CSoundManager::Instance().StopBGM();
  // The load replaces the current scene; without this the screen and its routine would go with the
  // old one.
  GameObject::DontDestroyOnLoad(&gameObject());
  if (LoadingUI::HasInstance()) LoadingUI::Instance().ForceHide();
  tavrik::CommonExtension::SafeStartCoroutine(CO_Loading(), this, routineLoading);
}

void CLoadingManager::OnDestroy() { tavrik::CommonExtension::SafeStopCoroutine(this, routineLoading); }

Routine CLoadingManager::CO_Loading() {
  std::shared_ptr<AsyncOperation> load = SceneManager::Current().LoadSceneAsync(
      CGameManager::Instance().m_strNextScene);
  // A load that ends early waits for this to run out; a slow one lets it fall below zero, and the
  // screen then ends once the load is done.
  float remaining = kMinimumSeconds;
  ShowInfo();
  // Real time counts down from this pass on; the end is checked one frame after each count, so
  // the screen stays the full minimum even though this pass takes off the frame it began in.
  while (!(load->isDone() && remaining <= 0.0f)) {
    if (load->isDone()) Time::SetTimeScale(0.0f);  // the new scene waits, frozen, under this screen
    // Must be unscaled: the line above may have set the time scale to 0, and a scaled count would
    // then never reach the minimum.
    remaining -= Time::unscaledDeltaTime();
    co_await NextFrame();
  }
  // Undoes the freeze above; otherwise the next scene's scaled waits and movement would stand
  // still.
  Time::SetTimeScale(1.0f);
  Time::SetFixedDeltaTime(0.02f);
  if (const auto& finish = StartupHooks::Current().finishLoadingScene) finish();
  i_camara->SetEnabled(false);
  // From here the next scene shows on its own: its texts are no longer the loading tip's.
  log::Trace("loading scene", "gone; " + CGameManager::Instance().m_strNextScene + " shows");
  co_await NextFrame();
  GameObject::Destroy(&gameObject());
}

void CLoadingManager::ShowInfo() {
  int n = 0;
  // Range leaves out its upper bound, as its use for an index in PickShowcaseHero shows. Guests
  // get tip 200 or 201 about half the time; otherwise the tip is 1 to 127.
  if (MemberHandler::Instance().IsGuest() && Random::value() > 0.5f) n = Random::Range(200, 202);
  else n = Random::Range(1, 128);
  ShowTip(n);
  ShowHero(PickShowcaseHero());
}

std::string CLoadingManager::TipHourText(const std::string& settingKey) {
  const std::int32_t* hour = CGameManager::Instance().GameData().dicZLSetting.Find(settingKey);
  if (!hour || *hour < 0 || *hour > 23) {
    log::Warning("loading scene", "tip hour '" + settingKey + "' is " +
                                      (hour ? std::to_string(*hour) + ", outside 0 to 23" : std::string("missing")));
    return kNoTime;
  }
  // The setting is an hour in UTC, placed on the server's current date, and the local offset is
  // asked for that very moment. With hour 20 and an offset of +9 hours, the result is 05:00 on the
  // next day, and the tip shows "05:00" without the date.
  const DateTime utc = CUtils::GetServerTime().Date().AddHours(*hour);
  const DateTime local = utc.AddWholeSeconds(WallClock::LocalOffsetSeconds(utc.UnixSecondsExact()));
  return local.Format("HH:mm");
}

void CLoadingManager::ShowTip(int n) {
  m_nTip = n;
  std::string text = Localization::Get(Format("LOADING_TIP_{0}", n));
  const std::vector<const char*> keys = TipHourKeys(n);
  // Tips without hour keys skip the formatting and show their text as it stands. A bad hour still
  // adds "--:--", so in tip 60 a missing second key leaves the third and fourth hours in their own
  // placeholders.
  if (!keys.empty()) {
    std::vector<FormatArg> hours;
    for (const char* key : keys) hours.emplace_back(TipHourText(key));
    text = FormatList(text, hours);
  }
  i_labelTooltip->SetText(text);
}

int CLoadingManager::PickShowcaseHero() {
  const auto& heroes = CGameManager::Instance().GameData().dicHeroDesc;
  // Draws may repeat an id, and the search gives up after kShowcasePicks of them. The fallback is
  // returned unchecked; ShowHero tests its row like that of a drawn hero.
  for (int pick = 0; pick < kShowcasePicks; ++pick) {
    const int id =
        kShowcaseHeroes[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kShowcaseHeroes.size())))];
    const auto* row = heroes.Find(id);
    if (row && *row && (*row)->isCollection) return id;
  }
  return kFallbackHeroId;
}

// Token, figure, icons, stars and name all hang under this one object, so hiding it leaves the tip
// in view.
void CLoadingManager::SetHeroPartsActive(bool on) { m_objHeroParts->SetActive(on); }

bool CLoadingManager::ShowHero(int heroId) {
  const auto* found = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  if (!found || !*found) {
    log::Warning("loading scene", "showcase hero " + std::to_string(heroId) + " has no hero row");
    m_nHeroId = 0;
    SetHeroPartsActive(false);
    return false;
  }
  const HeroBaseInfo& row = **found;
  m_nHeroId = heroId;
  SetHeroPartsActive(true);

  // The isSkin roll below can replace either choice, so a hero with a nTransDesignId may still
  // appear as "skin2".
  std::string skin = row.nTransDesignId != 0 ? "enchant" : "normal";
  if (row.isSkin && Random::value() > 0.5f) skin = "skin2";
  // A hero of the 728 line carries its companion figure.
  herofigure::Setup(*i_hero, row, {.skin = skin, .renderQueue = i_hero->sortingOrder, .outlineWidth = 0.001f});
  if (Transform* companion = i_hero->transform().Find("ZodoRuza")) m_objCompanion = &companion->gameObject();
  // Stops the figure's own clock, so the hero holds one pose however long the load takes.
  i_hero->timeScale = 0.0f;

  i_labelName->SetText(row.strName);
  // Frame numbers fall as rarity rises: 1 takes 04, 3 takes 02, and 4 to 6 share 01. Other values
  // keep the frame already set, at first the 01 from BuildLayout.
  switch (row.nRarity) {
    case 1: i_spriteTessar->SetSpriteName("tessar_frame_a_04"); break;
    case 2: i_spriteTessar->SetSpriteName("tessar_frame_a_03"); break;
    case 3: i_spriteTessar->SetSpriteName("tessar_frame_a_02"); break;
    case 4:
    case 5:
    case 6: i_spriteTessar->SetSpriteName("tessar_frame_a_01"); break;
    default: break;
  }
  i_spriteTessar->MakePixelPerfect();
  SetPropertyIconSprite(row.nProperty);
  SetUnitIconSprite(row.nUnitType);
  SetRarityIconSprite(row.nRarity, row.nHeroId);
  return true;
}

// Ring and background share one number per property; W, for example, uses 03 for both. Unlisted
// values get the neutral set, so nothing is left over from an earlier hero.
void CLoadingManager::SetPropertyIconSprite(Properties nProperty) {
  const char* icon = "tessar_icon_attribute_none";
  const char* ring = "tessar_ring_00";
  const char* bg = "tessar_bg_a_00";
  switch (nProperty) {
    case Properties::F: icon = "tessar_icon_attribute_fire", ring = "tessar_ring_01", bg = "tessar_bg_a_01"; break;
    case Properties::W: icon = "tessar_icon_attribute_water", ring = "tessar_ring_03", bg = "tessar_bg_a_03"; break;
    case Properties::T: icon = "tessar_icon_attribute_nature", ring = "tessar_ring_02", bg = "tessar_bg_a_02"; break;
    case Properties::K: icon = "tessar_icon_attribute_dark", ring = "tessar_ring_04", bg = "tessar_bg_a_04"; break;
    case Properties::L: icon = "tessar_icon_attribute_light", ring = "tessar_ring_05", bg = "tessar_bg_a_05"; break;
    default: break;
  }
  i_spriteProperty->SetSpriteName(icon);
  i_spriteGuideProperty->SetSpriteName(ring);
  i_spritePropertyBG->SetSpriteName(bg);
  i_spriteProperty->MakePixelPerfect();
}

// The icon numbers do not follow the letters: E takes 02 and B takes 03. Types not listed show 01.
void CLoadingManager::SetUnitIconSprite(UnitType unitType) {
  const char* icon = "tessar_class_01";
  switch (unitType) {
    case UnitType::B: icon = "tessar_class_03"; break;
    case UnitType::C: icon = "tessar_class_04"; break;
    case UnitType::D: icon = "tessar_class_05"; break;
    case UnitType::E: icon = "tessar_class_02"; break;
    case UnitType::P: icon = "tessar_class_06"; break;
    default: break;
  }
  i_spriteUnitType->SetSpriteName(icon);
  i_spriteUnitType->MakePixelPerfect();
}

void CLoadingManager::SetRarityIconSprite(int nRarity, int nId) {
  const bool transcended = CGameManager::Instance().GameData().dicHeroTransBuffData.Find(nId) != nullptr;
  for (int i = 0; i < kStarCount; ++i) {
    Sprite* star = i_spriteRarity[static_cast<std::size_t>(i)];
    if (i < nRarity) {
      star->SetSpriteName(transcended ? "tessar_icon_star4" : "tessar_icon_star3");
      star->gameObject().SetActive(true);
    } else {
      star->gameObject().SetActive(false);
    }
  }
  // More stars sit closer together: rarity 3 gives cells 48 wide, rarity 6 gives 36.
  i_gridRarity->cellWidth = static_cast<float>(60 - 4 * nRarity);
  i_gridRarity->Reposition();
  // The row of stars stays centred under the token.
  const int shown = std::min(std::max(nRarity, 0), kStarCount);
  Vec3 p = i_gridRarity->transform().localPosition();
  // Cells run right from the grid's origin, so the row moves left by half the distance between its
  // first and last star. Three stars 48 apart give x = -48 and stand at -48, 0 and 48; the inner
  // max keeps x at 0 when no star is shown.
  p.x = -i_gridRarity->cellWidth * static_cast<float>(std::max(shown - 1, 0)) / 2.0f;
  i_gridRarity->transform().SetLocalPosition(p);
}

void CLoadingManager::BuildLayout() {
  i_camara = layerui::MakeCamera(&gameObject(), kCameraDepth);
  GameObject* root = &i_camara->gameObject();
  // A full-screen backdrop that also keeps touches from the scene loading underneath.
  Sprite* backdrop = layerui::MakeSprite("Backdrop", root, {0, 0, 0}, 2560, 2560, "loading_bg",
                                         Color::FromBytes(0x14, 0x16, 0x22), 0);
  backdrop->SetType(SpriteType::Simple);
  backdrop->SetTouchable(true);

  m_objHeroParts = GameObject::Create("Showcase", root);
  m_objHeroParts->transform().SetLocalPosition({0, 160, 0});
  // Back to front: the token frame, the element ring, the element background; the figure is
  // drawn over them.
  i_spriteTessar = layerui::MakeSprite("Tessar", m_objHeroParts, {0, 0, 0}, 340, 340, "tessar_frame_a_01",
                                       Color::White(), 1);
  i_spriteGuideProperty = layerui::MakeSprite("GuideProperty", m_objHeroParts, {0, 0, 0}, 300, 300, "tessar_ring_00",
                                              Color::White(), 2);
  i_spritePropertyBG = layerui::MakeSprite("PropertyBG", m_objHeroParts, {0, 0, 0}, 270, 270, "tessar_bg_a_00",
                                           Color::White(), 3);
  GameObject* heroObject = GameObject::Create("Hero", m_objHeroParts);
  heroObject->transform().SetLocalPosition({0, 0, 0});
  i_hero = heroObject->AddComponent<figure::Figure>();
  i_hero->radius = 110.0f;
  i_spriteProperty = layerui::MakeSprite("Property", m_objHeroParts, {-130, 130, 0}, 56, 56,
                                         "tessar_icon_attribute_none", Color::White(), 6);
  i_spriteUnitType = layerui::MakeSprite("UnitType", m_objHeroParts, {130, 130, 0}, 56, 56, "tessar_class_01",
                                         Color::White(), 6);

  GameObject* gridObject = GameObject::Create("Rarity", m_objHeroParts);
  gridObject->transform().SetLocalPosition({0, -200, 0});
  i_gridRarity = gridObject->AddComponent<Grid>();
  i_gridRarity->arrangement = Arrangement::Horizontal;
  i_gridRarity->cellWidth = 36.0f;
  i_gridRarity->cellHeight = 40.0f;
  // SetRarityIconSprite lays out the row itself after it changes the cell width.
  i_gridRarity->repositionOnStart = false;
  for (int i = 0; i < kStarCount; ++i) {
    const std::string name = "Star" + std::to_string(i);
    i_spriteRarity[static_cast<std::size_t>(i)] = layerui::MakeSprite(name.c_str(), gridObject, {0, 0, 0}, 34, 34,
                                                                      "tessar_icon_star3",
                                                                      Color::FromBytes(0xff, 0xd4, 0x3a), 6);
  }
  i_labelName = layerui::MakeLabel("Name", m_objHeroParts, {0, -260, 0}, 600, 56, 40, 6);

  GameObject* tableObject = GameObject::Create("Labels", root);
  // The -310 is half of the labels' width of 620, which centres the column on the screen.
  tableObject->transform().SetLocalPosition({-310, -360, 0});  // cells start at their top-left
  i_tableLabel = tableObject->AddComponent<Table>();
  i_tableLabel->columns = 1;
  i_tableLabel->padding = {0, 12};
  i_labelTooltip = layerui::MakeLabel("Tooltip", tableObject, {0, 0, 0}, 620, 40, 28, 6);
  i_labelTooltip->SetOverflow(Overflow::ResizeHeight);
  i_labelTail = layerui::MakeLabel("Tail", tableObject, {0, 0, 0}, 620, 40, 26, 6, Color::FromBytes(0xb0, 0xb4, 0xc8));
  i_labelTail->SetText("...");
}

void RegisterLoadingScene(SceneManager& scenes) {
  scenes.Register(CLoadingManager::kSceneName,
                  [] { GameObject::Create("LoadingManager")->AddComponent<CLoadingManager>(); });
}
