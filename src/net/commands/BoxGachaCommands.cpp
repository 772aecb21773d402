/*
 * Builds the requests for boxes and gachas and checks their answers. The readers that return a
 * Result stop at the first bad required value and hand back an error with no partial answer,
 * because the pages draw stocks and gauges from these numbers. ReadBox goes furthest and checks
 * the drawn list against the stage list. Extras such as "is_get" are lenient and fall back to 0.
 */
#include "net/commands/BoxGachaCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::boxgacha {

namespace {

// A whole number that must be there and fit an int, or the error naming it.
engine::Result<int> NeedInt32(const nlohmann::json& o, const char* key) { return answer::NeedAs<int>(o, key); }

// A whole number that may be absent (then 0).
engine::Result<int> MayInt32(const nlohmann::json& o, const char* key) {
  // Only absence is forgiven. A key that is present but holds no fitting whole number still gives
  // the error from NeedInt32.
  if (!answer::Field(o, key)) return 0;
  return NeedInt32(o, key);
}

// One bad entry fails the whole list: [5, "6"] is an error, since a number sent as text is not
// accepted here, and neither is a fraction or a value outside the int range.
engine::Result<std::vector<int>> NeedInts(const nlohmann::json& doc, const char* key) {
  std::string error;
  const nlohmann::json* list = answer::NeedArray(doc, key, error);
  if (!list) return engine::Error{error};
  std::vector<int> out;
  for (const nlohmann::json& e : *list) {
    const auto n = e.is_number_integer() ? answer::WholeAs<int>(e) : std::nullopt;
    if (!n) return engine::Error{std::string("an entry of \"") + key + "\" is no whole number"};
    out.push_back(*n);
  }
  return out;
}

}  // namespace

std::string BoxText(int eventNo) { return CommandText("item.get.box.php").Add("event_no", eventNo); }
std::string BoxBuyText(int eventNo) { return CommandText("item.buy.box.php").Add("event_no", eventNo); }
std::string BoxResetText(int eventNo) { return CommandText("item.reset.box.php").Add("event_no", eventNo); }
std::string InfinityRollText(int no) { return CommandText("itemshop.get.ngacha.php").Add("no", no); }
std::string InfinityTakeText(int no) { return CommandText("itemshop.buy.ngacha.php").Add("no", no); }
std::string TicketEventText(int eventNo) { return CommandText("itemshop.get.egacha.php").Add("event_no", eventNo); }
std::string ChoiceBoxText(int gachaId) { return CommandText("itemshop.set.cbox.php").Add("choice_box", gachaId); }

