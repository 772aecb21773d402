// Command texts live in src/net/: the check is shown failing on a planted tree, then passes on
// the real one.
#include <gtest/gtest.h>

#include "CommandLiterals.h"

namespace layers {
namespace {

std::vector<std::string> Lines(const std::vector<Violation>& found) {
  std::vector<std::string> out;
  for (const Violation& v : found) out.push_back(v.file + ":" + std::to_string(v.line));
  return out;
}

TEST(CommandLiterals, PlantedCommandTextsOutsideTheCommandLayerAreNamed) {
  const fs::path fixture = fs::path(TESSAR_LAYER_FIXTURE_DIR).parent_path() / "command-fixture";
  EXPECT_EQ(Lines(CheckCommandLiterals({fixture / "src"}, fixture / "src/net", fixture)),
            (std::vector<std::string>{"src/lobby/Screen.h:3", "src/lobby/Screen.h:4", "src/lobby/Screen.h:6"}));
}

TEST(CommandLiterals, LiteralsAreFoundWhereTheCompilerSeesThem) {
  EXPECT_EQ(
      CommandLiteralLines("f(\"a.php?\");\n// \"b.php\"\nx = '\\'';\ny = \"c\\\".php\";\n/* \"d.php\"\n*/ \"e.php\""),
      (std::vector<int>{1, 4, 6}));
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
