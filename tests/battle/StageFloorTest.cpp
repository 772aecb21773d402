// Stage floors: the floor and art names a stage builds, the floors a stage stands on and how
// the two vertical floors take turns, the tint, and the doors.
#include <gtest/gtest.h>

#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/CStageGuildWarFloorScript.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleRenderer.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

// Sets just the fields the naming cases vary; the rest of StageInfo keeps its defaults.
StageInfo Make(StageType type, StageLevel level, int id, int chapter, std::string mapCode, bool horizontal) {
  StageInfo s;
  s.nStageType = type;
  s.nStageLevel = level;
  s.nId = id;
  s.nChapterId = chapter;
  s.strMapCode = std::move(mapCode);
  s.isDirectionHorizontal = horizontal;
  return s;
}

TEST(StageFloor, NamesOfFloorsAndArt) {
  struct Case {
    StageInfo stage;
    std::string floor;
    bool horizontal;
    std::string art;
    float offset;
  };
  // Where the art name comes from the id, it is built from the thousands, the tens digit and the
  // units digit: 3012 gives 3a_1s_2. The hell stage 211005 has 211 thousands but appears as 11.
  // Among these names only stage 1001 sits at offset 0, the others at -30. For the LOST and TRIAL
  // rows the direction differs from the flag in the stage: V_12 is vertical though the flag says
  // horizontal, and 12 the reverse.
  const Case cases[] = {
      {Make(StageType::NORMAL, StageLevel::HELL, 211005, 21100, "V", false), "stage_H_11", false, "11a_0s_5", -30.0f},
      {Make(StageType::NORMAL, StageLevel::NORMAL, 3012, 301, "V", false), "stage_N_3", false, "3a_1s_2", -30.0f},
      {Make(StageType::NORMAL, StageLevel::NORMAL, 1001, 10, "H", true), "stage_N_1", true, "1a_0s_1", 0.0f},
      {Make(StageType::NORMAL, StageLevel::NORMAL, 2011, 21, "H", true), "stage_N_2", true, "2a_1s_1", -30.0f},
      {Make(StageType::LOST, StageLevel::NORMAL, 6001, 6001, "V_12", true), "stage_12", false, "stage_V_12", 0.0f},
      {Make(StageType::LOST, StageLevel::NORMAL, 6001, 6001, "12", false), "stage_12", true, "12", 0.0f},
      {Make(StageType::TRIAL, StageLevel::NORMAL, 7001, 7001, "forest", false), "stage_Trial", true, "stage_forest",
       0.0f},
      {Make(StageType::INFINITY_, StageLevel::NORMAL, 999999, 99999, "INFINITY", false), "stage_INFINITY", false,
       "999a_9s_9", -30.0f},
  };
  for (const Case& c : cases) {
    // Starts from the opposite of the expected direction, as the offset below starts from 99, so a
    // function that leaves its output unset fails the check.
    bool horizontal = !c.horizontal;
    EXPECT_EQ(CGameController::FloorName(c.stage, &horizontal), c.floor) << c.floor;
    EXPECT_EQ(horizontal, c.horizontal) << c.floor;
    float offset = 99.0f;
    EXPECT_EQ(CGameController::FloorArtName(c.stage, &offset), c.art) << c.floor;
    EXPECT_EQ(offset, c.offset) << c.floor;
  }
  // The floor picture: the region first, then the map code or, without one, chapter and stage.
  struct PictureCase {
    StageInfo stage;
    std::string picture;
  };
  // Hell stage 211005 gives region 11 and map code V. With an empty map code, 3012 gives region 3,
  // chapter 301 and stage 2.
  const PictureCase pictures[] = {
      {Make(StageType::NORMAL, StageLevel::HELL, 211005, 21100, "V", false), "11_V"},
      {Make(StageType::NORMAL, StageLevel::NORMAL, 3012, 301, "", false), "3_301_2"},
      {Make(StageType::LOST, StageLevel::NORMAL, 6001, 6001, "V_12", true), "6_V_12"},
  };
  for (const PictureCase& c : pictures) EXPECT_EQ(CGameController::FloorPicture(c.stage), c.picture);
}

