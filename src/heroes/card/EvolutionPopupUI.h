// The evolution line: every collection form of one base hero as figures side by side, a page
// (EVOLUTION) of the common popup. The hero card's evolution button opens it through
// PopupUI::ShowEvolutionPopup; tapping a form opens the card on that form's collection page,
// except when the line was opened from a draw result.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace heroes {

class EvolutionPopupUI : public engine::Component, public popupmenu::IEvolutionPanel {
  ENGINE_COMPONENT(EvolutionPopupUI, engine::Component)
 public:
  static constexpr float kNarrowCell = 124.0f;  // six forms or more
  static constexpr float kWideCell = 150.0f;
  static void Bind(engine::ClassBinder<EvolutionPopupUI>& b);

  void Show(int baseHeroId, engine::GameObject* receiver, bool fromGacha) override;
  void ShowHero(const HeroBaseInfo* row);
  void OnClickClose();

  // Read-only views for tests.
  UIReuseableGrid* grid() const { return i_objEvolutionGrid; }
  engine::ui::Label* desc() const { return i_labelDesc; }
  const std::vector<std::shared_ptr<const HeroBaseInfo>>& forms() const { return m_heroBaseList; }
  bool isGacha() const { return m_bIsGacha; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  UIReuseableGrid* i_objEvolutionGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::Ref<engine::GameObject> m_objReceiver;                    // the screen that opened the hero card
  std::vector<std::shared_ptr<const HeroBaseInfo>> m_heroBaseList;  // the forms shown
  UIReuseableGrid::CellTemplate m_objEvolutionHeroPrefab;
  bool m_bIsGacha = false;
};

// Registers the EVOLUTION page of the common popup.
void RegisterEvolutionPopup();

}  // namespace heroes
