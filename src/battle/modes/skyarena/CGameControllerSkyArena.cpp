/*
 * Fights a battle in rounds between two line-ups that are each cut into consecutive teams of
 * kTeamSize. When a team falls, ReleaseHero passes control to OnSideWiped, which moves that side
 * to its next team and starts NextBattle, or posts the result once a third team has fallen.
 * NextBattle keeps the surviving team on the field, builds the new one and waits for its wave buff
 * before fighting resumes. The team ids and the two die flags carry the state between these steps,
 * and the GAMEOVER status ends them all. The server's answer then chooses the closing sequence.
 */
#include "battle/modes/skyarena/CGameControllerSkyArena.h"

#include <algorithm>
#include <cmath>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/ControllerCommon.h"
#include "battle/hud/CGameUIManagerSkyArena.h"
#include "battle/modes/duel/DuelTexts.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/CMessageManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/ModeCommands.h"

using controller_common::IsAlive;
using controller_common::SetStatus;
using controller_common::Status;

namespace {

// A side without a list yields a shared empty one, so callers can take the reference without a
// null check.
const std::vector<HeroInfo>& ListOf(const DefenderInfo& side) {
  static const std::vector<HeroInfo> kNone;
  return side.heroList ? *side.heroList : kNone;
}

}  // namespace

// These names are used as strings by SendCommand, StartRoutine and StopRoutine, so a rename must
// be made there too.
void CGameControllerSkyArena::Bind(engine::ClassBinder<CGameControllerSkyArena>& b) {
  b.Method("ArenaResult", &CGameControllerSkyArena::ArenaResult);
  b.Method("ErrorArena", &CGameControllerSkyArena::ErrorArena);
  b.Routine("NextBattle", &CGameControllerSkyArena::NextBattle);
}

// Teams are numbered from 1: team 2 begins at index kTeamSize. The result has kTeamSize entries
// whatever the list holds, with null for a missing record, so a position in it is also the unit's
// index. The pointers lead into the list and hold only while it is neither changed nor destroyed.
std::vector<const HeroInfo*> CGameControllerSkyArena::TeamOf(const std::vector<HeroInfo>& list, int nTeam) {
  std::vector<const HeroInfo*> team;
  for (int i = 0; i < kTeamSize; ++i) {
    const std::size_t at = static_cast<std::size_t>(kTeamSize * (nTeam - 1) + i);
    team.push_back(nTeam >= 1 && at < list.size() ? &list[at] : nullptr);
  }
  return team;
}

void CGameControllerSkyArena::SetUp() {
  if (m_isSkySetUp) return;
  m_isSkySetUp = true;
  SceneStart();
  CGameManager& gm = CGameManager::Instance();
  engine::log::Trace("sky arena", "battle set up: round limit " + std::to_string(static_cast<int>(m_fLimitTime)) +
                                      " s, " + std::to_string(ListOf(gm.m_attackerInfoData).size()) + " against " +
                                      std::to_string(ListOf(gm.m_defenderInfoData).size()));
}

// Without the setting the limit keeps the value it already has.
void CGameControllerSkyArena::BeforeSceneStart() {
  if (const std::int32_t* limit = CGameManager::Instance().GameData().dicZLSetting.Find("SKY_ARENA_TIME"))
    m_fLimitTime = static_cast<float>(*limit);
}

void CGameControllerSkyArena::OnPoolsLoaded() {
  m_nTeamImmortalityCount = 2;
  m_nEnemyImmortalityCount = 2;
  m_nTeamId = 1;
  m_nEnemyId = 1;
}

// Auto skill is switched on after the base has run, so nothing the base does to the flag can
// outlast it.
void CGameControllerSkyArena::StartPools() {
  CGameControllerDuelBase::StartPools();
  m_isAutoSkill = true;
}

// The opening teams get no wave buff; NextBattle raises a side's flag when it brings in a
// replacement team.
void CGameControllerSkyArena::OnHudListsSet() {
  m_isShowTeamBuff = false;
  m_isShowEnemyBuff = false;
}

