/*
 * Runs a raid in which one boss at a time stands in enemy slot 0 and the next steps in when it
 * falls. m_nDefenderDieCount is both the number of fallen bosses and the list index of the current
 * one. CheckDie raises it and starts CheckNextHero, which waits out the death and spawns the
 * successor, while ReleaseHero posts the result once a side is finished. RealTimer runs beside the
 * physics steps and posts a time-up at the limit. PostResult sends one result, and its answer
 * returns by name.
 */
#include "battle/modes/raid/CGameControllerRaid.h"

#include <algorithm>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/CGameUIManagerFloors.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"
#include "net/services/CSDKManager.h"

using controller_common::SetStatus;
using controller_common::Status;
using engine::Vec3;

namespace {

const RaidDefenderInfo& Raid() { return CGameManager::Instance().m_RaidDefenderInfoData; }

}  // namespace

void CGameControllerRaid::Bind(engine::ClassBinder<CGameControllerRaid>& b) {
  b.Method("RaidResultVictory", &CGameControllerRaid::RaidResultVictory);
  b.Method("RaidResultGameOver", &CGameControllerRaid::RaidResultGameOver);
  b.Method("RaidResultTimeUp", &CGameControllerRaid::RaidResultTimeUp);
  b.Method("ErrorRaid", &CGameControllerRaid::ErrorRaid);
  b.Method("ExitRaid", &CGameControllerRaid::ExitRaid);
  b.Method("CheckTimeOver", &CGameControllerRaid::CheckTimeOver);
}

CGameControllerRaid::CGameControllerRaid() : m_clock(engine::MonotonicSeconds) {}

int CGameControllerRaid::BossCount() const { return static_cast<int>(Raid().heroList.size()); }

CAIBaseScript* CGameControllerRaid::Boss() const {
  return m_objEnemyHeros.empty() ? nullptr : m_objEnemyHeros[0].Get();
}

const std::vector<HeroInfo>& CGameControllerRaid::TeamRecords() const {
  // The team, then the chosen helper in the last slot.
  const PlayerInfo& player = CGameManager::Instance().m_playerInfoData;
  // The cached list is rebuilt on each call, so iterators and pointers into an earlier result no
  // longer hold.
  auto& records = const_cast<std::vector<HeroInfo>&>(m_teamRecords);
  records = player.heroList;
  if (!player.friendList.empty()) records.push_back(player.friendList.front());
  return m_teamRecords;
}

const std::vector<HeroInfo>& CGameControllerRaid::DefenderRecords() const { return Raid().heroList; }

CAIBaseScript* CGameControllerRaid::TotalBuffHelper() {
  // The helper stands in the last slot when one was chosen and lent.
  if (CGameManager::Instance().m_playerInfoData.friendList.empty()) return nullptr;
  if (CUserData::Instance().userInfoData.helperInfo.nHelperType == 0) return nullptr;
  // TeamRecords appends the helper last, so a unit placed behind it would be taken for the helper.
  return m_objMyHeros.empty() ? nullptr : m_objMyHeros.back().Get();
}

void CGameControllerRaid::SetUp() {
  if (m_isRaidSetUp) return;
  m_isRaidSetUp = true;
  SceneStart();
  engine::log::Trace("raid", "set up: " + std::to_string(m_objMyHeros.size()) + " heroes against boss " +
                                 std::to_string(m_nDefenderDieCount + 1) + " of " + std::to_string(BossCount()) +
                                 ", limit " + std::to_string(static_cast<int>(m_fLimitTime)) + " s");
}

void CGameControllerRaid::BeforeSceneStart() {
  CGameManager& gm = CGameManager::Instance();
  // The key depends on the number of bosses: below two RAID_SB_TIME, otherwise RAID_B_TIME. If the
  // table lacks the key, m_fLimitTime keeps its present value.
  const char* limitKey = Raid().heroList.size() < 2 ? "RAID_SB_TIME" : "RAID_B_TIME";
  if (const auto* limit = gm.GameData().dicZLSetting.Find(limitKey)) m_fLimitTime = static_cast<float>(*limit);
  m_nMaxDamage = 1000000;
  m_fEndXPos = 16.0f;
  m_bPostResult = false;
  // InitializeDefender reads the index from strHP afterwards; a reset after that would put back
  // bosses that are already down.
  m_nDefenderDieCount = 0;
}

