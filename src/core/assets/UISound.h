// The sound ids of the interface (UISound) and of the battles (SFXSound), with the clip name
// of each; the sound manager loads the clips by these names.
#pragma once

#include <array>

// The values run from CLICK at 0 to SKILL_BLITZ at 49 and match the positions in kUISoundClips. An
// id added or moved here needs the same change at the same place there; one inserted in the middle
// of this list alone would shift the later ids onto their neighbours' clips.
enum class UISound {
  CLICK, CLOSE, FUSION, FUSION_SUCCESS, FUSION_FAIL, EVOLUTION_SUCCESS, HERO_SET, GACHA_TOUCH, GACHA_RESULT,
  GACHA_RESULT_1, GACHA_RESULT_2, GACHA_RESULT_3, STAMP, BATTLE_START, BATTLE_BOSS, WALL_SPIN, GO_WORLDMAP,
  BATTLE_WIN, BATTLE_LOSE, REWARD_CLICK, REWARD_CLICK_BOMB, LEVEL_UP, ALERT, SKILL_READY, POINT, DOOR_OPEN,
  TRAINING_COMPLETE, TRAINING_CANCEL, TRAINING_RESULT, TRAINING_START, TRAINING_UPGRADE, TRAINING_GREAT,
  TRAINING_PERFECT, OPTION_OPEN, PVP_SEARCH, PVP_START, PVP_SOULSTONE, PVP_COIN, CHAPTER_OPEN_DOT,
  LOBBY_TESSAR_CLICK, HERO_SELL, DROP_HERO1, DROP_HERO2, DROP_HERO3, DROP_HERO4, GET_HP_POTION, SELL_RESULT,
  CHAPTER_OPEN, SKILL_GREAT, SKILL_BLITZ,
};

// Kept in step with kSFXSoundClips, from SWORD_ATTACK at 0 to SPECIAL_SKILL at 19. The F_ ids pair
// with the clips that have "_f_" in their name: F_HERO_DEAD_1 is 8, "Vo_Hero_dead_f_1".
enum class SFXSound {
  SWORD_ATTACK, BOW_SHOT, BOW_ATTACK, MAGIC_SHOT, MAGIC_ATTACK, CRITICAL, HERO_DEAD_1, HERO_DEAD_2, F_HERO_DEAD_1,
  F_HERO_DEAD_2, ENEMY_DEAD_1, ENEMY_DEAD_2, F_ENEMY_DEAD_1, F_ENEMY_DEAD_2, HERO_ATTACK_1, HERO_ATTACK_2,
  F_HERO_ATTACK_1, F_HERO_ATTACK_2, SKILL, SPECIAL_SKILL,
};

// Names pair with ids by position: GACHA_RESULT_1 is 9, and entry 9 is "UI_Slot_result". The size
// is written out, so a surplus name does not compile, but a forgotten one leaves a null pointer at
// the end.
inline constexpr std::array<const char*, 50> kUISoundClips = {
    "UI_Main", "UI_Close", "UI_Enchant_Cast", "UI_Enchant_succes", "UI_Enchant_Fail", "UI_Evolution",
    "UI_Hero_set", "Sfx_Gacha", "Sfx_Gacha_open", "UI_Slot_result", "UI_Slot_result_2", "UI_Slot_result_3",
    "UI_Stamp", "UI_Battle_start", "Sfx_Boss", "Sfx_Stone_gate", "Sfx_Entrance", "Sfx_Win", "Sfx_Lose",
    "Sfx_Result", "Sfx_Skull", "Sfx_Level_up", "Sfx_Notice", "Sfx_Cool_time_end", "Sfx_Point", "Sfx_Stone",
    "UI_Training_Complete", "UI_Training_Cancel", "UI_Training_Exp_Result", "UI_Training_Start",
    "UI_Training_Upgrade", "UI_Great", "UI_Perfect", "UI_Option_open", "Sfx_VS_mode", "UI_PVP_Start",
    "UI_SoulStone", "UI_Coin", "UI_Chapter_Open_Dot", "UI_Lobby_Tessar", "UI_Sell_Hero", "UI_Drop_Hero1",
    "UI_Drop_Hero2", "UI_Drop_Hero3", "UI_Drop_Hero4", "Sfx_GetHP", "UI_Sell_Result", "UI_Chapter_Open",
    "Sfx_Effect_Great", "Sfx_Effect_Blitz",
};

// Same pairing as above, for SFXSound: CRITICAL is 5, "Sfx_Critical_impact".
inline constexpr std::array<const char*, 20> kSFXSoundClips = {
    "Sfx_Sword_impact", "Sfx_Bow_shot", "Sfx_Bow_impact", "Sfx_Magic_shot", "Sfx_Magic_impact",
    "Sfx_Critical_impact", "Vo_Hero_dead_1", "Vo_Hero_dead_2", "Vo_Hero_dead_f_1", "Vo_Hero_dead_f_2",
    "Vo_Enemy_dead_1", "Vo_Enemy_dead_2", "Vo_Enemy_dead_f_1", "Vo_Enemy_dead_f_2", "Vo_Hero_Atk_1",
    "Vo_Hero_Atk_2", "Vo_Hero_Atk_f_1", "Vo_Hero_Atk_f_2", "Sfx_Skill_cast", "Sfx_Special_cast",
};
