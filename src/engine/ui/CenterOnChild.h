// Centres one child of a scroll view's content in the view's window: when a drag on the view
// is released it springs the view so that the active child nearest the window's centre stands
// there (along the view's axis), or on request to a chosen child. onCenter hears which child
// is being centred as the spring starts; onFinished runs when the spring arrives; onDragStarted
// hears a drag of the view begin. Put it on the object whose children are the cells (the
// view's own object or one under it).
#pragma once

#include <functional>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Callback.h"

namespace engine::ui {

class ScrollView;

class CenterOnChild : public Component {
  ENGINE_COMPONENT(CenterOnChild, Component)
 public:
  static void Bind(ClassBinder<CenterOnChild>& b) { b.Method("Recenter", &CenterOnChild::Recenter); }

  float springStrength = 8.0f;
  std::function<void(GameObject*)> onCenter;
  std::vector<Callback> onFinished;
  std::vector<Callback> onDragStarted;

  // Centres the active child nearest the window's centre (none: nothing happens).
  void Recenter();
  // Centres the given child (ignored when it is not one of this object's children); instant
  // puts it there now, with onCenter and onFinished called at once.
  void CenterOn(GameObject* child, bool instant = false);
  // A centring spring is under way.
  bool moving() const;
  GameObject* centeredObject() const { return centered_.Get(); }
  ScrollView* scrollView() const { return view_.Get(); }

 protected:
  void OnEnable() override;

 private:
  // The centre of the view's window in world units.
  Vec3 WindowCentre() const;
  void Hook();
  Ref<ScrollView> view_;
  Ref<GameObject> centered_;
  bool hooked_ = false;
};

}  // namespace engine::ui
