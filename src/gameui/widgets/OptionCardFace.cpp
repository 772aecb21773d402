/*
 * Draws an option card onto whichever parts are set: cover, icon, stars and level label. The
 * one-argument Draw looks the row up and logs a missing one, then passes it to the other, which
 * accepts null.
 */
#include "gameui/widgets/OptionCardFace.h"

#include <string>

#include "core/assets/CThumbnailManager.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

const OptionInfo* OptionCardFace::Find(int optionId) {
  const auto* found = CGameManager::Instance().GameData().dicOptionData.Find(optionId);
  return found && *found ? found->get() : nullptr;
}

// i counts from 0: at level 23, stars 0 to 2 are red and the rest gold.
const char* OptionCardFace::StarSprite(const OptionInfo& card, int i) {
  return card.nLevel >= 21 && i < card.nLevel - 20 ? "team_thumb_star_red" : "team_thumb_star_gold";
}

void OptionCardFace::Draw(int optionId) const {
  const OptionInfo* card = Find(optionId);
  if (!card) engine::log::Warning("option card", "no option card " + std::to_string(optionId));
  Draw(optionId, card);
}

// With a null card the stars are hidden and the level text cleared, so nothing remains from the
// card drawn before.
void OptionCardFace::Draw(int optionId, const OptionInfo* card) const {
  if (cover) CThumbnailManager::Instance().SetEtcThumb(cover, CUtils::GetOptionIconCoverBg(optionId));
  if (icon) CThumbnailManager::Instance().SetOptionThumb(icon, optionId);
  const int rarity = card ? card->nRarity : 0;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    const int n = static_cast<int>(i);
    stars[i]->gameObject().SetActive(n < rarity);
    if (card) stars[i]->SetSpriteName(StarSprite(*card, n));
  }
  if (starGrid) starGrid->Reposition();
  if (levelLabel) levelLabel->SetText(card ? CUtils::GetOptionLevel(*card) : std::string());
}
