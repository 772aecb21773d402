#include "heroes/temple/PropertyInfoPopup.h"

#include <cstdint>

#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "engine/ui/Format.h"

namespace heroes {

void PropertyInfoPopup::Awake() {
  engine::GameObject* self = &gameObject();
  i_labelPaidGem = layerui::MakeLabel("PaidGem", self, {120, 90, 0}, 260, 30, 22, 3);
  i_labelFreeGem = layerui::MakeLabel("FreeGem", self, {120, 40, 0}, 260, 30, 22, 3);
  i_labelPaidCoin = layerui::MakeLabel("PaidCoin", self, {120, -10, 0}, 260, 30, 22, 3);
  i_labelFreeCoin = layerui::MakeLabel("FreeCoin", self, {120, -60, 0}, 260, 30, 22, 3);
}

void PropertyInfoPopup::Refresh() {
  if (!i_labelPaidGem) return;
  const UserInfo& u = CUserData::Instance().userInfoData;
  using engine::ui::Format;
  i_labelPaidGem->SetText(Format("{0:N0}", static_cast<std::int64_t>(u.nPaidGems)));
  i_labelFreeGem->SetText(Format("{0:N0}", static_cast<std::int64_t>(u.nGems) - u.nPaidGems));
  i_labelPaidCoin->SetText(Format("{0:N0}", static_cast<std::int64_t>(u.nPaidCoins)));
  i_labelFreeCoin->SetText(Format("{0:N0}", u.nCoins - static_cast<std::int64_t>(u.nPaidCoins)));
}

}  // namespace heroes
