// The raid and friend-match results: the boss's HP left (64-bit sums, a zero total), the title
// and animation by outcome and unit type, the boss figure's scale, the own and borrowed hero
// thumbnails with the ace mark from the statistics popup, the Next panel after 1 s, the back key
// closing the popup first, and the friend match's banners, own heroes only and Next panel shown.
#include <gtest/gtest.h>

#include "ModeResultFakes.h"
#include "battle/hud/results/FMatchResultDetail.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/RaidResultDetail.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/ResultDetailThumbScript.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "support/LogCapture.h"
#include "support/battle/ResultCellStandIns.h"

namespace {

using engine::ui::Localization;
using mode_result_test::ModeFixture;
using mode_result_test::Unit;

HeroInfo Boss(int id, UnitType kind, int hp) {
  HeroInfo h = controller_test::TeamHero(id);
  h.nUnitType = kind;
  h.nHP = hp;
  h.strName = "Boss" + std::to_string(id);
  return h;
}

// The boss's figure with the four outcome animations.
void AddBossFigure() {
  engine::assets::BundleWriter figures;
  (void)figures.Add("hero_201", engine::assets::AssetKind::Figure, R"({
    "skins": ["normal"],
    "animations": {"win": {"duration": 1.0}, "skill": {"duration": 1.0}, "stun": {"duration": 1.0},
                   "die": {"duration": 0.4}}
  })");
  auto bundle = engine::assets::Bundle::Parse(figures.Finish());
  if (bundle) CAssetBundleManager::Instance().AddBundle(std::move(bundle).value());
}

HeroThumbStandIn& Thumb(HeroThumbScript* cell) { return *dynamic_cast<HeroThumbStandIn*>(cell); }

struct Raid : ModeFixture {
  RaidResultDetail* s = nullptr;
  // Three boss records; the first's kind decides the figure.
  explicit Raid(UnitType kind = UnitType::A, int dead = 2, int lifeOnField = 1500) {
    CGameManager& gm = CGameManager::Instance();
    gm.m_RaidDefenderInfoData.nLevel = 42;
    gm.m_RaidDefenderInfoData.heroList = {Boss(201, kind, 5000), Boss(202, kind, 4000), Boss(203, kind, 3000)};
    gm.m_playerInfoData = PlayerInfo({controller_test::TeamHero(201), controller_test::TeamHero(202)},
                                     {controller_test::TeamHero(203)});
    c->nEnemyDead = dead;
    c->nTotalHP = 12000;
    c->nReadyHP = 0;  // the third record is the one being fought: none after it
    // The battle's statistics: the friend (index 2) dealt the most.
    c->m_objMyHeros = Units({{201}, {202}, {203}});
    for (int i = 0; i < 3; ++i) c->m_objMyHeros[static_cast<std::size_t>(i)]->BattleResult = {100 * (i + 1), 0, i};
    c->m_objEnemyHeros = Units({{203, false, lifeOnField}});
    AddBossFigure();
    s = MakeScreen<RaidResultDetail>("RaidResult");
  }
  void Open() {
    s->gameObject().SetActive(true);
    s->gameObject().SendMessage("ShowResult");
  }
};

