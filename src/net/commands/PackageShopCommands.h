// The gem shop's package list (answered by the sandbox's PackageShopCommands.cpp): the command
// text for a list position or one package key, and the typed list of packages it answers.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::packages {

// The list position that asks for the first section only ("&drop_mark=1").
constexpr int kDropMarkPosition = 10;

// "shop.get.epurchase.php?&ekey=": the list for a position (position 10 adds "&drop_mark=1"),
// or the list of one package by its key.
std::string EPurchaseText(int position);
std::string EPurchaseText(const std::string& packageKey);

// One package of the list; a missing text reads empty and a missing number 0.
struct PackageEntry {
  std::string pkey;   // the package key, also its tile's template name ("GEM_07")
  std::string ekey;   // the event package key ("BATTLE")
  std::string etime;  // the end, "yyyyMMddHHmm" in UTC+9; empty or "21..." for no end
  int limit = 0;
  int timeout = 0;
  int no = 0;  // the event number
};

struct EPurchaseAnswer {
  std::vector<PackageEntry> unsectioned;              // "-1"
  std::array<std::vector<PackageEntry>, 4> sections;  // "1" to "4"
  std::vector<std::string> noDouble;                  // "edouble_List": keys that get no double badge
  // One line per entry left out (not an object, or without a "pkey" text).
  std::vector<std::string> skipped;
};
// An error only when the answer is no JSON object; an answer without "epurchase_list" (or
// without one of its lists) reads as empty lists.
engine::Result<EPurchaseAnswer> ReadEPurchase(const std::string& answer);

}  // namespace net::packages
