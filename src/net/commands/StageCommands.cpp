/*
 * Builds the request texts for stage starts, clears, fails and retries, helpers, keys, the lost
 * and trial areas and the tower, and turns their JSON answers into plain structs. A builder chains
 * its parameters onto a CommandText and returns the text; nothing is sent from here and no state
 * is kept between calls. A reader first parses the text as a JSON object and then returns either a
 * filled struct or an Error. How strict a reader is depends on the answer: some stop at the first
 * bad key, the clear readers check once at the end through a Reading, and the quick pass falls
 * back to defaults.
 */
#include "net/commands/StageCommands.h"

#include "data/rules/CUtils.h"
#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/PromotionCommands.h"

namespace net::stage {

// The changed teams and the chosen team are passed on even when they are empty or 0. The coin
// factor is a float and so goes through AddFloat, while the experience factor has no field in the
// request and is fixed at 1.
std::string StartText(const StartRequest& r) {
  return CommandText("stage.start.php")
      .Add("stage_id", r.stageId)
      .Add("stage_type", r.stageType)
      .Add("stage_mode", r.stageMode)
      .Add("stage_stamina", r.stamina)
      .Add("current_team", r.currentTeam)
      .AddFloat("leader_coin", r.leaderCoin)
      .Add("leader_exp", 1)
      .Add("herolist_id", r.teams);
}

// Uses the same command as StartText but another set of parameters: the item, coin and gem counts
// are fixed at 0, there is no "herolist_id", and team 0 stands for an unchanged team.
std::string DirectStartText(const DirectStartRequest& r) {
  return CommandText("stage.start.php")
      .Add("stage_id", r.stageId)
      .Add("stage_stamina", r.stamina)
      .Add("item_count", 0)
      .Add("use_coins", 0)
      .Add("use_gems", 0)
      .Add("stage_type", r.stageType)
      .Add("bonus_reward", r.bonusReward)
      .Add("stage_mode", r.stageMode)
      .Add("current_team", 0)
      .Add("leader_coin", 1)
      .Add("leader_exp", 1);
}

// Strict reader: the four numbers and the drop list must all be there, and the first one that
// fails ends the read, so a caller never gets a half-filled StartAnswer.
engine::Result<StartAnswer> ReadStart(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::string error;
  const nlohmann::json* info = NeedObject(*answer, "stage_info", error);
  if (!info) return engine::Error{error};
  StartAnswer out;
  // Each key is paired with the address of the field it fills, so a further required number needs
  // only one more pair here.
  for (auto [key, field] : {std::pair{"stage_id", &out.nStageId}, std::pair{"stage_coin", &out.nCoins},
                            std::pair{"stage_exp", &out.nExp}, std::pair{"luck_point", &out.nLuckPoint}}) {
    auto v = NeedInt(*info, key);
    // The prefix tells the reader of the message that the bad key sits inside "stage_info" and not
    // at the top level.
    if (!v) return engine::Error{"stage_info: " + v.error()};
    *field = static_cast<int>(*v);
  }
  auto drops = Texts(*info, "drop_heroes");
  if (!drops) return engine::Error{"stage_info: key \"drop_heroes\" is missing or not a list"};
  out.drops = std::move(*drops);
  return out;
}

std::string HelperText(int stageId) { return CommandText("stage.helper.php").Add("stage_id", stageId); }

// --- The stage lists, the helper list's answer, the quick pass and the lost and trial areas ---

namespace {

using nlohmann::json;

// A number of a helper record: a whole number, a float (cut toward zero) or a text holding a
// whole number; nothing otherwise.
std::optional<std::int64_t> HelperNumber(const json& o, const char* key) {
  // The full 64-bit range is allowed because user ids come through here; a caller that stores the
  // number in an int must check the range itself, as ReadHelper does for "HERO_ID".
  const json* v = answer::Field(o, key);
  return v ? answer::Whole(*v, INT64_MIN, INT64_MAX, answer::Fraction::Cut) : std::nullopt;
}
int HelperInt(const json& o, const char* key) { return answer::WholeOr<int>(o, key, 0, answer::Fraction::Cut); }

// Only the two ids decide whether a record is usable. The other fields fall back to 0 or an empty
// text, so a helper with an incomplete record still appears in the list.
std::optional<HelperHeroInfo> ReadHelper(const json& e) {
  if (!e.is_object()) return std::nullopt;
  const auto userId = HelperNumber(e, "FRIEND_USER_ID");
  const auto heroId = HelperNumber(e, "HERO_ID");
  // The range check has to come before the cast to int further down, since HelperNumber lets
  // through values that an int cannot hold.
  if (!userId || !heroId || *heroId < INT32_MIN || *heroId > INT32_MAX) return std::nullopt;
  HelperHeroInfo h;
  h.nHelperUserId = *userId;
  const std::string name = answer::TextOr(e, "FRIEND_NAME");
  const json* color = answer::Field(e, "FRIEND_COLOR");
  // The JSON type of the colour picks the GetColoredName overload: a text is passed on as a text,
  // even one made of digits, and anything else goes through HelperInt, which gives 0 for a missing
  // colour.
  h.nHelperUserName = color && color->is_string() ? CUtils::GetColoredName(name, color->get<std::string>())
                                                  : CUtils::GetColoredName(name, HelperInt(e, "FRIEND_COLOR"));
  h.nHelperLevel = HelperInt(e, "FRIEND_LEVEL");
  h.nHeroId = static_cast<int>(*heroId);
  h.nHeroExp = HelperInt(e, "HERO_EXP");
  h.nFusionCount = HelperInt(e, "FUSION_COUNT");
  h.nSkinCount = HelperInt(e, "HERO_SKIN");
  h.nType = HelperInt(e, "HERO_IMAGE");
  h.nActiveSkillLevel = HelperInt(e, "HERO_ACTIVE_SKILL");
  h.nLeaderSkillLevel = HelperInt(e, "HERO_LEADER_SKILL");
  h.nOption1 = HelperInt(e, "HERO_OP_1");
  h.nOption2 = HelperInt(e, "HERO_OP_2");
  h.nOption3 = HelperInt(e, "HERO_OP_3");
  h.nOption4 = HelperInt(e, "HERO_OP_4");
  // "HERO_ETC_1" stands for the whole group: without it the other two are not looked at, and the
  // three sub stats keep the defaults of HelperHeroInfo.
  if (answer::Field(e, "HERO_ETC_1")) {
    h.nSubStat1 = HelperInt(e, "HERO_ETC_1");
    h.strSubStat2 = answer::TextOr(e, "HERO_ETC_2");
    h.nSubStat3 = HelperInt(e, "HERO_ETC_3");
  }
  h.nPlayTime = HelperInt(e, "PLAY_TIME");
  h.nHelperType = HelperInt(e, "TYPE");
  return h;
}

// Shared by the trial and lost areas, whose answers differ only in the name of the used-entries
// key. Both numbers are required, and "max_count" is checked first, so its error is the one
// reported when both are missing.
engine::Result<AreaStatusAnswer> ReadAreaStatus(const std::string& text, const char* usedKey) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  auto max = answer::NeedInt(*a, "max_count");
  if (!max) return engine::Error{max.error()};
  auto used = answer::NeedInt(*a, usedKey);
  if (!used) return engine::Error{used.error()};
  return AreaStatusAnswer{.maxCount = static_cast<int>(*max), .usedCount = static_cast<int>(*used)};
}

}  // namespace

