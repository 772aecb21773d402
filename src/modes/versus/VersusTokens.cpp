/*
 * Builds a row of hidden hero tokens, then fills it from one battle side's hero list. The caller's
 * span carries the token pointers from MakeTokenRow to FillTokens, so the row has to be made
 * before it is filled.
 */
#include "modes/versus/VersusTokens.h"

#include <cstddef>
#include <string>

#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "heroes/tokens/Tessar.h"

namespace modes::versus {

void MakeTokenRow(engine::GameObject& row, std::span<heroes::Tessar*> tokens, float step) {
  // Three tokens give centre 1, so a step of 100 puts them at -100, 0 and 100. Four give 1.5 and
  // sit at -150, -50, 50 and 150.
  const float centre = (static_cast<float>(tokens.size()) - 1.0f) / 2.0f;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    heroes::Tessar* t = heroes::Tessar::Create(row, std::to_string(i).c_str());
    t->gameObject().transform().SetLocalPosition({step * (static_cast<float>(i) - centre), 0, 0});
    t->gameObject().SetActive(false);
    tokens[i] = t;
  }
}

void FillTokens(std::span<heroes::Tessar*> tokens, const DefenderInfo& side) {
  // Hiding the whole row first clears heroes left from an earlier fill, and a side without a hero
  // list ends with no token shown.
  for (heroes::Tessar* t : tokens)
    if (t) t->gameObject().SetActive(false);
  if (!side.heroList) return;
  for (std::size_t a = 0; a < tokens.size() && a < side.heroList->size(); ++a) {
    heroes::Tessar* t = tokens[a];
    if (!t) continue;
    t->gameObject().SetActive(true);
    t->SetHeroTessar((*side.heroList)[a]);
  }
}

void FillBothSides(std::span<heroes::Tessar*> mine, std::span<heroes::Tessar*> theirs, const std::string& mode) {
  const CGameManager& gm = CGameManager::Instance();
  FillTokens(mine, gm.m_attackerInfoData);
  FillTokens(theirs, gm.m_defenderInfoData);
  auto count = [](const DefenderInfo& side) { return side.heroList ? side.heroList->size() : 0; };
  engine::log::Trace("versus", mode + " versus screen: " + std::to_string(count(gm.m_attackerInfoData)) +
                                   " heroes against " + std::to_string(count(gm.m_defenderInfoData)));
}

}  // namespace modes::versus
