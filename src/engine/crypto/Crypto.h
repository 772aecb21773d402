// Encoding and cipher helpers of the network layer: Base64 (standard alphabet), MD5 digests,
// AES-256-ECB for the ciphered tables, CRC-32 of downloads, and the two escapers: form
// fields (application/x-www-form-urlencoded) and values inside server command texts.
// Ciphers and digests are OpenSSL EVP; CRC-32 is zlib.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/crypto/Result.h"

namespace engine::crypto {

// Base64 with the standard alphabet and "=" padding.
std::string Base64Encode(std::string_view bytes);
// Strict decoding: the length must be a multiple of 4, padding only at the end, and every
// other character from the alphabet. Anything else is an error, never a partial result.
Result<std::string> Base64Decode(std::string_view text);
// The same decoding into a caller's buffer of at least Base64MaxDecodedSize(text) bytes
// (the table decoder reuses one buffer through its chain). Returns the decoded length; on an
// error the buffer's contents are unspecified.
Result<std::size_t> Base64DecodeTo(std::string_view text, char* out);
inline std::size_t Base64MaxDecodedSize(std::string_view text) { return text.size() / 4 * 3; }

// MD5 of the bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

// AES-256 in ECB mode. The key must be exactly 32 bytes.
// Decipher: the input must be whole 16-byte blocks; the fill is left in place (the table
// format strips its own zero fill).
Result<std::string> Aes256EcbDecrypt(std::string_view key, std::string_view cipher);
// Deciphers `size` bytes in place, with the same rules.
Status Aes256EcbDecryptInPlace(std::string_view key, char* data, std::size_t size);
// Encipher: the plain text is filled with zero bytes to whole blocks (no fill when it already
// ends on a block edge), the way the tables are written.
Result<std::string> Aes256EcbEncrypt(std::string_view key, std::string_view plain);

// CRC-32 (the zlib / IEEE polynomial) of the bytes.
std::uint32_t Crc32(std::string_view bytes);
// Continues a CRC-32 over more bytes (start with 0).
std::uint32_t Crc32Update(std::uint32_t crc, std::string_view bytes);

// Form escaping for application/x-www-form-urlencoded bodies: letters, digits and "-._~"
// stay, space becomes "+", every other byte "%XX".
std::string FormEscape(std::string_view text);
// The reverse: "+" is a space, "%XX" a byte. A "%" not followed by two hex digits is an error.
Result<std::string> FormUnescape(std::string_view text);

// The one escaper for values placed into a server command text ("cmd.php?key=value&..."):
// escapes only what would change the query's structure ("&", "=", "%", "+", "?", and control
// characters, as "%XX") and keeps everything else, notably the separators the game's own
// values use ("," "|" "#" "@" "_" ":") and UTF-8 text. FormUnescape reverses it, except that
// a literal "+" never appears (it is always escaped).
std::string EscapeCommandValue(std::string_view value);

}  // namespace engine::crypto
