/*
 * Runs an attack over up to three stairs, each with its own defender team, on two floors used in
 * turn. A wiped-out stair starts NextWave(), which posts the stair, waits for the answer, moves
 * the team up and resumes the fight. The top stair, the time limits, the pause exit and a stair
 * time-out go through the two Post methods to Send(), which reports the result once. Answers
 * return by method name and open the result screen or an error popup. The GAMEOVER status ends a
 * climb under way and blocks a second report.
 */
#include "battle/modes/guildwar/CGameControllerGuildWar.h"

#include <algorithm>

#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/LeaderSkillRules.h"
#include "data/tables/LeaderSkillInfo.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildWarCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"

using controller_common::IsAlive;
using controller_common::SetStatus;
using controller_common::Status;
using engine::Vec3;

namespace {

const GuildWarDefenderInfo& Defender() { return CGameManager::Instance().m_guildWarDefenderInfoData; }

constexpr const char* kStairTimeOut = "SERVERERROR_GUILD_BATTLE_USER_TIME_OUT";

}  // namespace

// These names must match the strings given to Connect() and PopupUI::Show() below; a renamed
// method has to be changed in both places.
void CGameControllerGuildWar::Bind(engine::ClassBinder<CGameControllerGuildWar>& b) {
  b.Method("SuccessPostWaveClear", &CGameControllerGuildWar::SuccessPostWaveClear);
  b.Method("ErrorGuildWarStair", &CGameControllerGuildWar::ErrorGuildWarStair);
  b.Method("GuildWarResult", &CGameControllerGuildWar::GuildWarResult);
  b.Method("ErrorGuildWar", &CGameControllerGuildWar::ErrorGuildWar);
  b.Method("ExitGuildWar", &CGameControllerGuildWar::ExitGuildWar);
}

CGameControllerGuildWar::CGameControllerGuildWar() : m_clock(engine::MonotonicSeconds) {}

// Waves count from 1 within this attack, stairs from the foot of the tower: starting on stair 2,
// wave 1 gives 2 + 1 - 1 = 2 and wave 2 gives 3.
int CGameControllerGuildWar::StairNumber() const { return m_nCurrentWave + Defender().nStartFloor - 1; }

void CGameControllerGuildWar::InitStage() {
  // Two vertical floors 18 apart; the one just left moves up above the other at each stair.
  m_bMoveDirectionHorizontal = false;
  for (const auto& f : m_stageFloors)
    if (CStageFloorScript* old = f.Get()) engine::GameObject::Destroy(&old->gameObject());
  m_stageFloors.clear();
  const CBattleTemplates& templates = CBattleTemplates::Shared();
  const char* name = templates.Has(ASSETPATH::STAGE, "Stage_GUILDWAR_NEW") ? "Stage_GUILDWAR_NEW"
                                                                           : CBattleTemplates::kPlainVerticalFloor;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* o = templates.Instantiate(ASSETPATH::STAGE, name, &gameObject());
    if (CStageFloorScript* floor = o ? o->GetComponent<CStageFloorScript>() : nullptr) {
      // The first floor lies at the origin and the second at one MoveValue() along y.
      o->transform().SetLocalPosition({0.0f, MoveValue() * static_cast<float>(i), 0.0f});
      m_stageFloors.emplace_back(floor);
    }
  }
  m_currentFloor = m_stageFloors.empty() ? engine::Ref<CStageFloorScript>() : m_stageFloors.front();
}

void CGameControllerGuildWar::SetFloorTint(engine::Color colour) {
  if (CStageFloorScript* floor = m_currentFloor.Get()) floor->SetTint(colour);
}

// Sets up one stair's defenders, both for a climb and for the report of a stopped attack. The
// argument is the stair number, not the wave, and must be 1 to 3; another number would leave the
// previous stair's hero list in place.
void CGameControllerGuildWar::InitializeDefender(int nWave) {
  m_nEnemyImmortalityCount = 2;
  const GuildWarDefenderInfo& d = Defender();
  if (nWave == 1) m_heroList = d.heroList_1;
  if (nWave == 2) m_heroList = d.heroList_2;
  if (nWave == 3) m_heroList = d.heroList_3;
  m_nDefenderDieCount = 0;
  m_listDefenderDieHeroes.clear();
  // The old stair's units are hidden while the list still names them, before the base call sets up
  // the new side.
  for (const auto& r : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) u->gameObject().SetActive(false);
  CGameControllerDuelBase::InitializeDefender();
  // What the last stair's leader changed is reset here so that it does not carry over. The 224
  // value goes back to 1 because it is used as a factor.
  m_fManaTimerDefender = 1.0f;
  m_fTeamWeakHPFactor = 1.0f;
  m_nTeamWeakStatusFactor = 0;
  m_nTeamLBuffStatusFactor202 = 0;
  m_fLeaderBuff209Defender = 0.0f;
  m_fLeaderBuff213Defender = 0.0f;
  m_fLeaderBuff222Defender = 0.0f;
  m_fLeaderBuff224Defender = 1.0f;
  // The order matters: the record's mana first, then the options and the leader skill that may
  // raise it, and the half last. A record of 100 with a type 8 leader of power 20 gives 120 and a
  // start of 60, if the options add nothing.
  m_nMaxManaDefender = d.nMana;
  SetTotalEnemyOption();
  SetEnemyBuff();
  m_nCurrentManaDefender = m_nMaxManaDefender / 2;
}

