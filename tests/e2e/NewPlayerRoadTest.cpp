// A new player's whole road played by taps only, headless, against the sandbox on a loopback
// port, with nobody answering for the player (AutoAnswer off): every press goes through the
// input driver at what the screen shows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ClientRoadFixture.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Finder.h"
#include "support/Taps.h"

namespace fs = std::filesystem;

namespace {

// A won battle's end: its reward tokens picked and the result left for the lobby.
const std::string kTokensToLobby = e2e::PickTokensPlay() + "tap \"LOBBY\" within 30\n";

class NewPlayerRoad : public e2e::ClientRoadFixture {
 protected:
  NewPlayerRoad() : ClientRoadFixture("tessar-newplayer", false) {}
  void SetUp() override {
    ClientRoadFixture::SetUp();
    StartServer();
  }
  // Seed 2: the draws of the battles the road fights.
  void StartClient() { ClientRoadFixture::StartClient(true, 2); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  // Waits until `what` shows and stands still (a panel sliding in is not tapped), then taps it
  // through the input driver.
  bool Tap(std::string_view what, double seconds = 30) {
    std::optional<engine::Vec2> last;
    const bool still = RunUntil(
        [&] {
          const auto seen = engine::ui::FindOnScreen(what);
          const std::optional<engine::Vec2> now = seen ? std::optional(seen->centre()) : std::nullopt;
          const bool same = now && last && now->x == last->x && now->y == last->y;
          last = now;
          return same;
        },
        seconds);
    if (!still) return false;
    // A tutorial step's touch box lies over the button it points at and takes the tap for it.
    auto place = testsupport::PlaceOfTap(what);
    if (place && !place->onMeant && place->under && place->under->gameObject().name() == "TouchBox")
      place->onMeant = true;
    const bool tapped = testsupport::TapAt(*input_, place);
    Frames(2);
    return tapped;
  }
  // Runs until done, tapping the dialogue box of a tutorial step or a story scene whenever one
  // shows (a tap completes the typing, the next goes on).
  bool TalkUntil(const std::function<bool()>& done, double seconds = 120) {
    return RunUntil(
        [&] {
          if (done()) return true;
          if (Shown("Text")) {
            testsupport::TapAt(*input_, testsupport::PlaceOfTap("Text"));
            Frames(2);
          }
          return false;
        },
        seconds);
  }
  // A new client on the same data dir, signed in again.
  void Restart() {
    StopClient();
    testsupport::ResetGlobalState();
    log_.clear();
    engine::log::SetTraceEnabled(true);
    tavrik::AutoAnswer::enabled = false;
    StartClient();
    ASSERT_TRUE(RunUntil([&] { return Shown("GAME START") || Shown("OK"); })) << Screen();
    if (!Shown("GAME START")) {
      ASSERT_TRUE(Tap("OK")) << Screen();
    }
    ASSERT_TRUE(Tap("GAME START")) << Screen();
  }
  std::string Trail() const { return log_.size() > 4000 ? log_.substr(log_.size() - 4000) : log_; }
};

TEST_F(NewPlayerRoad, ANewPlayerTapsThroughTheTutorialsRoadAndComesBackWhereItLeftOff) {
  StartClient();
  // The title: the data download, then the guest sign-in.
  ASSERT_TRUE(Tap("OK")) << Screen();
  ASSERT_TRUE(Tap("GAME START")) << Screen();
  // The first battle's tutorial steps and story lines, and the prologue, each tapped on.
  ASSERT_TRUE(TalkUntil([&] { return InScene("JoinScene") && Shown("Tap to enter a name"); })) << Screen();
  EXPECT_TRUE(Logged("battle: tutorial step 101")) << Trail();
  EXPECT_TRUE(Logged("battle: the first battle is won")) << Trail();
  // Naming: the field takes the typed name, OK sends it.
  ASSERT_TRUE(Tap("Tap to enter a name")) << Screen();
  input_->Type("Rowan");
  Frames(2);
  ASSERT_TRUE(Tap("OK")) << Screen();
  // The lobby's tutorial leads to chapter 1's first stage with the first team of three: the
  // fourth place opens at level 5 and holds no one.
  ASSERT_TRUE(RunUntil([&] { return Shown("Your first story stage waits on the adventure map, Rowan."); })) << Screen();
  EXPECT_TRUE(CUserData::Instance().userInfoData.isTutorial);
  const auto team = CUserData::Instance().userInfoData.nHeroTeamList_1;
  ASSERT_GE(team.size(), 4u);
  EXPECT_NE(team[2], 0);
  EXPECT_EQ(team[3], 0) << "the fourth place opens at level 5";
  // Its touch boxes on Adventure, chapter 1 (whose story plays over the stage list) and the
  // stage start stage 1011 directly; back from its battle the tutorial shows the road to 1012.
  ASSERT_EQ(Play(R"play(
tap "Text" until trace "tutorial: step 2115" within 20
tap "TouchBox"
wait trace "tutorial: step 2116" within 30
tap "TouchBox"
tap "Text" until trace "story: closed" within 60
wait text "Fight the first stage." within 30
tap "TouchBox"
wait trace "battle: start NORMAL stage 1011" within 60
tap "HeroSlot" number 1 until trace "battle: wave 2 of 3" within 120
tap "HeroSlot" number 2 until trace "battle: wave 3 of 3" within 120
tap "HeroSlot" number 3 until trace "battle: clear" within 120
)play" + kTokensToLobby +
                     R"play(wait trace "tutorial: step 2301" within 60
)play",
                 600),
            "")
      << Trail();
  // The step shown is the tutorial quest's progress, which the server keeps.
  EXPECT_TRUE(RunUntil([] { return CUtils::GetMainQuest().nData == 2301; }, 10)) << CUtils::GetMainQuest().nData;

