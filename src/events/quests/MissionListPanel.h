// The mission list, the lobby panel of MISSION: the player's sub missions not yet claimed, in a
// recycling grid of MissionButton cells, claimable first, then the special series (kinds of
// 10000 and more), then the nearest to done. A claim unlocks the matching achievement, sends
// the claim and takes the claimed mission out of the list from the answer alone.
#pragma once

#include <string>
#include <vector>

#include "events/quests/MissionInfo.h"
#include "lobby/LobbyPanel.h"

class UIReuseableGrid;
namespace engine::ui {
class Label;
class ScrollView;
}  // namespace engine::ui

namespace events {

class MissionListPanel : public LobbyPanel {
  ENGINE_COMPONENT(MissionListPanel, LobbyPanel)
 public:
  static void Bind(engine::ClassBinder<MissionListPanel>& b);
  // Makes the panel under parent (registered as the MISSION builder).
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  void GetMissionList();
  void SaveMissionListRefresh(const std::string& answer);
  void SaveMissionList(const std::string& answer);
  void ShowMissionList();
  static bool SortByUser(const MissionInfo& a, const MissionInfo& b);
  static std::string SetSortValue(const MissionInfo& mission) { return missions::SortValue(mission); }
  void SetMissionClose(const MissionInfo& mission);
  void StatUpdate(const std::string& answer);
  // A claim the server refused: its reason is toasted and the list stays.
  void ClaimRefused(const std::string& answer);
  void OnClickBack();

  // The mission at a place of the shown list; null past its end.
  const MissionInfo* MissionAt(int index) const;
  // The list in its shown order.
  std::vector<MissionInfo> Missions() const;
  UIReuseableGrid* grid() const { return i_objMissionGrid; }

 protected:
  void Awake() override;

 private:
  // Appends the listed sub missions of an answer; false when it is no JSON.
  bool Append(const std::string& answer);

  UIReuseableGrid* i_objMissionGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::ui::Label* i_labelEmpty = nullptr;
  // The listed missions in their shown order; the grid hands each cell its place.
  std::vector<MissionInfo> m_missionInfoList;
  MissionInfo m_missionInfo;  // the mission being claimed
};

}  // namespace events
