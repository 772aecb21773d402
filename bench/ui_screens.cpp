// One drawn frame of each lobby route: the client in-process, headless, against the built-in
// sandbox, signed in as the route's sample account, walks from the splash to the lobby and opens
// the route, the way `tessar --headless --account N --open ROUTE --screenshot FILE` does (the
// README's `--open` routes, each on the account the README names for it). From the route's
// opening on, every frame is drawn through the software renderer with pictures, as the app's
// display draws them, and a frame in which a zoom that plays once runs (a popup or card growing
// into place) is timed as a zoom frame ("ms_zoom": their median, "ms_zoom_max": the slowest,
// "zoom_frames": how many; the first of a zoom paints its pictures), and the two frames after a
// zoom's last step as its end ("ms_zoom_end": the slowest of them, where the popup first stands
// at its size with its pictures at that size, and what lies under it is drawn the same way twice
// in a row). Once the route has had a
// few seconds to show (its answers in, its tweens done), a route still settling (a popup of a
// lesson growing into place) is given more frames, up to a few seconds, until no such zoom runs,
// and its frames are timed again when one began during them: the still figures are the route as
// it stays on the screen. Then the first still frame ("ms_first": what the route's last changes
// make), a second (which keeps what is drawn the same way twice in a row) and the median of the
// next ones ("ms_drawn", the whole frame: the game's update and the drawing). Beside each route,
// in the same run, the plain-shapes reference of bench/ui_draw (the UI demo's design screen
// drawn with plain shapes) is timed just before and just after its road ("ms_plain_shapes", the
// mean of the two medians, and "of_plain_shapes", the route's frame over it). The last row names
// the slowest route, its still frame or its zoom frames' median, whichever is slower, the slowest
// single zoom frame and the slowest end of a zoom, each with its route and over its route's
// reference ("zoom_max_of_plain", "zoom_end_of_plain"). Goal: every route's drawn frame, zoom frames included, within 8
// ms.
//
// `--benchmark_filter="Route/1501|Slowest"` draws the shop sample's routes alone. Under callgrind,
// collect DrawRouteFrames (--toggle-collect) to count one route's still frames (each take of a
// route timed again), DrawZoomFrame for its zoom frames.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AppRunBench.h"
#include "DemoFrameBench.h"
#include "Server.h"
#include "app/ClientSetup.h"
#include "app/SandboxAccount.h"
#include "core/assets/ZLSettings.h"
#include "engine/application/Engine.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UITween.h"
#include "lobby/LobbyHooks.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kGoalMs = 8.0;
constexpr int kTimedFrames = 9;         // drawn after the first, for the median
constexpr int kReferenceFrames = 20;    // plain-shapes frames on each side of a route
constexpr double kShowSeconds = 6.0;    // virtual seconds the route has to show before it is drawn
constexpr double kSettleSeconds = 4.0;  // at most this many more while a zoom that plays once runs

struct Route {
  int account;
  const char* route;
};

