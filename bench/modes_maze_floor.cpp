// The maze floor: 1,000 maze answers (16 cells, ten squad entries with their lives, a five-hero
// enemy team) read into the maze panel's floor, squad and enemy, with the reachability rule
// asked of every cell, against a plain split of the same texts (the answer's JSON read, its
// texts cut at "|" and "," with every number read by std::from_chars), in the same run (goal:
// at most 3x the split). The counters print both times in microseconds and their ratio.
#include <benchmark/benchmark.h>

#include <charconv>
#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "TeamTextBench.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "heroes/card/HeroThumbScript.h"
#include "modes/pve/maze/MazeInfoPanel.h"
#include "net/commands/MazeCommands.h"

namespace {

double Microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

std::vector<std::string> Answers(int count) {
  std::vector<std::string> out;
  for (int a = 0; a < count; ++a) {
    std::string cells, heroes, lives, team;
    for (int p = 0; p < 16; ++p) cells += (p ? "|" : "") + std::to_string(p == 0 ? 3 : (p + a) % 10);
    for (int h = 0; h < 10; ++h) {
      heroes += std::to_string(5000 + h) + "|";
      lives += std::to_string((h + a) % 3 == 0 ? 0 : 1) + ".500|";
    }
    for (int e = 0; e < 5; ++e) team += std::to_string(100 + (a + e) % 30) + ",30,1,1,2,3,0,0,0,0|";
    nlohmann::json j = {{"result", 1},
                        {"set_team", 0},
                        {"user_heroes", heroes},
                        {"user_gauge", lives},
                        {"stair_status", 1},
                        {"current_stair", 3},
                        {"max_stair", 4},
                        {"stair_pattern", 1},
                        {"user_pattern", cells},
                        {"maze_point", 40},
                        {"max_point", 100},
                        {"reward", 0},
                        {"def_team", team + "#100"},
                        {"def_gauge", "0"}};
    for (int s = 0; s < 5; ++s) j["index" + std::to_string(s + 1)] = 5000 + s;
    out.push_back(j.dump());
  }
  return out;
}

long long Split(std::string_view text, const char* separators) {
  long long sum = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(separators, start), text.size());
    int v = 0;
    std::from_chars(text.data() + start, text.data() + end, v);
    sum += v;
    start = end + 1;
  }
  return sum;
}

long long PlainSplit(const std::string& answer) {
  const nlohmann::json j = nlohmann::json::parse(answer);
  long long sum = 0;
  for (const char* key : {"user_heroes", "user_gauge", "user_pattern", "def_team"})
    sum += Split(j[key].get<std::string>(), "|,#");
  return sum;
}

void BM_MazeFloorRead(benchmark::State& state) {
  engine::Engine engine;
  teamtextbench::AddHeroRows(30);
  auto pattern = std::make_shared<MazePatternInfo>();
  pattern->nId = 1;
  pattern->nMapData.assign(16, 0);
  CGameManager::Instance().GameData().dicMazePatternData.Set(1, pattern);
  for (int h = 0; h < 10; ++h) {
    MyHeroInfo mine;
    mine.nId = 5000 + h;
    mine.nHeroId = 100 + h;
    CUserData::Instance().userInfoData.heroList.Set(mine.nId, mine);
  }
  // The squad's and the enemy's thumbnails as the client makes them (the heroes library's
  // cells), not the battle library's recording stand-in, which keeps a line per call.
  heroes::InstallResultHeroThumbs();
  engine::GameObject* o = engine::GameObject::Create("MazeBench");
  auto* panel = o->AddComponent<modes::MazeInfoPanel>();
  const std::vector<std::string> answers = Answers(1000);
  double readUs = 0, splitUs = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    int open = 0;
    for (const std::string& text : answers) {
      const auto main = net::maze::ReadMain(text);
      const auto status = net::maze::ReadStatus(text);
      panel->CreateMazeTeamList(main->strUserHeroes, main->strUserGauge);
      panel->SetFloorsForTest(main->nCurrentStair, main->nMaxStair);
      panel->InitPatternData(main->nStairPattern);
      panel->LoadUserPatternData(main->strUserPattern);
      panel->SetHeroes(*status);
      for (int p = 0; p < modes::MazeInfoPanel::kCells; ++p) open += panel->CheckCell(p, true) ? 1 : 0;
    }
    benchmark::DoNotOptimize(open);
    auto t1 = std::chrono::steady_clock::now();
    long long sum = 0;
    for (const std::string& text : answers) sum += PlainSplit(text);
    benchmark::DoNotOptimize(sum);
    auto t2 = std::chrono::steady_clock::now();
    readUs += Microseconds(t1 - t0);
    splitUs += Microseconds(t2 - t1);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["read_us"] = readUs / n;
  state.counters["split_us"] = splitUs / n;
  state.counters["ratio"] = splitUs > 0 ? readUs / splitUs : 0;
  CGameManager::Instance().m_gameData = std::make_shared<CGameData>();
}
BENCHMARK(BM_MazeFloorRead)->Unit(benchmark::kMicrosecond);

}  // namespace
