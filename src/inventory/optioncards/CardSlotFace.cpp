/*
 * Builds the widgets of a card slot and of a pack button in code and redraws them later from an id
 * or a count. The Make functions give children fixed names, and those names are the contract:
 * DrawPackCount finds "Cover" and "In" by name, and callers of MakeCardSlot look up "Frame" and
 * "OptionItem" the same way. No state is kept here; it all lives in the created objects.
 */
#include "inventory/optioncards/CardSlotFace.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroOptionSlots.h"
#include "inventory/optioncards/OptionCardButton.h"

using engine::Color;
using engine::GameObject;

namespace inventory {

namespace {
// A null object and a missing child both give null, so callers need only one test.
GameObject* Child(GameObject* o, std::string_view name) {
  engine::Transform* t = o ? o->transform().Find(name) : nullptr;
  return t ? &t->gameObject() : nullptr;
}
}  // namespace

// A slot: a touchable frame, the card ("OptionItem": cover, icon, six stars, level) and the
// empty look.
GameObject* MakeCardSlot(GameObject& parent, const char* name, engine::Vec3 pos) {
  GameObject* slot = GameObject::Create(name, &parent);
  slot->transform().SetLocalPosition(pos);
  layerui::MakeSprite("Frame", slot, {0, 0, 0}, 116, 150, "option_slot", Color{0.2f, 0.2f, 0.25f, 1}, 3)
      ->SetTouchable(true);
  GameObject* item = GameObject::Create("OptionItem", slot);
  layerui::MakeSprite("OptionBg", item, {0, 0, 0}, 104, 138, "", Color::White(), 4);
  layerui::MakeSprite("OptionIcon", item, {0, 8, 0}, 80, 80, "", Color::White(), 5);
  GameObject* stars = GameObject::Create("RarityIcon", item);
  stars->transform().SetLocalPosition({-40, -50, 0});
  auto* grid = stars->AddComponent<engine::ui::Grid>();
  grid->cellWidth = 16;
  grid->cellHeight = 16;
  // All six stars are created at the same point; spacing them is left to the Grid, whose 16 wide
  // cells leave a gap of 2 between 14 wide stars.
  for (int i = 1; i <= 6; ++i)
    layerui::MakeSprite(std::to_string(i).c_str(), stars, {0, 0, 0}, 14, 14, "team_thumb_star_gold", Color::White(), 6);
  layerui::MakeLabel("Label", item, {0, 56, 0}, 100, 22, 18, 6);
  GameObject* empty = GameObject::Create("Empty", slot);
  layerui::MakeLabel("Plus", empty, {0, 0, 0}, 60, 40, 34, 4)->SetText("+");
  // A new slot starts empty, with the card switched off and the plus sign left showing.
  item->SetActive(false);
  return slot;
}

// The card face on a slot, or its empty look for id 0: the hero card's own slot drawing.
void DrawCardSlot(GameObject* slot, int optionId) { heroes::HeroOptionSlots::SetOptionCardInfo(slot, optionId); }

GameObject* MakePackButton(GameObject& parent, const char* name, engine::Vec3 pos, std::function<void()> onClick) {
  GameObject* button = GameObject::Create(name, &parent);
  button->transform().SetLocalPosition(pos);
  // At 132 by 172 against the cover's 120 by 160, the highlight shows as a rim of 6 on each side.
  auto* select = layerui::MakeSprite("SelectBG", button, {0, 0, 0}, 132, 172, "effect_select", Color{1, 0.85f, 0.3f, 1},
                                     2);
  auto* cover = layerui::MakeSprite("Cover", button, {0, 0, 0}, 120, 160, "", Color::White(), 3);
  cover->SetTouchable(true);
  cover->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(std::move(onClick));
  layerui::MakeSprite("In", button, {0, 0, 0}, 96, 128, "", Color::White(), 4);
  auto* card = button->AddComponent<OptionCardButton>();
  card->i_objSelectBG = &select->gameObject();
  card->IsSelected(false);
  return button;
}

// Zero and negative counts are treated alike. The label may be null, in which case only the
// sprites are dimmed or restored.
void DrawPackCount(GameObject* button, engine::ui::Label* label, int count) {
  const float alpha = count < 1 ? 0.5f : 1.0f;
  for (const char* part : {"Cover", "In"})
    if (GameObject* o = Child(button, part)) o->GetComponent<engine::ui::Sprite>()->SetAlpha(alpha);
  if (label)
    label->SetText(count < 1 ? engine::ui::Format("[FE0000]{0}", engine::ui::Localization::Get("NONE"))
                             : engine::ui::Format("x{0}", count));
}

}  // namespace inventory
