/*
 * Fights one battle of a maze run on top of the duel base and posts how it ended. Each physics
 * step adds game time and mana while the fight is on. PostMazeVictory and PostMazeGameOver both
 * end in Send, which lets a single post through and names the method that takes the answer. That
 * method starts the win or loss sequence and the quest check, or goes to ErrorMaze if the answer
 * cannot be read. The heroes' life shares live in CGameManager's m_dicHPHero, which outlasts the
 * battle; CheckDie and HeroGage keep it current.
 */
#include "battle/modes/maze/CGameControllerMaze.h"

#include <algorithm>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"
#include "net/services/CSDKManager.h"

using controller_common::IsAlive;
using controller_common::SetStatus;
using controller_common::Status;
using engine::Vec3;

// These names are the strings that Send and ErrorMaze pass on, so a method renamed here must be
// renamed there as well.
void CGameControllerMaze::Bind(engine::ClassBinder<CGameControllerMaze>& b) {
  b.Method("MazeResultVictory", &CGameControllerMaze::MazeResultVictory);
  b.Method("MazeResultGameOver", &CGameControllerMaze::MazeResultGameOver);
  b.Method("ErrorMaze", &CGameControllerMaze::ErrorMaze);
  b.Method("ExitMaze", &CGameControllerMaze::ExitMaze);
}

void CGameControllerMaze::SetUp() {
  if (m_isMazeSetUp) return;
  m_isMazeSetUp = true;
  SceneStart();
  engine::log::Trace("maze", "set up: " + std::to_string(m_objMyHeros.size()) + " heroes against " +
                                 std::to_string(m_objEnemyHeros.size()) + " defenders, " +
                                 std::to_string(m_nDefenderDieCount) + " down already");
}

void CGameControllerMaze::AutoSkill(bool value) {
  // The choice is also written to the user data, not just to this battle.
  m_isAutoSkill = value;
  CUserData::Instance().SetAutoPlay(value);
}

void CGameControllerMaze::MazeStep() {
  // Called on every step, since it also counts the frame; time and mana stand still when it
  // returns false.
  if (!CountFrameAndIsFighting()) return;
  const float dt = engine::Time::fixedDeltaTime();
  m_fGameTime += dt;
  DuelManaStep(false);
}

void CGameControllerMaze::CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) {
  // The base may revive the hero, and only a count that grew means a final death: from 1 to 2 the
  // share is zeroed, from 1 to 1 it is kept.
  const int before = m_nTeamDieCount;
  CGameControllerDuelBase::CheckDie(obj, nIndex, isTeam);
  // A hero dead for good carries nothing to the next battle of the run.
  if (isTeam && m_nTeamDieCount > before && obj.m_heroData)
    if (float* share = CGameManager::Instance().m_dicHPHero.Find(obj.m_heroData->nId)) *share = 0.0f;
}

void CGameControllerMaze::ExitByPauseButton() {
  PauseAll(true);
  OnClickQuitButton();
}

// Writes the team's present life into the shared table, then lists the whole table, including
// heroes who are not in this battle. Shares of 1 and 0.25 give "1.000|0.250|".
std::string CGameControllerMaze::HeroGage() {
  auto& table = CGameManager::Instance().m_dicHPHero;
  for (const auto& r : m_objMyHeros) {
    const CAIBaseScript* u = r.Get();
    if (!u || !u->m_heroData) continue;
    float* share = table.Find(u->m_heroData->nId);
    // A hero missing from the table is not added, and a share already at zero stays there, so the
    // dead do not come back through this update.
    if (!share || !(*share > 0.0f)) continue;
    *share = u->NLife() < 1 || u->State() == AIState::Die ? 0.0f : duel_texts::LifeShare(*u);
  }
  std::string text;
  for (const auto& [id, share] : table) text += engine::ui::Format("{0:F3}|", share);
  return text;
}

std::string CGameControllerMaze::EnemyGage() const { return duel_texts::SideGauge(m_objEnemyHeros); }

