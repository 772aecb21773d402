// The option-card popup of one of the hero card's slots: the card worn in the chosen slot (to
// replace it, upgrade it, or release it from the slot for a release item or for gems) or a card
// picked from the held-card list (to equip it in that slot). It lives in the hero card's
// "OptionCardInfo" group, above the card, and reads the shown hero and chosen slot from it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITween.h"

namespace heroes {
class HeroDetailUI;
}

namespace inventory {

// What the popup opens that lives in a library installed beside it: the upgrade popup for the
// card worn in a slot (receiver, card id, hero inventory id, slot). Empty: the tap is logged.
struct OptionCardSlotScreens {
  std::function<void(engine::GameObject* receiver, int optionId, int heroInvenId, int slot)> showUpgrade;
  static OptionCardSlotScreens& Current();
};

class OptionCardInfoScript : public engine::Component {
  ENGINE_COMPONENT(OptionCardInfoScript, engine::Component)
 public:
  static constexpr int kWornHeight = 732;
  static constexpr int kPickedHeight = 782;
  static constexpr int kLockedHeight = 600;
  static constexpr int kReleaseItem = 48;  // one item "P48" releases one card
  static constexpr const char* kReleaseRow = "OPTIONCARD_RELEASE";

  static void Bind(engine::ClassBinder<OptionCardInfoScript>& b);
  // The popup of a hero card, built in the card's "OptionCardInfo" group on first use.
  static OptionCardInfoScript& Of(heroes::HeroDetailUI& card);

  // The release price code: the row OPTIONCARD_RELEASE's price, or "G" and the value of the
  // last active OPTION_UNSET event of the account's list (an event whose value is no whole
  // number of gems is skipped and logged). Empty when there is no row and no event.
  static std::string ReleasePrice();
  // The row's own price code ("" without a row).
  static std::string ReleaseRowPrice();
  // The discount of an event price against the row price, in whole percent toward zero: (base -
  // event) x 100 / base of the numbers after their first letters, 0 when the base is 0.
  static int DiscountPercent(std::string_view rowPrice, std::string_view eventPrice);

  // Opens the popup for a card: worn (the card in the chosen slot) or picked from the list;
  // without changes allowed the popup only shows the card.
  void Show(int nOptionId, bool isReplace, bool isEnableChange);
  // Opens the popup for a card text of the held-card list ("<id>_<count>"): equip mode, and the
  // replace text too when the chosen slot holds a card.
  void ShowReplace(const std::string& strOptionCard, bool bEmptySlot);
  void Hide();

  // The buttons, dispatched on the pressed object's name.
  void OnClickButton(engine::GameObject* button);
  void OnClickRelease();  // release for gems: the confirmation
  void OnClickClose();
  void ReleaseByGem();  // the confirmation's OK
  void Equip();         // the quest save's OK, or the OK button at once
  void ShowReleaseInfoPopup();

  // Answers.
  void ResultEquipOptionCard(const std::string& answer);
  void ResultReleaseOptionCard(const std::string& answer);
  void ErrorRelease(const std::string& answer);

  // --- Read by tests and routes ---
  int option() const { return m_nOption; }
  bool isReplace() const { return m_isReplace; }
  bool isEnableChange() const { return m_isEnableChange; }
  bool shown() const { return gameObject().activeSelf(); }
  engine::GameObject* button(std::string_view name) const;

  engine::ui::Sprite* i_spBG = nullptr;
  engine::ui::Sprite* i_spIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Grid* i_gridRarity = nullptr;
  engine::ui::Label* i_labelOptionTitle = nullptr;
  engine::ui::Label* i_labelOptionDesc = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Label* i_labelDescGain = nullptr;
  engine::ui::Label* i_labelDescReplace = nullptr;
  engine::GameObject* i_objButtons = nullptr;
  engine::GameObject* i_btnOK = nullptr;
  engine::GameObject* i_btnReplace = nullptr;
  engine::GameObject* i_btnUpgrade = nullptr;
  engine::GameObject* i_btnRelease = nullptr;
  engine::GameObject* i_btnCancel = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::ui::Sprite* i_spritePopupBG = nullptr;
  engine::GameObject* i_objReleaseInfoPopup = nullptr;
  engine::ui::Label* i_labelReleaseDesc = nullptr;
  engine::ui::Label* i_labelReleasePrice = nullptr;
  engine::ui::Sprite* i_spriteReleasePriceIcon = nullptr;
  engine::ui::Button* i_buttonReleaseItem = nullptr;
  engine::ui::Label* i_labelReleaseItemCount = nullptr;
  engine::GameObject* i_objReleaseEvent = nullptr;
  engine::ui::Label* i_labelReleaseEventLabel = nullptr;
  engine::GameObject* i_objPopupReleaseEvent = nullptr;
  engine::ui::Label* i_labelPopupReleaseEventLabel = nullptr;

 protected:
  void Update() override;

 private:
  void Build(heroes::HeroDetailUI& card);
  void SetOptionInfo(int nOptionId);
  // Lays the body out from the background's top and bottom edges for its height.
  void Place(int height);
  void SendRelease(const std::string& price);
  int SlotPosition() const;
  heroes::HeroDetailUI* Card() const;

  int m_nOption = 0;
  bool m_isReplace = false;
  bool m_isEnableChange = false;
  bool m_built = false;
  engine::Ref<heroes::HeroDetailUI> m_card;
  engine::ui::UICamera* m_camera = nullptr;        // the popup's own camera, over the card's
  engine::GameObject* m_body = nullptr;            // what the height moves (the popup without its shade)
  engine::ui::TweenScale* m_tweenPopup = nullptr;  // the popup's scale tween
  engine::ui::TweenScale* m_tweenRelease = nullptr;
  float m_fCloseDelay = -1.0f;  // >= 0: seconds until the back key's close
};

}  // namespace inventory