// "helper_list" is checked before the history, although its entries are read last, so an answer
// without it fails before any history work is done.
engine::Result<HelpersAnswer> ReadHelpers(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  std::string error;
  const json* list = answer::NeedArray(*a, "helper_list", error);
  if (!list) return engine::Error{error};
  HelpersAnswer out;
  // Looking the key up first keeps it optional: an absent history leaves the map empty, while one
  // that is present but not a list is an error.
  if (answer::Field(*a, "point_history")) {
    const json* history = answer::NeedArray(*a, "point_history", error);
    if (!history) return engine::Error{error};
    for (const json& e : *history) {
      if (!e.is_object()) continue;
      // "<kind>_<user id>": the part after the first "_" up to the next one.
      const std::string lender = answer::TextOr(e, "helper");
      const std::size_t at = lender.find('_');
      if (at == std::string::npos) continue;
      const std::size_t end = lender.find('_', at + 1);
      // For "a_123_x", at is 1 and end is 5, so substr(2, 3) gives "123"; for "a_123" there is no
      // second "_" and npos takes the rest of the text. A lender listed twice keeps the date of
      // the later entry.
      out.pointHistory[CUtils::ParseLong(lender.substr(at + 1, end == std::string::npos ? end : end - at - 1))] =
          HelperInt(e, "date");
    }
  }
  // Unusable records are dropped without an error or a count, so helpers may be shorter than the
  // list that was sent, and an index into one does not fit the other.
  for (const json& e : *list)
    if (auto h = ReadHelper(e)) out.helpers.push_back(std::move(*h));
  return out;
}

