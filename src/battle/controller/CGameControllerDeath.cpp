// Deaths and revivals: the score of each death, the end of a wave, the stage or the battle,
// the revival charges, the skill and bone revivals, and the questions skills ask about a side.
#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

using engine::GameObject;
using engine::Vec3;

using controller_common::IsAlive;

// Spends one charge and starts Revival for the fallen slot, or returns false with nothing changed.
// The general charge m_nRevival goes first and serves every slot; the leader charge serves slot 0
// only, once the general one is used up.
bool CGameController::TryReviveFallen(const engine::Ref<CAIBaseScript>& ref, int nIndex) {
  if (m_nRevival >= 1) {
    m_nRevival -= 1;
    StartRoutine(Revival(ref, nIndex, Vec3(0, 0, 0), 1.0f));
    return true;
  }
  // The leader counter holds two facts: 2 is a ready charge, 1 is one already used in this wave, 0
  // is none at all. Using it takes 2 to 1, not to 0, because NextWave refills to 2 only a counter
  // that is still above 0.
  if (nIndex == 0 && m_nLeaderRevival >= 2) {
    m_nLeaderRevival -= 1;
    StartRoutine(Revival(ref, 0, Vec3(0, 0, 0), 1.0f));
    return true;
  }
  return false;
}

// Does the bookkeeping of a death while the object may still be active. ReleaseHero later switches
// the object off and raises m_isTeamDie or m_isEnemyDie, and the routines started here wait for
// those flags before they go on.
void CGameController::CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) {
  if (isTeam) {
    m_nKillCount += 1;
    const engine::Ref<CAIBaseScript> ref(&obj);
    // A death that is bought back returns here, before the death count and the list of the fallen
    // are touched, so it neither brings defeat nearer nor offers the unit to a skill revival.
    if (TryReviveFallen(ref, nIndex)) return;
    // The last slot has a charge of its own, with the same 2, 1, 0 scheme as the leader's.
    if (m_nHelperRevival >= 2 && !m_objMyHeros.empty() && nIndex == static_cast<int>(m_objMyHeros.size()) - 1) {
      m_nHelperRevival -= 1;
      StartRoutine(Revival(ref, nIndex, Vec3(0, 0, 0), 1.0f));
      return;
    }
    m_nTeamDieCount += 1;
    // With five heroes, deaths one to four go on the list of the fallen and the fifth starts
    // GameOver instead, so the last to fall is not on the list.
    if (m_nTeamDieCount < static_cast<int>(m_objMyHeros.size())) m_listDieHeroes.push_back(ref);
    else StartRoutine(GameOver(false));
    return;
  }
  if (obj.m_heroData && obj.m_heroData->nHeroId > 9000) m_nBossKillCount += 1;
  if (obj.m_isSkill) m_nHeroKillCount += 1;
  else m_nSoldierKillCount += 1;
  m_nEnemyCount -= 1;
  // The wave ends on the count of enemies, not on the state of their objects. Whatever brings an
  // enemy back must therefore raise m_nEnemyCount again, as DoSkillRevival and RevivalBone do.
  if (m_nEnemyCount > 0) return;
  // Without stage data the wave count is 0, so the comparison below holds for any wave from 0 up
  // and the battle is cleared.
  const int waves = m_currentStageInfo ? m_currentStageInfo->nWaveCount : 0;
  if (m_nCurrentWave >= waves) StartRoutine("GameClear");
  else StartRoutine("NextWave");
}

