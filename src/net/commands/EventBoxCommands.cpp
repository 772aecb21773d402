/*
 * Builds the command texts of the gold box, the hero rental and the beginner draw, and reads their
 * answers into structs. A required key that is missing or ill-typed fails the whole answer, while
 * optional ones take a default. A Reading keeps its error while the reader goes on, so ok() has to
 * be checked before a struct filled through it is returned. Lists of ids share one helper, and the
 * box's draw is read by the box draw reader, guided by the reward key.
 */
#include "net/commands/EventBoxCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/RankingCommands.h"

using nlohmann::json;

namespace net::eventbox {

namespace {

// The whole numbers of a list; an error when the key is missing, no list, or holds another
// kind of value.
engine::Result<std::vector<int>> Ints(const json& o, const char* key, bool mayBeAbsent) {
  const json* v = answer::Field(o, key);
  std::vector<int> out;
  // The flag excuses an absent key alone; a key that is there but holds no list still fails below.
  if (!v && mayBeAbsent) return out;
  if (!v || !v->is_array()) return engine::Error{std::string("key \"") + key + "\" is not a list"};
  for (const json& e : *v) {
    const auto n = answer::WholeAs<int>(e);
    // One bad element fails the whole list: [11, "x"] is an error and not [11], so a caller never
    // works with a silently shortened list.
    if (!n) return engine::Error{std::string("key \"") + key + "\" holds a value that is no whole number"};
    out.push_back(*n);
  }
  return out;
}

}  // namespace

std::string BoxMainText() { return CommandText("ebox.main.php"); }
std::string BoxRankText() { return CommandText("ebox.rank.php"); }
std::string BoxRewardText() { return CommandText("ebox.reward.php"); }

engine::Result<BoxMain> ReadBoxMain(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  answer::Reading r;
  BoxMain out;
  out.sum = r.Need(*doc, "sum");
  out.point = r.Need(*doc, "point");
  out.boxPoint = r.May(*doc, "box_point", 0);
  // The totals are checked here so that their error comes before any error of the lists.
  if (!r.ok()) return engine::Error{r.error()};
  std::string error;
  const json* box = answer::NeedArray(*doc, "box_reward", error);
  if (!box) return engine::Error{error};
  for (std::size_t i = 0; i < box->size(); ++i)
    out.boxRewards.push_back(r.NeedText((*box)[i], "reward", "box_reward " + std::to_string(i) + ": "));
  const json* acmlt = answer::NeedArray(*doc, "acmlt_reward", error);
  if (!acmlt) return engine::Error{error};
  for (std::size_t i = 0; i < acmlt->size(); ++i) {
    const std::string where = "acmlt_reward " + std::to_string(i) + ": ";
    PointReward p;
    // The same key is read twice, as a number and as the answer's own text, so its value must be
    // one that both readers accept.
    p.point = r.Need((*acmlt)[i], "point", where);
    p.strPoint = r.NeedText((*acmlt)[i], "point", where);
    p.reward = r.NeedText((*acmlt)[i], "reward", where);
    out.pointRewards.push_back(std::move(p));
  }
  // The two loops above do not check their rows; this is where a failure in either of them stops
  // the half-filled struct from being returned.
  if (!r.ok()) return engine::Error{r.error()};
  return out;
}

engine::Result<BoxRank> ReadBoxRank(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  answer::Reading r;
  BoxRank out;
  out.rank = r.May(*doc, "rank", 0);
  const auto score = answer::MayInt(*doc, "score", 0);
  // This call returns its own error apart from the Reading, so it must be tested before the value
  // is taken.
  if (!score) return engine::Error{score.error()};
  out.score = *score;
  std::string error;
  const json* rows = answer::NeedArray(*doc, "eranking", error);
  if (!rows) return engine::Error{error};
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const json& e = (*rows)[i];
    const std::string where = "eranking " + std::to_string(i) + ": ";
    RankRow row;
    // Rank, id and score are required. The other fields are optional, so a player without a hero
    // or a level still gets a row.
    row.rank = r.Need(e, "rank", where);
    row.id = r.NeedLong(e, "id", where);
    row.score = r.NeedLong(e, "score", where);
    row.level = r.May(e, "level", 0, where);
    row.color = r.May(e, "color", 0, where);
    // The colour has to be read before the name, because the shown name is wrapped in it.
    row.name = ranking::ShownName(r.MayText(e, "name", where), row.color);
    row.hero = r.MayText(e, "hero", where);
    out.rows.push_back(std::move(row));
  }
  // A single bad row fails the whole ranking; no shortened list is returned.
  if (!r.ok()) return engine::Error{r.error()};
  return out;
}

