/*
 * Builds four amount labels with their captions once, then rewrites the amounts from the player
 * record each time the object is enabled. The record holds a total and a paid part for each
 * currency, so a free amount is worked out here as total minus paid.
 */
#include "heroes/temple/PropertyInfoPopup.h"

#include <cstdint>
#include <string>

#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace heroes {

void PropertyInfoPopup::Awake() {
  engine::GameObject* self = &gameObject();
  i_labelPaidGem = layerui::MakeLabel("PaidGem", self, {120, 90, 0}, 260, 30, 22, 3);
  i_labelFreeGem = layerui::MakeLabel("FreeGem", self, {120, 40, 0}, 260, 30, 22, 3);
  i_labelPaidCoin = layerui::MakeLabel("PaidCoin", self, {120, -10, 0}, 260, 30, 22, 3);
  i_labelFreeCoin = layerui::MakeLabel("FreeCoin", self, {120, -60, 0}, 260, 30, 22, 3);
  const char* captions[] = {"SHOP_PROPERTY_PAID_GEM", "SHOP_PROPERTY_FREE_GEM", "SHOP_PROPERTY_PAID_COIN",
                            "SHOP_PROPERTY_FREE_COIN"};
  // Caption i stands at 90 - 50 * i, so 90, 40, -10 and -60: the heights of the amount labels
  // above. The order of captions must match theirs.
  for (int i = 0; i < 4; ++i)
    layerui::MakeLabel((std::string("Caption") + std::to_string(i)).c_str(), self,
                       {-120, 90.0f - 50.0f * static_cast<float>(i), 0}, 220, 30, 22, 3)
        ->SetText(engine::ui::Localization::Get(captions[i]));
}

void PropertyInfoPopup::Refresh() {
  if (!i_labelPaidGem) return;
  const UserInfo& u = CUserData::Instance().userInfoData;
  using engine::ui::Format;
  i_labelPaidGem->SetText(Format("{0:N0}", static_cast<std::int64_t>(u.nPaidGems)));
  // Widened before the subtraction. With 500 gems, 120 of them paid, this shows 380.
  i_labelFreeGem->SetText(Format("{0:N0}", static_cast<std::int64_t>(u.nGems) - u.nPaidGems));
  i_labelPaidCoin->SetText(Format("{0:N0}", static_cast<std::int64_t>(u.nPaidCoins)));
  i_labelFreeCoin->SetText(Format("{0:N0}", u.nCoins - static_cast<std::int64_t>(u.nPaidCoins)));
}

}  // namespace heroes
