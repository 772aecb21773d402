// The cell's marks and dims against its owner in the team pickers, the team screen, the maze,
// Sanc and guild-war lists and the training screen.
#include <functional>

#include "HeroCellFixture.h"
#include "engine/ui/Label.h"

using engine::GameObject;
using engine::Ref;
using heroes::CellRow;
using heroes::HeroButtonScript;

namespace herotest {
namespace {

using Mode = HeroButtonScript::ButtonMode;

TEST_F(HeroCellTest, StagePickerMarksLeaderDuplicatesCostAndHelper) {
  HeroInfo& leader = Hero(1, 100, 10);
  HeroInfo& second = Hero(2, 200, 20);
  HeroInfo& sameBase = Hero(3, 101, 10);
  HeroInfo& pricey = Hero(4, 300, 30, 31);
  HeroInfo& helperKin = Hero(5, 400, 40);
  owner_->team = {1, 2, 0, 0, 0};
  owner_->selectMode = true;
  owner_->cost = 50;  // 80 - 50 = 30 free
  owner_->helperBase = 40;
  struct Case {
    const HeroInfo* hero;
    const HeroInfo* selected;
    bool dim;
    std::string code;
    std::string use;
  };
  const Case cases[] = {
      {&leader, nullptr, true, "HERO_LEADER_RELEASE_ERROR", "IN_USE"},
      {&second, nullptr, false, "", "IN_USE"},
      {&second, &second, true, "", "IN_SELECTED"},
      {&sameBase, nullptr, true, "ALERT_TEAM_HERO_DUPLICATE", ""},
      // Replacing the hero of that base hero is allowed.
      {&sameBase, &leader, false, "", ""},
      {&pricey, nullptr, true, "ALERT_TEAM_COST_OVER", ""},
      // The selected hero's cost comes back.
      {&pricey, &second, false, "", ""},
      {&helperKin, nullptr, true, "ALERT_TEAM_HERO_DUPLICATE", ""},
  };
  for (const Case& c : cases) {
    owner_->selected = c.selected;
    cell_->SetButtonStageMode(Row(c.hero));
    SCOPED_TRACE(c.hero->nId);
    EXPECT_EQ(cell_->mode(), Mode::STAGE);
    EXPECT_EQ(cell_->isDim(), c.dim);
    EXPECT_EQ(cell_->dimCode(), c.code);
    EXPECT_EQ(cell_->useText(), c.use);
    EXPECT_FLOAT_EQ(cell_->dimAlpha(), c.dim ? 0.75f : 0.0f);
  }
  // Outside select mode the check mark stays and the label goes.
  owner_->selected = nullptr;
  cell_->SetButtonStageMode(Row(&second));
  owner_->selectMode = false;
  cell_->RefreshStageHeroData();
  EXPECT_TRUE(cell_->checkShown());
  EXPECT_EQ(cell_->useText(), "");
  EXPECT_FALSE(cell_->isDim());
}

TEST_F(HeroCellTest, DuplicateComesBeforeCostAndDefenceWarSkipsLeaderAndCost) {
  HeroInfo& leader = Hero(1, 100, 10);
  HeroInfo& both = Hero(2, 101, 10, 99);
  owner_->team = {1, 0, 0, 0, 0};
  owner_->selectMode = true;
  owner_->cost = 80;
  cell_->SetButtonStageMode(Row(&both));
  EXPECT_EQ(cell_->dimCode(), "ALERT_TEAM_HERO_DUPLICATE");
  cell_->SetButtonAWarMode(Row(&leader));
  EXPECT_FALSE(cell_->isDim());
  HeroInfo& costly = Hero(3, 300, 30, 99);
  cell_->SetButtonAWarMode(Row(&costly));
  EXPECT_FALSE(cell_->isDim());
}

TEST_F(HeroCellTest, ScansStopAtTheOwnersArrayAndSkipUnknownSlots) {
  HeroInfo& hero = Hero(1, 100, 10);
  // A short team, a slot the account lacks, a lent id nobody lends, a hero without a design row.
  MyHeroInfo noRow;
  noRow.nId = 9;
  noRow.nHeroId = 999;
  CUserData::Instance().userInfoData.heroList.Set(9, noRow);
  owner_->team = {77, -5, 9};
  owner_->selectMode = true;
  owner_->remind = 50;
  // Each scan through a call of its own: GCC 12 with the address checker loses `this` in a loop
  // over a braced list of member-function pointers.
  const std::function<void(HeroButtonScript&, const CellRow&)> scans[] = {
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonStageMode(r); },
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonEventArenaMode(r); },
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonMemoryMode(r); }};
  for (const auto& scan : scans) {
    scan(*cell_, Row(&hero));
    EXPECT_FALSE(cell_->isDim());
  }
}

