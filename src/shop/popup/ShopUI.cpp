/*
 * Runs the item-shop popup: one frame with a page for each shop, where an opener shows a page and
 * remembers whom to call after a purchase. Purchases take two roads. The price-table road finds a
 * row by the tapped object's name and ends in SuccessBuyItem. The product-tile road remembers the
 * tile, checks its price, asks the player and sends a prepared command, ending in
 * SuccessBuyShopItem or FailedBuyItem. Requests and confirm questions come back by method name, so
 * both roads depend on the names registered in Bind.
 */
#include "shop/popup/ShopUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/CVIPManager.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/ItemSellDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopCommands.h"
#include "net/services/CSDKManager.h"
#include "shop/menu/OptionCardEventInfoPopup.h"
#include "shop/popup/ArenaShopDetail.h"
#include "shop/popup/BoosterShopDetail.h"
#include "shop/popup/EventShopDetail.h"
#include "shop/popup/GuildShopDetail.h"
#include "shop/popup/InventoryShopDetail.h"
#include "shop/popup/MazeShopDetail.h"
#include "shop/popup/MileageShopDetail.h"
#include "shop/popup/RandomShopDetail.h"
#include "shop/popup/SancShopDetail.h"
#include "shop/popup/ShiledShopDetail.h"
#include "shop/popup/StaminaShopDetail.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::Value;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

constexpr const char* kShopUIArea = "item shop";

// The analytics kind of a shop kind's purchases.
const char* AnalyticsKind(ShopType type) {
  switch (type) {
    case ShopType::ARENA: return "ARENA_SHOP";
    case ShopType::GUILD: return "GUILD_SHOP";
    case ShopType::EVENT: return "EVENT_SHOP";
    case ShopType::MAZE: return "MAZE_SHOP";
    case ShopType::SANC: return "SANC_SHOP";
    case ShopType::SKY_ARENA: return "SKY_ARENA_SHOP";
    // Random, stamina and mileage purchases share this kind. So does a purchase whose tile is
    // gone, because SuccessBuyShopItem then falls back to RANDOM.
    default: return "BLACK_MARKET";
  }
}

}  // namespace

const char* ShopUI::PageName(Page page) {
  // Indexed by the enum's value, so the order here has to follow Page. A page added there needs
  // its name at the same position, and kPages must not exceed the number of names.
  static const char* const names[] = {"BOOSTER", "STAMINA", "INVENTORY", "RANDOM", "ARENA", "GUILD",
                                      "SHIELD",  "EVENT",   "MAZE",      "COUNT",  "SANC",  "MILEAGE"};
  const int i = static_cast<int>(page);
  return i >= 0 && i < kPages ? names[i] : "NONE";
}

// These strings are what the requests and confirm questions below refer to, for example
// "BuyShopItem" in AskTileBuy. The compiler does not compare them, so a name has to be changed in
// both places. EnableCollision is registered under a name that differs from its method.
void ShopUI::Bind(engine::ClassBinder<ShopUI>& b) {
  b.Method("Hide", &ShopUI::Hide);
  b.Method("OnPressCancel", &ShopUI::OnPressCancel);
  b.Method("EnableCollision", &ShopUI::EnableCollisionByName);
  b.Method("BuyBooster", &ShopUI::BuyBooster);
  b.Method("BuyShopItem", &ShopUI::BuyShopItem);
  b.Method("SuccessBuyItem", &ShopUI::SuccessBuyItem);
  b.Method("SuccessBuyShopItem", &ShopUI::SuccessBuyShopItem);
  b.Method("FailedBuyItem", &ShopUI::FailedBuyItem);
  b.Method("RefreshGuildShopList", &ShopUI::RefreshGuildShopList);
  b.Method("RefreshArenaShopList", &ShopUI::RefreshArenaShopList);
  b.Method("RefreshFail", &ShopUI::RefreshFail);
}

