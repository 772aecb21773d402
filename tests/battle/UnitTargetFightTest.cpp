// The closest-target search during seeded fights: every search a unit makes in its physics
// step must pick what a plain search over the units' live positions and states picks at that
// moment, also when other code moves, hides, knocks down or switches off units between the
// searches of one step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// What the search must find: the nearest standing opponent that is not hidden (a taunting one
// first when asked), and the x of the nearest standing one, hidden ones at their original x.
struct Expected {
  CAIBaseScript* target = nullptr;
  float closeMark = -999999.0f;
};

Expected PlainSearch(const CAIBaseScript& self, const UnitList& list) {
  Expected e;
  const float x = self.transform().position().x;
  float bestDistance = 0.0f, closest = 0.0f;
  bool anyClose = false;
  for (const auto& ref : list) {
    CAIBaseScript* u = ref.Get();
    if (!u || u == &self || !u->IsStanding()) continue;
    const float ux = u->m_isHideTarget ? u->m_originalPosition.x : u->transform().position().x;
    const float d = std::fabs(ux - x);
    if (!anyClose || d < closest) {
      closest = d;
      e.closeMark = ux;
      anyClose = true;
    }
    if (u->m_isHideTarget) continue;
    if (!e.target || d < bestDistance) {
      e.target = u;
      bestDistance = d;
    }
  }
  return e;
}

struct Checks {
  int searches = 0;
  int mismatches = 0;
  int withTarget = 0;
};

// A melee unit that checks the search it has just made: the physics step sets the distance
// right after the search, with nothing in between.
class CCheckedMelee : public CTestMeleeScript {
  ENGINE_COMPONENT(CCheckedMelee, CTestMeleeScript)
 public:
  Checks* checks = nullptr;
  void SetDistance() override {
    if (checks && Opponents()) {
      const Expected e = PlainSearch(*this, *Opponents());
      ++checks->searches;
      if (e.target) ++checks->withTarget;
      if (m_objTarget.Get() != e.target || std::memcmp(&m_fCloseTarget, &e.closeMark, sizeof(float)) != 0)
        ++checks->mismatches;
    }
    CTestMeleeScript::SetDistance();
  }
};

// Runs in the physics step between the units' own steps (it is made between them): moves
// units, hides and shows them, puts them into a cyclone and out, and switches some off and on.
class CShover : public engine::Component {
  ENGINE_COMPONENT(CShover, engine::Component)
 public:
  std::vector<CAIBaseScript*> units;
  int moves = 0;

 protected:
  void FixedUpdate() override {
    if (units.empty()) return;
    for (int k = 0; k < 3; ++k) {
      CAIBaseScript* u = units[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(units.size())))];
      if (u->m_state == AIState::Die) continue;
      switch (engine::Random::Range(0, 5)) {
        case 0: {
          engine::Vec3 p = u->transform().position();
          p.x += engine::Random::Range(-1.5f, 1.5f);
          u->transform().SetPosition(p);
          ++moves;
          break;
        }
        case 1:
          u->m_isHideTarget = !u->m_isHideTarget;
          u->m_originalPosition.x = u->PositionX() + engine::Random::Range(-0.5f, 0.5f);
          break;
        case 2: u->State(u->m_state == AIState::Cyclone ? AIState::Idle : AIState::Cyclone); break;
        case 3: u->gameObject().SetActive(!u->gameObject().activeInHierarchy()); break;
        default: break;
      }
    }
  }
};

struct FightCase {
  const char* name;
  int perSide;
  bool shove;
  int seed;
};

void PrintTo(const FightCase& c, std::ostream* os) { *os << c.name; }

class UnitTargetFight : public ::testing::TestWithParam<FightCase> {};

TEST_P(UnitTargetFight, EverySearchPicksWhatThePlainSearchPicks) {
  const FightCase& c = GetParam();
  BattleFixture f;
  engine::Random::Seed(static_cast<std::uint64_t>(c.seed));
  Checks checks;
  std::vector<CAIBaseScript*> all;
  CShover* shover = nullptr;
  for (int i = 0; i < c.perSide; ++i) {
    // Strong enough to last the fight, weak enough that some fall; rolls from the seeded
    // source give critical hits, knock-backs and cyclones.
    HeroInfo h = MakeHero(1500 + 150 * i, 90);
    auto* a = f.Spawn<CCheckedMelee>(h, true, -1.5f - 0.7f * static_cast<float>(i), i);
    auto* b = f.Spawn<CCheckedMelee>(h, false, 1.5f + 0.7f * static_cast<float>(i), i);
    a->checks = b->checks = &checks;
    a->m_heroStat.fCriticalFactor = b->m_heroStat.fCriticalFactor = 0.3f;
    a->m_isCriticalAttackType[static_cast<int>(AttackType::KNOCKBACK)] = true;
    b->m_isCriticalAttackType[static_cast<int>(AttackType::CYCLONE)] = true;
    all.push_back(a);
    all.push_back(b);
    if (c.shove && i == c.perSide / 2) shover = engine::GameObject::Create("shover")->AddComponent<CShover>();
  }
  if (shover) shover->units = all;
  f.RunSeconds(20.0);
  EXPECT_GT(checks.searches, 1000);
  EXPECT_GT(checks.withTarget, checks.searches / 4);
  EXPECT_EQ(checks.mismatches, 0);
  if (shover) {
    EXPECT_GT(shover->moves, 100);
  }
}

INSTANTIATE_TEST_SUITE_P(Fights, UnitTargetFight,
                         ::testing::Values(FightCase{"FiveAside", 5, false, 11},
                                           FightCase{"TwentyAside", 20, false, 12},
                                           FightCase{"FiveAsideShoved", 5, true, 13},
                                           FightCase{"TwentyAsideShoved", 20, true, 14}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
