/*
 * Converts between raw bytes and the encoded, ciphered and escaped forms the engine exchanges, and
 * computes digests and checksums. The AES entry points all end in RunAes, directly for in-place
 * work or through RunAesCopy when a new string is wanted. Base64Decode wraps Base64DecodeTo, which
 * gives the bulk of long input to the AVX2 routine where the processor has it and leaves the rest,
 * the last group and the error reports to scalar code. Malformed input comes back as an Error
 * text. Calls share only constant tables and the lookups made on first use.
 */
#include "engine/crypto/Crypto.h"

#include <openssl/evp.h>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif
#include <zlib.h>

#include <algorithm>
#include <array>
#include <memory>

namespace engine::crypto {
namespace {

// A character's position is its 6-bit value. The encoder indexes this string, MakeDecodeTable
// inverts it and the AVX2 shifts assume the same order, so all three must agree.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kHex[] = "0123456789abcdef";
constexpr char kHexUpper[] = "0123456789ABCDEF";

// Covers all 256 byte values, so any input byte can be looked up without a range check. Characters
// outside the alphabet, "=" included, map to -1.
constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return t;
}
constexpr auto kDecode = MakeDecodeTable();

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The cipher and digest, fetched from the provider once: a fetch per table costs more than
// deciphering a small one. Kept for the life of the process.
const EVP_CIPHER* Aes256Ecb() {
  // The initialiser runs once even when several threads arrive together. A failed fetch falls back
  // to the built-in cipher object.
  static const EVP_CIPHER* cipher = [] {
    const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-256-ECB", nullptr);
    return fetched ? fetched : EVP_aes_256_ecb();
  }();
  return cipher;
}

const EVP_MD* Md5() {
  static const EVP_MD* md = [] {
    const EVP_MD* fetched = EVP_MD_fetch(nullptr, "MD5", nullptr);
    return fetched ? fetched : EVP_md5();
  }();
  return md;
}

struct CipherCtxFree {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

Status RunAes(std::string_view key, const char* input, char* output, std::size_t size, bool encrypt) {
  if (key.size() != 32) return Error{"AES-256 key must be 32 bytes, got " + std::to_string(key.size())};
  if (size % 16 != 0) return Error{"AES input is not whole 16-byte blocks"};
  CipherCtx ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return Error{"cipher context allocation failed"};
  const auto* k = reinterpret_cast<const unsigned char*>(key.data());
  if (EVP_CipherInit_ex(ctx.get(), Aes256Ecb(), nullptr, k, nullptr, encrypt ? 1 : 0) != 1)
    return Error{"cipher set-up failed"};
  // OpenSSL pads by default. Enciphering would then add a block that output has no room for, and
  // deciphering would hold back the last block and demand a padding pattern that zero-filled text
  // lacks.
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  int len = 0;
  auto* o = reinterpret_cast<unsigned char*>(output);
  const auto* in = reinterpret_cast<const unsigned char*>(input);
  // EVP lengths are int; feed in chunks so large tables never overflow them. ECB without
  // padding writes each chunk's output at once, so `output` may be `input` (in place).
  std::size_t done = 0;
  while (done < size) {
    // The limit of 2^30 is a multiple of 16, so each chunk is whole blocks and must yield exactly
    // as many bytes as it takes in.
    const std::size_t chunk = std::min<std::size_t>(size - done, 1u << 30);
    if (EVP_CipherUpdate(ctx.get(), o + done, &len, in + done, static_cast<int>(chunk)) != 1 ||
        static_cast<std::size_t>(len) != chunk)
      return Error{"cipher failed"};
    done += chunk;
  }
  if (EVP_CipherFinal_ex(ctx.get(), o + done, &len) != 1) return Error{"cipher final block failed"};
  return {};
}

Result<std::string> RunAesCopy(std::string_view key, std::string_view input, bool encrypt) {
  std::string out(input.size(), '\0');
  if (Status s = RunAes(key, input.data(), out.data(), input.size(), encrypt); !s) return Error{s.error()};
  return out;
}

#if defined(__x86_64__) || defined(__i386__)
// Base64 of whole 32-character blocks with AVX2: each character is mapped to its 6 bits by
// its range (A-Z, a-z, 0-9, "+", "/"), and 8 groups of 4 are packed into 24 bytes. Decodes
// `blocks` blocks, writing 32 bytes per block (the caller leaves 8 bytes of room after the
// last one), and stops before the first block holding a character outside the alphabet
// (padding included), which the scalar decoder then reports. Returns the blocks decoded.
__attribute__((target("avx2"))) std::size_t DecodeBase64BlocksAvx2(const unsigned char* in, unsigned char* out,
                                                                   std::size_t blocks) {
  // The byte comparison is signed and strict, so each range is tested with bounds one outside it:
  // "@" < c < "[" for A-Z. Bytes from 0x80 up count as negative and fail every test.
  const __m256i upperLo = _mm256_set1_epi8('A' - 1), upperHi = _mm256_set1_epi8('Z' + 1);
  const __m256i lowerLo = _mm256_set1_epi8('a' - 1), lowerHi = _mm256_set1_epi8('z' + 1);
  const __m256i digitLo = _mm256_set1_epi8('0' - 1), digitHi = _mm256_set1_epi8('9' + 1);
  const __m256i plus = _mm256_set1_epi8('+'), slash = _mm256_set1_epi8('/');
  // Added to a character, a shift gives its 6-bit value: "b" is 98, and 98 + (26 - 97) = 27.
  const __m256i upperShift = _mm256_set1_epi8(-'A'), lowerShift = _mm256_set1_epi8(26 - 'a');
  const __m256i digitShift = _mm256_set1_epi8(52 - '0'), plusShift = _mm256_set1_epi8(62 - '+');
  const __m256i slashShift = _mm256_set1_epi8(63 - '/');
  // For "TWFu" the values 19, 22, 5, 46 become 19 * 64 + 22 = 1238 and 5 * 64 + 46 = 366, then
  // 1238 * 4096 + 366 = 0x4D616E, the bytes of "Man".
  const __m256i pairs = _mm256_set1_epi32(0x01400140);  // a * 64 + b per 16 bits
  const __m256i quads = _mm256_set1_epi32(0x00011000);  // ab * 4096 + cd per 32 bits
  // Each 32-bit result lies low byte first, so its three useful bytes are reversed into text
  // order; -1 fills the end of each 16-byte lane with zeros.
  const __m256i order = _mm256_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1,  //
                                         2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  // The shuffle cannot cross lanes, so this closes the gap between the two 12-byte halves and
  // moves the zeros to the last 8 bytes, where the next block's store overwrites them.
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 3, 7);
  std::size_t b = 0;
  for (; b < blocks; ++b) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + b * 32));
    const __m256i isUpper = _mm256_and_si256(_mm256_cmpgt_epi8(c, upperLo), _mm256_cmpgt_epi8(upperHi, c));
    const __m256i isLower = _mm256_and_si256(_mm256_cmpgt_epi8(c, lowerLo), _mm256_cmpgt_epi8(lowerHi, c));
    const __m256i isDigit = _mm256_and_si256(_mm256_cmpgt_epi8(c, digitLo), _mm256_cmpgt_epi8(digitHi, c));
    const __m256i isPlus = _mm256_cmpeq_epi8(c, plus);
    const __m256i isSlash = _mm256_cmpeq_epi8(c, slash);
    const __m256i valid = _mm256_or_si256(_mm256_or_si256(isUpper, isLower),
                                          _mm256_or_si256(isDigit, _mm256_or_si256(isPlus, isSlash)));
    if (_mm256_movemask_epi8(valid) != -1) break;
    __m256i shift = _mm256_and_si256(isUpper, upperShift);
    shift = _mm256_or_si256(shift, _mm256_and_si256(isLower, lowerShift));
    shift = _mm256_or_si256(shift, _mm256_and_si256(isDigit, digitShift));
    shift = _mm256_or_si256(shift, _mm256_and_si256(isPlus, plusShift));
    shift = _mm256_or_si256(shift, _mm256_and_si256(isSlash, slashShift));
    const __m256i sixes = _mm256_add_epi8(c, shift);
    const __m256i merged = _mm256_madd_epi16(_mm256_maddubs_epi16(sixes, pairs), quads);
    const __m256i packed = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(merged, order), lanes);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + b * 24), packed);
  }
  return b;
}