// Builds the frame and every page once. Later openings only switch pages on, which is why lists
// can be handed to a page before it is shown.
void ShopUI::Awake() {
  engine::ui::UICamera* cam = layerui::MakeCamera(&gameObject(), kDepth);
  GameObject* camObj = &cam->gameObject();
  // Lies at depth 0 behind the frame and accepts touches, so a tap beside the frame lands here.
  layerui::MakeSprite("Blocker", camObj, {0, 0, 0}, 2560, 2560, "shop_blocker", Color{0, 0, 0, 0.6f}, 0)
      ->SetTouchable(true);
  // The tween scales this object and what hangs under it. The blocker is a child of the camera
  // instead, so it keeps its full size during the opening.
  GameObject* zoom = GameObject::Create("Zoom", camObj);
  auto* tween = zoom->AddComponent<engine::ui::TweenScale>();
  tween->duration = 0.15f;
  layerui::MakeSprite("Frame", zoom, {0, -10, 0}, 700, 1180, "shop_frame", Color::FromBytes(0x24, 0x2a, 0x36), 1);
  layerui::MakeButton(
      "Close", zoom, {300, 560, 0}, 80, 64, "X", [this] { OnPressCancel(); }, nullptr, 30);
  // Parent of the option-card event popup; the shop pages hang directly under Zoom.
  rootObj = GameObject::Create("Root", zoom);
  // Files a page's object under its enum value, the place where PageObject and PageShown look for
  // it.
  auto page = [&](Page p, GameObject* object) { i_objPages[static_cast<int>(p)] = object; };
  // Booster and inventory need no typed pointer because the popup only switches them on; the pages
  // with a member of their own are also given lists or called directly.
  page(Page::BOOSTER, &BoosterShopDetail::Make(*zoom)->gameObject());
  page(Page::INVENTORY, &InventoryShopDetail::Make(*zoom)->gameObject());
  m_arena = ArenaShopDetail::Make(*zoom);
  page(Page::ARENA, &m_arena->gameObject());
  // The server-listed pages: stamina, event, mileage.
  m_stamina = StaminaShopDetail::Make(*zoom);
  page(Page::STAMINA, &m_stamina->gameObject());
  m_event = EventShopDetail::Make(*zoom);
  page(Page::EVENT, &m_event->gameObject());
  m_mileage = MileageShopDetail::Make(*zoom);
  page(Page::MILEAGE, &m_mileage->gameObject());
  m_random = RandomShopDetail::Make(*zoom);
  page(Page::RANDOM, &m_random->gameObject());
  m_sanc = SancShopDetail::Make(*zoom);
  page(Page::SANC, &m_sanc->gameObject());
  m_shield = ShiledShopDetail::Make(*zoom);
  page(Page::SHIELD, &m_shield->gameObject());
  m_guild = GuildShopDetail::Make(*zoom);
  page(Page::GUILD, &m_guild->gameObject());
  m_maze = MazeShopDetail::Make(*zoom);
  page(Page::MAZE, &m_maze->gameObject());
  i_itemCountDetail = ItemSellDetail::Make(*zoom);
  // The count picker opens over the page that asked for it: a panel above the pages' clipped
  // tile lists, which would otherwise draw over its board.
  i_itemCountDetail->gameObject().AddComponent<engine::ui::Panel>()->SetDepth(kCountPickerDepth);
  // The callback holds a reference that can run empty instead of a bare pointer, so a count
  // confirmed after the popup is destroyed does nothing.
  engine::Ref<GameObject> self(&gameObject());
  i_itemCountDetail->onBuy = [self](int count) {
    if (GameObject* o = self.Get())
      if (auto* ui = o->GetComponent<ShopUI>()) ui->ProcessItemBuy(count);
  };
  page(Page::COUNT, &i_itemCountDetail->gameObject());
  std::vector<GameObject*> panels(i_objPages.begin(), i_objPages.end());
  // No page shows until Open or ShowCountPopup activates it.
  for (GameObject* p : panels) p->SetActive(false);
  SetFrameParts(tween, panels);
}

