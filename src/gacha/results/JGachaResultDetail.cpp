/*
 * Shows the hero pieces won in a draw on a panel that pops open, with a glow that follows a little
 * later. Enabling the page clears the tap count and starts the wait for the glow; SetInfo fills in
 * the pictures and text and plays the pop. Three background taps cut the animation short, and the
 * close button hides the popup. The handle m_routineDelayEffectRun ties these together: the tap
 * handler and OnDisable both use it to cancel the glow.
 */
#include "gacha/results/JGachaResultDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/results/GachaPopupUI.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

void JGachaResultDetail::Bind(ClassBinder<JGachaResultDetail>& b) {
  b.Method("OnClickBg", &JGachaResultDetail::OnClickBg);
  b.Method("OnClickClose", &JGachaResultDetail::OnClickClose);
  b.Method("ActionEffect", &JGachaResultDetail::ActionEffect);
}

JGachaResultDetail* JGachaResultDetail::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("JGachaResultDetail", &parent);
  auto* p = o->AddComponent<JGachaResultDetail>();
  // Both click handlers test this Ref first, so a late tap on a destroyed page is ignored.
  Ref<JGachaResultDetail> self(p);
  Sprite* back = layerui::MakeSprite("Background", o, {0, 0, 0}, 760, 1320, "gacha_result_catcher",
                                     Color{0.05f, 0.04f, 0.1f, 0.85f}, 1);
  back->SetTouchable(true);
  back->gameObject().AddComponent<Button>()->AddOnClick([self] {
    if (JGachaResultDetail* page = self.Get()) page->OnClickBg();
  });
  p->i_objResultPopup = GameObject::Create("ResultPopup", o);
  p->i_objResultPopup->transform().SetLocalPosition({0, 60, 0});
  layerui::MakeSprite("Board", p->i_objResultPopup, {0, 0, 0}, 520, 460, "popup_board", Color::White(), 2);
  layerui::MakeLabel("Title", p->i_objResultPopup, {0, 180, 0}, 460, 50, 30, 4, Color::FromBytes(0xff, 0xe0, 0x70))
      ->SetText(Localization::Get("GACHA_RESULT_TITLE"));
  p->i_objEffect = GameObject::Create("Effect", p->i_objResultPopup);
  p->i_objEffect->transform().SetLocalPosition({0, 30, 0});
  layerui::MakeSprite("Glow", p->i_objEffect, {0, 0, 0}, 260, 260, "gacha_open_effect", Color{1, 1, 1, 0.5f}, 3);
  p->i_spritePieceGacha = layerui::MakeSprite("Frame", p->i_objResultPopup, {0, 30, 0}, 150, 150, "item_piece",
                                              Color::White(), 5);
  p->i_spritePiece = layerui::MakeSprite("Hero", p->i_objResultPopup, {0, 30, 0}, 120, 120, "item_piece",
                                         Color::White(), 4);
  p->i_labelPiece = layerui::MakeLabel("Piece", p->i_objResultPopup, {0, -80, 0}, 460, 44, 28, 6);
  // The close stands outside the popping panel: a tap in the middle during the pop is a tap on
  // the background, never on a shrunken close button.
  layerui::MakeButton(
      "Close", o, {0, -110, 0}, 260, 80, Localization::Get("BASIC_OK"),
      [self] {
        if (JGachaResultDetail* page = self.Get()) page->OnClickClose();
      },
      nullptr, 20);
  // The scale sits on the panel, so the board, title, glow, pictures and text grow together from
  // 0.3 to full size in 0.4 s.
  auto* pop = p->i_objResultPopup->AddComponent<TweenScale>();
  pop->from = {0.3f, 0.3f, 1.0f};
  pop->to = {1.0f, 1.0f, 1.0f};
  pop->duration = 0.4f;
  pop->ignoreTimeScale = false;
  // Stays off until SetInfo plays it.
  pop->SetEnabled(false);
  p->i_tweenResultPopup = pop;
  o->SetActive(false);
  return p;
}

void JGachaResultDetail::OnEnable() {
  // The count covers one showing of the page; taps from an earlier one must not shorten this one.
  m_clickCount = 0;
  m_routineDelayEffectRun = StartRoutine(CO_WaitAndResult());
}

void JGachaResultDetail::OnDisable() {
  // Without this, a page closed within the first 0.6 s could still have its glow pending.
  StopRoutine(m_routineDelayEffectRun);
  m_routineDelayEffectRun = {};
  Time::SetTimeScale(1.0f);
}

Routine JGachaResultDetail::CO_WaitAndResult() {
  // Game time, counted frame by frame.
  float waited = 0.0f;
  // The glow starts on the first frame at which the sum reaches 0.6. With frames of 0.25 s the
  // sums are 0.25, 0.5 and 0.75, so it comes on the third.
  while (waited < 0.6f) {
    co_await NextFrame();
    waited += Time::deltaTime();
  }
  ActionEffect();
}

void JGachaResultDetail::ActionEffect() { i_objEffect->SetActive(true); }

void JGachaResultDetail::SetInfo(int nId, int nCount, int nType) {
  switch (nType) {
    case static_cast<int>(lobby::JGachaType::NORMAL):
      CThumbnailManager::Instance().SetEtcThumb(i_spritePieceGacha, "item_piece");
      break;
    case static_cast<int>(lobby::JGachaType::RARE):
      CThumbnailManager::Instance().SetEtcThumb(i_spritePieceGacha, "item_piece_rare");
      break;
    case static_cast<int>(lobby::JGachaType::EVENT):
      CThumbnailManager::Instance().SetEtcThumb(i_spritePieceGacha, "item_piece_event");
      break;
    // An unknown type keeps whichever frame picture the page had before.
    default: break;
  }
  CThumbnailManager::Instance().SetHeroThumb(i_spritePiece, CUtils::GetHeroRealSpriteName(nId), 1);
  // The inner Format puts the hero's name into the localized title and the outer one adds the
  // count, so three pieces end in "x3".
  i_labelPiece->SetText(Format("{0} x{1}", Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName(nId)),
                               nCount));
  // Rewound first, because the tween may have finished in an earlier showing.
  i_tweenResultPopup->ResetToBeginning();
  i_tweenResultPopup->PlayForward();
  // Hides the glow of the last result. Only OnEnable starts the wait that brings it back; SetInfo
  // does not.
  i_objEffect->SetActive(false);
}

void JGachaResultDetail::OnClickBg() {
  // The first two taps only count. The third and any later one jump to the end state.
  if (++m_clickCount < 3) return;
  StopRoutine(m_routineDelayEffectRun);
  m_routineDelayEffectRun = {};
  // Puts the panel at full size at once; the tween is then disabled so that it cannot go on from
  // where it was.
  i_tweenResultPopup->Sample(1.0f, true);
  i_tweenResultPopup->SetEnabled(false);
  // A skipped show ends without the glow, whether it was still waiting or already on.
  i_objEffect->SetActive(false);
}

void JGachaResultDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GachaPopupUI::Instance().Hide();
}

}  // namespace gacha
