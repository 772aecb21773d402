// The asset kinds of every lookup; the name of each is also the folder of the built-in
// resources searched when no loaded bundle has the asset.
#pragma once

#include <string_view>

enum class ASSETPATH {
  ZLDATA = 0,
  SOUND_UI = 1,
  SOUND_SFX = 2,
  SOUND_SKILL = 3,
  SOUND_BGM = 4,
  HERO_ASSET = 5,
  STAGE = 6,
  EFFECT_COMMON = 7,
  EFFECT_SKILL = 8,
  EFFECT_WEAPON = 9,
  TEXTURE = 10,
  TEXTURE_MAP = 11,
  ATLAS = 12,
  UI = 13,
  NPC = 14,
  HERO = 15,
  FONT = 16,
  HERO_IMAGE = 17,
  EVENT_UI = 18,
  NONE = 19,
};

// The folder name of a kind; empty for NONE.
std::string_view AssetPathName(ASSETPATH path);
