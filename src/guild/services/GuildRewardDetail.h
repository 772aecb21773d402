// The guild rank reward table: a popup with a week tab and a season tab, each listing the
// reward of every rank place from the item price table ("GUILD_RANK_REWARD_{n}",
// "GUILD_SEASON_RANK_REWARD_{n}", n from 1 until a row is missing) in arena reward cells, under
// the description with the daily settlement time. The guild lobby opens it from its rank
// reward button; the guild-war panel's reward popup shows the same table (Make it under that
// popup and call Show).
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

namespace engine::ui {
class Grid;
class Label;
class ScrollView;
}  // namespace engine::ui
namespace gameui {
class ArenaRewardItem;
}

namespace guild {

class GuildRewardDetail : public engine::Component {
  ENGINE_COMPONENT(GuildRewardDetail, engine::Component)
 public:
  static constexpr int kCells = 8;  // reward cells on each page
  static void Bind(engine::ClassBinder<GuildRewardDetail>& b);
  // The popup under parent, hidden; its texts are written once here.
  static GuildRewardDetail* Make(engine::GameObject& parent);

  // Shows the popup on the week tab, without a sound.
  void Show();
  void OnClickWeek();
  // Ignored while the season page is shown.
  void OnClickSeason();
  // The server tab does nothing.
  void OnClickServer() {}
  // 1 week, 2 season.
  void ShowReward(int tab);
  // The reward texts of that kind, n = 1 upwards until a row is missing.
  static std::vector<std::string> MakeWeekRewardList();
  static std::vector<std::string> MakeSeasonRewardList();
  void Hide();

  // Read by tests.
  int shownTab() const { return m_nTab; }
  const std::vector<gameui::ArenaRewardItem*>& cells(int tab) const { return tab == 2 ? m_seasonCells : m_weekCells; }
  engine::GameObject* page(int tab) const { return tab == 2 ? i_objSeason : i_objWeek; }
  engine::ui::Label* description(int tab) const { return tab == 2 ? i_labelSeasonDesc : i_labelWeekDesc; }
  int builds() const { return m_nBuilds; }

 protected:
  // Left open when the lobby went away (the back key, the guild list), it is closed when the
  // lobby comes back, so it never greets the next guild view.
  void OnDisable() override;
  void OnEnable() override;

 private:
  engine::GameObject* MakePage(const char* name, std::vector<gameui::ArenaRewardItem*>& cells, engine::ui::Grid*& grid,
                               engine::ui::ScrollView*& scroll, engine::ui::Label*& desc, const std::string& descText);

  engine::GameObject* i_objWeek = nullptr;
  engine::GameObject* i_objSeason = nullptr;
  engine::ui::Grid* i_gridWeek = nullptr;
  engine::ui::Grid* i_gridSeason = nullptr;
  engine::ui::ScrollView* i_scrollWeek = nullptr;
  engine::ui::ScrollView* i_scrollSeason = nullptr;
  engine::ui::Label* i_labelWeekDesc = nullptr;
  engine::ui::Label* i_labelSeasonDesc = nullptr;
  engine::ui::Grid* m_currentGrid = nullptr;  // the grid of the page shown
  std::vector<gameui::ArenaRewardItem*> m_weekCells, m_seasonCells;
  int m_nTab = 0;                 // the tab shown, 0 before the first
  int m_nBuilds = 0;              // lists built, for the tests of the season tab's second press
  bool m_bCloseOnReturn = false;  // hidden with the lobby while open
};

}  // namespace guild
