/*
 * Sells coin packs for gems in a popup whose tiles are tied to the price table by object name.
 * ShowCoinShop opens the frame, fills the tiles and stores the caller's callback. A purchase then
 * runs from OnClickBuyItem through a confirmation to BuyItem and, on the server's answer,
 * SuccessBuyItem, with the last two reached by their bound names. The chosen price row is held in
 * m_itemPriceInfo along the way, and the callback waits until the player closes the popup.
 */
#include "shop/side/CoinShopUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace shop {

namespace {
constexpr const char* kArea = "shop";

// Gives null both for an id that is not in the table and for an entry that holds no row, so
// callers need a single test.
std::shared_ptr<const ItemPriceInfo> PriceRow(const std::string& id) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(id);
  return row && *row ? *row : nullptr;
}
// The price amount: the price code without its currency letter.
std::string Amount(const std::string& price) { return price.empty() ? std::string() : price.substr(1); }
}  // namespace

void CoinShopUI::Bind(ClassBinder<CoinShopUI>& b) {
  b.Method("BuyItem", &CoinShopUI::BuyItem);
  b.Method("SuccessBuyItem", &CoinShopUI::SuccessBuyItem);
  b.Method("OnPressCancel", &CoinShopUI::OnPressCancel);
  b.Method("Hide", &CoinShopUI::Hide);
}

void CoinShopUI::Awake() {
  const layerui::ZoomLayer layer = layerui::MakeZoomLayer(&gameObject(), kDepth);
  GameObject* zoom = layer.zoom;
  auto* tween = layer.tween;
  // The page itself is the only panel and shows at every opening: no sub-panels to hide.
  SetFrameParts(tween, {});
  i_objCoinShop = &layerui::MakeSprite("CoinShop", zoom, {0, 0, 0}, 660, 900, "coinshop_frame",
                                       Color::FromBytes(0x3a, 0x30, 0x1c), 1)
                       ->gameObject();
  layerui::MakeLabel("Title", i_objCoinShop, {0, 400, 0}, 600, 50, 34, 3)
      ->SetText(Localization::Get("SHOP_COIN_TITLE"));
  // Two packs a line: the tile is named by its price row, its buy button buys it.
  for (int n = 1; n <= kPackCount; ++n) {
    // Odd packs go left and even ones right; packs 1 and 2 form the upper line and the rest the
    // lower. The layout has room for four: a fifth would get x -155 and y -160, the same place as
    // pack 3.
    const float x = n % 2 == 1 ? -155.0f : 155.0f;
    const float y = n <= 2 ? 195.0f : -160.0f;
    // This string becomes the tile's object name and is also its key in the price table. ShowInfo
    // and OnClickBuyItem both look the row up by that name, so renaming a tile cuts it off from
    // its price.
    const std::string row = Format("COIN_{0}", n);
    Tile& t = m_tiles[n - 1];
    t.object = &layerui::MakeSprite(row.c_str(), i_objCoinShop, {x, y, 0}, 290, 340, "coinshop_tile",
                                    Color::FromBytes(0x55, 0x48, 0x2c), 2)
                    ->gameObject();
    layerui::MakeSprite("Icon", t.object, {0, 70, 0}, 120, 120, "coinshop_pack", Color::FromBytes(0xe8, 0xc0, 0x40), 3);
    t.count = layerui::MakeLabel("CountLabel", t.object, {0, -20, 0}, 270, 40, 32, 4);
    t.bonus = layerui::MakeLabel("BonusLabel", t.object, {0, -60, 0}, 270, 30, 22, 4,
                                 Color::FromBytes(0x60, 0xff, 0x60));
    GameObject* tileObj = t.object;
    // MakeButton hands its caption label back through this pointer. The button starts with no text
    // because ShowInfo writes the price there at each opening.
    Label* priceCaption = nullptr;
    layerui::MakeButton(
        "BuyButton", t.object, {0, -120, 0}, 230, 70, "", [this, tileObj] { OnClickBuyItem(tileObj); }, &priceCaption,
        5);
    layerui::MakeSprite("Gem", t.object, {-60, -120, 0}, 40, 40, "gem", Color::FromBytes(0x60, 0xc0, 0xff), 22);
    t.price = priceCaption;
  }
  layerui::MakeButton("Close", i_objCoinShop, {0, -395, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnPressCancel(); });
}

