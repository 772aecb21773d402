/*
 * Builds one hero slot from a frame, a portrait, a text and a ban mark, and fills it from a hero
 * record. Make creates the widgets once and leaves the slot empty; SetHero can then run
 * repeatedly, as it sets the flags, visibility and text anew each time.
 */
#include "modes/arena/ArenaInfoHeroButton.h"

#include <string>
#include <utility>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::Color;

namespace modes {

ArenaInfoHeroButton* ArenaInfoHeroButton::Make(engine::GameObject& parent, int index, engine::Vec3 pos,
                                               std::function<void()> onTap) {
  const std::string name = "HeroSlot" + std::to_string(index);
  engine::GameObject* o = engine::GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(pos);
  auto* b = o->AddComponent<ArenaInfoHeroButton>();
  b->m_nIndex = index;
  engine::ui::Sprite* frame = layerui::MakeSprite("Frame", o, {0, 0, 0}, 100, 100, "hero_slot_frame",
                                                  Color::FromBytes(0x3a, 0x44, 0x5c), 12);

  b->i_spriteHero = layerui::MakeSprite("Hero", o, {0, 6, 0}, 84, 84, "", Color::White(), 13);
  b->i_labelLevel = layerui::MakeLabel("Level", o, {0, -66, 0}, 106, 26, 15, 15);
  b->i_labelLevel->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The frame and the text under it take the tap; the token and the ban mark take none.
  if (onTap) {
    // The frame takes a copy of the handler because the label below takes the original by move.
    frame->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(onTap);
    b->i_labelLevel->gameObject().AddComponent<engine::ui::Button>()->AddOnClick(std::move(onTap));
  }
  b->i_objBan = &layerui::MakeSprite("Ban", o, {30, 30, 0}, 36, 36, "arena_ban_mark",
                                     Color::FromBytes(0xd0, 0x30, 0x30), 16)
                     ->gameObject();
  // Comes last: SetHero uses the portrait, text and ban mark without null checks, so they must
  // exist by now.
  b->SetHero(nullptr, false);
  return b;
}

void ArenaInfoHeroButton::SetHero(const HeroInfo* hero, bool banned) {
  m_isEmpty = hero == nullptr;
  // An empty slot is never locked, even when banned is passed as true.
  m_isLock = hero && banned;
  i_objBan->SetActive(m_isLock);
  i_spriteHero->gameObject().SetActive(hero != nullptr);
  // Leaves before the hero is read; the previous portrait is only hidden, not cleared.
  if (!hero) {
    i_labelLevel->SetText("");
    return;
  }
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, hero->nDesignId, hero->nSkinCount);
  i_labelLevel->SetText(engine::ui::Format(engine::ui::Localization::Get("ARENA_SLOT_LEVEL"), hero->nLevel,
                                           hero->nCost));
}

}  // namespace modes
