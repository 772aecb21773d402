/*
 * Packs two mark texts and the story counter into one short text and unpacks it again. Encoding
 * reads each mark text as a binary number and writes it in decimal; decoding splits at "_" and
 * expands each number to 50 digits, which restores the leading zeros the number lost.
 */
#include "data/player/TutorialBackup.h"

#include <charconv>
#include <vector>

#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"

namespace {

constexpr std::size_t kMarkDigits = 50;
// The shift is done in 64 bits, since 1 << 50 would not fit an int.
constexpr std::uint64_t kMarkMask = (std::uint64_t{1} << kMarkDigits) - 1;

}  // namespace

std::optional<std::uint64_t> TutorialMarksNumber(const std::string& text) {
  if (text.empty() || text.size() > 64) return std::nullopt;
  std::uint64_t n = 0;
  for (char ch : text) {
    if (ch != '0' && ch != '1') return std::nullopt;
    // Each digit shifts the earlier ones up, so "101" gives 1, 2, then 5. At most 64 digits fit
    // without losing the first.
    n = (n << 1) | static_cast<std::uint64_t>(ch - '0');
  }
  return n;
}

std::string EncodeTutorialBackup(const std::string& done, int story, const std::string& done2) {
  const auto a = TutorialMarksNumber(done);
  const auto b = TutorialMarksNumber(done2);
  if (!a || !b) {
    engine::log::Warning("tutorial", "the tutorial progress is not 1 to 64 binary digits; no backup sent");
    return {};
  }
  return std::to_string(*a) + "_" + std::to_string(story) + "_" + std::to_string(*b);
}

std::string TutorialBackupText() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  return EncodeTutorialBackup(u.strTutorialDone, u.nStoryDone, u.strTutorialDone2);
}

std::string TutorialMarksText(const std::string& decimal) {
  std::uint64_t v = 0;
  const char* end = decimal.data() + decimal.size();
  const auto [ptr, ec] = std::from_chars(decimal.data(), end, v);
  // Anything but a plain unsigned number is read the lenient way of the other player fields.
  if (ec != std::errc() || ptr != end) v = static_cast<std::uint64_t>(CUtils::ParseLong(decimal));
  // Masking comes after both ways of parsing, so neither can bring in a mark above the 50th.
  v &= kMarkMask;
  std::string bits(kMarkDigits, '0');
  for (std::size_t i = 0; i < kMarkDigits; ++i)
    if (v & (std::uint64_t{1} << i)) bits[kMarkDigits - 1 - i] = '1';
  return bits;
}

std::optional<TutorialProgress> DecodeTutorialBackup(const std::string& text) {
  TutorialProgress p;
  if (text.empty()) {
    p.strTutorialDone.assign(kMarkDigits, '0');
    p.strTutorialDone2.assign(kMarkDigits, '0');
    return p;
  }
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find('_', start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  // The split yields at least one part, so a single part means there was no "_". "5_3" passes with
  // marks 5, story 3 and no second marks; parts after the third are ignored.
  if (parts.size() < 2) return std::nullopt;
  p.strTutorialDone = TutorialMarksText(parts[0]);
  p.nStoryDone = CUtils::ParseInt(parts[1]);
  p.strTutorialDone2 = parts.size() >= 3 ? TutorialMarksText(parts[2]) : std::string(kMarkDigits, '0');
  return p;
}