// The rage step is 1.5 for combos 5, 11, 17 and so on (11 % 6 = 5) and 0 for the others;
// BeforeFloorTint shows the boss message by the same test.
void CGameControllerRaid::OnPoolsLoaded() { m_fRageStep = Raid().nCombo % 6 == 5 ? 1.5f : 0.0f; }

// Taken after any carried health was set, so the post counts only damage dealt in this battle: a
// boss entering with 40000 left sets 40000.
void CGameControllerRaid::BeforeWaveBuff() {
  if (CAIBaseScript* boss = Boss()) m_nStartEnemyLife = boss->NLife();
}

std::string CGameControllerRaid::IntroMusic() const {
  const auto& bosses = Raid().heroList;
  return !bosses.empty() && bosses.front().nUnitType == UnitType::G ? "Raid_Bgm" : "Boss_Bgm";
}

void CGameControllerRaid::BeforeFloorTint() {
  if (Raid().nCombo % 6 == 5 && m_gameUIManager) m_gameUIManager->ShowBossMessage();
}

void CGameControllerRaid::OnFightStarted() { StartRoutine(RealTimer()); }

void CGameControllerRaid::AutoSkill(bool value) {
  m_isAutoSkill = value;
  CUserData::Instance().SetAutoPlay(value);
}

// strHP reads as health, underscore, index: 35000_2 puts the third boss on the field with 35000
// left. Without an underscore the whole text is the health and the index stays. The index is taken
// once; reading it again would undo the bosses counted since.
void CGameControllerRaid::InitializeDefender() {
  m_nEnemyImmortalityCount = 2;
  const RaidDefenderInfo& raid = Raid();
  const std::string& text = raid.strHP;
  const std::size_t bar = text.find('_');
  int carried = CUtils::ParseInt(text.substr(0, bar));
  if (!m_isTakenIndex && bar != std::string::npos) m_nDefenderDieCount = CUtils::ParseInt(text.substr(bar + 1));
  m_isTakenIndex = true;
  for (;;) {
    m_objEnemyHeros.assign(1, {});
    if (m_nDefenderDieCount < 0 || m_nDefenderDieCount >= BossCount()) {
      // An index past the list: every boss of the step is down already.
      m_nDefenderDieCount = BossCount();
      PostRaidGameOver();
      return;
    }
    const HeroInfo& record = raid.heroList[static_cast<std::size_t>(m_nDefenderDieCount)];
    const bool alive = record.fLifeRemind > 0.0f;
    // A boss recorded as dead still gets a unit, of type A, which is set to Die and hidden at
    // once; the loop then tries the next index.
    CAIBaseScript* unit = SpawnUnit(alive ? record.nUnitType : UnitType::A, record, true);
    if (!unit) return;
    m_objEnemyHeros[0] = engine::Ref<CAIBaseScript>(unit);
    unit->m_isBoss = true;
    unit->m_isSkill = true;
    unit->SetData(record, 0, false, false, CalSpawnPosition(0, false));
    // The carried health belongs to the boss the text names, not to the ones after it.
    if (carried > 0) unit->NLife(carried);
    carried = 0;
    if (alive) {
      unit->Ready(false, false);
      if (record.nUnitType == UnitType::G)
        if (auto* ui = dynamic_cast<CGameUIManagerRaid*>(m_gameUIManager)) ui->SetGageScript(*unit, GetTotalHP(false));
      return;
    }
    unit->State(AIState::Die);
    unit->gameObject().SetActive(false);
    m_nDefenderDieCount += 1;
  }
}

std::int64_t CGameControllerRaid::GetTotalHP(bool) {
  std::int64_t sum = 0;
  for (const HeroInfo& h : Raid().heroList) sum += h.nHP;
  return sum;
}

// The health of the bosses still waiting behind the current one: with three bosses and one down,
// only the last is summed.
std::int64_t CGameControllerRaid::GetReadyHP(bool) {
  std::int64_t sum = 0;
  const auto& bosses = Raid().heroList;
  for (std::size_t i = static_cast<std::size_t>(std::max(0, m_nDefenderDieCount + 1)); i < bosses.size(); ++i)
    sum += bosses[i].nHP;
  return sum;
}

