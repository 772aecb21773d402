// The HUD's result screens: the reward-token picking, the game over and the victory.
#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRewardPopupDetail.h"
#include "battle/hud/GameoverDetail.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

using engine::GameObject;

void CGameUIManager::BuildResultScreens(GameObject* root) {
  GameObject* reward = GameObject::Create("RewardPopup", root);
  i_objRewardPopup = reward->AddComponent<GameRewardPopupDetail>();
  i_objRewardPopup->onNext = [this] { PressNext(); };
  reward->SetActive(false);

  GameObject* gameover = GameObject::Create("GameoverPopup", root);
  i_objGameoverPopup = gameover->AddComponent<GameoverDetail>();
  i_objGameoverPopup->onRetry = [this] { PressGemRetry(); };
  i_objGameoverPopup->onAd = [this] { PressVideo(); };
  i_objGameoverPopup->onGiveUp = [this] { PressGiveUp(); };
  gameover->SetActive(false);
}

void CGameUIManager::OpenScreen(const std::string& panel) {
  m_listPopups.push_back(panel);
  m_strPanel = panel;
  engine::log::Trace("battle hud", "panel " + panel);
  if (m_isScripted) StartRoutine(CO_Press(panel));
}

void CGameUIManager::HidePanel() {
  if (i_objRewardPopup) i_objRewardPopup->gameObject().SetActive(false);
  if (i_objGameoverPopup) i_objGameoverPopup->Hide();
  CGameUIManagerStandIn::HidePanel();
}

void CGameUIManager::OpenRewardPopup(const std::vector<std::string>& drops) {
  m_listTokens = drops;
  if (!i_objRewardPopup) {
    CGameUIManagerStandIn::OpenRewardPopup(drops);
    return;
  }
  i_objRewardPopup->gameObject().SetActive(true);
  i_objRewardPopup->SetDrops(drops);
  OpenScreen("OpenRewardPopup");
}

void CGameUIManager::OpenGameoverPopup() {
  if (!i_objGameoverPopup) {
    CGameUIManagerStandIn::OpenGameoverPopup();
    return;
  }
  i_objGameoverPopup->gameObject().SetActive(true);
  i_objGameoverPopup->gameObject().SendMessage("ShowGameover", {}, true);
  OpenScreen("OpenGameoverPopup");
}
