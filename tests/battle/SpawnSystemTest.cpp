// The battle's named pool: the prefill table, allocation and refill rules, last in first out,
// keys without a pool, double returns, and the one-shot effects that return themselves.
#include <gtest/gtest.h>

#include "battle/controller/CGameSpawnSystem.h"
#include "battle/shots/EffectAutoReturnFreePool.h"
#include "battle/unit/CAIBaseScript.h"
#include "engine/render/Effects.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::LogCatcher;
using engine::GameObject;

struct PoolFixture {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 3}};
  CGameSpawnSystem* pool = nullptr;
  explicit PoolFixture(bool prefill = false) {
    CGameSpawnSystem::SetPrefillForNextPool(prefill);
    pool = GameObject::Create("GameSpawnSystem")->AddComponent<CGameSpawnSystem>();
  }
  void RunSeconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 30.0 + 0.5); ++i) engine.Frame();
  }
};

TEST(SpawnSystem, FillsThePrefillTableInOrderAndUnitsArePooledUnits) {
  PoolFixture f(true);
  const auto& table = CGameSpawnSystem::PrefillTable();
  ASSERT_EQ(table.size(), 6u + 13u + 6u + 18u + 2u + 15u + 4u + 15u + 2u + 1u + 2u + 1u);
  EXPECT_STREQ(table.front().key, "SupportHero");
  EXPECT_STREQ(table.back().key, "raid_potion");
  int total = 0;
  for (const auto& p : table) {
    EXPECT_EQ(f.pool->FreeCount(p.key), p.count) << p.key;
    total += p.count;
  }
  EXPECT_EQ(f.pool->CreatedCount(), total);
  EXPECT_EQ(CGameSpawnSystem::Instance(), f.pool);

  GameObject* unit = f.pool->GetObject("Dragon");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->name(), "Dragon");
  EXPECT_FALSE(unit->activeSelf());
  EXPECT_EQ(unit->transform().parent(), &f.pool->transform());
  EXPECT_NE(unit->GetComponent<CAIBaseScript>(), nullptr);
  GameObject* potion = f.pool->GetObject("game_hp");
  ASSERT_NE(potion, nullptr);
  EXPECT_TRUE(potion->CompareTag("InGameItem"));
}

TEST(SpawnSystem, AllocationRefillAndLastInFirstOut) {
  PoolFixture f;
  f.pool->AllocateObj("attack_fire", ASSETPATH::EFFECT_COMMON, 3);
  EXPECT_EQ(f.pool->FreeCount("attack_fire"), 3);
  // A count of at least the free count adds exactly that many; a smaller one adds none.
  f.pool->AllocateObj("attack_fire", ASSETPATH::EFFECT_COMMON, 3);
  EXPECT_EQ(f.pool->FreeCount("attack_fire"), 6);
  f.pool->AllocateObj("attack_fire", ASSETPATH::EFFECT_COMMON, 2);
  EXPECT_EQ(f.pool->FreeCount("attack_fire"), 6);

  // Running dry refills by the first count (3), never one object.
  for (int i = 0; i < 7; ++i) ASSERT_NE(f.pool->GetObject("attack_fire"), nullptr);
  EXPECT_EQ(f.pool->CreatedCount(), 9);
  EXPECT_EQ(f.pool->FreeCount("attack_fire"), 2);

  GameObject* a = f.pool->GetObject("attack_fire");
  a->SetActive(false);
  f.pool->ReturnObject(a);
  EXPECT_EQ(f.pool->GetObject("attack_fire"), a);
}

