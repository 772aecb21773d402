/*
 * Switches between two child objects, one per look, and fills the labels of the look being shown.
 */
#include "core/ui/widgets/BasicButton.h"

#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

const char* BasicButton::CashIcon(CashType type) {
  switch (type) {
    case CashType::GEMS: return "icon_gems";
    case CashType::FPOINTS: return "icon_point";
    case CashType::STAMINA: return "icon_quick";
    // COINS, ITEM and NONE all end here and get the coin icon.
    default: return "icon_coin";
  }
}

void BasicButton::SetButton(const std::string& key) {
  // Each reference is checked on its own, so a button that lacks some parts still updates the
  // rest.
  if (i_objType1) i_objType1->SetActive(true);
  if (i_objType2) i_objType2->SetActive(false);
  if (i_labelName1) i_labelName1->SetText(engine::ui::Localization::Get(key));
}

void BasicButton::SetButtonCash(const std::string& key, std::int64_t amount, CashType type) {
  if (i_objType2) i_objType2->SetActive(true);
  if (i_objType1) i_objType1->SetActive(false);
  if (i_labelName2) i_labelName2->SetText(engine::ui::Localization::Get(key));
  // The amount is grouped without decimals: 1234567 is shown as 1,234,567.
  if (i_labelData) i_labelData->SetText(engine::ui::Format("{0:n0}", amount));
  if (i_spriteDataIcon) i_spriteDataIcon->SetSpriteName(CashIcon(type));
}
