// The compare panel and the team summary, built and driven directly: the colours of the
// target's values, the skill-change offer, the skill power's level clamp, and the summary of
// a team with and without heroes.
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "data/tables/ActiveSkillInfo.h"
#include "data/tables/LeaderSkillInfo.h"
#include "engine/ui/Localization.h"
#include "teams/team/TeamInfoDetail.h"
#include "teams/team/TeamVSMode.h"

using teamtest::TeamTest;

namespace {

HeroInfo Record(int id, int attack, int cost, int leaderSkill) {
  HeroInfo h;
  h.nId = id;
  h.nHeroId = 1000 + id;
  h.nAttack = attack;
  h.nDefense = 50;
  h.nHP = 300;
  h.nCost = cost;
  if (leaderSkill) {
    h.leaderSkillInfo = std::make_shared<LeaderSkillInfo>();
    h.leaderSkillInfo->nSkillId = leaderSkill;
  }
  return h;
}

TEST_F(TeamTest, ComparePanelColoursTheTargetAgainstTheBase) {
  Hero(1);
  LeadAll(1);
  TeamPanel& p = Open();
  TeamVSMode* vs = TeamVSMode::Make(p.gameObject());
  const HeroInfo base = Record(1, 100, 10, 77);
  vs->SetBaseHeroInfo(base, &p.gameObject());
  EXPECT_EQ(vs->TargetHeroInfo(), nullptr);
  vs->SetTargetHeroInfo(base);  // the base itself changes nothing
  EXPECT_EQ(vs->TargetHeroInfo(), nullptr);
  const struct {
    int attack, cost, leader;
    const char* attackText;
    const char* costTag;
    bool change;
  } cases[] = {
      {150, 12, 77, "[4EFF0A]150[-]", "[4EFF0A]", true},
      {80, 8, 0, "[FF0000]80[-]", "[FF0000]", false},
      {100, 10, 78, "[FFFFFF]100[-]", "[FFFFFF]", false},
  };
  for (const auto& c : cases) {
    vs->SetTargetHeroInfo(Record(2, c.attack, c.cost, c.leader));
    EXPECT_EQ(vs->target().attack->text(), c.attackText);
    EXPECT_NE(vs->target().cost->text().find(std::string(c.costTag) + std::to_string(c.cost) + "[-]"),
              std::string::npos)
        << vs->target().cost->text();
    EXPECT_EQ(vs->isSkillChangeMode(), c.change) << c.leader;
  }
  // Two heroes without a leader skill are never offered the change.
  vs->SetBaseHeroInfo(Record(1, 100, 10, 0), &p.gameObject());
  vs->SetTargetHeroInfo(Record(2, 100, 10, 0));
  EXPECT_FALSE(vs->isSkillChangeMode());
}

TEST(TeamVSModeRules, SkillPowerLevelIsClampedIntoTheTable) {
  HeroInfo h;
  h.activeSkillInfo = std::make_shared<ActiveSkillInfo>();
  h.activeSkillInfo->nSkillId = 9;
  h.activeSkillInfo->fSkillPowers.fill(0.0f);
  h.activeSkillInfo->fSkillPowers.front() = 1.5f;
  h.activeSkillInfo->fSkillPowers.back() = 9.5f;
  using engine::ui::Localization;
  const std::string before = Localization::locale();
  Localization::LoadCsv("TEST_VS", "KEY,TEST_VS\nHERO_SKILL_DESC_9,hits for {0}\nHERO_SKILL_DESC_8,broken {\n");
  Localization::SetLocale("TEST_VS");
  h.nActiveSkillLevel = 0;
  EXPECT_EQ(TeamVSMode::SkillDesc(h), "hits for 1.5");
  h.nActiveSkillLevel = 99;
  EXPECT_EQ(TeamVSMode::SkillDesc(h), "hits for 9.5");
  h.activeSkillInfo->nSkillId = 8;  // a bad format never throws
  EXPECT_NO_THROW(TeamVSMode::SkillDesc(h));
  Localization::SetLocale(before);
}

// A done skill change swaps the two skill panels under a dim for a moment, then puts them back,
// closes the compare and shows the base hero's card again.
TEST_F(TeamTest, ADoneSkillChangeSettlesTheScreenAfterItsMoment) {
  Hero(1);
  LeadAll(1);
  TeamPanel& p = Open();
  TeamVSMode* vs = TeamVSMode::Make(p.gameObject());
  vs->SetBaseHeroInfo(Record(1, 100, 10, 77), &p.gameObject());
  vs->SetTargetHeroInfo(Record(2, 150, 12, 77));
  Screens().clear();
  vs->SuccessChange("{}");
  EXPECT_TRUE(vs->skillChangeDimShown());
  Frames(120);  // past the moment's 1.5 s
  EXPECT_FALSE(vs->skillChangeDimShown());
  EXPECT_EQ(Screens(), std::vector<std::string>{"HeroDetailUI.ShowTeamPanelMode 1"});
}

TEST_F(TeamTest, TeamSummaryWithAndWithoutHeroes) {
  Hero(1);
  LeadAll(1);
  TeamPanel& p = Open();
  TeamInfoDetail* info = TeamInfoDetail::Make(p.gameObject());
  info->optionTotals[0] = 125;
  info->ShowOptionTotals();
  EXPECT_EQ(info->i_labelLOptionData->text().rfind("[FFFF00]+12.5%[-]\n[FFFFFF50]+0.0%[-]\n", 0), 0u)
      << info->i_labelLOptionData->text();
  CUserData::Instance().userInfoData.nHeroTeamList_1 = {0, 0, 0, 0};
  info->ShowTeamInfo();
  EXPECT_EQ(info->i_labelLeaderBuffTitle->text(), "");
  EXPECT_EQ(info->i_labelLeaderBuffDesc->text(), "");
  EXPECT_EQ(info->i_labelTeamPower->text(), "0");
  EXPECT_EQ(info->optionTotals, TeamInfoDetail::OptionTotals{});  // no hero, no card
}

}  // namespace
