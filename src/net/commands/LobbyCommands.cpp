/*
 * Builds the lobby's request texts and reads the event shop, alarm and main-info answers. Reading
 * is lenient: a text that does not parse as an object is the one error the readers return
 * themselves, and missing fields fall back to a default. The helpers at the top each fix one way
 * of reading a number, differing in range, in accepted kinds and in what an absent key gives.
 * ReadMainInfo passes its whole object to ReadDoors, because the doors' keys lie beside the other
 * main-info keys.
 */
#include "net/commands/LobbyCommands.h"

#include "data/rules/CUtils.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::lobby {

namespace {

using nlohmann::json;

// A count of the main-info answer: a whole number or a float, clamped into the int range; 0
// when absent or of another kind.
int Count(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  if (!v || !v->is_number()) return 0;
  // Clamping comes before the cast so that the cast stays in range: 3000000000 becomes 2147483647
  // instead of wrapping to a negative count.
  return static_cast<int>(answer::Clamped(*v, INT32_MIN, INT32_MAX, answer::Fraction::Cut).value_or(0));
}

// A count of the alarm answer: a whole number or a text read as one; absent when the key is.
std::optional<int> AlarmCount(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  if (!v) return std::nullopt;
  if (v->is_number_integer()) return static_cast<int>(answer::Clamped(*v, INT32_MIN, INT32_MAX).value_or(0));
  if (v->is_string()) return CUtils::ParseInt(v->get_ref<const std::string&>());
  // A present value of another kind ends here, so true or 2.5 gives 0 while a missing key gives no
  // value. Count differs on both: it accepts floats and turns a missing key into 0.
  return 0;
}

// A whole number of the doors; 0 when absent or of another kind.
std::int64_t DoorNumber(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  // The result stays 64 bits wide, unlike the door counts. A float is not accepted here, so 12.5
  // gives 0.
  return v && v->is_number_integer() ? answer::Whole(*v).value_or(0) : 0;
}
int DoorCount(const json& o, const char* key) {
  const json* v = answer::Field(o, key);
  // The limit of one billion either way is tighter than int needs, so adding or subtracting two
  // counts still fits: 2000000000 is below 2147483647.
  return v && v->is_number_integer() ? static_cast<int>(answer::Clamped(*v, -1000000000, 1000000000).value_or(0)) : 0;
}

MainInfoAnswer::Doors ReadDoors(const json& d) {
  MainInfoAnswer::Doors out;
  out.now = DoorNumber(d, "now");
  out.pvpTime = DoorNumber(d, "b_time");
  out.defenceTime = DoorNumber(d, "d_time");
  // Each row pairs a key with a pointer to the int member it fills, so the one loop below does all
  // the reading and a further count needs only a new row. The three values above stay outside the
  // table because they are read with DoorNumber.
  const std::pair<const char*, int MainInfoAnswer::Doors::*> counts[] = {
      {"a_time", &MainInfoAnswer::Doors::arenaTime},
      {"a_max_cnt", &MainInfoAnswer::Doors::arenaMax},
      {"a_cnt", &MainInfoAnswer::Doors::arenaCount},
      {"sa_time", &MainInfoAnswer::Doors::skyArenaTime},
      {"b_max_cnt", &MainInfoAnswer::Doors::pvpMax},
      {"b_current_cnt", &MainInfoAnswer::Doors::pvpCount},
      {"b_cool_time", &MainInfoAnswer::Doors::pvpCoolTime},
      {"d_max_cnt", &MainInfoAnswer::Doors::defenceMax},
      {"d_current_cnt", &MainInfoAnswer::Doors::defenceCount},
      {"d_cool_time", &MainInfoAnswer::Doors::defenceCoolTime},
      {"i_time", &MainInfoAnswer::Doors::infinityTime},
      {"i_max_cnt", &MainInfoAnswer::Doors::infinityMax},
      {"i_current_cnt", &MainInfoAnswer::Doors::infinityCount},
      {"m_status", &MainInfoAnswer::Doors::mazeStatus},
      {"f_max_cnt", &MainInfoAnswer::Doors::lostMax},
      {"f_current_cnt", &MainInfoAnswer::Doors::lostCount},
      {"s_max_cnt", &MainInfoAnswer::Doors::sanctuaryMax},
      {"s_current_cnt", &MainInfoAnswer::Doors::sanctuaryCount},
      {"o_max_cnt", &MainInfoAnswer::Doors::trialMax},
      {"o_current_cnt", &MainInfoAnswer::Doors::trialCount},
      {"gbattle_status", &MainInfoAnswer::Doors::guildWarStatus},
  };
  for (const auto& [key, field] : counts) out.*field = DoorCount(d, key);
  // These three numbers lie one object deeper than the rest; without that object their members
  // keep their initial values.
  if (const json* war = answer::Field(d, "gbattle_main"); war && war->is_object()) {
    out.guildWarReward = DoorCount(*war, "REWARD");
    out.guildSymbol = DoorCount(*war, "SYMBOL");
    out.enemyGuildSymbol = DoorCount(*war, "MSYMBOL");
  }
  return out;
}

}  // namespace

