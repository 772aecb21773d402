// The summon screen's commands (answered by the sandbox's GachaCommands.cpp): the gacha events
// on offer with the free premium draws and the infinity gacha, and the hero draw in its four
// forms (a listed price, an event gacha, a super-rare ticket and the tutorial's draw), with the
// draw's answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::gacha {

// "gacha.get.event.php?": the gacha events, asked with no parameters.
std::string EventText();

// The infinity gacha of the events answer ("ngacha_info").
struct NGachaInfo {
  int nGachaType = 0;  // "GACHA_TYPE": the infinity gacha's one-digit number
  int nEndTime = 0;    // "END_TIME": seconds left
  int nStatus = 0;     // "STATUS": 0 open
};
// One block of "standing_list": its kind ("O" the option box, "H" the special token box) and
// its groups of ids.
struct StandingBlock {
  std::string stype;
  std::vector<std::vector<int>> sval;
};
struct EventAnswer {
  int gfreeCnt = 0;                     // "gfree_cnt": free premium draws left
  std::optional<NGachaInfo> ngacha;     // absent when "ngacha_info" is missing, empty or has no "GACHA_TYPE"
  std::vector<StandingBlock> standing;  // "standing_list", in its order (broken blocks skipped)
};
// The events answer: an error when it is no JSON object or "gfree_cnt" is not a whole number.
engine::Result<EventAnswer> ReadEvent(const std::string& answer);

// The hero draw, "itemshop.buy.gacha.php?". A listed price: the price row's server code, the
// count and the price paid; "&is_free=1" only for the free premium draw.
std::string ListDrawText(const std::string& gachaType, int count, int price, bool isFree);
// An event gacha drawn with a price row's server code.
std::string EventDrawText(const std::string& gachaType, int eventNo, int count);
// Ten premium draws paid with one ticket of a super-rare gacha (the ticket is the gacha id mod 100).
std::string SuperRareDrawText(int gachaId);
// The tutorial's one free draw; firstTime is 2, 6 or 10.
std::string TutorialDrawText(int firstTime);

struct DrawAnswer {
  std::vector<int> gachaList;         // "gacha_list": inventory ids of the drawn heroes, in draw order
  std::vector<std::string> itemList;  // "item_list": hero-piece rewards drawn instead of heroes
  int isGet = 0;                      // "is_get": the draw's special hero, 0 for none
};
// The draw answer: an error when it is no JSON object, has no "gacha_list" list or an entry of
// it is no whole number; a missing "item_list" is no pieces and a missing "is_get" no special hero.
engine::Result<DrawAnswer> ReadDraw(const std::string& answer);

// The option-card draw's answer: "gacha_list" of texts, a letter followed by the card id; the
// card ids in order. An error when the list is missing or an entry is no such text.
engine::Result<std::vector<int>> ReadOptionCards(const std::string& answer);

}  // namespace net::gacha
