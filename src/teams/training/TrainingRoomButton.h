// One room tile of the training menu: the gate picture by level, the locked, buyable, empty or
// busy look, and for a busy room the kind, the hero, the time left and the progress bar. The
// tile runs the room's countdown (the only writer of the record's time left) on real time in
// steps of 0.2 s, scaled by the running booster; a tap goes to the menu.
#pragma once

#include <string>
#include <vector>
#include "data/player/AccountRecords.h"

#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

class TrainingPanel;

class TrainingRoomButton : public engine::Component {
  ENGINE_COMPONENT(TrainingRoomButton, engine::Component)
 public:
  static constexpr float kStepSeconds = 0.2f;
  static constexpr int kStarSlots = 7;
  static constexpr int kRenderQueue = 3000;
  static void Bind(engine::ClassBinder<TrainingRoomButton>& b) {
    b.Method("OnClickRoom", &TrainingRoomButton::OnClickRoom);
    b.Routine("UpdateTime", &TrainingRoomButton::UpdateTime);
  }

  // Makes a tile under parent at pos.
  static TrainingRoomButton* Make(engine::GameObject& parent, int index, engine::Vec3 pos);

  // Draws the tile for record (kept by reference: the player model's own record for an owned
  // room) and, for a busy room, restarts its countdown. nGems and nLv are the price and the
  // user level to buy a room not owned.
  void SetTrainingRoomInfo(TrainingRoom* record, TrainingPanel* panel, bool isCompleteEffect, int nGems, int nLv);
  void OnClickRoom();

  const TrainingRoom* record() const { return Record(); }

  engine::GameObject* i_objBlank = nullptr;
  engine::GameObject* i_objActive = nullptr;
  engine::GameObject* i_objGet = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::GameObject* i_objEffectUpgrade = nullptr;
  engine::GameObject* i_objEffectEXP = nullptr;
  engine::GameObject* i_objEffectFusion = nullptr;
  engine::GameObject* i_objEffectEvolution = nullptr;
  engine::GameObject* i_objEffectSkill = nullptr;
  engine::GameObject* i_objEffectPrizm = nullptr;
  engine::GameObject* i_objEffectCompleteUpgrade = nullptr;
  engine::GameObject* i_objEffectComplete = nullptr;
  engine::ui::Sprite* i_spriteTrainingGate = nullptr;
  engine::ui::Sprite* i_spriteTrainingTitle = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteBarFront = nullptr;
  engine::ui::Label* i_labelTrainingTitle = nullptr;
  engine::ui::Label* i_labelHeroInfo = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::ProgressBar* i_sliderTime = nullptr;
  engine::ui::Label* i_labelGetGems = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Grid* i_gridRarity = nullptr;

 private:
  engine::Routine UpdateTime();
  engine::Routine SetAnimation(std::string name);
  void DrawBusy();
  void SetBar();

  // The drawn room: the menu's slot m_slot, looked up again at each use (the player model
  // replaces its room records with every answer); m_trainingRoom only without a menu.
  TrainingRoom* Record() const;
  TrainingRoom* m_trainingRoom = nullptr;
  int m_slot = -1;
  TrainingPanel* m_trainingPanel = nullptr;
  engine::RoutineHandle m_countdown;
  engine::RoutineHandle m_animation;
};
