/*
 * Builds the summon requests and decodes three kinds of answer. The draw builders share one script
 * name and differ only in their parameters. The readers differ in strictness: ReadEvent insists on
 * the free-draw count alone and skips what it can't use elsewhere, while ReadDraw and
 * ReadOptionCards give up the whole answer at the first bad entry of "gacha_list".
 */
#include "net/commands/GachaCommands.h"

#include <algorithm>

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::gacha {

namespace {
constexpr const char* kBuy = "itemshop.buy.gacha.php";
}

std::string EventText() { return CommandText("gacha.get.event.php"); }

engine::Result<EventAnswer> ReadEvent(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  const auto free = answer::NeedAs<int>(*doc, "gfree_cnt");
  if (!free) return engine::Error{free.error()};
  EventAnswer out;
  out.gfreeCnt = *free;
  if (const nlohmann::json* n = answer::Field(*doc, "ngacha_info"); n && n->is_object()) {
    const nlohmann::json* type = answer::Field(*n, "GACHA_TYPE");
    // The type decides whether the infinity gacha exists at all; the other two numbers just fall
    // back to 0.
    if (const auto t = type ? answer::WholeAs<int>(*type) : std::nullopt) {
      out.ngacha = NGachaInfo{*t, answer::IntOr(*n, "END_TIME", 0), answer::IntOr(*n, "STATUS", 0)};
    }
  }
  if (const nlohmann::json* list = answer::Field(*doc, "standing_list"); list && list->is_array()) {
    for (const nlohmann::json& block : *list) {
      // The groups are looked up before a block is built, so a block without a list under "sval"
      // leaves nothing behind.
      const nlohmann::json* groups = answer::Field(block, "sval");
      if (!groups || !groups->is_array()) continue;
      StandingBlock b{answer::TextOr(block, "stype"), {}};
      for (const nlohmann::json& group : *groups) {
        std::vector<int> ids;
        // A group that is no list still adds an empty entry, which keeps the positions of later
        // groups: [[1,2],"x",[3]] becomes {1,2}, {}, {3}. Inside a group, entries that aren't
        // integers are dropped and the rest close up.
        if (group.is_array())
          for (const nlohmann::json& id : group)
            if (const auto n = id.is_number_integer() ? answer::WholeAs<int>(id) : std::nullopt) ids.push_back(*n);
        b.sval.push_back(std::move(ids));
      }
      out.standing.push_back(std::move(b));
    }
  }
  return out;
}

std::string ListDrawText(const std::string& gachaType, int count, int price, bool isFree) {
  CommandText t(kBuy);
  t.Add("gacha_type", gachaType).Add("gacha_count", count).Add("gacha_price", price);
  // A paid draw leaves the key out instead of sending 0.
  if (isFree) t.Add("is_free", 1);
  return t;
}

std::string EventDrawText(const std::string& gachaType, int eventNo, int count) {
  return CommandText(kBuy).Add("gacha_type", gachaType).Add("event_no", eventNo).Add("gacha_count", count);
}

std::string SuperRareDrawText(int gachaId) {
  // Only the ticket varies: gacha id 1207 sends ticket 7, its last two digits read as a number.
  return CommandText(kBuy)
      .Add("gacha_type", "itemShopPremiumGacha_10")
      .Add("event_no", 0)
      .Add("gacha_count", 10)
      .Add("ticket", gachaId % 100);
}

std::string TutorialDrawText(int firstTime) {
  return CommandText(kBuy)
      .Add("gacha_type", "itemShopTutorialGacha")
      .Add("use_coins", 0)
      .Add("use_gems", 0)
      .Add("use_point", 0)
      .Add("first_time", firstTime)
      .Add("gacha_count", 1)
      .Add("is_new", 1);
}

engine::Result<DrawAnswer> ReadDraw(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*doc, "gacha_list", error);
  if (!list) return engine::Error{error};
  DrawAnswer out;
  for (const nlohmann::json& id : *list) {
    // A hero id out of the int range (18446744073709551615 among them) is refused as a
    // non-number is, never wrapped into another hero.
    const auto hero = id.is_number_integer() ? answer::WholeAs<int>(id) : std::nullopt;
    // The ids gathered so far are discarded with the error, so a caller can't take a partial draw
    // for a full one.
    if (!hero) return engine::Error{"an entry of \"gacha_list\" is not a whole number"};
    out.gachaList.push_back(*hero);
  }
  if (auto pieces = answer::Texts(*doc, "item_list")) out.itemList = std::move(*pieces);
  out.isGet = answer::IntOr(*doc, "is_get", 0);
  return out;
}

engine::Result<std::vector<int>> ReadOptionCards(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  std::string error;
  const nlohmann::json* list = answer::NeedArray(*doc, "gacha_list", error);
  if (!list) return engine::Error{error};
  std::vector<int> out;
  for (const nlohmann::json& entry : *list) {
    // An entry that is no text becomes an empty string and fails the length test below.
    const std::string card = entry.is_string() ? entry.get<std::string>() : std::string();
    // One leading character plus one to nine digits: the largest value is 999999999, which fits an
    // int, so std::stoi below can't throw. The length test must come first, since begin() + 1
    // needs a character to step over. "C007" gives 7.
    const bool digits = card.size() >= 2 && card.size() <= 10 &&
                        std::all_of(card.begin() + 1, card.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return engine::Error{"an entry of \"gacha_list\" is no option card"};
    out.push_back(std::stoi(card.substr(1)));
  }
  return out;
}

}  // namespace net::gacha
