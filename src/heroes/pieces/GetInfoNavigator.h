// The where-to-get navigation of the hero card's hero sources and the piece popup's piece
// sources, from one table of sources: a tap closes the card and the popups above the lobby and
// opens the source's lobby panel, or tells why it cannot (level, inventory, closed modes and
// stages). Only all-digit texts are stage codes: a word that names no source of its side
// toasts "GETINFO_IMPOSSIBLE".
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/game/GameEnums.h"
#include "data/player/EventInfo.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/messages/Value.h"

namespace engine {
class GameObject;
}

namespace heroes {

// Which navigator: the piece popup's, the hero card's or the item detail's (they differ in a
// few rows; the item detail alone reads the item drop lists' mode, shop and option-card words).
enum class GetInfoSide { PIECE_POPUP, CARD, ITEM_DETAIL };

// Where an "EVENT" row's link text leads: https addresses open the web view, texts beginning
// with the community link word open that community article (the rest of the text), any other
// text is an offer-wall placement; no text, or an address that is not https, is not ready.
struct EventLink {
  enum class Kind { NOT_READY, WEB_VIEW, COMMUNITY, OFFER_WALL };
  Kind kind = Kind::NOT_READY;
  std::string target;
};
EventLink ReadEventLink(const std::string& text, const std::string& communityWord);

// What a tap does to the screens; the lobby's own implementation is LobbyGetInfoActions.
class GetInfoActions {
 public:
  virtual ~GetInfoActions() = default;
  // A toast of a text already localised.
  virtual void Toast(const std::string& text) = 0;
  // Closes the card (or the popup and the card) and the shop, gacha and hunt popups.
  virtual void CloseAll() = 0;
  // The same but the item shop stays (the piece popup's hero and VIP sources).
  virtual void CloseAllButShop() { CloseAll(); }
  // Opens a lobby panel (after CloseAll); with the world-map sound when `go`.
  virtual void Open(LobbyMenu menu, bool go, const std::string& method = {}, const engine::Value& arg = {}) = 0;
  // The card of a design row as a collection hero.
  virtual void ShowCollectionHero(const HeroBaseInfo& row) = 0;
  virtual void ShowVIPInfo() = 0;
  // The lobby's current panel and a message to a panel's scene object.
  virtual LobbyMenu CurrentMenu() const = 0;
  virtual void SendToPanel(LobbyMenu menu, const std::string& method) = 0;
  // Asks for the event shop of an event id.
  virtual void GetEventShopList(int eventId) = 0;
  // The item detail's words: close all but the combine popup; hide only the popup itself; the
  // mentor overlay, the combine and upgrade popups (opened empty) and the event link.
  virtual void CloseThree() { CloseAll(); }
  virtual void HideSelf() { CloseAll(); }
  virtual void ShowMento() {}
  virtual void ShowCardCombine() {}
  virtual void ShowCardUpgrade() {}
  virtual void OpenEventLink(const EventLink&) {}
};

// The player's stage progress as the stage-code rule reads it.
struct StageProgress {
  int normalStage = 0, normalRegion = 0;
  int hardStage = 0, hardRegion = 0;
  int hellStage = 0, hellRegion = 0;
  int clearHardRegion = 0;
  static StageProgress Current();
};

// One tap on a source. `drop` is what the stage list points at: the hero id on the card, the
// piece code ("J" and the base hero id) in the popup.
void NavigateGetInfo(GetInfoSide side, const std::string& source, const std::string& drop, GetInfoActions& actions,
                     const StageProgress& progress);

// Whether a special dungeon chapter runs now (a daily, guerrilla or special stage event naming
// it); when not, the toast of its kind.
bool CheckSpecialDungeon(int chapterId, const std::vector<EventInfo>& events, GetInfoActions& actions);
// The id of the last active event-shop event of the list (its second value), or 0.
int LastEventShopId(const std::vector<EventInfo>& events);
// One line of a where-to-get table: a source starting with `prefix` reads the text of `key`;
// no key reads "GETINFO_" and the whole source.
struct WhereToGetRow {
  const char* prefix;
  const char* key;
};
// The where-to-get text of a source (localised) on a screen's table: the first row whose prefix
// starts the source, else a region (a source of two characters at most, "GETINFO_REGION" with
// "REGION_{source}") or a chapter ("GETINFO_CHAPTER" with "CHAPTER_NAME_{source}").
std::string WhereToGetText(const std::string& source, std::span<const WhereToGetRow> rows);
// The piece popup's row text of a source (localised).
std::string GetInfoRowText(const std::string& source);
// The item detail's row text of an item drop-list entry (localised).
std::string ItemGetInfoRowText(const std::string& source);
// The opening-time toast: the key formatted with the arena's opening hour in local time.
std::string ArenaOpeningText(const std::string& key);

// The screens the navigation closes or opens that live in later libraries (the item shop,
// the gacha and hunt result popups, the gem shop's VIP page): installed by them; until then
// each call is logged.
struct GetInfoScreens {
  std::function<void()> hideShop;
  std::function<void()> hideGachaPopup;
  std::function<void()> hideHuntPopup;
  std::function<void()> hideCardCombine;
  // Hands the event shop's lists and id to the item shop and opens its event page.
  std::function<void(const std::string& answer, int eventId, engine::GameObject* receiver)> showEventShop;
  static GetInfoScreens& Current();
};

}  // namespace heroes
