// The hero commands (answered by the sandbox's HeroCommands.cpp): the like lock, the forum
// rating list, the collection rewards, the representative hero, potential steps, skins and the
// temple summon, sent by the hero card, its panels and the temple; and the answers those
// screens read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/crypto/Result.h"

namespace net::hero {

// "inven.lock.hero.php": the like lock of an owned hero (lock_type 1 locks, 0 releases).
std::string LockText(std::int64_t invenId, bool locked);

// "board.get.list.php": a hero's forum, first page, read for its rating.
std::string ForumListText(int forumId);
// The rating of a forum list answer: the average "grade" and the player's own grade, the
// "G_POINT" of the first "user_grade" entry (0 when that entry names none).
struct ForumAnswer {
  float grade = 0.0f;
  std::optional<int> ownGrade;  // empty when the player has graded nothing
};
engine::Result<ForumAnswer> ReadForumList(const std::string& answer);

// "collection.success.quest.php": the collection reward of a hero, for owning it or for its
// fusion.
std::string CollectionRewardText(int heroId, bool fusion);
// Its group form: the reward of a collection group whose heroes are all obtained.
std::string CollectionGroupRewardText(int groupId);

// "profile.set.leader.php": the representative hero.
std::string SetLeaderText(std::int64_t invenId);

// "story.potential.php": the next potential step of an owned hero.
std::string PotentialText(std::int64_t invenId, int step);

// "inven.buy.image.php": buys a skin at the gem price the screen shows.
std::string BuySkinText(std::int64_t invenId, int skin, int price);
// "inven.change.image.php": wears an owned skin (1, the hero's own look).
std::string ChangeSkinText(std::int64_t invenId, int skin);

// "mileageshop.buy.item.php": the temple summon of a hero for blessing powder.
std::string TempleSummonText(int productId, int heroNo);
// The summoned hero: the "INVEN_ID" of the first "invenList" entry of "user_data".
struct TempleSummonAnswer {
  std::int64_t invenId = 0;
};
engine::Result<TempleSummonAnswer> ReadTempleSummon(const std::string& answer);

}  // namespace net::hero