bool HasAvx2() {
  // Must be checked before calling the AVX2 routine, which is compiled for that instruction set
  // whatever the rest of the build targets.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  const std::size_t rest = bytes.size() - i;
  // The missing low bits count as zero: "M" is 0x4D0000 here, giving the values 19 and 16 and so
  // "TQ==".
  if (rest == 1) {
    const std::uint32_t v = p[i] << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}

Result<std::size_t> Base64DecodeTo(std::string_view text, char* outBuffer) {
  if (text.size() % 4 != 0) return Error{"Base64 text is truncated (length not a multiple of 4)"};
  if (text.empty()) return std::size_t{0};
  std::size_t pad = 0;
  // Looks only at the last two characters; any "=" elsewhere is caught by the loops below. "TWE="
  // has one, so its size is 4 / 4 * 3 - 1 = 2.
  if (text.back() == '=') pad = text[text.size() - 2] == '=' ? 2 : 1;
  const std::size_t size = text.size() / 4 * 3 - pad;
  auto* o = reinterpret_cast<unsigned char*>(outBuffer);
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t groups = text.size() / 4;
  std::size_t g = 0;
#if defined(__x86_64__) || defined(__i386__)
  // Blocks of 8 groups, never the last group (it may hold padding), and each block's 32-byte
  // store ending before the last group's bytes.
  if (groups >= 12 && HasAvx2()) {
    // With 12 groups one block is taken: its store ends at byte 32 and the last group's output
    // starts at byte 33. With 20 groups two blocks end at byte 56, before byte 57. The scalar loop
    // then overwrites the surplus zeros.
    const std::size_t blocks = (groups - 12) / 8 + 1;
    const std::size_t done = DecodeBase64BlocksAvx2(in, o, blocks);
    g = done * 8;
    in += g * 4;
    o += g * 3;
  }
#endif
  // Every group but the last: four alphabet characters, three bytes.
  for (; g + 1 < groups; ++g) {
    const int a = kDecode[in[0]], b = kDecode[in[1]], c = kDecode[in[2]], d = kDecode[in[3]];
    // A single -1 makes the combined value negative, so one test covers all four lookups.
    if ((a | b | c | d) < 0) {
      if (in[0] == '=' || in[1] == '=' || in[2] == '=' || in[3] == '=')
        return Error{"Base64 padding in the wrong place"};
      return Error{"Base64 text holds a character outside the alphabet"};
    }
    const std::uint32_t v = (static_cast<std::uint32_t>(a) << 18) | (b << 12) | (c << 6) | d;
    o[0] = static_cast<unsigned char>(v >> 16);
    o[1] = static_cast<unsigned char>(v >> 8);
    o[2] = static_cast<unsigned char>(v);
    in += 4;
    o += 3;
  }
  // The last group, with its padding.
  std::uint32_t v = 0;
  for (int j = 0; j < 4; ++j) {
    if (in[j] == '=') {
      // Padding may fill only the final pad positions: "T=E=" has pad 1, so the "=" at index 1 is
      // refused. Accepted padding shifts in six zero bits to keep the earlier bits in place.
      if (j < 4 - static_cast<int>(pad)) return Error{"Base64 padding in the wrong place"};
      v <<= 6;
      continue;
    }
    const int d = kDecode[in[j]];
    if (d < 0) return Error{"Base64 text holds a character outside the alphabet"};
    if (j >= 4 - static_cast<int>(pad)) return Error{"Base64 padding in the wrong place"};
    v = (v << 6) | static_cast<std::uint32_t>(d);
  }
  o[0] = static_cast<unsigned char>(v >> 16);
  if (pad < 2) o[1] = static_cast<unsigned char>(v >> 8);
  if (pad < 1) o[2] = static_cast<unsigned char>(v);
  return size;
}

Result<std::string> Base64Decode(std::string_view text) {
  std::string out(Base64MaxDecodedSize(text), '\0');
  // A length that is not a multiple of 4 is refused before anything is written, so the
  // rounded-down buffer size is enough.
  auto size = Base64DecodeTo(text, out.data());
  if (!size) return Error{size.error()};
  out.resize(*size);
  return out;
}

// The table envelope compares this text character by character with the stored check value, so the
// digits must stay lower case.
std::string Md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &len, Md5(), nullptr);
  std::string out;
  out.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

