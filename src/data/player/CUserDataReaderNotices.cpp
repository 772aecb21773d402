// The "user_data" reader's notice sections: events, versions, push switches, purchases,
// notices and the alert banners.
#include <algorithm>

#include "data/player/CUserDataReaderSections.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

namespace user_data_reader {

// 7. Events, versions, push switches, purchases, notices and alerts.
void Reader::Announcements() {
  UserInfo& u = I();
  if (Present("eventList") && V("eventList").is_array()) {
    // The old events go only once a real array has arrived. Entries that are not objects, or whose
    // type name is unknown, are skipped without failing the rest.
    u.eventList.clear();
    for (const json& e : V("eventList")) {
      if (!e.is_object()) continue;
      const auto type = GameEventTypeFromName(TextOf(e, "OPTION_KEY"));
      if (!type) continue;
      EventInfo info;
      info.nId = IntOf(e, "NO");
      info.nEventType = *type;
      info.nSDate = IntOf(e, "STIME");
      info.nEDate = IntOf(e, "ETIME");
      info.nSTime = IntOf(e, "OPTION_STIME");
      info.nETime = IntOf(e, "OPTION_ETIME");
      info.nDays = IntOf(e, "OPTION_DAY");
      info.strValue1 = TextOf(e, "OPTION_VALUE1");
      info.strValue2 = TextOf(e, "OPTION_VALUE2");
      u.eventList.push_back(std::move(info));
    }
  }
  if (Present("systemVersion")) {
    const json& s = ObjectOf(ud_, "systemVersion");
    if (Has(s, "EVENT")) u.nEventVersion = IntOf(s, "EVENT");
    const int reset = IntOf(s, "RESET");
    // The first reset version seen becomes the baseline, and the baseline is not moved afterwards,
    // so later answers are measured against that first value.
    if (u.nServerResetVersion == 0) {
      u.nResetVersion = 0;
      u.nServerResetVersion = reset;
    }
    // With a baseline of 20, a reset version of 23 gives 1 and 30 gives 2. A lower version also
    // gives 1. An equal one leaves nResetVersion as it was.
    if (reset != u.nServerResetVersion) u.nResetVersion = (reset - u.nServerResetVersion >= 10) ? 2 : 1;
  }
  if (Present("pushInfo")) {
    const json& p = ObjectOf(ud_, "pushInfo");
    SwitchPush(u.isEventNoti, IntOf(p, "EVENT_PUSH") == 1, "e_push");
    // Read after SwitchPush() has stored the new value, so the cohort matches this answer. Unlike
    // the push tag, the cohort does not depend on the push service running.
    const bool eventOn = u.isEventNoti;
    Call(services_.setOfferwallCohort, 1, std::string(eventOn ? "PUSH_ON" : "PUSH_OFF"));
    SwitchPush(u.isGuildNoti, IntOf(p, "GUILD_PUSH") == 1, "g_push");
    SwitchPush(u.isPVPNoti, IntOf(p, "PVP_PUSH") == 1, "p_push");
    u.isFriendNoti = IntOf(p, "FRIEND_PUSH") == 2;
  }
  if (Present("EVENT_PURCHASE_BONUS")) u.nPurchaseEventNo = Int(V("EVENT_PURCHASE_BONUS"));
  if (Present("epurchasedList")) {
    u.eventPurchasedList.clear();
    for (const json& e : ArrayOf(ud_, "epurchasedList")) {
      PurchasedPackageInfo p;
      p.strKey = TextOf(e, "PURCHASE_KEY");
      p.nEventNo = IntOf(e, "EVENT_NO");
      p.nEtc = IntOf(e, "ETC");
      p.nETime = IntOf(e, "ETIME");
      u.eventPurchasedList.push_back(std::move(p));
    }
    // Every key gets a call, held or not, so a package that has left the list has its tag turned
    // off. An empty list sends false for all of them.
    for (const char* key : {"BEGINNER", "POPTION", "MASTER", "MASTER_2", "MASTER_3"}) {
      const bool held = std::any_of(u.eventPurchasedList.begin(), u.eventPurchasedList.end(),
                                    [key](const PurchasedPackageInfo& p) { return p.strKey == key; });
      Call(services_.setOfferwallTag, std::string("P_") + key, held);
    }
  }
  if (Present("notiList") && V("notiList").is_array()) {
    std::string text;
    // A separate flag marks the first entry, because testing for empty text would lose the
    // separator after an empty first notice. Entries "A" and "B" become one text with a blank line
    // between them; an empty list queues nothing.
    bool first = true;
    for (const json& e : V("notiList")) {
      if (!first) text += "\n\n";
      text += Text(e);
      first = false;
    }
    if (!V("notiList").empty()) Call(services_.queueNotice, text);
  }
  if (Present("alertList") && V("alertList").is_array()) {
    for (const json& e : V("alertList")) Alert(e);
  }
}

// Stores a push switch; the tag follows only while the push service runs (checked at
// the commit, after any start the same answer asks for).
void Reader::SwitchPush(bool& field, bool on, const char* tag) {
  // The field changes at once while the tag waits in the queue. The queued call holds the services
  // by reference, so they must still exist when it runs; the key is copied into a string of its
  // own.
  field = on;
  if (!services_.setPushTag) return;
  const UserDataServices& s = services_;
  std::string key = tag;
  st_.calls.push_back([&s, key, on] {
    if (s.isPushStarted && s.isPushStarted() && s.setPushTag) s.setPushTag(key, on ? "1" : "0");
  });
}

void Reader::Banner(std::string text, bool important) { Call(services_.addAlert, std::move(text), important); }

// For alerts a missing hero row is an error, unlike the collection and mileage lists, which skip
// such entries. Callers can therefore use the returned reference without a check.
const HeroBaseInfo& Reader::NeedHeroRow(int id) const {
  const HeroBaseInfo* row = HeroRow(id);
  if (!row) Fail("alert names hero row " + std::to_string(id) + " that does not exist");
  return *row;
}

// Turns one alert into a banner, a refresh request or a message by its type. Exact names are
// tested first, then the prefixes, then a general text key. A new type starting with J, P or O
// must be handled above the prefix tests, or they will take it.
void Reader::Alert(const json& e) {
  using engine::ui::Format;
  const std::string type = TextOf(e, "type");
  const auto val = [&e] { return IntOf(e, "val"); };
  const std::string valText = std::to_string(IntOf(e, "val"));
  static const std::pair<const char*, const char*> kCounted[] = {
      {"COINS", "ALERT_GET_COINS"}, {"FRIENDSHIP_POINT", "ALERT_GET_FPOINTS"},
      {"INVEN", "ALERT_INVEN"},     {"GEMS", "ALERT_GET_GEMS"},
      {"STAMINA", "ALERT_STAMINA"}, {"GACHA_TICKET", "ALERT_GACHA_TICKET"}};
  for (const auto& [t, key] : kCounted) {
    if (type == t) return Banner(Format(L(key), val()), false);
  }
  static const std::pair<const char*, const char*> kResets[] = {{"RESET_INFINITY", "INFINITY_MODE"},
                                                                {"RESET_ARENA", "ARENA_MODE"},
                                                                {"RESET_SKY_ARENA", "SKY_ARENA_MODE"},
                                                                {"RESET_EVENT_ARENA", "EVENT_ARENA_MODE"}};
  for (const auto& [t, mode] : kResets) {
    // The mode name is itself a text key, so it is localized first and then placed in the shared
    // refresh text.
    if (type == t) return Banner(Format(L("ALERT_MODETIME_REFRESH"), L(mode)), false);
  }
  if (type == "BATTLE_RESULT") {
    Banner(L("ALERT_BATTLE_RESULT"), false);
    return Call(services_.setAlertStatRefresh);
  }
  if (type == "SUB_MISSION") {
    // The value picks the mission title: 7 looks up "MISSION_TITLE_7", and the localized title
    // goes into the banner.
    Banner(Format(L("ALERT_SUB_MISSION"), L(Format("MISSION_TITLE_{0}", val()))), false);
    return Call(services_.setAlertRefresh);
  }
  if (type == "NEW_MESSAGE") {
    Banner(L("ALERT_NEW_MESSAGE"), false);
    return Call(services_.setAlertRefresh);
  }
  // Must stay above the "O" prefix test, which would otherwise read "OP" as an option card whose
  // id is "P".
  if (type == "OP") return Banner(Format(L("ALERT_GET_ITEM"), L("OPTION_CARD_INFO_TITLE_P"), val()), false);
  if (type == "HERO") {
    // Here the value is the id of a held hero, which leads to its base row through nHeroId. The
    // hero types below carry the base id directly. The hero must already be held by the time this
    // alert is read.
    const MyHeroInfo* hero = HeroesView().Find(val());
    if (!hero) Fail("alert names held hero " + valText + " that does not exist");
    const HeroBaseInfo& row = NeedHeroRow(hero->nHeroId);
    return Banner(Format(L("ALERT_GET_HERO"), row.nRarity, row.strName), true);
  }
  if (type == "HERO_NEW" || type == "HERO_LEVEL" || type == "HERO_FUSION") {
    const int id = val();
    const HeroBaseInfo& row = NeedHeroRow(id);
    // The new mark is recorded before the collection test, so a hero outside the collection is
    // still marked although it gets no banner.
    if (type == "HERO_NEW") st_.heroes[id].isNew = true;
    if (!HeroIsCollection(id, row)) return;
    const char* key = type == "HERO_NEW"     ? "ALERT_COLLECTION_GET_HERO"
                      : type == "HERO_LEVEL" ? "ALERT_COLLECTION_LEVEL_HERO"
                                             : "ALERT_COLLECTION_FUSION_HERO";
    return Banner(Format(L(key), row.nRarity, row.strName), true);
  }
  if (type == "SUPER_CHOICE") {
    const HeroBaseInfo& row = NeedHeroRow(val());
    // The fields are joined with "@@": the shown name, then the hero id, then the rarity, as in
    // "Ann@@120@@5". The name is the one AccountKeys() stored.
    return Call(services_.sendWorldMessage, Format("{0}@@{1}@@{2}", I().strName, row.nHeroId, row.nRarity), 15);
  }
  // These types show nothing. Without this line "JGACHA" would fall into the "J" prefix below and
  // "VIP_UP" into the general text at the end.
  if (type == "JGACHA" || type == "VIP_UP") return;
  if (StartsWith(type, "DAILY_MISSION")) {
    I().isDailyQuestAlert = true;
    // The full type, suffix included, is the text key of the mission line, which is filled with
    // the value before it goes into the banner.
    Banner(Format(L("ALERT_DAILY_MISSION"), Format(L(type), val())), false);
    return Call(services_.setAlertRefresh);
  }
  if (StartsWith(type, "J")) {
    const std::string id = type.substr(1);
    const std::string basic = "BASIC_HERO_NAME_" + id;
    // "J12" looks for "BASIC_HERO_NAME_12" first and falls back to "HERO_NAME_12" if that text
    // does not exist.
    const std::string name = engine::ui::Localization::Exists(basic) ? L(basic) : L("HERO_NAME_" + id);
    return Banner(Format(L("ALERT_GET_ITEM"), Format(L("ITEM_TITLE_J"), name), val()), false);
  }
  if (StartsWith(type, "P")) return Banner(Format(L("ALERT_GET_ITEM"), L("ITEM_TITLE_" + type), val()), false);
  if (StartsWith(type, "O")) {
    const int id = CUtils::ParseInt(type.substr(1));
    auto* row = tables_.dicOptionData.Find(id);
    if (!row) Fail("alert names option card " + type.substr(1) + " that does not exist");
    // The title number is the card id without its last two digits, padded to three: id 1203 uses
    // "HERO_OPTION_TITLE_012". The level shown comes from the table row, not from the id.
    const std::string title = L(Format("HERO_OPTION_TITLE_{0:D3}", id / 100));
    const std::string name = Format("{0} {1}.{2}", title, L("BASIC_LV"), (*row)->nLevel);
    return Banner(Format(L("ALERT_GET_OPTIONCARD"), name), false);
  }
  Banner(L("ALERT_" + type), false);
}

}  // namespace user_data_reader
