// Target searches over layouts of opponents: hidden, in a cyclone, dead, switched off and
// taunting units; the closest-opponent mark; the farthest and the weakest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/objects/FrameCaches.h"
#include "engine/objects/SameBits.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

// Places opponents around a unit and checks which one its searches pick, first in fixed layouts
// and then with something changed between two calls. SetClosestTarget leaves its result in the
// searching unit, as m_objTarget and the mark m_fCloseTarget, and SetDistance works from that
// target, so a search normally comes first. The units of a side stand in a list owned by the
// fixture's controller, and that list also holds a search view and a stamp. The tests with two
// searches therefore guard against answers kept from the first one. The frame cache setting is
// shared by all battles, so tests that switch it off put it back on at their end.
enum class Mark { None, Hidden, Cyclone, Dead, Off, Taunt };

// The defaults let a row give only what matters to it: {5} is a plain opponent at x 5 with 1000
// life.
struct Slot {
  float x;
  Mark mark = Mark::None;
  int life = 1000;
};

struct TargetCase {
  const char* name;
  std::vector<Slot> enemies;
  bool aggro;
  int closest;      // index into enemies, -1 for none
  // This is a place, not a distance: an opponent 3 behind the unit gives -3.
  float closeMark;  // expected m_fCloseTarget
  int farthest;
  // Hidden units are passed over here too: in "weakest by life" the hidden one has 10 life, yet
  // the one with 100 is expected. At equal life the first in the list is expected, except that
  // both taunt rows expect the taunting unit.
  int weakest;
};

// Cases print by name (their padding bytes are not a value).
void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

// Target and mark can belong to different units. With a hidden opponent at 1 and a plain one at 4,
// the target is the second but the mark is 1; with the taunt flag the target stands at 7 while the
// mark stays at 2. Ties go to the earlier entry, so a hidden unit at 2 listed before one at -2
// keeps the mark at 2 although the other becomes the target. With nobody standing, the mark is
// -999999.
const TargetCase kTargetCases[] = {
    {"nearest of three", {{5}, {2}, {8}}, false, 1, 2, 2, 0},
    {"hidden skipped but measured at its original place", {{1, Mark::Hidden}, {4}}, false, 1, 1, 1, 1},
    {"cyclone and dead skipped", {{1, Mark::Cyclone}, {2, Mark::Dead}, {6}}, false, 2, 6, 2, 2},
    {"switched off skipped", {{1, Mark::Off}, {3}}, false, 1, 3, 1, 1},
    {"taunt first with the flag", {{2}, {7, Mark::Taunt}}, true, 1, 2, 1, 1},
    {"taunt ignored without the flag", {{2}, {7, Mark::Taunt}}, false, 0, 2, 1, 1},
    {"none left", {{1, Mark::Dead}, {2, Mark::Cyclone}}, false, -1, -999999.0f, -1, -1},
    {"weakest by life", {{2, Mark::None, 500}, {3, Mark::None, 100}, {4, Mark::Hidden, 10}}, false, 0, 2, 1, 1},
    {"behind counts by distance", {{-3}, {4}}, false, 0, -3, 1, 0},
    {"equal distances: the first in the list, ahead", {{2}, {-2}}, false, 0, 2, 0, 0},
    {"equal distances: the first in the list, behind", {{-2}, {2}, {2}}, false, 0, -2, 0, 0},
    {"equal distances: a hidden one first marks", {{2, Mark::Hidden}, {-2}, {6}}, false, 1, 2, 2, 1},
    {"nearer ones switched off between", {{1, Mark::Off}, {-1, Mark::Dead}, {5}, {-5}}, false, 2, 5, 2, 2},
};

class UnitTarget : public ::testing::TestWithParam<TargetCase> {};

