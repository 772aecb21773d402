// The order in which the design tables are loaded, and a runner that loads them all into a
// fresh CGameData. Fetching a table asset, testing its raw checksum and deciphering it are
// done by the caller's TableSource; the runner applies the order and the stop rule: a table
// whose failure stops the load ends the run with false at once, the others only log.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/tables/BadWords.h"
#include "data/tables/CGameData.h"
#include "data/tables/TableLoaders.h"

namespace tables {

enum class TableResult {
  Aborts,   // false stops the load
  Ignored,  // the loader reports, nobody looks
  None,     // no result
};

enum class TableKind {
  Enciphered,  // the envelope: Base64, cipher, inner check, JSON "data"
  PlainList,   // the locale word list "BAD_WORD_<code>"
};

struct TableLoadStep {
  std::string_view name;   // table asset name ("BAD_WORD_{0}" for the locale word list)
  bool rawChecksumTested;  // compared with the checksum list before deciphering
  TableResult result;
  TableKind kind;
};

// The 36 tables in load order.
const std::array<TableLoadStep, 36>& TableLoadOrder();

struct TableSource {
  // The body ("data" text) of an enciphered table, when the asset is there, passes its raw
  // checksum (when `testChecksum` and the checksum list names it) and deciphers; nothing
  // otherwise.
  std::function<std::optional<std::string>(std::string_view name, bool testChecksum)> body;
  // A plain text asset (the word lists), nothing when missing.
  TextAssetLookup plainText;
  std::string localeCode;  // for "BAD_WORD_<code>"
  LocalizeFn localize;     // hero names
};

// Runs the loader of one enciphered table, found by its asset name, on its body (the data
// packer uses it to check a table before packing it). False for a name outside the order,
// for the plain word list, or when the loader reports a fault.
bool LoadTable(CGameData& data, std::string_view name, std::string_view body, const LocalizeFn& localize = {});

// Runs the loaders in order into `data` (which should be new and empty). False when a table
// whose result stops the load failed, was missing or failed its checks; the tables before
// it stay loaded and the later ones are not run.
bool LoadTables(CGameData& data, const TableSource& source);

}  // namespace tables
