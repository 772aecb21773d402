/*
 * Passes the tutorial's button presses on to the hero card's own handlers. The sell popup is the
 * exception: it needs no card and goes straight to PopupUI.
 */
#include "heroes/card/TutorialHeroCard.h"

#include <memory>

#include "core/ui/PopupUI.h"
#include "data/game/HeroInfo.h"
#include "engine/application/Log.h"
#include "heroes/card/HeroCardLikes.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroDetailUI.h"
#include "lobby/LobbyHooks.h"

namespace heroes {
namespace {

// HasInstance is asked first, so Instance is called only when a card exists. Callers must accept
// null, which ends the press with just the warning.
HeroDetailUI* Card(const char* action) {
  if (HeroDetailUI::HasInstance()) return &HeroDetailUI::Instance();
  engine::log::Warning("heroes", std::string("tutorial ") + action + ": no hero card");
  return nullptr;
}

}  // namespace

void TutorialHeroCard::OnClickBackStatNormal() {
  if (HeroDetailUI* card = Card("stat sheet")) card->OnClickBackStatNormal();
}

void TutorialHeroCard::JoinTeam() {
  if (HeroDetailUI* card = Card("join")) card->JoinTeam();
}

// The like and the reward belong to the card's likes part, so the press is passed there instead of
// to the card.
void TutorialHeroCard::OnClickLikeTuto() {
  if (HeroDetailUI* card = Card("like")) HeroCardParts::Of(*card).likes->OnClickLikeTuto();
}

void TutorialHeroCard::OnClickReward1() {
  if (HeroDetailUI* card = Card("reward")) HeroCardParts::Of(*card).likes->OnClickReward1();
}

void TutorialHeroCard::ShowHeroSellPopup(const HeroInfo& hero, engine::GameObject* receiver, const std::string& ok) {
  PopupUI::Instance().ShowHeroSellPopup(hero, receiver, ok, "");
}

void InstallTutorialHeroCard() { LobbyHooks::Current().neighbours.tutorialCard = std::make_shared<TutorialHeroCard>(); }

}  // namespace heroes
