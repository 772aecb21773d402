/*
 * Draws one product tile and sends its purchase to the right shop. A per-mode setter records the
 * shop type and passes the product code to SetIcon, which parses it, has it turned into a
 * ProductFace and lets DrawFace show the matching picture and title. SetStatus, SetPrice and
 * SetRemainCount set the sale state, the price row and the limit line, and SetRemainCount can
 * itself turn the tile sold out. A tap on the background opens details by the item type DrawFace
 * stored; the buy button goes through BuyItem and Route, which choose the ShopUI call by the shop
 * type. Tiles are reused for other products, so what one product shows must be hidden or
 * overwritten for the next.
 */
#include "shop/popup/ShopItem.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/weapons/WeaponExtension.h"
#include "gameui/widgets/OptionCardFace.h"
#include "lobby/LobbyHooks.h"
#include "shop/popup/ShopUI.h"

namespace shop {

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;
using engine::ui::Sprite;

namespace {

constexpr const char* kShopItemArea = "shop tile";

// Null for an unknown hero id as well as for an entry without a row; SetHeroFace and ShowInfo both
// check for it.
const HeroBaseInfo* HeroRow(int heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? row->get() : nullptr;
}

// Price letters: the currency sprite of each (J draws the hero thumbnail instead).
struct ShopItemPriceRow {
  char letter;
  const char* sprite;
};
// Only the currencies whose amount follows the letter directly. P prices are not listed because
// SetPrice reads them as reward codes and builds their sprite name from the item id.
const ShopItemPriceRow kPriceIcons[] = {{'C', "coin"}, {'F', "heart"}, {'G', "gem"}};

}  // namespace

const char* ShopTypeName(ShopType type) {
  // Indexed by the enum's number, so the names must stand in the order of ShopType. A value
  // outside 0 to 8 is named "RANDOM".
  static const char* const names[] = {"RANDOM", "ARENA",     "GUILD",   "EVENT",  "MAZE",
                                      "SANC",   "SKY_ARENA", "STAMINA", "MILEAGE"};
  const int i = static_cast<int>(type);
  return i >= 0 && i < 9 ? names[i] : "RANDOM";
}

const std::vector<RewardCodeRule>& ShopItem::ProductRules() {
  // Built once, at the first call. The longer codes stand before the single letters they begin
  // with: "OP" before "O", "WGACHA" before "W", "JGACHA" before "J". A new code belongs ahead of
  // any shorter one that is its beginning, so that the shorter one is not met first.
  static const std::vector<RewardCodeRule> rules = {
      {"OP", RewardKind::OPTION_PACK},
      {"O", RewardKind::OPTION},
      {"P", RewardKind::ITEM},
      {"WGACHA", RewardKind::GACHA},
      {"GACHA", RewardKind::GACHA},
      {"EBOX", RewardKind::GACHA},
      {"JGACHA", RewardKind::PIECE_GACHA},
      {"RGACHA", RewardKind::PIECE_GACHA},
      {"EGACHA", RewardKind::PIECE_GACHA},
      {"J", RewardKind::HERO_PIECE},
      {"H", RewardKind::HERO},
      {"C", RewardKind::COIN},
      {"STAMINA", RewardKind::STAMINA},
      {"W", RewardKind::WEAPON},
  };
  return rules;
}

void ShopItem::Bind(engine::ClassBinder<ShopItem>& b) {
  // These names let the tile's actions be called by message. BuyItem can therefore run without a
  // tap on the buy button, which is one reason it checks the sale state itself.
  b.Method("ShowInfo", &ShopItem::ShowInfo);
  b.Method("BuyItem", &ShopItem::BuyItem);
  b.Method("SuccessBuyItem", &ShopItem::SuccessBuyItem);
}

ShopItem* ShopItem::Make(GameObject& parent, const std::string& name) {
  GameObject* root = GameObject::Create(name, &parent);
  auto* t = root->AddComponent<ShopItem>();
  engine::Ref<GameObject> self(root);
  // Turns a member function into a button callback. The tile is looked up through the reference at
  // each tap, so a tap that finds no object or no ShopItem on it does nothing.
  auto call = [self](void (ShopItem::*fn)()) {
    return [self, fn] {
      if (GameObject* o = self.Get())
        if (auto* s = o->GetComponent<ShopItem>()) (s->*fn)();
    };
  };
  // The tile's background is the button that shows the product's detail; the buy button sits
  // above it.
  engine::ui::Button* info = layerui::MakeButton("Info", root, {0, 0, 0}, kWidth, kHeight, "",
                                                 call(&ShopItem::ShowInfo), nullptr, 2);
  // The info button's own sprite doubles as the tile's background. SetStatus later swaps its
  // sprite name between the normal and the grey one.
  t->i_spriteBG = info->gameObject().GetComponent<Sprite>();
  t->i_spriteBG->SetSpriteName("04_image_03_default");
  t->i_spriteBG->SetColor(Color::FromBytes(0x33, 0x3a, 0x4c));
  t->i_labelName = layerui::MakeLabel("Name", root, {0, 100, 0}, kWidth - 16, 60, 20, 6);
  t->i_labelName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The product's pictures (icon, piece, option card, hero) sit in one group that draws nothing
  // itself: a sold-out tile fades the group to half, so the picture reads as not for sale.
  GameObject* faces = GameObject::Create("Faces", root);
  t->i_objAlpha = faces->AddComponent<engine::ui::Widget>();
  t->i_spriteIcon = layerui::MakeSprite("Icon", faces, {0, 20, 0}, 100, 100, "", Color::White(), 5);
  t->i_spritePieceIconBG = layerui::MakeSprite("PieceBG", faces, {0, 20, 0}, 110, 110, "piece_frame", Color::White(),
                                               4);
  t->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", faces, {0, 20, 0}, 96, 96, "", Color::White(), 5);
  t->i_objOptionCard = GameObject::Create("OptionCard", faces);
  t->i_objOptionCard->transform().SetLocalPosition({0, 20, 0});
  layerui::MakeSprite("SideBG", t->i_objOptionCard, {0, 0, 0}, 100, 100, "", Color::White(), 4);
  layerui::MakeSprite("InBG", t->i_objOptionCard, {0, 6, 0}, 70, 70, "", Color::White(), 5);
  GameObject* stars = GameObject::Create("Rarity", t->i_objOptionCard);
  stars->transform().SetLocalPosition({-40, -38, 0});
  t->i_gridOptionCardRarity = stars->AddComponent<engine::ui::Grid>();
  t->i_gridOptionCardRarity->cellWidth = 16;
  // Six stars are made once; SetHeroRarity shows as many hero stars as needed, and the card's
  // stars are handed to OptionCardFace.
  for (int k = 0; k < 6; ++k)
    t->i_spriteOptionCardRarity.push_back(layerui::MakeSprite(std::to_string(k).c_str(), stars, {0, 0, 0}, 16, 16,
                                                              "team_thumb_star_gold", Color::White(), 6));
  t->i_labelOptionLv = layerui::MakeLabel("Level", t->i_objOptionCard, {0, 40, 0}, 90, 22, 16, 6);
  t->i_objMiniHero = GameObject::Create("MiniHero", faces);
  t->i_objMiniHero->transform().SetLocalPosition({0, 20, 0});
  t->i_spriteHIcon = layerui::MakeSprite("HIcon", t->i_objMiniHero, {-5, 0, 0}, 100, 100, "", Color::White(), 4);
  GameObject* hstars = GameObject::Create("HRarity", t->i_objMiniHero);
  hstars->transform().SetLocalPosition({-40, -46, 0});
  hstars->AddComponent<engine::ui::Grid>()->cellWidth = 16;
  for (int k = 0; k < 6; ++k)
    t->i_spriteHRarity.push_back(layerui::MakeSprite(std::to_string(k).c_str(), hstars, {0, 0, 0}, 16, 16,
                                                     "team_thumb_star_gold", Color::White(), 6));
  t->i_spriteHGuide = layerui::MakeSprite("HGuide", t->i_objMiniHero, {-40, 40, 0}, 26, 26, "", Color::White(), 6);
  t->i_spriteHUnitIcon = layerui::MakeSprite("HUnit", t->i_objMiniHero, {40, 40, 0}, 26, 26, "", Color::White(), 6);
  t->i_labelCount = layerui::MakeLabel("Limit", root, {0, -42, 0}, kWidth - 20, 26, 18, 6);
  GameObject* price = GameObject::Create("Price", root);
  // The price row stands between the limit line and the buy button, touching neither.
  price->transform().SetLocalPosition({0, -72, 0});
  t->i_spritePriceIcon = layerui::MakeSprite("PriceIcon", price, {-45, 0, 0}, 32, 32, "", Color::White(), 6);
  // The piece picture gets a parent of its own, because SetPrice finds that parent and switches it
  // on or off as a whole.
  t->i_spritePricePiece = layerui::MakeSprite("PricePiece", GameObject::Create("PricePieceRoot", price), {-45, 0, 0},
                                              40, 40, "", Color::White(), 6);
  t->i_labelPrice = layerui::MakeLabel("PriceLabel", price, {25, 0, 0}, 110, 30, 22, 6);
  t->i_buttonBuy = layerui::MakeButton("Buy", root, {0, -112, 0}, 150, 40, Localization::Get("BASIC_BUY"),
                                       call(&ShopItem::BuyItem), nullptr, 7);
  // The sold-out caption takes the price row's place (the price is hidden then), clear of the
  // product's name and picture.
  t->i_labelSoldOut = layerui::MakeLabel("SoldOut", root, {0, -72, 0}, kWidth - 20, 30, 24, 8,
                                         Color::FromBytes(0xff, 0x50, 0x50));
  t->i_labelSoldOut->SetText(Localization::Get("SHOP_SOLD_OUT"));
  t->i_labelSoldOut->gameObject().SetActive(false);
  t->SetIcon("");
  return t;
}

// --- Price ---

void ShopItem::SetPrice(const std::string& strPrice) {
  // Kept as given: SetStatus looks at its first letter, and BuyItem uses it for the shortage check
  // and the count popup.
  m_strPrice = strPrice;
  const RewardCode code = RewardCode::Parse(strPrice);
  // An empty price gives the zero character, which matches no currency; the tile then shows "x0"
  // with an empty icon name.
  const char letter = strPrice.empty() ? '\0' : strPrice[0];
  int amount = 0;
  std::string sprite;
  GameObject* pieceRoot = nullptr;
  if (i_spritePricePiece)
    if (auto* p = i_spritePricePiece->gameObject().transform().parent()) pieceRoot = &p->gameObject();
  // J and P prices name a thing and a number of it, so their amount is the parsed count. If the
  // code was not read as a hero piece or an item, the amount shown is 0.
  if (letter == 'J' || letter == 'P') {
    amount = static_cast<int>(code.count);
    if (code.kind != RewardKind::HERO_PIECE && code.kind != RewardKind::ITEM) amount = 0;
  } else {
    for (const ShopItemPriceRow& r : kPriceIcons)
      if (r.letter == letter) {
        // The rest of the text after the letter: "G120" gives 120 with the gem sprite. The letter
        // matched, so the text has at least one character and substr(1) stays within range.
        amount = CUtils::ParseInt(std::string_view(strPrice).substr(1));
        sprite = r.sprite;
      }
  }
  // A J price shows the hero's thumbnail in place of the currency icon. The two stand at the same
  // spot, so one is switched off whenever the other is on.
  if (letter == 'J') {
    if (pieceRoot) pieceRoot->SetActive(true);
    if (i_spritePriceIcon) i_spritePriceIcon->gameObject().SetActive(false);
    if (i_spritePricePiece)
      CThumbnailManager::Instance().SetHeroThumb(i_spritePricePiece,
                                                 CUtils::GetHeroRealSpriteName(static_cast<int>(code.id)), 0);
  } else {
    if (pieceRoot) pieceRoot->SetActive(false);
    // The id is padded to two digits: item 7 gives "item_thumbnail_07".
    if (letter == 'P') sprite = Format("item_thumbnail_{0:D2}", static_cast<int>(code.id));
    if (i_spritePriceIcon) {
      // SetPrice may follow SetStatus, so a sold-out tile must not get its price icon back here.
      i_spritePriceIcon->gameObject().SetActive(m_bEnable);
      i_spritePriceIcon->SetSpriteName(sprite);
      i_spritePriceIcon->MakePixelPerfect();
      const int w = i_spritePriceIcon->width(), h = i_spritePriceIcon->height();
      // Scales the sprite to a fixed height and keeps its proportions: a sprite twice as wide as
      // it is high becomes twice kPriceIconHeight wide. The width is at least 1, and a sprite
      // without height becomes a square, which also avoids a division by zero.
      i_spritePriceIcon->SetSize(h > 0 ? std::max(1, w * kPriceIconHeight / h) : kPriceIconHeight, kPriceIconHeight);
    }
  }
  if (i_labelPrice) i_labelPrice->SetText(Format("x{0:N0}", amount));
}

// --- Faces ---

void ShopItem::ShowIcon(const std::string& sprite) {
  if (!i_spriteIcon) return;
  i_spriteIcon->gameObject().SetActive(true);
  i_spriteIcon->SetSpriteName(sprite);
}

void ShopItem::ShowItemThumb(int itemId) {
  if (!i_spriteIcon) return;
  i_spriteIcon->gameObject().SetActive(true);
  CThumbnailManager::Instance().SetItemThumb(i_spriteIcon, itemId);
}

void ShopItem::SetIcon(const std::string& strCode) {
  // Product codes are parsed with this class's own rules, while SetPrice uses the parser's default
  // ones; a code in the one place need not read the same in the other.
  const RewardCode code = RewardCode::Parse(strCode, ProductRules());
  DrawFace(ReadProductFace(code, strCode), strCode);
}

void ShopItem::DrawFace(const ProductFace& face, const std::string& strCode) {
  using Look = ProductFace::Look;
  // Cleared for every product and set again only in the hero case, so a reused tile does not stay
  // marked as a hero.
  m_bIsHero = false;
  auto show = [](auto* w, bool on) {
    if (w) w->gameObject().SetActive(on);
  };
  // Four looks share the one icon sprite. The piece, option card and hero looks have their own
  // objects, and switching each of them on or off here removes the picture of the tile's previous
  // product.
  const bool icon = face.look == Look::ICON || face.look == Look::CARD_PACK || face.look == Look::STAMINA ||
                    face.look == Look::WEAPON;
  show(i_spriteIcon, icon);
  show(i_spritePieceIcon, face.look == Look::PIECE);
  show(i_spritePieceIconBG, face.look == Look::PIECE);
  if (i_objOptionCard) i_objOptionCard->SetActive(face.look == Look::OPTION_CARD);
  if (i_objMiniHero) i_objMiniHero->SetActive(face.look == Look::HERO);
  if (face.look == Look::NONE) return;  // kind and title stay as they were
  m_nItemType = face.type;
  // A negative id means the face brings none, and the earlier m_nItemId stays.
  if (face.itemId >= 0) m_nItemId = face.itemId;
  // The title's text key comes in two parts that are joined before the lookup. It is a function
  // because only the card pack and icon looks need it.
  auto title = [&face] {
    std::string key(face.titleKey);
    key.append(face.titleTail);
    return Localization::Get(key);
  };
  switch (face.look) {
    case Look::OPTION_CARD:
      // Drops the leading letter and keeps the rest for the card information that ShowInfo opens.
      // The code must not be empty, as substr(1) would throw.
      m_strOptionCardId = strCode.substr(1);
      m_bCardPack = false;
      SetOptionCard(face.thumbId);
      break;
    case Look::CARD_PACK:
      m_strOptionCardId = strCode.substr(1);
      // Makes ShowInfo open nothing: a pack has the same item type as a card but no single card to
      // show.
      m_bCardPack = true;
      SetTitle(title(), 1);
      ShowIcon(face.icon);
      break;
    case Look::ICON:
      SetTitle(title(), face.count);
      // A fixed sprite name goes before the item thumbnail, which is used only when the face has
      // no name and its id is not 0.
      if (face.icon) ShowIcon(face.icon);
      else if (face.thumbId) ShowItemThumb(face.thumbId);
      break;
    case Look::PIECE:
      SetTitle(Format(Localization::Get("ITEM_TITLE_J"), CUtils::GetBasicHeroName(face.thumbId)), face.count);
      if (i_spritePieceIcon)
        CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(face.thumbId), 0);
      break;
    case Look::HERO:
      m_bIsHero = true;
      SetHeroFace(face.thumbId);
      break;
    case Look::STAMINA:
      // The stamina grows with the player's maximum: 2 units with a maximum of 60 read "+120". It
      // stands in the name, so the count is 1 and adds no second line.
      SetTitle(Format("{0} +{1}", Localization::Get("MAIL_STAMINA"),
                      face.staminaUnits * CUserData::Instance().userInfoData.nMaxStamina),
               1);
      ShowIcon(face.icon);
      break;
    case Look::WEAPON: SetWeaponFace(strCode); break;
    case Look::NONE: break;
  }
}

