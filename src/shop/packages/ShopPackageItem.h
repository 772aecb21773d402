// One package tile of the gem shop's package page (and of the screens that show a single
// package): its picture, price or state text, buy button, buys left, time left, mileage points
// and description, all chosen by the tile's object name (its package key, "GEM_07"), the list
// entry it was made for and the player's bought packages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "net/commands/PackageShopCommands.h"

namespace shop {

class ShopPackageItem : public engine::Component {
  ENGINE_COMPONENT(ShopPackageItem, engine::Component)
 public:
  static constexpr int kWidth = 660;
  static constexpr int kHeight = 380;
  static void Bind(engine::ClassBinder<ShopPackageItem>& b);

  // Which optional parts a tile's template carries.
  struct Parts {
    int cardLines = 0;  // description lines of the card tiles (i_labelTemp)
    bool appleTexture = false;
    bool remainCount = false;
    bool limitTime = false;
  };
  // A tile named key under parent with the given parts (the package templates call this).
  static ShopPackageItem* Make(engine::GameObject& parent, const std::string& key, const Parts& parts);

  // The checking form: receiver, package number (or page position), and whether the buy check
  // follows the fill.
  void SetInfo(engine::GameObject* receiver, int idx, bool check);
  // The list form: one entry of the package list; no buy check follows.
  void SetInfo(engine::GameObject* receiver, int idx, const net::packages::PackageEntry& entry);
  void SetPriceInfo();
  void CheckBuy();
  void SetRemainCount(int count);
  void SetRemainCountCheck();
  int GetMileage() const;
  // Adds the double-reward badge on the tile's picture.
  void SetDoubleEvent();
  // The buy button: hands the package key to the gem shop's store purchase.
  void OnClickBuy();
  // The hero-choice tile's button: the hero choice page, back to "GetShopData" on the receiver.
  void OnClickSuperChoice();

  // The package key (the object's name) and its package number; false when the text after
  // the first "_" names no package.
  const std::string& key() const;
  bool TryGetNumber(GuerillaEvent& id) const;
  bool hasDoubleBadge() const { return m_objDouble != nullptr; }
  // The bottom colour of the description's gradient set by the defence-grade rule, if any.
  std::optional<engine::Color> descGradientBottom() const { return m_colorDescBottom; }

  // The mileage points of a package number (0 outside the table).
  static int MileageOf(int packageNumber);

  engine::ui::Texture* i_texutreBG = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  engine::ui::Button* i_buttonBuy = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelMileage = nullptr;
  engine::ui::Texture* i_textureTemp = nullptr;
  std::vector<engine::ui::Label*> i_labelTemp;
  engine::ui::Label* i_labelRemainCount = nullptr;
  engine::ui::Label* i_labelLimitTime = nullptr;
  engine::GameObject* m_objReceiver = nullptr;
  int m_nIdx = 0;
  int m_nRemainCount = 0;
  std::string m_strEtime;
  int m_nENo = 0;
  std::string m_strEKey;
  int m_nLimit = 0;
  int m_nTimeout = 0;

 private:
  // Back to the template's state before a fill (a tile taken again from the page's pool).
  void Reset();
  void SetButton(bool enabled);
  void FillCardLines(const char* number, int lines);
  void FillDescription();
  std::string Price() const;

  engine::GameObject* m_objDouble = nullptr;  // the badge, once added
  std::optional<engine::Color> m_colorDescBottom;
};

}  // namespace shop
