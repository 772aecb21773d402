// The team screen's comparison panel: a base hero and a target hero side by side, each of the
// target's values coloured against the base's, and, when both share a non-zero leader skill,
// the skill change between them with its short swap animation.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class TeamVSMode : public engine::Component {
  ENGINE_COMPONENT(TeamVSMode, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TeamVSMode>& b);
  static TeamVSMode* Make(engine::GameObject& parent);

  // The widgets of one side.
  struct Side {
    engine::ui::Sprite* icon = nullptr;
    engine::ui::Label* cost = nullptr;
    engine::ui::Label* level = nullptr;
    engine::ui::Label* power = nullptr;
    engine::ui::Label* maxPower = nullptr;
    engine::ui::Label* attack = nullptr;
    engine::ui::Label* defense = nullptr;
    engine::ui::Label* hp = nullptr;
    engine::ui::Label* skillTitle = nullptr;
    engine::ui::Label* skillData = nullptr;
    engine::ui::Label* lSkillTitle = nullptr;
    engine::ui::Label* lSkillData = nullptr;
    std::vector<engine::ui::Sprite*> rarity;
    engine::ui::Sprite* lock = nullptr;
    engine::ui::Sprite* guide = nullptr;
    engine::ui::Sprite* unitType = nullptr;
    engine::ui::Sprite* use = nullptr;
  };

  void SetBaseHeroInfo(const HeroInfo& baseHeroInfo, engine::GameObject* teamPanel);
  void SetTargetHeroInfo(const HeroInfo& targetHeroInfo);
  void OnClickBaseHero();
  void OnClickTargetHero();
  void OnClickSkillChange();
  void DoSkillChange();
  void SuccessChange(const std::string& answer);

  const HeroInfo& BaseHeroInfo() const { return m_baseHeroInfo; }
  const HeroInfo* TargetHeroInfo() const { return m_hasTarget ? &m_targetHeroInfo : nullptr; }
  bool isSkillChangeMode() const { return m_isSkillChangeMode; }
  bool skillChangeDimShown() const { return i_objSkillChangeDim && i_objSkillChangeDim->activeSelf(); }
  const Side& base() const { return i_base; }
  const Side& target() const { return i_target; }
  // The active skill's description: its text with the power of the skill level, the level
  // clamped into the table.
  static std::string SkillDesc(const HeroInfo& hero);

 private:
  void DrawSide(Side& side, const HeroInfo& hero);
  engine::Routine CompleteTween();

  Side i_base, i_target;
  engine::GameObject* i_objTargetBody = nullptr;
  engine::GameObject* i_objGuideLabel = nullptr;
  engine::GameObject* i_objBaseSkill = nullptr;
  engine::GameObject* i_objTargetSkill = nullptr;
  engine::GameObject* i_objBaseSkillChange = nullptr;
  engine::GameObject* i_objTargetSkillChange = nullptr;
  engine::GameObject* i_objSkillChangeButton = nullptr;
  engine::GameObject* i_objSkillChangeDim = nullptr;
  HeroInfo m_baseHeroInfo;
  HeroInfo m_targetHeroInfo;
  bool m_hasTarget = false;
  bool m_isSkillChangeMode = false;
  engine::Ref<engine::GameObject> m_objTeamPanel;
};