// Collects the tile's card widgets into an OptionCardFace, which does the drawing. The cover and
// the icon are found by the child names "SideBG" and "InBG" given in Make; renaming them there
// would leave those two out of the drawing.
void ShopItem::SetOptionCard(int id) {
  OptionCardFace face;
  if (i_objOptionCard) {
    if (auto* side = i_objOptionCard->transform().Find("SideBG"))
      face.cover = side->gameObject().GetComponent<Sprite>();
    if (auto* in = i_objOptionCard->transform().Find("InBG")) face.icon = in->gameObject().GetComponent<Sprite>();
  }
  face.stars = i_spriteOptionCardRarity;
  face.starGrid = i_gridOptionCardRarity;
  face.levelLabel = i_labelOptionLv;
  face.Draw(id);
  // Comes after Draw, so the level is visible whatever state Draw left the label in.
  if (i_labelOptionLv) i_labelOptionLv->SetEnabled(true);
  SetTitle(CUtils::GetOptionNameWithoutLevel(id), 1);
}

void ShopItem::SetHeroFace(int heroId) {
  // Stored before the lookup. With an unknown id the title is emptied, and a later ShowInfo finds
  // no row either and opens nothing.
  m_nHeroId = heroId;
  const HeroBaseInfo* row = HeroRow(heroId);
  if (!row) {
    engine::log::Warning(kShopItemArea, Format("no hero row {0} for a hero product", heroId));
    SetTitle("", 0);
    return;
  }
  if (i_spriteHIcon) {
    CThumbnailManager::Instance().SetHeroThumb(i_spriteHIcon, row->nDesignId, 0);
    // Place and size are set after the thumbnail, so the picture stands at 100 by 100 for each
    // hero a reused tile shows.
    i_spriteHIcon->gameObject().transform().SetLocalPosition({-5, 0, 0});
    i_spriteHIcon->SetSize(100, 100);
  }
  SetTitle(row->strName, 0);
  SetHeroRarity(row->nRarity, row->nMaxEvolutionRarirty);
  if (i_spriteHGuide) i_spriteHGuide->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  if (i_spriteHUnitIcon) i_spriteHUnitIcon->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
}

