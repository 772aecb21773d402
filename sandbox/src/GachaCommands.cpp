// The summon screen's commands. "gacha.get.event.php" answers the account's free premium draws
// ("gfree_cnt"), its infinity gacha ("ngacha_info", empty without one) and the box line-ups
// ("standing_list"). "itemshop.buy.gacha.php" draws heroes in four forms:
//   list draw    gacha_type=<code>&gacha_count=n&gacha_price=p[&is_free=1]  gachas 2 and 4
//   event draw   gacha_type=<code>&event_no=N&gacha_count=n                  an offered event gacha
//   ticket draw  gacha_type=itemShopPremiumGacha_10&event_no=0&gacha_count=10&ticket=T
//                                                                            the offered 4xx gacha
//                                                                            of ticket P<T>
//   tutorial     gacha_type=itemShopTutorialGacha&...&first_time=k&gacha_count=1&is_new=1
// Every price is the sandbox's own price row, whatever the client sends: "gacha_price",
// "is_free", "first_time" and the use_* values are never trusted. A free draw is taken only
// while the account's own free count is above 0, the tutorial draw once, a ticket draw takes
// the ticket it holds. A gacha is drawn only while the account's event list offers it.
//
// The heroes come from the gacha's row, on the account's own sequence of draws (a chance-up
// hero weighs three); a friendship draw may land on ten pieces of a hero instead. Heroes enter
// "invenList" under the inventory ids answered in "gacha_list", pieces "itemList" (answered in
// "item_list" as "J<base hero>_<count>"); "is_get" is the first chance-up hero drawn (0 when
// none). Each hero given is noted for the world notice that may announce it.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Holdings.h"
#include "State.h"
#include "WorldCommands.h"

using nlohmann::json;