void ShopUI::Init() { (void)i_itemCountDetail; }

// Both tests are needed: activeSelf is only the page's own flag and says nothing about whether the
// frame around it is visible.
bool ShopUI::PageShown(Page page) const {
  GameObject* o = PageObject(page);
  return IsVisible() && o && o->activeSelf();
}

// Common start of the page openers. OpenFrame comes first, so when it refuses, the page on show
// keeps its receiver, method and parameter. Openers with further steps test the result, so that no
// request or warning goes out for a page that did not open.
bool ShopUI::Open(Page page, GameObject* receiver, const std::string& method, const Value& parameter) {
  if (!OpenFrame()) {
    engine::log::Info(kShopUIArea, Format("the popup is open: the {0} page is not opened", PageName(page)));
    return false;
  }
  // An event popup from an earlier opening would otherwise share the frame with the page. The
  // pointer is cleared because it would still hold the address of the destroyed object.
  if (optionCardPopup) {
    GameObject::Destroy(optionCardPopup);
    optionCardPopup = nullptr;
  }
  // Forgets the tile of an earlier maze or Sanc purchase, so a later maze answer cannot be
  // reported to it.
  m_objItem.Reset();
  if (GameObject* o = PageObject(page)) o->SetActive(true);
  m_objReceiver = engine::Ref<GameObject>(receiver);
  m_strOkFunction = method;
  m_objParameter = parameter;
  return true;
}

// --- Openers ---

void ShopUI::ShowBoosterShop(GameObject* receiver, const std::string& method, const Value& parameter) {
  if (!Open(Page::BOOSTER, receiver, method, parameter)) return;
  // Both callback names are empty, so no method of this class handles the answer.
  CWWWConnect::Instance().Connect(net::shop::BoosterInfoText(), &gameObject(), "", "");
}
void ShopUI::ShowStaminaShop(GameObject* receiver, const std::string& method, int warningType, int count) {
  if (!Open(Page::STAMINA, receiver, method)) return;
  // The warning is set only after the page has been activated by Open.
  if (warningType != 0) m_stamina->SetWarning(warningType, count);
}
void ShopUI::ShowInventoryShop(GameObject* receiver, const std::string& method) {
  Open(Page::INVENTORY, receiver, method);
}
void ShopUI::ShowRandomShop(GameObject* receiver, const std::string& method) {
  // The flag is false when the page opens and true when SuccessBuyShopItem refreshes it after a
  // purchase.
  if (Open(Page::RANDOM, receiver, method)) m_random->Show(false);
}
void ShopUI::ShowArenaShop(GameObject* receiver, const std::string& method) {
  // Asks the server only when the page holds no tiles; a filled page opens again with what it has.
  // The order of the test also keeps the request back when Open refuses.
  if (Open(Page::ARENA, receiver, method) && m_arena->TilesOnShow().empty()) GetArenaShopList();
}
void ShopUI::ShowGuildShop(GameObject* receiver, const std::string& method) { Open(Page::GUILD, receiver, method); }
void ShopUI::ShowShieldShop(GameObject* receiver, const std::string& method) {
  if (Open(Page::SHIELD, receiver, method)) m_shield->ShowInfo(receiver);
}
void ShopUI::ShowEventShop(GameObject* receiver, const std::string& method) { Open(Page::EVENT, receiver, method); }
void ShopUI::ShowMazeEventShop(GameObject* receiver, const std::string& method) { Open(Page::MAZE, receiver, method); }
void ShopUI::ShowSancShop(GameObject* receiver, const std::string& method) { Open(Page::SANC, receiver, method); }
void ShopUI::ShowMileageShop(GameObject* receiver, const std::string& method) { Open(Page::MILEAGE, receiver, method); }

