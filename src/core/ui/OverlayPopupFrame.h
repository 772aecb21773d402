// The frame of the overlay popups that live over the lobby with their own UI camera (the item
// shop, the gem and coin shops, the goblin merchant, the arena popups): opening raises the
// camera, silences the cameras below and hides the sub-panels before the opener shows its
// page, the camera zoom plays a frame later, a second opening is ignored, Hide gives input back
// to exactly the cameras the opening took it from, and the back key closes the overlay 0.1 s
// after it went down. Each member has one row in the policy table (OverlayPopupFrame.cpp).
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
  bool backKeyPending() const { return m_fBackDelay >= 0.0f; }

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
    m_fBackDelay = -1.0f;
    if (Policy().zoomOnOpen) this->StartRoutine(CloseAllPanel());
    ModalLayerRules::SetCameraToTop(Base::RootCamera());
    this->EnableCollision(false);
    return true;
  }

  // Closes the overlay when it shows: the cameras it silenced get their input back.
  bool HideFrame() {
    if (!Base::IsVisible()) return false;
    m_fBackDelay = -1.0f;
    if (Policy().closeSoundInHide) CSoundManager::Instance().PlayUISound(UISound::CLOSE);
    this->EnableCollision(true);
    this->ShowCamera(false);
    if (Policy().hidesOwnObject) this->gameObject().SetActive(false);
    return true;
  }

  // The back key: tested each frame while the overlay shows and takes input.
  void UpdateFrame() {
    if (m_fBackDelay >= 0.0f) {
      m_fBackDelay -= engine::Time::unscaledDeltaTime();
      if (m_fBackDelay < 0.0f) {
        m_fBackDelay = -1.0f;
        static_cast<T*>(this)->OnPressCancel();
      }
      return;
    }
    if (!ModalLayerBackKeyPressed() || !Base::IsVisible() || !Base::IsCollisionEnabled()) return;
    if (Policy().tutorialStopsBackKey && ModalLayerRules::InTutorial()) return;
    if (Policy().honoursBackButtonLock && ModalLayerRules::BackButtonLocked()) return;
    if (static_cast<T*>(this)->BackKeyStep()) return;
    if constexpr (requires(T & t) { t.OnClickBackButton(); }) {
      // A member the benefits board opened goes back to the board at once.
      if (Policy().boardRule && OverlayPolicies::BoardOpen()) {
        static_cast<T*>(this)->OnClickBackButton();
        return;
      }
    }
    m_fBackDelay = Policy().backKeyDelay;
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
  float m_fBackDelay = -1.0f;                       // seconds left before the back key closes; -1 none
};
