// What the per-mode battle HUDs share: the first-frame set-up pieces, the countdown text, the
// versus ready panel's narrow interface with the stand-in that plays its timing, and the rage
// banner of the duel modes.
#pragma once

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class CGameUIManager;
class CGameController;

namespace modehud {

// Hides the pause, victory, game-over and reward popups (each when set).
void HideBasePopups(CGameUIManager& hud);
// Hides the bag row, the skill tooltip and the blitz combo badge (each when asked).
void HideBagTooltipBadge(CGameUIManager& hud, bool bag, bool tooltip, bool badge);
// The controller takes the player's stored auto-play switch.
void ApplyStoredAutoPlay(CGameController* controller);
// "{0}.{1} {2}": the localised "BASIC_LV", the level and the name.
std::string NameLine(int nLevel, const std::string& strName);
// A mode HUD's countdown label ("INFINITY_MODE_TIMER" with the seconds), set only when the whole
// second it shows changes: a frame within the same second builds no text and leaves the label
// (and its laid-out text) as it is.
class CountdownLabel {
 public:
  engine::ui::Label* label = nullptr;
  // Shows these seconds (already cut to the whole second the HUD shows).
  void Show(int nSeconds);
  // Shows the seconds left cut towards zero.
  void ShowLeft(float fSeconds) { Show(static_cast<int>(fSeconds)); }

 private:
  int m_nShown = std::numeric_limits<int>::min();
};
// A label, a sprite and an object under a parent, laid out by the mode HUDs.
engine::ui::Label* Label(const char* name, engine::GameObject* parent, float x, float y, int w, int size);
engine::GameObject* Object(const char* name, engine::GameObject* parent, float x, float y);

}  // namespace modehud

// The versus ready panel's component. The mode HUD shows the panel before the first frame,
// calls Show when the scene has finished loading, and the panel calls onFinish once its versus
// animation is over (the HUD then hides it and lets the controller start).
class ReadyPanelDetail : public engine::Component {
  ENGINE_COMPONENT(ReadyPanelDetail, engine::Component)

 public:
  virtual void Show() {}
  std::function<void()> onFinish;
};

// The versus screens' timing: Show waits one physics step and fills the hero tokens, then shows
// the lightning, after the delay (0.3 s) the VS effect, after 0.2 s the VS sprite, and after 4 s
// finishes; all waits in scaled game time. A mode's screen fills in the steps.
class ReadyDetailBase : public ReadyPanelDetail {
  ENGINE_COMPONENT(ReadyDetailBase, ReadyPanelDetail)

 public:
  static constexpr float kDelaySeconds = 0.3f;
  static constexpr float kOpenSeconds = 0.2f;
  static constexpr float kVersusSeconds = 4.0f;
  // Seconds from Show to the finish after the first physics step.
  static constexpr float TotalSeconds() { return kDelaySeconds + kOpenSeconds + kVersusSeconds; }
  void Show() override;
  bool IsPlaying() const { return m_isPlaying; }

 protected:
  virtual void SetTessar() {}      // the hero tokens of both sides
  virtual void ShowLightning() {}  // both sides' lightning
  virtual void ShowVSEffect() {}   // the effect behind the VS
  virtual void ShowVS() {}         // the VS sprite

 private:
  engine::Routine CO_SetTessar();
  engine::Routine CO_Show(float fDelay);
  engine::RoutineHandle m_routine;
  bool m_isPlaying = false;
};

// The rage banner of the duel modes: the banner, one marker per step from step 2 and the
// multiplier label with its scale tweens.
struct RageBanner {
  engine::GameObject* i_objRageMode = nullptr;
  engine::ui::Sprite* i_spriteRageMode = nullptr;
  std::vector<engine::GameObject*> i_objRageStep;
  engine::ui::Label* i_labelRageStep = nullptr;

  // Builds a hidden banner with nMarkers markers under the parent.
  void Build(engine::GameObject* parent, int nMarkers, float y);
  bool IsShown() const;
  void Hide();
  // The arena, Sanc and defence-war banner: the BATTLE_BOSS sound, "x{0}", the step's marker
  // (earlier ones stay) and, at step 3, the label's scale tweens from their beginning.
  void ShowDuelStep(float fStep);
  // The sky arena's: steps 2, 3 and 10 each show only their own marker and text sprite; the
  // tweens replay from step 3 on.
  void ShowSkyStep(float fStep);
  void ReplayTweens();
};
