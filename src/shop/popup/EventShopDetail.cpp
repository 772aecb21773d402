/*
 * Fills the event page from lists handed in by the caller and keeps its purchase counts and
 * currency count current. SetItemList stores the event id, picks the currency or the description,
 * records the limits, fills the tiles through FillListedTiles and then switches the page on. That
 * starts RefreshCoinInfo through OnEnable, which can also be started by name. After a purchase,
 * RefreshLimitInfo updates the stored counts and the tiles on show without filling the page again.
 */
#include "shop/popup/EventShopDetail.h"

#include <cctype>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"
#include "shop/popup/ListedShopFill.h"

namespace shop {

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {
constexpr const char* kEventShopDetailArea = "event shop";
// The start of a detail link that names an article of the game community; none is set, so
// no link matches it.
constexpr const char* kCommunityPrefix = "";
}  // namespace

void EventShopDetail::Bind(engine::ClassBinder<EventShopDetail>& b) {
  // The name leads to the plain method that starts the routine, not to the routine itself, which
  // only does its work once StartRoutine runs it.
  b.Method("RefreshCoinInfo", &EventShopDetail::RefreshCoinInfoByName);
  b.Method("OnClickDetail", &EventShopDetail::OnClickDetail);
}

EventShopDetail* EventShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("EventShop", &parent);
  root->SetActive(false);
  auto* d = root->AddComponent<EventShopDetail>();
  d->i_objBody = GameObject::Create("Body", root);
  d->i_spriteBG = layerui::MakeSprite("BG", d->i_objBody, {0, -525, 0}, 680, 1050, "shop_page_bg",
                                      engine::Color::FromBytes(0x2c, 0x33, 0x42), 2);
  layerui::MakeLabel("Title", d->i_objBody, {0, -40, 0}, 560, 50, 34, 6, engine::Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("EVENT_SHOP"));
  d->i_objCoin = GameObject::Create("CoinInfo", d->i_objBody);
  d->i_objCoin->transform().SetLocalPosition({40, -95, 0});
  d->i_spriteCoin = layerui::MakeSprite("Coin", d->i_objCoin, {-50, 0, 0}, 40, 40, "", engine::Color::White(), 6);
  d->i_labelCoinInfo = layerui::MakeLabel("CoinLabel", d->i_objCoin, {40, 0, 0}, 120, 36, 24, 6);
  d->i_objDesc = GameObject::Create("Desc", d->i_objBody);
  d->i_objDesc->transform().SetLocalPosition({-40, -95, 0});
  layerui::MakeLabel("DescText", d->i_objDesc, {0, 0, 0}, 440, 40, 20, 6)
      ->SetText(Localization::Get("EVENT_SHOP_DESC"));
  d->i_objDetailButton = &layerui::MakeButton("Detail", d->i_objBody, {250, -95, 0}, 120, 44,
                                              Localization::Get("EVENT_SHOP_DETAIL"), [d] { d->OnClickDetail(); })
                              ->gameObject();
  // The tiles are placed for the tall page's body; a short page moves them with its body.
  d->BuildPool(280, 800);
  return d;
}

void EventShopDetail::SetItemList(const std::vector<net::shop::ProductLimit>& limits,
                                  const std::vector<net::shop::ListedRow>& list, int eventId) {
  m_nEventId = eventId;
  // Event 1000 still shows a currency, with the id used directly as the item id; event 1001 shows
  // the description.
  if (eventId > 1000) {
    i_objCoin->SetActive(false);
    i_objDesc->SetActive(true);
  } else {
    i_objCoin->SetActive(true);
    i_objDesc->SetActive(false);
    CThumbnailManager::Instance().SetItemThumb(i_spriteCoin, eventId);
  }
  // The counts must be in the map before the fill, because the last callback passed to it reads
  // them for each limited row.
  for (const net::shop::ProductLimit& l : limits) m_dicItemLimit[l.productId] = l.count;
  const auto shown = FillListedTiles(
      *this, i_objItems, *i_objReady, *i_objSale, list, true, kEventShopDetailArea,
      [](ShopItem& t, const std::string& code) { t.SetEventItem(code); },
      [this](const net::shop::ListedRow& r) {
        // A limited product the limits do not name has no purchases yet.
        const auto it = m_dicItemLimit.find(r.row.productId);
        return it == m_dicItemLimit.end() ? 0 : it->second;
      });
  // The fill has moved tiles in and out of the grid, so their places are worked out anew.
  if (i_gridItems) i_gridItems->Reposition();
  LayOutBodyByCount(*i_objBody, *i_spriteBG, static_cast<int>(list.size()), 1050, 780);
  (void)shown;
  // This comes last because enabling the page starts the coin refresh, which reads the event id
  // and whether the coin object is active, both set above.
  gameObject().SetActive(true);
}

void EventShopDetail::OnEnable() { StartRoutine(RefreshCoinInfo()); }

engine::Routine EventShopDetail::RefreshCoinInfo() {
  // When the description is shown the event id is not an item id, so no count is looked up.
  if (i_objCoin->activeSelf()) i_labelCoinInfo->SetText(Format("x{0}", CUtils::GetItemCount(m_nEventId)));
  // The grid is laid out once more a frame later, when the page has been active for a frame.
  co_await engine::NextFrame();
  if (i_gridItems) i_gridItems->Reposition();
}

void EventShopDetail::RefreshLimitInfo(const std::vector<net::shop::ProductLimit>& limits) {
  for (const net::shop::ProductLimit& l : limits) {
    // The count is stored even when no tile shows the product, so a later SetItemList can still
    // use it.
    m_dicItemLimit[l.productId] = l.count;
    ShopItem* tile = nullptr;
    // The search runs over all tiles on show; if two carried the same product id, the last would
    // take the count.
    for (ShopItem* t : TilesOnShow())
      if (t->m_nProductId == l.productId) tile = t;
    if (!tile) {
      engine::log::Info(kEventShopDetailArea, Format("no tile of product {0} for its purchase count", l.productId));
      continue;
    }
    tile->SetRemainCount(l.count);
  }
}

void EventShopDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A missing text and an empty one are treated alike: the player gets the "not ready" toast and
  // nothing opens.
  const std::string link = Localization::Exists("EVENT_LINK_INFO") ? Localization::Get("EVENT_LINK_INFO") : "";
  if (link.empty()) {
    ToastUI::Instance().Show(Localization::Get("ERROR_NOT_READY"));
    return;
  }
  // Only the test uses the lower-case copy, so "HTTPS" matches too; the link itself is opened
  // unchanged because the case of its path may matter. The cast to unsigned char is needed since
  // tolower is undefined for negative char values.
  std::string lower = link;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower.rfind("https", 0) == 0) {
    CNativeManager::Instance().ShowWebView(link, nullptr, "");
  } else if (*kCommunityPrefix && link.rfind(kCommunityPrefix, 0) == 0) {
    CSDKManager::Instance().ShowCommunityArticle(link.substr(std::string(kCommunityPrefix).size()));
  } else {
    engine::log::Info(kEventShopDetailArea,
                      "the detail link is no web address or community article: no offer wall here, " + link);
  }
}

}  // namespace shop
