/*
 * Packs named assets into one byte string and parses such a string back into a searchable index.
 * BundleWriter collects assets and Finish writes a fixed header followed by the entries, filling
 * in the checksum last. Bundle::Parse reads the fields in the same order and refuses the whole
 * input at the first mismatch, so a change to the layout must be made in both. A parsed bundle
 * keeps the bytes once; its entries are offsets into them.
 */
#include "engine/assets/Bundle.h"

#include <set>
#include <utility>

#include "engine/crypto/Crypto.h"

namespace engine::assets {
namespace {

// There is no terminating zero, so uses of this array pass the length 4 explicitly.
constexpr char kMagic[4] = {'T', 'S', 'R', 'B'};
constexpr std::uint16_t kFormatVersion = 1;
constexpr std::size_t kCrcOffset = 8;  // the CRC-32 field of the header
constexpr std::size_t kCrcEnd = 12;    // the CRC covers every byte from here to the end
// Magic 4, version 2, flags 2, CRC 4 and count 4 make 16 bytes.
constexpr std::size_t kHeaderSize = 16;

void PutU8(std::string& out, std::uint8_t v) { out += static_cast<char>(v); }
// Lowest byte first, whatever the host's order: 0x0102 is written as 02 01.
void PutU16(std::string& out, std::uint16_t v) {
  for (int i = 0; i < 2; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void PutU64(std::string& out, std::uint64_t v) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// Bounds-checked little-endian reader over the bundle bytes.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Take(std::size_t n, std::string_view* out) {
    // Written as a subtraction because pos_ + n could overflow for a huge n. pos_ stays within the
    // size, so the difference cannot wrap. On failure neither the position nor the output changes.
    if (bytes_.size() - pos_ < n) return false;
    *out = bytes_.substr(pos_, n);
    pos_ += n;
    return true;
  }
  template <class T>
  bool Uint(T* out) {
    std::string_view raw;
    if (!Take(sizeof(T), &raw)) return false;
    T v = 0;
    // The step through unsigned char keeps bytes from 0x80 up from being sign-extended into the
    // higher bits.
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<T>(static_cast<unsigned char>(raw[i])) << (8 * i);
    *out = v;
    return true;
  }
  std::size_t pos() const { return pos_; }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

const char* AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Text: return "text";
    case AssetKind::Image: return "image";
    case AssetKind::Sound: return "sound";
    case AssetKind::Atlas: return "atlas";
    case AssetKind::Figure: return "figure";
  }
  return "unknown";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
  // Comparing with AssetKindName keeps the two directions in agreement. A new kind must be added
  // to this list, to that switch and to the range in IsKnownKind.
  for (auto k : {AssetKind::Text, AssetKind::Image, AssetKind::Sound, AssetKind::Atlas, AssetKind::Figure}) {
    if (name == AssetKindName(k)) return k;
  }
  return std::nullopt;
}

bool IsValidAssetName(std::string_view name) {
  // The 255 limit also keeps the length within the 16-bit field that Finish writes.
  if (name.empty() || name.size() > 255) return false;
  for (const char ch : name) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20 || c == 0x7f || c == '/' || c == '\\') return false;
  }
  return true;
}

static bool IsKnownKind(std::uint8_t k) { return k >= 1 && k <= 5; }

Status BundleWriter::Add(std::string name, AssetKind kind, std::string bytes) {
  if (!IsValidAssetName(name)) return Error{"invalid asset name \"" + name + "\""};
  for (const auto& a : assets_) {
    // The identity is name plus kind, so a text and an image may share a name.
    if (a.kind == kind && a.name == name) return Error{"asset \"" + name + "\" added twice"};
  }
  assets_.push_back({std::move(name), kind, std::move(bytes)});
  return Status::Ok();
}

