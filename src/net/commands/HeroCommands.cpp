/*
 * Builds the request texts of the hero screens and reads two of their answers, the forum list and
 * the temple summon, into typed values. The builders keep no state and pass their arguments on as
 * fields without checking them. Both readers parse the text into an object first and then stop at
 * the first needed key they cannot use, so the caller gets either a filled answer or one error
 * message.
 */
#include "net/commands/HeroCommands.h"

#include "net/commands/AnswerFields.h"
#include "net/commands/CommandText.h"
#include "net/commands/ForumCommands.h"

namespace net::hero {

std::string LockText(std::int64_t invenId, bool locked) {
  return CommandText("inven.lock.hero.php").Add("inven_id", invenId).Add("lock_type", locked ? 1 : 0);
}

std::string ForumListText(int forumId) { return net::forum::ListText(forumId, 0, "0"); }

engine::Result<ForumAnswer> ReadForumList(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  ForumAnswer out;
  const nlohmann::json* grade = Field(*answer, "grade");
  if (!grade) return engine::Error{"missing key \"grade\""};
  // Whole numbers and floats both pass; a grade sent as text, such as "4.5", is refused.
  if (!grade->is_number()) return engine::Error{"key \"grade\" is not a number"};
  out.grade = grade->get<float>();
  std::string error;
  const nlohmann::json* list = NeedArray(*answer, "user_grade", error);
  if (!list) return engine::Error{error};
  // The size is tested first because indexing element 0 of an empty constant array is undefined in
  // nlohmann::json.
  if (!list->empty()) out.ownGrade = IntOr((*list)[0], "G_POINT", 0);
  return out;
}

std::string CollectionRewardText(int heroId, bool fusion) {
  // Heroes and groups share this command, so collection_type alone tells hero 12 from group 12.
  return CommandText("collection.success.quest.php")
      .Add("collection_id", heroId)
      .Add("collection_type", fusion ? "fusion" : "newHero");
}

std::string CollectionGroupRewardText(int groupId) {
  return CommandText("collection.success.quest.php").Add("collection_id", groupId).Add("collection_type", "group");
}

std::string SetLeaderText(std::int64_t invenId) {
  return CommandText("profile.set.leader.php").Add("inven_id", invenId);
}

std::string PotentialText(std::int64_t invenId, int step) {
  return CommandText("story.potential.php").Add("inven_id", invenId).Add("potential", step);
}

std::string BuySkinText(std::int64_t invenId, int skin, int price) {
  return CommandText("inven.buy.image.php").Add("inven_id", invenId).Add("image", skin).Add("price", price);
}

std::string ChangeSkinText(std::int64_t invenId, int skin) {
  return CommandText("inven.change.image.php").Add("inven_id", invenId).Add("image", skin);
}

std::string TempleSummonText(int productId, int heroNo) {
  return CommandText("mileageshop.buy.item.php").Add("product_id", productId).Add("hero_no", heroNo);
}

engine::Result<TempleSummonAnswer> ReadTempleSummon(const std::string& text) {
  using namespace net::answer;
  auto answer = ParseObject(text);
  if (!answer) return engine::Error{answer.error()};
  std::string error;
  const nlohmann::json* user = NeedObject(*answer, "user_data", error);
  const nlohmann::json* list = user ? NeedArray(*user, "invenList", error) : nullptr;
  // A null list has two causes: with user null the message already speaks of "user_data",
  // otherwise it speaks of "invenList" and gets the outer key as prefix.
  if (!list) return engine::Error{user ? "user_data: " + error : error};
  if (list->empty()) return engine::Error{"user_data: key \"invenList\" is empty"};
  auto id = NeedInt((*list)[0], "INVEN_ID");
  if (!id) return engine::Error{"user_data: invenList: " + id.error()};
  return TempleSummonAnswer{*id};
}

}  // namespace net::hero