TEST_P(UnitTarget, Searches) {
  const TargetCase& c = GetParam();
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
  std::vector<CAIBaseScript*> enemies;
  int i = 0;
  for (const Slot& s : c.enemies) {
    // The spawn order is the list order, which the tie rows depend on.
    auto* e = f.Spawn(MakeHero(1000), false, s.x, i++, false);
    e->m_nLife = s.life;
    switch (s.mark) {
      // Only the transform moves: a unit spawned at 1 ends at 51, and the expected mark of 1 shows
      // that its current place is not used.
      case Mark::Hidden:
        e->m_isHideTarget = true;
        e->transform().SetPosition(engine::Vec3(s.x + 50.0f, 0, 0));  // moved away; found at its original x
        break;
      case Mark::Cyclone: e->State(AIState::Cyclone); break;
      case Mark::Dead: e->State(AIState::Die); break;
      case Mark::Off: e->gameObject().SetActive(false); break;
      case Mark::Taunt: e->DoAggro(5.0f, false); break;
      case Mark::None: break;
    }
    enemies.push_back(e);
  }
  // Turns a row's index into a unit, with -1 as null to match an empty target.
  auto at = [&](int k) -> CAIBaseScript* { return k < 0 ? nullptr : enemies[static_cast<std::size_t>(k)]; };
  // The closest result is checked before the other two searches run, so nothing they do can affect
  // it.
  hero->SetClosestTarget(c.aggro);
  EXPECT_EQ(hero->m_objTarget.Get(), at(c.closest));
  EXPECT_FLOAT_EQ(hero->m_fCloseTarget, c.closeMark);
  EXPECT_EQ(hero->SetFarthestTarget(), at(c.farthest));
  EXPECT_EQ(hero->SetMinLifeTarget(), at(c.weakest));
}

// The names must stay unique once punctuation and spaces have become underscores.
INSTANTIATE_TEST_SUITE_P(Layouts, UnitTarget, ::testing::ValuesIn(kTargetCases), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST(UnitTargetPlaces, PlacesThatAreNotNumbersKeepTheListOrder) {
  // A place that is not a number has no order: the first standing opponent in the list is
  // taken and never beaten, as a scan of the list gives.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float first, second;
    int target;
  };
  // Any comparison with a NaN distance is false. With NaN first, 3 cannot beat it; with NaN
  // second, it cannot beat 3; so the first entry wins both times. The last case uses plain numbers
  // and shows that a nearer second entry still wins.
  for (const Case& c : {Case{nan, 3.0f, 0}, Case{3.0f, nan, 0}, Case{5.0f, 3.0f, 1}}) {
    BattleFixture f;
    auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
    auto* a = f.Spawn(MakeHero(), false, c.first, 0, false);
    auto* b = f.Spawn(MakeHero(), false, c.second, 1, false);
    hero->SetClosestTarget(false);
    EXPECT_EQ(hero->m_objTarget.Get(), c.target == 0 ? a : b) << c.first << " " << c.second;
    const float mark = c.target == 0 ? c.first : c.second;
    // NaN is not equal even to itself, so a float comparison would fail on the right answer.
    if (std::isnan(mark)) {
      EXPECT_TRUE(std::isnan(hero->m_fCloseTarget));
    } else {
      EXPECT_FLOAT_EQ(hero->m_fCloseTarget, mark);
    }
  }
}

TEST(UnitTargetPlaces, AListEntryReplacedInPlaceIsSeenAtOnce) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
  auto* a = f.Spawn(MakeHero(), false, 5.0f, 0, false);
  f.Spawn(MakeHero(), false, 8.0f, 1, false);
  auto* c = f.Spawn(MakeHero(), false, 2.0f, 2, false);
  // The unit stays alive at 2 but is off the list, so the first search has only 5 and 8 to choose
  // from.
  f.controller.enemy.Remove(engine::Ref<CAIBaseScript>(c));
  hero->SetClosestTarget(false);
  EXPECT_EQ(hero->m_objTarget.Get(), a);
  // Nothing moved and no unit changed: only the list entry did.
  f.controller.enemy.Set(0, c);
  // The unit at 2 now stands in the entry that held the one at 5. A search that looked only for
  // moved or changed units would still answer with the old target.
  hero->SetClosestTarget(false);
  EXPECT_EQ(hero->m_objTarget.Get(), c);
  EXPECT_FLOAT_EQ(hero->m_fCloseTarget, 2.0f);
}

