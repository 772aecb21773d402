/*
 * Draws the slots that show battle units, stand-by heroes and items. The opposing unit and tower
 * slots are bound by SetEnemyData or SetData, then follow their unit by reading life, cool-down
 * and state in Refresh on each LateUpdate. The hero card swaps between a filled body and an empty
 * picture, and the item button takes its light from the stored settings. The first three build
 * their parts on first use, in Awake or in the first data call, whichever comes first.
 */
#include "battle/hud/InGameSlots.h"

#include <algorithm>

#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;

namespace {

// Tint for dead units; callers copy it before lowering the alpha.
const Color kGray = Color::FromBytes(0x80, 0x80, 0x80);

// A bar's width for a share of its full width; a maximum of 0 gives the empty bar.
int BarWidth(int value, int max, int full) {
  if (max <= 0) return 0;
  // The cast cuts off the fraction: 7 of 30 life on a 50 wide bar is 11.67, drawn as 11. The clamp
  // holds life above the maximum to a full bar and life below 0 to an empty one.
  return static_cast<int>(std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f) * full);
}

// The cool-down's elapsed share of a full bar; a full cool-down of 0 gives the full bar.
int SkillWidth(const CAIBaseScript& unit, int full) {
  // A skill that is ready fills the bar whatever the cool-down says.
  if (unit.m_isEnableSkill) return full;
  const float max = unit.FSkillMaxCool();
  if (max <= 0.0f) return full;
  // With a full cool-down of 8 and 2 still to go, 6 / 8 of a 50 wide bar is 37.5, drawn as 37.
  return static_cast<int>(std::clamp((max - unit.FSkillCool()) / max, 0.0f, 1.0f) * static_cast<float>(full));
}

// Unlike in BarWidth the share is not clamped; callers only compare it with 0.2. A maximum of 0
// gives 0, which counts as low life.
float LifeShare(const CAIBaseScript& unit) {
  const int max = unit.m_heroStat.nHP;
  return max > 0 ? static_cast<float>(unit.NLife()) / static_cast<float>(max) : 0.0f;
}

// Starting half a width to the left and pivoted on its left edge, the full bar is centred and a
// smaller width pulls in only the right end.
engine::ui::Sprite* Bar(const char* name, GameObject* parent, float y, int width, const char* sprite, Color colour) {
  engine::ui::Sprite* s = layerui::MakeSprite(name, parent, {-width * 0.5f, y, 0}, width, 6, sprite, colour, 23);
  s->SetPivot(engine::ui::Pivot::Left);
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// InGameEnemyScript

void InGameEnemyScript::Build() {
  GameObject& o = gameObject();
  i_spriteHero = layerui::MakeSprite("Hero", &o, {0, 6, 0}, 56, 56, "hero_thumb", Color::White(), 21);
  i_spriteIconGuide = layerui::MakeSprite("Frame", &o, {0, 6, 0}, 60, 60, "play_slot_thumb_normal",
                                          Color(1, 1, 1, 0.25f), 22);
  i_spriteHP = Bar("HP", &o, -28, kBarWidth, "play_mini_hp01", Color::FromBytes(0xe0, 0x50, 0x50));
  i_spriteSkillGage = Bar("Skill", &o, -36, kBarWidth, "play_mini_skill", Color::FromBytes(0x4a, 0xb8, 0xff));
}

// Index 0 has its own pictures: state "die" gives play_slot_thumb_l_die there and
// play_slot_thumb_die in the other slots. m_nIndex has to be set before this is called.
std::string InGameEnemyScript::Frame(const char* state) const {
  return m_nIndex == 0 ? engine::ui::Format("play_slot_thumb_l_{0}", state)
                       : engine::ui::Format("play_slot_thumb_{0}", state);
}

// Refresh calls this again and again for a dead unit, so it must hold only settings that can be
// repeated without adding up.
void InGameEnemyScript::ShowDead() {
  i_spriteHero->SetAlpha(0.2f);
  i_spriteIconGuide->SetSpriteName(Frame("die"));
  Color c = kGray;
  c.a = 0.2f;
  i_spriteHero->SetColor(c);
  i_spriteIconGuide->MakePixelPerfect();
  i_spriteSkillGage->gameObject().SetActive(false);
  i_spriteHP->gameObject().SetActive(false);
}

void InGameEnemyScript::SetEnemyData(CAIBaseScript& scriptHero, int nIndex) {
  // Data may come before Awake has run; i_spriteHero doubles as the mark that the parts exist.
  if (!i_spriteHero) Build();
  m_scriptHero = engine::Ref<CAIBaseScript>(&scriptHero);
  m_nIndex = nIndex;
  i_spriteIconGuide->SetSpriteName(Frame("normal"));
  i_spriteIconGuide->MakePixelPerfect();
  // Clears the gray left by a former unit; ShowDead tints the picture again if the new one is
  // already dead.
  i_spriteHero->SetColor(Color::White());
  if (scriptHero.State() == AIState::Die) ShowDead();
  if (scriptHero.m_heroData)
    CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, scriptHero.m_heroData->nDesignId,
                                               scriptHero.m_heroData->nType);
  i_spriteHP->SetWidth(kBarWidth);
  i_spriteSkillGage->SetWidth(0);
  i_spriteHP->SetWidth(BarWidth(scriptHero.NLife(), scriptHero.m_heroStat.nHP, kBarWidth));
}

