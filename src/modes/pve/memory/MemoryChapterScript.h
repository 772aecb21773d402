// One chapter card of the memory lobby's chapter view: the chapter's picture, name and text,
// the rewards its row lists, and the enter button that opens the chapter's stage list.
#pragma once

#include <array>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace heroes {
class RewardHeroButton;
}

namespace modes {

class MemoryStagePanel;

class MemoryChapterScript : public engine::Component {
  ENGINE_COMPONENT(MemoryChapterScript, engine::Component)
 public:
  static constexpr int kRewardCells = 4;
  static constexpr int kCardWidth = 316;
  static constexpr int kCardHeight = 120;
  static void Bind(engine::ClassBinder<MemoryChapterScript>& b);
  static MemoryChapterScript* Make(engine::GameObject& parent, int index);

  void SetInfo(int chapterId, MemoryStagePanel* panel);
  void OnClickEnter();

  int chapterId() const { return m_nChapterId; }
  int rewardsShown() const;

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  std::array<heroes::RewardHeroButton*, kRewardCells> i_rewards{};
  engine::GameObject* i_objEnter = nullptr;

 private:
  int m_nChapterId = 0;
  MemoryStagePanel* m_memoryPanel = nullptr;
};

}  // namespace modes