TEST(RaidResult, BossHPLeftAndTitleByOutcome) {
  struct Case {
    const char* name;
    int dead;
    int life;
    std::int64_t ready, total;
    const char* title;
    std::int64_t left;
    float fill;
  };
  const Case cases[] = {
      {"lost after two of three", 2, 1500, 0, 12000, "RAID_GAMEOVER", 1500, 1500.0f / 12000.0f},
      {"lost on the first with two to come", 0, 2500, 7000, 12000, "RAID_GAMEOVER", 9500, 9500.0f / 12000.0f},
      // Sums above 32 bits stay whole.
      {"64-bit HP", 1, 2'000'000'000, 3'000'000'000LL, 6'000'000'000LL, "RAID_GAMEOVER", 5'000'000'000LL, 5.0f / 6.0f},
      {"no total handed over", 1, 100, 0, 0, "RAID_GAMEOVER", 100, 0.0f},
      {"cleared", 3, 0, 0, 12000, "RAID_VICTORY", 0, 0.0f},
  };
  for (const Case& k : cases) {
    Raid r(UnitType::A, k.dead, k.life);
    r.c->nReadyHP = k.ready;
    r.c->nTotalHP = k.total;
    r.Open();
    EXPECT_EQ(r.s->i_labelStatus->text(), Localization::Get(k.title)) << k.name;
    EXPECT_EQ(r.s->m_bossHP.nLeft, k.left) << k.name;
    EXPECT_EQ(r.s->i_labelHP->text(),
              Localization::Get("HP") + " " + std::to_string(k.left) + " / " + std::to_string(k.total))
        << k.name;
    EXPECT_FLOAT_EQ(r.s->i_sliderHP->fillAmount(), k.fill) << k.name;
    EXPECT_EQ(r.s->i_labelName->text(), "~ lv.42 Boss201 ~") << k.name;
  }
}

TEST(RaidResult, BossAnimationAndScaleByOutcomeAndUnitType) {
  struct Case {
    UnitType kind;
    int dead;
    const char* animation;
    bool loop;
    float scale;
  };
  const Case cases[] = {
      {UnitType::G, 3, "die", false, 70.0f},
      {UnitType::A, 3, "stun", true, 100.0f},
      {UnitType::G, 1, "skill", true, 70.0f},
      {UnitType::A, 1, "win", true, 100.0f},
  };
  for (const Case& k : cases) {
    bool loop = !k.loop;
    EXPECT_EQ(RaidResultDetail::BossAnimation(k.dead == 3, k.kind == UnitType::G, &loop), k.animation);
    EXPECT_EQ(loop, k.loop) << k.animation;
    Raid r(k.kind, k.dead);
    r.Open();
    EXPECT_FLOAT_EQ(r.s->m_fBossScale, k.scale) << k.animation;
    EXPECT_EQ(r.s->i_hero->sortingOrder, 5500);
    EXPECT_FALSE(r.s->i_objNextPanel->activeSelf());
    r.Run(0.5);
    engine::figure::TrackEntry* track = r.s->i_hero->GetCurrent(0);
    ASSERT_NE(track, nullptr) << k.animation;
    EXPECT_EQ(track->animation, k.animation);
    EXPECT_EQ(track->loop, k.loop);
    // "die" plays once and stays at its end; the others keep looping.
    EXPECT_EQ(track->complete, !k.loop) << k.animation;
    EXPECT_FALSE(r.s->i_objNextPanel->activeSelf());
    r.Run(0.6);
    EXPECT_TRUE(r.s->i_objNextPanel->activeSelf()) << k.animation;
  }
}

TEST(RaidResult, OwnThenBorrowedHeroesWithTheAceFromTheStatistics) {
  Raid r;
  r.Open();
  const auto& cells = r.s->i_heros;
  EXPECT_EQ(Thumb(cells[0]).m_nHeroId, 201);
  EXPECT_EQ(Thumb(cells[1]).m_nHeroId, 202);
  EXPECT_EQ(Thumb(cells[2]).m_nHeroId, 203);  // the friend after the own heroes
  EXPECT_TRUE(Thumb(cells[2]).m_isAce);
  EXPECT_FALSE(Thumb(cells[0]).m_isAce);
  EXPECT_FALSE(Thumb(cells[1]).m_isAce);
  for (std::size_t i = 3; i < cells.size(); ++i) EXPECT_FALSE(cells[i]->CellObject().activeSelf()) << i;
}

