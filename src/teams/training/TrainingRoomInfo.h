// The room information the training menu opens over its tiles for one owned room. A busy room
// shows its run and offers to finish it now with tickets, gems or, in the last hour, a video,
// or to cancel it; an idle room shows its level, the next upgrade's price and time, and the
// kind buttons behind their level gates (the special room has its own set).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/player/AccountRecords.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

class TrainingPanel;

class TrainingRoomInfo : public engine::Component {
  ENGINE_COMPONENT(TrainingRoomInfo, engine::Component)
 public:
  static constexpr int kTicketItem = 13;
  static constexpr float kVideoSeconds = 3600.0f;
  static constexpr int kRenderQueue = 4000;
  static constexpr int kStarSlots = 7;
  static constexpr int kKindCount = 9;
  static void Bind(engine::ClassBinder<TrainingRoomInfo>& b);

  // Makes the panel under the menu's object, hidden.
  static TrainingRoomInfo* Make(engine::GameObject& parent);

  void SetTrainingRoom(TrainingRoom* record, TrainingPanel* panel, bool isSpecial);
  void OnClickClose();
  void OnClickRoomUpgrade();
  void ProcessUpgrade();
  void RoomUpgradeResult(const std::string& answer);
  void OnClickQuickItem();
  void OnClickQuickGem();
  void ProcessQuickGem();
  void OnClickQuickAd();
  void ProcessQuickAd();
  void SetResultOK(const std::string& answer);
  void OnClickCancel();
  void ProcessCancel();
  void SetResultCancel(const std::string& answer);
  void OnClickKind(TrainingType kind);
  void OnClickExpTraining() { OnClickKind(TrainingType::EXP); }
  void OnClickFusionTraining() { OnClickKind(TrainingType::FUSION); }
  void OnClickEvolutionTraining() { OnClickKind(TrainingType::EVOLUTION); }
  void OnClickSkillTraining() { OnClickKind(TrainingType::SKILL); }
  void OnClickLeaderTraining() { OnClickKind(TrainingType::LEADER); }
  void OnClickLimitBreakTraining() { OnClickKind(TrainingType::LIMIT_BREAK); }
  void OnClickPrizmTraining() { OnClickKind(TrainingType::PRISM); }
  void OnClickMaxExpTraining() { OnClickKind(TrainingType::MAX_EXP); }
  void OnClickMaxFusionTraining() { OnClickKind(TrainingType::MAX_FUSION); }
  // The tutorial's steps: the upgrade and the ticket finish without price checks or
  // confirmations, each with its tutorial code.
  void OnClickRoomUpgradeTutorial();
  void OnClickQuickItemTutorial();
  void OnClickRoomUpgrade2Tutorial();
  void OnClickQuickItem2Tutorial();
  void CheckTutorial() {}

  // The gems and tickets a finish costs now.
  int QuickGems() const;
  int QuickItems() const;

  engine::GameObject* i_objBlank = nullptr;
  engine::GameObject* i_objActive = nullptr;
  engine::ui::Sprite* i_spriteTrainingGate = nullptr;
  engine::ui::Label* i_labelTrainingRoomTitle1 = nullptr;
  engine::ui::Label* i_labelTrainingTitle = nullptr;
  engine::ui::Label* i_labelHeroInfo = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::ProgressBar* i_sliderTime = nullptr;
  engine::ui::Label* i_labelTrainingRoomTitle2 = nullptr;
  engine::ui::Label* i_labelTrainingRoomInfo1 = nullptr;
  engine::ui::Label* i_labelTrainingRoomInfo2 = nullptr;
  engine::GameObject* i_objUpgradeButton = nullptr;
  engine::GameObject* i_objCompleteButton = nullptr;
  engine::ui::Sprite* i_spriteUpgradeIcon = nullptr;
  engine::ui::Label* i_labelUpgradeCoins = nullptr;
  engine::ui::Label* i_labelUpgradeTime = nullptr;
  engine::ui::Label* i_labelQuickGems = nullptr;
  engine::ui::Label* i_labelQuickItems = nullptr;
  engine::GameObject* i_objButtonAd = nullptr;
  engine::GameObject* i_objButtons = nullptr;
  engine::GameObject* i_objSpecialButtons = nullptr;
  engine::ui::Label* i_labelWhistleCount = nullptr;
  engine::ui::Button* i_buttonCancel = nullptr;
  engine::ui::Sprite* i_spriteTrainingTitle = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::GameObject* i_objEffectUpgrade = nullptr;
  engine::GameObject* i_objEffectEXP = nullptr;
  engine::GameObject* i_objEffectFusion = nullptr;
  engine::GameObject* i_objEffectEvolution = nullptr;
  engine::GameObject* i_objEffectSkill = nullptr;
  engine::GameObject* i_objEffectPrizm = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Grid* i_gridRarity = nullptr;
  engine::GameObject* i_objTrainingEvent = nullptr;
  // The kind buttons and their lock marks, in the order of the kinds' table (exp, fusion,
  // evolution, skill, leader, limit break, prism, max exp, max fusion).
  std::array<engine::ui::Button*, kKindCount> i_kindButtons{};
  std::array<engine::GameObject*, kKindCount> i_kindLocks{};
  engine::ui::Button* KindButtonOf(TrainingType kind) const;
  engine::GameObject* KindLockOf(TrainingType kind) const;
  int m_nMaxRoomLv = 5;

 private:
  engine::Routine UpdateTime();
  engine::Routine SetAnimation(std::string name);
  std::string UpgradePriceId() const;
  void SendFinish(int gems, int tickets, int promotion, const char* tutorialCode = nullptr);
  void SendTutorialUpgrade(bool gems, const char* tutorialCode);
  void SetKindButtonFace(int row, bool open);

  // The drawn room: the menu's slot m_slot, looked up again at each use (the player model
  // replaces its room records with every answer); m_trainingRoom only without a menu.
  TrainingRoom* Record() const;
  TrainingRoom* m_trainingRoom = nullptr;
  int m_slot = -1;
  TrainingPanel* m_trainingPanel = nullptr;
  bool m_isSpecial = false;
  engine::RoutineHandle m_animation;
};
