/*
 * Sets a waiting-room team slot's parts and its lock flag, and passes a tap on to the target
 * object last given to SetSelectStatus.
 */
#include "guild/war/GuildWarInfoHeroButton.h"

#include "core/assets/CSoundManager.h"
#include "engine/messages/Value.h"

using namespace engine;

namespace guild {

void GuildWarInfoHeroButton::Bind(ClassBinder<GuildWarInfoHeroButton>& b) {
  TeamHeroButton::Bind(reinterpret_cast<ClassBinder<TeamHeroButton>&>(b));
}

// Hides the select frame, so SetSelectStatus has to come after it for the frame to show. IsLock()
// can be true on an inactive slot although its lock mark is hidden.
void GuildWarInfoHeroButton::SetHeroStatus(bool isActive, int nPositionId, bool isLock) {
  m_nPositionId = nPositionId;
  m_bLock = isLock;
  if (GameObject* select = i_objSelect.Get()) select->SetActive(false);
  if (GameObject* active = i_objActive.Get()) active->SetActive(isActive);
  if (GameObject* empty = i_objNoOne.Get()) empty->SetActive(!isActive);
  if (GameObject* lock = i_objLock.Get()) lock->SetActive(isActive && isLock);
}

void GuildWarInfoHeroButton::SetSelectStatus(bool isShow, GameObject* objTarget) {
  // Kept even when isShow is false, so a slot without a frame still answers taps.
  m_objTarget = Ref<GameObject>(objTarget);
  m_strBlockReason.clear();
  if (GameObject* select = i_objSelect.Get()) select->SetActive(isShow);
}

void GuildWarInfoHeroButton::OnClickHero() {
  GameObject* target = m_objTarget.Get();
  if (!target) return;
  CSoundManager::Instance().PlayUISound(UISound::HERO_SET);
  target->SendMessage("OnSelectHero", Value(m_nPositionId));
}

}  // namespace guild
