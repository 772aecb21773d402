// The skin panel of the hero card: the default look and the hero's skins, the worn one
// selected; selecting one previews it on the card ("SetHero"); an unowned skin of an owned
// hero shows its gem price after any discount event and buys it (the skin purchase); OK
// wears the selected owned skin (the skin change) or, for the worn one, restores the
// preview and closes the panel.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/EventInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "heroes/potential/HeroSkinButton.h"

namespace heroes {

class HeroCardHost;

class HeroSkinDetail : public engine::Component {
  ENGINE_COMPONENT(HeroSkinDetail, engine::Component)
 public:
  static constexpr int kButtons = 4;  // the default look and three skins
  static void Bind(engine::ClassBinder<HeroSkinDetail>& b);

  // The discount percent the account's events give a skin: the first active all-skins event,
  // or hero event naming "<hero>_<type>", in list order; 0 when none.
  static int DiscountPercent(const std::vector<EventInfo>& events, int heroId, int skinType);
  // The price after a discount: the discount (single precision) rounded up.
  static int DiscountedPrice(int price, int percent);

  void SetSkinInfo(const HeroInfo& hero, HeroCardHost* card);
  void ShowSkinButtons(int skinType);
  void OnSelectSkin(int skinType);
  void OnClickBuySkin();
  void BuySkin();
  void OnClickOk();
  void OnResult(const std::string& answer);
  void ProcessSubmit();
  void OnClickClose();

  int selected() const { return m_nSkinType; }
  int price() const { return m_nPrice; }
  bool buyShown() const { return i_objBuyButton->activeSelf(); }
  bool okShown() const { return i_objOKButton->activeSelf(); }
  bool eventShown() const { return i_objBuyEvent->activeSelf(); }
  engine::ui::Label* gemsLabel() const { return i_labelGems; }
  engine::ui::Label* eventLabel() const { return i_labelEventLabel; }
  HeroSkinButton* skin(int k) const { return i_heroSkins[static_cast<std::size_t>(k)]; }

 protected:
  void Awake() override;

 private:
  HeroInfo Preview(int skinType) const;
  std::vector<HeroSkinButton*> i_heroSkins;
  engine::ui::Label* i_labelSkinDesc = nullptr;
  engine::GameObject* i_objBuyButton = nullptr;
  engine::ui::Label* i_labelGems = nullptr;
  engine::GameObject* i_objBuyEvent = nullptr;
  engine::ui::Label* i_labelEventLabel = nullptr;
  engine::GameObject* i_objOKButton = nullptr;
  HeroCardHost* m_objTarget = nullptr;
  HeroInfo m_heroInfo;
  int m_nSkinType = 1;
  int m_nPrice = 0;
  int m_nOriginalSkinType = 1;
};

}  // namespace heroes
