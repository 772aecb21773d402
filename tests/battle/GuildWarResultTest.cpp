// The guild-war result: the answer read with defaults, the title's floor S + C - 1, the floors
// beaten before the attack, the floor routine's stamping, crowns and timing, the stamping of the
// floor the attack ended on, Next fast-forwarding until the panel shows, the back key, and the
// way back to the lobby at time scale 1.
#include <gtest/gtest.h>

#include "ModeResultFakes.h"
#include "battle/hud/results/GuildWarHeroThumbScript.h"
#include "battle/hud/results/GuildWarResultDetail.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "support/battle/ResultCellStandIns.h"

namespace {

using engine::ui::Localization;
using mode_result_test::ModeFixture;
using mode_result_test::Unit;

std::string Answer(int status, int crowns) {
  return R"({"result":1,"battle_status":)" + std::to_string(status) + R"(,"reward_data":{"REWARD_CROWN":)" +
         std::to_string(crowns) + "}}";
}

std::vector<HeroInfo> Team(int first, int count) {
  std::vector<HeroInfo> team;
  for (int i = 0; i < count; ++i) team.push_back(controller_test::TeamHero(first + i % 5));
  return team;
}

struct GuildWar : ModeFixture {
  GuildWarResultDetail* s = nullptr;
  explicit GuildWar(int startFloor, int floorHeroes = 5, std::vector<Unit> mine = {{201}, {202, true}},
                    std::vector<Unit> lastFight = {}) {
    CGameManager& gm = CGameManager::Instance();
    gm.m_attackerInfoData.strName = "Attacker";
    gm.m_attackerInfoData.nLevel = 12;
    gm.m_attackerInfoData.nGuildSymbol = 7;
    GuildWarDefenderInfo& d = gm.m_guildWarDefenderInfoData;
    d.strName = "Defender";
    d.nLevel = 30;
    d.nGuildSymbol = 12;
    d.nStartFloor = startFloor;
    d.heroList_1 = Team(201, floorHeroes);
    d.heroList_2 = Team(201, floorHeroes);
    d.heroList_3 = Team(201, floorHeroes);
    c->m_objMyHeros = Units(mine);
    c->m_objEnemyHeros = Units(lastFight);
    s = MakeScreen<GuildWarResultDetail>("GuildWarResult");
  }
  void Open(const std::string& answer) {
    s->gameObject().SetActive(true);
    s->gameObject().SendMessage("ShowResult", engine::Value(answer));
  }
  static GuildWarHeroThumbStandIn& Cell(GuildWarHeroThumbScript* cell) {
    return *dynamic_cast<GuildWarHeroThumbStandIn*>(cell);
  }
  // The dead look of each thumbnail of a floor.
  std::vector<bool> Dead(int floor) {
    std::vector<bool> dead;
    for (GuildWarHeroThumbScript* cell : *s->FloorThumbs(floor)) dead.push_back(!Cell(cell).m_isAlive);
    return dead;
  }
  std::vector<std::string> Crowns(const std::vector<engine::ui::Sprite*>& crowns) {
    std::vector<std::string> names;
    for (auto* c : crowns) names.push_back(c->spriteName());
    return names;
  }
};

const std::string kHeld = "guildwar_crown_a", kLost = "guildwar_crown_b";

TEST(GuildWarResult, ReadsTheAnswerWithDefaults) {
  struct Case {
    const char* text;
    bool win;
    int crowns;
  };
  const Case cases[] = {
      {R"({"battle_status":1,"reward_data":{"REWARD_CROWN":2}})", true, 2},
      {R"({"battle_status":"1","reward_data":{"REWARD_CROWN":"3"}})", true, 3},
      {R"({"battle_status":0})", false, 0},
      {R"({"reward_data":"none"})", false, 0},
      {"{}", false, 0},
      {"not an answer", false, 0},
      {"", false, 0},
  };
  for (const Case& c : cases) {
    const GuildWarResultAnswer a = GuildWarResultAnswer::Parse(c.text);
    EXPECT_EQ(a.isWin, c.win) << c.text;
    EXPECT_EQ(a.nCrown, c.crowns) << c.text;
  }
}

TEST(GuildWarResult, TitleNamesTheHighestFloorNowCleared) {
  const std::string floor3 = engine::ui::Format(Localization::Get("GUILD_WAR_RESULT_TITLE"), 3);
  for (auto [s, c] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 1}}) {
    const std::string title = GuildWarResultDetail::Title(true, s, c);
    EXPECT_NE(title.find("[00ff00] " + Localization::Get("WIN") + "[-]"), std::string::npos) << title;
    EXPECT_NE(title.find("\n" + floor3 + " "), std::string::npos) << s << " " << c;
  }
  EXPECT_EQ(GuildWarResultDetail::Title(false, 2, 0),
            "~ " + Localization::Get("GUILD_WAR_MODE") + " [ff0000] " + Localization::Get("LOSE") + "[-] ~");
}