std::string EventShopListText(int eventId) { return CommandText("eventshop.get.list.php").Add("event_id", eventId); }

engine::Result<EventShopListAnswer> ReadEventShopList(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  EventShopListAnswer out;
  // The two lists are read independently, so an answer with goods but no limits still delivers the
  // goods.
  if (const json* limits = answer::Field(*a, "event_shop_limit")) out.limits = net::shop::ReadLimitList(*limits);
  if (const json* goods = answer::Field(*a, "event_shop_list")) out.goods = net::shop::ReadListedList(*goods);
  return out;
}

std::string ClearListText() { return CommandText("profile.get.stage.php"); }

std::string AlarmText() { return CommandText("profile.check.alarm.php"); }

engine::Result<AlarmAnswer> ReadAlarm(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  AlarmAnswer out;
  out.newMessage = AlarmCount(*a, "new_message");
  out.subMission = AlarmCount(*a, "sub_mission");
  out.guildQuest = AlarmCount(*a, "quest_is_on");
  // Only a pair of whole numbers counts: [3, 8] is taken, further elements are ignored, and [3] or
  // ["3", 8] leaves dailyMission unset. The size test has to stand before the two element reads.
  if (const json* d = answer::Field(*a, "daily_mission");
      d && d->is_array() && d->size() >= 2 && (*d)[0].is_number_integer() && (*d)[1].is_number_integer()) {
    const auto done = answer::WholeAs<int>((*d)[0]), all = answer::WholeAs<int>((*d)[1]);
    // A whole number may still not fit an int; then neither half is stored, so the pair is
    // complete or absent.
    if (done && all) out.dailyMission = std::pair{*done, *all};
  }
  // An empty list is treated like a missing one, so mainEvent holds at least one id whenever it is
  // set.
  if (const json* list = answer::Field(*a, "main_event"); list && list->is_array() && !list->empty()) {
    std::vector<int> ids;
    for (const json& e : *list) {
      const json* v = answer::Field(e, "val");
      // Every branch adds exactly one id, with 0 for an entry without "val", so ids match the list
      // by position. A text is parsed from its content, because dump() would put quotes around it.
      if (!v) ids.push_back(0);
      else if (v->is_number_integer()) ids.push_back(answer::WholeAs<int>(*v).value_or(0));
      else ids.push_back(CUtils::ParseInt(v->is_string() ? v->get<std::string>() : v->dump()));
    }
    out.mainEvent = std::move(ids);
  }
  return out;
}

std::string PushText(const PushRequest& r) {
  // The switches are sent as the words "True" and "False", not as the 1 and 0 that
  // TutorialSuccessText uses.
  const auto word = [](bool on) { return on ? "True" : "False"; };
  return CommandText("profile.set.push.php")
      .Add("guild_push", word(r.guild))
      .Add("event_push", word(r.event))
      .Add("pvp_push", word(r.pvp))
      .Add("friend_push", word(r.friends));
}