void ShopUI::ShowOptionCardEventInfo() {
  if (!OpenFrame()) return;
  if (optionCardPopup) GameObject::Destroy(optionCardPopup);
  // The option-card event popup is made afresh at each opening.
  tavrik::OptionCardEventInfoPopup* popup = tavrik::OptionCardEventInfoPopup::Make(*rootObj);
  optionCardPopup = &popup->gameObject();
  popup->Show();
  // Drops the caller of an earlier opening, which has nothing to do with this popup and must not
  // be called on its behalf.
  m_objReceiver.Reset();
  m_strOkFunction.clear();
  m_objParameter = {};
}

// --- Lists ---

void ShopUI::SetArenaShopList(const std::vector<net::shop::ProductRow>& list, int nItem) {
  // The list goes straight to the page, shown or not, and the popup keeps no copy. The other list
  // setters work the same way.
  m_arena->SetItemList(list, nItem);
}
void ShopUI::SetGuildShopList(const std::vector<net::shop::ProductRow>& list) { m_guild->SetItemList(list); }
void ShopUI::SetSancShopList(const std::vector<net::shop::ProductRow>& list) { m_sanc->SetItemList(list); }
void ShopUI::SetEventShopList(const std::vector<net::shop::ProductLimit>& limits,
                              const std::vector<net::shop::ListedRow>& list, int eventId) {
  m_event->SetItemList(limits, list, eventId);
}
void ShopUI::SetMazeEventShopList(const std::vector<net::shop::ProductRow>& list, int seconds) {
  m_maze->SetRemainTime(seconds);
  m_maze->SetItemList(list);
}

// --- Count picker, closing, back key ---

void ShopUI::ShowCountPopup(const std::string& productCode, const std::string& priceCode, ShopItem* tile) {
  // Remembers the tile, because the picker reports only a number and ProcessItemBuy has to find
  // the product again. The page underneath stays active, so PageShown still answers true for it
  // after the purchase.
  m_shopItemScript = engine::Ref<ShopItem>(tile);
  PageObject(Page::COUNT)->SetActive(true);
  i_itemCountDetail->ShowBuyDetail(productCode, priceCode);
}

void ShopUI::ProcessItemBuy(int count) {
  // The tile passes the count on to the handler of its shop kind. If a list refresh has destroyed
  // it in the meantime, the purchase is dropped.
  if (ShopItem* tile = m_shopItemScript.Get()) tile->MultiBuyItem(count);
}

void ShopUI::Hide() { HideFrame(); }

void ShopUI::OnPressCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  Hide();
}

// Closes one inner layer at a time and returns true when it did; false means that no inner layer
// was open. The picker is tested first because it lies over the pages.
bool ShopUI::BackKeyStep() {
  if (PageObject(Page::COUNT)->activeSelf()) {
    i_itemCountDetail->Hide();
    return true;
  }
  if (PageObject(Page::MILEAGE)->activeSelf() && m_mileage->nextInfoShown()) {
    m_mileage->OnClickCloseDetail();
    return true;
  }
  return false;
}

// --- Price-table road ---

bool ShopUI::CheckFreeBooster(const std::string& rowId) {
  // Rows with other ids are never free here and go on to the price check in OnClickBuyItem.
  const CVIPManager& vip = CVIPManager::Instance();
  if (rowId == "BOOSTER_1") return vip.IsFree(VIPBonusType::TRAINING_BOOSTER_2);
  if (rowId == "BOOSTER_2") return vip.IsFree(VIPBonusType::TRAINING_BOOSTER_3);
  if (rowId == "BOOSTER_3") return vip.IsFree(VIPBonusType::TRAINING_BOOSTER_5);
  if (rowId == "BOOSTER_4") return vip.IsFree(VIPBonusType::TRAINING_BOOSTER_10);
  return false;
}

