#include <gtest/gtest.h>

#include "engine/crypto/Crypto.h"

using namespace engine::crypto;

namespace {

std::string FromHex(std::string_view hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

std::string ToHex(std::string_view bytes) {
  static const char* d = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded.ok()) << encoded;
    EXPECT_EQ(*decoded, plain);
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Base64Encode(all).find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(*Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, RejectsMalformedText) {
  const char* bad[] = {"Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm9*", "=Zm9", "Zm 9", "Zm9v\n"};
  for (const char* text : bad) {
    auto r = Base64Decode(text);
    EXPECT_FALSE(r.ok()) << text;
    EXPECT_FALSE(r.error().empty());
  }
}

TEST(Md5, GivesLowerCaseHex) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5Hex("한글"), Md5Hex("\xED\x95\x9C\xEA\xB8\x80"));
}

TEST(Aes256Ecb, MatchesTheStandardVectorBothWays) {
  const std::string key = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const std::string plain = FromHex("00112233445566778899aabbccddeeff");
  auto cipher = Aes256EcbEncrypt(key, plain);
  ASSERT_TRUE(cipher.ok());
  EXPECT_EQ(ToHex(*cipher), "8ea2b7ca516745bfeafc49904b496089");  // whole block: no fill added
  EXPECT_EQ(*Aes256EcbDecrypt(key, *cipher), plain);
}

TEST(Aes256Ecb, FillsWithZerosAndKeepsTheFillOnDecipher) {
  const std::string key(32, 'k');
  auto cipher = Aes256EcbEncrypt(key, "hello");
  ASSERT_TRUE(cipher.ok());
  EXPECT_EQ(cipher->size(), 16u);
  EXPECT_EQ(*Aes256EcbDecrypt(key, *cipher), std::string("hello") + std::string(11, '\0'));
}

TEST(Aes256Ecb, RefusesBadKeysAndPartBlocks) {
  EXPECT_FALSE(Aes256EcbDecrypt(std::string(31, 'k'), std::string(16, 'x')).ok());
  EXPECT_FALSE(Aes256EcbEncrypt(std::string(33, 'k'), "x").ok());
  EXPECT_FALSE(Aes256EcbDecrypt(std::string(32, 'k'), std::string(17, 'x')).ok());
}

TEST(Crc32, MatchesTheCheckValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  EXPECT_EQ(Crc32Update(Crc32("1234"), "56789"), 0xCBF43926u);
}

TEST(FormEscape, EscapesForFormBodiesAndReverses) {
  EXPECT_EQ(FormEscape("a b&c=d+e"), "a+b%26c%3Dd%2Be");
  EXPECT_EQ(FormEscape("\xED\x95\x9C"), "%ED%95%9C");
  EXPECT_EQ(FormEscape("A-z_0.~"), "A-z_0.~");
  const std::string text = "memberno=7&x=a b+c/%\xED\x95\x9C";
  EXPECT_EQ(*FormUnescape(FormEscape(text)), text);
  for (const char* bad : {"%", "%4", "%zz", "a%g1"}) EXPECT_FALSE(FormUnescape(bad).ok()) << bad;
}

TEST(EscapeCommandValue, EscapesOnlyWhatChangesTheQuery) {
  const std::pair<const char*, const char*> cases[] = {
      {"a&b", "a%26b"},
      {"x=y", "x%3Dy"},
      {"50%", "50%25"},
      {"1+1", "1%2B1"},
      {"why?", "why%3F"},
      {"line\nbreak\t\x7f", "line%0Abreak%09%7F"},
      {"1,2|3#4@5_6:7", "1,2|3#4@5_6:7"},
      {"a b", "a b"},
      {"\xED\x95\x9C\xEA\xB8\x80", "\xED\x95\x9C\xEA\xB8\x80"},
  };
  for (const auto& [value, escaped] : cases) {
    EXPECT_EQ(EscapeCommandValue(value), escaped) << value;
    EXPECT_EQ(*FormUnescape(EscapeCommandValue(value)), value) << value;
  }
}

}  // namespace
