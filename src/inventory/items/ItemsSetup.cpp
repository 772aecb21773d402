#include "inventory/items/ItemsSetup.h"

#include <memory>
#include <string>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/UICamera.h"
#include "gameui/widgets/ItemSellDetail.h"
#include "heroes/thumbs/ItemThumbScript.h"
#include "inventory/items/InvenSortDetail.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/items/PieceSelectUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace inventory {

namespace {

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
  layerui::MakeSprite("Shade", &camera->gameObject(), {0, 0, 0}, 2560, 2560, "popup_shade",
                      engine::Color{0.0f, 0.0f, 0.0f, 0.6f}, 0)
      ->SetTouchable(true);
  ItemSellDetail* picker = ItemSellDetail::Make(camera->gameObject());
  picker->onSell = [](int n) { engine::log::Info("count picker", engine::ui::Format("sell {0}", n)); };
  picker->onBuy = [](int n) { engine::log::Info("count picker", engine::ui::Format("buy {0}", n)); };
  return picker;
}

// The screens a hero cell opens: the hero card and its neighbours stay with the screens installed
// before (the heroes library's card), the item and option-card calls open the item detail popup.
class ItemDetailCellScreens : public lobby::IHeroCellScreens {
 public:
  explicit ItemDetailCellScreens(std::shared_ptr<lobby::IHeroCellScreens> card) : card_(std::move(card)) {}

  void ShowMode(const HeroInfo* h, engine::GameObject* r, bool isMine) override { Card().ShowMode(h, r, isMine); }
  void ShowStageMode(const HeroInfo* h, engine::GameObject* r) override { Card().ShowStageMode(h, r); }
  void ShowGachaResult(const HeroInfo* h, engine::GameObject* r, const std::string& method) override {
    Card().ShowGachaResult(h, r, method);
  }
  void ShowTeamPanelMode(const HeroInfo* h, engine::GameObject* t, bool hideArrow) override {
    Card().ShowTeamPanelMode(h, t, hideArrow);
  }
  void ShowArenaMode(const HeroInfo* h, engine::GameObject* t) override { Card().ShowArenaMode(h, t); }
  void ShowTempleHero(const HeroInfo* h, engine::GameObject* t, int index) override {
    Card().ShowTempleHero(h, t, index);
  }
  void ShowPortentailMode(const HeroInfo* h, engine::GameObject* t) override { Card().ShowPortentailMode(h, t); }
  void ItemShowTeamMode(int itemId, int count, engine::GameObject* target, bool isPiece) override {
    ItemDetailUI::Instance().ShowTeamMode(itemId, count, target, isPiece);
  }
  void ItemShowMode(int itemId, int count, bool isPiece) override {
    ItemDetailUI::Instance().ShowMode(itemId, count, isPiece);
  }
  void ShowCardInfo(const std::string& cardId, bool bSell, int count, engine::GameObject* target) override {
    ItemDetailUI::Instance().ShowCardInfo(cardId, bSell, count, target);
  }
  void CardCombineShow(engine::GameObject* t) override { Card().CardCombineShow(t); }
  void CardUpgradeShow(engine::GameObject* t) override { Card().CardUpgradeShow(t); }
  void PieceSelectShow(engine::GameObject* t) override { PieceSelectUI::Instance().Show(t); }
  void ShowPieceDetail(engine::GameObject*, int baseHeroId) override {
    PieceSelectUI::Instance().ShowPieceDetail(baseHeroId);
  }
  void ShowInventoryShop(engine::GameObject* t) override { Card().ShowInventoryShop(t); }
  void ShowCollectionHero(const HeroBaseInfo* row, engine::GameObject* r, int index) override {
    Card().ShowCollectionHero(row, r, index);
  }
  void HideCard() override { Card().HideCard(); }
  void ShowModeForm(ModeForm f, const HeroInfo* h, engine::GameObject* r) override { Card().ShowModeForm(f, h, r); }

 private:
  lobby::IHeroCellScreens& Card() const { return card_ ? *card_ : *LobbyHooks::Current().neighbours.heroCellStandIn; }
  std::shared_ptr<lobby::IHeroCellScreens> card_;
};

// The item card as other screens open it. The quick hide, quick show and close reach only a
// card that is there.
class ItemCard : public lobby::IItemDetailUI {
 public:
  void ShowMode(int itemId, int count, bool isPiece) override {
    ItemDetailUI::Instance().ShowMode(itemId, count, isPiece);
  }
  void ShowCardInfo(const std::string& cardId, bool sell, int count, engine::GameObject* target) override {
    ItemDetailUI::Instance().ShowCardInfo(cardId, sell, count, target);
  }
  void OpenForum() override { ItemDetailUI::Instance().OnClickForum(); }
  void HideFast() override {
    if (ItemDetailUI::HasInstance()) ItemDetailUI::Instance().HideFast();
  }
  void ShowFast() override {
    if (ItemDetailUI::HasInstance()) ItemDetailUI::Instance().ShowFast();
  }
  void Hide() override {
    if (ItemDetailUI::HasInstance()) ItemDetailUI::Instance().Hide();
  }
};

// `--open item:P44` (a box) and `item:P21` (a pack): the item's detail over the TEAM menu, for
// sale, with the count owned (`item:J201` the pieces of hero 201).
void OpenItemRoute(engine::GameObject& ui, int itemId, bool isPiece = false) {
  engine::GameObject* receiver = nullptr;
  if (CLobbyUIManager* lobby = ui.GetComponent<CLobbyUIManager>()) {
    lobby->ShowPanel(LobbyMenu::TEAM);
    receiver = lobby->Panel(LobbyMenu::TEAM);
  }
  const int count = isPiece ? CUtils::GetHeroPieceCount(itemId) : CUtils::GetItemCount(itemId);
  ItemDetailUI::Instance().ShowTeamMode(itemId, count, receiver, isPiece);
}

}  // namespace

void InstallItemPages() {
  InvenSortDetail::Register();
  auto& neighbours = LobbyHooks::Current().neighbours;
  neighbours.heroCell = std::make_shared<ItemDetailCellScreens>(neighbours.heroCell);
  neighbours.itemDetail = std::make_shared<ItemCard>();
  LobbyRoutes::Register("item:P44", [](engine::GameObject& ui) { OpenItemRoute(ui, 44); });
  // A pack, the quick-pass ticket, the hero choice box, gold and the hero pieces of the sale samples.
  for (const int id : {21, 24, 63, 3})
    LobbyRoutes::Register("item:P" + std::to_string(id), [id](engine::GameObject& ui) { OpenItemRoute(ui, id); });
  LobbyRoutes::Register("item:J201", [](engine::GameObject& ui) { OpenItemRoute(ui, 201, true); });
  // The sort page over the lobby: the hero lists' form (mask 7), the option-card lists' (12), the
  // weapon lists' (32) and the piece changer's filter-only form (17).
  LobbyRoutes::Register("sort:7", [](engine::GameObject& ui) {
    InvenSortDetail::ResetFilter(tavrik::SortingOrderTypes::DESCENDING);
    PopupUI::Instance().ShowSortPopupWithFilter(&ui, "", "RARITY", 0, SortingExtension::HeroSortKeys(), 7, LogApplied);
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
  heroes::ItemThumbScript::RegisterRoutes();
}

}  // namespace inventory
