/*
 * Builds one cell of the pickup board and switches it between covered, revealing and revealed.
 * SetData stores the reward code and then either calls ShowReward at once or, for a fresh pick,
 * starts a routine that calls it a second later. ShowReward reads the stored code: an empty one
 * puts the cover on and opens the cell to taps, any other draws the reward. A tap goes to the
 * popup with the board number from the last SetData.
 */
#include "events/popups/PickupItem.h"

#include "core/ui/LayerWidgets.h"
#include "engine/ui/Button.h"
#include "events/popups/PickupEventPopupUI.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace events {

void PickupItem::Bind(ClassBinder<PickupItem>& b) {
  b.Method("ShowReward", &PickupItem::ShowReward);
  b.Method("OnClick", &PickupItem::OnClick);
}

PickupItem* PickupItem::Make(GameObject& parent, int position, DrawReward drawReward) {
  // Position 5 gives row 1, column 2, so the cell sits at x 130, y 0; position 0 is the top left
  // at -130, 95.
  const int row = position / 3;
  const int column = position % 3;
  GameObject* object = GameObject::Create("Pickup" + std::to_string(position), &parent);
  object->transform().SetLocalPosition({-130.0f + 130.0f * static_cast<float>(column),
                                        95.0f - 95.0f * static_cast<float>(row), 0});
  PickupItem* item = object->AddComponent<PickupItem>();
  item->m_drawReward = std::move(drawReward);
  item->m_cell = gameui::MakePickupRewardCell(*object, "Reward", {0, 0, 0}, true, false);
  item->m_cell->SetActive(false);
  Sprite* cover = layerui::MakeSprite("Cover", object, {0, 0, 0}, 84, 84, "pickup_cover",
                                      Color::FromBytes(0x6a, 0x4a, 0xa0), 14);
  cover->SetTouchable(true);
  Button* button = cover->gameObject().AddComponent<Button>();
  // The handler holds a Ref and tests it on each click, so a click after the item is gone does
  // nothing.
  Ref<PickupItem> self(item);
  button->AddOnClick([self] {
    if (PickupItem* p = self.Get()) p->OnClick();
  });
  item->i_spriteCover = &cover->gameObject();
  Label* mark = layerui::MakeLabel("Mark", &cover->gameObject(), {0, 0, 0}, 60, 50, 36, 15,
                                   Color::FromBytes(0xe8, 0xd8, 0xff));
  mark->SetText("?");
  item->i_objEffect = &layerui::MakeSprite("Effect", object, {0, 0, 0}, 100, 100, "fx_pickup_open",
                                           Color{1.0f, 0.9f, 0.4f, 0.45f}, 9)
                           ->gameObject();
  item->i_objEffect->SetActive(false);
  return item;
}

void PickupItem::SetData(const std::string& strReward, int nIndex, bool isGet) {
  m_nIndex = nIndex;
  m_strReward = strReward;
  m_isTouch = false;
  m_pressScale = false;
  // A reveal still waiting from an earlier call would otherwise draw the new code before its own
  // delay is over.
  StopRoutine("ShowRewardLater");
  if (isGet) {
    // The cover is left as it was, so a covered cell stays covered under the effect until
    // ShowReward runs.
    i_objEffect->SetActive(true);
    StartRoutine(ShowRewardLater());
  } else {
    i_objEffect->SetActive(false);
    ShowReward();
  }
}

Routine PickupItem::ShowRewardLater() {
  co_await WaitSeconds(1.0f);
  // Sent by name, so it reaches ShowReward only while Bind registers that name.
  gameObject().SendMessage("ShowReward");
}

void PickupItem::ShowReward() {
  if (m_strReward.empty()) {
    i_spriteCover->SetActive(true);
    m_cell->SetActive(false);
    m_isTouch = true;
    m_pressScale = true;
    return;
  }
  i_spriteCover->SetActive(false);
  m_cell->SetActive(true);
  if (m_drawReward) m_drawReward(m_strReward, *m_cell);
}

void PickupItem::OnClick() {
  // Stays false from SetData until ShowReward finds an empty code, so revealing and revealed cells
  // ignore taps.
  if (!m_isTouch) return;
  PickupEventPopupUI::Instance().OnClickPickup(m_nIndex);
}

bool PickupItem::isCovered() const { return i_spriteCover->activeSelf(); }
bool PickupItem::effectShown() const { return i_objEffect->activeSelf(); }

void InstallPickupItems() {
  LobbyHooks::Current().neighbours.pickupItems = [](GameObject& parent, int position,
                                                    PickupItem::DrawReward drawReward) {
    return std::make_unique<PickupItemCell>(*PickupItem::Make(parent, position, std::move(drawReward)));
  };
}

}  // namespace events
