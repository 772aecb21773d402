// The balloon a chapter button opens over the stage lists to show a stage's possible drops:
// one reward cell (heroes::RewardHeroButton, drop mode) per non-empty code of the stage's drop
// list, six to a row, the balloon as tall as its rows and placed by the chapter's id range.
// Installed as the stage screens' drop information (stage::StageHooks::dropInfo).
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

class StageInfo;

namespace engine::ui {
class Sprite;
}
namespace heroes {
class RewardHeroButton;
}

namespace modes {

class DropInfoPopup : public engine::Component {
  ENGINE_COMPONENT(DropInfoPopup, engine::Component)
 public:
  static constexpr int kCells = 12;  // two rows: longer than any drop list of the tables
  static constexpr int kPerRow = 6;
  static void Bind(engine::ClassBinder<DropInfoPopup>&) {}
  static DropInfoPopup* Make(engine::GameObject& parent);
  // The balloon of the lobby's shown panel (made on first use), or null outside the lobby.
  static DropInfoPopup* InLobby();
  // Installs the lobby's popup as the stage screens' drop information.
  static void Install();

  // Where the balloon stands for stage number s (the id's last digit) of chapter h.
  static engine::Vec3 PositionOf(int chapterId, int stageNumber);
  // Its background's height for n drops.
  static int HeightOf(int drops);

  void SetInfo(const StageInfo& stage);
  void Hide();

  // Read by tests and screenshots.
  engine::ui::Sprite* background() const { return i_spriteBG; }
  heroes::RewardHeroButton* cell(int i) const { return i_cells[i]; }
  int shownCells() const;

 private:
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::GameObject* i_objGrid = nullptr;
  std::vector<heroes::RewardHeroButton*> i_cells;
};

}  // namespace modes
