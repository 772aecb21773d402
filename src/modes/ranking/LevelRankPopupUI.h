// The level-ranking event popup, an overlay with its own UI camera: the rank tab (the event's time
// left, the player's own row and the top list of the level ranking (net::ranking), rows
// LevelRankContent) and the reward tab (the price table's "LEVEL_RANK_REWARD_n" rewards of the five
// tiers). The main screen's level-ranking side button opens it through GetLevelRankInfo.
#pragma once

#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "data/game/RaidUserRankInfo.h"

class CommonRewardItem2;
class UIReuseableGrid;
namespace engine::ui {
class Label;
}

namespace modes {

class LevelRankContent;

class LevelRankPopupUI : public OverlayPopupFrame<LevelRankPopupUI> {
  ENGINE_COMPONENT(LevelRankPopupUI, OverlayPopupFrame<LevelRankPopupUI>)
 public:
  static constexpr const char* kMember = "LevelRankPopupUI";
  static constexpr const char* kLayout = "UI/CommonLevelRankPopupUIPrefab";
  static constexpr float kDepth = 9.0f;
  static constexpr int kRewardCells = 5;
  static void Bind(engine::ClassBinder<LevelRankPopupUI>& b);

  void GetLevelRankInfo();
  void OnClickTabRank() { GetLevelRankInfo(); }
  void OnClickTabReward() { ShowRewardList(); }
  void ShowRewardList();
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  void ShowLevelRankList(const std::string& answer);
  void ErrorInfo(const std::string& answer);

  engine::GameObject* rankView() const { return i_objRank; }
  engine::GameObject* rewardView() const { return i_objReward; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  LevelRankContent* ownRow() const { return i_myRow; }
  const std::vector<RaidUserRankInfo>& rows() const { return m_rows; }
  UIReuseableGrid* grid() const { return i_grid; }
  CommonRewardItem2* rewardCell(int i) const { return i_rewards[static_cast<std::size_t>(i)]; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<LevelRankPopupUI>;

 private:
  void ShowTab(bool rank);

  std::vector<RaidUserRankInfo> m_rows;
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objRank = nullptr;
  engine::GameObject* i_objReward = nullptr;
  engine::GameObject* i_objTabRank = nullptr;
  engine::GameObject* i_objTabReward = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  LevelRankContent* i_myRow = nullptr;
  UIReuseableGrid* i_grid = nullptr;
  std::vector<CommonRewardItem2*> i_rewards;
};

}  // namespace modes
