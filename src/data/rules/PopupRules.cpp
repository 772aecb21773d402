/*
 * Connects the popup layer to game state through callbacks and holds the replaceable stamina shop.
 * The callbacks read the state when they are called, not when InstallPopupRules runs.
 */
#include "data/rules/PopupRules.h"

#include "core/ui/AlertUI.h"
#include "core/ui/ModalLayer.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/ShopHooks.h"

namespace {
std::unique_ptr<IStaminaShop>& StaminaSlot() {
  static std::unique_ptr<IStaminaShop> shop = std::make_unique<RecordingStaminaShop>();
  return shop;
}
}  // namespace

IStaminaShop& ShopHooks::staminaShop() { return *StaminaSlot(); }
void ShopHooks::SetStaminaShop(std::unique_ptr<IStaminaShop> shop) {
  // Null puts the recording shop back, so staminaShop always has an object to return. References
  // taken earlier die with the replaced shop.
  StaminaSlot() = shop ? std::move(shop) : std::make_unique<RecordingStaminaShop>();
}

void InstallPopupRules() {
  ModalLayerRules::isTutorial = [] { return CUserData::Instance().userInfoData.isTutorial; };
  ModalLayerRules::isBackButtonLock = [] {
    // The validity test comes first, so Instance is not asked for without a manager.
    return CGameManager::IsValid() && CGameManager::Instance().m_isBackButtonLock;
  };
  AlertUI::onImportantShown = [] {
    if (!CGameManager::IsValid()) return;
    // An important alert clears the new mark of each hero row.
    for (auto& [id, row] : CGameManager::Instance().GameData().dicHeroDesc)
      if (row) row->isNew = false;
  };
}
