/*
 * Maps leader buff type numbers to functions that change a unit. Shared builds the table on first
 * use, and Apply looks up the number and runs its function. Some effects change the unit at once;
 * others queue callbacks in its delegateOneTimeBuff, which act only when that list is run.
 */
#include "battle/unit/LeaderBuffTable.h"

#include "battle/unit/CAIBaseScript.h"
#include "engine/application/Log.h"

LeaderBuffTable& LeaderBuffTable::Shared() {
  static LeaderBuffTable table;
  return table;
}

LeaderBuffTable::LeaderBuffTable() {
  // Leader stat types: the unit's attack, defence, HP or critical chance goes up by the power,
  // a share (0.24 is a quarter less a hundredth), as the hero card's text writes it.
  Register(1, [](CAIBaseScript& u, const LeaderBuffArgs& a) { u.ScaleStats(1.0f + a.fBuffPower, 1.0f, 1.0f); });
  Register(2, [](CAIBaseScript& u, const LeaderBuffArgs& a) { u.ScaleStats(1.0f, 1.0f + a.fBuffPower, 1.0f); });
  Register(3, [](CAIBaseScript& u, const LeaderBuffArgs& a) { u.ScaleStats(1.0f, 1.0f, 1.0f + a.fBuffPower); });
  // Added, not multiplied: a factor of 0.1 with power 0.24 becomes 0.34.
  Register(4, [](CAIBaseScript& u, const LeaderBuffArgs& a) { u.m_heroStat.fCriticalFactor += a.fBuffPower; });
  // Wave buffs: no stat block, sub-rates 0, count 1.
  Register(1090, [](CAIBaseScript& u, const LeaderBuffArgs& a) { u.SetLifeMode(a.fBuffPower, &u, false, true); });
  Register(1196, [](CAIBaseScript& u, const LeaderBuffArgs&) {
    // The callback runs later, so it holds a Ref and checks it instead of keeping the reference u,
    // which could dangle.
    engine::Ref<CAIBaseScript> self(&u);
    u.delegateOneTimeBuff.push_back([self] {
      if (CAIBaseScript* s = self.Get()) s->SetWeakStatus(AttackType::KNOCKBACK);
    });
  });
  Register(1202, [](CAIBaseScript& u, const LeaderBuffArgs&) {
    engine::Ref<CAIBaseScript> self(&u);
    u.delegateOneTimeBuff.push_back([self] {
      if (CAIBaseScript* s = self.Get()) s->DoReflux(7.0f);
    });
  });
  Register(1222, [](CAIBaseScript& u, const LeaderBuffArgs& a) {
    engine::Ref<CAIBaseScript> self(&u);
    // Copied by value because the args are only borrowed for the length of this call.
    const float p = a.fBuffPower;
    u.delegateOneTimeBuff.push_back([self] {
      if (CAIBaseScript* s = self.Get()) s->SetWeakStatus(AttackType::STUN);
    });
    u.delegateOneTimeBuff.push_back([self, p] {
      if (CAIBaseScript* s = self.Get()) s->DoReflux(p);
    });
    u.delegateOneTimeBuff.push_back([self, p] {
      if (CAIBaseScript* s = self.Get()) s->DoOverCostMana(p);
    });
  });
  Register(1224, [](CAIBaseScript& u, const LeaderBuffArgs& a) {
    const UnitType t = u.m_heroStat.nUnitType;
    // Other unit types queue nothing, yet Apply still returns true because the type is registered.
    if (t != UnitType::C && t != UnitType::D && t != UnitType::E) return;
    engine::Ref<CAIBaseScript> self(&u);
    const float f = a.fBuffPower;
    u.delegateOneTimeBuff.push_back([self, f] {
      // Here the power is the whole multiplier: 1.5 means half as much again, where types 1 to 3
      // would need 0.5. It scales the skill power found when the callback runs.
      if (CAIBaseScript* s = self.Get()) s->m_fSkillPower = s->m_fSkillPower * f;
    });
  });
}

// Registering a number again replaces its earlier effect.
void LeaderBuffTable::Register(int nBuffType, Effect effect) { effects_[nBuffType] = std::move(effect); }

bool LeaderBuffTable::Apply(CAIBaseScript& unit, const LeaderBuffArgs& args) const {
  auto it = effects_.find(args.nBuffType);
  if (it == effects_.end()) {
#ifndef NDEBUG
    // Remembers the types already reported, so each unknown one is logged once per run in debug
    // builds.
    static std::map<int, bool> logged;
    if (!logged[args.nBuffType]) {
      logged[args.nBuffType] = true;
      engine::log::Info("leader buff type " + std::to_string(args.nBuffType) + " has no unit effect");
    }
#endif
    return false;
  }
  it->second(unit, args);
  return true;
}
