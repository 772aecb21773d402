// The hero choice's pick page of ShopUI2: the heroes the server offers, a sub-popup with the
// chosen slot's figure, name and stars, the hero card, and the pick, confirmed and sent with
// the slot's choice index; the hero received is shown as a draw result.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

namespace heroes {
class HeroThumbScript;
}

namespace shop {

class SuperChoicePopupDetail : public engine::Component {
  ENGINE_COMPONENT(SuperChoicePopupDetail, engine::Component)
 public:
  static constexpr int kSlots = 4;
  static constexpr int kStars = 6;
  static void Bind(engine::ClassBinder<SuperChoicePopupDetail>& b);
  static SuperChoicePopupDetail* Make(engine::GameObject& parent);

  // The record an offered hero is shown from: level 1, fusion count 6, type 1, skill levels 1.
  static HeroInfo OfferedHero(int heroId);
  // Star i of the row: hidden from the maximum on, else by the fusion count and rarity.
  static void SetHeroStar(const HeroInfo& hero, const std::vector<engine::ui::Sprite*>& stars);

  void GetServerData();
  void SetInfo(const std::string& answer);
  void OnClickDetailPopup(const std::string& slot);
  void OnClickClose();
  void OnClickBuy();
  void ProcessBuy();
  void SuccessBuy(const std::string& answer);
  void FailedBuy(const std::string& answer);
  void OnClickHeroDetail();
  void OnClickHero();
  void ShowAnimation();
  // True when it took the back key (the sub-popup was open).
  bool BackButton();
  bool DetailOpen() const { return i_objDetailPopup && i_objDetailPopup->activeSelf(); }
  // Opens the sub-popup of slot 0 once the next answer has filled the page (the route's picture).
  void OpenFirstOnInfo() { m_openFirst = true; }

  engine::ui::Sprite* i_textureTitle = nullptr;
  std::vector<heroes::HeroThumbScript*> i_objHeros;
  engine::GameObject* i_objBody = nullptr;
  engine::GameObject* i_objDetailPopup = nullptr;
  engine::ui::TweenScale* i_tweenDetail = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  std::vector<engine::ui::Sprite*> heroStars;
  std::vector<int> m_nChoiceIdx;     // the server's choice index per slot
  std::vector<int> m_nChoiceHeroes;  // the hero id per slot
  int m_nIndex = -1;                 // the slot in the sub-popup; -1 none chosen

 protected:
  void OnEnable() override { GetServerData(); }
  void OnDisable() override;

 private:
  bool HasChosenSlot() const;
  void HideItemUi();
  void ShowItemUi();

  std::vector<int> m_slotListeners;  // each slot's tap listener
  int m_heroCardListener = 0;
  bool m_openFirst = false;
};

}  // namespace shop
