/*
 * Shows one item from a box in timed steps and then gives the draw back to whoever opened it.
 * SetInfo hides the parts, starts three independent timers and keeps the draw with its callback;
 * the timers switch on the glow, the item and the close button in that order. OnClickClose hides
 * the popup and passes the draw to the callback. Switching the page off cancels the timers still
 * waiting.
 */
#include "gacha/results/ItemBoxResultDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "gacha/results/GachaPopupUI.h"
#include "heroes/thumbs/ItemThumbScript.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

void ItemBoxResultDetail::Bind(ClassBinder<ItemBoxResultDetail>& b) {
  b.Method("OnClickClose", &ItemBoxResultDetail::OnClickClose);
  b.Method("ActionEffect", &ItemBoxResultDetail::ActionEffect);
  b.Method("ShowItem", &ItemBoxResultDetail::ShowItem);
  b.Method("ShowButton", &ItemBoxResultDetail::ShowButton);
}

ItemBoxResultDetail* ItemBoxResultDetail::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("ItemBoxResultDetail", &parent);
  auto* p = o->AddComponent<ItemBoxResultDetail>();
  // The close handler goes through this Ref, so it does nothing once the page is gone.
  Ref<ItemBoxResultDetail> self(p);
  layerui::MakeSprite("Backdrop", o, {0, 0, 0}, 760, 1320, "gacha_result_catcher", Color{0.05f, 0.04f, 0.1f, 0.85f}, 1)
      ->SetTouchable(true);
  layerui::MakeSprite("Board", o, {0, 30, 0}, 520, 560, "popup_board", Color::White(), 2);
  layerui::MakeLabel("Title", o, {0, 260, 0}, 520, 50, 32, 4, Color::FromBytes(0xff, 0xe0, 0x70))
      ->SetText(Localization::Get("ITEM_BOX_RESULT_TITLE"));
  p->i_objEffect = GameObject::Create("Effect", o);
  p->i_objEffect->transform().SetLocalPosition({0, 40, 0});
  layerui::MakeSprite("Glow", p->i_objEffect, {0, 0, 0}, 300, 300, "gacha_open_effect", Color{1, 1, 1, 0.5f}, 2);
  p->i_itemThumb = heroes::ItemThumbScript::Make(*o, {0, 40, 0});
  p->i_objResultButton = GameObject::Create("ResultButton", o);
  p->i_objResultButton->transform().SetLocalPosition({0, -200, 0});
  layerui::MakeButton(
      "Close", p->i_objResultButton, {0, 0, 0}, 260, 80, Localization::Get("BASIC_OK"),
      [self] {
        if (ItemBoxResultDetail* page = self.Get()) page->OnClickClose();
      },
      nullptr, 20);
  o->SetActive(false);
  return p;
}

void ItemBoxResultDetail::SetInfo(const std::string& strItem, int nCount, const net::box::BoxDraw& draw,
                                  std::function<void(const net::box::BoxDraw&)> then) {
  // Timers left from an earlier box would otherwise show the new item or its button too early.
  StopAllRoutines();
  m_strItem = strItem;
  i_objResultButton->SetActive(false);
  i_itemThumb->SetItemThumb(strItem, nCount);
  i_itemThumb->gameObject().SetActive(false);
  i_objEffect->SetActive(false);
  // The three delays all count from this call, not from one another: the item comes at 0.5 s and
  // the button 1.2 s after it.
  StartRoutine(After(0.0f, &ItemBoxResultDetail::ActionEffect));
  StartRoutine(After(0.5f, &ItemBoxResultDetail::ShowItem));
  StartRoutine(After(1.7f, &ItemBoxResultDetail::ShowButton));
  m_draw = draw;
  m_then = std::move(then);
  if (!m_then) log::Warning("item box", "an item-box page without its opener; closing only hides the popup");
}

Routine ItemBoxResultDetail::After(float seconds, void (ItemBoxResultDetail::*step)()) {
  // A zero delay still waits one frame, so even the first step never runs inside SetInfo.
  if (seconds <= 0.0f) co_await NextFrame();
  else co_await WaitSeconds(seconds);
  (this->*step)();
}

void ItemBoxResultDetail::ActionEffect() { i_objEffect->SetActive(true); }
void ItemBoxResultDetail::ShowItem() { i_itemThumb->gameObject().SetActive(true); }
void ItemBoxResultDetail::ShowButton() { i_objResultButton->SetActive(true); }

void ItemBoxResultDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GachaPopupUI::Instance().Hide();
  // Taken out first: the opener may open another box's page from here.
  auto then = std::move(m_then);
  const net::box::BoxDraw draw = std::move(m_draw);
  // A moved-from std::function has no guaranteed value, so it is emptied explicitly. This comes
  // before the call, because a SetInfo made from inside the callback stores a new one that must
  // survive.
  m_then = nullptr;
  if (then) then(draw);
}

void ItemBoxResultDetail::OnDisable() {
  // Keeps a closed page from switching on parts for its next showing.
  StopAllRoutines();
  Time::SetTimeScale(1.0f);
}

}  // namespace gacha