// Only the first unit counts as leader, and only a skill with target 0 or 100 is applied here.
// Without a unit, record or skill the timer is left as it was.
void CGameControllerGuildWar::SetEnemyBuff() {
  float d = 0.0f;
  CAIBaseScript* leader = m_objEnemyHeros.empty() ? nullptr : m_objEnemyHeros.front().Get();
  const LeaderSkillInfo* s = leader && leader->m_heroData ? leader->m_heroData->leaderSkillInfo.get() : nullptr;
  if (s && s->nSkillId != 0 && (s->nSkillTarget == 0 || s->nSkillTarget == 100)) {
    const float power = LeaderSkillPower(*leader->m_heroData);
    if (s->nSkillType == 8) {
      // The product with the record's mana is scaled last.
      m_nMaxManaDefender += static_cast<int>(power * static_cast<float>(Defender().nMana) * 0.01f);
      // Halves the timer through the line at the end: 1.0 * (1 - 0.5) = 0.5.
      d = 0.5f;
    } else if (s->nSkillType == 224) {
      m_fLeaderBuff224Defender = 0.5f;
    } else {
      float m = 0.0f, c = 0.0f, unused = 0.0f;
      ApplyLeaderSkill(*leader, false, false, m, c, unused);
    }
  }
  m_fManaTimerDefender = m_fManaTimerDefender * (1.0f - d);
}

// My side's value is asked first, so the defenders' is used only when mine is not above 0; with
// neither, 1 changes nothing.
float CGameControllerGuildWar::WaveBuff224Factor() const {
  if (m_fLeaderBuff224 > 0.0f) return m_fLeaderBuff224;
  if (m_fLeaderBuff224Defender > 0.0f) return m_fLeaderBuff224Defender;
  return 1.0f;
}

// Covers my team only; the defenders' options are applied anew at each stair by
// InitializeDefender().
void CGameControllerGuildWar::SetTotalOption() { AddOptionMana(TeamRecords(), true); }

void CGameControllerGuildWar::SetUp() {
  if (m_isGuildWarSetUp) return;
  m_isGuildWarSetUp = true;
  SceneStart();
  engine::log::Trace("guild war", "set up on stair " + std::to_string(StairNumber()) + ": " +
                                      std::to_string(m_objMyHeros.size()) + " heroes against " +
                                      std::to_string(m_objEnemyHeros.size()) + " defenders");
}

// The time limit starts with the fight, so the intro uses up none of it.
void CGameControllerGuildWar::OnFightStarted() { StartRoutine(RealTimer()); }

void CGameControllerGuildWar::AutoSkill(bool value) {
  m_isAutoSkill = value;
  CUserData::Instance().SetAutoPlay(value);
}

void CGameControllerGuildWar::StopSkillInsensity() {
  if (m_gameUIManager) m_gameUIManager->StopSkillInsensity();
}

void CGameControllerGuildWar::GuildWarStep() {
  if (!CountFrameAndIsFighting()) return;
  const float dt = engine::Time::fixedDeltaTime();
  const float scale = engine::Time::timeScale();
  // Makes the real clock count sped-up play in full. At scale 2 a step of 0.02 lasts 0.01 real
  // seconds and adds 0.02 * 1 / 2 = 0.01, which together is 0.02 again. At scale 1 or below
  // nothing is added.
  if (scale > 1.0f) m_fGameTimePadding += dt * (scale - 1.0f) / scale;
  DuelManaStep(false);
}

engine::Routine CGameControllerGuildWar::RealTimer() {
  m_fRealMark = m_clock();
  while (RealTimerPass()) co_await WaitGameSeconds(0.2f);
}