// Without a hero cell maker the screen still plays: its rows are empty, the crowns fall and the
// Next panel comes.
TEST(GuildWarResult, WithoutACellMakerTheRowsAreEmptyAndTheCrownsStillFall) {
  GuildWar g(1);
  GuildWarHeroThumbScript::SetMaker(nullptr);
  g.s->gameObject().SetActive(false);
  g.s = g.MakeScreen<GuildWarResultDetail>("BareGuildWarResult");
  EXPECT_TRUE(g.s->i_heroes.empty());
  EXPECT_TRUE(g.s->FloorThumbs(1)->empty());
  g.Open(Answer(1, 3));
  g.RunUntil([&] { return g.s->m_bFinish; }, 30.0);
  EXPECT_TRUE(g.s->m_bFinish);
  EXPECT_EQ(g.Crowns(g.s->i_spriteEnemyCrowns), (std::vector<std::string>{kLost, kLost, kLost}));
  EXPECT_TRUE(g.s->i_objNextPanel->activeSelf());
}

TEST(GuildWarResult, FromFloorOneThreeFloorsOfFiveTakeSixteenSeconds) {
  GuildWar g(1);
  g.Open(Answer(1, 3));
  EXPECT_EQ(g.s->i_labelUserName->text(), Localization::Get("BASIC_LV") + ".12 Attacker");
  EXPECT_EQ(g.s->i_labelEnemyName->text(), Localization::Get("BASIC_LV") + ".30 Defender");
  EXPECT_EQ(g.s->i_spriteGuildSymbol->spriteName(), "ribbon_07");
  EXPECT_EQ(g.s->i_spriteEnemyGuildSymbol->spriteName(), "ribbon_12");
  EXPECT_EQ(g.Crowns(g.s->i_spriteEnemyCrowns), (std::vector<std::string>{kHeld, kHeld, kHeld}));
  EXPECT_EQ(g.Crowns(g.s->i_spriteCrowns), (std::vector<std::string>{kLost, kLost, kLost}));
  // The first stamp comes at once.
  EXPECT_EQ(g.Dead(1), (std::vector<bool>{true, false, false, false, false}));
  // The attacker's units: alive, dead, then blank cells.
  EXPECT_TRUE(GuildWar::Cell(g.s->i_heroes[0]).m_isAlive);
  EXPECT_FALSE(GuildWar::Cell(g.s->i_heroes[1]).m_isAlive);
  EXPECT_TRUE(GuildWar::Cell(g.s->i_heroes[2]).m_isBlank);
  EXPECT_FALSE(g.s->i_objNextPanel->activeSelf());

  // Floor 1: five stamps of 0.6 s, then its crown falls, then the attacker's first lights.
  g.Run(2.9);
  EXPECT_EQ(g.Dead(1), (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(g.s->i_spriteEnemyCrowns[0]->spriteName(), kHeld);
  g.Run(0.2);
  EXPECT_EQ(g.s->i_spriteEnemyCrowns[0]->spriteName(), kLost);
  EXPECT_TRUE(g.s->i_objEnemyCrownEffect[0]->activeSelf());
  EXPECT_EQ(g.s->i_spriteCrowns[0]->spriteName(), kLost);
  g.Run(1.0);
  EXPECT_EQ(g.s->i_spriteCrowns[0]->spriteName(), kHeld);
  EXPECT_TRUE(g.s->i_objCrownEffect[0]->activeSelf());
  EXPECT_EQ(g.Dead(2), std::vector<bool>(5, false));

  const double t = g.RunUntil([&] { return g.s->m_bFinish; });
  EXPECT_NEAR(4.1 + t, 16.0, 0.1);
  EXPECT_TRUE(g.s->i_objNextPanel->activeSelf());
  EXPECT_EQ(g.Crowns(g.s->i_spriteEnemyCrowns), (std::vector<std::string>{kLost, kLost, kLost}));
  EXPECT_EQ(g.Crowns(g.s->i_spriteCrowns), (std::vector<std::string>{kHeld, kHeld, kHeld}));
  EXPECT_EQ(g.Dead(3), std::vector<bool>(5, true));
  EXPECT_NE(g.s->i_labelStatus->text().find(engine::ui::Format(Localization::Get("GUILD_WAR_RESULT_TITLE"), 3)),
            std::string::npos);
}

TEST(GuildWarResult, FloorsBelowTheStartShowBeatenFromTheStart) {
  GuildWar g(2);
  g.Open(Answer(1, 2));
  EXPECT_EQ(g.Dead(1), std::vector<bool>(5, true));
  EXPECT_EQ(g.Dead(2), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(g.Crowns(g.s->i_spriteEnemyCrowns), (std::vector<std::string>{kLost, kHeld, kHeld}));
  EXPECT_NE(g.s->i_labelStatus->text().find(engine::ui::Format(Localization::Get("GUILD_WAR_RESULT_TITLE"), 3)),
            std::string::npos);
  // Two floors of five: 2 x (3 s + 2 s) + 1 s.
  EXPECT_NEAR(g.RunUntil([&] { return g.s->m_bFinish; }), 11.0, 0.1);
  EXPECT_EQ(g.Crowns(g.s->i_spriteCrowns), (std::vector<std::string>{kHeld, kHeld, kLost}));
}

TEST(GuildWarResult, WithoutCrownsTheLastFightsDeadAreStampedOnFloorsTwoAndThree) {
  const std::vector<Unit> lastFight = {{201, true}, {202, false}, {203, true}};
  struct Case {
    int start;
    std::vector<bool> floor2, floor3;
  };
  const Case cases[] = {
      // Dead, alive, dead: only the first is stamped; the floor stays held.
      {2, {true, false, false, false, false}, std::vector<bool>(5, false)},
      {3, std::vector<bool>(5, true), {true, false, false, false, false}},
      {1, std::vector<bool>(5, false), std::vector<bool>(5, false)},
  };
  for (const Case& c : cases) {
    GuildWar g(c.start, 5, {{201}}, lastFight);
    g.Open(Answer(0, 0));
    const double t = g.RunUntil([&] { return g.s->m_bFinish; });
    EXPECT_NEAR(t, c.start == 1 ? 1.0 : 1.6, 0.1) << c.start;
    EXPECT_EQ(g.Dead(2), c.floor2) << c.start;
    EXPECT_EQ(g.Dead(3), c.floor3) << c.start;
    EXPECT_EQ(g.Crowns(g.s->i_spriteCrowns), (std::vector<std::string>{kLost, kLost, kLost}));
    EXPECT_EQ(g.s->i_spriteEnemyCrowns[2]->spriteName(), kHeld);
  }
}

TEST(GuildWarResult, MoreCrownsThanFloorsLeftStopAtTheTopFloor) {
  // An answer claiming nine crowns from floor 2 plays floors 2 and 3 and ends; a floor team
  // smaller than its row stamps only its heroes.
  GuildWar g(2, 3);
  g.Open(Answer(1, 9));
  EXPECT_TRUE(GuildWar::Cell((*g.s->FloorThumbs(2))[3]).m_isBlank);
  EXPECT_NEAR(g.RunUntil([&] { return g.s->m_bFinish; }), 2 * (3 * 0.6 + 2.0) + 1.0, 0.1);
  EXPECT_EQ(g.Dead(3), (std::vector<bool>{true, true, true, false, false}));
  EXPECT_EQ(g.Crowns(g.s->i_spriteCrowns), (std::vector<std::string>{kHeld, kHeld, kLost}));
}

TEST(GuildWarResult, NextFastForwardsUntilThePanelShowsThenLeavesAtSpeedOne) {
  GuildWar g(1);
  g.Open(Answer(1, 3));
  // The back key before the panel does nothing; Next only speeds the routine up.
  g.driver.BackKey();
  g.Run(0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  g.s->OnClickNext();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), GuildWarResultDetail::kFastForward);
  // Sixteen game seconds at twenty times: well under a second of frames.
  EXPECT_LT(g.RunUntil([&] { return g.s->m_bFinish; }), 1.0);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), GuildWarResultDetail::kFastForward);
  EXPECT_FALSE(g.Left());
  // The back key now acts as Next: time scale 1 and the lobby through the controller.
  g.driver.BackKey();
  g.Run(0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(g.Left());
}

TEST(GuildWarResult, ALostOrUnreadableAnswerStillEnds) {
  for (const char* answer : {R"({"battle_status":0})", "garbage"}) {
    GuildWar g(1);
    g.Open(answer);
    EXPECT_NE(g.s->i_labelStatus->text().find(Localization::Get("LOSE")), std::string::npos) << answer;
    EXPECT_NEAR(g.RunUntil([&] { return g.s->m_bFinish; }), 1.0, 0.1) << answer;
  }
}

}  // namespace
