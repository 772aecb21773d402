// The Sanc panel's popup host: the season reward notice of a closed season, the reward table
// (grade tab from the price table's "SANC_GRADE_REWARD_n" rows, rank tab from
// "SANC_RANK_REWARD_n") and the top-ranking list of the Sanc ranking, whose rows open the team
// view (SancTeamUI). Made by the panel under it; the panel's back key closes it first.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/commands/SancCommands.h"

class CommonRewardItem;
class UIReuseableGrid;

namespace modes {

class SancRewardItem;
class SancRankContent;

class SancPopup : public engine::Component {
  ENGINE_COMPONENT(SancPopup, engine::Component)
 public:
  static constexpr int kGradeCells = 5;
  static void Bind(engine::ClassBinder<SancPopup>& b);
  static SancPopup* Make(engine::GameObject& parent);

  // The season reward notice: the reward text ("code|code"), the closed season's grade icon.
  void ShowSeasonReward(const std::string& rewardText, int grade);
  // The reward table on its grade tab.
  void ShowRewardPopup();
  void OnClickGradeReward();
  void OnClickRankReward();
  // The top ranking: asks for the Sanc ranking; its answer fills and opens the list.
  void ShowRank();
  void ShowMasterRankList(const std::string& answer);
  void ShowTeamInfoPopup(const net::sanc::RankInfo& info);
  bool IsPopupOpen() const;
  void ClosePopup();
  // Told when an overlay opens (true) and when they close (false): the panel puts its team
  // figures away meanwhile, which are drawn over every panel of the lobby layer.
  std::function<void(bool open)> onShown;

  // Read by tests.
  engine::GameObject* rewardPopup() const { return i_objRewardPopup; }
  engine::GameObject* gradeTab() const { return i_objGradeReward; }
  engine::GameObject* rankTab() const { return i_objRankReward; }
  engine::GameObject* rankList() const { return i_objRank; }
  engine::GameObject* seasonReward() const { return i_objSeasonReward; }
  SancRewardItem* gradeCell(int i) const { return i_gradeRewardList[static_cast<std::size_t>(i)]; }
  const std::vector<CommonRewardItem*>& rankRows() const { return m_rankRewardRows; }
  UIReuseableGrid* rankGrid() const { return i_objRankGrid; }
  // The ranking's records; the grid's rows show them by index.
  const std::vector<net::sanc::RankInfo>& rankInfos() const { return m_rankList; }
  // The shown row of a record, or null while it is scrolled out of the list's window.
  SancRankContent* rankContent(int index) const;
  CommonRewardItem* seasonRewardItem() const { return i_rewardItem; }
  engine::ui::Sprite* seasonGradeSprite() const { return i_spriteSeasonReward; }
  int gradeFills() const { return m_nGradeFills; }

 protected:
  void Awake() override;

 private:
  engine::GameObject* MakeOverlay(const char* name, int w, int h);
  void FillGradeCells();
  void Open(engine::GameObject* overlay);

  engine::GameObject* i_objRewardPopup = nullptr;
  engine::GameObject* i_objGradeReward = nullptr;
  engine::GameObject* i_objRankReward = nullptr;
  std::vector<SancRewardItem*> i_gradeRewardList;
  std::vector<CommonRewardItem*> m_rankRewardRows;
  engine::GameObject* i_objRank = nullptr;
  UIReuseableGrid* i_objRankGrid = nullptr;
  std::vector<net::sanc::RankInfo> m_rankList;
  engine::GameObject* i_objSeasonReward = nullptr;
  CommonRewardItem* i_rewardItem = nullptr;
  engine::ui::Sprite* i_spriteSeasonReward = nullptr;
  int m_nGradeFills = 0;  // grade tab fills, for tests
};

}  // namespace modes
