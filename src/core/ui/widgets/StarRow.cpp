#include "core/ui/widgets/StarRow.h"

std::string StarRow::StarName(const StarFigures& h, const StarRule& rule, int i) {
  if (i < 0 || i >= h.maxStars) return {};
  if (rule.goldAndClearOnly) return i < h.rarity ? "team_thumb_star_gold" : "team_thumb_star_clear";
  const bool limit = rule.limitForms && i < h.skinCount;
  const char* prefix = limit ? "limit_star_" : "team_thumb_star_";
  if (i < h.fusion) {
    const bool mayBeBlue = rule.blue == StarRule::Blue::TransHero ? h.transHero : h.fusion > h.rarity;
    const bool blue = mayBeBlue && i < h.fusion - h.rarity;
    return std::string(prefix) + (blue ? "blue" : "red");
  }
  if (i < h.rarity) return std::string(prefix) + "gold";
  return "team_thumb_star_clear";
}

void StarRow::SetStars(const std::vector<engine::ui::Sprite*>& stars, const StarFigures& hero, const StarRule& rule) {
  for (std::size_t n = 0; n < stars.size(); ++n) {
    engine::ui::Sprite* s = stars[n];
    if (!s) continue;
    const std::string name = StarName(hero, rule, static_cast<int>(n));
    s->gameObject().SetActive(!name.empty());
    if (!name.empty()) s->SetSpriteName(name);
  }
}
