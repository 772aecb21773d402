#include "heroes/card/HeroTessarScript.h"

#include <cmath>
#include <numbers>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/widgets/StarRow.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/random/Random.h"
#include "engine/tween/SceneTween.h"
#include "gameui/figures/HeroFigure.h"

using engine::Color;
using engine::GameObject;

namespace heroes {

namespace {

struct PropertyLook {
  const char* ring;
  const char* background;
};

PropertyLook LookOf(Properties p) {
  switch (p) {
    case Properties::F: return {"03_ring_01", "03_bg_a_01"};
    case Properties::W: return {"03_ring_03", "03_bg_a_03"};
    case Properties::T: return {"03_ring_02", "03_bg_a_02"};
    case Properties::K: return {"03_ring_04", "03_bg_a_04"};
    case Properties::L: return {"03_ring_05", "03_bg_a_05"};
    default: return {"03_ring_00", "03_bg_a_00"};
  }
}

const char* FrameOf(int rarity) {
  switch (rarity) {
    case 1: return "03_frame_a_04";
    case 2: return "03_frame_a_03";
    case 3: return "03_frame_a_02";
    case 4:
    case 5:
    case 6: return "03_frame_a_01";
    default: return nullptr;
  }
}

}  // namespace

void HeroTessarScript::Bind(engine::ClassBinder<HeroTessarScript>& b) {
  b.Method("OnClick", &HeroTessarScript::OnClick);
}

HeroTessarScript* HeroTessarScript::MakeToken(GameObject& parent) {
  GameObject* root = GameObject::Create("HeroTessar", &parent);
  auto* c = root->AddComponent<HeroTessarScript>();
  c->i_spritePropertyBG = layerui::MakeSprite("PropertyBG", root, {0, 0, 0}, 120, 120, "03_bg_a_00", Color::White(), 1);
  c->i_spritePropertyBG->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(root, "OnClick");
  GameObject* hero = GameObject::Create("Hero", root);
  c->i_hero = hero->AddComponent<engine::figure::Figure>();
  c->i_hero->radius = 44.0f;
  c->i_spriteTessar = layerui::MakeSprite("Tessar", root, {0, 0, 0}, 130, 130, "03_frame_a_01", Color{1, 1, 1, 0.5f},
                                          3);
  c->i_spriteGuideProperty = layerui::MakeSprite("GuideProperty", root, {0, 0, 0}, 124, 124, "03_ring_00",
                                                 Color{1, 1, 1, 0.6f}, 4);
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(layerui::MakeSprite("Star", root, {-38.0f + 15.0f * static_cast<float>(i), -58, 0}, 14,
                                                    14, "team_thumb_star_gold", Color::White(), 5));
  return c;
}

void HeroTessarScript::SetHeroTessar(int heroId, int fusionCount, int depth, GameObject* receiver) {
  m_objReceiver = receiver;
  const auto* found = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  if (!found || !*found) {
    engine::log::Warning("hero token", "no hero row " + std::to_string(heroId));
    m_heroInfo.reset();
    return;
  }
  const HeroBaseInfo& row = **found;
  m_heroInfo = *found;
  herofigure::Setup(*i_hero, row, {.skin = "normal", .renderQueue = 5910 - 20 * depth, .outlineWidth = 0.001f});
  if (i_hero->skeleton()) i_hero->SetAnimation(0, "normal", true);
  StarRow::SetStars(i_spriteRarity, CUtils::GetStarFigures(row, fusionCount), StarRule::NoLimit());
  const PropertyLook look = LookOf(row.nProperty);
  i_spriteGuideProperty->SetSpriteName(look.ring);
  i_spritePropertyBG->SetSpriteName(look.background);
  if (const char* frame = FrameOf(row.nRarity)) i_spriteTessar->SetSpriteName(frame);
  i_spriteTessar->MakePixelPerfect();
}

void HeroTessarScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::LOBBY_TESSAR_CLICK, true);
  // The rotation shake: a swing about z that dies away and ends where it began.
  GameObject* self = &gameObject();
  const engine::Vec3 start = transform().localEulerAngles();
  engine::tween::Tweens::Stop(self);
  engine::tween::TweenArgs args;
  args.name = "TessarShake";
  args.time = kShakeSeconds;
  args.isLocal = true;
  engine::Ref<GameObject> ref(self);
  args.onUpdateValue = [ref, start](float t) {
    if (GameObject* o = ref.Get()) {
      const float swing = kShakeAngle * std::sin(t * 10.0f * std::numbers::pi_v<float>) * (1.0f - t);
      o->transform().SetLocalEulerAngles({start.x, start.y, start.z + swing});
    }
  };
  engine::tween::Tweens::ValueTo(self, 0.0f, 1.0f, args);

  static const char* const kAnimations[] = {nullptr, "skill", "stun", "win", "enchant", "evolution"};
  const int pick = engine::Random::Range(0, 6);
  std::string animation = pick == 0 ? (m_heroInfo ? CUtils::GetHeroDefaultAttackAni(m_heroInfo->nUnitType) : "attack")
                                    : kAnimations[pick];
  if (i_hero->skeleton()) i_hero->SetAnimation(1, animation, false);
  if (GameObject* receiver = m_objReceiver.Get()) receiver->SendMessage("OnClickTessar");
}

std::vector<std::string> HeroTessarScript::stars() const {
  std::vector<std::string> out;
  for (auto* s : i_spriteRarity)
    if (s->gameObject().activeSelf()) out.push_back(s->spriteName());
  return out;
}

}  // namespace heroes
