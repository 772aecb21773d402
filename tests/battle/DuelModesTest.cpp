// The arena, Sanc, friend-match and sky-arena controllers on the virtual clock with a seeded
// source and a recording request sender: their post texts, rage steps and the fixed rage mana,
// the arena's ban rules, draw and test loop, the test opponent reader, Sanc's lost time-out,
// the friend match that sends nothing, the sky arena's rounds, recovery mana, teams of three
// with empty slots and its bonus classes, and the error popups with their exits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "battle/modes/arena/CGameControllerArena.h"
#include "battle/modes/fmatch/CGameControllerFMatch.h"
#include "battle/modes/sanc/CGameControllerSanc.h"
#include "battle/modes/skyarena/CGameControllerSkyArena.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "data/player/CUserData.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::TeamHero;

// Builds a new list in the order of the ids on each call, so two lists of the same heroes never
// share storage. The order matters: the sky arena cuts its teams from it by position.
std::shared_ptr<std::vector<HeroInfo>> Heroes(std::initializer_list<int> ids) {
  auto list = std::make_shared<std::vector<HeroInfo>>();
  for (int id : ids) list->push_back(TeamHero(id));
  return list;
}

// A mode controller of the given kind, set up, with its posts recorded.
template <class Controller>
struct ModeFixture : ControllerFixture {
  // Set in the constructor from AddComponent. The game object made there carries the component, so
  // the fixture only points at it.
  Controller* c = nullptr;
  std::vector<std::string> sent;
  // As a member it exists before the constructor body runs, so lines logged during SetUp can be
  // looked up as well as later ones.
  testsupport::LogCapture logs;

  // The optional prepare step runs after the default teams are in place and before the
  // controller's SetUp. A test can therefore replace teams, settings or mana and still have the
  // controller start from them.
  explicit ModeFixture(StageType type, int nArenaType = 1, int nBan = 0, std::function<void()> prepare = {}) {
    engine::log::SetTraceEnabled(true);
    CGameManager& gm = CGameManager::Instance();
    auto stage = controller_test::Stage({{"H1101_5"}}, 0);
    stage->nStageType = type;
    gm.m_currentStageInfo = stage;
    gm.m_nArenaType = nArenaType;
    gm.m_nBan = nBan;
    gm.m_playerInfoData = PlayerInfo({TeamHero(201), TeamHero(203)}, {});
    gm.m_attackerInfoData.heroList = Heroes({201, 203});
    // The two sides get different pools so that a mix-up shows: with no ban the arena starts them
    // half full, at 20 of 40 and 15 of 30.
    gm.m_attackerInfoData.nMana = 40;
    gm.m_defenderInfoData.heroList = Heroes({201});
    gm.m_defenderInfoData.nMana = 30;
    // Larger than 32 bits can hold (4294967295 at most), so the post texts only match if the id is
    // carried and printed in 64 bits.
    gm.m_defenderInfoData.nUserId = 5000000000LL;
    engine::GameObject* o = engine::GameObject::Create("GameController");
    o->SetTag("GameController");
    c = o->AddComponent<Controller>();
    c->SetUIManager(&ui);
    // Only the command text is kept and no answer ever comes back. A test that needs an answer
    // hands it to ArenaResult, GameResult or an error method itself.
    c->m_sendCommand = [this](const std::string& command, const std::string&, const std::string&) {
      sent.push_back(command);
    };
    // An empty std::function tests as false, so fixtures without a prepare step skip the call,
    // which would throw otherwise.
    if (prepare) prepare();
    c->SetUp();
  }
  // Puts the battle straight into the running state with its clock on, so a test can call the step
  // methods without first playing the opening on the virtual clock.
  void Play() {
    CGameManager::Instance().m_gameStatus = GameStatus::GAME;
    c->m_isGamerTimer = true;
  }
  bool Logged(const std::string& text) const { return logs.Has(text); }
};

using ArenaFixture = ModeFixture<CGameControllerArena>;

