// Asset bundles: our own container of named data assets (texts, images, sounds, atlases,
// figure data; never code). BundleWriter builds one (the data packer); Bundle reads one and
// rejects a damaged file with an error. The file format is described in docs/net.md:
// "TSRB", format version, flags, a CRC-32 of everything after it, the asset count, then per
// asset its kind, name and bytes.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/crypto/Result.h"

namespace engine::assets {

enum class AssetKind : std::uint8_t { Text = 1, Image = 2, Sound = 3, Atlas = 4, Figure = 5 };

const char* AssetKindName(AssetKind kind);
std::optional<AssetKind> AssetKindFromName(std::string_view name);

// Names are 1 to 255 bytes without "/", "\\" or control characters.
bool IsValidAssetName(std::string_view name);

class BundleWriter {
 public:
  // Fails on an invalid name or a name already added with the same kind.
  Status Add(std::string name, AssetKind kind, std::string bytes);
  std::size_t size() const { return assets_.size(); }
  // The bundle file's bytes.
  std::string Finish() const;

 private:
  struct Asset {
    std::string name;
    AssetKind kind;
    std::string bytes;
  };
  std::vector<Asset> assets_;
};

class Bundle {
 public:
  struct Entry {
    std::string name;
    AssetKind kind;
    std::size_t offset;
    std::size_t length;
  };

  // Checks the whole file (magic, version, bounds, names, duplicates, CRC) before accepting it.
  static Result<Bundle> Parse(std::string bytes);

  // The asset's bytes, or nothing when the bundle has no asset of that name and kind.
  std::optional<std::string_view> Find(std::string_view name, AssetKind kind) const;
  bool Contains(std::string_view name, AssetKind kind) const { return Find(name, kind).has_value(); }
  const std::vector<Entry>& entries() const { return entries_; }
  std::size_t byteSize() const { return data_ ? data_->size() : 0; }

 private:
  std::shared_ptr<const std::string> data_;
  std::vector<Entry> entries_;
};

}  // namespace engine::assets
