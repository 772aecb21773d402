/*
 * Holds the rules and behaviour shared by the mode doors. The maindoor functions work out times,
 * gauge widths, active stage events and their order from the player data, the game settings and
 * the stage table. ChargeTimer is started by Setup from server times and then advanced by Step on
 * the device's running clock. MainMenuBase forwards taps to the panel received in SetData and runs
 * the champion figure, whose animation loop is stopped and restarted by name.
 */
#include "lobby/main/MainMenuBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/StageInfo.h"
#include "engine/figure/Figure.h"
#include "engine/messages/DelayedCall.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "gameui/figures/HeroFigure.h"
#include "lobby/main/MainPanel.h"

using namespace engine;
using engine::Routine;

namespace maindoor {

std::string TimeText(int seconds) {
  std::string t = CTimerManager::GetTimeString(seconds);
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return "[" + t + "]";
}

// The bar grows as the wait runs down: with a full scale of 3600 s and a width of 200, 900 s left
// gives 2700 / 3600 * 200 = 150. A full scale of 0 or less gives the minimum and avoids the
// division.
int GaugeWidth(int fullSeconds, int fullWidth, int seconds) {
  if (fullSeconds <= 0) return 10;
  const float w = static_cast<float>(fullSeconds - seconds) / static_cast<float>(fullSeconds) *
                  static_cast<float>(fullWidth);
  const int width = static_cast<int>(w);
  return width <= 10 ? 10 : width;
}

ArenaFree& SharedArenaFree() {
  static ArenaFree counts;
  return counts;
}

std::string ArenaOpenTime() {
  // The stored gap turns the device's time into server time.
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr)) + CUserData::Instance().userInfoData.nTimeGap;
  std::int64_t day = now - now % 86400;
  // Division truncates toward zero, so a negative time that is not on a day boundary needs one
  // more day to reach the start of its day.
  if (now < 0 && now % 86400 != 0) day -= 86400;
  const std::time_t open = static_cast<std::time_t>(
      day + static_cast<std::int64_t>(CGameManager::Instance().Setting("ARENA_OPEN_TIME")) * 3600);
  std::tm local{};
  localtime_r(&open, &local);
  return engine::ui::Format("{0:D2}:{1:D2}", local.tm_hour, local.tm_min);
}

bool LevelAtLeast(int level) { return CUserData::Instance().userInfoData.nLevel >= level; }

bool EventActive(GameEventType kind) {
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == kind && CUtils::IsEventActiveByEventInfo(e)) return true;
  return false;
}

// If the list holds an entry with 100 s left and the new one has 500 s, the old one goes. With the
// times reversed nothing is removed and both stay.
void MergeStageEvent(std::vector<EventInfo>& list, const EventInfo& entry) {
  const int left = CUtils::GetEventActiveByEventInfo(entry);
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->nEventType == entry.nEventType && it->strValue2 == entry.strValue2 &&
        CUtils::GetEventActiveByEventInfo(*it) < left) {
      // Erasing invalidates the iterator, so the loop must end here; at most one entry is removed
      // per call.
      list.erase(it);
      break;
    }
  list.push_back(entry);
}

std::vector<EventInfo> ActiveStageEvents(bool withDevil) {
  std::vector<EventInfo> list;
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    const GameEventType k = e.nEventType;
    if (k == GameEventType::DAILY_STAGE || k == GameEventType::GUERRILLA_STAGE || k == GameEventType::SPECIAL_STAGE) {
      if (CUtils::IsEventActiveByEventInfo(e)) MergeStageEvent(list, e);
    } else if (withDevil && k == GameEventType::DEVIL_STAGE && CUtils::IsEventActiveByEventInfo(e) &&
               !CUtils::CheckQuestId("T9")) {
      // Devil stages are appended as they are, without merging by chapter.
      list.push_back(e);
    }
  }
  return list;
}

const StageInfo* FirstStageOfChapter(int chapter) {
  // "First" follows the table's own iteration order. The table keeps ownership of the returned
  // stage.
  for (const auto& [id, stage] : CGameManager::Instance().GameData().dicStageData)
    if (stage && stage->nChapterId == chapter) return stage.get();
  return nullptr;
}

std::string SpecialSortValue(const EventInfo& entry) {
  const int chapter = CUtils::ParseInt(entry.strValue2);
  // Subtracting from 999999 makes higher chapters sort first as text: 5201 gives "0_994798", ahead
  // of 5200 with "0_994799". This relies on equal digit counts, which holds for chapters 0 to
  // 899999.
  return engine::ui::Format("{0}_{1}", chapter >= 5200 && chapter <= 5299 ? 0 : 1, 999999 - chapter);
}

void SortByChapterId(std::vector<EventInfo>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const EventInfo& a, const EventInfo& b) { return SpecialSortValue(a) < SpecialSortValue(b); });
}