// An unreadable code is logged with the parser's reason and leaves the tile without a title. A
// readable one is turned into a weapon for display, from which the name and the icon are taken.
void ShopItem::SetWeaponFace(const std::string& code) {
  const auto w = WeaponRewardCode::Parse(code);
  if (!w) {
    engine::log::Warning(kShopItemArea, "a weapon product that cannot be read: " + w.error());
    SetTitle("", 0);
    return;
  }
  const UniqueWeapon weapon = w.value().ToDisplayWeapon();
  SetTitle(tavrik::WeaponExtension::LocaleName(weapon), 1);
  if (i_spriteIcon) CThumbnailManager::Instance().SetEtcThumb(i_spriteIcon, tavrik::WeaponExtension::IconName(weapon));
}

// The first nRarity stars are gold, those up to nMaxRarity clear and the rest hidden: rarity 3 of
// 5 gives three gold, two clear and one hidden star.
void ShopItem::SetHeroRarity(int nRarity, int nMaxRarity) {
  GameObject* parent = nullptr;
  for (int i = 0; i < static_cast<int>(i_spriteHRarity.size()); ++i) {
    Sprite* s = i_spriteHRarity[i];
    if (auto* p = s->gameObject().transform().parent()) parent = &p->gameObject();
    s->gameObject().SetActive(i < nMaxRarity);
    s->SetSpriteName(i < nRarity ? "team_thumb_star_gold" : "team_thumb_star_clear");
  }
  // The grid sits on the stars' parent and is laid out again after the number of visible stars may
  // have changed. With no stars there is no parent to tell.
  if (parent) parent->SendMessage("Reposition");
}

