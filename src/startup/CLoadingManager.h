// The loading scene "LoadingScene": shows a tip and a still showcase hero while the scene
// remembered in the game manager loads behind it, holds that scene frozen until at least 3 s
// of real time have passed, then hands it over (StartupHooks::finishLoadingScene: the battle HUD's
// "FinishLoadingScene"). Reached through CGameManager::LoadScene with the loading flag.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/tables/TableEnums.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

class HeroBaseInfo;

class CLoadingManager : public engine::Component {
  ENGINE_COMPONENT(CLoadingManager, engine::Component)

 public:
  static constexpr const char* kSceneName = "LoadingScene";
  static constexpr float kMinimumSeconds = 3.0f;  // real time the loading screen stays at least
  // Over the new scene and over the layers kept across scenes that only show (the alert banner
  // at 15, the gacha news bar): the loading screen stops game time, in which the banner slides,
  // so a banner caught sliding is held under this screen and goes on once the scene shows.
  // Under the error popup, the guide and the busy layer.
  static constexpr float kCameraDepth = 16.0f;
  static constexpr int kFallbackHeroId = 429;
  static constexpr int kShowcasePicks = 10;
  static constexpr int kStarCount = 6;
  static constexpr std::array<int, 93> kShowcaseHeroes{
      375, 378, 382, 394, 426, 427, 468, 493, 493, 505, 509, 531, 238, 539, 559, 562, 565, 568, 571,
      574, 577, 580, 586, 589, 589, 599, 602, 596, 596, 528, 528, 471, 471, 606, 606, 468, 429, 609,
      609, 490, 490, 613, 613, 616, 617, 618, 625, 625, 628, 631, 634, 637, 640, 650, 650, 657, 657,
      661, 663, 664, 665, 668, 671, 671, 672, 674, 675, 679, 682, 682, 685, 685, 689, 691, 692, 694,
      696, 696, 706, 707, 708, 709, 711, 712, 713, 715, 717, 717, 718, 719, 720, 721, 725};

  // The tip and the showcase hero, each drawn at random.
  void ShowInfo();
  // Shows tip number n (its hour placeholders filled for the tips that have them).
  void ShowTip(int n);
  // Picks a collectable showcase hero id (up to ten picks, then the fallback hero).
  static int PickShowcaseHero();
  // Shows the hero of that id as the showcase (figure, frame, element, class, stars, name);
  // false, with the hero parts hidden, when the hero table has no row for it.
  bool ShowHero(int heroId);

  void SetPropertyIconSprite(Properties nProperty);
  void SetUnitIconSprite(UnitType unitType);
  void SetRarityIconSprite(int nRarity, int nId);

  // "HH:mm" in device-local time of the given hour (UTC) on the server day; "--:--" for an
  // hour that is missing from the game constants or outside 0 to 23.
  static std::string TipHourText(const std::string& settingKey);

  // --- Read by tests and the scene's own layout ---
  int tipNumber() const { return m_nTip; }
  int shownHeroId() const { return m_nHeroId; }
  engine::ui::Label* tooltipLabel() const { return i_labelTooltip; }
  engine::ui::Label* nameLabel() const { return i_labelName; }
  engine::ui::Grid* rarityGrid() const { return i_gridRarity; }
  const std::array<engine::ui::Sprite*, kStarCount>& stars() const { return i_spriteRarity; }
  engine::ui::Sprite* frameSprite() const { return i_spriteTessar; }
  engine::ui::Sprite* propertySprite() const { return i_spriteProperty; }
  engine::ui::Sprite* propertyBgSprite() const { return i_spritePropertyBG; }
  engine::ui::Sprite* ringSprite() const { return i_spriteGuideProperty; }
  engine::ui::Sprite* unitTypeSprite() const { return i_spriteUnitType; }
  engine::figure::Figure* heroFigure() const { return i_hero; }
  engine::ui::UICamera* loadingCamera() const { return i_camara; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void BuildLayout();
  void SetHeroPartsActive(bool on);
  engine::Routine CO_Loading();

  engine::ui::Label* i_labelTooltip = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  engine::ui::Sprite* i_spriteTessar = nullptr;
  engine::ui::Sprite* i_spritePropertyBG = nullptr;
  engine::ui::Sprite* i_spriteProperty = nullptr;
  engine::ui::Sprite* i_spriteGuideProperty = nullptr;
  std::array<engine::ui::Sprite*, kStarCount> i_spriteRarity{};
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Grid* i_gridRarity = nullptr;
  engine::ui::Table* i_tableLabel = nullptr;
  engine::ui::Label* i_labelTail = nullptr;
  engine::ui::UICamera* i_camara = nullptr;
  engine::GameObject* m_objHeroParts = nullptr;    // everything of the showcase hero
  engine::Ref<engine::GameObject> m_objCompanion;  // the companion figure of one hero line
  engine::RoutineHandle routineLoading;
  int m_nTip = 0;     // tip number shown
  int m_nHeroId = 0;  // showcase hero shown (0: none)
};

// Registers "LoadingScene" (its one object carries the loading manager).
void RegisterLoadingScene(engine::SceneManager& scenes);
