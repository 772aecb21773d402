/*
 * Turns the account's heroes, the design tables and reward keys into what screens draw: hero
 * records, equipped weapons, skeletons, and icons with counts. A reward key goes through two
 * stages: word keys such as "OP_13" or "STAMINA" are tried first, and a key they do not claim is
 * chosen by its first letter. Nothing is kept between calls; the data is read from the shared
 * managers each time. The reference-returning look-ups throw on a missing hero, while the weapon
 * and skeleton readers return an empty result that the caller must test.
 */
#include "gameui/CommonExtensionGame.h"

#include <stdexcept>
#include <string>

#include "core/assets/ASSETPATH.h"
#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CThumbnailManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/figures/HeroFigure.h"

namespace tavrik {

// ===== Equipped weapon =====

bool WeaponEquippedModel::IsEmptyOrNull(std::string_view text) {
  return text.empty() || text.find('@') == std::string_view::npos;
}

std::optional<WeaponEquippedModel> WeaponEquippedModel::Parse(std::string_view text) {
  if (IsEmptyOrNull(text)) return std::nullopt;
  const std::vector<std::string> parts = CommonExtension::Split(text, '@');
  if (parts.size() < 5) {
    engine::log::Warning("weapon", "malformed weapon text '" + std::string(text) + "': no weapon");
    return std::nullopt;
  }
  WeaponEquippedModel m;
  m.level = CommonExtension::ParseInt(parts[0]);
  m.mainType = CommonExtension::ParseInt(parts[1]);
  m.mainValue = CommonExtension::ParseInt(parts[2]);
  m.subType = CommonExtension::ParseInt(parts[3]);
  m.subValue = CommonExtension::ParseFloat(parts[4]);
  return m;
}

// The result is a separate record: changing it does not alter the hero's stored weapon text.
UniqueWeapon WeaponEquippedModel::ToUniqueWeapon(int heroId) const {
  UniqueWeapon w;
  w.nId = -1;
  w.nHeroId = heroId;
  w.nLevel = level;
  w.nMainType = mainType;
  w.nMainStat = mainValue;
  w.nSubType = subType;
  w.fSubStat = subValue;
  w.isView = true;
  return w;
}

// ===== Hero look-ups =====

MyHeroInfo& CommonExtensionGame::GetMyHeroInfo(int heroId) {
  // The match is on the hero id inside the record, not on the map's key, so the list is walked
  // instead of looked up. The returned reference points into the account's own list, so a write
  // through it changes the account.
  for (auto& [id, hero] : CUserData::Instance().userInfoData.heroList)
    if (hero.nHeroId == heroId) return hero;
  throw std::out_of_range("GetMyHeroInfo: the account owns no hero " + std::to_string(heroId));
}

const HeroBaseInfo& CommonExtensionGame::GetHeroBaseInfo(int heroNo) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroNo);
  // A missing key and an entry that holds a null pointer both count as no row, so the double
  // dereference below always has an object.
  if (!row || !*row) throw std::out_of_range("GetHeroBaseInfo: no hero row " + std::to_string(heroNo));
  return **row;
}

HeroInfo CommonExtensionGame::GetHeroInfo(int heroNo) {
  // The arguments stand in the same positions as in PvpOpponentOf: level 1, fusion 0, skin 0,
  // image 1, active and leader skill 1, then four options at 0 and the three extra values.
  return CGameManager::Instance().GenerateHeroInfoData(heroNo, 1, 0, 0, 1, 1, 1, true, 0, 0, 0, 0, 0, "", 0);
}

std::optional<WeaponEquippedModel> CommonExtensionGame::GetHeroEquippedWeapon(const MyHeroInfo& hero) {
  return WeaponEquippedModel::Parse(hero.strSubStat2);
}

std::shared_ptr<const engine::figure::SkeletonData> CommonExtensionGame::LoadHeroSkeletonData(int heroNo) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroNo);
  // Unlike GetHeroBaseInfo, a missing row is logged and answered with null, so a screen can go on
  // without the figure.
  if (!row || !*row) {
    engine::log::Warning("hero skeleton", "no hero row " + std::to_string(heroNo));
    return nullptr;
  }
  return herofigure::LoadSkeleton(CUtils::GetHeroSkeletonId(**row), ASSETPATH::HERO_ASSET, "hero skeleton");
}

void CommonExtensionGame::SetHeroIcon(engine::ui::Sprite* sprite, const HeroBaseInfo& row) {
  CThumbnailManager::Instance().SetHeroThumb(sprite, row.nDesignId, 1);
}

// ===== Reward icons =====

namespace {

void ShowCount(engine::ui::Label* label, std::string_view format, std::int64_t count) {
  if (label) label->SetText(engine::ui::Format(format, count));
}

void HideCount(engine::ui::Label* label) {
  if (label) label->gameObject().SetActive(false);
}

}  // namespace

