// The battle loop of the controller: game time and the mana pool on each physics step, the
// touch on dropped potions each frame, mana and potion effects, the pause and speed of the
// battle, the battle log, the skill buttons, and the counter attack of each side.
#include <algorithm>
#include <cmath>

#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/shots/CDropObjScript.h"
#include "battle/shots/EffectAutoReturnFreePool.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/render/WorldCamera.h"
#include "engine/time/Time.h"

using engine::GameObject;
using engine::Vec3;

namespace {
using controller_common::IsAlive;

void RemoveFrom(std::vector<engine::Ref<GameObject>>& list, GameObject* obj) {
  std::erase_if(list, [obj](const engine::Ref<GameObject>& r) { return !r || r.Get() == obj; });
}

}  // namespace

engine::Routine CGameController::WaitGameSeconds(float seconds) {
  float left = seconds;
  while (left > 0.0f) {
    co_await engine::WaitFixedStep();
    left -= engine::Time::fixedDeltaTime();
  }
}

// ---------------------------------------------------------------------------------------------
// Game time and mana

void CGameController::FixedUpdate() { TimerStep(); }

void CGameController::TimerStep() {
  if (CGameManager::Instance().m_gameStatus != GameStatus::GAME || !m_isGamerTimer) return;
  const float step = engine::Time::fixedDeltaTime();
  m_fGameTime += step;
  m_fManaTime += step;
  // The leftover is dropped, so a point comes every whole number of steps.
  if (m_fManaTime >= std::clamp(m_fManaTimer, 0.3f, 2.0f)) {
    m_fManaTime = 0.0f;
    AddCurrentMana(1);
  }
}

void CGameController::AddCurrentMana(int nCount) {
  m_nCurrentMana = std::clamp(m_nCurrentMana + nCount, 0, std::max(0, m_nMaxMana));
}

void CGameController::AddCurrentManaDefender(int nCount) {
  m_nCurrentManaDefender = std::clamp(m_nCurrentManaDefender + nCount, 0, std::max(0, m_nMaxManaDefender));
}

// ---------------------------------------------------------------------------------------------
// Potions

void CGameController::SetDropHP(GameObject* obj) {
  if (!obj) return;
  // Each further potion of one death is thrown a little longer.
  const std::uint64_t frame = engine::Time::frameCount();
  m_fThrowTime = frame == m_nThrowFrame ? m_fThrowTime + engine::Random::Range(0.01f, 0.05f) : 0.5f;
  m_nThrowFrame = frame;
  if (auto* drop = obj->GetComponent<CDropObjScript>())
    drop->SetTween(obj->transform().position(), m_fThrowTime, false);
  m_objDropHPList.emplace_back(obj);
}

void CGameController::SetDropMana(GameObject* obj) {
  if (!obj) return;
  const std::uint64_t frame = engine::Time::frameCount();
  m_fThrowTime = frame == m_nThrowFrame ? m_fThrowTime + engine::Random::Range(0.01f, 0.05f) : 0.5f;
  m_nThrowFrame = frame;
  if (auto* drop = obj->GetComponent<CDropObjScript>()) drop->SetTween(obj->transform().position(), m_fThrowTime, true);
  m_objDropManaList.emplace_back(obj);
}

void CGameController::RemoveDropHP(GameObject* obj) { RemoveFrom(m_objDropHPList, obj); }
void CGameController::RemoveDropMana(GameObject* obj) { RemoveFrom(m_objDropManaList, obj); }

GameObject* CGameController::GetAlivePlayer() {
  std::vector<std::size_t> alive;
  for (std::size_t i = 0; i < m_objMyHeros.size(); ++i) {
    CAIBaseScript* u = m_objMyHeros[i].Get();
    if (IsAlive(u) && u->gameObject().activeSelf()) alive.push_back(i);
  }
  if (alive.empty()) return nullptr;
  const int pick = engine::Random::Range(0, static_cast<int>(alive.size()));
  return &m_objMyHeros[alive[static_cast<std::size_t>(pick)]]->gameObject();
}

void CGameController::SetInGameItem(bool isMana) {
  if (isMana) {
    AddCurrentMana(static_cast<int>(static_cast<float>(m_nMaxMana) * 0.02f));
    return;
  }
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->SetHPMax(m_fHPItemFactor * 0.02f);
}