TEST(StageFloor, AHorizontalStageStandsOnOneLongFloorWithItsArt) {
  ControllerFixture f;
  CGameController* c = f.SetUp(controller_test::Stage({{"H1101_5"}}));
  // A horizontal stage needs one floor only, because the waves move along it; the vertical stage
  // in the next test has two that alternate.
  ASSERT_EQ(c->m_stageFloors.size(), 1u);
  CStageFloorScript* floor = c->m_stageFloors[0].Get();
  EXPECT_EQ(floor->gameObject().name(), "stage_H");
  ASSERT_NE(floor->Art(), nullptr);
  EXPECT_EQ(floor->Art()->name(), "1a_0s_1");
  EXPECT_EQ(floor->Art()->transform().localPosition().x, 0.0f);
  // Its terrain draws the stage's floor picture.
  auto* terrain = floor->gameObject().GetComponentInChildren<engine::render::Terrain>(true);
  ASSERT_NE(terrain, nullptr);
  // The expected picture is worked out from the same stage info, so this checks that the name
  // reaches the terrain, not how it is formed.
  EXPECT_EQ(terrain->picture, CGameController::FloorPicture(*c->m_currentStageInfo));
  EXPECT_EQ(floor->transform().position(), engine::Vec3(0, 0, 0));
  EXPECT_TRUE(c->m_bMoveDirectionHorizontal);

  // An art name with no art falls back to the standard floor.
  floor->SetStage("no_such_art", -30.0f);
  EXPECT_EQ(floor->Art()->name(), CStageFloorScript::kFallbackArt);
  EXPECT_EQ(floor->Art()->transform().localPosition().x, -30.0f);
  // The next wave's part of the floor is one step along.
  floor->MovePosition(c->MoveValue());
  // The entry point stands at x = -14 and one step is 30, which puts it at 16.
  EXPECT_EQ(floor->i_transIn->transform().position().x, -14.0f + 30.0f);
}

TEST(StageFloor, VerticalFloorsTakeTurnsAndTheThirdWaveStandsOnTheFirstFloor36Up) {
  ControllerFixture f;
  // Three waves on two floors, the smallest number that makes the first floor come round again.
  auto stage = controller_test::Stage({{"H1101_5"}, {"H1102_5"}, {"H1103_5"}});
  stage->nStageType = StageType::LOST;
  // The V code is what makes this stage vertical, so it has to be set before SetUp builds the
  // floors.
  stage->strMapCode = "V_12";
  CGameController* c = f.SetUp(stage);
  ASSERT_FALSE(c->m_bMoveDirectionHorizontal);
  ASSERT_EQ(c->m_stageFloors.size(), 2u);
  EXPECT_EQ(c->m_stageFloors[0]->gameObject().name(), "stage_12");
  EXPECT_EQ(c->m_stageFloors[1]->transform().position().y, 18.0f);
  EXPECT_EQ(c->m_currentFloor.Get(), c->m_stageFloors[0].Get());
  // Kept to compare with wave 3, which stands on the same floor after it has moved.
  const float wave1 = c->m_objEnemyHeros[0]->transform().position().y;

  // The hand-over to wave 2: the first floor moves up to where wave 3 will be.
  c->m_prevFloor = c->m_currentFloor;
  // The argument counts from 0, so 1 starts wave 2. The call switches m_currentFloor, so the
  // previous floor has to be stored before it; stored afterwards, it would be the new floor.
  c->InitializeEnemyHeros(1);
  EXPECT_EQ(c->m_currentFloor.Get(), c->m_stageFloors[1].Get());
  // The hand-over tween darkens the previous floor for a second, then moves it.
  c->ChangeStage();
  // Fifteen frames end inside the darkening second, when the floor must still be in its old place.
  // The 25 that follow carry it past the end of the tween.
  for (int i = 0; i < 15; ++i) f.engine.Frame();
  EXPECT_EQ(c->m_stageFloors[0]->transform().position().y, 0.0f);
  for (int i = 0; i < 25; ++i) f.engine.Frame();
  // Floors are 18 apart, so wave 3 stands at 2 * 18 = 36.
  EXPECT_EQ(c->m_stageFloors[0]->transform().position().y, 36.0f);
  c->m_prevFloor = c->m_currentFloor;
  c->InitializeEnemyHeros(2);
  EXPECT_EQ(c->m_nCurrentWave, 3);
  EXPECT_EQ(c->m_currentFloor.Get(), c->m_stageFloors[0].Get());
  EXPECT_EQ(c->CurrentFloorPosition(), 36.0f);
  // Enemies are placed relative to the current floor, so the same spot comes out exactly 36
  // higher.
  EXPECT_EQ(c->m_objEnemyHeros[0]->transform().position().y, wave1 + 36.0f);
}