// A fallen hero is first offered the normal revival, then the helper's, and is counted as dead
// only if neither applies. Bosses have no revival; their count goes up at death, before the body
// is released, so that it already names the successor.
void CGameControllerRaid::CheckDie(CAIBaseScript& obj, int nIndex, bool isTeam) {
  const engine::Ref<CAIBaseScript> ref(&obj);
  if (isTeam) {
    if (TryReviveFallen(ref, nIndex)) return;
    // The helper in the last slot rises while the counter is at least 2: a value of 3 allows two
    // revivals and stops at 1.
    if (m_nHelperRevival >= 2 && nIndex == static_cast<int>(m_objMyHeros.size()) - 1) {
      m_nHelperRevival -= 1;
      StartRoutine(Revival(ref, nIndex, true, Vec3(0, 0, 0), 1.0f));
      return;
    }
    m_nTeamDieCount += 1;
    m_listDieHeroes.push_back(ref);
    if (m_nTeamDieCount >= static_cast<int>(m_objMyHeros.size())) m_isGamerTimer = false;
    return;
  }
  m_nDefenderDieCount += 1;
  m_listDefenderDieHeroes.push_back(ref);
  // The next boss comes whatever the fallen one's kind.
  if (m_nDefenderDieCount < BossCount()) StartRoutine(CheckNextHero(ref));
  else m_isGamerTimer = false;
}

// This and the next two overrides drop revivals on the boss side; a risen boss would break the tie
// between m_nDefenderDieCount and the list index.
bool CGameControllerRaid::CheckRevivalBone(bool isTeam) {
  return isTeam && CGameControllerDuelBase::CheckRevivalBone(true);
}

bool CGameControllerRaid::DoSkillRevival(bool isTeam, Vec3 position, float fHP, bool isCheckCount) {
  if (!isTeam) return false;
  return CGameControllerDuelBase::DoSkillRevival(true, position, fHP, isCheckCount);
}

void CGameControllerRaid::DoRevivalBone(int nLevel, bool isTeam) {
  if (isTeam) CGameControllerDuelBase::DoRevivalBone(nLevel, true);
}

void CGameControllerRaid::ReleaseHero(CAIBaseScript& obj, int nIndex, bool isTeam) {
  // A boss with a successor: its release is no wipe of the boss side.
  if (!isTeam && m_nDefenderDieCount < BossCount()) {
    // CheckNextHero waits for this deactivation before it spawns the successor; without it the
    // next boss would not come.
    obj.gameObject().SetActive(false);
    return;
  }
  CGameControllerDuelBase::ReleaseHero(obj, nIndex, isTeam);
  if (isTeam) {
    if (IsSideWiped(true)) PostRaidGameOver();
  } else if (m_nDefenderDieCount >= BossCount()) {
    PostRaidVictory();
  }
}

engine::Routine CGameControllerRaid::CheckNextHero(engine::Ref<CAIBaseScript> obj) {
  co_await engine::NextFrame();
  // Read before the fallen boss is hidden, so the successor stands where it fell; the spawn point
  // serves if the object is gone.
  const Vec3 place = obj ? obj->transform().position() : CalSpawnPosition(0, false);
  // The fallen boss plays out its death first; the next one takes a unit of its own kind.
  while (obj && obj->gameObject().activeSelf()) co_await engine::NextFrame();
  while (m_isSkillLock) co_await engine::NextFrame();
  const auto& bosses = Raid().heroList;
  while (Status() != GameStatus::GAMEOVER) {
    if (m_nDefenderDieCount >= BossCount()) {
      // The overkill went through the last boss as well.
      PostRaidVictory();
      co_return;
    }
    const HeroInfo record = bosses[static_cast<std::size_t>(m_nDefenderDieCount)];
    CAIBaseScript* unit = SpawnUnit(record.nUnitType, record, true);
    if (!unit) co_return;
    m_objEnemyHeros.assign(1, engine::Ref<CAIBaseScript>(unit));
    unit->m_isBoss = true;
    unit->m_isSkill = true;
    unit->SetData(record, 0, false, false, place);
    // m_nRemainDamage holds overkill as a negative number. With 50000 life and -12000 the boss
    // steps in with 38000; with -60000 it falls at once and -10000 goes on to the next. The full
    // life is added to m_nStartEnemyLife before the cut, so the overkill counts as damage in
    // PostPoint.
    const int life = unit->NLife();
    m_nStartEnemyLife += life;
    unit->NLife(life + m_nRemainDamage);
    if (unit->NLife() > 0) {
      m_nRemainDamage = 0;
      unit->Ready(false, false);
      if (record.nUnitType == UnitType::G)
        if (auto* ui = dynamic_cast<CGameUIManagerRaid*>(m_gameUIManager)) ui->SetGageScript(*unit, GetTotalHP(false));
      if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->SetEnemyList();
      engine::log::Trace("raid", "boss " + std::to_string(m_nDefenderDieCount + 1) + " of " +
                                     std::to_string(BossCount()) + " steps in");
      co_await engine::NextFrame();
      if (CAIBaseScript* u = m_objEnemyHeros[0].Get()) u->Go();
      co_return;
    }
    m_nRemainDamage = life + m_nRemainDamage;
    unit->NLife(0);
    unit->State(AIState::Die);
    unit->gameObject().SetActive(false);
    // This boss does not pass through CheckDie, so the list and the count are kept here.
    m_listDefenderDieHeroes.emplace_back(unit);
    m_nDefenderDieCount += 1;
  }
}

