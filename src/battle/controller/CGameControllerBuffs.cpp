// The battle buffs worked out at set-up: the mana pool and its refill from option cards,
// transcendence and the leader skills, the side-wide leader-skill effects kept on the
// controller, each team unit's leader skills, the wave buffs, the chapter bonus heroes and the
// luck bonus. Products of a float and an int added to an int are cut toward zero first.
#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include "battle/controller/CGameController.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/LeaderSkillRules.h"
#include "engine/random/Random.h"

namespace {

const std::vector<HeroInfo>& Team() { return CGameManager::Instance().m_playerInfoData.heroList; }
const std::vector<HeroInfo>& Helpers() { return CGameManager::Instance().m_playerInfoData.friendList; }
// A helper's leader skill counts only when a friend is listed and the helper type is not 0. The
// list alone is not enough, so callers ask this before touching the helper's skill; option cards
// do not ask it.
bool HelperLends() { return !Helpers().empty() && CUserData::Instance().userInfoData.helperInfo.nHelperType != 0; }

float Power(const HeroInfo& h) { return LeaderSkillPower(h); }

// Ids come in blocks of 100 with both ends included: first 30300 covers 30300 to 30399.
bool InRange(int id, int first) { return id >= first && id <= first + 99; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mana from option cards and transcendence

void CGameController::SetOptionBuff(const HeroInfo& heroInfo, int nOptionId, int nLevel, float& fMaxMana,
                                    float& fManaTimer) {
  // Ids in the 47000, 47100 and 47200 blocks stand for the hero's own option 1, 2 or 3, so that
  // option counts once more. The swap happens once: if the option found is itself from one of
  // these blocks, it matches no branch below and adds nothing.
  int id = nOptionId;
  if (InRange(id, 47000)) id = heroInfo.nOption1;
  else if (InRange(id, 47100)) id = heroInfo.nOption2;
  else if (InRange(id, 47200)) id = heroInfo.nOption3;
  // 0 is an empty option slot, also when it was reached through the swap above.
  if (id == 0) return;
  const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(id);
  if (!row || !*row) return;
  const float power = (*row)->fRealPowers, sub = (*row)->fRealSubPowers;
  const bool awar = m_currentStageInfo && m_currentStageInfo->nStageType == StageType::AWAR;
  // The level matters only to the 44700 and 45000 blocks, which grant their power per hero level;
  // the other blocks give a flat share.
  const float level = static_cast<float>(nLevel);
  if (InRange(id, 30300) || InRange(id, 42600)) {
    // On AWAR stages the refill share is dropped here, while the pool share is still summed and
    // left out later by SetTotalOption.
    if (!awar) fManaTimer += power;
  } else if (InRange(id, 30400) || InRange(id, 42000) || InRange(id, 46200)) {
    fMaxMana += power;
  } else if (InRange(id, 31400)) {
    fMaxMana += sub;
  } else if (InRange(id, 44700)) {
    fMaxMana += power * level;
  } else if (InRange(id, 45000)) {
    if (!awar) fManaTimer += power * level;
  }
}

void CGameController::SetTotalOption() {
  // Shares are summed over all cards before either is applied, so cards add up instead of
  // compounding: two pool cards of 0.25 turn 100 mana into 150, and two refill cards of 0.25 turn
  // an interval of 0.7 into 0.35. The pool must already hold its base size, and a second call
  // would apply the shares again.
  float fMaxMana = 0.0f, fManaTimer = 0.0f;
  auto add = [&](const HeroInfo& h) {
    for (int option : {h.nOption1, h.nOption2, h.nOption3, h.nOption4})
      SetOptionBuff(h, option, h.nLevel, fMaxMana, fManaTimer);
  };
  for (const HeroInfo& h : Team()) add(h);
  // Helpers' cards count whatever the helper type is, unlike their leader skill.
  for (const HeroInfo& h : Helpers()) add(h);
  const bool awar = m_currentStageInfo && m_currentStageInfo->nStageType == StageType::AWAR;
  // The gain is cut before it is added: a share of 0.25 on a pool of 50 gives 12, so 62.
  if (!awar) m_nMaxMana += static_cast<int>(fMaxMana * static_cast<float>(m_nMaxMana));
  m_fManaTimer = m_fManaTimer * (1.0f - fManaTimer);
}

void CGameController::TransBuffMana(const HeroInfo& h, int& nMaxMana, float& fManaTimer, bool withInterval) {
  // Below 7 fusions no transcendence entry is in force, whatever the list holds.
  if (h.nFusionCount < 7 || h.listTransBuff.empty()) return;
  // The fusions beyond the rarity tell how many entries count, from the front of the list: 8
  // fusions at rarity 5 read the first three.
  for (int j = 0; j < h.nFusionCount - h.nRarity && static_cast<std::size_t>(j) < h.listTransBuff.size(); ++j) {
    const std::string& entry = h.listTransBuff[static_cast<std::size_t>(j)];
    const std::size_t at = entry.find('_');
    if (at == std::string::npos) continue;
    const int type = CUtils::ParseInt(entry.substr(0, at));
    const float value = CUtils::ParseFloat(entry.substr(at + 1));
    // Entries compound, since each works on the value the one before left: two of "35_0.5" take a
    // pool of 100 to 150 and then 225.
    if (type == 35) nMaxMana += static_cast<int>(value * static_cast<float>(nMaxMana));
    else if (type == 19 && withInterval) fManaTimer = fManaTimer * (1.0f - value);
  }
}

// Reads the units on the field rather than the account's lists, so the team must have been created
// first; empty references and units without hero data are passed over.
void CGameController::SetHeroTransBuff() {
  for (const auto& r : m_objMyHeros)
    if (const CAIBaseScript* u = r.Get(); u && u->m_heroData) TransBuffMana(*u->m_heroData, m_nMaxMana, m_fManaTimer);
}

// ---------------------------------------------------------------------------------------------
// Side-wide leader-skill effects

namespace {

// What one table entry works with: p is the skill's power, s its sub rate. M and T refer to
// SetTotalBuff's locals, which collect the pool and refill shares of leader and helper until both
// have been applied.
struct TotalBuffArgs {
  CGameController& c;
  bool isHelper;
  float p, s;
  float& M;
  float& T;
};

using TotalBuffEffect = std::function<void(TotalBuffArgs&)>;

// Effects by leader skill type, built on the first call and then shared. The entries capture
// nothing and reach the controller through their arguments, so one table serves any battle. The
// leader's effect runs before the helper's: entries that add or multiply stack, while for those
// that plainly assign the helper's value stays.
const std::map<int, TotalBuffEffect>& TotalBuffTable() {
  static const std::map<int, TotalBuffEffect> table = [] {
    std::map<int, TotalBuffEffect> t;
    t[7] = [](TotalBuffArgs& a) { a.c.m_fHPItemFactor += a.p * 0.01f; };
    // The pool share adds up, but the refill share is set: leader and helper both at power 20 give
    // 0.4 more pool, yet the interval is halved only once.
    t[8] = [](TotalBuffArgs& a) {
      a.M += a.p * 0.01f;
      a.T = 0.5f;
    };
    t[11] = [](TotalBuffArgs& a) { a.c.m_nLeaderSkill = 11; };
    t[14] = t[79] = [](TotalBuffArgs& a) { a.c.m_nRevival += 1; };
    t[15] = [](TotalBuffArgs& a) { a.c.m_isBossFullCharging = true; };
    t[20] = t[121] = t[193] = [](TotalBuffArgs& a) { a.c.m_isFury = true; };
    t[24] = [](TotalBuffArgs& a) { a.c.m_nBonusHPItem += static_cast<int>(a.p); };
    // Works only as a helper's skill; on a leader it does nothing. It changes the last unit's own
    // stats, with power 50 adding half of attack and HP, so the maximum is set again after the new
    // HP. HP items are blocked only once the helper unit was found.
    t[27] = [](TotalBuffArgs& a) {
      if (!a.isHelper || a.c.m_objMyHeros.empty()) return;
      CAIBaseScript* helper = a.c.m_objMyHeros.back().Get();
      if (!helper) return;
      AIInfo& stat = helper->m_heroStat;
      stat.nAttack += static_cast<int>(a.p * 0.01f * static_cast<float>(stat.nAttack));
      stat.nHP += static_cast<int>(a.p * 0.01f * static_cast<float>(stat.nHP));
      helper->SetHPMax(1.0f);
      a.c.m_isBlockHPItem = true;
    };
    // Assigned to separate counters, so a leader and a helper with this skill do not share or
    // overwrite their two revivals.
    t[28] = [](TotalBuffArgs& a) { (a.isHelper ? a.c.m_nHelperRevival : a.c.m_nLeaderRevival) = 2; };
    t[32] = [](TotalBuffArgs& a) { a.c.m_fLeaderBuff32 = static_cast<float>(static_cast<int>(a.p)); };
    // The skill's power is not used. Leader and helper together give 0.85 * 0.85 = 0.7225, and
    // SetWaveBuff hands the factor to the enemies once it is below 1.
    t[90] = [](TotalBuffArgs& a) { a.c.m_fEnemyWeakHPFactor *= 0.85f; };
    // Shortens the interval at once instead of going through T: power 20 at sub rate 0.5 takes 0.7
    // to 0.63. A T gathered from type 8 is then applied on top of that.
    t[97] = t[229] = [](TotalBuffArgs& a) { a.c.m_fManaTimer = (1.0f - a.p * 0.01f * a.s) * a.c.m_fManaTimer; };
    t[187] = [](TotalBuffArgs& a) { a.c.m_fLeaderBuff187 = a.p; };
    t[196] = t[221] = [](TotalBuffArgs& a) { a.c.m_nEnemyWeakStatusFactor = 1; };
    t[202] = [](TotalBuffArgs& a) { a.c.m_nEnemyLBuffStatusFactor202 = 1; };
    t[209] = [](TotalBuffArgs& a) { a.c.m_fLeaderBuff209 = a.p * a.s * 0.01f; };
    t[213] = [](TotalBuffArgs& a) { a.c.m_fLeaderBuff213 = 5.0f; };
    t[222] = [](TotalBuffArgs& a) { a.c.m_fLeaderBuff222 = a.p; };
    t[224] = [](TotalBuffArgs& a) { a.c.m_fLeaderBuff224 = 0.5f; };
    // Raises the value to 3 but leaves a 5 from type 213 alone, so with one of each the result is
    // 5 in either order.
    t[225] = [](TotalBuffArgs& a) {
      if (a.c.m_fLeaderBuff213 < 3.0f) a.c.m_fLeaderBuff213 = 3.0f;
    };
    return t;
  }();
  return table;
}

}  // namespace

// Applies the side-wide skills of leader and helper. The units must exist, the leader first and
// the helper last in m_objMyHeros, and the mana pool must hold its size, since the share is taken
// from it. SetWaveBuff later reads several of the fields set here.
void CGameController::SetTotalBuff() {
  float M = 0.0f, T = 0.0f;
  auto apply = [&](const CAIBaseScript* unit, bool isHelper) {
    if (!unit || !unit->m_heroData) return;
    const HeroInfo& h = *unit->m_heroData;
    const LeaderSkillInfo* s = h.leaderSkillInfo.get();
    // Target 0 belongs to this method alone. Target 100 passes here and is also given to each unit
    // by SetStatBuff, because CheckSkillTarget answers 1 for it.
    if (!s || s->nSkillId == 0 || (s->nSkillTarget != 0 && s->nSkillTarget != 100)) return;
    const auto& table = TotalBuffTable();
    const auto it = table.find(s->nSkillType);
    if (it == table.end()) return;
    TotalBuffArgs args{*this, isHelper, Power(h), s->fSubSkillRate, M, T};
    it->second(args);
  };
  if (!m_objMyHeros.empty()) apply(m_objMyHeros.front().Get(), false);
  if (HelperLends() && !m_objMyHeros.empty()) apply(m_objMyHeros.back().Get(), true);
  const bool awar = m_currentStageInfo && m_currentStageInfo->nStageType == StageType::AWAR;
  // Only the pool share is withheld on AWAR stages; the refill change below still applies.
  if (!awar) m_nMaxMana += static_cast<int>(M * static_cast<float>(m_nMaxMana));
  // A T of 0.5 halves the interval, for example from 0.7 to 0.35.
  m_fManaTimer = (1.0f - T) * m_fManaTimer;
}

// ---------------------------------------------------------------------------------------------
// Per-unit leader skills

void CGameController::SetStatBuff(CAIBaseScript& heroScript) {
  // Gives one unit the leader's skill and then the helper's, each only if its target rule covers
  // the unit. The leader is the first record of the player's hero list.
  if (!heroScript.m_heroData || Team().empty()) return;
  std::vector<HeroInfo> all = Team();
  // Target rules about the line-up count the helpers too, even when their own leader skill is not
  // lent.
  all.insert(all.end(), Helpers().begin(), Helpers().end());
  const HeroInfo& leader = Team().front();
  const LeaderSkillInfo* ls = leader.leaderSkillInfo.get();
  if (ls && ls->nSkillId != 0 && ls->nSkillTarget != 0) {
    const int count = CheckSkillTarget(ls->nSkillTarget, *heroScript.m_heroData, all);
    // The leader's skill is based on the stats of its unit on the field, with changes already made
    // to them, and falls back to the stored record when there is no unit. The helper's skill below
    // uses the stored record.
    const CAIBaseScript* leaderUnit = m_objMyHeros.empty() ? nullptr : m_objMyHeros.front().Get();
    // The count goes along with the buff, so a target that answers with a number above 1 can pass
    // it on; 0 means the unit is not covered.
    if (count > 0)
      heroScript.SetLeaderSkillBuff(leaderUnit ? &leaderUnit->m_heroStat : &leader, ls->nSkillType, Power(leader),
                                    ls->fSubSkillRate, count, ls->fSubSkillRate2);
  }
  if (!HelperLends()) return;
  const HeroInfo& helper = Helpers().front();
  const LeaderSkillInfo* hs = helper.leaderSkillInfo.get();
  if (!hs) return;
  // Skill 122 does not stack: when both carry it, the helper's is dropped.
  if (ls && ls->nSkillId == 122 && hs->nSkillId == 122) return;
  if (hs->nSkillId == 0 || hs->nSkillTarget == 0) return;
  const int count = CheckSkillTarget(hs->nSkillTarget, *heroScript.m_heroData, all);
  if (count > 0)
    heroScript.SetLeaderSkillBuff(&helper, hs->nSkillType, Power(helper), hs->fSubSkillRate, count, hs->fSubSkillRate2);
}

// Answers 0 when the unit is not covered and 1 when it is, except target 206, which answers with a
// head count. Some targets test the unit itself; others test only the line-up in heroList and so
// give the same answer for each unit of it.
int CGameController::CheckSkillTarget(int nSkillTarget, const HeroInfo& heroInfo,
                                      const std::vector<HeroInfo>& heroList) {
  std::array<int, 8> element{}, kind{};
  int beastkin = 0;
  for (const HeroInfo& h : heroList) {
    const int e = static_cast<int>(h.nProperty);
    if (e >= 0 && e < 5) element[static_cast<std::size_t>(e)] += 1;
    const int k = static_cast<int>(h.nUnitType);
    if (k >= 0 && k < 8) kind[static_cast<std::size_t>(k)] += 1;
    if (h.nUnitSType == UnitSType::BEASTKIN) beastkin += 1;
  }
  // Counts the different elements and kinds present, not the heroes: three heroes of one element
  // and one of another make 2.
  int elements = 0, kinds = 0;
  for (int i = 0; i < 5; ++i) elements += element[static_cast<std::size_t>(i)] > 0 ? 1 : 0;
  for (int n : kind) kinds += n > 0 ? 1 : 0;
  // Counts heroes, not different ids, so two heroes with the same listed base id are enough for a
  // rule that needs two.
  auto countBase = [&heroList](std::initializer_list<int> ids) {
    int n = 0;
    for (const HeroInfo& h : heroList)
      if (std::find(ids.begin(), ids.end(), h.nBaseHeroId) != ids.end()) ++n;
    return n;
  };
  const Properties p = heroInfo.nProperty;
  const UnitType t = heroInfo.nUnitType;
  auto is = [t](std::initializer_list<UnitType> ts) { return std::find(ts.begin(), ts.end(), t) != ts.end(); };
  auto b = [](bool v) { return v ? 1 : 0; };
  auto el = [&element](Properties e) { return element[static_cast<std::size_t>(e)]; };
  switch (nSkillTarget) {
    case 1:
    case 100: return 1;
    case 2: return b(p == Properties::F);
    case 3: return b(p == Properties::W);
    case 4: return b(p == Properties::T);
    case 5: return b(is({UnitType::A}));
    case 6: return b(is({UnitType::B}));
    case 7: return b(is({UnitType::C}));
    case 8: return b(is({UnitType::D, UnitType::E}));
    case 9: return b(is({UnitType::A, UnitType::B}));
    case 10: return b(is({UnitType::B, UnitType::C}));
    case 11: return b(is({UnitType::A, UnitType::D}));
    case 12: return b(is({UnitType::A, UnitType::E}));
    // At least three different elements; targets 17 and 23 ask for four and for all five.
    case 13: return b(elements > 2);
    case 14:
    case 20: return b(p == Properties::K);
    case 15: return b(is({UnitType::A, UnitType::C}));
    case 16:
    case 21: return b(p == Properties::L);
    case 17: return b(elements > 3);
    case 18: return b(is({UnitType::B, UnitType::D}));
    case 19: return b(heroInfo.nGender == GENDER::MALE);
    case 22: return b(is({UnitType::C, UnitType::D, UnitType::E}));
    case 23: return b(elements > 4);
    case 24: return b(elements < 3);
    case 25: return b(kinds < 6);
    case 26: return b(el(Properties::K) > 2);
    case 27: return b(el(Properties::W) > 2);
    case 80: return b(countBase({97, 99, 103, 105, 107, 409, 495, 512}) >= 2);
    case 81: return b(countBase({451, 459}) > 0);
    case 82: return b(countBase({453, 461}) > 0);
    case 83: return b(countBase({514, 516, 518, 520, 524}) > 0);
    case 159: return b(kind[static_cast<std::size_t>(UnitType::P)] > 1);
    case 192: return b(countBase({686, 687, 291}) >= 2);
    // The number of BEASTKIN in the line-up, handed on as the buff's count; with none it is 0 and
    // the buff is skipped.
    case 206: return beastkin;
    case 217: return b(beastkin > 2);
    case 218: return b(countBase({728}) > 0);
    case 223: return b(el(Properties::L) > 3);
    // An unknown target covers nobody, so SetStatBuff leaves that skill out.
    default: return 0;
  }
}

// ---------------------------------------------------------------------------------------------
// Wave buffs

void CGameController::SetWaveBuff() {
  // The buffs here have no source unit, and their type is the leader skill type plus 1000: type 90
  // arrives as 1090.
  auto each = [](const std::vector<engine::Ref<CAIBaseScript>>& list, int type, float power) {
    for (const auto& r : list)
      if (CAIBaseScript* u = r.Get()) u->SetLeaderSkillBuff(nullptr, type, power, 0.0f, 1, 0.0f);
  };
  // The factor starts at 1, which means no effect; a single type 90 skill sends 0.85. The enemy
  // list must already hold the wave's units, and SetTotalBuff must have run.
  if (m_fEnemyWeakHPFactor < 1.0f) each(m_objEnemyHeros, 1090, m_fEnemyWeakHPFactor);
  if (m_nEnemyWeakStatusFactor > 0) each(m_objEnemyHeros, 1196, 0.0f);
  if (m_nEnemyLBuffStatusFactor202 > 0) each(m_objEnemyHeros, 1202, 0.0f);
  if (m_fLeaderBuff222 > 0.0f) each(m_objEnemyHeros, 1222, m_fLeaderBuff222);
  // The one effect here that reaches both sides.
  if (m_fLeaderBuff224 > 0.0f) {
    each(m_objMyHeros, 1224, m_fLeaderBuff224);
    each(m_objEnemyHeros, 1224, m_fLeaderBuff224);
  }
}

// Gives a single unit the wave effects that hold for its side, because a unit that joins after
// SetWaveBuff ran was not in the lists that it went through. The player's units read the team and
// defender fields, enemies the fields SetTotalBuff fills.
void CGameController::SetWaveBuffRevival(CAIBaseScript& hero, bool isTeam) {
  auto give = [&hero](int type, float power) { hero.SetLeaderSkillBuff(nullptr, type, power, 0.0f, 1, 0.0f); };
  if (isTeam) {
    if (m_nTeamWeakStatusFactor > 0) give(1196, 0.0f);
    if (m_nTeamLBuffStatusFactor202 > 0) give(1202, 0.0f);
    if (m_fLeaderBuff222Defender > 0.0f) give(1222, m_fLeaderBuff222Defender);
  } else {
    if (m_nEnemyWeakStatusFactor > 0) give(1196, 0.0f);
    if (m_nEnemyLBuffStatusFactor202 > 0) give(1202, 0.0f);
    if (m_fLeaderBuff222 > 0.0f) give(1222, m_fLeaderBuff222);
  }
}

// ---------------------------------------------------------------------------------------------
// Chapter bonus heroes and luck

void CGameController::SetStageStatBuff(CAIBaseScript& heroScript) {
  static const std::map<int, std::vector<int>> kBonus = {
      {5201, {214}}, {5202, {221}},
      {5203, {219}}, {5204, {21}},
      {5205, {81}},  {5206, {73, 75, 77, 359, 387}},
      {5207, {283}}, {5208, {241}},
      {5209, {17}},  {5210, {181, 13, 73, 75, 77, 359, 387, 239, 225, 241}},
      {5211, {380}}, {5212, {527}},
      {5213, {508}}};
  if (!m_currentStageInfo) return;
  // A copy, because the stage's own bonus hero may be appended and the shared table must stay as
  // it is.
  std::vector<int> list;
  if (const auto it = kBonus.find(m_currentStageInfo->nChapterId); it != kBonus.end()) list = it->second;
  if (m_currentStageInfo->nBaseHeroId != 0) list.push_back(m_currentStageInfo->nBaseHeroId);
  if (list.empty()) return;
  auto listed = [&list](const HeroInfo& h) { return std::find(list.begin(), list.end(), h.nBaseHeroId) != list.end(); };
  // One listed hero anywhere in the team, or as the first helper, is enough. The unit passed in
  // then gets the bonus whether or not it is listed itself.
  bool found = std::any_of(Team().begin(), Team().end(), listed);
  if (!Helpers().empty() && listed(Helpers().front())) found = true;
  if (!found) return;
  // A stage without a positive power of its own gives 0.2.
  heroScript.SetStageStatBuff(m_currentStageInfo->fBuffPower > 0.0f ? m_currentStageInfo->fBuffPower : 0.2f);
}

// Luck goes into either avoidance or critical, chosen by a random draw, and the other is set to 0
// so nothing remains from an earlier call. The two blocks after it overwrite that result, so their
// order matters: tutorial stages first, then the stage types that allow no luck.
void CGameController::SetLuckPoint(CAIBaseScript& heroScript) {
  const int pick = engine::Random::Range(0, 2);
  const int L = CGameManager::Instance().m_nCurrentStageLuckPoint;
  // Upper limits belong to the lower band: 20 points give -0.08, 21 give -0.05, 60 give 0 and 81
  // give 0.2.
  const float band = L <= 20 ? -0.08f : L <= 40 ? -0.05f : L <= 60 ? 0.0f : L <= 80 ? 0.1f : 0.2f;
  if (pick == 1) {
    heroScript.m_fAvoidFactor = band;
    heroScript.m_fCriticalFactor = 0.0f;
  } else {
    heroScript.m_fCriticalFactor = band;
    heroScript.m_fAvoidFactor = 0.0f;
  }
  // Without a stage the id is 0 and the type NORMAL, so neither block below changes the draw.
  const int id = m_currentStageInfo ? m_currentStageInfo->nId : 0;
  if (CUserData::Instance().userInfoData.isTutorial) {
    if (id == 1001 || id == 1011) {
      heroScript.m_fCriticalFactor = heroScript.m_fAvoidFactor = -0.2f;
    } else if (id == 1012) {
      // Stage 1012 turns from a penalty to a bonus with the main quest: 1000 still gives -0.2,
      // 1001 gives 0.2.
      const float v = CUtils::GetMainQuest().nData <= 1000 ? -0.2f : 0.2f;
      heroScript.m_fCriticalFactor = heroScript.m_fAvoidFactor = v;
    }
  }
  switch (m_currentStageInfo ? m_currentStageInfo->nStageType : StageType::NORMAL) {
    case StageType::PVP:
    case StageType::ARENA:
    case StageType::GUILD_WAR:
    case StageType::AWAR:
    // These modes clear both factors last, even those set for the tutorial, so luck has no part in
    // them.
    case StageType::SANC: heroScript.m_fCriticalFactor = heroScript.m_fAvoidFactor = 0.0f; break;
    default: break;
  }
}
