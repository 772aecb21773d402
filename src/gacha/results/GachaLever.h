// A drag lever with two particle emitters: pulled below -100 it stays down, released above it
// springs back to its rest. It reports nothing to other code.
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/UICamera.h"

namespace gacha {

class GachaLever : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(GachaLever, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GachaLever>& b);
  static constexpr float kRestY = 76.0f;

  engine::GameObject* i_objParticleL = nullptr;
  engine::GameObject* i_objParticleR = nullptr;

  void OnTouchPress(bool pressed) override;
  bool OnTouchDrag(engine::Vec2 delta) override;
  void OnTouchDragEnd() override;
  void GachaGo() {}
  void GachaStop() { Emit(false); }
  bool isDragable() const { return m_isDragable; }

 protected:
  void OnEnable() override;

 private:
  void Emit(bool on);
  bool m_isDragable = true;
};

}  // namespace gacha
