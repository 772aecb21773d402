// The goblin merchant's popup: one timed offer (a hero, an option card or pack, hero pieces, a
// weapon or a weapon draw) at one price, bought once. It asks the server for the offer, draws
// it by its item code, counts down to the end of the merchant's event, confirms and sends the
// purchase and routes the answer to the matching reward presentation. Opened by the main
// screen's goblin door (the registry's GoblinShop).
#pragma once

#include <string>
#include <vector>

#include "core/ui/OverlayPopupFrame.h"
#include "data/player/EventInfo.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "shop/offers/GoblinItem.h"

namespace tavrik {
class WeaponEquipIconUI;
}

namespace shop {

class GoblinShopUI : public OverlayPopupFrame<GoblinShopUI> {
  ENGINE_COMPONENT(GoblinShopUI, OverlayPopupFrame<GoblinShopUI>)
 public:
  static constexpr const char* kMember = "GoblinShopUI";
  static constexpr const char* kLayout = "UI/CommonGoblinShopUIPrefab";
  static constexpr float kDepth = 9.0f;
  static constexpr int kFigureRenderQueue = 3001;
  static constexpr int kOptionStars = 6;
  static void Bind(engine::ClassBinder<GoblinShopUI>& b);

  void GetInfo();
  void ShowGoblinShop(const std::string& answer);
  void OnClickItem();
  void OnClickBuy();
  void ProcessBuy();
  void SuccessBuyShopItem(const std::string& answer);
  void ErrorInfo(const std::string& answer);
  void OnClickClose();
  void OnPressCancel() { OnClickClose(); }
  void Hide();

  // The title of a name and a count: the name alone below 2, else "{0} x{1:N0}".
  static std::string TitleText(const std::string& name, int count);

  const std::string& no() const { return m_strNo; }
  const std::string& item() const { return m_strItem; }
  const std::string& price() const { return m_strPrice; }
  const engine::ui::Label* titleLabel() const { return i_labelTitle; }
  const engine::ui::Label* timeLabel() const { return i_labelTime; }
  const engine::ui::Label* descLabel() const { return i_labelDesc; }
  const engine::ui::Label* priceLabel() const { return i_labelPrice; }
  engine::GameObject* soldOut() const { return &i_labelSoldOut->gameObject(); }
  engine::ui::Button* buyButton() const { return i_buttonBuy; }
  engine::ui::Sprite* itemIcon() const { return i_spriteItem; }
  engine::figure::Figure* figure() const { return i_hero; }
  engine::ui::Widget* body() const { return i_widgetBody; }
  engine::GameObject* optionBlock() const { return i_objOption; }
  const std::vector<engine::ui::Sprite*>& optionStars() const { return i_spriteOptionStars; }

 protected:
  void Awake() override;
  void Update() override { UpdateFrame(); }
  friend class OverlayPopupFrame<GoblinShopUI>;

 private:
  // Seconds until the goblin event ends; 0 without one.
  int RemainTime() const;
  void DrawItem(const GoblinItem& item);
  void DrawOptionCard(int optionId);
  engine::Routine OpenRoutine();
  engine::Routine UpdateTimer();

  std::string m_strNo;     // the offer's number, sent back with the purchase
  std::string m_strItem;   // the item code
  std::string m_strPrice;  // the price code
  bool m_hasEvent = false;
  EventInfo goblinEvent;  // the running GOBLIN_SHOP_OPEN event when m_hasEvent
  engine::RoutineHandle m_timer;

  engine::ui::Widget* i_widgetBody = nullptr;  // dimmed when sold
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  engine::ui::Label* i_labelSoldOut = nullptr;
  engine::ui::Button* i_buttonBuy = nullptr;
  engine::ui::Sprite* i_spritePrice = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  engine::ui::Sprite* i_spriteItem = nullptr;
  engine::GameObject* i_objPiece = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Label* i_labelPieceCount = nullptr;
  engine::GameObject* i_objOption = nullptr;
  engine::ui::Sprite* i_spriteOptionSide = nullptr;
  engine::ui::Sprite* i_spriteOptionIn = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteOptionStars;
  engine::ui::Label* i_labelOptionLv = nullptr;
  tavrik::WeaponEquipIconUI* i_weaponIcon = nullptr;
};

}  // namespace shop
