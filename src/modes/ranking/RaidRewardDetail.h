// The guild raid's reward page of the common popup (menu RAID_REWARD): the information tab (the
// gems and coins the member's lent heroes earned, hidden when none is handed in) and the ranking
// tab (the price table's "RAID_REWARD_n" rows, 1 up to the first missing one, with the hour the
// ranking is settled). The ranking panel's Rewards button of the guild-raid list opens it with
// no earnings (-1, -1) through ShowRaidRewardPopup.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"

class CommonRewardItem;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class RaidRewardDetail : public engine::Component {
  ENGINE_COMPONENT(RaidRewardDetail, engine::Component)
 public:
  static constexpr int kRows = 4;  // reward rows shown on the ranking tab
  static constexpr int kShortHeight = 242;
  static constexpr int kTallHeight = 446;
  static void Bind(engine::ClassBinder<RaidRewardDetail>& b);
  // The page's builder on the common popup (kept when another screen registered one first).
  static void RegisterPopupMenu();
  // The ranking tab's rows: the texts of "RAID_REWARD_1", "_2", ... up to the first missing key.
  static std::vector<std::string> RewardTexts();

  // The information tab: with gems or coins below 0 the short page without the earnings block,
  // else the tall page with "x{0}" of each.
  void Show(int gems, int coins);
  void OnClickRewardInfo();
  void OnClickRewardRank();
  void ShowReward();
  void OnClickClose();

  // Read by tests and screenshots.
  bool infoShown() const;
  bool rankShown() const;
  bool earningsShown() const;
  int backgroundHeight() const;
  engine::ui::Label* gemLabel() const { return i_labelGem; }
  engine::ui::Label* coinLabel() const { return i_labelCoin; }
  engine::ui::Label* descLabel() const { return i_labelDesc; }
  int rowsShown() const { return m_nRows; }
  CommonRewardItem* row(int i) const { return i_rows[static_cast<std::size_t>(i)]; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objRank = nullptr;
  engine::GameObject* i_objTabInfo = nullptr;  // the marks of the chosen tab
  engine::GameObject* i_objTabRank = nullptr;
  engine::GameObject* i_objEarnings = nullptr;
  engine::ui::Label* i_labelGem = nullptr;
  engine::ui::Label* i_labelCoin = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  std::vector<CommonRewardItem*> i_rows;
  int m_nRows = 0;
};

// Opens the raid reward page on the common popup (dropped while another popup shows).
void ShowRaidRewardPopup(int gems, int coins);

}  // namespace modes
