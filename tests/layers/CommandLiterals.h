// The command-literal checks: server command texts (a string literal holding ".php") are
// written only in src/net/, where each command has its builder and reader, and each command
// path is written in one file there, its builder's. They read every source file under the
// folders given and name each literal that breaks a rule with file and line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "LayerCheck.h"

namespace layers {

// A string literal holding ".php": its 1-based line and its text as written (escapes kept).
struct Literal {
  int line = 0;
  std::string text;
};
// The literals of a source text that hold ".php", in order (comments, character literals and
// raw strings are read as the compiler reads them).
std::vector<Literal> CommandLiterals(std::string_view text);
// Their lines, each once.
std::vector<int> CommandLiteralLines(std::string_view text);

// The command path a literal starts with ("stage.start.php" of "stage.start.php?x="); empty
// when its text before ".php" is no path (a message naming one).
std::string CommandPathOf(std::string_view literal);

// Every command path written in two or more files under `home`: each such file, at the path's
// first literal there.
std::vector<Violation> CheckCommandPaths(const fs::path& home, const fs::path& base);

// Every command literal in .h/.hpp/.cpp/.cc files under `folders`, except those under `home`.
std::vector<Violation> CheckCommandLiterals(const std::vector<fs::path>& folders, const fs::path& home,
                                            const fs::path& base);

}  // namespace layers