// Options are added over the whole line-ups here, while the mana timers depend on the fielded team
// alone and are set by BuildTeam. Both timers are therefore saved and put back around the calls.
void CGameControllerSkyArena::SetTotalOption() {
  CGameManager& gm = CGameManager::Instance();
  const float mine = m_fManaTimer, theirs = m_fManaTimerDefender;
  AddOptionMana(ListOf(gm.m_attackerInfoData), true);
  AddOptionMana(ListOf(gm.m_defenderInfoData), false);
  m_fManaTimer = mine;
  m_fManaTimerDefender = theirs;
}

std::int64_t CGameControllerSkyArena::GetBattleLog() const { return duel_texts::BattleLog(m_objMyHeros); }

// The HUD method is found by its name at run time, so the string must match it. Without a HUD
// component the message is dropped.
void CGameControllerSkyArena::SendToHud(const char* method, const engine::Value& arg) {
  if (auto* c = dynamic_cast<engine::Component*>(m_gameUIManager)) c->gameObject().SendMessage(method, arg);
}

void CGameControllerSkyArena::InitializeTeam() { BuildTeam(true); }
void CGameControllerSkyArena::InitializeDefender() { BuildTeam(false); }

// Builds the side's current team from m_nTeamId or m_nEnemyId, so the id must be moved on before
// the call. The kept records close the gaps left by missing heroes while the unit list keeps them,
// so an index into one is not an index into the other.
void CGameControllerSkyArena::BuildTeam(bool isTeam) {
  CGameManager& gm = CGameManager::Instance();
  const int team = isTeam ? m_nTeamId : m_nEnemyId;
  const std::vector<const HeroInfo*> records = TeamOf(ListOf(isTeam ? gm.m_attackerInfoData : gm.m_defenderInfoData),
                                                      team);
  std::vector<HeroInfo>& kept = isTeam ? m_heroTeamList : m_heroDefenderList;
  kept.clear();
  for (const HeroInfo* r : records)
    if (r) kept.push_back(*r);
  auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  units.assign(kTeamSize, {});
  std::vector<UnitType> kinds;
  std::vector<bool> present;
  // A missing record gets type A only as a placeholder; the present flag keeps it apart from a
  // real hero. The lists stay the same length as the records, so slots[i] belongs to records[i].
  for (const HeroInfo* r : records) {
    kinds.push_back(r ? r->nUnitType : UnitType::A);
    present.push_back(r != nullptr && r->nUnitType != UnitType::G);
  }
  const std::vector<int> slots = DuelSlots(kinds, present);
  // The options of all the team's records are gathered in interval, which shortens the mana timer:
  // 0.1 gives 0.7 * (1 - 0.1) = 0.63. They are read before the dragon check, so a dragon that is
  // left out still contributes.
  float maxMana = 0.0f, interval = 0.0f;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const HeroInfo* record = records[i];
    if (!record) continue;
    for (int option : {record->nOption1, record->nOption2, record->nOption3, record->nOption4})
      SetOptionBuff(*record, option, record->nLevel, maxMana, interval);
    if (!present[i]) {
      engine::log::Warning("sky arena", "hero " + std::to_string(record->nHeroId) + " is a dragon; left out");
      continue;
    }
    CAIBaseScript* unit = SpawnUnit(record->nUnitType, *record, !isTeam);
    if (!unit) continue;
    units[i] = engine::Ref<CAIBaseScript>(unit);
    const int index = static_cast<int>(i);
    unit->SetData(*record, index, isTeam, false, CalInOutPosition(isTeam, slots[i], false));
    unit->Ready(false, false);
    if (auto* ui = dynamic_cast<CGameUIManager*>(m_gameUIManager)) {
      if (isTeam) ui->SetHeroButton(*unit, index, team);
      else ui->SetEnemyButton(*unit, index, team);
    }
  }
  (isTeam ? m_fManaTimer : m_fManaTimerDefender) = 0.7f * (1.0f - interval);
  if (isTeam) {
    SendToHud("ActiveTeam", team);
  } else {
    SendToHud("ActiveEnemy", team);
    if (team >= 2) SendToHud("ShowEnemyTeam", team);
  }
}

