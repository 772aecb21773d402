// The card's header icons (element, class, star row) and the collection page's where-to-get
// lines and its two reward rows (owning the hero, mastering it by fusion).
#include <array>

#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/pieces/GetInfoNavigator.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

namespace {

// One element's text key and its three sprite names, kept together so that label, icon, ring and
// background change as a set. The pointers refer to string literals and need no freeing.
struct ElementLook {
  const char* key;
  const char* icon;
  const char* ring;
  const char* background;
};

// The sprite numbers do not follow the order of the cases: W uses 03 and T uses 02. Z and any
// unlisted value get the "none" look.
ElementLook ElementOf(Properties p) {
  switch (p) {
    case Properties::F: return {"PROPERTY_F", "tessar_icon_attribute_fire", "tessar_ring_01", "tessar_bg_a_01"};
    case Properties::W: return {"PROPERTY_W", "tessar_icon_attribute_water", "tessar_ring_03", "tessar_bg_a_03"};
    case Properties::T: return {"PROPERTY_T", "tessar_icon_attribute_nature", "tessar_ring_02", "tessar_bg_a_02"};
    case Properties::K: return {"PROPERTY_K", "tessar_icon_attribute_dark", "tessar_ring_04", "tessar_bg_a_04"};
    case Properties::L: return {"PROPERTY_L", "tessar_icon_attribute_light", "tessar_ring_05", "tessar_bg_a_05"};
    default: return {"PROPERTY_Z", "tessar_icon_attribute_none", "tessar_ring_00", "tessar_bg_a_00"};
  }
}

// The class icon and its key; no key leaves the label as it was.
std::pair<const char*, const char*> UnitOf(UnitType t) {
  // Here too the numbers are out of letter order: B uses 03 and E uses 02, so an icon cannot be
  // worked out from the enum value.
  switch (t) {
    case UnitType::A: return {"UNIT_TYPE_A", "tessar_class_01"};
    case UnitType::B: return {"UNIT_TYPE_B", "tessar_class_03"};
    case UnitType::C: return {"UNIT_TYPE_C", "tessar_class_04"};
    case UnitType::D: return {"UNIT_TYPE_D", "tessar_class_05"};
    case UnitType::E: return {"UNIT_TYPE_E", "tessar_class_02"};
    case UnitType::P: return {"UNIT_TYPE_P", "tessar_class_06"};
    default: return {nullptr, "tessar_class_01"};
  }
}

// The fusion reward by design rarity 1 to 6.
constexpr std::array<int, 6> kFusionReward{2, 2, 6, 10, 20, 40};

// The collection page's where-to-get table; "H" and a hero id is the evolution line.
constexpr WhereToGetRow kGetInfoRows[] = {
    {"SECRET", "GETINFO_SECRET"},
    {"QUEST", "GETINFO_QUEST"},
    {"GACHA", nullptr},
    {"BLACK_MARKET", "GETINFO_BLACK_MARKET"},
    {"GUILD_SHOP", "GETINFO_GUILD_SHOP"},
    {"ARENA_SHOP", "GETINFO_ARENA_SHOP"},
    {"SKY_ARENA_SHOP", "GETINFO_SKY_ARENA_SHOP"},
    {"SANC_MARKET", "GETINFO_SANC_SHOP"},
    {"EVENT_SHOP", "GETINFO_EVENT_SHOP"},
    {"LOST_MODE", "GETINFO_LOST_MODE"},
    {"SANC_MODE", "GETINFO_SANC_MODE"},
};

// Both the table entry and the pointer stored in it can be missing, so both are tested. The result
// is borrowed from the game data and must not be deleted.
const HeroBaseInfo* DesignRow(int heroId) {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return row && *row ? row->get() : nullptr;
}

}  // namespace

void HeroDetailUI::SetPropertyIconSprite(Properties element) {
  const ElementLook look = ElementOf(element);
  i_labelProperty->SetText(Localization::Get(look.key));
  i_spriteProperty->SetSpriteName(look.icon);
  i_spriteGuideProperty->SetSpriteName(look.ring);
  i_spritePropertyBG->SetSpriteName(look.background);
  // Has to follow SetSpriteName, because the size is taken from the sprite now set.
  i_spriteProperty->MakePixelPerfect();
}

void HeroDetailUI::SetUnitIconSprite(UnitType type) {
  const auto [key, icon] = UnitOf(type);
  if (key) i_labelUnitType->SetText(Localization::Get(key));
  i_spriteUnitType->SetSpriteName(icon);
  i_spriteUnitType->MakePixelPerfect();
}