TEST(ArenaController, ThePostsOfTheLeagueAndTheTestArena) {
  {
    ArenaFixture league(StageType::ARENA);
    // This team number becomes the first entry of hero_log. The two hero ids follow it, and zeros
    // fill the row up to five heroes: 6,201,203,0,0,0.
    CUserData::Instance().userInfoData.nCurrentArenaTeam = 6;
    // The four counters get distinct values so that each can be told apart in the post: 4 as
    // a_critical, 9 as a_hit, 1234 as a_damage and 1.5 as a_multi.
    league.c->m_nCriticalCount = 4;
    league.c->m_nDamageCount = 9;
    league.c->m_nMaxLogDamage = 1234;
    league.c->m_fMaxMulti = 1.5f;
    const std::string post = league.c->ArenaCommand(1);
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
    // later fields are looked for separately, since the hero records between them are long.
    EXPECT_EQ(post.rfind("arena.set.status.php?arena_user=5000000000&arena_status=1&defense_team=201,10,", 0), 0u)
        << post;
    EXPECT_NE(post.find("&hero_log=6,201,203,0,0,0&log=0&a_damage=1234&a_multi=1.5&a_hit=9&a_critical=4"),
              std::string::npos)
        << post;
    EXPECT_NE(post.find("|#31&defense_power="), std::string::npos) << post;  // the team text ends with the mana
  }
  {
    ArenaFixture test(StageType::ARENA, 20);
    // In the test arena, type 20, this field supplies the idx of the post, which the league and
    // event posts do not start with.
    CGameManager::Instance().m_nChampionBan1 = 17;
    EXPECT_EQ(test.c->ArenaCommand(0).rfind("Rts/rts.set.status.php?idx=17&arena_user=5000000000&arena_status=0", 0),
              0u);
  }
  ArenaFixture event(StageType::ARENA, 10);
  EXPECT_EQ(event.c->ArenaCommand(2).rfind("event.arena.set.status.php?arena_user=", 0), 0u);
}

TEST(ArenaController, RageStepsAndBanRules) {
  struct Case {
    int ban;
    float left;
    float step;
  };
  // Without a ban the second step begins at exactly 120 s left and the third at exactly 60 s, both
  // limits included. Ban 59 brings the second step forward: 179.5 s left is still step 1, 179 s is
  // already step 2.
  const Case cases[] = {{0, 180.0f, 1}, {0, 120.5f, 1}, {0, 120.0f, 2},  {0, 100.0f, 2},  {0, 60.0f, 3},
                        {0, 0.0f, 3},   {0, 150.0f, 1}, {59, 150.0f, 2}, {59, 179.0f, 2}, {59, 179.5f, 1}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.ban) + " " + std::to_string(k.left));
    ArenaFixture f(StageType::ARENA, 1, k.ban);
    // The controller's clock counts up from 0 to the 180 s limit, so 120.5 s left is set as 59.5 s
    // played.
    f.c->m_fGameTime = 180.0f - k.left;
    EXPECT_EQ(f.c->IsRageMode(), k.step > 1.0f);
    EXPECT_FLOAT_EQ(f.c->RageStep(), k.step);
  }
  {
    ArenaFixture banned(StageType::ARENA, 1, 32);
    EXPECT_EQ(banned.c->m_nCurrentMana, 0);  // ban 32: both pools start empty
    EXPECT_EQ(banned.c->m_nCurrentManaDefender, 0);
    // The ban empties the pools but leaves their size alone, so mana can still be gathered up to
    // 40.
    EXPECT_EQ(banned.c->m_nMaxMana, 40);
  }
  ArenaFixture plain(StageType::ARENA);
  EXPECT_EQ(plain.c->m_nCurrentMana, 20);
  EXPECT_EQ(plain.c->m_nCurrentManaDefender, 15);
  EXPECT_TRUE(plain.c->AutoSkill());
  EXPECT_EQ(plain.c->NextMenu(), LobbyMenu::ARENA_INFO);
}

TEST(ArenaController, InRageBothSidesGainAPointEveryPointThreeSeconds) {
  ArenaFixture f(StageType::ARENA);
  f.Play();
  f.c->m_fGameTime = 80.0f;  // 100 s left
  // Both intervals are far longer than the roughly 0.6 s that the steps below cover. A point
  // gained in that time can only come from the fixed rage mana, and the unequal values show that
  // it ignores each side's own interval.
  f.c->m_fManaTimer = 2.0f;
  f.c->m_fManaTimerDefender = 1.5f;
  // Starting from 0 makes the final pools equal to the number of points gained.
  f.c->m_nCurrentMana = 0;
  f.c->m_nCurrentManaDefender = 0;
  for (int i = 0; i < 32; ++i) f.c->ArenaStep();  // two intervals of 0.3 s (16 float steps each)
  EXPECT_FLOAT_EQ(f.c->RageStep(), 2.0f);
  EXPECT_EQ(f.c->m_nCurrentMana, 2);
  EXPECT_EQ(f.c->m_nCurrentManaDefender, 2);
}

TEST(ArenaController, OutOfRageTheBuffedIntervalHolds) {
  ArenaFixture calm(StageType::ARENA);
  calm.Play();
  // The clock is at 0 s, so 180 s are left and the rage step is 1. The 30 steps cover about 0.6 s
  // of this 2 s interval and must give nothing, whereas in rage 16 steps are enough for a point.
  calm.c->m_fManaTimer = 2.0f;
  calm.c->m_nCurrentMana = 0;
  for (int i = 0; i < 30; ++i) calm.c->ArenaStep();
  EXPECT_EQ(calm.c->m_nCurrentMana, 0);
}