namespace sandbox {
namespace {

constexpr const char* kPremiumCode = "itemShopPremiumGacha";
constexpr const char* kPremiumTenCode = "itemShopPremiumGacha_10";
constexpr const char* kTutorialCode = "itemShopTutorialGacha";
constexpr int kPremiumGacha = kPremiumGachaRow;
constexpr int kFriendshipGacha = kFriendshipGachaRow;
constexpr int kFriendshipEventGacha = 116;
constexpr int kMaxDraws = 10;
constexpr int kPiecesDrawn = 10;        // pieces a friendship draw gives when it lands on pieces
constexpr std::size_t kKeptGiven = 30;  // heroes remembered for their world notices

// The account's own values kept by the summon.
constexpr const char* kTutorialDone = "GACHA_TUTORIAL_DONE";
constexpr const char* kDrawCounter = "GACHA_DRAWS";
constexpr const char* kGiven = "gachaGiven";

std::int64_t WholeParam(const CommandContext& c, const char* key) {
  const auto n = WholeOrNone(c.Require(key));
  if (!n) throw CommandError{"SERVERERROR_PARAMS", std::string(key) + " is not a number"};
  return *n;
}

// A price row's currency letter and amount ("G3000" -> 'G', 3000); none when the row is
// missing or malformed.
std::optional<std::pair<char, std::int64_t>> Price(const State& s, const char* row) {
  const auto it = s.prices.find(row);
  if (it == s.prices.end() || it->second.size() < 2) return std::nullopt;
  const auto amount = WholeOrNone(it->second.substr(1));
  if (!amount || *amount < 0) return std::nullopt;
  return std::make_pair(it->second[0], *amount);
}

std::string ServerCode(const State& s, const char* row) {
  const auto it = s.priceServerCodes.find(row);
  return it == s.priceServerCodes.end() ? std::string() : it->second;
}

// The account's running record offering gacha `id`, or null.
const json* Offered(const CommandContext& c, int id) {
  const auto list = c.account.userData.find("eventList");
  if (list == c.account.userData.end() || !list->is_array()) return nullptr;
  for (const json& e : *list) {
    if (!e.is_object() || e.value("OPTION_KEY", "") != "EVENT_GACHA") continue;
    const json value2 = e.value("OPTION_VALUE2", json());
    if (!value2.is_string() || WholeOrNone(value2.get<std::string>()) != id) continue;
    if (EventRunning(e, c.state.clock.Now())) return &e;
  }
  return nullptr;
}

void RequireOffered(const CommandContext& c, int id) {
  if (!Offered(c, id)) Refuse("SERVERERROR_GACHA_CLOSED");
}

// The offered super-rare gacha (400 to 499) of ticket P<ticket>, or 0.
int TicketGacha(const CommandContext& c, std::int64_t ticket) {
  for (int id = 400; id <= 499; ++id)
    if (id % 100 == ticket && Offered(c, id)) return id;
  return 0;
}

// What a request draws: the gacha row, how many, what it costs and from which holding.
struct Plan {
  int gacha = 0;
  int count = 0;
  const char* purse = nullptr;  // "GEMS" or "FRIENDSHIP_POINT"; null for no charge
  std::int64_t price = 0;
  bool free = false;      // takes one of the account's free draws
  bool tutorial = false;  // the account's one tutorial draw
  int ticket = 0;         // item P<ticket> taken
};

int DrawCount(const CommandContext& c) {
  const std::int64_t n = WholeParam(c, "gacha_count");
  if (n < 1 || n > kMaxDraws) throw CommandError{"SERVERERROR_PARAMS", "gacha_count is 1 to 10"};
  return static_cast<int>(n);
}

// The gem price of a premium code for its count: one draw by "GACHA_P", ten by "GACHA_P10".
std::int64_t PremiumPrice(const CommandContext& c, const std::string& code, int count) {
  const bool ten = code == ServerCode(c.state, "GACHA_P10");
  if (count != (ten ? 10 : 1)) throw CommandError{"SERVERERROR_PARAMS", "gacha_count does not fit " + code};
  const auto price = Price(c.state, ten ? "GACHA_P10" : "GACHA_P");
  if (!price || price->first != 'G') Refuse("SERVERERROR_GACHA_CLOSED");
  return price->second;
}

std::int64_t FriendshipPrice(const CommandContext& c, int count) {
  const auto price = Price(c.state, "GACHA_F");
  if (!price || price->first != 'F') Refuse("SERVERERROR_GACHA_CLOSED");
  return price->second * count;
}

bool IsPremiumCode(const CommandContext& c, const std::string& code) {
  return !code.empty() && (code == ServerCode(c.state, "GACHA_P") || code == ServerCode(c.state, "GACHA_P10"));
}

Plan PlanDraw(const CommandContext& c) {
  const std::string& code = c.Require("gacha_type");
  Plan plan;
  plan.count = DrawCount(c);
  if (code == kTutorialCode) {
    if (plan.count != 1) throw CommandError{"SERVERERROR_PARAMS", "the tutorial draws one hero"};
    if (HeldNumber(c.account.userData, kTutorialDone) != 0) Refuse("SERVERERROR_TUTORIAL_USED");
    plan.gacha = kPremiumGacha;
    plan.tutorial = true;
    return plan;
  }
  const bool premium = IsPremiumCode(c, code);
  const bool friendship = !code.empty() && code == ServerCode(c.state, "GACHA_F");
  if (!premium && !friendship) throw CommandError{"SERVERERROR_PARAMS", "unknown gacha_type " + code};

  if (const std::string* ticket = c.query.Find("ticket")) {
    const auto t = WholeOrNone(*ticket);
    if (!t || *t < 1 || *t > 99) throw CommandError{"SERVERERROR_PARAMS", "ticket is not a ticket number"};
    if (code != kPremiumTenCode || plan.count != 10) throw CommandError{"SERVERERROR_PARAMS", "a ticket draws ten"};
    plan.gacha = TicketGacha(c, *t);
    if (plan.gacha == 0) Refuse("SERVERERROR_GACHA_CLOSED");
    plan.ticket = static_cast<int>(*t);
    return plan;
  }
  const std::int64_t event = c.query.Find("event_no") ? WholeParam(c, "event_no") : 0;
  if (event != 0) {
    const int id = static_cast<int>(event);
    const bool eventKind = (id >= 110 && id <= 199) || (id >= 500 && id <= 599);
    if (!eventKind || event != id) throw CommandError{"SERVERERROR_PARAMS", "event_no is not an event gacha"};
    // The friendship event is drawn with points, every other event gacha with gems.
    if (friendship != (id == kFriendshipEventGacha))
      throw CommandError{"SERVERERROR_PARAMS", code + " does not draw " + std::to_string(id)};
    RequireOffered(c, id);
    plan.gacha = id;
    plan.purse = friendship ? "FRIENDSHIP_POINT" : "GEMS";
    plan.price = friendship ? FriendshipPrice(c, plan.count) : PremiumPrice(c, code, plan.count);
    return plan;
  }
  plan.gacha = premium ? kPremiumGacha : kFriendshipGacha;
  RequireOffered(c, plan.gacha);
  plan.purse = premium ? "GEMS" : "FRIENDSHIP_POINT";
  plan.price = premium ? PremiumPrice(c, code, plan.count) : FriendshipPrice(c, plan.count);
  if (const std::string* isFree = c.query.Find("is_free"); isFree && *isFree == "1") {
    if (code != ServerCode(c.state, "GACHA_P") || plan.count != 1)
      throw CommandError{"SERVERERROR_PARAMS", "only one premium draw is free"};
    if (HeldNumber(c.account.userData, kFreeSummons) < 1) Refuse("SERVERERROR_GACHA_FREE_USED");
    plan.free = true;
    plan.purse = nullptr;
    plan.price = 0;
  }
  return plan;
}

void NoteGiven(Account& a, int hero, int rarity, bool special) {
  json& given = a.userData[kGiven];
  if (!given.is_array()) given = json::array();
  given.push_back({{"HERO", hero}, {"RARITY", rarity}, {"SPECIAL", special ? 1 : 0}});
  if (given.size() > kKeptGiven) given.erase(given.begin(), given.begin() + (given.size() - kKeptGiven));
}

void AddTicketPoints(Account& a, int id, int draws);

json BuyGacha(CommandContext& c) {
  const Plan plan = PlanDraw(c);
  const auto row = c.state.gachaHeroes.find(plan.gacha);
  if (row == c.state.gachaHeroes.end() || row->second.empty()) Refuse("SERVERERROR_GACHA_CLOSED");
  json& heroes = c.account.userData["invenList"];
  if (!heroes.is_array()) heroes = json::array();
  if (const auto cap = c.account.userData.find("MAX_INVEN");
      cap != c.account.userData.end() && cap->is_number_integer() &&
      static_cast<std::int64_t>(heroes.size()) >= cap->get<std::int64_t>())
    Refuse("SERVERERROR_INVEN_FULL");

  json changed = json::object();
  if (plan.purse) {
    const std::int64_t have = HeldNumber(c.account.userData, plan.purse);
    if (have < plan.price)
      Refuse(plan.purse == std::string("GEMS") ? "SERVERERROR_NOT_ENOUGH_GEMS" : "SERVERERROR_NOT_ENOUGH_FRIENDSHIP");
    c.account.userData[plan.purse] = have - plan.price;
    changed[plan.purse] = have - plan.price;
  }
  if (plan.ticket != 0 && !TakeItem(c.account, "P" + std::to_string(plan.ticket), 1, changed))
    Refuse("SERVERERROR_GACHA_TICKET");
  if (plan.free) c.account.userData[kFreeSummons] = HeldNumber(c.account.userData, kFreeSummons) - 1;
  if (plan.tutorial) c.account.userData[kTutorialDone] = 1;

  // Pieces take the place of a hero only on friendship draws.
  const bool mayGivePieces = plan.purse && std::string(plan.purse) == "FRIENDSHIP_POINT";
  std::int64_t nextId = 0;
  for (const json& h : heroes) nextId = std::max(nextId, HeldNumber(h, "INVEN_ID"));
  json drawnIds = json::array(), pieces = json::array(), newHeroes = json::array();
  std::vector<State::GachaHero> drawn;
  int special = 0;
  for (int k = 0; k < plan.count; ++k) {
    const std::uint64_t draw = NextDraw(c.account, kDrawCounter);
    const State::GachaHero& hero = DrawGachaHero(row->second, draw);
    if (mayGivePieces && (draw >> 32) % 5 == 0) {
      const std::string code = "J" + std::to_string(BaseHeroOf(c.state, hero.hero));
      GiveReward(c.account, code, kPiecesDrawn, changed);
      pieces.push_back(code + "_" + std::to_string(kPiecesDrawn));
      continue;
    }
    json entry = {{"INVEN_ID", ++nextId}, {"ITEM_ID", hero.hero}, {"EXP", 0}, {"FUSION_COUNT", 1}, {"SKIN", 1},
                  {"ACTIVE_SKILL", 1},    {"LEADER_SKILL", 1}};
    heroes.push_back(entry);
    newHeroes.push_back(entry);
    drawnIds.push_back(nextId);
    drawn.push_back(hero);
    if (special == 0 && hero.chanceUp) special = hero.hero;
  }
  for (const State::GachaHero& hero : drawn) {
    const auto rule = c.state.heroRules.find(hero.hero);
    NoteGiven(c.account, hero.hero, rule == c.state.heroRules.end() ? 0 : rule->second.rarity, hero.hero == special);
  }
  if (!newHeroes.empty()) changed["invenList"] = newHeroes;
  for (const State::GachaHero& hero : drawn) RecordInCollection(c.account, hero.hero, changed);
  if (plan.gacha >= 501 && plan.gacha <= 599) AddTicketPoints(c.account, plan.gacha, plan.count);
  return {{"result", 1}, {"gacha_list", drawnIds}, {"item_list", pieces}, {"is_get", special}, {"user_data", changed}};
}

json GachaEvent(CommandContext& c) {
  const json& data = c.account.userData;
  const auto infinity = data.find("ngachaInfo");
  const auto standing = data.find("gachaStanding");
  return {{"result", 1},
          {"gfree_cnt", std::max<std::int64_t>(0, HeldNumber(data, kFreeSummons))},
          {"ngacha_info", infinity != data.end() && infinity->is_object() ? *infinity : json::object()},
          {"standing_list", standing != data.end() && standing->is_array() ? *standing : json::array()}};
}

// --- Box gachas, the infinity gacha, ticket events and the choice box ---
//
// A box lives in the account's "gachaBoxes" under its gacha id: its stage and last stage, its
// level, main or sub box, the price of one purchase, the draws a purchase makes (premium and
// normal), its prizes (item, type "H" hero / "J" piece / "O" option card, stock, piece count)
// and how many of each are drawn. A purchase draws from the stock left on the account's own
// sequence, paid in gems or, for the box events (300-399), with item P33; an empty box
// refuses. The next box comes only after the featured prize (slot 0) was drawn and before the
// last stage, with the next level and a full stock.
constexpr const char* kBoxes = "gachaBoxes";
constexpr const char* kBoxDraws = "GACHA_BOX_DRAWS";
constexpr const char* kInfinityRoll = "ngachaRoll";
constexpr const char* kInfinityDraws = "GACHA_NGACHA_DRAWS";
constexpr const char* kTicketPoints = "ticketEventPoints";
constexpr int kTicketPointPerDraw = 10;  // points a ticket-event draw adds
constexpr int kTicketReward = 100;       // points a ticket-event reward takes
constexpr int kBoxEventItem = 33;
constexpr int kChoiceBoxItem = 34;

int EventNo(const CommandContext& c) {
  const std::int64_t n = WholeParam(c, "event_no");
  if (n < 0 || n > 9999999) throw CommandError{"SERVERERROR_PARAMS", "event_no is out of range"};
  return static_cast<int>(n);
}

json& BoxOf(CommandContext& c, int id) {
  json& boxes = c.account.userData[kBoxes];
  if (!boxes.is_object()) boxes = json::object();
  const auto it = boxes.find(std::to_string(id));
  if (it == boxes.end() || !it->is_object() || !(*it)["PRIZES"].is_array()) Refuse("SERVERERROR_GACHA_CLOSED");
  json& box = *it;
  json& drawn = box["DRAWN"];
  if (!drawn.is_array()) drawn = json::array();
  while (drawn.size() < box["PRIZES"].size()) drawn.push_back(0);
  return box;
}

std::int64_t Left(const json& box, std::size_t i) {
  return std::max<std::int64_t>(0, HeldNumber(box["PRIZES"][i], "MAX_CNT") - box["DRAWN"][i].get<std::int64_t>());
}

json BoxAnswer(const json& box) {
  const json& prizes = box["PRIZES"];
  json stages = json::array(), drawn = json::array();
  std::int64_t whole = 0;
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    const json& p = prizes[i];
    stages.push_back({{"ITEM", HeldNumber(p, "ITEM")},
                      {"MAX_CNT", HeldNumber(p, "MAX_CNT")},
                      {"CNT", HeldNumber(p, "CNT")},
                      {"TYPE", p.value("TYPE", "H")}});
    whole += HeldNumber(p, "MAX_CNT");
    const std::int64_t n = box["DRAWN"][i].get<std::int64_t>();
    if (n > 0) drawn.push_back({{"ITEM", HeldNumber(p, "ITEM")}, {"TYPE", p.value("TYPE", "H")}, {"CNT", n}});
  }
  stages.push_back({{"ITEM", 0}, {"MAX_CNT", whole}, {"CNT", 0}, {"TYPE", ""}});
  const json udata = {{"LAST_STAGE", HeldNumber(box, "LAST_STAGE")},
                      {"GSTAGE", HeldNumber(box, "STAGE")},
                      {"GLEVEL", HeldNumber(box, "LEVEL")},
                      {"PREMIUM_CNT", HeldNumber(box, "PREMIUM_CNT")},
                      {"NORMAL_CNT", HeldNumber(box, "NORMAL_CNT")},
                      {"PRICE", HeldNumber(box, "PRICE")},
                      {"TCNT", whole},
                      {"IS_MAIN", HeldNumber(box, "IS_MAIN")},
                      {"NEXT_CNT", 0},
                      {"GCNT", 0}};
  return {{"result", 1},
          {"box_udata", udata},
          {"box_stagelist", stages},
          {"box_itemlist", drawn},
          {"box_fusionlist", box.value("FUSION", json::array())}};
}

json GetBox(CommandContext& c) { return BoxAnswer(BoxOf(c, EventNo(c))); }

void Pay(CommandContext& c, int id, std::int64_t price, json& changed) {
  if (id >= 300 && id <= 399) {
    if (!TakeItem(c.account, "P" + std::to_string(kBoxEventItem), static_cast<int>(price), changed))
      Refuse("SERVERERROR_NOT_ENOUGH_ITEM");
    return;
  }
  const std::int64_t gems = HeldNumber(c.account.userData, "GEMS");
  if (gems < price) Refuse("SERVERERROR_NOT_ENOUGH_GEMS");
  c.account.userData["GEMS"] = gems - price;
  changed["GEMS"] = gems - price;
}

json BuyBox(CommandContext& c) {
  const int id = EventNo(c);
  json& box = BoxOf(c, id);
  const json& prizes = box["PRIZES"];
  std::int64_t left = 0;
  for (std::size_t i = 0; i < prizes.size(); ++i) left += Left(box, i);
  if (left == 0) Refuse("SERVERERROR_BOX_EMPTY");
  json changed = json::object();
  Pay(c, id, HeldNumber(box, "PRICE"), changed);
  const std::int64_t draws = std::max<std::int64_t>(1, HeldNumber(box, "PREMIUM_CNT") + HeldNumber(box, "NORMAL_CNT"));
  json heroes = json::array(), pieces = json::array(), cards = json::array();
  for (std::int64_t k = 0; k < draws && left > 0; ++k, --left) {
    std::int64_t pick = static_cast<std::int64_t>(NextDraw(c.account, kBoxDraws) % static_cast<std::uint64_t>(left));
    std::size_t i = 0;
    for (; i < prizes.size(); ++i) {
      if (pick < Left(box, i)) break;
      pick -= Left(box, i);
    }
    box["DRAWN"][i] = box["DRAWN"][i].get<std::int64_t>() + 1;
    const json& p = prizes[i];
    const int item = static_cast<int>(HeldNumber(p, "ITEM"));
    const std::string type = p.value("TYPE", "H");
    if (type == "J") {
      const int n = static_cast<int>(std::max<std::int64_t>(1, HeldNumber(p, "CNT")));
      GiveReward(c.account, "J" + std::to_string(item), n, changed);
      pieces.push_back("J" + std::to_string(item) + "_" + std::to_string(n));
    } else if (type == "O") {
      GiveOptionCard(c.account, item, changed);
      cards.push_back("O" + std::to_string(item));
    } else {
      heroes.push_back(GiveHero(c.account, item, 0, changed));
    }
  }
  return {{"result", 1},          {"gacha_list", heroes}, {"item_list", pieces},
          {"option_list", cards}, {"is_get", 0},          {"user_data", changed}};
}

json ResetBox(CommandContext& c) {
  json& box = BoxOf(c, EventNo(c));
  if (box["DRAWN"].empty() || box["DRAWN"][0].get<std::int64_t>() == 0) Refuse("SERVERERROR_BOX_NOT_STARTED");
  if (HeldNumber(box, "STAGE") >= HeldNumber(box, "LAST_STAGE")) Refuse("SERVERERROR_BOX_LAST_STAGE");
  box["STAGE"] = HeldNumber(box, "STAGE") + 1;
  box["LEVEL"] = HeldNumber(box, "LEVEL") + 1;
  for (json& n : box["DRAWN"]) n = 0;
  return {{"result", 1}};
}

// The infinity gacha: a roll of ten from gacha row 2 at the ten-draw's own price, kept until it
// is taken or rolled again; the take grants it once.
json RollInfinity(CommandContext& c) {
  const std::int64_t no = WholeParam(c, "no");
  if (no < 0 || no > 9) throw CommandError{"SERVERERROR_PARAMS", "no is 0 to 9"};
  const auto price = Price(c.state, "GACHA_P10");
  if (!price || price->first != 'G') Refuse("SERVERERROR_GACHA_CLOSED");
  const auto row = c.state.gachaHeroes.find(kPremiumGacha);
  if (row == c.state.gachaHeroes.end() || row->second.empty()) Refuse("SERVERERROR_GACHA_CLOSED");
  const std::int64_t gems = HeldNumber(c.account.userData, "GEMS");
  if (gems < price->second) Refuse("SERVERERROR_NOT_ENOUGH_GEMS");
  c.account.userData["GEMS"] = gems - price->second;
  json rolled = json::array();
  for (int k = 0; k < kMaxDraws; ++k)
    rolled.push_back(DrawGachaHero(row->second, NextDraw(c.account, kInfinityDraws)).hero);
  c.account.userData[kInfinityRoll] = {{"NO", no}, {"HEROES", rolled}};
  return {{"result", 1}, {"gacha_list", rolled}, {"is_get", 0}, {"user_data", {{"GEMS", gems - price->second}}}};
}

json TakeInfinity(CommandContext& c) {
  const std::int64_t no = WholeParam(c, "no");
  json& roll = c.account.userData[kInfinityRoll];
  if (!roll.is_object() || HeldNumber(roll, "NO") != no || !roll["HEROES"].is_array())
    Refuse("SERVERERROR_NGACHA_NO_ROLL");
  json changed = json::object();
  json ids = json::array();
  for (const json& h : roll["HEROES"])
    if (h.is_number_integer()) ids.push_back(GiveHero(c.account, h.get<int>(), 0, changed));
  c.account.userData.erase(kInfinityRoll);
  return {{"result", 1}, {"gacha_list", ids}, {"user_data", changed}};
}

// A ticket event's points: each event draw on it adds its points.
json TicketEvent(CommandContext& c) {
  const int id = EventNo(c);
  const json& points = c.account.userData.value(kTicketPoints, json::object());
  const std::int64_t sum = points.is_object() ? HeldNumber(points, std::to_string(id).c_str()) : 0;
  return {{"result", 1}, {"sum", sum}, {"reward", kTicketReward}, {"point", kTicketPointPerDraw}};
}

void AddTicketPoints(Account& a, int id, int draws) {
  json& points = a.userData[kTicketPoints];
  if (!points.is_object()) points = json::object();
  const std::string key = std::to_string(id);
  points[key] = HeldNumber(points, key.c_str()) + static_cast<std::int64_t>(draws) * kTicketPointPerDraw;
}

// The choice box: one item P34 opens the chosen box gacha.
json ChoiceBox(CommandContext& c) {
  const std::int64_t id = WholeParam(c, "choice_box");
  if (id < 200 || id > 399) throw CommandError{"SERVERERROR_PARAMS", "choice_box is no box gacha"};
  json changed = json::object();
  if (!TakeItem(c.account, "P" + std::to_string(kChoiceBoxItem), 1, changed)) Refuse("SERVERERROR_NOT_ENOUGH_ITEM");
  c.account.userData["CHOICE_BOX"] = id;
  return {{"result", 1}, {"user_data", changed}};
}

// The text without colour marks ("[rrggbb]", "[-]") and without the notice's field separator.
std::string Plain(const std::string& text) {
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    if (text.compare(k, 3, "[-]") == 0) {
      k += 3;
      continue;
    }
    if (text[k] == '[' && k + 7 < text.size() && text[k + 7] == ']' &&
        std::all_of(text.begin() + static_cast<std::ptrdiff_t>(k) + 1,
                    text.begin() + static_cast<std::ptrdiff_t>(k) + 7,
                    [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; })) {
      k += 8;
      continue;
    }
    out.push_back(text[k++]);
  }
  for (std::size_t at; (at = out.find("@@")) != std::string::npos;) out.erase(at, 2);
  return out;
}

}  // namespace

