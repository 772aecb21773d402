// Every battle the client's launcher starts (the new player's first battle, chapter 1's stages
// and each `--battle` kind, as main() hands them to the lobby) is watched as a player sees it:
// at the start of the fight, in the middle and near its end, every living unit's token lies
// whole inside the visible field, the battle camera's view less the HUD's header and slot bar;
// on a story stage (the tutorial's battle among them) the heroes stand at their slots as the
// fight begins, no token's centre within another's radius.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ClientRoadFixture.h"
#include "app/SandboxAccount.h"
#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/IGameUIManager.h"
#include "battle/unit/CAIBaseScript.h"
#include "data/game/CGameManager.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Display.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "lobby/LobbyHooks.h"

namespace {

using engine::render::Rect;

struct BattleCase {
  const char* name;
  // What the command line gives the lobby; none for the new player's first battle.
  std::function<void(LobbyHooks&)> launch;
  // The random source's seed: one whose fight lasts long enough for three looks.
  std::uint64_t seed = 7;
};

std::vector<BattleCase> Cases() {
  auto mode = [](const char* m) { return [m](LobbyHooks& h) { h.battleMode = m; }; };
  auto stage = [](int id) { return [id](LobbyHooks& h) { h.battleStage = id; }; };
  return {
      {"tutorial", nullptr, 1},  // with seed 7 the first battle ends after two looks
      {"stage_1011", stage(1011)},
      {"stage_1012", stage(1012)},
      {"stage_1013", stage(1013)},
      {"stage_1014", stage(1014)},
      {"stage_1015", stage(1015)},
      {"infinity", [](LobbyHooks& h) { h.battleInfinity = true; }},
      {"pvp", [](LobbyHooks& h) { h.battlePvp = true; }},
      {"replay", [](LobbyHooks& h) { h.battleReplay = true; }},
      {"arena", mode("arena")},
      {"arena_event", mode("arena:event")},
      {"sanc", mode("sanc")},
      {"fmatch", mode("fmatch")},
      {"skyarena", mode("skyarena")},
      {"raid", mode("raid")},
      {"maze", mode("maze")},
      {"guildwar", mode("guildwar")},
      {"awar", mode("awar")},
  };
}

// One look at the battle: where each living unit's token lies on screen against the field.
struct Look {
  float gameTime = 0.0f;
  Rect field;
  std::vector<std::string> outside;  // the tokens not whole inside the field
  std::vector<std::string> crowded;  // two of the player's tokens nearer than one radius
  int units = 0;
  int heroes = 0;      // the player's tokens told apart or not
  std::string camera;  // where the camera stood
};

class BattleFraming : public e2e::ClientRoadFixture, public ::testing::WithParamInterface<BattleCase> {
 protected:
  BattleFraming() : ClientRoadFixture("tessar-framing", true) {}

  static CGameController* Controller() {
    engine::GameObject* o = engine::GameObject::FindWithTag("GameController");
    return o ? o->GetComponent<CGameController>() : nullptr;
  }
  static CGameCameraManager* Camera() {
    engine::GameObject* o = engine::GameObject::FindWithTag("CameraManager");
    return o ? o->GetComponent<CGameCameraManager>() : nullptr;
  }

  // The camera follows the units on its own: tracking on, no scripted move of the rig.
  static bool Tracking(CGameCameraManager& camera) {
    if (camera.IsCameraPause()) return false;
    const std::string running = engine::tween::Tweens::RunningName(camera.i_objCameraContainer.Get());
    return running.empty() || running == "turn";
  }

  // The field a player watches: the camera's view less the HUD's header and slot bar.
  static Rect Field(CGameController& c) {
    const engine::render::Display& d = *engine::render::Display::Current();
    Rect r = d.world.ViewportRect(d.screen());
    float top = r.top(), bottom = r.y;
    if (IGameUIManager* hud = c.m_gameUIManager) {
      const Rect header = hud->HeaderRect(), bar = hud->SlotBarRect();
      if (header.h > 0.0f) top = std::min(top, header.y);
      if (bar.h > 0.0f) bottom = std::max(bottom, bar.top());
    }
    r.y = bottom;
    r.h = top - bottom;
    return r;
  }

  // Both sides still have a unit standing: the fight goes on.
  static bool BothSidesStand(CGameController& c) {
    auto stands = [](const UnitList& list) {
      for (const auto& ref : list)
        if (CAIBaseScript* u = ref.Get(); u && u->gameObject().activeInHierarchy() && !IsDownState(u->State()))
          return true;
      return false;
    };
    return stands(c.m_objListTeam) && stands(c.m_objListEnemy);
  }

