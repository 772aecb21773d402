// The pickup event: a board of covered cells the player uncovers one at a time with pickup
// coins (item 33), the server deciding what lies under each cell; every pick counts towards a
// total whose steps pay rewards. The page shows a fixed showcase of prizes, the price and the
// coins held, the time until the board resets (set once per answer), the total with a bar
// towards 60 and the steps. An overlay of the popup frame, opened by the main screen's pickup
// button and the benefits board with a full refresh; its cells are PickupItem.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "events/popups/PickupItem.h"

namespace engine::ui {
class Label;
class ProgressBar;
}  // namespace engine::ui

namespace events {

class PickupEventPopupUI : public OverlayPopupFrame<PickupEventPopupUI> {
  ENGINE_COMPONENT(PickupEventPopupUI, OverlayPopupFrame<PickupEventPopupUI>)
 public:
  static constexpr const char* kMember = "PickupEventPopupUI";
  static constexpr const char* kLayout = "UI/CommonPickupEventPopupUIPrefab";
  static constexpr float kDepth = 6.0f;
  static constexpr int kPickupCoin = 33;  // the item a pick is paid in
  static constexpr int kFullPicks = 60;   // picks that fill the total bar
  static constexpr int kStepCells = 4;
  static constexpr int kBoardCells = 9;
  static constexpr std::array<const char*, 8> kShowcase = {"EBOX4_1", "P46_1",  "P45_1", "P44_1",
                                                           "P24_30",  "P13_10", "P48_1", "C50000"};
  static void Bind(engine::ClassBinder<PickupEventPopupUI>& b);

  // Asks the server for the board; a refresh hides the page until the answer and rebuilds
  // the board's cells.
  void GetPickupInfo(bool isRefesh);
  void ShowPickupInfo(const std::string& answer);
  void ErrorInfo(const std::string& answer);
  // A pick of the cell with that board number (from the cell's tap).
  void OnClickPickup(int nIndex);
  void SuccessPickup(const std::string& answer);
  void FailPickup(const std::string& answer);
  // Draws a reward code into a reward cell; a step label names the total that earns it.
  static void SetReward(const std::string& strReward, engine::GameObject& cell, const std::string& strStep);

  void OnClickGetInfo();
  void OnClickDetailInfo();
  void OnClickClose();
  // Back to the benefits board the popup was opened from.
  void OnClickBackButton();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  bool isTouch() const { return m_isTouch; }
  int cost() const { return m_nCost; }
  PickupItem& cell(int position) const { return *i_objPickups[static_cast<std::size_t>(position)]; }
  engine::GameObject& stepCell(int i) const { return *i_objTotalRewards[static_cast<std::size_t>(i)]; }
  engine::GameObject& showcaseCell(int i) const { return *i_objPickupRewards[static_cast<std::size_t>(i)]; }
  engine::GameObject* mainInfo() const { return i_objMainInfo; }
  engine::GameObject* backButton() const { return backButtonObject; }
  engine::ui::Label* coinLabel() const { return i_labelCoinInfo; }
  engine::ui::Label* resetLabel() const { return i_labelResetTime; }
  engine::ui::Label* totalLabel() const { return i_labelTotalInfo; }
  engine::ui::ProgressBar* totalBar() const { return i_sliderTotal; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<PickupEventPopupUI>;

 private:
  int m_nCost = 0;
  int m_nIndex = -1;        // the board number of the pick in flight
  bool m_isRefesh = false;  // the pending info request rebuilds the board
  bool m_isTouch = false;   // picks are taken
  engine::ui::TweenScale* i_tweenCamera = nullptr;
  engine::GameObject* i_objMainInfo = nullptr;
  engine::ui::Label* i_labelCoinInfo = nullptr;
  engine::ui::Label* i_labelResetTime = nullptr;
  engine::ui::Label* i_labelTotalInfo = nullptr;
  engine::ui::ProgressBar* i_sliderTotal = nullptr;
  std::vector<engine::GameObject*> i_objPickupRewards;
  std::vector<engine::GameObject*> i_objTotalRewards;
  std::vector<PickupItem*> i_objPickups;
  engine::GameObject* backButtonObject = nullptr;
};

}  // namespace events