// Dead units still count, because ReleaseHero only deactivates them. Missing records, dragons and
// failed spawns leave null entries and do not, so a short team is beaten when its actual heroes
// are dead.
int CGameControllerSkyArena::FieldedCount(bool isTeam) const {
  const auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  return static_cast<int>(std::count_if(units.begin(), units.end(), [](const auto& r) { return r.Get() != nullptr; }));
}

// Slots are worked out again from the living units, so survivors of a round are placed without
// regard to the dead. Dead and null entries stay in the lists to keep slots[i] in step with
// units[i].
void CGameControllerSkyArena::WalkToLine(bool isTeam) {
  const auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  std::vector<UnitType> kinds;
  std::vector<bool> alive;
  for (const auto& r : units) {
    const CAIBaseScript* u = r.Get();
    kinds.push_back(u && u->m_heroData ? u->m_heroData->nUnitType : UnitType::A);
    alive.push_back(IsAlive(u));
  }
  const std::vector<int> slots = DuelSlots(kinds, alive);
  for (std::size_t i = 0; i < units.size(); ++i)
    if (CAIBaseScript* u = units[i].Get(); IsAlive(u)) u->GoToPosition(CalSpawnPosition(slots[i], isTeam));
}

engine::Routine CGameControllerSkyArena::SkyIntro() {
  WalkToLine(true);
  WalkToLine(false);
  co_await WaitPhysicsSeconds(1.0f);
  SendToHud("ShowRound", m_nRound);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_START);
  co_await WaitPhysicsSeconds(1.0f);
  CSoundManager::Instance().PlayBGM("Sky_Bgm", true);
  co_await WaitPhysicsSeconds(1.5f);
  SetFloorTint(engine::Color::White());
  if (m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  co_await WaitPhysicsSeconds(0.2f);
  // The battle can be given up during the 3.7 s of waiting above; starting the fight then would
  // run on after the result was posted.
  if (Status() == GameStatus::GAMEOVER) co_return;
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
  CSoundManager::Instance().PlayBGM("Sky_Bgm", true);
  StartFighting();
  engine::log::Trace("sky arena", "round 1 starts");
}

// The limits are tested from the smallest up, and the step is stored even when the answer is
// false. A time of 8 s stores 3, 15 s stores 2, 30 s stores 1 and returns false, and 0 stores 10
// for sudden death.
bool CGameControllerSkyArena::IsRageMode() {
  const float t = GameTime();
  m_fRageStep = t <= 0.0f ? 10.0f : t <= 10.0f ? 3.0f : t <= 20.0f ? 2.0f : 1.0f;
  return m_fRageStep > 1.0f;
}

void CGameControllerSkyArena::SkyArenaStep() {
  if (!CountFrameAndIsFighting()) return;
  m_fGameTime += engine::Time::fixedDeltaTime();
  DuelManaStep(IsRageMode());
  // Past the limit the round goes on in sudden death with no time left.
  if (m_fGameTime > m_fLimitTime) m_fGameTime = m_fLimitTime;
}

