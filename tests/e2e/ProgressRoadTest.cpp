// A player's progress, moved by play: each case holds one running quest or mission in the
// sandbox's world, plays the event that counts it by taps as a player does (a stage won through
// the sandbox, a summon drawn, a hero trained), reads the row the player sees move, and collects
// its reward; what the header shows then is what the sandbox keeps. Past region 1 a stage is
// played from the map as in region 1, in story and hard mode alike.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ClientRoadFixture.h"
#include "app/SandboxAccount.h"
#include "battle/hud/results/VictoryDetail.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "lobby/LobbyHooks.h"

using nlohmann::json;

namespace {

// The title's download and start, up to the lobby's arrival.
constexpr const char* kSignIn = R"play(
wait text "Download" within 30
tap "OK"
tap "GAME START" within 30
wait trace "lobby: arrived" within 60
)play";

// The steps that bring a sample account through its start-up popups to the main screen.
constexpr const char* kToMainScreen = R"play(
tap "SMissionClose" within 20
tap "Close" in "EventVIP" within 10
wait text "Adventure"
)play";

// The reward tokens of a won stage picked to the bomb, up to the victory, the last one given two
// seconds to show its prize.
const std::string kPickTokens = e2e::PickTokensPlay(2);

// The tokens picked, and the victory's NEXT back to the lobby on the information of the stage
// after it.
const std::string kTokensToNextStage = kPickTokens + R"play(
tap "NEXT" within 30
wait trace "scene: LobbyScene" within 60
)play";

// A stage won by the launcher's battle, its reward tokens picked, the victory and the way home.
const std::string kWonStageToMainScreen = "wait trace \"battle: clear\" within 240\n" +
                                          std::string(kTokensToNextStage) +
                                          R"play(
wait text "START" within 60
tap "Home"
wait text "Adventure"
shot home
)play";

class ProgressRoad : public e2e::ClientRoadFixture {
 protected:
  ProgressRoad() : ClientRoadFixture("tessar-progress", false) {}

  // The sandbox with the account's player data changed by `patch`, and the client signed in
  // as it, at the splash.
  void StartAs(int account, const json& patch, std::uint64_t seed = 7) {
    ASSERT_TRUE(StartServer());
    ASSERT_TRUE(server_->PatchAccountData(account, patch.dump()));
    account_ = account;
    StartClient(true, seed);
    std::string error;
    ASSERT_TRUE(app::UseSandboxAccount(sandbox::DefaultDataDir(), account, error)) << error;
  }
  json Stored() const { return json::parse(server_->AccountData(account_)); }
  std::int64_t StoredCoins() const { return Stored().value("COINS", std::int64_t{0}); }
  std::int64_t StoredGems() const { return Stored().value("GEMS", std::int64_t{0}); }

  int account_ = 0;
};

TEST_F(ProgressRoad, AWonStageCountsTheMainQuestOfItsStageAndTheQuestPaysItsCoins) {
  StartAs(1101, {{"questList", json::array({{{"QUEST_ID", "M1"}, {"QUEST_DATA", 0}}})}});
  LobbyHooks::Current().battleStage = 1013;  // the stage M1 asks for
  const std::string toQuest = std::string(kSignIn) + kWonStageToMainScreen + R"play(
tap "Close" in "EventVIP" within 10
tap "Quest"
wait text "Clear the stage (1/1)"
expect text "Reward"
)play";
  ASSERT_EQ(Play(toQuest), "");
  const std::int64_t before = StoredCoins();
  const std::string collect = R"play(
tap "Reward"
wait trace "profile.update.quest.php -> result 1" within 20
wait text "The Old Road - 5"
wait seconds 1
)play";
  ASSERT_EQ(Play(collect), "");
  EXPECT_EQ(StoredCoins(), before + 1000);
  EXPECT_EQ(CUserData::Instance().userInfoData.nCoins, StoredCoins());
  EXPECT_TRUE(Shown(engine::ui::Format("{0:N0}", StoredCoins()))) << StoredCoins() << " " << Screen();
  // The next quest of the chain is kept with its stage already cleared: done at once.
  bool m2 = false;
  const json stored = Stored();
  for (const json& q : stored["questList"]) m2 = m2 || q == json{{"QUEST_ID", "M2"}, {"QUEST_DATA", 1}};
  EXPECT_TRUE(m2) << stored["questList"].dump();
}