TEST(UnitTargetPlaces, EachBattleKeepsItsOwnViewsAndTheyGoWithIt) {
  // Battle after battle in one process: a battle's searches keep one view per side searched,
  // held by its own lists, and none is left once the battle is gone.
  const std::size_t before = UnitList::SearchView::Alive();
  for (int battle = 0; battle < 4; ++battle) {
    // Built inside the loop body, so each battle and its lists are gone before the next one starts
    // and before the final count.
    BattleFixture f;
    auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
    // Stands at 2, 3, 4 and 5 over the four battles, nearer than the other opponent at 9 each
    // time.
    auto* near = f.Spawn(MakeHero(), false, 2.0f + battle, 0, false);
    f.Spawn(MakeHero(), false, 9.0f, 1, false);
    hero->SetClosestTarget(false);
    // Searches the other way, over the hero's side, which gives that list its view as well.
    near->SetClosestTarget(false);
    EXPECT_EQ(hero->m_objTarget.Get(), near) << battle;
    EXPECT_EQ(near->m_objTarget.Get(), hero) << battle;
    EXPECT_NE(f.controller.team.searchView(), nullptr);
    EXPECT_NE(f.controller.enemy.searchView(), nullptr);
    // Counted against the number at the start, so views held elsewhere do not matter. Two lists
    // were searched, hence two more views, although three units are in the battle.
    EXPECT_EQ(UnitList::SearchView::Alive(), before + 2) << "battle " << battle;
    // A copy of a side is a list of its own, with no view yet.
    const UnitList copy = f.controller.enemy;
    EXPECT_EQ(copy.searchView(), nullptr);
  }
  EXPECT_EQ(UnitList::SearchView::Alive(), before);
}

// Every way of changing a side's list, made between two searches with nothing else changed:
// the second search sees the list as it is then. Opponents a at 5 and b at 8 are listed, c at 2
// is not.
struct ListChange {
  const char* name;
  // A plain function pointer, so the rows can only use lambdas without captures; what they need
  // comes in as arguments.
  void (*change)(UnitList& list, CAIBaseScript* a, CAIBaseScript* c);
  int target;  // 0 a, 1 b, 2 c, -1 none
  float closeMark;
};

// Each row must alter the list's content, because the test expects a new stamp after it. Adding c
// brings in the nearest unit, at 2; taking out a leaves b at 8; an emptied list gives no target
// and the mark -999999.
const ListChange kListChanges[] = {
    {"push_back", [](UnitList& l, CAIBaseScript*, CAIBaseScript* c) { l.push_back(c); }, 2, 2.0f},
    {"emplace_back", [](UnitList& l, CAIBaseScript*, CAIBaseScript* c) { l.emplace_back(c); }, 2, 2.0f},
    {"insert first", [](UnitList& l, CAIBaseScript*, CAIBaseScript* c) { l.insert(l.begin(), c); }, 2, 2.0f},
    {"erase the first", [](UnitList& l, CAIBaseScript*, CAIBaseScript*) { l.erase(l.begin()); }, 1, 8.0f},
    {"erase all", [](UnitList& l, CAIBaseScript*, CAIBaseScript*) { l.erase(l.begin(), l.end()); }, -1, -999999.0f},
    {"Remove", [](UnitList& l, CAIBaseScript* a, CAIBaseScript*) { l.Remove(a); }, 1, 8.0f},
    {"RemoveIf", [](UnitList& l, CAIBaseScript*, CAIBaseScript*) { l.RemoveIf([](const auto&) { return true; }); }, -1,
     -999999.0f},
    {"Set the second", [](UnitList& l, CAIBaseScript*, CAIBaseScript* c) { l.Set(1, c); }, 2, 2.0f},
    {"clear", [](UnitList& l, CAIBaseScript*, CAIBaseScript*) { l.clear(); }, -1, -999999.0f},
    {"copied over", [](UnitList& l, CAIBaseScript*, CAIBaseScript* c) { l = UnitList{c}; }, 2, 2.0f},
    {"moved over",
     [](UnitList& l, CAIBaseScript*, CAIBaseScript* c) {
       UnitList other{c};
       l = std::move(other);
     },
     2, 2.0f},
    {"moved from",
     [](UnitList& l, CAIBaseScript*, CAIBaseScript*) {
       // The new list takes both units and is destroyed when the lambda returns, so the side being
       // searched must be left empty.
       UnitList taken(std::move(l));
       EXPECT_EQ(taken.size(), 2u);
     },
     -1, -999999.0f},
};

void PrintTo(const ListChange& c, std::ostream* os) { *os << c.name; }

