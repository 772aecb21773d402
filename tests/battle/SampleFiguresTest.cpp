// The sandbox's figures carry what the battle plays: every animation the unit core and the
// kinds ask for, with a length, the strike's "attack" event inside each attack and heal, and
// the "skill" event inside the skill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/figure/SkeletonData.h"
#include "support/SourceTree.h"

namespace {

std::filesystem::path Figures() {
  const std::filesystem::path source = testsupport::SourceTree();
  return source / "sandbox" / "data" / "figures";
}

TEST(SampleFigures, CarryTheBattleAnimations) {
  const auto dir = Figures();
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no sample figures at " << dir;
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".json") continue;
    // The summon result popup's box is no unit: it has its own four animations.
    if (entry.path().filename().string().rfind("gacha_", 0) == 0) continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    const auto data = engine::figure::SkeletonData::Parse(text.str(), &error);
    ASSERT_TRUE(data) << entry.path() << ": " << error;
    for (const char* name : {"normal", "walk", "attack", "attacka", "attackb", "heal", "damage", "knockback", "tornado",
                             "die", "born", "win", "skill"}) {
      const auto* a = data->FindAnimation(name);
      ASSERT_NE(a, nullptr) << entry.path().filename() << " " << name;
      EXPECT_GT(a->duration, 0.0f) << entry.path().filename() << " " << name;
    }
    // The strike of each attack and heal, and the skill's frame, inside their animations.
    for (const auto& [anim, event] :
         {std::pair{"attack", "attack"}, std::pair{"attacka", "attack"}, std::pair{"attackb", "attack"},
          std::pair{"heal", "attack"}, std::pair{"skill", "skill"}}) {
      const auto* a = data->FindAnimation(anim);
      bool hit = false;
      for (const auto& e : a->events) hit |= e.name == event && e.time > 0.0f && e.time < a->duration;
      EXPECT_TRUE(hit) << entry.path().filename() << " " << anim;
    }
    ++checked;
  }
  EXPECT_GT(checked, 40);
}

}  // namespace
