// Server texts are parsed only in src/net/: the check is shown failing on a planted tree, then
// passes on the real one, where the files that parse JSON outside src/net/ each read a local
// document and are named with the reason.
#include <gtest/gtest.h>

#include "JsonParses.h"

namespace layers {
namespace {

std::vector<std::string> ViolationLines(const std::vector<Violation>& found) {
  std::vector<std::string> out;
  for (const Violation& v : found) out.push_back(v.file + ":" + std::to_string(v.line));
  return out;
}

TEST(JsonParses, PlantedParsesOutsideTheCommandLayerAreNamed) {
  const fs::path fixture = fs::path(TESSAR_LAYER_FIXTURE_DIR).parent_path() / "json-fixture";
  const std::vector<AllowedParse> allowed = {{"src/engine/AssetDocument.h", "an asset document"}};
  EXPECT_EQ(ViolationLines(CheckJsonParses({fixture / "src"}, fixture / "src/net", allowed, fixture)),
            (std::vector<std::string>{"src/lobby/Screen.h:3", "src/lobby/Screen.h:5", "src/lobby/Screen.h:6",
                                      "src/lobby/Screen.h:7"}));
}

TEST(JsonParses, OnlyCodeCounts) {
  EXPECT_EQ(CodeOnly("a(\"x//y\"); // z\nb('\"'); /* c\n d */ e"), "a(\"    \");     \nb(' ');     \n      e");
  EXPECT_EQ(JsonParseLines("R\"(json::parse(x))\";\nauto j = json::parse(x);"), (std::vector<int>{2}));
}

// Outside src/net/, JSON text is parsed only where a local document is read; every server
// answer (the server list included) goes through its reader in src/net/commands/.
const std::vector<AllowedParse> kLocalDocuments = {
    {"src/engine/figure/SkeletonData.cpp", "figure skeletons, asset documents"},
    {"src/engine/render/Art.cpp", "the art description, an asset document"},
    {"src/core/assets/ZLSettings.cpp", "the settings file"},
    {"src/core/assets/CAssetBundleManager.cpp",
     "the asset store's own patch lists; the store sits below net in the link order"},
    {"src/app/SandboxAccount.cpp", "the sandbox's sample account files"},
};

TEST(JsonParses, NoServerTextIsParsedOutsideSrcNet) {
  const fs::path root = TESSAR_LAYER_SOURCE_DIR;
  const auto found = CheckJsonParses({root / "src"}, root / "src/net", kLocalDocuments, root);
  std::string report;
  for (const Violation& v : found) report += ToString(v) + "\n";
  EXPECT_TRUE(found.empty()) << found.size() << " JSON parses outside src/net/:\n" << report;
}

}  // namespace
}  // namespace layers
