// One place of a pre-battle team: the hero's token with level, stars and HP bar, or an empty
// or locked place. A tap reports the slot number ("OnSelectHero") to the owner screen. Slot 3
// stays locked below player level 5; the helper slot of a page without helper is number -1
// and ignores taps.
#pragma once

#include <array>
#include <string>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
namespace figure {
class Figure;
}  // namespace figure
namespace ui {
class Label;
class Sprite;
class ProgressBar;
}  // namespace ui
}  // namespace engine

class StageInfoHeroButton : public engine::Component {
  ENGINE_COMPONENT(StageInfoHeroButton, engine::Component)
 public:
  static constexpr int kStars = 6;
  static constexpr int kLockedSlot = 3;
  static constexpr int kLockLevel = 5;
  static constexpr int kBaseRenderQueue = 3010;

  static void Bind(engine::ClassBinder<StageInfoHeroButton>& b);
  // Builds a slot (120 x 150 units) under parent.
  static StageInfoHeroButton* Make(engine::GameObject& parent, const std::string& name);

  void SetHeroInfo(const HeroInfo& hero, bool isEnemy);
  void SetHeroStatus(bool isFilled, int position);
  void SetSelectStatus(bool show, engine::GameObject* target);
  void SetHP(float fraction);
  void SetUseLock();
  void SetHeroAnimation(const std::string& name);
  void OnClickHero();

  // The star sprite names of a hero (empty: hidden), by its rarity, fusions, skins and maximum.
  static std::array<std::string, kStars> StarSprites(int rarity, int fusion, int skin, int maxRarity);

  const HeroInfo& HeroInfoData() const { return m_heroInfo; }
  int positionId() const { return m_nPositionId; }
  int renderQueue() const { return m_nRenderQueue; }
  const std::string& animation() const { return m_strAnimation; }
  bool isLocked() const;
  bool isUnusable() const;
  bool isFilled() const;
  bool isGrey() const { return m_isGrey; }

  engine::GameObject* i_objActive = nullptr;
  engine::GameObject* i_objNoOne = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::GameObject* i_objEvolution = nullptr;
  engine::GameObject* i_objHP = nullptr;
  engine::ui::ProgressBar* i_sliderHP = nullptr;
  engine::ui::Label* i_labelHeroLv = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Sprite* i_hero = nullptr;
  engine::figure::Figure* i_figure = nullptr;  // the hero's figure; 728 carries its wing
  std::array<engine::ui::Sprite*, kStars> i_spriteRarity{};

 private:
  HeroInfo m_heroInfo;
  int m_nPositionId = -1;
  int m_nRenderQueue = kBaseRenderQueue;
  std::string m_strAnimation = "normal";
  bool m_isGrey = false;
  engine::Ref<engine::GameObject> m_objTarget;
};
