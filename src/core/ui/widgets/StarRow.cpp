/*
 * StarName picks a sprite name for one slot from the hero's figures and the row's rule, and
 * SetStars applies it to each sprite in the row, treating an empty name as a hidden slot.
 */
#include "core/ui/widgets/StarRow.h"

const char* StarRow::StarName(const StarFigures& h, const StarRule& rule, int i) {
  if (i < 0 || i >= h.maxStars) return "";
  if (rule.goldAndClearOnly) return i < h.rarity ? "team_thumb_star_gold" : "team_thumb_star_clear";
  // The names are whole literals: a row of stars is set for every shown cell and chat line.
  const bool limit = rule.limitForms && i < h.skinCount;
  if (i < h.fusion) {
    const bool mayBeBlue = rule.blue == StarRule::Blue::TransHero ? h.transHero : h.fusion > h.rarity;
    // The surplus of fusion over rarity is blue from the left: rarity 5 and fusion 7 make slots 0
    // and 1 blue and 2 to 6 red.
    const bool blue = mayBeBlue && i < h.fusion - h.rarity;
    if (blue) return limit ? "limit_star_blue" : "team_thumb_star_blue";
    return limit ? "limit_star_red" : "team_thumb_star_red";
  }
  // Only slots past the fusion count get here: rarity 5 and fusion 2 leave slots 2 to 4 gold and
  // later ones clear.
  if (i < h.rarity) return limit ? "limit_star_gold" : "team_thumb_star_gold";
  return "team_thumb_star_clear";
}

void StarRow::SetStars(const std::vector<engine::ui::Sprite*>& stars, const StarFigures& hero, const StarRule& rule) {
  for (std::size_t n = 0; n < stars.size(); ++n) {
    engine::ui::Sprite* s = stars[n];
    if (!s) continue;
    const char* name = StarName(hero, rule, static_cast<int>(n));
    s->gameObject().SetActive(*name != '\0');
    if (*name != '\0') s->SetSpriteName(name);
  }
}