// A stage the launcher starts goes through the stage start, as a tap on START does: the
// victory counts up the experience the clear paid, not 0 while the level bar moves.
TEST_F(ProgressRoad, ALaunchedStagesVictoryCountsTheExperienceItsClearPaid) {
  StartAs(1801, json::object());
  LobbyHooks::Current().battleStage = 51013;
  const std::int64_t before = Stored().value("EXP", std::int64_t{0});
  const std::string toVictory = std::string(kSignIn) + "wait trace \"battle: clear\" within 240\n" +
                                std::string(kPickTokens) + "wait seconds 6\n";
  ASSERT_EQ(Play(toVictory), "");
  const std::int64_t gained = Stored().value("EXP", std::int64_t{0}) - before;
  ASSERT_GT(gained, 0);
  const VictoryDetail* victory = engine::GameObject::FindObjectOfType<VictoryDetail>();
  ASSERT_NE(victory, nullptr);
  EXPECT_EQ(victory->i_labelExpData->text(), engine::ui::Format("{0:n0}", gained)) << Screen();
  EXPECT_NE(victory->i_labelCoinData->text(), "0") << Screen();
}

// A chapter's last stage, won from the map for the first time, pays the chapter-clear reward
// the map's node shows (5 gems for chapter 102): the header's gems move by it on the way home,
// and the world keeps what the header shows.
TEST_F(ProgressRoad, AChaptersLastStageWonFromTheMapPaysTheChapterRewardIntoTheHeader) {
  StartAs(1101, {{"NORMAL_STAGE", 1024}}, 6);  // a seed whose boss battle the level-1 team wins
  const std::int64_t before = StoredGems();
  const std::string toMap = std::string(kSignIn) + kToMainScreen;
  ASSERT_EQ(Play(toMap), "");
  EXPECT_TRUE(Shown(engine::ui::Format("{0:N0}", before))) << before << " " << Screen();
  const std::string road = R"play(
tap "Adventure"
wait text "Greenvale"
wait seconds 1
expect text "x5"
tap "Chapter 2"
wait trace "stage: chapter 102 with 5 stages" within 20
wait seconds 1
tap "Normal" in "1025"
wait text "Mill Hollow - 5" within 20
tap "Recommended"
tap "START"
wait trace "battle: start" within 30
tap "AUTO" within 10
wait trace "net: stage.clear.php -> result 1" within 240
)play" + std::string(kTokensToNextStage) +
                           R"play(
wait text "The Watchtower - 1" within 60
tap "Home"
wait text "Adventure"
wait seconds 1
)play";
  // The boss stage's battle and the way home take longer than one road's usual game time.
  ASSERT_EQ(Play(road, 600), "");
  EXPECT_EQ(StoredGems(), before + 5);
  EXPECT_EQ(CUserData::Instance().userInfoData.nGems, StoredGems()) << "the model holds what the world keeps";
  EXPECT_TRUE(Shown(engine::ui::Format("{0:N0}", StoredGems()))) << "the header shows it: " << Screen();
}

// The hell map's region 1 ends with chapter 3, whose node shows a card pack for its clear: won
// from the map for the first time, its last stage pays the pack, opened into one option card,
// which the player then holds as the world does. The hard road's sample plays it, whose team of
// level 20 is the one that comes past hard region 5 to the hell map (the dragon boss of 20103
// stands at level 16).
TEST_F(ProgressRoad, AHellRegionsLastChapterWonFromTheMapPaysItsCardPack) {
  StartAs(1802, {{"HELL_STAGE", 201034}}, 3);
  const auto cards = [](const json& list) {
    std::int64_t n = 0;
    if (list.is_array())
      for (const json& e : list) n += e.value("OPTION_CNT", std::int64_t{0});
    return n;
  };
  const std::int64_t before = cards(Stored()["optionList"]);
  const std::string road = std::string(kSignIn) + kToMainScreen + R"play(
tap "Adventure"
wait trace "stage: map of 7 regions"
tap "LevelChoice"
tap "HELL" within 20
wait text "Greenvale (Hell)"
wait seconds 1
expect text "Chapter 3"
tap "Chapter 3"
wait trace "stage: chapter 20103 with 5 stages" within 20
wait seconds 1
tap "Normal" in "201035"
wait text "The Watchtower - 5" within 20
tap "Recommended"
tap "START"
wait trace "battle: start NORMAL stage 201035" within 30
tap "AUTO" within 10
wait trace "net: stage.clear.php -> result 1" within 240
)play" + kPickTokens +
                           R"play(
