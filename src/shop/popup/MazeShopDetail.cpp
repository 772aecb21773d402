/*
 * Builds the maze store's page hidden, fills its tiles from the rows it is handed and counts its
 * time down while it is enabled. The page sends no request: its caller supplies the rows and the
 * time, and m_nRemainTime carries that time into the routine. Disabling the page stops the
 * countdown, and its end raises a notice that leads to Close.
 */
#include "shop/popup/MazeShopDetail.h"

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CTimerManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::GameObject;

MazeShopDetail* MazeShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("MazeEventShop", &parent);
  root->SetActive(false);  // shown by the popup, once its widgets stand
  auto* d = root->AddComponent<MazeShopDetail>();
  d->i_labelTitle = layerui::MakeLabel("Title", root, {0, 520, 0}, 560, 50, 34, 6,
                                       engine::Color::FromBytes(0xff, 0xd8, 0x60));
  d->i_labelTitle->SetText(engine::ui::Localization::Get("MAZE_SHOP"));
  d->i_labelTime = layerui::MakeLabel("Time", root, {0, 475, 0}, 560, 32, 20, 6,
                                      engine::Color::FromBytes(0xe0, 0xe4, 0xf0));
  d->BuildPool(460, 880);
  return d;
}

void MazeShopDetail::SetItemList(const std::vector<net::shop::ProductRow>& list) {
  // The maze's tiles buy one at a time; a bought tile turns sold out (ShopItem::SuccessBuyItem).
  Fill(list, "maze shop", [](ShopItem& tile, const net::shop::ProductRow& row) {
    tile.SetMazeItem(row.productValue);
    tile.SetStatus(row.status == 0);
    tile.SetPrice(row.price);
    tile.m_bIsMulti = row.isMulti;
  });
}

// Has to come before the page is enabled: UpdateTime copies the value when it starts, and a
// running countdown overwrites a later one at its next tick.
void MazeShopDetail::SetRemainTime(int nTime) { m_nRemainTime = nTime; }

// The closing notice reaches Close by this name, so it has to match the string passed in
// UpdateTime.
void MazeShopDetail::Bind(engine::ClassBinder<MazeShopDetail>& b) { b.Method("Close", &MazeShopDetail::Close); }

void MazeShopDetail::Close() { ShopUI::Instance().Hide(); }

void MazeShopDetail::OnEnable() {
  StopRoutine(m_timer);
  m_timer = StartRoutine(UpdateTime());
}

void MazeShopDetail::OnDisable() { StopRoutine(m_timer); }

engine::Routine MazeShopDetail::UpdateTime() {
  const int start = m_nRemainTime;
  const float startClock = engine::Time::realtimeSinceStartup();
  const std::string desc = engine::ui::Localization::Get("MAZE_SHOP_DESC");
  i_labelTime->SetText(engine::ui::Format(desc, CTimerManager::GetVeryShortTimeString(start)));
  while (m_nRemainTime >= 1) {
    // Measured from the starting clock instead of taking one off per wait, so late wake-ups do not
    // add up. With 90 seconds at the start and 3.7 elapsed, the cast drops the fraction and 87
    // remain.
    const int remaining = start - static_cast<int>(engine::Time::realtimeSinceStartup() - startClock);
    m_nRemainTime = remaining;
    if (remaining < 1) {
      ErrorPopupUI::Instance().Show("", engine::ui::Localization::Get("MAZE_SHOP_CLOSED_DESC"), 1, &gameObject(),
                                    "Close");
      co_return;
    }
    i_labelTime->SetText(engine::ui::Format(desc, CTimerManager::GetVeryShortTimeString(remaining)));
    co_await engine::WaitRealSeconds(1.0f);
  }
}

}  // namespace shop
