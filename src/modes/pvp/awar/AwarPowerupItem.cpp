/*
 * Works out the text of an upgrade's stat lines and draws it in one column. Compute does the work
 * without touching a widget: it generates tower records for the level and the one before and takes
 * the gain from their difference. SetPowerupInfo keeps the result in m_lines and copies it to the
 * labels that Make created.
 */
#include "modes/pvp/awar/AwarPowerupItem.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "modes/pvp/awar/AWarInfoPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {

namespace {

// A kind without a price row, or with a highest level below 1, counts as having level 1. The
// result is therefore at least 1, which std::clamp below needs because its upper bound must not
// lie under its lower one.
int MaxLevel(int kind) {
  const auto* row = CGameManager::Instance().GameData().dicTUPriceData.Find(kind);
  return row && *row ? std::max(1, (*row)->nMaxLevel) : 1;
}

// The tower record of an upgrade level: attack, HP-and-defence and skill held to their kinds'
// highest levels, at least 1.
HeroInfo TowerAt(int level) {
  // Each stat is held to its own limit, so one level can give different values: if attack ends at
  // 10 and skill at 5, level 8 gives attack 8 and skill 5. The defence level is passed twice below
  // because HP and defence rise together.
  const int attack = std::clamp(level, 1, MaxLevel(2));
  const int defence = std::clamp(level, 1, MaxLevel(3));
  const int skill = std::clamp(level, 1, MaxLevel(4));
  return CGameManager::Instance().GenerateTowerInfoData(attack, defence, defence, skill);
}

std::string Plus(int now, int before) { return "+" + std::to_string(now - before); }

}  // namespace

AwarPowerupItem* AwarPowerupItem::Make(GameObject& parent, const char* name, engine::Vec3 pos) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(pos);
  auto* item = root->AddComponent<AwarPowerupItem>();
  item->i_spriteIcon = layerui::MakeSprite("Icon", root, {0, 80, 0}, 80, 80, "annihilation_upgrade_2", Color::White(),
                                           72);
  item->i_labelLevel = layerui::MakeLabel("Level", root, {0, 25, 0}, 200, 30, 20, 73);
  GameObject* line1 = GameObject::Create("Line1", root);
  item->i_objLine2 = GameObject::Create("Line2", root);
  GameObject* lines[2] = {line1, item->i_objLine2};
  for (int i = 0; i < 2; ++i) {
    // The first line's title sits at y -20 and the second's at -90, each with its value and gain
    // 28 lower.
    const float y = -20.0f - 70.0f * static_cast<float>(i);
    item->i_labelTitle[i] = layerui::MakeLabel("Title", lines[i], {0, y, 0}, 240, 26, 16, 73,
                                               Color::FromBytes(0xa8, 0xb4, 0xc8));
    item->i_labelValue[i] = layerui::MakeLabel("Value", lines[i], {-20, y - 28, 0}, 190, 28, 18, 73);
    item->i_labelPlus[i] = layerui::MakeLabel("Plus", lines[i], {95, y - 28, 0}, 70, 28, 18, 73,
                                              Color::FromBytes(0x60, 0xff, 0x60));
  }
  return item;
}

AwarPowerupItem::Lines AwarPowerupItem::Compute(int kind, int level) {
  Lines l;
  const HeroInfo now = TowerAt(level);
  // At level 1 the level before is 0, which TowerAt raises to 1, so both records match and the
  // gain reads "+0". The same happens above a kind's highest level.
  const HeroInfo before = TowerAt(level - 1);
  switch (kind) {
    case 2:
      l.title1 = Localization::Get("LABEL_ATTACK");
      l.value1 = std::to_string(now.nAttack);
      l.plus1 = Plus(now.nAttack, before.nAttack);
      break;
    case 3:
      l.title1 = Localization::Get("LABEL_DEFENSE");
      l.value1 = std::to_string(now.nDefense);
      l.plus1 = Plus(now.nDefense, before.nDefense);
      l.line2 = true;
      l.title2 = Localization::Get("LABEL_HP");
      l.value2 = std::to_string(now.nHP);
      l.plus2 = Plus(now.nHP, before.nHP);
      break;
    case 4:
      // The skill has no plus text, since its value is a description and not a number. A record
      // without an active skill falls back to skill id 0 in the name key.
      l.title1 = Format("{0} {1}.{2}",
                        Localization::Get(Format("HERO_SKILL_NAME_{0}",
                                                 now.activeSkillInfo ? now.activeSkillInfo->nSkillId : 0)),
                        Localization::Get("BASIC_LV"), level);
      l.value1 = AWarInfoPanel::SkillText(now);
      break;
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
      l.title1 = Format("{0} {1}.{2}", Localization::Get(Format("AWAR_UPGRADE_{0}", kind)),
                        Localization::Get("BASIC_LV"), level);
      // The element value is one less than the level, so level 1 shows 0 and level 4 shows 3.
      l.value1 = Format(Localization::Get(Format("AWAR_GUARDIAN_BUFF_DESC_{0}", kind)), level - 1);
      break;
    default: break;
  }
  return l;
}

void AwarPowerupItem::SetPowerupInfo(int kind, int level) {
  m_lines = Compute(kind, level);
  i_labelLevel->SetText(Format("{0}.{1}", Localization::Get("BASIC_LV"), level));
  i_spriteIcon->SetSpriteName(Format("annihilation_upgrade_{0}", kind));
  i_labelTitle[0]->SetText(m_lines.title1);
  i_labelValue[0]->SetText(m_lines.value1);
  i_labelPlus[0]->SetText(m_lines.plus1);
  // Only attack, HP and defence have a gain; the label is switched off for the other kinds.
  i_labelPlus[0]->gameObject().SetActive(!m_lines.plus1.empty());
  // Switching the parent hides the second title, value and gain together, so only kind 3 shows
  // them.
  i_objLine2->SetActive(m_lines.line2);
  i_labelTitle[1]->SetText(m_lines.title2);
  i_labelValue[1]->SetText(m_lines.value2);
  i_labelPlus[1]->SetText(m_lines.plus2);
}

bool AwarPowerupItem::plusShown(int line) const { return i_labelPlus[line]->gameObject().activeSelf(); }

}  // namespace modes