class UnitTargetListChange : public ::testing::TestWithParam<ListChange> {};

TEST_P(UnitTargetListChange, TheNextSearchSeesTheListAsItIs) {
  const ListChange& c = GetParam();
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
  auto* a = f.Spawn(MakeHero(), false, 5.0f, 0, false);
  auto* b = f.Spawn(MakeHero(), false, 8.0f, 1, false);
  auto* u = f.Spawn(MakeHero(), false, 2.0f, 2, false);
  // Spawning put the unit on the list; it is taken off so that the row under test can be what
  // brings it in.
  f.controller.enemy.Remove(u);
  // This first search gives the list something to remember; without it the second could not show a
  // stale answer.
  hero->SetClosestTarget(false);
  ASSERT_EQ(hero->m_objTarget.Get(), a);
  const std::uint64_t stamp = f.controller.enemy.Stamp();
  const UnitList copy = f.controller.enemy;  // reading and copying leave the stamp as it is
  EXPECT_EQ(f.controller.enemy.Stamp(), stamp);
  // The copy holds the same units but has a stamp of its own, so equal content does not mean equal
  // stamps.
  EXPECT_NE(copy.Stamp(), stamp);
  c.change(f.controller.enemy, a, u);
  // Checked before the next search, so a failure tells a missed stamp apart from a search that
  // went wrong.
  EXPECT_NE(f.controller.enemy.Stamp(), stamp);
  hero->SetClosestTarget(false);
  // The order must match the numbering of ListChange::target: 0, 1, 2.
  CAIBaseScript* const units[] = {a, b, u};
  EXPECT_EQ(hero->m_objTarget.Get(), c.target < 0 ? nullptr : units[c.target]);
  EXPECT_FLOAT_EQ(hero->m_fCloseTarget, c.closeMark);
}

INSTANTIATE_TEST_SUITE_P(Changes, UnitTargetListChange, ::testing::ValuesIn(kListChanges), [](const auto& info) {
  std::string n = info.param.name;
  for (char& ch : n)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return n;
});

TEST(UnitTargetPlaces, StateChangesBetweenSearchesAreSeenWhenTheyPutAUnitDownOrUp) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
  auto* a = f.Spawn(MakeHero(), false, 3.0f, 0, false);
  auto* b = f.Spawn(MakeHero(), false, 6.0f, 1, false);
  // The steps share one battle, so each starts from the state before it. Idle to Attack keeps a
  // standing and the target at 3; Cyclone to Die keeps it down and the target at 6; Die to
  // Knockback puts it up again.
  struct Step {
    AIState state;
    CAIBaseScript* target;
    float closeMark;
  };
  // Each state is set on a (nothing else changes) and searched at once.
  for (const Step& s : {Step{AIState::Idle, a, 3.0f}, Step{AIState::Attack, a, 3.0f}, Step{AIState::Damage, a, 3.0f},
                        Step{AIState::Cyclone, b, 6.0f}, Step{AIState::Die, b, 6.0f}, Step{AIState::Knockback, a, 3.0f},
                        Step{AIState::Die, b, 6.0f}, Step{AIState::Cyclone, b, 6.0f}, Step{AIState::Idle, a, 3.0f}}) {
    // Written straight to the field and not through State(), so the search must notice this kind
    // of change as well.
    a->m_state = s.state;
    hero->SetClosestTarget(false);
    EXPECT_EQ(hero->m_objTarget.Get(), s.target) << AIStateName(s.state);
    EXPECT_FLOAT_EQ(hero->m_fCloseTarget, s.closeMark) << AIStateName(s.state);
  }
}