tap "LOBBY" within 30
wait trace "scene: LobbyScene" within 60
wait text "Greenvale (Hell)" within 30
wait seconds 2
)play";
  ASSERT_EQ(Play(road, 600), "");
  const json stored = Stored();
  EXPECT_EQ(cards(stored["optionList"]), before + 1) << stored["optionList"].dump();
  std::int64_t held = 0;
  for (const auto& [id, count] : CUserData::Instance().userInfoData.optionList) held += count;
  EXPECT_EQ(held, before + 1) << "the player holds the pack's card as the world keeps it";
}

// Past hell region 1 the hell map stands on region 2, whose page shows its hell chapter as the
// current node: its stage list holds the chapter's five hell stages (the last one paying 5,000
// coins) and the first one opens.
TEST_F(ProgressRoad, TheHellMapPastRegionOneOpensRegionTwosHellChapter) {
  StartAs(1801, json::object());
  const std::string road = std::string(kSignIn) + kToMainScreen + R"play(
tap "Adventure"
wait trace "stage: map of 7 regions"
tap "LevelChoice"
tap "HELL" within 20
wait text "Ashen Coast (Hell)"
wait seconds 1
expect text "Chapter 1"
expect text "0%"
tap "Chapter 1"
wait trace "stage: chapter 20201 with 5 stages" within 20
wait seconds 1
expect text "Salt Road"
expect text "5,000"
tap "Normal" in "202011"
wait text "Salt Road - 1" within 20
)play";
  ASSERT_EQ(Play(road, 300), "");
  EXPECT_EQ(Stored().value("HELL_STAGE", 0), 201035) << "looking moves no progress";
}

// A stage event is paid as the stage shows it: the lobby sample's experience event marks
// chapter 2's stages "EXP x2", and a quick pass of stage 1021 (36 experience) shows twice that
// in its result, which is what the world then holds more.
TEST_F(ProgressRoad, AQuickPassUnderTheChaptersExperienceEventPaysTheExperienceItsResultShows) {
  StartAs(1101, json::object());
  const std::int64_t exp = Stored().value("EXP", std::int64_t{0});
  const std::string road = std::string(kSignIn) + kToMainScreen + R"play(
tap "Adventure"
wait text "Greenvale"
wait seconds 1
tap "Chapter 2"
wait trace "stage: chapter 102 with 5 stages" within 20
wait seconds 1
expect text "EXP x2"
tap "QuickButton" in "1021"
wait trace "net: stage.auto.php -> result 1" within 10
wait seconds 3
)play";
  ASSERT_EQ(Play(road, 300), "");
  const auto shown = engine::ui::FindOnScreen("ExpData");
  ASSERT_TRUE(shown.has_value()) << Screen();
  const std::int64_t gained = Stored().value("EXP", std::int64_t{0}) - exp;
  EXPECT_EQ(gained, 72);
  EXPECT_EQ(engine::ui::ShownText(*shown->widget), engine::ui::Format("{0:N0}", gained)) << Screen();
  EXPECT_EQ(CUserData::Instance().userInfoData.nExp, exp + gained) << "the model holds what the world keeps";
}

TEST_F(ProgressRoad, ASummonCountsTheSummonQuestOnTheWorldsStandardPremiumSummon) {
  StartAs(1101, {{"questList", json::array({{{"QUEST_ID", "M3"}, {"QUEST_DATA", 0}}})}});
  const std::string toQuest = std::string(kSignIn) + kToMainScreen + R"play(
tap "Summon"
wait trace "net: gacha.get.event.php -> result 1" within 10
wait text "Friendship Summon"
wait seconds 1
tap "Premium Summon"
wait text "1 Summon"
wait seconds 1
tap "1 Summon"
wait text "Spend 300 gems?"
tap "Ok"
wait trace "net: itemshop.buy.gacha.php -> result 1" within 10
tap "Box" until text "Stats" within 30
tap "X"
wait text "1 Summon"
tap "Close"
tap "<"
wait text "Adventure"
tap "Quest"
wait text "Summon heroes (1/1)"
)play";
  ASSERT_EQ(Play(toQuest), "");
  const std::int64_t before = StoredCoins();
  const std::string collect = R"play(
tap "Reward"
wait trace "profile.update.quest.php -> result 1" within 20
wait text "Into Mill Hollow"
wait seconds 1
)play";
  ASSERT_EQ(Play(collect), "");
  EXPECT_EQ(StoredCoins(), before + 2000);
  EXPECT_TRUE(Shown(engine::ui::Format("{0:N0}", StoredCoins()))) << Screen();
}