TEST(SpawnSystem, KeysWithoutAPoolGiveNothingAndAreLoggedOnce) {
  LogCatcher log;
  PoolFixture f;
  EXPECT_EQ(f.pool->GetObject("075_c"), nullptr);
  EXPECT_EQ(f.pool->GetObject("075_c"), nullptr);
  EXPECT_EQ(log.Count("no pool '075_c'"), 1);

  // An object whose name has no pool is not taken in.
  GameObject* stray = GameObject::Create("075_c");
  f.pool->ReturnObject(stray);
  EXPECT_FALSE(f.pool->HasPool("075_c"));

  // Names from tables: only plain ones are looked up; a unit kind without a template has none.
  for (const char* bad : {"../HERO/MeleeHero", "a/b", "x;y", ""}) {
    f.pool->AllocateObj(bad, ASSETPATH::EFFECT_COMMON, 2);
    EXPECT_FALSE(f.pool->HasPool(bad)) << bad;
    EXPECT_EQ(f.pool->GetObject(bad), nullptr);
  }
  f.pool->AllocateObj("NoSuchHero", ASSETPATH::HERO, 2);
  EXPECT_FALSE(f.pool->HasPool("NoSuchHero"));
  EXPECT_GE(log.Count("not found"), 5);

  // A pool of count 0 is empty and refills nothing: no object, no failure.
  f.pool->AllocateObj("heal", ASSETPATH::EFFECT_WEAPON, 0);
  EXPECT_TRUE(f.pool->HasPool("heal"));
  EXPECT_EQ(f.pool->GetObject("heal"), nullptr);
}

TEST(SpawnSystem, AnObjectReturnedTwiceIsHandedOutOnce) {
  PoolFixture f;
  f.pool->AllocateObj("stun", ASSETPATH::EFFECT_COMMON, 2);
  GameObject* a = f.pool->GetObject("stun");
  a->SetActive(false);
  f.pool->ReturnObject(a);
#ifdef NDEBUG
  f.pool->ReturnObject(a);
  EXPECT_EQ(f.pool->FreeCount("stun"), 2);
  EXPECT_EQ(f.pool->GetObject("stun"), a);
  EXPECT_NE(f.pool->GetObject("stun"), a);
#else
  EXPECT_DEATH(f.pool->ReturnObject(a), "twice");
#endif
}

TEST(SpawnSystem, OneShotEffectsReturnThemselvesAfterTheirUnpausedDuration) {
  PoolFixture f;
  f.pool->AllocateObj("attack_ice", ASSETPATH::EFFECT_COMMON, 1);  // one-shot, 1 s
  f.pool->AllocateObj("freeze", ASSETPATH::EFFECT_COMMON, 1);      // looping
  GameObject* hit = f.pool->GetObject("attack_ice");
  GameObject* status = f.pool->GetObject("freeze");
  hit->SetActive(true);
  status->SetActive(true);
  auto* ret = hit->GetComponent<EffectAutoReturnFreePool>();
  ASSERT_NE(ret, nullptr);
  EXPECT_TRUE(ret->m_isAutoDestory);

  f.RunSeconds(0.5);
  EXPECT_TRUE(hit->activeSelf());
  // Paused, it keeps its remaining time however long the pause lasts.
  hit->SendMessage("PauseAll", engine::Value(true));
  status->SendMessage("PauseAll", engine::Value(true));
  f.RunSeconds(3.0);
  EXPECT_TRUE(hit->activeSelf());
  EXPECT_NEAR(ret->m_fDestoryTime, 0.5f, 0.05f);
  hit->SendMessage("PauseAll", engine::Value(false));
  f.RunSeconds(0.4);
  EXPECT_TRUE(hit->activeSelf());
  f.RunSeconds(0.3);
  EXPECT_FALSE(hit->activeSelf());
  EXPECT_EQ(f.pool->FreeCount("attack_ice"), 1);
  EXPECT_EQ(f.pool->GetObject("attack_ice"), hit);

  // A looping effect never returns itself.
  status->SendMessage("PauseAll", engine::Value(false));
  f.RunSeconds(10.0);
  EXPECT_TRUE(status->activeSelf());
  EXPECT_EQ(f.pool->FreeCount("freeze"), 0);
}

TEST(SpawnSystem, AnEffectThatWasNotPlayingAtThePauseIsNotResumed) {
  PoolFixture f;
  f.pool->AllocateObj("attack_wood", ASSETPATH::EFFECT_COMMON, 1);
  GameObject* hit = f.pool->GetObject("attack_wood");
  hit->SetActive(true);
  auto* particles = hit->GetComponent<engine::render::ParticleSystem>();
  particles->Stop();
  hit->SendMessage("PauseAll", engine::Value(true));
  hit->SendMessage("PauseAll", engine::Value(false));
  EXPECT_FALSE(particles->isPlaying());
  // Its particles are gone, so it goes back at the next physics step.
  f.RunSeconds(0.1);
  EXPECT_FALSE(hit->activeSelf());
}

}  // namespace
