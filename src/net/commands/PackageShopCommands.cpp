/*
 * Builds the package list's command and sorts the answer into one unsectioned list and four
 * numbered sections. ReadEPurchase runs ReadList once per list, and all the runs append to the
 * same skipped lines, so these follow the order "-1", then "1" to "4". Only an answer that
 * ParseObject refuses is an error.
 */
#include "net/commands/PackageShopCommands.h"

#include "net/CWWWConnect.h"
#include "net/commands/AnswerFields.h"

namespace net::packages {

namespace {

using nlohmann::json;

constexpr const char* kPath = "shop.get.epurchase.php";

// The list's text opens with "&ekey=" right after the "?", as the server has always been sent
// it; its own reader skips the empty pair.
std::string Text(const std::string& key, bool dropMark) {
  std::string s = std::string(kPath) + "?&ekey=" + CWWWConnect::Escape(key);
  if (dropMark) s += "&drop_mark=1";
  return s;
}

// A missing list gives an empty result without a note, while a value that is no array leaves one
// line in skipped.
std::vector<PackageEntry> ReadList(const json& lists, const char* key, std::vector<std::string>& skipped) {
  std::vector<PackageEntry> out;
  const json* list = answer::Field(lists, key);
  if (!list) return out;
  if (!list->is_array()) {
    skipped.push_back(std::string("list \"") + key + "\" is no array");
    return out;
  }
  int i = 0;
  for (const json& e : *list) {
    // The position is taken before any skip, so it counts dropped entries too and starts at 0: a
    // bad second entry is reported as entry 1.
    const int at = i++;
    const json* pkey = answer::Field(e, "pkey");
    // The order of the tests matters, because get_ref throws on a value that is no string. An
    // empty key is dropped like a missing one.
    if (!pkey || !pkey->is_string() || pkey->get_ref<const std::string&>().empty()) {
      skipped.push_back(std::string("list \"") + key + "\" entry " + std::to_string(at) + " has no \"pkey\" text");
      continue;
    }
    PackageEntry p;
    p.pkey = pkey->get<std::string>();
    p.ekey = answer::TextOr(e, "ekey");
    p.etime = answer::TextOr(e, "etime");
    p.limit = answer::IntOr(e, "limit", 0);
    p.timeout = answer::IntOr(e, "timeout", 0);
    p.no = answer::IntOr(e, "no", 0);
    out.push_back(std::move(p));
  }
  return out;
}

}  // namespace

// Position 10 alone sets the mark; all other positions produce the same text.
std::string EPurchaseText(int position) { return Text("", position == kDropMarkPosition); }

std::string EPurchaseText(const std::string& packageKey) { return Text(packageKey, false); }

engine::Result<EPurchaseAnswer> ReadEPurchase(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  EPurchaseAnswer out;
  if (const json* lists = answer::Field(*a, "epurchase_list"); lists && lists->is_object()) {
    out.unsectioned = ReadList(*lists, "-1", out.skipped);
    static const char* const kSections[] = {"1", "2", "3", "4"};
    // The index is one below the list's name, so sections[0] holds list "1" and sections[3] list
    // "4".
    for (int s = 0; s < 4; ++s) out.sections[s] = ReadList(*lists, kSections[s], out.skipped);
  }
  if (auto keys = answer::Texts(*a, "edouble_List")) out.noDouble = std::move(*keys);
  return out;
}

}  // namespace net::packages
