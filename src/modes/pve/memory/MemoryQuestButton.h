// The quest row of a memory stage (MemoryQuestButton): the quest's condition text, its done
// star (played when the quest was done in the battle just played) and up to two reward items
// drawn by the row's own rule table. The stage information shows a stage's three quests with
// it, and the memory result screen makes its quest cells with it (installed through
// ::MemoryQuestButton::SetMaker).
#pragma once

#include <array>
#include <string>

#include "battle/hud/results/MemoryQuestButton.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenScale;
}  // namespace engine::ui

namespace modes {

class MemoryQuestButton : public engine::Component, public ::MemoryQuestButton {
  ENGINE_COMPONENT(MemoryQuestButton, engine::Component)
 public:
  static constexpr int kRewards = 2;
  static void Bind(engine::ClassBinder<MemoryQuestButton>&) {}
  // Builds a row (600 x 56 units) under parent.
  static MemoryQuestButton* Make(engine::GameObject& parent, const std::string& name);

  // How one reward code is drawn: the icon's kind and name, the label, the piece frame.
  enum class Icon { NONE, ETC, ITEM, HERO };
  struct RewardLook {
    Icon icon = Icon::NONE;  // NONE: the code matches no row; the item stays as it was
    std::string name;        // the misc icon's or item thumbnail's name ("coin", "item_thumbnail_96")
    int id = 0;              // the item id or hero id of ITEM and HERO
    std::string label;       // "x500", "+100"
    bool piece = false;      // drawn in the hero-piece frame
    bool raised = false;     // the experience icon: moved up and 46 wide
  };
  static RewardLook Look(const std::string& code);

  void SetQuest(const StageQuest& quest) override;
  engine::GameObject& CellObject() override { return gameObject(); }
  // Draws reward item i from a code.
  void SetReward(const std::string& code, int i);

  // The title's text of a quest.
  static std::string TitleText(const StageQuest& quest);

  engine::ui::Sprite* i_spriteStar = nullptr;
  engine::ui::TweenScale* i_tweenStar = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  std::array<engine::GameObject*, kRewards> i_objRewards{};
  std::array<engine::ui::Sprite*, kRewards> i_spriteIcons{};
  std::array<engine::GameObject*, kRewards> i_objPieces{};
  std::array<engine::ui::Sprite*, kRewards> i_spritePieceIcons{};
  std::array<engine::ui::Label*, kRewards> i_labelRewards{};

 protected:
  void Awake() override { Build(); }

 private:
  void Build();
};

}  // namespace modes