// All three arguments are plain ints, so the compiler does not notice swapped ones; the order is
// stage, tickets, stamina.
std::string QuickPassText(int stageId, int tickets, int stamina) {
  return CommandText("stage.auto.php").Add("stage_id", stageId).Add("ticket", tickets).Add("stage_stamina", stamina);
}

std::string OpenListText() { return CommandText("stage.get.open.list.php"); }

// The chapter id travels under the name "stage_id", although ReadOpenList gets it back as
// "CHAPTER_ID".
std::string OpenKeyText(int chapterId, const std::string& openKey, int count) {
  return CommandText("stage.use.open.key.php")
      .Add("stage_id", chapterId)
      .Add("open_key", openKey)
      .Add("key_cnt", count);
}

engine::Result<OpenListAnswer> ReadOpenList(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  OpenListAnswer out;
  const json* list = answer::Field(*a, "special_stage_list");
  // A missing list is a normal answer with no open chapters, not an error.
  if (!list) return out;
  if (!list->is_array()) return engine::Error{"key \"special_stage_list\" is not a list"};
  for (const json& e : *list) {
    if (!e.is_object()) continue;
    const json* id = answer::Field(e, "CHAPTER_ID");
    // Only a JSON integer counts as an id here, unlike the helper numbers: 12 is taken, while "12"
    // or 12.5 adds to skipped. Entries that are no objects were passed over above without being
    // counted.
    const auto chapter = id && id->is_number_integer() ? answer::WholeAs<int>(*id) : std::nullopt;
    if (!chapter) {
      ++out.skipped;
      continue;
    }
    const json* left = answer::Field(e, "ETIME");
    // An unusable time does not cost the chapter its place: it is kept with 0 seconds left.
    out.chapters.push_back({.chapterId = *chapter,
                            .secondsLeft = left && left->is_number_integer() ? answer::WholeAs<int>(*left).value_or(0)
                                                                             : 0});
  }
  return out;
}

std::string TrialStatusText() { return CommandText("ordeal.get.status.php"); }
std::string LostStatusText() { return CommandText("forgotten.get.status.php"); }
engine::Result<AreaStatusAnswer> ReadTrialStatus(const std::string& text) { return ReadAreaStatus(text, "ordeal_cnt"); }
engine::Result<AreaStatusAnswer> ReadLostStatus(const std::string& text) {
  return ReadAreaStatus(text, "forgotten_cnt");
}

std::string LostTeamText(int stageId) { return CommandText("forgotten.get.team.php").Add("stage_id", stageId); }

// All five numbers are required, so a team with a missing slot is an error and not a team with a
// gap.
engine::Result<LostTeamAnswer> ReadLostTeam(const std::string& text) {
  auto a = answer::ParseObject(text);
  if (!a) return engine::Error{a.error()};
  LostTeamAnswer out;
  auto team = answer::NeedInt(*a, "team_id");
  if (!team) return engine::Error{team.error()};
  out.teamId = static_cast<int>(*team);
  // The position in this table is the slot in heroes: "index1" fills heroes[0] and "index4" fills
  // heroes[3]. The table, the loop bound and the array size in LostTeamAnswer must change
  // together.
  const char* keys[] = {"index1", "index2", "index3", "index4"};
  for (int i = 0; i < 4; ++i) {
    auto hero = answer::NeedInt(*a, keys[i]);
    if (!hero) return engine::Error{hero.error()};
    out.heroes[i] = static_cast<int>(*hero);
  }
  return out;
}

}  // namespace net::stage

