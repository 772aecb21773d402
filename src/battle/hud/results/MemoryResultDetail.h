// The victory screen of a memory-stage battle: the chapter and stage names and the stage's
// quests (the perfect-clear banner when all three stars are held), the reward tokens opened one
// by one with their boost and event marks, the player's level gauge, the heroes' exp cards, and
// the next-stage, replay and quit buttons; a first clear opens its chapter's memory story once,
// and an automatic repeat runs the stage again. The memory battle's HUD opens it ("ShowVictory").
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/hud/results/ResultScreenBase.h"
#include "engine/messages/ClassInfo.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
class DropTessarScript;
class MemoryQuestButton;
class ResultHeroScript;
class StageAutoUI;
namespace tavrik {
class ResultUserLevelExpDetail;
}

class MemoryResultDetail : public ResultScreenBase {
  ENGINE_COMPONENT(MemoryResultDetail, ResultScreenBase)

 public:
  static void Bind(engine::ClassBinder<MemoryResultDetail>& b) {
    b.Method("ShowVictory", &MemoryResultDetail::ShowVictory);
    b.Method("FinishAuto", &MemoryResultDetail::FinishAuto);
    b.Method("OnClickNext", &MemoryResultDetail::OnClickNext);
    b.Method("OnClickNextDouble", &MemoryResultDetail::OnClickNextDouble);
    b.Method("OnClickNextStage", &MemoryResultDetail::OnClickNextStage);
    b.Method("OnClickReplayStage", &MemoryResultDetail::OnClickReplayStage);
    b.Method("OnClickQuit", &MemoryResultDetail::OnClickQuit);
  }

  static constexpr int kTokenCells = 8;
  static constexpr int kQuests = 3;
  static constexpr int kHeroCards = 5;
  static constexpr float kFastForward = 10.0f;
  static constexpr int kPerfectStars = 7;  // the star mask of all three quest stars

  // The memory story a stage's first clear opens; 0 for a stage without one.
  static int StoryOf(int nStageId);
  // The stored key of a chapter's highest story shown ("M_S_{user id}_{chapter id}").
  static std::string StoryKey(std::int64_t nUserId, int nChapterId);
  // The token cells' width for a count of codes.
  static int TokenCellWidth(std::size_t nCodes) { return nCodes < 6 ? 140 : 90; }
  // The card whose cell makes the sounds: the first own hero whose exp changed, then the last
  // whose level changed; -1 when none. gained tells whether any exp changed.
  static int ChosenHero(bool* gained);

  void Build() override;
  void ShowVictory();
  void FinishAuto();
  void OnClickNext() override;
  void OnClickNextDouble();

  // How the screen repeats (tests); without it, through the controller.
  std::function<void()> onAutoReplay;

  engine::ui::Label* i_labelChapterName = nullptr;
  engine::ui::Label* i_labelStageName = nullptr;
  engine::GameObject* i_objTessarInfo = nullptr;
  engine::GameObject* i_objPerfectClear = nullptr;
  std::vector<MemoryQuestButton*> i_memoryQuests;
  std::vector<DropTessarScript*> i_tessar;
  StageAutoUI* i_objStageAuto = nullptr;
  engine::ui::Button* i_buttonNext = nullptr;
  engine::GameObject* objQuest = nullptr;
  tavrik::ResultUserLevelExpDetail* objUserLevelInfo = nullptr;
  engine::GameObject* objHeroLevelInfo = nullptr;
  std::vector<ResultHeroScript*> heroLevelInfos;
  int m_nStatus = 0;  // 0 activated, 1 tokens being revealed, 2 everything shown
  bool finUserLevelShow = false;
  int m_nTokenCellWidth = 140;

 protected:
  void Awake() override;
  void OnOpen() override { m_nStatus = 0; }
  // The back key fast-forwards (Next) unless a memory story plays.
  bool NextOnBack() const override;
  // The next stage of a memory chapter is the following id.
  int NextStageOf(int nStageId) const override { return nStageId + 1; }

 private:
  engine::Routine WaitShowQuest();
  engine::Routine ShowTessarInfo();
  engine::Routine CO_ShowLevelExpInfo();
  engine::Routine CO_ShowHeroInfo();
  void OpenToken(DropTessarScript& cell, const std::string& code);
  void CheckMStory();
};