TEST(ArenaController, ATimeOutIsPostedAsADrawAndItsAnswerRunsTheDraw) {
  ArenaFixture f(StageType::ARENA);
  f.Play();
  // Puts the clock on the limit, so the single step that follows finds no time left and reports
  // status 2, the draw.
  f.c->m_fGameTime = 180.0f;
  f.c->ArenaStep();
  EXPECT_FLOAT_EQ(f.c->GameTime(), 0.0f);  // set back to exactly the limit
  ASSERT_EQ(f.sent.size(), 1u);
  EXPECT_NE(f.sent[0].find("&arena_status=2"), std::string::npos);
  // Time is still up on this step, and a victory is reported on top of it. Neither may send again,
  // because one battle is posted once.
  f.c->ArenaStep();
  f.c->PostArenaVictory();  // reported already: ignored
  EXPECT_EQ(f.sent.size(), 1u);
  // The old and new levels are both 9, so the answer carries no change of level. The draw screen
  // then opens on the virtual clock, which is why the engine has to run before the log is read.
  f.c->ArenaResult(R"({"arena_status":2,"arena_data":{"ARENA_LEVEL":9,"ARENA_STAR":1,"OLD_ARENA_LEVEL":9}})");
  f.engine.RunFor(5.0);
  EXPECT_TRUE(f.Logged("arena: draw result"));
  EXPECT_FALSE(f.Logged("arena: defeat result"));
  // An account without quests has no progress to post.
  EXPECT_EQ(f.sent.size(), 1u);
}

TEST(ArenaController, EachStatusOfTheAnswerOpensItsOwnResult) {
  const struct {
    int status;
    const char* opened;
  } cases[] = {{1, "arena: victory result"}, {2, "arena: draw result"}, {3, "arena: defeat result"}};
  const char* results[] = {"arena: victory result", "arena: draw result", "arena: defeat result"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    ArenaFixture f(StageType::ARENA);
    f.Play();
    // In the answer a defeat is status 3, while the giving-up post sends 0, so the two sets of
    // numbers must not be taken for one another.
    f.c->ArenaResult(R"({"arena_status":)" + std::to_string(c.status) +
                     R"(,"arena_data":{"ARENA_LEVEL":9,"ARENA_STAR":1,"OLD_ARENA_LEVEL":9,"GET_COIN":10}})");
    f.engine.RunFor(5.0);
    // All three log lines are checked for each status, which also catches a second result opening
    // beside the right one. The comparison goes through std::string so that it compares text and
    // not addresses.
    for (const char* r : results) EXPECT_EQ(f.Logged(r), std::string(r) == c.opened) << r;
  }
}

TEST(ArenaController, HeroButtonsAndTheBackgroundChangeNothing) {
  ArenaFixture f(StageType::ARENA);
  f.Play();
  const int mana = f.c->m_nCurrentMana;
  // The arena runs with AutoSkill on, so pressing a hero's button must neither spend mana nor
  // change the state of the battle.
  f.c->DoSkill(0);
  f.c->CheckTime();
  EXPECT_EQ(f.c->m_nCurrentMana, mana);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
}

TEST(ArenaController, TheTestOpponentOfAStoredTeam) {
  // TestDefender is static and needs no controller. The plain fixture only supplies the
  // surroundings that the hero records are read in.
  ControllerFixture f;
  // A record of 9 fields (short of field 9) and the empty last one are left out; no "#": mana 100.
  DefenderInfo d = CGameControllerArena::TestDefender({.nUserId = 6000000000LL,
                                                       .strName = "Nia",
                                                       .nLevel = 12,
                                                       .nArenaLevel = 4,
                                                       .nArenaStar = 2,
                                                       .strTeam = "201,10,1,1,1,1,0,0,0,0|203,5,1,1,1,1,0,0,0|"});
  EXPECT_EQ(d.nUserId, 6000000000LL);
  // With no "#" part in the text the pool falls back to 100; the second opponent below gives "#55"
  // and gets 55.
  EXPECT_EQ(d.nMana, 100);
  EXPECT_EQ(d.nArenaRank, -1);
  EXPECT_EQ(d.nArenaGrade, 4);
  // Of the three parts between the bars only the first has the ten fields a hero needs, so one
  // hero remains and the list holds no gap for the others.
  ASSERT_EQ(d.heroList->size(), 1u);
  EXPECT_EQ((*d.heroList)[0].nHeroId, 201);
  EXPECT_EQ((*d.heroList)[0].nSkinCount, 0);
  // This record goes on past field 9, and one of the extra fields is not a number. The hero must
  // still be kept, with a skin count of 2. The empty text before "#55" adds no hero.
  d = CGameControllerArena::TestDefender({.strTeam = "203,7,1,1,1,1,0,0,0,0,2,5,ab,6|#55"});
  EXPECT_EQ(d.nMana, 55);
  ASSERT_EQ(d.heroList->size(), 1u);
  EXPECT_EQ((*d.heroList)[0].nSkinCount, 2);
}