// Opponents a at 3 and b at 6 (under a parent of their own), the unit at 0; between two
// searches one thing changes, with something else moving meanwhile (a shot in flight): the
// second search finds the target and the closest mark a search of the places as they are finds.
TEST(UnitTargetPlaces, MovesBetweenSearchesAreSeen) {
  struct Move {
    const char* name;
    void (*apply)(CAIBaseScript& a, CAIBaseScript& b, engine::GameObject& bParent, CAIBaseScript& hero);
    char target;  // 'a', 'b' or 0 for none
    float closeMark;
  };
  const Move kMoves[] = {
      {"nothing", [](CAIBaseScript&, CAIBaseScript&, engine::GameObject&, CAIBaseScript&) {}, 'a', 3.0f},
      {"a walked past b",
       [](CAIBaseScript& a, CAIBaseScript&, engine::GameObject&, CAIBaseScript&) {
         a.transform().SetPosition({8.0f, 0, 0});
       },
       'b', 6.0f},
      {"b's parent brought it nearest",
       [](CAIBaseScript&, CAIBaseScript&, engine::GameObject& p, CAIBaseScript&) {
         // Carries b from 6 to 1 without touching its own transform.
         p.transform().SetPosition({-5.0f, 0, 0});
       },
       'b', 1.0f},
      {"a behind the unit, as near",
       [](CAIBaseScript& a, CAIBaseScript&, engine::GameObject&, CAIBaseScript&) {
         // The distance stays 3 but the mark changes sign, so comparing distances alone would miss
         // this move.
         a.transform().SetPosition({-3.0f, 0, 0});
       },
       'a', -3.0f},
      {"a switched off",
       [](CAIBaseScript& a, CAIBaseScript&, engine::GameObject&, CAIBaseScript&) { a.gameObject().SetActive(false); },
       'b', 6.0f},
      {"b's parent switched off, a moved",
       [](CAIBaseScript& a, CAIBaseScript&, engine::GameObject& p, CAIBaseScript&) {
         // b itself is not switched off, only its parent, yet it must drop out: a is taken at 9
         // although b's place at 6 is nearer.
         p.SetActive(false);
         a.transform().SetPosition({9.0f, 0, 0});
       },
       'a', 9.0f},
      {"the unit walked past both",
       [](CAIBaseScript&, CAIBaseScript&, engine::GameObject&, CAIBaseScript& h) {
         // From 7, a is 4 away and b only 1, so the target changes although no opponent moved.
         h.transform().SetPosition({7.0f, 0, 0});
       },
       'b', 6.0f},
      {"a set at minus zero",
       [](CAIBaseScript& a, CAIBaseScript&, engine::GameObject&, CAIBaseScript& h) {
         h.transform().SetPosition({-1.0f, 0, 0});
         a.transform().SetPosition({-0.0f, 0, 0});
       },
       'a', -0.0f},
  };
  for (const bool caches : {true, false})
    for (const Move& m : kMoves) {
      engine::SetFrameCaches(caches);
      BattleFixture f;
      auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
      auto* a = f.Spawn(MakeHero(), false, 3.0f, 0, false);
      auto* b = f.Spawn(MakeHero(), false, 6.0f, 1, false);
      engine::GameObject* parent = engine::GameObject::Create("side");
      b->transform().SetParent(&parent->transform());
      engine::GameObject* shot = engine::GameObject::Create("shot");
      hero->SetClosestTarget(false);
      ASSERT_EQ(hero->m_objTarget.Get(), a) << m.name;
      // The shot moves before and after the change, so the mere fact that something moved does not
      // say whether a unit did.
      shot->transform().SetPosition({1.0f, 2.0f, 0});
      m.apply(*a, *b, *parent, *hero);
      shot->transform().SetPosition({2.0f, 2.0f, 0});
      hero->SetClosestTarget(false);
      CAIBaseScript* want = m.target == 'a' ? a : m.target == 'b' ? b : nullptr;
      const char* mode = caches ? "" : ", caches off";
      EXPECT_EQ(hero->m_objTarget.Get(), want) << m.name << mode;
      // Compared by bits because a float comparison takes 0.0 and -0.0 as equal, and the last row
      // expects -0.0.
      EXPECT_TRUE(engine::SameBits(hero->m_fCloseTarget, m.closeMark))
          << m.name << mode << ": mark " << hero->m_fCloseTarget << ", not " << m.closeMark;
    }
  // The last pass ran with the caches off, and the setting outlives the fixture.
  engine::SetFrameCaches(true);
}

TEST(UnitTargetDistance, DistanceLessTheExtraReach) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
  f.Spawn(MakeHero(), false, 3.0f, 0, false);
  // No search has run yet, so there is no target and the distance is the far value 1000000.
  hero->SetDistance();
  EXPECT_FLOAT_EQ(hero->m_fDistance, 1000000.0f);
  hero->SetClosestTarget(false);
  hero->m_fDistanceFactor = 0.5f;
  hero->SetDistance();
  EXPECT_FLOAT_EQ(hero->m_fDistance, 2.5f);
  // 3 - 9 would be -6; the distance stops at 0.
  hero->m_fDistanceFactor = 9.0f;
  hero->SetDistance();
  EXPECT_FLOAT_EQ(hero->m_fDistance, 0.0f);
}

