// The command-literal check: server command texts (a string literal holding ".php") are
// written only in src/net/, where each command has its builder and reader. It reads every
// source file under the folders given and names each literal elsewhere with file and line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "LayerCheck.h"

namespace layers {

// The 1-based lines of the string literals in a source text that hold ".php" (comments,
// character literals and raw strings are read as the compiler reads them).
std::vector<int> CommandLiteralLines(std::string_view text);

// Every command literal in .h/.hpp/.cpp/.cc files under `folders`, except those under `home`.
std::vector<Violation> CheckCommandLiterals(const std::vector<fs::path>& folders, const fs::path& home,
                                            const fs::path& base);

}  // namespace layers