void CGameControllerRaid::RaidStep() {
  if (!CountFrameAndIsFighting()) return;
  const float dt = engine::Time::fixedDeltaTime();
  // At speed 2 a step of 0.02 s passes in 0.01 s of real time, and 0.02 * (2 - 1) / 2 adds the
  // other 0.01 s, so double speed buys no extra fighting time before the limit.
  const float scale = engine::Time::timeScale();
  // A physics step at speed s stands for 1/s of its real time; the rest is gained.
  if (scale > 1.0f) m_fGameTimePadding += dt * (scale - 1.0f) / scale;
  m_fGameTime += dt;
  DuelManaStep(false);
}

engine::Routine CGameControllerRaid::RealTimer() {
  m_fStartMark = m_clock();
  while (RealTimerPass()) co_await engine::WaitFixedStep();
}

bool CGameControllerRaid::RealTimerPass() {
  if (!m_isGamerTimer) return false;
  m_fRealGameTime = static_cast<float>(m_clock() - m_fStartMark) + m_fGameTimePadding;
  if (m_fRealGameTime >= m_fLimitTime) {
    m_fGameTime = m_fLimitTime;
    PauseAll(true);
    PostRaidTimeUp();
  }
  // Still true after a time-up; PostResult has cleared m_isGamerTimer, so the next pass ends the
  // routine.
  return true;
}

// Victory is worth the whole start life, other ends the part taken off: 90000 at the start and
// 38000 left give 52000. A missing boss counts as 0 left, and the clamp turns a boss healed above
// the start life into 0 points. The cap is the full health of all bosses on a time-up and the
// start life on a loss.
std::int64_t CGameControllerRaid::PostPoint(Post kind) {
  if (kind == Post::VICTORY) return m_nStartEnemyLife;
  const CAIBaseScript* boss = Boss();
  const std::int64_t left = boss ? std::max(0, boss->NLife()) : 0;
  const std::int64_t high = kind == Post::TIMEUP ? GetTotalHP(false) : m_nStartEnemyLife;
  return std::clamp<std::int64_t>(m_nStartEnemyLife - left, 0, std::max<std::int64_t>(0, high));
}

// Writes the text form that InitializeDefender reads. Between two bosses the count already names
// the successor, so a dying boss reports 0, as in 0_2; a battle started from that text gives the
// boss at index 2 its own life instead of another's remainder.
std::string CGameControllerRaid::EnemyGage() {
  const CAIBaseScript* boss = Boss();
  std::int64_t life = 0;
  if (boss && boss->NLife() >= 1 && boss->State() != AIState::Die)
    life = std::clamp<std::int64_t>(boss->NLife(), 0, std::max<std::int64_t>(0, m_nStartEnemyLife));
  return std::to_string(life) + "_" + std::to_string(m_nDefenderDieCount);
}

std::string CGameControllerRaid::GetTeamData() const { return duel_texts::TeamData(m_objMyHeros); }

int CGameControllerRaid::GetPower() const { return duel_texts::TeamPower(m_objMyHeros); }

