// The real hero card behind the shell's neighbour interface: the hero cells, the stage panel
// and the result screens open it through LobbyHooks::Current().neighbours.HeroCellScreens();
// the item, option-card and shop screens a cell opens stay with the recording stand-in until
// they land. InstallHeroCard also registers the `--open card:stage` and `card:sheet` routes.
#pragma once

#include "lobby/neighbours/HeroCellOwner.h"
#include "lobby/neighbours/SharedScreens.h"

namespace heroes {

class HeroCardScreens : public lobby::IHeroCellScreens {
 public:
  void ShowMode(const HeroInfo* hero, engine::GameObject* receiver, bool isMine) override;
  void ShowStageMode(const HeroInfo* hero, engine::GameObject* receiver) override;
  void ShowGachaResult(const HeroInfo* hero, engine::GameObject* receiver, const std::string& method) override;
  void ShowTeamPanelMode(const HeroInfo* hero, engine::GameObject* target, bool isHideArrow) override;
  void ShowArenaMode(const HeroInfo* hero, engine::GameObject* target) override;
  void ShowTempleHero(const HeroInfo* hero, engine::GameObject* target, int index) override;
  void ShowPortentailMode(const HeroInfo* hero, engine::GameObject* target) override;
  void ItemShowTeamMode(int itemId, int count, engine::GameObject* target, bool isPiece) override;
  void ItemShowMode(int itemId, int count, bool isPiece) override;
  void ShowCardInfo(const std::string& cardId, bool bSell, int count, engine::GameObject* target) override;
  void CardCombineShow(engine::GameObject* target) override;
  void CardUpgradeShow(engine::GameObject* target) override;
  void PieceSelectShow(engine::GameObject* target) override;
  void ShowPieceDetail(engine::GameObject* owner, int baseHeroId) override;
  void ShowInventoryShop(engine::GameObject* target) override;
  void ShowCollectionHero(const HeroBaseInfo* row, engine::GameObject* receiver, int index) override;
  void HideCard() override;
  void ShowModeForm(ModeForm form, const HeroInfo* hero, engine::GameObject* receiver) override;
};

// The card's forms the shops, the draws, the collection book and the raid helper open.
class HeroCardFace : public lobby::IHeroCard {
 public:
  void ShowShopHero(const HeroBaseInfo& row, int level, int fusionCount) override;
  void ShowRaidMode(const HeroInfo& hero, engine::GameObject* receiver) override;
  void PageCollectionHero(const HeroBaseInfo& row, engine::GameObject* receiver, int index) override;
  void RefreshReceiver() override;
  int AddDidHide(std::function<void()> listener) override;
  void RemoveDidHide(int id) override;
};

// Installs the card as the neighbours' hero card (both faces) and registers its routes.
void InstallHeroCard();
// The second face alone (the shops', draws', collection book's and raid helper's forms).
void InstallHeroCardFace();

}  // namespace heroes
