/*
 * Holds the one installed cell maker and passes requests for cells on to it.
 */
#include "battle/hud/results/GuildWarHeroThumbScript.h"

#include "engine/application/Log.h"

using engine::GameObject;

namespace {

GuildWarHeroThumbScript::Maker& InstalledMaker() {
  static GuildWarHeroThumbScript::Maker maker;
  return maker;
}

}  // namespace

void GuildWarHeroThumbScript::SetMaker(Maker maker) { InstalledMaker() = std::move(maker); }

GuildWarHeroThumbScript* GuildWarHeroThumbScript::Create(GameObject& parent, const std::string& name) {
  // Calling an empty std::function would throw, so it is tested first. A maker that returns null
  // ends in the same warning, and callers must expect null.
  if (InstalledMaker())
    if (GuildWarHeroThumbScript* cell = InstalledMaker()(parent, name)) return cell;
  engine::log::Warning("guild war result", "no hero cell maker is installed; cell '" + name + "' not made");
  return nullptr;
}
