/*
 * Polls the world server for notices, turns them into display text and offers the newest to the
 * notice bar. Run starts two independent timers that Update counts down: one sends a poll, the
 * other offers the back of the queue. Poll answers return by method name through CWWWConnect,
 * raise m_nIndex and fill the queue, and the next poll sends that index. Stop empties the queue
 * but keeps m_nIndex; Init sets it back to 0.
 */
#include "net/CMessageManager.h"

#include <algorithm>
#include <cstdint>

#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/NetHooks.h"
#include "net/commands/NoticeCommands.h"

namespace {

// How the second "@@" field of a notice is shown.
enum class Form { NameOnly, Hero, Card, Weapon };

struct Shape {
  Form form;
  std::size_t fields;  // fields the text needs at least
};

// Numbers without a case, such as 13, give nullopt and their notices are skipped. A new kind
// therefore needs a case here as well as its localised text.
std::optional<Shape> ShapeOf(int type) {
  switch (static_cast<ALARM_MESSAGE_TYPE>(type)) {
    case ALARM_MESSAGE_TYPE::STAR_5:
    case ALARM_MESSAGE_TYPE::TESSAR_BOX:
    case ALARM_MESSAGE_TYPE::EVOLUTION:
    case ALARM_MESSAGE_TYPE::SPECIAL:
    case ALARM_MESSAGE_TYPE::SUPER_CHOICE:
    case ALARM_MESSAGE_TYPE::SUPER_RAIR:
    case ALARM_MESSAGE_TYPE::GOBLIN_HERO: return Shape{Form::Hero, 3};
    case ALARM_MESSAGE_TYPE::LIMIT_BREAK: return Shape{Form::Hero, 4};
    case ALARM_MESSAGE_TYPE::OPTIONCARD_BOX:
    case ALARM_MESSAGE_TYPE::OPTIONCARD_COMBINE:
    case ALARM_MESSAGE_TYPE::OPTIONCARD_STAGE:
    case ALARM_MESSAGE_TYPE::OPTIONCARD_ENHANCE:
    case ALARM_MESSAGE_TYPE::GOBLIN_OPTIONCARD: return Shape{Form::Card, 2};
    case ALARM_MESSAGE_TYPE::WEAPON_DUNGEON:
    case ALARM_MESSAGE_TYPE::WEAPON_GACHA:
    case ALARM_MESSAGE_TYPE::GOBLIN_WEAPON: return Shape{Form::Weapon, 2};
    case ALARM_MESSAGE_TYPE::ARENA_PROMOTION_2:
    case ALARM_MESSAGE_TYPE::ARENA_PROMOTION:
    case ALARM_MESSAGE_TYPE::ARENA_PROMOTION_3:
    case ALARM_MESSAGE_TYPE::NEWBE:
    case ALARM_MESSAGE_TYPE::LOTTO_1111:
    case ALARM_MESSAGE_TYPE::LOTTO_111:
    case ALARM_MESSAGE_TYPE::LOTTO_7777:
    case ALARM_MESSAGE_TYPE::LOTTO_777:
    case ALARM_MESSAGE_TYPE::SKY_ARENA_PROMOTION_2:
    case ALARM_MESSAGE_TYPE::SKY_ARENA_PROMOTION: return Shape{Form::NameOnly, 1};
  }
  return std::nullopt;
}

// Empty pieces are kept: "a@@12@@5" gives three fields, "a@@" gives "a" and an empty one, and an
// empty text gives one empty field. The result is never empty, which DisplayText relies on when it
// uses fields[0].
std::vector<std::string> SplitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find("@@", start);
    fields.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return fields;
    start = at + 2;
  }
}

// A whole decimal number that fits an int, or nothing.
std::optional<int> ReadId(const std::string& text) {
  // Nine digits reach 999999999 at most, so stoi cannot overflow. A ten-digit number is refused
  // even where it would fit an int.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  return std::stoi(text);
}

// Counts the timer down; true when it ran out, and then it starts the next period. No
// catching up after a long pause: one firing, then the regular period again.
bool RunOut(float& timer, float period, float dt) {
  // With a period of 20, a timer at 0.5 and a frame of 0.6 reach -0.1, fire and restart at 19.9,
  // so the small overshoot is carried over. A frame of 50 would leave -29.5 after adding the
  // period, so the timer restarts at the full 20.
  timer -= dt;
  if (timer > 0.0f) return false;
  timer += period;
  if (timer <= 0.0f) timer = period;
  return true;
}

}  // namespace

// --- The stand-in notice bar ---

void RecordingNoticeTicker::Init() { log.push_back("init"); }

bool RecordingNoticeTicker::Show(const std::string& text) {
  if (!isAccepting) {
    log.push_back("refused:" + text);
    return false;
  }
  log.push_back("show:" + text);
  engine::log::Trace("notice", "show " + text);
  return true;
}

void RecordingNoticeTicker::Hide() { log.push_back("hide"); }

// --- The manager ---

void CMessageManager::Awake() {
  CSingletonGameObj<CMessageManager>::Awake();
  gameObject().SetName("CMessageManager");
}

void CMessageManager::InstallLogOutHook() {
  NetHooks::Current().logOut.stopWorldNotices = [] {
    if (CMessageManager::IsValid()) CMessageManager::Instance().Stop();
  };
}

void CMessageManager::SetTicker(std::unique_ptr<INoticeTicker> ticker) { m_ticker = std::move(ticker); }

INoticeTicker& CMessageManager::ticker() {
  if (!m_ticker) m_ticker = std::make_unique<RecordingNoticeTicker>();
  return *m_ticker;
}

