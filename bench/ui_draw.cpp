// Cost of one drawn headless frame of the demo layout (widgets, labels, figures through the
// software renderer, as plain shapes and as pictures), of routing a touch through the cameras, and of the formatter.
#include <benchmark/benchmark.h>

#include "engine/application/Engine.h"
#include "engine/render/Art.h"
#include "engine/render/Platform.h"
#include "engine/ui/DemoLayout.h"
#include "engine/ui/Format.h"

namespace {

// The design screen drawn with plain shapes (range 0, the reference) and with the art table's
// pictures (range 1: icons, frames, bars and tokens, kept per name and size after the first
// frame). The goal for pictures is at most 1.2 times the plain frame.
void BM_DemoFrame(benchmark::State& state) {
  engine::Engine engine;
  engine::render::DisplayOptions drawn;
  drawn.drawEveryFrame = true;  // a headless display otherwise draws only the frames asked for
  drawn.pictures = state.range(0) != 0;
  engine::render::Platform platform(engine, drawn);
  engine::ui::BuildDemoLayout();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetLabel(drawn.pictures ? "pictures" : "plain shapes");
  state.counters["kept_pictures"] = static_cast<double>(engine::render::Art::CachedPictures());
}
BENCHMARK(BM_DemoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
