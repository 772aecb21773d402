/*
 * Turns one reward code into a small picture by switching between three prepared groups of
 * sprites: hero, piece and item. Make builds all the groups at once and leaves them hidden.
 * SetDropInfo hides everything, shows the background, and picks at most one group from the code's
 * leading letters, with ShowItem and ShowHero filling in their own groups. Because each call
 * starts from the hidden state, one preview can be reused for any number of codes.
 */
#include "stage/doors/LobbySpecialInfo.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Sprite.h"

using namespace engine;
using namespace engine::ui;

namespace {

// On the 112-unit background this leaves a margin of 6 on each side. The hero icon, moved 5 to the
// left, still fits inside it.
constexpr int kIconSize = 100;

// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned. The comparison is case-sensitive.
bool StartsWith(const std::string& s, const char* p) { return s.rfind(p, 0) == 0; }

// Both a missing entry and an entry that holds no hero come back as null. The pointer refers to
// the table's own object, so the caller must not delete it.
const HeroBaseInfo* FindHero(int id) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(id);
  return row && *row ? row->get() : nullptr;
}

}  // namespace

// At kTileScale the background is 112 x 0.32 = 35.84 units wide. Four of them, 40 apart, span 3 x
// 40 + 35.84 = 155.84, which is within the door's 164; changing the scale, the step or the
// background size means checking this sum again.
LobbySpecialInfo* LobbySpecialInfo::Make(GameObject& parent, const char* name, Vec3 pos) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetLocalPosition(pos);
  auto* s = o->AddComponent<LobbySpecialInfo>();
  // Drawn at a third of its size on the tile, so four stand side by side inside the door's frame;
  // the icon keeps its 100 units inside.
  o->transform().SetLocalScale({kTileScale, kTileScale, 1.0f});
  s->i_objBG = &layerui::MakeSprite("BG", o, {0, 0, 0}, 112, 112, "slot_bg", Color::FromBytes(0x22, 0x24, 0x33), 34)
                    ->gameObject();
  s->i_objHero = GameObject::Create("Hero", o);
  s->i_spriteHero = layerui::MakeSprite("HeroIcon", s->i_objHero, {-5, 0, 0}, kIconSize, kIconSize, "", Color::White(),
                                        35);
  s->i_spriteElement = layerui::MakeSprite("Element", s->i_objHero, {-38, 38, 0}, 28, 28, "", Color::White(), 36);
  s->i_spriteUnit = layerui::MakeSprite("Unit", s->i_objHero, {38, 38, 0}, 28, 28, "", Color::White(), 36);
  // Star centres run from x = -40 to 40 in steps of 16, equal to the star's width, so the six
  // touch without overlapping.
  for (int i = 0; i < kStars; ++i)
    s->i_spriteStars[i] = layerui::MakeSprite("Star", s->i_objHero, {-40.0f + 16.0f * static_cast<float>(i), -42, 0},
                                              16, 16, "team_thumb_star_clear", Color::White(), 36);
  s->i_objPiece = GameObject::Create("Piece", o);
  s->i_spritePiece = layerui::MakeSprite("PieceIcon", s->i_objPiece, {0, 0, 0}, kIconSize, kIconSize, "",
                                         Color::White(), 35);
  layerui::MakeSprite("PieceMark", s->i_objPiece, {36, -36, 0}, 30, 30, "item_piece", Color::White(), 36);
  s->i_objItem = GameObject::Create("Item", o);
  s->i_spriteItem = layerui::MakeSprite("ItemIcon", s->i_objItem, {0, 0, 0}, kIconSize, kIconSize, "", Color::White(),
                                        35);
  s->HideAll();
  return s;
}

void LobbySpecialInfo::HideAll() {
  i_objBG->SetActive(false);
  i_objHero->SetActive(false);
  i_objPiece->SetActive(false);
  i_objItem->SetActive(false);
}

