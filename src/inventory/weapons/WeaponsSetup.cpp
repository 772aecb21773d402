#include "inventory/weapons/WeaponsSetup.h"

#include <functional>

#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/thumbs/ItemThumbScript.h"
#include "inventory/weapons/WeaponDetailPopupUI.h"
#include "inventory/weapons/WeaponEquipUI.h"
#include "lobby/LobbyHooks.h"
#include "teams/team/TeamWeaponDetail.h"

namespace inventory {

void InstallWeapons() {
  // The hero card's weapon icon: the equip popup for the owned hero; the card redraws after
  // an equip.
  heroes::HeroDetailUI::Panels().showWeaponEquip = [](heroes::HeroDetailUI&, int inventoryId,
                                                      std::function<void()> onChange) {
    tavrik::WeaponEquipUI::Create().Show(inventoryId).OnChanged([onChange](const MyHeroInfo&) {
      if (onChange) onChange();
    });
  };
  // The TEAM menu's weapon rows: the detail popup with the sale and where to get it.
  auto openDetail = [](const UniqueWeapon& weapon, std::function<void()> onClose) {
    tavrik::WeaponDetailPopupUI::Create().Show(weapon).OnHide(
        [onClose](const std::optional<tavrik::WeaponEquippedModel>&) {
          if (onClose) onClose();
        });
  };
  teams::TeamWeaponDetail::Open() = openDetail;
  // A reward thumbnail of an owned weapon opens the same detail popup.
  heroes::ItemThumbScript::ShowWeaponDetail() = openDetail;
  // The equip popup of the account's first hero (in its list's order); an account without
  // heroes has nothing to show, which is logged.
  LobbyRoutes::Register("weapon-equip", [](engine::GameObject&) {
    const auto& heroes = CUserData::Instance().userInfoData.heroList;
    if (heroes.empty()) {
      engine::log::Info("weapon equip", "route: the account owns no hero");
      return;
    }
    tavrik::WeaponEquipUI::Create().Show(heroes.begin()->first);
  });
  // The detail popup of the inventory's weapon 3 (the inventory sample account's unique
  // weapon), as a TEAM weapon row opens it; an account without it has nothing to show, which
  // is logged.
  LobbyRoutes::Register("weapon-detail:3", [openDetail](engine::GameObject&) {
    const UniqueWeapon* weapon = CUserData::Instance().userInfoData.weaponList.Find(3);
    if (!weapon) {
      engine::log::Info("weapon detail", "route: the account owns no weapon 3");
      return;
    }
    openDetail(*weapon, {});
    engine::log::Trace("weapon detail", "route: weapon 3 shown");
  });
}

}  // namespace inventory
