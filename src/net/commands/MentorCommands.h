// The mentoring commands the sandbox's MentorCommands.cpp answers: the mentor state of the
// player ("mentor.main.php": relation, partner with team, reward levels, history and gifts),
// the waiting players a mentor may accept, the request for a mentor, the start and end of a
// partnership, the first-reward claim and the gift to the partner. Read here once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/crypto/Result.h"

namespace net::mentor {

// "mentor.main.php": the whole mentor state.
std::string MainText();
// "mentor.get.apply.php": the waiting players whose name holds the text (Base64-encoded; an
// empty name lists them all).
std::string ApplyListText(const std::string& name);
// "mentor.set.apply.php": the player asks for a mentor.
std::string ApplyText();
// "mentor.set.status.php": mtype 0 accepts the waiting player `mid`, 1 ends the partnership.
std::string StatusText(int mtype, std::int64_t mid);
// "mentor.reward.php": claims the first reward of history number `rno`.
std::string RewardText(int rno);
// "mentor.send.gift.php": sends gift number `gno` to the partner.
std::string SendGiftText(int gno);

// One hero of a team or a candidate's representative hero, as the answers name its fields.
struct HeroRow {
  int heroId = 0, exp = 0, activeSkill = 0, leaderSkill = 0, image = 0, fusionCount = 0, skin = 0;
  int option1 = 0, option2 = 0, option3 = 0, option4 = 0;
  bool hasEtc = false;  // "HERO_ETC_1" is there; the three below read only then
  int subStat1 = 0;
  std::string subStat2;
  int subStat3 = 0;
};

// The partner of "mentor_data".
struct Partner {
  std::int64_t userId = 0;    // "USER_ID"
  std::string name;           // "NAME", as sent
  int color = 0;              // "COLOR"
  int level = 0;              // "LEVEL"
  int playTime = 0;           // "PLAY_TIME", seconds
  std::vector<HeroRow> team;  // "minvenList", in answer order
};

struct HistoryRow {
  int level = 0;   // "RLEVEL"
  int no = 0;      // "NO"
  int status = 0;  // "STATUS": 1 claimed
};
struct RewardLevel {
  int level = 0;            // "REWARD_LEVEL"
  std::string firstMentor;  // "MENTOR_FREWARD"
  std::string mentor;       // "MENTOR_REWARD"
  std::string mentee;       // "MENTEE_REWARD"
};
struct Gift {
  int no = 0;          // "GIFT_NO"
  std::string reward;  // "GIFT_REWARD"
};

struct MainAnswer {
  int type = 0;                    // "mentor_type"
  int giftDate = 0;                // "gift_date"
  int giftCount = 0;               // "gift_cnt"
  std::optional<Partner> partner;  // "mentor_data"; none without a partner
  std::vector<HistoryRow> history;
  std::vector<RewardLevel> rewards;
  std::optional<std::vector<Gift>> gifts;  // "mentor_glist"; none when absent
};
// An error when the answer is no JSON object; absent fields read as 0 or empty, list entries
// that are no object are skipped.
engine::Result<MainAnswer> ReadMain(const std::string& answer);

// One waiting player of "mentee_list".
struct Candidate {
  std::int64_t userId = 0;
  std::string name;
  int color = 0, level = 0, playTime = 0;
  HeroRow hero;  // the "HERO_*" fields, "FUSION_COUNT" and "HERO_SKIN"
};
engine::Result<std::vector<Candidate>> ReadApplyList(const std::string& answer);

// The "reason" of a refusal; none when the answer has none (or is no JSON object).
std::optional<std::string> ReadReason(const std::string& answer);

}  // namespace net::mentor
