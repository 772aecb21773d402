/*
 * Walks a hero figure round the main screen's paths and breaks the walk for short actions.
 * SetHeroInfo has to come before SetPath, because the facing and skin step reads the hero. After
 * its delay SetPath hands over to GoMove; from then on Update advances a fraction along the path
 * and LateUpdate turns path and fraction into a position. The flag m_isMove stops only the
 * advance, so a hero that stands or acts keeps its place.
 */
#include "lobby/main/MainNPCHeroScript.h"

#include <algorithm>

#include "data/rules/CUtils.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/main/MainPanel.h"

using namespace engine;

namespace {
// Heroes drawn with a separate skin on the enemy side: they wear it walking back.
bool HasEnemySkin(int baseHeroId) {
  static constexpr int kIds[] = {451, 514, 516, 518, 520, 522, 524};
  return std::find(std::begin(kIds), std::end(kIds), baseHeroId) != std::end(kIds);
}
bool IsOneShot(const std::string& name) {
  return name == "win" || name == "heal" || name == "attack" || name == "knockback" || name == "skill";
}
}  // namespace

void MainNPCHeroScript::Bind(ClassBinder<MainNPCHeroScript>& b) {
  b.Method("GoMove", &MainNPCHeroScript::GoMove);
  b.Method("OnClick", &MainNPCHeroScript::OnClick);
}

void MainNPCHeroScript::SetHeroInfo(const HeroInfo& hero, MainPanel* panel) {
  m_heroInfo = hero;
  m_mainPanel = panel;
  if (i_objCharacter) {
    // The companion of base hero 728 is made anew with each set-up, so there is only ever one.
    herofigure::Setup(*i_objCharacter, hero, {.renderQueue = kNearQueue, .outlineWidth = 0.01f});
    i_objCharacter->transform().SetLocalScale({kScale, kScale, 1});
    // One unit of the figure's radius: the token spans the scale in screen units.
    i_objCharacter->radius = 1.0f;
  }
  m_isMove = false;
}

void MainNPCHeroScript::SetPath(int pathId, float fraction, float delay, float speed) {
  m_fMoveSpeed = speed;
  m_nPathId = pathId;
  m_fMovePercentage = fraction;
  // Drops a delayed start or an action still running; left alive, its GoMove would set the hero
  // walking before the new delay is over.
  StopAllRoutines();
  m_isMove = false;
  StartRoutine(GoMoveLater(delay));
  ChangeCharacterAnimation("normal");
  SetPosition();
}

Routine MainNPCHeroScript::GoMoveLater(float delay) {
  co_await WaitSeconds(delay);
  GoMove();
}

void MainNPCHeroScript::GoMove() {
  m_isMove = true;
  m_state = AIState::MOVE;
  ChangeCharacterAnimation("walk");
}

void MainNPCHeroScript::ShowAction(int action, float delay) {
  m_isMove = false;
  StopAllRoutines();
  StartRoutine(ActionRoutine(action, delay));
}

std::string MainNPCHeroScript::ActionAnimation(int action, UnitType unitType) {
  switch (action) {
    case 2: return "stun";
    case 3: return CUtils::GetHeroDefaultAttackAni(unitType);
    case 4:
    case 5: return "win";
    case 6:
    case 7: return "knockback";
    default: return "skill";
  }
}

Routine MainNPCHeroScript::ActionRoutine(int action, float delay) {
  m_isMove = false;
  m_state = AIState::ACTION;
  ChangeCharacterAnimation("normal");
  co_await WaitSeconds(delay);
  ChangeCharacterAnimation(ActionAnimation(action, m_heroInfo.nUnitType));
  // For delays up to 2.5 the walk resumes 2.5 s after the start: a delay of 0.5 leaves 2.0 s for
  // the action. A longer delay leaves no second wait.
  co_await WaitSeconds(std::max(0.0f, 2.5f - delay));
  GoMove();
}

void MainNPCHeroScript::ChangeCharacterAnimation(const std::string& name) {
  if (!i_objCharacter) return;
  const bool loop = !IsOneShot(name);
  // These four play on track 1 over a looping "normal" on track 0. Other names clear track 0 and
  // run alone, even "knockback", which also plays just once.
  if (name == "attack" || name == "win" || name == "heal" || name == "skill") {
    i_objCharacter->SetAnimation(1, name, loop);
    i_objCharacter->SetAnimation(0, "normal", true);
  } else {
    i_objCharacter->SetAnimation(1, name, loop);
    i_objCharacter->ClearTrack(0);
  }
}

// Sets no coordinates; LateUpdate does that. Even paths take m_vOriginal, whose 180 about y also
// turns flipX on; odd paths take m_vReverse and stay unflipped.
void MainNPCHeroScript::SetPosition() {
  const bool odd = m_nPathId % 2 != 0;
  const Vec3 facing = odd ? m_vReverse : m_vOriginal;
  // Of six paths made from three objects, 2 and 3 are the same object forward and back (2 * 3 - 1
  // - 2 = 3), so they share a queue.
  const int queue = (m_nPathId == 2 || m_nPathId == 3) ? kFarQueue : kNearQueue;
  if (!i_objCharacter) return;
  i_objCharacter->transform().SetLocalEulerAngles(facing);
  // The token is drawn flat: a half turn about the up axis mirrors it.
  i_objCharacter->flipX = facing.y != 0.0f;
  if (HasEnemySkin(m_heroInfo.nBaseHeroId)) {
    i_objCharacter->SetSkin(CUtils::GetHeroSkinName(&m_heroInfo, !odd));
    i_objCharacter->ResetSkin();
  }
  i_objCharacter->sortingOrder = queue;
}

void MainNPCHeroScript::OnClick() {
  if (m_mainPanel) m_mainPanel->OnClickTessar(&gameObject());
}

void MainNPCHeroScript::Update() {
  if (!m_isMove) return;
  // At the default speed of 0.2 a path takes 5 s. Whatever runs past 1 is dropped, since the next
  // path starts at 0.
  m_fMovePercentage += Time::deltaTime() * m_fMoveSpeed;
  if (m_fMovePercentage >= 1.0f) {
    const int paths = m_mainPanel ? m_mainPanel->PathCount() : MainPanel::kNPCPathCount;
    m_nPathId = m_nPathId + 1 >= paths ? 0 : m_nPathId + 1;
    SetPosition();
    ChangeCharacterAnimation("walk");
    m_fMovePercentage = 0.0f;
  }
}

void MainNPCHeroScript::LateUpdate() {
  if (m_mainPanel) transform().SetLocalPosition(m_mainPanel->GetPointPath(m_nPathId, m_fMovePercentage));
}