void CGameController::ReleaseHero(CAIBaseScript& obj, int, bool isTeam) {
  // The object goes off before anything else: Revival waits for exactly this, and the all-off
  // checks below must already see this unit as inactive.
  obj.gameObject().SetActive(false);
  // Builds a new list of living heroes at each call, so the loops below walk a snapshot and not
  // m_objMyHeros itself.
  auto living = [this]() {
    std::vector<CAIBaseScript*> out;
    for (const auto& r : m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) out.push_back(u);
    return out;
  };
  if (isTeam) {
    // Fury and buff 187 are cleared once applied and so answer a single death. Buff 209 keeps its
    // value and is applied again at every later release of a hero.
    if (m_isFury) {
      for (CAIBaseScript* u : living()) u->SetHPMax(1.0f);
      m_isFury = false;
    }
    if (m_fLeaderBuff187 > 0.0f) {
      for (CAIBaseScript* u : living()) u->DoDieLeaderBuff(187, m_fLeaderBuff187);
      m_fLeaderBuff187 = 0.0f;
    }
    if (m_fLeaderBuff209 > 0.0f)
      for (CAIBaseScript* u : living()) u->SetHPMax(m_fLeaderBuff209);
    if (m_fLeaderBuff213 > 0.0f)
      for (CAIBaseScript* u : living()) u->DoDieLeaderBuff(187, m_fLeaderBuff213);
    bool allOff = true;
    // An empty entry counts as switched off. GameOver waits for the flag set here.
    for (const auto& r : m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) allOff = false;
    if (allOff) m_isTeamDie = true;
    return;
  }
  if (m_fLeaderBuff32 > 0.0f)
    for (CAIBaseScript* u : living()) u->DoDieLeaderBuff(32, m_fLeaderBuff32);
  // Only enemies go back to the pool here; a hero's object is just left inactive.
  if (CGameSpawnSystem* pool = Pool()) pool->ReturnObject(&obj.gameObject());
  bool allOff = true;
  for (const auto& r : m_objListEnemy)
    if (CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) allOff = false;
  if (allOff) m_isEnemyDie = true;
}

// Asking has a cost: each true answer uses up one of the side's charges, so call it only when a
// death is really to be prevented. With a count of 2, two calls return true and the third returns
// false.
bool CGameController::IsImmortality(bool isTeam) {
  int& count = isTeam ? m_nTeamImmortalityCount : m_nEnemyImmortalityCount;
  if (count < 1) return false;
  count -= 1;
  return true;
}

void CGameController::InitRevival(bool isTeam) {
  if (isTeam) m_nRevival = m_nLeaderRevival = m_nHelperRevival = 0;
  else m_nRevivalDefender = m_nLeaderRevivalDefender = 0;
}

// Takes the unit off its side's list of the fallen and drops empty references on the way.
void CGameController::RemoveDead(CAIBaseScript& unit, bool isTeam) {
  auto& list = isTeam ? m_listDieHeroes : m_listDefenderDieHeroes;
  std::erase_if(list, [&unit](const engine::Ref<CAIBaseScript>& r) { return !r || r.Get() == &unit; });
}

// Revives a random unit from the side's list of the fallen. A hero is rebuilt through the Revival
// routine, while an enemy is reborn at once in its own object. A zero position means that no place
// was given.
bool CGameController::DoSkillRevival(bool isTeam, Vec3 position, float fHP, bool isCheckCount) {
  auto& list = isTeam ? m_listDieHeroes : m_listDefenderDieHeroes;
  if (list.empty()) return false;
  const int pick = engine::Random::Range(0, static_cast<int>(list.size()));
  // Copied before the erase, which would leave a reference into the list dangling.
  const engine::Ref<CAIBaseScript> entry = list[static_cast<std::size_t>(pick)];
  list.erase(list.begin() + pick);
  if (isCheckCount) (isTeam ? m_nSkillRevival : m_nSkillRevivalDefender) += 1;
  CAIBaseScript* unit = entry.Get();
  // Only a revival that really starts gives a death back.
  if (!unit) return false;
  if (isTeam) {
    m_nTeamDieCount -= 1;
    StartRoutine(Revival(entry, unit->m_nHeroIndex, position, fHP));
    return true;
  }
  // An enemy comes back where it fell (or at the given place) while its object is still there.
  if (!unit->gameObject().activeSelf() || !unit->m_heroData) return false;
  if (position != Vec3(0, 0, 0)) unit->transform().SetPosition(position);
  unit->ReBorn();
  // Gives back what CheckDie took; otherwise the wave would end with this enemy still standing.
  m_nEnemyCount += 1;
  return true;
}

