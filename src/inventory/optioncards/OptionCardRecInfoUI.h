// The recommendation strip of the hero card's held-card list: it asks the server which card
// kinds are recommended for the shown base hero and slot and shows each as its level-20 card
// (kind x 100 + 20); a tap opens that card's detail page. It sits under the list and is asked
// again each time the list opens.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace heroes {
class HeroDetailUI;
}

namespace inventory {

class OptionCardRecInfoUI : public engine::Component {
  ENGINE_COMPONENT(OptionCardRecInfoUI, engine::Component)
 public:
  static constexpr int kCells = 5;
  static void Bind(engine::ClassBinder<OptionCardRecInfoUI>& b);
  // The strip of a hero card, built under its held-card list on first use.
  static OptionCardRecInfoUI& Of(heroes::HeroDetailUI& card);
  // The level-20 card of a card kind.
  static int CardOfKind(int kind) { return kind * 100 + 20; }

  // Stores the slot and base hero, hides both steps and sends the recommendation request.
  void SetInfo(int nHeroBaseId, int nOptionSlot);
  void ShowResult(const std::string& answer);
  void ErrorResult(const std::string& answer);
  void OnClickOPCard(engine::GameObject* cell);

  int slot() const { return m_nOptionSlot; }
  int heroBaseId() const { return m_nHeroBaseId; }

  engine::GameObject* i_objStep1 = nullptr;  // no recommendation
  engine::GameObject* i_objStep2 = nullptr;  // the recommended cards
  std::vector<engine::GameObject*> i_objOptionCards;

 private:
  void Build(engine::GameObject& parent);
  int m_nOptionSlot = 0;
  int m_nHeroBaseId = 0;
};

}  // namespace inventory
