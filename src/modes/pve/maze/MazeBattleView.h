// The maze panel's battle preparation: the own five on the ladders' team editor (team 100, the
// server's five of the squad, slot 3 locked below player level 5) and the enemy's five with
// their power, and the start. The team is saved when the battle starts or the panel closes,
// when it was edited; the battle starts through CGameManager::MazeGameStart.
#pragma once

#include <functional>
#include <vector>

#include "data/game/HeroInfo.h"
#include "modes/ladder/LadderPolicy.h"

class MazeHeroThumbScript;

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

class MazeBattleView {
 public:
  // Battle slot 3 stays locked until player level 5.
  static constexpr int kLockedSlot = 3;
  static constexpr int kLockedSlotLevel = 5;
  static bool SlotLocked(int slot);
  // The battle team's row of the ladders' editor: team 100 in the account's maze team list,
  // five slots, no cost, the base-hero rule, the list offering only the squad's heroes with
  // life left (rows of `squadRows`), the card in its maze form, saved by the panel itself.
  static LadderPolicy Policy(std::function<std::vector<HeroInfo>()> squadRows, std::function<float(int id)> lifeOf,
                             std::function<void()> heroChanged = {});

  MazeBattleView(MazeInfoPanel& owner, MazeRun& run) : m_owner(owner), m_run(run) {}

  void Build(engine::GameObject& panel);
  engine::GameObject& root() const { return *m_root; }
  bool shown() const;

  // The view shows the pending enemy and opens the editor on the battle team.
  void Show();
  void SetEnemyPower(int power);
  // The enemy's thumbnails from the run's enemy records.
  void DrawEnemyHeroes();
  // An enemy slot (0-4): the enemy's card for viewing, or on the last floor "NOTICE_SECRET".
  void OnSelectEnemy(int n);
  // The battle team written to the account's list and, while the view shows, to the editor.
  void RefreshMyHeroList();
  // The battle team as the editor left it: the five slots rebuilt from the account's maze
  // team list, and whether it was edited.
  void TakeEditedTeam();
  void OnClickStart();
  // The edited team sent; at the battle's start the battle follows the answer.
  void SaveTeam(bool bStart);

  LadderTeamEditor* editor() const { return m_editor; }
  MazeHeroThumbScript* enemySlot(int i) const { return m_enemies[static_cast<std::size_t>(i)]; }

 private:
  void OpenEditor();

  MazeInfoPanel& m_owner;
  MazeRun& m_run;
  std::vector<int> m_editorBase;  // the battle team as the editor opened it or as last taken
  engine::GameObject* m_root = nullptr;
  engine::ui::Label* m_enemyTitle = nullptr;
  engine::ui::Label* m_enemyPower = nullptr;
  std::vector<MazeHeroThumbScript*> m_enemies;
  std::vector<engine::GameObject*> m_enemySlots;  // their slots with the tap buttons
  LadderTeamEditor* m_editor = nullptr;
};

}  // namespace modes
