/*
 * Draws a reward code as one of four pictures with an optional count. Make builds all parts hidden
 * and has to come first, since the other methods use the widget pointers unchecked. Set reads the
 * code by Rules, fills the matching part and lets ShowPart hide the other three. The count label
 * belongs to the root and not to a part, so each kind that is shown must write it. The object
 * holds plain pointers, so a copy drives the same widgets.
 */
#include "guild/quests/GuildQuestReward.h"

#include <array>

#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/widgets/StarRow.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;

namespace guild {
namespace {
constexpr int kStars = 7;
}  // namespace

std::span<const RewardCodeRule> GuildQuestReward::Rules() {
  // The words come ahead of the letters they start with, so a first-match reading does not take
  // "GACHA" for gems or "JGACHA" for a hero piece. They map to NONE, which Set refuses. The array
  // is static because the returned span only points into it.
  static constexpr std::array<RewardCodeRule, 9> kRules = {{
      {"JGACHA", RewardKind::NONE},
      {"GACHA", RewardKind::NONE},
      {"EXP", RewardKind::NONE},
      {"H", RewardKind::HERO},
      {"C", RewardKind::COIN},
      {"G", RewardKind::GEM},
      {"F", RewardKind::FRIENDSHIP},
      {"J", RewardKind::HERO_PIECE},
      {"P", RewardKind::ITEM},
  }};
  return kRules;
}

GuildQuestReward GuildQuestReward::Make(const char* name, GameObject* parent, engine::Vec3 pos, int depth) {
  GuildQuestReward r;
  r.root = GameObject::Create(name, parent);
  r.root->transform().SetLocalPosition(pos);
  layerui::MakeSprite("Frame", r.root, {0, 0, 0}, 110, 110, "reward_frame", Color::FromBytes(0x2a, 0x30, 0x44), depth);
  // Each part gets its own object with the icon beneath it, so switching that object also switches
  // whatever is added to it later, such as the hero's stars and type icon.
  auto part = [&](const char* partName, engine::ui::Sprite** icon, const char* sprite) {
    GameObject* o = GameObject::Create(partName, r.root);
    *icon = layerui::MakeSprite("Icon", o, {0, 6, 0}, 84, 84, sprite, Color::White(), depth + 1);
    o->SetActive(false);
    return o;
  };
  r.objItem = part("Item", &r.spriteItem, "item_thumbnail_01");
  r.objPiece = part("Piece", &r.spritePiece, "hero_piece");
  r.objMisc = part("Misc", &r.spriteMisc, "00_coin_icon");
  r.objHero = part("Hero", &r.spriteHero, "hero_thumb");
  r.spriteUnitType = layerui::MakeSprite("UnitType", r.objHero, {-38, 38, 0}, 28, 28, "unit_icon", Color::White(),
                                         depth + 2);
  r.spriteGuide = layerui::MakeSprite("Guide", r.objHero, {38, 38, 0}, 26, 26, "property_guide", Color::White(),
                                      depth + 2);
  // Seven stars, 14 apart and 14 wide, run from x -42 to 42 and so stay centred on the cell; star
  // 3 sits at 0.
  for (int i = 0; i < kStars; ++i)
    r.stars.push_back(layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), r.objHero,
                                          {-42.0f + 14.0f * static_cast<float>(i), -42, 0}, 14, 14,
                                          "team_thumb_star_gold", Color::White(), depth + 2));
  r.labelCount = layerui::MakeLabel("Count", r.root, {0, -44, 0}, 104, 26, 20, depth + 3);
  r.labelCount->SetOverflow(engine::ui::Overflow::ShrinkContent);
  return r;
}

void GuildQuestReward::ShowPart(GameObject* part) {
  // Passing one part turns it on and the others off in a single pass, so a cell that is filled
  // again never shows two.
  for (GameObject* o : {objItem, objPiece, objMisc, objHero}) o->SetActive(o == part);
}

bool GuildQuestReward::Set(const std::string& code) {
  const RewardCode c = RewardCode::Parse(code, Rules());
  CThumbnailManager& thumbs = CThumbnailManager::Instance();
  switch (c.kind) {
    case RewardKind::HERO: {
      const auto* entry = CGameManager::Instance().GameData().dicHeroDesc.Find(static_cast<int>(c.id));
      // Checked before ShowPart, so an unknown hero id leaves the earlier picture and count in
      // place. Both a missing entry and an empty one are refused.
      if (!entry || !*entry) return false;
      const HeroBaseInfo& row = **entry;
      ShowPart(objHero);
      thumbs.SetHeroThumb(spriteHero, row.nDesignId, 1);
      spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(row.nUnitType));
      spriteUnitType->MakePixelPerfect();
      StarRow::SetStars(stars, CUtils::GetStarFigures(row, 0), StarRule::Design());
      spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(row.nProperty));
      // A hero has no count, and the label is shared, so a text such as "x50" from an earlier coin
      // reward must be cleared.
      labelCount->SetText("");
      return true;
    }
    case RewardKind::COIN:
    case RewardKind::GEM:
    case RewardKind::FRIENDSHIP: {
      static constexpr const char* kIcons[] = {"00_coin_icon", "00_gem_icon", "00_heart_icon"};
      // The index follows the order of kIcons: coins 0, gems 1, and friendship, the only kind left
      // in this case, 2.
      const int i = c.kind == RewardKind::COIN ? 0 : c.kind == RewardKind::GEM ? 1 : 2;
      ShowPart(objMisc);
      thumbs.SetEtcThumb(spriteMisc, kIcons[i]);
      spriteMisc->MakePixelPerfect();
      labelCount->SetText(Format("x{0}", c.count));
      return true;
    }
    case RewardKind::HERO_PIECE:
      ShowPart(objPiece);
      // The id is a hero's here as well, but it is turned into a sprite name directly, without the
      // table lookup that can make the HERO case fail.
      thumbs.SetHeroThumb(spritePiece, CUtils::GetHeroRealSpriteName(static_cast<int>(c.id)), 1);
      labelCount->SetText(Format("x{0}", c.count));
      return true;
    case RewardKind::ITEM:
      ShowPart(objItem);
      thumbs.SetItemThumb(spriteItem, static_cast<int>(c.id));
      labelCount->SetText(Format("x{0}", c.count));
      return true;
    // Reached for NONE and any kind not listed above, before anything in the cell has been
    // touched.
    default: return false;
  }
}

// Reads the parts' own switches, of which ShowPart leaves at most one on, so the order of the
// tests does not matter.
std::string GuildQuestReward::shown() const {
  if (objHero->activeSelf()) return "hero";
  if (objPiece->activeSelf()) return "piece";
  if (objMisc->activeSelf()) return "misc";
  if (objItem->activeSelf()) return "item";
  return "";
}

}  // namespace guild
