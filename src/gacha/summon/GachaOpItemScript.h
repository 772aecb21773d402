// The option box's tile (gacha ids 100 to 109) in the summon screen's list and as its detail
// header: the first card of each group the box offers (from the gacha-event answer's "O"
// block), the first card's name and the time left of the box's event. Its help lists every card
// in GachaOpHelpPopup. GachaOpHelpPopup and GachaSelectPanel (the choice box's page) live here too.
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

// The popup listing every card of the option box, group after group.
class GachaOpHelpPopup : public engine::Component {
  ENGINE_COMPONENT(GachaOpHelpPopup, engine::Component)
 public:
  static constexpr int kCards = 15;

  static void Bind(engine::ClassBinder<GachaOpHelpPopup>& b);
  static GachaOpHelpPopup* Make(engine::GameObject& parent);
  void ShowHelpPopup(const std::vector<std::vector<int>>& groups);
  void OnClickClose();

  std::vector<OptionCardObject> i_objOptionCards;
};

// The choice box's page (gacha 1000): the boxes the player may choose from, each a box tile with
// its open button, and the count of choice-box items (item 34).
class GachaSelectPanel : public engine::Component {
  ENGINE_COMPONENT(GachaSelectPanel, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GachaSelectPanel>& b);
  static GachaSelectPanel* Make(engine::GameObject& parent);

  void SetSelectGacha(const std::vector<int>& listGachaList, engine::GameObject* objParent);
  void OnClickMainButton(engine::GameObject* tile);
  void BoxOpen(engine::GameObject* tile);
  void SuccessBoxOpen(const std::string& answer);
  void FailBoxOpen(const std::string& answer);
  void OnClickTessarChoiceItem();
  void RefreshCount();

  engine::ui::Grid* i_gridMain = nullptr;
  engine::ui::Label* i_labelChoiceBoxItemCount = nullptr;
  int gachaIndex() const { return m_nGachaIndex; }

 private:
  engine::Ref<engine::GameObject> m_objParent;
  int m_nGachaIndex = 0;
};

}  // namespace gacha