// The stage list has to be read before the drawn list, because every drawn prize is looked up in
// it.
engine::Result<BoxAnswer> ReadBox(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  std::string error;
  const nlohmann::json* u = answer::NeedObject(*doc, "box_udata", error);
  if (!u) return engine::Error{error};
  BoxAnswer out;
  // A reference into the answer, so the pointers in the table below write straight into the
  // result.
  BoxUData& d = out.udata;
  struct Need {
    const char* key;
    int* to;
    bool required;
  };
  // The flag tells required keys from optional ones. To add a value, add a row here and a field in
  // BoxUData.
  for (const Need& n :
       {Need{"LAST_STAGE", &d.lastStage, true}, Need{"GSTAGE", &d.stage, true}, Need{"GLEVEL", &d.level, true},
        Need{"PREMIUM_CNT", &d.premiumCnt, false}, Need{"NORMAL_CNT", &d.normalCnt, false},
        Need{"PRICE", &d.price, true}, Need{"TCNT", &d.tcnt, false}, Need{"IS_MAIN", &d.isMain, false},
        Need{"NEXT_CNT", &d.nextCnt, false}, Need{"GCNT", &d.gcnt, false}}) {
    const auto v = n.required ? NeedInt32(*u, n.key) : MayInt32(*u, n.key);
    // The prefix tells which part of the answer failed, as the inner error speaks of the key
    // alone.
    if (!v) return engine::Error{"box_udata: " + v.error()};
    *n.to = *v;
  }
  const nlohmann::json* stages = answer::NeedArray(*doc, "box_stagelist", error);
  if (!stages) return engine::Error{error};
  for (const nlohmann::json& e : *stages) {
    if (!e.is_object()) return engine::Error{"an entry of \"box_stagelist\" is no object"};
    BoxStage s;
    const auto item = NeedInt32(e, "ITEM");
    const auto max = NeedInt32(e, "MAX_CNT");
    const auto cnt = MayInt32(e, "CNT");
    // These tests ask whether reading failed, not whether the value is 0, so the whole-box entry
    // with item 0 passes. The message comes from the first of the three that failed.
    if (!item || !max || !cnt)
      return engine::Error{"box_stagelist: " + (!item ? item.error() : !max ? max.error() : cnt.error())};
    // A stock of 0 is allowed. With a negative one, no drawn count could pass the range check
    // further down.
    if (*max < 0) return engine::Error{"box_stagelist: a stock is below 0"};
    s.item = *item;
    s.maxCnt = *max;
    s.cnt = *cnt;
    s.type = answer::TextOr(e, "TYPE");
    out.stages.push_back(std::move(s));
  }
  // An absent list means nothing has been drawn yet, while one of another type is an error.
  if (const nlohmann::json* drawn = answer::Field(*doc, "box_itemlist")) {
    if (!drawn->is_array()) return engine::Error{"key \"box_itemlist\" is not a list"};
    for (const nlohmann::json& e : *drawn) {
      const auto item = NeedInt32(e, "ITEM");
      const auto cnt = NeedInt32(e, "CNT");
      if (!item || !cnt) return engine::Error{"box_itemlist: " + (!item ? item.error() : cnt.error())};
      BoxDrawn b{*item, answer::TextOr(e, "TYPE"), *cnt};
      // A drawn prize the stage list lacks, or drawn beyond its stock: the lists disagree.
      const BoxStage* prize = nullptr;
      // Item and type must both match, since a hero and that hero's piece can share an id: 101
      // with "H" is not 101 with "J". The whole-box entry, item 0, is passed over, so a drawn item
      // 0 finds no prize.
      for (const BoxStage& s : out.stages)
        if (s.item != 0 && s.item == b.item && s.type == b.type) prize = &s;
      if (!prize)
        return engine::Error{"box_itemlist names prize " + std::to_string(b.item) + " that the box does not hold"};
      // Drawing the full stock is valid: with a stock of 3, counts 0 to 3 pass and 4 is an error.
      if (b.cnt < 0 || b.cnt > prize->maxCnt)
        return engine::Error{"box_itemlist draws prize " + std::to_string(b.item) + " beyond its stock"};
      out.drawn.push_back(std::move(b));
    }
  }
  // The presence test makes this list optional; once there, it must hold whole numbers only.
  if (answer::Field(*doc, "box_fusionlist")) {
    const auto fusion = NeedInts(*doc, "box_fusionlist");
    if (!fusion) return engine::Error{fusion.error()};
    out.fusion = *fusion;
  }
  return out;
}

// Only the hero list must be present, though it may be empty for a draw of pieces or cards. The
// item and option lists may be absent, but an error from MayTexts still fails the answer.
engine::Result<BoxDrawAnswer> ReadBoxDraw(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  const auto heroes = NeedInts(*doc, "gacha_list");
  if (!heroes) return engine::Error{heroes.error()};
  BoxDrawAnswer out;
  out.gachaList = *heroes;
  const auto items = answer::MayTexts(*doc, "item_list");
  if (!items) return engine::Error{items.error()};
  out.itemList = *items;
  const auto options = answer::MayTexts(*doc, "option_list");
  if (!options) return engine::Error{options.error()};
  out.optionList = *options;
  out.isGet = answer::IntOr(*doc, "is_get", 0);
  return out;
}

engine::Result<InfinityRollAnswer> ReadInfinityRoll(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  const auto heroes = NeedInts(*doc, "gacha_list");
  if (!heroes) return engine::Error{heroes.error()};
  return InfinityRollAnswer{*heroes, answer::IntOr(*doc, "is_get", 0)};
}

float TicketEventAnswer::Fraction() const {
  // The casts come before the division, as int division would drop the fraction: 30 of 100 gives
  // 0.3. The result is not capped, so 150 of 100 gives 1.5 and a gauge has to limit it itself.
  return reward == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(reward);
}

engine::Result<TicketEventAnswer> ReadTicketEvent(const std::string& text) {
  auto doc = answer::ParseObject(text);
  if (!doc) return engine::Error{doc.error()};
  TicketEventAnswer out;
  // All three keys are required, but 0 is accepted for each, including "reward", which Fraction
  // handles.
  for (auto [key, to] :
       {std::pair{"sum", &out.sum}, std::pair{"reward", &out.reward}, std::pair{"point", &out.point}}) {
    const auto v = NeedInt32(*doc, key);
    if (!v) return engine::Error{v.error()};
    *to = *v;
  }
  return out;
}

// There is no error path: text that does not parse gives 0, the same as an answer without
// "result", so the caller can't tell the two apart.
int ReadChoiceBoxResult(const std::string& text) {
  const auto doc = answer::Parse(text);
  return doc ? answer::IntOr(*doc, "result", 0) : 0;
}

}  // namespace net::boxgacha
