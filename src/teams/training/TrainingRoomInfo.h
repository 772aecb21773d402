// The room information the training menu opens over its tiles for one owned room. A busy room
// shows its run and offers to finish it now with tickets, gems or, in the last hour, a video,
// or to cancel it; an idle room shows its level, the next upgrade's price and time, and the
// kind buttons behind their level gates (the special room has its own set).
#pragma once

#include <string>

#include "data/player/AccountRecords.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

class TrainingPanel;

class TrainingRoomInfo : public engine::Component {
  ENGINE_COMPONENT(TrainingRoomInfo, engine::Component)
 public:
  static constexpr int kTicketItem = 13;
  static constexpr float kVideoSeconds = 3600.0f;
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
  int m_nMaxRoomLv = 5;

 private:
  engine::Routine UpdateTime();
  std::string UpgradePriceId() const;
  void SendFinish(int gems, int tickets, int promotion);

  TrainingRoom* m_trainingRoom = nullptr;
  TrainingPanel* m_trainingPanel = nullptr;
  bool m_isSpecial = false;
};