// Not a plain read: HeroGage updates the life table while the text is built. The maze pattern is
// read here too, so changes to it must be made before Send.
std::string CGameControllerMaze::MazeCommand(int nBattleStatus) {
  return net::raidmaze::MazeStatusText({.battleStatus = nBattleStatus,
                                        .userPattern = CUtils::GetUserPatternData(),
                                        .userGauge = HeroGage(),
                                        .defenderGauge = EnemyGage(),
                                        .skillCount = m_nSkillCount});
}

void CGameControllerMaze::PostMazeGameOver() {
  m_isGamerTimer = false;
  // Only the first result counts; later calls stop the timer and leave.
  if (Status() == GameStatus::GAMEOVER || m_bPostResult) return;
  // The defenders fell as well: the cell is won.
  if (CheckAllEnemyHP() < 1) {
    PostMazeVictory();
    return;
  }
  // 2 stands for a loss and 1 for a win; Send picks the answer's method by it.
  Send(2);
}

void CGameControllerMaze::PostMazeVictory() {
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER || m_bPostResult) return;
  // The open enemy cell is marked as cleared before Send, so the posted pattern already shows the
  // win. If there is no such cell the pattern stays as it is and the win is still posted.
  const int cell = CUtils::GetPositionByPatternType(static_cast<int>(MAZE_TYPE::OPEN_ENEMY));
  if (cell >= 0) CUtils::SetUserPatternData(cell, static_cast<int>(MAZE_TYPE::CLEAR_ENEMY));
  Send(1);
}

void CGameControllerMaze::Send(int nBattleStatus) {
  // Set first, so that neither post method can send again.
  m_bPostResult = true;
  const std::string command = MazeCommand(nBattleStatus);
  SetStatus(GameStatus::GAMEOVER);
  CWWWConnect::Instance().Connect(command, &gameObject(),
                                  nBattleStatus == 1 ? "MazeResultVictory" : "MazeResultGameOver", "ErrorMaze");
}

void CGameControllerMaze::MazeResultVictory(const std::string& answer) {
  const auto a = net::raidmaze::ReadMazeStatus(answer, true);
  if (!a) {
    engine::log::Warning("maze", "the result answer is unreadable: " + a.error());
    ErrorMaze(answer);
    return;
  }
  // OpenWinResult uses only the first two of the five values, the points won and the earlier
  // total.
  StartRoutine(GameClear({a->nMazePoint, a->nPrevPoint, 0, 0, 0}));
  CheckQuest();
}

void CGameControllerMaze::MazeResultGameOver(const std::string& answer) {
  const auto a = net::raidmaze::ReadMazeStatus(answer, false);
  if (!a) {
    engine::log::Warning("maze", "the result answer is unreadable: " + a.error());
    ErrorMaze(answer);
    return;
  }
  StartRoutine(GameOver(a->nPrevPoint));
  CheckQuest();
}

void CGameControllerMaze::OpenWinResult(const std::array<int, 5>& values) {
  // With no UI manager, or one of another type, the cast gives null and no panel opens.
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(values[0], values[1]);
}

// A loss uses the same panel as a win, with 0 points gained and the total unchanged.
void CGameControllerMaze::OpenLossResult(int nTotalPoint) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(0, nTotalPoint);
}

// Reached by a refused post and by an unreadable answer alike; the popup leads on to ExitMaze by
// name.
void CGameControllerMaze::ErrorMaze(const std::string& answer) {
  engine::log::Warning("maze", "the post was refused: " + duel_texts::ReasonOrUnknown(answer));
  ErrorPopupUI::Instance().Show("", engine::ui::Localization::Get("SERVERERROR_UNKNOWN"), 1, &gameObject(), "ExitMaze");
}

void CGameControllerMaze::ExitMaze() { ExitArena(); }

void CGameControllerMaze::CheckQuest() {
  // The base's quest check runs only when the blitz check returns true.
  if (CheckBlitzQuests()) CGameControllerDuelBase::CheckQuest();
}