  // A second client on the same data dir: the tutorial resumes at the road to stage 1012, from
  // the progress the server kept.
  Restart();
  ASSERT_TRUE(RunUntil([&] { return InScene("LobbyScene") && Logged("tutorial: step 2301"); })) << Trail();
  EXPECT_FALSE(Logged("tutorial: step 2114")) << Trail();
  EXPECT_TRUE(CUserData::Instance().userInfoData.isTutorial);
  // Stage 1012 completes the tutorial's quest at its start; back in the lobby the quest opens,
  // and its reward draws the first mission, whose acceptance ends the tutorial on the server.
  ASSERT_EQ(Play(R"play(
wait text "Well fought, Rowan! The next stage of chapter 1 waits for you." within 30
tap "Text" until trace "tutorial: step 2302" within 20
tap "TouchBox"
wait trace "tutorial: step 2303" within 30
tap "TouchBox"
wait text "Fight the second stage." within 30
tap "TouchBox"
wait trace "battle: start NORMAL stage 1012" within 60
wait trace "tutorial: step 901" within 30
wait seconds 2
tap "Text" until trace "tutorial: step 903" within 20
wait seconds 1
tap "TouchBox"
wait trace "by team hero 429" within 30
tap "HeroSlot" number 2 until trace "tutorial: step 905" within 60
wait seconds 2
tap "Text"
tap "HeroSlot" number 3 until trace "by team hero 531" within 60
tap "HeroSlot" number 2 until trace "battle: clear" within 300
)play" + kTokensToLobby +
                     R"play(wait trace "tutorial: step 2601" within 60
tap "Text" until trace "tutorial: step 2602" within 20
)play",
                 600),
            "")
      << Trail();
  ASSERT_TRUE(Tap("Reward")) << Screen();
  ASSERT_TRUE(RunUntil([] { return !CUserData::Instance().userInfoData.isTutorial; })) << Screen();
  RunUntil([] { return false; }, 3);  // the tutorial's end reaches the server

  // A third client signs in as the same player, out of the tutorial.
  Restart();
  ASSERT_TRUE(RunUntil([&] { return InScene("LobbyScene") && Logged("lobby: arrived as Rowan"); })) << Trail();
  EXPECT_FALSE(CUserData::Instance().userInfoData.isTutorial);
  EXPECT_FALSE(Logged("tutorial: step")) << Trail();
}

}  // namespace