engine::Result<BoxReward> ReadBoxReward(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  BoxReward out;
  // An absent or null item is a valid answer: the reward key stays empty and the draw keeps its
  // default.
  if (const json* item = answer::Field(*doc, "box_item"); item && !item->is_null()) {
    if (!item->is_object()) return engine::Error{"key \"box_item\" is not an object"};
    answer::Reading r;
    out.rewardKey = r.NeedText(*item, "REWARD_KEY", "box_item: ");
    out.rewardValue = r.May(*item, "REWARD_VALUE", 0, "box_item: ");
    // The key was assigned even if its read failed, so the error must be caught here, before the
    // test below takes it for a real key.
    if (!r.ok()) return engine::Error{r.error()};
  }
  // The draw is looked up in the whole answer and not inside the item; the key tells the reader
  // which list to use.
  if (out.rewardKey) out.draw = net::box::ReadDraw(*doc, *out.rewardKey);
  return out;
}

std::string RentalMainText() { return CommandText("rental.main.php"); }
std::string RentText() { return CommandText("rental.rent.hero.php"); }
std::string KeepText() { return CommandText("rental.set.hero.php"); }

engine::Result<RentalInfo> ReadRentalMain(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  const auto heroes = Ints(*doc, "rhero", false);
  if (!heroes) return engine::Error{heroes.error()};
  // An empty list passes the helper, and front() on an empty vector is undefined, so it is refused
  // first.
  if (heroes->empty()) return engine::Error{"key \"rhero\" is an empty list"};
  answer::Reading r;
  RentalInfo out;
  out.heroId = heroes->front();
  out.rent = r.Need(*doc, "rent");
  out.reward = r.Need(*doc, "reward");
  // The key numbers run from 1 to 3 and the array indexes from 0 to 2: "mslot_2" fills goal[1] and
  // "cslot_2" fills progress[1].
  for (int k = 1; k <= 3; ++k) {
    const std::string goal = "mslot_" + std::to_string(k), progress = "cslot_" + std::to_string(k);
    out.goal[static_cast<std::size_t>(k - 1)] = r.Need(*doc, goal.c_str());
    out.progress[static_cast<std::size_t>(k - 1)] = r.Need(*doc, progress.c_str());
  }
  // One check covers the rent, the reward and all six slot values.
  if (!r.ok()) return engine::Error{r.error()};
  return out;
}

// The first id is the result and further ones are ignored, though each must still be a whole
// number for the list to be accepted.
engine::Result<int> ReadRent(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  const auto ids = Ints(*doc, "rinven", false);
  if (!ids) return engine::Error{ids.error()};
  if (ids->empty()) return engine::Error{"key \"rinven\" is an empty list"};
  return ids->front();
}

std::string BeginnerMainText() { return CommandText("beginner.main.php"); }
std::string BeginnerDrawText() { return CommandText("beginner.set.status.php"); }
std::string BeginnerRewardText(int status) { return CommandText("beginner.reward.php").Add("status", status); }

engine::Result<BeginnerInfo> ReadBeginnerMain(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  BeginnerInfo out;
  const auto total = answer::NeedInt(*doc, "beginner_time");
  if (!total) return engine::Error{total.error()};
  out.totalTime = *total;
  std::string error;
  const json* sets = answer::NeedArray(*doc, "beginner_reward", error);
  if (!sets) return engine::Error{error};
  answer::Reading r;
  for (std::size_t i = 0; i < sets->size(); ++i) {
    BeginnerSet set;
    set.idx = r.Need((*sets)[i], "idx", "beginner_reward " + std::to_string(i) + ": ");
    // Checked before the hero list is read, as that read reports its own error and would otherwise
    // hide a missing set number.
    if (!r.ok()) return engine::Error{r.error()};
    const auto heroes = Ints((*sets)[i], "reward", false);
    // The helper knows just the key, so the set's position is put in front: beginner_reward 1: key
    // "reward" is not a list.
    if (!heroes) return engine::Error{"beginner_reward " + std::to_string(i) + ": " + heroes.error()};
    set.heroes = *heroes;
    out.sets.push_back(std::move(set));
  }
  return out;
}

engine::Result<BeginnerDraw> ReadBeginnerDraw(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  BeginnerDraw out;
  // Unlike the other id lists this one may be absent, which reads as no heroes drawn.
  const auto heroes = Ints(*doc, "gacha_list", true);
  if (!heroes) return engine::Error{heroes.error()};
  out.heroes = *heroes;
  answer::Reading r;
  out.specialHeroId = r.May(*doc, "is_get", 0);
  if (!r.ok()) return engine::Error{r.error()};
  return out;
}

}  // namespace net::eventbox
