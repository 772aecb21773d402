// The sky arena's wave-buff choice between rounds: for the player three buffs face up, one to
// pick within five seconds (the left card is taken when time runs out); for the opponent one
// drawn at random, shown with the same flight. When the chosen card has flown to its team row
// the side's buff goes to the controller, which applies it and shows its icon.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
class UITweener;
}  // namespace engine::ui

class CGameController;
class SkyArenaBuffDetail;

class InGameSkyBuffScript : public engine::Component {
  ENGINE_COMPONENT(InGameSkyBuffScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<InGameSkyBuffScript>& b) {
    b.Method("OnClickBuff", &InGameSkyBuffScript::OnClickBuff);
  }
  void Build();
  void SetBuff(int nBuffNo, bool isTouch, int nIndex);
  // Plays the card's tweens of one group (1 chosen, 3 another was chosen) and locks it.
  void ActionBuff(int nGroup);
  void OnClickBuff();
  // The card's text: "SKY_ARENA_BUFF_{type}" filled with the buff's power.
  static std::string BuffText(int nBuffNo);

  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelBuff = nullptr;
  engine::ui::Button* i_button = nullptr;
  SkyArenaBuffDetail* skyArenaBuffDetail = nullptr;
  bool m_isTouch = false;
  int m_nBuffNo = 0;
  int m_nIndex = 0;

 protected:
  void Awake() override {
    if (!i_spriteIcon) Build();
  }
};

class SkyArenaBuffDetail : public engine::Component {
  ENGINE_COMPONENT(SkyArenaBuffDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<SkyArenaBuffDetail>& b) {
    b.Method("ShowSkyArenaBuff", &SkyArenaBuffDetail::ShowSkyArenaBuff);
    b.Method("NextAction", &SkyArenaBuffDetail::NextAction);
    b.Method("ComplateBuff", &SkyArenaBuffDetail::ComplateBuff);
  }
  static constexpr float kChoiceSeconds = 5.0f;
  static constexpr float kFirstSecond = 1.0f;
  static constexpr float kLastWait = 0.3f;
  // The candidates of a side's second team and of its third.
  static std::vector<int> SecondTeamBuffs();
  static std::vector<int> ThirdTeamBuffs();

  void Build();
  void ShowSkyArenaBuff(bool isTeam);
  void SeleteBuff(int nIndex, int nBuffNo);
  void SetTimerIndicator(float fTime);
  void NextAction();
  void ComplateBuff();
  bool IsChoosing() const { return m_isTimer; }

  engine::ui::UITweener* i_objBodyTween = nullptr;
  engine::GameObject* i_objDesc = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Sprite* i_spriteTimeFG = nullptr;
  engine::ui::Sprite* i_spriteTimeBG = nullptr;
  std::vector<InGameSkyBuffScript*> i_buffs;
  engine::GameObject* i_transCenter = nullptr;
  engine::GameObject *i_transT2 = nullptr, *i_transT3 = nullptr;
  engine::GameObject *i_transE2 = nullptr, *i_transE3 = nullptr;
  engine::GameObject* i_transEnemy = nullptr;
  std::vector<engine::GameObject*> i_buffBasic;
  CGameController* m_gameController = nullptr;
  int m_nSelectBuffNo = 0;
  int m_nIndex = 0;
  bool m_isTeam = false;
  engine::Vec3 m_targetPosition{};

 protected:
  void Awake() override {
    if (i_buffs.empty()) Build();
  }

 private:
  engine::Routine SelectTimer();
  void MoveToCenter(InGameSkyBuffScript& card);
  engine::RoutineHandle m_timer;
  bool m_isTimer = false;
};
