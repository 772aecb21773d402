// One floor cell of the infinity tower panel's floor strip: the floor number (0 marks the
// locked next floor), its selected look while it is the chosen floor, and on the highest opened
// floor that floor's reward from the price row "INFINITY_REWARD_{floor}" drawn by the cell's
// own rule table. A tap on another open floor chooses it on the panel.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace modes {

class InfinityInfoPanel;

class InfinityLevelButton : public engine::Component {
  ENGINE_COMPONENT(InfinityLevelButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<InfinityLevelButton>& b);
  static InfinityLevelButton* Make(engine::GameObject& parent, engine::Vec3 pos);

  // The icon and count text a reward price text ("GACHA_6_2") shows; an unknown code leaves
  // the icon empty ("" here) and shows no count. `known` tells the two apart.
  struct RewardLook {
    std::string icon;
    std::string count;
    bool known = false;
  };
  static RewardLook RewardOf(const std::string& price);

  void SetLevel(int level, InfinityInfoPanel* panel);
  void SetBlank();
  // Body, lock and selected look again, the reward as it is.
  void Refresh();
  int Level() const { return m_nLevel; }
  void OnClick();
  void ShowSelection(bool selected);
  void ShowReward();

  // Read by tests and screenshots.
  bool bodyShown() const;
  bool lockShown() const;
  bool rewardShown() const;
  bool selected() const { return m_isSelected; }
  engine::ui::Sprite* rewardIcon() const { return i_spriteReward; }
  engine::ui::Label* rewardCount() const { return i_labelRewardCount; }
  engine::ui::Sprite* background() const { return i_spriteBG; }

 private:
  int m_nLevel = 0;
  bool m_isSelected = false;
  engine::Ref<engine::GameObject> m_panel;  // the panel's object
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::GameObject* i_objReward = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteReward = nullptr;
  engine::ui::Label* i_labelRewardCount = nullptr;
};

}  // namespace modes
