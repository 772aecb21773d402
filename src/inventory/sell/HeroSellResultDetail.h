// What a sale or a box opening gave (the HERO_SELL_RESULT page of the common popup): the coins
// received, the VIP bonus marks, and a grid of item thumbnails revealed one after another, the
// list springing down a row as each new row of three below the third appears. TEAM's sale and
// box answers open it; OK calls the stored method, cancel, close and the back key only close.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace inventory {

class HeroSellResultDetail : public engine::Component, public popupmenu::ISellResultPanel {
  ENGINE_COMPONENT(HeroSellResultDetail, engine::Component)
 public:
  static constexpr int kPerRow = 3;
  static constexpr float kRowHeight = 150.0f;
  static constexpr float kSpringStrength = 8.0f;
  static void Bind(engine::ClassBinder<HeroSellResultDetail>& b);
  static void Register();

  // Where the list springs after entry `index` was added: from the fourth row on, at each row's
  // first entry, the row before it at the window's top; none otherwise.
  static std::optional<float> SpringY(int index);

  void ShowSellResult(const popupmenu::SellResult& result, engine::GameObject* receiver,
                      const std::string& okFunction) override;
  void OnPressOk();
  void OnPressCancel();
  void OnClickClose();

  // Read by tests and screenshots.
  int shownEntries() const;
  engine::ui::ScrollView* scrollView() const { return i_panelScrollView; }
  bool coinLineShown() const;
  bool vipShown() const;
  engine::ui::Label* coinsLabel() const { return i_labelCoins; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine ShowItem(std::vector<std::string> codes, std::vector<int> counts);

  engine::ui::ScrollView* i_panelScrollView = nullptr;
  engine::ui::Grid* i_objGrid = nullptr;
  engine::GameObject* i_objCoinInfo = nullptr;
  engine::ui::Label* i_labelCoins = nullptr;
  std::vector<engine::GameObject*> i_objVip;
};

}  // namespace inventory