// The README's `--open` routes, each on the sample account it is shown with (the lobby sample
// 1101 where none is named). A placeholder is one of its examples (training-set:exp,
// tutorial:401); where the README shows one route on two accounts as two screens, both are here.
constexpr Route kRoutes[] = {
    {1101, "MAIN"},
    {1101, "OPTION"},
    {1101, "TEAM"},
    {1101, "TRAINING"},
    {1101, "DUNGEON"},
    {1101, "SPECIAL_STAGE"},
    {1101, "INFINITY_INFO"},
    {1101, "card:stage"},
    {1101, "gacha-result:10"},
    {1101, "room:busy"},
    {1101, "room:idle"},
    {1101, "training-result"},
    {1101, "training-set:exp"},
    {1101, "training-select"},
    {1101, "training-road"},
    {1101, "tutorial:401"},
    {1101, "quick-pass"},
    {1101, "result-detail"},
    {1101, "result:memory"},
    {1101, "sort:7"},
    {1101, "picker:sell:37"},
    {1101, "weapon-equip"},
    {1101, "item:P44"},
    {1101, "item:P5"},
    {1101, "sell:HEROES:3"},
    {1101, "item-thumbs"},
    {1101, "upgrade:12320"},
    {1101, "gacha:2"},
    {1101, "gacha-draw:2:10"},
    {1101, "shop:arena"},
    {1101, "mission"},
    {1101, "chapter:101"},
    {1101, "stage:1011"},
    {1101, "stage-start:1011"},
    {1101, "stage-auto:1011"},
    {1101, "stage-team:1011"},
    {1101, "RESULT_ARENA"},
    {1101, "HUD_ARENA"},
    {1101, "quiz"},
    {1101, "drops"},
    {1301, "GACHA"},
    {1301, "piece-select"},
    {1301, "option-slot:12320"},
    {1301, "combine"},
    {1301, "COLLECTION"},
    {1301, "weapon-detail:3"},
    {1301, "gacha:600"},
    {1301, "ticker"},
    {1301, "pickup"},
    {1501, "coinshop"},
    {1501, "gemshop:packages"},
    {1501, "goblin"},
    {1501, "SHOP"},
    {1501, "shop:option-event"},
    {1601, "ARENA_INFO"},
    {1601, "arena:start"},
    {1601, "arena:team"},
    {1601, "arena:ranking"},
    {1601, "EVENT_ARENA_INFO"},
    {1601, "TEST_ARENA_INFO"},
    {1601, "event:rent"},
    {1601, "sky:opponents"},
    {1601, "SANC_INFO"},
    {1601, "sanc:opponents"},
    {1602, "ARENA_INFO"},
    {1602, "SKY_ARENA_INFO"},
    {1641, "sky:start"},
    {1701, "PVP_INFO"},
    {1701, "pvp:opponent"},
    {1701, "pvp:start"},
    {1701, "revenge"},
    {1701, "fmatch"},
    {1702, "AWAR_INFO"},
    {1702, "awar:tower"},
    {1702, "awar:start"},
    {1702, "RANKING"},
    {1702, "hunt"},
    {1702, "levelrank"},
    {1702, "ranking:raid"},
    {1801, "maze:enemy"},
    {1801, "maze:team"},
    {1801, "maze:squad"},
    {1801, "MEMORY_INFO"},
    {1801, "memory:4006"},
    {1801, "TRIAL_INFO"},
    {1801, "LOST_STAGE"},
    {1901, "guild:members"},
    {1901, "RAID_INFO"},
    {1901, "raid:log"},
    {1901, "guild:quest"},
    {1902, "GUILD"},
    {1902, "RAID_INFO"},
    {1903, "GUILD"},
    {1904, "chat:world"},
    {1904, "chat:guild"},
    {1904, "war:log"},
    {1908, "guild:create"},
    {1910, "guild:quest"},
    {1912, "GUILD_WAR_INFO"},
    {1950, "MESSAGE"},
    {1950, "ticket:3777"},
    {1950, "FRIEND"},
    {1950, "friend:message"},
    {1960, "quest:daily"},
    {1961, "MISSION"},
    {1962, "quest:lecture"},
    {1962, "quest:lesson"},
    {1963, "quest:lesson2"},
    {1963, "quest:lecture"},
    {2002, "forum:hero"},
    {2002, "forum:option"},
    {2002, "referral"},
    {2002, "mentor"},
    {2101, "pickup"},
    {2101, "beginner"},
    {2101, "rental"},
    {2101, "goldbox"},
    {2101, "goldbox:rank"},
    {2101, "gift"},
    {2101, "calendar:1"},
    {2101, "stamp"},
    {2101, "stamp:n"},
    {2102, "challenge"},
    {2102, "benefits"},
    {2102, "levelup"},
    {2102, "alba"},
};

