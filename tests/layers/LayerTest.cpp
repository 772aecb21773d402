// The layers hold: no library of src/, sandbox/ or tools/ includes a header of a library it
// does not link. The checker is shown failing on a planted tree first, so a pass on the real
// tree means something.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "LayerCheck.h"

namespace layers {
namespace {

std::vector<std::string> LayerLines(const std::vector<Violation>& found) {
  std::vector<std::string> out;
  for (const Violation& v : found) out.push_back(ToString(v));
  return out;
}

TEST(LayerCheck, PlantedBadIncludeIsNamedWithFileAndLine) {
  const fs::path fixture = TESSAR_LAYER_FIXTURE_DIR;
  std::vector<std::string> errors;
  auto table = LayerTable::Load(fixture / "layer-table.txt", &errors);
  ASSERT_TRUE(table);
  EXPECT_TRUE(errors.empty());
  // Commented-out includes, an allowed exception, a same-folder include, system and package
  // headers in angle brackets (<vector>, <nlohmann/json.hpp>, <SDL.h>), an angled name found only
  // beside the file (angle brackets do not look there) and the upward-free include of the higher
  // layer are all fine; an upward include is named whichever marks it uses.
  EXPECT_EQ(LayerLines(CheckIncludes(*table, {fixture / "src"}, fixture)),
            (std::vector<std::string>{
                "src/low/Low.h:8: low includes \"high/High.h\" of high, which low does not link",
                "src/low/Low.h:19: low includes <high/High.h> of high, which low does not link",
                "src/stray/Stray.h:1: belongs to no library or program of the build",
            }));
}

// The wings (the screen libraries above teams) stand side by side. The build's own table, moved
// onto a planted tree laid out as src/ (wing-fixture/, headers only), names every include of
// another wing's header and lets each wing's includes of the floors it builds on pass.
TEST(LayerCheck, AWingIncludingAnotherWingIsNamedByTheBuildsOwnTable) {
  std::ifstream in(TESSAR_LAYER_TABLE);
  ASSERT_TRUE(in) << "no layer table at " << TESSAR_LAYER_TABLE << " (run cmake again)";
  std::stringstream read;
  read << in.rdbuf();
  std::string text = read.str();
  const fs::path fixture = fs::path(TESSAR_LAYER_FIXTURE_DIR).parent_path() / "wing-fixture";
  const std::string from = fs::path(TESSAR_LAYER_SOURCE_DIR).lexically_normal().string() + "/";
  const std::string to = fixture.lexically_normal().string() + "/";
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  std::vector<std::string> errors;
  const LayerTable table = LayerTable::Parse(text, fs::path(TESSAR_LAYER_TABLE).parent_path(), &errors);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(LayerLines(CheckIncludes(table, {fixture / "src"}, fixture)),
            (std::vector<std::string>{
                "src/events/board/Planted.h:5: events includes <shop/popup/ShopUI.h> of shop, which events does "
                "not link",
                "src/modes/arena/Planted.h:4: modes includes \"guild/raid/RaidInfoPanel.h\" of guild, which modes "
                "does not link",
                "src/shop/popup/Planted.h:6: shop includes \"gacha/results/GachaPopupUI.h\" of gacha, which shop "
                "does not link",
                "src/social/chat/Planted.h:5: social includes \"inventory/items/ItemDetailUI.h\" of inventory, "
                "which social does not link",
            }));
}

TEST(LayerCheck, IncludeLinesAreReadAsTheCompilerReadsThem) {
  const auto found = Includes(
      "#include \"a.h\"\n"
      "  #  include  \"b/c.h\"  // trailing\n"
      "#include <vector>\n"
      "// #include \"commented.h\"\n"
      "/* #include \"inline.h\" */ #include \"after.h\"\n"
      "int x; /* opened\n"
      "#include \"inside.h\"\n"
      "*/\n"
      "#include \"last.h\"\n"
      "# include <battle/unit/Unit.h>\n"
      "// #include <commented/Angled.h>\n"
      "#include <unclosed.h");
  EXPECT_EQ(found, (std::vector<Include>{{1, "a.h", false},
                                         {2, "b/c.h", false},
                                         {3, "vector", true},
                                         {5, "after.h", false},
                                         {9, "last.h", false},
                                         {10, "battle/unit/Unit.h", true}}));
}

TEST(LayerCheck, TableLinesThatDoNotReadAreReported) {
  std::vector<std::string> errors;
  const LayerTable t = LayerTable::Parse("link\tonly-two\nroot\ta\tsrc/a\nwhat\ta\tb\n", "/base", &errors);
  EXPECT_EQ(errors.size(), 2u);
  EXPECT_EQ(t.OwnerOf("/base/src/a/x/File.h"), "a");
  EXPECT_EQ(t.OwnerOf("/base/src/b/File.h"), std::nullopt);
}

class RealTree : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> errors;
    auto loaded = LayerTable::Load(TESSAR_LAYER_TABLE, &errors);
    ASSERT_TRUE(loaded) << "no layer table at " << TESSAR_LAYER_TABLE << " (run cmake again)";
    ASSERT_TRUE(errors.empty()) << errors.front();
    table = std::move(*loaded);
  }
  LayerTable table = LayerTable::Parse("", "/");
};

// The table is the build's own: a closure that let everything link everything would make the
// include check pass on any tree.
TEST_F(RealTree, TableFollowsTheBuildsLinks) {
  struct Case {
    const char* from;
    const char* to;
    bool links;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"core", "engine_core", true},
           {"core", "engine_ui", true},
           {"data", "core", true},
           {"gameui", "engine_net", true},
           {"core", "data", false},
           {"data", "net", false},
           {"engine_core", "engine_ui", false},
           {"engine_net", "engine_ui", false},
           {"sandbox", "engine_net", true},
           {"sandbox", "data", false},
           {"tessar_pack", "engine_net", true},
           {"tessar_pack", "data", false},
           // The wings build on the floors below them, never on each other.
           {"events", "heroes", true},
           {"modes", "stage", true},
           {"inventory", "teams", true},
           {"events", "shop", false},
           {"shop", "gacha", false},
           {"gacha", "inventory", false},
           {"guild", "modes", false},
       }) {
    EXPECT_EQ(table.Links(c.from, c.to), c.links) << c.from << " -> " << c.to;
  }
  const fs::path src = fs::path(TESSAR_LAYER_SOURCE_DIR) / "src";
  EXPECT_EQ(table.OwnerOf(src / "engine/objects/GameObject.h"), "engine_core");
  EXPECT_EQ(table.OwnerOf(src / "engine/http/Http.h"), "engine_net");
  EXPECT_EQ(table.OwnerOf(src / "engine/ui/UICamera.h"), "engine_ui");
  EXPECT_EQ(table.OwnerOf(src / "core/ui/ModalLayer.h"), "core");
}

TEST_F(RealTree, EveryIncludeNamesAHeaderOfALinkedLibrary) {
  const fs::path root = TESSAR_LAYER_SOURCE_DIR;
  const auto found = CheckIncludes(table, {root / "src", root / "sandbox", root / "tools"}, root);
  std::string report;
  for (const Violation& v : found) report += ToString(v) + "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " includes break the layers:\n" << report;
}

}  // namespace
}  // namespace layers
