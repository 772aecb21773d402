// Cost of filling the hero card for each hero of a 300-hero account: the card opens in STAGE
// mode (stat folds, header, stats, skills, exp, buttons, top strip), its page routine runs to
// its end, page 1 flips to the stat sheet and the card closes. Reports heroes per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/CGameData.h"
#include "heroes/card/HeroDetailUI.h"
#include "support/HeadlessClient.h"

namespace {

constexpr int kHeroes = 300;

std::vector<HeroInfo> Account() {
  CGameData& data = CGameManager::Instance().GameData();
  data.heroRankUpdata.clear();
  for (int level = 1; level <= 70; ++level) data.heroRankUpdata.push_back(level * level * 10);
  auto skill = std::make_shared<ActiveSkillInfo>();
  skill->nSkillId = 127;
  skill->fCoolTime = 12.0f;
  skill->fSkillPowers.fill(8.5f);
  std::vector<HeroInfo> heroes(kHeroes);
  UserInfo& u = CUserData::Instance().userInfoData;
  for (int i = 0; i < kHeroes; ++i) {
    const int heroId = 1000 + i % 40;
    if (!data.dicHeroDesc.Find(heroId)) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = heroId;
      row->nBaseHeroId = heroId;
      row->nRarity = 1 + i % 6;
      row->nMaxLevel = 60;
      row->nMaxEvolutionRarirty = 6;
      data.dicHeroDesc.Set(heroId, row);
    }
    MyHeroInfo mine;
    mine.nId = i + 1;
    mine.nHeroId = heroId;
    u.heroList.Set(i + 1, mine);
    HeroInfo& h = heroes[static_cast<std::size_t>(i)];
    h.nId = i + 1;
    h.nHeroId = heroId;
    h.nBaseHeroId = heroId;
    h.nRarity = 1 + i % 6;
    h.nFusionCount = i % 8;
    h.nMaxEvolutionRarirty = 6;
    h.nLevel = 1 + i % 60;
    h.nExp = h.nLevel * h.nLevel * 10;
    h.nProperty = static_cast<Properties>(i % 5);
    h.nActiveSkillLevel = 1 + i % 5;
    h.activeSkillInfo = skill;
    h.nOption1 = 47050;
    h.nUniqueAbility = 444 + i % 10;
    h.nSubStat1 = i % 6;
    h.strSubStat2 = "3@1@100@9@2.5";
  }
  return heroes;
}

void BM_HeroCardFillAndSheet(benchmark::State& state) {
  testsupport::HeadlessClient client(testsupport::ClientOptions{.platform = false, .silentClips = true});
  const std::vector<HeroInfo> heroes = Account();
  heroes::HeroDetailUI& card = heroes::HeroDetailUI::Instance();
  std::int64_t filled = 0;
  for (auto _ : state) {
    for (const HeroInfo& h : heroes) {
      card.ShowStageMode(h, nullptr);
      client.Steps(3, 0.06);  // the 0.1 s wait and the pop-in frame
      card.OnClickFlip();
      card.Hide();
    }
    filled += kHeroes;
  }
  state.counters["heroes_per_second"] = benchmark::Counter(static_cast<double>(filled), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeroCardFillAndSheet)->Unit(benchmark::kMillisecond);

}  // namespace
