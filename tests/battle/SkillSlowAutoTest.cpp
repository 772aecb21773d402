// The slow motion (time scale and physics step, the skill-time interruption, a cut-short
// restore) and automatic casting (delay, cost rounding, the side's rules, the attempt flag).
#include <gtest/gtest.h>

#include "SkillDeliveryFakes.h"
#include "engine/objects/GameObject.h"

using namespace battle_test;

namespace {

// Counts the physics steps run while the watched unit's slow motion is on, with their length.
class StepWatch : public engine::Component {
  ENGINE_COMPONENT(StepWatch, engine::Component)
 public:
  static void Bind(engine::ClassBinder<StepWatch>&) {}
  const CAIBaseScript* unit = nullptr;
  int slowSteps = 0;
  std::vector<float> lengths;
  void FixedUpdate() override {
    // The flag is read at each physics step, so steps before and after the slow motion are left
    // out. The null check covers steps run before a unit is assigned.
    if (!unit || !unit->m_isSlowMotion) return;
    ++slowSteps;
    lengths.push_back(engine::Time::fixedDeltaTime());
  }
};

// Slow motion multiplies the chosen speed by 0.2 and shrinks the physics step of 0.02 by the
// resulting scale: speed 2 gives 0.4 and 0.02 x 0.4 = 0.008.
TEST(SkillSlowMotion, ScaleAndStepForItsLength) {
  struct Case {
    float chosen;
    float scale;
    float step;
  };
  for (const Case& c : {Case{1.0f, 0.2f, 0.004f}, Case{2.0f, 0.4f, 0.008f}}) {
    SkillFixture f;
    f.controller.timeScale = c.chosen;
    // The controller's chosen speed and the engine's scale start out equal, as the end of the test
    // expects the scale to return to the chosen value and not to 1.
    engine::Time::SetTimeScale(c.chosen);
    CSkillTarget* u = f.Unit(true, 0.0f);
    auto* watch = engine::GameObject::Create("watch")->AddComponent<StepWatch>();
    watch->unit = u;
    u->StartRoutine("SlowMotion");
    // No frame has run yet, so the routine must set the scale and the step as soon as it starts.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.scale);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), c.step);
    f.RunSeconds(2.0);
    // 0.2 s of game time counted down in single precision steps of the slow length.
    int expected = 0;
    // Repeats the countdown in float on purpose. On paper 0.2 / 0.004 is 50 steps, but rounding
    // leaves a sliver above zero that costs one more, hence the 51 below; dividing would give the
    // wrong count.
    for (float left = 0.2f; left > 0.0f; left -= c.chosen * 0.2f * 0.02f) ++expected;
    EXPECT_EQ(watch->slowSteps, expected) << c.chosen;
    if (c.chosen == 1.0f) {
      EXPECT_EQ(expected, 51);
    }
    for (float l : watch->lengths) EXPECT_FLOAT_EQ(l, c.step);
    EXPECT_FALSE(u->m_isSlowMotion);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.chosen);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  }
}

// Walks the status from GAME to SKILL_TIME and back. One frame after each change must be enough
// for the speed to follow.
TEST(SkillSlowMotion, AnotherSkillTimeRunsAtNormalSpeedUntilTheNextChange) {
  SkillFixture f;
  f.controller.status = GameStatus::GAME;
  CSkillTarget* u = f.Unit(true, 0.0f);
  u->StartRoutine("SlowMotion");
  f.engine.Frame();
  f.controller.status = GameStatus::SKILL_TIME;
  f.engine.Frame();
  // The flag stays up at normal speed: the slow motion is suspended, not finished, which is why it
  // can resume below.
  EXPECT_TRUE(u->m_isSlowMotion);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  f.controller.status = GameStatus::GAME;
  f.engine.Frame();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.004f);
  f.RunSeconds(2.0);
  EXPECT_FALSE(u->m_isSlowMotion);
}

