// The battle statistics popup: the ranking compared as numbers (fewest times beaten first, then
// damage dealt, kills and damage taken, with values wider than the old text fields), the fill of
// each side with blank rows and the MVP look, the ranks read back for the hero cells, the raid
// form leaving the opponent rows alone, and opening and closing the body.
#include <gtest/gtest.h>

#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/ResultDetailThumbScript.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/ResultCellStandIns.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

struct Stats {
  std::int64_t atk;
  std::int64_t def;
  int kill;
};

std::vector<int> Ranks(const std::vector<Stats>& side) {
  std::vector<BattleResultInfo> infos;
  for (const Stats& s : side) infos.push_back({s.atk, s.def, s.kill});
  const auto keys = ResultDetailPopupUI::SetRankValue(infos);
  std::vector<int> ranks;
  for (std::size_t i = 0; i < keys.size(); ++i)
    ranks.push_back(ResultDetailPopupUI::GetRankByValue(keys, static_cast<int>(i)));
  return ranks;
}

TEST(ResultDetailPopup, RanksByTimesBeatenThenDamageKillsAndTaken) {
  struct Case {
    const char* name;
    std::vector<Stats> side;
    std::vector<int> ranks;
  };
  const Case cases[] = {
      {"one hero", {{0, 0, 0}}, {1}},
      {"equal statistics share rank 1", {{500, 200, 2}, {500, 200, 2}, {100, 10, 0}}, {1, 1, 3}},
      // The top damage dealer leads one statistic; the other leads two and wins.
      {"fewer times beaten wins before damage", {{1000, 0, 0}, {900, 50, 2}}, {2, 1}},
      {"equal times beaten falls to damage dealt", {{1000, 0, 0}, {900, 50, 0}}, {1, 2}},
      {"damage above eight digits", {{150'000'000, 0, 0}, {99'999'999, 50, 0}}, {1, 2}},
      {"kills above nine break the tie", {{100, 0, 12}, {100, 100, 9}}, {1, 2}},
      {"all three statistics mixed", {{100, 12'000'000, 1}, {200, 9'999'999, 1}, {150, 0, 3}}, {3, 1, 2}},
      {"empty side", {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Ranks(c.side), c.ranks) << c.name;
  EXPECT_EQ(ResultDetailPopupUI::GetRankByValue({}, 0), -1);
  EXPECT_EQ(ResultDetailPopupUI::GetRankByValue(ResultDetailPopupUI::SetRankValue(std::vector<BattleResultInfo>(2)), 2),
            -1);
  // The key text keeps its fields and widths.
  const auto keys = ResultDetailPopupUI::SetRankValue(std::vector<BattleResultInfo>{{1234, 56, 3}, {10, 9, 1}});
  EXPECT_EQ(keys[0].Text(), "98_00001234_3_0000056");
  EXPECT_EQ(keys[1].Text(), "95_00000010_1_0000009");
}

// A bare controller on the "GameController" tag with both sides' units built from statistics.
struct Popup {
  ControllerFixture f;
  CGameController* c = nullptr;
  ResultDetailPopupUI* popup = nullptr;

  Popup(const std::vector<Stats>& mine, const std::vector<Stats>& theirs) {
    c = f.MakeController();
    popup = GameObject::Create("ResultDetailPopup")->AddComponent<ResultDetailPopupUI>();
    // The controller's start comes first (it fields the account's team, replaced here).
    f.engine.Frame();
    c->m_objMyHeros.clear();
    c->m_objEnemyHeros.clear();
    int heroId = 201;
    const auto side = [&](const std::vector<Stats>& stats, std::vector<engine::Ref<CAIBaseScript>>& out) {
      for (const Stats& s : stats) {
        auto* unit = GameObject::Create("Unit")->AddComponent<battle_test::CTestMeleeScript>();
        unit->m_heroData = controller_test::TeamHero(heroId++);
        unit->BattleResult = {s.atk, s.def, s.kill};
        out.emplace_back(unit);
      }
    };
    side(mine, c->m_objMyHeros);
    side(theirs, c->m_objEnemyHeros);
  }
  static HeroThumbStandIn& Thumb(ResultDetailThumbScript* row) {
    return *dynamic_cast<HeroThumbStandIn*>(row->i_heroThumb);
  }
};

TEST(ResultDetailPopup, FillsBothSidesWithBlankRowsAndTheMvpLook) {
  Popup p({{300, 10, 1}, {900, 50, 2}, {100, 5, 0}}, {{50, 900, 0}, {50, 900, 0}});
  p.popup->SetMazeResultDetail();
  const auto& mine = p.popup->i_heroResults;
  ASSERT_EQ(mine.size(), static_cast<std::size_t>(ResultDetailPopupUI::kRows));
  EXPECT_EQ(mine[1]->i_labelRank->text(), "1");
  EXPECT_EQ(mine[1]->i_labelAtk->text(), "900");
  EXPECT_EQ(mine[1]->i_labelDef->text(), "50");
  EXPECT_EQ(mine[1]->i_labelKill->text(), "2");
  EXPECT_TRUE(mine[1]->i_objMvp->activeSelf());
  EXPECT_EQ(mine[1]->i_labelRank->fontSize(), ResultDetailThumbScript::kMvpFontSize);
  EXPECT_EQ(mine[1]->i_labelAtk->color(), engine::Color(1, 1, 1, 1));
  EXPECT_EQ(Popup::Thumb(mine[1]).m_nHeroId, 202);
  EXPECT_FALSE(mine[0]->i_objMvp->activeSelf());
  EXPECT_EQ(mine[0]->i_labelRank->text(), "2");
  EXPECT_EQ(mine[0]->i_labelAtk->fontSize(), ResultDetailThumbScript::kFontSize);
  EXPECT_EQ(mine[0]->i_labelAtk->color(), engine::Color(0.5f, 0.5f, 0.5f, 1));
  // 3 heroes on 6 rows: rows 3 to 5 are blank.
  for (int i : {3, 4, 5}) {
    EXPECT_EQ(mine[i]->i_labelRank->text(), "") << i;
    EXPECT_EQ(mine[i]->i_labelAtk->text(), "") << i;
    EXPECT_TRUE(Popup::Thumb(mine[i]).m_isBlank) << i;
    EXPECT_FALSE(mine[i]->i_objMvp->activeSelf()) << i;
  }
  // The ranks the hero cells ask for, and outside the rows.
  const int expected[] = {2, 1, 3, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(p.popup->GetRankByIndex(i), expected[i]) << i;
  EXPECT_EQ(p.popup->GetRankByIndex(6), -1);
  EXPECT_EQ(p.popup->GetRankByIndex(-1), -1);
  // The opponents' equal pair are both MVPs.
  const auto& theirs = p.popup->i_emenyheroResults;
  EXPECT_TRUE(theirs[0]->i_objMvp->activeSelf());
  EXPECT_TRUE(theirs[1]->i_objMvp->activeSelf());
  EXPECT_EQ(theirs[1]->i_labelDef->text(), "900");
  EXPECT_TRUE(Popup::Thumb(theirs[2]).m_isBlank);
}

TEST(ResultDetailPopup, EveryDuelFillFillsBothSidesAndTheRaidOnlyTheTeam) {
  using Fill = void (ResultDetailPopupUI::*)();
  const std::pair<Fill, bool> fills[] = {
      {&ResultDetailPopupUI::SetSancResultDetail, true}, {&ResultDetailPopupUI::SetArenaResultDetail, true},
      {&ResultDetailPopupUI::SetPVPResultDetail, true},  {&ResultDetailPopupUI::SetFMatchResultDetail, true},
      {&ResultDetailPopupUI::SetMazeResultDetail, true}, {&ResultDetailPopupUI::SetRaidResultDetail, false},
  };
  for (const auto& [fill, both] : fills) {
    Popup p({{10, 0, 0}}, {{20, 0, 0}});
    // What the scene shows before the fill stays in the rows a fill leaves alone.
    p.popup->i_emenyheroResults[0]->i_labelAtk->SetText("scene");
    (p.popup->*fill)();
    EXPECT_EQ(p.popup->i_heroResults[0]->i_labelAtk->text(), "10");
    EXPECT_EQ(p.popup->i_emenyheroResults[0]->i_labelAtk->text(), both ? "20" : "scene");
  }
  // Without a controller every row is blank.
  Popup none({}, {});
  none.c->gameObject().SetTag("Untagged");
  none.popup->SetArenaResultDetail();
  EXPECT_EQ(none.popup->GetRankByIndex(0), 0);
  EXPECT_TRUE(Popup::Thumb(none.popup->i_heroResults[0]).m_isBlank);
}

TEST(ResultDetailPopup, OpensWithItsTweenFromTheStartAndCloses) {
  Popup p({{10, 0, 0}}, {});
  EXPECT_FALSE(p.popup->IsBodyShown());
  p.popup->Show();
  EXPECT_TRUE(p.popup->IsBodyShown());
  for (int i = 0; i < 30; ++i) p.f.engine.Frame();
  EXPECT_FLOAT_EQ(p.popup->i_tweenBG->tweenFactor(), 1.0f);
  p.popup->Hide();
  EXPECT_FALSE(p.popup->IsBodyShown());
  p.popup->Show();
  EXPECT_FLOAT_EQ(p.popup->i_tweenBG->tweenFactor(), 0.0f);
  // Switching the popup off and on hides the body again.
  p.popup->gameObject().SetActive(false);
  p.popup->gameObject().SetActive(true);
  EXPECT_FALSE(p.popup->IsBodyShown());
}

}  // namespace
