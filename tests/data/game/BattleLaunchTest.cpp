// The battle launch: what each start operation leaves in the game manager for the battle
// scene (stage, teams, own side, opponent, mode parameters) and the scene change it asks for.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/fade/Fader.h"
#include "data/game/BattleLaunchFixture.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "support/GlobalState.h"

namespace {

using namespace battle_launch_test;

// The scene the last fader was started for ("LoadingScene" when the loading flag was set).
std::string LastFadeTarget() {
  // Takes the last fader found as the latest one, so it relies on the search listing faders in
  // creation order. With no fader at all the result is an empty string.
  std::vector<Fader*> faders = engine::GameObject::FindObjectsOfType<Fader>();
  return faders.empty() ? std::string() : faders.back()->fadeScene;
}

// Seeds the manager and the account around a live engine and records log lines. The tests call
// start operations and inspect the manager directly; none of them steps the engine, so they see
// the state and the fader exactly as the start left them.
class BattleLaunchTest : public ::testing::Test {
 protected:
  // The sink goes in last, so messages logged while seeding do not end up in the captured lines.
  void SetUp() override {
    SeedTables(gm);
    SeedAccount();
    // The line arrives as a view, so it is copied into a string that can be searched after the
    // call returns.
    previousSink = engine::log::SetSink([this](engine::log::Level, std::string_view line) { log.emplace_back(line); });
  }
  // The sink captures this fixture and writes to its log, so it has to be removed before the
  // members are destroyed. The global reset runs while the engine member still exists.
  void TearDown() override {
    engine::log::SetSink(previousSink);
    testsupport::ResetGlobalState();
  }
  // Matches a substring in any line captured since the log was last cleared, so a test can name
  // just the telling part of a message.
  bool Logged(const std::string& text) const {
    for (const std::string& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }
  // Refers to the live account record, so an edit made through it is what the next start reads.
  UserInfo& account() { return CUserData::Instance().userInfoData; }

  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0}};
  // The last test goes on using this reference after ResetGlobalState, so it relies on the reset
  // keeping the manager object in place.
  CGameManager& gm = CGameManager::Instance();
  std::vector<std::string> log;
  engine::log::Sink previousSink;
};

// Uses no fixture because each case needs its own engine and newly seeded data. One start can
// clear the helper or change the stage table, which would upset the cases after it.
TEST(BattleLaunchModesTest, EachStartSetsItsStageTeamsAndScene) {
  for (const ModeCase& c : ModeCases()) {
    SCOPED_TRACE(c.what);
    // With a new engine for each case, LastFadeTarget sees the fader of this case and not one from
    // the case before.
    engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0}};
    CGameManager& gm = CGameManager::Instance();
    SeedTables(gm);
    SeedAccount();
    c.start(gm);
    // Stops here when no stage was set, since the checks below dereference it.
    ASSERT_TRUE(gm.m_currentStageInfo);
    EXPECT_EQ(gm.m_currentStageInfo->nStageType, c.type);
    EXPECT_EQ(gm.m_strNextScene, c.scene);
    // The fade leads to the loading scene in every mode listed, while the battle scene itself
    // waits in m_strNextScene, checked above.
    EXPECT_EQ(LastFadeTarget(), "LoadingScene");
    EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), c.team);
    EXPECT_EQ(DesignIds(gm.m_playerInfoData.friendList), c.helpers);
    // Starts that do not keep the helper reset its id to 0. Story, memory and guild raid leave 330
    // in place.
    EXPECT_EQ(CUserData::Instance().userInfoData.helperInfo.nHeroId, c.keepsHelper ? 330 : 0);
    testsupport::ResetGlobalState();
  }
}

