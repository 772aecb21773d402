// The screens of later lobby subsystems that the shell, the header and the options screen
// call: one narrow interface each, holding only what the shell asks of it. Until a later
// library installs its screen (LobbyHooks::Current().neighbours at start-up), a recording
// stand-in answers (RecordingNeighbours.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "lobby/neighbours/ChatUnread.h"
#include "net/commands/BoxDraws.h"

namespace engine {
class GameObject;
}
namespace net::shop {
struct ProductRow;
}

namespace lobby {

// The quest popup layer (missions and quests).
struct IQuestPopupUI {
  virtual ~IQuestPopupUI() = default;
  virtual void Init() = 0;
  // Closes the layer; the main-mission page's OK button (the tutorial presses both).
  virtual void Hide() {}
  virtual void OnClickMainMissionOk() {}
  // The main-mission tab: the content's go-to receiver and method, then the popup's close
  // callback; the daily tab with its close callback. With animation the screens below lose
  // their input while the popup shows.
  virtual void ShowMainMission(bool animation, engine::GameObject* receiver, const std::string& method,
                               engine::GameObject* closeReceiver, const std::string& closeMethod) {}
  virtual void ShowDailyMission(bool animation, engine::GameObject* receiver, const std::string& method) {}
};

// The gem shop: the gem-pack page, the VIP information page, the package page (at a list
// position or with one package by key), the newbie page, an event's limited-time package, the
// raid's and the memory stages' booster pages, the guild VIP page and the purchase of a price
// row by key (the store).
struct IGemShopUI {
  virtual ~IGemShopUI() = default;
  virtual void ShowGemPack(engine::GameObject* receiver) = 0;
  virtual void ShowVIPInfo(engine::GameObject* receiver) = 0;
  virtual void ShowPackageShop(int position, engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowPackageShop(const std::string& key, engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowNewbieShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowEventPopup(int eventId, engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowRaidShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowMBoosterShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  // The guild's VIP level, its mileage and the seconds its level has left.
  virtual void ShowGVIPInfo(int level, int mileage, int remainSeconds) = 0;
  virtual void BuyItem(const std::string& key) = 0;
};

// The item shop layer: its stamina and inventory-slot pages, the ladder, guild and maze pages
// with the product rows their screens read from their answers, and its close.
struct IShopUI {
  virtual ~IShopUI() = default;
  virtual void Init() = 0;
  virtual void ShowStaminaShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowInventoryShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  // The arena page, the sky arena's too: its list and the coin item it is priced in.
  virtual void SetArenaShopList(const std::vector<net::shop::ProductRow>& list, int coinItem) = 0;
  virtual void ShowArenaShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void SetSancShopList(const std::vector<net::shop::ProductRow>& list) = 0;
  virtual void ShowSancShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void SetGuildShopList(const std::vector<net::shop::ProductRow>& list) = 0;
  virtual void ShowGuildShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  // The maze's goblin page: its list and the seconds the goblin stays.
  virtual void SetMazeEventShopList(const std::vector<net::shop::ProductRow>& list, int seconds) = 0;
  virtual void ShowMazeEventShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void Hide() = 0;
};

// The super choice shop's preview of its heroes (its choice page opens as a main screen).
struct ISuperChoiceShop {
  virtual ~ISuperChoiceShop() = default;
  virtual void ShowSuperChoicePreview() = 0;
};

// The item card of items, hero pieces and option cards (inventory), as other screens open it:
// an item or a piece by id with its count, an option card by id (for sale or not, the target
// told of a sale), its forum tab, and, while it shows under another page, its quick hide, its
// quick show and its close (no call makes a card that is not there).
struct IItemDetailUI {
  virtual ~IItemDetailUI() = default;
  virtual void ShowMode(int itemId, int count, bool isPiece) = 0;
  virtual void ShowCardInfo(const std::string& cardId, bool sell, int count, engine::GameObject* target) = 0;
  virtual void OpenForum() = 0;
  virtual void HideFast() = 0;
  virtual void ShowFast() = 0;
  virtual void Hide() = 0;
};

// The TEAM menu's panel (teams) as other screens reach it: its inventory drawn again after a
// change made elsewhere (nothing while the menu is not up).
struct ITeamPanel {
  virtual ~ITeamPanel() = default;
  virtual void RefreshInventory() = 0;
};

// The stage information panel (stage) as the raid's entry-price page reaches the panel that
// opened it: the raid started with the entry kind chosen (1 an entry, 3 a potion), or the gem
// price check of a bought entry. Nothing when the object holds no such panel.
struct IStageInfoPanel {
  virtual ~IStageInfoPanel() = default;
  virtual void RaidGameStart(engine::GameObject* panel, int priceType) = 0;
  virtual void CheckGemUse(engine::GameObject* panel) = 0;
};

// The coin shop.
struct ICoinShopUI {
  virtual ~ICoinShopUI() = default;
  virtual void Show(engine::GameObject* receiver, const std::string& okMethod) = 0;
};

// The representative-hero picker of the header.
struct ILeaderHeroPopupUI {
  virtual ~ILeaderHeroPopupUI() = default;
  virtual void Show(engine::GameObject* receiver) = 0;
};

// The result popup of draws and reward boxes.
enum class JGachaType { NORMAL = 0, RARE = 1, EVENT = 2 };

// One hero draw or option box on the result popup.
struct GachaShow {
  std::vector<HeroInfo> heroes;     // the drawn heroes (empty for an option box)
  std::vector<std::string> pieces;  // the hero-piece codes, or for an option box the card ids
  bool goldGacha = false;           // a gold draw (the box's skin and the retry's price)
  // Told "FinishedGacha" when the popup closes; retries the draw from the hero page (may be null).
  engine::GameObject* receiver = nullptr;
  int specialHeroId = 0;  // the special hero (or card), 0 for none
  bool superRare = false;
  bool beginner = false;  // the beginner event's draw, with its own two buttons
  bool optionBox = false;
  bool infinity = false;  // the infinity box's draw
};

// The defence war's item draw: its reward codes, the bonus (0 none, 1 great, 2 perfect), the gem
// price of another draw and the war's info panel, which draws again.
struct AwarDrawShow {
  std::vector<std::string> codes;
  int bonus = 0;
  int nextPrice = 0;
  engine::GameObject* awarInfoPanel = nullptr;
};

// What the beginner draw's two buttons of the result popup ask of the beginner event (draw
// again, keep the heroes), installed by the events screens; unset, the buttons only close the
// page.
struct BeginnerDrawLinks {
  std::function<void()> regacha;
  std::function<void()> claim;
};

// One item box's result, as the purchase, the mail claim, the TEAM menu and the gold box open it.
struct ItemBoxShow {
  std::string rewardKey;
  int rewardValue = 0;
  net::box::BoxDraw draw;
  std::function<void(const net::box::BoxDraw&)> then;  // empty: closing only hides the popup
};

struct IGachaPopupUI {
  virtual ~IGachaPopupUI() = default;
  // Owned heroes (inventory ids) drawn; the gold-draw flag set, no receiver.
  virtual void ShowGachaResult(const std::vector<int>& heroInventoryIds) = 0;
  // A draw's whole result: its heroes (inventory ids), its hero-piece codes and its special
  // hero (0 for none). Without a popup that shows pieces, the heroes alone.
  virtual void ShowDrawResult(const std::vector<int>& heroInventoryIds, const std::vector<std::string>& pieces,
                              int specialHeroId) {
    ShowGachaResult(heroInventoryIds);
  }
  // Option cards drawn (card ids), draw type 0, no shop page.
  virtual void ShowOptionCardGachaResult(const std::vector<int>& cardIds) = 0;
  virtual void ShowJGachaResult(int pieceId, int count, JGachaType type) = 0;
  // The item-box result page: the box's reward and what it drew; closing it hands the draw to
  // the opener's `then` (which shows the heroes, cards or piece drawn).
  virtual void ShowItemBoxGachaResult(const ItemBoxShow& show) = 0;
  // Closes the popup when it shows (a weapon detail opened from a result page closes it).
  virtual void Close() {}
  // A hero draw or an option box, as the summon screens and the events' draws show it.
  virtual void ShowGachaShow(const GachaShow& show) {}
  // Option cards drawn by a shop draw: the draw type (0 no retry, 1 coin, 2 gems, 3 prism) and
  // the shop page that retries it.
  virtual void ShowOptionCardDraw(const std::vector<int>& cardIds, int gachaType, engine::GameObject* shopPanel) {}
  virtual void ShowAwarDraw(const AwarDrawShow& draw) {}
  // A retry refused or cancelled: its button answers again (nothing when no popup is there).
  virtual void UnlockRetry() {}
};

// The chat layer and the mentor screen: the lobby prepares them.
struct IChatUI {
  virtual ~IChatUI() = default;
  virtual void Init() = 0;
  // --- The chat overlay ---
  // nType 1 world chat, 2 guild chat, 3 the guild-war room (its id and the player's guild name);
  // whether the tab not shown gets its new-chat mark; the method called by name on the
  // receiver when the overlay closes. The seventh flag is accepted and unused.
  virtual void Show(int nType, const std::string& strGuildWarNo, const std::string& strGuildName, bool bGuildChatAlert,
                    engine::GameObject* objReceiver, const std::string& strFunc, bool flag = false) {}
  virtual void Hide() {}
  // Posts a guild notice into that guild's room, the overlay shown or not.
  virtual void SetGuildMessageDirect(std::int64_t nGuildId, const std::string& msg) {}
  // The one-shot unread check of a room (ChatUnread.h), started on the owner's routines.
  virtual void CheckUnread(const ChatUnreadRoom& room, engine::Component& owner,
                           std::function<void(const ChatUnreadResult&)> done) {
    CheckChatUnread(room, owner, std::move(done));
  }
};
struct IMentoUI {
  virtual ~IMentoUI() = default;
  virtual void Init() = 0;
  // Opens the mentor overlay (nothing when it is open already).
  virtual void Show() {}
};

// The tutorial overlay: shows a step by id, or with a value its touch steps use (the training
// room a step points at); whether a step is on screen.
struct ITutorialUI {
  virtual ~ITutorialUI() = default;
  virtual void ShowTutorial(int stepId) = 0;
  virtual void ShowTutorialValue(int stepId, int value) {
    (void)value;
    ShowTutorial(stepId);
  }
  // A sequence whose dialogue speaks of the layer open under it, read above that layer.
  virtual void ShowTutorialOverOpenLayer(int stepId) { ShowTutorial(stepId); }
  virtual bool IsShowing() const = 0;
};

// The hero card's controls the tutorial presses, and the hero sell popup it opens on the
// tutorial's sample hero (the card's openers are IHeroCellScreens).
struct ITutorialHeroCard {
  virtual ~ITutorialHeroCard() = default;
  virtual void OnClickBackStatNormal() = 0;
  virtual void JoinTeam() = 0;
  virtual void OnClickLikeTuto() = 0;
  virtual void OnClickReward1() = 0;
  virtual void ShowHeroSellPopup(const HeroInfo& hero, engine::GameObject* receiver, const std::string& ok) = 0;
};

// The guild's running quest (the guild screens build it), as the quest popup's guild tab shows
// it: CheckGuildMission hides the view's body and asks the server for the quest.
struct IGuildMissionView {
  virtual ~IGuildMissionView() = default;
  virtual void CheckGuildMission() = 0;
};
// Builds the view under parent; onMoved is called after its go-to button has left for another
// screen (the host popup closes itself).
using GuildMissionMaker = std::function<IGuildMissionView*(engine::GameObject& parent, std::function<void()> onMoved)>;

// The event and promotion popups, by kind.
struct IEventPopups {
  virtual ~IEventPopups() = default;
  virtual void Show(const std::string& kind) = 0;
};

}  // namespace lobby
