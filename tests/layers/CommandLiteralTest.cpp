// Command texts live in src/net/, each command path in one file there: both checks are shown
// failing on a planted tree, then pass on the real one.
#include <gtest/gtest.h>

#include "CommandLiterals.h"

namespace layers {
namespace {

// Reduces violations to "file:line", so a whole result can be compared with a short list.
std::vector<std::string> Lines(const std::vector<Violation>& found) {
  std::vector<std::string> out;
  for (const Violation& v : found) out.push_back(v.file + ":" + std::to_string(v.line));
  return out;
}

TEST(CommandLiterals, PlantedCommandTextsOutsideTheCommandLayerAreNamed) {
  // The planted tree lies beside the layer fixture folder. Its root is passed as the base, which
  // makes the reported paths start with "src/".
  const fs::path fixture = fs::path(TESSAR_LAYER_FIXTURE_DIR).parent_path() / "command-fixture";
  EXPECT_EQ(Lines(CheckCommandLiterals({fixture / "src"}, fixture / "src/net", fixture)),
            (std::vector<std::string>{"src/lobby/Screen.h:3", "src/lobby/Screen.h:4", "src/lobby/Screen.h:6"}));
}

TEST(CommandLiterals, LiteralsAreFoundWhereTheCompilerSeesThem) {
  EXPECT_EQ(
      CommandLiteralLines("f(\"a.php?\");\n// \"b.php\"\nx = '\\'';\ny = \"c\\\".php\";\n/* \"d.php\"\n*/ \"e.php\""),
      (std::vector<int>{1, 4, 6}));
}

TEST(CommandLiterals, APlantedPathBuiltInTwoFilesIsNamedInBoth) {
  const fs::path fixture = fs::path(TESSAR_LAYER_FIXTURE_DIR).parent_path() / "command-fixture";
  const auto found = CheckCommandPaths(fixture / "src/net", fixture);
  EXPECT_EQ(Lines(found),
            (std::vector<std::string>{"src/net/commands/HomeCommands.h:2", "src/net/commands/OtherCommands.h:2"}));
  // Stops here on an empty result, as the next line reads found[0].
  ASSERT_FALSE(found.empty());
  EXPECT_NE(found[0].message.find("\"home.get.php\" is built in 2 files"), std::string::npos) << found[0].message;
}

// The query is cut off and a folder such as "Rts/" is kept. A sentence that mentions a command
// gives no path because of its spaces.
TEST(CommandLiterals, ACommandPathIsTheLiteralsTextUpToPhp) {
  const struct {
    const char* literal;
    const char* path;
  } kCases[] = {
      {"stage.start.php", "stage.start.php"},
      {"gbattle.glog.php?&guild_id=", "gbattle.glog.php"},
      {"Rts/rts.get.team.php?x=", "Rts/rts.get.team.php"},
      {"a server command text: stage.start.php", ""},
      {"no command", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(CommandPathOf(c.literal), c.path) << c.literal;
}

TEST(CommandLiterals, EveryCommandPathHasOneBuilder) {
  const fs::path root = TESSAR_LAYER_SOURCE_DIR;
  const auto found = CheckCommandPaths(root / "src/net", root);
  // Collects each finding first, so one failing run names them all.
  std::string report;
  for (const Violation& v : found) report += ToString(v) + "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " places build a command path another file builds too:\n" << report;
}

TEST(CommandLiterals, NoCommandTextIsWrittenOutsideSrcNet) {
  const fs::path root = TESSAR_LAYER_SOURCE_DIR;
  const auto found = CheckCommandLiterals({root / "src"}, root / "src/net", root);
  std::string report;
  for (const Violation& v : found) report += ToString(v) + "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " command texts outside src/net/:\n" << report;
}

}  // namespace
}  // namespace layers