// Counts the death and, with the last fielded hero, stops the clock and takes the buffs off the
// surviving side. The round change itself waits for ReleaseHero.
void CGameControllerSkyArena::CheckDie(CAIBaseScript& obj, int, bool isTeam) {
  int& dieCount = isTeam ? m_nTeamDieCount : m_nDefenderDieCount;
  dieCount += 1;
  (isTeam ? m_listDieHeroes : m_listDefenderDieHeroes).push_back(engine::Ref<CAIBaseScript>(&obj));
  if (dieCount < FieldedCount(isTeam)) return;
  m_isGamerTimer = false;
  for (const auto& r : isTeam ? m_objEnemyHeros : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->StopAllBuff();
}

// Runs for each hero that leaves the field, but goes on only when no unit of the side is active
// and the die count covers the whole team. The last hero to leave thus triggers OnSideWiped, and
// earlier ones return.
void CGameControllerSkyArena::ReleaseHero(CAIBaseScript& obj, int, bool isTeam) {
  obj.gameObject().SetActive(false);
  const auto& units = isTeam ? m_objMyHeros : m_objEnemyHeros;
  for (const auto& r : units)
    if (const CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) return;
  if ((isTeam ? m_nTeamDieCount : m_nDefenderDieCount) < FieldedCount(isTeam)) return;
  OnSideWiped(isTeam);
}

// The id is raised at once, so BuildTeam later picks the next team. Teams 1 and 2 falling lead to
// another round; team 3 falling gives fallen = 3 and ends the battle.
void CGameControllerSkyArena::OnSideWiped(bool isTeam) {
  int& id = isTeam ? m_nTeamId : m_nEnemyId;
  const int fallen = id++;
  engine::log::Trace("sky arena", std::string(isTeam ? "own" : "enemy") + " team " + std::to_string(fallen) + " fell");
  if (fallen > 2) {
    if (isTeam) PostArenaGameOver();
    else PostArenaVictory();
    return;
  }
  (isTeam ? m_isTeamDie : m_isEnemyDie) = true;
  // If the other side falls while a round change is in its opening waits, the routine starts over
  // with both die flags set, and a single pass replaces both teams.
  StopRoutine("NextBattle");
  StartRoutine("NextBattle");
}

// Each wait is followed by a check for GAMEOVER, since the battle can end while the routine is
// suspended. The die flags tell which side is replaced and are cleared only when its new team is
// built.
engine::Routine CGameControllerSkyArena::NextBattle() {
  CGameManager& gm = CGameManager::Instance();
  auto over = [] { return Status() == GameStatus::GAMEOVER; };
  if (over()) co_return;
  for (const auto& r : m_objEnemyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->StopAllBuff();
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->StopAllBuff();
  m_isGamerTimer = false;
  // Every round gets the full time limit and fresh skill revivals.
  m_fGameTime = 0.0f;
  m_fMyCounterAttackTime = 0.0f;
  m_fEnemyCounterAttackTime = 0.0f;
  m_nSkillRevival = 0;
  m_nSkillRevivalDefender = 0;
  if (m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  engine::Time::SetTimeScale(m_fTimeScale);
  co_await WaitPhysicsSeconds(0.2f);
  if (over()) co_return;
  SetStatus(GameStatus::NEXT_WAVE);
  StopAll();
  co_await WaitPhysicsSeconds(0.2f);
  if (over()) co_return;
  // The setting is a percentage: 30 gives 0.3, and a missing one gives 0. Only a side whose team
  // did not fall receives it, so when both fell nobody does.
  const std::int32_t* recovery = gm.GameData().dicZLSetting.Find("SKY_ARENA_RECOVERY");
  const float heal = static_cast<float>(recovery ? *recovery : 0) * 0.01f;
  if (!m_isEnemyDie)
    for (const auto& r : m_objEnemyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->SetHPMax(heal);
  if (!m_isTeamDie)
    for (const auto& r : m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->SetHPMax(heal);
  m_nRound += 1;
  SendToHud("ShowRound", m_nRound);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_START);
  if (m_isEnemyDie) {
    // The side keeps its mana and gains a fifth of the maximum, rounded down. With 90 of 102 the
    // gain is 20, and the sum of 110 is held at 102.
    m_nCurrentManaDefender = std::clamp(m_nCurrentManaDefender +
                                            static_cast<int>(std::floor(m_nMaxManaDefender * 0.2f)),
                                        0, m_nMaxManaDefender);
    // The die count is compared with the size of the fielded team, so the fallen team's deaths
    // must be gone before the new team fights.
    m_nDefenderDieCount = 0;
    m_isEnemyDie = false;
    m_isShowEnemyBuff = true;
    m_listDefenderDieHeroes.clear();
    InitializeDefender();
  }
  if (m_isTeamDie) {
    m_nCurrentMana = std::clamp(m_nCurrentMana + static_cast<int>(std::floor(m_nMaxMana * 0.2f)), 0, m_nMaxMana);
    m_nTeamDieCount = 0;
    m_isTeamDie = false;
    m_isShowTeamBuff = true;
    m_listDieHeroes.clear();
    InitializeTeam();
  }
  WalkToLine(true);
  WalkToLine(false);
  if (m_gameCameraManager) m_gameCameraManager->CameraUpdate(true);
  co_await WaitPhysicsSeconds(1.5f);
  if (over()) co_return;
  for (const auto* units : {&m_objMyHeros, &m_objEnemyHeros})
    for (const auto& r : *units)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->ShowHPGage();
  float delay = 1.5f;
  // The buff choice runs at normal speed; the player's time scale returns just before the fight.
  engine::Time::SetTimeScale(1.0f);
  for (const bool isTeam : {true, false}) {
    bool& show = isTeam ? m_isShowTeamBuff : m_isShowEnemyBuff;
    if (show) {
      int& buff = isTeam ? m_nTeamBuff : m_nEnemyBuff;
      // Zero means that nothing is chosen yet. buff refers to the member that SetSkyArenaWaveBuff
      // writes, and the loop below waits until that value changes or the battle ends. A number
      // missing from the table ends the wait too, but gives no buff.
      buff = 0;
      SendToHud("ShowSkyArenaWaveBuff", isTeam);
      while (buff == 0 && !over()) co_await engine::WaitFixedStep();
      if (over()) co_return;
      const auto* found = gm.GameData().dicSkyArenaWaveBuff.Find(buff);
      const SkyArenaWaveBuff* info = found ? found->get() : nullptr;
      if (!info) engine::log::Warning("sky arena", "wave buff " + std::to_string(buff) + " is not in the table");
      for (const auto& r : isTeam ? m_objMyHeros : m_objEnemyHeros)
        if (CAIBaseScript* u = r.Get(); IsAlive(u) && info) u->SetSkyArenaWaveBuff(info);
      delay = 0.5f;
      show = false;
    }
    if (isTeam) {
      co_await WaitPhysicsSeconds(0.2f);
      if (over()) co_return;
    }
  }
  co_await WaitPhysicsSeconds(delay);
  if (over()) co_return;
  // A pause made during the waits is sat out here; setting GAME straight away would overwrite it.
  engine::Time::SetTimeScale(m_fTimeScale);
  while (Status() == GameStatus::PAUSE) co_await engine::NextFrame();
  if (over()) co_return;
  SetStatus(GameStatus::GAME);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Go();
  for (const auto& r : UnitList(m_objListEnemy))
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Go();
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
  m_isGamerTimer = true;
  engine::log::Trace("sky arena", "round " + std::to_string(m_nRound) + " starts");
  // A team without a single hero is beaten before it fights.
  for (const bool isTeam : {true, false})
    if (FieldedCount(isTeam) == 0) {
      // This restarts NextBattle, the routine now running, so the call comes last. The break
      // leaves a second empty side to the next pass.
      OnSideWiped(isTeam);
      break;
    }
}

// Storing the number releases the wait in NextBattle. The side's id already names the replacement
// team, so the icon goes to that team.
void CGameControllerSkyArena::SetSkyArenaWaveBuff(int nBuffNo, bool isTeam) {
  engine::log::Trace("sky arena", std::string(isTeam ? "team" : "enemy") + " wave buff " + std::to_string(nBuffNo));
  (isTeam ? m_nTeamBuff : m_nEnemyBuff) = nBuffNo;
  if (auto* ui = dynamic_cast<CGameUIManagerSkyArena*>(m_gameUIManager))
    ui->SetBuffIcon(isTeam ? m_nTeamId : m_nEnemyId, nBuffNo, isTeam);
}

// Leaving from the pause menu counts as a defeat.
void CGameControllerSkyArena::ExitByPauseButton() {
  PauseAll(true);
  PostArenaGameOver();
}

std::string CGameControllerSkyArena::SkyArenaCommand(bool isVictory) const {
  return net::mode::SkyArenaStatusText({.bonus = isVictory ? m_nWinType : 0,
                                        .isVictory = isVictory,
                                        .teams = GetArenaData(),
                                        .defensePower = GetArenaPower(),
                                        .heroLog = GetHeroLog(),
                                        .log = GetBattleLog()});
}

// The first result wins: when both last teams fall together, the second call finds GAMEOVER and
// sends nothing.
void CGameControllerSkyArena::Post(bool isVictory) {
  m_isGamerTimer = false;
  if (Status() == GameStatus::GAMEOVER) return;
  // The win type must be settled before SkyArenaCommand reads it as the bonus. It is 2 when the
  // first team still fights without a death, and 1 when the third team stands with two dead; other
  // wins leave it unchanged.
  if (isVictory) {
    // m_nTeamId is the team that fights now.
    if (m_nTeamId == 1 && m_nTeamDieCount == 0) m_nWinType = 2;
    else if (m_nTeamId == 3 && m_nTeamDieCount == 2) m_nWinType = 1;
  }
  SetStatus(GameStatus::GAMEOVER);
  SendCommand(SkyArenaCommand(isVictory), "ArenaResult", "ErrorArena");
}

std::string CGameControllerSkyArena::GetArenaData() const {
  return DuelTeamText(CGameManager::Instance().m_playerInfoData.heroList, CUserData::Instance().userInfoData.nMana);
}

// Sums the whole line-up, not just the team on the field; entries with id 0 add nothing.
int CGameControllerSkyArena::GetArenaPower() const {
  int sum = 0;
  for (const HeroInfo& h : ListOf(CGameManager::Instance().m_attackerInfoData))
    if (h.nId != 0) sum += CUtils::GetHeroPower(h);
  return sum;
}

std::string CGameControllerSkyArena::GetHeroLog() const {
  return DuelHeroLog(CUserData::Instance().userInfoData.nCurrentArenaTeam,
                     ListOf(CGameManager::Instance().m_attackerInfoData));
}

void CGameControllerSkyArena::ArenaResult(const std::string& answer) {
  const auto a = net::mode::ReadSkyArenaStatus(answer);
  if (!a) {
    engine::log::Warning("sky arena", "the result answer is unreadable: " + a.error());
    ErrorArena(answer);
    return;
  }
  // Kept before either closing sequence starts, because OpenResult passes this text to the popup.
  // The point values handed to GameOver and GameClear can therefore be zeros.
  m_strAnswer = answer;
  if (a->nStatus != 1) {
    StartRoutine(GameOver(0));
    return;
  }
  if (a->nCoin == 0) AlertUI::Instance().Add(engine::ui::Localization::Get("ALERT_ARENACOIN_LIMIT"), false);
  StartRoutine(GameClear({0, 0, 0, 0, 0}));
  // The promotion message goes out only after a win, when the answer reports a change and level 0;
  // arena type 2 has its own message type.
  if (a->nIsChange == 1 && a->nLevel == 0)
    CMessageManager::SendMessageToServer(CUserData::Instance().userInfoData.strName,
                                         CGameManager::Instance().m_nArenaType == 2
                                             ? ALARM_MESSAGE_TYPE::SKY_ARENA_PROMOTION_2
                                             : ALARM_MESSAGE_TYPE::SKY_ARENA_PROMOTION);
}

void CGameControllerSkyArena::ErrorArena(const std::string& answer) {
  ShowModeError(answer, "SERVERERROR_SKY_ARENA_UNOPENED", "ARENA_SEASON_CLOSE", "ExitArena");
}

void CGameControllerSkyArena::OpenResult() {
  SendToHud("OpenSkyArenaResultPopup", m_strAnswer);
  engine::log::Trace("sky arena", "result screen");
}
