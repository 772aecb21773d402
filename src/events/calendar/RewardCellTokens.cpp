/*
 * Turns one RewardCellLook into a picture and a line of text. Build makes the plain icon, the
 * count label and the hero, option card and piece tokens once, all hidden; Apply then shows the
 * one that look.icon asks for and writes the count. Apply hides no picture, so a cell used again
 * needs HideAll before it. Hero and option ids are looked up in the game data tables, and an id
 * without a row leaves its token hidden and its description empty. DayRewardDescription works from
 * the look alone and touches no widget.
 */
#include "events/calendar/RewardCellTokens.h"

#include <algorithm>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {

CGameData& Data() { return CGameManager::Instance().GameData(); }

// Null stands both for an id the table lacks and for an entry that holds no row, so callers have
// one pointer to test.
const HeroBaseInfo* HeroRow(int id) {
  const auto* row = Data().dicHeroDesc.Find(id);
  return row && *row ? row->get() : nullptr;
}

const OptionInfo* OptionRow(int id) {
  const auto* row = Data().dicOptionData.Find(id);
  return row && *row ? row->get() : nullptr;
}

// Accepts null, so HideAll can run on a cell that lacks some of the tokens or was not built yet.
void SetActive(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

// Meant to run once per cell, because the star sprites are appended to their vectors. Pictures sit
// at depth + 1, badges and hero stars at depth + 2, the labels and the option stars at depth + 3,
// so text and stars stay above the art.
void RewardCellTokens::Build(GameObject& root, Vec3 iconPos, int iconSize, Vec3 countPos, int depth) {
  i_spriteReward = layerui::MakeSprite("Icon", &root, iconPos, iconSize, iconSize, "", Color::White(), depth + 1);
  // The label height follows the icon but never drops below 26: an icon of 100 gives 40, while one
  // of 60 would give 24 and gets 26.
  i_labelCount = layerui::MakeLabel("Count", &root, countPos, iconSize + 20, std::max(26, iconSize * 2 / 5), 20,
                                    depth + 3);
  i_labelCount->SetOverflow(Overflow::ShrinkContent);

  i_objHero = GameObject::Create("Hero", &root);
  i_objHero->transform().SetLocalPosition(iconPos);
  i_spriteHeroIcon = layerui::MakeSprite("HeroIcon", i_objHero, {0, 0, 0}, iconSize, iconSize, "", Color::White(),
                                         depth + 1);
  // The two badges are centred 12 units in from the upper corners: for an icon of 100 the unit
  // type lands at (-38, 38) and the guide at (38, 38).
  i_spriteUnitType = layerui::MakeSprite("UnitType", i_objHero, {-iconSize / 2.0f + 12, iconSize / 2.0f - 12, 0}, 22,
                                         22, "", Color::White(), depth + 2);
  i_spriteGuide = layerui::MakeSprite("Guide", i_objHero, {iconSize / 2.0f - 12, iconSize / 2.0f - 12, 0}, 22, 22, "",
                                      Color::White(), depth + 2);
  i_objOption = GameObject::Create("Option", &root);
  i_objOption->transform().SetLocalPosition(iconPos);
  i_spriteOptionFrame = layerui::MakeSprite("OptionFrame", i_objOption, {0, 0, 0}, iconSize, iconSize, "",
                                            Color::White(), depth + 1);
  i_spriteOptionIcon = layerui::MakeSprite("OptionIcon", i_objOption, {0, 0, 0}, iconSize - 12, iconSize - 12, "",
                                           Color::White(), depth + 2);
  i_labelOptionLv = layerui::MakeLabel("OptionLv", i_objOption, {0, iconSize / 2.0f - 10, 0}, iconSize, 20, 16,
                                       depth + 3);
  i_gridOptionRarity = GameObject::Create("OptionStars", i_objOption);
  i_gridOptionRarity->transform().SetLocalPosition({0, -iconSize / 2.0f + 8, 0});
  auto* grid = i_gridOptionRarity->AddComponent<Grid>();
  grid->cellWidth = 12;
  for (int i = 0; i < kStars; ++i) {
    // Hero stars have fixed places, from x = -30 to x = 30 in steps of 12, so a hero with fewer
    // than six keeps its row starting at the left.
    i_spriteRarity.push_back(layerui::MakeSprite("Star", i_objHero,
                                                 {-30.0f + 12.0f * static_cast<float>(i), -iconSize / 2.0f + 8, 0}, 12,
                                                 12, "team_thumb_star_gold", Color::White(), depth + 2));
    // Option stars all start at zero; the grid spreads them when Apply calls Reposition.
    i_spriteOptionRarity.push_back(layerui::MakeSprite("Star", i_gridOptionRarity, {0, 0, 0}, 12, 12,
                                                       "team_thumb_star_gold", Color::White(), depth + 3));
  }
  i_objPiece = GameObject::Create("Piece", &root);
  i_objPiece->transform().SetLocalPosition(iconPos);
  i_spritePieceIcon = layerui::MakeSprite("PieceIcon", i_objPiece, {0, 0, 0}, 56, 56, "", Color::White(), depth + 1);
  // These widgets are only looked at, so they are kept from taking touches themselves.
  for (Widget* w : {static_cast<Widget*>(i_spriteReward), static_cast<Widget*>(i_labelCount),
                    static_cast<Widget*>(i_spriteHeroIcon), static_cast<Widget*>(i_spriteOptionFrame),
                    static_cast<Widget*>(i_spriteOptionIcon), static_cast<Widget*>(i_spritePieceIcon)})
    w->SetTouchable(false);
  // Without this a new cell would show the icon and all three tokens on top of each other before
  // its first Apply.
  HideAll();
}

// The count label is not cleared here; its text stays until Apply writes a new one.
void RewardCellTokens::HideAll() {
  SetActive(i_objHero, false);
  SetActive(i_objOption, false);
  SetActive(i_objPiece, false);
  if (i_spriteReward) i_spriteReward->gameObject().SetActive(false);
}

void RewardCellTokens::Apply(const RewardCellLook& look) {
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  // Tells whether there is an icon to fill, so the cases below never hand a null sprite to the
  // thumbnail manager.
  auto showIcon = [&] {
    if (!i_spriteReward) return false;
    i_spriteReward->gameObject().SetActive(true);
    return true;
  };
  switch (look.icon) {
    case RewardCellIcon::NONE: break;
    case RewardCellIcon::KEEP: showIcon(); break;
    case RewardCellIcon::ETC:
      if (showIcon()) {
        thumbs.SetEtcThumb(i_spriteReward, look.etcIcon);
        // The size is set after the thumbnail, so that it is the new sprite that gets fitted to
        // look.size.
        CUtils::ResizeSprite(*i_spriteReward, look.size, false);
      }
      break;
    case RewardCellIcon::ITEM:
      if (showIcon()) {
        thumbs.SetItemThumb(i_spriteReward, look.id);
        CUtils::ResizeSprite(*i_spriteReward, look.size, false);
      }
      break;
    case RewardCellIcon::PIECE:
      // No table row is required here, unlike the option and hero cases: the sprite name is worked
      // out from the id alone.
      if (i_objPiece && i_spritePieceIcon) {
        i_objPiece->SetActive(true);
        thumbs.SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(look.id), 0);
        // The order matters: the sprite first takes its native size and is then brought to
        // look.size. The other way round the native size would win.
        i_spritePieceIcon->MakePixelPerfect();
        CUtils::ResizeSprite(*i_spritePieceIcon, look.size, false);
      }
      break;
    case RewardCellIcon::OPTION:
      // Only the token's root is tested, because Build makes its inner parts together with it.
      if (const OptionInfo* card = OptionRow(look.id); card && i_objOption) {
        i_objOption->SetActive(true);
        i_spriteOptionFrame->SetSpriteName(CUtils::GetOptionIconCoverBg(look.id));
        thumbs.SetOptionThumb(i_spriteOptionIcon, look.id);
        i_labelOptionLv->SetText(CUtils::GetOptionLevel(*card));
        for (int i = 0; i < static_cast<int>(i_spriteOptionRarity.size()); ++i) {
          Sprite* star = i_spriteOptionRarity[static_cast<std::size_t>(i)];
          // The rarity sets how many stars show, and levels from 21 up turn them red from the
          // left. A card of rarity 5 and level 23 shows five stars, the first three red and two
          // gold; at level 20 all five are gold.
          star->gameObject().SetActive(i < card->nRarity);
          star->SetSpriteName(card->nLevel >= 21 && i < card->nLevel - 20 ? "team_thumb_star_red"
                                                                          : "team_thumb_star_gold");
        }
        // Runs after the loop so the grid lays out the final set of shown stars.
        if (auto* grid = i_gridOptionRarity->GetComponent<Grid>()) grid->Reposition();
      }
      break;
    case RewardCellIcon::HERO:
      if (const HeroBaseInfo* hero = HeroRow(look.id); hero && i_objHero) {
        i_objHero->SetActive(true);
        // The picture goes by the row's design id, which need not equal the hero id in the look.
        thumbs.SetHeroThumb(i_spriteHeroIcon, hero->nDesignId, 0);
        i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(hero->nUnitType));
        i_spriteUnitType->MakePixelPerfect();
        for (int i = 0; i < static_cast<int>(i_spriteRarity.size()); ++i) {
          Sprite* star = i_spriteRarity[static_cast<std::size_t>(i)];
          // Stars show up to the highest rarity the hero can evolve to, and those it already has
          // are gold. A hero of rarity 4 that can reach 6 shows four gold and two clear stars.
          star->gameObject().SetActive(i < hero->nMaxEvolutionRarirty);
          star->SetSpriteName(i < hero->nRarity ? "team_thumb_star_gold" : "team_thumb_star_clear");
        }
        i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(hero->nProperty));
      }
      break;
  }
  // A look without a count keeps the label's present text, whatever wrote it.
  if (look.hasCount && i_labelCount) i_labelCount->SetText(look.count);
  // A code no rule reads leaves the cell empty: no count from a reused cell's earlier reward.
  if (look.rule == RewardCellRule::OTHER && i_labelCount) i_labelCount->SetText("");
}

