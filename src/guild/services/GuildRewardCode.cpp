/*
 * Turns a reward code into a plain description of what to draw, touching no widget. The rule table
 * decides the kind from the code's beginning, and the switch then picks icon, width and count from
 * the fields split at "_". A kind without a case returns the default look, whose source NONE tells
 * the caller to draw nothing.
 */
#include "guild/services/GuildRewardCode.h"

#include <array>
#include <vector>

#include "data/rules/RewardCode.h"
#include "engine/ui/Format.h"
#include "gameui/popups/RewardCodeIcons.h"

namespace guild {
namespace {

// The popup's reading of a code's kind: the first row whose beginning matches applies.
constexpr RewardCodeRule kRules[] = {
    {"C", RewardKind::COIN},       {"JGACHA", RewardKind::PIECE_GACHA},
    {"GACHA", RewardKind::GACHA},  {"OP", RewardKind::OPTION_PACK},
    {"G", RewardKind::GEM},        {"F", RewardKind::FRIENDSHIP},
    {"J", RewardKind::HERO_PIECE}, {"P", RewardKind::ITEM},
};

// A field the code lacks reads as empty text, so a coin code without a count shows a bare "x".
std::string FieldOf(const std::vector<std::string>& fields, std::size_t i) {
  return i < fields.size() ? fields[i] : std::string();
}

std::string GachaIcon(const std::string& kind) {
  return kind == "5" ? "item_thumbnail_96" : kind == "4" ? "item_thumbnail_99" : "00_hero_icon";
}

// Kinds not named here, a missing one included, get the plain pack icon.
std::string PackIcon(const std::string& kind) {
  if (kind == "1") return "item_cardpack_p";
  if (kind == "2") return "item_cardpack46";
  if (kind == "15") return "item_cardpack15";
  return "item_cardpack";
}

}  // namespace

GuildRewardLook ReadGuildReward(const std::string& code) {
  GuildRewardLook look;
  const RewardCode parsed = RewardCode::Parse(code, kRules);
  const std::vector<std::string> fields = rewardicons::Parts(code);
  auto misc = [&](std::string icon, int width, std::size_t countField) {
    look.source = GuildRewardLook::Source::MISC;
    look.icon = std::move(icon);
    look.width = width;
    look.count = engine::ui::Format("x{0}", FieldOf(fields, countField));
  };
  switch (parsed.kind) {
    case RewardKind::COIN: misc("coin", 82, 1); break;
    case RewardKind::PIECE_GACHA: misc("item_piece", 82, 1); break;
    // Field 1 is the draw's kind and the count moves to field 2: "GACHA_5_2" splits into "ACHA",
    // "5", "2" and gives "item_thumbnail_96" with "x2".
    case RewardKind::GACHA: misc(GachaIcon(FieldOf(fields, 1)), 82, 2); break;
    case RewardKind::OPTION_PACK: misc(PackIcon(FieldOf(fields, 1)), 70, 2); break;
    case RewardKind::GEM: misc("gem", 100, 1); break;
    case RewardKind::FRIENDSHIP: misc("heart", 100, 1); break;
    case RewardKind::HERO_PIECE:
    case RewardKind::ITEM:
      // The thumbnail of the number in field 0; no count is shown.
      look.source = parsed.kind == RewardKind::ITEM ? GuildRewardLook::Source::ITEM : GuildRewardLook::Source::HERO;
      look.id = static_cast<int>(parsed.id);
      look.width = 100;
      break;
    default: break;
  }
  return look;
}

}  // namespace guild
