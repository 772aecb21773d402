// The count picker: how many of one item, hero piece or option card to sell, or of a product
// to buy with an item currency. It shows the thing, the owned count, the unit price, the chosen
// number and the total, with minus, plus (both repeat faster while held) and maximum. The item
// detail popup embeds one for its sales (onSell), the item shop one for its purchases (onBuy).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/Component.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

class ItemSellDetail : public engine::Component {
  ENGINE_COMPONENT(ItemSellDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ItemSellDetail>& b);
  // Builds the picker's panel under the embedding panel; it stays hidden until an opening.
  static ItemSellDetail* Make(engine::GameObject& parent);

  // The number after a key's first letter, up to a "_" ("O12320_7" reads 12320); 0 when there
  // is none.
  static int KeyNumber(std::string_view key);
  // The part of a key before its first "_".
  static std::string KeyBase(std::string_view key);
  // The price row of a sale key: "ITEM_PRICE_J", "ITEM_PRICE_OP" or "ITEM_PRICE_" and the id.
  static std::string SalePriceRow(std::string_view key);

  // Sale: the key ("J" + base hero, "O" + option card, otherwise "P" + item) and the owned count.
  void ShowSellDetail(const std::string& strItemId, int nMaxCount);
  // Purchase: the product key (optionally "_" and more) and its price text ("P" + currency item
  // id, "_", the unit price).
  void ShowBuyDetail(const std::string& strItemId, const std::string& strPrice);

  void OnPressMinus();
  void OnPressPlus();
  void OnRelease();
  void OnPressMax();
  void OnClickSell();
  void ProcessSell();
  void OnClickBuy();
  void Hide();

  // The confirmed sale and the purchase, with the number handled (count x step).
  std::function<void(int)> onSell;
  std::function<void(int)> onBuy;

  int count() const { return m_nItemCount; }
  int maxCount() const { return m_nItemMaxCount; }
  int countDelta() const { return m_nitemCountDelta; }
  int price() const { return m_nPrice; }
  const std::string& itemId() const { return m_strItemId; }
  bool isBuyMode() const { return m_isBuy; }

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  engine::ui::Label* i_labelSellCount = nullptr;
  engine::ui::Label* i_labelSellPrice = nullptr;
  engine::ui::Sprite* i_spritePriceIcon = nullptr;
  engine::ui::Sprite* i_spriteTotalPriceIcon = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::GameObject* i_objOptionCard = nullptr;
  engine::ui::Button* i_buttonMinus = nullptr;
  engine::ui::Button* i_buttonPlus = nullptr;
  engine::ui::Button* i_buttonMax = nullptr;
  engine::ui::Button* i_buttonSell = nullptr;
  engine::ui::Button* i_buttonBuy = nullptr;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void SetPrice();
  void ShowFace(char kind, int id);
  void SetOptionCardInfo(engine::GameObject* face, int cardId);
  void StartRepeat(int direction);
  // One step of the repeat; false when the limit ended it.
  bool Step();

  int m_nItemCount = 1;
  int m_nItemMaxCount = 1;
  int m_nitemCountDelta = 1;
  std::string m_strItemId;
  int m_nPrice = 0;
  bool m_isBuy = false;
  // The hold repeat as a frame counter: the direction held (0: none), the frame of the press,
  // the frame after the press of the next step, the current wait and step size.
  int m_nRepeat = 0;
  std::uint64_t m_nPressFrame = 0;
  std::uint64_t m_nNextStep = 0;
  int m_nWait = 30;
  int m_nStepSize = 1;
};
