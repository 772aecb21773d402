/*
 * Turns a folder of readable sources into bundles, the lists that name them, a server list and a
 * client settings file. PackAll reads its three JSON inputs first, runs PackStage for the patch
 * bundles and again for the main ones, then writes the lists and the two remaining files.
 * PackStage sends each source through LoadSource, which seals tables with the main key, and
 * gathers the results into bundles. Failures travel up as Error values, except that json
 * exceptions raised in PackStage are left for PackAll to catch. Output goes through WriteFile,
 * which adds each path to the one PackSummary passed along.
 */
#include "pack/Packer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "data/tables/HeroRowCheck.h"
#include "engine/assets/Bundle.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"

namespace fs = std::filesystem;
using engine::Error;
using engine::Result;
using nlohmann::json;

namespace tessar::pack {
namespace {

// Part of both folder paths and list names: with dataVersion d1 the patch list is
// patch/Aos/d1/PatchList_Aos.txt.
constexpr const char* kPlatform = "Aos";

Result<std::string> ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return Error{"cannot read " + path.string()};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

Result<json> ReadJson(const fs::path& path) {
  auto text = ReadText(path);
  if (!text) return Error{text.error()};
  try {
    return json::parse(*text);
  } catch (const json::exception& e) {
    return Error{path.string() + " is not JSON: " + e.what()};
  }
}

engine::Status WriteFile(const fs::path& root, const std::string& relative, const std::string& bytes,
                         PackSummary& summary) {
  const fs::path path = root / relative;
  std::error_code ec;
  // The error code isn't checked here: if the folder can't be made, the open below fails and the
  // stream test after close reports it.
  fs::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a last write that fails, on a full disk for instance, is still
  // caught by the test below.
  out.close();
  if (!out) return Error{"cannot write " + path.string()};
  summary.written.push_back(relative);
  return {};
}

// A source asset: its bundle name, kind and bytes.
struct Source {
  std::string name;
  engine::assets::AssetKind kind;
  std::string bytes;
};

// Sorted because directory_iterator promises no order, and the order decides how assets are added
// to a bundle. Subfolders and names starting with a dot are skipped; a folder that can't be opened
// gives an empty list, not an error.
std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& f : fs::directory_iterator(dir, ec)) {
    if (f.is_regular_file(ec) && f.path().filename().string()[0] != '.') files.push_back(f.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Reads one source file into its asset form, by the folder it lies in.
Result<Source> LoadSource(const fs::path& dataDir, const std::string& relative, const PackSettings& settings) {
  const fs::path path = dataDir / relative;
  // For tables/heroData.tsv the folder is "tables" and the name "heroData". The whole parent path
  // is compared below, so a file in a deeper folder such as tables/old matches no kind and is
  // refused.
  const std::string folder = fs::path(relative).parent_path().string();
  const std::string name = path.stem().string();
  if (!engine::assets::IsValidAssetName(name)) return Error{"bad asset name for " + relative};
  auto text = ReadText(path);
  if (!text) return Error{text.error()};
  if (folder == "tables") {
    // The checks have to be written before sealing, as they are part of the text that gets sealed.
    if (name == "heroData") *text = WithHeroRowChecks(*text);
    auto sealed = PackTable(*text, settings.mainKey);
    if (!sealed) return Error{relative + ": " + sealed.error()};
    return Source{name, engine::assets::AssetKind::Text, std::move(sealed).value()};
  }
  if (folder == "figures") {
    try {
      // Parsed only to validate; the asset keeps the source's own bytes, with their formatting and
      // key order.
      const json checked = json::parse(*text);
      if (!checked.is_object()) return Error{relative + " is not a JSON object"};
    } catch (const json::exception& e) {
      return Error{relative + " is not JSON: " + e.what()};
    }
    return Source{name, engine::assets::AssetKind::Figure, std::move(text).value()};
  }
  if (folder == "localization" || folder == "words")
    return Source{name, engine::assets::AssetKind::Text, std::move(text).value()};
  return Error{relative + ": no asset kind for the folder \"" + folder + "\""};
}

// Accepts only names that stay a single path component: no slash can occur, and the ban on a
// leading dot rules out "." and "..". An empty name is refused, so a missing value fails here too.
// Also used for dataVersion, which becomes a folder name.
bool SafeBundleFileName(const std::string& name) {
  if (name.empty() || name.size() > 100 || name[0] == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

std::string SizeText(std::size_t bytes) {
  // Megabytes, the unit the download prompt shows; "." whatever the locale.
  char buf[32];
  // For example, 1572864 bytes give "1.5000".
  std::snprintf(buf, sizeof buf, "%.4f", static_cast<double>(bytes) / (1024.0 * 1024.0));
  return buf;
}

// Builds the bundles of one stage and its list.
Result<std::string> PackStage(const fs::path& dataDir, const json& stage, const PackSettings& settings,
                              const fs::path& outDir, const std::string& bundleFolder, PackSummary& summary) {
  json list = json::object();
  list["patchlist"] = json::array();
  std::set<std::string> files;
  for (const auto& b : stage) {
    const std::string file = b.value("file", "");
    if (!SafeBundleFileName(file)) return Error{"bundles.json: bad bundle file name \"" + file + "\""};
    // A second bundle of the same name would overwrite the first on disk while the list named
    // both.
    if (!files.insert(file).second) return Error{"bundles.json: bundle \"" + file + "\" listed twice"};
    std::vector<std::string> sources;
    for (const auto& folder : b.value("include", json::array())) {
      const std::string f = folder.get<std::string>();
      // An include names one folder directly under the data folder, so any slash is refused;
      // entries in "files" may contain slashes but must stay relative.
      if (f.find('/') != std::string::npos || f.find("..") != std::string::npos)
        return Error{"bundles.json: bad folder " + f};
      for (const auto& p : FilesIn(dataDir / f)) sources.push_back(f + "/" + p.filename().string());
    }
    for (const auto& one : b.value("files", json::array())) {
      const std::string f = one.get<std::string>();
      if (f.find("..") != std::string::npos || f.empty() || f[0] == '/') return Error{"bundles.json: bad file " + f};
      sources.push_back(f);
    }
    engine::assets::BundleWriter writer;
    std::vector<std::pair<std::string, std::string>> checksums;
    for (const auto& rel : sources) {
      auto src = LoadSource(dataDir, rel, settings);
      if (!src) return Error{src.error()};
      // The sum covers the sealed bytes as stored in the bundle, not the readable table, so it can
      // be checked without the key.
      if (fs::path(rel).parent_path() == "tables")
        checksums.emplace_back(src->name, engine::crypto::Md5Hex(src->bytes));
      if (auto s = writer.Add(src->name, src->kind, src->bytes); !s) return Error{rel + ": " + s.error()};
    }
    // The checksum list goes in as an asset named "patch" after the sources, so it has no entry
    // for itself. A bundle without tables gets no list.
    if (!checksums.empty()) {
      if (auto s = writer.Add("patch", engine::assets::AssetKind::Text, engine::crypto::WriteChecksumList(checksums));
          !s)
        return Error{s.error()};
    }
    const std::string bytes = writer.Finish();
    const std::uint32_t crc = engine::crypto::Crc32(bytes);
    if (auto s = WriteFile(outDir, bundleFolder + "/" + file, bytes, summary); !s) return Error{s.error()};

    json entry = json::object();
    entry["file"] = file;
    // The version follows the content, so a changed bundle is fetched again by every cache.
    entry["version"] = static_cast<int>(crc >> 1);
    entry["crc"] = std::to_string(crc);
    entry["ca"] = std::to_string(b.value("ca", 0));
    // Parsing the text back stores a JSON number with at most four decimals; "1.5000" is listed as
    // 1.5, without quotes.
    entry["size"] = json::parse(SizeText(bytes.size()));
    if (b.contains("locale")) {
      json locales = json::array();
      for (const auto& l : b["locale"]) locales.push_back(l.get<std::string>());
      entry["locale"] = locales;
    }
    list["patchlist"].push_back(entry);
  }
  return list.dump(2) + "\n";
}

}  // namespace

Result<PackSettings> ReadPackSettings(const fs::path& dataDir) {
  auto doc = ReadJson(dataDir / "settings.json");
  if (!doc) return Error{doc.error()};
  try {
    PackSettings s;
    // The one member that must be present: at() throws when it is missing, and the catch below
    // turns that into an Error. The others take a default.
    s.mainKey = doc->at("mainKey").get<std::string>();
    s.serverVersion = doc->value("serverVersion", "");
    s.clientVersion = doc->value("clientVersion", "");
    s.requiredVersion = doc->value("requiredVersion", s.clientVersion);
    s.market = doc->value("market", "");
    s.dataVersion = doc->value("dataVersion", "");
    s.cdnDataVersion = doc->value("cdnDataVersion", 0);
    s.replayDataVersion = doc->value("replayDataVersion", 0);
    // size() counts bytes, so a key with a two-byte character can still reach 32; the loop then
    // refuses it, along with control characters below 0x20.
    if (s.mainKey.size() != 32) return Error{"settings.json: mainKey must be 32 one-byte characters"};
    for (const char c : s.mainKey) {
      if (static_cast<unsigned char>(c) >= 0x80 || static_cast<unsigned char>(c) < 0x20)
        return Error{"settings.json: mainKey must be 32 one-byte characters"};
    }
    // A missing dataVersion arrives here as an empty string and is refused.
    if (!SafeBundleFileName(s.dataVersion)) return Error{"settings.json: bad dataVersion"};
    return s;
  } catch (const json::exception& e) {
    return Error{std::string("settings.json: ") + e.what()};
  }
}

Result<std::string> PackTable(const std::string& tsv, const std::string& key) {
  return engine::crypto::SealTableEnvelope(tsv, key);
}

// Works line by line, and computes the check from the row's cells before writing it at the check
// column. Existing text in that column is replaced, and cells after it are kept. Only '\n' ends
// lines in the result, including a last line that had no line end.
std::string WithHeroRowChecks(const std::string& tsv) {
  std::string out;
  out.reserve(tsv.size() + tsv.size() / 8);
  std::size_t pos = 0;
  while (pos < tsv.size()) {
    // A line ends at LF, CR or CR LF, as the table reader splits them.
    std::size_t end = tsv.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = tsv.size();
    const std::string_view line(tsv.data() + pos, end - pos);
    pos = end;
    // CR LF passes both tests and counts as one line end, while two CRs in a row leave an empty
    // line between them for the next round.
    if (pos < tsv.size() && tsv[pos] == '\r') ++pos;
    if (pos < tsv.size() && tsv[pos] == '\n') ++pos;

    std::vector<std::string_view> cells;
    // Empty cells are kept: "a", two tabs and "b" give three cells, and an empty line gives one
    // empty cell.
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
    }
    // Rows too short to reach the check column pass through unchanged; one that ends just before
    // it is long enough, as its check can be appended.
    if (line.empty() || cells.size() < tables::kHeroCheckColumn) {
      out.append(line);
    } else {
      const std::string check = std::to_string(tables::HeroRowCheck(cells));
      // The second condition runs the loop one step past a row that ends just before the check
      // column. With the column at 51 and 51 cells, steps 0 to 50 copy cells and step 51 writes
      // the check; the conditional below keeps cells[51] from being read.
      for (std::size_t i = 0; i < cells.size() || i == tables::kHeroCheckColumn; ++i) {
        if (i > 0) out += '\t';
        out.append(i == tables::kHeroCheckColumn ? std::string_view(check) : cells[i]);
      }
    }
    out += '\n';
  }
  return out;
}

Result<PackSummary> PackAll(const fs::path& dataDir, const fs::path& outDir) {
  // All three inputs are read before the output folder is touched, so a missing or malformed one
  // leaves the earlier output as it was.
  auto settings = ReadPackSettings(dataDir);
  if (!settings) return Error{settings.error()};
  auto bundles = ReadJson(dataDir / "bundles.json");
  if (!bundles) return Error{bundles.error()};
  auto servers = ReadJson(dataDir / "servers.json");
  if (!servers) return Error{servers.error()};

  std::error_code ec;
  fs::create_directories(outDir, ec);
  if (ec) return Error{"cannot make " + outDir.string() + ": " + ec.message()};
  // Clears both bundle trees so that bundles dropped from bundles.json, or from an earlier
  // dataVersion, don't linger. Other files in the output folder stay.
  fs::remove_all(outDir / "patch", ec);
  fs::remove_all(outDir / "update", ec);

  PackSummary summary;
  const std::string patchFolder = std::string("patch/") + kPlatform + "/" + settings->dataVersion;
  const std::string mainFolder = std::string("update/") + kPlatform + "/" + std::to_string(settings->cdnDataVersion);
  // Values of the wrong JSON type make value() and get() throw, here and inside PackStage; the
  // catch turns that into an Error. Files written by then stay on disk.
  try {
    auto patchList = PackStage(dataDir, bundles->value("patch", json::array()), *settings, outDir, patchFolder,
                               summary);
    if (!patchList) return Error{patchList.error()};
    auto mainList = PackStage(dataDir, bundles->value("main", json::array()), *settings, outDir, mainFolder, summary);
    if (!mainList) return Error{mainList.error()};
    // Both lists lie under the patch base; the main bundles under the main base.
    if (auto s = WriteFile(outDir, patchFolder + "/PatchList_" + kPlatform + ".txt", *patchList, summary); !s)
      return Error{s.error()};
    if (auto s = WriteFile(outDir, patchFolder + "/MainList_" + kPlatform + ".txt", *mainList, summary); !s)
      return Error{s.error()};

    json list = *servers;
    list.erase("_comment");
    // Replaces any "version" that servers.json carries, so the settings file alone decides it.
    list["version"] = {{"m", settings->market}, {"r", settings->requiredVersion}};
    if (auto s = WriteFile(outDir, "serverlist_v2.json", list.dump(2) + "\n", summary); !s) return Error{s.error()};

    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    json client = {{"mainKey", settings->mainKey},
                   {"loginServer", "{BASE}"},
                   {"loginServerTavrik", ""},
                   {"fileServer", ""},
                   {"serverVersion", settings->serverVersion},
                   {"clientVersion", settings->clientVersion},
                   {"dataVersion", settings->dataVersion},
                   {"cdnDataVersion", settings->cdnDataVersion},
                   {"replayDataVersion", settings->replayDataVersion}};
    if (auto s = WriteFile(outDir, "ZLSettings.json", client.dump(2) + "\n", summary); !s) return Error{s.error()};
  } catch (const json::exception& e) {
    return Error{std::string("bundles.json or servers.json: ") + e.what()};
  }
  return summary;
}

}  // namespace tessar::pack
