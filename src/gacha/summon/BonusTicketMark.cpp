/*
 * Finds the player's active bonus-ticket event for a gacha and turns its text into an icon and a
 * label on the mark. ShowBonusTicketMark runs the whole path: FindBonusTicket picks the record,
 * DecodeBonusTicket reads its text by the screen's tables, and the thumbnail manager draws the
 * icon. Decoding touches no widget.
 */
#include "gacha/summon/BonusTicketMark.h"

#include <span>

#include "core/assets/CThumbnailManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/RewardCode.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace gacha {
namespace {

// The icon of a bonus draw, by the gacha number after "GACHA_": an item's thumbnail or a named icon.
struct DrawIcon {
  std::int64_t gacha;
  int itemId;
  // When empty, the icon comes from itemId; rows that set a name leave itemId at 0.
  std::string_view named;
};
constexpr DrawIcon kDrawIcons[] = {
    {5, 95, {}},
    {3, 95, {}},
    {32, 100, {}},
    {6, 99, {}},
    {27, 99, {}},
    {28, 96, {}},
    {126, 126, {}},
    {34, 501, {}},
    {36, 502, {}},
    {37, 0, "gacha_bless"},
    {39, 0, "gacha_forest"},
    {40, 0, "gacha_demonoid"},
};

// The icon of an option-card pack, by the pack kind after "OP_"; a kind not listed shows the plain pack.
struct PackIcon {
  // Compared whole with the text after "OP_", so "13" does not match "130".
  std::string_view kind;
  std::string_view icon;
};
constexpr PackIcon kPackIcons[] = {
    {"102", "item_cardpack_p"}, {"103", "item_cardpack_p56"}, {"13", "item_cardpack46"},
    {"101", "item_cardpack46"}, {"19", "item_cardpack15"},
};
// The detail page shows pack 101 as the plain pack.
constexpr PackIcon kDetailPackIcons[] = {
    {"102", "item_cardpack_p"},
    {"103", "item_cardpack_p56"},
    {"13", "item_cardpack46"},
    {"19", "item_cardpack15"},
};
constexpr std::string_view kPlainPack = "item_cardpack";

// Views of the constant tables above, so copies stay valid for the whole run.
struct ScreenRules {
  std::span<const DrawIcon> draws;
  std::span<const PackIcon> packs;
};

// All screens share the draw table; only the detail page swaps the pack table. A new screen
// without a case of its own gets the shared pair.
ScreenRules RulesOf(BonusTicketScreen screen) {
  switch (screen) {
    case BonusTicketScreen::Detail: return {kDrawIcons, kDetailPackIcons};
    case BonusTicketScreen::Tile:
    case BonusTicketScreen::Result: break;
  }
  return {kDrawIcons, kPackIcons};
}

}  // namespace

// Examples on a tile: "GACHA_32" gives item 100 with "+1", "OP_13" gives "item_cardpack46" with no
// label, "P54_3" gives item 54 with "+3".
std::optional<BonusTicketLook> DecodeBonusTicket(std::string_view bonus, BonusTicketScreen screen) {
  const ScreenRules rules = RulesOf(screen);
  const RewardCode code = RewardCode::Parse(bonus);
  BonusTicketLook look;
  switch (code.kind) {
    case RewardKind::GACHA:
      if (code.prefix != "GACHA_") return std::nullopt;  // "WGACHA" and "EBOX" are no bonus draws
      look.label = "+1";
      // A number not in the table still gives a look: "+1" with Icon::Keep.
      for (const DrawIcon& d : rules.draws) {
        if (d.gacha != code.id) continue;
        look.icon = d.named.empty() ? BonusTicketLook::Icon::Item : BonusTicketLook::Icon::Named;
        look.itemId = d.itemId;
        look.named = d.named;
        break;
      }
      return look;
    case RewardKind::OPTION_PACK:
      look.icon = BonusTicketLook::Icon::Named;
      // Set first, so a kind without a row keeps it.
      look.named = kPlainPack;
      for (const PackIcon& p : rules.packs) {
        if (p.kind == code.detail) {
          look.named = p.icon;
          break;
        }
      }
      return look;
    case RewardKind::ITEM:
      // An item bonus names its item and a count of at least one.
      if (code.id <= 0 || code.count <= 0) return std::nullopt;
      look.icon = BonusTicketLook::Icon::Item;
      look.itemId = static_cast<int>(code.id);
      look.label = "+" + std::to_string(code.count);
      return look;
    default: return std::nullopt;
  }
}

// The result points into the player's event list; use it before that list changes.
const EventInfo* FindBonusTicket(int gachaId) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::GACHA_BONUS_TICKET) continue;
    // An inactive record is passed over and the search goes on, so a later active one for the same
    // gacha is still found.
    if (CUtils::ParseInt(e.strValue2) != gachaId || !CUtils::IsEventActiveByEventInfo(e)) continue;
    return &e;
  }
  return nullptr;
}

void ShowBonusTicketMark(int gachaId, BonusTicketScreen screen, engine::GameObject* mark, engine::ui::Sprite* icon,
                         engine::ui::Label* label) {
  // Hidden first, so both early returns below leave no mark from an earlier call.
  if (mark) mark->SetActive(false);
  const EventInfo* record = FindBonusTicket(gachaId);
  if (!record) return;
  const std::optional<BonusTicketLook> look = DecodeBonusTicket(record->strValue1, screen);
  if (!look) {
    engine::log::Info("gacha", "the bonus ticket of gacha " + std::to_string(gachaId) + " has no bonus form: '" +
                                   record->strValue1 + "'");
    return;
  }
  if (mark) mark->SetActive(true);
  // Icon::Keep takes neither branch.
  if (icon) {
    if (look->icon == BonusTicketLook::Icon::Item) CThumbnailManager::Instance().SetItemThumb(icon, look->itemId);
    else if (look->icon == BonusTicketLook::Icon::Named)
      CThumbnailManager::Instance().SetEtcThumb(icon, std::string(look->named));
  }
  // An option pack's empty label clears the text of an earlier bonus.
  if (label) label->SetText(look->label);
}

}  // namespace gacha
