// The cell in the option-card, combine, upgrade, potential, temple and piece-changer lists,
// and the team check mark and state texts of the training list.
#include "HeroCellFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "support/SampleTexts.h"

using engine::GameObject;
using heroes::CellRow;
using heroes::HeroButtonScript;

namespace herotest {
namespace {

using Mode = HeroButtonScript::ButtonMode;

class HeroCellListTest : public HeroCellTest {
 protected:
  // A card of the option table.
  void Card(int id, int rarity, int level) {
    auto row = std::make_shared<OptionInfo>();
    row->nId = id;
    row->nRarity = rarity;
    row->nLevel = level;
    CGameManager::Instance().GameData().dicOptionData.Set(id, row);
  }
};

// The owner of the card lists: records the card ids it is handed.
class CardOwner : public engine::Component {
  ENGINE_COMPONENT(CardOwner, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CardOwner>& b) { b.Method("ShowOptionCardSet", &CardOwner::Set); }
  std::vector<std::string> cards;
  void Set(const engine::Value& v) { cards.push_back(v.AsText()); }
};

TEST_F(HeroCellListTest, OptionCardCodesGiveTheCardIdCountAndStars) {
  Card(30105, 4, 22);
  auto* owner = GameObject::Create("CardList")->AddComponent<CardOwner>();
  HeroInfo& wearer = Hero(1, 100, 10);
  cell_->SetButtonOptionCardMode(CellRow("30105_3", &wearer, &owner->gameObject()));
  EXPECT_EQ(cell_->mode(), Mode::OPTION_SET);
  EXPECT_EQ(cell_->optionCardId(), "30105");
  EXPECT_EQ(cell_->itemCount(), 3);
  EXPECT_EQ(cell_->optionCountText(), "x3");
  EXPECT_EQ(cell_->hero(), nullptr) << "the row's hero is only read for the ban test";
  const std::string r = "team_thumb_star_red", g = "team_thumb_star_gold";
  EXPECT_EQ(cell_->optionStars(), (std::vector<std::string>{r, r, g, g}));
  EXPECT_FALSE(cell_->isDim());
  cell_->ShortTouch();
  EXPECT_EQ(owner->cards, (std::vector<std::string>{"30105"}));

  // A card the hero cannot wear: dimmed with "NO_USE", and a tap does nothing.
  Card(19001, 3, 1);
  cell_->SetButtonOptionCardMode(CellRow("19001_1", &wearer, &owner->gameObject()));
  EXPECT_TRUE(cell_->isDim());
  EXPECT_EQ(cell_->optionDescText(), "NO_USE");
  EXPECT_TRUE(cell_->dimCode().empty()) << "no toast for a card cell";
  cell_->ShortTouch();
  EXPECT_EQ(owner->cards.size(), 1u);
  // The next card of the list is drawn undimmed with an empty text again.
  cell_->SetButtonOptionCardMode(CellRow("30105_3", &wearer, &owner->gameObject()));
  EXPECT_FALSE(cell_->isDim());
  EXPECT_EQ(cell_->optionDescText(), "");
}

TEST_F(HeroCellListTest, CombineDimsOtherLevelsAndCardsOwnedTooFewUpgradeNever) {
  Card(30101, 3, 3);
  Card(30102, 3, 5);
  const struct {
    const char* code;
    int placedLevel;
    bool levelMatch, forceDim, dim;
  } cases[] = {
      {"30101_2", 3, true, false, false},   // the placed cards' level
      {"30102_2", 3, true, false, true},    // another level while a slot holds a card
      {"30102_2", 3, false, false, false},  // no slot holds a card yet
      {"30102_2", 0, true, false, false},   // nothing placed: no level test
      {"30101_2", 3, true, true, true},     // fewer than five of its level owned
      {"30101_2", 0, false, true, true},
  };
  for (const auto& c : cases) {
    cell_->SetButtonOptionCombMode(CellRow(c.code, ownerObj_, c.placedLevel, c.levelMatch, c.forceDim));
    EXPECT_EQ(cell_->isDim(), c.dim) << c.code << " placed " << c.placedLevel << " match " << c.levelMatch;
    EXPECT_EQ(cell_->mode(), Mode::OPTION_SET_COMBINE);
  }
  cell_->SetButtonOptionUpgradeMode(CellRow("30102_1", ownerObj_));
  EXPECT_FALSE(cell_->isDim());
  EXPECT_EQ(cell_->mode(), Mode::OPTION_SET_UPGRADE);
  // Its long touch opens the card's detail.
  cell_->LongTouch();
  EXPECT_EQ(Screens().back(), "ItemDetailUI.ShowCardInfo 30102 1");
}

TEST_F(HeroCellListTest, TempleDimsBelowThePriceAndStillOpensTheCard) {
  HeroInfo& top = Hero(1, 101, 10);
  HeroInfo& other = Hero(2, 102, 11);
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(101))->nMileage = 300;
  (*CGameManager::Instance().GameData().dicHeroDesc.Find(102))->nMileage = 300;
  CGameManager::Instance().GameData().dicGachaHeroData.Set(0,
                                                           {"0", "0", "0", "101", "103", "104", "105", "106", "107"});
  auto& items = CUserData::Instance().userInfoData.itemList;
  const struct {
    int points;
    bool dim;
  } cases[] = {{300, false}, {299, true}, {301, false}};
  for (const auto& c : cases) {
    items.Set("P25", c.points);
    cell_->SetButtonTempleMode(Row(&other));
    EXPECT_EQ(cell_->isDim(), c.dim) << c.points << " points";
  }
  EXPECT_EQ(cell_->transform().localScale().x, 0.85f);
  EXPECT_EQ(cell_->useText(), "");
  cell_->SetButtonTempleMode(Row(&top));
  EXPECT_EQ(cell_->useText(), "TOP_HERO");
  items.Set("P25", 0);
  cell_->SetButtonTempleMode(Row(&top));
  ASSERT_TRUE(cell_->isDim());
  cell_->ShortTouch();
  EXPECT_EQ(Screens().back(), "HeroDetailUI.ShowTempleHero 1");
  // No hero: the empty face.
  cell_->SetButtonTempleMode(Row(nullptr));
  EXPECT_FALSE(cell_->bodyShown());
  EXPECT_EQ(cell_->hero(), nullptr);
}

TEST_F(HeroCellListTest, PotentialDotAndPieceChanger) {
  HeroInfo& hero = Hero(1, 100, 10);
  hero.nSubStat1 = 5;  // the last potential step
  cell_->SetButtonPotentialMode(Row(&hero));
  EXPECT_EQ(cell_->mode(), Mode::POTENTIAL);
  EXPECT_TRUE(cell_->isSelectable());
  EXPECT_FALSE(cell_->dotShown());
  EXPECT_FALSE(cell_->rentShown());
  cell_->ShortTouch();
  EXPECT_EQ(Screens().back(), "HeroDetailUI.ShowPortentailMode 1");

  const struct {
    int count;
    bool dim;
    const char* text;
  } cases[] = {{10, false, "x10"}, {1, false, "x1"}, {0, true, ""}};
  for (const auto& c : cases) {
    Screens().clear();
    cell_->SetButtonPieceSelectMode(CellRow(10, "", ownerObj_, c.count));
    EXPECT_EQ(cell_->isDim(), c.dim) << c.count;
    EXPECT_EQ(cell_->optionCountText(), c.text);
    cell_->ShortTouch();
    cell_->LongTouch();
    EXPECT_EQ(Screens().size(), c.dim ? 0u : 2u);
    if (!c.dim) {
      EXPECT_EQ(Screens().front(), "PieceSelectUI.ShowPieceDetail 10");
    }
  }
  EXPECT_EQ(cell_->transform().localScale().x, 0.75f);
}

TEST_F(HeroCellListTest, TrainingCellsCheckTheAccountsNormalPvpAndDefenceWarTeams) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nHeroTeamList_3 = {0, 11, 0, 0, 0};
  u.nHeroPVPTeamList_2 = {0, 0, 0, 0, 0, 12};
  u.nHeroAWarTeamList[14] = 13;
  u.nHeroSancTeamList = {14, 0, 0, 0, 0};
  u.nHeroGuildWarTeamList = {15, 0, 0, 0, 0};
  owner_->roomLevel = 9;
  const struct {
    int id;
    bool checked;
  } cases[] = {{11, true}, {12, true}, {13, true}, {14, false}, {15, false}, {16, false}};
  for (const auto& c : cases) {
    HeroInfo& hero = Hero(c.id, 200 + c.id, 200 + c.id);
    cell_->SetButtonTrainingMode(CellRow(&hero, "LEVEL", ownerObj_, 1, 1));
    EXPECT_EQ(cell_->checkShown(), c.checked) << c.id;
    EXPECT_FALSE(cell_->isDim()) << "the mark neither dims";
    EXPECT_EQ(cell_->useText(), "") << "nor writes the label";
  }
}