TEST(ArenaController, TheTestLoopPlaysItsCountThenGoesToTheLobby) {
  ArenaFixture f(StageType::ARENA, 20);
  CGameManager& gm = CGameManager::Instance();
  // Becomes the idx of the request for the next pair of teams.
  gm.m_nChampionBan1 = 3;
  gm.m_nStageAutoCount = 1;
  gm.m_nStageAutoMax = 3;
  // ArenaResult itself moves the loop on: the count goes from 1 to 2 and a team request is sent.
  // The first AutoTest makes it 3 and sends the second request; the next makes it 4, past the
  // maximum of 3, so it leaves without sending.
  f.c->ArenaResult("not read");  // the test arena's answer is never read
  f.c->AutoTest();
  ASSERT_EQ(f.sent.size(), 2u);
  EXPECT_EQ(f.sent[0], "Rts/rts.get.team.php?idx=3");
  EXPECT_FALSE(f.c->IsExiting());
  f.c->AutoTest();  // the fourth would be one too many
  EXPECT_EQ(f.sent.size(), 2u);
  EXPECT_TRUE(f.c->IsExiting());
  EXPECT_EQ(gm.m_nStageAutoCount, 4);
}

TEST(ArenaController, ErrorPopupsNameTheClosedSeasonAndExitToTheLobby) {
  struct Case {
    const char* answer;
    const char* key;
  };
  // The reason for an unopened arena is swapped for the text of the closed season. Other reasons,
  // such as the full arena, serve as their own text key.
  const Case cases[] = {{R"({"result":2,"reason":"SERVERERROR_ARENA_UNOPENED"})", "ARENA_SEASON_CLOSE"},
                        {R"({"result":2,"reason":"SERVERERROR_ARENA_FULL"})", "SERVERERROR_ARENA_FULL"}};
  for (const Case& k : cases) {
    ArenaFixture f(StageType::ARENA);
    f.c->ErrorArena(k.answer);
    EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get(k.key));
    // Stops time before leaving, to show that the exit puts the scale back to 1. Otherwise the
    // lobby would open with time standing still.
    engine::Time::SetTimeScale(0.0f);
    // The exit is reached by message name, as the popup's button would, so the method must stay
    // bound under exactly this name.
    f.c->gameObject().SendMessage("ExitArena");
    EXPECT_TRUE(f.c->IsExiting());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

TEST(ArenaController, ThePauseExitGivesUpExceptInTheTestArena) {
  {
    ArenaFixture league(StageType::ARENA);
    league.Play();
    // Leaving a league battle early counts as a loss: exactly one post goes out, with status 0.
    league.c->ExitByPauseButton();
    ASSERT_EQ(league.sent.size(), 1u);
    EXPECT_NE(league.sent[0].find("&arena_status=0"), std::string::npos);
  }
  ArenaFixture test(StageType::ARENA, 20);
  test.Play();
  // A test battle has nothing to give up, so the exit starts at once and no status is posted.
  test.c->ExitByPauseButton();
  EXPECT_TRUE(test.sent.empty());
  EXPECT_TRUE(test.c->IsExiting());
}

using SancFixture = ModeFixture<CGameControllerSanc>;

TEST(SancController, ATimeOutIsLostAndAnyStatusButOneIsTheDefeat) {
  SancFixture f(StageType::SANC);
  EXPECT_EQ(f.c->NextMenu(), LobbyMenu::SANC_INFO);
  f.Play();
  // Sanc shares the arena's limit of 180 s and its first threshold: 120 s left already counts as
  // rage at step 2.
  f.c->m_fGameTime = 60.0f;  // 120 s left
  EXPECT_TRUE(f.c->IsRageMode());
  EXPECT_FLOAT_EQ(f.c->RageStep(), 2.0f);
  f.c->m_fGameTime = 180.0f;
  f.c->SancStep();
  ASSERT_EQ(f.sent.size(), 1u);
  // Time running out is sent as status 0, a loss, where the arena sends 2 for a draw. The battle
  // number is the defender's user id.
  EXPECT_EQ(f.sent[0].rfind("sanc.set.status.php?sanc_battle_no=5000000000&status=0&sanc_data=201,10,", 0), 0u)
      << f.sent[0];
  EXPECT_NE(f.sent[0].find("&log=0"), std::string::npos);
  f.c->GameResult(R"({"status":2,"sanc_point":140})");
  f.engine.RunFor(5.0);
  EXPECT_TRUE(f.Logged("sanc: defeat result"));
  EXPECT_FALSE(f.Logged("sanc: victory result"));
  EXPECT_FALSE(CGameManager::Instance().m_isGameTipPopup);  // the game tip follows a lost PvP battle only
}

TEST(FMatchController, EndsLocallyAndThePauseExitLeaves) {
  {
    ModeFixture<CGameControllerFMatch> f(StageType::FMATCH);
    EXPECT_EQ(f.c->NextMenu(), LobbyMenu::MAIN);
    // Play is not called here, so this run also shows that the opening brings the battle to the
    // running state by itself.
    f.engine.RunFor(7.0);
    EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
    EXPECT_FLOAT_EQ(f.c->GameTime(), 180.0f);  // no clock
    // The victory comes first and closes the battle. The game over right after it must not show
    // its message, hence one victory call and no game over call on the recorded interface.
    f.c->PostPVPVictory();
    f.c->PostPVPGameOver();  // a second end is ignored
    f.engine.RunFor(4.0);
    EXPECT_TRUE(f.sent.empty());
    EXPECT_EQ(std::count(f.ui.calls.begin(), f.ui.calls.end(), "ShowVictoryMessage"), 1);
    EXPECT_EQ(std::count(f.ui.calls.begin(), f.ui.calls.end(), "ShowGameOverMessage"), 0);
  }
  ModeFixture<CGameControllerFMatch> g(StageType::FMATCH);
  g.c->ExitByPauseButton();
  EXPECT_TRUE(g.c->IsExiting());
  EXPECT_TRUE(g.sent.empty());
}

// The sky arena with full line-ups: nine attackers make three teams of three, while seven
// defenders make two full teams and a third with a single hero.
struct SkyFixture : ModeFixture<CGameControllerSkyArena> {
  SkyFixture() : ModeFixture(StageType::SKY_ARENA, 1, 0, Teams) {}
  // Static, so that it can be passed as the prepare step before the fixture exists and called
  // again by a test that adds to these teams. The settings have to be in the table before SetUp,
  // which takes the 60 s limit from them.
  static void Teams() {
    CGameManager& gm = CGameManager::Instance();
    gm.GameData().dicZLSetting.Set("SKY_ARENA_TIME", 60);
    gm.GameData().dicZLSetting.Set("SKY_ARENA_RECOVERY", 20);
    gm.m_attackerInfoData.heroList = Heroes({201, 203, 204, 202, 203, 204, 201, 203, 204});
    gm.m_defenderInfoData.heroList = Heroes({201, 203, 204, 202, 203, 204, 201});  // team 3 holds one
  }
  // Brings down everyone a side has on the field. Each unit is put into the dying state first,
  // then counted by CheckDie and finally let go by ReleaseHero. Empty slots are passed over, so it
  // also works for a team short of heroes.
  void Wipe(bool isTeam) {
    for (const auto& r : isTeam ? c->m_objMyHeros : c->m_objEnemyHeros)
      if (CAIBaseScript* u = r.Get()) {
        u->State(AIState::Die);
        c->CheckDie(*u, 0, isTeam);
        c->ReleaseHero(*u, 0, isTeam);
      }
  }
};

TEST(SkyArenaController, RoundRageStepsWithSuddenDeathAndNoPost) {
  struct Case {
    float left;
    float step;
  };
  SkyFixture f;
  EXPECT_FLOAT_EQ(f.c->m_fLimitTime, 60.0f);
  // The limits belong to a 60 s round: step 2 from 20 s left, step 3 from 10 s, and sudden death
  // at step 10 once nothing is left.
  for (const Case& k : {Case{30, 1}, Case{20, 2}, Case{15, 2}, Case{10, 3}, Case{5, 3}, Case{0, 10}}) {
    f.c->m_fGameTime = 60.0f - k.left;
    // The answer is dropped on purpose. The call is made so that the step read next belongs to the
    // time just set.
    f.c->IsRageMode();
    EXPECT_FLOAT_EQ(f.c->RageStep(), k.step) << k.left;
  }
  f.Play();
  f.c->m_fGameTime = 60.0f;
  // Time is already up. Repeated steps must hold the clock at 0 with the sudden death step in
  // force and neither end the round nor report it.
  for (int i = 0; i < 10; ++i) f.c->SkyArenaStep();
  EXPECT_FLOAT_EQ(f.c->GameTime(), 0.0f);
  EXPECT_FLOAT_EQ(f.c->RageStep(), 10.0f);
  EXPECT_TRUE(f.sent.empty());  // no draw
}

TEST(SkyArenaController, TeamsOfThreeWithEmptySlots) {
  ControllerFixture base;
  const std::vector<HeroInfo> list = *Heroes({201, 203, 204, 202, 203, 204, 205});
  // Teams are numbered from 1, so team 2 is made of positions 3 to 5 of the list: 202, 203 and
  // 204.
  const auto t2 = CGameControllerSkyArena::TeamOf(list, 2);
  ASSERT_EQ(t2.size(), 3u);
  EXPECT_EQ(t2[0]->nHeroId, 202);
  EXPECT_EQ(t2[2]->nHeroId, 204);
  // Team 3 starts at position 6, where only one hero is left. The result still has three slots,
  // and the missing heroes are null, so callers must check a slot before using it.
  const auto t3 = CGameControllerSkyArena::TeamOf(list, 3);
  EXPECT_EQ(t3[0]->nHeroId, 205);
  EXPECT_EQ(t3[1], nullptr);
  EXPECT_EQ(t3[2], nullptr);
}

TEST(SkyArenaController, AWipeStartsTheNextRoundWithMana_Recovery_AndTheBuffChoice) {
  SkyFixture f;
  EXPECT_EQ(f.c->m_objEnemyHeros.size(), 3u);
  EXPECT_FLOAT_EQ(f.c->m_fManaTimer, 0.7f);
  EXPECT_FLOAT_EQ(f.c->m_fManaTimerDefender, 0.7f);
  f.Play();
  // The recovery setting of 20 percent is taken from the maximum and not from what is left: 5 + 50
  // * 20 / 100 = 15.
  f.c->m_nMaxManaDefender = 50;
  f.c->m_nCurrentManaDefender = 5;
  // A clock well into the round, so that the 0 seen later proves a restart.
  f.c->m_fGameTime = 45.0f;
  f.Wipe(false);
  // The next team's number and the stopped clock are there as soon as the last unit falls; the
  // mana, the heroes and the round number follow while the engine runs.
  EXPECT_EQ(f.c->GetEnemyId(), 2);
  EXPECT_FALSE(f.c->m_isGamerTimer);
  f.engine.RunFor(4.0);
  EXPECT_FLOAT_EQ(f.c->m_fGameTime, 0.0f);  // the new round's clock starts again
  EXPECT_EQ(f.c->m_nRound, 2);
  EXPECT_EQ(f.c->m_nCurrentManaDefender, 15);                               // a fifth of 50
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::NEXT_WAVE);  // waits for the buff
  ASSERT_EQ(f.c->m_heroDefenderList.size(), 3u);
  EXPECT_EQ(f.c->m_heroDefenderList[0].nHeroId, 202);
  // The round stays in NEXT_WAVE until a buff is chosen. This call ends the wait, and the battle
  // resumes shortly afterwards.
  f.c->SetSkyArenaWaveBuff(4, false);
  f.engine.RunFor(2.0);
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  // Both sides' new heroes have set off.
  for (const auto* side : {&f.c->m_objMyHeros, &f.c->m_objEnemyHeros})
    for (const auto& r : *side) {
      if (CAIBaseScript* u = r.Get(); u && u->State() != AIState::Die) {
        EXPECT_NE(u->State(), AIState::Ready) << static_cast<int>(u->State());
      }
    }
  EXPECT_TRUE(f.c->m_isGamerTimer);
  EXPECT_FALSE(f.c->IsRageMode());  // the steps start again from 1
  EXPECT_TRUE(f.sent.empty());
}

