/*
 * Turns a where-to-get source word into a lobby move or a toast, and into its row text.
 * NavigateGetInfo hands the item detail to NavigateItem; both test prefixes from top to bottom,
 * the first match wins, and what is left goes to StageCode. Level, event, guild, inventory and
 * stage checks run before screens are closed, so a refused tap leaves them as they were. The
 * screen changes go through GetInfoActions, while player and table data come from the shared
 * managers. The row texts use their own prefix tables, so a new source word needs both a row there
 * and a branch in the navigation.
 */
#include "heroes/pieces/GetInfoNavigator.h"

#include <cctype>
#include <ctime>

#include "core/assets/CSoundManager.h"
#include "core/assets/ZLSettings.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {
namespace {

// Searching backwards from position 0 can match only at the start, so "SKY_ARENA_SHOP" does not
// count as "ARENA_SHOP". An empty head would match any text.
bool Starts(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

// An empty text is refused, so a caller may parse what passes as a number.
bool GetInfoNavigatorAllDigits(const std::string& s) {
  return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

// A reference to the player's own list, not a copy: it follows later changes to the user data.
const std::vector<EventInfo>& Events() { return CUserData::Instance().userInfoData.eventList; }

// Several entries may share a type; one running entry is enough.
bool EventActive(GameEventType type) {
  for (const EventInfo& e : Events())
    if (e.nEventType == type && CUtils::IsEventActiveByEventInfo(e)) return true;
  return false;
}

// A mode behind a level and the inventory: go there when both pass.
void LevelGo(GetInfoActions& a, int level, LobbyMenu menu) {
  // Both checks come before CloseAll: a tap that fails one must not leave the player with the card
  // closed and no panel opened.
  if (!CUtils::CheckUserLevel(level, true)) return;
  if (!CUtils::CheckInventory(0)) return;
  a.CloseAll();
  a.Open(menu, true);
}

// Guild panels ask for level 13 and a guild, but not for inventory room. A guild id of 0 means the
// player has none.
void Guild(GetInfoActions& a, LobbyMenu menu) {
  if (!CUtils::CheckUserLevel(13, true)) return;
  if (CUserData::Instance().userInfoData.nGuildId == 0) {
    a.Toast(Localization::Get("NO_GUILD"));
    return;
  }
  a.CloseAll();
  a.Open(menu, false);
}

// Stage codes: a region (fewer than 3 characters) opens the world map; a chapter id opens its
// stage list pointing at the drop, when the player has reached it.
void StageCode(GetInfoSide side, const std::string& c, const std::string& drop, GetInfoActions& a,
               const StageProgress& p) {
  // From the item detail the combine popup stays open; the other two sides close everything.
  const bool item = side == GetInfoSide::ITEM_DETAIL;
  auto close = [&] {
    if (item) a.CloseThree();
    else a.CloseAll();
  };
  // Words that matched no source end up here too, so this test keeps them away from the number
  // parsing below.
  if (!GetInfoNavigatorAllDigits(c)) {
    a.Toast(Localization::Get("GETINFO_IMPOSSIBLE"));
    return;
  }
  if (c.size() < 3) {
    // The region number is widened to a stage id: "3" gives 3000, which needs normalStage of at
    // least 3000 and normalRegion of at least 3.
    const int s = CUtils::ParseInt(c + "000");
    if (p.normalStage >= s && p.normalRegion >= s / 1000) {
      close();
      a.Open(LobbyMenu::DUNGEON, true);
    } else {
      a.Toast(Localization::Get("GETINFO_IMPOSSIBLE"));
    }
    return;
  }
  // A chapter id plus "1" is the id of its first stage: "301" becomes 3011, and 3011 / 1000 gives
  // region 3. The length tests below count this added digit.
  const std::string text = c + "1";
  const int s = CUtils::ParseInt(text);
  bool reachable = false;
  // Six digits beginning with 2 are hell: "20301" becomes 203011, and 203 - 200 gives region 3.
  // This test must stay above the hard one, which takes the remaining long codes whatever their
  // first digit.
  if (text.size() > 5 && text[0] == '2') {
    reachable = p.hellStage >= s && p.hellRegion >= s / 1000 - 200;
  } else if (text.size() > 5) {
    // Hard codes carry an offset of 100: "10301" becomes 103011, and 103 - 100 gives region 3.
    reachable = p.hardStage >= s && p.hardRegion >= s / 1000 - 100;
  } else if (text.size() == 5 && text[0] == '5') {
    // Special dungeons, such as "5101" read as 51011, do not depend on stage progress: level, a
    // running event and inventory decide. They return here because the panel opens without a stage
    // argument.
    if (!CUtils::CheckUserLevel(12, true)) return;
    // The card skips the event test. On the other sides CheckSpecialDungeon has already shown its
    // toast when it returns false.
    if (side != GetInfoSide::CARD && !CheckSpecialDungeon(CUtils::ParseInt(c.substr(0, 4)), Events(), a)) return;
    if (!CUtils::CheckInventory(0)) return;
    close();
    a.Open(LobbyMenu::SPECIAL_STAGE, true);
    return;
  } else {
    reachable = p.normalStage >= s && p.normalRegion >= s / 1000;
  }
  // An item's drop list may name a chapter the stage table does not hold: the stage list
  // could not open on it.
  if (item && !CGameManager::Instance().GameData().dicStageData.Find(s)) reachable = false;
  if (!reachable) {
    a.Toast(Localization::Get("GETINFO_IMPOSSIBLE"));
    return;
  }
  close();
  // The panel gets the stage and the drop in one text, parted by a comma: chapter "301" with drop
  // "J12" sends "3011,J12".
  a.Open(LobbyMenu::NORMAL_STAGE, true, "SetStageInfoWithHeroId", engine::Value(std::to_string(s) + "," + drop));
}

// The item detail's side: its own table, every word tested in this order. `three` closes all
// but the combine popup.
void NavigateItem(const std::string& s, const std::string& drop, GetInfoActions& a, const StageProgress& p) {
  auto close = [&a](bool three) {
    if (three) a.CloseThree();
    else a.CloseAll();
  };
  // Level 0 skips the level test, for callers that have made their own checks. The inventory is
  // tested in either case.
  auto go = [&](int level, bool three, LobbyMenu menu) {
    if (level > 0 && !CUtils::CheckUserLevel(level, true)) return;
    if (!CUtils::CheckInventory(0)) return;
    close(three);
    a.Open(menu, true);
  };
  // The same rules as Guild above, but the combine popup stays open.
  auto guild = [&](LobbyMenu menu) {
    if (!CUtils::CheckUserLevel(13, true)) return;
    if (CUserData::Instance().userInfoData.nGuildId == 0) return a.Toast(Localization::Get("NO_GUILD"));
    close(true);
    a.Open(menu, false);
  };
  auto shop = [&] {
    close(false);
    a.Open(LobbyMenu::SHOP, false);
  };
  if (s.empty()) return;
  if (Starts(s, "PACKAGE")) return shop();
  if (Starts(s, "SECRET")) return a.Toast(Localization::Get("NOTICE_SECRET"));
  if (Starts(s, "QUEST")) return a.Toast(Localization::Get("GETINFO_QUEST_INFO"));
  if (Starts(s, "GACHA") || Starts(s, "OPTIONCARD_BOX")) {
    close(false);
    return a.Open(LobbyMenu::GACHA, false);
  }
  // Takes any word beginning with H and reads the rest as a hero id, so "H1001" looks up 1001. A
  // new source word starting with H would have to be tested above this line.
  if (Starts(s, "H")) {
    const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(CUtils::ParseInt(s.substr(1)));
    // Both the lookup and the entry it points to may be null, and the row is dereferenced below.
    if (!row || !*row) return a.Toast(Localization::Get("GETINFO_IMPOSSIBLE"));
    a.HideSelf();
    return a.ShowCollectionHero(**row);
  }
  if (Starts(s, "BLACK_MARKET")) return shop();
  if (Starts(s, "ARENA_SHOP") || Starts(s, "ARENA_MODE")) {
    // The event is tested before the level: while the arena is closed, players below level 20 get
    // the opening time as well.
    if (EventActive(GameEventType::ARENA_OPEN)) return go(20, false, LobbyMenu::ARENA_INFO);
    return a.Toast(ArenaOpeningText("ALERT_ARENA_UNOPENED"));
  }
  if (Starts(s, "SKY_ARENA_SHOP") || Starts(s, "SKY_ARENA_MODE")) {
    if (EventActive(GameEventType::SKY_ARENA_OPEN)) return go(55, false, LobbyMenu::SKY_ARENA_INFO);
    return a.Toast(ArenaOpeningText("ALERT_SKY_ARENA_UNOPENED"));
  }
  // The short prefix covers both "SANC_MARKET" and "SANC_MODE", which have separate row texts but
  // lead to one panel.
  if (Starts(s, "SANC")) {
    if (!CUtils::CheckUserLevel(15, true)) return;
    close(true);
    return a.Open(LobbyMenu::SANC_INFO, false);
  }
  if (Starts(s, "GUILD_SHOP")) return guild(LobbyMenu::GUILD);
  if (Starts(s, "GUILD_WAR")) return guild(LobbyMenu::GUILD_WAR_INFO);
  if (Starts(s, "MAZE_MODE")) return go(30, true, LobbyMenu::MAZE_INFO);
  if (Starts(s, "PVP_MODE")) return go(6, false, LobbyMenu::PVP_INFO);
  if (Starts(s, "INFINITY_MODE")) return go(8, false, LobbyMenu::INFINITY_INFO);
  if (Starts(s, "GUILD_QUEST")) return guild(LobbyMenu::GUILD);
  if (Starts(s, "MENTORING")) {
    a.HideSelf();
    return a.ShowMento();
  }
  if (Starts(s, "VIP")) {
    a.HideSelf();
    return a.ShowVIPInfo();
  }
  // Must stay above "EVENT", which would match this word too.
  if (Starts(s, "EVENT_SHOP")) {
    const int id = LastEventShopId(Events());
    if (id > 0) a.GetEventShopList(id);
    else engine::log::Info("getinfo", "no event shop runs: the row does nothing");
    return;
  }
  if (Starts(s, "EVENT")) {
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    // A missing text becomes an empty one, which ReadEventLink answers with NOT_READY instead of a
    // target.
    const std::string text = Localization::Exists("EVENT_LINK_INFO") ? Localization::Get("EVENT_LINK_INFO") : "";
    return a.OpenEventLink(ReadEventLink(text, ZLSettings::Instance().communityLinkWord));
  }
  if (Starts(s, "SELL_HERO")) {
    close(true);
    // When the team panel is already the current one, it gets a message to show its heroes instead
    // of being opened again.
    if (a.CurrentMenu() == LobbyMenu::TEAM) return a.SendToPanel(LobbyMenu::TEAM, "OnClickShowHeroes");
    return a.Open(LobbyMenu::TEAM, false);
  }
  if (Starts(s, "GETINFO_OPTIONCARD_PACK") || Starts(s, "SHOP")) return shop();
  if (Starts(s, "LOST_MODE")) {
    if (p.clearHardRegion < 6) return a.Toast(Localization::Get("LOST_STAGE_UNOPEN"));
    // Progress has been checked above, so level 0 leaves only the inventory test.
    return go(0, true, LobbyMenu::LOST_STAGE);
  }
  if (Starts(s, "AWAR_MODE")) {
    if (!CUtils::CheckUserLevel(45, true)) return;
    // Two conditions share one toast: the mode must be open and the player must have reached
    // normal region 5.
    if (!CUtils::IsAWarOpen() || p.normalRegion < 5) return a.Toast(Localization::Get("AWAR_STAGE_UNOPEN"));
    return go(0, true, LobbyMenu::AWAR_INFO);
  }
  if (Starts(s, "DUNGEON_HELL")) {
    if (p.hardRegion < 6) return a.Toast(Localization::Get("NO_HELL_MODE"));
    close(true);
    return a.Open(LobbyMenu::DUNGEON, true);
  }
  if (Starts(s, "RAID")) return guild(LobbyMenu::RAID_INFO);
  if (Starts(s, "MEMORY_MODE")) {
    if (CUserData::Instance().NHeroVersion() <= 133) return a.Toast(Localization::Get("ALERT_NEW_MODE"));
    return go(10, true, LobbyMenu::MEMORY_INFO);
  }
  if (Starts(s, "OPTIONCARD_PACK")) return shop();
  if (Starts(s, "OPTION_UPGRADE")) {
    close(false);
    return a.ShowCardUpgrade();
  }
  if (Starts(s, "OPTION_COMB")) {
    close(true);
    return a.ShowCardCombine();
  }
  // The last resort for words no branch took: digits are read as a region or chapter, the rest is
  // refused with a toast.
  StageCode(GetInfoSide::ITEM_DETAIL, s, drop, a, p);
}

}  // namespace

// Copies the numbers at the moment of the call; the result does not follow later progress, so take
// a new one for each tap.
StageProgress StageProgress::Current() {
  const CGameManager& g = CGameManager::Instance();
  StageProgress p;
  p.normalStage = g.CurrentNormalStageId();
  p.normalRegion = g.CurrentNormalRegion();
  p.hardStage = g.CurrentHardStageId();
  p.hardRegion = g.CurrentHardRegion();
  p.hellStage = g.CurrentHellStageId();
  p.hellRegion = g.CurrentHellRegion();
  p.clearHardRegion = g.ClearHardRegion();
  return p;
}

// One shared set, built on first use. Its functions start empty, so callers must test one before
// calling it.
GetInfoScreens& GetInfoScreens::Current() {
  static GetInfoScreens screens;
  return screens;
}

bool CheckSpecialDungeon(int chapterId, const std::vector<EventInfo>& events, GetInfoActions& actions) {
  // Content group 3 plays every special dungeon, running or not.
  if (CUserData::Instance().CheckGroup(3)) return true;
  for (const EventInfo& e : events) {
    const bool kind = e.nEventType == GameEventType::DAILY_STAGE || e.nEventType == GameEventType::GUERRILLA_STAGE ||
                      e.nEventType == GameEventType::SPECIAL_STAGE;
    // The event names its chapter in its second value. Kind, chapter and running time must all
    // match in the same entry.
    if (kind && CUtils::ParseInt(e.strValue2) == chapterId && CUtils::IsEventActiveByEventInfo(e)) return true;
  }
  // The chapter number picks the text: below 5101 daily, 5101 to 5200 guerrilla, from 5201
  // special.
  actions.Toast(Localization::Get(chapterId < 5101   ? "NOT_OPENED_SPECIAL_DUNGEON_DAILY"
                                  : chapterId < 5201 ? "NOT_OPENED_SPECIAL_DUNGEON_GUERILLA"
                                                     : "NOT_OPENED_SPECIAL_DUNGEON_SPEICIAL"));
  return false;
}

// Later entries overwrite earlier ones, so with active shops 7 and then 9 the result is 9.
int LastEventShopId(const std::vector<EventInfo>& events) {
  int id = 0;
  for (const EventInfo& e : events)
    if (e.nEventType == GameEventType::EVENT_SHOP && CUtils::IsEventActiveByEventInfo(e))
      id = CUtils::ParseInt(e.strValue2);
  return id;
}

std::string ArenaOpeningText(const std::string& key) {
  const auto* hourSetting = CGameManager::Instance().GameData().dicZLSetting.Find("ARENA_OPEN_TIME");
  // Without the setting the hour is 0, which is midnight UTC.
  const int hour = hourSetting ? *hourSetting : 0;
  // The device clock is shifted by the player's time gap, so the day used below is the shifted
  // one.
  const std::time_t now = std::time(nullptr) + static_cast<std::time_t>(CUserData::Instance().userInfoData.nTimeGap);
  std::tm utc{};
  gmtime_r(&now, &utc);
  // The setting is an hour in UTC. Putting it into today's UTC date and converting the result
  // applies the device's zone, daylight saving included: hour 3 reads "12:00" in a zone nine hours
  // ahead.
  utc.tm_hour = hour;
  utc.tm_min = 0;
  utc.tm_sec = 0;
  // timegm reads the fields as UTC; mktime would take them as local time and move the hour.
  const std::time_t open = timegm(&utc);
  std::tm local{};
  localtime_r(&open, &local);
  return Format(Localization::Get(key), Format("{0:D2}:{1:D2}", local.tm_hour, local.tm_min));
}

std::string WhereToGetText(const std::string& source, std::span<const WhereToGetRow> rows) {
  // The first matching row wins, so a longer prefix must stand above a shorter one that also
  // matches it.
  for (const WhereToGetRow& r : rows)
    if (Starts(source, r.prefix)) return Localization::Get(r.key ? std::string(r.key) : "GETINFO_" + source);
  // Digits are not tested here, unlike in StageCode: a word without a row is looked up as a region
  // or chapter name by its length alone.
  if (source.size() < 3) return Format(Localization::Get("GETINFO_REGION"), Localization::Get("REGION_" + source));
  return Format(Localization::Get("GETINFO_CHAPTER"), Localization::Get("CHAPTER_NAME_" + source));
}

std::string GetInfoRowText(const std::string& source) {
  // The "GACHA" row has no key, so "GACHA_A" reads "GETINFO_GACHA_A" and each gacha source can
  // have its own text.
  static constexpr WhereToGetRow kRows[] = {
      {"SECRET", "GETINFO_SECRET"},
      {"QUEST", "GETINFO_QUEST"},
      {"GACHA", nullptr},
      {"H", "GETINFO_SELL_HERO"},
      {"BLACK_MARKET", "GETINFO_BLACK_MARKET"},
      {"GUILD_SHOP", "GETINFO_GUILD_SHOP"},
      {"ARENA_SHOP", "GETINFO_ARENA_SHOP"},
      {"SKY_ARENA_SHOP", "GETINFO_SKY_ARENA_SHOP"},
      {"SANC_MARKET", "GETINFO_SANC_SHOP"},
      {"EVENT_SHOP", "GETINFO_EVENT_SHOP"},
      {"SANC_MODE", "GETINFO_SANC_MODE"},
      {"MEMORY_MODE", "GETINFO_MEMORY_MODE"},
  };
  return WhereToGetText(source, kRows);
}

std::string ItemGetInfoRowText(const std::string& source) {
  // "EVENT_SHOP" stands above "EVENT" because the shorter prefix would take it first.
  static constexpr WhereToGetRow kRows[] = {
      {"BLACK_MARKET", "GETINFO_BLACK_MARKET"},
      {"PVP_MODE", "PVP_MODE"},
      {"GUILD_SHOP", "GETINFO_GUILD_SHOP"},
      {"INFINITY_MODE", "INFINITY_MODE"},
      {"GUILD_QUEST", "GETINFO_GUILD_QUEST"},
      {"ARENA_MODE", "ARENA_MODE"},
      {"SKY_ARENA_MODE", "SKY_ARENA_MODE"},
      {"ARENA_SHOP", "GETINFO_ARENA_SHOP"},
      {"SKY_ARENA_SHOP", "GETINFO_SKY_ARENA_SHOP"},
      {"SANC_MARKET", "GETINFO_SANC_SHOP"},
      {"VIP", "GETINFO_VIP"},
      {"GUILD_WAR", "GETINFO_GUILD_WAR"},
      {"MAZE_MODE", "GETINFO_MAZE_MODE"},
      {"SELL_HERO", "GETINFO_SELL_HERO"},
      {"EVENT_SHOP", "GETINFO_EVENT_SHOP"},
      {"EVENT", "GETINFO_EVENT"},
      {"LOST_MODE", "GETINFO_LOST_MODE"},
      {"SHOP", "SHOP_TITLE"},
      {"AWAR_MODE", "GETINFO_AWAR_MODE"},
      {"DUNGEON_HELL", "GETINFO_DUNGEON_HELL"},
      {"GACHA_A", "GETINFO_GACHA_A"},
      {"RAID_SHOP", "GETINFO_RAID_SHOP"},
      {"RAID_MODE", "GETINFO_RAID_MODE"},
      {"SANC_MODE", "GETINFO_SANC_MODE"},
      {"MEMORY_MODE", "GETINFO_MEMORY_MODE"},
      {"MENTORING", "GETINFO_MENTORING"},
      {"PACKAGE", "GETINFO_PACKAGE"},
  };
  return WhereToGetText(source, kRows);
}

EventLink ReadEventLink(const std::string& text, const std::string& communityWord) {
  // The lowercase copies serve the comparisons only; the targets are cut from the original text,
  // as an address or article may depend on case.
  std::string lower = text;
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  std::string word = communityWord;
  for (char& ch : word) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (text.empty()) return {};
  // Only an encrypted address goes to the web view; a plain http one is refused like no link.
  if (lower.rfind("https://", 0) == 0) return {EventLink::Kind::WEB_VIEW, text};
  // Catches any other text beginning with "http", before it could pass for a community word or an
  // offer-wall placement.
  if (lower.rfind("http", 0) == 0) return {};
  // An empty word would match every text, hence the test. Lowering keeps the length, so the
  // original can be cut by it: word "Club/" and text "club/42" give "42".
  if (!word.empty() && lower.rfind(word, 0) == 0) return {EventLink::Kind::COMMUNITY, text.substr(word.size())};
  return {EventLink::Kind::OFFER_WALL, text};
}

void NavigateGetInfo(GetInfoSide side, const std::string& source, const std::string& drop, GetInfoActions& a,
                     const StageProgress& p) {
  // The item detail has its own order of tests and closing rules, so it leaves before the shared
  // table.
  if (side == GetInfoSide::ITEM_DETAIL) return NavigateItem(source, drop, a, p);
  const bool popup = side == GetInfoSide::PIECE_POPUP;
  const std::string& s = source;
  if (s.empty()) return;
  if (Starts(s, "SECRET")) return a.Toast(Localization::Get("NOTICE_SECRET"));
  if (Starts(s, "QUEST")) return a.Toast(Localization::Get("GETINFO_QUEST_INFO"));
  if (Starts(s, "GACHA")) {
    a.CloseAll();
    return a.Open(LobbyMenu::GACHA, false);
  }
  if (Starts(s, "H")) {
    const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(CUtils::ParseInt(s.substr(1)));
    if (!row || !*row) return a.Toast(Localization::Get("GETINFO_IMPOSSIBLE"));
    // From the popup the item shop stays open behind the hero card.
    if (popup) a.CloseAllButShop();
    else a.CloseAll();
    return a.ShowCollectionHero(**row);
  }
  if (Starts(s, "BLACK_MARKET")) {
    a.CloseAll();
    return a.Open(LobbyMenu::SHOP, false);
  }
  if (Starts(s, "ARENA_SHOP")) {
    if (EventActive(GameEventType::ARENA_OPEN)) return LevelGo(a, 20, LobbyMenu::ARENA_INFO);
    return a.Toast(ArenaOpeningText("ALERT_ARENA_UNOPENED"));
  }
  if (Starts(s, "SKY_ARENA_SHOP")) {
    if (EventActive(GameEventType::SKY_ARENA_OPEN)) return LevelGo(a, 55, LobbyMenu::SKY_ARENA_INFO);
    // The two sides use different text keys for the same notice.
    return a.Toast(ArenaOpeningText(popup ? "ALERT_SKY_ARENA_UNOPENED" : "SKY_ALERT_ARENA_UNOPENED"));
  }
  if (Starts(s, "SANC")) {
    if (!CUtils::CheckUserLevel(15, true)) return;
    a.CloseAll();
    return a.Open(LobbyMenu::SANC_INFO, false);
  }
  if (Starts(s, "GUILD_SHOP")) return Guild(a, LobbyMenu::GUILD);
  if (popup) {
    // Modes only the piece sources name; on the card these words fall to the stage rule.
    if (Starts(s, "GUILD_WAR")) return Guild(a, LobbyMenu::GUILD_WAR_INFO);
    if (Starts(s, "MAZE_MODE")) return LevelGo(a, 30, LobbyMenu::MAZE_INFO);
    if (Starts(s, "PVP_MODE")) return LevelGo(a, 6, LobbyMenu::PVP_INFO);
    if (Starts(s, "INFINITY_MODE")) return LevelGo(a, 8, LobbyMenu::INFINITY_INFO);
    if (Starts(s, "GUILD_QUEST")) return Guild(a, LobbyMenu::GUILD);
    if (Starts(s, "MEMORY_MODE")) {
      if (CUserData::Instance().NHeroVersion() < 134) return a.Toast(Localization::Get("ALERT_NEW_MODE"));
      return LevelGo(a, 10, LobbyMenu::MEMORY_INFO);
    }
    // Level and inventory decide here; the running event is asked for "ARENA_SHOP" above, not for
    // this word.
    if (Starts(s, "ARENA_MODE")) return LevelGo(a, 20, LobbyMenu::ARENA_INFO);
    if (Starts(s, "VIP")) {
      a.CloseAllButShop();
      return a.ShowVIPInfo();
    }
    if (Starts(s, "SELL_HERO")) {
      // Close first, then look at the current panel: the team panel gets a message if it is
      // already there, otherwise it is opened.
      a.CloseAll();
      if (a.CurrentMenu() == LobbyMenu::TEAM) return a.SendToPanel(LobbyMenu::TEAM, "OnClickShowHeroes");
      return a.Open(LobbyMenu::TEAM, false);
    }
    if (Starts(s, "GETINFO_OPTIONCARD_PACK")) {
      a.CloseAll();
      return a.Open(LobbyMenu::SHOP, false);
    }
  }
  if (Starts(s, "EVENT_SHOP")) {
    const int id = LastEventShopId(Events());
    if (id > 0) a.GetEventShopList(id);
    return;
  }
  // Card only: in the popup this word goes on to StageCode, which refuses it because it is not a
  // number.
  if (!popup && Starts(s, "LOST_MODE")) {
    if (p.clearHardRegion <= 5) return a.Toast(Localization::Get("LOST_STAGE_UNOPEN"));
    if (!CUtils::CheckInventory(0)) return;
    a.CloseAll();
    return a.Open(LobbyMenu::LOST_STAGE, true);
  }
  StageCode(side, s, drop, a, p);
}

}  // namespace heroes
