/*
 * Each hook asks its singleton when it is called, not at installation. While the game manager does
 * not exist, the back key counts as unlocked and clearing the new marks does nothing.
 */
#include "gameui/popups/PopupRules.h"

#include "core/base/CoreHooks.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"

void InstallPopupRules(CoreHooks& hooks) {
  hooks.isTutorial = [] { return CUserData::Instance().userInfoData.isTutorial; };
  hooks.isBackButtonLock = [] { return CGameManager::IsValid() && CGameManager::Instance().m_isBackButtonLock; };
  hooks.refreshHeroList = [] { CUtils::RefreshHeroList(); };
  hooks.onImportantShown = [] {
    if (!CGameManager::IsValid()) return;
    for (auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc)
      if (row) row->isNew = false;
  };
}
