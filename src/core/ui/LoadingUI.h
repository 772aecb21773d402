// The busy layer: a screen-wide blocker shown while a server request is in flight. Shows and
// hides are counted so it stays up until the last of several overlapping requests ends; the
// spinning indicator appears only after 0.7 s of waiting. Kept across scenes.
#pragma once

#include <cstdint>

#include "core/ui/ModalLayer.h"

class LoadingUI : public ModalLayer<LoadingUI> {
  ENGINE_COMPONENT(LoadingUI, ModalLayer<LoadingUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonLoadingUIPrefab";
  static constexpr float kDepth = 30.0f;  // above the error popup and every layer placed on top
  static constexpr float kIndicatorDelay = 0.7f;

  static void OnInstanceMade(LoadingUI& layer) { engine::GameObject::DontDestroyOnLoad(&layer.gameObject()); }

  void Show();
  void Hide();
  void ForceHide();
  std::int32_t count() const { return nCount; }
  bool IndicatorShown() const { return i_objIndicator && i_objIndicator->activeSelf(); }

 protected:
  void Awake() override;

 private:
  void HideNow();
  engine::Routine CO_Indicator();

  engine::GameObject* i_objIndicator = nullptr;
  std::int32_t nCount = 0;  // shows not yet matched by a hide
};