std::string CGameControllerRaid::RaidCommand(Post kind) {
  const HelperHeroInfo& helper = CUserData::Instance().userInfoData.helperInfo;
  return net::raidmaze::RaidStatusText({.point = PostPoint(kind),
                                        .stepId = Raid().nStepId,
                                        .defenseData = EnemyGage(),
                                        .isClear = kind == Post::VICTORY,
                                        .log = duel_texts::BattleLog(m_objMyHeros),
                                        .memberNo = helper.nHeroId != 0 && helper.nHelperUserId != 0
                                                        ? std::to_string(helper.nHelperUserId)
                                                        : std::string(),
                                        .teamData = GetTeamData(),
                                        .teamPower = GetPower(),
                                        .damage = m_nMaxLogDamage,
                                        .multi = m_fMaxMulti,
                                        .hits = m_nDamageCount,
                                        .criticals = m_nCriticalCount});
}

// Closing the pause menu and stopping the timer happen on every call, but only the first call
// posts: a time-up in the same moment as the last boss's fall sends nothing more.
void CGameControllerRaid::PostResult(Post kind) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OnClickPauseClose();
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER || m_bPostResult) return;
  m_bPostResult = true;
  const std::string command = RaidCommand(kind);
  SetStatus(GameStatus::GAMEOVER);
  const char* success = kind == Post::VICTORY    ? "RaidResultVictory"
                        : kind == Post::GAMEOVER ? "RaidResultGameOver"
                                                 : "RaidResultTimeUp";
  CWWWConnect::Instance().Connect(command, &gameObject(), success, "ErrorRaid");
}

void CGameControllerRaid::RaidResultVictory(const std::string&) {
  StartRoutine(GameClear({0, 0, 0, 0, 0}));
  CheckQuest();
}

void CGameControllerRaid::RaidResultGameOver(const std::string&) {
  StartRoutine(GameOver(0));
  CheckQuest();
}

void CGameControllerRaid::RaidResultTimeUp(const std::string&) {
  StartRoutine(TimeUp());
  CheckQuest();
}

engine::Routine CGameControllerRaid::TimeUp() {
  if (m_currentStageInfo) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::FAIL);
  // Set before the waits, so a sped-up battle does not shorten them.
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(1.0f);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_LOSE);
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->ShowTimeUpMessage();
  co_await WaitPhysicsSeconds(3.0f);
  OpenLossResult(0);
}

void CGameControllerRaid::OpenWinResult(const std::array<int, 5>&) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(true);
}

void CGameControllerRaid::OpenLossResult(int) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(false);
}

// Serves refused posts, a failed time request and an unreadable time answer alike. The reason
// doubles as the localization key, and the popup leads to ExitRaid.
void CGameControllerRaid::ErrorRaid(const std::string& answer) {
  const std::string reason = duel_texts::ReasonOrUnknown(answer);
  engine::log::Warning("raid", "the post was refused: " + reason);
  ErrorPopupUI::Instance().Show("", engine::ui::Localization::Get(reason), 1, &gameObject(), "ExitRaid");
}

void CGameControllerRaid::ExitRaid() { ExitArena(); }

void CGameControllerRaid::CheckTime() {
  if (m_bPostResult || !m_isGamerTimer || Status() == GameStatus::GAMEOVER) return;
  CheckServerTime();
}

void CGameControllerRaid::CheckQuest() {
  if (CheckBlitzQuests()) CGameControllerDuelBase::CheckQuest();
}

void CGameControllerRaid::CheckServerTime() {
  SendCommand(net::raidmaze::RaidTimeText(Raid().nStepId), "CheckTimeOver", "ErrorRaid");
}

void CGameControllerRaid::CheckTimeOver(const std::string& answer) {
  const auto time = net::raidmaze::ReadRaidTime(answer);
  if (!time) {
    engine::log::Warning("raid", "the step time answer is unreadable: " + time.error());
    ErrorRaid(answer);
    return;
  }
  const float remaining = m_fLimitTime - m_fRealGameTime;
  // With nStepTime 50 the bound is 40: 35 s left here lets the fight go on, 45 s posts a time-up.
  // With no time left here and a bound no higher than that, the popup leads out without a result
  // post.
  const float server = static_cast<float>(time->nStepTime - 10);
  if (remaining < server) return;
  if (remaining > 0.0f) {
    PostRaidTimeUp();
    return;
  }
  ErrorPopupUI::Instance().Show("", engine::ui::Localization::Get("RAID_TIMEOVER"), 1, &gameObject(), "ExitRaid");
  PauseAll(true);
}
