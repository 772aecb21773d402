/*
 * Runs one player-versus-player fight, live or as a replay, from scene start to result screen.
 * Each physics step feeds in the recorded inputs of a replay, counts the frame, then advances game
 * time and mana while the fight is on. A wiped side, a time limit or a live quit ends in Post,
 * which sends a request in a live fight and starts the closing routine directly in a replay. A
 * live fight starts that routine when the server's answer reaches PVPResult by name.
 */
#include "battle/modes/pvp/CGameControllerPVP.h"

#include <algorithm>

#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/ui/AlertUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/PvpCommands.h"
#include "net/services/CNativeManager.h"

using controller_common::SetStatus;
using controller_common::Status;

void CGameControllerPVP::Bind(engine::ClassBinder<CGameControllerPVP>& b) {
  b.Method("PVPResult", &CGameControllerPVP::PVPResult);
  b.Method("PVPError", &CGameControllerPVP::PVPError);
}

CGameControllerPVP::CGameControllerPVP() : m_clock(engine::MonotonicSeconds) {}

const std::vector<HeroInfo>& CGameControllerPVP::DefenderRecords() const {
  return CGameControllerDuelBase::DefenderRecords();
}

void CGameControllerPVP::SetUp() {
  if (m_isPvpSetUp) return;
  m_isPvpSetUp = true;
  SceneStart();
  StartClockAndFeed();
  engine::log::Trace("pvp", std::string(IsReplay() ? "replay" : "battle") +
                                " set up: " + std::to_string(m_objMyHeros.size()) + " against " +
                                std::to_string(m_objEnemyHeros.size()) + ", mana " + std::to_string(m_nCurrentMana) +
                                "/" + std::to_string(m_nMaxMana));
}

void CGameControllerPVP::SetUpSides() {
  SetStatus(GameStatus::READY);
  InitializeTeam();
  InitializeDefender();
  StartClockAndFeed();
}

// The feed is replaced by a fresh one with all its entries, while m_nFrameCounter is left as it
// is. Called in the middle of a replay, it would put back entries whose frames have passed, and
// these would block their queues.
void CGameControllerPVP::StartClockAndFeed() {
  m_fStartSeconds = m_clock();
  if (IsReplay()) {
    CGameManager& gm = CGameManager::Instance();
    m_replay = CReplayFeed(gm.m_replayData, gm.m_replaySpecialSkillData, gm.m_replayAutoSkillData);
  }
}

void CGameControllerPVP::AutoSkill(bool value) {
  m_isAutoSkill = value;
  // A switch during a replay changes this battle only; the player's saved setting stays.
  if (!IsReplay()) CUserData::Instance().SetAutoPlay(value);
}

void CGameControllerPVP::StopSkillInsensity() {
  if (IsReplay()) return;
  if (m_gameUIManager) m_gameUIManager->StopSkillInsensity();
}

// Taps on the skill buttons do nothing in a replay. PvpStep casts recorded skills through
// CastSkillOf directly, past this check.
void CGameControllerPVP::DoSkill(int nIndex) {
  if (IsReplay()) return;
  CastSkillOf(nIndex);
}

void CGameControllerPVP::PvpStep() {
  const GameStatus status = Status();
  if (status != GameStatus::PAUSE && status != GameStatus::GAMEOVER) {
    if (IsReplay()) {
      // Take compares with the counter before this step's increment; counting first would play
      // each recorded input one step early.
      const CReplayFeed::Step step = m_replay.Take(m_nFrameCounter, static_cast<int>(m_objMyHeros.size()));
      if (step.skillSlot) CastSkillOf(*step.skillSlot);
      if (step.stopGauge && m_gameUIManager) m_gameUIManager->StopSkillInsensity();
      if (step.autoSkill) m_isAutoSkill = *step.autoSkill;
    }
    // Frames count before the fight starts too, but not in PAUSE or GAMEOVER, so a pause does not
    // shift the recorded inputs.
    m_nFrameCounter += 1;
  }
  if (Status() != GameStatus::GAME || !m_isGamerTimer) return;
  const float dt = engine::Time::fixedDeltaTime();
  m_fGameTime += dt;
  DuelManaStep(false);
  if (m_fGameTime > m_fLimitTime) {
    PauseAll(true);
    PostPVPGameOver();
  }
}

// A second limit, on a clock that also runs while the game is paused: 150 s fought and 160 s
// paused make 310 s, past the 300, and the battle is lost although the game time is under 200.
// Setting m_fGameTime to the limit makes GameTime report 0 left.
void CGameControllerPVP::CheckTime() {
  if (m_clock() - m_fStartSeconds <= 300.0) return;
  m_fGameTime = m_fLimitTime;
  PauseAll(true);
  PostPVPGameOver();
}

void CGameControllerPVP::ExitByPauseButton() {
  PauseAll(true);
  if (IsReplay()) OnClickQuitButton();
  else PostPVPGameOver();
}

void CGameControllerPVP::PostPVPVictory() { Post(true); }
void CGameControllerPVP::PostPVPGameOver() { Post(false); }

void CGameControllerPVP::Post(bool isVictory) {
  m_isGamerTimer = false;
  if (IsReplay()) {
    // Only the first end of a replay closes it.
    if (m_isReplayEnded) return;
    m_isReplayEnded = true;
    if (isVictory) StartRoutine(GameClear({0, 0, 0, 0, 0}));
    else StartRoutine(GameOver(0));
    return;
  }
  // The first end counts: when both sides fall together, the second call finds GAMEOVER and sends
  // nothing.
  if (Status() == GameStatus::GAMEOVER) return;
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OnClickPauseClose();
  const std::string command = PVPCommand(isVictory);
  SetStatus(GameStatus::GAMEOVER);
  CWWWConnect::Instance().Connect(command, &gameObject(), "PVPResult", "PVPError");
}

