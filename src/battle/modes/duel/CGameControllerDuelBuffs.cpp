// The start-up buffs of the two-sided battles: option-card and transcendence mana of both
// pools, both leaders' side-wide effects (the defender's mirror the player's: each leader
// weakens the other side), each unit's leader buff from its side's leader record, and the
// opening effects put on both sides. All arithmetic is in single precision in the order
// written; a share added to an int is cut toward zero.
#include "battle/modes/duel/CGameControllerDuelBase.h"

#include "data/game/CGameManager.h"
#include "data/rules/LeaderSkillRules.h"
#include "data/tables/LeaderSkillInfo.h"

namespace {

// Turns option cards, transcendence and leader skills into changes of each side's mana maximum,
// mana interval and battle factors. The passes work in place on the same pool members, so each one
// scales what the pass before it left, and running one twice applies it twice. SetTotalBuff only
// records the weakening factors and flags; SetWaveBuff later reads them and puts them on the
// units, so it has to run after SetTotalBuff and once both unit arrays are filled. StatBuffFrom
// works per unit instead, from the first record of the unit's own side.
int Trunc(float v) { return static_cast<int>(v); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Option cards and transcendence

void CGameControllerDuelBase::AddOptionMana(const std::vector<HeroInfo>& heroes, bool isTeam) {
  float fMaxMana = 0.0f, fManaTimer = 0.0f;
  for (const HeroInfo& h : heroes)
    for (int option : {h.nOption1, h.nOption2, h.nOption3, h.nOption4})
      SetOptionBuff(h, option, h.nLevel, fMaxMana, fManaTimer);
  int& maxMana = isTeam ? m_nMaxMana : m_nMaxManaDefender;
  float& timer = isTeam ? m_fManaTimer : m_fManaTimerDefender;
  // The summed share is applied once, so cards add up instead of compounding. A sum of 0.5 on a
  // maximum of 101 adds Trunc(50.5) = 50 and gives 151.
  maxMana += Trunc(fMaxMana * static_cast<float>(maxMana));
  // A sum of 0.25 turns an interval of 1.0 s into 0.75 s. No lower bound is kept here;
  // DuelManaStep clamps the interval when it uses it.
  timer = timer * (1.0f - fManaTimer);
}

void CGameControllerDuelBase::SetTotalOption() {
  AddOptionMana(TeamRecords(), true);
  AddOptionMana(DefenderRecords(), false);
}

void CGameControllerDuelBase::SetTotalEnemyOption() { AddOptionMana(DefenderRecords(), false); }

void CGameControllerDuelBase::AddTransMana(bool isTeam, bool withInterval) {
  int& maxMana = isTeam ? m_nMaxMana : m_nMaxManaDefender;
  float& timer = isTeam ? m_fManaTimer : m_fManaTimerDefender;
  // Unlike the option cards, nothing is summed first: the pool goes to TransBuffMana unit by unit.
  // Entries without a live unit or a record are passed over.
  for (const auto& r : isTeam ? m_objMyHeros : m_objEnemyHeros)
    if (const CAIBaseScript* u = r.Get(); u && u->m_heroData)
      TransBuffMana(*u->m_heroData, maxMana, timer, withInterval);
}

void CGameControllerDuelBase::SetHeroTransBuff() {
  AddTransMana(true, true);
  AddTransMana(false, true);
}

// ---------------------------------------------------------------------------------------------
// Side-wide leader effects

void CGameControllerDuelBase::ApplyLeaderSkill(CAIBaseScript& leaderUnit, bool isTeam, bool isHelper, float& m,
                                               float& c, float& d) {
  CAIBaseScript* leader = &leaderUnit;
  if (!leader->m_heroData) return;
  const HeroInfo& h = *leader->m_heroData;
  const LeaderSkillInfo* s = h.leaderSkillInfo.get();
  // Targets 0 and 100 are the side-wide ones. StatBuffFrom turns away only target 0, so a skill
  // with target 100 can act in both passes.
  if (!s || s->nSkillId == 0 || (s->nSkillTarget != 0 && s->nSkillTarget != 100)) return;
  const int type = s->nSkillType;
  if (!TotalBuffKnows(type)) return;
  const float power = LeaderSkillPower(h);
  const float sub = s->fSubSkillRate;
  // Each side's own fields, and the factors by which it weakens the other side.
  int& maxMana = isTeam ? m_nMaxMana : m_nMaxManaDefender;
  float& timer = isTeam ? m_fManaTimer : m_fManaTimerDefender;
  float& buff213 = isTeam ? m_fLeaderBuff213 : m_fLeaderBuff213Defender;
  switch (type) {
    case 8:
      if (isTeam) {
        // My side's shares are only gathered here and applied at the end of SetTotalBuff. A leader
        // and a helper of power 25 each bring m to 0.5, while c is set rather than added, so the
        // interval is halved only once.
        m += power * 0.01f;
        c = 0.5f;
      } else {
        const float n = static_cast<float>(CGameManager::Instance().m_defenderInfoData.nMana);
        // The defender's gain is measured on the stored nMana, not on the current maximum, and is
        // added at once. Power 50, sub rate 0.5 and nMana 101 give Trunc(25.25) = 25.
        maxMana += Trunc(power * 0.01f * sub * n);
        d = 0.5f;
      }
      break;
    case 14:
    case 79: (isTeam ? m_nRevival : m_nRevivalDefender) += 1; break;
    case 20:
    case 121:
    case 193: (isTeam ? m_isFury : m_isFuryDefender) = true; break;
    case 27: {
      AIInfo& stat = leader->m_heroStat;
      // This changes the leader's own live stat block, which StatBuffFrom also reads, so unit
      // buffs set afterwards start from the raised figures. SetHPMax comes after nHP has grown so
      // that the refill counts the added life.
      stat.nAttack += Trunc(power * 0.01f * static_cast<float>(stat.nAttack));
      stat.nHP += Trunc(power * 0.01f * static_cast<float>(stat.nHP));
      leader->SetHPMax(1.0f);
      if (isHelper) m_isBlockHPItem = true;
      break;
    }
    case 28: (isHelper ? m_nHelperRevival : isTeam ? m_nLeaderRevival : m_nLeaderRevivalDefender) = 2; break;
    case 32: (isTeam ? m_fLeaderBuff32 : m_fLeaderBuff32Defender) = static_cast<float>(Trunc(power)); break;
    // The target is crossed: my leader lowers the enemy's factor and the defender's leader lowers
    // mine. It multiplies, so a leader and a helper with this type bring 1.0 down to 0.7225.
    case 90: (isTeam ? m_fEnemyWeakHPFactor : m_fTeamWeakHPFactor) *= 0.85f; break;
    case 97:
    // Applied to the side's interval immediately, not through c or d. Power 50 with a sub rate of
    // 0.5 turns 1.0 s into 0.75 s.
    case 229: timer = timer * (1.0f - power * 0.01f * sub); break;
    case 187: (isTeam ? m_fLeaderBuff187 : m_fLeaderBuff187Defender) = power; break;
    case 196:
    case 221: (isTeam ? m_nEnemyWeakStatusFactor : m_nTeamWeakStatusFactor) = 1; break;
    case 202: (isTeam ? m_nEnemyLBuffStatusFactor202 : m_nTeamLBuffStatusFactor202) = 1; break;
    case 209: (isTeam ? m_fLeaderBuff209 : m_fLeaderBuff209Defender) = power * sub * 0.01f; break;
    case 213: buff213 = 5.0f; break;
    case 222: (isTeam ? m_fLeaderBuff222 : m_fLeaderBuff222Defender) = power; break;
    case 224: m_fLeaderBuff224 = 0.5f; break;  // one value for both sides
    case 225:
      // Only raises the value, so the 5.0 of type 213 survives whichever of leader and helper
      // comes first.
      if (buff213 < 3.0f) buff213 = 3.0f;
      break;
    default: break;
  }
}

void CGameControllerDuelBase::SetTotalBuff() {
  float m = 0.0f, c = 0.0f, d = 0.0f;
  // My leader is the first unit of my array, the defender's the first of the enemy list.
  if (CAIBaseScript* leader = m_objMyHeros.empty() ? nullptr : m_objMyHeros.front().Get())
    ApplyLeaderSkill(*leader, true, false, m, c, d);
  if (CAIBaseScript* helper = TotalBuffHelper()) ApplyLeaderSkill(*helper, true, true, m, c, d);
  if (TotalBuffDefenderSide())
    if (CAIBaseScript* leader = m_objListEnemy.empty() ? nullptr : m_objListEnemy.front().Get())
      ApplyLeaderSkill(*leader, false, false, m, c, d);
  // The gathered shares are applied after both my leader and the helper have added theirs, so the
  // two are parts of the same maximum and do not compound.
  m_nMaxMana += Trunc(m * static_cast<float>(m_nMaxMana));
  m_fManaTimer = m_fManaTimer * (1.0f - c);
  if (TotalBuffDefenderSide()) m_fManaTimerDefender = m_fManaTimerDefender * (1.0f - d);
}

// ---------------------------------------------------------------------------------------------
// Per-unit leader buffs

void CGameControllerDuelBase::StatBuffFrom(const std::vector<HeroInfo>& records, const CAIBaseScript* leaderUnit,
                                           CAIBaseScript& heroScript) {
  if (records.empty() || !heroScript.m_heroData) return;
  const HeroInfo& leader = records.front();
  const LeaderSkillInfo* s = leader.leaderSkillInfo.get();
  if (!s || s->nSkillId == 0 || s->nSkillTarget == 0) return;
  // The count says how strongly this unit matches the target within the side's records; below 1 it
  // gets no buff, otherwise the count is passed on with the skill.
  const int count = CheckSkillTarget(s->nSkillTarget, *heroScript.m_heroData, records);
  if (count < 1) return;
  // The live stat block of the side's first unit; the record itself while that unit is not
  // there yet.
  const AIInfo* stat = leaderUnit ? &leaderUnit->m_heroStat : &leader;
  heroScript.SetLeaderSkillBuff(stat, s->nSkillType, LeaderSkillPower(leader), s->fSubSkillRate, count,
                                s->fSubSkillRate2);
}

void CGameControllerDuelBase::SetStatBuff(CAIBaseScript& heroScript) {
  StatBuffFrom(TeamRecords(), m_objMyHeros.empty() ? nullptr : m_objMyHeros.front().Get(), heroScript);
}

void CGameControllerDuelBase::SetStatBuffEnemy(CAIBaseScript& heroScript) {
  StatBuffFrom(DefenderRecords(), m_objEnemyHeros.empty() ? nullptr : m_objEnemyHeros.front().Get(), heroScript);
}

// ---------------------------------------------------------------------------------------------
// Opening effects

void CGameControllerDuelBase::SetWaveBuff() {
  // The opening effects go through the same entry as leader skills, but with no leader stat block
  // and a count of 1. Their types are the leader types plus 1000: type 90 arrives as 1090, type
  // 202 as 1202.
  auto each = [](const std::vector<engine::Ref<CAIBaseScript>>& list, int type, float power) {
    for (const auto& r : list)
      if (CAIBaseScript* u = r.Get()) u->SetLeaderSkillBuff(nullptr, type, power, 0.0f, 1, 0.0f);
  };
  // The weak factors are named after the side that suffers them, so each goes to its own side's
  // units. A factor still at 1 or a flag still at 0 means no leader set it, and the step is
  // skipped.
  if (m_fTeamWeakHPFactor < 1.0f) each(m_objMyHeros, 1090, m_fTeamWeakHPFactor);
  if (m_fEnemyWeakHPFactor < 1.0f) each(m_objEnemyHeros, 1090, m_fEnemyWeakHPFactor);
  if (m_nTeamWeakStatusFactor > 0) each(m_objMyHeros, 1196, 0.0f);
  if (m_nEnemyWeakStatusFactor > 0) each(m_objEnemyHeros, 1196, 0.0f);
  if (m_nTeamLBuffStatusFactor202 > 0) each(m_objMyHeros, 1202, 0.0f);
  if (m_nEnemyLBuffStatusFactor202 > 0) each(m_objEnemyHeros, 1202, 0.0f);
  // This value is named after the side whose leader owns it, so here the sides are swapped: the
  // defender's value lands on my units and mine on the defender's.
  if (m_fLeaderBuff222Defender > 0.0f) each(m_objMyHeros, 1222, m_fLeaderBuff222Defender);
  if (m_fLeaderBuff222 > 0.0f) each(m_objEnemyHeros, 1222, m_fLeaderBuff222);
  if (const float f = WaveBuff224Factor(); f > 0.0f) {
    each(m_objMyHeros, 1224, f);
    each(m_objEnemyHeros, 1224, f);
  }
}