// The battle's stage results: the stage clear, fail and retry, the promotion reward, the
// item-shop buy and the tower clear; the quick pass's answer.
namespace net::stage {

// The helper's id and type are texts and not numbers, so a fight without a helper passes empty
// values instead of a 0 that could be taken for an id.
std::string ClearText(const ClearRequest& r) {
  return CommandText("stage.clear.php")
      .Add("stage_id", r.stageId)
      .Add("star", r.star)
      .Add("kill_soldier_count", r.soldierKills)
      .Add("kill_hero_count", r.heroKills)
      .Add("leader_skill", r.leaderSkill)
      .Add("helper_user_id", r.helperUserId)
      .Add("helper_type", r.helperType)
      .Add("hero_log", r.heroLog)
      .Add("blitz_count", r.blitzCount)
      .Add("inven_id", r.invenIds)
      .Add("defense_team", r.defenseTeam);
}

// The reads through `read` do not stop at a failure. Their outcome is checked once before the
// return, so a key added through `read` must be read above that check.
engine::Result<ClearAnswer> ReadClear(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  ClearAnswer out;
  out.nSBonus = read.May(*answer, "sbonus", 0);
  out.nBBonus = read.May(*answer, "bbonus", 0);
  if (const nlohmann::json* bosses = net::answer::Field(*answer, "bossList")) {
    // This error returns at once and therefore wins over a failure already noted in `read`. A
    // single element that is no integer is only left out of the bosses.
    if (!bosses->is_array()) return engine::Error{"key \"bossList\" is not a list"};
    for (const auto& id : *bosses)
      if (const auto boss = id.is_number_integer() ? answer::WholeAs<int>(id) : std::nullopt)
        out.bosses.push_back(*boss);
  }
  out.drops = read.MayTexts(*answer, "reward_factor");
  // The key is looked up first so that the optional stays empty for a stage without a ranking,
  // which differs from a ranking worth 0 points. Once the key is present, a value that does not
  // read is an error.
  if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

// FailRequest has no kill fields; the two counts are still sent, as a constant 0.
std::string FailText(const FailRequest& r) {
  return CommandText("stage.fail.php")
      .Add("stage_id", r.stageId)
      .Add("kill_soldier_count", 0)
      .Add("kill_hero_count", 0)
      .Add("skill_count", r.skillCount)
      .Add("helper_user_id", r.helperUserId)
      .Add("helper_type", r.helperType)
      .Add("hero_log", r.heroLog)
      .Add("blitz_count", r.blitzCount);
}

std::string RetryText(int stageId, const std::string& buyItem) {
  return CommandText("stage.retry.php").Add("stage_id", stageId).Add("buy_item", buyItem);
}

// Hands over to the promotion commands, so the text of a video reward is built in one place
// whatever screen asks for it.
std::string PromotionRewardText(int promotionType) { return net::promotion::TypeText(promotionType); }

// The request carries no run time, so "infinity_time" is a constant 0.
std::string InfinityClearText(const InfinityClearRequest& r) {
  return CommandText("infinitymode.clear.php")
      .Add("infinity_floors", r.floors)
      .Add("infinity_time", 0)
      .Add("infinity_point", r.points)
      .Add("skill_count", r.skillCount)
      .Add("hero_log", r.heroLog);
}

engine::Result<InfinityClearAnswer> ReadInfinityClear(const std::string& text) {
  auto answer = net::answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  net::answer::Reading read;
  InfinityClearAnswer out;
  out.drops = read.MayTexts(*answer, "reward_factor");
  // The nested object comes back as a reference, so there is no null to test here; a failure shows
  // at the single read.ok() check below. The prefix in the next two reads places their keys inside
  // this object.
  const nlohmann::json& data = read.Object(*answer, "infinitymode_data");
  out.nDailyPoint = read.Need(data, "DAILY_POINT", "infinitymode_data: ");
  out.nInfinityPoint = read.Need(data, "INFINITY_POINT", "infinitymode_data: ");
  out.nRewardCoin = read.Need(*answer, "reward_coin");
  if (net::answer::Field(*answer, "ranking_point")) out.rankingPoint = read.NeedLong(*answer, "ranking_point");
  if (!read.ok()) return engine::Error{read.error()};
  return out;
}

// The popup should show whatever came, so after the parse nothing here can fail: a "stage_info"
// that is no object counts as absent, and a "reward_factor" that is no list gives no drops.
engine::Result<QuickPassAnswer> ReadQuickPass(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  QuickPassAnswer out;
  if (const nlohmann::json* info = Field(*answer, "stage_info"); info && info->is_object()) {
    out.nStageExp = IntOr(*info, "stage_exp", 0);
    out.nStageCoin = IntOr(*info, "stage_coin", 0);
  }
  out.drops = Texts(*answer, "reward_factor").value_or(std::vector<std::string>{});
  out.nSBonus = IntOr(*answer, "sbonus", 0);
  out.nBBonus = IntOr(*answer, "bbonus", 0);
  // Unlike in ReadClear this is a plain int, so a missing ranking and 0 points look the same to
  // the popup.
  out.nRankingPoint = IntOr(*answer, "ranking_point", 0);
  out.nRewardCoin = IntOr(*answer, "reward_coin", 0);
  out.nFloor = IntOr(*answer, "floor", 0);
  return out;
}

}  // namespace net::stage
