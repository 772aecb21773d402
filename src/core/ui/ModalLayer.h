// The shared rules of the popup-like layers (common popup, error popup, toast, alert banner,
// text popup, busy layer): how a layer is found or made, the input guard that makes it modal,
// placing a camera on top, calls by name to a receiver, and whether the tutorial runs or the
// back key is locked (the game data answers through CoreHooks).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UICamera.h"

// The cameras one layer switched off at its last opening, and whether it still holds them.
using LayerCameraList = engine::ui::CoverList;

class ModalLayerRules {
 public:
  // The camera takes input (its event mask is not empty).
  static bool IsCollisionEnabled(const engine::ui::UICamera* camera);
  // On: event mask = draw mask; off: event mask 0 (through the engine's counted input guard, so
  // a camera covered by an open layer stays silent until the last cover goes).
  static void EnableCollision(engine::ui::UICamera* camera, bool enable);

  // The input guard of a layer: the engine's InputGuard, with the layer's root camera and camera
  // list. Off covers every active UI camera other than rootCam, at or below its depth, that
  // takes input or is already covered by another open layer; on takes this layer's cover off
  // again, and a camera takes input only when no open layer covers it any more (the count is
  // the camera's own, UICamera::coverCount). So closing a lower layer under a higher one never
  // gives input back to the screens under the higher one.
  static engine::ui::UICamera* EnableUiCollision(engine::ui::UICamera* rootCam, LayerCameraList& camList, bool enable);

  // Activates the target camera and puts it 0.1 above the highest other active camera below
  // depth 10 (-0.9 when there is none). Cameras at 10 or more are neither counted nor changed.
  static engine::ui::UICamera* SetCameraToTop(engine::ui::UICamera* target);

  // Calls the named method on every component of the receiver with the parameter; an empty
  // name, a destroyed receiver or a missing method is no call and no error.
  static void CallByName(const engine::Ref<engine::GameObject>& receiver, const std::string& method,
                         const engine::Value& parameter);
  // A layer's answer: hides the layer first, then calls the method by name with the
  // parameter. Receiver and parameter are taken before the hide, since the receiver's method
  // may open the layer again and overwrite them.
  static void AnswerAfterHide(engine::Ref<engine::GameObject> receiver, const std::string& method,
                              engine::Value parameter, const std::function<void()>& hide);

  // What the game data says through CoreHooks; without its hooks the tutorial is off and the
  // back key unlocked.
  static bool InTutorial();
  static bool BackButtonLocked();
};

// The class-wide part of a layer: the instance in use and its root camera, found or made on
// first use. T builds its widget tree (with one UICamera below the layer object) in its Awake
// and names its layout in `static constexpr const char* kLayout`.
template <class T>
class ModalLayer : public engine::Component {
 public:
  static const engine::ClassInfo& StaticClass() {
    static const engine::ClassInfo info = engine::ClassInfo::Make<ModalLayer>("ModalLayer",
                                                                              &engine::Component::StaticClass());
    return info;
  }
  const engine::ClassInfo& GetClass() const override { return StaticClass(); }

  static T& Instance() {
    if (T* live = m_instance.Get()) return *live;
    T* found = engine::GameObject::FindObjectOfType<T>();
    if (!found) {
      engine::GameObject* object = engine::GameObject::Create(T::kLayout);
      found = object->AddComponent<T>();  // its Awake builds the layout
      object->SetActive(true);
    }
    m_instance = found;
    m_rootCamera = found->gameObject().template GetComponentInChildren<engine::ui::UICamera>(true);
    if (auto* cam = m_rootCamera.Get()) cam->gameObject().SetActive(false);
    T::OnInstanceMade(*found);
    return *found;
  }
  static bool HasInstance() { return static_cast<bool>(m_instance); }
  static engine::ui::UICamera* RootCamera() { return m_rootCamera.Get(); }
  // Whether the layer shows: its root camera's object is active.
  static bool IsVisible() {
    auto* cam = m_rootCamera.Get();
    return m_instance && cam && cam->gameObject().activeSelf();
  }
  static bool IsCollisionEnabled() { return m_instance && ModalLayerRules::IsCollisionEnabled(m_rootCamera.Get()); }
  void EnableCollision(bool enable) { ModalLayerRules::EnableUiCollision(m_rootCamera.Get(), m_cameraList, enable); }
  // A notice's cover: the screens below keep their taps and lose the back key to this layer
  // until EnableCollision(true).
  void CoverBackKeyBelow() {
    if (auto* cam = m_rootCamera.Get()) engine::ui::InputGuard::DisableKeys(*cam, m_cameraList);
  }
  const LayerCameraList& cameraList() const { return m_cameraList; }

 protected:
  static void OnInstanceMade(T&) {}
  // A layer destroyed while it still covers cameras (a scene change without Hide) takes its
  // cover off the cameras that outlive it; a layer that overrides this calls it too.
  void OnDestroy() override { engine::ui::InputGuard::Restore(m_cameraList); }
  // Forgets the instance and destroys its object (logout).
  static void KillInstance() {
    if (T* live = m_instance.Get()) {
      live->EnableCollision(true);
      engine::GameObject::Destroy(&live->gameObject());
    }
    m_instance.Reset();
    m_rootCamera.Reset();
  }
  void ShowCamera(bool on) {
    if (auto* cam = m_rootCamera.Get()) cam->gameObject().SetActive(on);
  }
  // The back-key rule shared by the layers: pressed this frame, shown, still taking input and
  // not in the tutorial.
  static bool BackKeyIsMine();

  LayerCameraList m_cameraList;
  inline static engine::Ref<T> m_instance;
  inline static engine::Ref<engine::ui::UICamera> m_rootCamera;
};

bool ModalLayerBackKeyPressed();

template <class T>
bool ModalLayer<T>::BackKeyIsMine() {
  return ModalLayerBackKeyPressed() && IsVisible() && IsCollisionEnabled() && !ModalLayerRules::InTutorial();
}
