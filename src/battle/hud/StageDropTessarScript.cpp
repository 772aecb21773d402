/*
 * Shows one of two tokens in the drop cell: a hero token made of frame and cap, or a single sprite
 * shared by the generic and weapon tokens. Each setter switches one on and the other off, and
 * builds the widgets first if Awake hasn't yet.
 */
#include "battle/hud/StageDropTessarScript.h"

#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Sprite.h"
#include "gameui/weapons/WeaponExtension.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Sprite;

namespace {

Sprite* MakeFace(const char* name, GameObject* parent, const char* sprite, Color colour, int depth) {
  GameObject* o = GameObject::Create(name, parent);
  auto* s = o->AddComponent<Sprite>();
  s->SetSize(64, 64);
  s->SetSpriteName(sprite);
  s->SetColor(colour);
  s->SetDepth(depth);
  return s;
}

}  // namespace

void StageDropTessarScript::Build() {
  i_objHero = GameObject::Create("Hero", &gameObject());
  i_spriteHideTessar = MakeFace("Tessar", i_objHero, "tessar_mini_4_a", Color::FromBytes(0xc8, 0x9a, 0x3a), 30);
  i_spriteHideCap = MakeFace("Cap", i_objHero, "tessar_mini_4_b", Color::FromBytes(0x5a, 0x3a, 0x1a, 0xc0), 31);
  i_spriteHideCap->SetSize(44, 44);
  i_objEtc = MakeFace("Etc", &gameObject(), "tessar_default", Color::FromBytes(0x8a, 0xa8, 0xd8), 30);
  // Both tokens start hidden, so the cell is blank until a setter is called.
  i_objHero->SetActive(false);
  i_objEtc->gameObject().SetActive(false);
}

void StageDropTessarScript::SetTessarHero(int nHeroId) {
  if (!i_objHero) Build();
  i_objHero->SetActive(true);
  i_objEtc->gameObject().SetActive(false);
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(nHeroId);
  // An unknown hero counts as rarity 0, which matches no frame below.
  const int rarity = row && *row ? (*row)->nRarity : 0;
  const char* frame = nullptr;
  const char* cap = nullptr;
  // The sprite numbers run against the rarity: 1 takes set 4, 2 takes set 3, 3 takes set 2, and 4
  // to 6 share set 1.
  if (rarity == 1) frame = "tessar_mini_4_a", cap = "tessar_mini_4_b";
  else if (rarity == 2) frame = "tessar_mini_3_a", cap = "tessar_mini_3_b";
  else if (rarity == 3) frame = "tessar_mini_2_a", cap = "tessar_mini_2_b";
  else if (rarity >= 4 && rarity <= 6) frame = "tessar_mini_1_a", cap = "tessar_mini_1_b";
  // For a rarity outside 1 to 6 the token is still shown, with the sprites it had before.
  if (frame) {
    i_spriteHideTessar->SetSpriteName(frame);
    i_spriteHideCap->SetSpriteName(cap);
    i_spriteHideTessar->MakePixelPerfect();
    i_spriteHideCap->MakePixelPerfect();
  }
}

void StageDropTessarScript::SetTessarEtc() {
  if (!i_objHero) Build();
  i_objHero->SetActive(false);
  // Set again each time, because SetTessarWeapon may have left a weapon's sprite on the shared
  // widget.
  i_objEtc->SetSpriteName("tessar_default");
  i_objEtc->gameObject().SetActive(true);
}

std::string StageDropTessarScript::WeaponSprite(int nGrade) {
  // The drop code's grade field is the weapon's level; a level no grade has draws no token.
  const auto grade = tavrik::WeaponExtension::ToWeaponGrade(nGrade);
  // A failed conversion carries its reason in error(), which goes to the log; the caller only sees
  // the empty name.
  if (!grade) {
    engine::log::Warning("battle bag", grade.error());
    return "";
  }
  // The enum value is raised by one, so the value 0 gives "tessar_weapon_01".
  return engine::ui::Format("tessar_weapon_0{0}", static_cast<int>(*grade) + 1);
}

void StageDropTessarScript::SetTessarWeapon(int nGrade) {
  if (!i_objHero) Build();
  i_objHero->SetActive(false);
  i_objEtc->SetSpriteName(WeaponSprite(nGrade));
  i_objEtc->gameObject().SetActive(true);
}