// One kind of play counted by a quest or mission row: the account and the quest it holds, the
// road from the main screen through the play and back, the row the player reads then, and the
// reward its collection pays.
struct EventCase {
  const char* name;
  int account;
  const char* quest;    // a main quest held at 0 ("M16"), or none for a daily mission
  const char* startup;  // the account's start-up popups, closed by taps
  std::string road;     // from the main screen through the play and home again
  const char* row;      // the row the quest popup shows then
  const char* collect;  // the tap that collects it
  const char* purse;    // the stored value its reward raises
  std::int64_t amount;
  std::uint64_t seed = 7;          // the battle's draws
  const char* daily = nullptr;     // the daily mission row the sandbox counted the play on, if any
  const char* progress = nullptr;  // player data set before the play (a JSON object), if any
  const char* moved = nullptr;     // a stored progress key the play moves, and where to
  std::int64_t movedTo = 0;
};

// The start-up popups of an account that meets only the VIP event's (kToMainScreen closes the
// lecture's too).
constexpr const char* kVipOnly = R"play(
tap "Close" in "EventVIP" within 10
wait text "Adventure"
)play";

std::vector<EventCase> EventCases() {
  return {
      {"a_pillage_battle", 1701, "M16", kToMainScreen, R"play(
tap "DoorPVP"
wait text "Search for a rival and raid their base." within 30
tap "Welcome to pillage, Pillage Warden! Search for a rival and raid their base."
wait text "a chance badge multiplies the loot." within 10
tap "Each search costs a ticket. Win to take coins, items and points; a chance badge multiplies the loot."
wait text "Battle tickets"
wait seconds 1
tap "Search"
wait text "Search again" within 10
wait seconds 1
tap "Start"
wait trace "scene: GameScenePVP" within 30
wait trace "net: battle.set.status.php" within 240
wait text "NEXT" within 30
wait seconds 3
tap "NEXT"
wait trace "lobby: arrived" within 60
wait text "Battle tickets" within 30
# The battle (seed 1) is lost: the panel shows its game tips, closed.
tap "OK" within 10
tap "Home"
wait text "Adventure"
)play",
       "Fight the battles (1/1)", "Reward", "GEMS", 50, 1, "Fight 3 PvP battles (1/3)"},
      {"an_arena_battle", 1601, "M21", kToMainScreen, R"play(
tap "DoorARENA"
wait text "defence teams for ranking points." within 30
tap "Welcome to the arena, Arena Warden! Here you fight other players' defence teams for ranking points."
wait text "grow with your grade." within 10
tap "Climb the ranks of your league: the season's rewards grow with your grade."
wait text "Battle (2/5)"
wait seconds 1
tap "Battle (2/5)"
wait trace "scene: GameSceneArena" within 30
wait trace "net: arena.set.status.php" within 240
wait text "NEXT" within 30
tap "NEXT"
wait trace "lobby: arrived" within 60
wait text "Battle (1/5)" within 30
tap "Home"
wait text "Adventure"
)play",
       "Fight the battles (1/1)", "Reward", "GEMS", 50, 7, "Fight 3 arena battles (1/3)"},
      {"a_guild_joined", 1903, "M20", kToMainScreen, R"play(
tap "DoorGUILD_WAR"
wait text "Friends who fight together grow stronger." within 30
tap "Welcome to the guild hall, Guild Seeker. Friends who fight together grow stronger."
wait text "take part in the raids." within 10
tap "Check in every day, help your guild mates and take part in the raids."
wait text "Dawn Lancers" within 30
tap "Dawn Lancers"
wait text "Free to join" within 30
tap "Join"
wait text "Join this guild?" within 10
tap "OK"
wait trace "net: guild.send.regist.php -> result 1" within 30
wait text "Leave" within 30
tap "Home"
wait text "Adventure"
)play",
       "Join a guild (1/1)", "Reward", "COINS", 5000},
      {"a_training_started", 1102, nullptr, kVipOnly, R"play(
tap "Training"
wait trace "tutorial: step 2701"
wait seconds 3
tap "This is the training ground"
wait trace "tutorial: step 2702"
wait seconds 3
tap "Leave a hero in a training room"
wait text "Lv.1 Brann"
tap "Lv.1 Brann"
wait trace "net: training.success.exp.php -> result 1"
tap "Train again"
tap "Light Training VI"
wait trace "net: training.set.room.php -> result 1"
wait text "Training runs while you are away."
wait seconds 3
tap "Training runs while you are away."
tap "Home"
wait text "Adventure"
)play",
       "Train a hero 1 time(s) (1/1)", "Claim", "COINS", 1000},
      // Past region 1: the lobby sample at the end of region 1, with its level-1 heroes, plays
      // region 2's first stage from the map as region 1's are played (region 2's groups climb
      // from region 1's, and its dragon boss stands alone on its slot, so that team wins it);
      // the clear counts the main quest of that stage and the daily mission of adventure stages,
      // and opens the chapter's next stage.
      {"a_story_stage_in_region_2", 1101, "M11", kToMainScreen, R"play(
tap "Adventure"
wait text "Ashen Coast"
wait seconds 1
tap "Chapter 1"
wait trace "stage: chapter 201 with 5 stages" within 20
wait seconds 1
tap "Normal" in "2011"
wait text "Salt Road - 1" within 20
tap "Recommended"
tap "START"
wait trace "battle: start NORMAL stage 2011" within 30
tap "AUTO" within 10
wait trace "net: stage.clear.php -> result 1" within 240
)play" + std::string(kTokensToNextStage) + R"play(
wait text "Salt Road - 2" within 60
tap "Home"
wait text "Adventure"
)play",
       "Clear the stage (1/1)", "Reward", "GEMS", 50, 1, "Clear 5 adventure stages (1/5)", R"({"NORMAL_STAGE": 1035})",
       "NORMAL_STAGE", 2011},
      // And in hard mode, on the account past six hard regions (and past hard mode's guide) with a
      // team of level 20: region 7's first hard stage.
      {"a_hard_stage_in_region_7", 1802, "M13", kToMainScreen, R"play(
tap "Adventure"
wait trace "stage: map of 7 regions"
tap "LevelChoice"
tap "HARD" within 20
wait text "Ashfall Peaks (Hard)"
wait seconds 1
tap "Chapter 1"
wait trace "stage: chapter 10701 with 5 stages" within 20
wait seconds 1
tap "Normal" in "107011"
wait text "The Grey Summit - 1" within 20
tap "Recommended"
tap "START"
wait trace "battle: start NORMAL stage 107011" within 30
tap "AUTO" within 10
wait trace "net: stage.clear.php -> result 1" within 240
)play" + std::string(kTokensToNextStage) + R"play(
wait text "The Grey Summit - 2" within 60
tap "Home"
wait text "Adventure"
)play",
       "Clear the stages (1/1)", "Reward", "COINS", 8000, 2, "Clear 5 adventure stages (1/5)", nullptr, "HARD_STAGE",
       107011},
  };
}

