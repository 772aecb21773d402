/*
 * Shows the one card of a combine or an upgrade in a chain of steps that needs no tap.
 * SetOptionInfo rewinds the card and starts the drop, the end of the drop calls CardOpen, its
 * routine uncovers the face and starts the lift, and the end of the lift calls TweenOpenEnd, which
 * reports to the page. m_bEnd marks the end of that chain for the page to read.
 */
#include "gacha/results/OptionCardCombineItem.h"

#include "core/assets/CSoundManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Format.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CMessageManager.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

void OptionCardCombineItem::Bind(ClassBinder<OptionCardCombineItem>& b) {
  b.Method("CardOpen", &OptionCardCombineItem::CardOpen);
  b.Method("TweenOpenEnd", &OptionCardCombineItem::TweenOpenEnd);
}

OptionCardCombineItem* OptionCardCombineItem::Create(GameObject& parent) {
  GameObject* o = GameObject::Create("CombineCard", &parent);
  auto* card = o->AddComponent<OptionCardCombineItem>();
  // The callback holds a Ref and asks it again when the lift ends, so a card destroyed in between
  // is not called.
  Ref<OptionCardCombineItem> self(card);
  card->look.Build(*o, [self] {
    if (OptionCardCombineItem* c = self.Get()) c->TweenOpenEnd();
  });
  card->look.hit->SetTouchable(false);  // this card turns by itself
  card->look.Reset();
  return card;
}

void OptionCardCombineItem::SetOptionInfo(int nOptionId, float fDelay, OptionCardGachaResultDetail* objReceiver,
                                          bool isUpgrader) {
  m_objReciever = objReceiver;
  m_isUpgrader = isUpgrader;
  m_nOptionId = nOptionId;
  // Old routines and tweens stop before the card is rewound; one left from an earlier show could
  // move or open the card in the middle of this one.
  StopAllRoutines();
  tween::Tweens::Stop(&gameObject());
  look.Reset();
  const Vec3 at = transform().localPosition();
  transform().SetLocalPosition({at.x, 295, 0});
  transform().SetLocalScale({0.2f, 0.2f, 1});
  m_bEnd = false;
  Ref<OptionCardCombineItem> self(this);
  // Only the drop carries a completion call. Growing takes 0.7 s against the drop's 0.75 s, so the
  // card has its full size when CardOpen runs.
  tween::Tweens::MoveTo(&gameObject(), {at.x, 0, 0},
                        {.name = "Drop",
                         .time = 0.75f,
                         .delay = fDelay,
                         .ease = tween::Ease::EaseInOutCubic,
                         .isLocal = true,
                         .onCompleteFn = [self] {
                           if (OptionCardCombineItem* c = self.Get()) c->CardOpen();
                         }});
  tween::Tweens::ScaleTo(&gameObject(), {1, 1, 1},
                         {.name = "Grow", .time = 0.7f, .delay = fDelay, .ease = tween::Ease::EaseInOutCubic});
  m_optionInfo = look.Draw(nOptionId);
}

void OptionCardCombineItem::CardOpen() {
  look.i_objEffect->SetActive(true);
  StartRoutine(PlayOpenTween());
}

Routine OptionCardCombineItem::PlayOpenTween() {
  co_await WaitSeconds(0.5f);
  CSoundManager::Instance().PlayUISound(UISound::TRAINING_RESULT);
  look.i_objRarity->SetActive(true);
  look.i_spriteFrontBG->gameObject().SetActive(false);
  co_await WaitSeconds(0.5f);
  look.i_tweenOpen->PlayForward();
}

void OptionCardCombineItem::TweenOpenEnd() {
  if (m_bEnd) return;
  look.i_objInfo->SetActive(true);
  // Set before the page is called, because FinishedCardCombineOpen shows Next only if IsEnd is
  // already true.
  m_bEnd = true;
  if (OptionCardGachaResultDetail* page = m_objReciever.Get()) page->FinishedCardCombineOpen();
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->RefreshPlayerStatPanel();
  // m_optionInfo is null when the table lacks the card, and then nothing is sent; level 20 is the
  // lowest that is announced.
  if (m_optionInfo && m_optionInfo->nLevel >= 20)
    CMessageManager::SendMessageToServer(Format("{0}@@{1}", CUserData::Instance().userInfoData.strName,
                                                m_optionInfo->nId),
                                         m_isUpgrader ? ALARM_MESSAGE_TYPE::OPTIONCARD_ENHANCE
                                                      : ALARM_MESSAGE_TYPE::OPTIONCARD_COMBINE);
}

}  // namespace gacha