Result<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher) {
  return RunAesCopy(key, cipher, false);
}

Status Aes256EcbDecryptInPlace(std::string_view key, char* data, std::size_t size) {
  return RunAes(key, data, data, size, false);
}

Result<std::string> Aes256EcbEncrypt(std::string_view key, std::string_view plain) {
  std::string filled(plain);
  // A 17-byte text grows to 32 bytes, while 16 bytes or an empty text stay as they are.
  if (filled.size() % 16 != 0) filled.resize((filled.size() / 16 + 1) * 16, '\0');
  return RunAesCopy(key, filled, true);
}

std::uint32_t Crc32Update(std::uint32_t crc, std::string_view bytes) {
  uLong c = crc;
  const auto* p = reinterpret_cast<const Bytef*>(bytes.data());
  std::size_t left = bytes.size();
  // Chunks keep the length within zlib's uInt. Empty input skips the loop and returns crc
  // unchanged; zlib itself would return its start value for a null pointer.
  while (left > 0) {
    const uInt chunk = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
    c = crc32(c, p, chunk);
    p += chunk;
    left -= chunk;
  }
  return static_cast<std::uint32_t>(c);
}

std::uint32_t Crc32(std::string_view bytes) { return Crc32Update(0, bytes); }

std::string FormEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    // Unsigned, so that bytes from 0x80 up give valid indexes into kHexUpper: 0xC3 becomes "%C3".
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += ch;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHexUpper[c >> 4];
      out += kHexUpper[c & 15];
    }
  }
  return out;
}

Result<std::string> FormUnescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both digits must exist: "%4" fails because 0 + 2 reaches its size of 2, while "%41" passes
      // and yields "A".
      if (i + 2 >= text.size()) return Error{"\"%\" escape is cut short"};
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi < 0 || lo < 0) return Error{"\"%\" is not followed by two hexadecimal digits"};
      out += static_cast<char>(hi * 16 + lo);
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string EscapeCommandValue(std::string_view value) {
  std::string out;
  out.reserve(value.size());
  for (const char ch : value) {
    const auto c = static_cast<unsigned char>(ch);
    // "%" is escaped so that a literal "%26" becomes "%2526" and survives FormUnescape, and "+"
    // because it would come back as a space. A space itself is kept, unlike in FormEscape.
    if (c == '&' || c == '=' || c == '%' || c == '+' || c == '?' || c < 0x20 || c == 0x7f) {
      out += '%';
      out += kHexUpper[c >> 4];
      out += kHexUpper[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

}  // namespace engine::crypto