std::string PlainNoticeText(const std::string& text) { return Plain(text); }

bool ClaimDrawBroadcast(Account& account, const std::string& message, std::int64_t type) {
  std::vector<std::string> fields;
  for (std::size_t from = 0;;) {
    const std::size_t at = message.find("@@", from);
    fields.push_back(message.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 2;
  }
  if (fields.size() != 3) return false;
  if (Plain(fields[0]) != Plain(account.userData.value("NAME", ""))) return false;
  const auto hero = WholeOrNone(fields[1]), rarity = WholeOrNone(fields[2]);
  if (!hero || !rarity) return false;
  const bool special = type != 1;
  if (!special && *rarity < 5) return false;
  json& given = account.userData[kGiven];
  if (!given.is_array()) return false;
  for (auto it = given.begin(); it != given.end(); ++it) {
    if (HeldNumber(*it, "HERO") != *hero || HeldNumber(*it, "RARITY") != *rarity) continue;
    if ((HeldNumber(*it, "SPECIAL") != 0) != special) continue;
    given.erase(it);
    return true;
  }
  return false;
}

void ReadGachaTables(const std::filesystem::path& dataDir, State& state) {
  if (std::ifstream in(dataDir / "tables" / "itemPriceData.tsv"); in)
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      if (cells.size() > 4 && !cells[4].empty()) state.priceServerCodes[cells[0]] = cells[4];
    }
  if (std::ifstream in(dataDir / "tables" / "gachaHeroData.tsv"); in)
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> cells = TsvCells(line);
      const auto id = cells.empty() ? std::nullopt : WholeOrNone(cells[0]);
      if (!id) continue;
      std::vector<State::GachaHero> heroes;
      // Cells 1 to 3 are the row's tint; then "hero" or "hero_flag" (flag 1: chance up).
      for (std::size_t k = 4; k < cells.size(); ++k) {
        if (cells[k].empty()) continue;
        const std::size_t under = cells[k].find('_');
        const auto hero = WholeOrNone(cells[k].substr(0, under));
        if (!hero || *hero <= 0) continue;
        const bool up = under != std::string::npos && cells[k].substr(under + 1) == "1";
        heroes.push_back({static_cast<int>(*hero), up});
      }
      state.gachaHeroes[static_cast<int>(*id)] = std::move(heroes);
    }
}

void AddGachaCommands(CommandTable& table) {
  table["gacha.get.event.php"] = GachaEvent;
  table["itemshop.buy.gacha.php"] = BuyGacha;
  table["item.get.box.php"] = GetBox;
  table["item.buy.box.php"] = BuyBox;
  table["item.reset.box.php"] = ResetBox;
  table["itemshop.get.ngacha.php"] = RollInfinity;
  table["itemshop.buy.ngacha.php"] = TakeInfinity;
  table["itemshop.get.egacha.php"] = TicketEvent;
  table["itemshop.set.cbox.php"] = ChoiceBox;
}

}  // namespace sandbox