// The own side: the account's name and level plus the mode's fields and heroes.
TEST_F(BattleLaunchTest, OwnSideCarriesTheModesFields) {
  // The starts in this test follow one another without a reset, so each set of checks also shows
  // that the side was rebuilt and not patched over the previous mode's values.
  gm.ArenaGameStart(Opponent(), 1, 2, 5, 6);
  const DefenderInfo& arena = gm.m_attackerInfoData;
  EXPECT_EQ(arena.strName, "Tester");
  EXPECT_EQ(arena.nLevel, 33);
  EXPECT_EQ(arena.nArenaGrade, 4);
  EXPECT_EQ(arena.nArenaStar, 2);
  EXPECT_EQ(arena.nArenaRank, 15);
  EXPECT_EQ(arena.nMana, 900);
  EXPECT_EQ(DesignIds(arena.heroList), (std::vector<int>{311}));
  EXPECT_EQ(gm.m_defenderInfoData.strName, "Rival");

  gm.SkyArenaGameStart(Opponent(), 1, 2, 4);
  // Grade and rank now come from the account's sky arena fields, 7 and 3 instead of 4 and 15. The
  // star falls from the arena's 2 to 0, so nothing carries over.
  EXPECT_EQ(gm.m_attackerInfoData.nArenaGrade, 7);
  EXPECT_EQ(gm.m_attackerInfoData.nArenaRank, 3);
  EXPECT_EQ(gm.m_attackerInfoData.nArenaStar, 0);
  EXPECT_EQ(DesignIds(gm.m_attackerInfoData.heroList), (std::vector<int>{301, 303}));

  GuildWarDefenderInfo guard;
  guard.strName = "Guard";
  gm.GuildWarGameStart(guard);
  EXPECT_EQ(gm.m_guildWarDefenderInfoData.strName, "Guard");
  EXPECT_EQ(gm.m_attackerInfoData.nGuildSymbol, 12);
  EXPECT_EQ(DesignIds(gm.m_attackerInfoData.heroList), (std::vector<int>{313}));

  gm.SancGameStart(Opponent(), 3, 0.25f, 4, 0.5f);
  // The arguments alternate between buff and power (3, 0.25, 4, 0.5), and the getters return them
  // regrouped by kind. Both powers are exact in binary, so comparing the floats for equality
  // works.
  EXPECT_EQ(gm.SancBuff(), (std::array<int, 2>{3, 4}));
  EXPECT_EQ(gm.SancBuffPower(), (std::array<float, 2>{0.25f, 0.5f}));
  EXPECT_EQ(gm.m_attackerInfoData.nSancPoint, 1200);
  EXPECT_EQ(DesignIds(gm.m_attackerInfoData.heroList), (std::vector<int>{317}));

  // Friend match and PvP sides carry no heroes; the raid side only its mana.
  gm.PVPGameStart(Opponent());
  // The sanc start just before left a hero list here, so a null pointer shows that the PvP start
  // replaced the whole side. DesignIds could not show this, as it reads null as empty.
  EXPECT_FALSE(gm.m_attackerInfoData.heroList);
  EXPECT_EQ(gm.m_attackerInfoData.strName, "Tester");
  gm.RaidGameStart(RaidStep{});
  EXPECT_FALSE(gm.m_attackerInfoData.heroList);
  EXPECT_EQ(gm.m_attackerInfoData.nMana, 900);
}

TEST_F(BattleLaunchTest, StoryStageOneGoesStraightInWithTheTutorialTeam) {
  account().isTutorial = true;
  // The last stage id and the next scene get marker values, because the direct route into the
  // battle must leave both untouched.
  gm.m_nLastStageId = 99;
  gm.m_strNextScene = "Before";
  const std::vector<std::string> drops = {"C_10"};
  gm.GameStart(1001, 0, 0, &drops, 50);
  EXPECT_EQ(LastFadeTarget(), "GameScene");  // no loading scene
  EXPECT_EQ(gm.m_strNextScene, "Before");
  EXPECT_EQ(gm.m_nLastStageId, 99);
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{429, 664, 531, 671, 685}));
  EXPECT_TRUE(gm.m_playerInfoData.friendList.empty());
  const HeroInfo& first = gm.m_playerInfoData.heroList[0];
  EXPECT_EQ(first.nLevel, 60);
  EXPECT_EQ(first.nFusionCount, 6);
  EXPECT_EQ(first.nLeaderSkillLevel, 1);
  // The first hero has leader skill level 1 and the second has 20, so the generated team does not
  // share one leader skill level.
  EXPECT_EQ(gm.m_playerInfoData.heroList[1].nLeaderSkillLevel, 20);
  EXPECT_TRUE(gm.m_currentStageDrops.empty());  // the tutorial drops nothing but on 1011
  EXPECT_EQ(gm.m_nCurrentStageLuckPoint, 50);

  // The tutorial flag is still set here. Stage 1011 accepts the drop list that 1001 ignored and
  // fields the account's own team, so the two tutorial rules depend on different stages.
  gm.GameStart(1011, 0, 0, &drops, 0);
  EXPECT_EQ(gm.m_currentStageDrops, drops);
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{301, 302}));  // the tutorial team is 1001's only
}

