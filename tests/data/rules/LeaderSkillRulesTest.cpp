// The leader skill's power by level: the stage start's coin factor and the battle's leader buffs
// both read it, so its edges matter to both.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "data/game/HeroInfo.h"
#include "data/rules/LeaderSkillRules.h"
#include "data/tables/LeaderSkillInfo.h"

namespace {

TEST(LeaderSkillRules, PowerByLevelReadsTheRowAndStaysInsideIt) {
  // One power per level of the row's 20: 2.5 at level 1, 50 at level 20.
  auto row = std::make_shared<LeaderSkillInfo>();
  for (std::size_t i = 0; i < row->fSkillPowers.size(); ++i) row->fSkillPowers[i] = 2.5f * static_cast<float>(i + 1);
  const struct {
    const char* what;
    std::shared_ptr<LeaderSkillInfo> skill;
    int level;
    float power;
  } cases[] = {
      {"level 1 is the first power", row, 1, 2.5f}, {"level 3 is the third", row, 3, 7.5f},
      {"the last level", row, 20, 50.0f},           {"a level past the row reads the last", row, 25, 50.0f},
      {"level 0 reads the first", row, 0, 2.5f},    {"a negative level reads the first", row, -4, 2.5f},
      {"no leader skill", nullptr, 2, 0.0f},
  };
  for (const auto& c : cases) {
    HeroInfo hero;
    hero.leaderSkillInfo = c.skill;
    hero.nLeaderSkillLevel = c.level;
    EXPECT_EQ(LeaderSkillPower(hero), c.power) << c.what;
  }
}

}  // namespace