TEST(RaidResult, BackKeyClosesTheDetailFirstThenLeavesAtSpeedOne) {
  Raid r;
  r.Open();
  r.s->OnClickDetail();
  EXPECT_TRUE(r.s->i_resultDetailPopup->IsBodyShown());
  engine::Time::SetTimeScale(3.0f);
  r.driver.BackKey();
  r.Run(0.1);
  EXPECT_FALSE(r.s->i_resultDetailPopup->IsBodyShown());
  EXPECT_FALSE(r.Left());
  r.driver.BackKey();
  r.Run(0.1);
  EXPECT_TRUE(r.Left());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(RaidResult, WithoutBossRecordsTheScreenStillShows) {
  Raid r;
  CGameManager::Instance().m_RaidDefenderInfoData.heroList.clear();
  r.c->nEnemyDead = 0;
  r.Open();
  EXPECT_EQ(r.s->i_labelStatus->text(), Localization::Get("RAID_VICTORY"));
  EXPECT_EQ(r.s->i_labelName->text(), "~ lv.42  ~");
  r.Run(1.1);
  EXPECT_TRUE(r.s->i_objNextPanel->activeSelf());
}

// A client that installed no hero cell maker: the screens come up without their hero cells,
// each missing cell logged, and play on.
TEST(RaidResult, WithoutACellMakerTheHeroCellsAreMissingAndLogged) {
  Raid r;
  HeroThumbScript::SetMaker(nullptr);
  testsupport::LogCapture log;
  auto* raid = r.MakeScreen<RaidResultDetail>("RaidWithoutCells");
  auto* fmatch = r.MakeScreen<FMatchResultDetail>("FMatchWithoutCells");
  raid->gameObject().SetActive(true);
  raid->gameObject().SendMessage("ShowResult");
  fmatch->gameObject().SetActive(true);
  fmatch->gameObject().SendMessage("ShowResult");
  r.Run(1.1);
  EXPECT_EQ(raid->i_labelStatus->text(), Localization::Get("RAID_GAMEOVER"));
  EXPECT_TRUE(raid->i_objNextPanel->activeSelf());
  EXPECT_TRUE(log.Has("no hero cell maker is installed; cell 'Hero0' not made")) << log.Text();
  for (HeroThumbScript* cell : raid->i_heros) EXPECT_EQ(cell, nullptr);
}

struct FMatch : ModeFixture {
  FMatchResultDetail* s = nullptr;
  FMatch() {
    CGameManager::Instance().m_playerInfoData = PlayerInfo({controller_test::TeamHero(201),
                                                            controller_test::TeamHero(202)},
                                                           {controller_test::TeamHero(203)});
    c->m_objMyHeros = Units({{201}, {202}});
    c->m_objMyHeros[0]->BattleResult = {900, 10, 2};
    c->m_objEnemyHeros = Units({{204}});
    s = MakeScreen<FMatchResultDetail>("FMatchResult");
  }
};

TEST(FMatchResult, BannerOwnHeroesAndTheNextPanelAsTheTemplateHasIt) {
  for (bool win : {true, false}) {
    FMatch m;
    m.s->gameObject().SetActive(true);
    EXPECT_FALSE(m.s->i_objVictory->activeSelf());
    EXPECT_FALSE(m.s->i_objGameover->activeSelf());
    m.s->gameObject().SendMessage("ShowResult", engine::Value(win));
    EXPECT_EQ(m.s->i_objVictory->activeSelf(), win);
    EXPECT_EQ(m.s->i_objGameover->activeSelf(), !win);
    // No step shows the Next panel: the template carries it shown, so Next and the back key work.
    EXPECT_TRUE(m.s->i_objNextPanel->activeInHierarchy());
    EXPECT_EQ(Thumb(m.s->i_heros[0]).m_nHeroId, 201);
    EXPECT_TRUE(Thumb(m.s->i_heros[0]).m_isAce);
    EXPECT_FALSE(Thumb(m.s->i_heros[1]).m_isAce);
    // The friend hero is not shown.
    EXPECT_FALSE(m.s->i_heros[2]->CellObject().activeSelf());
    // The opponents are in the statistics.
    EXPECT_EQ(m.s->i_resultDetailPopup->i_emenyheroResults[0]->i_labelRank->text(), "1");
    engine::Time::SetTimeScale(2.0f);
    m.driver.BackKey();
    m.Run(0.1);
    EXPECT_TRUE(m.Left());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

}  // namespace
