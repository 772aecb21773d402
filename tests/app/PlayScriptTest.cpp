// The scripted player's script: each kind of step read from its line, the header's options,
// comments and blanks skipped, and every kind of bad line refused with the file and line.
#include "app/PlayScript.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

using Kind = app::PlayStep::Kind;

// Each row is parsed as a whole script of one line, so it must give exactly one step, and that
// step's line is 1. Fields that few rows use, such as the row name, the count and the until text,
// have no column in the table and are worked out from the line itself.
TEST(PlayScript, GoodLinesGiveTheirSteps) {
  struct Case {
    const char* line;
    Kind kind;
    const char* text;
    // For tap and the trace and text waits this is the time limit, the default one where the line
    // has no within. For wait seconds it is the length of the wait, and kinds that take no time
    // have 0.
    float seconds;
  };
  const Case cases[] = {
      {"tap \"GAME START\"", Kind::Tap, "GAME START", app::kPlayDefaultTimeout},
      {"tap \"BtnStart\" within 5", Kind::Tap, "BtnStart", 5.0f},
      {"tap \"NormalButton\" in \"1011\" within 5", Kind::Tap, "NormalButton", 5.0f},
      {"tap \"Tessar\" number 2", Kind::Tap, "Tessar", app::kPlayDefaultTimeout},
      {"tap \"Go\" in \"1011\" number 12 within 3", Kind::Tap, "Go", 3.0f},
      {"tap \"Text\" until text \"The Old Road\" within 60", Kind::Tap, "Text", 60.0f},
      {"tap \"Text\" until trace \"The Old Road\"", Kind::Tap, "Text", app::kPlayDefaultTimeout},
      {"  tap   \"OK\"   # the popup's button", Kind::Tap, "OK", app::kPlayDefaultTimeout},
      {"tap \"say \\\"hi\\\" \\\\ #1\"", Kind::Tap, "say \"hi\" \\ #1", app::kPlayDefaultTimeout},
      {"type \"Mirela\"", Kind::Type, "Mirela", 0.0f},
      {"back", Kind::Back, "", 0.0f},
      {"wait trace \"lobby: arrived\"", Kind::WaitTrace, "lobby: arrived", app::kPlayDefaultTimeout},
      {"wait trace \"battle: clear\" within 120.5", Kind::WaitTrace, "battle: clear", 120.5f},
      {"wait text \"VICTORY\" within 90", Kind::WaitText, "VICTORY", 90.0f},
      {"wait seconds 1.5", Kind::WaitSeconds, "", 1.5f},
      {"expect text \"VICTORY\"", Kind::ExpectText, "VICTORY", 0.0f},
      {"shot stage-1011_info.v2", Kind::Shot, "stage-1011_info.v2", 0.0f},
      {"tap \"Ünïcode 한글\"\r", Kind::Tap, "Ünïcode 한글", app::kPlayDefaultTimeout},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto script = app::ParsePlayScript(c.line, "x.play");
    // Stops the test here on a refused line, since the checks below read the script and its first
    // step.
    ASSERT_TRUE(script) << script.error();
    ASSERT_EQ(script->steps.size(), 1u);
    const app::PlayStep& s = script->steps[0];
    EXPECT_EQ(s.kind, c.kind);
    EXPECT_EQ(s.text, c.text);
    EXPECT_FLOAT_EQ(s.seconds, c.seconds);
    EXPECT_EQ(s.line, 1);
    // Works because the rows with an in all name the same object, 1011. The shot name that also
    // holds 1011 does not match, as the search includes the in and the quotes.
    EXPECT_EQ(s.under, std::string(c.line).find(" in \"1011\"") != std::string::npos ? "1011" : "");
    const auto number = std::string(c.line).find(" number ");
    // The 8 skips " number " with both its blanks, and atoi stops at the first character that is
    // no digit, so "number 12 within 3" gives 12. A step without a number has 0, which no script
    // can ask for because counts start at 1.
    EXPECT_EQ(s.number, number == std::string::npos ? 0 : std::atoi(c.line + number + 8));
    // The tap rows with an until share one text, so a single expected value serves both; an empty
    // until means the step is done once.
    EXPECT_EQ(s.until, std::string(c.line).find(" until ") != std::string::npos ? "The Old Road" : "");
    EXPECT_EQ(s.untilTrace, std::string(c.line).find(" until trace ") != std::string::npos);
  }
}