class ProgressEvent : public ProgressRoad, public ::testing::WithParamInterface<EventCase> {};

TEST_P(ProgressEvent, ThePlayMovesTheRowThatCountsItAndItsRewardIsCollected) {
  const EventCase& c = GetParam();
  json patch = json::object();
  if (c.quest) patch["questList"] = json::array({{{"QUEST_ID", c.quest}, {"QUEST_DATA", 0}}});
  if (c.progress) patch.update(json::parse(c.progress));
  StartAs(c.account, patch, c.seed);
  std::string toRow = std::string(kSignIn) + c.startup + c.road + "tap \"Quest\"\n";
  if (!c.quest) toRow += "tap \"Daily\"\n";
  toRow += "wait text \"" + std::string(c.row) + "\" within 10\nwait seconds 1\n";
  ASSERT_EQ(Play(toRow), "");
  if (c.moved) {
    EXPECT_EQ(Stored().value(c.moved, std::int64_t{0}), c.movedTo) << c.moved;
  }
  const auto held = [this, &c] { return Stored().value(c.purse, std::int64_t{0}); };
  const std::int64_t before = held();
  const std::string done = c.quest ? "profile.update.quest.php -> result 1"
                                   : "mission.set.daily.status.php -> result 1";
  ASSERT_EQ(Play("tap \"" + std::string(c.collect) + "\"\nwait trace \"" + done + "\" within 20\nwait seconds 1.5\n"),
            "");
  EXPECT_EQ(held(), before + c.amount);
  const UserInfo& u = CUserData::Instance().userInfoData;
  EXPECT_EQ(std::string(c.purse) == "GEMS" ? u.nGems : u.nCoins, held()) << "the model holds what the world keeps";
  EXPECT_TRUE(Shown(engine::ui::Format("{0:N0}", held()))) << "the header shows it: " << Screen();
  // The sandbox counted the same play on the daily mission that counts it.
  if (c.daily) {
    EXPECT_EQ(Play("tap \"Daily\"\nwait text \"" + std::string(c.daily) + "\" within 10\n"), "");
  }
}

INSTANTIATE_TEST_SUITE_P(EachKind, ProgressEvent, ::testing::ValuesIn(EventCases()),
                         [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

}  // namespace