void InGameEnemyScript::Refresh() {
  CAIBaseScript* unit = m_scriptHero.Get();
  if (!unit) return;
  const GameStatus status = CGameManager::Instance().m_gameStatus;
  // In other game states the slot keeps its last look.
  if (status != GameStatus::GAME && status != GameStatus::SKILL_TIME && status != GameStatus::NEXT_WAVE) return;
  i_spriteHP->SetWidth(BarWidth(unit->NLife(), unit->m_heroStat.nHP, kBarWidth));
  // At exactly a fifth, such as 200 of 1000, life already counts as low.
  const bool low = LifeShare(*unit) <= 0.2f;
  i_spriteIconGuide->SetSpriteName(Frame(low ? "warning" : "normal"));
  i_spriteIconGuide->MakePixelPerfect();
  i_spriteHP->SetSpriteName(low ? "play_mini_hp02" : "play_mini_hp01");
  if (unit->State() == AIState::Die) {
    ShowDead();
    return;
  }
  // Undoes ShowDead for a unit that lives again or a slot bound to a new unit.
  i_spriteHP->gameObject().SetActive(true);
  i_spriteSkillGage->gameObject().SetActive(true);
  i_spriteHero->SetColor(Color::White());
  // Comes after the life check so that the ready skill's frame wins over the warning frame; the
  // low life picture of the bar stays.
  if (unit->m_isEnableSkill) {
    i_spriteIconGuide->SetSpriteName(Frame("skill"));
    i_spriteIconGuide->MakePixelPerfect();
  }
  i_spriteSkillGage->SetWidth(SkillWidth(*unit, kBarWidth));
}

// ---------------------------------------------------------------------------------------------
// InGameTowerScript

void InGameTowerScript::Build() {
  GameObject& o = gameObject();
  i_spriteHero = layerui::MakeSprite("Tower", &o, {0, 8, 0}, 70, 70, "tower_thumb", Color::White(), 21);
  i_spriteHP = Bar("HP", &o, -32, kBarWidth, "play_mini_hp01", Color::FromBytes(0x52, 0xd0, 0x4a));
  i_spriteSkillGage = Bar("Skill", &o, -40, kBarWidth, "play_mini_skill", Color::FromBytes(0x4a, 0xb8, 0xff));
}

// Five levels share a grade: 1 to 5 give 1, 6 to 10 give 2, 11 to 15 give 3, and from 16 on it
// stays at 4. Level 0 also gives 1.
int InGameTowerScript::GradeFor(int nDefense) { return std::clamp((nDefense - 1) / 5 + 1, 1, 4); }

void InGameTowerScript::SetData(CAIBaseScript& scriptHero) {
  if (!i_spriteHero) Build();
  m_scriptHero = engine::Ref<CAIBaseScript>(&scriptHero);
  i_spriteHero->SetColor(Color::White());
  CGameManager& gm = CGameManager::Instance();
  // The upgrade level comes from the tower's own side: a team tower reads the attacker's data, any
  // other the defender's.
  const AWarDefenderInfo& side = scriptHero.m_isTeam ? gm.AWarAttackerInfoData() : gm.AWarDefenderInfoData();
  m_nGrade = GradeFor(side.towerUpgradeInfo.nDefense);
  const int design = scriptHero.m_heroData ? scriptHero.m_heroData->nDesignId : 0;
  CThumbnailManager::Instance().SetTowerThumb(i_spriteHero, design, m_nGrade);
  // A half turn about the vertical axis mirrors the picture, so the two sides' towers face
  // opposite ways.
  i_spriteHero->transform().SetLocalEulerAngles({0, scriptHero.m_isTeam ? 180.0f : 0.0f, 0});
  i_spriteHP->SetWidth(kBarWidth);
  i_spriteSkillGage->SetWidth(0);
  i_spriteHP->SetWidth(BarWidth(scriptHero.NLife(), scriptHero.m_heroStat.nHP, kBarWidth));
}

