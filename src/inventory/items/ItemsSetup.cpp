#include "inventory/items/ItemsSetup.h"

#include <string>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/rules/SharedSortFilter.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/UICamera.h"
#include "inventory/items/InvenSortDetail.h"
#include "inventory/items/ItemSellDetail.h"
#include "inventory/items/ItemThumbScript.h"
#include "lobby/LobbyHooks.h"

namespace inventory {

namespace {

// The hero lists' keys, as the team screen offers them.
const std::vector<std::string>& HeroKeys() {
  static const std::vector<std::string> keys = {"RARITY",   "POWER",    "ATTACK", "DEFENSE", "HP",   "COST",   "LEVEL",
                                                "PROPERTY", "UNITTYPE", "GET",    "FUSION",  "LOCK", "GENDER", "GPA"};
  return keys;
}

void LogApplied() {
  const SortingFilter& f = SharedSortFilter::Filter();
  engine::log::Info("sort", engine::ui::Format("applied {0} {1} filter {2}", f.sortingKey.value_or(""),
                                               static_cast<int>(f.orderType), f.GetFilterSting()));
}

// A layer of its own over the lobby holding one count picker, for the picker's routes.
ItemSellDetail* PickerLayer() {
  engine::GameObject* layer = engine::GameObject::Create("CountPickerRoute");
  engine::ui::UICamera* camera = layerui::MakeCamera(layer, 0.0f);
  ModalLayerRules::SetCameraToTop(camera);
  layerui::MakeSprite("Shade", &camera->gameObject(), {0, 0, 0}, 720, 1280, "popup_shade",
                      engine::Color{0.0f, 0.0f, 0.0f, 0.6f}, 0)
      ->SetTouchable(true);
  ItemSellDetail* picker = ItemSellDetail::Make(camera->gameObject());
  picker->onSell = [](int n) { engine::log::Info("count picker", engine::ui::Format("sell {0}", n)); };
  picker->onBuy = [](int n) { engine::log::Info("count picker", engine::ui::Format("buy {0}", n)); };
  return picker;
}

}  // namespace

void InstallItemPages() {
  InvenSortDetail::Register();
  // The sort page over the lobby: the hero lists' form (mask 7), the option-card lists' (12), the
  // weapon lists' (32) and the piece changer's filter-only form (17).
  LobbyRoutes::Register("sort:7", [](engine::GameObject& ui) {
    InvenSortDetail::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
    PopupUI::Instance().ShowSortPopupWithFilter(&ui, "", "RARITY", 0, HeroKeys(), 7, LogApplied);
  });
  LobbyRoutes::Register("sort:12", [](engine::GameObject& ui) {
    InvenSortDetail::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
    PopupUI::Instance().ShowSortPopupWithFilter(&ui, "", "LEVEL", 0, {"LEVEL", "RARITY", "SORT_COUNT"}, 12, LogApplied);
  });
  LobbyRoutes::Register("sort:32", [](engine::GameObject& ui) {
    InvenSortDetail::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
    PopupUI::Instance().ShowSortPopupWithFilter(&ui, "", "RARITY", 0, {"RARITY", "GET", "POWER"}, 32, LogApplied);
  });
  LobbyRoutes::Register("sort:17", [](engine::GameObject& ui) {
    InvenSortDetail::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
    PopupUI::Instance().ShowSortPopupOnlyFilter(&ui, "", 0, 17, LogApplied);
  });
  // The count picker selling 37 of item 21, and buying item 7 with item 21 at 5 each.
  LobbyRoutes::Register("picker:sell:37", [](engine::GameObject&) { PickerLayer()->ShowSellDetail("P21", 37); });
  LobbyRoutes::Register("picker:buy:7", [](engine::GameObject&) { PickerLayer()->ShowBuyDetail("P7", "P21_5"); });
  ItemThumbScript::RegisterRoutes();
}

}  // namespace inventory
