// The gold box event: points earned in play open gold boxes at a fixed price (the page shows
// what a box may hold), the points of the whole event earn accumulation rewards at
// thresholds, and the players are ranked by the event's score. Two pages behind two tabs (box
// and ranking) and a point-information sub-popup; an overlay of the popup frame opened by the
// main screen's gold box button. The server keeps the points, opens the boxes and ranks.
#pragma once

#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "data/game/RaidUserRankInfo.h"
#include "events/popups/EventPopupTexts.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui
class HuntRankContent;
class UIReuseableGrid;

namespace events {

class GoldBoxPopupUI : public OverlayPopupFrame<GoldBoxPopupUI> {
  ENGINE_COMPONENT(GoldBoxPopupUI, OverlayPopupFrame<GoldBoxPopupUI>)
 public:
  static constexpr const char* kMember = "GoldBoxPopupUI";
  static constexpr const char* kLayout = "UI/CommonGoldBoxPopupUIPrefab";
  static constexpr float kDepth = 6.0f;
  static constexpr int kDefaultPrice = 1000;  // a box's price when the answer gives 0
  static constexpr int kBoxCells = 6;
  static constexpr int kPointCells = 5;
  static void Bind(engine::ClassBinder<GoldBoxPopupUI>& b);

  void GetGoldBoxInfo();
  void GetRankInfo();
  void ShowGoldBoxInfo(const std::string& answer);
  void ShowGoldBoxRankList(const std::string& answer);
  void ErrorInfo(const std::string& answer);
  // Draws a reward code into a gold box cell; a point label replaces the count.
  static void SetReward(const std::string& strReward, engine::GameObject& cell, const std::string& strPoint);
  void OnClickBox();
  void SuccessOpenItem(const std::string& answer);
  void OnClickTabGoldBox() { GetGoldBoxInfo(); }
  void OnClickTabRank() { GetRankInfo(); }
  void OnClickPointInfo();
  void OnClosePointInfo();
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  // The player's own row of the ranking from the player model and the answer's rank and score.
  static RaidUserRankInfo OwnRow(int rank, std::int64_t score);

  engine::GameObject* boxPage() const { return i_objGoldBoxInfo; }
  engine::GameObject* rankPage() const { return i_objRankInfo; }
  engine::GameObject* boxTabMarker() const { return i_objGoldBoxBtn; }
  engine::GameObject* rankTabMarker() const { return i_objRankBtn; }
  engine::GameObject* pointInfo() const { return m_info.root(); }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* pointLabel() const { return i_labelPoint; }
  engine::ui::Label* pointButtonLabel() const { return i_labelPointButton; }
  engine::ui::Button* pointButton() const { return i_buttonPoint; }
  engine::GameObject& boxCell(int i) const { return *i_objBoxRewards[static_cast<std::size_t>(i)]; }
  engine::GameObject& pointCell(int i) const { return *i_objPointRewards[static_cast<std::size_t>(i)]; }
  HuntRankContent* myRank() const { return i_myRankContent; }
  const std::vector<RaidUserRankInfo>& rows() const { return m_rows; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  bool BackKeyStep();
  friend class OverlayPopupFrame<GoldBoxPopupUI>;

 private:
  void ShowTab(bool box);

  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objGoldBoxInfo = nullptr;
  engine::GameObject* i_objRankInfo = nullptr;
  engine::GameObject* i_objGoldBoxBtn = nullptr;
  engine::GameObject* i_objRankBtn = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelPointButton = nullptr;
  engine::ui::Button* i_buttonPoint = nullptr;
  std::vector<engine::GameObject*> i_objBoxRewards;
  std::vector<engine::GameObject*> i_objPointRewards;
  UIReuseableGrid* i_objRankGrid = nullptr;
  HuntRankContent* i_myRankContent = nullptr;
  popups::InfoSubPopup m_info;
  std::vector<RaidUserRankInfo> m_rows;  // the ranking the grid shows
};

}  // namespace events