TEST_F(BattleLaunchTest, ReplayedStoryStagesAreRememberedPerDifficulty) {
  // A stage below the current one of its own difficulty counts as a replay and is remembered. With
  // 1030 and 101020 as current stages, 1012 and 101012 are kept, while 1030 is the current stage
  // itself and gives 0.
  gm.SetCurrentNormalStageId(1030);
  gm.SetCurrentHardStageId(101020);
  struct Case {
    int stage, expected;
  } cases[] = {{1012, 1012}, {1030, 0}, {101012, 101012}};
  for (const Case& c : cases) {
    // The marker -1 tells a written 0 apart from a field the start did not touch.
    gm.m_nLastStageId = -1;
    gm.GameStart(c.stage, 0, 0, nullptr, 0);
    EXPECT_EQ(gm.m_nLastStageId, c.expected) << c.stage;
  }
  // With no hard progress, stage 101012 is not below the current one. The loop left 101012 in the
  // field, so the 0 must have been written by this start.
  gm.SetCurrentHardStageId(0);
  gm.GameStart(101012, 0, 0, nullptr, 0);
  EXPECT_EQ(gm.m_nLastStageId, 0);
}

TEST_F(BattleLaunchTest, StoryStartKeepsEarlierDropsWithoutAListAndUsesTheLostTeamOnLostStages) {
  const std::vector<std::string> drops = {"P_5_1", "C_100"};
  gm.GameStart(1012, 120, 45, &drops, 7);
  // A null drop list means "keep what is there", whereas the coins are plain values and are
  // overwritten with 0. Stage 1040 has the LOST type, so the team comes from the lost list, whose
  // single hero 3 is design hero 303.
  gm.GameStart(1040, 0, 0, nullptr, 0);
  EXPECT_EQ(gm.m_currentStageDrops, drops);
  EXPECT_EQ(gm.m_nCurrentStageCoins, 0);
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{303}));
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.friendList), (std::vector<int>{330}));
  // A default helper record stands for no choice, so the friend list must come out empty and not
  // hold a blank hero.
  account().helperInfo = HelperHeroInfo{};
  gm.GameStart(1012, 0, 0, nullptr, 0);
  EXPECT_TRUE(gm.m_playerInfoData.friendList.empty());  // no helper chosen, none added
}

TEST_F(BattleLaunchTest, StageMissingFromTheTableStartsNothing) {
  // A valid start comes first to leave a stage, coins and a fader behind, against which the failed
  // starts can be compared.
  gm.GameStart(1012, 5, 5, nullptr, 0);
  const std::shared_ptr<StageInfo> before = gm.m_currentStageInfo;
  const std::string target = LastFadeTarget();
  // The number of faders is compared because a second fade to the loading scene would carry the
  // same name and go unnoticed.
  const std::size_t faders = engine::GameObject::FindObjectsOfType<Fader>().size();
  gm.GameStart(4242, 1, 1, nullptr, 0);
  gm.MemoryGameStart(4242, 1, 1, {}, nullptr, 0);
  gm.InfinityGameStart(4242);
  EXPECT_EQ(gm.m_currentStageInfo, before);
  // The failed story start was given 1 coin. The 5 still here shows that the stage lookup comes
  // before any of these values is stored.
  EXPECT_EQ(gm.m_nCurrentStageCoins, 5);
  EXPECT_EQ(engine::GameObject::FindObjectsOfType<Fader>().size(), faders);
  EXPECT_TRUE(Logged("stage 4242 is not in the stage table"));
}

