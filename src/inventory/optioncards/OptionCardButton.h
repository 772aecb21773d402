// A selectable option-card cell: a tap flips its selection, shown by the highlight behind the
// card. The combine and upgrade lists pick cards with it.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace inventory {

class OptionCardButton : public engine::Component {
  ENGINE_COMPONENT(OptionCardButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<OptionCardButton>& b);
  // Puts the button on a cell: a touchable highlight behind the cell's content, hidden at first,
  // and the cell's tap area (`hit`, a widget of the cell) calling OnClicked.
  static OptionCardButton* Attach(engine::GameObject& cell, engine::GameObject& hit, int width, int height);

  bool IsSelected() const { return m_bSelected; }
  void IsSelected(bool selected);
  void OnClicked() { IsSelected(!m_bSelected); }

  engine::Ref<engine::GameObject> i_objSelectBG;

 private:
  bool m_bSelected = false;
};

}  // namespace inventory
