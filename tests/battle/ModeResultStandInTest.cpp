// The stand-in battles of the result screens: the controller's end routine opens the mode's
// screen with the sample sides (the guild war with the sandbox's answer to its result post), and
// the unattended screen leaves for the lobby through the controller at time scale 1.
#include <gtest/gtest.h>

#include "battle/hud/results/FMatchResultDetail.h"
#include "battle/hud/results/GuildWarResultDetail.h"
#include "battle/hud/results/MemoryResultDetail.h"
#include "battle/hud/results/ModeResultStandIn.h"
#include "battle/hud/results/RaidResultDetail.h"
#include "core/base/AutoAnswer.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

// Keeps the automatic answers switched on for one scope. The destructor runs on a failed ASSERT's
// early return too, so the global flag can't leak into a later test. It resets the flag to false,
// not to its earlier value, so these scopes must not be nested.
struct Unattended {
  Unattended() { tavrik::AutoAnswer::enabled = true; }
  ~Unattended() { tavrik::AutoAnswer::enabled = false; }
};

TEST(ModeResultStandIn, EachEndRoutineOpensItsScreenWhichLeavesForTheLobbyAtSpeedOne) {
  for (const char* kind : {"memory", "raid", "fmatch"}) {
    controller_test::ControllerFixture f;
    Unattended unattended;
    // A static outlives each fixture, so it is set again for every kind instead of relying on what
    // an earlier test left.
    CResultStandInController::s_isHold = false;
    f.engine.scenes().Register("LoadingScene", [] {});
    RegisterResultStandInScenes(f.engine.scenes());
    ASSERT_FALSE(ResultStandInScene(kind).empty()) << kind;
    f.engine.scenes().LoadScene(ResultStandInScene(kind));
    // The requested scene's objects are looked up only after one frame has run.
    f.engine.Frame();
    engine::GameObject* o = engine::GameObject::FindWithTag("GameController");
    ASSERT_NE(o, nullptr) << kind;
    auto* c = o->GetComponent<CResultStandInController>();
    ASSERT_NE(c, nullptr) << kind;
    EXPECT_FALSE(c->i_objResult->activeSelf()) << kind;
    // Steps frames until the condition holds. The limit counts 1/30 per frame whatever the time
    // scale, so 2.0 allows about 60 frames. Asking done() again at the end counts a condition met
    // by the last frame.
    auto run = [&](double seconds, auto done) {
      for (double t = 0; t < seconds && !done(); t += 1.0 / 30.0) f.engine.Frame();
      return done();
    };
    ASSERT_TRUE(run(2.0, [&] { return c->i_objResult->activeSelf(); })) << kind;
    EXPECT_FALSE(CGameManager::Instance().m_playerInfoData.heroList.empty()) << kind;
    // The lookup gives null for a result object without this component, so these checks are
    // skipped for such kinds.
    if (auto* raid = c->i_objResult->GetComponent<RaidResultDetail>()) {
      EXPECT_FALSE(raid->m_bossHP.isCleared);
      EXPECT_GT(raid->m_bossHP.nLeft, 0);
    }
    // Raised on purpose: if the scale stayed at 1, the check below could not show that leaving the
    // battle resets it.
    engine::Time::SetTimeScale(10.0f);
    ASSERT_TRUE(run(40.0, [&] { return c->IsExiting(); })) << kind;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << kind;
    EXPECT_EQ(CGameManager::Instance().m_strNextScene, "LobbyScene") << kind;
  }
  EXPECT_TRUE(ResultStandInScene("arena").empty());
}

TEST(ModeResultStandIn, TheGuildWarShowsTheSandboxsAnswerToItsResultPost) {
  controller_test::ControllerFixture f;
  testsupport::SandboxWorld world;
  ASSERT_TRUE(world.Start());
  world.SignIn();
  Unattended unattended;
  CResultStandInController::s_isHold = false;
  f.engine.scenes().Register("LoadingScene", [] {});
  RegisterResultStandInScenes(f.engine.scenes());
  f.engine.scenes().LoadScene(ResultStandInScene("guildwar"));
  f.engine.Frame();
  auto* c = engine::GameObject::FindWithTag("GameController")->GetComponent<CResultStandInController>();
  ASSERT_NE(c, nullptr);
  auto* screen = c->i_objResult->GetComponent<GuildWarResultDetail>();
  // Waits for the screen to finish rather than merely to open, because the answer and the crown
  // sprites are read straight after.
  ASSERT_TRUE(world.RunUntil(
      f.engine, [&] { return screen->m_bFinish; }, 60.0, 1.0 / 30.0));
  // The attack from floor 1 reported three crowns; the sandbox answered them.
  EXPECT_TRUE(screen->m_answer.isWin);
  EXPECT_EQ(screen->m_answer.nCrown, 3);
  for (auto* crown : screen->i_spriteCrowns) EXPECT_EQ(crown->spriteName(), "guildwar_crown_a");
  for (auto* crown : screen->i_spriteEnemyCrowns) EXPECT_EQ(crown->spriteName(), "guildwar_crown_b");
  ASSERT_TRUE(world.RunUntil(
      f.engine, [&] { return c->IsExiting(); }, 30.0, 1.0 / 30.0));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(CGameManager::Instance().m_strNextScene, "LobbyScene");
}

}  // namespace
