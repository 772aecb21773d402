// The training kind chooser, the TRAINING_SELECT page of the common popup that the hero card
// opens for one owned hero: a button per kind, locked below its player level, marked when the
// hero can train now; a tap finds a free fitting room and opens the training set-up there.
#pragma once

#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"
#include "data/rules/PlayerRuleTypes.h"
#include "engine/ui/Button.h"

class TrainingSelectPopup : public engine::Component, public popupmenu::ITrainingSelectPanel {
  ENGINE_COMPONENT(TrainingSelectPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TrainingSelectPopup>& b);

  // One kind button: its name (the kind's name), the level that opens it, and whether it
  // trains in the special room.
  struct KindButton {
    const char* name;
    TrainingType type;
    int level;
    bool special;
  };
  static const std::vector<KindButton>& Buttons();
  // The row of a button name; an unknown name is kind NONE, level 0, a normal room.
  static KindButton ButtonOf(const std::string& name);
  // The room a kind would train the hero in: the free special room for a special kind, else
  // the first free numbered room whose level + 1 reaches the hero's rarity; 0 for none.
  static int ChooseRoom(const std::vector<TrainingRoom>& rooms, const KindButton& kind, int rarity);
  // A button's status at room level 5; MAX_FUSION and MAX_EXP also need their ticket.
  static TRAINING_HERO_STATUS StatusOf(const HeroInfo& hero, const KindButton& kind);

  void SetTraining(int nInvenId) override;
  void SetButton(engine::ui::Button& button, TRAINING_HERO_STATUS status, bool isLock);
  void OnClickButton();
  void OnClickButtonNamed(const std::string& name);
  void GoTraingRoom();
  void OnClickClose();

  const HeroInfo& heroInfo() const { return m_heroInfo; }
  engine::ui::Button* ButtonNamed(const std::string& name) const;

  engine::GameObject* i_gridButtons = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void GoTraingRoomByName(const engine::Value&) { GoTraingRoom(); }

  HeroInfo m_heroInfo;
};

namespace training {
// Registers the chooser as the common popup's TRAINING_SELECT page.
void RegisterTrainingSelectPopup();
}  // namespace training