TEST(StageFloor, TintHidesAndShowsTheArtAndLeavesRenderersWithoutMaterials) {
  engine::Engine engine;
  GameObject* root = GameObject::Create("floor");
  GameObject* bare = GameObject::Create("bare", root);
  // A renderer without a material, added before the floor script, stands for parts of a floor that
  // the tint has to pass over.
  auto* empty = bare->AddComponent<engine::render::Renderer>();
  auto* floor = root->AddComponent<CStageFloorScript>();
  floor->SetStage("1a_0s_1", 0.0f);
  ASSERT_NE(floor->referencedTerrain.Get(), nullptr);
  // Switched off by hand first: if SetTint touched this renderer, the grey tint would switch it on
  // and the last check would fail.
  empty->SetEnabled(false);
  floor->SetTint(engine::Color::Clear());
  for (const auto& r : floor->m_renderers) {
    // A clear tint hides the art by disabling its renderers, not by drawing it with zero alpha.
    if (r.Get() != empty) {
      EXPECT_FALSE(r->enabled());
    }
  }
  EXPECT_FALSE(floor->referencedTerrain->enabled());
  const engine::Color grey{0.25f, 0.25f, 0.25f, 1.0f};
  floor->SetTint(grey);
  for (const auto& r : floor->m_renderers) {
    if (r.Get() == empty) continue;
    EXPECT_TRUE(r->enabled());
    EXPECT_EQ(r->material().color(), grey);
  }
  EXPECT_TRUE(floor->referencedTerrain->enabled());
  // The terrain takes its colour through materialTemplate, so it is checked apart from the
  // renderers in the loop.
  EXPECT_EQ(floor->referencedTerrain->materialTemplate->color(), grey);
  EXPECT_FALSE(empty->enabled());
}

TEST(StageFloor, GuildWarEmblemsFollowTheTint) {
  engine::Engine engine;
  GameObject* root = GameObject::Create("floor");
  GameObject::Create("ground", root)->AddComponent<engine::render::Renderer>()->material();
  auto* floor = root->AddComponent<CStageGuildWarFloorScript>();
  floor->i_spriteSymbol1 = GameObject::Create("s1", root)->AddComponent<engine::ui::Sprite>();
  floor->i_spriteSymbol2 = GameObject::Create("s2", root)->AddComponent<engine::ui::Sprite>();
  // The numbers go into the sprite names unchanged, 3 giving guild_ribbon_3. Both sprite fields
  // have to be assigned before this call.
  floor->SetSymbol(3, 12);
  EXPECT_EQ(floor->i_spriteSymbol1->spriteName(), "guild_ribbon_3");
  EXPECT_EQ(floor->i_spriteSymbol2->spriteName(), "guild_ribbon_12");
  floor->SetTint(engine::Color::Clear());
  EXPECT_FALSE(floor->i_spriteSymbol1->enabled());
  floor->SetTint(engine::Color::White());
  EXPECT_TRUE(floor->i_spriteSymbol2->enabled());
}

TEST(StageFloor, DoorsOpenExceptOnTheTower) {
  ControllerFixture f;
  CGameController* c = f.SetUp(controller_test::Stage({{"H1101_5"}}));
  CStageFloorScript* floor = c->m_currentFloor.Get();
  floor->OpenInDoor();
  EXPECT_FALSE(floor->i_objInDoor->activeSelf());
  EXPECT_TRUE(floor->i_objInDoorEffect->activeSelf());
  // InitDoor undoes the opening: the door is back and its effect is off, so the floor can be used
  // for another wave.
  floor->InitDoor();
  EXPECT_TRUE(floor->i_objInDoor->activeSelf());
  EXPECT_FALSE(floor->i_objInDoorEffect->activeSelf());
  // The type is changed after the floor was built, and OpenOutDoor still follows it, so the stage
  // is looked up when the door opens. On this type the effect plays but the door stays in place.
  CGameManager::Instance().m_currentStageInfo->nStageType = StageType::INFINITY_;
  floor->OpenOutDoor();
  EXPECT_TRUE(floor->i_objOutDoor->activeSelf());
  EXPECT_TRUE(floor->i_objOutDoorEffect->activeSelf());
}

}  // namespace
