/*
 * Carries what the duel modes share: it places both sides' units from their hero records, spends
 * revivals, counts deaths and notices when a side is wiped out. CheckDie either starts a revival
 * or counts the death; ReleaseHero switches the unit off, applies the death effects and tests for
 * the wipe. That test needs the count as well as the switched-off units, so the last death must
 * have been counted before its ReleaseHero runs. Derived modes choose the records and answer a
 * wipe through hooks, while GameClear and GameOver play the closing scene and then open the mode's
 * result.
 */
#include "battle/modes/duel/CGameControllerDuelBase.h"

#include <algorithm>

#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "net/services/CSDKManager.h"

using controller_common::IsAlive;
using engine::GameObject;
using engine::Vec3;

namespace {

// D, BT and G fall in neither of these two groups; DuelSlots places them in branches of its own.
bool IsMeleeKind(UnitType t) { return t == UnitType::A || t == UnitType::B || t == UnitType::P; }
bool IsRangedKind(UnitType t) { return t == UnitType::C || t == UnitType::E; }

}  // namespace

// Gives each unit its standing position: the melee kinds first, then the ranged ones, then D, in
// list order within a group. For C, A, D, B there are two melee and one ranged, so the result is
// 2, 0, 3, 1.
std::vector<int> CGameControllerDuelBase::DuelSlots(const std::vector<UnitType>& kinds,
                                                    const std::vector<bool>& alive) {
  // An index beyond the end of the alive list counts as living, so a caller without dead units can
  // pass an empty list.
  auto living = [&](std::size_t i) { return i >= alive.size() || alive[i]; };
  // The groups are counted in a pass of their own because the first ranged position depends on all
  // melee units, including those later in the list.
  int melee = 0, ranged = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    if (!living(i)) continue;
    if (IsMeleeKind(kinds[i])) ++melee;
    else if (IsRangedKind(kinds[i])) ++ranged;
  }
  std::vector<int> slots;
  int m = 0, r = 0, s = 0;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const UnitType k = kinds[i];
    // The -1 keeps the result parallel to the input. Dead units were not counted either, so the
    // living close up: a dead A followed by a living B gives -1, 0.
    if (!living(i)) slots.push_back(-1);
    else if (IsMeleeKind(k)) slots.push_back(m++);
    else if (IsRangedKind(k)) slots.push_back(melee + r++);
    else if (k == UnitType::D) slots.push_back(melee + ranged + s++);
    else if (k == UnitType::BT) slots.push_back(5);
    else slots.push_back(0);  // the dragon, and kinds without a group
  }
  return slots;
}

const std::vector<HeroInfo>& CGameControllerDuelBase::TeamRecords() const {
  return CGameManager::Instance().m_playerInfoData.heroList;
}

const std::vector<HeroInfo>& CGameControllerDuelBase::DefenderRecords() const {
  // The function returns a reference, so the empty list has to be static; a local one would be
  // destroyed on return.
  static const std::vector<HeroInfo> kNone;
  const auto& list = CGameManager::Instance().m_defenderInfoData.heroList;
  return list ? *list : kNone;
}

bool CGameControllerDuelBase::IsReplay() const {
  return m_currentStageInfo && m_currentStageInfo->nStageType == StageType::PVP_REPLAY;
}

void CGameControllerDuelBase::InitializeTeam() { BuildSide(true); }

void CGameControllerDuelBase::InitializeDefender() { BuildSide(false); }

void CGameControllerDuelBase::BuildSide(bool isTeam) {
  (isTeam ? m_nTeamImmortalityCount : m_nEnemyImmortalityCount) = 2;
  // A copy: the records may be replaced while the units keep theirs.
  const std::vector<HeroInfo> records = isTeam ? TeamRecords() : DefenderRecords();
  auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  // One empty reference per record up front: a record that is skipped below leaves a gap, and the
  // other units keep the index of their record.
  units.assign(records.size(), {});
  const bool carried = !isTeam && DefendersCarryLife();
  std::vector<UnitType> kinds;
  std::vector<bool> alive;
  for (const HeroInfo& h : records) {
    kinds.push_back(h.nUnitType);
    // Remaining life is looked at only for defenders in a mode that carries it over; otherwise
    // everyone starts alive whatever the field holds.
    alive.push_back(!carried || h.fLifeRemind > 0.0f);
  }
  const std::vector<int> slots = DuelSlots(kinds, alive);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const HeroInfo& record = records[i];
    const int index = static_cast<int>(i);
    if (!alive[i]) {
      // Dead before the battle: a melee unit at slot 0, never readied, counted among the dead
      // and switched off at once, so the wipe test sees it as gone.
      CAIBaseScript* unit = SpawnUnit(UnitType::A, record, true);
      if (!unit) continue;
      units[i] = engine::Ref<CAIBaseScript>(unit);
      unit->SetData(record, index, false, false, CalSpawnPosition(0, false));
      unit->State(AIState::Die);
      unit->gameObject().SetActive(false);
      // This unit never passes through CheckDie, so its death is counted by hand. IsSideWiped
      // compares the count with the full list, and without this the side could not reach it.
      m_nDefenderDieCount += 1;
      continue;
    }
    if (!isTeam && record.nUnitType == UnitType::G && !DefenderAcceptsDragon()) {
      engine::log::Warning("battle", "defender " + std::to_string(record.nHeroId) + " is a dragon; left out");
      continue;
    }
    CAIBaseScript* unit = SpawnUnit(record.nUnitType, record, !isTeam);
    if (!unit) continue;
    units[i] = engine::Ref<CAIBaseScript>(unit);
    // The player's units start at the floor's entry anchor, the defenders directly at their
    // fighting positions.
    const Vec3 place = isTeam ? CalInOutPosition(true, slots[i], false) : CalSpawnPosition(slots[i], false);
    unit->SetData(record, index, isTeam, false, place);
    unit->Ready(false, false);
  }
}

