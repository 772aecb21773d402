#include "battle/modes/arena/CGameControllerArena.h"

#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/ModeCommands.h"
#include "net/services/CSDKManager.h"

using controller_common::SetStatus;
using controller_common::Status;

namespace {

constexpr int kEventArena = 10;
constexpr int kTestArena = 20;

}  // namespace

void CGameControllerArena::Bind(engine::ClassBinder<CGameControllerArena>& b) {
  b.Method("ArenaResult", &CGameControllerArena::ArenaResult);
  b.Method("ErrorArena", &CGameControllerArena::ErrorArena);
  b.Method("SetDefender", &CGameControllerArena::SetDefender);
  b.Method("SaveTutorial", &CGameControllerArena::StartSaveTutorial);
}

bool CGameControllerArena::IsTestArena() const { return CGameManager::Instance().m_nArenaType == kTestArena; }
bool CGameControllerArena::IsEventArena() const { return CGameManager::Instance().m_nArenaType == kEventArena; }

const std::vector<HeroInfo>& CGameControllerArena::TeamRecords() const {
  static const std::vector<HeroInfo> kNone;
  const auto& list = CGameManager::Instance().m_attackerInfoData.heroList;
  return list ? *list : kNone;
}

LobbyMenu CGameControllerArena::NextMenu() const {
  return IsTestArena()    ? LobbyMenu::TEST_ARENA_INFO
         : IsEventArena() ? LobbyMenu::EVENT_ARENA_INFO
                          : LobbyMenu::ARENA_INFO;
}

void CGameControllerArena::SetUp() {
  if (m_isArenaSetUp) return;
  m_isArenaSetUp = true;
  SceneStart();
  engine::log::Trace("arena", "battle set up: " + std::to_string(m_objMyHeros.size()) + " against " +
                                  std::to_string(m_objEnemyHeros.size()) + ", arena type " +
                                  std::to_string(CGameManager::Instance().m_nArenaType));
}

void CGameControllerArena::StartPools() {
  if (CGameManager::Instance().m_nBan == 32) {
    m_nCurrentMana = 0;
    m_nCurrentManaDefender = 0;
  } else {
    CGameControllerDuelBase::StartPools();
  }
  m_isAutoSkill = true;
}

void CGameControllerArena::OnSceneStarted() {
  CSDKManager::Instance().SetTJSenarioArena(CGameManager::Instance().m_attackerInfoData.nArenaGrade,
                                            static_cast<int>(StageScenario::START));
}

bool CGameControllerArena::IsRageMode() {
  const float t = GameTime();
  bool rage = true;
  if (t <= 60.0f) m_fRageStep = 3.0f;
  else if (t <= 120.0f) m_fRageStep = 2.0f;
  else if (CGameManager::Instance().m_nBan == 59 && t <= 179.0f) m_fRageStep = 2.0f;
  else {
    m_fRageStep = 1.0f;
    rage = false;
  }
  return rage;
}

void CGameControllerArena::ArenaStep() {
  if (!CountFrameAndIsFighting()) return;
  m_fGameTime += engine::Time::fixedDeltaTime();
  DuelManaStep(IsRageMode());
  if (m_fGameTime > m_fLimitTime) {
    m_fGameTime = m_fLimitTime;
    PauseAll(true);
    PostArenaDraw();
  }
}

void CGameControllerArena::ExitByPauseButton() {
  PauseAll(true);
  if (IsTestArena()) OnClickQuitButton();
  else PostArenaGameOver();
}

std::string CGameControllerArena::ArenaCommand(int nStatus) const {
  const CGameManager& gm = CGameManager::Instance();
  const net::mode::ArenaPost post{.arenaUser = gm.m_defenderInfoData.nUserId,
                                  .status = nStatus,
                                  .defenseTeam = GetArenaData(),
                                  .defensePower = GetArenaPower(),
                                  .heroLog = GetHeroLog(),
                                  .log = GetBattleLog(),
                                  .damage = m_nMaxLogDamage,
                                  .multi = m_fMaxMulti,
                                  .hits = m_nDamageCount,
                                  .criticals = m_nCriticalCount};
  if (IsTestArena()) return net::mode::TestArenaStatusText(gm.m_nChampionBan1, post);
  if (IsEventArena()) return net::mode::EventArenaStatusText(post);
  return net::mode::ArenaStatusText(post);
}

void CGameControllerArena::Post(int nStatus) {
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER) return;
  SetStatus(GameStatus::GAMEOVER);
  SendCommand(ArenaCommand(nStatus), "ArenaResult", "ErrorArena");
}

std::string CGameControllerArena::GetArenaData() const {
  const CGameManager& gm = CGameManager::Instance();
  return DuelTeamText(gm.m_playerInfoData.heroList, CUserData::Instance().userInfoData.nMana);
}

int CGameControllerArena::GetArenaPower() const {
  int sum = 0;
  for (const HeroInfo& h : TeamRecords())
    if (h.nId != 0) sum += CUtils::GetHeroPower(h);
  return sum;
}

std::int64_t CGameControllerArena::GetBattleLog() const { return duel_texts::BattleLog(m_objMyHeros); }

std::string CGameControllerArena::GetHeroLog() const {
  return DuelHeroLog(CUserData::Instance().userInfoData.nCurrentArenaTeam, TeamRecords());
}

