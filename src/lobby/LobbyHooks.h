// The links of the lobby shell that later libraries fill: the screens of Parts the shell only
// calls (neighbours), the builders of the lobby panels by menu ("UI/ScenePanel/{MENU}"), and
// the routes `tessar --open ROUTE` may name. One instance for the process; the program fills
// it at start (src/app/ClientSetup.cpp), the test fixtures with recorders. An empty slot is
// the recording stand-in, a menu without a builder gets the placeholder panel.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "data/game/GameEnums.h"
#include "gameui/thumbs/AwarGachaItem.h"
#include "gameui/thumbs/PickupRewardCell.h"
#include "lobby/neighbours/HeroCellOwner.h"
#include "lobby/neighbours/LobbyNeighbours.h"
#include "lobby/neighbours/MainScreenScreens.h"
#include "lobby/neighbours/RecordingNeighbours.h"
#include "lobby/neighbours/SharedScreens.h"

namespace engine {
class GameObject;
}

struct LobbyHooks {
  // --- Later screens the shell calls ---
  struct Neighbours {
    std::shared_ptr<lobby::RecordingNeighbours> standIn = std::make_shared<lobby::RecordingNeighbours>();
    std::shared_ptr<lobby::IQuestPopupUI> quest;
    std::shared_ptr<lobby::IGemShopUI> gemShop;
    std::shared_ptr<lobby::IShopUI> shop;
    std::shared_ptr<lobby::ISuperChoiceShop> superChoice;
    std::shared_ptr<lobby::ITeamPanel> teamPanel;
    std::shared_ptr<lobby::IStageInfoPanel> stageInfo;
    // The item card, and its stand-in.
    std::shared_ptr<lobby::IItemDetailUI> itemDetail;
    std::shared_ptr<lobby::RecordingItemDetailUI> itemDetailStandIn = std::make_shared<lobby::RecordingItemDetailUI>();
    // The forum view the social screens put on the item card's forum page (the option card's
    // forum id, the card as the view's owner). Unset: the page says the forum is empty.
    std::function<void(engine::GameObject& forumPage, int forumId, engine::GameObject* card)> itemCardForum;
    std::shared_ptr<lobby::ICoinShopUI> coinShop;
    std::shared_ptr<lobby::ILeaderHeroPopupUI> leaderHero;
    std::shared_ptr<lobby::IGachaPopupUI> gacha;
    lobby::BeginnerDrawLinks beginnerDraw;
    // The reward cells of the result popup's defence-war page and the cells of the pickup
    // board, which the defence war and the events screens build. Unset: the page and the
    // board draw none.
    gameui::AwarGachaItemMaker awarGachaItems;
    gameui::PickupItemMaker pickupItems;
    // The quest popup's guild tab. Unset: the tab shows nothing.
    lobby::GuildMissionMaker guildMission;
    std::shared_ptr<lobby::IChatUI> chat;
    std::shared_ptr<lobby::IMentoUI> mento;
    std::shared_ptr<lobby::IEventPopups> events;
    std::shared_ptr<lobby::ITutorialUI> tutorial;
    std::shared_ptr<lobby::ITutorialHeroCard> tutorialCard;
    // The screens a hero cell opens, and their stand-in.
    std::shared_ptr<lobby::IHeroCellScreens> heroCell;
    std::shared_ptr<lobby::RecordingHeroCellScreens> heroCellStandIn =
        std::make_shared<lobby::RecordingHeroCellScreens>();
    // The stage information panel's owned-hero cells (heroes library).
    lobby::StageHeroCells stageHeroCells;
    // The lower floors' screens the wings open (SharedScreens.h), and their stand-in.
    std::shared_ptr<lobby::IHeroCard> heroCard;
    std::shared_ptr<lobby::IProfilePopup> profile;
    std::shared_ptr<lobby::IMemoryStory> memoryStory;
    std::shared_ptr<lobby::IQuickResults> quickResults;
    std::shared_ptr<lobby::RecordingSharedScreens> sharedStandIn = std::make_shared<lobby::RecordingSharedScreens>();

