#include "battle/hud/ModeHudStandIn.h"

#include "battle/hud/CGameUIManagerDuel.h"
#include "battle/hud/CGameUIManagerFloors.h"
#include "battle/hud/CGameUIManagerSkyArena.h"
#include "battle/unit/CAIBaseScript.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

using engine::GameObject;
using GAME_RESULT = CGameUIManager::GAME_RESULT;
using Mode = ModeHudStandIn::Mode;

namespace {

// Keeps its value between scenes: opening the scene again without a new SetNextModeHud repeats the
// last mode, and the first default is ARENA.
Mode& NextMode() {
  static Mode mode = Mode::ARENA;
  return mode;
}

// For these modes CO_Run waits until something else calls ReadyFinish; for the others it makes
// that call itself after half a second. A mode listed here whose HUD never reports the end of its
// panel would wait forever.
bool HasReady(Mode m) {
  return m == Mode::ARENA || m == Mode::SANC || m == Mode::AWAR || m == Mode::SKY_ARENA || m == Mode::SKY_ARENA_BUFF;
}
bool IsSky(Mode m) { return m == Mode::SKY_ARENA || m == Mode::SKY_ARENA_BUFF; }

// Both sky arena modes fall to the default, and so would a newly added mode without its own case.
StageType StageTypeOf(Mode m) {
  switch (m) {
    case Mode::ARENA: return StageType::ARENA;
    case Mode::SANC: return StageType::SANC;
    case Mode::AWAR: return StageType::AWAR;
    case Mode::PVP: return StageType::PVP;
    case Mode::FMATCH: return StageType::FMATCH;
    case Mode::MAZE: return StageType::MAZE;
    case Mode::GUILDWAR: return StageType::GUILD_WAR;
    case Mode::RAID: return StageType::RAID;
    default: return StageType::SKY_ARENA;
  }
}

// The raid's stand-in boss: 2,500,000 HP, the last of the raid.
constexpr int kBossLife = 2500000;

}  // namespace

// The index in kModes is cast straight to Mode, so the names must stay in the enum's order: "MAZE"
// sits at index 5, the value of Mode::MAZE. The match is exact, and an unknown name gives nullopt.
std::optional<Mode> ModeHudStandIn::ParseMode(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kModes); ++i)
    if (name == kModes[i]) return static_cast<Mode>(i);
  return std::nullopt;
}

const char* ModeHudStandIn::ModeName(Mode mode) { return kModes[static_cast<int>(mode)]; }

// Called by the scene builder and again by SetUp, so it must bear repeating: the attacker is
// rebuilt on each call, while the defender's heroes, name and level are filled only where still
// unset.
void ModeHudStandIn::FillSides() {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& user = CUserData::Instance().userInfoData;
  auto team = std::make_shared<std::vector<HeroInfo>>();
  for (const auto& [id, hero] : user.heroList) {
    // The team is cut to the first nine heroes in the list's own order.
    if (team->size() == 9) break;
    team->push_back(gm.GenerateHeroInfoData(hero));
  }
  gm.m_attackerInfoData.heroList = team;
  gm.m_attackerInfoData.strName = user.strName;
  gm.m_attackerInfoData.nLevel = user.nLevel;
  gm.m_attackerInfoData.nArenaGrade = 3;
  // Without heroes of its own the defender shares the attacker's vector, not a copy. A second call
  // gives the attacker a new vector and leaves the defender holding the first.
  if (!gm.m_defenderInfoData.heroList) gm.m_defenderInfoData.heroList = team;
  if (gm.m_defenderInfoData.strName.empty()) gm.m_defenderInfoData.strName = "Rival";
  // Level 0 counts as unset; an account at level 10 then meets a rival at level 12.
  if (gm.m_defenderInfoData.nLevel == 0) gm.m_defenderInfoData.nLevel = user.nLevel + 2;
  gm.m_defenderInfoData.nArenaGrade = 2;
  gm.m_AWarAttackerInfoData.strName = user.strName;
  gm.m_AWarAttackerInfoData.nLevel = user.nLevel;
  gm.m_AWarAttackerInfoData.nPoint = 1250;
  gm.m_AWarDefenderInfoData.strName = "Rival";
  gm.m_AWarDefenderInfoData.nLevel = user.nLevel + 2;
  gm.m_AWarDefenderInfoData.nPoint = 1310;
  gm.m_guildWarDefenderInfoData.strName = "Rival";
  gm.m_guildWarDefenderInfoData.nLevel = user.nLevel + 2;
  // The empty check keeps the second call from adding another boss.
  if (gm.m_RaidDefenderInfoData.heroList.empty()) {
    HeroInfo boss;
    boss.strName = "Ancient Wyrm";
    gm.m_RaidDefenderInfoData.heroList.push_back(boss);
    gm.m_RaidDefenderInfoData.nLevel = 30;
  }
}

