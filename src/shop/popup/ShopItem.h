// The product tile of every item-shop page (random, arena, sky arena, guild, event, maze, Sanc,
// stamina, mileage): it turns the server's product code and price code into a name, a face, a
// price line and a state, opens the detail of the product on a tap and hands a purchase to the
// item-shop popup by the tile's shop kind.
#pragma once

#include <string>
#include <vector>

#include "data/rules/RewardCode.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "shop/popup/ProductFace.h"

namespace shop {

class ShopUI;

// Where a tile's purchase is sent.
enum class ShopType {
  RANDOM = 0,
  ARENA = 1,
  GUILD = 2,
  EVENT = 3,
  MAZE = 4,
  SANC = 5,
  SKY_ARENA = 6,
  STAMINA = 7,
  MILEAGE = 8
};
const char* ShopTypeName(ShopType type);

class ShopItem : public engine::Component {
  ENGINE_COMPONENT(ShopItem, engine::Component)
 public:
  // What a tap on the tile opens.
  using ItemType = ProductItemType;
  static constexpr int kWidth = 200;
  static constexpr int kHeight = 270;
  static constexpr int kPriceIconHeight = 32;
  static void Bind(engine::ClassBinder<ShopItem>& b);
  // A tile named name under parent, with its buy button and limit label.
  static ShopItem* Make(engine::GameObject& parent, const std::string& name);

  void SetPrice(const std::string& strPrice);
  void SetIcon(const std::string& strCode);
  void SetRandomItem(const std::string& code);
  void SetArenaItem(const std::string& code, int nItemId);
  void SetGuildItem(const std::string& code);
  void SetEventItem(const std::string& code);
  void SetMazeItem(const std::string& code);
  void SetSancItem(const std::string& code);
  void SetStaminaItem(const std::string& code);
  void SetMileageItem(const std::string& code);
  void SetStatus(bool bEnable);
  bool GetStatus() const { return m_bEnable; }
  void SetRemainCount(int nMax, int nCur);
  void SetRemainCount(int nCur);
  void SetTitle(const std::string& strName, int nCount);
  void SetCount(int nCount) { m_nCount = nCount; }
  void SetHeroRarity(int nRarity, int nMaxRarity);

  void ShowInfo();
  void BuyItem();
  void MultiBuyItem(int nCount);
  void SuccessBuyItem();

  ShopType shopType() const { return m_nShopType; }
  ItemType itemType() const { return m_nItemType; }
  bool IsHero() const { return m_bIsHero; }
  bool IsPricePiece() const { return !m_strPrice.empty() && m_strPrice[0] == 'P'; }
  const std::string& GetName() const { return m_strName; }
  int GetCount() const { return m_nCount; }
  bool isCardPack() const { return m_bCardPack; }

  // The product rules of the tiles over RewardCode::Parse: prefix to kind, longest first where
  // they overlap.
  static const std::vector<RewardCodeRule>& ProductRules();

  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Button* i_buttonBuy = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  engine::ui::Sprite* i_spritePriceIcon = nullptr;
  engine::ui::Sprite* i_spritePricePiece = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelSoldOut = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Sprite* i_spritePieceIconBG = nullptr;
  engine::GameObject* i_objOptionCard = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteOptionCardRarity;
  engine::ui::Grid* i_gridOptionCardRarity = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Widget* i_objAlpha = nullptr;
  engine::ui::Sprite* i_spriteHIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteHRarity;
  engine::ui::Sprite* i_spriteHGuide = nullptr;
  engine::ui::Sprite* i_spriteHUnitIcon = nullptr;
  engine::GameObject* i_objMiniHero = nullptr;

  bool m_bEnable = true;
  int m_nProductId = 0;
  int m_nProductKey = 0;
  std::string m_strProductValue;
  std::string m_strPrice;
  bool m_bIsHero = false;
  int m_nMax = 0;
  int m_nCur = 0;
  int m_nHeroId = 0;
  int m_nItemId = 0;
  std::string m_strOptionCardId;
  bool m_bCardPack = false;
  std::string m_strName;
  int m_nCount = 0;
  bool m_bIsMulti = false;
  ItemType m_nItemType = ItemType::ITEM;
  ShopType m_nShopType = ShopType::RANDOM;

 private:
  // Shows the face read from the code on the tile's widgets.
  void DrawFace(const ProductFace& face, const std::string& strCode);
  // Hands the tile to the popup's handler of its shop kind with the count where it takes one.
  void Route(ShopUI& ui, int nCount);
  void SetOptionCard(int id);
  void SetHeroFace(int heroId);
  void SetWeaponFace(const std::string& code);
  void ShowIcon(const std::string& sprite);
  void ShowItemThumb(int itemId);
};

}  // namespace shop
