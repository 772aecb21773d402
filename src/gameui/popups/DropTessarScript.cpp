/*
 * Drives a single reward token through a small cycle: Awake builds all looks and effects once and
 * closes the token, a Set...Tessar or SetBomb call opens one face through OpenFace, the Show...
 * calls lay effects over it, and SetNone closes it again. The faces are never rebuilt, only
 * switched and refilled. Hero and weapon faces leave behind the prism count and weapon rarity that
 * the success effects read later, so the face has to be set before its effect is shown. Effects
 * stay on when a new face opens; only SetNone clears them.
 */
#include "gameui/popups/DropTessarScript.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Format.h"
#include "gameui/GameUiHooks.h"
#include "gameui/weapons/WeaponExtension.h"
#include "gameui/widgets/OptionCardFace.h"

using namespace engine;
using namespace engine::ui;

namespace {
constexpr int kSize = 130;

GameObject* Group(const char* name, GameObject* parent) { return GameObject::Create(name, parent); }

// The name serves both as the object's name and as its sprite name, so renaming a mark also
// changes the picture it asks for.
Sprite* Mark(const char* name, GameObject* parent, Color color, int depth, int size = kSize) {
  return layerui::MakeSprite(name, parent, {0, 0, 0}, size, size, name, color, depth);
}

// The text before and after the first occurrence of a separator (all of it and "" without one).
std::pair<std::string, std::string> SplitOnce(const std::string& text, char sep) {
  // Cuts at the first separator only: "12_5" at '_' gives "12" and "5", while "1_2_3" gives "1"
  // and "2_3".
  const auto at = text.find(sep);
  if (at == std::string::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

std::string CountText(float factor, int count) {
  // The cast drops the fraction, so three pieces at a factor of 1.5 show as "x4", not "x5".
  return Format("x{0}", static_cast<int>(factor * static_cast<float>(count)));
}
// A world notice of a rare drop: the player's name and the thing, joined by "@@".
void PostWorldNotice(const std::string& thing, const std::string& kind) {
  const auto& post = GameUiHooks::Current().postWorldNotice;
  // The hook is optional and is tested before the name, so without it nothing is read or
  // formatted. A posted text looks like "Player@@WEAPON_7_99".
  if (!post) return;
  const std::string& name = CUserData::Instance().userInfoData.strName;
  if (!DropTessarScript::CanNameWorldNotice(name)) return;
  post(Format("{0}@@{1}", name, thing), kind);
}

}  // namespace

void DropTessarScript::Awake() {
  GameObject* root = &gameObject();
  // The touch lands on the token's body, so its button sits there: the faces, cap and effects
  // drawn over it take no touch.
  Sprite* body = Mark("tessar_slot", root, Color::FromBytes(0x40, 0x44, 0x60), 10);
  // onClick is read at the moment of the tap, so an owner may set or replace it after Awake has
  // run. A token without a handler ignores the tap.
  body->gameObject().AddComponent<Button>()->AddOnClick([this] {
    if (onClick) onClick(*this);
  });
  // Faces.
  i_objHero = Group("Hero", root);
  i_spriteHeroBG = Mark("tessar_bg", i_objHero, Color::White(), 11);
  i_spriteHeroIcon = Mark("HeroIcon", i_objHero, Color::White(), 12, 110);
  i_spriteHeroRing = Mark("tessar_ring", i_objHero, Color::White(), 13);
  GameObject* stars = Group("Stars", i_objHero);
  stars->transform().SetLocalPosition({0, -55, 0});
  i_gridHeroStar = stars->AddComponent<Grid>();
  i_gridHeroStar->cellWidth = 18;
  for (std::size_t i = 0; i < i_spriteHeroStars.size(); ++i)
    i_spriteHeroStars[i] = layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), stars, {0, 0, 0}, 16, 16,
                                               "team_thumb_star_gold", Color::White(), 14);
  // A child of the hero face, so the prism mark disappears with the hero when another face opens.
  i_objPrism = Group("Prism", i_objHero);
  i_labelPrism = layerui::MakeLabel("PrismLabel", i_objPrism, {40, 45, 0}, 60, 30, 22, 15);
  // An item's icon sits in the token's upper part at four fifths of its size, so the count
  // under it has a band of its own.
  i_objItem = Group("Item", root);
  i_objItem->transform().SetLocalPosition({0, 12, 0});
  i_objItem->transform().SetLocalScale({0.8f, 0.8f, 1});
  i_spriteItemIcon = Mark("ItemIcon", i_objItem, Color::White(), 12, 100);
  i_objOption = Group("Option", root);
  i_spriteOptionBG = Mark("OptionBG", i_objOption, Color::White(), 11);
  i_spriteOptionIcon = Mark("OptionIcon", i_objOption, Color::White(), 12, 90);
  GameObject* cardStars = Group("Stars", i_objOption);
  cardStars->transform().SetLocalPosition({0, -50, 0});
  i_gridOptionStar = cardStars->AddComponent<Grid>();
  i_gridOptionStar->cellWidth = 16;
  for (std::size_t i = 0; i < i_spriteOptionStars.size(); ++i)
    i_spriteOptionStars[i] = layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), cardStars, {0, 0, 0}, 16, 16,
                                                 "team_thumb_star_gold", Color::White(), 14);
  i_labelOptionLv = layerui::MakeLabel("Level", i_objOption, {0, 45, 0}, 110, 30, 20, 14);
  i_objBomb = Group("Bomb", root);
  Mark("bomb", i_objBomb, Color::FromBytes(0x30, 0x30, 0x30), 12, 100);
  i_objWeapon = Group("Weapon", root);
  i_spriteWeaponIcon = Mark("WeaponIcon", i_objWeapon, Color::White(), 12, 100);
  i_spriteWeaponEdge = Mark("weapon_edge_01", i_objWeapon, Color::White(), 13);
  // Hangs on the root and not on a face, because items, pieces, currencies and weapons all write
  // their amount here.
  i_labelCount = layerui::MakeLabel("Count", root, {0, -50, 0}, 120, 30, 22, 16);
  // The cap's depth lies above all faces and the count, and below the effects, which start at 18.
  i_objCap = &Mark("tessar_cap", root, Color::FromBytes(0x6a, 0x5a, 0xc8), 17)->gameObject();
  // Effects.
  i_objSuccess = &Mark("effect_success", root, Color(1, 0.9f, 0.3f, 0.5f), 18)->gameObject();
  i_objFail = &Mark("effect_fail", root, Color(0.4f, 0.4f, 0.4f, 0.5f), 18)->gameObject();
  i_objSelect = &Mark("effect_select", root, Color(1, 1, 1, 0.4f), 19)->gameObject();
  i_objPrismSuccess = &Mark("effect_prism_success", root, Color(0.8f, 0.5f, 1, 0.5f), 18)->gameObject();
  // Shared by two features: ShowSuccessEffect writes "+{n}" into it and SetEventMark writes
  // "x{n}", so whichever is called last decides the text.
  i_labelPrismCount = layerui::MakeLabel("PrismCount", root, {0, 0, 0}, 120, 40, 28, 20);
  // Sprite names count from one and the array from zero: rarity 0 uses "effect_weapon_01" and
  // rarity 3 "effect_weapon_04".
  for (std::size_t r = 0; r < i_objWeaponSuccess.size(); ++r)
    i_objWeaponSuccess[r] = &Mark(("effect_weapon_0" + std::to_string(r + 1)).c_str(), root, Color(1, 1, 1, 0.4f), 18)
                                 ->gameObject();
  // Must stay last: SetNone uses the parts built above without null checks, and it switches off
  // the faces and effects that have just been created.
  SetNone();
}