void ShopItem::SetTitle(const std::string& strName, int nCount) {
  m_strName = strName;
  m_nCount = nCount;
  if (!i_labelName) return;
  // Counts 0 and 1 show the name alone. From 2 on a green second line follows, so 1500 reads
  // "x1,500". The count is stored in either case.
  i_labelName->SetText(nCount < 2 ? strName : Format("{0}\n[00ff00] x{1:N0}[-]", strName, nCount));
}

// --- Per-mode setters ---

void ShopItem::SetRandomItem(const std::string& code) {
  // In each of these setters the shop type decides where Route sends the purchase, so a tile
  // filled through the wrong setter would buy in the wrong shop.
  m_nShopType = ShopType::RANDOM;
  SetIcon(code);
}
void ShopItem::SetArenaItem(const std::string& code, int nItemId) {
  // Both arenas share this setter and are told apart by the item id alone: 17 is the arena, any
  // other id the sky arena.
  m_nShopType = nItemId == 17 ? ShopType::ARENA : ShopType::SKY_ARENA;
  SetIcon(code);
}
void ShopItem::SetGuildItem(const std::string& code) {
  m_nShopType = ShopType::GUILD;
  SetIcon(code);
}
void ShopItem::SetEventItem(const std::string& code) {
  m_nShopType = ShopType::EVENT;
  SetIcon(code);
}
void ShopItem::SetMazeItem(const std::string& code) {
  m_nShopType = ShopType::MAZE;
  SetIcon(code);
}
void ShopItem::SetSancItem(const std::string& code) {
  m_nShopType = ShopType::SANC;
  SetIcon(code);
}
void ShopItem::SetStaminaItem(const std::string& code) {
  m_nShopType = ShopType::STAMINA;
  SetIcon(code);
}
void ShopItem::SetMileageItem(const std::string& code) {
  m_nShopType = ShopType::MILEAGE;
  SetIcon(code);
}

