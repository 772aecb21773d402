/*
 * Turns a reward code into one visible picture group of a small cell. MakeCell builds all groups
 * once, and SetDropInfo then clears the cell, picks a group by the code's prefix and hands over to
 * that group's setter. The setters switch on their own group without clearing the others, so
 * calling one directly needs SetDim first. The same cell can be filled again and again, because
 * groups are only switched on and off.
 */
#include "heroes/cell/RewardHeroButton.h"

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/application/Log.h"
#include "gameui/weapons/WeaponExtension.h"

using engine::Color;
using engine::GameObject;

namespace heroes {

namespace {
constexpr int kRewardHeroButtonStarSlots = 7;
// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

// The groups lie on top of each other around the cell's centre, which works because SetDropInfo
// shows one at a time. The engine's object tree holds the cell; the caller gets a plain pointer.
RewardHeroButton* RewardHeroButton::MakeCell(GameObject& parent) {
  GameObject* root = GameObject::Create("RewardHeroButton", &parent);
  auto* c = root->AddComponent<RewardHeroButton>();
  c->i_objBG = &layerui::MakeSprite("BG", root, {0, 0, 0}, 110, 110, "reward_bg", Color::White(), 1)->gameObject();
  GameObject* hero = GameObject::Create("Hero", root);
  c->i_objHero = hero;
  c->i_spriteGuide = layerui::MakeSprite("Guide", hero, {0, 0, 0}, 104, 104, "", Color::White(), 2);
  c->i_spriteHeroIcon = layerui::MakeSprite("Icon", hero, {-5, 0, 0}, 100, 100, "", Color::White(), 3);
  c->i_spriteUnitType = layerui::MakeSprite("UnitType", hero, {-40, 40, 0}, 24, 24, "", Color::White(), 4);
  // The stars stand 15 units apart from x = -45 to x = 45, so the fourth of the seven is at 0.
  for (int i = 0; i < kRewardHeroButtonStarSlots; ++i)
    c->i_spriteRarity.push_back(layerui::MakeSprite("Star", hero, {-45.0f + 15.0f * static_cast<float>(i), -40, 0}, 14,
                                                    14, "team_thumb_star_gold", Color::White(), 5));
  GameObject* piece = GameObject::Create("Piece", root);
  c->i_objPiece = piece;
  c->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", piece, {0, 0, 0}, 80, 80, "", Color::White(), 3);
  GameObject* item = GameObject::Create("Item", root);
  c->i_objItem = item;
  c->i_spriteItemIcon = layerui::MakeSprite("ItemIcon", item, {0, 0, 0}, 90, 90, "", Color::White(), 3);
  GameObject* option = GameObject::Create("OptionCard", root);
  c->i_objOptionCard = option;
  c->i_spriteOption = layerui::MakeSprite("OptionCover", option, {0, 0, 0}, 100, 100, "", Color::White(), 2);
  c->i_spriteOptionIcon = layerui::MakeSprite("OptionIcon", option, {0, 0, 0}, 80, 80, "", Color::White(), 3);
  // A new cell stays empty until its first SetDropInfo.
  c->SetDim();
  return c;
}

// Switches off the groups' parent objects only. Sprite names, grey state and the single stars keep
// their last values, and the setters overwrite what they need.
void RewardHeroButton::SetDim() {
  for (auto* o : {&i_objBG, &i_objHero, &i_objPiece, &i_objItem, &i_objOptionCard})
    if (GameObject* g = o->Get()) g->SetActive(false);
}

// The letter prefixes are tried before the number, so only a code without a known prefix is read
// as a hero id. "J105" goes to SetPiece as hero 105, while "105" shows the hero itself if the hero
// table has it. The enabled flag matters for pieces alone.
void RewardHeroButton::SetDropInfo(const std::string& reward, bool enabled) {
  SetDim();
  i_objBG->SetActive(true);
  if (StartsWith(reward, "J")) {
    SetPiece(reward, enabled);
  } else if (StartsWith(reward, "O")) {
    SetOptionCard(reward);
  } else if (StartsWith(reward, "EXP") || StartsWith(reward, "P") || StartsWith(reward, "C") ||
             StartsWith(reward, "W")) {
    // SetItem tests these four prefixes again to choose the icon, so a new item prefix has to be
    // added in both places.
    SetItem(reward);
  } else if (const int id = CUtils::ParseInt(reward);
             id != 0 && CGameManager::Instance().GameData().dicHeroDesc.Find(id)) {
    SetHeroInfo(id);
  } else {
    // Takes back the background switched on above, so an unknown code shows nothing at all.
    SetDim();
  }
}

// The text must hold at least the prefix letter, because substr(1) throws on an empty view.
// SetDropInfo ensures this by testing the prefix first.
void RewardHeroButton::SetPiece(const std::string& reward, bool enabled) {
  i_objPiece->SetActive(true);
  const int heroId = CUtils::ParseInt(std::string_view(reward).substr(1));
  CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(heroId), 1);
  // Set on each fill, so a cell that showed a locked piece loses its grey when it is used again
  // for an enabled one.
  i_spritePieceIcon->SetGrey(!enabled);
}

// The cover and the icon both come from the table row's nId. The group is switched on before the
// lookup, which is why a missing row still shows something.
void RewardHeroButton::SetOptionCard(const std::string& reward) {
  i_objOptionCard->SetActive(true);
  const int id = CUtils::ParseInt(std::string_view(reward).substr(1));
  const auto* row = CGameManager::Instance().GameData().dicOptionData.Find(id);
  if (!row || !*row) return;  // a card the table lacks shows its empty cover
  CThumbnailManager::Instance().SetEtcThumb(i_spriteOption, CUtils::GetOptionIconCoverBg((*row)->nId));
  CThumbnailManager::Instance().SetOptionThumb(i_spriteOptionIcon, (*row)->nId);
}

// Chooses the icon first and shows the group only if the code was understood. For "P12" the number
// after the letter, 12, picks the item thumbnail; "EXP" and "C" have fixed icons, so what follows
// them is ignored here.
void RewardHeroButton::SetItem(const std::string& reward) {
  bool known = true;
  if (StartsWith(reward, "EXP")) CThumbnailManager::Instance().SetEtcThumb(i_spriteItemIcon, "00_exp_icon");
  else if (StartsWith(reward, "C")) CThumbnailManager::Instance().SetEtcThumb(i_spriteItemIcon, "00_coin_icon");
  else if (StartsWith(reward, "P"))
    CThumbnailManager::Instance().SetItemThumb(i_spriteItemIcon, CUtils::ParseInt(std::string_view(reward).substr(1)));
  else if (StartsWith(reward, "W")) {
    // A weapon code names the hero and level: the hero's plain weapon icon.
    const auto weapon = WeaponRewardCode::Parse(reward);
    // Parse returns either a weapon or an error text. The error is logged and the cell is emptied.
    if (weapon) {
      CThumbnailManager::Instance().SetEtcThumb(i_spriteItemIcon,
                                                tavrik::WeaponExtension::IconName(weapon->ToDisplayWeapon()));
    } else {
      engine::log::Warning("reward cell", weapon.error());
      known = false;
    }
  } else known = false;
  if (known) i_objItem->SetActive(true);
  else SetDim();  // an unreadable code leaves the cell empty
  CUtils::ResizeSprite(*i_spriteItemIcon, 100, false);
}

// An id without a table row returns before anything is switched on, so the cell keeps the state it
// had.
void RewardHeroButton::SetHeroInfo(int heroId) {
  const auto* entry = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  if (!entry || !*entry) return;
  const HeroBaseInfo& row = **entry;
  i_objHero->SetActive(true);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHeroIcon, row.nDesignId, 1);
  i_spriteHeroIcon->transform().SetLocalPosition({-5, 0, 0});
  i_spriteHeroIcon->SetSize(100, 100);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(row.nUnitType));
  // The star count comes from the hero's table row, not from an owned hero.
  StarRow::SetStars(i_spriteRarity, CUtils::GetStarFigures(row, 0), StarRule::Design());
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(row.nProperty));
}

// Takes the first active group in this order, so the answer is clear only while one group at most
// is on. The background does not count as content.
std::string RewardHeroButton::shown() const {
  if (i_objHero->activeSelf()) return "hero";
  if (i_objPiece->activeSelf()) return "piece";
  if (i_objItem->activeSelf()) return "item";
  if (i_objOptionCard->activeSelf()) return "option";
  return "";
}

bool RewardHeroButton::backgroundShown() const { return i_objBG->activeSelf(); }

// Looks at each star's own switch, not at the hero group's. After a SetDim the list can therefore
// still name the last hero's stars; ask shown() first.
std::vector<std::string> RewardHeroButton::stars() const {
  std::vector<std::string> out;
  for (auto* s : i_spriteRarity)
    if (s->gameObject().activeSelf()) out.push_back(s->spriteName());
  return out;
}

}  // namespace heroes