Vec3 CGameControllerDuelBase::CalSpawnPosition(int nIndex, bool isTeam) {
  // The offset tables are read with this index, so it is held within 0 to 5: -1 becomes 0 and 7
  // becomes 5.
  const int slot = std::clamp(nIndex, 0, 5);
  const Vec3 offset = isTeam ? m_vPosition[slot] : m_vPositionDefender[slot];
  CStageFloorScript* floor = m_currentFloor.Get();
  GameObject* anchor = floor ? (isTeam ? floor->i_transTeam.Get() : floor->i_transEnemy.Get()) : nullptr;
  // Without a floor or anchor the offset itself serves as the world position.
  return anchor ? anchor->transform().TransformPoint(offset) : offset;
}

Vec3 CGameControllerDuelBase::CalInOutPosition(bool isInPosition, int nIndex, bool) {
  const int slot = std::clamp(nIndex, 0, 5);
  // The flag picks the table and the anchor together: true means the team's offsets at the entry,
  // false the defender's offsets at the exit. The unnamed last argument has no effect.
  const Vec3 offset = isInPosition ? m_vPosition[slot] : m_vPositionDefender[slot];
  CStageFloorScript* floor = m_currentFloor.Get();
  GameObject* anchor = floor ? (isInPosition ? floor->i_transIn.Get() : floor->i_transOut.Get()) : nullptr;
  return anchor ? anchor->transform().TransformPoint(offset) : offset;
}

void CGameControllerDuelBase::CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) {
  const engine::Ref<CAIBaseScript> ref(&obj);
  int& revival = isTeam ? m_nRevival : m_nRevivalDefender;
  int& leaderRevival = isTeam ? m_nLeaderRevival : m_nLeaderRevivalDefender;
  auto revive = [&](int slot) { StartRoutine(Revival(ref, slot, isTeam, Vec3(0, 0, 0), 1.0f)); };
  // The general revivals are used up before the leader's own. A revived unit returns early, so it
  // is neither counted nor listed as dead.
  if (revival >= 1) {
    revival -= 1;
    revive(nIndex);
    return;
  }
  // Only index 0 can use this store, and it must hold at least 2: a value of 2 brings the leader
  // back once and leaves 1, which no longer qualifies.
  if (nIndex == 0 && leaderRevival >= 2) {
    leaderRevival -= 1;
    revive(0);
    return;
  }
  int& dieCount = isTeam ? m_nTeamDieCount : m_nDefenderDieCount;
  dieCount += 1;
  (isTeam ? m_listDieHeroes : m_listDefenderDieHeroes).push_back(ref);
  const auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  // The timer flag drops at the last counted death, without waiting for ReleaseHero to report the
  // wipe. Empty entries are part of the size that the count has to reach.
  if (StopsClockOnWipe() && dieCount >= static_cast<int>(units.size())) m_isGamerTimer = false;
}

