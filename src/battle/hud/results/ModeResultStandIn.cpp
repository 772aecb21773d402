/*
 * Builds small scenes in which a result screen opens on sample data, with a controller standing in
 * for the battle. BuildStandIn makes the controller, the camera and the hidden popup; SetUp then
 * fields the samples and starts EndRoutine, which opens the popup directly or, for the guild war,
 * after the reply to a post. The samples reach the screen through the game manager and the
 * controller's own fields, so they have to be in place before OpenResult sends its message. With
 * automatic answers on and no hold, Unattended finally presses the button that leaves.
 */
#include "battle/hud/results/ModeResultStandIn.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "battle/hud/results/FMatchResultDetail.h"
#include "battle/hud/results/GuildWarResultDetail.h"
#include "battle/hud/results/MemoryResultDetail.h"
#include "battle/hud/results/RaidResultDetail.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildWarCommands.h"

using engine::GameObject;

namespace {

struct ResultRoute {
  std::string_view route;
  std::string_view scene;
  CResultStandInController::Kind kind;
};
// Both lookups read this table: the scene strings have to equal the names registered in
// RegisterResultStandInScenes, and a kind without a row gets an empty route in the log lines.
constexpr std::array<ResultRoute, 4> kStandIns = {{
    {"memory", "ResultStandInMemory", CResultStandInController::Kind::MEMORY},
    {"raid", "ResultStandInRaid", CResultStandInController::Kind::RAID},
    {"fmatch", "ResultStandInFMatch", CResultStandInController::Kind::FMATCH},
    {"guildwar", "ResultStandInGuildWar", CResultStandInController::Kind::GUILD_WAR},
}};

std::string_view RouteOf(CResultStandInController::Kind kind) {
  for (const ResultRoute& s : kStandIns)
    if (s.kind == kind) return s.route;
  return "";
}

// The account's own heroes (up to count), else heroes of the design table at level 30.
std::vector<HeroInfo> OwnTeam(std::size_t count) {
  CGameManager& gm = CGameManager::Instance();
  std::vector<HeroInfo> team;
  for (const auto& entry : CUserData::Instance().userInfoData.heroList) {
    if (team.size() >= count) break;
    team.push_back(gm.GenerateHeroInfoData(entry.second));
  }
  // The table only fills the places the account's heroes leave open: with two owned heroes and a
  // count of five it adds up to three, and with five owned it stops at its first entry.
  for (const auto& entry : gm.GameData().dicHeroDesc) {
    if (team.size() >= count) break;
    if (entry.second && entry.second->nUnitType != UnitType::BT)
      team.push_back(gm.GenerateHeroInfoData(entry.first, 30, 0, 0, 0, 1, 1, true, 0, 0, 0, 0, 0, "", 0));
  }
  return team;
}

// Design-table heroes from the given place on (going round a small table), as an opponent's
// records.
std::vector<HeroInfo> TableHeroes(std::size_t from, std::size_t count, int level) {
  CGameManager& gm = CGameManager::Instance();
  std::vector<int> ids;
  for (const auto& entry : gm.GameData().dicHeroDesc)
    if (entry.second && entry.second->nUnitType != UnitType::BT) ids.push_back(entry.first);
  std::vector<HeroInfo> heroes;
  // The place wraps round the eligible ids: from 5 with a count of 3 and six ids takes places 5, 0
  // and 1. The empty check also keeps the modulo from dividing by zero; the result is then an
  // empty list.
  for (std::size_t i = 0; i < count && !ids.empty(); ++i) {
    HeroInfo h = gm.GenerateHeroInfoData(ids[(from + i) % ids.size()], level, 0, 0, 0, 1, 1, true, 0, 0, 0, 0, 0, "",
                                         0);
    h.nId = -1;
    heroes.push_back(h);
  }
  return heroes;
}

// Units that only carry a record, a state and the battle's statistics (no fighting).
std::vector<engine::Ref<CAIBaseScript>> Units(const std::vector<HeroInfo>& records, int deadEvery) {
  std::vector<engine::Ref<CAIBaseScript>> units;
  for (std::size_t i = 0; i < records.size(); ++i) {
    GameObject* o = GameObject::Create("StandInUnit");
    // Switched off before the script is added, so the unit is a holder of data and not a fighter
    // on the field.
    o->SetActive(false);
    auto* unit = o->AddComponent<CAIBaseScript>();
    unit->m_heroData = records[i];
    unit->NLife(records[i].nHP);
    unit->BattleResult = {engine::Random::Range(2000, 90000), engine::Random::Range(500, 30000),
                          engine::Random::Range(0, 4)};
    // Marks the last unit of each group of deadEvery as dead: 3 with six units hits indices 2 and
    // 5, 1 hits every unit, and 0 hits none.
    if (deadEvery > 0 && static_cast<int>(i) % deadEvery == deadEvery - 1) unit->State(AIState::Die);
    units.emplace_back(unit);
  }
  return units;
}

}  // namespace

