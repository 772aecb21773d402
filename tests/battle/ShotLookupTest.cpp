// The shots' lookup of a side's units by place, and the shots that use it: what a shot finds
// must be what a look at every unit of the list finds, whatever moved, joined, left or went
// since the last look.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/shots/CShotObjScript.h"
#include "battle/shots/ShotLookup.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/Transform.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// The list indices whose unit stands within [lo, hi], read from the units themselves.
std::vector<std::uint32_t> Within(const UnitList& list, float lo, float hi) {
  std::vector<std::uint32_t> out;
  for (std::uint32_t i = 0; i < list.size(); ++i)
    if (const CAIBaseScript* u = list[i].Get()) {
      const float x = u->transform().position().x;
      if (lo <= x && x <= hi) out.push_back(i);
    }
  return out;
}

// Every unit within the span is given, in ascending list order (a gone one may be given too).
void ExpectLookupHolds(const UnitList& list, float lo, float hi, const std::string& step) {
  std::vector<std::uint32_t> given;
  ASSERT_TRUE(shot_lookup::UnitsWithin(list, lo, hi, given)) << step;
  EXPECT_TRUE(std::is_sorted(given.begin(), given.end())) << step;
  for (const std::uint32_t i : Within(list, lo, hi))
    EXPECT_TRUE(std::binary_search(given.begin(), given.end(), i)) << step << ": unit " << i << " not given";
}

// A side large enough to be kept in order.
constexpr int kSide = static_cast<int>(shot_lookup::kFewest);

}  // namespace

TEST(ShotLookup, SeesEveryChangeOfTheSideSinceItsLastLook) {
  BattleFixture f;
  std::vector<CAIBaseScript*> units;
  // Two more than the least kept in order: one leaves, one is gone.
  for (int i = 0; i < kSide + 2; ++i) units.push_back(f.Spawn(MakeHero(100000, 0), false, 1.0f * i, i, false));
  UnitList& side = f.controller.enemy;
  ASSERT_EQ(side.size(), static_cast<std::size_t>(kSide + 2));
  engine::GameObject* other = engine::GameObject::Create("shot");
  const float lo = 1.5f, hi = 3.5f;
  ExpectLookupHolds(side, lo, hi, "first look");

  // Each change, then a look: something else moving leaves the lookup as it was and must not
  // hide what the units did before it.
  struct Step {
    const char* name;
    void (*change)(BattleFixture&, std::vector<CAIBaseScript*>&, engine::GameObject&);
  } steps[] = {
      {"a unit walks into the span",
       [](BattleFixture&, std::vector<CAIBaseScript*>& u, engine::GameObject&) {
         u[5]->transform().SetPosition({2.0f, 0, 0});
       }},
      {"another object moves",
       [](BattleFixture&, std::vector<CAIBaseScript*>&, engine::GameObject& o) {
         o.transform().SetPosition({2.5f, 0, 0});
       }},
      {"a unit leaves the span past the others",
       [](BattleFixture&, std::vector<CAIBaseScript*>& u, engine::GameObject&) {
         u[2]->transform().SetPosition({-3.0f, 0, 0});
       }},
      {"two units swap places",
       [](BattleFixture&, std::vector<CAIBaseScript*>& u, engine::GameObject&) {
         u[3]->transform().SetPosition({0.0f, 0, 0});
         u[0]->transform().SetPosition({3.0f, 0, 0});
       }},
      {"a unit leaves the list",
       [](BattleFixture& f, std::vector<CAIBaseScript*>& u, engine::GameObject&) {
         f.controller.enemy.Remove(engine::Ref<CAIBaseScript>(u[5]));
       }},
      {"a unit is gone",
       [](BattleFixture& f, std::vector<CAIBaseScript*>& u, engine::GameObject&) {
         engine::GameObject::Destroy(&u[0]->gameObject());
         f.engine.Frame();
       }},
      {"a unit joins the list inside the span",
       [](BattleFixture& f, std::vector<CAIBaseScript*>&, engine::GameObject&) {
         f.Spawn(MakeHero(100000, 0), false, 3.4f, 9, false);
       }},
  };
  for (const Step& s : steps) {
    s.change(f, units, *other);
    ExpectLookupHolds(side, lo, hi, s.name);
  }
}

