/*
 * Keeps one maker function for the whole program, set through SetMaker and called by both Create
 * functions to build the thumbnail cells.
 */
#include "battle/hud/results/HeroThumbScript.h"

#include "engine/application/Log.h"

using engine::GameObject;

namespace {

HeroThumbScript::Maker& HeroThumbScriptInstalledMaker() {
  static HeroThumbScript::Maker maker;
  return maker;
}

}  // namespace

void HeroThumbScript::SetMaker(Maker maker) { HeroThumbScriptInstalledMaker() = std::move(maker); }

HeroThumbScript* HeroThumbScript::Create(GameObject& parent, const std::string& name) {
  return MazeHeroThumbScript::Create(parent, name);
}

// Gives null both when no maker is set and when the maker itself returns null, so callers must
// check.
MazeHeroThumbScript* MazeHeroThumbScript::Create(GameObject& parent, const std::string& name) {
  if (HeroThumbScriptInstalledMaker())
    if (MazeHeroThumbScript* cell = HeroThumbScriptInstalledMaker()(parent, name)) return cell;
  engine::log::Warning("hero thumbnail", "no hero cell maker is installed; cell '" + name + "' not made");
  return nullptr;
}
