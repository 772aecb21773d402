/*
 * Turns an asset kind into its folder name by indexing a table in the order of the enum, with an
 * empty view for NONE and for values past the table.
 */
#include "core/assets/ASSETPATH.h"

#include <array>

std::string_view AssetPathName(ASSETPATH path) {
  static constexpr std::array<std::string_view, 20> kNames = {
      "ZLDATA",     "SOUND_UI",    "SOUND_SFX",     "SOUND_SKILL",  "SOUND_BGM",
      "HERO_ASSET", "STAGE",       "EFFECT_COMMON", "EFFECT_SKILL", "EFFECT_WEAPON",
      "TEXTURE",    "TEXTURE_MAP", "ATLAS",         "UI",           "NPC",
      "HERO",       "FONT",        "HERO_IMAGE",    "EVENT_UI",     ""};
  const auto i = static_cast<std::size_t>(path);
  return i < kNames.size() ? kNames[i] : std::string_view();
}
