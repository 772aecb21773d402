// One reward token: a face-down cap that opens as a hero, an item, a hero piece, an option
// card, a weapon, a currency (gems, coins, friendship points) or a bomb, with the success,
// fail, select and prism effects drawn over it. The reward token game of the common popup
// uses it; the battle's drop screens share the same cell.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class DropTessarScript : public engine::Component {
  ENGINE_COMPONENT(DropTessarScript, engine::Component)
 public:
  bool m_isOpen = false;  // the token shows a face

  // A rare card or weapon posts a world notice through GameUiHooks::postWorldNotice when a
  // broadcast is asked for; without that hook nothing is posted.
  // A world notice joins its fields with "@@": a player name holding it would forge further
  // fields for every client that reads the notice, so such a player posts none.
  static bool CanNameWorldNotice(const std::string& name) { return name.find("@@") == std::string::npos; }

  void SetNone();
  void SetBomb();
  void SetGemTessar(int count);
  void SetCoinTessar(int count);
  void SetFPointTessar(int count);
  void SetHeroTessar(int heroId, bool isOpen, int prismCount);
  void SetItemTessar(const std::string& item, float bonusFactor);                      // item id "_" count
  void SetPieceTessar(const std::string& piece, float bonusFactor);                    // hero id "_" count
  void SetWeaponTessar(const std::string& weapon, float bonusFactor, bool broadcast);  // id "@" grade "_" count
  void SetOptionCardTessar(const std::string& card, bool broadcast);                   // "O" + card id
  void ShowSelectEffect();
  void ShowFailEffect();
  void ShowSuccessEffect();
  void ShowSuccessWeaponEffect();
  // The multiplier mark over the cell: kind 2 the boost icon (green), kind 1 the event icon
  // (gold), other kinds keep the icon, with "x{count}".
  void SetEventMark(int type, int count);

  // Called when the token is tapped.
  std::function<void(DropTessarScript&)> onClick;

  // Read by the reward screens and tests.
  enum class Face { NONE, HERO, ITEM, OPTION, BOMB, WEAPON };
  Face face() const { return m_face; }
  engine::ui::Sprite* heroIcon() const { return i_spriteHeroIcon; }
  engine::ui::Sprite* itemIcon() const { return i_spriteItemIcon; }
  engine::ui::Label* countLabel() const { return i_labelCount; }
  engine::ui::Label* markLabel() const { return i_labelPrismCount; }
  const std::string& markIcon() const { return m_strMarkIcon; }
  engine::ui::Sprite* weaponEdge() const { return i_spriteWeaponEdge; }
  int weaponRarity() const { return m_nWeaponRarity; }
  bool capShown() const { return i_objCap->activeSelf(); }
  bool successShown() const { return i_objSuccess->activeSelf(); }
  bool failShown() const { return i_objFail->activeSelf(); }
  bool selectShown() const { return i_objSelect->activeSelf(); }
  bool prismSuccessShown() const { return i_objPrismSuccess->activeSelf(); }
  bool weaponSuccessShown(int rarity) const {
    return i_objWeaponSuccess[static_cast<std::size_t>(rarity)]->activeSelf();
  }

 protected:
  void Awake() override;

 private:
  void OpenFace(Face face);
  void SetCurrency(const char* icon, int count);

  Face m_face = Face::NONE;
  int m_nWeaponRarity = 0;    // of the last weapon face, 0 to 3
  int m_nPrismCount = 0;      // prism mark of a hero face
  std::string m_strMarkIcon;  // icon of the multiplier mark ("icon_boost", "icon_event")
  engine::GameObject* i_objCap = nullptr;
  engine::GameObject* i_objHero = nullptr;
  engine::GameObject* i_objItem = nullptr;
  engine::GameObject* i_objOption = nullptr;
  engine::GameObject* i_objBomb = nullptr;
  engine::GameObject* i_objWeapon = nullptr;
  engine::GameObject* i_objSuccess = nullptr;
  engine::GameObject* i_objFail = nullptr;
  engine::GameObject* i_objSelect = nullptr;
  engine::GameObject* i_objPrismSuccess = nullptr;
  engine::GameObject* i_objPrism = nullptr;
  std::array<engine::GameObject*, 4> i_objWeaponSuccess{};
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  engine::ui::Sprite* i_spriteHeroRing = nullptr;
  engine::ui::Sprite* i_spriteHeroBG = nullptr;
  engine::ui::Grid* i_gridHeroStar = nullptr;
  std::array<engine::ui::Sprite*, 6> i_spriteHeroStars{};
  engine::ui::Sprite* i_spriteItemIcon = nullptr;
  engine::ui::Sprite* i_spriteOptionBG = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  engine::ui::Grid* i_gridOptionStar = nullptr;
  std::array<engine::ui::Sprite*, 6> i_spriteOptionStars{};
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Sprite* i_spriteWeaponIcon = nullptr;
  engine::ui::Sprite* i_spriteWeaponEdge = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelPrism = nullptr;
  engine::ui::Label* i_labelPrismCount = nullptr;
};