TEST_F(HeroCellTest, ArenaBanAndRentals) {
  HeroInfo& hero = Hero(1, 100, 10);
  owner_->selectMode = true;
  owner_->remind = 50;
  CellRow banned = Row(&hero);
  banned.Add(true);
  // A banned hero is not to be picked in any of the three arenas.
  // Each through a call of its own, as the scans above (a braced list of member-function
  // pointers loses `this` under the address checker).
  const std::function<void(HeroButtonScript&, const CellRow&)> arenas[] = {
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonArenaMode(r); },
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonEventArenaMode(r); },
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonTestArenaMode(r); }};
  for (const auto& set : arenas) {
    set(*cell_, banned);
    EXPECT_EQ(cell_->useText(), "NO_USE");
    EXPECT_TRUE(cell_->isDim());
    EXPECT_FALSE(cell_->isSelectable());
  }

  hero.nSubStat3 = 2099010100;
  cell_->SetButtonArenaMode(Row(&hero));
  EXPECT_TRUE(cell_->rentShown());
  EXPECT_FALSE(cell_->isDim());
  hero.isRentTimeover = true;
  cell_->SetButtonArenaMode(Row(&hero));
  EXPECT_EQ(cell_->dimCode(), "ALERT_EXPIRE");
  EXPECT_EQ(cell_->useText(), "HERO_BUTTON_RENT_TIMEOVER");
}

TEST_F(HeroCellTest, RentalEndsAtTheCurrentHourStamp) {
  engine::WallClock::SetDeviceTime(1767225600.0);  // a fixed device time
  MyHeroInfo rented;
  rented.nSubStat3 = CUtils::GetDateStamp();
  EXPECT_TRUE(rented.IsRentTimeover());
  engine::WallClock::SetDeviceTime(1767225600.0 - 3600.0);
  EXPECT_FALSE(rented.IsRentTimeover());
}

TEST_F(HeroCellTest, GuildWarCostFloorAndCrossTeamSwap) {
  CUserData::Instance().userInfoData.nCost = 80;
  owner_->guildCost = 80;  // raised to the 100 floor
  owner_->totalCost = 70;
  owner_->selectMode = true;
  HeroInfo& fits = Hero(1, 100, 10, 30);
  HeroInfo& over = Hero(2, 200, 20, 31);
  cell_->SetButtonGuildWarMode(Row(&fits));
  EXPECT_FALSE(cell_->isDim());
  cell_->SetButtonGuildWarMode(Row(&over));
  EXPECT_EQ(cell_->dimCode(), "ALERT_TEAM_COST_OVER");

  // Team 1 holds a hero of base 50; team 2 is about to take the selected base-50 hero from team 1.
  HeroInfo& inTeam1 = Hero(11, 500, 50);
  HeroInfo& inTeam2 = Hero(16, 600, 60);
  HeroInfo& kin = Hero(17, 501, 50);
  owner_->list = {11, 0, 0, 0, 0, 16, 17, 0, 0, 0, 0, 0, 0, 0, 0};
  owner_->team = {11, 0, 0, 0, 0};
  owner_->selected = &inTeam1;
  cell_->SetButtonGuildWarMode(Row(&inTeam2));
  EXPECT_EQ(cell_->useText(), "IN_USE");
  EXPECT_EQ(cell_->dimCode(), "ALERT_TEAM_HERO_DUPLICATE");
  // The yellow mark stands over the hero's picture: a dark outline keeps it legible on a light one.
  engine::Transform* mark = cell_->gameObject().transform().Find("UseLabel");
  ASSERT_NE(mark, nullptr);
  const auto* use = mark->gameObject().GetComponent<engine::ui::Label>();
  ASSERT_NE(use, nullptr);
  EXPECT_EQ(use->effect(), engine::ui::Label::Effect::Outline);
  EXPECT_LT(use->effectColor().r + use->effectColor().g + use->effectColor().b, 0.3f);
  // Same base hero: the swap is allowed.
  cell_->SetButtonGuildWarMode(Row(&kin));
  EXPECT_NE(cell_->dimCode(), "ALERT_TEAM_HERO_DUPLICATE");
}

