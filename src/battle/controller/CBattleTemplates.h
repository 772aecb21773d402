// The battle's templates: code that builds a pooled unit, shot, effect, potion, floor or floor
// art by its asset kind and name, the way an asset store hands out a template by file name.
// The named pool and the floors instantiate through it; tests register templates of their own.
// Names come from tables, so only plain names are looked up (letters, digits, "_", "-", space).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "battle/unit/IUnitPool.h"
#include "core/assets/ASSETPATH.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"

// What a touch finds on a dropped potion ("InGameItem"): the radius it answers within.
class CPickRadius : public engine::Component {
  ENGINE_COMPONENT(CPickRadius, engine::Component)
 public:
  float radius = 0.8f;
};

class CBattleTemplates {
 public:
  // Fills the object made for the template (already named and parented).
  using Builder = std::function<void(engine::GameObject& object)>;

  // The templates of the battle scenes (units, effects, potions, floors and their art).
  static CBattleTemplates& Shared();

  // Letters, digits, "_", "-" and space only, not empty.
  static bool IsSafeName(std::string_view name);

  void Register(ASSETPATH path, std::string name, Builder builder);
  // The builder every other name of that kind gets (effects: a plain effect).
  void RegisterDefault(ASSETPATH path, Builder builder);
  bool Has(ASSETPATH path, std::string_view name) const;
  // A new object named `name` under parent, built by the template; null (logged) when the
  // name is not plain or has no template.
  engine::GameObject* Instantiate(ASSETPATH path, const std::string& name, engine::GameObject* parent) const;
  // The same for a key fired as a projectile. A name with a template of its own is built by it;
  // any other plain name is built as a projectile of that kind: its effect runs until the shot
  // lands, and the shot gives the object back (it has no return of its own).
  engine::GameObject* InstantiateShot(ASSETPATH path, const std::string& name, engine::GameObject* parent,
                                      ShotKind kind) const;

  // Builds a unit: the unit component (addUnit puts the kind's on; empty: the plain core),
  // its body and a figure with the bones its attachments follow.
  static void BuildUnit(engine::GameObject& root, const Builder& addUnit = {});

  // The unit templates' keys by kind.
  static constexpr const char* kMelee = "MeleeHero";
  static constexpr const char* kRanged = "RangedHero";
  static constexpr const char* kSupport = "SupportHero";
  static constexpr const char* kPassiveMelee = "PassiveMeleeHero";
  static constexpr const char* kDragon = "Dragon";
  static constexpr const char* kTower = "TowerHero";
  static constexpr const char* kBeastkinRing = "Beastkin_ring";
  // The horizontal stages' long floor, and the plain vertical floor for a name with none.
  static constexpr const char* kHorizontalFloor = "stage_H";
  static constexpr const char* kPlainVerticalFloor = "stage_V";

 private:
  CBattleTemplates() = default;
  void RegisterBuiltIns();
  const Builder* Find(ASSETPATH path, std::string_view name) const;

  std::map<std::pair<ASSETPATH, std::string>, Builder> builders_;
  std::map<ASSETPATH, Builder> defaults_;
};
