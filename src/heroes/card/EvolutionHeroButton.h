// One form of the evolution line popup: the form's hero figure with its star row. The popup's
// recycling grid fills it by name ("SetHeroInfo" with the form's hero id, "SetBlank"); a tap
// asks the popup to open the hero card on that form.
#pragma once

#include <memory>
#include <vector>

#include "data/tables/HeroBaseInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class EvolutionHeroButton : public engine::Component {
  ENGINE_COMPONENT(EvolutionHeroButton, engine::Component)
 public:
  static constexpr int kStarSlots = 7;
  static void Bind(engine::ClassBinder<EvolutionHeroButton>& b);

  // Builds a cell under parent whose taps go to the popup on receiver.
  static EvolutionHeroButton* MakeCell(engine::GameObject& parent, engine::GameObject* receiver);

  // The grid's setter: a form's hero id; an id without a design row blanks the cell.
  void SetHeroInfoById(const engine::Value& heroId);
  void SetHeroInfo(std::shared_ptr<const HeroBaseInfo> row, engine::GameObject* receiver);
  void SetBlank();
  void OnClickShowMode();
  // Plays the animation looping on track 0 when the figure has a skeleton.
  void SetHeroAnimation(const std::string& name);
  void ReverseHero(bool reverse);

  // Read-only views for tests.
  const HeroBaseInfo* heroInfo() const { return m_heroInfo.get(); }
  bool bodyShown() const;
  engine::figure::Figure* figure() const { return i_hero; }
  // Sprite names of the shown stars, left to right.
  std::vector<std::string> stars() const;

 private:
  engine::figure::Figure* i_hero = nullptr;
  engine::Ref<engine::GameObject> i_objBody;
  std::vector<engine::ui::Sprite*> i_spriteRarity;

  std::shared_ptr<const HeroBaseInfo> m_heroInfo;  // a design row, kept while the tables reload
  engine::Ref<engine::GameObject> m_objReceiver;
  engine::Vec3 m_vOriginal{0, 180, 0};
  engine::Vec3 m_vReverse{0, 0, 0};
};

}  // namespace heroes