// Reads coolTime, so that must be set beforehand; count and maxCount are left alone. Clearing
// remainTime first means every early return leaves no timer running.
void ChargeTimer::Setup(std::int64_t now, std::int64_t dest, float realNow) {
  timeStamp = realNow;
  remainTime = 0;
  // Server times before the epoch, or a wait longer than a year, are not a charge to wait for.
  constexpr std::int64_t kLongest = 366LL * 24 * 3600;
  if (coolTime <= 0 || now < 0 || dest < 0) return;
  if (dest != 0 && now >= dest) {
    // Moves a past charge moment to the next one after now. With a cool time of 600, dest 1000 and
    // now 2300, steps is 3 and dest becomes 2800, leaving 500 s. When now equals dest, a full cool
    // time is left.
    const std::int64_t steps = (now - dest) / coolTime + 1;
    // Tested before multiplying, so the new dest cannot overflow.
    if (steps > (INT64_MAX - dest) / coolTime) return;
    dest += steps * coolTime;
  }
  if (dest != 0 && now != 0 && dest >= now && dest - now <= kLongest) remainTime = static_cast<float>(dest - now);
}

int ChargeTimer::Step(float realNow) {
  if (remainTime <= 0 || coolTime <= 0) return 0;
  float e = realNow - timeStamp;
  timeStamp = realNow;
  if (remainTime > e) {
    remainTime -= e;
    // Rounding up keeps a running timer from reading 0, the value that means no timer.
    return static_cast<int>(std::ceil(remainTime));
  }
  e -= remainTime;
  // One charge for the wait that ended, plus one for each full cool time since. With 100 s left, a
  // cool time of 600 and 750 s passed, 650 s remain after the first charge: 2 gained, 50 s into
  // the next, 550 s to go.
  int gained = 1 + static_cast<int>(e / static_cast<float>(coolTime));
  e = std::fmod(e, static_cast<float>(coolTime));
  remainTime = static_cast<float>(coolTime) - e;
  if (count < maxCount) {
    if (count + gained >= maxCount) {
      // Reaching the maximum stops the timer, so later steps return 0 until Setup starts it again.
      gained = maxCount - count;
      remainTime = 0;
    }
    count += gained;
  }
  return static_cast<int>(std::ceil(remainTime));
}

}  // namespace maindoor

// The base keeps only the panel and ignores the text; until this has run, a tap does nothing.
void MainMenuBase::SetData(const std::string&, MainPanel* mainPanel) { m_mainPanel = mainPanel; }

void MainMenuBase::HideEffect() {
  for (GameObject* o : i_objEffect) Show(o, false);
}

void MainMenuBase::ShowEffect() {
  for (GameObject* o : i_objEffect) Show(o, true);
}

void MainMenuBase::OnClick() {
  if (m_mainPanel) m_mainPanel->OnClickMenuButton(m_stageType);
}

void MainMenuBase::InvokeLater(const char* method, float seconds) { Invoke(*this, method, seconds); }

void MainMenuBase::HideChampion() {
  Show(i_objChampion, false);
  StopRoutine("ShowAutoAnimation");
}

void MainMenuBase::ShowChampion() {
  const Champion c = CurrentChampion();
  // A champion the hero table does not know counts as no champion.
  const HeroBaseInfo* row = c.hero >= 1 ? herofigure::FindHero(c.hero) : nullptr;
  if (!row) {
    HideChampion();
    return;
  }
  Show(i_objChampion, true);
  if (i_labelChampionName) i_labelChampionName->SetText(c.name);
  if (i_objCharacter) {
    i_objCharacter->gameObject().SetActive(true);
    herofigure::Setup(*i_objCharacter, *row,
                      {.skin = herofigure::ChampionSkin(*row, c.imageType),
                       .renderQueue = 3250,
                       .outlineWidth = 0.01f});
    // Clears what is still playing, such as a "win" on track 1, before the idle loop starts on
    // track 0.
    i_objCharacter->ClearTracks();
    i_objCharacter->SetAnimation(0, "normal", true);
  }
  // Stopping first keeps a repeated call from leaving two loops running on the same figure.
  StopRoutine("ShowAutoAnimation");
  StartRoutine("ShowAutoAnimation");
}

Routine MainMenuBase::ShowAutoAnimation() {
  while (true) {
    // The wait comes first, so "win" does not play the moment the champion appears. The loop has
    // no exit of its own; HideChampion stops it.
    co_await WaitSeconds{Random::Range(3.0f, 8.0f)};
    if (i_objCharacter && i_objCharacter->HasAnimation("win")) i_objCharacter->SetAnimation(1, "win", false);
  }
}

// Accepts null, so a door may leave out looks or effects it does not have.
void MainMenuBase::Show(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

bool MainMenuBase::Shown(const GameObject* o) { return o && o->activeSelf(); }
