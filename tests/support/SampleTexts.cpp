#include "support/SampleTexts.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/Localization.h"
#include "support/SourceTree.h"

namespace testsupport {

namespace {
// Loads the sample table of a locale; false when it cannot be read or holds no row.
bool LoadTable(const std::string& locale) {
  std::ifstream in(SourceTree() / "sandbox/data/localization" / ("Localization_" + locale + ".csv"), std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  return engine::ui::Localization::LoadCsv(locale, text.str()) > 0;
}
}  // namespace

bool LoadSampleTexts() { return LoadSampleTexts("EN_US"); }

bool LoadSampleTexts(const std::string& locale) {
  if (!LoadTable("EN_US") || (locale != "EN_US" && !LoadTable(locale))) return false;
  engine::ui::Localization::SetLocale(locale);
  engine::ui::Localization::SetFallbackLocale(locale != "EN_US" ? "EN_US" : "");
  return true;
}

}  // namespace testsupport