std::string BundleWriter::Finish() const {
  std::string out(kMagic, 4);
  PutU16(out, kFormatVersion);
  PutU16(out, 0);
  PutU32(out, 0);  // CRC-32 of everything after this field, filled in below
  PutU32(out, static_cast<std::uint32_t>(assets_.size()));
  // An asset named "a" with 3 bytes of data takes 1 + 2 + 1 + 8 + 3 = 15 bytes, so a bundle
  // holding just that one is 31 bytes long.
  for (const auto& a : assets_) {
    PutU8(out, static_cast<std::uint8_t>(a.kind));
    PutU16(out, static_cast<std::uint16_t>(a.name.size()));
    out += a.name;
    PutU64(out, a.bytes.size());
    out += a.bytes;
  }
  const std::uint32_t crc = crypto::Crc32(std::string_view(out).substr(kCrcEnd));
  for (int i = 0; i < 4; ++i) out[kCrcOffset + i] = static_cast<char>((crc >> (8 * i)) & 0xff);
  return out;
}

Result<Bundle> Bundle::Parse(std::string bytes) {
  // With 16 bytes guaranteed, the five header reads below cannot fail, so their results are not
  // tested.
  if (bytes.size() < kHeaderSize) return Error{"bundle is too short"};
  if (std::string_view(bytes).substr(0, 4) != std::string_view(kMagic, 4)) return Error{"not a bundle file"};
  const std::string_view body = bytes;
  Reader r(body);
  std::string_view magic;
  std::uint16_t version = 0;
  std::uint16_t flags = 0;
  std::uint32_t storedCrc = 0;
  std::uint32_t count = 0;
  r.Take(4, &magic);
  r.Uint(&version);
  r.Uint(&flags);
  r.Uint(&storedCrc);
  r.Uint(&count);
  if (crypto::Crc32(body.substr(kCrcEnd)) != storedCrc) return Error{"bundle is damaged (CRC-32 mismatch)"};
  if (version != kFormatVersion) return Error{"bundle format version " + std::to_string(version) + " is not supported"};
  if (flags != 0) return Error{"bundle has unknown flags"};

  Bundle bundle;
  // The names in this set are views into bytes, which therefore must stay unmoved until the loop
  // is done.
  std::set<std::pair<std::uint8_t, std::string_view>> seen;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t kind = 0;
    std::uint16_t nameLength = 0;
    std::string_view name;
    std::uint64_t length = 0;
    if (!r.Uint(&kind) || !r.Uint(&nameLength) || !r.Take(nameLength, &name) || !r.Uint(&length))
      return Error{"bundle entry " + std::to_string(i) + " is cut short"};
    if (!IsKnownKind(kind)) return Error{"bundle entry " + std::to_string(i) + " has an unknown kind"};
    if (!IsValidAssetName(name)) return Error{"bundle entry " + std::to_string(i) + " has an invalid name"};
    if (!seen.insert({kind, name}).second) return Error{"bundle holds \"" + std::string(name) + "\" twice"};
    const std::size_t offset = r.pos();
    std::string_view data;
    // The 64-bit length is compared before it is narrowed, so the cast cannot cut it down to a
    // smaller, plausible value.
    if (length > body.size() || !r.Take(static_cast<std::size_t>(length), &data))
      return Error{"bundle entry \"" + std::string(name) + "\" is cut short"};
    bundle.entries_.push_back({std::string(name), static_cast<AssetKind>(kind), offset,
                               static_cast<std::size_t>(length)});
  }
  if (r.pos() != body.size()) return Error{"bundle has bytes after its last entry"};
  // Entries hold offsets rather than views because moving a short string can relocate its
  // characters. Copies of a Bundle share this one buffer.
  bundle.data_ = std::make_shared<const std::string>(std::move(bytes));
  return bundle;
}

// The returned view points into the shared buffer and is valid while this bundle or a copy of it
// lives. A default-constructed bundle has no entries, so its null data_ is not dereferenced.
std::optional<std::string_view> Bundle::Find(std::string_view name, AssetKind kind) const {
  for (const auto& e : entries_) {
    if (e.kind == kind && e.name == name) return std::string_view(*data_).substr(e.offset, e.length);
  }
  return std::nullopt;
}

}  // namespace engine::assets