void ShopUI::OnClickBuyItem(GameObject* tile) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!tile) return;
  // The object's name is the key into the price table, so a button has to be named exactly like
  // its row. Both the entry and the pointer inside it are checked for null.
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(tile->name());
  if (!found || !*found) {
    engine::log::Info(kShopUIArea, "no price row named " + tile->name());
    return;
  }
  m_itemPriceInfo = *found;
  // Reset on each tap that finds its row; a flag left from an earlier free booster would keep
  // SuccessBuyItem from reporting the gems spent.
  m_isVipFree = false;
  const ItemPriceInfo& row = *m_itemPriceInfo;
  // A multiplier of 1 means that no booster is running.
  const bool boosterRunning = CUtils::GetTrainingBoosterMultiply() != 1;
  // Tested before the price check, so a free booster does not depend on what the player can pay.
  // With no booster running it is requested at once; otherwise the player is asked first, as the
  // purchase changes the running one.
  if (CheckFreeBooster(row.strId)) {
    m_isVipFree = true;
    if (!boosterRunning) {
      BuyBooster(Value(row.strServerCode));
      return;
    }
    PopupUI::Instance().Show("", Localization::Get("SHOP_BOOSTER_CHANGE_CONFIRM_FREE"), 2, &gameObject(), "BuyBooster",
                             "", Value(row.strServerCode));
    return;
  }
  // A failed check ends the tap here, before any question or request.
  if (!CUtils::CheckBeforeBuy(row.strPrice, true)) return;
  const std::string& id = row.strId;
  // Accepts exactly SHIELD_1 to SHIELD_6. SHIELD_7 fails on its last character, and SHIELD_10 on
  // its length, which is 9 and not 8.
  const bool shield = id.size() == 8 && id.rfind("SHIELD_", 0) == 0 && id[7] >= '1' && id[7] <= '6';
  if (shield || id == "STAMINA" || id == "INVENTORY") {
    BuyItem(row.strServerCode);
    return;
  }
  if (id == "BOOSTER_1" || id == "BOOSTER_2" || id == "BOOSTER_3" || id == "BOOSTER_4") {
    // The text shows the price without its first character, so a price written X300 would read
    // 300. An empty price is handled apart because substr(1) throws on an empty string.
    const std::string text = Format(Localization::Get(boosterRunning ? "SHOP_BOOSTER_CHANGE_CONFIRM"
                                                                     : "SHOP_BOOSTER_CONFIRM"),
                                    row.strPrice.empty() ? std::string() : row.strPrice.substr(1), row.nCount);
    // The server code travels with the question and comes back as BuyBooster's argument, just as
    // in the direct call for a free booster.
    PopupUI::Instance().Show("", text, 2, &gameObject(), "BuyBooster", "", Value(row.strServerCode));
    return;
  }
  engine::log::Info(kShopUIArea, "the price row " + id + " is not sold here");
}

void ShopUI::BuyBooster(const Value& serverCode) {
  CWWWConnect::Instance().Connect(net::shop::BoosterBuyText(serverCode.AsText()), &gameObject(), "SuccessBuyItem", "");
}

void ShopUI::BuyItem(const std::string& serverCode) {
  CWWWConnect::Instance().Connect(net::shop::ItemShopBuyText(serverCode), &gameObject(), "SuccessBuyItem", "");
}

void ShopUI::SuccessBuyItem(const std::string&) {
  // The gem event is sent only when the row was paid for. The row is the one kept from the last
  // tap, since the answer itself is not read here.
  if (!m_isVipFree && m_itemPriceInfo)
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, m_itemPriceInfo->strId);
  ShowSuccessBuyMsg();
  Hide();
}

void ShopUI::ShowSuccessBuyMsg() {
  engine::log::Trace(kShopUIArea, "SUCCESS_BUY");
  AlertUI::Instance().Show(true);
  ToastUI::Instance().Show(Localization::Get("SUCCESS_BUY"));
  // Tells the caller that opened the page. If ShowOptionCardEventInfo opened the popup, receiver
  // and method are empty.
  ModalLayerRules::CallByName(m_objReceiver, m_strOkFunction, m_objParameter);
}

void ShopUI::OnClickShiledShopItem(GameObject* tile) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!tile) return;
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(tile->name());
  if (!found || !*found) return;
  m_itemPriceInfo = *found;
  CUtils::CheckBeforeBuy(m_itemPriceInfo->strPrice, true);
}

