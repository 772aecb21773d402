/*
 * Builds the request texts for saving teams, friends, selling, opening boxes, viewing another
 * player's teams and changing skills, and reads the answers of sales, boxes and profile teams. The
 * builders only join parameters onto a CommandText. The sale and random-box readers share
 * ReadRewards, and the two profile readers share ReadUser for the player's header before each
 * reads "finvenList" in its own form. Identifying keys are required, while most plain numbers fall
 * back to 0.
 */
#include "net/commands/TeamCommands.h"

#include "net/commands/ProfileHeroReader.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::team {

// An unset team or power is sent as an empty text, which keeps it apart from a real 0 sent as "0".
// The team type is left out altogether when it is empty.
std::string SaveText(const SaveRequest& r) {
  CommandText t("inven.change.team.php");
  t.Add("current_team", r.currentTeam ? std::to_string(*r.currentTeam) : std::string());
  if (!r.teamType.empty()) t.Add("team_type", r.teamType);
  t.Add("team_power", r.teamPower ? std::to_string(*r.teamPower) : std::string());
  return t.Add("inven_guide", "").Add("herolist_id", r.teams);
}

// Sends the same command and values as SaveText with the parameters in another order: power and
// guide come first here. A parameter added to one of the two is not added to the other.
std::string ModeSaveText(const SaveRequest& r) {
  CommandText t("inven.change.team.php");
  t.Add("team_power", r.teamPower ? std::to_string(*r.teamPower) : std::string()).Add("inven_guide", "");
  t.Add("current_team", r.currentTeam ? std::to_string(*r.currentTeam) : std::string());
  if (!r.teamType.empty()) t.Add("team_type", r.teamType);
  return t.Add("herolist_id", r.teams);
}

// Follows the order of ModeSaveText, with the power always empty and no team type.
std::string StageSaveText(int currentTeam, const std::string& teams) {
  return CommandText("inven.change.team.php")
      .Add("team_power", "")
      .Add("inven_guide", "")
      .Add("current_team", currentTeam)
      .Add("herolist_id", teams);
}

std::string FriendRequestText(std::int64_t friendUserId) {
  return CommandText("friend.request.php").Add("friend_user_id", friendUserId);
}

std::string FriendDeleteText(std::int64_t friendUserId, int friendStatus) {
  return CommandText("friend.del.php").Add("friend_user_id", friendUserId).Add("friend_status", friendStatus);
}

std::string SellHeroText(std::int64_t invenId, int sellCoins) {
  return CommandText("inven.sell.hero.php").Add("sell_item_id", invenId).Add("sell_coins", sellCoins);
}

// Shares the command of SellHeroText but names no owned hero: the id is fixed at -1 and the price
// at 0, so only the tutorial code varies.
std::string TutorialSellHeroText(const std::string& tutorialCode) {
  return CommandText("inven.sell.hero.php")
      .Add("sell_item_id", -1)
      .Add("sell_coins", 0)
      .Add("tutorial_code", tutorialCode);
}

std::string SellItemText(const std::string& itemCode, int count) {
  return CommandText("inven.sell.item.php").Add("sell_item_id", itemCode).Add("sell_item_count", count);
}

std::string SellOptionText(const std::string& optionId, int count) {
  return CommandText("inven.sell.option.php").Add("sell_item_id", optionId).Add("sell_item_count", count);
}

// The count is called "sell_item_cnt" here, while the item and option sales use "sell_item_count".
std::string SellPackText(const std::string& packCode, int count) {
  return CommandText("inven.sell.pack.multi.php").Add("sell_item_id", packCode).Add("sell_item_cnt", count);
}

std::string OpenItemBoxText(const std::string& boxCode) {
  return CommandText("inven.use.itembox.php").Add("item_code", boxCode);
}

std::string OpenRandomBoxText(const std::string& boxCode, int count) {
  return CommandText("inven.use.ranbox.php").Add("item_code", boxCode).Add("item_cnt", count);
}

namespace {

// The reward list `listKey` of an answer: entries without a code are skipped, a missing count
// reads as 0.
engine::Result<SaleAnswer> ReadRewards(const std::string& text, const char* listKey, const char* codeKey,
                                       const char* countKey, bool coins) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  SaleAnswer out;
  // Only a sale reads the coins; for a random box sellCoins keeps its default.
  if (coins) out.sellCoins = IntOr(*answer, "sell_coins", 0);
  std::string error;
  const nlohmann::json* list = NeedArray(*answer, listKey, error);
  if (!list) return engine::Error{error};
  for (const nlohmann::json& e : *list) {
    const std::string code = TextOr(e, codeKey);
    // Skipping comes before both pushes, so codes[i] and counts[i] belong to the same entry. With
    // an empty code counted 5 and then "A" counted 2, the result is {"A"} and {2}.
    if (code.empty()) continue;
    out.codes.push_back(code);
    out.counts.push_back(IntOr(e, countKey, 0));
  }
  return out;
}

}  // namespace

engine::Result<SaleAnswer> ReadSale(const std::string& answer) {
  return ReadRewards(answer, "sell_items", "itemKey", "itemVal", true);
}

engine::Result<SaleAnswer> ReadRandomBox(const std::string& answer) {
  return ReadRewards(answer, "box_item", "REWARD_KEY", "REWARD_VALUE", false);
}

// Here "box_item" is a single object, whereas ReadRandomBox expects a list under the same key, so
// the two readers cannot stand in for each other. Both the reward's key and its value are
// required.
engine::Result<ItemBoxAnswer> ReadItemBox(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::string error;
  const nlohmann::json* box = NeedObject(*answer, "box_item", error);
  if (!box) return engine::Error{error};
  auto key = NeedText(*box, "REWARD_KEY");
  if (!key) return engine::Error{"box_item: " + key.error()};
  auto value = NeedInt(*box, "REWARD_VALUE");
  if (!value) return engine::Error{"box_item: " + value.error()};
  // ReadDraw is given the whole answer and not just "box_item", together with the reward key.
  return ItemBoxAnswer{*key, static_cast<int>(*value), net::box::ReadDraw(*answer, *key)};
}

