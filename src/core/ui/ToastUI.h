// A short text shown for a few seconds on its own UI camera, on top of the screens below
// depth 10; a tap on it or the back key closes it early. The screens below keep their taps (a
// player's tap on a button beside it is never lost to a notice) and lose only the back key
// while it shows. Made again in each scene.
#pragma once

#include <string>

#include "core/ui/ModalLayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

class ToastUI : public ModalLayer<ToastUI> {
  ENGINE_COMPONENT(ToastUI, ModalLayer<ToastUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonToastUIPrefab";

  void Show(const std::string& strText) { Show(strText, 3.0f); }
  void Show(const std::string& strText, float fToatTime) {
    Show(strText, fToatTime, 30, engine::ui::TextAlign::Center, -100, 100, -50, 50);
  }
  // A request with the text already on screen is dropped (the toast keeps its time); another
  // text replaces the one on screen and starts its display time again.
  void Show(const std::string& strText, float fToastTime, int nFontSize, engine::ui::TextAlign alignment,
            int nAnchorBottom, int nAnchorTop, int nAnchorLeft, int nAnchorRight);
  void SetAnchorBG(int nLeft, int nRight, int nBottom, int nTop);
  void Hide();
  void OnClickHide() { Hide(); }

  static void Bind(engine::ClassBinder<ToastUI>& b) {
    b.Method("OnClickHide", &ToastUI::OnClickHide);
    b.Method("Hide", &ToastUI::Hide);
  }

  engine::ui::Label* descLabel() const { return i_labelDesc; }
  engine::ui::Sprite* background() const { return i_spriteBG; }
  float hideTime() const { return m_fHideTime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine CO_Display();
  engine::Routine CO_BackKey();

  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  std::string m_strDesc;
  int m_nFontSize = 30;
  engine::ui::TextAlign m_alignmentText = engine::ui::TextAlign::Center;
  float m_fHideTime = 3.0f;
  bool m_isBackPending = false;
};