void DropTessarScript::SetNone() {
  m_isOpen = false;
  // Cleared here because OpenFace leaves it alone. A token that showed a hero with a prism and is
  // reused without SetNone would play the prism effect for its next reward.
  m_nPrismCount = 0;
  m_face = Face::NONE;
  for (GameObject* o : {i_objHero, i_objItem, i_objOption, i_objBomb, i_objWeapon}) o->SetActive(false);
  // Switched apart from the hero face, since its own active flag would otherwise survive while the
  // parent is hidden.
  i_objPrism->SetActive(false);
  i_labelCount->SetText("");
  i_objCap->SetActive(true);
  for (GameObject* o : {i_objSuccess, i_objFail, i_objSelect, i_objPrismSuccess}) o->SetActive(false);
  i_labelPrismCount->gameObject().SetActive(false);
  for (GameObject* o : i_objWeaponSuccess) o->SetActive(false);
}

void DropTessarScript::OpenFace(Face face) {
  // Exactly one face group ends up active, as each is compared with the same value. Every setter
  // calls this first and fills in its details afterwards.
  m_isOpen = true;
  m_face = face;
  i_objCap->SetActive(false);
  i_objHero->SetActive(face == Face::HERO);
  i_objItem->SetActive(face == Face::ITEM);
  i_objOption->SetActive(face == Face::OPTION);
  i_objBomb->SetActive(face == Face::BOMB);
  i_objWeapon->SetActive(face == Face::WEAPON);
  // Empties the amount of the previous face. Hero, option card and bomb faces write no count of
  // their own, so the old one would stay visible; the other setters must write theirs after this
  // call.
  i_labelCount->SetText("");
}

