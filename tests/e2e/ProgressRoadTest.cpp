// A player's progress, moved by play: each case holds one running quest or mission in the
// sandbox's world, plays the event that counts it by taps as a player does (a stage won through
// the sandbox, a summon drawn, a hero trained), reads the row the player sees move, and collects
// its reward; what the header shows then is what the sandbox keeps.
#include <nlohmann/json.hpp>
#include <string>

#include "ClientRoadFixture.h"
#include "app/SandboxAccount.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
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

// A stage won by the launcher's battle, its reward tokens picked, the victory and the way home.
constexpr const char* kWonStageToMainScreen = R"play(
wait trace "battle: clear" within 240
wait text "Open the tokens" within 30
tap "Tessar" number 1
wait seconds 1
tap "Tessar" number 2
wait seconds 1
tap "Tessar" number 3
wait seconds 1
tap "Tessar" number 4
tap "NEXT" within 30
tap "NEXT" within 30
wait trace "scene: LobbyScene" within 60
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
  void StartAs(int account, const json& patch) {
    ASSERT_TRUE(StartServer());
    ASSERT_TRUE(server_->PatchAccountData(account, patch.dump()));
    account_ = account;
    StartClient(true);
    std::string error;
    ASSERT_TRUE(app::UseSandboxAccount(sandbox::DefaultDataDir(), account, error)) << error;
  }
  json Stored() const { return json::parse(server_->AccountData(account_)); }
  std::int64_t StoredCoins() const { return Stored().value("COINS", std::int64_t{0}); }
  std::int64_t StoredGems() const { return Stored().value("GEMS", std::int64_t{0}); }
  static bool Shows(const std::string& text) { return engine::ui::FindOnScreen(text).has_value(); }
  static std::string Screen() {
    std::string out;
    for (const std::string& t : engine::ui::VisibleTexts()) out += "[" + t + "] ";
    return out;
  }

  int account_ = 0;
};

TEST_F(ProgressRoad, AWonStageCountsTheMainQuestOfItsStageAndTheQuestPaysItsCoins) {
  StartAs(1101, {{"questList", json::array({{{"QUEST_ID", "M1"}, {"QUEST_DATA", 0}}})}});
  LobbyHooks::Current().battleStage = 1011;
  const std::string toQuest = std::string(kSignIn) + kWonStageToMainScreen + R"play(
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
  EXPECT_TRUE(Shows(engine::ui::Format("{0:N0}", StoredCoins()))) << StoredCoins() << " " << Screen();
  // The next quest of the chain is kept with its stage already cleared: done at once.
  bool m2 = false;
  const json stored = Stored();
  for (const json& q : stored["questList"]) m2 = m2 || q == json{{"QUEST_ID", "M2"}, {"QUEST_DATA", 1}};
  EXPECT_TRUE(m2) << stored["questList"].dump();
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
  EXPECT_TRUE(Shows(engine::ui::Format("{0:N0}", StoredCoins()))) << Screen();
}

}  // namespace
