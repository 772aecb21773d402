/*
 * Runs a duel's ending without the duel: SetUp makes sure there is a team, builds four hidden
 * result screens and starts CO_End, which posts the outcome after a short wait. The reply arrives
 * at OnResultAnswer, which parses it for the current mode, opens that mode's screen and then
 * stores the new standing in the player's data; a failed post or an unreadable reply goes back to
 * the lobby instead. The mode and outcome are set through SetNext before the scene is built, and
 * SetMode must run before SetUp uses them.
 */
#include "battle/hud/results/DuelResultStandIn.h"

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
#include "net/commands/DuelResultCommands.h"
#include "net/commands/ModeCommands.h"
#include "net/commands/PvpCommands.h"

using engine::GameObject;
using GAME_RESULT = CGameUIManager::GAME_RESULT;

namespace {

struct NextScene {
  DuelResultStandIn::Mode mode = DuelResultStandIn::Mode::ARENA;
  int nOutcome = 0;
};

// A function-local static holds the choice, so it outlives the change of scene between SetNext and
// the building of the next one.
NextScene& Next() {
  static NextScene next;
  return next;
}

// A fresh defence-war record has no grade yet; the war's grades run from 12 (lowest) to 1.
constexpr int kAWarLowestGrade = 12;

}  // namespace

// The match is exact and case-sensitive, and the names must agree with ModeName so that a mode
// survives the trip to text and back.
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

std::string DuelResultStandIn::Command(Mode mode, int nOutcome) {
  const net::mode::StandInOutcome outcome{nOutcome};
  switch (mode) {
    case Mode::ARENA: return net::mode::ArenaStatusText(outcome);
    case Mode::AWAR: return net::duelresult::DefenceStatusText(outcome);
    case Mode::SANC: return net::mode::SancStatusText(outcome);
    case Mode::PVP: return net::pvp::StatusText(outcome);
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
      // Five is the cap here; a player who owns fewer heroes gets a shorter team.
      if (team.size() == 5) break;
      team.push_back(gm.GenerateHeroInfoData(hero));
    }
    gm.m_playerInfoData = PlayerInfo(std::move(team), {});
  }
  // Has to happen before the answer is shown, because the defence-war screen reads this grade as
  // the one held before the battle. A grade of 0 becomes 12, while a recorded grade such as 7 is
  // kept.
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
  // The component type is deduced from the pointer passed in, so a single lambda adds the right
  // screen and fills the matching field. Each screen is left inactive until OnResultAnswer needs
  // it.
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
  // The reply is delivered by method name, so both names must match the ones registered in Bind.
  CWWWConnect::Instance().Connect(Command(m_mode, m_nOutcome), &gameObject(), "OnResultAnswer", "OnResultError");
}

void DuelResultStandIn::OnResultError(const std::string&) {
  engine::log::Warning("battle", std::string("the ") + ModeName(m_mode) + " result post failed; back to the lobby");
  OnClickQuitButton();
}

// Each case keeps the same order: parse, activate the screen, show the result, and then update the
// stored data. Returning through unreadable before the screen is activated means a bad reply
// leaves no half-filled screen behind.
void DuelResultStandIn::OnResultAnswer(const std::string& data) {
  // Each mode's answer is read by its one reader; an unreadable one takes the error road.
  auto unreadable = [this, &data](const std::string& error) {
    engine::log::Warning("battle", std::string("the ") + ModeName(m_mode) + " result answer is unreadable: " + error);
    OnResultError(data);
  };
  const bool won = m_nOutcome == static_cast<int>(GAME_RESULT::WIN);
  switch (m_mode) {
    case Mode::ARENA: {
      const auto a = net::mode::ReadArenaStatus(data);
      if (!a) return unreadable(a.error());
      i_arena->gameObject().SetActive(true);
      // The last argument is true when this battle was won and the reply counts exactly 2 wins in
      // a row; a loss or a count of 3 gives false.
      i_arena->ShowResult(m_nOutcome, a->nLevel, a->nRank, a->nStar, a->nOldLevel, won && a->nContinueWin == 2);
      m_screen = i_arena;
      // The screen has read the stars from before the battle; the model takes the new ones.
      CUserData::Instance().SetArenaInfo(a->nLevel, a->nStar, a->nRank);
      break;
    }
    case Mode::AWAR: {
      const auto a = net::duelresult::ReadDefenceStatus(data);
      if (!a) return unreadable(a.error());
      // The grade is optional in the parsed reply, so it is checked here, before the dereference
      // further down.
      if (!a->level) return unreadable("missing key \"d_level\"");
      i_awar->gameObject().SetActive(true);
      i_awar->ShowAnswer(*a);
      m_screen = i_awar;
      // The screen has read the grade before the battle; the record takes the new one.
      CGameManager::Instance().AWarAttackerInfoData().nGrade = *a->level;
      CGameManager::Instance().AWarAttackerInfoData().nPoint = a->nTotalPoint;
      break;
    }
    case Mode::SANC: {
      const auto a = net::mode::ReadSancStatus(data);
      if (!a) return unreadable(a.error());
      i_sanc->gameObject().SetActive(true);
      // Win or loss is taken from the reply's status here, not from the outcome that was posted.
      i_sanc->ShowResult(a->nStatus == 1 ? static_cast<int>(GAME_RESULT::WIN) : static_cast<int>(GAME_RESULT::LOSE),
                         a->nPoint);
      m_screen = i_sanc;
      StartRoutine(CO_StoreSanc(a->nPoint));
      break;
    }
    case Mode::PVP: {
      const auto a = net::pvp::ReadStatus(data);
      if (!a) return unreadable(a.error());
      // A non-zero message id marks a revenge match, which passes the gems of the reply where
      // another win passes its coins. A loss passes the daily points and zeros for the rest.
      const bool revenge = CGameManager::Instance().DefenderInfoData().nRevengeMessageId != 0;
      i_pvp->gameObject().SetActive(true);
      if (a->isWin)
        i_pvp->ShowResult(a->nDailyPoint, a->nDailyWin, a->nBattlePoint, revenge ? a->nGems : a->nCoins, a->nItems);
      else i_pvp->ShowResult(a->nDailyPoint, 0, 0, 0, 0);
      m_screen = i_pvp;
      break;
    }
  }
  engine::log::Trace("battle", std::string("result screen ") + ModeName(m_mode));
}

// Started after ShowResult, and it tests the status before its first wait, so a screen that is not
// counting gets the total stored without a frame's delay.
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
  // Next() is read when the scene is built, not when it is registered, so a later SetNext takes
  // effect. The choice is not cleared, and with none made the scene opens as an arena win.
  scenes.Register(kDuelResultSceneName, [] { BuildDuelResultScene(Next().mode, Next().nOutcome); });
}
