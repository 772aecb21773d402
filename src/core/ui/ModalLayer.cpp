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

namespace {

// Cameras covered by at least one open layer, with the number of layers covering each.
struct Cover {
  engine::Ref<UICamera> camera;
  int count = 0;
};
std::vector<Cover>& Covers() {
  static std::vector<Cover> covers;
  return covers;
}
void DropGone() {
  auto& c = Covers();
  c.erase(std::remove_if(c.begin(), c.end(), [](const Cover& e) { return !e.camera; }), c.end());
}
Cover* FindCover(const UICamera* camera) {
  for (Cover& e : Covers())
    if (e.camera.Get() == camera) return &e;
  return nullptr;
}

}  // namespace

bool ModalLayerRules::IsCollisionEnabled(const UICamera* camera) { return camera && camera->TakesInput(); }

void ModalLayerRules::EnableCollision(UICamera* camera, bool enable) {
  if (camera) camera->SetEventMask(enable ? camera->drawMask() : 0u);
}

int ModalLayerRules::CoverCount(const UICamera* camera) {
  DropGone();
  const Cover* e = FindCover(camera);
  return e ? e->count : 0;
}

void ModalLayerRules::ResetCovers() { Covers().clear(); }

UICamera* ModalLayerRules::EnableUiCollision(UICamera* rootCam, LayerCameraList& camList, bool enable) {
  DropGone();
  if (enable) {
    if (!camList.holding) return rootCam;
    camList.holding = false;
    for (const auto& ref : camList.cameras) {
      UICamera* cam = ref.Get();
      if (!cam) continue;  // destroyed while the layer was open
      Cover* e = FindCover(cam);
      if (e && --e->count > 0) continue;  // another open layer still covers it
      if (e) e->count = 0;
      EnableCollision(cam, true);
    }
    DropGone();
    auto& c = Covers();
    c.erase(std::remove_if(c.begin(), c.end(), [](const Cover& e) { return e.count <= 0; }), c.end());
    return rootCam;
  }
  // A layer that switches off again while holding releases its earlier cover first.
  if (camList.holding) EnableUiCollision(rootCam, camList, true);
  camList.cameras.clear();
  if (!rootCam) return rootCam;
  for (UICamera* cam : UICamera::All(false)) {
    if (cam == rootCam || !cam->gameObject().activeInHierarchy() || !cam->enabled()) continue;
    if (cam->depth() > rootCam->depth()) continue;
    Cover* e = FindCover(cam);
    if (!cam->TakesInput() && !(e && e->count > 0)) continue;  // switched off by its own screen
    if (!e) {
      Covers().push_back({cam, 0});
      e = &Covers().back();
    }
    ++e->count;
    EnableCollision(cam, false);
    camList.cameras.emplace_back(cam);
  }
  camList.holding = true;
  return rootCam;
}

UICamera* ModalLayerRules::SetCameraToTop(UICamera* target) {
  if (!target) return target;
  target->gameObject().SetActive(true);
  float top = -1.0f;
  bool any = false;
  for (UICamera* cam : UICamera::All(false)) {
    if (cam == target || !cam->gameObject().activeInHierarchy() || !cam->enabled()) continue;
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

bool ModalLayerBackKeyPressed() { return engine::input::Input::GetBackKeyDown(); }
