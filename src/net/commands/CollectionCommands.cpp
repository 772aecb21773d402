/*
 * Builds the set-reward command and reads what its answer paid. The reader parses the text once,
 * then tries the reward lists in a fixed order and returns at the first that holds an entry, so
 * the lists after it are not even checked for their kind. A failure at any step goes back to the
 * caller as the error of the Result, and nothing is kept between calls.
 */
#include "net/commands/CollectionCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::collection {
namespace {

// A whole number in [0, INT32_MAX], from a number or a text of digits.
std::optional<int> IdFrom(const nlohmann::json& v) {
  // The sign is tested on the text itself, before its value is read, so even "-0" gives no id.
  if (v.is_string() && v.get_ref<const std::string&>().starts_with('-')) return std::nullopt;
  const auto n = answer::Whole(v, 0, INT32_MAX);
  if (!n) return std::nullopt;
  return static_cast<int>(*n);
}

// A text whose first letter names its kind ("O10101", "J671"): the number after it.
std::optional<int> CodeId(const nlohmann::json& v) {
  if (!v.is_string()) return std::nullopt;
  const std::string& t = v.get_ref<const std::string&>();
  if (t.size() < 2) return std::nullopt;
  // The rest is wrapped as a JSON text again so that it meets the same sign and range checks:
  // "J671" gives 671, "J-5" gives nothing. The dropped first character is not checked.
  return IdFrom(nlohmann::json(t.substr(1)));
}

}  // namespace

std::string SetRewardText(int setId) { return CommandText("collection.set.reward.php").Add("set_number", setId); }

engine::Result<SetRewardAnswer> ReadSetReward(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  // Has three outcomes: an error for a value of the wrong kind, a null pointer for a missing or
  // null key, and otherwise a pointer into the parsed `answer`, which must outlive it.
  auto list = [&](const char* key) -> engine::Result<const nlohmann::json*> {
    const nlohmann::json* l = Field(*answer, key);
    if (!l || l->is_null()) return static_cast<const nlohmann::json*>(nullptr);
    if (!l->is_array()) return engine::Error{std::string("key \"") + key + "\" is not a list"};
    return l;
  };
  SetRewardAnswer out;
  auto heroes = list("gacha_list");
  if (!heroes) return engine::Error{heroes.error()};
  // The first `*` opens the Result and the second follows the pointer, so null has to be ruled out
  // before empty() is called.
  if (*heroes && !(*heroes)->empty()) {
    for (const auto& e : **heroes) {
      const auto id = IdFrom(e);
      if (!id) return engine::Error{"an entry of \"gacha_list\" is no inventory id"};
      out.heroes.push_back(*id);
    }
    return out;
  }
  auto cards = list("op_gacha_list");
  if (!cards) return engine::Error{cards.error()};
  if (*cards && !(*cards)->empty()) {
    for (const auto& e : **cards) {
      const auto id = CodeId(e);
      if (!id) return engine::Error{"an entry of \"op_gacha_list\" is no card code"};
      out.cards.push_back(*id);
    }
    return out;
  }
  const char* pieces[] = {"j_gacha_list", "r_gacha_list", "e_gacha_list"};
  // The index is also stored as the piece's `type`, so the order of `pieces` is part of the
  // result: an entry in "r_gacha_list" gives type 1. Only the first element of a list is read.
  for (int type = 0; type < 3; ++type) {
    auto l = list(pieces[type]);
    if (!l) return engine::Error{l.error()};
    if (!*l || (*l)->empty()) continue;
    const nlohmann::json& first = (**l)[0];
    const nlohmann::json* key = first.is_object() ? Field(first, "key") : nullptr;
    const auto id = key ? CodeId(*key) : std::nullopt;
    const auto count = first.is_object() ? Int(first, "value") : std::nullopt;
    // The upper bound is tested before the cast to int below; a count of 0 is accepted.
    if (!id || !count || *count < 0 || *count > INT32_MAX)
      return engine::Error{std::string("the first entry of \"") + pieces[type] + "\" has no key and value"};
    out.piece = SetRewardPiece{*id, static_cast<int>(*count), type};
    return out;
  }
  return out;
}

}  // namespace net::collection
