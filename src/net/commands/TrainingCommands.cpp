/*
 * Builds the training room command texts by chaining name and value pairs onto a CommandText, and
 * reads two of the collect answers. The pairs and their order differ from one form to the next, so
 * the order of the Add calls is part of each text. Room numbers, prices and ids go in as the
 * caller gives them, with no range check here. Both readers parse the answer as an object first,
 * then need one named number, and pass on the error of whichever step fails.
 */
#include "net/commands/TrainingCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"

namespace net::training {

std::string RoomsText() { return CommandText("training.get.rooms.php"); }

std::string BuyRoomText(int gems) { return CommandText("training.buy.room.php").Add("gems", gems); }

std::string UpgradeRoomText(int roomNo, int coins, int gems) {
  return CommandText("training.upgrade.room.php").Add("room_no", roomNo).Add("coins", coins).Add("gems", gems);
}

std::string TutorialUpgradeRoomText(int roomNo, bool gems, int amount, const std::string& tutorialCode) {
  // Kept in a named object because the branch decides which currency is added first; an amount of
  // 30 with gems true adds gems 30 and then coins 0.
  CommandText t("training.upgrade.room.php");
  t.Add("room_no", roomNo);
  if (gems) t.Add("gems", amount).Add("coins", 0);
  else t.Add("coins", amount).Add("gems", 0);
  return t.Add("tutorial_code", tutorialCode);
}

std::string FinishRoomText(int roomNo, int gems, int tickets, int promotion, const std::string& tutorialCode) {
  CommandText t("training.modify.room.php");
  t.Add("room_no", roomNo).Add("modify_type", "success").Add("gems", gems).Add("ticket", tickets);
  // An empty code leaves the pair out altogether instead of sending it empty; a given one lands
  // between the ticket and is_promotion.
  if (!tutorialCode.empty()) t.Add("tutorial_code", tutorialCode);
  return t.Add("is_promotion", promotion);
}

// Shares its path with FinishRoomText, so modify_type alone tells a cancel from a finish. The
// zeros keep the pairs the same as those of a finish outside the tutorial.
std::string CancelRoomText(int roomNo) {
  return CommandText("training.modify.room.php")
      .Add("room_no", roomNo)
      .Add("modify_type", "cancel")
      .Add("gems", 0)
      .Add("ticket", 0)
      .Add("is_promotion", 0);
}

std::string StartText(int roomNo, const std::string& trainingType, std::int64_t invenId, std::int64_t coins) {
  return CommandText("training.set.room.php")
      .Add("room_no", roomNo)
      .Add("training_type", trainingType)
      .Add("inven_id", invenId)
      .Add("coins", coins)
      .Add("prism_cnt", 0);
}

std::string TutorialStartText(int roomNo, std::int64_t invenId, std::int64_t coins) {
  return CommandText("training.set.room.php")
      .Add("room_no", roomNo)
      .Add("training_type", "exp_1")
      .Add("tutorial_code", "T1")
      .Add("inven_id", invenId)
      .Add("coins", coins)
      .Add("gems", 0);
}

// Here prism_cnt comes before coins, the reverse of StartText, and coins is passed as empty text,
// not as a number.
std::string LimitBreakStartText(int roomNo, std::int64_t invenId) {
  return CommandText("training.set.room.php")
      .Add("room_no", roomNo)
      .Add("training_type", "limit_break")
      .Add("inven_id", invenId)
      .Add("prism_cnt", 0)
      .Add("coins", "");
}

// Unlike the other starts outside the tutorial, this one carries no prism_cnt pair.
std::string BuffStartText(int roomNo, const std::string& trainingType, std::int64_t invenId) {
  return CommandText("training.set.room.php")
      .Add("room_no", roomNo)
      .Add("training_type", trainingType)
      .Add("inven_id", invenId)
      .Add("coins", 0);
}

std::string PrismStartText(int roomNo, std::int64_t invenId, int prisms, std::int64_t coins) {
  return CommandText("training.set.room.php")
      .Add("room_no", roomNo)
      .Add("training_type", "prism")
      .Add("inven_id", invenId)
      .Add("prism_cnt", prisms)
      .Add("coins", coins);
}

// The kind is pasted into the path as it is: "limit.break" gives
// "training.success.limit.break.php". The starts spell the same run "limit_break", so a
// training_type can't be passed here unchanged.
std::string CollectText(const std::string& kind, int roomNo) {
  return CommandText("training.success." + kind + ".php").Add("room_no", roomNo);
}

engine::Result<int> ReadCollectBonus(const std::string& text) {
  auto answer = answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  auto bonus = answer::NeedInt(*answer, "trainingBonus");
  // A missing field is an error, not a bonus of 0.
  if (!bonus) return engine::Error{bonus.error()};
  return static_cast<int>(*bonus);
}

engine::Result<std::int64_t> ReadEvolvedHero(const std::string& text) {
  auto answer = answer::ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  // Returned without narrowing, since inven ids are 64 bits wide throughout these commands.
  return answer::NeedInt(*answer, "evolution_invenid");
}

}  // namespace net::training
