// The option box's tile (gacha ids 100 to 109) in the summon screen's list and as its detail
// header: the first card of each group the box offers (from the gacha-event answer's "O"
// block), the first card's name and the time left of the box's event. Its help lists every card
// in GachaOpHelpPopup.
#pragma once

#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "gacha/summon/GachaCardFace.h"

namespace gacha {

class GachaOpItemScript : public engine::Component {
  ENGINE_COMPONENT(GachaOpItemScript, engine::Component)
 public:
  static constexpr int kCards = 5;

  static void Bind(engine::ClassBinder<GachaOpItemScript>& b);
  static GachaOpItemScript* Create(engine::GameObject& parent);

  GachaOpItemScript* SetInfo(int nId, const std::string& strName, engine::GameObject* objReceiver);
  // Fills the cards, the title and the time from a gacha-event answer.
  void ShowInfo(const std::string& answer);
  // Turns the cards face down and asks the summon screen for the gacha events again.
  void Refresh();
  void ShowHelp();
  void HideOptionInfo(const OptionCardObject& card);

  int Id() const { return m_nId; }
  bool IsDetailView = false;
  const std::vector<std::vector<int>>& optionCards() const { return m_optionCardArray; }

  std::vector<OptionCardObject> i_objOptionCards;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;

 protected:
  void OnEnable() override;

 private:
  void OnClickTile();

  int m_nId = 0;
  GachaType m_nType = GachaType::GACHA_OP_BOX;
  std::vector<std::vector<int>> m_optionCardArray;
  bool m_hasCards = false;  // an answer with an "O" block arrived
  engine::Ref<engine::GameObject> m_objReceiver;
};

}  // namespace gacha
