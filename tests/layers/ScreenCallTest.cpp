// A screen is opened by class only from its own library: the check is shown failing on a
// planted tree, then passes on the real one.
#include <gtest/gtest.h>

#include "ScreenCalls.h"

namespace layers {
namespace {

std::vector<std::string> ScreenCallLines(const std::vector<Violation>& found) {
  std::vector<std::string> out;
  for (const Violation& v : found) out.push_back(v.file + ":" + std::to_string(v.line));
  return out;
}

// The floors whose popup layers every library shows, and the program's set-up.
const std::vector<std::string> kShared = {"core"};
const std::vector<std::string> kWiring = {"app"};

TEST(ScreenCalls, PlantedCallsOfAnotherLibrarysScreenAreNamed) {
  const fs::path fixture = fs::path(TESSAR_LAYER_FIXTURE_DIR).parent_path() / "screen-fixture";
  const auto screens = ScreenClasses(fixture / "src");
  EXPECT_EQ(screens.count("CardUI"), 1u);
  EXPECT_EQ(screens.count("ProfileUI"), 1u);
  EXPECT_EQ(screens.count("CardHelper"), 0u);
  // Named: the plain and the qualified, spaced call; not the comment, the text, the shared
  // popup, the non-screen, another class whose name ends alike, the card's own call, the
  // wing's setup or the program's.
  const auto found = CheckScreenCalls(fixture / "src", kShared, kWiring, fixture);
  EXPECT_EQ(ScreenCallLines(found),
            (std::vector<std::string>{"src/shop/popup/ShopItem.h:2", "src/shop/popup/ShopItem.h:4"}));
  ASSERT_FALSE(found.empty());
  EXPECT_NE(found[0].message.find("CardUI of heroes opened by class from shop"), std::string::npos) << found[0].message;
}

TEST(ScreenCalls, NoScreenIsOpenedByClassFromAnotherLibrary) {
  const fs::path root = TESSAR_LAYER_SOURCE_DIR;
  const auto found = CheckScreenCalls(root / "src", kShared, kWiring, root);
  std::string report;
  for (const Violation& v : found) report += ToString(v) + "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " screens opened by class from another library:\n" << report;
}

}  // namespace
}  // namespace layers
