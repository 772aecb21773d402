// The Sanc versus screen: names and the grade icons of both sides' points at creation, up to
// five hero tokens a side after one physics step, the sequence and the hand-over after 4.5 s
// more; and its install into the battle's versus-screen hook beside the arena's.
#include "modes/arena/sanc/SancReadyDetail.h"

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
#include "modes/arena/sanc/SancSetup.h"
#include "modes/versus/ArenaReadyDetail.h"
#include "modes/versus/VersusSetup.h"
#include "support/GlobalState.h"

namespace {

using engine::GameObject;
using modes::SancReadyDetail;

// Fills only the hero ids, counted up from 201, so Heroes(3) holds 201, 202 and 203; the other
// fields keep their defaults.
std::shared_ptr<std::vector<HeroInfo>> Heroes(int n) {
  auto list = std::make_shared<std::vector<HeroInfo>>();
  for (int i = 0; i < n; ++i) {
    HeroInfo h;
    h.nHeroId = 201 + i;
    list->push_back(h);
  }
  return list;
}

class SancReadyDetailTest : public ::testing::Test {
 protected:
  SancReadyDetailTest() {
    // The game data lives in singletons that outlast a test, so it is reset before the engine and
    // the new data are set up.
    testsupport::ResetGlobalState();
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.frameLength = 1.0 / 30.0});
    engine::ui::Localization::LoadCsv("EN", "BASIC_LV,Lv\n");
    engine::ui::Localization::SetLocale("EN");
    CGameManager& gm = CGameManager::Instance();
    int points = 100;
    // The points double after each pass, so grades 1 to 4 start at 100, 200, 400 and 800. The two
    // sides' points sit on the edges: 99 is one short of grade 1 and 800 is exactly grade 4.
    for (int g = 1; g <= 4; ++g, points *= 2)
      gm.GameData().dicZLSetting.Set("SANC_GRADE_POINT_" + std::to_string(g), points);
    // The attacker's record is the player's own side, the defender's the opponent's. Both must be
    // filled before Make(), as names and grades are read at creation.
    gm.m_attackerInfoData = DefenderInfo{};
    gm.m_attackerInfoData.nLevel = 12;
    gm.m_attackerInfoData.strName = "Me";
    gm.m_attackerInfoData.nSancPoint = 99;
    gm.m_attackerInfoData.heroList = Heroes(3);
    gm.m_defenderInfoData = DefenderInfo{};
    gm.m_defenderInfoData.nLevel = 30;
    gm.m_defenderInfoData.strName = "Rival";
    gm.m_defenderInfoData.nSancPoint = 800;
    gm.m_defenderInfoData.heroList = Heroes(7);
  }
  ~SancReadyDetailTest() override {
    // Destroyed by hand because members are otherwise destroyed after this body, which would reset
    // the global state under a live engine.
    engine_.reset();
    testsupport::ResetGlobalState();
  }
  SancReadyDetail* Make() {
    auto* v = GameObject::Create("ReadyPanel")->AddComponent<SancReadyDetail>();
    // Keeps both the count and the time, so a test can tell one hand-over from several and check
    // when it came.
    v->onFinish = [this] {
      ++finished_;
      finishedAt_ = engine::Time::time();
    };
    return v;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  static int Shown(const std::array<heroes::Tessar*, SancReadyDetail::kTokens>& tokens) {
    int n = 0;
    // There is no null check: each slot must hold a token, shown or hidden.
    for (heroes::Tessar* t : tokens) n += t->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  std::unique_ptr<engine::Engine> engine_;
  int finished_ = 0;
  float finishedAt_ = 0;
};

TEST_F(SancReadyDetailTest, NamesAndGradeIconsFromPointsAtCreation) {
  SancReadyDetail* v = Make();
  EXPECT_EQ(v->i_labelMyTeam->text(), "Lv.12 Me");
  EXPECT_EQ(v->i_labelEnemyTeam->text(), "Lv.30 Rival");
  // 99 points are below the first grade; 800 reach the fourth.
  EXPECT_EQ(v->i_spriteMyGrade->spriteName(), "sanc_rankicon_0");
  EXPECT_EQ(v->i_spriteEnemyGrade->spriteName(), "sanc_rankicon_4");
  EXPECT_FALSE(v->i_spriteVS->gameObject().activeSelf());
  // The lightning of both sides waits for the sequence.
  EXPECT_FALSE(v->i_objLightningEffectBlue->activeSelf());
  EXPECT_FALSE(v->i_objLightningEffectRed->activeSelf());
  EXPECT_EQ(Shown(v->i_MyTessar) + Shown(v->i_EnemyTessar), 0);
}

TEST_F(SancReadyDetailTest, FiveTokensASideThenTheSequenceAndTheHandOver) {
  SancReadyDetail* v = Make();
  Frames(1);
  // Taken before Show(), so the measured span also includes the frame of the physics step.
  const float start = engine::Time::time();
  v->Show();
  Frames(1);
  // Three own heroes fill slots 0 to 2; of the opponent's seven five are shown.
  EXPECT_EQ(Shown(v->i_MyTessar), 3);
  // With the count of three above, this also proves that slots 3 and 4 are hidden.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(v->i_MyTessar[static_cast<std::size_t>(i)]->gameObject().activeSelf()) << i;
  EXPECT_EQ(Shown(v->i_EnemyTessar), 5);
  EXPECT_TRUE(v->i_objLightningEffectBlue->activeSelf());
  Frames(9);
  EXPECT_TRUE(v->i_objVSEffect->activeSelf());
  // Now 1 + 9 + 7 = 17 frames after Show(), about 0.57 s.
  Frames(7);
  EXPECT_TRUE(v->i_spriteVS->gameObject().activeSelf());
  EXPECT_EQ(finished_, 0);
  // 122 more frames make 139, about 4.63 s, just past the expected 4.53 s. Running only slightly
  // longer keeps a late hand-over from passing.
  Frames(4 * 30 + 2);
  ASSERT_EQ(finished_, 1);
  // The extra 1/30 s is the physics step's frame; the tolerance of 0.05 s allows one frame either
  // way, not two.
  EXPECT_NEAR(finishedAt_ - start, 4.5f + 1.0f / 30.0f, 0.05f);
}

TEST_F(SancReadyDetailTest, InstalledForSancBesideTheArenaScreen) {
  modes::InstallVersusScreens();
  modes::InstallSanc();
  // One hook serves both screens, so the second install must keep what the first one put there.
  const auto& make = BattleHooks::Current().makeVersusScreen;
  ASSERT_TRUE(make);
  EXPECT_NE(dynamic_cast<SancReadyDetail*>(make(BattleHooks::VersusMode::SANC, *GameObject::Create("A"))), nullptr);
  EXPECT_NE(dynamic_cast<modes::ArenaReadyDetail*>(make(BattleHooks::VersusMode::ARENA, *GameObject::Create("B"))),
            nullptr);
  // A mode that neither install handles gets no screen, not one of the other two.
  EXPECT_EQ(make(BattleHooks::VersusMode::AWAR, *GameObject::Create("C")), nullptr);
}

}  // namespace
