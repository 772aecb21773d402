// A headless run with no time limit says what it does and prints only the road's main steps.
#include "app/RunNotice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/application/Log.h"

namespace {

TEST(RunNotice, OnlyAHeadlessRunWithoutATimeLimitOrTraceTellsItsSteps) {
  struct Case {
    std::vector<std::string> args;
    bool tells;
  };
  const Case cases[] = {
      {{"--headless"}, true},
      {{"--headless", "--seconds", "30"}, false},
      {{"--headless", "--trace"}, false},
      {{"--headless", "--play", "road.play"}, false},  // the script ends the run and says how it went
      {{}, false},                                     // the window shows what it does
  };
  for (const Case& c : cases) {
    std::string error;
    auto cl = app::CommandLine::Parse(c.args, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(app::TellsItsSteps(*cl), c.tells) << testing::PrintToString(c.args);
  }
  EXPECT_NE(app::HeadlessNotice().find("Ctrl+C"), std::string::npos);
  EXPECT_NE(app::HeadlessNotice().find("--screenshot"), std::string::npos);
}

TEST(RunNotice, TheWindowAndAHeadlessRunThatKeepsRunningGoAtRealTime) {
  struct Case {
    std::vector<std::string> args;
    bool realTime;
  };
  const Case cases[] = {
      {{"--headless"}, true},  // an idle client sleeps between its frames
      {{"--headless", "--trace", "--account", "1101"}, true},
      {{"--headless", "--seconds", "30"}, false},      // as fast as the machine goes
      {{"--headless", "--play", "road.play"}, false},  // a script too
      {{"--headless", "--seconds", "30", "--play", "road.play"}, false},
      {{}, true},  // the window
      {{"--seconds", "30"}, true},
  };
  for (const Case& c : cases) {
    std::string error;
    auto cl = app::CommandLine::Parse(c.args, error);
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(app::RunsAtRealTime(*cl), c.realTime) << testing::PrintToString(c.args);
  }
}

TEST(RunNotice, MainStepsPassAndOtherTraceLinesStayQuiet) {
  std::vector<std::string> printed;
  engine::log::SetSink([&](engine::log::Level level, std::string_view text) {
    printed.push_back((level == engine::log::Level::Trace ? "T " : "W ") + std::string(text));
  });
  app::ShowMainSteps();
  engine::log::Trace("scene", "LobbyScene");
  engine::log::Trace("net", "send profile.main");
  engine::log::Trace("lobby", "arrived as Kestrel on world 2");
  engine::log::Trace("lobby", "walking heroes: 0 on path 3");
  engine::log::Trace("battle", "start NORMAL stage 1011");
  engine::log::Trace("skill", "cast 6641 by team hero 664");
  engine::log::Warning("story", "no story line 6");
  engine::log::SetSink(nullptr);
  engine::log::SetTraceEnabled(false);
  EXPECT_EQ(printed, (std::vector<std::string>{"T scene: LobbyScene", "T lobby: arrived as Kestrel on world 2",
                                               "T battle: start NORMAL stage 1011", "W story: no story line 6"}));
}

}  // namespace
