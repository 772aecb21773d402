// One challenge row of the special challenge board: the description (the middle label on an
// ordinary row, the plain one on a package row), the reward icon and count, the shortcut to
// where the challenge is played and the claim button. Rows of a package the player does not
// own are greyed, cannot be claimed and show "Buy package" in red on their shortcut.
#pragma once

#include <memory>
#include <string>

#include "engine/objects/Component.h"
#include "events/challenge/SpecialChallengeUI.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace tavrik {

class SpecialChallengeQuestItemUI : public engine::Component {
  ENGINE_COMPONENT(SpecialChallengeQuestItemUI, engine::Component)
 public:
  static constexpr const char* kLayout = "UI/CommonSpecialChallenge/questItemPrefab";
  static void Bind(engine::ClassBinder<SpecialChallengeQuestItemUI>& b);
  static SpecialChallengeQuestItemUI* Create(engine::GameObject& parent);

  // Fills the row from the model (shared with the board's list); false when the row cannot be
  // shown (a stage goal the stage table lacks, a status of no known value).
  bool SetInfo(const std::shared_ptr<SpecialChallengeUI::QuestModel>& model);
  // The description's argument by type; nothing for a stage goal the table lacks.
  static std::optional<std::string> DescriptionArgument(const SpecialChallengeUI::QuestModel& model);

  void OnClickLink();
  void OnClickNormalReward() { Claim(); }
  void OnClickPackageReward() { Claim(); }
  void OnRewardClaimSucceeded(const std::string& answer);
  void OnRewardClaimRefused(const std::string& answer);

  bool IsPackageQuest = false;
  bool VisibleNotify() const;
  bool IsComplete() const;
  void SetComplete(bool on);
  const std::shared_ptr<SpecialChallengeUI::QuestModel>& Model() const { return m_model; }

  engine::ui::Label* descLabel = nullptr;
  engine::ui::Label* descMiddleLabel = nullptr;
  engine::ui::Button* linkButton = nullptr;
  engine::ui::Label* linkButtonLabel = nullptr;
  engine::GameObject* packageIconObject = nullptr;
  engine::ui::Sprite* packageIconSprite = nullptr;
  engine::ui::Sprite* descOverframeSprite = nullptr;
  engine::ui::Sprite* rewardBgSprite = nullptr;
  engine::ui::Button* rewardNormalButton = nullptr;
  engine::ui::Label* rewardNormalLabel = nullptr;
  engine::ui::Button* rewardPackageButton = nullptr;
  engine::ui::Label* rewardPackageLabel = nullptr;
  engine::ui::Sprite* rewardIconSprite = nullptr;
  engine::GameObject* rewardStarObject = nullptr;
  engine::ui::Label* rewardCountLabel = nullptr;
  engine::GameObject* rewardNotifyObject = nullptr;
  engine::ui::Sprite* rewardOverframeSprite = nullptr;
  engine::GameObject* completeMarkObject = nullptr;

 protected:
  void OnDestroy() override { m_model.reset(); }

 private:
  void SetPackageLook(bool owned);
  void SetOrdinaryLook();
  bool SetStatusLook();
  void SetUnavailable();
  void Claim();
  std::shared_ptr<SpecialChallengeUI::QuestModel> m_model;
};

}  // namespace tavrik