void DropTessarScript::SetBomb() { OpenFace(Face::BOMB); }

void DropTessarScript::SetCurrency(const char* icon, int count) {
  OpenFace(Face::ITEM);
  CThumbnailManager::Instance().SetEtcThumb(i_spriteItemIcon, icon);
  // Has to follow the thumbnail change, because it takes the size from the sprite set at that
  // moment.
  i_spriteItemIcon->MakePixelPerfect();
  i_labelCount->SetText(Format("x{0}", count));
}

void DropTessarScript::SetGemTessar(int count) { SetCurrency("00_gem_icon", count); }
void DropTessarScript::SetCoinTessar(int count) { SetCurrency("00_coin_icon", count); }
void DropTessarScript::SetFPointTessar(int count) { SetCurrency("00_heart_icon", count); }

void DropTessarScript::SetHeroTessar(int heroId, bool isOpen, int prismCount) {
  OpenFace(Face::HERO);
  const auto* found = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  // Guards both against an id missing from the table and against an entry that holds no row.
  const HeroBaseInfo* row = found && *found ? found->get() : nullptr;
  // Without a table row the hero id itself stands in for the design id, the element falls back to
  // Properties::F and the rarity to 0, so the face still opens but shows no stars.
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHeroIcon, row ? row->nDesignId : heroId, 1);
  const Properties element = row ? row->nProperty : Properties::F;
  i_spriteHeroRing->SetSpriteName(CUtils::GetPropertyIconName(element, false));
  i_spriteHeroBG->SetSpriteName(CUtils::GetPropertyGuideName(element));
  const int rarity = row ? row->nRarity : 0;
  // isOpen governs only the row of stars; the portrait, ring and background are shown either way.
  i_gridHeroStar->gameObject().SetActive(isOpen);
  // Rarity 3 switches on stars 0, 1 and 2. A rarity above the array size of six shows six.
  for (std::size_t i = 0; i < i_spriteHeroStars.size(); ++i)
    i_spriteHeroStars[i]->gameObject().SetActive(static_cast<int>(i) < rarity);
  i_gridHeroStar->Reposition();
  // This hero carries a prism mark of exactly 1, whatever count the caller passed. The line must
  // come before the count is stored, so that the mark and the later success effect agree.
  if (heroId == 506) prismCount = 1;
  m_nPrismCount = prismCount;
  i_objPrism->SetActive(prismCount >= 1);
  if (prismCount >= 1) i_labelPrism->SetText(Format("+{0}", prismCount));
}

void DropTessarScript::SetItemTessar(const std::string& item, float bonusFactor) {
  OpenFace(Face::ITEM);
  // "12_3" with a factor of 1.5 shows item 12 and the count "x4".
  const auto [id, count] = SplitOnce(item, '_');
  CThumbnailManager::Instance().SetItemThumb(i_spriteItemIcon, CUtils::ParseInt(id));
  CUtils::ResizeSprite(*i_spriteItemIcon, 100, false);
  i_labelCount->SetText(CountText(bonusFactor, CUtils::ParseInt(count)));
}

void DropTessarScript::SetPieceTessar(const std::string& piece, float bonusFactor) {
  OpenFace(Face::ITEM);
  const auto [id, count] = SplitOnce(piece, '_');
  // The icon is a hero portrait on the item face, so a piece reports Face::ITEM and not
  // Face::HERO.
  CThumbnailManager::Instance().SetHeroThumb(i_spriteItemIcon, CUtils::GetHeroRealSpriteName(CUtils::ParseInt(id)), 1);
  i_labelCount->SetText(CountText(bonusFactor, CUtils::ParseInt(count)));
}