// The distance set right after a search reads the places the search measured; whatever moved
// in between (the target, the unit, a parent of the target) or a target set by hand is read
// again, with the frame caches on and off alike.
TEST(UnitTargetDistance, ReadsThePlacesAgainWhenSomethingMovedSinceTheSearch) {
  struct Change {
    const char* name;
    void (*apply)(CAIBaseScript& hero, CAIBaseScript& target, CAIBaseScript& other, engine::GameObject& parent);
    float distance;
  };
  // The factor of 0.5 comes off every distance: 3 gives 2.5, a target at 5.5 gives 5, the unit at
  // 1 gives 1.5, the parent at 2 puts the target at 5 for 4.5, and the other opponent at 7 gives
  // 6.5.
  const Change kChanges[] = {
      {"nothing", [](CAIBaseScript&, CAIBaseScript&, CAIBaseScript&, engine::GameObject&) {}, 2.5f},
      {"the target moved",
       [](CAIBaseScript&, CAIBaseScript& t, CAIBaseScript&, engine::GameObject&) {
         t.transform().SetLocalPosition(engine::Vec3(5.5f, 0, 0));
       },
       5.0f},
      {"the unit moved",
       [](CAIBaseScript& h, CAIBaseScript&, CAIBaseScript&, engine::GameObject&) {
         h.transform().SetPosition(engine::Vec3(1.0f, 0, 0));
       },
       1.5f},
      {"the target's parent moved",
       [](CAIBaseScript&, CAIBaseScript&, CAIBaseScript&, engine::GameObject& p) {
         p.transform().SetPosition(engine::Vec3(2.0f, 0, 0));
       },
       4.5f},
      {"another target set by hand",
       [](CAIBaseScript& h, CAIBaseScript&, CAIBaseScript& o, engine::GameObject&) { h.m_objTarget = &o; }, 6.5f},
  };
  for (const bool caches : {true, false}) {
    for (const Change& c : kChanges) {
      engine::SetFrameCaches(caches);
      BattleFixture f;
      engine::GameObject* parent = engine::GameObject::Create("side");
      auto* hero = f.Spawn(MakeHero(), true, 0.0f, 0, false);
      auto* target = f.Spawn(MakeHero(), false, 3.0f, 0, false);
      auto* other = f.Spawn(MakeHero(), false, 7.0f, 1, false);
      target->transform().SetParent(&parent->transform());
      hero->m_fDistanceFactor = 0.5f;
      hero->SetClosestTarget(false);
      ASSERT_EQ(hero->m_objTarget.Get(), target) << c.name;
      c.apply(*hero, *target, *other, *parent);
      // No new search runs after the change, so the target stays as it was or as set by hand, and
      // only the places are read again.
      hero->SetDistance();
      EXPECT_FLOAT_EQ(hero->m_fDistance, c.distance) << c.name << (caches ? "" : ", caches off");
    }
  }
  engine::SetFrameCaches(true);
}

TEST(UnitMove, BlockedByStatusesAndKeptInBounds) {
  BattleFixture f;
  auto* hero = f.Spawn(MakeHero(), true, 19.99f, 0, false);
  // The step would carry the unit past 20, so it stops exactly on that bound.
  hero->Move(1.0f, true, false);
  EXPECT_FLOAT_EQ(hero->PositionX(), 20.0f);
  hero->transform().SetPosition(engine::Vec3(0, 0, 0));
  hero->m_fGlacialTime = 1.0f;
  hero->Move(1.0f, true, false);
  EXPECT_FLOAT_EQ(hero->PositionX(), 0.0f);
  // The glacial time is still set, so the forced flag gets past it; 0.1 at 5 a second means a step
  // of 0.02 seconds.
  hero->Move(1.0f, false, true);  // forced: 5 a second for one step
  EXPECT_FLOAT_EQ(hero->PositionX(), 0.1f);
}

}  // namespace
