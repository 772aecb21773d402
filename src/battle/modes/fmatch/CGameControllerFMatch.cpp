/*
 * Plays a friend match on the shared duel frame and closes it without a request to the server.
 * SetUp() runs the scene start once, the physics step feeds the mana pools, and a wipe-out of
 * either side ends in End(), which picks the closing routine and with it the result popup.
 */
#include "battle/modes/fmatch/CGameControllerFMatch.h"

#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"

using controller_common::SetStatus;
using controller_common::Status;

void CGameControllerFMatch::SetUp() {
  if (m_isFMatchSetUp) return;
  m_isFMatchSetUp = true;
  SceneStart();
  engine::log::Trace("fmatch", "battle set up: " + std::to_string(m_objMyHeros.size()) + " against " +
                                   std::to_string(m_objEnemyHeros.size()));
}

void CGameControllerFMatch::AutoSkill(bool value) {
  m_isAutoSkill = value;
  CUserData::Instance().SetAutoPlay(value);
}

void CGameControllerFMatch::FMatchStep() {
  // The pools stand still outside GAME and once End() has cleared the timer flag.
  if (Status() != GameStatus::GAME || !m_isGamerTimer) return;
  DuelManaStep(false);
}

void CGameControllerFMatch::ExitByPauseButton() {
  PauseAll(true);
  OnClickQuitButton();
}

void CGameControllerFMatch::End(bool isVictory) {
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER) return;
  // Set before the closing routine starts, so if the other side is wiped out as well, the second
  // call returns above and the first result stands.
  SetStatus(GameStatus::GAMEOVER);
  engine::log::Trace("fmatch", isVictory ? "won, nothing to send" : "lost, nothing to send");
  if (isVictory) StartRoutine(GameClear({0, 0, 0, 0, 0}));
  else StartRoutine(GameOver(0));
}

void CGameControllerFMatch::OpenWinResult(const std::array<int, 5>&) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(true);
}

void CGameControllerFMatch::OpenLossResult(int) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(false);
}
