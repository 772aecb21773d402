// The frame of the overlay popups that live over the lobby with their own UI camera (the item
// shop, the gem and coin shops, the goblin merchant, the arena popups): opening raises the
// camera, silences the cameras below and hides the sub-panels before the opener shows its
// page, the camera zoom plays a frame later, a second opening is ignored, Hide gives input back
// to exactly the cameras the opening took it from, and the back key closes the overlay 0.1 s
// after it went down. Each member has one row in the policy table (OverlayPopupFrame.cpp); the
// error layer's mini shop shares the back-key rule through its row.
#pragma once

#include <string_view>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/BonusBenefitOpenState.h"
#include "core/ui/ModalLayer.h"
#include "engine/routines/Routine.h"
#include "engine/time/Time.h"
#include "engine/ui/UITween.h"

// What differs between the overlay popups: the member's class name, the wait between the back
// key and the close, whether the lobby's back-button lock stops the back key, and the scale the
// opening zoom starts from.
struct OverlayPolicy {
  const char* member;
  float backKeyDelay;
  bool honoursBackButtonLock;
  float zoomFrom;
  // The member rows beyond the common frame (the defaults keep the common frame as it is).
  bool hidesOwnObject = true;     // Hide switches the member's own object off too
  bool closeSoundInHide = false;  // Hide plays the close sound itself
  bool zoomOnOpen = true;         // the opening hides the sub-panels and zooms (CloseAllPanel)
  bool boardRule = false;         // with the benefits board open, the back key returns to it at once
  bool tutorialStopsBackKey = true;
};

struct OverlayPolicies {
  // Every member's row, in the order of the table.
  static const std::vector<OverlayPolicy>& All();
  // The member's row; a class without one gets the common row (0.1 s, lock honoured).
  static const OverlayPolicy& Of(std::string_view member);
  // The benefits board is open (CoreHooks::benefitBoard.state, else the open state itself).
  static bool BoardOpen();
};

// The back key's wait of one member: armed when the key goes down on a member that shows and
// takes input (and its row lets the key count: the tutorial, the back-button lock), it ends
// once the row's delay has passed. The frame's members use it through UpdateFrame; a member
// that lives on another layer (the error layer's mini shop) steps it from its own Update.
class OverlayBackKey {
 public:
  explicit OverlayBackKey(const OverlayPolicy& row) : m_row(&row) {}
  bool pending() const { return m_fBackDelay >= 0.0f; }
  void Reset() { m_fBackDelay = -1.0f; }
  void Arm() { m_fBackDelay = m_row->backKeyDelay; }
  // Counts a pending wait down by the frame's unscaled time; true in the frame it ends.
  bool Tick() {
    if (m_fBackDelay < 0.0f) return false;
    m_fBackDelay -= engine::Time::unscaledDeltaTime();
    if (m_fBackDelay >= 0.0f) return false;
    m_fBackDelay = -1.0f;
    return true;
  }
  // The key went down this frame on a member that shows and takes input, and the row lets it.
  bool Pressed(bool shown, bool takesInput) const {
    if (!ModalLayerBackKeyPressed() || !shown || !takesInput) return false;
    if (m_row->tutorialStopsBackKey && ModalLayerRules::InTutorial()) return false;
    return !(m_row->honoursBackButtonLock && ModalLayerRules::BackButtonLocked());
  }

 private:
  const OverlayPolicy* m_row;
  float m_fBackDelay = -1.0f;  // seconds left before the close; -1 none
};

// T names itself in `static constexpr const char* kMember`, makes its widget tree in Awake and
// hands the frame its zoom tween and sub-panels with SetFrameParts. It calls OpenFrame at the
// start of every opener (and stops when it gives false), HideFrame from its Hide and UpdateFrame
// from its Update. Its BackKeyStep may take the back key first (a picker over the page): it
// returns true when it did; otherwise OnPressCancel runs after the policy's delay.
template <class T>
class OverlayPopupFrame : public ModalLayer<T> {
  using Base = ModalLayer<T>;

 public:
  static const OverlayPolicy& Policy() {
    static const OverlayPolicy& row = OverlayPolicies::Of(T::kMember);
    return row;
  }
  // The back key went down and the close is waiting for its delay.
  bool backKeyPending() const { return m_backKey.pending(); }

 protected:
  void SetFrameParts(engine::ui::TweenScale* zoom, std::vector<engine::GameObject*> subPanels) {
    m_tweenCamera = zoom;
    m_subPanels = std::move(subPanels);
    if (zoom) {
      const float f = Policy().zoomFrom;
      zoom->from = {f, f, 1.0f};
      zoom->to = {1.0f, 1.0f, 1.0f};
    }
  }

  // The show sequence; false (and nothing done) while the overlay is open already.
  bool OpenFrame() {
    if (Base::IsVisible()) return false;
    this->gameObject().SetActive(true);
    this->ShowCamera(true);
    m_backKey.Reset();
    if (Policy().zoomOnOpen) this->StartRoutine(CloseAllPanel());
    ModalLayerRules::SetCameraToTop(Base::RootCamera());
    this->EnableCollision(false);
    return true;
  }

  // Closes the overlay when it shows: the cameras it silenced get their input back.
  bool HideFrame() {
    if (!Base::IsVisible()) return false;
    m_backKey.Reset();
    if (Policy().closeSoundInHide) CSoundManager::Instance().PlayUISound(UISound::CLOSE);
    this->EnableCollision(true);
    this->ShowCamera(false);
    if (Policy().hidesOwnObject) this->gameObject().SetActive(false);
    return true;
  }

  // The back key: tested each frame while the overlay shows and takes input.
  void UpdateFrame() {
    if (m_backKey.pending()) {
      if (m_backKey.Tick()) static_cast<T*>(this)->OnPressCancel();
      return;
    }
    if (!m_backKey.Pressed(Base::IsVisible(), Base::IsCollisionEnabled())) return;
    if (static_cast<T*>(this)->BackKeyStep()) return;
    if constexpr (requires(T & t) { t.OnClickBackButton(); }) {
      // A member the benefits board opened goes back to the board at once.
      if (Policy().boardRule && OverlayPolicies::BoardOpen()) {
        static_cast<T*>(this)->OnClickBackButton();
        return;
      }
    }
    m_backKey.Arm();
  }

  // The member's own first use of the back key; none by default.
  bool BackKeyStep() { return false; }

  // The opening's panel step: the sub-panels hidden and the zoom at its start for one frame,
  // then the zoom plays.
  engine::Routine CloseAllPanel() {
    for (engine::GameObject* panel : m_subPanels)
      if (panel) panel->SetActive(false);
    co_await TweenAction();
  }
  // The zoom alone: back to its start, one frame, then forward.
  engine::Routine TweenAction() {
    if (m_tweenCamera) m_tweenCamera->ResetToBeginning();
    co_await engine::NextFrame();
    if (m_tweenCamera) m_tweenCamera->PlayForward();
  }

 private:
  engine::ui::TweenScale* m_tweenCamera = nullptr;  // the opening zoom
  std::vector<engine::GameObject*> m_subPanels;     // hidden at every opening
  OverlayBackKey m_backKey{Policy()};
};
