// The hero forum's first page. A 100-comment forum answer (three pinned comments that also
// come in the list, a third of the comments liked by the player) read into the forum view's
// rows through its own answer entry point (the answer read, each comment's record with its
// pinned and like state, the grade label, the recycling grid filled and its shown rows drawn),
// against a plain JSON parse of the same answer in the same run (goal: within a 60 Hz frame,
// 16.7 ms, and at most 3x the plain parse). The counters print both times in milliseconds,
// their ratio and the frame's share.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/objects/GameObject.h"
#include "social/forum/ForumHero.h"
#include "support/HeadlessClient.h"

namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

std::string Row(int board) {
  return "{\"BOARD_NO\":" + std::to_string(board) + ",\"LEVEL\":" + std::to_string(10 + board % 70) +
         ",\"NAME\":\"Player" + std::to_string(board % 23) + "\",\"COLOR\":" + std::to_string(board % 5) +
         ",\"RECOMM_COUNT\":" + std::to_string(board % 13) + ",\"NOTIFY_COUNT\":0,\"MESSAGE\":\"Comment " +
         std::to_string(board) +
         " on this hero, a line of the length players write\",\"USER_ID\":" + std::to_string(1000 + board % 40) + "}";
}

std::string Answer() {
  std::string best, board, likes;
  for (int b : {100, 57, 3}) best += (best.empty() ? "" : ",") + Row(b);
  for (int b = 100; b >= 1; --b) board += (b == 100 ? "" : ",") + Row(b);
  for (int b = 1; b <= 100; b += 3) likes += (likes.empty() ? "" : ",") + std::to_string(b);
  return "{\"result\":1,\"grade\":3.87,\"user_grade\":[{\"G_POINT\":4}],\"recommTop_list\":[" + best +
         "],\"board_list\":[" + board + "],\"userRecomm_list\":[" + likes + "],\"board_total\":100}";
}

void BM_HundredCommentPage(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.silentClips = true});
  engine::GameObject* page = engine::GameObject::Create("ForumPage");
  social::ForumHero& forum = social::ForumHero::On(*page);
  client.Frames(1);
  const std::string answer = Answer();
  double rowsMs = 0, parseMs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    forum.ResetAndSetForumInfo(answer);
    auto t1 = std::chrono::steady_clock::now();
    nlohmann::json plain = nlohmann::json::parse(answer);
    benchmark::DoNotOptimize(plain);
    auto t2 = std::chrono::steady_clock::now();
    rowsMs += Milliseconds(t1 - t0);
    parseMs += Milliseconds(t2 - t1);
    state.PauseTiming();
    client.Frames(1);
    state.ResumeTiming();
  }
  if (forum.comments().size() != 100) state.SkipWithError("the page did not list its 100 comments");
  const double n = static_cast<double>(state.iterations());
  state.counters["rows_ms"] = rowsMs / n;
  state.counters["parse_ms"] = parseMs / n;
  state.counters["ratio"] = parseMs > 0 ? rowsMs / parseMs : 0;
  state.counters["frame_share"] = rowsMs / n / (1000.0 / 60.0);
}
BENCHMARK(BM_HundredCommentPage)->Unit(benchmark::kMillisecond);

}  // namespace
