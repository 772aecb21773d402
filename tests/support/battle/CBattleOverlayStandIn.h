// A recording tutorial overlay or story player for the battle's tests: it shows the
// step's id as a line of text and closes by itself after a scripted number of real seconds
// (the battle stands frozen meanwhile). On closing it gives the time scale back: the tutorial
// overlay the controller's battle speed, the story player 1.
#pragma once

#include <string>
#include <vector>

#include "battle/controller/IBattleOverlay.h"
#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
}

class CBattleOverlayStandIn : public engine::Component, public IBattleOverlay {
  ENGINE_COMPONENT(CBattleOverlayStandIn, engine::Component)

 public:
  enum class Kind { TUTORIAL, STORY };
  static void Bind(engine::ClassBinder<CBattleOverlayStandIn>&) {}

  void SetKind(Kind kind) { m_kind = kind; }
  Kind GetKind() const { return m_kind; }
  // Real seconds a step stays before it closes by itself (0: until hidden).
  void SetCloseSeconds(float seconds) { m_fCloseSeconds = seconds; }

  void Show(int nId) override;
  void Hide() override;
  bool IsActive() const override { return m_isActive; }

  // The ids shown, in order.
  const std::vector<int>& Shown() const { return m_listShown; }

  // Makes one on an object tagged "TutorialUI" or "StoryUI" and installs it as the scene's
  // overlay of that kind (BattleHooks) while the object lives.
  static CBattleOverlayStandIn* Install(Kind kind);

 protected:
  void Awake() override;

 private:
  engine::Routine CO_Close(int nShow);

  Kind m_kind = Kind::TUTORIAL;
  float m_fCloseSeconds = 1.0f;
  bool m_isActive = false;
  int m_nShow = 0;  // counts the steps shown, so an older step's timer leaves a newer one alone
  std::vector<int> m_listShown;
  engine::ui::Label* i_labelStep = nullptr;
};
