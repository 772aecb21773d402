// The guild raid's reward page (common popup menu RAID_REWARD): the gems and coins the member's
// lent heroes have earned, and on a second tab the ranking reward rows "RAID_REWARD_1", 2, ...
// of the price table, each a shared reward cell (icons, counts and names of its rewards), with the
// local time at which the ranking is settled. The rankings list's raid Rewards opens it too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

class CommonRewardItem;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class RaidRewardDetail : public engine::Component, public popupmenu::IRaidRewardPanel {
  ENGINE_COMPONENT(RaidRewardDetail, engine::Component)
 public:
  static constexpr int kSmallHeight = 242;
  static constexpr int kTallHeight = 446;
  static constexpr int kRankRows = 4;  // reward cells on the ranking tab
  static void Bind(engine::ClassBinder<RaidRewardDetail>& b);

  // The ranking's settling time "HH:mm" in local time, for the hour (UTC) on the server's date.
  static std::string RankingTimeText(double utcNow, std::int64_t timeGap, int hourUtc, int localOffset);
  // The reward rows (price text, key) of "RAID_REWARD_{n}" for n = 1, 2, ... up to the first missing.
  static std::vector<std::pair<std::string, std::string>> RewardRows();

  void Show(int gemCount, int coinCount) override;
  void OnClickRewardInfo();
  void OnClickRewardRank();
  void ShowReward();
  void OnClickClose();

  bool infoShown() const;
  bool rankShown() const;
  bool rewardBlockShown() const;
  int backHeight() const;
  engine::ui::Label* gemLabel() const { return i_labelGem; }
  engine::ui::Label* coinLabel() const { return i_labelCoin; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  int rankRowsShown() const;
  CommonRewardItem* rankRow(int i) const { return i_rankRows[static_cast<std::size_t>(i)]; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objRank = nullptr;
  engine::GameObject* i_objTabInfo = nullptr;  // the marks of the chosen tab
  engine::GameObject* i_objTabRank = nullptr;
  engine::GameObject* i_objRewardBlock = nullptr;
  engine::ui::Sprite* i_spriteBack = nullptr;
  engine::ui::Label* i_labelGem = nullptr;
  engine::ui::Label* i_labelCoin = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  std::vector<CommonRewardItem*> i_rankRows;
};

}  // namespace guild
