// Rule functions of the client environment (platform codes, versions, locale and the
// localisation file), the table envelope and the word lists.
#include <cctype>
#include <cstdlib>
#include <string>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/BadWords.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"

namespace {
// substr clamps its length, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The process locale's language and region ("ko_KR.UTF-8" -> "ko", "KR"), from the usual
// variables in their order of precedence.
std::pair<std::string, std::string> ProcessLocale() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    // A variable set to an empty text counts as unset, and the next one is asked.
    if (!v || !*v) continue;
    std::string text(v);
    // Cuts the encoding and the modifier: "de_DE@euro" becomes "de_DE". Without either mark the
    // whole text is kept.
    text = text.substr(0, text.find_first_of(".@"));
    // These two names carry no language, so they mean English without a region. They also end the
    // search, so a later variable is not consulted.
    if (text == "C" || text == "POSIX") return {"en", ""};
    const auto sep = text.find('_');
    // The region needs the npos test: npos + 1 wraps to 0, and a plain "ko" would then be returned
    // as its own region.
    return {text.substr(0, sep), sep == std::string::npos ? "" : text.substr(sep + 1)};
  }
  return {"en", "US"};
}

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char may hold for non-ASCII bytes,
  // hence the cast.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}
}  // namespace

std::string CUtils::MD5(std::string_view text) { return engine::crypto::Md5Hex(text); }

// Failures come back as text, not as an exception: "error:md5" for a failed checksum, a small JSON
// error object for other failures. The caller must look for these before using the result as a
// table. Empty input gives empty output.
std::string CUtils::Decrypt(std::string_view text) {
  if (text.empty()) return {};
  std::string json;
  const auto result = engine::crypto::OpenTableEnvelope(text, ZLSettings::Instance().mainKey, &json);
  switch (result.error) {
    case engine::crypto::TableErrorKind::None:
    case engine::crypto::TableErrorKind::BadJson:  // checked text that is not a table: the caller decides
      return json;
    case engine::crypto::TableErrorKind::ChecksumMismatch: return "error:md5";
    default: return R"({"error":"server"})";
  }
}

bool CUtils::CheckBadWord(std::string_view text, bool nick) {
  return tables::CheckBadWord(CGameManager::Instance().GameData(), text, nick);
}

std::string CUtils::BadWordFilter(std::string_view text) {
  return tables::BadWordFilter(CGameManager::Instance().GameData(), text);
}

bool CUtils::CheckBadWordIB(std::string_view text) {
  // The exact-name list is an enciphered table, fetched and deciphered at every check.
  const auto asset = CAssetBundleManager::Instance().LoadText("bad_ib", ASSETPATH::ZLDATA);
  // When the list cannot be loaded or deciphered, nullopt goes on in its place, so the outcome
  // without a list is decided in tables::CheckBadWordIB.
  if (!asset) return tables::CheckBadWordIB(std::nullopt, text);
  engine::crypto::TableRows rows;
  const auto result = engine::crypto::DecodeTable(*asset, ZLSettings::Instance().mainKey, &rows);
  if (!result.ok()) {
    engine::log::Warning("table bad_ib", result.message);
    return tables::CheckBadWordIB(std::nullopt, text);
  }
  return tables::CheckBadWordIB(std::string_view(rows.body()), text);
}

std::string CUtils::GetCleanWord(int n) { return tables::GetCleanWord(n); }

std::string CUtils::GetCurrentServerVersion() { return ZLSettings::Instance().serverVersion; }
std::string CUtils::GetCurrentVersion() { return ZLSettings::Instance().clientVersion; }

// Expects upper case, as GetDeviceLocale returns it; "de_DE" would match nothing and give EN_US.
// For most languages only the first letters count, so "EN_GB" gives EN_US and "ES_MX" gives ES_ES.
std::string CUtils::GetLocalizationPostFix(std::string_view l) {
  if (StartsWith(l, "KO")) return "KO_KR";
  if (StartsWith(l, "EN")) return "EN_US";
  if (StartsWith(l, "JA")) return "JA_JP";
  // The simplified forms must be tested before the general ZH prefix, which would send them to
  // ZH_TW. A bare "ZH" does go there.
  if (l == "ZH_CN" || l == "ZH_SG") return "ZH_CN";
  if (StartsWith(l, "ZH")) return "ZH_TW";
  static constexpr std::pair<std::string_view, std::string_view> kRest[] = {
      {"TH", "TH_TH"}, {"ES", "ES_ES"}, {"PT", "PT_PT"}, {"FR", "FR_FR"},
      {"DE", "DE_DE"}, {"VI", "VI_VN"}, {"ID", "ID_ID"}, {"MS", "MS_MY"}};
  for (const auto& [prefix, postFix] : kRest)
    if (StartsWith(l, prefix)) return std::string(postFix);
  return "EN_US";
}

// Compares the lower-case language from ProcessLocale as a whole, not by prefix. It also differs
// from GetLocalizationPostFix in two cases: plain Chinese and Malay give EN_US here, but ZH_TW and
// MS_MY there.
std::string CUtils::GetDefaultLanguage() {
  const auto [lang, region] = ProcessLocale();
  static constexpr std::pair<std::string_view, std::string_view> kByLanguage[] = {
      {"en", "EN_US"}, {"fr", "FR_FR"}, {"de", "DE_DE"}, {"id", "ID_ID"}, {"ja", "JA_JP"},
      {"ko", "KO_KR"}, {"pt", "PT_PT"}, {"es", "ES_ES"}, {"th", "TH_TH"}, {"vi", "VI_VN"}};
  for (const auto& [code, postFix] : kByLanguage)
    if (lang == code) return std::string(postFix);
  if (lang == "zh") {
    if (region == "CN" || region == "SG") return "ZH_CN";                    // simplified
    if (region == "TW" || region == "HK" || region == "MO") return "ZH_TW";  // traditional
  }
  return "EN_US";  // Malay, plain Chinese and every other language
}

// "ko_KR.UTF-8" becomes "KO_KR", the form GetLocalizationPostFix expects. Without a region there
// is no underscore: the "C" locale gives "EN".
std::string CUtils::GetDeviceLocale() {
  const auto [lang, region] = ProcessLocale();
  return Upper(region.empty() ? lang : lang + "_" + region);
}

std::string CUtils::GetLocalizationFileName() {
  auto& settings = engine::StoredSettings::Current();
  // A stored language wins over that of the device.
  const std::string language = settings.HasKey("ZL_Locale") ? settings.GetString("ZL_Locale") : GetDeviceLocale();
  const std::string name = "Localization_" + GetLocalizationPostFix(language);
  // The file is loaded only to learn whether it exists; its text is dropped and just the name
  // returned. A language without a file falls back to English.
  if (!CAssetBundleManager::Instance().LoadText(name, ASSETPATH::NONE)) return "Localization_EN_US";
  return name;
}

bool CUtils::IsNewServer() { return CUserData::Instance().userInfoData.nWorldId > 1; }

// World numbers start at 1; anything lower gives an empty name.
std::string CUtils::GetServerIcon(int nServer) {
  return nServer >= 1 ? engine::ui::Format("world_icon_{0}", nServer) : std::string();
}