    // The installed screen, else the stand-in.
    lobby::IQuestPopupUI& QuestPopupUI() const { return quest ? *quest : *standIn; }
    lobby::IGemShopUI& GemShopUI() const { return gemShop ? *gemShop : *standIn; }
    lobby::IShopUI& ShopUI() const { return shop ? *shop : *standIn; }
    lobby::ISuperChoiceShop& SuperChoiceShop() const { return superChoice ? *superChoice : *standIn; }
    lobby::ITeamPanel& TeamPanel() const { return teamPanel ? *teamPanel : *standIn; }
    lobby::IStageInfoPanel& StageInfoPanel() const { return stageInfo ? *stageInfo : *standIn; }
    lobby::IItemDetailUI& ItemDetailUI() const { return itemDetail ? *itemDetail : *itemDetailStandIn; }
    lobby::ICoinShopUI& CoinShopUI() const { return coinShop ? *coinShop : *standIn; }
    lobby::ILeaderHeroPopupUI& LeaderHeroPopupUI() const { return leaderHero ? *leaderHero : *standIn; }
    lobby::IGachaPopupUI& GachaPopupUI() const { return gacha ? *gacha : *standIn; }
    lobby::IChatUI& ChatUI() const { return chat ? *chat : *standIn; }
    lobby::IMentoUI& MentoUI() const { return mento ? *mento : *standIn; }
    lobby::IEventPopups& EventPopups() const { return events ? *events : *standIn; }
    lobby::ITutorialUI& TutorialUI() const { return tutorial ? *tutorial : *standIn; }
    lobby::ITutorialHeroCard& TutorialHeroCard() const { return tutorialCard ? *tutorialCard : *standIn; }
    lobby::IHeroCellScreens& HeroCellScreens() const { return heroCell ? *heroCell : *heroCellStandIn; }
    lobby::IHeroCard& HeroCard() const { return heroCard ? *heroCard : *sharedStandIn; }
    lobby::IProfilePopup& ProfilePopup() const { return profile ? *profile : *sharedStandIn; }
    lobby::IMemoryStory& MemoryStory() const { return memoryStory ? *memoryStory : *sharedStandIn; }
    lobby::IQuickResults& QuickResults() const { return quickResults ? *quickResults : *sharedStandIn; }

    // The main screen's side buttons: the common popup's boards (the popup layer itself
    // unless replaced) and the later screens, registered by screen (the rest recorded).
    std::shared_ptr<lobby::IMainPopups> mainPopups;
    std::shared_ptr<lobby::MainScreenRegistry> mainScreens = std::make_shared<lobby::MainScreenRegistry>();
    std::shared_ptr<lobby::PopupUIRequests> popupLayer = std::make_shared<lobby::PopupUIRequests>();
    lobby::IMainPopups& MainPopups() const { return mainPopups ? *mainPopups : *popupLayer; }
    lobby::MainScreenRegistry& MainScreens() const { return *mainScreens; }
  } neighbours;

  // --- Lobby panels ---
  // Makes the panel of one menu under parent and returns its object (named by its path); the
  // object carries a LobbyPanel component. Menus without one get the placeholder panel.
  using PanelBuilder = std::function<engine::GameObject*(engine::GameObject& parent)>;
  std::map<LobbyMenu, PanelBuilder> panels;

  // The summon screen's free premium draw not yet seen: the header's gacha mark shows it too.
  std::function<bool()> freePremiumGachaNotify;

  // --- Routes of `--open` that are not a menu name ---
  // Runs once the main screen shows (the lobby manager is passed in).
  using Route = std::function<void(engine::GameObject& uiManager)>;
  std::map<std::string, Route> routes;
  // The route `tessar --open` named, opened once when the main screen has shown.
  std::string openRoute;
  // The run was started to open a route (`--open`): the start-up chain's offers (the VIP
  // event) wait for a start at the main screen, so the route's screen shows uncovered.
  bool startedForRoute = false;
  // The stage `tessar --battle stage:<id>` named, started once when the main screen has shown;
  // 0: none.
  int battleStage = 0;
  // --battle infinity: the lobby starts a run of the infinity tower once.
  bool battleInfinity = false;
  // --battle pvp: the lobby starts a PvP battle against a sample opponent once.
  bool battlePvp = false;
  // --battle arena (arena:event, arena:test, sanc, fmatch, skyarena, raid, maze, guildwar, awar):
  // the lobby starts one battle of that mode against a sample opponent once.
  std::string battleMode;
  // --battle replay: the lobby plays the replay of a sample PvP battle once.
  bool battleReplay = false;

  // The hero quiz the shop's draws ask before they go (the modes install it): it continues with
  // the method on the receiver once passed. Unset: every quiz passes at once.
  std::function<void(engine::GameObject* receiver, const std::string& method, int type)> showQuiz;

  // The hunt event popup the main screen's hunt widget opens (asking the hunt information);
  // the rankings' setup installs it. Unset: the widget's tap is logged and opens nothing.
  std::function<void()> showHuntInfo;

  // The process's hooks.
  static LobbyHooks& Current();
};

// The routes a later screen adds for `tessar --open ROUTE`.
struct LobbyRoutes {
  static void Register(const std::string& name, LobbyHooks::Route route) {
    LobbyHooks::Current().routes[name] = std::move(route);
  }
};
