// The four unit kinds fighting headless on the virtual clock at 30 frames a second: melee,
// passive melee, ranged (arrows and bolts) and support (heals and healing shots) heroes against
// the same line-up, with their shots flying, striking and going back to a pool that reuses them.
// Reports simulated seconds per real second (sim_s_per_s) and the cost of one unit in one frame
// (ns_per_unit_frame) at 10 and 40 a side; BM_KindsPerUnitCostAt40Against10 measures both sizes
// in turns and prints their ratio; BM_KindsFightSameStretch plays a fixed 300 seconds at each
// size for counted instructions. The controller is the test port (side lists, chance rolls).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include "battle/kinds/CMeleeHeroScript.h"
#include "battle/kinds/CPassiveMeleeHeroScript.h"
#include "battle/kinds/CRangedHeroScript.h"
#include "battle/kinds/CSupportHeroScript.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "support/battle/BattleFakes.h"

using namespace battle_test;

namespace {

constexpr int kFramesPerSecond = 30;

// A pool that hands returned shots out again; every effect key shares one object.
class ReusingPool : public IUnitPool {
 public:
  engine::GameObject* GetObject(const std::string& key) override {
    auto& freeList = free_[key];
    if (!freeList.empty()) {
      engine::GameObject* o = freeList.back();
      freeList.pop_back();
      return o;
    }
    const bool straight = key.rfind("arrow", 0) == 0 || key == "heal_att";
    const bool magic = key.rfind("magic_", 0) == 0 && key.size() == 11;  // "magic_f_att" ...
    if (!straight && !magic) {
      auto& shared = effects_[key];
      if (!shared) shared = engine::GameObject::Create(key);
      return shared;
    }
    engine::GameObject* o = engine::GameObject::Create(key);
    if (straight) o->AddComponent<CShotObjScript>();
    else o->AddComponent<CMagicShotObjScript>();
    o->SetActive(false);
    return o;
  }
  void ReturnObject(engine::GameObject* o) override {
    o->SetActive(false);
    free_[o->name()].push_back(o);
  }

 private:
  std::map<std::string, std::vector<engine::GameObject*>> free_;
  std::map<std::string, engine::GameObject*> effects_;
};

struct KindsFight {
  ReusingPool pool;  // outlives the fixture's engine, whose objects reach it while shutting down
  std::unique_ptr<BattleFixture> f = std::make_unique<BattleFixture>();

  template <class Kind>
  void Spawn(HeroInfo h, bool isTeam, float x, int index) {
    Kind* u = f->Spawn<Kind>(h, isTeam, x, index);
    u->SetLinks(&f->controller, &f->hud, &pool, u->i_objCharacter);
  }
};

// Both sides the same mix, lined up facing each other and run into the fight.
std::unique_ptr<KindsFight> LineUp(int perSide) {
  auto k = std::make_unique<KindsFight>();
  const float spacing = std::min(0.8f, 17.0f / static_cast<float>(perSide));
  for (int side = 0; side < 2; ++side) {
    const bool isTeam = side == 0;
    for (int i = 0; i < perSide; ++i) {
      const float x = (isTeam ? -1.0f : 1.0f) * (2.0f + spacing * static_cast<float>(i));
      HeroInfo h = MakeHero(2000000000, 10);
      h.fAttackRange = 1.0f;
      switch (i % 5) {
        case 0: k->Spawn<CMeleeHeroScript>(h, isTeam, x, i); break;
        case 1: k->Spawn<CPassiveMeleeHeroScript>(h, isTeam, x, i); break;
        case 2:
          h.nUnitType = UnitType::C;
          h.fAttackDistance = 5.0f;
          k->Spawn<CRangedHeroScript>(h, isTeam, x, i);
          break;
        case 3:
          h.nUnitType = UnitType::E;
          h.fAttackDistance = 5.0f;
          k->Spawn<CRangedHeroScript>(h, isTeam, x, i);
          break;
        default:
          h.nUnitType = UnitType::D;
          h.fAttackDistance = 5.0f;
          k->Spawn<CSupportHeroScript>(h, isTeam, x, i);
          break;
      }
    }
  }
  k->f->RunSeconds(2.0);
  return k;
}

[[gnu::noipa]] void RunOneSecond(BattleFixture& f) {
  for (int i = 0; i < kFramesPerSecond; ++i) f.engine.Frame();
}

}  // namespace

static void BM_KindsFight(benchmark::State& state) {
  const int perSide = static_cast<int>(state.range(0));
  auto k = LineUp(perSide);
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) RunOneSecond(*k->f);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double iterations = static_cast<double>(state.iterations());
  state.counters["sim_s_per_s"] = benchmark::Counter(iterations, benchmark::Counter::kIsRate);
  state.counters["ns_per_unit_frame"] = seconds * 1e9 / (iterations * kFramesPerSecond * 2.0 * perSide);
}
BENCHMARK(BM_KindsFight)->ArgName("per_side")->Arg(10)->Arg(40)->Unit(benchmark::kMicrosecond);
// The same 300 game seconds after the line-up at both sizes, for counted instructions: the cost
// of a second changes as a fight goes on (10 v 10 grows dearer, 40 v 40 cheaper), so sizes
// compared over different stretches of their fights differ by that as well. Under callgrind,
// collect RunOneSecond and divide by 300 x 30 frames x the units:
// `valgrind --tool=callgrind --toggle-collect='(anonymous namespace)::RunOneSecond*'
//  build/bench/battle_kinds --benchmark_filter=KindsFightSameStretch/per_side:40`.
BENCHMARK(BM_KindsFight)
    ->Name("BM_KindsFightSameStretch")
    ->ArgName("per_side")
    ->Arg(10)
    ->Arg(40)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

static void BM_KindsPerUnitCostAt40Against10(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  auto small = LineUp(10);
  auto large = LineUp(40);
  double smallSeconds = 0.0, largeSeconds = 0.0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    RunOneSecond(*small->f);
    const auto t1 = Clock::now();
    RunOneSecond(*large->f);
    const auto t2 = Clock::now();
    smallSeconds += std::chrono::duration<double>(t1 - t0).count();
    largeSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  const double frames = static_cast<double>(state.iterations()) * kFramesPerSecond;
  const double ns10 = smallSeconds * 1e9 / (frames * 20.0);
  const double ns40 = largeSeconds * 1e9 / (frames * 80.0);
  state.counters["ns_10v10"] = ns10;
  state.counters["ns_40v40"] = ns40;
  state.counters["ratio"] = ns10 > 0.0 ? ns40 / ns10 : 0.0;
}
BENCHMARK(BM_KindsPerUnitCostAt40Against10)->Unit(benchmark::kMillisecond);
