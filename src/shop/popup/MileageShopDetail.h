// The mileage page of the item-shop popup: products paid with mileage coins (item 62), asked
// for each time the page is shown, with a preview panel of the heroes later lists offer and
// the time left to the next list.
#pragma once

#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/commands/ShopCommands.h"
#include "shop/popup/ShopDetail.h"

namespace heroes {
class HeroThumbScript;
}

namespace shop {

// One preview entry: the time left to its list and the heroes it offers.
class MileageShopHeroContent : public engine::Component {
  ENGINE_COMPONENT(MileageShopHeroContent, engine::Component)
 public:
  static constexpr int kThumbs = 4;
  static void Bind(engine::ClassBinder<MileageShopHeroContent>&) {}
  static MileageShopHeroContent* Make(engine::GameObject& parent, const std::string& name, float y);
  void SetInfo(const net::shop::MileagePreview& entry);

  engine::ui::Label* i_labelDesc = nullptr;
  std::vector<heroes::HeroThumbScript*> i_scriptTeamHeroThumb;
};

class MileageShopDetail : public ShopDetail {
  ENGINE_COMPONENT(MileageShopDetail, ShopDetail)
 public:
  static constexpr int kMileageCoin = 62;
  static constexpr int kPreviews = 3;
  static void Bind(engine::ClassBinder<MileageShopDetail>& b);
  static MileageShopDetail* Make(engine::GameObject& parent);

  void GetServerData();
  using ShopDetail::SetItemList;
  void SetItemList(const std::string& answer) override;
  void ServerError(const std::string& answer);
  int GetEventId() const { return m_nEventId; }
  void OnClickDetail();
  void OnClickCloseDetail();
  bool nextInfoShown() const { return i_objNextInfo && i_objNextInfo->activeSelf(); }

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelCoinInfo = nullptr;
  engine::ui::Sprite* i_spriteCoin = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objNextInfo = nullptr;
  std::vector<MileageShopHeroContent*> i_mileageShopHeroes;
  int m_nEventId = 0;

 protected:
  void OnEnable() override;
};

}  // namespace shop
