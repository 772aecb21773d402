/*
 * Holds the part of the layers that does not depend on their type: questions to the game's hooks,
 * covering and releasing cameras, camera order and calls by name. ModalLayer passes in its root
 * camera and camera list; that list ties a cover to its later release, so the same one must be
 * used for both.
 */
#include "core/ui/ModalLayer.h"

#include <algorithm>

#include "core/base/CoreHooks.h"
#include "engine/input/Input.h"

using engine::ui::UICamera;

bool ModalLayerRules::InTutorial() {
  const auto& hook = CoreHooks::Current().isTutorial;
  return hook && hook();
}

bool ModalLayerRules::BackButtonLocked() {
  const auto& hook = CoreHooks::Current().isBackButtonLock;
  return hook && hook();
}

bool ModalLayerRules::IsCollisionEnabled(const UICamera* camera) { return engine::ui::InputGuard::IsEnabled(camera); }

void ModalLayerRules::EnableCollision(UICamera* camera, bool enable) {
  if (camera) engine::ui::InputGuard::Enable(*camera, enable);
}

UICamera* ModalLayerRules::EnableUiCollision(UICamera* rootCam, LayerCameraList& camList, bool enable) {
  // Releasing needs only camList, so it works even when the root camera is already gone.
  if (enable) {
    engine::ui::InputGuard::Restore(camList);
  } else if (rootCam) {
    engine::ui::InputGuard::Disable(*rootCam, camList);
  } else {
    // No root camera to place the cover under: only an earlier cover is released.
    engine::ui::InputGuard::Restore(camList);
    camList.cameras.clear();
  }
  return rootCam;
}

UICamera* ModalLayerRules::SetCameraToTop(UICamera* target) {
  if (!target) return target;
  target->gameObject().SetActive(true);
  float top = -1.0f;
  bool any = false;
  for (UICamera* cam : UICamera::All(false)) {
    // The target itself is left out, or each reopening would lift it another 0.1 above its own
    // last depth.
    if (cam == target || !cam->gameObject().activeInHierarchy() || !cam->enabled()) continue;
    // Layers fixed high up, such as the busy layer at 30, must not pull the target above them:
    // other cameras at 0, 3 and 30 give 3.1.
    if (cam->depth() >= 10.0f) continue;
    if (!any || cam->depth() > top) top = cam->depth();
    any = true;
  }
  target->SetDepth((any ? top : -1.0f) + 0.1f);
  return target;
}

void ModalLayerRules::AnswerAfterHide(engine::Ref<engine::GameObject> receiver, const std::string& method,
                                      engine::Value parameter, const std::function<void()>& hide) {
  hide();
  CallByName(receiver, method, parameter);
}

void ModalLayerRules::CallByName(const engine::Ref<engine::GameObject>& receiver, const std::string& method,
                                 const engine::Value& parameter) {
  if (method.empty()) return;
  if (engine::GameObject* o = receiver.Get()) o->SendMessage(method, parameter);
}

// Kept out of the template so that the header does not need the input include.
bool ModalLayerBackKeyPressed() { return engine::input::Input::GetBackKeyDown(); }
