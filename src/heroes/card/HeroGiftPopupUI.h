// The hero gift popup's shell: a title and the row template its list would use (a plain hero
// thumbnail). Nothing fills it yet; it only prepares the template at creation.
#pragma once

#include "core/ui/UIReuseableGrid.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"

namespace heroes {

class HeroGiftPopupUI : public engine::Component {
  ENGINE_COMPONENT(HeroGiftPopupUI, engine::Component)
 public:
  static void Bind(engine::ClassBinder<HeroGiftPopupUI>&) {}

  // Read-only views for tests.
  engine::ui::Label* title() const { return i_labelTitle; }
  const UIReuseableGrid::CellTemplate& rowTemplate() const { return m_objPrefab; }

 protected:
  void Awake() override;

 private:
  engine::ui::Label* i_labelTitle = nullptr;
  UIReuseableGrid::CellTemplate m_objPrefab;
};

}  // namespace heroes
