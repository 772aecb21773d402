/*
 * Tests the encoders, checksums and ciphers against fixed answers, round trips and input they must
 * refuse. The hex helpers turn readable test vectors into bytes and back. For Base64 there is also
 * a simple decoder written here, which the engine's decoder must agree with on long texts. Most
 * failures are read from the returned result, and for Base64 the wording of the error is checked
 * as well.
 */
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "engine/crypto/Crypto.h"

using namespace engine::crypto;

namespace {

std::string FromHex(std::string_view hex) {
  std::string out;
  // Takes two digits at a time; a single digit left at the end is ignored.
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
    out += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  return out;
}

std::string ToHex(std::string_view bytes) {
  static const char* d = "0123456789abcdef";
  std::string out;
  // Going through unsigned char keeps both halves in 0 to 15. A negative char would index outside
  // the digit table.
  for (unsigned char c : bytes) {
    out += d[c >> 4];
    out += d[c & 15];
  }
  return out;
}

TEST(Base64, EncodesAndDecodesTheStandardVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(Base64Encode(plain), encoded);
    auto decoded = Base64Decode(encoded);
    ASSERT_TRUE(decoded.ok()) << encoded;
    EXPECT_EQ(*decoded, plain);
  }
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Base64Encode(all).find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
            std::string::npos);
  EXPECT_EQ(*Base64Decode(Base64Encode(all)), all);
}

TEST(Base64, RejectsMalformedText) {
  // Covers lengths that are not a multiple of 4, padding at the start or in the middle, and
  // characters outside the alphabet, including a space and a line break.
  const char* bad[] = {"Zg=", "Zm9", "Z===", "Zg==Zg==", "Zm9*", "=Zm9", "Zm 9", "Zm9v\n"};
  for (const char* text : bad) {
    auto r = Base64Decode(text);
    EXPECT_FALSE(r.ok()) << text;
    EXPECT_FALSE(r.error().empty());
  }
}

// A plain strict decoder to hold the fast one to: the same answers for long texts, where
// whole blocks are decoded many characters at a time.
std::optional<std::string> ReferenceDecode(std::string_view text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  if (text.size() % 4 != 0) return std::nullopt;
  std::size_t pad = 0;
  while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
  std::string out;
  std::uint32_t bits = 0;
  int count = 0;
  // Runs up to the padding, of which at most two characters were counted. Any other '=' is looked
  // up like a normal character, isn't in the alphabet and gets the text refused.
  for (std::size_t i = 0; i < text.size() - pad; ++i) {
    const std::size_t v = alphabet.find(text[i]);
    if (v == std::string::npos) return std::nullopt;
    // Each character adds 6 bits, so four of them make the 24 bits of three bytes.
    bits = (bits << 6) | static_cast<std::uint32_t>(v);
    if (++count == 4) {
      out += static_cast<char>(bits >> 16);
      out += static_cast<char>(bits >> 8);
      out += static_cast<char>(bits);
      bits = 0;
      count = 0;
    }
  }
  if (pad > 0) {
    // Moves a short last group up to the full 24 bits. For "Zg==" the values 25 and 32 give 0x660;
    // shifted by 12 that is 0x660000, whose top byte is 0x66, the letter f. One padding character
    // leaves two bytes to take, two leave one.
    bits <<= 6 * pad;
    out += static_cast<char>(bits >> 16);
    if (pad == 1) out += static_cast<char>(bits >> 8);
  }
  return out;
}

TEST(Base64, LongTextsDecodeLikeThePlainRule) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(1717);
  std::uniform_int_distribution<int> byte(0, 255);
  // Steps of 7 go through all remainders modulo 3, so texts with no, one and two padding
  // characters all occur.
  for (std::size_t n = 0; n < 400; n += 7) {
    std::string plain(n, '\0');
    for (char& c : plain) c = static_cast<char>(byte(rng));
    const std::string text = Base64Encode(plain);
    auto decoded = Base64Decode(text);
    ASSERT_TRUE(decoded.ok()) << n;
    EXPECT_EQ(*decoded, plain) << n;
  }
  // Every byte value at every place of a long text: decoded or refused as the plain rule says,
  // with the message of the first fault.
  const std::string good = Base64Encode(std::string(90, 'q'));  // 120 characters, no padding
  // Steps of 5 reach each of the four places within a group. The last position tried is 115 of
  // 120, so an '=' put there is always followed by ordinary characters and can never be valid
  // padding.
  for (std::size_t at = 0; at < good.size(); at += 5) {
    for (int b = 0; b < 256; ++b) {
      std::string text = good;
      text[at] = static_cast<char>(b);
      const auto expected = ReferenceDecode(text);
      const auto got = Base64Decode(text);
      ASSERT_EQ(got.ok(), expected.has_value()) << at << " " << b;
      if (got.ok()) {
        EXPECT_EQ(*got, *expected);
      } else if (b == '=') {
        EXPECT_EQ(got.error(), "Base64 padding in the wrong place") << at;
      } else {
        EXPECT_EQ(got.error(), "Base64 text holds a character outside the alphabet") << at << " " << b;
      }
    }
  }
}