  // `arriving`: units that stepped onto the field (a reserve hero taking a fallen one's slot
  // starts at its side's entry point) less than the camera's glide ago; they are not looked at.
  static Look LookAt(CGameController& c, const std::set<const CAIBaseScript*>& arriving = {}) {
    const engine::render::Display& d = *engine::render::Display::Current();
    Look look;
    look.gameTime = engine::Time::time();
    look.field = Field(c);
    if (CGameCameraManager* cam = Camera(); cam && cam->m_objCamera) {
      const engine::Vec3 p = cam->m_objCamera->transform().position();
      const engine::Vec3 a = cam->m_objCamera->transform().localEulerAngles();
      std::ostringstream s;
      s << "camera at (" << p.x << ", " << p.y << ", " << p.z << ") angles (" << a.x << ", " << a.y << ") fov "
        << cam->fCurrentFOV << " scale " << d.world.Scale();
      look.camera = s.str();
    }
    auto side = [&](const UnitList& list, const char* who) {
      for (const auto& ref : list) {
        CAIBaseScript* u = ref.Get();
        if (!u || !u->gameObject().activeInHierarchy() || IsDownState(u->State())) continue;
        if (arriving.count(u)) continue;
        // A hidden unit (a tower out of sight) is not on the field.
        if (u->m_heroStat.nUnitType == UnitType::BT && !u->IsShow()) continue;
        for (engine::figure::Figure* f : u->gameObject().GetComponentsInChildren<engine::figure::Figure>(false)) {
          if (f->radius <= 0.0f) continue;
          const engine::Vec3 w = f->transform().position();
          const engine::Vec2 p = d.world.ToScreen(w, d.screen());
          // As the display draws it: the perspective's scale at the token's own depth.
          const float r = f->radius * std::fabs(f->transform().lossyScale().x) * d.world.ScaleAt(w) / 100.0f;
          ++look.units;
          const Rect& field = look.field;
          if (p.x - r < field.x || p.x + r > field.right() || p.y - r < field.y || p.y + r > field.top()) {
            std::ostringstream s;
            s << who << " " << u->gameObject().name() << " at world (" << w.x << ", " << w.y << ", " << w.z
              << ") screen (" << p.x << ", " << p.y << ") radius " << r;
            look.outside.push_back(s.str());
          }
        }
      }
    };
    side(c.m_objListTeam, "team");
    side(c.m_objListEnemy, "enemy");
    // The player's heroes one by one: no token's centre within another's radius.
    struct Token {
      std::string name;
      engine::Vec2 p;
      float r;
    };
    std::vector<Token> tokens;
    for (const auto& ref : c.m_objListTeam) {
      CAIBaseScript* u = ref.Get();
      if (!u || !u->gameObject().activeInHierarchy() || IsDownState(u->State())) continue;
      for (engine::figure::Figure* f : u->gameObject().GetComponentsInChildren<engine::figure::Figure>(false)) {
        if (f->radius <= 0.0f) continue;
        const engine::Vec3 w = f->transform().position();
        tokens.push_back({u->gameObject().name(), d.world.ToScreen(w, d.screen()),
                          f->radius * std::fabs(f->transform().lossyScale().x) * d.world.ScaleAt(w) / 100.0f});
      }
    }
    look.heroes = static_cast<int>(tokens.size());
    for (std::size_t i = 0; i < tokens.size(); ++i)
      for (std::size_t j = i + 1; j < tokens.size(); ++j) {
        const float dx = tokens[i].p.x - tokens[j].p.x, dy = tokens[i].p.y - tokens[j].p.y;
        const float apart = std::sqrt(dx * dx + dy * dy);
        if (apart < std::min(tokens[i].r, tokens[j].r)) {
          std::ostringstream s;
          s << tokens[i].name << " and " << tokens[j].name << " " << apart << " apart, radius "
            << std::min(tokens[i].r, tokens[j].r);
          look.crowded.push_back(s.str());
        }
      }
    return look;
  }