void CGameController::CollectDrops() {
  std::vector<CAIBaseScript*> alive;
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) alive.push_back(u);
  if (alive.empty()) return;
  auto sweep = [&alive](const std::vector<engine::Ref<GameObject>>& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
      GameObject* o = list[i].Get();
      CDropObjScript* drop = o ? o->GetComponent<CDropObjScript>() : nullptr;
      if (!drop) continue;
      drop->GetPlayer(alive[i % alive.size()], engine::Random::Range(0.1f, 0.4f));
    }
  };
  sweep(m_objDropHPList);
  sweep(m_objDropManaList);
}

void CGameController::ShowDropTessar(GameObject* obj) {
  if (m_gameUIManager) m_gameUIManager->ShowDropTessar(obj);
  m_nDropCount += 1;
}

GameObject* CGameController::PickItem(engine::Vec2 screen) const {
  const engine::render::WorldCamera* camera = engine::render::WorldCamera::ForLayer(0);
  if (!camera) return nullptr;
  GameObject* best = nullptr;
  float bestDistance = 0.0f;
  for (GameObject* o : GameObject::FindGameObjectsWithTag("InGameItem")) {
    if (!o->activeInHierarchy()) continue;
    const auto* pick = o->GetComponent<CPickRadius>();
    const float radius = pick ? pick->radius : 0.0f;
    const Vec3 centre = o->transform().position();
    // Screen units from the centre, as the pointer reports them.
    const engine::Vec2 a = camera->View().ToScreen(centre, engine::render::CurrentScreen());
    const engine::Vec2 b = camera->View().ToScreen(centre + Vec3(radius, 0.0f, 0.0f), engine::render::CurrentScreen());
    const float reach = std::fabs(b.x - a.x);
    const float dx = a.x - screen.x, dy = a.y - screen.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance > reach) continue;
    if (!best || distance < bestDistance) {
      best = o;
      bestDistance = distance;
    }
  }
  return best;
}

void CGameController::Update() {
  // A touch on a potion picks it up (the potion decides whether it can be collected).
  if (!engine::input::Input::GetPointerDown() && !engine::input::Input::GetPointer()) return;
  if (GameObject* item = PickItem(engine::input::Input::pointerPosition())) item->SendMessage("GetObj");
}

// ---------------------------------------------------------------------------------------------
// Pause, speed, log

void CGameController::ExitByPauseButton() {
  CGameManager& gm = CGameManager::Instance();
  gm.m_gameStatus = GameStatus::GAMEOVER;
  const bool keep = m_isSkillLock;
  PauseAll(true);
  m_isSkillLock = keep;  // only the units pause; the controller's own flag stays
  gm.m_isStageAuto = false;
  PostGameOver();
}

void CGameController::FTimeScale(float value) {
  m_fTimeScale = value;
  // A slow motion or a pause in progress keeps its scale; its end applies this one.
  if (engine::Time::timeScale() >= 1.0f) engine::Time::SetTimeScale(value);
}

void CGameController::SaveLog(int nType, float fData, std::int64_t nData) {
  switch (static_cast<GAME_LOG_TYPE>(nType)) {
    case GAME_LOG_TYPE::CRITICAL: m_nCriticalCount += 1; break;
    case GAME_LOG_TYPE::MULTI_DAMAGE:
      if (fData > m_fMaxMulti) m_fMaxMulti = fData;
      break;
    case GAME_LOG_TYPE::DAMAGE:
      if (nData < 0 && nData < m_nMaxLogDamage) m_nMaxLogDamage = nData;
      m_nDamageCount += 1;
      break;
  }
}

// ---------------------------------------------------------------------------------------------
// Skill buttons

void CGameController::DoSkill(int nIndex) {
  // A scripted moment or an early tutorial step leaves the skill buttons without effect.
  if (IsSkillTutorialBlocking()) return;
  CastSkillOf(nIndex);
}

void CGameController::CastSkillOf(int nIndex) {
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_objMyHeros.size()) return;
  // The cast itself belongs to the skill half of the unit; a unit that cannot cast ignores it.
  if (CAIBaseScript* u = m_objMyHeros[static_cast<std::size_t>(nIndex)].Get()) u->SendMessage("DoSkill");
}