TEST(Base64, DecodesIntoACallersBuffer) {
  const std::string plain = "table bytes, long enough to be decoded in whole blocks of thirty-two";
  const std::string text = Base64Encode(plain);
  std::string buffer(Base64MaxDecodedSize(text), '#');
  auto size = Base64DecodeTo(text, buffer.data());
  ASSERT_TRUE(size.ok());
  // The returned size marks the end of the data. The buffer has the maximum size, which may be
  // larger when the text is padded.
  EXPECT_EQ(buffer.substr(0, *size), plain);
  EXPECT_EQ(Base64DecodeTo("Zg=", buffer.data()).error(), "Base64 text is truncated (length not a multiple of 4)");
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
  // Five bytes are filled up with eleven zeros to one block of 16. Deciphering can't tell fill
  // from data, so the caller gets the zeros too.
  EXPECT_EQ(*Aes256EcbDecrypt(key, *cipher), std::string("hello") + std::string(11, '\0'));
}

TEST(Aes256Ecb, DeciphersInPlaceLikeACopy) {
  const std::string key = "0123456789abcdef0123456789ABCDEF";
  const std::string plain(4096 + 16, 'p');
  const std::string cipher = *Aes256EcbEncrypt(key, plain);
  std::string inPlace = cipher;
  ASSERT_TRUE(Aes256EcbDecryptInPlace(key, inPlace.data(), inPlace.size()).ok());
  EXPECT_EQ(inPlace, plain);
  // 17 bytes are not a whole number of 16-byte blocks, and the key below is one byte short of 32.
  EXPECT_FALSE(Aes256EcbDecryptInPlace(key, inPlace.data(), 17).ok());
  EXPECT_FALSE(Aes256EcbDecryptInPlace(std::string(31, 'k'), inPlace.data(), 16).ok());
}

TEST(Aes256Ecb, RefusesBadKeysAndPartBlocks) {
  EXPECT_FALSE(Aes256EcbDecrypt(std::string(31, 'k'), std::string(16, 'x')).ok());
  EXPECT_FALSE(Aes256EcbEncrypt(std::string(33, 'k'), "x").ok());
  EXPECT_FALSE(Aes256EcbDecrypt(std::string(32, 'k'), std::string(17, 'x')).ok());
}

TEST(Crc32, MatchesTheCheckValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  EXPECT_EQ(Crc32(""), 0u);
  // Feeding the text in two parts must give the checksum of the whole, so a running value can be
  // carried from piece to piece.
  EXPECT_EQ(Crc32Update(Crc32("1234"), "56789"), 0xCBF43926u);
}

TEST(FormEscape, EscapesForFormBodiesAndReverses) {
  // A space turns into a plus sign, so a real plus has to be written as %2B to survive the way
  // back.
  EXPECT_EQ(FormEscape("a b&c=d+e"), "a+b%26c%3Dd%2Be");
  EXPECT_EQ(FormEscape("\xED\x95\x9C"), "%ED%95%9C");
  EXPECT_EQ(FormEscape("A-z_0.~"), "A-z_0.~");
  const std::string text = "memberno=7&x=a b+c/%\xED\x95\x9C";
  EXPECT_EQ(*FormUnescape(FormEscape(text)), text);
  for (const char* bad : {"%", "%4", "%zz", "a%g1"}) EXPECT_FALSE(FormUnescape(bad).ok()) << bad;
}

// Unlike FormEscape, this leaves spaces, commas and bytes above 0x7F as they are, and escapes
// control characters and those with a meaning in a query. The plus sign is among them, since
// FormUnescape would otherwise turn "1+1" into "1 1".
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
