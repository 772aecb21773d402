// The duel modes' stand-in battle against the sandbox: each mode's end routine reports the
// outcome, the sandbox's answer opens the mode's result screen, and the screen's way out leaves
// for the lobby through OnClickQuitButton at time scale 1.
#include <gtest/gtest.h>

#include "battle/hud/results/AWarResultDetail.h"
#include "battle/hud/results/ArenaResultDetail.h"
#include "battle/hud/results/DuelResultStandIn.h"
#include "battle/hud/results/PVPResultDetail.h"
#include "battle/hud/results/SancResultDetail.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "support/GlobalState.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using Mode = DuelResultStandIn::Mode;

// A complete battle scene against the sandbox at 30 frames a second with a fixed seed. Global
// state is reset on both sides of its life, because the scene writes to shared objects such as
// CGameManager and CUserData, and a later case would otherwise inherit the ladder values of an
// earlier one.
struct StandIn {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
  testsupport::SandboxWorld world;
  DuelResultStandIn* c = nullptr;
  StandIn() { testsupport::ResetGlobalState(); }
  ~StandIn() { testsupport::ResetGlobalState(); }
  // Starts the sandbox and signs in before the scene is built, since the scene's result comes from
  // the sandbox's answer. It then runs frames until a result screen exists. False means the
  // sandbox did not start, the controller was not found, or no screen came within 10 s.
  bool Open(Mode mode, int outcome) {
    if (!world.Start()) return false;
    world.SignIn();
    BuildDuelResultScene(mode, outcome);
    c = engine::GameObject::FindWithTag("GameController")->GetComponent<DuelResultStandIn>();
    return c && world.RunUntil(
                    engine, [this] { return c->Screen() != nullptr; }, 10.0, 1.0 / 30.0);
  }
  bool Leaving() const { return CGameManager::Instance().NextScene() == "LobbyScene"; }
};

TEST(DuelResultStandIn, EachModeEndsInItsScreenAndLeavesForTheLobbyAtSpeedOne) {
  for (Mode mode : {Mode::ARENA, Mode::AWAR, Mode::SANC, Mode::PVP}) {
    for (int outcome : {0, 1}) {
      // A new world for each pairing of mode and outcome, so no ladder progress carries over.
      StandIn k;
      ASSERT_TRUE(k.Open(mode, outcome)) << DuelResultStandIn::ModeName(mode) << " " << outcome;
      std::function<void()> next;
      // Stays null for PVP, which has no Next panel here. The wait below returns on that mode's
      // status before it would use the pointer.
      engine::GameObject* panel = nullptr;
      switch (mode) {
        case Mode::ARENA:
          panel = k.c->i_arena->i_objNextPanel;
          next = [&] { k.c->i_arena->OnClickNext(); };
          // Outcome 0 is the win and 1 the loss, so the victory object must be active for 0 alone.
          EXPECT_EQ(k.c->i_arena->i_objVictory->activeSelf(), outcome == 0);
          break;
        case Mode::AWAR:
          panel = k.c->i_awar->i_objNextPanel;
          next = [&] { k.c->i_awar->OnClickNext(); };
          EXPECT_EQ(k.c->i_awar->i_objWin->activeSelf(), outcome == 0);
          break;
        case Mode::SANC:
          panel = k.c->i_sanc->i_objNextPanel;
          next = [&] { k.c->i_sanc->OnClickNext(); };
          EXPECT_EQ(k.c->i_sanc->i_objVictory->activeSelf(), outcome == 0);
          break;
        case Mode::PVP:
          next = [&] { k.c->i_pvp->OnClickNext(); };
          EXPECT_EQ(k.c->i_pvp->i_objVictory->activeSelf(), outcome == 0);
          break;
      }
      // Until the way out shows, speed it up the way a player would.
      ASSERT_TRUE(k.world.RunUntil(
          k.engine,
          [&] {
            if (mode == Mode::PVP) return k.c->i_pvp->m_nStatus == 2;
            // A popup is closed in whichever frame it appears, because it comes before the way out
            // and the wait would otherwise run into its 20 s limit.
            if (mode == Mode::SANC && k.c->i_sanc->i_objPopup->activeSelf()) k.c->i_sanc->OnClickPopupClose();
            if (mode == Mode::AWAR && k.c->i_awar->i_objPopup->activeSelf()) k.c->i_awar->OnClickPopupClose();
            // The war's Next panel may show while its point count still runs.
            if (mode == Mode::AWAR && k.c->i_awar->m_nStatus == 1) return false;
            return panel->activeSelf();
          },
          20.0, 1.0 / 30.0))
          << DuelResultStandIn::ModeName(mode);
      // A raised speed is set just before leaving, so the check for scale 1 proves that the exit
      // resets it and does not merely find it unchanged.
      engine::Time::SetTimeScale(5.0f);
      next();
      EXPECT_TRUE(k.Leaving()) << DuelResultStandIn::ModeName(mode);
      EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
  }
}

TEST(DuelResultStandIn, TheSandboxMovesTheLadderByItsOwnRule) {
  {
    StandIn k;
    ASSERT_TRUE(k.Open(Mode::PVP, 0));
    EXPECT_EQ(k.c->i_pvp->m_nCoins, 300);
    EXPECT_EQ(k.c->i_pvp->m_nItems, 2);
    EXPECT_EQ(k.c->i_pvp->i_labelGetPoints->text(), "10");
  }
  {
    StandIn s;
    ASSERT_TRUE(s.Open(Mode::SANC, 1));
    EXPECT_EQ(s.c->i_sanc->m_nCurPoint, 0);  // a fresh ladder does not fall below 0
    EXPECT_EQ(s.c->i_sanc->i_labelGetPoint->text(), "0");
  }
  {
    StandIn a;
    ASSERT_TRUE(a.Open(Mode::ARENA, 0));
    EXPECT_EQ(a.c->i_arena->i_labelGrade->text(), "10");          // the grade before the battle first
    EXPECT_EQ(CUserData::Instance().userInfoData.nArenaStar, 1);  // the model takes the new stars
  }
  {
    StandIn w;
    ASSERT_TRUE(w.Open(Mode::SANC, 0));
    EXPECT_EQ(CUserData::Instance().userInfoData.nSancPoint, 0);  // not while the count reads it
    ASSERT_TRUE(w.world.RunUntil(
        w.engine, [&] { return w.c->i_sanc->m_nStatus == 2; }, 10.0, 1.0 / 30.0));
    // The condition is never true, so this simply lets 0.1 s pass. The new total is written to the
    // model only after the count has finished: 0 while it runs, 25 afterwards.
    w.world.RunUntil(
        w.engine, [] { return false; }, 0.1, 1.0 / 30.0);
    EXPECT_EQ(CUserData::Instance().userInfoData.nSancPoint, 25);
  }
}

TEST(DuelResultStandIn, ModeNames) {
  // Turning each name back into its mode keeps the two functions in step; a name that belongs to
  // no mode gives an empty optional.
  for (Mode mode : {Mode::ARENA, Mode::AWAR, Mode::SANC, Mode::PVP})
    EXPECT_EQ(DuelResultStandIn::ParseMode(DuelResultStandIn::ModeName(mode)), mode);
  EXPECT_FALSE(DuelResultStandIn::ParseMode("RAID").has_value());
}

}  // namespace
