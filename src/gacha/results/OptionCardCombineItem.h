// The one card a combine or an upgrade produced, on the option-card result page: it drops in
// from above while it grows, turns over, and tells the page; an upgrade's card and a combine's
// are told to the world apart.
#pragma once

#include "gacha/results/OptionCardGachaItem.h"

namespace gacha {

class OptionCardCombineItem : public engine::Component {
  ENGINE_COMPONENT(OptionCardCombineItem, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OptionCardCombineItem>& b);
  static OptionCardCombineItem* Create(engine::GameObject& parent);

  void SetOptionInfo(int nOptionId, float fDelay, OptionCardGachaResultDetail* objReceiver, bool isUpgrader);
  void CardOpen();
  void TweenOpenEnd();
  bool IsEnd() const { return m_bEnd; }
  bool isUpgrader() const { return m_isUpgrader; }
  int optionId() const { return m_nOptionId; }

  OptionCardLook look;

 private:
  engine::Routine PlayOpenTween();

  engine::Ref<OptionCardGachaResultDetail> m_objReciever;
  int m_nOptionId = 0;
  const OptionInfo* m_optionInfo = nullptr;
  bool m_bEnd = false;
  bool m_isUpgrader = false;
};

}  // namespace gacha
