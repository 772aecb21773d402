// The shots and effects the unit kinds take from the battle's real pool (its prefill table and
// the shared templates, not a test pool): each unit kind strikes once in a scene built from the
// real pool.
#include <gtest/gtest.h>

#include <string>

#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/CUnitBody.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

// The unit template of a kind, as the controller picks it (a dragon fights for the enemy only).
const char* KindKey(UnitType t) {
  switch (t) {
    case UnitType::A:
    case UnitType::B: return CBattleTemplates::kMelee;
    case UnitType::C:
    case UnitType::E: return CBattleTemplates::kRanged;
    case UnitType::D: return CBattleTemplates::kSupport;
    case UnitType::P: return CBattleTemplates::kPassiveMelee;
    case UnitType::G: return CBattleTemplates::kDragon;
    case UnitType::BT: return CBattleTemplates::kTower;
    default: return nullptr;
  }
}

// A scene on the real pool: the ports outlive the fixture's engine.
struct PoolScene {
  battle_test::FakeController controller;
  battle_test::FakeHud hud;
  battle_test::FakeSound sound;
  ControllerFixture f{true};

  // A unit of the kind's template taken from the pool and set up the way the controller does.
  CAIBaseScript* Put(const HeroInfo& h, bool isTeam, float x, bool go) {
    GameObject* o = f.pool->GetObject(KindKey(h.nUnitType));
    if (!o) return nullptr;
    o->SetActive(true);
    auto* body = o->GetComponent<CUnitBody>();
    auto* unit = o->GetComponent<CAIBaseScript>();
    body->SetHero(h, !isTeam);
    unit->SetLinks(&controller, &hud, f.pool, body->Port());
    unit->SetSound(&sound);
    unit->SetData(h, 0, isTeam, false, engine::Vec3(x, 0, 0));
    unit->Ready(false, false);
    if (go) unit->Go();
    return unit;
  }
};

HeroInfo Hero(int id, UnitType kind) {
  CGameManager::Instance().GameData().dicHeroDesc.Set(id, controller_test::Row(id, kind));
  HeroInfo h = controller_test::TeamHero(id);
  h.nHP = 1000000;
  h.fAttackDistance = kind == UnitType::BT || kind == UnitType::G ? 5.0f : 3.0f;
  h.fAttackRange = 1.0f;
  return h;
}

TEST(ShotPools, EachUnitKindStrikesOnceWithTheRealPool) {
  struct Case {
    const char* name;
    int id;
    UnitType kind;
    bool isTeam;
    const char* shot;  // the key the strike takes, when it flies
  };
  const Case cases[] = {
      {"melee", 201, UnitType::A, true, nullptr},
      {"passive melee", 205, UnitType::P, true, nullptr},
      {"ranged arrow", 203, UnitType::C, true, "arrow_f"},
      {"ranged ball", 187, UnitType::C, true, "ball"},
      {"ranged bullet", 227, UnitType::C, true, "bullet"},
      {"ranged bolt", 209, UnitType::E, true, "magic_f_att"},
      {"ranged own bolt", 518, UnitType::E, true, "magic_518"},
      {"support", 204, UnitType::D, true, "heal_att"},
      {"support note", 522, UnitType::D, true, "note"},
      {"tower", 206, UnitType::BT, true, "target_razor_team"},
      {"enemy tower", 1500, UnitType::BT, false, "target_razor_enemy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PoolScene s;
    controller_test::LogCatcher log;
    controller_test::AddTestFigures({"hero_201", "enemy_201", "hero_203", "hero_204", "hero_205", "hero_206",
                                     "hero_187", "hero_227", "hero_209", "hero_518", "hero_522", "enemy_1400",
                                     "enemy_1500"});
    const HeroInfo striker = Hero(c.id, c.kind);
    HeroInfo target = Hero(201, UnitType::A);
    target.nAttack = 0;
    const float side = c.isTeam ? 1.0f : -1.0f;
    CAIBaseScript* unit = s.Put(striker, c.isTeam, 0.0f, true);
    CAIBaseScript* foe = s.Put(target, !c.isTeam, 2.5f * side, false);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(foe, nullptr);
    const int life = foe->NLife();
    for (int i = 0; i < 30 * 8 && foe->NLife() == life; ++i) s.f.engine.Frame();
    EXPECT_LT(foe->NLife(), life);
    EXPECT_GE(unit->m_nAttackCount, 1);
    if (c.shot) {
      EXPECT_TRUE(s.f.pool->HasPool(c.shot)) << c.shot;
    }
    EXPECT_EQ(log.Count("no pool"), 0) << log.Text();
  }
}

}  // namespace