bool CommonExtensionGame::TrySetRewardThumbAndNumString(std::string_view key, std::int64_t count,
                                                        engine::ui::Sprite* icon, engine::ui::Label* label) {
  const std::vector<std::string> parts = Split(key, '_');
  std::string_view format;
  // Only a key of exactly two parts is read as word and number. "OP_1_2" has three parts, matches
  // neither whole-word key below and is refused.
  if (parts.size() == 2) {
    const int number = ParseInt(parts[1]);
    const std::string& word = parts[0];
    if (word == "GACHA") SetGachaThumb(number, icon);
    else if (word == "JGACHA") SetJGachaThumb(number, icon);
    else if (word == "RGACHA") SetRGachaThumb(number, icon);
    else if (word == "OP") SetOptionCardPackThumb(number, icon);
    else return false;
    format = "x{0:N0}";
  } else if (key == "STAMINA") {
    SetThumbEtc(icon, "00_stam_icon");
    format = "x{0:N0}";
  } else if (key == "INVEN") {
    SetThumbEtc(icon, "item_inven");
    format = "+{0:N0}";
  } else {
    // The refusal comes before the icon or the label is touched, which lets SetRewardThumbAndNum
    // go on to its letter keys.
    return false;
  }
  if (count > 1) ShowCount(label, format, count);
  else HideCount(label);
  return true;
}

void CommonExtensionGame::SetRewardThumbAndNum(std::string_view key, std::int64_t count, engine::ui::Sprite* icon,
                                               engine::ui::Label* label) {
  // Word keys must be tried first: "GACHA_37" also begins with "G" and would otherwise get the gem
  // icon.
  if (TrySetRewardThumbAndNumString(key, count, icon, label)) return;
  // Calling front() on an empty view is undefined, so an empty key is given '\0', which matches no
  // letter and ends in the disabled icon.
  const char first = key.empty() ? '\0' : key.front();
  if (first == 'P') SetThumbItem(icon, CUtils::ParseInt(key.substr(1)));
  else if (first == 'G') SetThumbEtc(icon, "00_gem_icon");
  else if (first == 'C') SetThumbEtc(icon, "00_coin_icon");
  else if (icon) icon->SetEnabled(false);
  // Here only a count of exactly 1 is hidden, whereas the word keys hide 1 and anything below it.
  if (count == 1) HideCount(label);
  else ShowCount(label, "x{0:N0}", count);
}

void CommonExtensionGame::SetGachaThumb(int number, engine::ui::Sprite* icon) {
  switch (number) {
    case 3:
    case 5: SetThumbItem(icon, 95); return;
    case 6:
    case 27: SetThumbItem(icon, 99); return;
    case 28:
    case 29: SetThumbItem(icon, 96); return;
    case 32: SetThumbItem(icon, 100); return;
    case 34: SetThumbItem(icon, 501); return;
    case 35: SetThumbEtc(icon, "u2"); return;
    case 36: SetThumbItem(icon, 502); return;
    case 37: SetThumbEtc(icon, "gacha_bless"); return;
    case 39: SetThumbEtc(icon, "gacha_forest"); return;
    case 40: SetThumbEtc(icon, "gacha_demonoid"); return;
    case 126: SetThumbItem(icon, 126); return;
    default: break;
  }
  // 128 to 132 take the first picture and 133 to 137 the second. 127 and 138 lie outside the range
  // and get the hero icon, like any number not listed.
  if (number >= 128 && number <= 137) {
    SetThumbEtc(icon, number <= 132 ? "00_col_gg" : "00_col_bb");
    // Width 110, the height keeping the sprite's proportions.
    if (icon) CUtils::ResizeSprite(*icon, 110, false);
    return;
  }
  SetThumbEtc(icon, "00_hero_icon");
}

void CommonExtensionGame::SetJGachaThumb(int number, engine::ui::Sprite* icon) {
  // Only 10 and 50 have pictures of their own; any other number, such as 5, shows the plain piece.
  SetThumbEtc(icon, number == 10 ? "item_piece_10" : number == 50 ? "item_piece_50" : "item_piece");
}

void CommonExtensionGame::SetRGachaThumb(int number, engine::ui::Sprite* icon) {
  SetThumbEtc(icon, number == 10 ? "item_piece_rare_10" : number == 50 ? "item_piece_rare_50" : "item_piece_rare");
}

void CommonExtensionGame::SetOptionCardPackThumb(int number, engine::ui::Sprite* icon) {
  // This name stays for numbers the switch does not list, so an unknown pack still gets a picture.
  const char* name = "item_cardpack";
  switch (number) {
    case 13:
    case 101: name = "item_cardpack46"; break;
    case 19: name = "item_cardpack15"; break;
    case 102: name = "item_cardpack_p"; break;
    case 103: name = "item_cardpack_p56"; break;
    default: break;
  }
  SetThumbEtc(icon, name);
}

}  // namespace tavrik
