// The VIP information page: the player's VIP level and points with a bar towards the next
// level, and what each VIP level grants, one level per tab (the previous and next levels named
// beside it, browsing wraps round). It tells its owner "HideVIPInfo" (true: go on to the gem
// page) when closed. A page of the gem shop (GemShopUI).
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

namespace shop {

class VIPInfoPopupDetail : public engine::Component {
  ENGINE_COMPONENT(VIPInfoPopupDetail, engine::Component)
 public:
  static constexpr int kRows = 31;  // the VIP table's bonus rows
  static void Bind(engine::ClassBinder<VIPInfoPopupDetail>& b);

  void Show(engine::GameObject* objParent);
  void SetInfo();
  void SetTabInfo(int level);
  void OnClickNext();
  void OnClickPrev();
  void OnClickClose();
  void OnClickPurchase();

  int level() const { return m_nLevel; }
  engine::ui::Label* vipLabel() const { return i_labelVIP; }
  engine::ui::Label* sliderLabel() const { return i_labelVIPSlider; }
  engine::ui::Label* nextLabel() const { return i_labelVIPNext; }
  engine::ui::Label* titleLabel() const { return i_labelVIPInfoTitle; }
  engine::ui::Label* tabLabel(int k) const {
    return k == 1 ? i_labelVIPTab1 : k == 2 ? i_labelVIPTab2 : i_labelVIPTab3;
  }
  engine::ui::Label* tabMileageLabel(int k) const {
    return k == 1 ? i_labelVIPTabMileage1 : k == 2 ? i_labelVIPTabMileage2 : i_labelVIPTabMileage3;
  }
  float barValue() const { return i_sliderVIP->value(); }
  // Row r (from 1): its value label, and its row object's background.
  engine::ui::Label* valueLabel(int r) const { return i_labelVIPValue[static_cast<std::size_t>(r - 1)]; }
  engine::ui::Sprite* rowBackground(int r) const { return m_rowBackgrounds[static_cast<std::size_t>(r - 1)]; }

 protected:
  void Awake() override;

 private:
  engine::ui::Label* i_labelVIP = nullptr;
  engine::ui::ProgressBar* i_sliderVIP = nullptr;
  engine::ui::Label* i_labelVIPSlider = nullptr;
  engine::ui::Label* i_labelVIPNext = nullptr;
  engine::ui::Label* i_labelVIPTab1 = nullptr;
  engine::ui::Label* i_labelVIPTab2 = nullptr;
  engine::ui::Label* i_labelVIPTab3 = nullptr;
  engine::ui::Label* i_labelVIPTabMileage1 = nullptr;
  engine::ui::Label* i_labelVIPTabMileage2 = nullptr;
  engine::ui::Label* i_labelVIPTabMileage3 = nullptr;
  engine::ui::Label* i_labelVIPInfoTitle = nullptr;
  std::vector<engine::ui::Label*> i_labelVIPValue;
  std::vector<engine::ui::Sprite*> m_rowBackgrounds;  // each row object's background sprite
  engine::ui::Grid* i_gridVIPInfo = nullptr;
  int m_nLevel = 1;
  engine::Ref<engine::GameObject> m_objParent;  // told "HideVIPInfo" on close
};

}  // namespace shop
