// The built-in resources shipped with the client under assets/: files found by a relative
// path ("ZLDATA/heroData"), with or without their file extension. Paths are checked before
// use: an absolute path, a ".." part, a backslash or a control character is refused, and the
// resolved file must lie inside the root (no way out through links).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/crypto/Result.h"

namespace engine::assets {

class BuiltinResources {
 public:
  explicit BuiltinResources(std::filesystem::path root);

  // The shipped assets folder: $TESSAR_ASSETS_DIR when set, else "assets" next to the
  // program, else the source tree's assets/ (development builds).
  static std::filesystem::path DefaultRoot();

  // Relative, with "/" separators, no empty, "." or ".." parts, no backslash or control bytes.
  static bool IsSafeRelativePath(std::string_view path);

  // The file at this path; when there is none, the first file (by name) in that folder whose
  // name without extension is the last path part.
  Result<std::string> Read(std::string_view path) const;
  bool Exists(std::string_view path) const;

  const std::filesystem::path& root() const { return root_; }

 private:
  Result<std::filesystem::path> Resolve(std::string_view path) const;
  std::filesystem::path root_;
};

}  // namespace engine::assets