TEST(SkillSlowMotion, CutShortRestoresScaleAndStep) {
  SkillFixture f;
  CSkillTarget* u = f.Unit(true, 0.0f);
  u->StartRoutine("SlowMotion");
  f.engine.Frame();
  // The new order ends the routine before its own restore is reached. The checks follow without a
  // frame, so the speed must be back by the time this call returns.
  u->GoToPosition(engine::Vec3(-3.0f, 0, 0));
  EXPECT_FALSE(u->m_isSlowMotion);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

// Time scale and physics step are global, so a unit that leaves while slowed would otherwise slow
// the whole battle.
TEST(SkillSlowMotion, UnitSwitchedOffMidWayLeavesNormalSpeed) {
  SkillFixture f;
  CSkillTarget* u = f.Unit(true, 0.0f);
  u->StartRoutine("SlowMotion");
  f.engine.Frame();
  u->gameObject().SetActive(false);  // released while slowed
  f.RunSeconds(1.0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

// ---------------------------------------------------------------------------------------------
// Automatic casting

struct AutoRun {
  SkillFixture f;
  CSkillTarget* u;
  // The unit is created from the fixture, so f must stay declared before u: members are
  // initialised in the order of declaration.
  AutoRun(bool isTeam, HeroInfo h = MakeHero()) : u(f.Unit(isTeam, isTeam ? -2.0f : 2.0f, h)) {
    f.controller.defaultRoll = 0.0f;  // no delay unless a test says otherwise
    // This cost of 10 is what the mana pools in the tests below are measured against.
    u->m_nSkillMana = 10;
    u->m_fSkillCoolTime = 0.0f;
    // The flag starts lowered so that a test can see an attempt raise it.
    u->m_isAutoSkillStart = false;
  }
  // Starts the routine and lets time pass. The default 0.1 s is enough only because the fixture's
  // roll of 0 removes the delay.
  void Attempt(double seconds = 0.1) {
    u->StartRoutine(u->DoAutoSkill());
    f.RunSeconds(seconds);
  }
};

TEST(SkillAuto, DelayByStageType) {
  for (const auto& [stage, length] :
       {std::pair{StageType::ARENA, 0.7f}, std::pair{StageType::SKY_ARENA, 0.7f}, std::pair{StageType::AWAR, 0.7f},
        std::pair{StageType::FMATCH, 0.7f}, std::pair{StageType::SANC, 0.7f}, std::pair{StageType::NORMAL, 3.0f},
        std::pair{StageType::RAID, 3.0f}}) {
    AutoRun r(false);
    r.f.controller.stage = stage;
    // A full pool rules out a refusal for lack of mana, so an empty cast list can only mean that
    // the delay is still running.
    r.f.controller.manaDefender = 100;
    // A roll of 1 gives the full delay. For 0.7 s, nothing is cast after 0.6 s and one cast has
    // been made after 0.8 s.
    r.f.controller.rolls = {1.0f};
    r.Attempt(length - 0.1f);
    EXPECT_TRUE(r.f.handOver.casts.empty()) << static_cast<int>(stage);
    // The flag must not rise while the delay runs, only once the attempt itself is made.
    EXPECT_FALSE(r.u->m_isAutoSkillStart);
    r.f.RunSeconds(0.2);
    EXPECT_EQ(r.f.handOver.casts.size(), 1u) << static_cast<int>(stage);
    EXPECT_TRUE(r.u->m_isAutoSkillStart);
  }
}

// Both directions are needed: 10 x 1.25 = 12.5 costs 12, which rounding up would refuse from a
// pool of 12, and 5 x 1.5 = 7.5 costs 8, which cutting off the fraction would allow from a pool of
// 7.
TEST(SkillAuto, CostRoundsHalfToEven) {
  struct Case {
    int mana;
    float factor;
    int pool;
    bool casts;
  };
  const Case cases[] = {{10, 1.25f, 12, true}, {10, 1.25f, 11, false}, {5, 1.5f, 8, true}, {5, 1.5f, 7, false}};
  for (const Case& c : cases) {
    AutoRun r(true);
    r.f.controller.autoSkill = true;
    r.u->m_nSkillMana = c.mana;
    r.u->m_fSkillManaCostFactor = c.factor;
    r.f.controller.mana = c.pool;
    r.Attempt();
    EXPECT_EQ(r.f.handOver.casts.size(), c.casts ? 1u : 0u) << c.mana << " x " << c.factor << " from " << c.pool;
    EXPECT_TRUE(r.u->m_isAutoSkillStart);  // a refusal leaves the flag for the next attempt
  }
}

TEST(SkillAuto, SideRules) {
  struct Case {
    bool isTeam;
    UnitType kind;
    bool autoSwitch;
    StageType stage;
    // Goes to the unit's own side only. With a cost of 10, a pool of 0 cannot pay and a pool of 10
    // just does.
    int pool;
    bool casts;
  };
  const Case cases[] = {
      {true, UnitType::BT, false, StageType::NORMAL, 100, true},  // a tower casts with auto off
      {true, UnitType::A, false, StageType::NORMAL, 100, false},  // other heroes do not
      {true, UnitType::A, true, StageType::NORMAL, 100, true},
      {false, UnitType::A, false, StageType::NORMAL, 0, true},  // story enemies pay nothing
      {false, UnitType::A, false, StageType::PVP, 0, false},    // duel enemies need mana
      {false, UnitType::A, false, StageType::PVP, 10, true},
  };
  for (const Case& c : cases) {
    HeroInfo h = MakeHero();
    // The kind has to be in the hero's data before AutoRun is built, because its constructor
    // creates the unit from that data.
    h.nUnitType = c.kind;
    AutoRun r(c.isTeam, h);
    r.f.controller.autoSkill = c.autoSwitch;
    r.f.controller.stage = c.stage;
    (c.isTeam ? r.f.controller.mana : r.f.controller.manaDefender) = c.pool;
    r.Attempt();
    EXPECT_EQ(r.f.handOver.casts.size(), c.casts ? 1u : 0u)
        << c.isTeam << " " << static_cast<int>(c.kind) << " " << static_cast<int>(c.stage);
  }
}

// The raised flag shows that the attempt was really made, so the empty cast list is a refusal by
// the cool down and not a delay still running.
TEST(SkillAuto, CoolingDownRefusesAndKeepsTheFlag) {
  AutoRun r(false);
  r.u->m_fSkillCoolTime = 5.0f;
  r.Attempt();
  EXPECT_TRUE(r.f.handOver.casts.empty());
  EXPECT_TRUE(r.u->m_isAutoSkillStart);
}

}  // namespace