void CGameController::DoForceSkill(int nIndex) {
  if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_objMyHeros.size()) return;
  if (CAIBaseScript* u = m_objMyHeros[static_cast<std::size_t>(nIndex)].Get()) u->DoSkill(false, true);
}

void CGameController::SuccessBlitzCombo(bool isSuccess) {
  m_nBlitzCombo = isSuccess ? m_nBlitzCombo + 1 : 0;
  if (m_gameUIManager) m_gameUIManager->SetBlitzCombo(m_nBlitzCombo);
}

void CGameController::SetSkillCount(bool isTeam) {
  for (const auto& r : isTeam ? m_objEnemyHeros : m_objMyHeros)
    if (CAIBaseScript* u = r.Get()) u->CheckSkillBuff();
  if (isTeam) m_nSkillCount += 1;
}

// ---------------------------------------------------------------------------------------------
// Counter attack

void CGameController::SetCounterAttack(bool bMyTeam, int nAttackPower, const std::string& strEffect, float fTime) {
  if (bMyTeam) SetMyCounterAttack(nAttackPower, strEffect, fTime);
  else SetEnemyCounterAttack(nAttackPower, strEffect, fTime);
}

void CGameController::SetMyCounterAttack(int nAttackPower, const std::string& strEffect, float fTime) {
  m_nMyCounterAttackPower = nAttackPower;
  const bool idle = m_fMyCounterAttackTime <= 0.0f && !m_isMyCounterRunning;
  m_fMyCounterAttackTime = fTime;
  // An empty effect key still needs the countdown, or the power would never end.
  if (idle) StartRoutine(StartMyTeamCountAttack(strEffect));
}

void CGameController::SetEnemyCounterAttack(int nAttackPower, const std::string& strEffect, float fTime) {
  m_nEnemyCounterAttackPower = nAttackPower;
  const bool idle = m_fEnemyCounterAttackTime <= 0.0f && !m_isEnemyCounterRunning;
  m_fEnemyCounterAttackTime = fTime;
  if (idle) StartRoutine(StartEnemyTeamCountAttack(strEffect));
}

void CGameController::StopCounterAttack(bool bMyTeam) {
  (bMyTeam ? m_fMyCounterAttackTime : m_fEnemyCounterAttackTime) = 0.0f;
}

engine::Routine CGameController::StartMyTeamCountAttack(std::string strEffect) {
  co_await CountAttack(true, std::move(strEffect));
}

engine::Routine CGameController::StartEnemyTeamCountAttack(std::string strEffect) {
  co_await CountAttack(false, std::move(strEffect));
}

engine::Routine CGameController::CountAttack(bool isMy, std::string strEffect) {
  float& left = isMy ? m_fMyCounterAttackTime : m_fEnemyCounterAttackTime;
  bool& running = isMy ? m_isMyCounterRunning : m_isEnemyCounterRunning;
  running = true;
  GameObject* effect = nullptr;
  CGameSpawnSystem* pool = Pool();
  if (!strEffect.empty() && pool) effect = pool->GetObject(strEffect);
  engine::Ref<GameObject> effectRef(effect);
  if (effect) {
    effect->transform().SetParent(&transform());
    const float x = AdjustMovePosition() + (isMy ? -10.8f : 10.8f);
    effect->transform().SetLocalPosition(Vec3(x, CurrentFloorPosition() - 5.0f, 0.0f));
    effect->transform().SetLocalEulerAngles(Vec3(0.0f, isMy ? 0.0f : 180.0f, 0.0f));
    effect->SetActive(true);
    // The effect stands for the whole counter attack and goes back when it ends, here: a one-shot
    // effect whose particles end sooner must not return itself as well.
    if (auto* selfReturn = effect->GetComponent<EffectAutoReturnFreePool>()) selfReturn->LeaveReturnToHolder();
  }
  while (left > 0.0f) {
    while (CGameManager::Instance().m_gameStatus != GameStatus::GAME) co_await engine::WaitFixedStep();
    left -= engine::Time::fixedDeltaTime();
    co_await engine::WaitFixedStep();
  }
  (isMy ? m_nMyCounterAttackPower : m_nEnemyCounterAttackPower) = 0;
  running = false;
  if (GameObject* e = effectRef.Get()) {
    e->SetActive(false);
    if (CGameSpawnSystem* p = Pool()) p->ReturnObject(e);
  }
}
