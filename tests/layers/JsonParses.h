// The answer-parsing check: a server text is parsed only by its reader in src/net/, which hands
// the screens typed answers. It reads every source file under the folders given and names each
// call of a JSON text parser ("json::parse(", net's "answer::Parse(" and "answer::ParseObject(")
// outside src/net/, except in the few files named as reading local documents.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "LayerCheck.h"

namespace layers {

// The source text with its comments and the insides of its string and character literals
// blanked (line breaks kept), so only code is left to search.
std::string CodeOnly(std::string_view text);

// The 1-based lines of a source text whose code calls a JSON text parser.
std::vector<int> JsonParseLines(std::string_view text);

// A file (relative to the checked base) that may parse JSON text, and why.
struct AllowedParse {
  std::string file;
  std::string why;
};

// Every parser call in .h/.hpp/.cpp/.cc files under `folders`, except under `home` and in the
// allowed files.
std::vector<Violation> CheckJsonParses(const std::vector<fs::path>& folders, const fs::path& home,
                                       const std::vector<AllowedParse>& allowed, const fs::path& base);

}  // namespace layers
