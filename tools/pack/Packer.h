// The data packer: turns the readable sources of sandbox/data/ into what the servers hand out.
//   tables/*.tsv          -> ciphered table text assets (the table envelope), plus the plain
//                            checksum list "patch" (asset name, TAB, MD5 of the stored text);
//                            "heroData" gets its row checks (column 51) written here
//   localization/*.csv,
//   words/*.txt           -> plain text assets
//   figures/*.json        -> figure data assets (checked to be JSON)
//   bundles.json          -> which assets go into which bundle, patch or main stage
//   servers.json,
//   settings.json         -> "serverlist_v2.json" and the client's settings asset
// Output layout (under the output folder): serverlist_v2.json, ZLSettings.json,
// patch/Aos/<dataVersion>/{PatchList_Aos.txt, MainList_Aos.txt, patch bundles},
// update/Aos/<cdnDataVersion>/<main bundles>.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace tessar::pack {

struct PackSettings {
  std::string mainKey;  // 32 bytes; the key of the ciphered tables
  std::string serverVersion;
  std::string clientVersion;
  std::string requiredVersion;
  std::string market;
  std::string dataVersion;
  int cdnDataVersion = 0;
  int replayDataVersion = 0;
};

// Reads settings.json of a data folder. The key must be exactly 32 one-byte characters.
engine::Result<PackSettings> ReadPackSettings(const std::filesystem::path& dataDir);

// One TSV source as a ciphered table text asset.
engine::Result<std::string> PackTable(const std::string& tsv, const std::string& key);

// The "heroData" body with the row check (column 51) of every row written by the packer: a
// row of 51 cells gets the check appended, a longer row has its cell 51 replaced; shorter
// rows and empty lines stay as they are (the loader reports them). Lines end in LF.
std::string WithHeroRowChecks(const std::string& tsv);

struct PackSummary {
  std::vector<std::string> written;  // output files, relative to the output folder
};

// Packs every source. Earlier output under patch/ and update/ is replaced.
engine::Result<PackSummary> PackAll(const std::filesystem::path& dataDir, const std::filesystem::path& outDir);

}  // namespace tessar::pack
