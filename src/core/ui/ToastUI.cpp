/*
 * Show stores the request in members and restarts CO_Display, which applies it to the label,
 * raises the camera, plays a short zoom and waits out the display time. A tap, the back key and
 * the end of that wait all finish in Hide, which does nothing when the toast is already down.
 */
#include "core/ui/ToastUI.h"

#include "core/ui/LayerWidgets.h"

using namespace engine;
using namespace engine::ui;

void ToastUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), 6.0f);
  GameObject* zoom = GameObject::Create("Zoom", &cam->gameObject());
  zoom->transform().SetLocalPosition({0, -380, 0});
  i_tweenCamera = zoom->AddComponent<TweenScale>();
  i_tweenCamera->from = {0.9f, 0.9f, 1.0f};
  i_tweenCamera->to = Vec3::One();
  i_tweenCamera->duration = 0.12f;
  i_spriteBG = layerui::MakeSprite("BG", zoom, {0, 0, 0}, 560, 120, "toast_bg",
                                   Color::FromBytes(0x10, 0x10, 0x18, 0xe0), 0);
  i_spriteBG->SetTouchable(true);
  auto* tap = i_spriteBG->gameObject().AddComponent<Button>();
  tap->AddOnClick([this] { OnClickHide(); });
  i_labelDesc = layerui::MakeLabel("Desc", zoom, {0, 0, 0}, 520, 60, 30, 2);
  i_labelDesc->SetOverflow(Overflow::ResizeHeight);
}

// The offsets are added to the label's edges: with the defaults of -50, 50, -100 and 100 the
// background reaches 50 units past the sides and 100 past the bottom and top.
void ToastUI::SetAnchorBG(int nLeft, int nRight, int nBottom, int nTop) {
  GameObject* label = &i_labelDesc->gameObject();
  i_spriteBG->EditAnchor(engine::ui::Edge::Left) = {true, label, 0.0f, static_cast<float>(nLeft)};
  i_spriteBG->EditAnchor(engine::ui::Edge::Right) = {true, label, 1.0f, static_cast<float>(nRight)};
  i_spriteBG->EditAnchor(engine::ui::Edge::Bottom) = {true, label, 0.0f, static_cast<float>(nBottom)};
  i_spriteBG->EditAnchor(engine::ui::Edge::Top) = {true, label, 1.0f, static_cast<float>(nTop)};
}

void ToastUI::Show(const std::string& strText, float fToastTime, int nFontSize, TextAlign alignment, int nAnchorBottom,
                   int nAnchorTop, int nAnchorLeft, int nAnchorRight) {
  if (gameObject().activeSelf() && IsVisible() && m_strDesc == strText) return;
  m_fHideTime = fToastTime;
  m_nFontSize = nFontSize;
  m_alignmentText = alignment;
  m_strDesc = strText;
  SetAnchorBG(nAnchorLeft, nAnchorRight, nAnchorBottom, nAnchorTop);
  gameObject().SetActive(true);
  // Ends the old display wait, which would hide the new text too early, and a waiting CO_BackKey.
  // That routine can then no longer clear its flag, so it is cleared here, or Update would go on
  // ignoring the back key.
  StopAllRoutines();
  m_isBackPending = false;
  StartRoutine(CO_Display());
}

Routine ToastUI::CO_Display() {
  i_labelDesc->SetFontSize(m_nFontSize);
  i_labelDesc->SetText(m_strDesc);
  i_labelDesc->SetAlignment(m_alignmentText);
  // On top of the screens, which keep their taps: only a tap on the toast itself is its own,
  // and the back key, which closes it.
  if (!IsVisible()) {
    ShowCamera(true);
    ModalLayerRules::SetCameraToTop(RootCamera());
    CoverBackKeyBelow();
  }
  // Comes after the new text is set, because the background is anchored to the label.
  i_spriteBG->UpdateAnchors();
  i_tweenCamera->ResetToBeginning();
  i_tweenCamera->PlayForward();
  if (m_fHideTime > 0.0f) co_await WaitSeconds(m_fHideTime);
  else co_await NextFrame();  // a toast of no time closes on the next frame
  Hide();
}

void ToastUI::Hide() {
  if (!IsVisible()) return;
  EnableCollision(true);
  ShowCamera(false);
  m_isBackPending = false;
  gameObject().SetActive(false);
}

Routine ToastUI::CO_BackKey() {
  co_await WaitSeconds(0.1f);
  m_isBackPending = false;
  gameObject().SendMessage("OnClickHide");
}

void ToastUI::Update() {
  if (m_isBackPending || !BackKeyIsMine()) return;
  m_isBackPending = true;
  StartRoutine(CO_BackKey());
}
