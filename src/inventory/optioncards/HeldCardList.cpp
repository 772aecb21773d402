/*
 * Builds the parts the card popups share and steps their back key. The builders return objects
 * parented under the caller's page, with the list panel and the lock left inactive for the caller
 * to turn on. Taps come back through the callbacks passed in, and the back-key delay stays with
 * the caller, which passes it in again each frame.
 */
#include "inventory/optioncards/HeldCardList.h"

#include <utility>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

namespace inventory {

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

HeldCardList MakeHeldCardList(GameObject& page, std::shared_ptr<const heroes::CellRowList> rows,
                              std::function<void()> onSort, std::function<void()> onClose) {
  HeldCardList list;
  list.panel = GameObject::Create("OptionCardInven", &page);
  GameObject* inven = list.panel;
  // Touchable, so a tap between the cells stops here and does not reach the popup underneath.
  layerui::MakeSprite("Bg", inven, {0, -60, 0}, 660, 760, "option_list_bg", Color{0.08f, 0.09f, 0.12f, 1}, 10)
      ->SetTouchable(true);
  layerui::MakeButton("Sort", inven, {200, 280, 0}, 200, 56, "", std::move(onSort), &list.sortLabel, 12);
  list.emptyLabel = layerui::MakeLabel("Empty", inven, {0, 60, 0}, 520, 30, 20, 12);
  list.emptyLabel->SetText(Localization::Get("OPTION_CARD_LIST_EMPTY"));
  layerui::MakeButton("ListClose", inven, {0, -390, 0}, 180, 56, Localization::Get("BASIC_CLOSE"), std::move(onClose),
                      nullptr, 12);
  // Three columns of 200 start at x -200, so their centres are -200, 0 and 200 and the 600 they
  // span fits the clip width of 620.
  list.grid = UIReuseableGrid::MakeInScrollView(*inven, "Scroll", "Grid",
                                                {.viewPosition = {0, -50, 0},
                                                 .clipWidth = 620,
                                                 .clipHeight = 600,
                                                 .depth = 11,
                                                 .gridPosition = {-200, 220, 0},
                                                 .perLine = 3,
                                                 .cellWidth = 200,
                                                 .cellHeight = 160});
  // The template holds a share of the rows, so they live as long as any copy of it.
  list.cell = [rows = std::move(rows)](GameObject& p) { return heroes::HeroButtonScript::MakeListCell(p, rows); };
  inven->SetActive(false);
  return list;
}

GameObject* MakeCardPopupBody(GameObject& page, int height, const char* titleKey, std::function<void()> onClose) {
  layerui::MakeSprite("Shade", &page, {0, 0, 0}, 760, 1320, "popup_shade", Color{0, 0, 0, 0.6f}, 0)->SetTouchable(true);
  GameObject* body = GameObject::Create("Body", &page);
  layerui::MakeSprite("BG", body, {0, 0, 0}, 660, height, "popup_bg", Color::FromBytes(0x28, 0x2c, 0x38), 1)
      ->SetTouchable(true);
  // The title line runs 40 below the upper edge: a height of 760 puts it at 340.
  const float top = static_cast<float>(height) / 2.0f - 40.0f;
  layerui::MakeLabel("Title", body, {0, top, 0}, 460, 48, 32, 4)->SetText(Localization::Get(titleKey));
  layerui::MakeButton("Close", body, {290, top, 0}, 64, 64, "X", std::move(onClose), nullptr, 6);
  return body;
}

GameObject* MakeInputLock(GameObject& page) {
  // Depth 30 puts the lock over the held-card list, whose widgets use 10 to 12.
  GameObject* lock = &layerui::MakeSprite("Lock", &page, {0, 0, 0}, 760, 1320, "", Color{0, 0, 0, 0.01f}, 30)
                          ->gameObject();
  lock->GetComponent<engine::ui::Sprite>()->SetTouchable(true);
  lock->SetActive(false);
  return lock;
}

void StepBackKey(float& backDelay, engine::GameObject* list, const std::function<bool()>& taken,
                 const std::function<void()>& close) {
  // While the delay runs, further presses are ignored, and it drops below zero once, so close runs
  // once for each press that armed it.
  if (backDelay >= 0.0f) {
    backDelay -= engine::Time::unscaledDeltaTime();
    if (backDelay < 0.0f) close();
    return;
  }
  if (!taken()) return;
  if (list && list->activeSelf()) {
    list->SetActive(false);
    return;
  }
  backDelay = 0.1f;
}

}  // namespace inventory
