/*
 * Draws one ladder slot on top of TeamHeroButton's cell and passes its taps on. SetHeroStatus
 * records the position that a tap will report, and SetSelectStatus sets the target that
 * OnClickHero sends it to. The ban mark, select frame and life bar are child objects switched on
 * and off as the state changes.
 */
#include "modes/ladder/LadderSlotButton.h"

#include <string>
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"

#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace modes {

namespace {
void Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void LadderSlotButton::Bind(ClassBinder<LadderSlotButton>& b) {
  b.Method("OnClickHero", &LadderSlotButton::OnClickHero);
}

LadderSlotButton* LadderSlotButton::Make(GameObject& parent, const char* name, Vec3 pos, bool withLife) {
  auto* c = TeamHeroButton::MakeAs<LadderSlotButton>(parent, name, pos, withLife);
  c->i_objBan = &layerui::MakeSprite("Ban", &c->gameObject(), {0, 10, 0}, 96, 96, "ladder_slot_ban",
                                     Color::FromBytes(0xd0, 0x30, 0x30), 8)
                     ->gameObject();
  Show(c->i_objBan.Get(), false);
  // The leader mark belongs to the team screen; a ladder's slot 0 is its leader by place.
  Show(c->i_objLeaderIcon.Get(), false);
  return c;
}

void LadderSlotButton::SetHeroStatus(bool isActive, int nPositionId, bool isLock) {
  m_nPositionId = nPositionId;
  // A lock needs a hero: an empty slot given isLock true still ends unlocked and without the ban
  // mark.
  m_bLock = isActive && isLock;
  Show(i_objSelect.Get(), false);
  Show(i_objLock.Get(), false);
  Show(i_objActive.Get(), isActive);
  Show(i_objNoOne.Get(), !isActive);
  Show(i_objBan.Get(), m_bLock);
  if (!isActive) {
    // The record is reset along with the drawing, so an emptied slot does not keep its former
    // hero's data.
    m_heroInfo = HeroInfo{};
    i_hero->gameObject().SetActive(false);
    i_labelHeroLv->SetText("");
    for (auto* s : i_spriteRarity) s->gameObject().SetActive(false);
  }
}

// Frame and tap are independent: isShow false with a target gives an unframed slot that still
// answers taps, while a null target silences it.
void LadderSlotButton::SetSelectStatus(bool isShow, GameObject* objTarget) {
  m_objTarget = objTarget;
  m_strBlockReason.clear();
  i_labelStatus->SetEnabled(false);
  Show(i_objSelect.Get(), isShow);
}

void LadderSlotButton::OnClickHero() {
  GameObject* target = m_objTarget.Get();
  if (!target) {
    log::Info("ladder", "slot " + std::to_string(m_nPositionId) + " is not offered");
    return;
  }
  if (!m_bClosed) CSoundManager::Instance().PlayUISound(UISound::CLICK);
  target->SendMessage("OnSelectHero", Value(m_nPositionId), true);
}

bool LadderSlotButton::banShown() const {
  const GameObject* o = i_objBan.Get();
  return o && o->activeSelf();
}

void LadderSlotButton::SetLife(bool filled, float life) {
  // Without a life bar object the call does nothing.
  if (!i_objHP.Get()) return;
  if (filled) SetHP(life);
  else Show(i_objHP.Get(), false);
}

bool LadderSlotButton::lifeShown() const { return i_objHP.Get() && i_objHP.Get()->activeSelf(); }
float LadderSlotButton::life() const { return i_sliderHP ? i_sliderHP->value() : 0.0f; }

}  // namespace modes
