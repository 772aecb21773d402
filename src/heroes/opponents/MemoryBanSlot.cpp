/*
 * Fills up to three portraits from a comma-separated text and has a grid lay them out shortly
 * afterwards. Awake builds the sprites and the grid and must run before SetBanData, which uses the
 * sprites without a null check. Each part passes through Portrait, which shows or hides its
 * sprite, and a routine then calls RePosition.
 */
#include "heroes/opponents/MemoryBanSlot.h"

#include <vector>

#include "core/assets/CThumbnailManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"

namespace heroes {
namespace {

// Refuses empty text, signs and blanks: "12" passes, while "-12" and "12a" do not.
bool AllDigits(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

// A portrait of the hero a part names; a part that is no number, or no hero, leaves it hidden.
void Portrait(engine::ui::Sprite* sprite, const std::string& part) {
  const int heroId = AllDigits(part) ? CUtils::ParseInt(part) : 0;
  // The thumbnail is chosen by the design number, not the hero id. Id 0 skips the lookup and ends
  // in the hidden case.
  const int design = heroId > 0 ? CUtils::GetHeroRealSpriteName(heroId) : 0;
  if (design <= 0) {
    sprite->gameObject().SetActive(false);
    return;
  }
  sprite->gameObject().SetActive(true);
  CThumbnailManager::Instance().SetHeroThumb(sprite, design, 1);
}

}  // namespace

void MemoryBanSlot::Bind(engine::ClassBinder<MemoryBanSlot>& b) {
  b.Method("SetBanData", &MemoryBanSlot::SetBanData);
  b.Method("RePosition", &MemoryBanSlot::RePosition);
}

// All three sprites start at the same point, and the grid spreads them. Cells of 64 units around
// 60-unit pictures leave a gap of 4.
void MemoryBanSlot::Awake() {
  engine::GameObject* grid = engine::GameObject::Create("Grid", &gameObject());
  i_grid = grid->AddComponent<engine::ui::Grid>();
  i_grid->cellWidth = 64;
  i_grid->cellHeight = 64;
  i_spriteHero1 = layerui::MakeSprite("Hero1", grid, {0, 0, 0}, 60, 60, "", engine::Color::White(), 3);
  i_spriteHero2 = layerui::MakeSprite("Hero2", grid, {0, 0, 0}, 60, 60, "", engine::Color::White(), 3);
  i_spriteHero3 = layerui::MakeSprite("Hero3", grid, {0, 0, 0}, 60, 60, "", engine::Color::White(), 3);
}

void MemoryBanSlot::SetBanData(const std::string& text) {
  const std::vector<std::string> parts = tavrik::CommonExtension::Split(text, ',');
  const std::size_t c = parts.size();
  // Hides the slots a shorter text no longer fills, so a reused cell keeps no old portrait.
  // "101,205" gives two parts: the second slot stays on and the third goes off. Parts after the
  // third are ignored.
  i_spriteHero2->gameObject().SetActive(c >= 2);
  i_spriteHero3->gameObject().SetActive(c >= 3);
  Portrait(i_spriteHero1, parts[0]);
  if (c >= 2) Portrait(i_spriteHero2, parts[1]);
  if (c >= 3) Portrait(i_spriteHero3, parts[2]);
  // An earlier routine is not stopped here, so two fills within 0.1 s can lead to two layouts.
  StartRoutine(CO_RePosition());
}

engine::Routine MemoryBanSlot::CO_RePosition() {
  co_await engine::WaitSeconds{0.1f};
  RePosition();
}

void MemoryBanSlot::RePosition() {
  // Counts calls, even when there is no grid to lay out.
  ++m_nRepositions;
  if (i_grid) i_grid->Reposition();
}

}  // namespace heroes