// For the team the count of deaths decides. For the enemy a slot must hold a unit in the Die state
// without m_isDrop, the same test that RevivalBone applies to each slot.
bool CGameController::CheckRevivalBone(bool isTeam) {
  if (isTeam) return m_nTeamDieCount > 0;
  for (const auto& r : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->State() == AIState::Die && !u->m_isDrop) return true;
  return false;
}

void CGameController::DoRevivalBone(int nLevel, bool isTeam) { StartRoutine(RevivalBone(nLevel, isTeam)); }

// True when a living unit of the asked side has a hero status, or a living unit of the opposite
// side has a hero buff.
bool CGameController::CheckHeroStatus(bool isTeam) {
  for (const auto& r : isTeam ? m_objMyHeros : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u) && u->GetHeroStatus()) return true;
  for (const auto& r : isTeam ? m_objEnemyHeros : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u) && u->GetHeroBuff()) return true;
  return false;
}

// Counts fallen units too, as long as their reference still resolves, since there is no check for
// life.
int CGameController::CheckDemonoidCount(bool isTeam) {
  int n = 0;
  for (const auto& r : isTeam ? m_objMyHeros : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->m_heroData && u->m_heroData->nUnitSType == UnitSType::DEMONOID) ++n;
  return n;
}

// Replaces the unit in the caller's slot through the reference and carries its attack, defense and
// kill totals over, so a revival doesn't reset them. If the kind isn't listed or the spawn yields
// nothing, the old unit stays in the slot.
void CGameController::GetRevivalSpawn(const HeroInfo& heroInfo, engine::Ref<CAIBaseScript>& unit) {
  BattleResultInfo result;
  if (CAIBaseScript* old = unit.Get()) {
    result.nAttack = old->BattleResult.nAttack;
    result.nDefense = old->BattleResult.nDefense;
    result.nKillCount = old->BattleResult.nKillCount;
  }
  const bool pooledKind = heroInfo.nUnitType == UnitType::A || heroInfo.nUnitType == UnitType::B ||
                          heroInfo.nUnitType == UnitType::C || heroInfo.nUnitType == UnitType::E ||
                          heroInfo.nUnitType == UnitType::D || heroInfo.nUnitType == UnitType::P;
  // A fresh object each time (the old one stays off, outside the pool).
  if (pooledKind)
    if (CAIBaseScript* fresh = SpawnUnit(heroInfo.nUnitType, heroInfo, !unit || !unit->m_isTeam))
      unit = engine::Ref<CAIBaseScript>(fresh);
  if (CAIBaseScript* u = unit.Get()) u->BattleResult = result;
}

// The reference is taken by value because the routine outlives the call that started it.
engine::Routine CGameController::Revival(engine::Ref<CAIBaseScript> obj, int nIndex, Vec3 position, float fHP) {
  // 1. Until the death sequence has released the object.
  while (obj && obj->gameObject().activeSelf()) co_await engine::NextFrame();
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_objMyHeros.size()) co_return;
  // 2. At the floor's way in when no place is given.
  Vec3 place = position;
  // The zero vector stands for no place. The unit then enters 11 units left of the adjusted
  // position, so x is 9 when that is 20, and keeps the depth at which it fell.
  if (place == Vec3(0, 0, 0)) {
    CStageFloorScript* floor = m_currentFloor.Get();
    GameObject* in = floor ? floor->i_transIn.Get() : nullptr;
    const float z = obj ? obj->transform().position().z : 0.0f;
    place = Vec3(AdjustMovePosition() - 11.0f, in ? in->transform().position().y : 0.0f, z);
  }
  // 3. The slot's record, the helper after the team.
  const PlayerInfo& player = CGameManager::Instance().m_playerInfoData;
  const HeroInfo* record = nullptr;
  // With four heroes and one friend, slots 0 to 3 read the hero list and slot 4 reads the friend.
  if (static_cast<std::size_t>(nIndex) < player.heroList.size())
    record = &player.heroList[static_cast<std::size_t>(nIndex)];
  else if (!player.friendList.empty()) record = &player.friendList.front();
  if (!record) co_return;
  const HeroInfo hero = *record;
  // 4. The record on a fresh unit of its kind.
  engine::Ref<CAIBaseScript>& entry = m_objMyHeros[static_cast<std::size_t>(nIndex)];
  if (!entry) entry = obj;
  GetRevivalSpawn(hero, entry);
  CAIBaseScript* unit = entry.Get();
  if (!unit) co_return;
  if (!unit->gameObject().activeSelf()) unit->gameObject().SetActive(true);
  unit->SetData(hero, nIndex, true, false, place);
  unit->SetHPMax(fHP);
  unit->Ready(false, false);
  SetWaveBuffRevival(*unit, true);
  co_await engine::NextFrame();
  // 5. The unit fights again.
  if (CAIBaseScript* u = entry.Get()) u->Go();
  if (m_gameUIManager) m_gameUIManager->SetHeroButton(nIndex);
  co_await engine::NextFrame();
}

