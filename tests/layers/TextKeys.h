// The text-key check: every key the client's code names in a localisation lookup has a row in
// the sample's English table. It reads each source file under the folders given, finds the
// arguments of `Localization::Get(...)` and of the readers' `L(...)`, and takes from them the
// whole keys (an upper-case literal) and the prefixes the code completes with a number (a
// literal followed by "+", or a format such as "STAGE_NAME_{0}").
#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "LayerCheck.h"

namespace layers {

struct KeyUse {
  std::string key;
  bool prefix = false;  // the code appends a number or a name to it
  int line = 0;
};

// The keys and prefixes named in the lookups of one source text (comments are skipped).
std::vector<KeyUse> LookupKeys(std::string_view text);

// The keys of a localisation CSV text (the first field of each row but the header).
std::set<std::string> CsvKeys(std::string_view csv);

// Every key under `folders` with no row in `keys`, and every prefix no row starts with.
std::vector<Violation> CheckTextKeys(const std::vector<fs::path>& folders, const std::set<std::string>& keys,
                                     const fs::path& base);

}  // namespace layers
