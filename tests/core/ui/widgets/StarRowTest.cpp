// The one star row: blue, red, gold and clear stars by rarity and fusion, the limit-break look,
// the transcended-form rule, the design-row rule and the slots beyond the hero's stars.
#include "WidgetFixture.h"
#include "core/ui/widgets/StarRow.h"

namespace widgettest {
namespace {

class StarRowTest : public WidgetTest {};

// One letter a slot: B blue, R red, G gold, C clear, b r g their limit forms, - hidden.
std::string Row(const StarFigures& hero, const StarRule& rule, int slots) {
  std::string out;
  for (int i = 0; i < slots; ++i) {
    const std::string n = StarRow::StarName(hero, rule, i);
    if (n.empty()) out += '-';
    else if (n == "team_thumb_star_blue") out += 'B';
    else if (n == "team_thumb_star_red") out += 'R';
    else if (n == "team_thumb_star_gold") out += 'G';
    else if (n == "team_thumb_star_clear") out += 'C';
    else if (n == "limit_star_blue") out += 'b';
    else if (n == "limit_star_red") out += 'r';
    else if (n == "limit_star_gold") out += 'g';
    else out += '?';
  }
  return out;
}

TEST_F(StarRowTest, EachRuleGivesItsStars) {
  const struct {
    StarFigures hero;
    StarRule rule;
    const char* stars;
  } cases[] = {
      // rarity, fusion, star slots, skin count, transcended
      {{5, 2, 6, 0, false}, StarRule::NoLimit(), "RRGGGC-"},
      {{3, 4, 6, 0, false}, StarRule::NoLimit(), "BRRRCC-"},
      {{4, 6, 6, 0, false}, StarRule::NoLimit(), "BBRRRR-"},
      {{5, 7, 6, 1, false}, StarRule::Hero(), "bBRRRR-"},
      {{5, 2, 7, 3, false}, StarRule::Hero(), "rrgGGCC"},
      {{5, 2, 7, 3, false}, StarRule::NoLimit(), "RRGGGCC"},
      // The transcended rule: blue only for a hero in its transcended form.
      {{4, 6, 6, 0, false}, StarRule::Trans(), "RRRRRR-"},
      {{4, 6, 6, 2, true}, StarRule::Trans(), "bbRRRR-"},
      // A design row: gold and clear only, whatever the fusion.
      {{3, 6, 5, 2, false}, StarRule::Design(), "GGGCC--"},
      {{0, 0, 0, 0, false}, StarRule::Hero(), "-------"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Row(c.hero, c.rule, 7), c.stars)
        << "rarity " << c.hero.rarity << " fusion " << c.hero.fusion << " slots " << c.hero.maxStars;
}

TEST_F(StarRowTest, SetStarsSwitchesHiddenSlotsOffAndSkipsMissingOnes) {
  std::vector<engine::ui::Sprite*> stars;
  for (int i = 0; i < 4; ++i) stars.push_back(Make("Star")->AddComponent<engine::ui::Sprite>());
  stars.push_back(nullptr);
  StarRow::SetStars(stars, {2, 0, 3, 0, false}, StarRule::Hero());
  EXPECT_EQ(stars[0]->spriteName(), "team_thumb_star_gold");
  EXPECT_EQ(stars[2]->spriteName(), "team_thumb_star_clear");
  EXPECT_TRUE(stars[2]->gameObject().activeSelf());
  EXPECT_FALSE(stars[3]->gameObject().activeSelf());
  // A slot shown again later comes back on.
  StarRow::SetStars(stars, {4, 0, 4, 0, false}, StarRule::Hero());
  EXPECT_TRUE(stars[3]->gameObject().activeSelf());
  EXPECT_EQ(stars[3]->spriteName(), "team_thumb_star_gold");
}

}  // namespace
}  // namespace widgettest
