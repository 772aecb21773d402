// The large banners in the middle of the battle screen: start (mode, chapter and stage),
// skill power, victory, game over, draw, time up, boss warning and retry. One shows at a time;
// a new banner replaces the one shown and cancels its pending close.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
}

class GameMessagePanel : public engine::Component {
  ENGINE_COMPONENT(GameMessagePanel, engine::Component)

 public:
  // Builds the banners under its object.
  void Build();

  virtual void ShowStartMessage();
  void ShowSkillPowerMessage(int nStep, bool isSkin);
  void ShowVictoryMessage();
  void ShowGameOverMessage();
  void ShowDrawMessage();
  void ShowTimeUpMessage();
  void ShowBossMessage();
  void ShowRetryMessage();
  void CloseAllObject();

  // The two lines of the start banner for the current stage.
  static std::string StartChapterText();
  static std::string StartStageText();
  // The localised chapter name cut before its first "(".
  static std::string ChapterNameCut(int nChapterId);

  // The banner shown ("" none): "start", "skill", "victory", "gameover", "draw", "timeup", "boss",
  // "retry".
  std::string Shown() const;

  engine::GameObject* i_objStart = nullptr;
  engine::ui::Label* i_labelChapterName = nullptr;
  engine::ui::Label* i_labelStageName = nullptr;
  engine::GameObject* i_objVictory = nullptr;
  engine::GameObject* i_objGameOver = nullptr;
  engine::GameObject* i_objDraw = nullptr;
  engine::GameObject* i_objBoss = nullptr;
  engine::GameObject* i_objRetry = nullptr;
  engine::GameObject* i_objTimeUp = nullptr;
  engine::GameObject* i_objSkillPowerRoot = nullptr;
  std::vector<engine::GameObject*> i_objSkillPowers;

 protected:
  void Awake() override {
    if (!i_objStart) Build();
  }
  void Show(engine::GameObject* banner, float fClose);

 private:
  engine::Routine CloseAfter(float fDelay);
};
