/*
 * Draws one slot of the raid helper popup on top of the shared hero thumbnail. Make builds the
 * cell with its empty marker and count label, after which SetHeroThumb and SetBlank switch between
 * the two looks. A tap on either look ends in OnClickHero, which hands the slot index to the
 * popup's callback.
 */
#include "guild/raid/RaidHeroThumbScript.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

RaidHeroThumbScript* RaidHeroThumbScript::Make(GameObject& parent, const std::string& name, int slot,
                                               std::function<void(int)> onTap) {
  Parts parts;
  parts.ace = false;
  RaidHeroThumbScript* cell = MakeCell<RaidHeroThumbScript>(parent, name, parts);
  cell->m_nIdx = slot;
  cell->m_onTap = std::move(onTap);
  // The empty marker is its own button under the same name, so a blank slot takes a tap too.
  GameObject* empty = GameObject::Create("EmptyMarker", &cell->gameObject());
  engine::ui::Label* caption = nullptr;
  // Capturing the bare cell pointer works because the button is a child of the cell and goes away
  // with it.
  layerui::MakeButton(
      name.c_str(), empty, {0, 0, 0}, kCellSize, kCellSize, Localization::Get("RAID_HELPER_EMPTY"),
      [cell] { cell->OnClickHero(); }, &caption, 66);
  caption->SetFontSize(16);
  caption->SetMaxLineCount(2);
  cell->i_objEmpty = empty;
  cell->i_labelCount = layerui::MakeLabel("HelpCount", &cell->gameObject(), {0, -75, 0}, 160, 26, 16, 66,
                                          Color::FromBytes(0xe8, 0xec, 0xf4));
  // Called after the marker and the label exist, so a new cell starts out showing the marker.
  cell->SetBlank();
  return cell;
}

void RaidHeroThumbScript::SetHeroThumb(const HeroInfo& hero, int slot, int helpCount) {
  // Stored before the empty check, so hero() answers with id 0 for a blank slot and not with the
  // previous hero.
  m_heroInfo = hero;
  m_nIdx = slot;
  if (hero.nId == 0) {
    SetBlank();
    return;
  }
  i_objEmpty->SetActive(false);
  heroes::HeroThumbScript::SetHeroThumb(hero);
  // A hidden cell drops its listeners, so the tap is listened to again with each drawing.
  if (DidClickCount() == 0) AddDidClick([this](heroes::HeroThumbScript&) { OnClickHero(); });
  i_labelCount->SetText(Format(Localization::Get("RAID_HELPER_COUNT"), helpCount));
}

void RaidHeroThumbScript::SetBlank() {
  heroes::HeroThumbScript::SetBlank();
  // The null checks let this run before Make has created the two widgets.
  if (i_objEmpty) i_objEmpty->SetActive(true);
  if (i_labelCount) i_labelCount->SetText("");
}

void RaidHeroThumbScript::OnClickHero() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_onTap) m_onTap(m_nIdx);
}

bool RaidHeroThumbScript::emptyShown() const { return i_objEmpty && i_objEmpty->activeSelf(); }

}  // namespace guild