void CGameControllerArena::ArenaResult(const std::string& answer) {
  if (IsTestArena()) {
    AutoTest();
    return;
  }
  auto a = net::mode::ReadArenaStatus(answer);
  if (a && !a->status) a = engine::Error{"missing key \"arena_status\""};
  if (!a) {
    engine::log::Warning("arena", "the result answer is unreadable: " + a.error());
    ErrorArena(answer);
    return;
  }
  const int rank = a->nRank;
  const int grade = a->nLevel;
  const int star = a->nStar;
  const int oldGrade = a->nOldLevel;
  const int stageId = m_currentStageInfo ? m_currentStageInfo->nId : 0;
  bool progressed = false;
  const int status = *a->status;
  if (status == 1) {
    progressed |= CUtils::CheckQuest(static_cast<int>(QuestType::ARENA_WIN_CON), a->nContinueWin, stageId);
    progressed |= CUtils::CheckQuest(static_cast<int>(QuestType::ARENA_WIN), 1);
    if (a->nGetCoin == 0)
      AlertUI::Instance().Add(engine::ui::Localization::Get(IsEventArena() ? "ALERT_EVENT_ARENACOIN_LIMIT"
                                                                           : "ALERT_ARENACOIN_LIMIT"),
                              false);
    CSDKManager::Instance().SetTJSenarioArena(grade, static_cast<int>(StageScenario::CLEAR));
    StartRoutine(GameClear({grade, rank, star, oldGrade, a->nContinueWin == 2 ? 1 : 0}));
    if (rank > 0 && oldGrade != grade) {
      const int type = a->nType;
      const ALARM_MESSAGE_TYPE kind = type == 2   ? ALARM_MESSAGE_TYPE::ARENA_PROMOTION_2
                                      : type == 3 ? ALARM_MESSAGE_TYPE::ARENA_PROMOTION_3
                                                  : ALARM_MESSAGE_TYPE::ARENA_PROMOTION;
      CMessageManager::SendMessageToServer(CUserData::Instance().userInfoData.strName, kind);
    }
  } else if (status == 2) {
    StartRoutine(GameDraw(grade, rank, star, oldGrade));
  } else {
    m_lossValues = {grade, rank, star, oldGrade};
    CSDKManager::Instance().SetTJSenarioArena(grade, static_cast<int>(StageScenario::FAIL));
    StartRoutine(GameOver(0));
  }
  progressed |= CUtils::CheckQuest(static_cast<int>(QuestType::ARENA_PLAY), 1);
  if (progressed) CheckQuest();
}

void CGameControllerArena::ErrorArena(const std::string& answer) {
  ShowModeError(answer, "SERVERERROR_ARENA_UNOPENED", "ARENA_SEASON_CLOSE", "ExitArena");
}

engine::Routine CGameControllerArena::GameDraw(int nGrade, int nRank, int nStar, int nOldGrade) {
  if (m_currentStageInfo) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::FAIL);
  CSDKManager::Instance().SetTJSenarioArena(nGrade, static_cast<int>(StageScenario::FAIL));
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(1.0f);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_LOSE);
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->ShowDrawMessage();
  co_await WaitPhysicsSeconds(3.0f);
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager))
    ui->OpenVictoryPopup(CGameUIManager::GAME_RESULT::DRAW, nGrade, nRank, nStar, nOldGrade, false);
  engine::log::Trace("arena", "draw result");
}

void CGameControllerArena::OpenWinResult(const std::array<int, 5>& v) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager))
    ui->OpenVictoryPopup(CGameUIManager::GAME_RESULT::WIN, v[0], v[1], v[2], v[3], v[4] != 0);
  engine::log::Trace("arena", "victory result");
}

void CGameControllerArena::OpenLossResult(int) {
  const auto& v = m_lossValues;
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager))
    ui->OpenVictoryPopup(CGameUIManager::GAME_RESULT::LOSE, v[0], v[1], v[2], v[3], false);
  engine::log::Trace("arena", "defeat result");
}

void CGameControllerArena::AutoTest() {
  CGameManager& gm = CGameManager::Instance();
  gm.m_nStageAutoCount += 1;
  engine::log::Trace("arena", "test battle " + std::to_string(gm.m_nStageAutoCount - 1) + " of " +
                                  std::to_string(gm.m_nStageAutoMax) + " done");
  if (gm.m_nStageAutoMax < gm.m_nStageAutoCount) OnClickQuitButton();
  else ProcessAutoPlay();
}

void CGameControllerArena::ProcessAutoPlay() {
  SendCommand(net::mode::TestTeamText(CGameManager::Instance().m_nChampionBan1), "SetDefender", "ErrorArena");
}

DefenderInfo CGameControllerArena::TestDefender(const net::mode::TestTeamAnswer& match) {
  return OpponentTeamText::ReadStartDefender({.nUserId = match.nUserId,
                                              .strName = match.strName,
                                              .nColor = match.nColor,
                                              .nLevel = match.nLevel,
                                              .nArenaLevel = match.nArenaLevel,
                                              .nArenaStar = match.nArenaStar,
                                              .nArenaRank = match.nArenaRank,
                                              .strTeam = match.strTeam});
}

void CGameControllerArena::SetDefender(const std::string& answer) {
  const auto match = net::mode::ReadTestTeam(answer);
  if (!match) {
    engine::log::Warning("arena", "the next test opponent could not be read: " + match.error());
    ErrorArena(answer);
    return;
  }
  const DefenderInfo next = TestDefender(*match);
  CGameManager& gm = CGameManager::Instance();
  const std::vector<HeroInfo> own = gm.m_playerInfoData.heroList;
  engine::log::Trace("arena", "next test opponent with " + std::to_string(next.heroList->size()) + " heroes");
  gm.TestArenaGameStart(next, gm.m_nChampionBan1, -1, own);
}