TEST_F(BattleLaunchTest, MemoryAndInfinityStarts) {
  const std::vector<std::string> drops = {"G_1"};
  // Hero 399 has inventory id 0, the mark of an empty entry in a given team.
  gm.MemoryGameStart(5011, 11, 22, {Hero(321, 4), Hero(399, 0)}, &drops, 3);
  EXPECT_EQ(gm.m_nMemoryChapter, 501);  // the chapter id without its 300000 prefix
  EXPECT_EQ(gm.m_nCurrentStageExp, 22);
  EXPECT_EQ(gm.m_currentStageDrops, drops);
  EXPECT_EQ(gm.m_currentStageInfo->nStageLevel, StageLevel::HARD);

  // The tower writes its mode into the shared stage record; the one-argument memory start is
  // the same start.
  gm.MemoryGameStart(9001);
  const auto& row = *gm.GameData().dicStageData.Find(9001);
  // Compares pointers: the current stage is the table's own record and not a copy. The type and
  // level written by the infinity start therefore stay in the table for later lookups until it is
  // seeded again.
  EXPECT_EQ(gm.m_currentStageInfo, row);
  EXPECT_EQ(row->nStageType, StageType::INFINITY_);
  EXPECT_EQ(row->nStageLevel, StageLevel::NORMAL);
  // The memory start above left G_1 here. Unlike a story start without a list, the infinity start
  // empties the drops.
  EXPECT_TRUE(gm.m_currentStageDrops.empty());
  EXPECT_EQ(gm.m_nCurrentStageCoins, 0);
  EXPECT_EQ(gm.m_strNextScene, "GameSceneInfinity");
}

TEST_F(BattleLaunchTest, ArenaBansAndTheirSharedFields) {
  // The last two arguments count for arena type 3 alone among the types tried here. Type 2 stores
  // 0 for both champion bans although 5 and 6 are passed, and the same call with type 3 stores
  // them.
  gm.ArenaGameStart(Opponent(), 4, 2, 5, 6);
  EXPECT_EQ(gm.Ban(), 4);
  EXPECT_EQ(gm.ArenaType(), 2);
  EXPECT_EQ(gm.ChampionBan1(), 0);
  EXPECT_EQ(gm.ChampionBan2(), 0);
  gm.ArenaGameStart(Opponent(), 4, 3, 5, 6);
  EXPECT_EQ(gm.ChampionBan1(), 5);
  EXPECT_EQ(gm.ChampionBan2(), 6);

  // The sky arena has no fields of its own for these values: its two bans go into the champion ban
  // fields and its last argument into the arena type.
  gm.SkyArenaGameStart(Opponent(), 8, 9, 40);
  EXPECT_EQ(gm.ChampionBan1(), 8);
  EXPECT_EQ(gm.ChampionBan2(), 9);
  EXPECT_EQ(gm.ArenaType(), 40);
  EXPECT_EQ(gm.Ban(), 4);  // left as the last arena battle set it
  // An arena start of type 1 must clear the 8 and 9 left by the sky arena, or the bans of one mode
  // would leak into the next.
  gm.ArenaGameStart(Opponent(), 0, 1, 5, 6);
  EXPECT_EQ(gm.ChampionBan1(), 0);
  EXPECT_EQ(gm.ChampionBan2(), 0);

  // The event arena takes no type argument and sets type 10 itself. Its heroes come from the list
  // passed in, while the rank is still the account's arena rank.
  gm.EventArenaGameStart(Opponent(), 7, {Hero(321, 4)});
  EXPECT_EQ(gm.ArenaType(), 10);
  EXPECT_EQ(gm.Ban(), 7);
  EXPECT_EQ(DesignIds(gm.m_attackerInfoData.heroList), (std::vector<int>{321}));
  EXPECT_EQ(gm.m_attackerInfoData.nArenaRank, 15);
}

TEST_F(BattleLaunchTest, TestArenaRepeatsOnlyWhenAskedTo) {
  // Marker values for the fields that a start without repeats has to leave alone.
  gm.m_nChampionBan2 = 33;
  gm.m_nStageAutoCount = 4;
  gm.m_nStageAutoMax = 9;
  // A repeat count of 0 leaves both auto counters as they were. The second argument lands in the
  // first champion ban field, and the second ban field keeps its 33.
  gm.TestArenaGameStart(Opponent(), 2, 0, {Hero(321, 4)});
  EXPECT_EQ(gm.ArenaType(), 20);
  EXPECT_EQ(gm.Ban(), 0);
  EXPECT_EQ(gm.ChampionBan1(), 2);  // the opponent index
  EXPECT_EQ(gm.ChampionBan2(), 33);
  EXPECT_EQ(gm.m_nStageAutoCount, 4);
  EXPECT_EQ(gm.m_nStageAutoMax, 9);
  // A repeat count of 5 starts a new series: the counter goes to 1 and the maximum to 5, replacing
  // 4 and 9.
  gm.TestArenaGameStart(Opponent(), 1, 5, {Hero(321, 4)});
  EXPECT_EQ(gm.m_nStageAutoCount, 1);
  EXPECT_EQ(gm.m_nStageAutoMax, 5);
}

