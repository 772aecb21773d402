// Cost of one drawn headless frame of the demo layout (widgets, labels, figures through the
// software renderer), of routing a touch through the cameras, and of the formatter.
#include <benchmark/benchmark.h>

#include "engine/application/Engine.h"
#include "engine/render/Platform.h"
#include "engine/ui/DemoLayout.h"
#include "engine/ui/Format.h"

namespace {

void BM_DemoFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::render::DisplayOptions drawn;
  drawn.drawEveryFrame = true;  // a headless display otherwise draws only the frames asked for
  engine::render::Platform platform(engine, drawn);
  engine::ui::BuildDemoLayout();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_DemoFrame)->Unit(benchmark::kMillisecond);

void BM_Raycast(benchmark::State& state) {
  engine::Engine engine;
  engine::render::Platform platform(engine, engine::render::DisplayOptions{});
  engine::ui::BuildDemoLayout();
  engine.Step(1.0 / 60);
  for (auto _ : state) benchmark::DoNotOptimize(engine::ui::UICamera::Raycast({0, -360}).widget);
}
BENCHMARK(BM_Raycast);

void BM_Format(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(engine::ui::Format("{0:N0} gold, {1:F1}% in {2:D2}:{3:D2}", 1234567, 12.25f, 3, 7));
}
BENCHMARK(BM_Format);

}  // namespace