// A won battle whose answer pays no coins has reached the day's cap: the player is told so by the
// alert banner, the event arena's text in the event arena, the arena's in the league and the sky
// arena; a win that pays coins and a loss tell nothing.
TEST(ArenaController, AWinPayingNoCoinsTellsTheDaysCoinLimit) {
  const char* event = "ALERT_EVENT_ARENACOIN_LIMIT";
  const char* arena = "ALERT_ARENACOIN_LIMIT";
  // Each answer is only the opening part of a JSON object. The arena data and the closing brackets
  // are added where it is sent, so these pieces cannot be parsed alone.
  const struct {
    const char* kind;
    int arenaType;
    std::string answer;
    const char* told;  // the alert's key, or none
  } cases[] = {
      {"event win at the cap", 10, R"({"arena_status":1,"get_coin":0)", event},
      {"event win paying", 10, R"({"arena_status":1,"get_coin":20)", nullptr},
      {"event loss", 10, R"({"arena_status":0,"get_coin":0)", nullptr},
      {"league win at the cap", 1, R"({"arena_status":1,"get_coin":0)", arena},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.kind);
    ArenaFixture f(StageType::ARENA, k.arenaType);
    // The alert queue belongs to a shared instance, so it is emptied after the set-up to leave
    // only what this answer adds.
    AlertUI::Instance().StopAndClear();
    f.Play();
    f.c->ArenaResult(k.answer + R"(,"arena_data":{"ARENA_LEVEL":9,"ARENA_STAR":1,"OLD_ARENA_LEVEL":9}})");
    const auto& queued = AlertUI::Instance().queue();
    for (const char* key : {event, arena}) {
      const bool told = std::find(queued.begin(), queued.end(), engine::ui::Localization::Get(key)) != queued.end();
      // This compares pointers, which works because the table takes its keys from the same two
      // variables. A null entry matches neither key, so both texts must then be absent.
      EXPECT_EQ(told, k.told == key) << key;
    }
  }
  for (const auto& [acoin, told] : {std::pair<int, bool>{0, true}, {30, false}}) {
    SCOPED_TRACE("sky win paying " + std::to_string(acoin));
    SkyFixture f;
    AlertUI::Instance().StopAndClear();
    f.Play();
    // The sky arena's answer has its own shape, with the coins under "acoin" and the outcome under
    // "status".
    f.c->ArenaResult(R"({"status":1,"bonus":0,"acoin":)" + std::to_string(acoin) + "}");
    const auto& queued = AlertUI::Instance().queue();
    EXPECT_EQ(std::find(queued.begin(), queued.end(), engine::ui::Localization::Get(arena)) != queued.end(), told);
  }
}

