// The thumbnail that draws one reward or item: an item with its count, a hero piece, a whole
// hero with stars and level, an option card or a card pack, a piece or summon ticket, or a
// weapon. The item-box and sale result pages draw reward codes with it, the training room's
// fodder slot an item id; a tap opens the weapon's detail or the item's detail.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "data/player/AccountRecords.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class ItemThumbScript : public engine::Component {
  ENGINE_COMPONENT(ItemThumbScript, engine::Component)
 public:
  static constexpr int kStars = 6;
  static constexpr int kSize = 120;  // the body's width and height

  // A thumbnail named "ItemThumb" under the parent; its body takes the tap.
  static ItemThumbScript* Make(engine::GameObject& parent, engine::Vec3 pos = {});

  // Opens the detail popup of an owned weapon; onHide runs when that popup closes. The weapon
  // set-up installs the popup; unset, a tap on a weapon is logged.
  using WeaponDetailOpener = std::function<void(const UniqueWeapon& weapon, std::function<void()> onHide)>;
  static WeaponDetailOpener& ShowWeaponDetail();

  // Draws a reward code with its count (the ticket and pack codes pick their picture by it).
  void SetItemThumb(const std::string& code, int count);
  // Draws an item, or with isPiece the pieces of a hero; id 0 hides the body. The description
  // shows as given.
  void SetItemThumb(int itemId, const std::string& desc, bool isPiece);
  // Draws an option card from the option table.
  void SetOptionCardIcon(const std::string& cardId);
  void SetBlank();
  // The tap: an owned weapon's detail, else an id-drawn item's detail, else nothing (logged).
  void OnClick();
  // The weapon icon's own press: nothing, the body's tap decides.
  void Handle_WeaponEquipClick() {}

  // `--open item-thumbs`: one thumb of each kind over the lobby, drawn from the account's first
  // hero and the option table's first card, for looking at.
  static void RegisterRoutes();

  // The pictures of the ticket and pack codes by their count.
  static std::string PieceTicketPicture(std::string_view prefix, int count);
  // A summon ticket: an item id (its item picture) or a named picture; itemId 0 for a name.
  struct TicketPicture {
    int itemId = 0;
    std::string name;
  };
  static TicketPicture SummonTicketPicture(int count);
  static std::string CardPackPicture(int count);

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Button* i_button = nullptr;
  engine::ui::Sprite* i_spriteBg = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  // The weapon's face: grade frame and icon, shown for a weapon code only.
  engine::GameObject* i_objWeapon = nullptr;
  engine::ui::Sprite* i_spriteWeaponFrame = nullptr;
  engine::ui::Sprite* i_spriteWeaponIcon = nullptr;
  engine::GameObject* i_objHero = nullptr;
  engine::ui::Sprite* i_spriteHeroIcon = nullptr;
  std::array<engine::ui::Sprite*, kStars> i_spriteRarity{};
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Label* i_labelHeroLv = nullptr;
  engine::ui::Sprite* i_spriteOptionCardBg = nullptr;
  engine::ui::Sprite* i_spriteOptionCardCover = nullptr;
  std::array<engine::ui::Sprite*, kStars> i_spriteOptionCardRarity{};
  engine::ui::Grid* i_gridOptionCardRarity = nullptr;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;

  int itemId() const { return m_nItemId; }
  int weaponId() const { return m_nWeaponId; }
  bool isPiece() const { return m_isPiece; }
  // The weapon a weapon code drew (main type 99); meaningful after a weapon code only.
  const UniqueWeapon& shownWeapon() const { return m_weapon; }

 private:
  enum class Face { ITEM, BARE };
  void SetFace(Face face);
  void ShowOptionCardBg(int depth);
  void DrawWeapon(const std::string& code);
  void DrawHero(const std::string& code);

  int m_nItemId = 0;    // the item or piece a tap opens; 0 for none
  int m_nWeaponId = 0;  // the owned weapon a tap opens; 0 for none
  bool m_isPiece = false;
  UniqueWeapon m_weapon;
};

}  // namespace heroes
