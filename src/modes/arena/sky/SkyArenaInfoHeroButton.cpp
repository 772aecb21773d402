/*
 * Shows one line-up slot in its filled or empty state, with a small mark for how the day's buff
 * and debuff touch its hero. SkyBuffStatus turns a hero into a status number, SetSkyHeroStatus
 * passes that number to SetBuffIcon, and SkyBuffIcon maps it to a sprite name. Filling a slot
 * takes two calls: the status here, then the base class's SetHeroInfo for the hero itself. A tap
 * goes to the target last given to SetSelectStatus.
 */
#include "modes/arena/sky/SkyArenaInfoHeroButton.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/GameObject.h"

namespace modes {

int SkyBuffStatus(const HeroInfo& hero, int nBuff, int nDeBuff) {
  int status = 0;
  // The buff is tested first, so a hero that matches both ids counts as buffed. A beastkin under
  // the debuff gives 2 + 10 = 12, which SkyBuffIcon turns into "icon_small_skydebuff".
  if (CUtils::IsSkyArenaBuff(hero, nBuff)) status = 1;
  else if (CUtils::IsSkyArenaBuff(hero, nDeBuff)) status = 2;
  if (hero.nUnitSType == UnitSType::BEASTKIN) status += 10;
  return status;
}

std::string SkyBuffIcon(int nStatus) {
  switch (nStatus) {
    case 1: return "icon_small_buff";
    case 2: return "icon_small_debuff";
    case 10: return "icon_small_sky";
    case 11: return "icon_small_skybuff";
    case 12: return "icon_small_skydebuff";
    default: return "";
  }
}

SkyArenaInfoHeroButton* SkyArenaInfoHeroButton::Make(engine::GameObject& parent, int index, engine::Vec3 pos) {
  const std::string name = "SkySlot" + std::to_string(index);
  auto* b = TeamHeroButton::MakeAs<SkyArenaInfoHeroButton>(parent, name.c_str(), pos);
  engine::GameObject* root = &b->gameObject();
  // Starts without a sprite name and hidden; SetBuffIcon gives it both when there is a mark to
  // show.
  b->i_spriteBuffIcon = layerui::MakeSprite("BuffIcon", root, {-42, 62, 0}, 30, 30, "", engine::Color::White(), 26);
  b->i_spriteBuffIcon->gameObject().SetActive(false);
  b->i_objBan = &layerui::MakeSprite("Ban", root, {42, 62, 0}, 30, 30, "arena_ban_mark",
                                     engine::Color::FromBytes(0xd0, 0x30, 0x30), 26)
                     ->gameObject();
  b->i_objBan->SetActive(false);
  b->m_nPositionId = index;
  return b;
}

void SkyArenaInfoHeroButton::SetSkyHeroStatus(bool isActive, int nPositionId, int nBuffStatus) {
  m_nPositionId = nPositionId;
  if (engine::GameObject* s = i_objSelect.Get()) s->SetActive(false);
  if (engine::GameObject* a = i_objActive.Get()) a->SetActive(isActive);
  if (engine::GameObject* n = i_objNoOne.Get()) n->SetActive(!isActive);
  if (engine::GameObject* l = i_objLock.Get()) l->SetActive(false);
  if (engine::GameObject* l = i_objLeaderIcon.Get()) l->SetActive(false);
  // An empty slot must also drop what the last hero left behind: its data, figure, level and
  // rarity stars. A filled slot keeps these, since the caller overwrites them next with
  // SetHeroInfo.
  if (isActive) {
    SetBuffIcon(nBuffStatus);
  } else {
    SetBuffIcon(0);
    if (engine::GameObject* ban = i_objBan.Get()) ban->SetActive(false);
    m_heroInfo = HeroInfo{};
    if (i_hero) i_hero->gameObject().SetActive(false);
    i_labelHeroLv->SetText("");
    for (engine::ui::Sprite* s : i_spriteRarity)
      if (s) s->gameObject().SetActive(false);
  }
}

// Callers that know only the base slot come through here and get no buff mark. The friend flag has
// no effect on this kind of slot.
void SkyArenaInfoHeroButton::SetHeroStatus(bool isActive, int nPositionId, bool) {
  SetSkyHeroStatus(isActive, nPositionId, 0);
}

void SkyArenaInfoHeroButton::SetBuffIcon(int nStatus) {
  m_strBuffIcon = SkyBuffIcon(nStatus);
  i_spriteBuffIcon->gameObject().SetActive(!m_strBuffIcon.empty());
  if (m_strBuffIcon.empty()) return;
  i_spriteBuffIcon->SetSpriteName(m_strBuffIcon);
  CUtils::ResizeSprite(*i_spriteBuffIcon, 30, false);
}

bool SkyArenaInfoHeroButton::buffShown() const { return i_spriteBuffIcon->gameObject().activeSelf(); }

// The flag drives only the selection mark. The target is stored either way, so passing false with
// a target gives a slot that is unmarked but answers taps.
void SkyArenaInfoHeroButton::SetSelectStatus(bool isShow, engine::GameObject* objTarget) {
  m_objTarget = objTarget;
  m_strBlockReason.clear();
  i_labelStatus->SetEnabled(false);
  if (engine::GameObject* s = i_objSelect.Get()) s->SetActive(isShow);
}

void SkyArenaInfoHeroButton::OnClickHero() {
  engine::GameObject* target = m_objTarget.Get();
  if (!target) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Sends the position from the last status call, which the receiver uses to tell its slots apart.
  target->SendMessage("OnSelectHero", engine::Value(m_nPositionId));
}

}  // namespace modes