// --- Product-tile road ---

ShopItem* ShopUI::TileOf(GameObject* tile) {
  ShopItem* item = tile ? tile->GetComponent<ShopItem>() : nullptr;
  // Stored even when no tile was found, so a failed tap cannot leave the previous product in place
  // for AskTileBuy.
  m_shopItemScript = engine::Ref<ShopItem>(item);
  if (!item) engine::log::Warning(kShopUIArea, "a purchase without its tile");
  return item;
}

// Reads the tile that TileOf has just stored, so a handler must call TileOf first. The command is
// complete before the question appears and travels as its parameter; BuyShopItem sends it
// unchanged once the player agrees.
void ShopUI::AskTileBuy(GameObject* tile, const std::string& command, int count, bool takesCount) {
  ShopItem* item = m_shopItemScript.Get();
  if (!item) return;
  (void)tile;
  std::string text;
  if (item->IsHero()) {
    text = Format(Localization::Get("RANDOM_SHOP_HERO_CONFIRM_POPUP"), item->GetName());
  } else {
    // For a tile of 20 pieces, a count of 1 shows 20 and a count of 3 shows 3. Handlers without a
    // count always show the tile's own amount.
    const int amount = takesCount && count != 1 ? count : item->GetCount();
    text = Format(Localization::Get("RANDOM_SHOP_CONFIRM_POPUP"), item->GetName(), amount);
  }
  PopupUI::Instance().Show("", text, 2, &gameObject(), "BuyShopItem", "", Value(command));
}

void ShopUI::OnClickRandomShopItem(GameObject* tile) {
  ShopItem* item = TileOf(tile);
  if (!item) return;
  // This is the one tile handler that tests the status itself; the others go straight to the price
  // check.
  if (!item->GetStatus()) {
    engine::log::Info(kShopUIArea, "a sold-out random product is not bought");
    return;
  }
  if (!CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  AskTileBuy(tile, net::shop::RandomBuyText(item->m_nProductId, item->m_strProductValue), 1, false);
}

void ShopUI::OnClickArenaShopItem(GameObject* tile, int count) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  // The count goes both into the command and into the question, so the player confirms the number
  // that is sent.
  AskTileBuy(tile, net::shop::ArenaBuyText(item->m_nProductId, item->m_strProductValue, count), count, true);
}

void ShopUI::OnClickSkyArenaShopItem(GameObject* tile, int count) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  AskTileBuy(tile, net::shop::SkyArenaBuyText(item->m_nProductId, item->m_strProductValue, count), count, true);
}

void ShopUI::OnClickGuildShopItem(GameObject* tile, int count) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  AskTileBuy(tile, net::shop::GuildBuyText(item->m_nProductId, item->m_strProductValue, count), count, true);
}

void ShopUI::OnClickEventShopItem(GameObject* tile) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  // Event products are bought one at a time, so neither the command nor the question takes a
  // count.
  AskTileBuy(tile, net::shop::EventBuyText(item->m_nProductId, item->m_strProductValue), 1, false);
}

void ShopUI::OnClickMazeShopItem(GameObject* tile) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  // Kept so that SuccessBuyShopItem can send the result to this very tile. It is set only after
  // the price check has passed.
  m_objItem = engine::Ref<GameObject>(tile);
  AskTileBuy(tile, net::shop::MazeBuyText(item->m_nProductId), 1, false);
}

void ShopUI::OnClickSancShopItem(GameObject* tile, int count) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  m_objItem = engine::Ref<GameObject>(tile);
  AskTileBuy(tile, net::shop::SancBuyText(item->m_nProductId, item->m_strProductValue, count), count, true);
}

void ShopUI::OnClickStaminaShopItem(GameObject* tile, int count) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  AskTileBuy(tile, net::shop::StaminaBuyText(item->m_nProductId, item->m_strProductValue, count), count, true);
}

