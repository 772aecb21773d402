#include "battle/hud/results/DuelResultStandIn.h"

#include "net/commands/AnswerFields.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/results/AWarResultDetail.h"
#include "battle/hud/results/ArenaResultDetail.h"
#include "battle/hud/results/PVPResultDetail.h"
#include "battle/hud/results/SancResultDetail.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"
#include "net/CWWWConnect.h"

using engine::GameObject;
using GAME_RESULT = CGameUIManager::GAME_RESULT;

namespace {

struct NextScene {
  DuelResultStandIn::Mode mode = DuelResultStandIn::Mode::ARENA;
  int nOutcome = 0;
};

NextScene& Next() {
  static NextScene next;
  return next;
}

// A fresh defence-war record has no grade yet; the war's grades run from 12 (lowest) to 1.
constexpr int kAWarLowestGrade = 12;

}  // namespace

std::optional<DuelResultStandIn::Mode> DuelResultStandIn::ParseMode(std::string_view name) {
  if (name == "ARENA") return Mode::ARENA;
  if (name == "AWAR") return Mode::AWAR;
  if (name == "SANC") return Mode::SANC;
  if (name == "PVP") return Mode::PVP;
  return std::nullopt;
}

const char* DuelResultStandIn::ModeName(Mode mode) {
  switch (mode) {
    case Mode::ARENA: return "ARENA";
    case Mode::AWAR: return "AWAR";
    case Mode::SANC: return "SANC";
    case Mode::PVP: return "PVP";
  }
  return "";
}

const char* DuelResultStandIn::Command(Mode mode) {
  switch (mode) {
    case Mode::ARENA: return "arena.set.status.php";
    case Mode::AWAR: return "defense.set.status.php";
    case Mode::SANC: return "sanc.set.status.php";
    case Mode::PVP: return "battle.set.status.php";
  }
  return "";
}

void DuelResultStandIn::SetNext(Mode mode, int nOutcome) { Next() = {mode, nOutcome}; }

void DuelResultStandIn::SetUp() {
  // No battle is fought: the stand-in goes straight to the battle's end.
  CGameManager& gm = CGameManager::Instance();
  if (gm.m_playerInfoData.heroList.empty()) {
    // No team was launched: the first owned heroes stand in for it.
    std::vector<HeroInfo> team;
    for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
      if (team.size() == 5) break;
      team.push_back(gm.GenerateHeroInfoData(hero));
    }
    gm.m_playerInfoData = PlayerInfo(std::move(team), {});
  }
  if (m_mode == Mode::AWAR && gm.AWarAttackerInfoData().nGrade == 0)
    gm.AWarAttackerInfoData().nGrade = kAWarLowestGrade;
  engine::Time::SetTimeScale(1.0f);
  BuildScreens();
  StartRoutine(CO_End());
}

void DuelResultStandIn::BuildScreens() {
  if (i_arena) return;
  GameObject* ui = GameObject::Create("ResultUIRoot");
  GameObject* root = &layerui::MakeCamera(ui, 10.0f)->gameObject();
  auto make = [root]<class Screen>(const char* name, Screen*& out) {
    GameObject* o = GameObject::Create(name, root);
    out = o->AddComponent<Screen>();
    o->SetActive(false);
  };
  make("ArenaResult", i_arena);
  make("AWarResult", i_awar);
  make("SancResult", i_sanc);
  make("PVPResult", i_pvp);
}

engine::Routine DuelResultStandIn::CO_End() {
  co_await engine::WaitSeconds(kEndSeconds);
  engine::log::Trace("battle", std::string("end of the ") + ModeName(m_mode) + " stand-in battle");
  CWWWConnect::Instance().Connect(std::string(Command(m_mode)) + "?result=" + std::to_string(m_nOutcome), &gameObject(),
                                  "OnResultAnswer", "OnResultError");
}

void DuelResultStandIn::OnResultError(const std::string&) {
  engine::log::Warning("battle", std::string("the ") + Command(m_mode) + " answer failed; back to the lobby");
  OnClickQuitButton();
}

