/*
 * Checks how built-in resources are found below one root folder. The path rule is tested alone
 * first, then through reads against a temporary tree, where a refused path and a missing file both
 * come back as a failed result, and last against the default root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "engine/assets/BuiltinResources.h"

using engine::assets::BuiltinResources;
namespace fs = std::filesystem;

namespace {

TEST(BuiltinResources, SafePathRule) {
  for (const char* ok : {"ZLDATA/heroData", "NONE/Localization_EN_US", "a.txt", "HERO/123"})
    EXPECT_TRUE(BuiltinResources::IsSafeRelativePath(ok)) << ok;
  for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../b", "a/./b", "a//b", "a/", "a\\..\\b", "a\nb"})
    EXPECT_FALSE(BuiltinResources::IsSafeRelativePath(bad)) << bad;
}

TEST(BuiltinResources, FindsFilesWithOrWithoutExtensionAndNeverOutsideTheRoot) {
  testing_net::TempDir dir;
  fs::create_directories(dir.path() / "root" / "ZLDATA");
  std::ofstream(dir.path() / "root" / "ZLDATA" / "heroData.txt") << "table";
  std::ofstream(dir.path() / "outside.txt") << "secret";
  // The link lies inside the root under an acceptable name, so only its target, outside the root,
  // can make the read fail.
  fs::create_symlink(dir.path() / "outside.txt", dir.path() / "root" / "ZLDATA" / "link.txt");
  BuiltinResources res(dir.path() / "root");
  EXPECT_EQ(*res.Read("ZLDATA/heroData"), "table");
  EXPECT_EQ(*res.Read("ZLDATA/heroData.txt"), "table");
  EXPECT_FALSE(res.Read("ZLDATA/missing").ok());
  EXPECT_FALSE(res.Read("../outside.txt").ok());
  // The absolute path names a file that exists, so the refusal can't come from a missing file.
  EXPECT_FALSE(res.Read((dir.path() / "outside.txt").string()).ok());
  EXPECT_FALSE(res.Read("ZLDATA/link").ok());
}

TEST(BuiltinResources, ShippedFolderIsFound) {
  BuiltinResources res(BuiltinResources::DefaultRoot());
  EXPECT_TRUE(res.Exists("NONE/builtin_sample"));
}

}  // namespace
