/*
 * Runs the timed fight and reports its outcome. SancStep advances the clock and the mana; a wiped
 * side, the time limit and the pause exit all lead to Post, which sends one status command to the
 * server. The answer comes back by method name to GameResult, which picks the closing sequence, or
 * to Error. The GAMEOVER status is the shared gate: once it is set, Post sends nothing more.
 */
#include "battle/modes/sanc/CGameControllerSanc.h"

#include <algorithm>
#include <iterator>

#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/duel/DuelTexts.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "net/CWWWConnect.h"
#include "net/commands/ModeCommands.h"
#include "net/services/CSDKManager.h"

using controller_common::SetStatus;
using controller_common::Status;

// Post hands these names to SendCommand as strings, so a renamed handler must change in both
// places.
void CGameControllerSanc::Bind(engine::ClassBinder<CGameControllerSanc>& b) {
  b.Method("GameResult", &CGameControllerSanc::GameResult);
  b.Method("Error", &CGameControllerSanc::Error);
}

void CGameControllerSanc::SetUp() {
  if (m_isSancSetUp) return;
  m_isSancSetUp = true;
  SceneStart();
  engine::log::Trace("sanc", "battle set up: " + std::to_string(m_objMyHeros.size()) + " against " +
                                 std::to_string(m_objEnemyHeros.size()));
}

std::int64_t CGameControllerSanc::GetBattleLog() const { return duel_texts::BattleLog(m_objMyHeros); }

// The smallest limit is tested first, because 50 s left would also pass the second test. With 100
// s left the stored step is 2 and the call returns true; with 150 s it is 1 and the call returns
// false.
bool CGameControllerSanc::IsRageMode() {
  const float t = GameTime();
  m_fRageStep = t <= 60.0f ? 3.0f : t <= 120.0f ? 2.0f : 1.0f;
  return m_fRageStep > 1.0f;
}

// The clock moves before the mana step, so the rage step is read from the new time. Past the limit
// the time is set back to the limit, which makes GameTime report exactly 0.
void CGameControllerSanc::SancStep() {
  if (!CountFrameAndIsFighting()) return;
  m_fGameTime += engine::Time::fixedDeltaTime();
  DuelManaStep(IsRageMode());
  if (m_fGameTime > m_fLimitTime) {
    m_fGameTime = m_fLimitTime;
    PauseAll(true);
    PostGameOver();
  }
}

void CGameControllerSanc::ExitByPauseButton() {
  PauseAll(true);
  PostGameOver();
}

std::string CGameControllerSanc::SancCommand(bool isVictory) const {
  return net::mode::SancStatusText(net::mode::SancPost{.battleNo = CGameManager::Instance().m_defenderInfoData.nUserId,
                                                       .isVictory = isVictory,
                                                       .team = GetTeamData(),
                                                       .teamPower = GetPower(),
                                                       .log = GetBattleLog()});
}

void CGameControllerSanc::Post(bool isVictory) {
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER) return;
  // Set before sending, so when a wipe and the time limit fall together the first caller decides
  // the result.
  SetStatus(GameStatus::GAMEOVER);
  SendCommand(SancCommand(isVictory), "GameResult", "Error");
}

std::string CGameControllerSanc::GetTeamData() const {
  return DuelTeamText(CGameManager::Instance().m_playerInfoData.heroList, CUserData::Instance().userInfoData.nMana);
}

int CGameControllerSanc::GetPower() const {
  int sum = 0;
  for (const HeroInfo& h : CGameManager::Instance().m_playerInfoData.heroList)
    if (h.nId != 0) sum += CUtils::GetHeroPower(h);
  return sum;
}

// The nStatus of the answer, not the local outcome, chooses the closing sequence. The right side
// of each |= is evaluated whatever progressed holds, so a win counts toward both quests, and
// CheckQuest runs at most once.
void CGameControllerSanc::GameResult(const std::string& answer) {
  const auto a = net::mode::ReadSancStatus(answer);
  if (!a) {
    engine::log::Warning("sanc", "the result answer is unreadable: " + a.error());
    Error(answer);
    return;
  }
  const int point = a->nPoint;
  bool progressed = false;
  if (a->nStatus == 1) {
    progressed |= CUtils::CheckQuest(static_cast<int>(QuestType::SANC_WIN), 1);
    StartRoutine(GameClear({point, 0, 0, 0, 0}));
  } else {
    StartRoutine(GameOver(point));
  }
  progressed |= CUtils::CheckQuest(static_cast<int>(QuestType::SANC_PLAY), 1);
  if (progressed) CheckQuest();
}

void CGameControllerSanc::Error(const std::string& answer) { ShowModeError(answer, "", "", "Exit"); }

void CGameControllerSanc::OpenWinResult(const std::array<int, 5>& v) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager))
    ui->OpenVictoryPopup(CGameUIManager::GAME_RESULT::WIN, v[0]);
  engine::log::Trace("sanc", "victory result");
}

void CGameControllerSanc::OpenLossResult(int nPoint) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager))
    ui->OpenVictoryPopup(CGameUIManager::GAME_RESULT::LOSE, nPoint);
  engine::log::Trace("sanc", "defeat result");
}

bool CGameControllerSanc::TotalBuffKnows(int nType) const {
  static constexpr int kKnown[] = {8, 14, 20, 27, 28, 32, 79, 90, 97, 121, 187, 193, 209, 213, 225, 229};
  return std::find(std::begin(kKnown), std::end(kKnown), nType) != std::end(kKnown);
}
