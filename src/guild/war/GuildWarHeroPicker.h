// The team view's hero picker over the lower floors: the selected row's cost against its card's
// limit, the owned heroes through the shared filter, sorted by the stored "guildwar_sort" key
// and order (the shared sort popup changes them), each cell marked and dimmed when it cannot
// stand in the selected slot (in use, duplicate base hero, cost over, an expired rental). A
// cell's tap places its hero, or swaps a hero already in the team into the slot.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Ref.h"

class UIReuseableGrid;
namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace guild {

class GuildWarTeamView;
class GuildWarWaitingRoom;

class GuildWarHeroPicker {
 public:
  GuildWarHeroPicker(GuildWarWaitingRoom& room, GuildWarTeamView& team) : m_room(room), m_team(team) {}

  // The picker under the team view, hidden.
  void Build(engine::GameObject& view);
  bool shown() const;
  void Hide();

  // The picker's rows for the selected slot, from their top when `reset`.
  void ShowInven(bool reset);
  // Why a hero cannot fill the selected slot (its mark), or false.
  bool DimReason(const HeroInfo& hero, std::string& mark) const;
  void OnClickSortPopup();
  void OnChangeSortValue(const std::string& key, int order);
  void OnClickInvenCancel();
  const std::vector<HeroInfo>& rows() const { return m_invenRows; }
  std::string sortLabelText() const;

 private:
  GuildWarWaitingRoom& m_room;
  GuildWarTeamView& m_team;
  std::vector<HeroInfo> m_invenRows;
  engine::Ref<engine::GameObject> i_objInven;
  engine::ui::Label* i_labelInvenCost = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  UIReuseableGrid* i_objInvenGrid = nullptr;
};

}  // namespace guild