TEST_F(BattleLaunchTest, CurrentTeamIdsPickTheModesList) {
  struct Case {
    const char* what;
    // Points at the team id field in the live account, so the loop can set it just before the
    // start. The account record must stay in place while the table is in use.
    int* current;
    int id;
    std::function<void()> start;
    std::vector<int> team;
    const char* diagnostic;  // null: none expected
  };
  UserInfo& u = account();
  // Known ids select their list silently. An unknown id falls back to the mode's first list and
  // logs an error, so PvP id 5 gives hero 306, the same as id 9. The ids that SeedAccount sets are
  // covered by ModeCases.
  const Case cases[] = {
      {"pvp first", &u.nCurrentPVPTeam, 9, [&] { gm.PVPGameStart(Opponent()); }, {306}, nullptr},
      {"pvp third", &u.nCurrentPVPTeam, 11, [&] { gm.PVPGameStart(Opponent()); }, {308}, nullptr},
      {"pvp unknown",
       &u.nCurrentPVPTeam,
       5,
       [&] { gm.PVPGameStart(Opponent()); },
       {306},
       "Error SetHeroList : PVP - 5"},
      {"arena first", &u.nCurrentArenaTeam, 6, [&] { gm.ArenaGameStart(Opponent(), 0, 1, 0, 0); }, {309}, nullptr},
      {"arena second", &u.nCurrentArenaTeam, 12, [&] { gm.ArenaGameStart(Opponent(), 0, 1, 0, 0); }, {310}, nullptr},
      {"arena unknown",
       &u.nCurrentArenaTeam,
       1,
       [&] { gm.ArenaGameStart(Opponent(), 0, 1, 0, 0); },
       {309},
       "Error ArenaGameStart"},
      {"guild war third", &u.nCurrentGuildWarTeam, 15, [&] { gm.GuildWarGameStart({}); }, {314}, nullptr},
      {"guild war unknown",
       &u.nCurrentGuildWarTeam,
       0,
       [&] { gm.GuildWarGameStart({}); },
       {312},
       "Error SetHeroList : GBATTLE"},
      {"sanc first", &u.nCurrentSancTeam, 16, [&] { gm.SancGameStart(Opponent(), 0, 0, 0, 0); }, {315}, nullptr},
      {"sanc unknown",
       &u.nCurrentSancTeam,
       3,
       [&] { gm.SancGameStart(Opponent(), 0, 0, 0, 0); },
       {315},
       "Error SancGameStart"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the lines of earlier cases, which could otherwise satisfy the diagnostic check or
    // break the check for no error.
    log.clear();
    *c.current = c.id;
    c.start();
    EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), c.team);
    if (c.diagnostic) {
      EXPECT_TRUE(Logged(c.diagnostic));
    } else {
      EXPECT_FALSE(Logged("Error"));
    }
    // The PvP side carries no hero list, so there is nothing to compare for those cases. The
    // pointer to the id field serves to recognise the mode.
    if (c.current != &u.nCurrentPVPTeam) {
      EXPECT_EQ(DesignIds(gm.m_attackerInfoData.heroList), c.team);  // the own side uses the same list
    }
  }
}