// Despite the name, ReleaseHero calls this for every unit it releases, not just for a leader.
void CGameControllerDuelBase::LeaderDeathEffects(bool isTeam) {
  // The side that lost the unit, and the other one.
  std::vector<CAIBaseScript*> own, other;
  auto living = [](const auto& list, std::vector<CAIBaseScript*>& out) {
    for (const auto& r : list)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) out.push_back(u);
  };
  if (isTeam) {
    living(m_objMyHeros, own);
    living(UnitList(m_objListEnemy), other);
  } else {
    living(UnitList(m_objListEnemy), own);
    living(m_objMyHeros, other);
  }
  // These two are references because their effects are cleared once used. The values below are
  // copies and stay set, so 32, 209 and 213 apply again at each release.
  bool& fury = isTeam ? m_isFury : m_isFuryDefender;
  float& buff187 = isTeam ? m_fLeaderBuff187 : m_fLeaderBuff187Defender;
  // Effect 32 rewards the opponents of the fallen unit, so it is read from the other side's store
  // and given to that side's living units.
  const float buff32Other = isTeam ? m_fLeaderBuff32Defender : m_fLeaderBuff32;
  const float buff209 = isTeam ? m_fLeaderBuff209 : m_fLeaderBuff209Defender;
  const float buff213 = isTeam ? m_fLeaderBuff213 : m_fLeaderBuff213Defender;
  if (fury) {
    for (CAIBaseScript* u : own) u->SetHPMax(1.0f);
    fury = false;
  }
  if (buff187 > 0.0f) {
    for (CAIBaseScript* u : own) u->DoDieLeaderBuff(187, buff187);
    buff187 = 0.0f;
  }
  if (buff32Other > 0.0f)
    for (CAIBaseScript* u : other) u->DoDieLeaderBuff(32, buff32Other);
  if (buff209 > 0.0f)
    for (CAIBaseScript* u : own) u->SetHPMax(buff209);
  // The 213 effect is the protected period of 187 at its own power.
  if (buff213 > 0.0f)
    for (CAIBaseScript* u : own) u->DoDieLeaderBuff(187, buff213);
}

// Both tests must pass. With five units all switched off but only four counted dead, the side is
// still in play; so it is when all five are counted and one is still active. An empty side is
// wiped at once, as 0 >= 0 holds.
bool CGameControllerDuelBase::IsSideWiped(bool isTeam) const {
  const auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  for (const auto& r : units)
    if (const CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) return false;
  const int dieCount = isTeam ? m_nTeamDieCount : m_nDefenderDieCount;
  return dieCount >= static_cast<int>(units.size());
}

void CGameControllerDuelBase::ReleaseHero(CAIBaseScript& obj, int, bool isTeam) {
  // The unit must be off before the wipe test, which would otherwise find it active and miss the
  // wipe on the last death.
  obj.gameObject().SetActive(false);
  LeaderDeathEffects(isTeam);
  if (!IsSideWiped(isTeam)) return;
  if (isTeam) OnTeamWiped();
  else OnDefenderWiped();
}

int CGameControllerDuelBase::CheckAllEnemyHP() const {
  int sum = 0;
  for (const auto& r : m_objEnemyHeros)
    if (const CAIBaseScript* u = r.Get(); IsAlive(u)) sum += u->NLife();
  return sum;
}

// Waits in fixed physics steps, so the length is rounded up to whole steps: with a step of 0.02 s,
// 3 s takes about 150. Zero or less returns without waiting.
engine::Routine CGameControllerDuelBase::WaitPhysicsSeconds(float fWaitTime) {
  while (fWaitTime > 0.0f) {
    co_await engine::WaitFixedStep();
    fWaitTime -= engine::Time::fixedDeltaTime();
  }
}

engine::Routine CGameControllerDuelBase::GameClear(std::array<int, 5> values) {
  CGameManager& gm = CGameManager::Instance();
  // The sky arena records no stage event.
  const bool tracked = !IsReplay() && m_currentStageInfo && m_currentStageInfo->nStageType != StageType::SKY_ARENA;
  if (tracked) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::CLEAR);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_WIN);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Victory();
  if (m_gameUIManager) m_gameUIManager->ShowVictoryMessage();
  CSoundManager::Instance().StopBGM();
  gm.m_isFriendRequest = false;
  // The speed is reset before the wait, so the victory scene does not inherit the pace of the
  // battle.
  engine::Time::SetTimeScale(1.0f);
  co_await WaitPhysicsSeconds(3.0f);
  // A replay has no result to show and quits straight away; the values were taken by value, so
  // they are still valid after the wait.
  if (IsReplay()) OnClickQuitButton();
  else OpenWinResult(values);
}

engine::Routine CGameControllerDuelBase::GameOver(int nDailyPoints) {
  CGameManager& gm = CGameManager::Instance();
  if (!IsReplay() && m_currentStageInfo && m_currentStageInfo->nStageType != StageType::SKY_ARENA)
    CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::FAIL);
  // Only a lost PvP battle asks the lobby for a game tip.
  if (m_currentStageInfo && m_currentStageInfo->nStageType == StageType::PVP) gm.m_isGameTipPopup = true;
  // Here the reset comes ahead of both waits, so the whole defeat scene follows the return to
  // normal speed.
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(1.0f);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_LOSE);
  if (m_gameUIManager) m_gameUIManager->ShowGameOverMessage();
  co_await WaitPhysicsSeconds(3.0f);
  OpenLossResult(nDailyPoints);
}

// Fixes the side to the defender's and passes the rest on to Revival, whose routine it returns as
// its own.
engine::Routine CGameControllerDuelBase::RevivalDefender(engine::Ref<CAIBaseScript> obj, int nIndex, Vec3 position,
                                                         float fHP) {
  return Revival(std::move(obj), nIndex, false, position, fHP);
}