// Returns false to end the timer routine. The clock is not stopped for a climb, so that time
// counts against the limit too. After a time-out the post clears m_isGamerTimer, and the next pass
// ends the loop.
bool CGameControllerGuildWar::RealTimerPass() {
  if (!m_isGamerTimer) return false;
  m_fRealGameTime = static_cast<float>(m_clock() - m_fRealMark) + m_fGameTimePadding;
  if (m_fRealGameTime > m_fLimitTime) {
    m_fGameTime = m_fLimitTime;
    PauseAll(true);
    PostGuildWarGameOver();
  }
  return true;
}

// A second limit on the plain clock, without the padding: more than 720 seconds since
// m_fStartSeconds ends the attack, whatever the speed of play.
void CGameControllerGuildWar::CheckTime() {
  if (m_clock() - m_fStartSeconds <= 720.0) return;
  m_fGameTime = m_fLimitTime;
  PauseAll(true);
  PostGuildWarGameOver();
}

void CGameControllerGuildWar::ExitByPauseButton() {
  PauseAll(true);
  PostGuildWarGameOver();
}

void CGameControllerGuildWar::OnDefenderWiped() {
  m_nCrownCount += 1;
  // The same test as StairNumber() >= 3: from start stair 2, wave 1 gives 3 and climbs on, while
  // wave 2 gives 4 and wins.
  if (m_nCurrentWave + Defender().nStartFloor >= 4) {
    PostGuildWarVictory();
    return;
  }
  // Lets NextWave() pass its first loop, and tells PostGuildWarGameOver() that this stair's crown
  // is already counted.
  m_isEnemyDie = true;
  StartRoutine(NextWave());
}