TEST_F(HeroCellTest, MazeRunRefusesTheBaseHeroOfASelectedTeamHeroAndSancAllowsIt) {
  HeroInfo& teamHero = Hero(1, 100, 10);
  HeroInfo& kin = Hero(2, 101, 10);
  owner_->team = {1, 0, 0, 0, 0};
  owner_->selected = &teamHero;
  CellRow maze = Row(&kin);
  maze.Add(std::int64_t{0});
  maze.Add(false);
  cell_->SetButtonMazeMode(maze);
  EXPECT_EQ(cell_->dimCode(), "ALERT_TEAM_HERO_DUPLICATE");
  cell_->SetButtonSancMode(Row(&kin));
  EXPECT_FALSE(cell_->isDim());
  // A Z hero of the Sanc team reads "NO_USE" and is dimmed.
  teamHero.nProperty = Properties::Z;
  owner_->selected = nullptr;
  cell_->SetButtonSancMode(Row(&teamHero));
  EXPECT_EQ(cell_->useText(), "NO_USE");
  EXPECT_TRUE(cell_->isDim());
  // A row without a hero shows the empty face, in each mode that can send one, with no label.
  const std::function<void(HeroButtonScript&, const CellRow&)> modes[] = {
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonSancMode(r); },
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonRaidMode(r); },
      [](HeroButtonScript& c, const CellRow& r) { c.SetButtonMazeMode(r); }};
  for (const auto& set : modes) {
    cell_->SetButtonSancMode(Row(&teamHero));
    set(*cell_, Row(nullptr));
    EXPECT_FALSE(cell_->bodyShown());
    EXPECT_EQ(cell_->useText(), "");
  }
}

TEST_F(HeroCellTest, TeamScreenSelectModeCostAndNonHeroCells) {
  HeroInfo& member = Hero(1, 100, 10, 5);
  HeroInfo& eight = Hero(2, 200, 20, 8);
  HeroInfo& nine = Hero(3, 300, 30, 9);
  owner_->team = {1, 0, 0, 0, 0};
  owner_->selectMode = true;
  owner_->cost = 3;
  owner_->selected = &member;
  auto team = [&](const HeroInfo* h) {
    CellRow r = Row(h);
    r.Add(std::int64_t{1});
    return r;
  };
  cell_->SetButtonTeamMode(team(&eight));
  EXPECT_FALSE(cell_->isDim());
  cell_->SetButtonTeamMode(team(&nine));
  EXPECT_EQ(cell_->dimCode(), "ALERT_TEAM_COST_OVER");
  cell_->SetButtonTeamMode(team(&member));
  EXPECT_TRUE(cell_->isDim());
  EXPECT_EQ(cell_->dimCode(), "");

  CellRow item{std::string("P25"), std::string(), ownerObj_, std::int64_t{2}, std::int64_t{4}};
  cell_->SetButtonTeamMode(item);
  EXPECT_EQ(cell_->mode(), Mode::ITEM_TEAM);
  EXPECT_TRUE(cell_->isDim());
  owner_->selectMode = false;
  cell_->RefreshTeamHeroData();
  EXPECT_FALSE(cell_->isDim());

  // Unknown rows and wrongly typed values leave the cell as it was.
  const CellRow bad[] = {
      CellRow(std::string("Q25"), std::string(), ownerObj_, std::int64_t{2}, std::int64_t{4}),
      CellRow(std::int64_t{25}, std::string(), ownerObj_, std::int64_t{2}),
      CellRow(&eight, std::string(), ownerObj_, std::string("1")),
      CellRow(&eight, std::string(), ownerObj_, std::int64_t{9}),
      {},
  };
  for (const CellRow& r : bad) {
    cell_->SetButtonTeamMode(r);
    EXPECT_EQ(cell_->mode(), Mode::ITEM_TEAM);
  }
}

