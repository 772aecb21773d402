// A new player's whole road played by taps only, headless, against the sandbox on a loopback
// port, with nobody answering for the player (AutoAnswer off): every press goes through the
// input driver at what the screen shows.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ClientRoadFixture.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "support/Taps.h"

namespace fs = std::filesystem;

namespace {

class NewPlayerRoad : public e2e::ClientRoadFixture {
 protected:
  NewPlayerRoad() : ClientRoadFixture("tessar-newplayer", false) {}
  void SetUp() override {
    ClientRoadFixture::SetUp();
    StartServer();
  }
  void StartClient() { ClientRoadFixture::StartClient(true); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  bool Shown(std::string_view what) { return engine::ui::FindOnScreen(what).has_value(); }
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
  std::string Screen() {
    std::string out;
    for (const std::string& t : engine::ui::VisibleTexts()) out += "[" + t + "] ";
    return out;
  }
  std::string Trail() const { return log_.size() > 4000 ? log_.substr(log_.size() - 4000) : log_; }
};

TEST_F(NewPlayerRoad, ANewPlayerTapsThroughTheTutorialToTheMapsFirstChapterAndComesBackOutOfTheTutorial) {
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
  // The lobby's tutorial step sits on the quest button; a tap on its caption takes it.
  ASSERT_TRUE(RunUntil([&] { return Shown("Tap the quest button to see your mission."); })) << Screen();
  EXPECT_TRUE(CUserData::Instance().userInfoData.isTutorial);
  ASSERT_TRUE(Tap("Quest")) << Screen();
  // The first quest's reward; the next quest is accepted and ends the tutorial on the server.
  ASSERT_TRUE(Tap("Reward")) << Screen();
  ASSERT_TRUE(RunUntil([&] { return Logged("profile.success.tutorial.php -> result 1"); })) << Screen();
  EXPECT_FALSE(CUserData::Instance().userInfoData.isTutorial);
  ASSERT_TRUE(RunUntil([&] { return Shown("The first stage"); })) << Screen();
  ASSERT_TRUE(Tap("Close")) << Screen();
  // The map: chapter 1 is where the player stands, at 0 %, and the chapters after it are locked.
  ASSERT_TRUE(Tap("Adventure")) << Screen();
  ASSERT_TRUE(RunUntil([&] { return Shown("Chapter 1") && Shown("0%") && !Shown("Chapter 2"); })) << Screen();
  ASSERT_TRUE(Tap("Chapter 1")) << Screen();
  // The chapter's story plays (tapped through) over its stage list.
  ASSERT_TRUE(TalkUntil([&] { return Shown("The Old Road") && !Shown("Text"); })) << Screen();
  EXPECT_FALSE(Logged("waits until the tutorial ends")) << Trail();
  // The first stage's information: the new team's three heroes stand in the first three places,
  // the fourth is locked below player level 5 and holds no one behind its lock (whoever stood
  // there would fight unseen), and a tap on it does nothing.
  ASSERT_TRUE(TalkUntil([&] { return !Shown("Tap"); })) << Screen();
  ASSERT_EQ(Play(R"play(
tap "NormalButton" in "1011" within 30
wait text "START" within 30
wait seconds 1
)play"),
            "");
  const auto team = CUserData::Instance().userInfoData.nHeroTeamList_1;
  ASSERT_GE(team.size(), 4u);
  EXPECT_NE(team[2], 0);
  EXPECT_EQ(team[3], 0) << "the fourth place opens at level 5";
  int locks = 0, levels = 0;
  for (const engine::ui::Sighting& s : engine::ui::VisibleWidgets()) {
    locks += s.widget->gameObject().name() == "Lock" ? 1 : 0;
    const engine::GameObject& o = s.widget->gameObject();
    levels += o.name() == "Level" && o.parent() && o.parent()->name() == "Active" ? 1 : 0;
  }
  EXPECT_EQ(locks, 1) << Screen();
  EXPECT_EQ(levels, 3) << Screen();
  const std::string before = Screen();
  ASSERT_EQ(Play("tap \"Lock\"\nwait seconds 1"), "");
  EXPECT_EQ(Screen(), before);
  ASSERT_EQ(Play("back\nwait seconds 1"), "");

  // A second client on the same data dir signs in as the same player, out of the tutorial.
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
  ASSERT_TRUE(RunUntil([&] { return InScene("LobbyScene") && Logged("lobby: arrived as Rowan"); })) << Trail();
  EXPECT_FALSE(CUserData::Instance().userInfoData.isTutorial);
  EXPECT_FALSE(Logged("tutorial: step 2101")) << Trail();
}

}  // namespace
