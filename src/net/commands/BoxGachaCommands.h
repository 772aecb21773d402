// The summon screen's commands for gachas whose state the server keeps between draws
// (answered by the sandbox's GachaCommands.cpp): the box load, draw and change, the infinity
// gacha's roll and take, the ticket event's points and the choice box's open, with their
// answers. The box page, the infinity page, the ticket-event gauge and the choice panel read
// them here.
#pragma once

#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::boxgacha {

// "item.get.box.php?event_no=": the box of gacha `eventNo`.
std::string BoxText(int eventNo);
// "item.buy.box.php?event_no=": one purchase from the box.
std::string BoxBuyText(int eventNo);
// "item.reset.box.php?event_no=": change to the next box.
std::string BoxResetText(int eventNo);
// "itemshop.get.ngacha.php?no=": the infinity gacha's roll of ten (`no` is the gacha id mod 10).
std::string InfinityRollText(int no);
// "itemshop.buy.ngacha.php?no=": takes the roll.
std::string InfinityTakeText(int no);
// "itemshop.get.egacha.php?event_no=": a ticket event's points.
std::string TicketEventText(int eventNo);
// "itemshop.set.cbox.php?choice_box=": opens the chosen box with one choice-box item.
std::string ChoiceBoxText(int gachaId);

// The box's running values ("box_udata").
struct BoxUData {
  int lastStage = 0;   // "LAST_STAGE"
  int stage = 0;       // "GSTAGE"
  int level = 0;       // "GLEVEL"
  int premiumCnt = 0;  // "PREMIUM_CNT"
  int normalCnt = 0;   // "NORMAL_CNT"
  int price = 0;       // "PRICE": one purchase
  int tcnt = 0;        // "TCNT": the whole-box gauge's count
  int isMain = 0;      // "IS_MAIN": 1 for the main box
  int nextCnt = 0;     // "NEXT_CNT"
  int gcnt = 0;        // "GCNT"
};
// One entry of "box_stagelist": a prize (or, with item 0, the whole box's stock).
struct BoxStage {
  int item = 0;      // "ITEM": hero id, a piece's hero id or an option-card id; 0 the whole box
  int maxCnt = 0;    // "MAX_CNT": its stock
  int cnt = 0;       // "CNT": a piece prize's piece count
  std::string type;  // "TYPE": "H" hero, "J" hero piece, "O" option card
};
// One entry of "box_itemlist": a prize drawn so far and how many times.
struct BoxDrawn {
  int item = 0;
  std::string type;
  int cnt = 0;
};
struct BoxAnswer {
  BoxUData udata;
  std::vector<BoxStage> stages;
  std::vector<BoxDrawn> drawn;
  std::vector<int> fusion;  // "box_fusionlist": heroes shown with red stars
};
// The box answer. An error when it is no JSON object, "box_udata" or "box_stagelist" is missing,
// a count, stage or level is no whole number, or the drawn list names a prize the stage list
// does not hold or more of it than its stock.
engine::Result<BoxAnswer> ReadBox(const std::string& answer);

// The box draw's answer.
struct BoxDrawAnswer {
  std::vector<int> gachaList;           // "gacha_list": inventory ids of the heroes drawn
  std::vector<std::string> itemList;    // "item_list": pieces drawn
  std::vector<std::string> optionList;  // "option_list": option cards drawn
  int isGet = 0;                        // "is_get": special hero, 0 for none
};
// An error when it is no JSON object or "gacha_list" is missing or holds a non-number.
engine::Result<BoxDrawAnswer> ReadBoxDraw(const std::string& answer);

// The infinity roll's answer: design ids of the ten heroes rolled (not yet owned).
struct InfinityRollAnswer {
  std::vector<int> gachaList;
  int isGet = 0;
};
engine::Result<InfinityRollAnswer> ReadInfinityRoll(const std::string& answer);

// The ticket event's points.
struct TicketEventAnswer {
  int sum = 0;     // "sum": points gathered
  int reward = 0;  // "reward": points a reward takes
  int point = 0;   // "point": points a draw adds
  // "sum" / "reward"; 0 when "reward" is 0.
  float Fraction() const;
};
engine::Result<TicketEventAnswer> ReadTicketEvent(const std::string& answer);

// The choice box's open answer: its "result" (1 opened).
int ReadChoiceBoxResult(const std::string& answer);

}  // namespace net::boxgacha
