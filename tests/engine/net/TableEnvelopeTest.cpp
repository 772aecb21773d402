#include <gtest/gtest.h>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"

using namespace engine::crypto;

namespace {

const std::string kKey = "0123456789abcdef0123456789ABCDEF";

// Writes an envelope from a raw plain text (for the cases the sealer never produces).
std::string SealRaw(const std::string& plain, const std::string& key = kKey) {
  return Base64Encode(*Aes256EcbEncrypt(key, plain));
}

std::vector<std::vector<std::string>> Copy(const TableRows& rows) {
  std::vector<std::vector<std::string>> out;
  for (const auto row : rows) out.emplace_back(row.begin(), row.end());
  return out;
}

TEST(TableEnvelope, SealedTableDecodesToItsRows) {
  const std::string body = "101\tKnight\t\t\xEA\xB8\xB0\xEC\x82\xAC\r\n102\t\"quoted\" \\ back\tx\t\n103";
  auto sealed = SealTableEnvelope(body, kKey);
  ASSERT_TRUE(sealed.ok());
  TableRows rows;
  const auto r = DecodeTable(*sealed, kKey, &rows);
  ASSERT_TRUE(r.ok()) << r.message;
  EXPECT_EQ(rows.body(), body);
  const std::vector<std::vector<std::string>> expected = {
      {"101", "Knight", "", "\xEA\xB8\xB0\xEC\x82\xAC"}, {"102", "\"quoted\" \\ back", "x", ""}, {"103"}};
  EXPECT_EQ(Copy(rows), expected);
  TableRows copy = rows;  // views stay valid in copies
  rows = TableRows();
  EXPECT_EQ(Copy(copy), expected);
}

TEST(TableEnvelope, SplitsLinesAtEveryLineEnd) {
  using Rows = std::vector<std::vector<std::string_view>>;
  EXPECT_EQ(SplitTableBody(""), Rows{});
  EXPECT_EQ(SplitTableBody("a\tb\nc"), (Rows{{"a", "b"}, {"c"}}));
  EXPECT_EQ(SplitTableBody("a\r\nb\rc\n"), (Rows{{"a"}, {"b"}, {"c"}}));
  EXPECT_EQ(SplitTableBody("\t\n"), (Rows{{"", ""}}));
  EXPECT_EQ(SplitTableBody("a\n\nb"), (Rows{{"a"}, {""}, {"b"}}));
}

TEST(TableEnvelope, IgnoresFillAndWhiteSpaceAfterTheObject) {
  const std::string json = R"({"data":"1\t2"})";
  for (const std::string& tail : {std::string(""), std::string("  \r\n"), std::string(5, '\0'), std::string("\n\0\0", 3)}) {
    TableRows rows;
    const auto r = DecodeTable(SealRaw(" " + Md5Hex(json) + json + tail), kKey, &rows);
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], "2");
  }
}

TEST(TableEnvelope, ReportsEachKindOfDamage) {
  const std::string json = R"({"data":"1\t2"})";
  std::string upper = Md5Hex(json);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::string changed = json;
  changed[10] = '3';  // one byte of the table text
  const std::string good = SealRaw(Md5Hex(json) + json);

  const struct {
    const char* what;
    std::string asset;
    std::string key;
    TableErrorKind expected;
  } cases[] = {
      {"upper-case check value", SealRaw(upper + json), kKey, TableErrorKind::ChecksumMismatch},
      {"one byte changed", SealRaw(Md5Hex(json) + changed), kKey, TableErrorKind::ChecksumMismatch},
      {"wrong key", good, "ffffffffffffffffffffffffffffffff", TableErrorKind::WrongKey},
      {"truncated Base64", good.substr(0, good.size() - 3), kKey, TableErrorKind::BadBase64},
      {"not Base64", "!!!!", kKey, TableErrorKind::BadBase64},
      {"part block", Base64Encode(std::string(15, 'x')), kKey, TableErrorKind::BadCipherText},
      {"empty", "", kKey, TableErrorKind::BadCipherText},
      {"not JSON", SealRaw(Md5Hex("nope}") + "nope}"), kKey, TableErrorKind::BadJson},
      {"data not text", SealRaw(Md5Hex(R"({"data":1})") + R"({"data":1})"), kKey, TableErrorKind::BadJson},
  };
  for (const auto& c : cases) {
    TableRows rows;
    const auto r = DecodeTable(c.asset, c.key, &rows);
    EXPECT_EQ(r.error, c.expected) << c.what << ": " << r.message;
    EXPECT_FALSE(r.message.empty()) << c.what;
  }
}

TEST(TableEnvelope, ChangedCipherTextNeverDecodes) {
  std::string sealed = *SealTableEnvelope("1\t2\n3\t4", kKey);
  sealed[5] = sealed[5] == 'A' ? 'B' : 'A';
  TableRows rows;
  EXPECT_FALSE(DecodeTable(sealed, kKey, &rows).ok());
}

TEST(TableEnvelope, MissingDataGivesAnEmptyTable) {
  const std::string json = R"({"other":"x"})";
  TableRows rows;
  ASSERT_TRUE(DecodeTable(SealRaw(Md5Hex(json) + json), kKey, &rows).ok());
  EXPECT_TRUE(rows.empty());
}

TEST(ChecksumList, KeepsOrderAndSkipsLinesWithoutTab) {
  const std::vector<std::pair<std::string, std::string>> entries = {{"heroData", "aa"}, {"enemyData", "bb"}};
  EXPECT_EQ(ParseChecksumList(WriteChecksumList(entries)), entries);
  EXPECT_EQ(ParseChecksumList("x\n\nheroData\taa\r\n").size(), 1u);
}

}  // namespace
