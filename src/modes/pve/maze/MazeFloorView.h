// The maze panel's floor: the floor's title and the battle points, the reset line, one
// indicator a floor, the 4 x 4 grid of MazeCellButton cells, the squad's lives, the maze-point
// box and the new-run and give-up buttons, and on the last floor the goblin on the stair with
// its store's countdown. A tapped cell is checked (`CheckCell`) against the run's cells and
// passed to the panel, which sends it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

class MazeHeroThumbScript;

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class MazeCellButton;
class MazeInfoPanel;
class MazeRun;

class MazeFloorView {
 public:
  static constexpr int kCells = 16;
  static constexpr int kFloors = 8;
  static constexpr int kSquad = 10;

  MazeFloorView(MazeInfoPanel& owner, MazeRun& run) : m_owner(owner), m_run(run) {}

  // The first cell of a kind on the run's floor, or -1.
  static int FirstCell(int kind);

  void Build(engine::GameObject& panel);
  // The goblin's button, made last so it stands over the grid.
  void BuildGoblin();
  engine::GameObject& root() const { return *m_root; }
  bool shown() const;

  // The reset line and the battle points of an answer.
  void SetHeader(const std::string& resetMoment);
  void SetFloorInfo(int nCurrentFloor, int nMaxFloor);
  void SetPointInfo(int nPoint, int nMaxPoint);

  // --- The cells ---
  void InitPatternData(int nPatternId);
  void LoadUserPatternData(const std::string& strData);
  bool CheckCell(int nIdx, bool bCheckOnly);
  bool IsAvailableCell(int nIdx) const;
  bool GetCellStatus(int nIdx) const;
  void RefreshCell();
  void SetClearPosition(int nX, int nY);
  // The floor's hidden cells uncovered one by one, then the floor sent.
  void ClearAll();
  void ProcessSetUserPattern();
  void EnableCollision();
  void OnSelectCell(int nIdx);

  // --- The squad's lives ---
  void RefreshMazeHeroList();
  void OnClickHero(int nIdx);

  // --- The goblin ---
  void ShowShop();
  void HideShop();
  bool goblinShown() const;

  MazeCellButton* cell(int i) const { return i >= 0 && i < static_cast<int>(m_cells.size()) ? m_cells[i] : nullptr; }
  engine::ui::Sprite* floorMark(int i) const { return m_floorMarks[static_cast<std::size_t>(i)]; }
  engine::ui::Label* floorLabel(int i) const { return m_floorLabels[static_cast<std::size_t>(i)]; }
  engine::ui::Sprite* goblinPicture() const { return m_goblinPicture; }
  engine::ui::Label* goblinTimeLabel() const { return m_goblinTime; }

 private:
  engine::Routine CO_ClearAll();
  engine::Routine UpdateShopRemainTime();

  MazeInfoPanel& m_owner;
  MazeRun& m_run;
  engine::RoutineHandle m_shopCountdown;
  engine::GameObject* m_root = nullptr;
  engine::ui::Label* m_floorInfo = nullptr;
  engine::ui::Label* m_battlePoint = nullptr;
  engine::ui::Label* m_desc = nullptr;
  engine::ui::Label* m_point = nullptr;
  std::array<engine::ui::Sprite*, kFloors> m_floorMarks{};
  std::array<engine::ui::Label*, kFloors> m_floorLabels{};
  std::vector<MazeCellButton*> m_cells;
  std::vector<MazeHeroThumbScript*> m_lives;
  engine::GameObject* m_goblin = nullptr;
  engine::ui::Sprite* m_goblinPicture = nullptr;
  engine::ui::Label* m_goblinTime = nullptr;
};

}  // namespace modes
