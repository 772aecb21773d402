/*
 * Turns a reward code such as "P24_2" into an icon and a short amount text. ShowRewardCode chooses
 * the thumbnail from the part before "_" and leaves the number to RewardAmount, which reads the
 * whole code. Neither keeps state between calls, so a cell can be redrawn with another code.
 */
#include "stage/lists/RewardCodeCell.h"

#include "core/assets/CThumbnailManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/Math.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace stage {

namespace {
bool AllDigits(std::string_view s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos; }
}  // namespace

std::string RewardAmount(std::string_view code) {
  std::string_view amount;
  if (const std::size_t us = code.find('_'); us != std::string_view::npos) {
    amount = code.substr(us + 1);
  } else {
    // With no "_" the amount starts at the first digit: "C1000" has it at index 1, giving "1000".
    const std::size_t digits = code.find_first_of("0123456789");
    // A code that is all digits is a hero id, not an amount.
    if (digits == 0 || digits == std::string_view::npos) return {};
    amount = code.substr(digits);
  }
  // An empty or partly non-digit amount is returned unchanged, so ParseInt gets digits only.
  if (!AllDigits(amount)) return std::string(amount);
  return engine::ui::Format("{0:N0}", static_cast<long long>(CUtils::ParseInt(amount)));
}

void ShowRewardCode(engine::ui::Sprite* icon, engine::ui::Label* count, std::string_view code) {
  const std::string_view head = code.substr(0, code.find('_'));
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // The size test lets a lone "J" or "P" fall through to the misc icon, since there is no id to
  // parse.
  if (head.size() > 1 && head[0] == 'J') {
    thumbs.SetHeroThumb(icon, CUtils::ParseInt(head.substr(1)), 1);
  } else if (head.size() > 1 && head[0] == 'P') {
    thumbs.SetItemThumb(icon, CUtils::ParseInt(head.substr(1)));
  } else if (head.starts_with("EXP")) {
    thumbs.SetEtcThumb(icon, "00_exp_icon");
  } else if (!head.empty() && head[0] == 'C') {
    thumbs.SetEtcThumb(icon, "00_coin_icon");
  } else if (!head.empty() && head[0] == 'G') {
    thumbs.SetEtcThumb(icon, "00_gem_icon");
  } else if (AllDigits(head)) {
    thumbs.SetHeroThumb(icon, CUtils::ParseInt(head), 1);
  } else {
    thumbs.SetEtcThumb(icon, std::string(head));
  }
  if (icon) icon->SetColor(engine::Color::White());
  if (count) count->SetText(RewardAmount(code));
}

}  // namespace stage
