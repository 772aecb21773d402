// Revival on both sides of a two-sided battle: a skill's revival of one unit drawn from the
// side's dead, the restart of a hero in its own slot once its death has released it, and the
// bones raised in the slots of the side's dead. A death is given back only for a unit that was
// counted dead, so the die count and the die list move together and a wiped side stays wiped.
#include <algorithm>

#include "battle/controller/CStageFloorScript.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/duel/CGameControllerDuelBase.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The hero record of the bone a revival skill raises.
constexpr int kBoneHeroId = 428;

}  // namespace

bool CGameControllerDuelBase::CheckRevivalBone(bool isTeam) {
  return (isTeam ? m_nTeamDieCount : m_nDefenderDieCount) > 0;
}

bool CGameControllerDuelBase::DoSkillRevival(bool isTeam, Vec3 position, float fHP, bool isCheckCount) {
  auto& list = isTeam ? m_listDieHeroes : m_listDefenderDieHeroes;
  // Entries whose unit is gone can bring nothing back; they are dropped before the draw, so a
  // draw that starts no revival changes no count.
  std::erase_if(list, [](const engine::Ref<CAIBaseScript>& r) { return !r; });
  if (list.empty()) {
    engine::log::Error("battle", std::string("DoSkillRevival") + (isTeam ? "True" : "False"));
    return false;
  }
  const int pick = engine::Random::Range(0, static_cast<int>(list.size()));
  const engine::Ref<CAIBaseScript> entry = list[static_cast<std::size_t>(pick)];
  list.erase(list.begin() + pick);
  if (isCheckCount) (isTeam ? m_nSkillRevival : m_nSkillRevivalDefender) += 1;
  (isTeam ? m_nTeamDieCount : m_nDefenderDieCount) -= 1;
  StartRoutine(Revival(entry, entry->m_nHeroIndex, isTeam, position, fHP));
  return true;
}

engine::Routine CGameControllerDuelBase::Revival(engine::Ref<CAIBaseScript> obj, int nIndex, bool isTeam, Vec3 position,
                                                 float fHP) {
  // 1. Until the death sequence has released the object, and one frame more.
  while (obj && obj->gameObject().activeSelf()) co_await engine::NextFrame();
  co_await engine::NextFrame();
  auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  const std::vector<HeroInfo>& records = isTeam ? TeamRecords() : DefenderRecords();
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= units.size() ||
      static_cast<std::size_t>(nIndex) >= records.size()) {
    engine::log::Warning("battle", "a revival names slot " + std::to_string(nIndex) + " outside its side");
    co_return;
  }
  engine::Ref<CAIBaseScript>& entry = units[static_cast<std::size_t>(nIndex)];
  // 2. The far end of the side's own half, on the ground, in the slot's depth.
  Vec3 place = position;
  if (place == Vec3(0, 0, 0)) {
    CStageFloorScript* floor = m_currentFloor.Get();
    GameObject* in = floor ? floor->i_transIn.Get() : nullptr;
    const CAIBaseScript* current = entry ? entry.Get() : obj.Get();
    place = Vec3(isTeam ? -m_fEndXPos : m_fEndXPos, in ? in->transform().position().y : 0.0f,
                 current ? current->transform().position().z : 0.0f);
  }
  // 3. and 4. The slot's record on a fresh unit of its kind.
  HeroInfo hero = records[static_cast<std::size_t>(nIndex)];
  PrepareRevivalRecord(hero, isTeam);
  if (!entry) entry = obj;
  GetRevivalSpawn(hero, entry);
  CAIBaseScript* unit = entry.Get();
  if (!unit) co_return;
  if (!unit->gameObject().activeSelf()) unit->gameObject().SetActive(true);
  // 5. The unit stands with its share of life.
  unit->SetData(hero, nIndex, isTeam, false, place);
  unit->SetHPMax(fHP);
  unit->Ready(false, false);
  SetWaveBuffRevival(*unit, isTeam);
  // 6. The unit fights again.
  co_await engine::NextFrame();
  if (CAIBaseScript* u = entry.Get()) u->Go();
  if (isTeam) {
    if (m_gameUIManager) m_gameUIManager->SetHeroButton(nIndex);
  } else if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) {
    ui->SetEnemyButton(nIndex);
  }
  co_await engine::NextFrame();
}

void CGameControllerDuelBase::DoRevivalBone(int nLevel, bool isTeam) { StartRoutine(RevivalBone(nLevel, isTeam)); }

engine::Routine CGameControllerDuelBase::RevivalBone(int nLevel, bool isTeam) {
  CGameManager& gm = CGameManager::Instance();
  CStageFloorScript* floor = m_currentFloor.Get();
  GameObject* in = floor ? floor->i_transIn.Get() : nullptr;
  const float y = in ? in->transform().position().y : 0.0f;
  auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  auto& dead = isTeam ? m_listDieHeroes : m_listDefenderDieHeroes;
  int& dieCount = isTeam ? m_nTeamDieCount : m_nDefenderDieCount;
  const bool carried = !isTeam && DefendersCarryLife();
  for (std::size_t i = 0; i < units.size(); ++i) {
    const engine::Ref<CAIBaseScript> old = units[i];
    CAIBaseScript* fallen = old.Get();
    if (!fallen || fallen->State() != AIState::Die) continue;
    // Only a counted death is undone: one of the side's dead, or a defender that came in
    // dead. A unit whose revival charge is still bringing it back is left to it.
    const bool listed = std::find(dead.begin(), dead.end(), old) != dead.end();
    const bool cameInDead = carried && fallen->m_heroData && fallen->m_heroData->fLifeRemind <= 0.0f;
    if (!listed && !cameInDead) continue;
    RemoveDead(*fallen, isTeam);
    const float r = isTeam ? engine::Random::Range(-2.0f, 0.0f) : engine::Random::Range(0.0f, 2.0f);
    const Vec3 place((isTeam ? r - 9.0f : r + 9.0f) + AdjustMovePosition(), y, fallen->transform().position().z);
    HeroInfo bone = gm.GenerateHeroInfoData(kBoneHeroId, nLevel, 5, 0, nLevel, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
    PrepareRevivalRecord(bone, isTeam);
    GetRevivalSpawn(bone, units[i]);
    if (CAIBaseScript* u = units[i].Get()) {
      if (!u->gameObject().activeSelf()) u->gameObject().SetActive(true);
      u->SummonData(bone, static_cast<int>(i), isTeam, false, place);
      u->ReBorn();
    }
    dieCount -= 1;
    if (isTeam) {
      if (m_gameUIManager) m_gameUIManager->SetHeroButton(static_cast<int>(i));
    } else if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) {
      ui->SetEnemyButton(static_cast<int>(i));
    }
  }
  co_await engine::NextFrame();
}