// Names the sprite for star i, counted from 0; an empty name means no star. With rarity 3, fusion
// 5 and a maximum of 6, stars 0 and 1 are star4, 2 to 4 are star3 and 5 is star2. With rarity 5
// and fusion 2, stars 0 and 1 are star3, 2 to 4 the plain star and 5 star2.
std::string HeroDetailUI::CardStarName(int rarity, int fusion, int skinCount, int maxStars, int i) {
  if (i >= maxStars) return {};
  std::string star, limit;
  if (i < fusion) {
    if (rarity < fusion && i < fusion - rarity) {
      star = "tessar_icon_star4";
      limit = "limit_star_blue";
    } else {
      star = "tessar_icon_star3";
      limit = "limit_star_red";
    }
  } else if (i < rarity) {
    star = "tessar_icon_star";
    limit = "limit_star_gold";
  } else {
    star = "tessar_icon_star2";
  }
  // The first skinCount stars use the limit art of their colour. A star2 slot has no limit name,
  // so it keeps its look even below skinCount.
  return !limit.empty() && i < skinCount ? limit : star;
}

void HeroDetailUI::SetRarityIconSprite() {
  const HeroInfo& h = m_heroInfo;
  for (int i = 0; i < static_cast<int>(i_spriteRarity.size()); ++i) {
    const std::string name = CardStarName(h.nRarity, h.nFusionCount, h.nSkinCount, h.nMaxEvolutionRarirty, i);
    i_spriteRarity[i]->gameObject().SetActive(!name.empty());
    if (!name.empty()) i_spriteRarity[i]->SetSpriteName(name);
  }
  // More stars get narrower cells so the row stays compact: a maximum of 5 gives 42 and 6 gives
  // 38. Reposition comes last, once visibility and width are both set.
  i_gridRarity->cellWidth = static_cast<float>(62 - 4 * h.nMaxEvolutionRarirty);
  i_gridRarity->Reposition();
}

std::string HeroDetailUI::GetInfoText(const std::string& t) {
  // "H12" names the hero of design row 12, and a missing row leaves the name blank. Any entry
  // starting with H is taken this way, so no key in kGetInfoRows may begin with that letter.
  if (t.starts_with("H")) {
    const HeroBaseInfo* row = DesignRow(tavrik::CommonExtension::ParseInt(t.substr(1)));
    return Format(Localization::Get("GETINFO_EVOLUTION"), row ? row->strName : std::string());
  }
  return WhereToGetText(t, kGetInfoRows);
}

// State 2 hides the reward and shows the complete mark. State 1 shows the reward at full strength
// with its effect; any other state shows it dimmed. Each path sets all three objects, so nothing
// remains from the hero shown before.
void HeroDetailUI::DrawRewardRow(int k, int state) {
  if (state == 2) {
    i_spriteReward[k]->gameObject().SetActive(false);
    i_objRewardEffect[k]->SetActive(false);
    i_spriteComplete[k]->SetActive(true);
    return;
  }
  i_spriteReward[k]->gameObject().SetActive(true);
  i_spriteComplete[k]->SetActive(false);
  i_objRewardEffect[k]->SetActive(state == 1);
  i_spriteReward[k]->SetAlpha(state == 1 ? 1.0f : 0.2f);
}

void HeroDetailUI::SetRewardStatus() {
  const HeroBaseInfo* row = DesignRow(m_heroInfo.nHeroId);
  // A hero without a design row shows no lines and no rewards.
  for (int i = 0; i < kGetInfoLines; ++i) {
    // A hero with fewer entries than lines yields empty strings for the rest, which hides those
    // lines.
    const std::string entry = row && i < static_cast<int>(row->strGetInfos.size()) ? row->strGetInfos[i] : "";
    i_objGetInfo[i]->SetActive(!entry.empty());
    if (!entry.empty()) i_labelGetInfo[i]->SetText(GetInfoText(entry));
  }
  for (GameObject* r : i_objReward) r->SetActive(row != nullptr);
  if (!row) return;
  i_labelRewardTitle[0]->SetText(Localization::Get("COLLECTION_HERO_GET"));
  i_labelRewardCount[0]->SetText(Format("x {0}", 1));
  DrawRewardRow(0, row->nGetStatus);
  // Must come after the loop that shows every reward row, which would otherwise bring the fusion
  // row back for a Z hero.
  i_objReward[1]->SetActive(m_heroInfo.nProperty != Properties::Z);
  i_labelRewardTitle[1]->SetText(Localization::Get("COLLECTION_HERO_FUSION"));
  // A design rarity outside the table has no fusion count: the count is hidden.
  const int r = row->nRarity;
  const bool known = r >= 1 && r <= static_cast<int>(kFusionReward.size());
  i_labelRewardCount[1]->gameObject().SetActive(known);
  // The table is read only for a known rarity, which keeps the index within range: rarity 4 reads
  // index 3 and gives "x 10".
  i_labelRewardCount[1]->SetText(known ? Format("x {0}", kFusionReward[static_cast<std::size_t>(r - 1)]) : "");
  // Also runs for a Z hero, but the row stays hidden, since DrawRewardRow never activates the row
  // object itself.
  DrawRewardRow(1, row->nFusionStatus);
}

}  // namespace heroes
