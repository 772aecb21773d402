// The lobby panel DUNGEON, the adventure map: the region pages of the chosen difficulty in a
// centring scroll view, the difficulty buttons and their gates, the region arrows and marks,
// the chapter node taps that open the stage list, the eight mode doors with their gates, the
// quest button, the first-clear popups with the path-opening animation, and the rule that
// turns stage-bonus events into bonus marks on the stage table.
#pragma once

#include <string>
#include <vector>

#include "data/tables/TableEnums.h"
#include "engine/routines/Routine.h"
#include "lobby/LobbyPanel.h"

namespace engine::ui {
class Label;
class Sprite;
class CenterOnChild;
}  // namespace engine::ui
class WorldRegion;

class DungeonPanel : public LobbyPanel {
  ENGINE_COMPONENT(DungeonPanel, LobbyPanel)
 public:
  static void Bind(engine::ClassBinder<DungeonPanel>& b);
  // Makes the panel under the lobby's panel parent, inactive, named by its panel path.
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  void OnRefresh() override;
  void GoHardMode();
  void GoHellMode();
  void OnClickChapterButton(const std::string& text);
  void SetStageLevel();
  void SetRegionInfoByStage(int region, int level);
  void ShowQuestButtons();
  void ShowOpenPath();
  void ShowPopupCheck();

  void OnClickLeft();
  void OnClickRight();
  void OnClickNormal();
  void OnClickHard();
  void OnClickHell();
  void OnClickLevelChoice();
  void OnClickLevelChoiceClose();
  void OnClickQuest();
  void OnClickAdvertisement();
  // The mode doors, each with its gates.
  enum class Door { STORY, PVP, SPECIAL, INFINITY_, ARENA, GUILD_WAR, MAZE, LOST, AWAR };
  void OnClickDoor(Door door);
  bool CloseInnerPopup() override;

  // The region the map shows at the chosen difficulty (1 .. "WORLD_OPEN"; 1 for SUPER_HELL).
  int GetCurrentRegion();
  void CenterOnRegion(int region, bool instant = false);

  int maxRegion() const { return m_nMaxRegion; }
  int myChapter() const { return m_nMyChapter; }
  const std::vector<WorldRegion*>& regions() const { return m_regions; }
  bool levelPopupOpen() const;
  std::vector<std::string> levelButtonLooks() const;

  engine::ui::Label* i_labelRegion = nullptr;
  engine::ui::Label* i_labelStageLevel = nullptr;
  engine::ui::Label* i_labelAutoTicket = nullptr;
  engine::GameObject* i_objLeftArrow = nullptr;
  engine::GameObject* i_objRightArrow = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteIndicators;
  engine::ui::Sprite* i_spriteLevelChoice = nullptr;
  engine::GameObject* i_objLevelPopup = nullptr;
  engine::ui::Sprite* i_spriteLevel[3] = {};  // normal, hard, hell
  engine::GameObject* i_objQuest = nullptr;
  engine::GameObject* i_objQuestNew = nullptr;
  engine::ui::CenterOnChild* i_center = nullptr;

 protected:
  void OnEntranceFinished() override;

 private:
  void SetMode();
  void SwitchLevel(StageLevel level);
  void Activate();
  void BuildRegions(bool isChapterOpening, bool isPath);
  void RefreshRegionDisplay();
  void ShowClearPopup();
  int& CurrentPage();
  engine::Routine CheckPopupLater();

  std::vector<WorldRegion*> m_regions;
  int m_nCurrentNormalRegion = 1;
  int m_nCurrentHardRegion = 1;
  int m_nCurrentHellRegion = 1;
  int m_nSuperHellRegion = 1;
  int m_nMyRegion = 1;
  int m_nMyChapter = 0;
  int m_nMyStage = 0;
  int m_nMaxRegion = 5;
  int m_nOpenRegion = 5;
  bool m_created = false;
};