void ModeHudStandIn::SetUp() {
  // No battle is fought: the HUD is driven through the mode's hand-over points.
  FillSides();
  auto stage = std::make_shared<StageInfo>();
  stage->nStageType = StageTypeOf(m_mode);
  CGameManager::Instance().m_currentStageInfo = stage;
  CGameManager::Instance().m_gameStatus = GameStatus::READY;
  // The ready panel's waits run in scaled time, so a scale left over from earlier play would
  // change their length.
  engine::Time::SetTimeScale(1.0f);
  engine::log::Trace("battle", std::string("mode HUD stand-in ") + ModeName(m_mode));
  StartRoutine(CO_Run());
}

// Sets the flag that CO_Run polls. The flag is never cleared here, so a second call just writes
// the same state again.
void ModeHudStandIn::ReadyFinish() {
  m_isReadyFinished = true;
  engine::Time::SetTimeScale(1.0f);
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  engine::log::Trace("battle", "ready panel finished");
}

void ModeHudStandIn::SetSkyArenaWaveBuff(int nBuffNo, bool isTeam) {
  // The buff's row goes to the side's units on the field (none in the stand-in).
  const auto* row = CGameManager::Instance().GameData().dicSkyArenaWaveBuff.Find(nBuffNo);
  // An unknown buff number hands the units null, yet the icon below is still set with that number.
  for (auto& unit : isTeam ? m_objMyHeros : m_objEnemyHeros)
    if (CAIBaseScript* u = unit.Get()) u->SetSkyArenaWaveBuff(row ? row->get() : nullptr);
  if (auto* hud = dynamic_cast<CGameUIManagerSkyArena*>(m_gameUIManager)) hud->SetBuffIcon(m_nTeam, nBuffNo, isTeam);
  engine::log::Trace("battle", "wave buff " + std::to_string(nBuffNo));
}

// The two hero lists are filled for every mode; the casts then add the rows of the defence war,
// sky arena and raid HUDs.
void ModeHudStandIn::ShowRows(CGameUIManager& hud) {
  hud.SetHeroList();
  hud.SetEnemyList();
  if (auto* awar = dynamic_cast<CGameUIManagerAWar*>(&hud)) {
    // Relies on FillSides having set the attacker's heroList, as the pointer is dereferenced
    // unchecked. Up to seven of those heroes fill both stand-by rows.
    const auto& team = *CGameManager::Instance().m_attackerInfoData.heroList;
    std::vector<HeroInfo> waiting(team.begin(), team.end());
    if (waiting.size() > 7) waiting.resize(7);
    awar->SetStandByHeroButton(waiting);
    awar->SetEnemyStandByHeroButton(waiting);
  }
  if (auto* sky = dynamic_cast<CGameUIManagerSkyArena*>(&hud)) {
    sky->ActiveTeam(1);
    sky->ActiveEnemy(1);
    sky->ShowRound(1);
  }
  if (auto* raid = dynamic_cast<CGameUIManagerRaid*>(&hud)) {
    GameObject* boss = GameObject::Create("RaidBoss", &gameObject());
    auto* unit = boss->AddComponent<CAIBaseScript>();
    // The life goes in before the gauge is bound, because RaidGageScript reads it for its first
    // drawing. With no further HP to come, 2,500,000 shows as "x3" with the top bar half full.
    unit->NLife(kBossLife);
    raid->SetGageScript(*unit, kBossLife);
  }
}

