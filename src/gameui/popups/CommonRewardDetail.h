// The reward board of a ladder mode (defence war, league arenas, sky arena, champion arena):
// three tabs of first-time, cycle and season rewards whose rows come from the item price table
// ("{mode}_{FIRST|CYCLE|SEASON}_REWARD_{n}") and are shown in a recycling grid per tab.
#pragma once

#include <array>
#include <string>

#include "core/ui/UIReuseableGrid.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

class CommonRewardDetail : public engine::Component {
  ENGINE_COMPONENT(CommonRewardDetail, engine::Component)
 public:
  static constexpr int kTabFirst = 1, kTabDaily = 2, kTabSeason = 3;
  static const char* TabWord(int tab);  // "FIRST", "CYCLE", "SEASON"
  // The prefix of the localisation keys of a mode: "ARENA" for the arena modes.
  static std::string TitleOf(const std::string& mode);

  void SetMode(const std::string& strMode);
  void OnClickFirst();
  void OnClickDaily();
  void OnClickSeason();
  void ShowReward(int tab);
  void OnClickClose();

  static void Bind(engine::ClassBinder<CommonRewardDetail>& b) {
    b.Method("SetMode", &CommonRewardDetail::SetMode);
    b.Method("OnClickFirst", &CommonRewardDetail::OnClickFirst);
    b.Method("OnClickDaily", &CommonRewardDetail::OnClickDaily);
    b.Method("OnClickSeason", &CommonRewardDetail::OnClickSeason);
    b.Method("OnClickClose", &CommonRewardDetail::OnClickClose);
  }

  // Read by tests.
  UIReuseableGrid* grid(int tab) const { return m_grids[static_cast<std::size_t>(tab - 1)]; }
  UIReuseableGrid* selectedGrid() const { return m_objSelectedGrid; }
  bool tabShown(int tab) const { return m_pages[static_cast<std::size_t>(tab - 1)]->activeSelf(); }
  engine::ui::Label* caption(int tab) const { return m_captions[static_cast<std::size_t>(tab - 1)][0]; }
  engine::ui::Label* explanation(int tab) const { return m_descs[static_cast<std::size_t>(tab - 1)]; }
  const std::string& mode() const { return m_strMode; }
  const std::string& title() const { return m_strTitle; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ShowTab(int tab);
  // A tab button's work: the click, that tab's page and grid (the first tab also scrolls back
  // to the top), then its rows.
  void SelectTab(int tab);

  // Per tab: the selected look holding the page (i_objFirstButton ...), every caption of the
  // tab in both looks (i_labelFirstButton ...), the page's grid and its explanation.
  std::array<engine::GameObject*, 3> m_pages{};
  std::array<std::array<engine::ui::Label*, 2>, 3> m_captions{};
  std::array<UIReuseableGrid*, 3> m_grids{};
  std::array<engine::ui::ScrollView*, 3> m_scrolls{};
  std::array<engine::ui::Label*, 3> m_descs{};
  UIReuseableGrid::CellTemplate m_objItemPrefab;  // "UI/CommonRewardItem2Prefab"
  UIReuseableGrid* m_objSelectedGrid = nullptr;
  std::string m_strMode;
  std::string m_strTitle;
};