void ShopUI::OnClickMileageShopItem(GameObject* tile, int count) {
  ShopItem* item = TileOf(tile);
  if (!item || !CUtils::CheckBeforeBuy(item->m_strPrice, true)) return;
  // The mileage command carries the event id in place of the product value that the other counted
  // purchases send.
  AskTileBuy(tile, net::shop::MileageBuyText(item->m_nProductId, m_nMileageEventId, count), count, true);
}

void ShopUI::BuyShopItem(const Value& command) {
  // Unlike the price-table requests, this one names a failure method too, which lets FailedBuyItem
  // load a list again.
  CWWWConnect::Instance().Connect(command.AsText(), &gameObject(), "SuccessBuyShopItem", "FailedBuyItem");
}

void ShopUI::SuccessBuyShopItem(const std::string& answer) {
  // Comes before the answer is read, so the lobby's figures are refreshed even when the answer
  // turns out to be unreadable.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
  const auto read = net::shop::ReadBuy(answer);
  if (!read) {
    engine::log::Warning(kShopUIArea, "a purchase answer that cannot be read: " + read.error());
    return;
  }
  const net::shop::BuyAnswer& a = read.value();
  engine::log::Trace(kShopUIArea, "purchase answered");
  // The shown page hears of the purchase.
  if (PageShown(Page::RANDOM)) {
    // The pages have to be told before the Hide calls further down, because PageShown answers
    // false once the frame is hidden.
    m_random->Show(true);
  } else if (PageShown(Page::GUILD) || PageShown(Page::ARENA) || PageShown(Page::SANC)) {
    for (Page p : {Page::GUILD, Page::ARENA, Page::SANC})
      if (PageShown(p)) PageObject(p)->SendMessage("RefreshCoinInfo");
  } else if (PageShown(Page::MAZE)) {
    // The maze page is not told as a whole; the message goes to the tile kept by
    // OnClickMazeShopItem, if it still exists.
    if (GameObject* o = m_objItem.Get()) o->SendMessage("SuccessBuyItem");
  } else if (PageShown(Page::EVENT)) {
    PageObject(Page::EVENT)->SendMessage("RefreshCoinInfo");
    // The new limits come with the purchase answer, so the event page needs no list request for
    // them.
    m_event->RefreshLimitInfo(a.eventShopLimit);
  } else if (PageShown(Page::STAMINA)) {
    PageObject(Page::STAMINA)->SendMessage("GetServerData");
    PageObject(Page::STAMINA)->SendMessage("HideWarning");
  } else if (PageShown(Page::MILEAGE)) {
    PageObject(Page::MILEAGE)->SendMessage("GetServerData");
  }
  // The tile may be gone by now, for instance after its page was rebuilt; the code below therefore
  // allows for null.
  ShopItem* item = m_shopItemScript.Get();
  const ShopType type = item ? item->shopType() : ShopType::RANDOM;
  const std::string kind = AnalyticsKind(type);
  lobby::IGachaPopupUI& results = LobbyHooks::Current().neighbours.GachaPopupUI();
  // The outcomes are tested in a fixed order, and the first match ends the method: option cards,
  // hero pieces, no box, box. Where a result screen follows, the popup is hidden first.
  if (!a.gachaList.empty()) {
    Hide();
    std::vector<int> ids;
    for (const std::string& code : a.gachaList) {
      // Cuts the leading letter, so a code O205 would give the id 205; an empty code stays empty.
      const std::string id = code.empty() ? code : code.substr(1);
      CSDKManager::Instance().SetTJItemOptionCardEvent(Format("{0}_OPTION_CARD_GACHA", kind), id);
      ids.push_back(CUtils::ParseInt(id));
    }
    results.ShowOptionCardGachaResult(ids);
    return;
  }
  // A negative type means that the answer holds no pieces; 0 is a valid type.
  if (a.pieceType >= 0) {
    Hide();
    const int heroId = CUtils::ParseInt(a.pieceKey.empty() ? a.pieceKey : a.pieceKey.substr(1));
    results.ShowJGachaResult(heroId, a.pieceCount, static_cast<lobby::JGachaType>(a.pieceType));
    return;
  }
  if (!a.hasBox) {
    // A plain purchase leaves the popup open for the next one. In this method, only this branch
    // calls the receiver remembered by Open.
    ShowSuccessBuyMsg();
    const std::string code = item ? item->m_strProductValue : std::string();
    CSDKManager::Instance().SetTJItemEvent(kind, code);
    // A product code starting with O is reported a second time as an option card, by its id
    // without the letter.
    if (!code.empty() && code[0] == 'O') CSDKManager::Instance().SetTJItemOptionCardEvent(kind, code.substr(1));
    return;
  }
  Hide();
  results.ShowItemBoxGachaResult({.rewardKey = a.boxRewardKey,
                                  .rewardValue = a.boxRewardValue,
                                  .draw = a.boxDraw,
                                  .then = CLobbyUIManager::BoxDrawOpener()});
}