// Without an order by place the caller looks at every unit: a unit under a parent (its place
// is its parent's too), a place far out or not a number, a side of a few units, or the frame
// caches off.
TEST(ShotLookup, ASideWithoutAnOrderByPlaceIsLeftToTheCaller) {
  BattleFixture f;
  std::vector<CAIBaseScript*> units;
  for (int i = 0; i < kSide; ++i) units.push_back(f.Spawn(MakeHero(100000, 0), false, 1.0f * i, i, false));
  UnitList& side = f.controller.enemy;
  std::vector<std::uint32_t> given;
  ASSERT_TRUE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  EXPECT_EQ(given, (std::vector<std::uint32_t>{1}));

  engine::GameObject* carrier = engine::GameObject::Create("carrier");
  units[1]->transform().SetParent(&carrier->transform());
  EXPECT_FALSE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  // The parent moving while the unit is under it changes nothing tracked; still no order.
  carrier->transform().SetPosition({5.0f, 0, 0});
  EXPECT_FALSE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  units[1]->transform().SetParent(nullptr);  // it keeps its world place, 6, where unit 6 stands
  ASSERT_TRUE(shot_lookup::UnitsWithin(side, 5.5f, 6.5f, given));
  EXPECT_EQ(given, (std::vector<std::uint32_t>{1, 6}));

  units[2]->transform().SetPosition({1.0e6f, 0, 0});
  EXPECT_FALSE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  units[2]->transform().SetPosition({std::nanf(""), 0, 0});
  EXPECT_FALSE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  units[2]->transform().SetPosition({1.0f, 0, 0});
  ASSERT_TRUE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  EXPECT_EQ(given, (std::vector<std::uint32_t>{2}));
  EXPECT_FALSE(shot_lookup::UnitsWithin(side, 1.0e6f, 1.0e6f + 1.0f, given));
  side.Remove(engine::Ref<CAIBaseScript>(units[15]));
  EXPECT_FALSE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  side.push_back(engine::Ref<CAIBaseScript>(units[15]));
  EXPECT_TRUE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));

  engine::SetFrameCaches(false);
  EXPECT_FALSE(shot_lookup::UnitsWithin(side, 0.5f, 1.5f, given));
  engine::SetFrameCaches(true);
}

// A straight shot strikes, of the units in its window, the first in the list's order (not the
// nearest), and a unit that moved into its path since the last step, also one carried there by
// a parent.
TEST(StraightShot, StrikesTheFirstOfTheListInItsWindowWhereverTheUnitsWent) {
  struct Case {
    const char* name;
    bool parented;   // the second unit stands under a carrier that brings it into the path
    bool cachesOff;  // the same shot with every unit looked at
  } cases[] = {{"moved", false, false}, {"carried", true, false}, {"looked at one by one", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SetFrameCaches(!c.cachesOff);
    BattleFixture f;
    f.pool.builders["arrow"] = [](engine::GameObject& o) { o.AddComponent<CShotObjScript>(); };
    HeroInfo h = MakeHero(100000, 100);
    h.nUnitType = UnitType::C;
    CAIBaseScript* firer = f.Spawn(h, true, 0.0f, 0, false);
    f.controller.defaultRoll = 0.99f;
    // Listed first, far off; listed second, in the path at 3.
    CAIBaseScript* first = f.Spawn(MakeHero(100000, 0), false, 20.0f, 0, false);
    CAIBaseScript* second = f.Spawn(MakeHero(100000, 0), false, 3.0f, 1, false);
    for (int i = 2; i < kSide; ++i) f.Spawn(MakeHero(100000, 0), false, 40.0f + i, i, false);  // far off
    engine::GameObject* carrier = engine::GameObject::Create("carrier");
    if (c.parented) {
      carrier->transform().SetPosition({20.0f, 0, 0});
      second->transform().SetParent(&carrier->transform());
    }
    engine::GameObject* o = f.pool.GetObject("arrow");
    o->SetActive(true);
    o->transform().SetPosition({0, 0, 0});
    auto* shot = o->GetComponent<CShotObjScript>();
    shot->SetShotData(2.0f, 100, 1.0f, Properties::F, true, firer, false, 0, 0);
    shot->Shot();
    f.engine.Frame();
    // The shot has flown a little; the first unit comes to stand right where it is, the second
    // (or its carrier) beside it, at the same place.
    const float x = shot->transform().position().x;
    first->transform().SetPosition({x, 0, 0});
    if (c.parented) carrier->transform().SetPosition({x + 17.0f, 0, 0});  // the second stands at -17 under it
    else second->transform().SetPosition({x, 0, 0});
    f.engine.Frame();
    EXPECT_EQ(first->BattleResult.nDefense, 100);
    EXPECT_EQ(second->BattleResult.nDefense, 0);
  }
  engine::SetFrameCaches(true);
}