TEST(SkyArenaController, TheBonusClassesAndTheDefeat) {
  {
    SkyFixture f;
    f.Play();
    // Only the number is moved on; the units on the field are still the first ones. Wiping them
    // with the number at 3 leaves no further team, so the win is posted, with bonus 2 for the
    // first own team.
    f.c->m_nEnemyId = 3;  // the first own team has beaten two teams without a loss
    f.Wipe(false);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_EQ(f.sent[0].rfind("sky.arena.set.status.php?bonus=2&status=1&teams=", 0), 0u) << f.sent[0];
  }
  {
    SkyFixture f;
    f.Play();
    // The other bonus: the last own team is fighting and has already lost two heroes, and the win
    // is posted with bonus 1.
    f.c->m_nTeamId = 3;
    f.c->m_nTeamDieCount = 2;
    f.c->m_nEnemyId = 3;
    f.Wipe(false);
    ASSERT_EQ(f.sent.size(), 1u);
    EXPECT_NE(f.sent[0].find("?bonus=1&status=1"), std::string::npos);
  }
  SkyFixture f;
  f.Play();
  // With the third own team on the field there is none to follow it, so its fall ends the battle
  // as a loss without a bonus.
  f.c->m_nTeamId = 3;
  f.Wipe(true);
  ASSERT_EQ(f.sent.size(), 1u);
  EXPECT_NE(f.sent[0].find("?bonus=0&status=0"), std::string::npos);
  // A round routine that begins after the post ends at once.
  f.c->StartRoutine("NextBattle");
  f.engine.RunFor(3.0);
  // Had the routine gone on, the state would have moved to NEXT_WAVE and reopened a battle that
  // was already reported.
  EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAMEOVER);
}

}  // namespace

