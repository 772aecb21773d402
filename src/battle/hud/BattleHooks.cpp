/*
 * Routes the battle's requests for outside screens through replaceable functions held in one
 * shared instance. An unfilled hook ends in a logged warning instead of a call, so callers need
 * not test the hooks themselves.
 */
#include "battle/hud/BattleHooks.h"

#include "data/game/HeroInfo.h"
#include "engine/application/Log.h"

BattleHooks& BattleHooks::Current() {
  // Built on the first call and kept until the process ends.
  static BattleHooks hooks;
  return hooks;
}

IBattleOverlay* BattleHooks::TutorialOverlay() {
  // An empty hook and a hook that returns null both fall through to the warning.
  if (IBattleOverlay* o = Current().tutorialOverlay ? Current().tutorialOverlay() : nullptr) return o;
  engine::log::Warning("battle hud", "no tutorial overlay installed");
  return nullptr;
}

IBattleOverlay* BattleHooks::StoryOverlay() {
  if (IBattleOverlay* o = Current().storyOverlay ? Current().storyOverlay() : nullptr) return o;
  engine::log::Warning("battle hud", "no story player installed");
  return nullptr;
}

void BattleHooks::ShowHeroCard(const HeroInfo& hero, bool isMine) {
  if (const auto& show = Current().showHeroCard) show(hero, isMine);
  else engine::log::Warning("battle hud", "no hero card installed for hero " + std::to_string(hero.nHeroId));
}

void BattleHooks::ShowGachaResult(const HeroInfo& hero, engine::GameObject* receiver, const std::string& callback) {
  if (const auto& show = Current().showGachaResult) show(hero, receiver, callback);
  else engine::log::Warning("battle hud", "no won-hero card installed for hero " + std::to_string(hero.nHeroId));
}
