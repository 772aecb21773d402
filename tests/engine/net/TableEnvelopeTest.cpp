/*
 * Checks that a table of tab-separated cells survives sealing into an envelope and decoding, and
 * that damaged envelopes are refused with the right kind of error and message. An envelope is
 * Base64 over AES-256-ECB cipher text; the plain text inside is an MD5 check value in hex followed
 * by a JSON object whose "data" member holds the table. SealTableEnvelope makes the regular
 * envelopes and SealRaw the irregular ones, and DecodeTable opens both into TableRows.
 * SplitTableBody, pinned down by literal cases first, then serves as the reference that TableRows
 * is compared with.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"

using namespace engine::crypto;

namespace {

// The 32 characters are used as 32 key bytes, the length AES-256 needs, and are not decoded as
// hex.
const std::string kTableEnvelopeKey = "0123456789abcdef0123456789ABCDEF";

// Writes an envelope from a raw plain text (for the cases the sealer never produces).
std::string SealRaw(const std::string& plain, const std::string& key = kTableEnvelopeKey) {
  // No check value is added here, so callers put Md5Hex(json) in front themselves, or leave it out
  // or falsify it to reach a given error.
  return Base64Encode(*Aes256EcbEncrypt(key, plain));
}

// Copies the cells into strings of their own, so a result can be compared after the rows it came
// from have changed or gone.
std::vector<std::vector<std::string>> Copy(const TableRows& rows) {
  std::vector<std::vector<std::string>> out;
  for (const auto row : rows) out.emplace_back(row.begin(), row.end());
  return out;
}

TEST(TableEnvelope, SealedTableDecodesToItsRows) {
  // One body holds the awkward cases together: an empty cell between two tabs, UTF-8 bytes, both
  // CR LF and LF, quotes and a backslash that JSON must escape, a tab before a line end (an empty
  // last cell), and a last row without a line end.
  const std::string body = "101\tKnight\t\t\xEA\xB8\xB0\xEC\x82\xAC\r\n102\t\"quoted\" \\ back\tx\t\n103";
  auto sealed = SealTableEnvelope(body, kTableEnvelopeKey);
  ASSERT_TRUE(sealed.ok());
  TableRows rows;
  const auto r = DecodeTable(*sealed, kTableEnvelopeKey, &rows);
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
  // An empty body has no rows at all, while a blank line between two others is a row with one
  // empty cell. A line end closes a row without opening another, and CR LF counts as one end.
  EXPECT_EQ(SplitTableBody(""), Rows{});
  EXPECT_EQ(SplitTableBody("a\tb\nc"), (Rows{{"a", "b"}, {"c"}}));
  EXPECT_EQ(SplitTableBody("a\r\nb\rc\n"), (Rows{{"a"}, {"b"}, {"c"}}));
  EXPECT_EQ(SplitTableBody("\t\n"), (Rows{{"", ""}}));
  EXPECT_EQ(SplitTableBody("a\n\nb"), (Rows{{"a"}, {""}, {"b"}}));
}

// The one-pass index against the plain line-by-line rule, on the bodies where they could part:
// empty cells and rows, separators at the end, a last row without a line end, CR LF cut by a
// 64-byte block edge, rows longer than a block.
TEST(TableRows, IndexesEveryBodyLikeTheLineRule) {
  std::vector<std::string> bodies = {
      "",
      "\n",
      "\r",
      "\r\n",
      "\n\n",
      "\r\r\n\n",
      "a",
      "a\n",
      "a\r\n",
      "\t",
      "\t\t\n",
      "a\t",
      "\ta",
      "a\n\nb",
      "a\r\rb\r",
      "a\n\r",
      "a\t\n\tb\t",
      "\"q\"\t\\\tx",
      "\x01\t\x7f\xff\r\n\xea\xb8\xb0",
  };
  for (std::size_t edge : {63u, 64u, 127u, 128u}) {
    // With edge 64, the 63 letters fill indexes 0 to 62, so CR lands on 63 and LF on 64, across
    // the block edge. With edge 63 the pair sits on 62 and 63, just inside the block.
    std::string at(edge - 1, 'x');
    bodies.push_back(at + "\r\nnext");    // CR ends a block, LF starts the next
    bodies.push_back(at + "\t\tnext\t");  // TABs on the edge
    bodies.push_back(at + "\r\rx");
  }
  bodies.push_back(std::string(300, 'l') + "\t" + std::string(200, 'm'));
  // The fixed seed gives the same bodies on each run, so a failure can be repeated. Lengths run
  // from 0 to 259, a little over four 64-byte blocks, and four of the six pieces are separators,
  // which makes empty cells and rows frequent.
  std::mt19937 rng(2026);
  const char pieces[] = {'a', 'b', '\t', '\n', '\r', '\t'};
  for (int round = 0; round < 300; ++round) {
    std::string body(static_cast<std::size_t>(rng() % 260), ' ');
    for (char& c : body) c = pieces[rng() % sizeof pieces];
    bodies.push_back(body);
  }
  for (const std::string& body : bodies) {
    // The expected cells are views into body, which must stay unchanged while they are compared.
    const auto expected = SplitTableBody(body);
    for (const TableRows& rows : {TableRows(body), TableRows(body, 1)}) {
      // Stops the test on a different row count, since the loop below uses the same index for
      // expected.
      ASSERT_EQ(rows.size(), expected.size()) << testing::PrintToString(body);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto row = rows[i];
        ASSERT_EQ(std::vector<std::string_view>(row.begin(), row.end()), expected[i])
            << testing::PrintToString(body) << " row " << i;
        EXPECT_EQ(row.size(), expected[i].size());
        // front and back can be asked of every row, because even a blank line holds one empty
        // cell.
        EXPECT_EQ(row.front(), expected[i].front());
        EXPECT_EQ(row.back(), expected[i].back());
      }
    }
  }
}

// Bodies with the characters JSON escapes come back byte for byte with their rows, however
// the JSON writer escaped them.
TEST(TableEnvelope, EscapedBodiesDecodeToTheSameRows) {
  const std::string bodies[] = {
      "",
      "\n",
      "a\t\n\n\tb\r\n",
      "\"quoted\"\t\\back\\\t/\n\x01\x1f\t\xea\xb8\xb0\xf0\x9f\x98\x80",
      std::string(3000, '\t'),
      std::string("no line end\tat the end\t"),
  };
  for (const std::string& body : bodies) {
    TableRows rows;
    ASSERT_TRUE(DecodeTable(*SealTableEnvelope(body, kTableEnvelopeKey), kTableEnvelopeKey, &rows).ok());
    EXPECT_EQ(rows.body(), body);
    const auto expected = SplitTableBody(body);
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
      EXPECT_EQ(std::vector<std::string_view>(rows[i].begin(), rows[i].end()), expected[i]);
  }
  // Long escapes, and members before and after "data".
  const std::string json =
      R"({"before":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx","data":"a\u0009b\u000d\u000ac\u0009","after":[1,2]})";
  TableRows rows;
  // The check value covers the whole JSON text as written, escapes and neighbouring members
  // included, not the decoded table.
  ASSERT_TRUE(DecodeTable(SealRaw(Md5Hex(json) + json), kTableEnvelopeKey, &rows).ok());
  EXPECT_EQ(Copy(rows), (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", ""}}));
}

TEST(TableEnvelope, IgnoresFillAndWhiteSpaceAfterTheObject) {
  const std::string json = R"({"data":"1\t2"})";
  for (const std::string& tail :
       {std::string(""), std::string("  \r\n"), std::string(5, '\0'), std::string("\n\0\0", 3)}) {
    TableRows rows;
    // The tail is left out of the MD5, so it has to be dropped before the check value is compared.
    // The space in front shows that white space before the check value is skipped too.
    const auto r = DecodeTable(SealRaw(" " + Md5Hex(json) + json + tail), kTableEnvelopeKey, &rows);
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
  // Index 10 is the backslash of the \t escape, so the text becomes "13t2". That is still valid
  // JSON, which leaves the check value as the one thing that can reveal the change.
  changed[10] = '3';  // one byte of the table text
  const std::string good = SealRaw(Md5Hex(json) + json);

  const struct {
    const char* what;
    std::string asset;
    std::string key;
    // Each case passes the layers before the one it names: "!!!!" has a valid length but foreign
    // characters, 15 bytes are good Base64 but no whole cipher block, and "nope}" carries its
    // correct MD5 and so fails as JSON.
    TableErrorKind expected;
  } cases[] = {
      {"upper-case check value", SealRaw(upper + json), kTableEnvelopeKey, TableErrorKind::ChecksumMismatch},
      {"one byte changed", SealRaw(Md5Hex(json) + changed), kTableEnvelopeKey, TableErrorKind::ChecksumMismatch},
      {"wrong key", good, "ffffffffffffffffffffffffffffffff", TableErrorKind::WrongKey},
      {"truncated Base64", good.substr(0, good.size() - 3), kTableEnvelopeKey, TableErrorKind::BadBase64},
      {"not Base64", "!!!!", kTableEnvelopeKey, TableErrorKind::BadBase64},
      {"part block", Base64Encode(std::string(15, 'x')), kTableEnvelopeKey, TableErrorKind::BadCipherText},
      {"empty", "", kTableEnvelopeKey, TableErrorKind::BadCipherText},
      {"not JSON", SealRaw(Md5Hex("nope}") + "nope}"), kTableEnvelopeKey, TableErrorKind::BadJson},
      {"data not text", SealRaw(Md5Hex(R"({"data":1})") + R"({"data":1})"), kTableEnvelopeKey, TableErrorKind::BadJson},
  };
  for (const auto& c : cases) {
    TableRows rows;
    const auto r = DecodeTable(c.asset, c.key, &rows);
    EXPECT_EQ(r.error, c.expected) << c.what << ": " << r.message;
    EXPECT_FALSE(r.message.empty()) << c.what;
  }
}

TEST(TableEnvelope, DamageKeepsItsMessage) {
  const std::string json = R"({"data":"1\t2\n3\t4\n5\t6\n7\t8\n9\t10\n11\t12"})";
  const std::string good = SealRaw(Md5Hex(json) + json);
  ASSERT_GT(good.size(), 64u);  // long enough for whole-block Base64
  std::string padInside = good;
  // Replacing a character keeps the length a multiple of 4, so the misplaced padding is reported
  // and not a truncation.
  padInside[8] = '=';
  std::string foreign = good;
  foreign[40] = '*';
  std::string foreignTail = good;
  foreignTail[good.size() - 2] = '\n';
  const struct {
    const char* what;
    std::string asset;
    TableErrorKind kind;
    const char* message;
  } cases[] = {
      {"padding inside", padInside, TableErrorKind::BadBase64, "Base64 padding in the wrong place"},
      {"padding in the first group", "=AAA" + good, TableErrorKind::BadBase64, "Base64 padding in the wrong place"},
      {"foreign character", foreign, TableErrorKind::BadBase64, "Base64 text holds a character outside the alphabet"},
      {"foreign character at the end", foreignTail, TableErrorKind::BadBase64,
       "Base64 text holds a character outside the alphabet"},
      {"cut", good.substr(1), TableErrorKind::BadBase64, "Base64 text is truncated (length not a multiple of 4)"},
      {"part block", Base64Encode(std::string(40, 'x')), TableErrorKind::BadCipherText,
       "cipher text is not whole 16-byte blocks"},
      {"wrong MD5", SealRaw(Md5Hex(json + " ") + json), TableErrorKind::ChecksumMismatch,
       "check value does not match the table text"},
      {"no object", SealRaw(std::string(48, 'z')), TableErrorKind::WrongKey,
       "deciphered text holds no JSON object (wrong key?)"},
      {"no check value", SealRaw("not a check value at all, but long }"), TableErrorKind::WrongKey,
       "deciphered text does not start with a check value (wrong key?)"},
      {"not JSON", SealRaw(Md5Hex("{\"data\":\"x}") + "{\"data\":\"x}"), TableErrorKind::BadJson,
       "table text is not JSON: "},
      {"data not text", SealRaw(Md5Hex(R"({"data":["x"]})") + R"({"data":["x"]})"), TableErrorKind::BadJson,
       "table member \"data\" is not text"},
  };
  for (const auto& c : cases) {
    TableRows rows;
    const auto r = DecodeTable(c.asset, kTableEnvelopeKey, &rows);
    EXPECT_EQ(r.error, c.kind) << c.what << ": " << r.message;
    // Compares just the beginning, because the "not JSON" message goes on after the colon with
    // further detail.
    EXPECT_EQ(r.message.substr(0, std::string_view(c.message).size()), c.message) << c.what;
    std::string json;
    const auto opened = OpenTableEnvelope(c.asset, kTableEnvelopeKey, &json);
    // Damage found before the JSON is read must give the same message whether the envelope is
    // merely opened or fully decoded. Bad JSON is left out of this comparison.
    if (c.kind != TableErrorKind::BadJson) {
      EXPECT_EQ(opened.message, r.message) << c.what;
    }
  }
}

TEST(TableEnvelope, ChangedCipherTextNeverDecodes) {
  std::string sealed = *SealTableEnvelope("1\t2\n3\t4", kTableEnvelopeKey);
  // Picks a letter that differs from the present one, so the text surely changes. Index 5 falls in
  // the first cipher block, and ECB garbles that block alone, which is where the check value
  // stands; the exact error kind is left open.
  sealed[5] = sealed[5] == 'A' ? 'B' : 'A';
  TableRows rows;
  EXPECT_FALSE(DecodeTable(sealed, kTableEnvelopeKey, &rows).ok());
}

TEST(TableEnvelope, MissingDataGivesAnEmptyTable) {
  // A missing "data" member is a valid empty table, unlike one that is present but not text, which
  // is BadJson.
  const std::string json = R"({"other":"x"})";
  TableRows rows;
  ASSERT_TRUE(DecodeTable(SealRaw(Md5Hex(json) + json), kTableEnvelopeKey, &rows).ok());
  EXPECT_TRUE(rows.empty());
}

TEST(ChecksumList, KeepsOrderAndSkipsLinesWithoutTab) {
  const std::vector<std::pair<std::string, std::string>> entries = {{"heroData", "aa"}, {"enemyData", "bb"}};
  EXPECT_EQ(ParseChecksumList(WriteChecksumList(entries)), entries);
  // "x" has no tab and the next line is blank, so one entry remains of the three lines.
  EXPECT_EQ(ParseChecksumList("x\n\nheroData\taa\r\n").size(), 1u);
}

}  // namespace
