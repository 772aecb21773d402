// The gold box's contents and points, shared by the gold box event's commands
// (EventBoxCommands.cpp), the reward payer, which opens an event box ("EBOX") as a gold box,
// and the play counting, which earns the points: the sample's gold box is the "goldbox" part of
// sandbox/data/world/event.boxes.json, an account's progress its "goldBox" ("sum" the points
// earned over the event, "point" the points held, "opened" the boxes opened).
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "State.h"

namespace sandbox {

inline constexpr const char* kGoldBoxProgress = "goldBox";

// The sample's gold box ("box_point", "box_reward", "acmlt_reward", "eranking"); an empty
// object without a sample.
const nlohmann::json& GoldBoxSample(const State& s);

// Pays one content of a reward box and names it in `answer` as the client's box result reads
// it: "box_item" {"REWARD_KEY", "REWARD_VALUE"} (the code's head and its number: "C_50000" is
// "C" 50000, "P13_10" "P13" 10, "GACHA_5" "GACHA" 5, "JGACHA" "JGACHA" 1) and the list of what
// the box drew, by the key's head: "GACHA_<id>" one hero of gacha <id>'s summon row (or the
// premium summon's) joins the account, its inventory id in "gacha_list"; "OP" or "OP_<kind>"
// one card pack opened, its card in "op_gacha_list"; a piece draw its pieces in its list
// (kRewardDraws); any other code is paid as PayRewardCode pays it. False, nothing paid and
// nothing named, for a code the sandbox cannot pay and for a box in a box ("EBOX").
bool PayBoxReward(Account& a, const State& s, const std::string& code, std::int64_t now, nlohmann::json& changed,
                  nlohmann::json& answer);

// Opens one gold box: the next of the contents its page shows, in turn (the account's
// "opened" count picks it and advances), paid by PayBoxReward. False, with nothing paid and
// the count kept, when the sample holds no contents or the sandbox cannot pay the one in turn.
bool OpenGoldBox(Account& a, const State& s, std::int64_t now, nlohmann::json& changed, nlohmann::json& answer);

// Adds earned points to the account's gold box total and held points, and pays, once each,
// the accumulation rewards whose threshold the total passes with them (a total that reached a
// threshold before was paid before); a summon ticket slot as the item its cell shows
// (BoardTicketCode), a piece draw answered in `shown`'s list of its kind.
void EarnGoldBoxPoints(Account& a, const State& s, std::int64_t points, std::int64_t now, nlohmann::json& changed,
                       nlohmann::json& shown);

}  // namespace sandbox
