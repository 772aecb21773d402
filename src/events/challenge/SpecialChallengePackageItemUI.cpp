/*
 * Builds and updates the row that offers a grade's package for sale. Create makes every widget,
 * including one background for each tab grade, then calls SetGrade and SetPurcaseInfo to choose
 * what is visible. Those two setters store Grade and IsPurchased, and a click on the buy button
 * reads both before it opens the shop. The row does not watch for a purchase itself: its bought
 * look changes only when SetPurcaseInfo is called or a new row is created.
 */
#include "events/challenge/SpecialChallengePackageItemUI.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "events/challenge/SpecialChallengeGradeObject.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {

// Each grade's art colour behind the row.
Color GradeColor(SpecialChallengeGrades g) {
  // MASTER has no case of its own and gets the default colour.
  switch (g) {
    case SpecialChallengeGrades::BEGINNER: return Color::FromBytes(0x2e, 0x5a, 0x3c);
    case SpecialChallengeGrades::MID: return Color::FromBytes(0x2c, 0x48, 0x72);
    case SpecialChallengeGrades::HIGH: return Color::FromBytes(0x5a, 0x2e, 0x70);
    default: return Color::FromBytes(0x74, 0x52, 0x22);
  }
}

}  // namespace

SpecialChallengePackageItemUI* SpecialChallengePackageItemUI::Create(GameObject& parent, SpecialChallengeGrades grade) {
  GameObject* o = GameObject::Create("PackageItem", &parent);
  auto* row = o->AddComponent<SpecialChallengePackageItemUI>();
  // The four backgrounds share one position and depth, so they overlap until SetGrade leaves a
  // single one active.
  for (SpecialChallengeGrades g : SpecialChallengeExtension::kTabGrades) {
    Sprite* art = layerui::MakeSprite(SpecialChallengeExtension::Name(g), o, {0, 0, 0}, 636, 132,
                                      "special_challenge_package_bg", GradeColor(g), 3);
    auto* mark = art->gameObject().AddComponent<SpecialChallengeGradeObject>();
    mark->grade = g;
  }
  row->iconSprite = layerui::MakeSprite("Icon", o, {-262, 0, 0}, 96, 96, "packagequest_icon_",
                                        Color::FromBytes(230, 200, 120), 5);
  row->descLabel = layerui::MakeLabel("Desc", o, {-30, 18, 0}, 340, 60, 20, 6);
  row->descLabel->SetOverflow(Overflow::ShrinkContent);
  row->mileageLabel = layerui::MakeLabel("Mileage", o, {-30, -36, 0}, 340, 28, 18, 6, Color::FromBytes(250, 220, 120));
  // MakeButton hands back the caption label through purchasePriceLabel, which is why its text can
  // be set only after this call.
  row->purchaseButton = layerui::MakeButton(
      "PurchaseButton", o, {236, 0, 0}, 150, 60, "", [row] { row->OnClickPurchase(); }, &row->purchasePriceLabel, 7);
  row->purchasePriceLabel->SetText(Localization::Get("SP_CHALLENGE_PACK_BUY"));
  row->alreadyPurchaseLabel = layerui::MakeLabel("AlreadyPurchase", o, {236, 0, 0}, 150, 40, 22, 8,
                                                 Color::FromBytes(120, 230, 140));
  row->alreadyPurchaseLabel->SetText(Localization::Get("SPECIAL_CHAPTER_PURCHASED"));
  // The grade art among the children, inactive ones too.
  row->gradeObjects = o->GetComponentsInChildren<SpecialChallengeGradeObject>(true);
  // SetGrade walks gradeObjects, so the list has to be collected first; with an empty list all
  // four backgrounds would stay visible.
  row->SetGrade(grade);
  row->SetPurcaseInfo(SpecialChallengeExtension::IsPurchased(grade));
  return row;
}

void SpecialChallengePackageItemUI::SetGrade(SpecialChallengeGrades grade) {
  Grade = grade;
  // A grade outside the four tab grades matches no background, and the row is then left without
  // any.
  for (SpecialChallengeGradeObject* art : gradeObjects) art->gameObject().SetActive(art->grade == grade);
  iconSprite->SetSpriteName(SpecialChallengeExtension::IconSpriteName(grade));
  // For MID this gives "[50 " followed by the localized mileage word and "]".
  mileageLabel->SetText(Format("[{0} {1}]", SpecialChallengeExtension::Mileage(grade), Localization::Get("MILEAGE")));
}

void SpecialChallengePackageItemUI::SetPurcaseInfo(bool purchased) {
  IsPurchased = purchased;
  // The bought mark and the buy button share the same spot, (236, 0). The button object stays
  // active and is only disabled, so its caption is hidden to keep the two texts from overlapping.
  alreadyPurchaseLabel->gameObject().SetActive(purchased);
  purchasePriceLabel->gameObject().SetActive(!purchased);
  purchaseButton->SetEnabled(!purchased);
  descLabel->SetText(Localization::Get(purchased ? "SP_CHALLENGE_PACK_COMPLETE" : "SP_CHALLENGE_PACK_DESC"));
}

void SpecialChallengePackageItemUI::OnClickPurchase() {
  const auto key = SpecialChallengeExtension::ToServerPurchaseKey(Grade);
  // The key is empty for a grade without a package, and the shop page cannot be chosen without
  // one. The ownership test also covers calls that do not come through the button.
  if (!key || IsPurchased) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The gem shop's package page of the grade's key: the road of the board's package banners.
  LobbyHooks::Current().neighbours.GemShopUI().ShowPackageShop(*key, nullptr, "");
}

}  // namespace tavrik