void DropTessarScript::SetWeaponTessar(const std::string& weapon, float bonusFactor, bool broadcast) {
  OpenFace(Face::WEAPON);
  // The count is split off first, then the grade: "7@3_2" becomes "7@3" and "2", then "7" and "3".
  const auto [idGrade, count] = SplitOnce(weapon, '_');
  const auto [id, grade] = SplitOnce(idGrade, '@');
  const int nId = CUtils::ParseInt(id);
  const int nGrade = CUtils::ParseInt(grade);
  // The second number in the sprite name is fixed at 99 and does not follow the grade; the grade
  // shows only in the edge frame.
  CThumbnailManager::Instance().SetEtcThumb(i_spriteWeaponIcon, Format("wp_{0}_{1}", nId, 99));
  // The drop code's grade field is the weapon's level.
  const tavrik::WeaponGrades rarity = tavrik::WeaponExtension::GradeOrNormal(nGrade, "reward token");
  i_spriteWeaponEdge->SetSpriteName(tavrik::WeaponExtension::IconFrameName(rarity));
  // Kept for ShowSuccessWeaponEffect, which uses it as an array index, so it has to stay within 0
  // to 3.
  m_nWeaponRarity = static_cast<int>(rarity);
  i_labelCount->SetText(CountText(bonusFactor, CUtils::ParseInt(count)));
  // Only rarity 3, the highest that has an effect here, is announced, and only if the caller asks
  // for it.
  if (broadcast && m_nWeaponRarity == 3) PostWorldNotice(Format("WEAPON_{0}_99", nId), "WEAPON_DUNGEON");
}

void DropTessarScript::SetOptionCardTessar(const std::string& card, bool broadcast) {
  OpenFace(Face::OPTION);
  // Drops the leading letter: "O15" gives card 15. The empty text is caught first because
  // substr(1) on an empty view throws std::out_of_range.
  const int id = card.empty() ? 0 : CUtils::ParseInt(std::string_view(card).substr(1));
  const OptionInfo* info = OptionCardFace::Find(id);
  // A temporary that only lends this token's widgets to the shared card drawing. info may be null
  // here when the id is unknown.
  OptionCardFace{i_spriteOptionBG,
                 i_spriteOptionIcon,
                 {i_spriteOptionStars.begin(), i_spriteOptionStars.end()},
                 i_gridOptionStar,
                 i_labelOptionLv}
      .Draw(id, info);
  // An unknown card counts as level 0 and so never reaches the notice threshold of 20.
  const int level = info ? info->nLevel : 0;
  if (broadcast && level >= 20) PostWorldNotice(std::to_string(id), "OPTIONCARD_STAGE");
}

void DropTessarScript::ShowSelectEffect() { i_objSelect->SetActive(true); }
void DropTessarScript::ShowFailEffect() { i_objFail->SetActive(true); }

void DropTessarScript::ShowSuccessEffect() {
  // Relies on the count stored by the last SetHeroTessar: 2 shows the prism effect with "+2",
  // while 0 shows the plain one. The two effects exclude each other within a call.
  if (m_nPrismCount >= 1) {
    i_objPrismSuccess->SetActive(true);
    i_labelPrismCount->gameObject().SetActive(true);
    i_labelPrismCount->SetText(Format("+{0}", m_nPrismCount));
  } else {
    i_objSuccess->SetActive(true);
  }
}

void DropTessarScript::SetEventMark(int type, int count) {
  if (type == 2) m_strMarkIcon = "icon_boost";
  else if (type == 1) m_strMarkIcon = "icon_event";
  // The event mark is gold, the boost mark green.
  i_labelPrismCount->SetColor(type == 1 ? Color::FromBytes(0xff, 0xd8, 0x6b) : Color::FromBytes(0x7a, 0xff, 0xc0));
  i_labelPrismCount->gameObject().SetActive(true);
  i_labelPrismCount->SetText(Format("x{0}", count));
}

void DropTessarScript::ShowSuccessWeaponEffect() {
  // Before any weapon face has been set the rarity is 0, which selects the first effect.
  i_objWeaponSuccess[static_cast<std::size_t>(m_nWeaponRarity)]->SetActive(true);
}
