/*
 * Filters the event records and turns them into named, ordered tiles. BuildGachaTileList expects
 * records already passed through CountingGachaEvents, as it does not check kind or time itself.
 */
#include "gacha/summon/GachaTileList.h"

#include <algorithm>

#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"

namespace gacha {

namespace {
constexpr int kPremium = 2;
constexpr int kPremiumPickup = 3;
constexpr int kPickupOrder = 3;
constexpr int kTutorialOrder = 9999;

int OrderOf(const EventInfo& e) {
  // Without a "|" find returns npos and the whole string is parsed; "12|5" gives 12.
  return CUtils::ParseInt(std::string_view(e.strValue1).substr(0, e.strValue1.find('|')));
}
}  // namespace

// Order 12 and id 262 give "9987.Gacha_262"; the padding keeps text order equal to number order
// for orders 0 to 9999.
std::string GachaTileName(int id, int order) { return engine::ui::Format("{0:D4}.Gacha_{1}", 9999 - order, id); }

// "!" sorts before the digits in ASCII.
std::string InfinityTileName(int nGachaType) { return "!!!_99999" + std::to_string(nGachaType); }

std::vector<EventInfo> CountingGachaEvents(const std::vector<EventInfo>& eventList) {
  std::vector<EventInfo> out;
  for (const EventInfo& e : eventList)
    if (e.nEventType == GameEventType::EVENT_GACHA && CUtils::IsEventActiveByEventInfo(e)) out.push_back(e);
  return out;
}

GachaTileList BuildGachaTileList(const std::vector<EventInfo>& counting, bool isTutorial) {
  struct Entry {
    int id, order;
  };
  std::vector<Entry> collected;
  int pickup = 0;
  bool tutorialPremium = false;
  for (const EventInfo& e : counting) {
    const int order = OrderOf(e);
    if (order == kPickupOrder) {
      // The last pickup record wins.
      pickup = CUtils::ParseInt(e.strValue2);
      continue;
    }
    const int id = CUtils::ParseInt(e.strValue2);
    if (std::any_of(collected.begin(), collected.end(), [id](const Entry& c) { return c.id == id; })) continue;
    collected.push_back({id, order});
    if (id == kPremium && isTutorial) tutorialPremium = true;
  }
  GachaTileList list;
  if (isTutorial) {
    if (!tutorialPremium) return list;
    std::vector<Entry> ordered{{kPremium, kTutorialOrder}};
    for (const Entry& c : collected)
      if (c.id != kPremium) ordered.push_back(c);
    collected = std::move(ordered);
  } else if (pickup > 0) {
    // Without a premium record nothing is replaced and pickupHero stays 0.
    for (Entry& c : collected)
      if (c.id == kPremium) {
        c.id = kPremiumPickup;
        list.pickupHero = pickup;
      }
  }
  for (const Entry& c : collected) {
    // Tests the final id, after any pickup replacement.
    if (CUtils::GetGachaType(c.id) == GachaType::GACHA_INFINITY) continue;
    list.entries.push_back({c.id, c.order, GachaTileName(c.id, c.order)});
  }
  return list;
}

}  // namespace gacha
