// The maze panel's popup layer over its views: the dim, a box's flight from its cell (or the
// point box's from its button) to the middle with its caption, the opened box's rewards and
// maze points, and the revealed enemy's marker flying from its cell before the battle
// preparation shows. A floor box opens on one tap once it has landed; the point box opens by
// itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
}  // namespace engine::ui
namespace gameui {
class MazeItemThumbScript;
}

namespace modes {

class MazeInfoPanel;
class MazeRun;

class MazeBoxPopup {
 public:
  static constexpr int kRewardCells = 6;

  MazeBoxPopup(MazeInfoPanel& owner, MazeRun& run) : m_owner(owner), m_run(run) {}

  void Build(engine::GameObject& panel);
  // The layer and its dim hidden; a flight cut short by the hidden layer never ends by itself.
  void Hide();
  // The layer alone hidden (the dim as it is), as an answer of the run leaves it.
  void HideLayer();
  // A visit starts with no presentation under way.
  void Reset();
  bool layerShown() const;
  bool boxShown() const;
  bool rewardShown() const;

  // --- Boxes ---
  // The floor's box presented: its flight, then its panel.
  void ShowBox();
  // The box picture placed where it flies from: the point box's button, or cell `nPosition`.
  void SetBox(int nPosition);
  // The box picture's flight from where SetBox placed it to the middle (tween group 3 under
  // the popup layer); its end lands the box (OnFinishMoveBox).
  void ActionBox();
  void OnFinishMoveBox();
  void OnClickOpenBox();
  void SuccessGetReward(const std::string& strData);
  void SetReward(const std::vector<std::string>& rewards, int nMazePoint);
  void OnClickCloseRewardPopup();
  // The point box asked for once the points are full.
  void OnClickReward();
  void SuccessGetPointReward(const std::string& strData);
  // A refused command ends the point box's wait.
  void EndPointBoxWait() { m_bPointBoxOpening = false; }

  // --- The enemy ---
  void ActionFindEnemy();
  // The enemy's marker on cell `nPosition` at a third of its size.
  void SetEnemy(int nPosition);
  // The end of the marker's flight; false when no flight was under way.
  bool FinishEnemyFlight();
  bool enemyFlying() const { return m_bEnemyFlying; }

  engine::GameObject* enemyMarker() const { return m_enemy; }
  engine::ui::Sprite* boxPicture() const { return m_boxPicture; }
  bool boxLanded() const { return m_bBoxLanded; }
  gameui::MazeItemThumbScript* rewardCell(int i) const { return m_rewardItems[i]; }

 private:
  engine::Routine CO_ShowBox();
  engine::Routine CO_ShowPointBox(std::vector<std::string> rewards);
  engine::Routine CO_ShowReward(std::vector<std::string> rewards, int nMazePoint);

  MazeInfoPanel& m_owner;
  MazeRun& m_run;
  engine::RoutineHandle m_boxRoutine;  // the box presentation running, at most one
  bool m_bPointBoxOpening = false;     // the point box was asked for and its rewards are not shown yet
  bool m_bBoxLanded = false;           // the box picture has landed and takes one tap
  bool m_bEnemyFlying = false;         // the enemy's marker is on its way to the middle

  engine::GameObject* m_popup = nullptr;
  engine::GameObject* m_dim = nullptr;
  engine::GameObject* m_box = nullptr;
  engine::ui::Sprite* m_boxPicture = nullptr;
  engine::ui::TweenPosition* m_boxMove = nullptr;
  engine::ui::TweenScale* m_boxScale = nullptr;
  engine::GameObject* m_enemy = nullptr;
  engine::ui::TweenPosition* m_enemyMove = nullptr;
  engine::ui::Label* m_boxLabel = nullptr;
  engine::GameObject* m_reward = nullptr;
  engine::ui::Label* m_rewardTitle = nullptr;
  engine::ui::Label* m_rewardPoint = nullptr;
  std::array<gameui::MazeItemThumbScript*, kRewardCells> m_rewardItems{};
};

}  // namespace modes