// A hero a training kind no longer takes says so on its cell in the player's words, inside the
// cell: the longest of them ("Max limit break") takes two lines over the picture.
TEST_F(HeroCellListTest, TrainingStateTextsFitTheCell) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  CGameManager::Instance().GameData().dicZLSetting.Set("MAX_PRIZM", 3);
  owner_->roomLevel = 9;
  HeroInfo& hero = Hero(21, 321, 321);
  hero.nFusionCount = 3;
  hero.nSkinCount = 3;
  const struct {
    TrainingType kind;
    const char* key;
  } cases[] = {{TrainingType::LIMIT_BREAK, "MAX_LIMITBREAK_HERO"},
               {TrainingType::FUSION, "MAX_FUSION_HERO"},
               {TrainingType::EVOLUTION, "MAX_EVOLUTION_HERO"},
               {TrainingType::PRISM, "MAX_PRIZM_HERO"}};
  engine::ui::Label* label = cellObj_->transform().Find("UseLabel")->gameObject().GetComponent<engine::ui::Label>();
  ASSERT_TRUE(label);
  for (const auto& c : cases) {
    owner_->trainingKind = static_cast<int>(c.kind);
    cell_->SetButtonTrainingMode(CellRow(&hero, "LEVEL", ownerObj_, 1, 1));
    ASSERT_EQ(cell_->useText(), c.key);
    EXPECT_EQ(label->text(), engine::ui::Localization::Get(c.key));
    EXPECT_FALSE(label->overflowsBox()) << label->text();
  }
}

}  // namespace
}  // namespace herotest