TEST_F(BattleLaunchTest, DefenceWarTeamPutsTheTowerFirstAndSlotsFromFiveOnStandby) {
  // Leftovers from an earlier battle: this start must keep the hero list but clear the friend
  // list, as checked at the end.
  gm.m_playerInfoData.heroList = {Hero(399, 9)};
  gm.m_playerInfoData.friendList = {Hero(398, 8)};
  TowerUpgradeInfo tower;
  // Attack, HP and defence get different levels to show that each looks up its own row, one below
  // its level: attack 2 gives 1001, HP 3 gives 20002 and defence 1 gives 300. The skill level is
  // copied as it is.
  tower.nAttack = 2;
  tower.nHP = 3;
  tower.nDefense = 1;
  tower.nSkill = 4;
  AWarDefenderInfo enemy;
  enemy.strName = "Fort";
  gm.AWarGameStart(tower, enemy);
  const AWarDefenderInfo& side = gm.m_AWarAttackerInfoData;
  // The tower plus the heroes of the first five slots make six. Slots five and six, counted from
  // zero, hold heroes 6 and 7, which go on standby. The size is asserted first because the lines
  // below index into the list.
  ASSERT_EQ(side.heroList.size(), 6u);
  EXPECT_EQ(side.heroList[0].nHeroId, 494);
  EXPECT_EQ(side.heroList[0].nAttack, 1001);  // tower table row of level 2
  EXPECT_EQ(side.heroList[0].nHP, 20002);
  EXPECT_EQ(side.heroList[0].nDefense, 300);
  EXPECT_EQ(side.heroList[0].nActiveSkillLevel, 4);
  // Skips the tower at the front, leaving the account's heroes in slot order.
  EXPECT_EQ(DesignIds(std::vector<HeroInfo>(side.heroList.begin() + 1, side.heroList.end())),
            (std::vector<int>{301, 302, 303, 304, 305}));
  EXPECT_EQ(DesignIds(side.standByHeroList), (std::vector<int>{306, 307}));
  EXPECT_EQ(DesignIds(side.standByHeroListData), (std::vector<int>{306, 307}));
  EXPECT_EQ(side.towerUpgradeInfo.nSkill, 4);
  EXPECT_EQ(side.strName, "Tester");
  EXPECT_EQ(side.nLevel, 33);
  EXPECT_EQ(gm.m_AWarDefenderInfoData.strName, "Fort");
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{399}));  // untouched
  EXPECT_TRUE(gm.m_playerInfoData.friendList.empty());
  EXPECT_EQ(gm.m_currentStageInfo->nStageType, StageType::AWAR);
}

TEST_F(BattleLaunchTest, MazeTeamCarriesItsHpAndAMissingShareStartsWhole) {
  // Carried HP is keyed by inventory id, so 18 means design hero 318. Hero 19 gets no entry on
  // purpose.
  gm.m_dicHPHero.Set(18, 0.25f);
  gm.MazeGameStart(Opponent(), 6);
  EXPECT_EQ(gm.MazeCurrentFloor(), 6);
  ASSERT_EQ(gm.m_playerInfoData.heroList.size(), 2u);
  EXPECT_EQ(gm.m_playerInfoData.heroList[0].fLifeRemind, 0.25f);
  EXPECT_EQ(gm.m_playerInfoData.heroList[1].fLifeRemind, 1.0f);
  EXPECT_TRUE(Logged("no carried HP for hero 19"));
  // Hero 18 is at full life here although the player's team has it at 0.25, so the two lists hold
  // separate copies and the carried share reaches just one of them.
  for (const HeroInfo& h : *gm.m_attackerInfoData.heroList) EXPECT_EQ(h.fLifeRemind, 1.0f);
  EXPECT_EQ(gm.m_attackerInfoData.nGuildSymbol, 12);
}

TEST_F(BattleLaunchTest, RaidStepBecomesTheRaidRecord) {
  RaidStep step;
  // Empty slots at the front and in the middle must be left out without changing the order of the
  // others.
  step.enemyList = {std::nullopt, Hero(601), std::nullopt, Hero(602)};
  step.bIsClear = true;
  step.nAttr1 = 3;
  step.nAttr2 = 4;
  step.nCombo = 5;
  // Too large for a 32-bit integer, so a conversion to one on the way would change the text.
  step.strHP = "123456789012";
  step.nLevel = 40;
  step.nStatus = 2;
  step.nStepId = 7;
  step.bPotionUsed = true;
  gm.RaidGameStart(step);
  const RaidDefenderInfo& raid = gm.RaidDenderInfoData();
  EXPECT_EQ(DesignIds(raid.heroList), (std::vector<int>{601, 602}));
  EXPECT_TRUE(raid.bIsClear);
  EXPECT_FALSE(raid.bIsLock);
  // Packs three one-digit fields into one number, 3 * 100 + 4 * 10 + 5 = 345, so two swapped
  // fields would change the result.
  EXPECT_EQ(raid.nAttr1 * 100 + raid.nAttr2 * 10 + raid.nCombo, 345);
  EXPECT_EQ(raid.strHP, "123456789012");
  EXPECT_EQ(raid.nLevel, 40);
  EXPECT_EQ(raid.nStatus, 2);
  EXPECT_EQ(raid.nStepId, 7);
  // The step's bPotionUsed arrives under this other name in the raid record.
  EXPECT_TRUE(raid.isBuff);
}

