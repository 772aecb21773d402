// The screens of later libraries that the battle's result screens open: the hero card of a
// result cell and the card of a hero won on the victory screen. One instance for the process;
// the program fills it at start (src/app/ClientSetup.cpp), the test fixtures with recorders. An
// empty hook is logged and opens nothing.
#pragma once

#include <functional>
#include <string>

class HeroInfo;
class IBattleOverlay;
class ReadyPanelDetail;

namespace engine {
class GameObject;
}

struct BattleHooks {
  // The hero card of a hero without its bottom buttons, no receiver (`HeroDetailUI.ShowMode`).
  std::function<void(const HeroInfo& hero, bool isMine)> showHeroCard;
  // The card of a newly won hero with its result sound; the method is called on the receiver
  // when the card closes, an empty name calls nothing (`HeroDetailUI.ShowGachaResult`).
  std::function<void(const HeroInfo& hero, engine::GameObject* receiver, const std::string& callback)> showGachaResult;

  // The scene's tutorial overlay, made on first use (the lobby's tutorial overlay).
  std::function<IBattleOverlay*()> tutorialOverlay;
  // The scene's story player, made on first use (the stage library's story player).
  std::function<IBattleOverlay*()> storyOverlay;
  // The installed overlays, or null (logged): the step is not shown and the battle plays on.
  static IBattleOverlay* TutorialOverlay();
  static IBattleOverlay* StoryOverlay();

  // The duel modes whose ready panel shows a versus screen.
  enum class VersusMode { ARENA, SANC, AWAR, SKY_ARENA };
  // Makes the mode's versus screen on its ready panel (the modes library's screens); empty, or
  // null for a mode it has none of: no versus screen, the battle starts once the scene loaded.
  std::function<ReadyPanelDetail*(VersusMode mode, engine::GameObject& panel)> makeVersusScreen;

  // The calls through the hooks, logged when a hook is empty.
  static void ShowHeroCard(const HeroInfo& hero, bool isMine);
  static void ShowGachaResult(const HeroInfo& hero, engine::GameObject* receiver, const std::string& callback);

  // The process's hooks.
  static BattleHooks& Current();
};
