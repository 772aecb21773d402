#include "support/SampleTexts.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/ui/Localization.h"

namespace testsupport {

bool LoadSampleTexts() {
  const char* source = std::getenv("TESSAR_SOURCE_DIR");
  const std::string root = source && *source ? source : ".";
  std::ifstream in(root + "/sandbox/data/localization/Localization_EN_US.csv", std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (engine::ui::Localization::LoadCsv("EN_US", text.str()) == 0) return false;
  engine::ui::Localization::SetLocale("EN_US");
  return true;
}

}  // namespace testsupport
