// The command line of the client: options, values and the errors for bad ones.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

// One long line covers the options that can stand together; each further --battle value needs a
// parse of its own, because a line here carries a single battle.
TEST(CommandLineTest, ReadsEveryOption) {
  std::string error;
  auto cl = app::CommandLine::Parse({"--headless", "--seconds", "2.5", "--seed", "42", "--device-time", "1800000000",
                                     "--data-dir", "/tmp/d", "--trace", "--screenshot", "out.png", "--window",
                                     "1080x1920", "--server-list", "https://example.invalid/list", "--battle",
                                     "stage:1011"},
                                    error);
  ASSERT_TRUE(cl) << error;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(cl->seconds, 2.5);
  EXPECT_EQ(cl->seed, 42u);
  // The device time is an optional, and an empty optional never equals a plain value, so this also
  // proves that it was set.
  EXPECT_EQ(cl->deviceTime, 1800000000.0);
  EXPECT_EQ(cl->dataDir, "/tmp/d");
  EXPECT_TRUE(cl->trace);
  EXPECT_EQ(cl->screenshot, "out.png");
  EXPECT_EQ(cl->windowWidth, 1080);
  EXPECT_EQ(cl->windowHeight, 1920);
  EXPECT_EQ(cl->serverList, "https://example.invalid/list");
  // "stage:1011" is split at the colon: the number lands in battleStage and the other battle flags
  // stay off.
  EXPECT_EQ(cl->battleStage, 1011);
  EXPECT_FALSE(cl->battleInfinity);
  const auto play = app::CommandLine::Parse({"--play", "road.play", "--shots", "/tmp/pictures"}, error);
  ASSERT_TRUE(play) << error;
  EXPECT_EQ(play->play, "road.play");
  EXPECT_EQ(play->shotsDir, "/tmp/pictures");
  // Playing a script doesn't switch the virtual clock on by itself, and below, the virtual clock
  // doesn't imply headless.
  EXPECT_FALSE(play->virtualClock);
  const auto fast = app::CommandLine::Parse({"--virtual-clock", "--play", "road.play"}, error);
  ASSERT_TRUE(fast) << error;
  EXPECT_TRUE(fast->virtualClock);
  EXPECT_FALSE(fast->headless);
  const auto tower = app::CommandLine::Parse({"--battle", "infinity"}, error);
  ASSERT_TRUE(tower) << error;
  EXPECT_TRUE(tower->battleInfinity);
  // Zero stands for "no stage", the same value as with no --battle at all.
  EXPECT_EQ(tower->battleStage, 0);
  const auto pvp = app::CommandLine::Parse({"--battle", "pvp"}, error);
  ASSERT_TRUE(pvp) << error;
  EXPECT_TRUE(pvp->battlePvp);
  EXPECT_FALSE(pvp->battleInfinity);
  EXPECT_FALSE(pvp->battleReplay);
  const auto replay = app::CommandLine::Parse({"--battle", "replay"}, error);
  ASSERT_TRUE(replay) << error;
  EXPECT_TRUE(replay->battleReplay);
  EXPECT_FALSE(replay->battlePvp);
  // The mode is kept as the whole text, suffix included: "arena:event" is stored as "arena:event",
  // not cut to "arena". None of these modes sets the pvp flag.
  for (const char* mode : {"arena", "arena:event", "arena:test", "sanc", "fmatch", "skyarena"}) {
    const auto duel = app::CommandLine::Parse({"--battle", mode}, error);
    ASSERT_TRUE(duel) << error;
    EXPECT_EQ(duel->battleMode, mode);
    EXPECT_FALSE(duel->battlePvp);
  }
  // The suffix is checked too: event and test pass above, league is refused.
  EXPECT_FALSE(app::CommandLine::Parse({"--battle", "arena:league"}, error));
  for (const char* mode : {"raid", "maze", "guildwar", "awar", "memory"}) {
    const auto m = app::CommandLine::Parse({"--battle", mode}, error);
    ASSERT_TRUE(m) << error;
    EXPECT_EQ(m->battleMode, mode);
  }
}

// An empty argument list is valid. Options that were not given stay unset rather than zero, so a
// caller can tell "no seed" from a seed of 0.
TEST(CommandLineTest, DefaultsArePortraitWindowWithNothingElseSet) {
  std::string error;
  auto cl = app::CommandLine::Parse({}, error);
  ASSERT_TRUE(cl);
  EXPECT_FALSE(cl->headless);
  EXPECT_FALSE(cl->virtualClock);
  EXPECT_FALSE(cl->seconds);
  EXPECT_FALSE(cl->seed);
  EXPECT_EQ(cl->windowWidth, 720);
  EXPECT_EQ(cl->windowHeight, 1280);
  EXPECT_EQ(cl->battleStage, 0);
}

TEST(CommandLineTest, BadOptionsAreRefusedWithAMessage) {
  // Some rows guard less obvious rules. "720x1280x3" and "stage:12x" start with a good value, so a
  // parser that stops at the first odd character would wrongly accept them. "1011" lacks its
  // "stage:" prefix, and "infinity:2" has a suffix that mode doesn't take. --account and
  // --server-list are each fine alone but refused together.
  const std::vector<std::vector<std::string>> bad = {
      {"--seconds"},
      {"--seconds", "soon"},
      {"--seconds", "-1"},
      {"--seed", "x"},
      {"--seed", "-3"},
      {"--device-time", "noon"},
      {"--device-time", "-5"},
      {"--window", "720"},
      {"--window", "0x0"},
      {"--window", "720x1280x3"},
      {"--no-such-option"},
      {"--account", "../1101"},
      {"--account", "0"},
      {"--account"},
      {"--open", ""},
      {"--account", "1101", "--server-list", "https://example.invalid/list"},
      {"--battle"},
      {"--battle", "1011"},
      {"--battle", "stage:"},
      {"--battle", "stage:-4"},
      {"--battle", "stage:12x"},
      {"--battle", "tower:3"},
      {"--battle", "infinity:2"},
      {"--play"},
      {"--play", ""},
      {"--shots", "/tmp/pictures"},  // pictures of a script, with no script
  };
  for (const auto& args : bad) {
    // A fresh string per row, so a message left by an earlier row can't satisfy the check below.
    std::string error;
    // The option's name is printed on failure to tell the rows apart, so every row needs at least
    // one element.
    EXPECT_FALSE(app::CommandLine::Parse(args, error)) << args[0];
    EXPECT_FALSE(error.empty()) << args[0];
  }
}

}  // namespace

namespace {

// The account is accepted here because no --server-list comes with it.
TEST(CommandLineTest, TheSandboxAccountAndTheLobbyRoute) {
  std::string error;
  auto cl = app::CommandLine::Parse({"--account", "1101", "--open", "OPTION"}, error);
  ASSERT_TRUE(cl) << error;
  EXPECT_EQ(cl->account, 1101);
  EXPECT_EQ(cl->openRoute, "OPTION");
}

}  // namespace