std::string_view ResultStandInScene(std::string_view kind) {
  for (const ResultRoute& s : kStandIns)
    if (s.route == kind) return s.scene;
  return "";
}

void CResultStandInController::SetUp() {
  FieldSamples();
  StartRoutine(EndRoutine());
}

void CResultStandInController::FieldSamples() {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& user = CUserData::Instance().userInfoData;
  const std::vector<HeroInfo> team = OwnTeam(5);
  // Set before the switch because the raid case adds its friend to this same record.
  gm.m_playerInfoData = PlayerInfo(team, {});
  // Copies the account's present level and exp, so comparing them with the user data shows a gain
  // only if that data changes afterwards.
  m_prevRankData.nLevel = user.nLevel;
  m_prevRankData.nExp = user.nExp;
  switch (m_kind) {
    case Kind::MEMORY: {
      auto stage = std::make_shared<StageInfo>();
      stage->nId = 1040011;
      stage->nChapterId = 104001;
      stage->nStageType = StageType::MEMORY;
      stage->nStar = MemoryResultDetail::kPerfectStars;
      for (int status : {2, 1, 1}) {
        StageQuest q;
        q.nStatus = status;
        stage->stageQuests.emplace_back(q);
      }
      // The manager and the controller share this one stage object, so a change made through
      // either is seen by both.
      gm.m_currentStageInfo = stage;
      m_currentStageInfo = stage;
      gm.m_isFirstClear = true;
      m_listGetTessar = {"C1500", "P101_2", "J101_3", "G20"};
      m_nBonus = 2;
      m_objMyHeros = Units(team, 0);
      break;
    }
    case Kind::RAID: {
      // Lost on the last of three bosses, with 40% of its life left.
      RaidDefenderInfo& raid = gm.m_RaidDefenderInfoData;
      raid.nLevel = 25;
      raid.heroList = TableHeroes(5, 3, 60);
      m_nTotalHP = 0;
      for (const HeroInfo& boss : raid.heroList) m_nTotalHP += boss.nHP;
      // Three bosses give 2 beaten; the max keeps an empty list at 0 instead of -1.
      m_nEnemyDead = std::max(0, static_cast<int>(raid.heroList.size()) - 1);
      m_nReadyHP = 0;
      gm.m_playerInfoData.friendList = TableHeroes(9, 1, 40);
      std::vector<HeroInfo> side = team;
      // The friend goes in after the own heroes. With a full team of five it is the sixth unit,
      // index 5, and so one of the two that Units marks dead.
      side.insert(side.end(), gm.m_playerInfoData.friendList.begin(), gm.m_playerInfoData.friendList.end());
      m_objMyHeros = Units(side, 3);
      // An empty hero table leaves no boss, and back() on an empty list is undefined. Only the
      // last boss gets a unit; the earlier ones exist just as records and in the beaten count.
      if (!raid.heroList.empty()) {
        m_objEnemyHeros = Units({raid.heroList.back()}, 0);
        // Overrides the full life Units gave it: an HP of 1000 leaves 400. Multiplying first loses
        // less to integer division.
        m_objEnemyHeros.front()->NLife(raid.heroList.back().nHP * 2 / 5);
      }
      break;
    }
    case Kind::FMATCH:
      m_objMyHeros = Units(team, 4);
      // With deadEvery at 1 the whole opposing side is down, while the own side loses only its
      // fourth hero.
      m_objEnemyHeros = Units(TableHeroes(5, 5, 30), 1);
      break;
    case Kind::GUILD_WAR: {
      gm.m_attackerInfoData.strName = user.strName;
      gm.m_attackerInfoData.nLevel = user.nLevel;
      gm.m_attackerInfoData.nGuildSymbol = 3;
      GuildWarDefenderInfo& d = gm.m_guildWarDefenderInfoData;
      d.strName = "Sentinel";
      d.nLevel = 38;
      d.nGuildSymbol = 11;
      d.nStartFloor = 1;
      d.heroList_1 = TableHeroes(0, 5, 30);
      d.heroList_2 = TableHeroes(5, 5, 35);
      d.heroList_3 = TableHeroes(10, 5, 40);
      m_objMyHeros = Units(team, 4);
      // Units are made for the third floor alone, all dead; the first two floors are present only
      // as records.
      m_objEnemyHeros = Units(d.heroList_3, 1);
      break;
    }
  }
}

engine::Routine CResultStandInController::EndRoutine() {
  co_await engine::WaitSeconds(kEndSeconds);
  engine::log::Trace("battle", "stand-in " + std::string(RouteOf(m_kind)) + " battle ends");
  if (m_kind != Kind::GUILD_WAR) {
    OpenResult("");
    co_return;
  }
  // The attack cleared the three floors it started below.
  const int crowns = 4 - CGameManager::Instance().m_guildWarDefenderInfoData.nStartFloor;
  // The start floor of 1 set in FieldSamples gives 4 - 1 = 3 crowns.
  const std::string command = net::guildwar::StatusText({.battleId = 0, .crowns = crowns, .isVictory = true});
  // The reply comes back by method name, so both strings have to match the names given in Bind.
  // The result screen stays closed until one of the two is called.
  CWWWConnect::Instance().Connect(command, &gameObject(), "GuildWarResult", "ErrorGuildWar");
}

