// The option-card deck of one colour: its three packs (grades A, B and C) with the held count of
// each and the price of "OPTION_CARD"; one pack is selected at a time and Get runs the price
// check. The back key hides it while the hero card takes input.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace inventory {

class OptionCardButton;

class SingleCardDeckScript : public engine::Component {
  ENGINE_COMPONENT(SingleCardDeckScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<SingleCardDeckScript>& b);
  // The panel under the parent, hidden until shown.
  static SingleCardDeckScript* Make(engine::GameObject& parent);

  // Fills the deck for "Gold", "Red" or "Blue" (another text: empty texts, no counts) and shows it.
  void Show(const std::string& type);
  void Hide();
  void OnClickOptionCard(engine::GameObject* button);
  // The selected pack's item key ("OGA"), or none.
  std::optional<std::string> GetOptionId() const;
  void GetOptionCard();

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelOptionCardInfoTitle = nullptr;
  engine::ui::Label* i_labelOptionCardInfoValue = nullptr;
  std::array<engine::GameObject*, 3> i_objButtonCards{};  // "Button_1" (C), "Button_2" (B), "Button_3" (A)
  std::array<engine::ui::Label*, 3> i_labelButtonSingleCard{};
  engine::ui::Label* i_labelPrice = nullptr;

 protected:
  void Update() override;

 private:
  // The item key of a button by its name; empty for another name.
  std::string KeyOf(const engine::GameObject* button) const;
  OptionCardButton* ButtonOf(std::size_t i) const;

  std::string m_strType;    // the colour code shown ("OG"); empty at creation
  float m_fBackDelay = -1;  // >= 0: seconds until the back key hides the deck
};

}  // namespace inventory
