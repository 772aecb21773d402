// The screens of later lobby subsystems that the shell, the header and the options screen
// call: one narrow interface each, holding only what the shell asks of it. Until a later
// library installs its screen (LobbyHooks::Current().neighbours at start-up), a recording
// stand-in answers (RecordingNeighbours.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lobby/neighbours/ChatUnread.h"

namespace engine {
class GameObject;
}
class HeroInfo;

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
// position or with one package by key), the newbie page, an event's limited-time package and
// the purchase of a price row by key (the store).
struct IGemShopUI {
  virtual ~IGemShopUI() = default;
  virtual void ShowGemPack(engine::GameObject* receiver) = 0;
  virtual void ShowVIPInfo(engine::GameObject* receiver) = 0;
  virtual void ShowPackageShop(int position, engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowPackageShop(const std::string& key, engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowNewbieShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowEventPopup(int eventId, engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void BuyItem(const std::string& key) = 0;
};

// The item shop layer: its stamina and inventory-slot pages.
struct IShopUI {
  virtual ~IShopUI() = default;
  virtual void Init() = 0;
  virtual void ShowStaminaShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
  virtual void ShowInventoryShop(engine::GameObject* receiver, const std::string& okMethod) = 0;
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
  // The item-box result page: the box's reward, its draw list (a JSON text, empty for none);
  // closing it calls method on the receiver with the list.
  virtual void ShowItemBoxGachaResult(const std::string& rewardKey, int rewardValue, const std::string& list,
                                      engine::GameObject* receiver, const std::string& method) = 0;
  // Closes the popup when it shows (a weapon detail opened from a result page closes it).
  virtual void Close() {}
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

// The tutorial overlay: shows a step by id; whether a step is on screen.
struct ITutorialUI {
  virtual ~ITutorialUI() = default;
  virtual void ShowTutorial(int stepId) = 0;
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

// The event and promotion popups, by kind.
struct IEventPopups {
  virtual ~IEventPopups() = default;
  virtual void Show(const std::string& kind) = 0;
};

}  // namespace lobby