// A drag's move, its target's row and place, and its three kinds of until.
TEST(PlayScript, DragLinesGiveTheirMoveAndWhatTheyWaitFor) {
  struct Case {
    const char* line;
    const char* text;
    const char* under;
    int number;
    float dx, dy;
    const char* until;
    // Together with the until text these tell four cases apart: a bare quoted text sets untilSeen,
    // trace sets untilTrace, text sets neither, and with an empty until both are false as well.
    bool untilSeen, untilTrace;
    float seconds;
  };
  // The move follows the optional in and number, so in "number 2 0 120.5" the 2 is the count and 0
  // and 120.5 are the move. Either part may be zero, negative or a fraction.
  const Case cases[] = {
      {"drag \"Strip\" -300 0", "Strip", "", 0, -300.0f, 0.0f, "", false, false, app::kPlayDefaultTimeout},
      {"drag \"Door\" in \"Strip\" number 2 0 120.5 until \"Sanc\" within 30", "Door", "Strip", 2, 0.0f, 120.5f, "Sanc",
       true, false, 30.0f},
      {"drag \"Board\" 0 400 until text \"Challenge\"", "Board", "", 0, 0.0f, 400.0f, "Challenge", false, false,
       app::kPlayDefaultTimeout},
      {"drag \"Board\" -0.5 -4000 until trace \"lobby: opening\" within 9", "Board", "", 0, -0.5f, -4000.0f,
       "lobby: opening", false, true, 9.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const auto script = app::ParsePlayScript(c.line, "x.play");
    ASSERT_TRUE(script) << script.error();
    ASSERT_EQ(script->steps.size(), 1u);
    const app::PlayStep& s = script->steps[0];
    EXPECT_EQ(s.kind, Kind::Drag);
    EXPECT_EQ(s.text, c.text);
    EXPECT_EQ(s.under, c.under);
    EXPECT_EQ(s.number, c.number);
    EXPECT_FLOAT_EQ(s.dx, c.dx);
    EXPECT_FLOAT_EQ(s.dy, c.dy);
    EXPECT_EQ(s.until, c.until);
    EXPECT_EQ(s.untilSeen, c.untilSeen);
    EXPECT_EQ(s.untilTrace, c.untilTrace);
    EXPECT_FLOAT_EQ(s.seconds, c.seconds);
  }
}

TEST(PlayScript, CommentsBlanksAndTheHeaderOptions) {
  const auto script = app::ParsePlayScript(
      "# args: --account 1101\n"
      "# args: --seed 7\n"
      "# the lobby's main screen\n"
      "\n"
      "   \t\n"
      "wait trace \"lobby: arrived\"\n"
      "# args: --open TEAM\n"  // after the first step, only a comment
      "tap \"TEAM\"\n",
      "team.play");
  ASSERT_TRUE(script) << script.error();
  EXPECT_EQ(script->file, "team.play");
  // Header lines add up in their order, each split at its blanks. The --open line is absent
  // because it stands below the first step.
  EXPECT_EQ(script->args, (std::vector<std::string>{"--account", "1101", "--seed", "7"}));
  ASSERT_EQ(script->steps.size(), 2u);
  // Comments and blank lines give no step but still count, so the two steps keep the line numbers
  // an editor shows, 6 and 8.
  EXPECT_EQ(script->steps[0].line, 6);
  EXPECT_EQ(script->steps[1].line, 8);
  // The source keeps the line as written, quotes included, where the step's text has them removed.
  EXPECT_EQ(script->steps[1].source, "tap \"TEAM\"");
  // A script without steps is valid and not an error.
  EXPECT_TRUE(app::ParsePlayScript("", "empty.play")->steps.empty());
}

TEST(PlayScript, BadLinesNameTheFileAndLine) {
  struct Case {
    const char* line;
    // A part of the message that must occur somewhere after the file and line.
    const char* says;
  };
  // Options have a fixed order: in, number, until, within. A known option that comes too late, or
  // on a step that does not take it, is therefore reported as an unexpected word. Numbers must
  // also be in range: zero, negative and nan times are refused, and a move of 1e9 is too, though
  // -4000 is accepted above.
  const Case cases[] = {
      {"press \"OK\"", "unknown step 'press'"},
      {"\"OK\"", "starts with its name"},
      {"tap", "needs a text in double quotes"},
      {"tap OK", "needs a text in double quotes"},
      {"tap \"OK", "not closed by a double quote"},
      {"tap \"OK\"x", "a blank must follow"},
      {"tap x\"OK\"", "must stand apart"},
      {"tap \"\"", "an empty text finds nothing"},
      {"tap \"OK\" \"Cancel\"", "unexpected 'Cancel'"},
      {"tap \"OK\" within", "within takes a number"},
      {"tap \"OK\" within soon", "within takes a number"},
      {"tap \"OK\" within 0", "within takes a number"},
      {"tap \"OK\" within -3", "within takes a number"},
      {"tap \"OK\" within nan", "within takes a number"},
      {"tap \"OK\" within 5 more", "unexpected 'more'"},
      {"type \"Mirela\" within 5", "unexpected 'within'"},
      {"tap \"NormalButton\" in", "in takes the name of an object"},
      {"tap \"Tessar\" number", "number takes a count from 1"},
      {"tap \"Tessar\" number 0", "number takes a count from 1"},
      {"tap \"Tessar\" number two", "number takes a count from 1"},
      {"tap \"Tessar\" number 2.5", "number takes a count from 1"},
      {"tap \"Tessar\" number 2 in \"Popup\"", "unexpected 'in'"},
      {"tap \"Text\" until \"START\"", "until takes text or trace and a text in double quotes"},
      {"tap \"Text\" until text", "until takes text or trace and a text in double quotes"},
      {"tap \"Text\" within 5 until text \"START\"", "unexpected 'until'"},
      {"tap \"NormalButton\" in 1011", "in takes the name of an object"},
      {"tap \"NormalButton\" within 5 in \"1011\"", "unexpected 'in'"},
      {"type \"Mirela\" in \"Input\"", "unexpected 'in'"},
      {"drag \"Strip\"", "drag takes the move across and up"},
      {"drag \"Strip\" -300", "drag takes the move across and up"},
      {"drag \"Strip\" 0 0", "drag takes the move across and up"},
      {"drag \"Strip\" left 300", "drag takes the move across and up"},
      {"drag \"Strip\" 1e9 0", "drag takes the move across and up"},
      {"drag \"Strip\" -300 0 0", "unexpected '0'"},
      {"drag \"Strip\" -300 0 until", "until takes a text in double quotes, or text or trace"},
      {"drag \"Strip\" -300 0 until label \"Sanc\"", "until takes a text in double quotes, or text or trace"},
      {"drag -300 0", "needs a text in double quotes"},
      {"back now", "unexpected 'now'"},
      {"wait", "wait takes trace, text or seconds"},
      {"wait label \"OK\"", "wait takes trace, text or seconds, not 'label'"},
      {"wait trace", "needs a text in double quotes"},
      {"wait seconds", "wait seconds takes a number"},
      {"wait seconds 0", "wait seconds takes a number"},
      {"wait seconds 2 within 3", "unexpected 'within'"},
      {"expect \"VICTORY\"", "expect takes text"},
      {"expect text VICTORY", "needs a text in double quotes"},
      {"expect text \"VICTORY\" within 3", "unexpected 'within'"},
      {"shot", "shot takes a name"},
      {"shot ../lobby", "shot takes a name"},
      {"shot /tmp/lobby", "shot takes a name"},
      {"shot .hidden", "shot takes a name"},
      {"shot \"lobby\"", "shot takes a name"},
      {"shot lobby extra", "unexpected 'extra'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string text = std::string("# a good line first\nback\n") + c.line + "\nback\n";
    const auto script = app::ParsePlayScript(text, "road.play");
    ASSERT_FALSE(script);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the file and line.
    EXPECT_EQ(script.error().rfind("road.play:3: ", 0), 0u) << script.error();
    EXPECT_NE(script.error().find(c.says), std::string::npos) << script.error();
  }
  // A header line can be refused as well: --account is accepted in the test above, so it is --play
  // that a script may not pass on.
  const auto header = app::ParsePlayScript("# args: --account 1101 --play other.play\n", "road.play");
  ASSERT_FALSE(header);
  EXPECT_EQ(header.error().rfind("road.play:1: ", 0), 0u) << header.error();
}

TEST(PlayScript, AFileIsReadAndAMissingOneNamed) {
  // The process id keeps test processes running at the same time out of each other's files.
  const auto dir = std::filesystem::temp_directory_path() / ("play-script-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string path = (dir / "one.play").string();
  // The unnamed stream closes at the end of this statement, so the text is on disk before the
  // script is loaded.
  std::ofstream(path) << "back\nshot end\n";
  const auto script = app::LoadPlayScript(path);
  ASSERT_TRUE(script) << script.error();
  // The script is named by the path as it was given, not by the file name alone.
  EXPECT_EQ(script->file, path);
  EXPECT_EQ(script->steps.size(), 2u);
  const auto missing = app::LoadPlayScript((dir / "none.play").string());
  ASSERT_FALSE(missing);
  // A file that cannot be read has no line to blame, so the message goes from the name straight to
  // the reason.
  EXPECT_NE(missing.error().find("none.play: cannot be read"), std::string::npos);
  std::ofstream(dir / "bad.play") << "back\n\nwait forever\n";
  const auto bad = app::LoadPlayScript((dir / "bad.play").string());
  ASSERT_FALSE(bad);
  EXPECT_NE(bad.error().find("bad.play:3: "), std::string::npos) << bad.error();
  std::filesystem::remove_all(dir);
}

}  // namespace
