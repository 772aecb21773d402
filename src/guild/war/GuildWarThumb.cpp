/*
 * Adds a death mark and a dimmed look to the shared hero thumbnail for the guild-war screens.
 * Those screens ask the battle side's cell interface for a cell, and the installed maker answers
 * with one built by Make. A cell is then emptied or filled with a hero, and its alive state is set
 * by a separate call.
 */
#include "guild/war/GuildWarThumb.h"

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace guild {

namespace {
constexpr int kDieDepth = 66;  // above every part of the thumbnail

engine::ui::Sprite* Background(const heroes::HeroThumbScript& cell) {
  return cell.i_objBody ? cell.i_objBody->GetComponent<engine::ui::Sprite>() : nullptr;
}

void Show(engine::Component* part, bool on) {
  if (part) part->gameObject().SetActive(on);
}
}  // namespace

void GuildWarThumb::Bind(ClassBinder<GuildWarThumb>& b) {
  heroes::HeroThumbScript::Bind(reinterpret_cast<ClassBinder<heroes::HeroThumbScript>&>(b));
}

GuildWarThumb* GuildWarThumb::Make(GameObject& parent, const std::string& name) {
  Parts parts;
  parts.rent = false;
  parts.ace = false;
  parts.tap = false;
  GuildWarThumb* cell = MakeCell<GuildWarThumb>(parent, name, parts);
  cell->i_objDie = &layerui::MakeSprite("Die", cell->i_objBody, {0, 0, 0}, 60, 60, "play_slot_thumb_die",
                                        Color::FromBytes(0xd0, 0x30, 0x30, 200), kDieDepth)
                        ->gameObject();
  // Hidden until SetStatus(false), so a new cell shows no death mark.
  cell->i_objDie->SetActive(false);
  return cell;
}

void GuildWarThumb::SetBlank() {
  if (i_objBody) i_objBody->SetActive(true);
  Show(i_spriteIcon, false);
  Show(i_spriteUnitType, false);
  Show(i_spritePotential, false);
  for (engine::ui::Sprite* star : i_spriteRarity) Show(star, false);
  if (i_objDie) i_objDie->SetActive(false);
  if (i_labelDesc) i_labelDesc->SetText("");
  if (i_labelSkinCount) i_labelSkinCount->SetText("");
  if (i_spriteGuide) i_spriteGuide->SetSpriteName("team_thumb_none");
}

void GuildWarThumb::SetHeroThumb(const HeroInfo& heroInfo) {
  // SetBlank switched these objects off. They come back on before the base draws, so any part the
  // base hides for this hero stays hidden.
  Show(i_spriteIcon, true);
  Show(i_spriteUnitType, true);
  Show(i_spritePotential, true);
  for (engine::ui::Sprite* star : i_spriteRarity) Show(star, true);
  heroes::HeroThumbScript::SetHeroThumb(heroInfo);
}

void GuildWarThumb::SetStatus(bool isAlive) {
  // SetBlank hides the death icon but leaves this alpha alone, so a cell that showed a dead hero
  // needs SetStatus(true) to return from 0.4 to 1.
  if (engine::ui::Sprite* bg = Background(*this)) bg->SetAlpha(isAlive ? 1.0f : 0.4f);
  if (i_objDie) i_objDie->SetActive(!isAlive);
}

bool GuildWarThumb::deadShown() const { return i_objDie && i_objDie->activeSelf(); }
float GuildWarThumb::backgroundAlpha() const {
  const engine::ui::Sprite* bg = Background(*this);
  return bg ? bg->alpha() : 0.0f;
}

void InstallGuildWarThumbs() {
  ::GuildWarHeroThumbScript::SetMaker([](GameObject& parent, const std::string& name) -> ::GuildWarHeroThumbScript* {
    return GuildWarThumb::Make(parent, name);
  });
}

}  // namespace guild
