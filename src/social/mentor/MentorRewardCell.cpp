/*
 * Turns a reward or gift code, a text with its values split at "_", into plain values for a caller
 * to draw or check. DescribeMentorReward picks a kind by the code's start and fills a cell for it,
 * while ReadGiftCost takes the numbers without looking at the letter. The two star rules are plain
 * comparisons on a star's index. No state is kept and no widget is touched, so a result depends on
 * the arguments alone.
 */
#include "social/mentor/MentorRewardCell.h"

#include <array>
#include <vector>

#include "core/base/CommonExtension.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/ui/Format.h"

using engine::ui::Format;

namespace social {
namespace {

// The kinds in the order they are tried: the longer prefixes first where two overlap.
constexpr std::array<RewardCodeRule, 9> kRules{{{"C", RewardKind::COIN},
                                                {"GACHA", RewardKind::GACHA},
                                                {"OP", RewardKind::OPTION_PACK},
                                                {"O", RewardKind::OPTION},
                                                {"G", RewardKind::GEM},
                                                {"F", RewardKind::FRIENDSHIP},
                                                {"EXP", RewardKind::EXP},
                                                {"J", RewardKind::HERO_PIECE},
                                                {"P", RewardKind::ITEM}}};

}  // namespace

MentorRewardCell DescribeMentorReward(const std::string& code) {
  MentorRewardCell cell;
  if (code.empty()) return cell;
  // The values after the first character, split at "_".
  const std::vector<std::string> v = tavrik::CommonExtension::Split(code.substr(1), '_');
  // A missing value reads as empty text, so a short code gives a bare "x" or an empty key instead
  // of an index past the end.
  const auto at = [&v](std::size_t i) { return i < v.size() ? v[i] : std::string(); };
  const auto x = [](const std::string& n) { return Format("x{0}", n); };
  RewardKind kind = RewardKind::NONE;
  // The first match wins, so the table's order matters: "GACHA_5_3" would be read as gems if "G"
  // stood before "GACHA".
  for (const RewardCodeRule& r : kRules)
    if (code.starts_with(r.prefix)) {
      kind = r.kind;
      break;
    }
  switch (kind) {
    case RewardKind::COIN: cell = {MentorRewardCell::Icon::Etc, "coin", 0, "", x(at(0))}; break;
    case RewardKind::GACHA: {
      // Only the first character was cut off, so the rest of the word is value 0: "GACHA_5_3"
      // splits into "ACHA", "5" and "3", giving kind 5 and count "x3".
      const std::string k = at(1);
      cell.icon = MentorRewardCell::Icon::Etc;
      cell.sprite = k == "5" ? "item_thumbnail_96" : k == "4" ? "item_thumbnail_99" : "00_hero_icon";
      cell.nameKey = Format("REWARD_GACHA_NAME_{0}", k);
      cell.count = x(at(2));
      break;
    }
    case RewardKind::OPTION_PACK: {
      const std::string k = at(1);
      cell.icon = MentorRewardCell::Icon::Etc;
      cell.sprite = k == "1"    ? "item_cardpack_p"
                    : k == "2"  ? "item_cardpack46"
                    : k == "15" ? "item_cardpack15"
                                : "item_cardpack";
      cell.nameKey = Format("REWARD_OPTION_NAME_{0}", k);
      cell.count = x(at(2));
      break;
    }
    case RewardKind::OPTION:
      cell.icon = MentorRewardCell::Icon::Option;
      cell.id = CUtils::ParseInt(at(0));
      break;
    case RewardKind::GEM: cell = {MentorRewardCell::Icon::Etc, "gem", 0, "", x(at(0))}; break;
    case RewardKind::FRIENDSHIP: cell = {MentorRewardCell::Icon::Etc, "heart", 0, "", x(at(0))}; break;
    case RewardKind::EXP:
      // EXP also has leftover letters in value 0, so its amount is value 1. It alone replaces the
      // default width of 56 and height of 0.
      cell = {MentorRewardCell::Icon::Etc, "00_exp_icon", 0, "", Format("+{0}", at(1)), 46, 6};
      break;
    case RewardKind::HERO_PIECE:
      cell = {MentorRewardCell::Icon::Hero, "", CUtils::ParseInt(at(0)), "", x(at(1))};
      break;
    case RewardKind::ITEM: cell = {MentorRewardCell::Icon::Item, "", CUtils::ParseInt(at(0)), "", x(at(1))}; break;
    default: break;
  }
  return cell;
}

bool OptionStarShown(int i, int rarity) { return i < rarity; }
bool OptionStarRed(int i, int level) { return level >= 21 && i < level - 20; }

MentorGiftCost ReadGiftCost(const std::string& code) {
  const std::vector<std::string> parts = tavrik::CommonExtension::Split(code, '_');
  MentorGiftCost cost;
  // "P12_3" gives item 12 and count 3. A code without "_" leaves its number in itemId: "C500"
  // gives itemId 500 and count 0.
  cost.itemId = parts[0].size() > 1 ? CUtils::ParseInt(parts[0].substr(1)) : 0;
  cost.count = parts.size() > 1 ? CUtils::ParseInt(parts[1]) : 0;
  return cost;
}

}  // namespace social