// The world only changes the command's name; the parameter is the same, and so is the reader,
// ReadProfileTeam.
std::string ProfileTeamText(std::int64_t userId, bool otherWorld) {
  return CommandText(otherWorld ? "global.get.inven.php" : "profile.get.inven.php").Add("fmemberno", userId);
}

std::string DefenceTeamText(std::int64_t userId, bool otherWorld) {
  return CommandText(otherWorld ? "global.defense.team.php" : "profile.defense.team.php").Add("fmemberno", userId);
}

namespace {

int Int32(const nlohmann::json& o, const char* key) { return answer::IntOr(o, key, 0); }

// "fuser_data": an object with the player's "USER_ID" and "NAME".
engine::Result<ProfileUser> ReadUser(const nlohmann::json& answer, const nlohmann::json*& user) {
  using namespace net::answer;
  std::string error;
  // On success `user` points into the caller's parsed answer, so that answer must outlive it. The
  // callers need the pointer to read "finvenList" from the same object.
  user = NeedObject(answer, "fuser_data", error);
  if (!user) return engine::Error{error};
  ProfileUser out;
  auto id = NeedInt(*user, "USER_ID");
  if (!id) return engine::Error{"fuser_data: " + id.error()};
  auto name = NeedText(*user, "NAME");
  if (!name) return engine::Error{"fuser_data: " + name.error()};
  out.userId = *id;
  out.name = *name;
  out.color = Int32(*user, "COLOR");
  out.level = Int32(*user, "LEVEL");
  out.mana = Int32(*user, "MANA");
  // A guild is optional: without an object here hasGuild is not set and the guild fields keep
  // their defaults.
  if (const nlohmann::json* guild = Field(*user, "guildData"); guild && guild->is_object()) {
    out.hasGuild = true;
    out.guildName = TextOr(*guild, "NAME");
    out.guildColor = Int32(*guild, "COLOR");
    out.guildSymbol = Int32(*guild, "SYMBOL");
    out.guildId = Int(*guild, "GUILD_ID").value_or(0);
  }
  return out;
}

}  // namespace

// No field is required, so a record with missing keys still gives a hero, with 0 in their place.
ProfileHero ProfileHeroOf(const nlohmann::json& e) {
  using namespace net::answer;
  ProfileHero h;
  h.itemId = Int32(e, "ITEM_ID");
  h.exp = Int32(e, "EXP");
  h.fusionCount = Int32(e, "FUSION_COUNT");
  h.skin = Int32(e, "SKIN");
  h.image = Int32(e, "IMAGE");
  h.activeSkill = Int32(e, "ACTIVE_SKILL");
  h.leaderSkill = Int32(e, "LEADER_SKILL");
  h.op1 = Int32(e, "OP_1");
  h.op2 = Int32(e, "OP_2");
  h.op3 = Int32(e, "OP_3");
  h.op4 = Int32(e, "OP_4");
  // hasEtc lets a caller tell a hero without these values from one whose values are 0.
  h.hasEtc = e.contains("HERO_ETC_1");
  if (h.hasEtc) {
    h.etc1 = Int32(e, "HERO_ETC_1");
    h.etc2 = TextOr(e, "HERO_ETC_2");
    h.etc3 = Int32(e, "HERO_ETC_3");
  }
  return h;
}

engine::Result<ProfileTeamAnswer> ReadProfileTeam(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json* user = nullptr;
  // ReadUser must run before the list is read, because it is what sets `user`; after an error
  // `user` must not be used.
  auto header = ReadUser(*answer, user);
  if (!header) return engine::Error{header.error()};
  std::string error;
  const nlohmann::json* list = NeedArray(*user, "finvenList", error);
  if (!list) return engine::Error{"fuser_data: " + error};
  ProfileTeamAnswer out;
  out.user = std::move(*header);
  out.isFriend = Int32(*answer, "is_friend");
  for (const nlohmann::json& e : *list) {
    if (!e.is_object()) {
      // An element that is no object becomes a default hero instead of being dropped, so the
      // positions hold: for a hero, null and a hero the result has three entries, with the second
      // hero still at index 2.
      out.heroes.emplace_back();
      continue;
    }
    out.heroes.push_back(ProfileHeroOf(e));
  }
  return out;
}

engine::Result<DefenceTeamAnswer> ReadDefenceTeam(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  const nlohmann::json* user = nullptr;
  auto header = ReadUser(*answer, user);
  if (!header) return engine::Error{header.error()};
  // The defence team comes as one text under the key that holds a list in ReadProfileTeam; it is
  // passed on unparsed.
  auto team = NeedText(*user, "finvenList");
  if (!team) return engine::Error{"fuser_data: " + team.error()};
  DefenceTeamAnswer out;
  out.user = std::move(*header);
  out.team = std::move(*team);
  // Read from the top level of the answer, beside "fuser_data" and not inside it; a missing level
  // gives 0.
  out.dLevel = Int32(*answer, "d_level");
  return out;
}

std::string MessageCheckText(std::int64_t userId) { return CommandText("message.check.php").Add("fmemberno", userId); }

// Both ids have the same type, so swapped arguments compile without a warning; the target comes
// first and the base second.
std::string SkillChangeText(std::int64_t targetHero, std::int64_t baseHero) {
  return CommandText("inven.change.skill.php").Add("target_hero", targetHero).Add("base_hero", baseHero);
}

}  // namespace net::team