std::string ServerTimeText() { return CommandText("profile.get.time.php"); }

std::string MainInfoText(int eventVersion) {
  return CommandText("profile.main.php").Add("event_version", eventVersion);
}

engine::Result<MainInfoAnswer> ReadMainInfo(const std::string& text) {
  auto parsed = answer::ParseObject(text);
  if (!parsed) return engine::Error{parsed.error()};
  const json& d = *parsed;
  // The lambda holds d by reference and d refers into parsed, so it is usable only within this
  // function. A value that is not text reads as empty.
  const auto textOf = [&d](const char* key) {
    const json* v = answer::Field(d, key);
    return v && v->is_string() ? v->get<std::string>() : std::string();
  };
  MainInfoAnswer out;
  out.eventData = Count(d, "event_data");
  out.mentorType = Count(d, "mentor_type");
  out.adCount = Count(d, "p_current_cnt");
  out.goldBoxEvent = Count(d, "gb_reward");
  out.stampEvent = Count(d, "nc_reward");
  out.popup = textOf("popup");
  out.shopMark = Count(d, "shop_mark");
  out.rental = Count(d, "h_rental");
  out.epMark = Count(d, "ep_mark");
  out.premiumFree = Count(d, "gfree_cnt");
  out.levelRankMark = Count(d, "el_mark");
  out.boosterTime = Count(d, "bbtime");
  const json* fp = answer::Field(d, "fp_reward");
  // Only the presence of an element counts, not its content: [0] gives true and [] gives false.
  out.firstGem = fp && fp->is_array() && !fp->empty();
  const json* mentor = answer::Field(d, "mentor_id");
  out.mentorId = mentor && mentor->is_number_integer() ? answer::Whole(*mentor).value_or(0) : 0;
  // Count would turn a missing key into 0, so the key is tested first and gemCharge keeps its
  // initial value when nothing was sent.
  if (answer::Field(d, "gem_charge_n")) out.gemCharge = Count(d, "gem_charge_n");
  // The sanctuary's champion is named by its name key, the others by their hero key.
  static constexpr const char* kChampions[4][5] = {{"ac_hero", "ac_hero", "ac_image", "ac_name", "ac_color"},
                                                   {"sa_hero", "sa_hero", "sa_image", "sa_name", "sa_color"},
                                                   {"dc_hero", "dc_hero", "dc_image", "dc_name", "dc_color"},
                                                   {"sc_name", "sc_hero", "sc_image", "sc_name", "sc_color"}};
  // Row i of the table fills champions[i], so the order of the rows must match the order readers
  // of that array expect. Column 0 is the key that decides whether the champion is shown; columns
  // 1 to 4 are hero, image, name and color.
  for (int i = 0; i < 4; ++i) {
    const auto& keys = kChampions[i];
    MainInfoAnswer::Champion& c = out.champions[i];
    // The key's presence decides, not its value, so a hero number of 0 still counts as shown. A
    // champion without the key is skipped and keeps its initial members.
    c.shown = answer::Field(d, keys[0]) != nullptr;
    if (!c.shown) continue;
    c.hero = Count(d, keys[1]);
    c.image = Count(d, keys[2]);
    c.name = textOf(keys[3]);
    c.color = Count(d, keys[4]);
  }
  out.doors = ReadDoors(d);
  return out;
}

std::string PointsText() { return CommandText("profile.set.points.php"); }

std::string TutorialSuccessText(bool linkedAccount, bool skipped) {
  // Only the first two flags follow the arguments; "is_new" is sent as 1 in both cases of each.
  return CommandText("profile.success.tutorial.php")
      .Add("palmor_connection", linkedAccount ? 1 : 0)
      .Add("is_skip", skipped ? 1 : 0)
      .Add("is_new", 1);
}

}  // namespace net::lobby