TEST_F(BattleLaunchTest, ReplayKeepsTheRecordedSidesAndInput) {
  gm.m_playerInfoData.friendList = {Hero(398, 8)};
  DefenderInfo attacker;
  attacker.strName = "Recorded";
  attacker.heroList = Heroes({311, 312});
  // The three input lists differ in length and content, so passing one in place of another would
  // show in the checks below.
  gm.PVPReplayStart(attacker, Opponent(), {1, 2, 3}, {4}, {5, 6});
  EXPECT_EQ(gm.ReplayData(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(gm.ReplaySpecialSkillData(), (std::vector<int>{4}));
  EXPECT_EQ(gm.ReplayAutoSkillData(), (std::vector<int>{5, 6}));
  EXPECT_EQ(gm.m_attackerInfoData.strName, "Recorded");
  EXPECT_EQ(gm.m_defenderInfoData.strName, "Rival");
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{311, 312}));
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.friendList), (std::vector<int>{398}));  // untouched
  // The account's chosen helper is cleared even though the friend list already in the manager
  // stays as it was.
  EXPECT_EQ(account().helperInfo.nHeroId, 0);

  // A null hero list counts as an empty team: it must neither be dereferenced nor leave the 311,
  // 312 of the first replay in place.
  gm.PVPReplayStart(DefenderInfo{}, Opponent(), {}, {}, {});  // a record without heroes
  EXPECT_TRUE(gm.m_playerInfoData.heroList.empty());
}

TEST_F(BattleLaunchTest, TeamSlotsNamingHeroesNotOwnedAreLeftOut) {
  // The account owns inventory ids 1 to 20, so 55 and 56 name nobody. One sits between owned
  // heroes and the other in front, and in both cases the remaining heroes move up and the battle
  // still starts.
  account().nHeroTeamList_1 = {1, 55, 2, 0, 0};
  account().nHeroInfinityTeamList = {56, 4, 0, 0, 0};
  gm.GameStart(1012, 0, 0, nullptr, 0);
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{301, 302}));
  EXPECT_TRUE(Logged("hero 55 the account does not own"));
  gm.InfinityGameStart(9001);
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{304}));
  EXPECT_EQ(gm.m_strNextScene, "GameSceneInfinity");
}

// A team list naming one inventory hero in two slots fields that hero once, in its first slot,
// in the story, mode and defence-war starts alike.
TEST_F(BattleLaunchTest, AHeroNamedTwiceInATeamIsFieldedOnce) {
  account().nHeroTeamList_1 = {1, 2, 1, 0, 0};
  gm.GameStart(1012, 0, 0, nullptr, 0);
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{301, 302}));
  EXPECT_TRUE(Logged("hero 1 twice"));
  // Covers a repeat directly after its first slot as well as one further on: 4, 4, 5, 4 becomes
  // 304, 305.
  account().nHeroInfinityTeamList = {4, 4, 5, 4, 0};
  gm.InfinityGameStart(9001);
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{304, 305}));
  // Hero 1 repeats within the first five slots, and hero 2 appears again in slot five, which
  // belongs to the standby part. The check spans both parts, so 2 stays in front and 6 alone is on
  // standby.
  account().nHeroAWarTeamList = {1, 2, 1, 0, 0, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0};
  gm.AWarGameStart(TowerUpgradeInfo{}, AWarDefenderInfo{});
  const AWarDefenderInfo& side = gm.m_AWarAttackerInfoData;
  EXPECT_EQ(DesignIds(std::vector<HeroInfo>(side.heroList.begin() + 1, side.heroList.end())),
            (std::vector<int>{301, 302}));
  EXPECT_EQ(DesignIds(side.standByHeroList), (std::vector<int>{306}));
}

TEST_F(BattleLaunchTest, WithoutAnAccountTheTestAccountIsSeededFirst) {
  // Removes the account that SetUp seeded. The tables are seeded again but the account is not, so
  // the start finds none and has to create the test account itself.
  testsupport::ResetGlobalState();
  SeedTables(gm);
  gm.GameStart(1012, 0, 0, nullptr, 0);
  std::vector<int> ids;
  // Collects inventory ids here because DesignIds reads the design ids. Together the two checks
  // tie inventory heroes 1 to 5 to design heroes 181 to 193.
  for (const HeroInfo& h : gm.m_playerInfoData.heroList) ids.push_back(h.nId);
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(DesignIds(gm.m_playerInfoData.heroList), (std::vector<int>{181, 184, 187, 190, 193}));
}

}  // namespace
