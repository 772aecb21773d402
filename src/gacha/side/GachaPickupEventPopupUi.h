// The gacha side's pickup event popup: during an open pickup event it shows the price of one
// pick in pickup coins and the coins owned, the time until the board resets, the picks made
// with a bar towards 60, the step rewards earned at given totals, a fixed showcase of seven
// prizes and, on a refresh, the board's cells. It reads the board with one command and sends
// no pick of its own. It has its own UI camera and silences the screens under it while open.
#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UITween.h"
#include "gameui/thumbs/PickupRewardCell.h"

namespace tavrik {

class GachaPickupEventPopupUi : public ModalLayer<GachaPickupEventPopupUi> {
  ENGINE_COMPONENT(GachaPickupEventPopupUi, ModalLayer<GachaPickupEventPopupUi>)
 public:
  static constexpr const char* kLayout = "UI/CommonGachaPickupEventPopupUiPrefab";
  static constexpr float kDepth = 6.0f;
  static constexpr int kFullPicks = 60;   // picks that fill the total bar
  static constexpr int kPickupCoin = 33;  // the item the picks are paid in
  static constexpr int kStepCells = 4;    // step rewards the page holds
  static constexpr int kBoardCells = 9;   // board cells, three rows of three
  static constexpr const char* kShowcase[] = {"EBOX4_1", "P46_1", "P45_1", "P44_1", "P13_10", "P48_1", "C50000"};
  static constexpr int kShowcaseCells = static_cast<int>(std::size(kShowcase));
  static void Bind(engine::ClassBinder<GachaPickupEventPopupUi>& b);

  // The popup (found or made; its camera hidden until an answer shows it).
  static GachaPickupEventPopupUi& Shared() { return Instance(); }

  // Asks the server for the board; a refresh hides the page until the answer and redraws the
  // board cells.
  void GetPickupInfo(bool isRefresh);
  // The board's answer: shows the popup, or hides it when no pickup event runs.
  void ShowPickupInfo(const std::string& answer);
  // A refused or failed request: a toast of the answer's reason (or the unknown error).
  void ErrorInfo(const std::string& answer);
  void Hide();

  // Draws a reward code into a reward cell; a step label names the total that earns it.
  static void SetReward(const std::string& strReward, engine::GameObject& cell, const std::string& strStep);

  void OnClickCloseButton();
  void OnClickBackButton();
  void OnClickGetInfoButton();
  void OnClickDetailInfoButton();

  bool isTouch() const { return m_isTouch; }
  int pickupCost() const { return m_nPickupCost; }
  const std::vector<std::unique_ptr<gameui::IPickupItem>>& gachaObjects() const { return m_gachaObjects; }

  engine::GameObject* rootUi = nullptr;
  engine::ui::TweenScale* cameraTween = nullptr;  // the opening zoom of the page
  engine::ui::Label* infoCoinLabel = nullptr;
  engine::ui::Label* resetTimeLabel = nullptr;
  engine::ui::Label* totalInfoLabel = nullptr;
  engine::ui::ProgressBar* totalSlider = nullptr;
  engine::GameObject* nodeGachaRewards = nullptr;
  std::vector<engine::GameObject*> gachaRewardObjects;
  engine::GameObject* nodeProgressRewards = nullptr;
  std::vector<engine::GameObject*> progressRewardObjects;
  engine::GameObject* nodeGachas = nullptr;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine CloseAllPanel();

  std::vector<std::unique_ptr<gameui::IPickupItem>> m_gachaObjects;
  bool m_isRefresh = false;  // the pending request redraws the board
  bool m_isTouch = false;    // cleared when a request goes, set when its answer is drawn
  int m_nPickupCost = 0;
};

}  // namespace tavrik