// --- Status and limits ---

void ShopItem::SetStatus(bool bEnable) {
  // SetPrice and BuyItem read this, so it is stored even when the widgets below are missing.
  m_bEnable = bEnable;
  if (i_spriteBG) i_spriteBG->SetSpriteName(bEnable ? "04_image_03_default" : "04_image_03_grey");
  if (i_labelPrice) i_labelPrice->gameObject().SetActive(bEnable);
  // With a J price this icon stays as SetPrice left it, hidden; switching it on would draw it over
  // the hero thumbnail.
  if (i_spritePriceIcon && !(m_strPrice.size() && m_strPrice[0] == 'J'))
    i_spritePriceIcon->gameObject().SetActive(bEnable);
  if (i_buttonBuy) i_buttonBuy->SetEnabled(bEnable);
  if (i_labelSoldOut) i_labelSoldOut->gameObject().SetActive(!bEnable);
  if (i_objAlpha) i_objAlpha->SetAlpha(bEnable ? 1.0f : 0.5f);
  const Color text = bEnable ? Color::White() : Color::FromBytes(0x90, 0x90, 0x90);
  if (i_labelName) i_labelName->SetColor(text);
  if (i_labelCount) i_labelCount->SetColor(text);
}

void ShopItem::SetRemainCount(int nMax, int nCur) {
  if (!i_labelCount) return;
  // The maximum must be in place before the one-argument form runs, because that form compares the
  // count with it.
  m_nMax = nMax;
  SetRemainCount(nCur);
}