void DuelResultStandIn::OnResultAnswer(const std::string& data) {
  using namespace net::answer;
  const auto parsed = Parse(data);
  if (!parsed) engine::log::Warning("battle", std::string("the ") + Command(m_mode) + " answer is no JSON object");
  const nlohmann::json answer = parsed ? *parsed : nlohmann::json::object();
  const bool won = m_nOutcome == static_cast<int>(GAME_RESULT::WIN);
  switch (m_mode) {
    case Mode::ARENA: {
      const nlohmann::json* a = Field(answer, "arena_data");
      const nlohmann::json arena = a && a->is_object() ? *a : nlohmann::json::object();
      i_arena->gameObject().SetActive(true);
      i_arena->ShowResult(m_nOutcome, IntOr(arena, "ARENA_LEVEL", 0), IntOr(arena, "ARENA_RANK", -1),
                          IntOr(arena, "ARENA_STAR", 0), IntOr(arena, "OLD_ARENA_LEVEL", 0),
                          won && IntOr(arena, "ARENA_CONTINUE_WIN", 0) == 2);
      m_screen = i_arena;
      // The screen has read the stars from before the battle; the model takes the new ones.
      CUserData::Instance().SetArenaInfo(IntOr(arena, "ARENA_LEVEL", 0), IntOr(arena, "ARENA_STAR", 0),
                                         IntOr(arena, "ARENA_RANK", -1));
      break;
    }
    case Mode::AWAR:
      i_awar->gameObject().SetActive(true);
      i_awar->Show(data);
      m_screen = i_awar;
      // The screen has read the grade before the battle; the record takes the new one.
      CGameManager::Instance().AWarAttackerInfoData().nGrade = IntOr(answer, "d_level", kAWarLowestGrade);
      CGameManager::Instance().AWarAttackerInfoData().nPoint = IntOr(answer, "tpoint", 0);
      break;
    case Mode::SANC:
      i_sanc->gameObject().SetActive(true);
      i_sanc->ShowResult(IntOr(answer, "status", 0) == 1 ? static_cast<int>(GAME_RESULT::WIN)
                                                         : static_cast<int>(GAME_RESULT::LOSE),
                         IntOr(answer, "sanc_point", 0));
      m_screen = i_sanc;
      StartRoutine(CO_StoreSanc(IntOr(answer, "sanc_point", 0)));
      break;
    case Mode::PVP: {
      const nlohmann::json* i = Field(answer, "battle_info");
      const nlohmann::json* r = Field(answer, "battle_reward");
      const nlohmann::json info = i && i->is_object() ? *i : nlohmann::json::object();
      const nlohmann::json reward = r && r->is_object() ? *r : nlohmann::json::object();
      const bool revenge = CGameManager::Instance().DefenderInfoData().nRevengeMessageId != 0;
      i_pvp->gameObject().SetActive(true);
      if (IntOr(answer, "battle_status", 0) != 0)
        i_pvp->ShowResult(IntOr(info, "DAILY_POINT", 0), IntOr(info, "DAILY_WIN", 0), IntOr(info, "BATTLE_POINT", 0),
                          IntOr(reward, revenge ? "gems" : "coins", 0), IntOr(reward, "items", 0));
      else i_pvp->ShowResult(IntOr(info, "DAILY_POINT", 0), 0, 0, 0, 0);
      m_screen = i_pvp;
      break;
    }
  }
  engine::log::Trace("battle", std::string("result screen ") + ModeName(m_mode));
}

engine::Routine DuelResultStandIn::CO_StoreSanc(int nTotal) {
  while (i_sanc->m_nStatus == 1) co_await engine::NextFrame();
  CUserData::Instance().SetSancInfo(nTotal);
}

void BuildDuelResultScene(DuelResultStandIn::Mode mode, int nOutcome) {
  GameObject* controller = GameObject::Create("GameController");
  controller->SetTag("GameController");
  controller->AddComponent<DuelResultStandIn>()->SetMode(mode, nOutcome);
}

void RegisterDuelResultScene(engine::SceneManager& scenes) {
  scenes.Register(kDuelResultSceneName, [] { BuildDuelResultScene(Next().mode, Next().nOutcome); });
}