void ShopUI::FailedBuyItem(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  engine::log::Info(kShopUIArea, "a purchase was refused: " + (reason.empty() ? std::string("no reason") : reason));
  // On this error code the shown guild, arena or random page loads its list again; other pages
  // keep theirs. The message to the player still follows below.
  if (net::shop::ReadErrorCode(answer) == 2) {
    if (PageShown(Page::GUILD)) GetGuildShopList();
    else if (PageShown(Page::ARENA)) GetArenaShopList();
    else if (PageShown(Page::RANDOM)) m_random->Show(false);
  }
  if (reason == "SERVERERROR_NOT_FOUND_SHOP_ID") {
    ErrorPopupUI::Instance().Show(Localization::Get("ALERT"), Localization::Get("NOT_FOUND_ITEM_ID"), 1,
                                  PageObject(Page::RANDOM), "Show");
    return;
  }
  // A refusal the request layer does not toast itself shows its reason.
  static const char* const kToasted[] = {"SERVERERROR_USERCOIN", "SERVERERROR_USERGEM", "SERVERERROR_USERPOINT",
                                         "SERVERERROR_USERSTAMINA"};
  for (const char* t : kToasted)
    if (reason == t) return;
  // The reason doubles as the text key, and an empty one falls back to the text for an unknown
  // error.
  ToastUI::Instance().Show(Localization::Get(reason.empty() ? "SERVERERROR_UNKNOWN" : reason));
}

void ShopUI::GetGuildShopList() {
  CWWWConnect::Instance().Connect(net::shop::GuildDetailText(CUserData::Instance().userInfoData.nGuildId),
                                  &gameObject(), "RefreshGuildShopList", "RefreshFail");
}

void ShopUI::GetArenaShopList() {
  CWWWConnect::Instance().Connect(net::shop::ArenaMainText(), &gameObject(), "RefreshArenaShopList",
                                  // A player without a league is refused with the list still in the answer.
                                  "RefreshArenaShopList");
}

void ShopUI::RefreshGuildShopList(const std::string& answer) {
  const auto list = net::shop::ReadProductRows(answer, "guild_shop_list");
  if (!list) {
    // The old tiles stay in place when the answer cannot be read; the arena list below behaves the
    // same way.
    engine::log::Warning(kShopUIArea, "a guild answer without its shop list: " + list.error());
    return;
  }
  SetGuildShopList(list.value());
}

void ShopUI::RefreshArenaShopList(const std::string& answer) {
  const auto list = net::shop::ReadProductRows(answer, "arena_shop_list");
  if (!list) {
    engine::log::Warning(kShopUIArea, "an arena answer without its shop list: " + list.error());
    return;
  }
  SetArenaShopList(list.value(), 17);
  // The answer's player data can hold the day's arena coins: the shown page counts them.
  if (PageShown(Page::ARENA)) m_arena->RefreshCoinInfoByName();
}

void ShopUI::RefreshFail(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

}  // namespace shop
