// The narrow cells of the result screens: the installed maker makes them (none without one), the maze cell dims at no
// HP, the guild-war cell's dead look, the quest cell's completion effect, and the memory story player behind
// MemoryStoryPlayer::Current.
#include <gtest/gtest.h>

#include "battle/hud/results/GuildWarHeroThumbScript.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/MemoryQuestButton.h"
#include "battle/hud/results/MemoryStoryPlayer.h"
#include "engine/ui/Sprite.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/MemoryStoryPlayerStandIn.h"
#include "support/battle/ResultCellStandIns.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

// A hero screen's own cell, as a later subsystem installs it.
class OwnCell : public engine::Component, public MazeHeroThumbScript {
  ENGINE_COMPONENT(OwnCell, engine::Component)
 public:
  // Nothing is registered here, because the cell is built in code and holds no fields of its own.
  static void Bind(engine::ClassBinder<OwnCell>&) {}
  void SetAce() override {}
  void SetBlank() override {}
  void SetHeroThumb(const HeroInfo&) override {}
  void SetHP(float) override {}
  // Hands back the object the component was added to, so the parent check in the first test sees
  // the object the maker created.
  engine::GameObject& CellObject() override { return gameObject(); }
};

TEST(ResultCells, TheInstalledMakerMakesTheCellAndNoneWithoutOne) {
  ControllerFixture f;
  GameObject* parent = GameObject::Create("Parent");
  // One maker serves both kinds of cell: it returns the maze type, which HeroThumbScript::Create
  // passes on as the plainer base. That is why clearing it below empties both Create calls.
  HeroThumbScript::SetMaker([](GameObject& p, const std::string& name) -> MazeHeroThumbScript* {
    GameObject* o = GameObject::Create(name, &p);
    return o->AddComponent<OwnCell>();
  });
  HeroThumbScript* own = HeroThumbScript::Create(*parent, "Cell");
  EXPECT_NE(dynamic_cast<OwnCell*>(own), nullptr);
  EXPECT_EQ(own->CellObject().transform().parent(), &parent->transform());
  // The maker is shared through the class and would outlast this test, so clearing it also keeps
  // OwnCell from reaching later ones.
  HeroThumbScript::SetMaker(nullptr);
  EXPECT_EQ(HeroThumbScript::Create(*parent, "Cell"), nullptr);
  EXPECT_EQ(MazeHeroThumbScript::Create(*parent, "Maze"), nullptr);
}

TEST(ResultCells, StandInsShowWhatTheScreensAskFor) {
  ControllerFixture f;
  GameObject* parent = GameObject::Create("Parent");
  auto* maze = dynamic_cast<HeroThumbStandIn*>(MazeHeroThumbScript::Create(*parent, "Maze"));
  ASSERT_NE(maze, nullptr);
  maze->SetHeroThumb(controller_test::TeamHero(201));
  maze->SetAce();
  EXPECT_TRUE(maze->i_objAce->activeSelf());
  // The order matters. 0 and -0.5 both dim to 0.3, so the rule covers values below zero too, and
  // 0.25 coming last shows that the dimming is undone.
  for (auto [hp, alpha] : {std::pair{0.0f, 0.3f}, std::pair{-0.5f, 0.3f}, std::pair{0.25f, 1.0f}}) {
    maze->SetHP(hp);
    EXPECT_FLOAT_EQ(maze->i_objBody->GetComponent<engine::ui::Sprite>()->alpha(), alpha) << hp;
  }
  // The ace mark is still on from SetAce, so blanking has to switch it off along with the body.
  maze->SetBlank();
  EXPECT_FALSE(maze->i_objBody->activeSelf());
  EXPECT_FALSE(maze->i_objAce->activeSelf());
  EXPECT_EQ(maze->calls, (std::vector<std::string>{"SetHeroThumb 201", "SetAce", "SetHP 0.00", "SetHP -0.50",
                                                   "SetHP 0.25", "SetBlank"}));

  auto* guild = dynamic_cast<GuildWarHeroThumbStandIn*>(GuildWarHeroThumbScript::Create(*parent, "Guild"));
  ASSERT_NE(guild, nullptr);
  guild->SetHeroThumb(controller_test::TeamHero(202));
  // False means dead: the background fades to 0.4 and the mark appears, which gives SetBlank
  // something to clear.
  guild->SetStatus(false);
  EXPECT_FLOAT_EQ(guild->i_spriteBG->alpha(), 0.4f);
  EXPECT_TRUE(guild->i_objDie->activeSelf());
  guild->SetBlank();
  EXPECT_FALSE(guild->i_objDie->activeSelf());
  EXPECT_EQ(guild->i_spriteGuide->spriteName(), "team_thumb_none");

  auto* quest = dynamic_cast<MemoryQuestButtonStandIn*>(MemoryQuestButton::Create(*parent, "Quest"));
  ASSERT_NE(quest, nullptr);
  StageQuest q;
  q.nStatus = 2;
  quest->SetQuest(q);
  EXPECT_TRUE(quest->i_objComplete->activeSelf());
  // The same button is reused after status 2, so the effect must be switched off again, not merely
  // left unlit.
  q.nStatus = 1;
  quest->SetQuest(q);
  EXPECT_FALSE(quest->i_objComplete->activeSelf());

  MemoryStoryPlayerStandIn player;
  // Current keeps a pointer to this local player, so it must be reset before the test returns or
  // it would dangle.
  MemoryStoryPlayer::SetCurrent(&player);
  MemoryStoryPlayer::Current()->Show(101);
  EXPECT_EQ(player.m_listShown, std::vector<int>{101});
  MemoryStoryPlayer::SetCurrent(nullptr);
  EXPECT_EQ(MemoryStoryPlayer::Current(), nullptr);
}

}  // namespace
