// The daily missions, the content of the quest popup's daily tab: asks for the day's missions,
// lists them in a grid ordered by row name (the mission bonus event's row first, then the
// claimable, in-progress and claimed missions), claims a cleared one (a level reached by the
// claim opens the level-up popup with the values from before it, and the quest counts are
// saved), and sends the player where an unfinished one is played.
#pragma once

#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "events/quests/MissionInfo.h"

namespace engine::ui {
class Grid;
class Label;
class ScrollView;
}  // namespace engine::ui

namespace events {

class DailyMissonButton;

class DailyMissionDetail : public engine::Component {
  ENGINE_COMPONENT(DailyMissionDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<DailyMissionDetail>& b);
  // The tab's content under parent (the quest popup's daily panel).
  static DailyMissionDetail* Make(engine::GameObject& parent);

  void CheckDailyMission();
  void SaveMissionListRefresh(const std::string& answer);
  void SaveMissionList(const std::string& answer);
  void ShowMissionList();
  void SetMissionClose(const MissionInfo& mission);
  void StatUpdate(const std::string& answer);
  // A claim the server refused: its reason is toasted and the list stays.
  void ClaimRefused(const std::string& answer);
  void MoveToMenu(const MissionInfo& mission);
  // The back key while the daily tab shows: the quest popup hides at once, with no sound and
  // no close callback; true when it did (the popup's own delayed close then does nothing).
  bool BackKeyHide();

  // Read by tests and screenshots.
  const std::vector<MissionInfo>& missions() const { return m_missionInfoList; }
  int totalMissionGoal() const { return m_nTotalMissionGoal; }
  const UserRankUpInfo& prevRankData() const { return m_prevRankData; }
  // The rows in their laid-out order.
  std::vector<DailyMissonButton*> Rows() const;
  DailyMissonButton* Row(const std::string& name) const;

 private:
  void ClearRows();
  DailyMissonButton* AddRow(const std::string& name);
  bool ReadInto(const std::string& answer);

  engine::ui::Grid* i_objMissionGrid = nullptr;
  engine::ui::ScrollView* i_objScroll = nullptr;
  engine::ui::Label* i_labelEmpty = nullptr;
  std::vector<MissionInfo> m_missionInfoList;  // in answer order
  MissionInfo m_missionInfo;                   // the mission being claimed
  UserRankUpInfo m_prevRankData;               // the player just before the claim
  int m_nTotalMissionGoal = -1;                // the all-clear mission's goal; -1 without one
};

}  // namespace events