namespace {

TEST(DuelModeErrors, SancAndTheSkyArenaShowTheirReasonsAndExit) {
  {
    ModeFixture<CGameControllerSanc> f(StageType::SANC);
    f.c->Error(R"({"result":2,"reason":"SERVERERROR_SANC_CLOSED"})");
    EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SERVERERROR_SANC_CLOSED"));
    // Sanc's way out is bound as "Exit", while the sky arena below uses "ExitArena" as the arena
    // does.
    f.c->gameObject().SendMessage("Exit");
    EXPECT_TRUE(f.c->IsExiting());
  }
  {
    ModeFixture<CGameControllerSkyArena> f(StageType::SKY_ARENA);
    f.c->ErrorArena(R"({"result":2,"reason":"SERVERERROR_SKY_ARENA_UNOPENED"})");
    EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get("ARENA_SEASON_CLOSE"));
    f.c->ArenaResult("not json");  // an unreadable answer is a refusal, not a crash
    f.c->gameObject().SendMessage("ExitArena");
    EXPECT_TRUE(f.c->IsExiting());
  }
}

}  // namespace

namespace {

TEST(SkyArenaController, EachTeamsManaIntervalStartsFromPointSevenLessItsCards) {
  auto prepare = [] {
    // Must come first: it replaces both hero lists, so cards put on before it would be lost with
    // the old ones.
    SkyFixture::Teams();
    CGameManager& gm = CGameManager::Instance();
    auto card = std::make_shared<OptionInfo>();
    card->fRealPowers = 0.1f;
    gm.GameData().dicOptionData.Set(30301, card);
    (*gm.m_attackerInfoData.heroList)[1].nOption1 = 30301;
    (*gm.m_attackerInfoData.heroList)[2].nOption2 = 30301;
    (*gm.m_defenderInfoData.heroList)[4].nOption1 = 30301;  // team 2's
  };
  ModeFixture<CGameControllerSkyArena> f(StageType::SKY_ARENA, 1, 0, prepare);
  // The two cards of the first team add up before they are applied: 0.1 + 0.1 = 0.2, so 0.7 * 0.8
  // = 0.56 s. Applied one after the other they would give 0.567 s.
  EXPECT_FLOAT_EQ(f.c->m_fManaTimer, 0.7f * (1.0f - 0.2f));
  // The defenders' card sits at position 4, which is in team 2, so team 1 keeps the plain
  // interval. After the switch to team 2 it becomes 0.7 * 0.9 = 0.63 s.
  EXPECT_FLOAT_EQ(f.c->m_fManaTimerDefender, 0.7f);
  f.c->m_nEnemyId = 2;
  f.c->InitializeDefender();
  EXPECT_FLOAT_EQ(f.c->m_fManaTimerDefender, 0.7f * (1.0f - 0.1f));
}

}  // namespace