  static std::string Describe(const Look& look) {
    std::ostringstream s;
    s << "at " << look.gameTime << " s, field x " << look.field.x << ".." << look.field.right() << " y " << look.field.y
      << ".." << look.field.top() << ", " << look.camera << ", " << look.units << " units:";
    for (const std::string& o : look.outside) s << "\n  " << o;
    for (const std::string& o : look.crowded) s << "\n  crowded: " << o;
    return s.str();
  }
};

TEST_P(BattleFraming, EveryLivingUnitStaysInsideTheFieldFromTheStartOfTheFightToItsEnd) {
  const BattleCase& c = GetParam();
  ASSERT_TRUE(StartServer());
  StartClient(true, c.seed);
  if (c.launch) {
    std::string error;
    ASSERT_TRUE(app::UseSandboxAccount(sandbox::DefaultDataDir(), 1101, error)) << error;
    c.launch(LobbyHooks::Current());
  }
  // Looks once a game second while the fight goes on and the camera has followed the units
  // for a second and a half (it glides to them in about that time after a scripted move).
  std::vector<Look> looks;
  std::optional<Look> formation;  // the player's side at its slots as the fight begins
  bool story = false;             // the battle is a story stage's
  float trackedSince = -1.0f, nextLook = 0.0f;
  bool fought = false;
  // When each standing unit last came to stand (a pooled object stands again as a new unit).
  std::map<const CAIBaseScript*, float> standingSince;
  const bool ended = RunUntil(
      [&] {
        CGameController* gc = Controller();
        CGameCameraManager* camera = Camera();
        if (!gc || !camera || !engine::render::Display::Current()) {
          trackedSince = -1.0f;
          return fought;
        }
        const GameStatus status = CGameManager::Instance().m_gameStatus;
        if (status != GameStatus::GAME) {
          trackedSince = -1.0f;
          return fought && (status == GameStatus::GAMEOVER || status == GameStatus::LOBBY);
        }
        if (!fought) {
          formation = LookAt(*gc);
          const auto& stage = CGameManager::Instance().m_currentStageInfo;
          // The tutorial's battle, the new player's first, is a story stage too.
          story = (stage && stage->nStageType == StageType::NORMAL) || !c.launch;
        }
        fought = true;
        const float now = engine::Time::time();
        std::set<const CAIBaseScript*> arriving;
        for (const UnitList* list : {&gc->m_objListTeam, &gc->m_objListEnemy})
          for (const auto& ref : *list) {
            CAIBaseScript* u = ref.Get();
            if (!u) continue;
            if (!u->gameObject().activeInHierarchy() || IsDownState(u->State())) {
              standingSince.erase(u);
              continue;
            }
            const float since = standingSince.emplace(u, now).first->second;
            if (now - since < 1.5f) arriving.insert(u);
          }
        if (!Tracking(*camera)) {
          trackedSince = -1.0f;
          return false;
        }
        if (trackedSince < 0.0f) trackedSince = now;
        if (now - trackedSince >= 1.5f && now >= nextLook && BothSidesStand(*gc)) {
          looks.push_back(LookAt(*gc, arriving));
          nextLook = now + 1.0f;
        }
        return false;
      },
      240);
  ASSERT_TRUE(fought) << "no fight was seen";
  EXPECT_TRUE(ended) << "the fight did not end";
  ASSERT_GE(looks.size(), 3u) << "too few looks at the fight";
  // The start, the middle and the end of the fight, and every look between.
  for (const Look& look : looks) {
    EXPECT_GT(look.units, 0) << Describe(look);
    EXPECT_TRUE(look.outside.empty()) << Describe(look);
  }
  // On a story stage each hero stands at its own slot, told apart from the others, as the
  // fight begins (the duel modes' towers share the first slot with a hero).
  ASSERT_TRUE(formation.has_value());
  if (story) {
    EXPECT_GE(formation->heroes, c.launch ? 3 : 5) << Describe(*formation);
    EXPECT_TRUE(formation->crowded.empty()) << Describe(*formation);
  }
}

INSTANTIATE_TEST_SUITE_P(EachLaunch, BattleFraming, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BattleCase>& info) { return std::string(info.param.name); });

// The PvP launch fights the opponent of the match it searched and started, with that opponent's
// own team as the server answered it (the pillage panel's record), not the account's own heroes.
class PvpLaunch : public e2e::ClientRoadFixture {
 protected:
  PvpLaunch() : ClientRoadFixture("tessar-pvp-launch", true) {}
};

TEST_F(PvpLaunch, TheBattleFieldsTheMatchedOpponentsTeam) {
  ASSERT_TRUE(StartServer());
  StartClient(false);
  std::string error;
  ASSERT_TRUE(app::UseSandboxAccount(sandbox::DefaultDataDir(), 1101, error)) << error;
  LobbyHooks::Current().battlePvp = true;
  ASSERT_TRUE(RunUntil([&] { return InScene("GameScenePVP"); }, 120)) << "no PvP battle";
  const nlohmann::json account = nlohmann::json::parse(server_->AccountData(1101), nullptr, false);
  ASSERT_TRUE(account.contains("PVP_MATCH")) << "no match was searched";
  const nlohmann::json& match = account["PVP_MATCH"];
  std::vector<int> answered, fielded;
  for (const nlohmann::json& h : match.value("heroes", nlohmann::json::array()))
    answered.push_back(h.value("ITEM_ID", 0));
  const DefenderInfo& rival = CGameManager::Instance().DefenderInfoData();
  ASSERT_TRUE(rival.heroList);
  for (const HeroInfo& h : *rival.heroList) fielded.push_back(h.nHeroId);
  ASSERT_FALSE(answered.empty());
  EXPECT_EQ(fielded, answered);
  EXPECT_EQ(rival.nUserId, match.value("USER_ID", std::int64_t{0}));
}

}  // namespace
