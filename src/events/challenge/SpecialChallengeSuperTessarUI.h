// The strip of the special challenge board: the grade-wide challenge with its hero reward, a
// progress bar and "(progress/goal)", the hero preview button (the hero choice pack's preview)
// and the claim button, with the complete and notify marks by the challenge's status.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace engine::ui

namespace tavrik {

class SpecialChallengeUI;

class SpecialChallengeSuperTessarUI : public engine::Component {
  ENGINE_COMPONENT(SpecialChallengeSuperTessarUI, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SpecialChallengeSuperTessarUI>& b);
  static SpecialChallengeSuperTessarUI* Make(engine::GameObject& parent, SpecialChallengeUI* board, float y);

  // Fills the strip from the board's grade-wide challenge (none: nothing changes).
  void SetInfo();
  void OnClickHeroShow();
  void OnClickRewardClaim();
  void OnRewardClaimSucceeded(const std::string& answer);
  void OnRewardClaimRefused(const std::string& answer);

  engine::ui::Sprite* heroIconSprite = nullptr;
  engine::ui::Button* heroShowButton = nullptr;
  engine::ui::Button* heroRewardClaimButton = nullptr;
  engine::ui::ProgressBar* questProgressSlider = nullptr;
  engine::ui::Label* questProgressLabel = nullptr;
  engine::ui::Label* titleLabel = nullptr;
  engine::GameObject* completeMarkObject = nullptr;
  engine::GameObject* notifyObject = nullptr;

 private:
  SpecialChallengeUI* m_board = nullptr;
};

}  // namespace tavrik