// The timer, the pause exit or a refused stair can end the attack during any wait, so the status
// is read after each one; otherwise the climb would set a finished battle back to GAME.
engine::Routine CGameControllerGuildWar::NextWave() {
  auto over = [] { return Status() == GameStatus::GAMEOVER; };
  if (over()) co_return;
  while (!m_isEnemyDie) {
    co_await engine::NextFrame();
    if (over()) co_return;
  }
  // 2. The won stair is left behind.
  m_fMyCounterAttackTime = m_fEnemyCounterAttackTime = 0.0f;
  m_nSkillRevival = m_nSkillRevivalDefender = 0;
  m_listDefenderDieHeroes.clear();
  if (m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  // Kept because m_currentFloor changes further down, while the old floor's door and exit point
  // are still needed.
  m_prevFloor = m_currentFloor;
  engine::Time::SetTimeScale(m_fTimeScale);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->StopAllBuff();
  co_await WaitGameSeconds(0.5f);
  if (over()) co_return;
  // 3. The stair is reported; the climb waits for its answer.
  SetStatus(GameStatus::NEXT_WAVE);
  // Raised before the post, since an answer that came back at once would clear it first and the
  // loop below would then wait for good.
  m_isWavePass = true;
  PostWaveClear();
  // SuccessPostWaveClear() ends this loop, and a stair time-out ends it through GAMEOVER. After
  // any other refusal it keeps waiting while the popup offers the exit.
  while (m_isWavePass) {
    co_await engine::NextFrame();
    if (over()) co_return;
  }
  StopAll();
  co_await WaitGameSeconds(0.5f);
  if (over()) co_return;
  // 4. The spent revivals come back.
  if (m_nLeaderRevival > 0) m_nLeaderRevival = 2;
  // As with the leader's counter, only a value above 0 is put back to 2; a counter at 0 stays
  // there.
  if (m_nHelperRevival > 0) m_nHelperRevival = 2;
  co_await WaitGameSeconds(0.7f);
  if (over()) co_return;
  // 5. The old floor opens its way out; the wave charges.
  if (CStageFloorScript* prev = m_prevFloor.Get()) prev->OpenOutDoor();
  if (m_fHPWaveCharging > 0.0f)
    for (const auto& r : m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->SetHPMax(m_fHPWaveCharging);
  // The share is cut to a whole number and the sum held to the maximum: with 95 of 101 mana and a
  // share of 0.1, 10 is added and 105 becomes 101.
  if (m_fManaWaveCharging > 0.0f)
    m_nCurrentMana = std::clamp(m_nCurrentMana + static_cast<int>(m_fManaWaveCharging * static_cast<float>(m_nMaxMana)),
                                0, m_nMaxMana);
  co_await WaitGameSeconds(0.5f);
  if (over()) co_return;
  // 6. The next stair.
  m_nCurrentWave += 1;
  // The wave has to be raised first, as this choice and StairNumber() both read it. Odd waves use
  // the first floor and even ones the second, whatever stair the attack began on. With a single
  // floor the battle stays there.
  if (m_stageFloors.size() >= 2) m_currentFloor = m_stageFloors[m_nCurrentWave % 2 == 1 ? 0 : 1];
  InitializeDefender(StairNumber());
  // The new stair's opening effects reach my units, and mine its defenders.
  SetWaveBuff();
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->SetEnemyList();
  CStageFloorScript* prev = m_prevFloor.Get();
  // Without an exit point the units skip this walk, and the climb goes on.
  engine::GameObject* exit = prev ? prev->i_transOut.Get() : nullptr;
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u) && exit) u->GoToPosition(exit->transform().position());
  co_await WaitGameSeconds(0.5f);
  if (over()) co_return;
  // 7. The stair counter; the camera follows.
  if (m_gameUIManager) m_gameUIManager->SetWavePoint(StairNumber(), 3);
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(true);
  co_await WaitGameSeconds(0.9f);
  if (over()) co_return;
  // 8. The team enters the new floor and takes its places.
  std::vector<UnitType> kinds;
  std::vector<CAIBaseScript*> living;
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) {
      living.push_back(u);
      kinds.push_back(u->m_heroStat.nUnitType);
    }
  // Worked out again from the living heroes at each stair, so a survivor's place can change once
  // others have fallen.
  const std::vector<int> slots = AssignSlots(kinds);
  CStageFloorScript* floor = m_currentFloor.Get();
  engine::GameObject* in = floor ? floor->i_transIn.Get() : nullptr;
  for (std::size_t i = 0; i < living.size(); ++i) {
    const Vec3 spot = CalSpawnPosition(slots[i], true);
    if (in) {
      const Vec3 entry = in->transform().position();
      // Each unit starts at the entrance's x and y but on the z of its own spot, so it walks in
      // along its own line. Without an entrance it walks from where it stands.
      living[i]->transform().SetPosition({entry.x, entry.y, spot.z});
    }
    living[i]->GoToPosition(spot);
  }
  co_await WaitGameSeconds(0.5f);
  if (over()) co_return;
  // 9. The new floor opens and the camera moves onto it.
  if (floor) floor->OpenInDoor();
  ChangeStage();
  if (m_gameCameraManager) m_gameCameraManager->CameraUpdate(true);
  co_await WaitGameSeconds(2.0f);
  if (over()) co_return;
  co_await WaitGameSeconds(1.0f);
  // 10. The fight goes on once nothing holds it.
  while (Status() == GameStatus::PAUSE) co_await engine::NextFrame();
  if (over()) co_return;
  // Set only after the loop above has waited out a pause; setting it earlier would lift the pause.
  SetStatus(GameStatus::GAME);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Go();
  for (const auto& r : UnitList(m_objListEnemy))
    if (CAIBaseScript* u = r.Get()) u->Go();
  // From the wipe-out up to here the flag marks the crown as counted; from now on a wiped-out
  // stair is a new one.
  m_isEnemyDie = false;
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
  engine::log::Trace("guild war", "stair " + std::to_string(StairNumber()) + " begins");
}

std::string CGameControllerGuildWar::StairCommand() const {
  return net::guildwar::StairText(StairNumber(), Defender().nUserId);
}

// Called before the wave is raised, so the command names the stair just won and not the next.
void CGameControllerGuildWar::PostWaveClear() {
  CWWWConnect::Instance().Connect(StairCommand(), &gameObject(), "SuccessPostWaveClear", "ErrorGuildWarStair");
}

void CGameControllerGuildWar::SuccessPostWaveClear(const std::string&) { m_isWavePass = false; }

// A time-out is not shown as an error: the attack ends through the usual report. Any other reason
// opens a popup that leads out of the battle.
void CGameControllerGuildWar::ErrorGuildWarStair(const std::string& answer) {
  const std::string reason = duel_texts::ReasonOrUnknown(answer);
  if (reason == kStairTimeOut) {
    PostGuildWarGameOver();
    return;
  }
  engine::log::Warning("guild war", "the stair post was refused: " + reason);
  PopupUI::Instance().Show("", engine::ui::Localization::Get(reason), 1, &gameObject(), "ExitGuildWar");
}