// The result is empty for GACHA, OP_EXACT and OTHER, which fall to the default case, and for an
// option or hero id without a table row.
std::string DayRewardDescription(const RewardCellLook& look) {
  auto item = [](const std::string& what, const std::string& n) {
    return Format(Localization::Get("PURCHASE_REWARD_ITEM"), what, n);
  };
  switch (look.rule) {
    case RewardCellRule::COIN: return item(Localization::Get("COIN"), look.amount);
    case RewardCellRule::GEM: return item(Localization::Get("GEM"), look.amount);
    case RewardCellRule::STAMINA: return item(Localization::Get("STAMINA"), look.amount);
    case RewardCellRule::JGACHA: return Localization::Get("GACHA_PIECE");
    case RewardCellRule::RGACHA: return Localization::Get("GACHA_PIECE_RARE");
    case RewardCellRule::EGACHA: return Localization::Get("GACHA_PIECE_EVENT");
    case RewardCellRule::PIECE:
      // Two formats are nested: the hero's name goes into the piece text, and that text then takes
      // the place of the item name beside the amount.
      return item(Format(Localization::Get("PURCHASE_REWARD_PIECE"),
                         Localization::Get(Format("HERO_NAME_{0}", look.id))),
                  look.amount);
    case RewardCellRule::OP_PACK: return Localization::Get("RECOMMEND_OPTIONCARD");
    case RewardCellRule::OPTION: {
      const OptionInfo* card = OptionRow(look.id);
      if (!card) return {};
      return Format(Localization::Get("PURCHASE_REWARD_OPTION"), card->nLevel,
                    CUtils::GetOptionNameWithoutLevel(look.id));
    }
    case RewardCellRule::ITEM:
      // These two heads have whole sentences of their own and quote no amount. Any other head
      // becomes part of a text key, so "P12" reads ITEM_TITLE_P12.
      if (look.head == "P96") return Localization::Get("HERO_GIFT_PREMIUM_5STAR");
      if (look.head == "P99") return Localization::Get("HERO_GIFT_PREMIUM_4STAR");
      return item(Localization::Get(Format("ITEM_TITLE_{0}", look.head)), look.amount);
    case RewardCellRule::HERO: {
      const HeroBaseInfo* hero = HeroRow(look.id);
      if (!hero) return {};
      return Format(Localization::Get("PURCHASE_REWARD_HERO"), hero->nRarity,
                    Localization::Get(Format("HERO_NAME_{0}", look.id)));
    }
    default: return {};
  }
}

}  // namespace events