// The argument types and count pick the HUD's overload for each mode, so changing a literal's type
// can open a different popup.
void ModeHudStandIn::OpenResult(CGameUIManager& hud) {
  engine::log::Trace("battle", std::string("result screen ") + ModeName(m_mode));
  switch (m_mode) {
    case Mode::ARENA: hud.OpenVictoryPopup(GAME_RESULT::WIN, 3, 0, 2, 3, false); break;
    case Mode::SANC: hud.OpenVictoryPopup(GAME_RESULT::WIN, 1200); break;
    case Mode::AWAR:
    // The explicit std::string matters: a bare literal would rather convert to bool and select the
    // overload used for the raid.
    case Mode::GUILDWAR: hud.OpenVictoryPopup(std::string(R"({"status":1})")); break;
    case Mode::PVP: hud.OpenVictoryPopup(10, 2, 30, 500, 0); break;
    case Mode::FMATCH:
    case Mode::RAID: hud.OpenVictoryPopup(true); break;
    case Mode::MAZE: hud.OpenVictoryPopup(50, 300); break;
    case Mode::SKY_ARENA:
    case Mode::SKY_ARENA_BUFF:
      // The unchecked cast holds because BuildModeHudScene gives both sky arena modes this HUD
      // class.
      static_cast<CGameUIManagerSkyArena&>(hud).OpenSkyArenaResultPopup(
          R"({"status":1,"bonus":2,"bcnt":0,"old_alevel":5,"old_awin":2,"old_amax_win":5,"old_alose":1,)"
          R"("old_amax_lose":3,"is_change":0,"alevel":5,"awin":3,"amax_win":5,"alose":1,"amax_lose":3})");
      break;
  }
}

engine::Routine ModeHudStandIn::CO_Run() {
  co_await engine::NextFrame();
  auto* hud = dynamic_cast<CGameUIManager*>(m_gameUIManager);
  // Without a HUD the routine ends here, and no rows or result are shown.
  if (!hud) co_return;
  ShowRows(*hud);
  if (HasReady(m_mode)) {
    co_await engine::WaitUntil([this] { return m_isReadyFinished; });
  } else {
    co_await engine::WaitSeconds(0.5f);
    ReadyFinish();
  }
  float fight = kFightSeconds;
  if (m_mode == Mode::SKY_ARENA_BUFF) {
    co_await engine::WaitSeconds(0.5f);
    // The team changes before the choice opens, so the icon set by SetSkyArenaWaveBuff belongs to
    // team 2. The routine doesn't wait for a choice; the longer fight simply starts.
    m_nTeam = 2;
    if (auto* sky = dynamic_cast<CGameUIManagerSkyArena*>(hud)) sky->ShowSkyArenaWaveBuff(true);
    fight = kBuffFightSeconds;
  }
  // GameTime reads the initial 180 until this loop starts, then counts down from 30.
  for (float t = 0.0f; t < fight; t += engine::Time::deltaTime()) {
    m_fLeft = 30.0f - t;
    // The last 20 s of a duel are its rage phase.
    m_isRage = m_mode != Mode::PVP && m_mode != Mode::FMATCH && t >= 1.0f;
    // At t = 5 an arena has 25 s left and shows step 3, while a sky arena stays at step 2
    // throughout.
    m_fRageStep = t >= 4.0f && !IsSky(m_mode) ? 3.0f : 2.0f;
    co_await engine::NextFrame();
  }
  OpenResult(*hud);
}

void BuildModeHudScene(Mode mode) {
  GameObject* controller = GameObject::Create("GameController");
  // PauseDetail::ShowPause looks the controller up by this tag.
  controller->SetTag("GameController");
  auto* c = controller->AddComponent<ModeHudStandIn>();
  c->SetMode(mode);
  // The sides first: the HUD's versus screen reads them as it is made.
  c->FillSides();
  GameObject* ui = GameObject::Create("UIManager");
  ui->SetTag("GameUIManager");
  CGameUIManager* hud = nullptr;
  switch (mode) {
    case Mode::ARENA: hud = ui->AddComponent<CGameUIManagerArena>(); break;
    case Mode::SANC: hud = ui->AddComponent<CGameUIManagerSanc>(); break;
    case Mode::AWAR: hud = ui->AddComponent<CGameUIManagerAWar>(); break;
    case Mode::PVP: hud = ui->AddComponent<CGameUIManagerPVP>(); break;
    case Mode::FMATCH: hud = ui->AddComponent<CGameUIManagerFMatch>(); break;
    case Mode::MAZE: hud = ui->AddComponent<CGameUIManagerMaze>(); break;
    case Mode::GUILDWAR: hud = ui->AddComponent<CGameUIManagerGuildWar>(); break;
    case Mode::RAID: hud = ui->AddComponent<CGameUIManagerRaid>(); break;
    case Mode::SKY_ARENA:
    case Mode::SKY_ARENA_BUFF: hud = ui->AddComponent<CGameUIManagerSkyArena>(); break;
  }
  c->SetUIManager(hud);
}

void SetNextModeHud(Mode mode) { NextMode() = mode; }

void RegisterModeHudScene(engine::SceneManager& scenes) {
  // The mode is read when the scene is built, not at registration, so SetNextModeHud has to run
  // before the scene is opened.
  scenes.Register(kModeHudSceneName, [] { BuildModeHudScene(NextMode()); });
}