// The frame is opened first so that a call made while the shop is showing returns before it can
// replace the first caller's receiver and method.
void CoinShopUI::ShowCoinShop(GameObject* objReceiver, const std::string& strOkFunction) {
  if (!OpenFrame()) {
    log::Info(kArea, "the coin shop is open already; the second opening is ignored");
    return;
  }
  i_objCoinShop->SetActive(true);
  ShowInfo();
  m_objReceiver = objReceiver;
  m_strOkFunction = strOkFunction;
}

void CoinShopUI::ShowInfo() {
  for (int n = 1; n <= kPackCount; ++n) {
    Tile& t = m_tiles[n - 1];
    const auto row = PriceRow(t.object->name());
    // A tile without its row has nothing to sell and stays out of sight.
    t.object->SetActive(row != nullptr);
    if (!row) {
      log::Warning(kArea, "no price row " + t.object->name() + " for the coin shop's tile");
      continue;
    }
    t.count->SetText(Format("{0:N0}", row->nCount));
    t.bonus->SetText(row->nBonusCount != 0 ? Format(Localization::Get("SHOP_COIN_BONUS"), row->nBonusCount) : "");
    // A price code of one letter followed by 300 is shown as x300.
    t.price->SetText(Format("x{0}", Amount(row->strPrice)));
  }
}

void CoinShopUI::OnClickBuyItem(GameObject* tile) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const auto row = tile ? PriceRow(tile->name()) : nullptr;
  if (!row) {
    log::Info(kArea, "a coin-shop tile without a price row: nothing to buy");
    return;
  }
  // Kept for SuccessBuyItem, which takes the coin count from this row and does not read the
  // server's answer.
  m_itemPriceInfo = row;
  if (!CUtils::CheckBeforeBuy(row->strPrice, true)) return;  // the shortage shows itself
  const std::string text = row->nBonusCount < 1 ? Format(Localization::Get("SHOP_COIN_CONFIRM_POPUP"),
                                                         Amount(row->strPrice), row->nCount)
                                                : Format(Localization::Get("SHOP_COIN_CONFIRM_POPUP_WITH_BONUS"),
                                                         Amount(row->strPrice), row->nCount, row->nBonusCount);
  // The server code travels with the question as its parameter and arrives in BuyItem as
  // serverCode, so the request does not depend on m_itemPriceInfo.
  PopupUI::Instance().Show("", text, 2, &gameObject(), "BuyItem", "", Value(row->strServerCode));
}

void CoinShopUI::BuyItem(const std::string& serverCode) {
  CWWWConnect::Instance().Connect(net::shop::ItemShopBuyText(serverCode), &gameObject(), "SuccessBuyItem", "");
}

void CoinShopUI::SuccessBuyItem(const std::string&) {
  const int count = m_itemPriceInfo ? m_itemPriceInfo->nCount : 0;
  // One purchase is reported twice under the same label, as gems spent and as coins gained. The
  // label carries the base count without the bonus: a pack of 5000 with 500 extra gives
  // COIN_SHOP_5000.
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, Format("COIN_SHOP_{0}", count));
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_COIN, Format("COIN_SHOP_{0}", count));
  CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
  ToastUI::Instance().Show(Localization::Get("SUCCESS_BUY"));
  // The popup stays open after a purchase, so the lobby's figures are refreshed here if a lobby
  // exists, without waiting for the close.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
}

void CoinShopUI::OnPressCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Called on every close through this method, whether or not something was bought. It runs before
  // Hide, so the frame is still open during the callback and a ShowCoinShop call made from there
  // would be ignored.
  ModalLayerRules::CallByName(m_objReceiver, m_strOkFunction, Value());
  Hide();
}

// Closes the popup without calling the receiver; only OnPressCancel does both.
void CoinShopUI::Hide() { HideFrame(); }

}  // namespace shop
