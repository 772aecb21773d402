// The effects of leader-skill and wave buff types on one unit, keyed by type. The leader stat
// types (1 attack, 2 defence, 3 HP, 4 critical chance) and the wave types (1090, 1196, 1202,
// 1222, 1224) are built in; other leader types are added as their effects are known. The types
// the controller applies side-wide (mana, revivals, potions, ...) have no unit effect. An
// unknown type does nothing.
#pragma once

#include <functional>
#include <map>

class AIInfo;
class CAIBaseScript;

struct LeaderBuffArgs {
  const AIInfo* heroStat = nullptr;  // the lending hero's stat block; null for wave types
  int nBuffType = 0;
  float fBuffPower = 0.0f;
  float fSubBuffRate = 0.0f;
  int nCount = 0;
  float fSubBuffRate2 = 0.0f;
};

class LeaderBuffTable {
 public:
  using Effect = std::function<void(CAIBaseScript& unit, const LeaderBuffArgs& args)>;

  // The table every unit uses: the wave types, plus whatever was registered.
  static LeaderBuffTable& Shared();

  void Register(int nBuffType, Effect effect);
  // Runs the type's effect; false (and nothing done) for an unknown type.
  bool Apply(CAIBaseScript& unit, const LeaderBuffArgs& args) const;
  bool Has(int nBuffType) const { return effects_.count(nBuffType) != 0; }

 private:
  LeaderBuffTable();
  std::map<int, Effect> effects_;
};