namespace {

// Takes the hero by value and returns the changed copy, with a leader skill object of its own.
HeroInfo ManaLeader(HeroInfo h) {
  // Leader type 8 at power 15: my pool grows by 15 % and my interval is halved.
  auto ls = std::make_shared<LeaderSkillInfo>();
  ls->nSkillId = 908;
  ls->nSkillType = 8;
  ls->fSkillPowers[0] = 15.0f;
  h.leaderSkillInfo = ls;
  h.nLeaderSkillLevel = 1;
  return h;
}

// The leader and the 100 mana are written to both the player's and the attacker's data, so the
// expected pools do not depend on which of them a mode reads.
void ManaLeaderTeams() {
  CGameManager& gm = CGameManager::Instance();
  gm.m_playerInfoData = PlayerInfo({ManaLeader(TeamHero(201)), TeamHero(203)}, {});
  gm.m_attackerInfoData.heroList = std::make_shared<std::vector<HeroInfo>>(std::vector<HeroInfo>{
      ManaLeader(TeamHero(201)), TeamHero(203)});
  gm.m_attackerInfoData.nMana = 100;
  CUserData::Instance().userInfoData.nMana = 100;
}

// Plain copies of the starting values, because the controller they are read from goes away with
// its fixture before they are compared.
struct StartPools {
  int max, current;
  float interval;
};

template <class Controller>
StartPools PoolsAfterSceneStart(StageType type) {
  ModeFixture<Controller> f(type, 1, 0, ManaLeaderTeams);
  // Read straight after SetUp with no frame run in between, so the values are those the battle
  // starts with.
  return {f.c->m_nMaxMana, f.c->m_nCurrentMana, f.c->m_fManaTimer};
}

TEST(DuelModeStart, EveryModeButTheSkyArenaGetsItsLeaderBuffAtTheSceneStart) {
  struct Case {
    const char* mode;
    StartPools pools;
    StartPools expected;
  };
  // 15 % of 100 in single precision is 14.999999, cut to 14; the half-full start follows.
  const Case cases[] = {
      {"arena", PoolsAfterSceneStart<CGameControllerArena>(StageType::ARENA), {114, 57, 0.35f}},
      {"sanc", PoolsAfterSceneStart<CGameControllerSanc>(StageType::SANC), {114, 57, 0.35f}},
      {"friend match", PoolsAfterSceneStart<CGameControllerFMatch>(StageType::FMATCH), {114, 57, 0.35f}},
      // The sky arena has no start-up buffs: each round's team sets its own interval.
      {"sky arena", PoolsAfterSceneStart<CGameControllerSkyArena>(StageType::SKY_ARENA), {100, 50, 0.7f}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.mode);
    EXPECT_EQ(k.pools.max, k.expected.max);
    EXPECT_EQ(k.pools.current, k.expected.current);
    EXPECT_FLOAT_EQ(k.pools.interval, k.expected.interval);
  }
}

}  // namespace
