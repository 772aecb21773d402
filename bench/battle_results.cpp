// The stage victory screen played from its opening to the button panel at the fast-forward speed
// (×10, as a tap or the auto-repeat runs it): the player block, the five hero cells with their
// experience bars and the token reveal. Reported: frames per second while the screen plays, and
// the frames one victory takes; the reference is the same frame with the victory closed (the
// battle scene with the HUD and nothing else on the screen), measured in the same run.
// The battle statistics popup: ranking the ten heroes of a duel (five a side) per fill, the
// ranking alone and the fill of both sides' rows; the reference is the same ranking by key texts
// compared as text (the form the numbers replace), measured in the same run.
#include <benchmark/benchmark.h>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/VictoryDetail.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "support/battle/ControllerFakes.h"

using namespace controller_test;

namespace {

struct Victory {
  ControllerFixture f;
  CGameController* c = nullptr;
  CGameUIManager* hud = nullptr;
  VictoryDetail* v = nullptr;
  Victory() {
    CGameManager& gm = CGameManager::Instance();
    CGameData& data = gm.GameData();
    gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(202), TeamHero(203), TeamHero(204), TeamHero(205)}, {});
    c = f.SetUp(Stage({{"H1101_5"}}, 1013));
    data.userRankUpdata = {0, 100, 300, 600, 1000};
    data.heroRankUpdata = {0, 100, 300, 600, 1000};
    data.dicZLSetting.Set("MAX_LEVEL", 5);
    engine::GameObject* o = engine::GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    hud = o->AddComponent<CGameUIManager>();
    hud->SetScripted(false);
    c->SetUIManager(hud);
    f.engine.Frame();
    c->m_nKillCount = 1;
    c->m_listGetTessar = {"C100", "G5", "H1101", "C50", "G2"};
    c->m_prevRankData.nLevel = 2;
    c->m_prevRankData.nExp = 150;
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nLevel = 2;
    u.nExp = 250;
    for (const HeroInfo& h : gm.m_playerInfoData.heroList) {
      MyHeroInfo m;
      m.nId = h.nId;
      m.nHeroId = h.nHeroId;
      m.nExp = h.nExp + 80;
      u.heroList.Set(h.nId, m);
    }
    v = hud->i_objVictoryPopup;
  }
};

void BM_VictoryToNextAtTimesTen(benchmark::State& state) {
  testsupport::ResetGlobalState();
  Victory k;
  double frames = 0;
  int victories = 0;
  for (auto _ : state) {
    k.hud->OpenVictoryPopup();
    while (k.v->m_nStatus != 3) {
      if (k.v->m_nStatus >= 0) k.v->OnClickNext();  // the tap: ×10 for the running phase
      k.f.engine.Frame();
      ++frames;
    }
    ++victories;
  }
  state.counters["frames_per_victory"] = frames / victories;
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

void BM_ReferenceFrameWithoutVictory(benchmark::State& state) {
  testsupport::ResetGlobalState();
  Victory k;
  engine::Time::SetTimeScale(1.0f);
  double frames = 0;
  for (auto _ : state) {
    k.f.engine.Frame();
    ++frames;
  }
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}

// Ten heroes' statistics, spread so that every rule of the ranking is used.
std::vector<BattleResultInfo> TenHeroes() {
  std::vector<BattleResultInfo> out;
  for (int i = 0; i < 10; ++i) out.push_back({(i * 7919) % 120000 + 1000, (i * 104729) % 90000, (i * 3) % 7});
  return out;
}

void BM_StatisticsRankingOfTenHeroes(benchmark::State& state) {
  const std::vector<BattleResultInfo> heroes = TenHeroes();
  int sum = 0;
  for (auto _ : state) {
    const auto keys = ResultDetailPopupUI::SetRankValue(heroes);
    for (int i = 0; i < 10; ++i) sum += ResultDetailPopupUI::GetRankByValue(keys, i);
  }
  benchmark::DoNotOptimize(sum);
  state.counters["rankings_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

// The same ranking by the key texts, compared as text.
void BM_ReferenceRankingByKeyTexts(benchmark::State& state) {
  const std::vector<BattleResultInfo> heroes = TenHeroes();
  int sum = 0;
  for (auto _ : state) {
    std::vector<std::string> keys;
    for (const ResultRankKey& k : ResultDetailPopupUI::SetRankValue(heroes)) keys.push_back(k.Text());
    for (std::size_t i = 0; i < keys.size(); ++i) {
      int rank = 1;
      for (const std::string& other : keys) rank += other > keys[i] ? 1 : 0;
      sum += rank;
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["rankings_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

void BM_StatisticsFillOfTenHeroes(benchmark::State& state) {
  testsupport::ResetGlobalState();
  ControllerFixture f;
  auto* popup = engine::GameObject::Create("ResultDetailPopup")->AddComponent<ResultDetailPopupUI>();
  std::vector<HeroInfo> records;
  for (int i = 0; i < 5; ++i) records.push_back(TeamHero(201 + i));
  std::vector<const HeroInfo*> side;
  for (const HeroInfo& h : records) side.push_back(&h);
  const std::vector<BattleResultInfo> ten = TenHeroes();
  const std::vector<BattleResultInfo> mine(ten.begin(), ten.begin() + 5), theirs(ten.begin() + 5, ten.end());
  for (auto _ : state) {
    popup->SetSideDetail(true, side, mine);
    popup->SetSideDetail(false, side, theirs);
  }
  state.counters["fills_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_StatisticsRankingOfTenHeroes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceRankingByKeyTexts)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsFillOfTenHeroes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VictoryToNextAtTimesTen)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ReferenceFrameWithoutVictory)->Unit(benchmark::kMicrosecond)->Iterations(600);
