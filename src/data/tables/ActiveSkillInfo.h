// One row of the active-skill table: powers per skill level, cooldowns, mana, effects and
// sounds. Shared by reference from CGameData with the battle hero records and the skill code.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/tables/SkillType.h"

class ActiveSkillInfo {
 public:
  std::int32_t nSkillId = 0;
  std::array<float, 32> fSkillPowers{};     // power at skill level n is entry n - 1
  std::array<float, 32> fSkillSubPowers{};  // powers of the companion row (id + 10000), else zeros
  std::array<float, 5> fSkillSubValues{};
  float fCoolTime = 0;       // cooldown for the player's units
  float fEnemyCoolTime = 0;  // cooldown for enemy units
  std::int32_t nSkillMana = 0;
  float fMaxPower = 0;
  float fMaxSubPower = 0;  // cap of the companion row, else 0
  std::int32_t nBritzSpeed = 0;
  SkillType nSkillType = SkillType::NONE;
  std::string strSkillEffect1;
  std::string strSkillEffect2;
  std::string strSkillEffect3;
  std::string strSkillEffect4;
  std::array<float, 2> fShakePowers{};
  std::string strSound;
  std::string strSoundSub;
  bool isPerfectSkill = false;
};
