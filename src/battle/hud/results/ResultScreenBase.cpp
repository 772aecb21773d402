/*
 * Runs the shared flow of a result screen from enabling to leaving. Update polls the back key, and
 * outside the tutorial a press takes one step: close a cover, otherwise press Next. The stage
 * buttons only write the target stage into CGameManager and then go through Leave, as does the
 * quit button.
 */
#include "battle/hud/results/ResultScreenBase.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"

void ResultScreenBase::FindController() {
  engine::GameObject* o = engine::GameObject::FindWithTag("GameController");
  // Stays null when no object carries the tag; Leave then needs onLeave to get anywhere.
  m_gameController = o ? o->GetComponent<CGameController>() : nullptr;
}

void ResultScreenBase::OnEnable() {
  FindController();
  OnOpen();
}

void ResultScreenBase::Update() {
  if (engine::input::Input::GetBackKeyDown()) OnBackKey();
}

void ResultScreenBase::OnBackKey() {
  if (CUserData::Instance().userInfoData.isTutorial) return;
  // The press that closed a cover ends here, so it can't also press Next.
  if (CloseCoverOnBack()) return;
  if (NextOnBack()) OnClickNext();
}

bool ResultScreenBase::CloseCoverOnBack() {
  if (!i_resultDetailPopup || !i_resultDetailPopup->IsBodyShown()) return false;
  i_resultDetailPopup->Hide();
  return true;
}

bool ResultScreenBase::IsNextShown() const { return i_objNextPanel && i_objNextPanel->activeSelf(); }

int ResultScreenBase::NextStageOf(int nStageId) const { return CUtils::GetNextStage(nStageId); }

void ResultScreenBase::OnClickNextStage() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CGameManager& gm = CGameManager::Instance();
  if (gm.m_currentStageInfo) gm.m_nTargetStage = NextStageOf(gm.m_currentStageInfo->nId);
  Leave();
}

void ResultScreenBase::OnClickReplayStage() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CGameManager& gm = CGameManager::Instance();
  if (gm.m_currentStageInfo) gm.m_nTargetStage = gm.m_currentStageInfo->nId;
  Leave();
}

void ResultScreenBase::OnClickQuit() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}

void ResultScreenBase::Leave() {
  // Reset before the handover, because a screen may have raised the scale, as SancResultDetail
  // does during its count.
  engine::Time::SetTimeScale(1.0f);
  if (onLeave) onLeave();
  else if (m_gameController) m_gameController->OnClickQuitButton();
}
