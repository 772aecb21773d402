// The memory lobby's second view: one chapter's stage rows in the chosen difficulty (kept in
// CGameManager::m_nMemoryStageLevel, back to NORMAL while the difficulty below is unfinished),
// the difficulty popup, the clear-reward counter, the quick-pass tickets, the owned heroes of
// the chapter and the story replay of the whole chapter.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/tables/TableEnums.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace heroes {
class HeroButtonScript;
}

namespace modes {

class MemoryStagePanel;
class MemoryStageButton;

class MemorySubListPanel : public engine::Component {
  ENGINE_COMPONENT(MemorySubListPanel, engine::Component)
 public:
  static constexpr int kRows = 4;
  static constexpr int kHeroThumbs = 8;
  static void Bind(engine::ClassBinder<MemorySubListPanel>& b);
  static MemorySubListPanel* Make(engine::GameObject& parent, MemoryStagePanel* owner);

  void SetSubList(int chapterId);
  void SuccessQuickPass();
  void HeroPotentialList();
  void RefreshTeamHero() { HeroPotentialList(); }
  void SetMode();
  void OnClickChoiceLevel();
  void OnClickHideChoicePopup();
  void OnClickNormal();
  void OnClickHard();
  void OnClickNightmare();
  void OnClickHell();
  void OnClickStoryReplay();
  void OnClickBack();

  // The clear-reward factor of the running story-bonus event, else 2.
  static int ClearFactor();

  int chapterId() const { return m_nChapterId; }
  int maxStage() const { return m_nMaxStage; }
  const std::vector<int>& potentialHeroes() const { return m_nPotentialHeroes; }
  const std::vector<int>& listedHeroes() const { return m_listedHeroes; }
  MemoryStageButton* row(int i) const { return i >= 0 && i < kRows ? i_rows[i] : nullptr; }
  bool choicePopupShown() const;
  bool storyReplayShown() const;

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelTicket = nullptr;
  engine::ui::Label* i_labelHeroHint = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Sprite* i_spriteChoice = nullptr;
  engine::GameObject* i_objChoicePopup = nullptr;
  std::array<engine::ui::Sprite*, 4> i_spriteLevels{};
  engine::GameObject* i_objStoryReplay = nullptr;
  engine::ui::Sprite* i_spriteClearReward = nullptr;
  engine::ui::Label* i_labelClearInfo = nullptr;
  engine::ui::Label* i_labelClearCount = nullptr;
  std::array<MemoryStageButton*, kRows> i_rows{};
  // The chapter's owned heroes as hero cells: a tap opens the hero card in potential mode.
  std::array<heroes::HeroButtonScript*, kHeroThumbs> i_heroCells{};

 private:
  void DrawClearCount();
  void ChooseLevel(StageLevel level);

  MemoryStagePanel* m_owner = nullptr;
  int m_nChapterId = 0;
  int m_nMaxStage = 4;
  std::vector<int> m_nPotentialHeroes;
  std::vector<int> m_listedHeroes;                       // inventory ids of the owned chapter heroes, in list order
  std::vector<std::unique_ptr<HeroInfo>> m_heroRecords;  // what the cells show, kept while they do
};

}  // namespace modes