// The letter prefixes are tested before the bare number, which is the fallback. "J12" shows the
// piece of hero 12, "H12" and "12" both show hero 12 itself, and "P12" shows item 12.
void LobbySpecialInfo::SetDropInfo(const std::string& code) {
  HideAll();
  i_objBG->SetActive(true);
  if (StartsWith(code, "J")) {
    i_objPiece->SetActive(true);
    CThumbnailManager::Instance().SetHeroThumb(i_spritePiece,
                                               CUtils::GetHeroRealSpriteName(CUtils::ParseInt(code.substr(1))), 1);
    return;
  }
  if (StartsWith(code, "P") || StartsWith(code, "C") || StartsWith(code, "W") || StartsWith(code, "EXP")) {
    ShowItem(code);
    return;
  }
  if (StartsWith(code, "H")) {
    // The result is not used here, so an "H" code with an unknown hero keeps its empty background,
    // unlike a bare id.
    ShowHero(CUtils::ParseInt(code.substr(1)));
    return;
  }
  // Any other code is a hero id: 0 or an unknown hero shows nothing at all.
  if (!ShowHero(CUtils::ParseInt(code))) i_objBG->SetActive(false);
}

// Expects a code that SetDropInfo has already matched, since the last branch treats whatever is
// left as "P" and an item id. For "EXP" and "C" the text after the prefix plays no part, while a
// "W" code is passed on whole, letter included, as the picture's name.
void LobbySpecialInfo::ShowItem(const std::string& code) {
  if (StartsWith(code, "EXP")) CThumbnailManager::Instance().SetEtcThumb(i_spriteItem, "00_exp_icon");
  else if (StartsWith(code, "C")) CThumbnailManager::Instance().SetEtcThumb(i_spriteItem, "00_coin_icon");
  else if (StartsWith(code, "W")) CThumbnailManager::Instance().SetEtcThumb(i_spriteItem, code);
  else CThumbnailManager::Instance().SetItemThumb(i_spriteItem, CUtils::ParseInt(code.substr(1)));
  i_objItem->SetActive(true);
  // The size is set after the picture, for each code, so that pictures of different sizes all end
  // up fitted to the icon size.
  CUtils::ResizeSprite(*i_spriteItem, kIconSize, false);
}

// Returns false before anything is switched on, so the caller alone decides what happens to the
// background.
bool LobbySpecialInfo::ShowHero(int heroId) {
  const HeroBaseInfo* row = heroId != 0 ? FindHero(heroId) : nullptr;
  if (!row) return false;
  i_objHero->SetActive(true);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, row->nDesignId, 1);
  // Position and size are set again after each new thumbnail, so the icon returns to its place
  // whatever was drawn before.
  i_spriteHero->transform().SetLocalPosition({-5, 0, 0});
  i_spriteHero->SetSize(kIconSize, kIconSize);
  i_spriteUnit->SetSpriteName(CUtils::GetUnitIconName(row->nUnitType));
  i_spriteUnit->MakePixelPerfect();
  // The maximum decides how many stars are visible and the current rarity how many are gold. With
  // a maximum of 5 and a rarity of 3, three are gold, two are clear and the sixth is hidden.
  // Values above kStars simply fill the row.
  for (int i = 0; i < kStars; ++i) {
    i_spriteStars[i]->gameObject().SetActive(i < row->nMaxEvolutionRarirty);
    i_spriteStars[i]->SetSpriteName(i < row->nRarity ? "team_thumb_star_gold" : "team_thumb_star_clear");
  }
  i_spriteElement->SetSpriteName(CUtils::GetPropertyGuideName(row->nProperty));
  return true;
}

// These four read back what the last SetDropInfo left. An "H" code with an unknown hero gives true
// here and false for the other three; an unknown bare id gives false for all four.
bool LobbySpecialInfo::backgroundShown() const { return i_objBG->activeSelf(); }
bool LobbySpecialInfo::heroShown() const { return i_objHero->activeSelf(); }
bool LobbySpecialInfo::pieceShown() const { return i_objPiece->activeSelf(); }
bool LobbySpecialInfo::itemShown() const { return i_objItem->activeSelf(); }
