// The hero card's where-to-get buttons: a tap on source row n navigates through the shared
// source table with the card's variant (close the card, the shop, the gacha and hunt popups);
// also the event shop request and its answers. A component the card puts on its own object.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace heroes {

class HeroCardHost;

class HeroCardGetInfo : public engine::Component {
  ENGINE_COMPONENT(HeroCardGetInfo, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroCardGetInfo>& b);

  void SetCard(HeroCardHost* card) { m_card = card; }
  void OnClickGetInfo(const std::string& row);
  void GetEventShopList(int eventId);
  void ShowEventShop(const std::string& answer);
  void ErrorEventShop(const std::string& answer);

 private:
  HeroCardHost* m_card = nullptr;
};

}  // namespace heroes
