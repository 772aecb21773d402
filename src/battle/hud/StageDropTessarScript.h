// The small drop-preview cell of the bag row: a hidden hero token (frame and cap by the hero's
// rarity), a generic token, or a weapon token by its grade.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Sprite;
}

class StageDropTessarScript : public engine::Component {
  ENGINE_COMPONENT(StageDropTessarScript, engine::Component)

 public:
  void Build();
  void SetTessarHero(int nHeroId);
  void SetTessarEtc();
  void SetTessarWeapon(int nGrade);

  // The generic token's sprite for a weapon grade ("" for a grade outside 1 to 10).
  static std::string WeaponSprite(int nGrade);

  engine::GameObject* i_objHero = nullptr;
  engine::ui::Sprite* i_objEtc = nullptr;
  engine::ui::Sprite* i_spriteHideTessar = nullptr;
  engine::ui::Sprite* i_spriteHideCap = nullptr;

 protected:
  void Awake() override {
    if (!i_objHero) Build();
  }
};
