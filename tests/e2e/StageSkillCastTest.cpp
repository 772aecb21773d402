// A chapter-1 stage started as the command line starts it (`--account N --battle stage:1011`)
// is fought until a team hero casts its skill: by the player's taps on the hero's slot (the
// input driver pressing at the slot's place on screen) with the auto-skill switch off, or by
// itself with the switch on, as the unattended run has it. The account's mana pool (its record's
// "MANA") pays the chapter's skill costs.
#include <string>

#include "ClientRoadFixture.h"
#include "app/SandboxAccount.h"
#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/InGameHeroScript.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/base/AutoAnswer.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Finder.h"
#include "lobby/LobbyHooks.h"

namespace {

struct CastCase {
  const char* name;
  int account;
  bool byTap;  // the player taps the leader's slot; otherwise the auto-skill switch casts
};

// The lobby sample and the training sample, each with its own team.
const CastCase kCases[] = {
    {"tap_1101", 1101, true},
    {"auto_1101", 1101, false},
    {"tap_1102", 1102, true},
    {"auto_1102", 1102, false},
};

class StageSkillCast : public e2e::ClientRoadFixture, public ::testing::WithParamInterface<CastCase> {
 protected:
  StageSkillCast() : ClientRoadFixture("tessar-stage-cast", true) {}

  static CGameController* Controller() {
    engine::GameObject* o = engine::GameObject::FindWithTag("GameController");
    return o ? o->GetComponent<CGameController>() : nullptr;
  }
  static InGameHeroScript* LeaderSlot() {
    engine::GameObject* o = engine::GameObject::FindWithTag("GameUIManager");
    CGameUIManager* hud = o ? o->GetComponent<CGameUIManager>() : nullptr;
    if (!hud || hud->i_InGameHeroButtons.empty()) return nullptr;
    InGameHeroScript* slot = hud->i_InGameHeroButtons.front();
    return slot && slot->HasBody() ? slot : nullptr;
  }
};

TEST_P(StageSkillCast, ATeamHeroCastsInTheFirstStageOfChapterOne) {
  const CastCase& c = GetParam();
  ASSERT_TRUE(StartServer());
  StartClient(true);
  std::string error;
  ASSERT_TRUE(app::UseSandboxAccount(sandbox::DefaultDataDir(), c.account, error)) << error;
  LobbyHooks::Current().battleStage = 1011;
  // The road to the lobby answers its own questions; a player who taps has the battle to
  // himself: no unattended run switches the automatic casts on.
  ASSERT_TRUE(RunUntil([&] { return Logged("lobby: arrived"); }, 120)) << log_;
  if (c.byTap) {
    tavrik::AutoAnswer::enabled = false;
    CUserData::Instance().userInfoData.isAutoPlay = false;
  }
  ASSERT_TRUE(RunUntil([&] { return Logged("battle: wave 1 of 3"); }, 120)) << log_;
  CGameController* gc = Controller();
  ASSERT_NE(gc, nullptr);
  ASSERT_EQ(gc->AutoSkill(), !c.byTap);

  // Thirty seconds of the fight, the leader's slot tapped each half second when it is the
  // player's to tap, until a team hero's cast is traced.
  const float start = engine::Time::time();
  float nextTap = start;
  const bool cast = RunUntil(
      [&] {
        if (Logged("by team hero")) return true;
        const float now = engine::Time::time();
        if (now - start > 30.0f) return true;
        if (c.byTap && now >= nextTap && CGameManager::Instance().m_gameStatus == GameStatus::GAME) {
          if (InGameHeroScript* slot = LeaderSlot()) {
            EXPECT_TRUE(engine::ui::TapOn(*input_, slot->gameObject()));
          }
          nextTap = now + 0.5f;
        }
        return false;
      },
      120);
  ASSERT_TRUE(cast) << log_;
  ASSERT_TRUE(Logged("by team hero")) << "no team hero cast in 30 s of the fight, mana " << gc->m_nCurrentMana << "/"
                                      << gc->m_nMaxMana << ": " << log_;
  EXPECT_GT(gc->m_nSkillCount, 0);
  if (c.byTap) {
    // The tapped leader cast, as a cast by button (its timing gauge is played, no cut-in).
    InGameHeroScript* slot = LeaderSlot();
    ASSERT_NE(slot, nullptr);
    ASSERT_NE(slot->Hero(), nullptr);
    EXPECT_TRUE(Logged("cast " + std::to_string(slot->Hero()->m_heroStat.activeSkillInfo->nSkillId) + " by team hero"))
        << log_;
    EXPECT_FALSE(slot->Hero()->m_isAuto);
  }
}

INSTANTIATE_TEST_SUITE_P(SampleAccounts, StageSkillCast, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CastCase>& info) { return std::string(info.param.name); });

}  // namespace