// Whether a zoom that plays once is under way (or waiting on its delay) on a shown object: a
// popup or a card growing into place. Looping zooms (a pulsing arrow) and the slides and fades
// of a still screen (the notice bar's message crossing it) are part of the route as it stays.
bool Settling(engine::Engine& engine) {
  bool settling = false;
  engine.ForEachObject([&settling](engine::GameObject& o) {
    if (!o.activeInHierarchy()) return true;
    for (const engine::ui::TweenScale* t : o.GetComponents<engine::ui::TweenScale>())
      if (t->enabled() && t->style == engine::ui::TweenStyle::Once) settling = true;
    return !settling;
  });
  return settling;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The plain-shapes reference: the median of a few runs of frames of the design screen.
double PlainShapesMs() {
  std::vector<double> ms;
  for (int i = 0; i < 3; ++i) ms.push_back(demo_bench::TimeFrames(false, kReferenceFrames).ms);
  return Median(ms);
}

struct Drawn {
  std::string error;
  double firstMs = 0.0;
  std::vector<double> ms;      // the timed frames after the first
  std::vector<double> zoomMs;  // the frames in which a zoom that plays once ran
  double zoomEndMs = 0.0;      // the slowest of the two frames after a zoom's last step
  bool zooming = false;        // whether one ran in the last frame
  int sinceZoom = 2;           // frames drawn since the last one in which a zoom ran
};

// The route's first drawn frame (it makes the kept text and sprite pictures), then the frames
// after it; each apart, so that a profile of the bench can be cut to the frames after the first.
[[gnu::noipa]] double DrawFirstRouteFrame(engine::Engine& engine, engine::render::Display& display) {
  display.RequestFrame();
  const auto start = Clock::now();
  engine.Frame();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}
[[gnu::noipa]] void DrawRouteFrames(engine::Engine& engine, engine::render::Display& display, Drawn& d) {
  for (int i = 0; i < kTimedFrames; ++i) {
    display.RequestFrame();
    const auto start = Clock::now();
    engine.Frame();
    d.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
}

// A frame while the route shows: drawn, and timed as a zoom frame when a zoom that plays once
// runs in it and ran in the frame before (DrawZoomFrame). The first frame of a zoom is where its
// popup shows and makes its pictures (as ms_first does for the still frames): it is not timed.
// The two frames after a zoom's last step are timed as its end (DrawZoomEndFrame).
[[gnu::noipa]] void DrawZoomFrame(engine::Engine& engine, engine::render::Display& display, Drawn& d) {
  d.zoomMs.push_back(DrawFirstRouteFrame(engine, display));
}
[[gnu::noipa]] void DrawZoomEndFrame(engine::Engine& engine, engine::render::Display& display, Drawn& d) {
  d.zoomEndMs = std::max(d.zoomEndMs, DrawFirstRouteFrame(engine, display));
}
[[gnu::noipa]] void DrawShowingFrame(engine::Engine& engine, engine::render::Display& display, Drawn& d) {
  const bool zooming = Settling(engine);
  if (zooming && d.zooming) {
    DrawZoomFrame(engine, display, d);
  } else if (!zooming && d.sinceZoom < 2) {
    DrawZoomEndFrame(engine, display, d);
  } else {
    display.RequestFrame();
    engine.Frame();
  }
  d.sinceZoom = zooming ? 0 : d.sinceZoom + 1;
  d.zooming = zooming;
}

// One road from the splash into the route on a fresh sandbox and data folder.
Drawn DrawRoute(const Route& r) {
  Drawn d;
  const fs::path dir = fs::temp_directory_path() / ("tessar-bench-" + std::to_string(::getpid()) + "-screens");
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    sandbox::ServerOptions options;
    options.storeDir = dir / "sandbox";
    sandbox::Server server(options);
    if (server.Start(0) < 0) {
      d.error = server.error();
    } else {
      bool opened = false;
      const app_bench::AppRun run([&opened](std::string_view line) {
        if (line.starts_with("lobby: opening")) opened = true;
      });
      {
        engine::Engine engine(engine::EngineOptions{.dataDir = (dir / "data").string(), .seed = 1});
        engine::render::Platform platform(engine, app_bench::AppDisplay());
        app_bench::UseLoginServer(server.BaseAddress());
        std::string error;
        if (!app::UseSandboxAccount(sandbox::DefaultDataDir(), r.account, error)) {
          d.error = error;
        } else {
          app::InstallClient();
          LobbyHooks::Current().openRoute = r.route;
          LobbyHooks::Current().startedForRoute = true;
          app::RegisterScenes(engine.scenes());
          engine.scenes().LoadScene(app::kFirstScene);
          const auto limit = Clock::now() + std::chrono::seconds(60);
          while (!opened && Clock::now() < limit) engine.Frame();
          const double shown = engine::Time::unscaledTime() + kShowSeconds;
          while (opened && engine::Time::unscaledTime() < shown && Clock::now() < limit)
            DrawShowingFrame(engine, platform.display(), d);
          const double settled = engine::Time::unscaledTime() + kSettleSeconds;
          const auto settling = [&] {
            return Settling(engine) && engine::Time::unscaledTime() < settled && Clock::now() < limit;
          };
          while (opened && settling()) DrawShowingFrame(engine, platform.display(), d);
          // A still frame that is one of the two after a zoom's last step is timed as its end too.
          const auto drawStill = [&] {
            const double ms = DrawFirstRouteFrame(engine, platform.display());
            if (d.sinceZoom < 2) d.zoomEndMs = std::max(d.zoomEndMs, ms);
            ++d.sinceZoom;
            return ms;
          };
          if (!opened || Clock::now() >= limit) d.error = "the route did not open within a minute";
          else {
            d.firstMs = drawStill();
            // The second keeps what is drawn the same way twice in a row (a background larger
            // than the screen, stretched).
            drawStill();
            DrawRouteFrames(engine, platform.display(), d);
            // A zoom that began during the timed frames (the lesson's next popup) is let run out,
            // and the frames are timed again, until a run of them sees none or the time is up.
            while (settling()) {
              while (settling()) DrawShowingFrame(engine, platform.display(), d);
              d.ms.clear();
              drawStill();
              DrawRouteFrames(engine, platform.display(), d);
            }
          }
        }
      }
      LobbyHooks::Current().openRoute.clear();
      LobbyHooks::Current().startedForRoute = false;
    }
    server.Stop();
  }
  fs::remove_all(dir);
  return d;
}

struct Slowest {
  std::string name;  // the route whose still frame or zoom frames' median is the slowest
  double ms = 0.0, plainMs = 0.0;
  bool zoom = false;     // whether that figure is its zoom frames' median
  std::string zoomName;  // the route with the slowest single zoom frame, and its reference
  double zoomMaxMs = 0.0, zoomPlainMs = 0.0;
  std::string endName;  // the route with the slowest end of a zoom, and its reference
  double zoomEndMs = 0.0, endPlainMs = 0.0;
  int routes = 0, overGoal = 0;
};
Slowest& TheSlowest() {
  static Slowest s;
  return s;
}

void BM_Route(benchmark::State& state, Route r) {
  for (auto _ : state) {
    const double before = PlainShapesMs();
    const Drawn d = DrawRoute(r);
    const double after = PlainShapesMs();
    if (!d.error.empty()) {
      state.SkipWithError(d.error.c_str());
      break;
    }
    const double ms = Median(d.ms), plain = 0.5 * (before + after);
    const double zoomMs = Median(d.zoomMs);
    const double zoomMaxMs = d.zoomMs.empty() ? 0.0 : *std::max_element(d.zoomMs.begin(), d.zoomMs.end());
    state.SetIterationTime(ms / 1000.0);
    state.counters["ms_drawn"] = ms;
    state.counters["ms_first"] = d.firstMs;
    state.counters["ms_zoom"] = zoomMs;
    state.counters["ms_zoom_max"] = zoomMaxMs;
    state.counters["ms_zoom_end"] = d.zoomEndMs;
    state.counters["zoom_frames"] = static_cast<double>(d.zoomMs.size());
    state.counters["ms_plain_shapes"] = plain;
    state.counters["of_plain_shapes"] = plain > 0 ? std::max(ms, zoomMs) / plain : 0.0;
    state.counters["goal_ms"] = kGoalMs;
    const std::string name = std::to_string(r.account) + "@" + r.route;
    Slowest& s = TheSlowest();
    ++s.routes;
    if (std::max(ms, zoomMs) > kGoalMs) ++s.overGoal;
    if (std::max(ms, zoomMs) > s.ms) {
      s.ms = std::max(ms, zoomMs);
      s.zoom = zoomMs > ms;
      s.plainMs = plain;
      s.name = name;
    }
    if (zoomMaxMs > s.zoomMaxMs) {
      s.zoomMaxMs = zoomMaxMs;
      s.zoomPlainMs = plain;
      s.zoomName = name;
    }
    if (d.zoomEndMs > s.zoomEndMs) {
      s.zoomEndMs = d.zoomEndMs;
      s.endPlainMs = plain;
      s.endName = name;
    }
  }
}

void BM_SlowestRoute(benchmark::State& state) {
  for (auto _ : state) {
  }
  const Slowest& s = TheSlowest();
  state.counters["ms_drawn"] = s.ms;
  state.counters["ms_zoom_max"] = s.zoomMaxMs;
  state.counters["ms_zoom_end"] = s.zoomEndMs;
  state.counters["ms_plain_shapes"] = s.plainMs;
  state.counters["of_plain_shapes"] = s.plainMs > 0 ? s.ms / s.plainMs : 0.0;
  state.counters["zoom_max_plain_shapes"] = s.zoomPlainMs;
  state.counters["zoom_max_of_plain"] = s.zoomPlainMs > 0 ? s.zoomMaxMs / s.zoomPlainMs : 0.0;
  state.counters["zoom_end_plain_shapes"] = s.endPlainMs;
  state.counters["zoom_end_of_plain"] = s.endPlainMs > 0 ? s.zoomEndMs / s.endPlainMs : 0.0;
  state.counters["goal_ms"] = kGoalMs;
  state.counters["routes"] = s.routes;
  state.counters["over_goal"] = s.overGoal;
  std::string label = s.name.empty() ? "no route drawn" : "slowest: " + s.name + (s.zoom ? " (zoom frames)" : "");
  auto ms = [](double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f ms", v);
    return std::string(text);
  };
  if (!s.zoomName.empty()) label += "; slowest zoom frame: " + s.zoomName + " " + ms(s.zoomMaxMs);
  if (!s.endName.empty()) label += "; slowest zoom end: " + s.endName + " " + ms(s.zoomEndMs);
  state.SetLabel(label);
}

const bool kRegistered = [] {
  for (const Route& r : kRoutes)
    benchmark::RegisterBenchmark(("BM_Route/" + std::to_string(r.account) + "@" + r.route).c_str(), BM_Route, r)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_SlowestRoute", BM_SlowestRoute)->Iterations(1);
  return true;
}();

}  // namespace
