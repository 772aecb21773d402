// One step of the referral popup's reward ladder: its title by the referral count the row is
// named after, the reward's picture and name, the progress toward the step and its state
// (not reached, claimable, claimed). RecommendPopupDetail fills the rows in ladder order.
#pragma once

#include <array>
#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

namespace events {

class RecommendRewardButton : public engine::Component {
  ENGINE_COMPONENT(RecommendRewardButton, engine::Component)
 public:
  enum class RecommendRewardState { DISABLE = 0, ENABLE = 1, COMPLETE = 2 };
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 110;
  static void Bind(engine::ClassBinder<RecommendRewardButton>& b);
  // A row named with the referral count of its step.
  static RecommendRewardButton* Make(engine::GameObject& parent, int requiredCount);

  // How a reward shows: which part, the icon (an item icon by number, else a sprite name) and
  // the count text.
  struct RewardImage {
    enum class Part { NONE, PLAIN, HERO, PIECE, OPTION } part = Part::NONE;
    std::string sprite;  // the plain icon's sprite name
    int itemIcon = 0;    // above 0: the plain icon is this item's icon
    int heroId = 0;      // HERO: the design row; PIECE: the hero whose portrait shows
    int optionId = 0;    // OPTION: the card
    std::string label;   // the count text
    bool centred = false;
  };
  static RewardImage RewardImageOf(const std::string& kind, const std::string& value, int count);

  void SetRecommendReward(int current, int required, RecommendRewardState state, const std::string& rewardKey,
                          const std::string& rewardValue, int rewardCount);
  void SetRewardImage(const std::string& kind, const std::string& value, int count);
  void OnClickOK();

  int requiredCount() const;
  RecommendRewardState state() const { return m_state; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* progressLabel() const { return i_labelProgress; }
  engine::ui::Label* countLabel() const { return i_labelRewardCnt; }
  engine::ui::Label* rewardLabel() const { return i_labelReward; }
  engine::ui::ProgressBar* gauge() const { return i_sliderGague; }
  engine::ui::Sprite* statusSprite() const { return i_spriteStatus; }
  engine::GameObject* completeMark() const { return i_objComplete; }
  engine::GameObject* plainIcon() const { return i_objEtcReward; }
  engine::GameObject* heroPart() const { return i_objHero; }
  engine::GameObject* normalPart() const { return i_objNormal; }

 protected:
  void Awake() override;

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelReward = nullptr;
  engine::ui::Label* i_labelProgress = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Sprite* i_spriteStatus = nullptr;
  engine::ui::ProgressBar* i_sliderGague = nullptr;
  engine::GameObject* i_objComplete = nullptr;
  engine::GameObject* i_objEtcReward = nullptr;
  engine::GameObject* i_objHero = nullptr;
  engine::ui::Label* i_labelRewardCnt = nullptr;
  engine::GameObject* i_objNormal = nullptr;
  engine::ui::Sprite* i_spriteOptionBG = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  engine::ui::Sprite* i_spritePieceBG = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Label* i_labelNormal = nullptr;
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  std::array<engine::ui::Sprite*, 6> i_spriteRarity{};
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  RecommendRewardState m_state = RecommendRewardState::DISABLE;
};

}  // namespace events
