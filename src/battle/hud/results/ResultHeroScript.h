// One hero cell of a result screen: thumbnail, unit type, element guide, potential and stars, the
// level text and an experience bar that runs for a second from the hero's experience before the
// battle to its experience now, ticking as it moves and showing the level-up mark at the end
// when the hero rose. A tap (or a touch held over a second) opens the hero card.
#pragma once

#include <functional>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class ResultHeroScript : public engine::Component {
  ENGINE_COMPONENT(ResultHeroScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<ResultHeroScript>& b) {
    b.Method("OnPress", &ResultHeroScript::OnPress);
    b.Method("OnDrag", &ResultHeroScript::OnDrag);
  }

  static constexpr int kWidth = 110;
  static constexpr int kHeight = 130;
  static constexpr float kLongTouch = 1.0f;

  // Makes the cell's widgets under this object (the victory screen's cells are built in code).
  void Build();
  void SetHero(const HeroInfo& heroInfo, bool isSound, StageType stageType);
  void SetEXPUI(int nExp, int nMaxLevel);
  void EnableLevelUpUI(bool bShow);
  void SetDie(bool bDie);
  void OnPress(bool pressed);
  void OnDrag();

  // Replaces the hero card the cell opens (short tap or long touch); without it the card comes
  // through BattleHooks.
  std::function<void(const HeroInfo&)> onShowCard;
  // Each tick of the bar and the level-up call, for the cell that makes the sounds.
  int m_nTicks = 0;

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Label* i_labelSkinCount = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelExp = nullptr;
  engine::ui::Sprite* i_sliderExp = nullptr;
  engine::GameObject* i_objLevelUpLabel = nullptr;
  engine::GameObject* i_objLevelUpEffect = nullptr;
  HeroInfo m_heroInfo;
  bool m_hasHero = false;
  bool m_isSound = false;
  bool m_isPress = false;
  float m_fTouchTime = 0.0f;
  engine::GameObject* i_objDie = nullptr;

 protected:
  void Awake() override { Build(); }
  void Update() override;

 private:
  int MaxLevel() const;
  void ShowCard();
  engine::Routine ExpBar();
};