// Raises every fallen unit of one side in a single pass, each as a newly generated record in the
// same slot. Nothing is awaited inside the loop, so no frame passes between two slots.
engine::Routine CGameController::RevivalBone(int nLevel, bool isTeam) {
  CGameManager& gm = CGameManager::Instance();
  CStageFloorScript* floor = m_currentFloor.Get();
  GameObject* in = floor ? floor->i_transIn.Get() : nullptr;
  const float y = in ? in->transform().position().y : 0.0f;
  auto& heroes = isTeam ? m_objMyHeros : m_objEnemyHeros;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    // A copy, because GetRevivalSpawn overwrites heroes[i] while the old unit is still needed.
    const engine::Ref<CAIBaseScript> old = heroes[i];
    CAIBaseScript* dead = old.Get();
    if (!dead || dead->State() != AIState::Die) continue;
    if (!isTeam && dead->m_isDrop) continue;
    const float z = dead->transform().position().z;
    // The raised unit is no longer among the dead: a later skill revival must not raise the
    // old object a second time, and the death count gives back only deaths it counted.
    auto& list = isTeam ? m_listDieHeroes : m_listDefenderDieHeroes;
    // Must be looked up before RemoveDead, which takes the entry away.
    const bool counted = std::find(list.begin(), list.end(), old) != list.end();
    RemoveDead(*dead, isTeam);
    if (isTeam) {
      // With an adjusted position of 0, heroes rise at x between -11 and -9, and enemies, in the
      // other branch, mirrored between 9 and 11.
      const Vec3 place(engine::Random::Range(-2.0f, 0.0f) - 9.0f + AdjustMovePosition(), y, z);
      const HeroInfo record = gm.GenerateHeroInfoData(428, nLevel, 5, 0, 0, nLevel, 1, true, 0, 0, 0, 0, 0, "", 0);
      GetRevivalSpawn(record, heroes[i]);
      if (CAIBaseScript* u = heroes[i].Get()) {
        u->SummonData(record, static_cast<int>(i), true, false, place);
        u->ReBorn();
      }
      if (counted) m_nTeamDieCount -= 1;
      if (m_gameUIManager) m_gameUIManager->SetHeroButton(static_cast<int>(i));
    } else {
      const Vec3 place(engine::Random::Range(0.0f, 2.0f) + 9.0f + AdjustMovePosition(), y, z);
      // The enemy record gets three times the level in its second argument: level 5 gives 15,
      // where the team's record gets 5.
      const HeroInfo record = gm.GenerateHeroInfoData(244, 3 * nLevel, 0, 0, 0, nLevel, 1, false, 0, 0, 0, 0, 0, "", 0);
      GetRevivalSpawn(record, heroes[i]);
      if (CAIBaseScript* u = heroes[i].Get()) {
        u->SetData(record, static_cast<int>(i), false, false, place);
        u->ReBorn();
      }
      // Undoes the decrement CheckDie made for this enemy, so the wave waits for the raised unit
      // as well.
      m_nEnemyCount += 1;
    }
  }
  co_await engine::NextFrame();
}
