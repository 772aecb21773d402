// The VIP table of the client (points per level, the display rows of the VIP popup and the
// hero rewards per level) and the player's VIP bonus readings. A scene-object singleton kept
// across scenes; the VIP popup, shop, training screens and bonus labels ask it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/base/CSingletonGameObj.h"
#include "data/tables/OrderedMap.h"

enum class VIPBonusType : int {
  TRAINING_LEVEL_UP = 1,
  TRAINING_BOOSTER_2 = 2,
  TRAINING_BOOSTER_3 = 3,
  TRAINING_BOOSTER_5 = 4,
  TRAINING_BOOSTER_10 = 5,
  QUICK_PASS = 6,
  WHISTLE = 7,
  STAMINA = 8,
  INVENTORY = 9,
  BLACKMARKET_REFRESH = 10,
  DUNGEON_EXP = 11,
  DUNGEON_COIN = 12,
  PVP = 13,
  INFINITY_COIN = 14,
  HERO_SELL = 15,
  TRAINING_BOOSTER_LOBBY = 16,
  HERO_GIFT = 17,
};

class CVIPManager : public CSingletonGameObj<CVIPManager> {
  ENGINE_COMPONENT(CVIPManager, CSingletonGameObj<CVIPManager>)

 public:
  int GetLevel() const;
  int GetPoint() const;
  int GetMaxLevel() const { return static_cast<int>(m_nPoint.size()); }
  // Points required for a VIP level 1 to 20; 0 outside.
  int GetRequirePointByLevel(int level) const;
  int GetPointByLevel(int level) const { return GetRequirePointByLevel(level); }
  float GetBonus(VIPBonusType type) const;
  bool IsFree(VIPBonusType type) const { return GetBonus(type) > 0.0f; }
  std::string GetBonusByString(VIPBonusType type) const;

  // Display row 1 to 31 -> its value at VIP levels 1 to 20 (-1: nothing at that level).
  OrderedMap<int, std::array<int, 20>> m_dicValue;
  // VIP level -> that level's hero rewards as reward codes.
  OrderedMap<int, std::vector<std::string>> m_dicHeroValue;
  std::array<int, 20> m_nPoint{};

 protected:
  void Awake() override;

 private:
  void FillTables();
};
