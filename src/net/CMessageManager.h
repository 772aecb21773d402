// World notices: the lobby's notice bar slides what other players of the world just got (a
// 5-star hero, a legendary weapon, an arena promotion) across the top of the screen. This
// manager polls the world server for new notices, keeps them in a queue, turns each into its
// display text and offers the newest to the notice bar; screens post the player's own notices
// with SendMessageToServer. The title calls Init, the lobby header Run; logout stops it.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/CSingletonGameObj.h"

// The kinds of world notice. The number travels with the notice; each kind has its display
// text "ALARM_MESSAGE_<number>" filled with the notice's "@@" fields.
enum class ALARM_MESSAGE_TYPE : int {
  STAR_5 = 1,                  // "name@@hero id@@rarity": a 5-star hero drawn
  TESSAR_BOX = 2,              // "name@@hero id@@rarity": the featured hero of a token box
  ARENA_PROMOTION_2 = 3,       // "name": promoted in the arena of arena type 2
  ARENA_PROMOTION = 4,         // "name": promoted in the arena (other arena types)
  ARENA_PROMOTION_3 = 5,       // "name": promoted in the arena of arena type 3
  NEWBE = 6,                   // "name": a new player finished the prologue
  LIMIT_BREAK = 7,             // "name@@hero id@@rarity@@skin count"
  EVOLUTION = 8,               // "name@@hero id@@rarity": evolved to the highest rarity
  SPECIAL = 9,                 // "name@@hero id@@rarity": a special-stage hero
  OPTIONCARD_BOX = 10,         // "name@@card id"
  OPTIONCARD_COMBINE = 11,     // "name@@card id"
  OPTIONCARD_STAGE = 12,       // "name@@card id"
  SUPER_CHOICE = 15,           // "name@@hero id@@rarity"
  SUPER_RAIR = 16,             // "name@@hero id@@rarity"
  OPTIONCARD_ENHANCE = 17,     // "name@@card id"
  LOTTO_1111 = 18,             // "name": lottery ticket ending in 1111
  LOTTO_111 = 19,              // "name": ending in 111
  LOTTO_7777 = 20,             // "name": ending in 7777
  LOTTO_777 = 21,              // "name": ending in 777
  SKY_ARENA_PROMOTION_2 = 22,  // "name": sky arena promotion, arena type 2
  SKY_ARENA_PROMOTION = 23,    // "name": sky arena promotion, other types
  WEAPON_DUNGEON = 24,         // "name@@WEAPON_<hero id>_99": a legendary weapon from a dungeon
  WEAPON_GACHA = 25,           // "name@@WEAPON_<hero id>_99"
  GOBLIN_HERO = 26,            // "name@@hero id@@rarity": bought from the goblin shop
  GOBLIN_OPTIONCARD = 27,      // "name@@card id"
  GOBLIN_WEAPON = 28,          // "name@@WEAPON_<hero id>_99"
};

// The notice bar as the manager sees it: Init when the manager starts running, Show for each
// offer (false: a notice is still sliding, so the offer is refused), Hide when it stops. The
// lobby's bar registers itself with SetTicker; until then RecordingNoticeTicker stands in.
class INoticeTicker {
 public:
  virtual ~INoticeTicker() = default;
  virtual void Init() = 0;
  virtual bool Show(const std::string& text) = 0;
  virtual void Hide() = 0;
};

// Records the calls ("init", "show:<text>", "refused:<text>", "hide") and accepts every offer
// unless told not to.
class RecordingNoticeTicker : public INoticeTicker {
 public:
  void Init() override;
  bool Show(const std::string& text) override;
  void Hide() override;
  std::vector<std::string> log;
  bool isAccepting = true;
};

class CMessageManager : public CSingletonGameObj<CMessageManager> {
  ENGINE_COMPONENT(CMessageManager, CSingletonGameObj<CMessageManager>)
 public:
  static constexpr float kPollSeconds = 20.0f;   // between two polls of the world server
  static constexpr float kOfferDelay = 1.0f;     // from the start of a check to its offer
  static constexpr float kCheckWait = 20.0f;     // from an offer to the next check
  static constexpr std::size_t kMaxQueued = 30;  // older notices are dropped beyond this

  static void Bind(engine::ClassBinder<CMessageManager>& b) {
    b.Method("SuccessNoticeList", &CMessageManager::SuccessNoticeList);
    b.Method("FailNoticeList", &CMessageManager::FailNoticeList);
  }

  struct Notice {
    int nIndex = 0;       // the server's running number (0 for sample notices)
    int nType = 0;        // ALARM_MESSAGE_TYPE
    std::string strText;  // the display text
  };

  // Resets the poller: index 0, not running, nothing queued.
  void Init();
  // Starts polling and offering (the notice bar's Init first); a call while running does nothing.
  void Run();
  // Stops polling and offering, hides the notice bar and forgets the queue. Logout calls it.
  void Stop();
  bool IsRunning() const { return m_isRunning; }

  // Posts a world notice of the player: "message=" + the escaped text + "&type=" + the number,
  // with no answer handlers and no busy layer.
  static void SendMessageToServer(const std::string& strMessage, ALARM_MESSAGE_TYPE eType);

  // The display text of a notice: "ALARM_MESSAGE_<type>" filled with its "@@" fields (a hero
  // id shows the hero's name, a card id the card's title, a weapon key its localised name).
  // Nothing for an unknown type or too few fields.
  static std::optional<std::string> DisplayText(int nType, const std::string& strMessage);

  // The notice bar in use (RecordingNoticeTicker until one registers).
  void SetTicker(std::unique_ptr<INoticeTicker> ticker);
  INoticeTicker& ticker();

  // Answers of the poll: {"notices": [{"index", "type", "text"}, ...]}.
  void SuccessNoticeList(const std::string& body);
  void FailNoticeList(const std::string& body);

  const std::deque<Notice>& Queue() const { return m_queue; }
  int LastIndex() const { return m_nIndex; }
  bool IsPolling() const { return m_isPolling; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Poll();
  void OfferLast();
  static void InstallLogOutHook();

  std::unique_ptr<INoticeTicker> m_ticker;
  std::deque<Notice> m_queue;  // oldest first; the newest is offered
  int m_nIndex = 0;            // the highest notice index received
  bool m_isRunning = false;
  bool m_isPolling = false;   // a poll is queued or in flight
  float m_fPollTime = 0.0f;   // seconds until the next poll
  float m_fCheckTime = 0.0f;  // seconds until the next offer
};
