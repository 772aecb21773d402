// The option-card deck of any set of packs, each button named by its pack's item key, with the
// held count of each and the price of "OPTION_CARD"; one pack is selected at a time and Get runs
// the price check. The back key hides it while the hero card takes input.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace inventory {

class OptionCardButton;

class MultiCardDeckScript : public engine::Component {
  ENGINE_COMPONENT(MultiCardDeckScript, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MultiCardDeckScript>& b);
  // The panel under the parent with one button a pack key, in that order; hidden until shown.
  static MultiCardDeckScript* Make(engine::GameObject& parent, const std::vector<std::string>& keys);

  void Show();
  void Hide();
  void OnClickOptionCard(engine::GameObject* button);
  std::optional<std::string> GetOptionId() const;
  void GetOptionCard();

  std::vector<engine::GameObject*> i_objButtonCards;
  std::vector<engine::ui::Label*> i_labelCount;
  engine::ui::Label* i_labelPrice = nullptr;

 protected:
  void Update() override;

 private:
  OptionCardButton* ButtonOf(std::size_t i) const;
  float m_fBackDelay = -1;
};

}  // namespace inventory
