/*
 * Two steps the card decks hand over, a chosen key to the price check and a back-key delay to the
 * countdown; the caller keeps both values.
 */
#include "inventory/optioncards/DeckRules.h"

#include "core/ui/ModalLayer.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroDetailUI.h"

namespace inventory::deck {

void GetChosenCard(const std::optional<std::string>& key) {
  if (!key) {
    ToastUI::Instance().Show(engine::ui::Localization::Get("OPTION_CARD_NO_SELECTED"));
    return;
  }
  const bool affordable = CUtils::CheckBeforeBuyCode("OPTION_CARD");
  engine::log::Info("card deck", engine::ui::Format("get {0}: {1}", *key, affordable ? "affordable" : "refused"));
}

bool BackKeyHides(float& backDelay) {
  // A negative delay means no hide is pending. A press sets 0.1, and a later frame answers true:
  // 0.1, 0.04, then -0.02.
  if (backDelay >= 0) {
    backDelay -= engine::Time::unscaledDeltaTime();
    return backDelay < 0;
  }
  if (ModalLayerBackKeyPressed() && heroes::HeroDetailUI::IsCollisionEnabled() && !ModalLayerRules::InTutorial())
    backDelay = 0.1f;
  return false;
}

}  // namespace inventory::deck
