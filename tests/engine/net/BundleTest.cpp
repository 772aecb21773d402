/*
 * Writes bundles in memory and parses them back, then damages the bytes in chosen ways. One sample
 * bundle serves both the reading test and the damage test, so its entry count and contents are
 * tied to what those tests expect.
 */
#include <gtest/gtest.h>

#include "engine/assets/Bundle.h"
#include "engine/crypto/Crypto.h"

using namespace engine::assets;

namespace {

std::string SampleBundle() {
  BundleWriter w;
  EXPECT_TRUE(w.Add("heroData", AssetKind::Text, "ciphered text").ok());
  EXPECT_TRUE(w.Add("heroData", AssetKind::Figure, R"({"skins":[]})").ok());  // same name, other kind
  // The length is given because the bytes contain a zero; without it the string would end after
  // four bytes instead of six.
  EXPECT_TRUE(w.Add("icon", AssetKind::Image, std::string("\x89PNG\0\x01", 6)).ok());
  EXPECT_TRUE(w.Add("Localization_KO_KR", AssetKind::Text, "KEY,KO_KR\nHELLO,\xEC\x95\x88\xEB\x85\x95").ok());
  EXPECT_TRUE(w.Add("empty", AssetKind::Sound, "").ok());
  return w.Finish();
}

TEST(Bundle, WrittenBundleReadsBack) {
  auto bundle = Bundle::Parse(SampleBundle());
  ASSERT_TRUE(bundle.ok()) << bundle.error();
  EXPECT_EQ(bundle->entries().size(), 5u);
  EXPECT_EQ(*bundle->Find("heroData", AssetKind::Text), "ciphered text");
  EXPECT_EQ(*bundle->Find("heroData", AssetKind::Figure), R"({"skins":[]})");
  EXPECT_EQ(*bundle->Find("icon", AssetKind::Image), std::string("\x89PNG\0\x01", 6));
  EXPECT_EQ(*bundle->Find("empty", AssetKind::Sound), "");
  EXPECT_FALSE(bundle->Find("icon", AssetKind::Text).has_value());
  EXPECT_FALSE(bundle->Find("missing", AssetKind::Text).has_value());
}

TEST(Bundle, RejectsDamagedFiles) {
  const std::string good = SampleBundle();
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x20;
  std::string badMagic = good;
  badMagic[0] = 'X';
  // Extra bytes after the last entry, and a count promising more entries than the file
  // holds, each with a CRC that matches the changed bytes.
  auto fixCrc = [](std::string bytes) {
    // The checksum covers everything from byte 12 on and is kept in bytes 8 to 11, lowest byte
    // first. Recomputing it lets a changed file get past the checksum, so that the later checks
    // are reached.
    const std::uint32_t crc = engine::crypto::Crc32(std::string_view(bytes).substr(12));
    for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<char>((crc >> (8 * i)) & 0xff);
    return bytes;
  };
  const std::string extra = fixCrc(good + "junk");
  std::string overCount = good;
  // Byte 12 is the low byte of the entry count, raised here from 5 to 9.
  overCount[12] = 9;
  overCount = fixCrc(overCount);
  // Shows that fixCrc leaves a good bundle readable, so the refusals below come from the changed
  // contents.
  ASSERT_TRUE(Bundle::Parse(fixCrc(good)).ok());

  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"cut by one byte", good.substr(0, good.size() - 1)},
      {"cut in half", good.substr(0, good.size() / 2)},
      {"one byte flipped", flipped},
      {"bad magic", badMagic},
      {"bytes after the last entry", extra},
      {"entry count too high", overCount},
  };
  for (const auto& [what, bytes] : cases) {
    auto r = Bundle::Parse(bytes);
    EXPECT_FALSE(r.ok()) << what;
    EXPECT_FALSE(r.error().empty()) << what;
  }
}

TEST(Bundle, WriterRefusesBadNamesAndDuplicates) {
  BundleWriter w;
  EXPECT_TRUE(w.Add("a", AssetKind::Text, "1").ok());
  EXPECT_FALSE(w.Add("a", AssetKind::Text, "2").ok());
  for (const char* name : {"", "../x", "a/b", "a\\b", "tab\there"})
    EXPECT_FALSE(w.Add(name, AssetKind::Text, "").ok()) << name;
  EXPECT_FALSE(w.Add(std::string(256, 'n'), AssetKind::Text, "").ok());
  // The refused names and the duplicate must leave no entry behind.
  EXPECT_EQ(w.size(), 1u);
}

}  // namespace
