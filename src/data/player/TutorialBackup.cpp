#include "data/player/TutorialBackup.h"

#include "data/player/CUserData.h"
#include "engine/application/Log.h"

std::optional<std::uint64_t> TutorialMarksNumber(const std::string& text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  std::uint64_t n = 0;
  for (char ch : text) {
    if (ch != '0' && ch != '1') return std::nullopt;
    n = (n << 1) | static_cast<std::uint64_t>(ch - '0');
  }
  return n;
}

std::string TutorialBackupText() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  const auto done = TutorialMarksNumber(u.strTutorialDone);
  const auto done2 = TutorialMarksNumber(u.strTutorialDone2);
  if (!done || !done2) {
    engine::log::Warning("tutorial", "the tutorial progress is not 1 to 64 binary digits; no backup sent");
    return {};
  }
  return std::to_string(*done) + "_" + std::to_string(u.nStoryDone) + "_" + std::to_string(*done2);
}