std::string CGameControllerPVP::PVPCommand(bool isVictory) {
  const DefenderInfo& enemy = CGameManager::Instance().m_defenderInfoData;
  // The factor starts neutral at 1 and is handed through the four options of every team unit that
  // still has its record; the second output is not needed here.
  float coin = 1.0f;
  for (const auto& r : UnitList(m_objListTeam)) {
    const CAIBaseScript* u = r.Get();
    if (!u || !u->m_heroData) continue;
    const HeroInfo& h = *u->m_heroData;
    float unused = 0.0f;
    for (int option : {h.nOption1, h.nOption2, h.nOption3, h.nOption4}) SetOptionBuff(h, option, 0, coin, unused);
  }
  const net::pvp::BattlePost battle{.battleUser = enemy.nUserId,
                                    .isVictory = isVictory,
                                    .battleData = GetPVPData(),
                                    .heroLog = GetHeroLog(),
                                    .teamPower = GetPVPPower(),
                                    .battlePower = GetEnemyPower(),
                                    .leaderCoin = coin,
                                    .log = GetBattleLog()};
  // A non-zero message id marks the fight as a revenge, which has its own request without the
  // isNPC flag.
  if (enemy.nRevengeMessageId != 0) return net::pvp::RevengeText(enemy.nRevengeMessageId, battle);
  return net::pvp::StatusText(net::pvp::StatusPost{.isNPC = enemy.isNPC, .battle = battle});
}

// One header closed by # and one record per hero closed by |, the last one included; the header's
// third field stays empty. User 7 at level 30 with 100 mana gives 7,30,,100#. strSubStat2 goes
// through RecordSafe because a separator inside it would shift the fields after it.
std::string CGameControllerPVP::GetPVPData() const {
  const UserInfo& me = CUserData::Instance().userInfoData;
  std::string text = engine::ui::Format("{0},{1},{2},{3}#", me.nUserId, me.nLevel, "", me.nMana);
  for (const HeroInfo& h : CGameManager::Instance().m_playerInfoData.heroList)
    text += engine::ui::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13}|", h.nHeroId, h.nLevel,
                               h.nFusionCount, h.nType, h.nActiveSkillLevel, h.nLeaderSkillLevel, h.nOption1,
                               h.nOption2, h.nOption3, h.nOption4, h.nSkinCount, h.nSubStat1,
                               duel_texts::RecordSafe(h.strSubStat2), h.nSubStat3);
  return text;
}

int CGameControllerPVP::GetPVPPower() const {
  int sum = 0;
  for (const HeroInfo& h : CGameManager::Instance().m_playerInfoData.heroList)
    if (h.nId != 0) sum += CUtils::GetHeroPower(h);
  return sum;
}

int CGameControllerPVP::GetEnemyPower() const {
  // The handed-over records: a unit raised as a bone carries another record.
  int sum = 0;
  for (const HeroInfo& h : DefenderRecords())
    if (h.nId != 0) sum += CUtils::GetHeroPower(h);
  return sum;
}

std::string CGameControllerPVP::GetHeroLog() const {
  return DuelHeroLog(CUserData::Instance().userInfoData.nCurrentPVPTeam,
                     CGameManager::Instance().m_playerInfoData.heroList);
}

std::int64_t CGameControllerPVP::GetBattleLog() const { return duel_texts::BattleLog(m_objMyHeros); }

void CGameControllerPVP::PVPResult(const std::string& answer) {
  const auto a = net::pvp::ReadStatus(answer);
  if (!a) {
    engine::log::Warning("pvp", "the result answer is unreadable: " + a.error());
    PVPError(answer);
    return;
  }
  bool advanced = false;
  if (a->isWin) {
    const bool revenge = CGameManager::Instance().m_defenderInfoData.nRevengeMessageId != 0;
    const int items = a->nItems;
    if (items == 0) AlertUI::Instance().Add(engine::ui::Localization::Get("ALERT_SOULSTONE_LIMIT"), false);
    // The fourth value is gems for a revenge and coins otherwise.
    const std::array<int, 5> values{a->nDailyPoint, a->nDailyWin, a->nBattlePoint, revenge ? a->nGems : a->nCoins,
                                    items};
    StartRoutine(GameClear(values));
    const int stageId = m_currentStageInfo ? m_currentStageInfo->nId : 0;
    // The call stands left of the "or", so it runs even when an earlier quest has advanced; the
    // other way round it would be skipped.
    advanced = CUtils::CheckQuest(static_cast<int>(QuestType::PVP_WIN), 1) || advanced;
    advanced = CUtils::CheckQuest(static_cast<int>(QuestType::PVP_GET_SOULSTONE), items, stageId) || advanced;
    if (a->rankingPoint) CNativeManager::Instance().SubmitScore(*a->rankingPoint);
  } else {
    StartRoutine(GameOver(a->nDailyPoint));
  }
  advanced = CUtils::CheckQuest(static_cast<int>(QuestType::PVP_PLAY), 1) || advanced;
  if (advanced) CheckQuest();
}

void CGameControllerPVP::PVPError(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  engine::log::Warning("pvp", "the result was refused: " + (reason.empty() ? std::string("no reason") : reason));
  // The battle is over either way: back to the lobby rather than stranded on the field.
  OnClickQuitButton();
}

void CGameControllerPVP::OpenWinResult(const std::array<int, 5>& v) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(v[0], v[1], v[2], v[3], v[4]);
}

// A loss opens the same popup as a win, with only the daily points filled.
void CGameControllerPVP::OpenLossResult(int nDailyPoints) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(nDailyPoints, 0, 0, 0, 0);
}
