// A whole 5-against-5 battle with automatic casts on both sides through the battle's own
// hand-over: it runs to its end, both sides cast, and afterwards nothing of a cast runs on.
#include <gtest/gtest.h>

#include "SkillDeliveryFakes.h"

using namespace battle_test;

namespace {

// A reference that no longer holds a unit, a switched off object and a unit in Die all count as
// fallen, so an empty side gives false. The reference is tested first because the other two checks
// go through it.
bool AnyStanding(const UnitList& side) {
  for (const auto& r : side)
    if (r && r->gameObject().activeInHierarchy() && r->State() != AIState::Die) return true;
  return false;
}

TEST(SkillBattle, FiveAgainstFiveWithAutoCastsRunsToItsEnd) {
  SkillFixture f;
  // The order matters: the battle's own hand-over is fetched while nothing is installed, and only
  // then does the fixture's recorder go back in front of it. Fetched with the recorder installed,
  // it would be the recorder itself, forwarding to itself without end.
  f.handOver.forward = nullptr;
  ISkillHandOver::Install(nullptr);
  ISkillHandOver& battle = ISkillHandOver::Current();
  f.handOver.forward = &battle;
  ISkillHandOver::Install(&f.handOver);
  f.controller.status = GameStatus::GAME;
  f.controller.autoSkill = true;
  const SkillType team[] = {SkillType::DASH_A, SkillType::ENEMY_R_5, SkillType::ATTACK_3, SkillType::TEAM_ALL,
                            SkillType::ENEMY_ALL_PLUS_1W};
  const SkillType enemy[] = {SkillType::ENEMY_1W, SkillType::DASH_B, SkillType::ENEMY_ALL, SkillType::DASH_H,
                             SkillType::HEAL_N_ATTACK};
  // These raw pointers are read again after the battle, so a fallen unit's object must still exist
  // then.
  std::vector<CSkillFighter*> units;
  for (int i = 0; i < 5; ++i) {
    for (bool isTeam : {true, false}) {
      HeroInfo h = MakeHero(isTeam ? 3000 : 2600, 100);
      auto s = MakeSkill(isTeam ? team[i] : enemy[i], 100 + i);
      s->fCoolTime = s->fEnemyCoolTime = 4.0f;
      h.activeSkillInfo = s;
      h.nActiveSkillLevel = 1;
      // The sides mirror each other around 0: i = 0 stands at -2 and 2, i = 4 at -5.2 and 5.2.
      CSkillFighter* u = f.Spawn<CSkillFighter>(h, isTeam, (isTeam ? -2.0f : 2.0f) * (1.0f + 0.4f * i), i);
      u->m_isSkill = true;
      units.push_back(u);
    }
  }
  int frames = 0;
  // The cap of 18000 frames turns a stalemate into a failure instead of a hang.
  while (AnyStanding(f.controller.team) && AnyStanding(f.controller.enemy) && frames < 30 * 600) {
    f.engine.Frame();
    ++frames;
  }
  ASSERT_LT(frames, 30 * 600) << "the battle never ended";
  int teamCasts = 0, enemyCasts = 0;
  for (CAIBaseScript* c : f.handOver.casts) (c->m_isTeam ? teamCasts : enemyCasts) += 1;
  EXPECT_GT(teamCasts, 0);
  EXPECT_GT(enemyCasts, 0);
  // The end: the survivors win or lose, the dead stay down; nothing of a cast goes on.
  const bool teamWon = AnyStanding(f.controller.team);
  for (CSkillFighter* u : units) {
    if (!u->gameObject().activeInHierarchy() || u->State() == AIState::Die) continue;
    (u->m_isTeam == teamWon) ? u->Victory() : u->Lose();
  }
  f.controller.status = GameStatus::GAMEOVER;
  // Counted after the survivors' last calls, so only what comes during the following five seconds
  // is late.
  const std::size_t hits = f.handOver.hits.size(), casts = f.handOver.casts.size();
  f.RunSeconds(5.0);
  EXPECT_EQ(f.handOver.hits.size(), hits);
  // Has turns only if the check above failed, and then describes each late hit.
  for (std::size_t i = hits; i < f.handOver.hits.size(); ++i) {
    const auto& h = f.handOver.hits[i];
    ADD_FAILURE() << "late hit by " << h.attacker->m_isTeam << " state " << static_cast<int>(h.attacker->State())
                  << " active " << h.attacker->gameObject().activeInHierarchy() << " type "
                  << static_cast<int>(h.attacker->m_currentSkillInfo->nSkillType) << " at " << h.time;
  }
  EXPECT_EQ(f.handOver.casts.size(), casts);
  for (std::size_t i = casts; i < f.handOver.casts.size(); ++i)
    ADD_FAILURE() << "late cast by " << f.handOver.casts[i]->m_isTeam << " state "
                  << static_cast<int>(f.handOver.casts[i]->State());
  for (CSkillFighter* u : units) EXPECT_FALSE(u->m_isSlowMotion);
  // Time settings are shared by the whole engine, so a slowdown left behind by a cast would show
  // here.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

}  // namespace
