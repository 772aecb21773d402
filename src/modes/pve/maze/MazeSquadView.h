// The maze panel's squad selection: the count of picked heroes, the ten slots on the ladders'
// team editor (a tap on an empty slot opens the owned heroes' list, a tap on a placed hero its
// card) and the confirm button. The squad is the run's; the editor edits the ten ids in place
// and the view takes them back into the run's records after each redraw.
#pragma once

#include <functional>
#include <vector>

#include "modes/ladder/LadderPolicy.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace modes {

class LadderTeamEditor;
class MazeInfoPanel;
class MazeRun;

class MazeSquadView {
 public:
  // The view's place: its count on top, the editor's ten slots under it, the caption below them.
  static constexpr float kCountY = 395;
  static constexpr float kEditorY = 20;
  static constexpr float kCaptionY = 10;

  MazeSquadView(MazeInfoPanel& owner, MazeRun& run) : m_owner(owner), m_run(run) {}

  // The squad's row of the ladders' editor: ten slots (the view's squad ids), no cost, no
  // duplicate rule (a hero in the squad is dimmed in the list), the owned heroes by the stored
  // "maze_sort" key, the card in its maze form; confirmed by the panel's own command, never
  // saved by the editor. `drawn` runs after each redraw of the ten slots.
  static LadderPolicy Policy(std::function<std::vector<int>&()> squadIds, std::function<void()> drawn = {});

  void Build(engine::GameObject& panel);
  engine::GameObject& root() const { return *m_root; }
  bool shown() const;

  // The view shows the run's squad in the editor's slots.
  void Show();
  // The editor's slots take the squad's ids; its redraw reads the squad back and writes the count.
  void Refresh();
  // The squad as the editor left it: each slot's record follows the editor's id (a new hero
  // with full life, a kept one as it was), the count label redrawn.
  void TakeEditedSquad();
  // The confirm: no hero is refused, ten are sent, fewer are sent once the player agrees.
  bool CheckSelectHeroCount();

  LadderTeamEditor* editor() const { return m_editor; }
  engine::ui::Label* countLabel() const { return m_count; }

 private:
  MazeInfoPanel& m_owner;
  MazeRun& m_run;
  std::vector<int> m_squadIds;  // the editor's slots
  engine::GameObject* m_root = nullptr;
  engine::ui::Label* m_count = nullptr;
  LadderTeamEditor* m_editor = nullptr;
};

}  // namespace modes
