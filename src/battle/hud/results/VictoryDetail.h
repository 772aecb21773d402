// The stage victory screen: the perfect-clear flourish when no hero of the player died, the
// player block whose experience and coins count up while the level bar runs from before the
// battle to now, the hero block, the reward tokens revealed one by one, and the button panel
// (next stage, retry, lobby) or, during auto-repeat, the next run. A tap fast-forwards the
// running phase (time scale 10); each phase starts again at 1.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Button;
class Label;
class Panel;
class Sprite;
}  // namespace engine::ui
class DropTessarScript;
class ResultHeroScript;
class VictoryLevelUpDetail;
class StageAutoUI;

// What the player's level bar shows for an experience total.
struct UserLevelBar {
  int nLevel = 1;
  std::string strExp;  // "{0}/{1}" or the maximum-level text
  float fFill = 0.0f;
};

class VictoryDetail : public ResultScreenBase {
  ENGINE_COMPONENT(VictoryDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<VictoryDetail>& b) {
    b.Method("ShowVictory", &VictoryDetail::ShowVictory);
    b.Method("OnClickUserLevelUp", &VictoryDetail::OnClickUserLevelUp);
    b.Method("FinishAuto", &VictoryDetail::FinishAuto);
    b.Method("SendMessageToServer", &VictoryDetail::SendMessageToServer);
    b.Routine("SelectAuto", &VictoryDetail::SelectAuto);
  }

  static constexpr int kTokenCells = 8;
  static constexpr float kFastForward = 10.0f;
  static constexpr float kPerfectSeconds = 2.5f;

  // The level bar rule; a total outside the level table clamps the level to 1.."MAX_LEVEL",
  // and a level whose experience span is 0 shows a full bar.
  static UserLevelBar LevelBar(int nExp);
  // The stage label: the localised name for the special kinds of stage, else the number.
  static std::string StageLabel();
  // The token cells' width for a count of codes.
  static int TokenCellWidth(std::size_t nCodes) { return nCodes < 6 ? 140 : 90; }
  // The team slot whose cell makes the sounds: the last hero whose level changed, else the
  // first whose experience changed, else -1.
  static int SoundingHero();

  // The heroes whose card opens when the victory reveals them.
  static bool IsCardHero(int nHeroId);
  // The world notice text of a special-stage hero (chapters 5201 to 6000, a hero marked new),
  // empty when none is posted (also for a player name holding the "@@" separator).
  static std::string SpecialHeroNotice(int nHeroId);

  void Build() override;
  void ShowVictory();
  // Posts the special-stage hero notice, when there is one.
  void SendMessageToServer(int nHeroId);
  void OnClickNext() override;
  void OnClickNextDouble();
  void OnClickUserLevelUp();
  void FinishAuto();
  engine::Routine SelectAuto();

  // The next auto run (the HUD's own); the HUD's own leaving is onLeave.
  std::function<void()> onAutoReplay;
  // Replaces the level-up screen (i_objLevelUp, opened over the victory when the player's level
  // rose; it calls OnClickUserLevelUp when it closes); without either the heroes follow at once.
  std::function<void()> onLevelUp;
  VictoryLevelUpDetail* i_objLevelUp = nullptr;

  engine::GameObject* i_objUserInfo = nullptr;
  engine::GameObject* i_objHeroInfo = nullptr;
  engine::ui::Panel* i_panelHeroInfo = nullptr;  // the hero block's fade
  engine::GameObject* i_objTessarInfo = nullptr;
  engine::GameObject* i_objPerfectClear = nullptr;
  engine::ui::Label* i_labelChapterName = nullptr;
  engine::ui::Label* i_labelStageName = nullptr;
  engine::ui::Label* i_labelExpData = nullptr;
  engine::ui::Label* i_labelCoinData = nullptr;
  engine::ui::Label* i_labelUserLevel = nullptr;
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Label* i_labelUserExp = nullptr;
  engine::ui::Sprite* i_sliderUserExp = nullptr;
  std::vector<ResultHeroScript*> i_heros;
  std::vector<DropTessarScript*> i_tessar;
  StageAutoUI* i_objStageAuto = nullptr;
  engine::ui::Button* i_buttonNext = nullptr;
  int m_nStatus = -1;
  bool m_isTapKept = false;  // a tap during the flourish, which fast-forwards the player block
  int m_nTokenCellWidth = 140;

 protected:
  void OnOpen() override;
  // The back key presses Next (the fast-forward) whether or not the panel shows.
  bool NextOnBack() const override { return true; }

 private:
  void DrawBar(int nExp);
  void ShowWonHeroCard(int nHeroId);
  engine::Routine PlayerBlock();
  engine::Routine HeroPhase();
  engine::Routine TokenPhase();
};
