// A full-screen step shown over a frozen battle: the tutorial overlay and the story player as
// the battle controller asks for them. Whoever shows one first sets the time scale to 0; the
// overlay gives it back when it closes. The lobby's tutorial overlay and the stage's story
// player implement it, installed through BattleHooks.
#pragma once

class IBattleOverlay {
 public:
  virtual ~IBattleOverlay() = default;

  // Shows the step (a tutorial step id or a story id).
  virtual void Show(int nId) = 0;
  // Closes it; when the time scale is 0 it is given back.
  virtual void Hide() = 0;
  virtual bool IsActive() const = 0;
};