// Ends an attack that ran out of time or was left, yet it can still turn into a victory when the
// defenders of the top stair are already down.
void CGameControllerGuildWar::PostGuildWarGameOver() {
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER) return;
  if (CheckAllEnemyHP() < 1) {
    // The stair's defenders are all down: the stair counts as won, once. A stair change under
    // way has counted its crown already.
    if (!m_isEnemyDie) m_nCrownCount += 1;
    if (StairNumber() >= 3) {
      PostGuildWarVictory();
      return;
    }
    // Below the top the attack stops here: the next stair's fresh defenders are reported.
    m_nCurrentWave += 1;
    // Say the attack stops while climbing from stair 1: the crown stays at 1, the wave becomes 2,
    // and stair 2's new team is set up, so the gauge text starts with "2#" and shows that team.
    InitializeDefender(StairNumber());
  }
  Send(false);
}

void CGameControllerGuildWar::PostGuildWarVictory() {
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER) return;
  Send(true);
}

void CGameControllerGuildWar::Send(bool isVictory) {
  const std::string command = GuildWarCommand(isVictory);
  // Both Post methods return on this status, so a time-out or an exit that follows sends nothing
  // more.
  SetStatus(GameStatus::GAMEOVER);
  CWWWConnect::Instance().Connect(command, &gameObject(), "GuildWarResult", "ErrorGuildWar");
}

// The stair number, "#", then one entry per slot, such as "2#1.000|0|0.450|" for three defenders
// with the second one down.
std::string CGameControllerGuildWar::EnemyGage() const {
  return std::to_string(StairNumber()) + "#" + duel_texts::SideGauge(m_objEnemyHeros);
}

std::string CGameControllerGuildWar::GuildWarCommand(bool isVictory) {
  return net::guildwar::StatusText({.battleId = Defender().nUserId,
                                    .crowns = m_nCrownCount,
                                    .isVictory = isVictory,
                                    .fought = net::guildwar::FoughtAttack{
                                        .heroLog = GetHeroLog(),
                                        .defenderGauge = EnemyGage(),
                                        .log = duel_texts::BattleLog(m_objMyHeros),
                                        .teamData = duel_texts::TeamData(m_objMyHeros),
                                        .teamPower = duel_texts::TeamPower(m_objMyHeros)}});
}

// The answer's isWin picks the closing routine, not the victory flag that was sent. An unreadable
// answer is handled like a refusal.
void CGameControllerGuildWar::GuildWarResult(const std::string& answer) {
  const auto a = net::guildwar::ReadStatus(answer);
  if (!a) {
    engine::log::Warning("guild war", "the result answer is unreadable: " + a.error());
    ErrorGuildWar(answer);
    return;
  }
  bool progress = false;
  if (a->isWin) {
    // Stored before GameClear() starts, because OpenWinResult() passes this text to the victory
    // popup.
    m_strAnswer = answer;
    StartRoutine(GameClear({0, 0, 0, 0, 0}));
    progress = CUtils::CheckQuest(static_cast<int>(QuestType::GUILDWAR_WIN), 1) || progress;
    if (a->rankingPoint) CNativeManager::Instance().SubmitScore(*a->rankingPoint);
  } else {
    StartRoutine(GameOver(0));
  }
  // The call stands left of the || so that it runs even when the win quest has already moved; both
  // quests then share one request.
  progress = CUtils::CheckQuest(static_cast<int>(QuestType::GUILDWAR_PLAY), 1) || progress;
  if (progress) CheckQuest();
}

void CGameControllerGuildWar::OpenWinResult(const std::array<int, 5>&) {
  if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) ui->OpenVictoryPopup(m_strAnswer);
}

// The status stays GAMEOVER after a refusal, so the result is not sent again and the popup's way
// out is ExitGuildWar().
void CGameControllerGuildWar::ErrorGuildWar(const std::string& answer) {
  const std::string reason = duel_texts::ReasonOrUnknown(answer);
  engine::log::Warning("guild war", "the result was refused: " + reason);
  PopupUI::Instance().Show("", engine::ui::Localization::Get(reason), 1, &gameObject(), "ExitGuildWar");
}

void CGameControllerGuildWar::ExitGuildWar() { ExitArena(); }

#if !defined(NDEBUG)
int CGameControllerGuildWar::m_nStartFloorForDebug() const { return Defender().nStartFloor; }

// The crowns are assigned after the defenders' life is set to 0, so the given count is the one
// Send() reports.
void CGameControllerGuildWar::DebugWin(int nCrowns) {
  for (const auto& r : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get()) u->NLife(0);
  PauseAll(true);
  m_nCrownCount = nCrowns;
  PostGuildWarVictory();
}

// Goes through the ordinary game-over path, so it still counts as a won stair if the defenders are
// down too.
void CGameControllerGuildWar::Lose() {
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get()) u->NLife(0);
  m_nCrownCount = 0;
  PostGuildWarGameOver();
}
#endif
