// Cost of one drawn headless frame of the demo layout (widgets, labels, figures through the
// software renderer, as plain shapes and as pictures), of routing a touch through the cameras, and of the formatter.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "DemoFrameBench.h"
#include "engine/application/Engine.h"
#include "engine/figure/Figure.h"
#include "engine/render/Art.h"
#include "engine/render/Platform.h"
#include "engine/ui/DemoLayout.h"
#include "engine/ui/Format.h"
#include "engine/ui/Sprite.h"

namespace {

// The design screen drawn with plain shapes (range 0, the reference) and with the art table's
// pictures (range 1: icons, frames, bars and tokens, kept per name and size after the first
// frame). The goal for pictures is at most 1.2 times the plain frame: BM_PicturesAgainstShapes
// prints both and their ratio.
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

// The goal in one run: the pictured frame against the plain one, measured turn about (so a
// busy machine slows both alike), after checking that both draw the same widgets and figures
// at the same rectangles and that every sprite of the pictured frame has its picture.
void BM_PicturesAgainstShapes(benchmark::State& state) {
  constexpr int kFrames = 40;
  std::vector<double> plain, pictured;
  bool same = true;
  std::size_t things = 0, plainNames = 0;
  for (auto _ : state) {
    const demo_bench::Timed a = demo_bench::TimeFrames(false, kFrames);
    const demo_bench::Timed b = demo_bench::TimeFrames(true, kFrames);
    same = same && a.drawn == b.drawn;
    things = a.drawn.size();
    plainNames = std::max(plainNames, b.plainNames);
    plain.push_back(a.ms);
    pictured.push_back(b.ms);
  }
  if (!same || plainNames > 0) {
    state.SkipWithError(!same ? "the plain and the pictured frames draw different things"
                              : "some sprites of the pictured frame have no picture");
    return;
  }
  // Medians: a frame slowed by another program on the machine counts for neither.
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const double p = median(plain), q = median(pictured);
  state.counters["ms_plain_shapes"] = p;
  state.counters["ms_pictures"] = q;
  state.counters["pictures_over_plain"] = p > 0 ? q / p : 0.0;
  state.SetLabel("same " + std::to_string(things) +
                 " widgets and figures at the same rects, all pictured; goal <= 1.2");
}
BENCHMARK(BM_PicturesAgainstShapes)->Unit(benchmark::kMillisecond)->Iterations(15);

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