void ShopItem::SetRemainCount(int nCur) {
  if (!i_labelCount) return;
  m_nCur = nCur;
  // A maximum of 0 means no limit: the line is emptied and the tile is not marked sold out,
  // whatever nCur is.
  if (m_nMax == 0) {
    i_labelCount->SetText("");
    return;
  }
  i_labelCount->SetText(Format("({0}/{1})", m_nCur, m_nMax));
  // At 3 of 3 the tile becomes sold out. This only switches off: a lower count later does not put
  // the tile back on sale, and a SetStatus(true) called after this would undo it, so the status is
  // to be set first.
  if (m_nCur >= m_nMax) SetStatus(false);
}

// --- Taps ---

void ShopItem::ShowInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  lobby::IHeroCellScreens& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  // Goes by the type that DrawFace stored from the face. Kinds without a case here, and card
  // packs, only play the click sound.
  switch (m_nItemType) {
    case ItemType::OPTION_CARD:
      if (!m_bCardPack) screens.ShowCardInfo(m_strOptionCardId, false, 0, nullptr);
      break;
    case ItemType::ITEM: screens.ItemShowMode(m_nItemId, 0, false); break;
    // A piece opens the same screen as an item, with the last argument telling the two apart.
    case ItemType::PIECE: screens.ItemShowMode(m_nItemId, 0, true); break;
    case ItemType::HERO:
      if (const HeroBaseInfo* row = HeroRow(m_nHeroId))
        LobbyHooks::Current().neighbours.HeroCard().ShowShopHero(*row, 1, 0);
      break;
    default: break;
  }
}

