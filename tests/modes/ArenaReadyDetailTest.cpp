// The arena versus screen: names and grade blocks at creation, the hero tokens after one
// physics step, the lightning, effect and VS sequence and the hand-over; and its install into
// the battle's versus-screen hook.
#include "modes/versus/ArenaReadyDetail.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hud/BattleHooks.h"
#include "data/game/CGameManager.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "heroes/tokens/Tessar.h"
#include "modes/versus/VersusSetup.h"
#include "support/GlobalState.h"

namespace {

using engine::GameObject;
using modes::ArenaReadyDetail;

// Checks the arena versus screen by building it from the two players' data in CGameManager and
// stepping an engine by hand. The fixture fills that data before a panel is made, since names and
// grades are read at creation. Show then starts a timed sequence that ends in onFinish, which the
// fixture counts and timestamps. Time advances only through Frames, so the expected moments can be
// worked out in frames. The last test asks the battle hook for the screen in place of building it
// directly.
std::shared_ptr<std::vector<HeroInfo>> Heroes(int n) {
  auto list = std::make_shared<std::vector<HeroInfo>>();
  for (int i = 0; i < n; ++i) {
    HeroInfo h;
    // Ids run up from 201, so Heroes(4) gives 201 to 204 and Heroes(8) gives 201 to 208.
    h.nHeroId = 201 + i;
    list->push_back(h);
  }
  return list;
}

class ArenaReadyDetailTest : public ::testing::Test {
 protected:
  ArenaReadyDetailTest() {
    testsupport::ResetGlobalState();
    // A fixed frame of 1/30 s makes the waits countable: 9 frames are 0.3 s.
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.frameLength = 1.0 / 30.0});
    engine::ui::Localization::LoadCsv("EN", "BASIC_LV,Lv\n");
    engine::ui::Localization::SetLocale("EN");
    CGameManager& gm = CGameManager::Instance();
    // Assigning a fresh value first keeps fields not set below at their defaults.
    gm.m_attackerInfoData = DefenderInfo{};
    gm.m_attackerInfoData.nLevel = 12;
    gm.m_attackerInfoData.strName = "Me";
    gm.m_attackerInfoData.nArenaGrade = 3;
    gm.m_attackerInfoData.nArenaStar = 2;
    gm.m_attackerInfoData.nArenaRank = 0;
    gm.m_attackerInfoData.heroList = Heroes(4);
    gm.m_defenderInfoData = DefenderInfo{};
    gm.m_defenderInfoData.nLevel = 30;
    gm.m_defenderInfoData.strName = "Rival";
    // Grade 0 together with a rank selects the master block, which shows the rank, 12, in place of
    // a grade number.
    gm.m_defenderInfoData.nArenaGrade = 0;
    gm.m_defenderInfoData.nArenaRank = 12;
    gm.m_defenderInfoData.heroList = Heroes(8);
  }
  ~ArenaReadyDetailTest() override {
    // Destroyed by hand so the engine goes before the global state is reset; left to the member's
    // own destructor, it would go after.
    engine_.reset();
    testsupport::ResetGlobalState();
  }
  ArenaReadyDetail* Make() {
    auto* v = GameObject::Create("ReadyPanel")->AddComponent<ArenaReadyDetail>();
    // The callback captures the fixture, so every panel made in one test adds to the same counter.
    v->onFinish = [this] {
      ++finished_;
      finishedAt_ = engine::Time::time();
    };
    return v;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  // Counts tokens by their own active flag, so an inactive parent would not change the result.
  static int Shown(const std::array<heroes::Tessar*, ArenaReadyDetail::kTokens>& tokens) {
    int n = 0;
    for (heroes::Tessar* t : tokens) n += t->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  std::unique_ptr<engine::Engine> engine_;
  int finished_ = 0;
  float finishedAt_ = 0;
};

TEST_F(ArenaReadyDetailTest, NamesAndGradeBlocksAtCreation) {
  ArenaReadyDetail* v = Make();
  EXPECT_EQ(v->i_labelMyTeam->text(), "Lv.12 Me");
  EXPECT_EQ(v->i_labelEnemyTeam->text(), "Lv.30 Rival");
  // Own side: grade 3 with 2 of its 5 stars earned, in the black outline at 98.
  const ArenaGradeBlock& mine = v->m_myGrade;
  EXPECT_EQ(mine.i_spriteGrade->spriteName(), "arena_rank_34");
  EXPECT_EQ(mine.i_labelGrade->text(), "3");
  EXPECT_FLOAT_EQ(mine.i_labelGrade->gameObject().transform().localPosition().y, 98.0f);
  ASSERT_TRUE(mine.i_objStarSet[0]->activeSelf());
  for (int i = 0; i < 5; ++i) {
    auto* star =
        mine.i_objStarSet[0]->transform().Find(std::to_string(i))->gameObject().GetComponent<engine::ui::Sprite>();
    EXPECT_EQ(star->spriteName(), i < 2 ? "arena_rank_star_b" : "arena_rank_star_a") << i;
  }
  // Opponent: rank 12 of the master grade in bronze at 104, no star row.
  const ArenaGradeBlock& theirs = v->m_enemyGrade;
  EXPECT_EQ(theirs.i_spriteGrade->spriteName(), "arena_rank_master");
  EXPECT_EQ(theirs.i_labelGrade->text(), "12");
  EXPECT_FLOAT_EQ(theirs.i_labelGrade->gameObject().transform().localPosition().y, 104.0f);
  // Compares the red channel alone.
  EXPECT_EQ(theirs.m_colorOutline.r, ArenaGradeBlock::RankOutline().r);
  for (GameObject* set : theirs.i_objStarSet) EXPECT_FALSE(set->activeSelf());
  // The sequence's pieces wait for Show.
  EXPECT_FALSE(v->i_spriteVS->gameObject().activeSelf());
  EXPECT_FALSE(v->i_objVSEffect->activeSelf());
  EXPECT_FALSE(v->i_objLightningEffectBlue->activeSelf());
  EXPECT_FALSE(v->i_objLightningEffectRed->activeSelf());
  EXPECT_EQ(Shown(v->i_MyTessar) + Shown(v->i_EnemyTessar), 0);
}

TEST_F(ArenaReadyDetailTest, TokensFromSlotZeroThenTheSequenceAndTheHandOver) {
  ArenaReadyDetail* v = Make();
  Frames(1);
  // Taken just before Show, so the duration measured below leaves out the frame already run.
  const float start = engine::Time::time();
  v->Show();
  EXPECT_EQ(Shown(v->i_MyTessar), 0);
  Frames(1);
  // Four own heroes fill slots 0 to 3; of the opponent's eight only six are shown.
  EXPECT_EQ(Shown(v->i_MyTessar), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(v->i_MyTessar[static_cast<std::size_t>(i)]->gameObject().activeSelf()) << i;
  EXPECT_EQ(Shown(v->i_EnemyTessar), 6);
  EXPECT_TRUE(v->i_objLightningEffectBlue->activeSelf());
  EXPECT_TRUE(v->i_objLightningEffectRed->activeSelf());
  EXPECT_FALSE(v->i_objVSEffect->activeSelf());
  // The effect is due 0.3 s after the tokens appear, and VS must still be hidden then.
  Frames(9);  // 0.3 s
  EXPECT_TRUE(v->i_objVSEffect->activeSelf());
  EXPECT_FALSE(v->i_spriteVS->gameObject().activeSelf());
  // 0.2 s is 6 frames; the seventh is slack for rounding.
  Frames(7);  // 0.2 s more
  EXPECT_TRUE(v->i_spriteVS->gameObject().activeSelf());
  EXPECT_EQ(finished_, 0);
  // Four more seconds plus two spare frames. From Show that makes 1 + 9 + 7 + 122 = 139 frames, or
  // 4.63 s, just past the expected 4.53 s.
  Frames(4 * 30 + 2);
  ASSERT_EQ(finished_, 1);
  // One physics step and 4.5 s from Show.
  EXPECT_NEAR(finishedAt_ - start, 4.5f + 1.0f / 30.0f, 0.05f);
  // Paused battles hold the hand-over: the waits are in game time.
  ArenaReadyDetail* again = Make();
  // The first panel left the shared counter at 1, so it is cleared before the second run.
  finished_ = 0;
  again->Show();
  engine::Time::SetTimeScale(0.0f);
  // At normal speed 200 frames would be 6.67 s, well past the hand-over, so a count of 0 shows
  // that the waits stand still.
  Frames(200);
  EXPECT_EQ(finished_, 0);
  engine::Time::SetTimeScale(1.0f);
  // 150 frames are 5 s, enough for the whole sequence even if none of it ran before the pause.
  Frames(5 * 30);
  EXPECT_EQ(finished_, 1);
}

TEST_F(ArenaReadyDetailTest, AnOpponentWithoutHeroesShowsNoTokens) {
  // Has to precede Make and Show so that the panel never sees the eight heroes from the fixture. A
  // null list must leave the opponent's slots hidden without affecting the player's own four.
  CGameManager::Instance().m_defenderInfoData.heroList = nullptr;
  ArenaReadyDetail* v = Make();
  v->Show();
  Frames(2);
  EXPECT_EQ(Shown(v->i_EnemyTessar), 0);
  EXPECT_EQ(Shown(v->i_MyTessar), 4);
}

TEST_F(ArenaReadyDetailTest, InstalledForTheArenaOnly) {
  modes::InstallVersusScreens();
  const auto& make = BattleHooks::Current().makeVersusScreen;
  // Stops the test here if nothing was installed, since the hook is called right below.
  ASSERT_TRUE(make);
  GameObject* panel = GameObject::Create("ReadyPanel");
  EXPECT_NE(dynamic_cast<ArenaReadyDetail*>(make(BattleHooks::VersusMode::ARENA, *panel)), nullptr);
  // The other modes must get null from the same hook, not an arena screen.
  for (auto mode : {BattleHooks::VersusMode::SANC, BattleHooks::VersusMode::SKY_ARENA, BattleHooks::VersusMode::AWAR})
    EXPECT_EQ(make(mode, *GameObject::Create("Other")), nullptr);
}

}  // namespace
