// The temple page of the gacha screen: the owned powder (item 25) and the summon of a chosen
// hero for it. The list (TempleHeroes) confirms a summon; the OK of that confirmation checks
// the powder again and sends the temple summon; the answer hides the card and shows
// the new hero on it as a result.
#pragma once

#include <functional>

#include "data/game/HeroInfo.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"

namespace heroes {

class TempleHeroes;

// The hero card's result page, reached through a hook so the temple does not include the
// card: the card installs it; until then the call is logged.
struct TempleCardHooks {
  std::function<void(const HeroInfo& hero)> showEvolutionResult;
  static TempleCardHooks& Current();
};

class TemplePanel : public engine::Component {
  ENGINE_COMPONENT(TemplePanel, engine::Component)
 public:
  static constexpr int kPowderItemId = 25;
  static void Bind(engine::ClassBinder<TemplePanel>& b);

  // Builds the page (powder row and the list) on a new object under parent.
  static TemplePanel* Make(engine::GameObject& parent);

  void SetPowderCount();
  // OK of the summon confirmation, with the one-element list holding the design row id.
  void AskHeroSummon(const engine::Value& heroRow);
  void HeroSummon(const std::string& answer);
  void ErrorHeroSummon(const std::string& answer);
  void RefreshCollectionHeroes();

  TempleHeroes* heroes() const { return i_objHeroCollection; }
  engine::ui::Label* powderLabel() const { return i_labelPowderCount; }

 protected:
  void Awake() override;
  void OnEnable() override { SetPowderCount(); }

 private:
  TempleHeroes* i_objHeroCollection = nullptr;
  engine::ui::Label* i_labelPowderCount = nullptr;
  engine::ui::Grid* i_tablePowder = nullptr;
  int m_nCurrentCollection = 0;
  int nNotiCount = 0;
};

// The design row id a summon list carries (its first element), or 0.
int TempleRowHeroId(const engine::Value& heroRow);

}  // namespace heroes
