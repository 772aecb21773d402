// The small HUD cells beside the bottom hero slots: an opposing unit's mini slot, a defence-war
// tower's slot, a stand-by hero's card and a battle item button lit by the item chosen before
// the battle ("GameItem_{id}").
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class CAIBaseScript;
class HeroInfo;

// The slot only reads its unit. SetEnemyData may be called again to bind it to another one.
class InGameEnemyScript : public engine::Component {
  ENGINE_COMPONENT(InGameEnemyScript, engine::Component)

 public:
  // Full width of both the life bar and the skill bar.
  static constexpr int kBarWidth = 50;
  void Build();
  void SetEnemyData(CAIBaseScript& scriptHero, int nIndex);
  void Refresh();

  engine::ui::Sprite* i_spriteIconGuide = nullptr;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Sprite* i_spriteHP = nullptr;
  engine::ui::Sprite* i_spriteSkillGage = nullptr;
  // Tested for null on each Refresh, which then leaves the slot as it is.
  engine::Ref<CAIBaseScript> m_scriptHero;
  // 0 selects the separate set of frame pictures in Frame.
  int m_nIndex = 0;

 protected:
  void Awake() override {
    if (!i_spriteHero) Build();
  }
  void LateUpdate() override { Refresh(); }

 private:
  std::string Frame(const char* state) const;
  void ShowDead();
};

// Differs from the opposing unit's slot in having no frame picture and in refreshing whatever the
// game status is.
class InGameTowerScript : public engine::Component {
  ENGINE_COMPONENT(InGameTowerScript, engine::Component)

 public:
  static constexpr int kBarWidth = 70;
  void Build();
  void SetData(CAIBaseScript& scriptHero);
  void Refresh();
  // The tower picture's grade for its defence upgrade level.
  static int GradeFor(int nDefense);

  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Sprite* i_spriteHP = nullptr;
  engine::ui::Sprite* i_spriteSkillGage = nullptr;
  engine::Ref<CAIBaseScript> m_scriptHero;
  // From 1 to 4. Refresh does not touch it, so a changed upgrade level shows only after another
  // SetData.
  int m_nGrade = 1;

 protected:
  void Awake() override {
    if (!i_spriteHero) Build();
  }
  void LateUpdate() override { Refresh(); }
};

// Keeps no link to a unit: the card shows what SetButton was given until the next call.
class InGameHeroButtonScript : public engine::Component {
  ENGINE_COMPONENT(InGameHeroButtonScript, engine::Component)

 public:
  void Build();
  void SetButton(const HeroInfo& heroInfo, int nIdx, bool isTeam);
  void Hide();

  // Once this is set Build has run, so SetButton and Hide can use the other pointers unchecked.
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objEmpty = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelIdx = nullptr;
  bool m_bEnable = false;
  bool m_bDim = false;

 protected:
  void Awake() override {
    if (!i_objBody) Build();
  }
};

class InGameItemButtonScript : public engine::Component {
  ENGINE_COMPONENT(InGameItemButtonScript, engine::Component)

 public:
  // Item 2 gives "GameItem_2"; whatever stores the choice has to write under the same key.
  static std::string SettingKey(int nItemId) { return "GameItem_" + std::to_string(nItemId); }
  void OnClickItem();

  engine::GameObject* i_objActive = nullptr;
  int m_nItemId = 0;
  // Read from the settings in Start, then cleared by a click during battle.
  bool m_isActive = false;

 protected:
  void Start() override;
};
