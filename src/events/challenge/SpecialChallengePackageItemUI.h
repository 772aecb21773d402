// The package row at the top of a grade's challenge list: the grade's art and package icon,
// its mileage "[30 Points]", and whether the player owns the package (owned: the bought mark
// and the complete text; not owned: the price and the buy button, which opens the gem shop's
// package page for the grade's key).
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "events/challenge/SpecialChallengeExtension.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace tavrik {

class SpecialChallengeGradeObject;

class SpecialChallengePackageItemUI : public engine::Component {
  ENGINE_COMPONENT(SpecialChallengePackageItemUI, engine::Component)
 public:
  static constexpr const char* kLayout = "UI/CommonSpecialChallenge/packageItemPrefab";
  static void Bind(engine::ClassBinder<SpecialChallengePackageItemUI>&) {}
  // A new row under the parent, set to the grade and to whether its package is owned.
  static SpecialChallengePackageItemUI* Create(engine::GameObject& parent, SpecialChallengeGrades grade);

  void SetGrade(SpecialChallengeGrades grade);
  void SetPurcaseInfo(bool purchased);
  void OnClickPurchase();

  SpecialChallengeGrades Grade = SpecialChallengeGrades::NONE;
  bool IsPurchased = false;
  engine::ui::Sprite* iconSprite = nullptr;
  engine::ui::Button* purchaseButton = nullptr;
  engine::ui::Label* alreadyPurchaseLabel = nullptr;
  engine::ui::Label* purchasePriceLabel = nullptr;
  engine::ui::Label* descLabel = nullptr;
  engine::ui::Label* mileageLabel = nullptr;
  std::vector<SpecialChallengeGradeObject*> gradeObjects;
};

}  // namespace tavrik