void InGameTowerScript::Refresh() {
  CAIBaseScript* unit = m_scriptHero.Get();
  if (!unit) return;
  i_spriteHP->SetWidth(BarWidth(unit->NLife(), unit->m_heroStat.nHP, kBarWidth));
  // The comparison in double matters at the border: 200 of 1000 is 0.2f, slightly more than 0.2 as
  // a double, so at exactly a fifth the normal picture stays, where the enemy slot already shows
  // low life.
  i_spriteHP->SetSpriteName(static_cast<double>(LifeShare(*unit)) > 0.2 ? "play_mini_hp01" : "play_mini_hp02");
  if (unit->State() == AIState::Die) {
    Color c = kGray;
    c.a = 0.2f;
    i_spriteHero->SetColor(c);
    i_spriteHP->gameObject().SetActive(false);
    i_spriteSkillGage->gameObject().SetActive(false);
    // Without this return the lines below would show the bars again and take the gray away.
    return;
  }
  i_spriteHP->gameObject().SetActive(true);
  i_spriteSkillGage->gameObject().SetActive(true);
  i_spriteHero->SetColor(Color::White());
  i_spriteSkillGage->SetWidth(SkillWidth(*unit, kBarWidth));
}

// ---------------------------------------------------------------------------------------------
// InGameHeroButtonScript

void InGameHeroButtonScript::Build() {
  GameObject& o = gameObject();
  i_objBody = GameObject::Create("Body", &o);
  i_spriteIcon = layerui::MakeSprite("Icon", i_objBody, {-5, 0, 0}, 100, 100, "hero_thumb", Color::White(), 21);
  i_labelDesc = layerui::MakeLabel("Desc", i_objBody, {0, -56, 0}, 110, 22, 18, 22);
  i_labelIdx = layerui::MakeLabel("Idx", i_objBody, {0, 56, 0}, 110, 22, 18, 22);
  // Hung on the root, not on the body, so that it can show while the body is hidden.
  i_objEmpty = &layerui::MakeSprite("Empty", &o, {0, 0, 0}, 110, 110, "play_slot_empty", Color(0.1f, 0.1f, 0.14f, 0.7f),
                                    20)
                    ->gameObject();
  // A fresh card starts out empty; SetButton and Hide then switch body and empty picture together,
  // so just one of them shows.
  i_objBody->SetActive(false);
}

void InGameHeroButtonScript::SetButton(const HeroInfo& heroInfo, int nIdx, bool isTeam) {
  if (!i_objBody) Build();
  i_objBody->SetActive(true);
  i_objEmpty->SetActive(false);
  m_bEnable = true;
  m_bDim = false;
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, heroInfo.nDesignId, heroInfo.nType);
  i_spriteIcon->SetMirror(isTeam);
  i_labelIdx->SetText(engine::ui::Format("【{0}】", nIdx));
  i_labelDesc->SetText(engine::ui::Format("{0}.{1}", engine::ui::Localization::Get("BASIC_LV"), heroInfo.nLevel));
}

void InGameHeroButtonScript::Hide() {
  if (!i_objBody) Build();
  i_objBody->SetActive(false);
  i_objEmpty->SetActive(true);
}

// ---------------------------------------------------------------------------------------------
// InGameItemButtonScript

void InGameItemButtonScript::Start() {
  // A missing entry counts as 0, unlit. The key is made from the item id, so the id has to be set
  // before Start runs.
  m_isActive = engine::StoredSettings::Current().GetInt(SettingKey(m_nItemId), 0) == 1;
  if (i_objActive) i_objActive->SetActive(m_isActive);
}

void InGameItemButtonScript::OnClickItem() {
  // Item 3 does not react to clicks at all, nor does a button that is already dark.
  if (CGameManager::Instance().m_gameStatus != GameStatus::GAME || m_nItemId == 3 || !m_isActive) return;
  // Only the button changes; the stored setting is not written here.
  m_isActive = false;
  if (i_objActive) i_objActive->SetActive(false);
}