void ShopItem::BuyItem() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // SetStatus also disables the button, but the method can be called by its bound name too, so the
  // sale state is checked here as well.
  if (!m_bEnable) {
    engine::log::Info(kShopItemArea, "a sold-out tile's buy button does nothing");
    return;
  }
  ShopUI& ui = ShopUI::Instance();
  // The random, event and maze purchases carry no count: their multi tiles buy one.
  const bool counted = m_nShopType != ShopType::RANDOM && m_nShopType != ShopType::EVENT &&
                       m_nShopType != ShopType::MAZE;
  if (m_bIsMulti && counted) {
    // Funds are checked before the popup, so a player who cannot pay is not asked for a number.
    // The tile passes itself along, since the picked count belongs to its MultiBuyItem.
    if (CUtils::CheckBeforeBuy(m_strPrice, true)) ui.ShowCountPopup(m_strProductValue, m_strPrice, this);
    return;
  }
  Route(ui, 1);
}

void ShopItem::MultiBuyItem(int nCount) {
  // The counterpart of the rule in BuyItem: the same three shops are refused here, so a count is
  // not silently lost on the way. A shop type added to one list has to be added to the other.
  switch (m_nShopType) {
    case ShopType::RANDOM:
    case ShopType::EVENT:
    case ShopType::MAZE:
      engine::log::Info(kShopItemArea, "a purchase of this shop carries no count: the picked count is not sent");
      return;
    default: Route(ShopUI::Instance(), nCount);
  }
}

// Picks the ShopUI call by shop type. The random, event and maze calls take only the tile, so
// nCount has no effect there; the others pass it on. ShopUI gets the tile's object, which carries
// the product ids and values that Fill stored on it.
void ShopItem::Route(ShopUI& ui, int nCount) {
  GameObject* tile = &gameObject();
  switch (m_nShopType) {
    case ShopType::RANDOM: ui.OnClickRandomShopItem(tile); break;
    case ShopType::ARENA: ui.OnClickArenaShopItem(tile, nCount); break;
    case ShopType::GUILD: ui.OnClickGuildShopItem(tile, nCount); break;
    case ShopType::EVENT: ui.OnClickEventShopItem(tile); break;
    case ShopType::MAZE: ui.OnClickMazeShopItem(tile); break;
    case ShopType::SANC: ui.OnClickSancShopItem(tile, nCount); break;
    case ShopType::SKY_ARENA: ui.OnClickSkyArenaShopItem(tile, nCount); break;
    case ShopType::STAMINA: ui.OnClickStaminaShopItem(tile, nCount); break;
    case ShopType::MILEAGE: ui.OnClickMileageShopItem(tile, nCount); break;
  }
}

void ShopItem::SuccessBuyItem() {
  // Only a maze tile turns sold out at once after a purchase. For the other shops this changes
  // nothing, and their state comes from SetStatus and SetRemainCount.
  if (m_nShopType == ShopType::MAZE) SetStatus(false);
}

}  // namespace shop
