// The tile of every hero gacha on the summon screen's list, and the header tile of its detail
// page: banner, titles, hero figures with chance-up marks, sale and event marks, counters and
// the free premium draw's marks. A tap on a tile set up with a receiver calls the receiver's
// "OnClickMainButton" with the tile's object.
#pragma once

#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}

namespace gacha {

class GachaItemScript : public engine::Component {
  ENGINE_COMPONENT(GachaItemScript, engine::Component)
 public:
  // Builds a tile object of the given kind under parent (its widgets, then this component).
  static GachaItemScript* Create(engine::GameObject& parent, GachaType kind);

  // Builds the tile once. nHeroes: the hero ids shown; nEventPrice: the sale price, 0 for none;
  // objReceiver: the component's object called back, or null (the detail page's header);
  // nBoxCount: a collab gacha's step (1 elsewhere); nChoiceBoxEndTime: the choice box's end time
  // in Unix seconds (for an infinity-kind tile the seconds left).
  void SetInfo(int nId, const std::string& strName, const std::vector<int>& nHeroes, int nEventPrice,
               engine::GameObject* objReceiver, int nBoxCount, bool bChoiceBox, long long nChoiceBoxEndTime);
  void RefreshPoint();
  void Refresh(int nEventPrice);
  void CheckSale(int nEventPrice);

  bool PremiumGachaFree() const;
  void SetPremiumGachaFree(bool on);
  bool PremiumGachaFreeNotifyVisible() const;
  void SetPremiumGachaFreeNotifyVisible(bool on);

  int id() const { return m_nId; }
  GachaType type() const { return m_nType; }

 protected:
  int m_nId = 0;
  GachaType m_nType = GachaType::GACHA_PREMIUM;
  engine::Ref<engine::GameObject> m_objReceiver;
};

}  // namespace gacha
