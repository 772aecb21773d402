// The hero card's controls as the lobby's tutorial presses them: the stat sheet, joining the
// team, the tutorial like, the first collection claim, and the sell popup on the tutorial's
// sample hero. Installed as the lobby's tutorial card by InstallHeroes.
#pragma once

#include "lobby/neighbours/LobbyNeighbours.h"

namespace heroes {

class TutorialHeroCard final : public lobby::ITutorialHeroCard {
 public:
  // Each press reaches the card only while it exists (logged otherwise).
  void OnClickBackStatNormal() override;
  void JoinTeam() override;
  void OnClickLikeTuto() override;
  void OnClickReward1() override;
  void ShowHeroSellPopup(const HeroInfo& hero, engine::GameObject* receiver, const std::string& ok) override;
};

void InstallTutorialHeroCard();

}  // namespace heroes
