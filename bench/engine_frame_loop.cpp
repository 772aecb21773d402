// Frame-loop costs with many components: the per-component cost of a frame (Update and the
// other per-frame callbacks) and the cost of resuming one routine.
#include <benchmark/benchmark.h>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"

namespace {

class Ticker : public engine::Component {
  ENGINE_COMPONENT(Ticker, engine::Component)
 public:
  int ticks = 0;
  engine::Routine Loop() {
    for (;;) {
      ++ticks;
      co_await engine::NextFrame();
    }
  }

 protected:
  void Update() override { ++ticks; }
};

constexpr int kComponents = 10'000;

// One frame with 10,000 updating components and no routine; items are component updates.
void BM_ComponentUpdate(benchmark::State& state) {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0}};
  for (int i = 0; i < kComponents / 10; ++i) {
    engine::GameObject* o = engine::GameObject::Create("o");
    for (int j = 0; j < 10; ++j) o->AddComponent<Ticker>();
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_ComponentUpdate)->Unit(benchmark::kMicrosecond);

// The same frame with each component also running one routine that waits a frame each time;
// the difference to the frame above is the routine resume cost.
void BM_RoutineResume(benchmark::State& state) {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0}};
  for (int i = 0; i < kComponents / 10; ++i) {
    engine::GameObject* o = engine::GameObject::Create("o");
    for (int j = 0; j < 10; ++j) {
      auto* t = o->AddComponent<Ticker>();
      t->StartRoutine(t->Loop());
    }
  }
  engine.Frame();
  for (auto _ : state) engine.Frame();
  state.SetItemsProcessed(state.iterations() * kComponents);
}
BENCHMARK(BM_RoutineResume)->Unit(benchmark::kMicrosecond);

}  // namespace
