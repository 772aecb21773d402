// The hero card's stat accumulators and its flip-side stat sheet: what a hero's option cards,
// unique abilities, potential steps and weapon add on top of its own stats, the skill
// cool-time and mana labels of the card's front page, and the three-column sheet.
// The hero card (HeroDetailUI) holds one and fills it each time it is filled. InitStat resets
// the accumulators only: the card itself resets its forum and skin icons to kForumIconDefault
// and kSkinIconDefault when it calls InitStat.
#pragma once

#include <array>
#include <string>

#include "data/game/HeroInfo.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace heroes {

// The three text columns of the stat sheet, of equal line count.
struct HeroStatSheet {
  std::string centre;  // category titles and descriptions
  std::string left;    // stat names
  std::string right;   // coloured values
  int lines = 0;

  // The sheet background's height: 40 per line.
  int Height() const { return 40 * lines; }
};

// The widgets of one side of the card that show the sheet (the hero page or the collection
// page): the back and front sides, the background sprite and the three labels.
struct HeroStatSheetWidgets {
  engine::GameObject* back = nullptr;        // shown; its child "ScrollView" is told "ResetPosition"
  engine::GameObject* front = nullptr;       // hidden
  engine::ui::Sprite* background = nullptr;  // height = 40 x lines
  engine::ui::Label* centre = nullptr;
  engine::ui::Label* left = nullptr;
  engine::ui::Label* right = nullptr;
};

class HeroCardStats {
 public:
  static constexpr const char* kForumIconDefault = "team_chat_default";
  static constexpr const char* kSkinIconDefault = "team_skin_default";

  // Every field of the card's accumulators, at its start value.
  float m_fCriticalPower = 2.0f;
  float m_fCriticalFactor = 0.0f;
  float m_fAvoidFactor = 0.0f;
  float m_fDefenceFactor = 0.0f;
  float m_fAttackSpeedBonus = 1.0f;
  float m_fAttackDistanceBonus = 0.0f;
  float m_fMoveSpeedBonus = 1.0f;
  float m_fSkillMaxCoolTimeBonus = 1.0f;
  float m_fSkillManaCostFactor = 1.0f;
  // Per-element power factors in element order F, W, T, K, L.
  std::array<float, 5> m_fPropertyPowerFactor{1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  float m_fTransCriticalPower = 0.0f;
  float m_fTransCriticalFactor = 0.0f;
  float m_fTransAvoidFactor = 0.0f;
  float m_fTransDefenseFactor = 0.0f;
  float m_fTransAttackSpeed = 1.0f;
  float m_fTransSkillMaxCoolTimeBonus = 0.0f;  // seconds off the skill cool time
  int m_nTransSkillManaCost = 0;               // mana off the skill cost
  float m_fTransMoveSpeedBonus = 1.0f;
  float m_fTransAttackDistance = 0.0f;

  // Puts every accumulator back to its start value.
  void InitStat();
  // Adds one option card of the hero (slot references read the hero's slots; level rules its
  // level). 0 and ids not in the option table add nothing.
  void SetOptionBuff(const HeroInfo& hero, int nOptionId);
  // Adds one unique ability (444 to 453); other ids add nothing.
  void SetHeroUniqueBuff(int nAbilityId);
  // Adds the potential steps the hero reached.
  void SetHeroSubStatBuff(const HeroInfo& hero);
  // Adds the sub-stat of the hero's equipped weapon.
  void SetHeroWeaponBuff(const HeroInfo& hero);

  // The card-filling order: InitStat, the four option slots, the three abilities that are not
  // 0, the potential and the weapon.
  void Fill(const HeroInfo& hero);
  // The collection page's order: no option cards.
  void FillCollection(const HeroInfo& hero);

  // The skill cool time shown on the card: multiplier x base - seconds, to one decimal (halves
  // to even), and its label "[colour]value[-]".
  float SkillCoolTime(float fBase) const;
  std::string SkillCoolTimeLabel(float fBase) const;
  // The skill mana shown on the card: factor x (base - mana off), to an integer (halves to
  // even), and its label.
  int SkillMana(int nBase) const;
  std::string SkillManaLabel(int nBase) const;

  // The stat sheet of the hero from the accumulators as they stand.
  HeroStatSheet BuildSheet(const HeroInfo& hero) const;
  // Shows a built sheet on one side of the card.
  static void ShowSheet(const HeroStatSheet& sheet, const HeroStatSheetWidgets& widgets);

  // The element row's value for entry (0 to 4) on a hero of that element.
  static int ElementValue(float fEntry, bool isAdvantageElement);
};

}  // namespace heroes