void CMessageManager::Init() {
  // Only Stop lowers m_isRunning and hides the notice bar, so it has to come before the reset.
  if (m_isRunning) Stop();
  m_queue.clear();
  m_nIndex = 0;
  m_isPolling = false;
  InstallLogOutHook();
}

void CMessageManager::Run() {
  if (m_isRunning) return;
  m_isRunning = true;
  // Installed here as well, so logout stops the notices even if Init was not called.
  InstallLogOutHook();
  ticker().Init();
  // The first offer comes after 1 second and later ones about every 21, kCheckWait plus
  // kOfferDelay. The first poll goes out at once, below.
  m_fCheckTime = kOfferDelay;
  m_fPollTime = kPollSeconds;
  Poll();
}

void CMessageManager::Stop() {
  if (!m_isRunning) return;
  m_isRunning = false;
  m_isPolling = false;  // a poll cut off by logout never answers; a late answer repeats no index
  m_queue.clear();
  ticker().Hide();
}

void CMessageManager::Update() {
  if (!m_isRunning) return;
  const float dt = engine::Time::unscaledDeltaTime();
  if (RunOut(m_fPollTime, kPollSeconds, dt)) Poll();
  if (RunOut(m_fCheckTime, kCheckWait + kOfferDelay, dt)) OfferLast();
}

void CMessageManager::Poll() {
  // One poll at a time: a request waiting behind a held queue is not joined by more.
  if (m_isPolling || !CWWWConnect::m_currentServer.IsSet() || CUserData::Instance().userInfoData.nUserId <= 0) return;
  // Only an answer, Stop or Init lowers this flag. Connect drops a command when no server is set,
  // so the guard above has to rule that out first.
  m_isPolling = true;
  CWWWConnect::Instance().Connect(net::notice::PollText(m_nIndex), &gameObject(), "SuccessNoticeList", "FailNoticeList",
                                  false);
}

void CMessageManager::OfferLast() {
  if (m_queue.empty()) return;
  // A refused notice stays queued and is tried again at the next check, unless a newer one has
  // arrived behind it by then.
  if (ticker().Show(m_queue.back().strText)) m_queue.pop_back();
}

void CMessageManager::SuccessNoticeList(const std::string& body) {
  // Lowered before the early returns, or an unreadable answer would block further polls.
  m_isPolling = false;
  if (!m_isRunning) return;
  const auto answer = net::notice::ReadPoll(body);
  if (!answer) {
    engine::log::Warning("world notices", "the poll answer holds no notice list: " + answer.error());
    return;
  }
  for (int i = 0; i < answer->skipped; ++i)
    engine::log::Warning("world notices", "a notice without type or text skipped");
  for (const net::notice::Notice& item : answer->notices) {
    // A notice without an index counts as 0: it passes the test below, is queued and leaves
    // m_nIndex alone.
    const long long index = item.index.value_or(0);
    // m_nIndex rises inside this loop, so the notices have to come in ascending order: after 43, a
    // 42 in the same answer counts as seen.
    if (index > 0 && index <= m_nIndex) continue;  // seen already
    // Raised before the text is built, so a notice that cannot be shown is not examined again if
    // the server repeats it.
    if (index > m_nIndex) m_nIndex = static_cast<int>(std::min<long long>(index, 0x7fffffff));
    const long long type = item.type;
    // The range test comes before the cast, so an oversized number cannot be narrowed into a known
    // type.
    auto display = type >= INT32_MIN && type <= INT32_MAX ? DisplayText(static_cast<int>(type), item.text)
                                                          : std::nullopt;
    if (!display) {
      engine::log::Warning("world notices",
                           "notice of unknown type " + std::to_string(type) + " or too few fields skipped");
      continue;
    }
    m_queue.push_back({static_cast<int>(index), static_cast<int>(type), std::move(*display)});
    // Only the newest is offered each round; stale ones beyond the bound go first.
    while (m_queue.size() > kMaxQueued) m_queue.pop_front();
  }
}

// The failure is not reported; the regular timer brings the next poll.
void CMessageManager::FailNoticeList(const std::string&) { m_isPolling = false; }

std::optional<std::string> CMessageManager::DisplayText(int nType, const std::string& strMessage) {
  const auto shape = ShapeOf(nType);
  if (!shape) return std::nullopt;
  std::vector<std::string> fields = SplitFields(strMessage);
  if (fields.size() < shape->fields) return std::nullopt;
  // The first field is the player's name as the player's client wrote it: its colour is kept,
  // what the player typed shows as typed.
  fields[0] = engine::ui::ColorMarks::EscapeName(fields[0]);
  // The field count checked above guarantees fields[1] for the three forms that use it. A hero or
  // card id that ReadId rejects stays as received, while a weapon field is itself the localisation
  // key.
  switch (shape->form) {
    case Form::Hero:
      if (const auto id = ReadId(fields[1]))
        fields[1] = engine::ui::Localization::Get("HERO_NAME_" + std::to_string(*id));
      break;
    case Form::Card:
      if (const auto id = ReadId(fields[1])) fields[1] = CUtils::GetOptionNameWithoutLevel(*id);
      break;
    case Form::Weapon: fields[1] = engine::ui::Localization::Get(fields[1]); break;
    case Form::NameOnly: break;
  }
  std::vector<engine::ui::FormatArg> args(fields.begin(), fields.end());
  return engine::ui::FormatList(engine::ui::Localization::Get("ALARM_MESSAGE_" + std::to_string(nType)), args);
}

void CMessageManager::SendMessageToServer(const std::string& strMessage, ALARM_MESSAGE_TYPE eType) {
  // The post takes its turn in the shared request queue, so running out of attempts here holds the
  // commands behind it too.
  CWWWConnect::Instance().Connect(net::notice::PostText(strMessage, static_cast<int>(eType)), nullptr, "", "", false);
}