void CResultStandInController::GuildWarResult(const std::string& strResult) { OpenResult(strResult); }

void CResultStandInController::ErrorGuildWar(const std::string&) {
  engine::log::Warning("battle", "the guild-war result post failed; the attack shows as lost");
  // Takes the same path as a real reply, so the screen gets its text in either case.
  OpenResult(R"({"battle_status":0})");
}

void CResultStandInController::OpenResult(const std::string& strAnswer) {
  if (!i_objResult) return;
  engine::log::Trace("battle", "result screen " + std::string(RouteOf(m_kind)));
  // BuildStandIn left the popup off, so it is turned on before the message that starts the show.
  i_objResult->SetActive(true);
  switch (m_kind) {
    case Kind::MEMORY: i_objResult->SendMessage("ShowVictory"); break;
    case Kind::RAID: i_objResult->SendMessage("ShowResult"); break;
    case Kind::FMATCH: i_objResult->SendMessage("ShowResult", engine::Value(true)); break;
    // The only kind that uses strAnswer; the others are opened with an empty text that goes
    // nowhere.
    case Kind::GUILD_WAR: i_objResult->SendMessage("ShowResult", engine::Value(strAnswer)); break;
  }
  if (tavrik::AutoAnswer::enabled && !s_isHold) StartRoutine(Unattended());
}

engine::Routine CResultStandInController::Unattended() {
  // Nobody at the screen: let it play to its end, show it a while, then press its last button.
  GameObject* o = i_objResult;
  // Each screen signals its end differently: a status of 2, a visible Next panel or a finish flag.
  // The friend match has no test here, so its wait ends at once and only the fixed delay below
  // applies.
  co_await engine::WaitUntil([o] {
    if (auto* m = o->GetComponent<MemoryResultDetail>()) return m->m_nStatus == 2;
    if (auto* r = o->GetComponent<RaidResultDetail>()) return r->i_objNextPanel && r->i_objNextPanel->activeSelf();
    if (auto* g = o->GetComponent<GuildWarResultDetail>()) return g->m_bFinish;
    return true;
  });
  // Real time, so a time scale raised by a fast-forwarding screen does not shorten the stay.
  co_await engine::WaitRealSeconds(kUnattendedSeconds);
  engine::log::Trace("battle", "result screen " + std::string(RouteOf(m_kind)) + " leaves");
  // The memory screen leaves by Quit, as its other buttons can lead on to another stage or a
  // replay.
  if (auto* m = o->GetComponent<MemoryResultDetail>()) m->OnClickQuit();
  else o->SendMessage("OnClickNext");
}

namespace {

template <class Screen>
void BuildStandIn(CResultStandInController::Kind kind) {
  GameObject* controllerObject = GameObject::Create("GameController");
  controllerObject->SetTag("GameController");
  auto* controller = controllerObject->AddComponent<CResultStandInController>();
  // Until this line the kind is the default RAID, so SetUp has to run later, or every scene would
  // field the raid samples.
  controller->m_kind = kind;
  // The loading scene sends "FinishLoadingScene" to the HUD's tag; nothing here needs it.
  GameObject* ui = GameObject::Create("UIManager");
  ui->SetTag("GameUIManager");
  GameObject* root = &layerui::MakeCamera(ui, 10.0f)->gameObject();
  layerui::MakeSprite("BattleBack", root, {0, 0, 0}, 720, 1280, "battle_standin_bg",
                      engine::Color::FromBytes(0x24, 0x2c, 0x3a), 0);
  GameObject* popup = GameObject::Create("VictoryPopup", root);
  popup->AddComponent<Screen>();
  popup->SetActive(false);
  // Without this link OpenResult returns early and no screen ever opens.
  controller->i_objResult = popup;
}

}  // namespace

void RegisterResultStandInScenes(engine::SceneManager& scenes) {
  using Kind = CResultStandInController::Kind;
  // The screen type and the kind have to stay paired: the kind chooses the samples and the
  // message, the type chooses the component that receives them.
  scenes.Register("ResultStandInMemory", [] { BuildStandIn<MemoryResultDetail>(Kind::MEMORY); });
  scenes.Register("ResultStandInRaid", [] { BuildStandIn<RaidResultDetail>(Kind::RAID); });
  scenes.Register("ResultStandInFMatch", [] { BuildStandIn<FMatchResultDetail>(Kind::FMATCH); });
  scenes.Register("ResultStandInGuildWar", [] { BuildStandIn<GuildWarResultDetail>(Kind::GUILD_WAR); });
}
