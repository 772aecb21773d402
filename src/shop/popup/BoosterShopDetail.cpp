/*
 * Builds the booster page and keeps its tiles and event banner filled. Make lays out the tiles and
 * the hidden banner once; whenever the page is enabled, OnEnable refills the tiles from the price
 * table and sends a request whose answer comes back by name to ShowEventInfo. That stores the
 * event's end in m_nBeginnerTime, which SetRemainTime turns into the banner text. The time left is
 * worked out once per call, so the text moves on only when SetRemainTime is called again.
 */
#include "shop/popup/BoosterShopDetail.h"

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/LobbyCommands.h"
#include "net/commands/ShopCommands.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Label;
using engine::ui::Localization;

void BoosterShopDetail::Bind(engine::ClassBinder<BoosterShopDetail>& b) {
  // OnEnable passes this name to Connect as text, so the two strings have to stay the same.
  b.Method("ShowEventInfo", &BoosterShopDetail::ShowEventInfo);
}

BoosterShopDetail* BoosterShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("BoosterShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  auto* d = root->AddComponent<BoosterShopDetail>();
  layerui::MakeLabel("Title", root, {0, 420, 0}, 560, 50, 34, 6, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SHOP_BOOSTER_TITLE"));
  for (int n = 1; n <= kTiles; ++n) {
    const std::string id = Format("BOOSTER_{0}", n);
    GameObject* tile = GameObject::Create(id, root);
    // Odd numbers go left and even ones right, with 1 and 2 in the upper row: tile 3 lands at
    // (-160, -150).
    tile->transform().SetLocalPosition({n % 2 ? -160.0f : 160.0f, n <= 2 ? 180.0f : -150.0f, 0});
    layerui::MakeSprite("BG", tile, {0, 0, 0}, 290, 300, "04_image_03_default", Color::FromBytes(0x33, 0x3a, 0x4c), 2);
    layerui::MakeSprite("Icon", tile, {0, 50, 0}, 110, 110, Format("booster_{0}", n).c_str(), Color::White(), 4);
    layerui::MakeLabel("CountLabel", tile, {0, -30, 0}, 260, 36, 24, 5);
    layerui::MakeSprite("Gem", tile, {-40, -75, 0}, 36, 36, "gem", Color::White(), 5);
    layerui::MakeLabel("PriceLabel", tile, {25, -75, 0}, 110, 36, 24, 5);
    // The click handler keeps a Ref and asks it for the tile at each click, so a tile that is gone
    // leads to no purchase call.
    engine::Ref<GameObject> self(tile);
    layerui::MakeButton("Buy", tile, {0, -120, 0}, 180, 44, Localization::Get("BASIC_BUY"), [self] {
      if (GameObject* o = self.Get()) ShopUI::Instance().OnClickBuyItem(o);
    });
    d->i_objItems.push_back(tile);
  }
  d->i_objBeginnerEvent = GameObject::Create("BeginnerEvent", root);
  layerui::MakeSprite("BG", d->i_objBeginnerEvent, {0, -380, 0}, 620, 70, "event_banner",
                      Color::FromBytes(0x5a, 0x3a, 0x7a), 3);
  d->i_labelEventDesc = layerui::MakeLabel("Desc", d->i_objBeginnerEvent, {0, -380, 0}, 600, 60, 22, 5);
  d->i_objBeginnerEvent->SetActive(false);
  return d;
}

void BoosterShopDetail::OnEnable() {
  // The banner of an earlier opening is taken down until the new answer confirms the event.
  if (i_objBeginnerEvent) i_objBeginnerEvent->SetActive(false);
  ShowInfo();
  CWWWConnect::Instance().Connect(net::lobby::AlarmText(), &gameObject(), "ShowEventInfo", "");
}

void BoosterShopDetail::ShowInfo() {
  const auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (int n = 1; n <= static_cast<int>(i_objItems.size()); ++n) {
    const auto* found = prices.Find(Format("BOOSTER_{0}", n));
    const ItemPriceInfo* row = found ? found->get() : nullptr;
    GameObject* tile = i_objItems[n - 1];
    // A tile without a price row is hidden, not removed, so a later refill that finds the row can
    // bring it back.
    tile->SetActive(row != nullptr);
    if (!row) continue;
    if (auto* c = tile->transform().Find("CountLabel"))
      c->gameObject().GetComponent<Label>()->SetText(Format(Localization::Get("SHOP_BOOSTER_COUNT"), row->nCount));
    // The first character of the price is dropped: "G300" would show as "x300". An empty price
    // starts at 0 instead, since substr(1) on an empty string throws.
    if (auto* p = tile->transform().Find("PriceLabel"))
      p->gameObject().GetComponent<Label>()->SetText(Format("x{0}",
                                                            row->strPrice.substr(row->strPrice.empty() ? 0 : 1)));
  }
}

void BoosterShopDetail::ShowEventInfo(const std::string& answer) {
  m_nBeginnerTime = net::shop::ReadBeginnerEnd(answer);
  if (m_nBeginnerTime == 0) return;
  i_objBeginnerEvent->SetActive(true);
  SetRemainTime();
}

void BoosterShopDetail::SetRemainTime() {
  if (!i_objBeginnerEvent || !i_objBeginnerEvent->activeSelf()) return;
  const auto now = static_cast<std::int64_t>(engine::WallClock::UtcNow());
  // The end second still counts as running: with an end of 1000 the banner stays at 1000 and goes
  // at 1001. Past this test the difference cannot be negative.
  if (m_nBeginnerTime < now) {
    i_objBeginnerEvent->SetActive(false);
    return;
  }
  const std::string left = CTimerManager::GetVeryShortTimeString(static_cast<int>(m_nBeginnerTime - now));
  i_labelEventDesc->SetText(Format(Localization::Get("SHOP_BOOSTER_EVENT_DESC"),
                                   Format(Localization::Get("SPECIAL_CHAPTER_REMAIN_TIME"), left)));
}

}  // namespace shop