TEST_F(HeroCellTest, TrainingCellMarks) {
  HeroInfo& six = Hero(1, 100, 10);
  six.nRarity = 6;
  auto training = [&](const HeroInfo* h, int status) {
    CellRow r = Row(h);
    r.Add(std::int64_t{1});
    r.Add(std::int64_t{status});
    return r;
  };
  owner_->roomLevel = 4;
  cell_->SetButtonTrainingMode(training(&six, 0));
  EXPECT_EQ(cell_->useText(), "NO_USE");
  EXPECT_TRUE(cell_->isDim());
  owner_->roomLevel = 5;
  cell_->SetButtonTrainingMode(training(&six, 1));
  EXPECT_EQ(cell_->useText(), "");
  EXPECT_FALSE(cell_->isDim());
  // A status other than enough material dims without a label.
  cell_->SetButtonTrainingMode(training(&six, 3));
  EXPECT_EQ(cell_->useText(), "");
  EXPECT_TRUE(cell_->isDim());

  HeroInfo& z = Hero(2, 200, 20);
  z.nProperty = Properties::Z;
  cell_->SetButtonTrainingMode(training(&z, 1));
  EXPECT_EQ(cell_->useText(), "NO_USE");  // a Z hero trains nothing
  EXPECT_TRUE(cell_->isDim());
  z.isTraining = true;
  cell_->SetButtonTrainingMode(training(&z, 0));
  EXPECT_EQ(cell_->useText(), "TRAINING_HERO");

  owner_->base = &six;
  cell_->SetButtonTrainingMode(training(&six, 1));
  EXPECT_EQ(cell_->useText(), "TRAINING_BASE");
  EXPECT_FALSE(cell_->isDim());
  EXPECT_FALSE(cell_->isSelectable());
  // Not enough material dims by half.
  owner_->roomLevel = 0;
  cell_->SetButtonTrainingMode(training(&six, 2));
  EXPECT_FLOAT_EQ(cell_->dimAlpha(), 0.5f);
}

TEST_F(HeroCellTest, TrainingCellsAtTheMaximumOfTheRoomsKind) {
  HeroInfo& hero = Hero(1, 100, 10);
  hero.nRarity = 5;
  owner_->roomLevel = 9;
  CGameManager::Instance().GameData().dicZLSetting.Set("MAX_PRIZM", 5);
  auto& design = **CGameManager::Instance().GameData().dicHeroDesc.Find(100);
  const struct {
    TrainingType kind;
    int fusion, skins, skill, evolvesInto;
    const char* label;
  } cases[] = {
      {TrainingType::FUSION, 5, 0, 1, 0, "MAX_FUSION_HERO"},
      {TrainingType::FUSION, 4, 0, 1, 0, ""},
      {TrainingType::LIMIT_BREAK, 0, 5, 1, 0, "MAX_LIMITBREAK_HERO"},
      {TrainingType::EVOLUTION, 0, 0, 1, 0, "MAX_EVOLUTION_HERO"},
      {TrainingType::EVOLUTION, 0, 0, 1, 101, ""},
      {TrainingType::SKILL, 0, 0, 20, 0, "MAX_LEVEL_HERO"},
      {TrainingType::SKILL, 0, 0, 19, 0, ""},
      {TrainingType::PRISM, 0, 5, 1, 0, "MAX_PRIZM_HERO"},
      {TrainingType::PRISM, 0, 4, 1, 0, ""},
      {TrainingType::UPGRADE, 9, 9, 20, 0, ""},
  };
  for (const auto& c : cases) {
    owner_->trainingKind = static_cast<int>(c.kind);
    hero.nFusionCount = c.fusion;
    hero.nSkinCount = c.skins;
    hero.nActiveSkillLevel = c.skill;
    design.nEvolutionTargetHero = c.evolvesInto;
    CellRow r = Row(&hero);
    r.Add(std::int64_t{1});
    r.Add(std::int64_t{1});
    cell_->SetButtonTrainingMode(r);
    EXPECT_EQ(cell_->useText(), c.label) << static_cast<int>(c.kind);
    EXPECT_EQ(cell_->isDim(), *c.label != '\0') << static_cast<int>(c.kind);
  }
}

}  // namespace
}  // namespace herotest
