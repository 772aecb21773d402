// The option-card combine popup: the chances, result levels and reset times its labels show,
// the auto pick, the held-card list's order and dimming, and its buttons by tap against the
// sandbox's scripted answers (count, combine, a refusal, an answer without its card).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/random/Random.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Finder.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellRow.h"
#include "inventory/optioncards/CardCombineUI.h"
#include "inventory/optioncards/CardUpgradeUI.h"
#include "inventory/optioncards/CombineSetup.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/OptionCardResultPage.h"
#include "net/CWWWConnect.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"
#include "support/sandbox/SandboxWorld.h"

namespace inventorytest {
namespace {

using inventory::CardCombineUI;

void Card(int id, int rarity, int level) {
  auto c = std::make_shared<OptionInfo>();
  c->nId = id;
  c->nRarity = rarity;
  c->nLevel = level;
  CGameManager::Instance().GameData().dicOptionData.Set(id, c);
}

void Price(const std::string& id, const std::string& price, int count = 0, int bonus = 0,
           const std::string& server = "") {
  auto row = std::make_shared<ItemPriceInfo>();
  row->strId = id;
  row->strPrice = price;
  row->nCount = count;
  row->nBonusCount = bonus;
  row->strServerCode = server;
  CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
}

bool CombineShown(const std::string& text) {
  const auto texts = engine::ui::VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// A page that records what it was asked to show; Next is the popup's unlock.
struct FakePage : lobby::IOptionCardResultPage {
  std::vector<int>* shown;
  std::function<void()> next;
  bool isShown = false;
  void SetCombineOptionCards(int id) override {
    shown->push_back(id);
    isShown = true;
  }
  void SetUpgradeOptionCards(int id) override {
    shown->push_back(-id);
    isShown = true;
  }
  bool IsShown() const override { return isShown; }
  void Hide() override { isShown = false; }
};

// The tables and the player's cards by hand; with the server, the sandbox answers from scripts.
class CombineTest : public ::testing::Test {
 protected:
  explicit CombineTest(bool withServer = false)
      : world_(withServer ? std::make_unique<testsupport::SandboxWorld>() : nullptr),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    if (world_) {
      EXPECT_TRUE(world_->Start()) << world_->server().error();
      world_->SignIn();
    }
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CSoundManager::Instance().LoadSound();
    lobby::SetOptionCardResultPageFactory([this](engine::GameObject&, std::function<void()> onNext) {
      auto page = std::make_unique<FakePage>();
      page->shown = &shownCards_;
      page->next = std::move(onNext);
      pages_.push_back(page.get());
      return page;
    });
    // Red 10107 and prism 40207 at rarity 2, the others at 3, all level 7.
    for (auto [id, rarity] : {std::pair{10107, 2}, {10207, 3}, {20107, 3}, {30107, 3}, {40107, 3}, {40207, 2}})
      Card(id, rarity, 7);
    Card(10108, 2, 8);
    Card(50107, 2, 7);
    Price("OPTION_COMBINE_COST_7", "C3500", 8, 10, "5");
    Price("OPTION_COMBINE_PRIZM_0", "0");
    Price("OPTION_COMBINE_PRIZM_1", "5");
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCoins = 100000;
    u.optionList.Clear();
    for (auto [id, n] : {std::pair{10107, 2}, {20107, 1}, {30107, 1}, {40107, 1}, {10108, 1}}) u.optionList.Set(id, n);
  }
  ~CombineTest() override {
    lobby::SetOptionCardResultPageFactory(nullptr);
    engine::WallClock::Reset();
  }

  // n frames of 1/60 s. With the sandbox, a frame with a request out waits for its answer
  // (the request queue's poll), so the frames hold the same game time however busy the machine.
  void Frames(int n) {
    if (!world_) {
      client_.Steps(n, 1.0 / 60.0);
      return;
    }
    world_->RunUntil(
        client_.engine(), [] { return false; }, n / 60.0);
  }
  // Frames until the condition holds. The limit counts only frames with nothing out to the
  // server: however long a loaded machine takes to answer, the wait is for the answer, and the
  // request queue's own time-out ends a lost one (it then holds the queue, which counts).
  bool Until(const std::function<bool()>& done, int idleFrames = 300) {
    int idle = 0;
    world_->RunUntil(
        client_.engine(),
        [&] {
          if (done()) return true;
          const CWWWConnect& net = CWWWConnect::Instance();
          idle = net.QueueSize() == 0 || net.IsHeld() ? idle + 1 : 0;
          return idle > idleFrames;
        },
        kGuardSeconds);
    return done();
  }
  static constexpr double kGuardSeconds = 600.0;  // a hung run ends here
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    Frames(2);
    return found;
  }
  bool Tap(const engine::GameObject* object) {
    const bool found = object && client_.Tap(*object);
    Frames(2);
    return found;
  }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path.find("combine") != std::string::npos) out.push_back(a.path + "?" + a.query);
    return out;
  }
  void Answer(const std::string& path, const std::string& body, int times = 0) {
    world_->server().ScriptReply(path, {.body = body, .times = times});
  }
  // Red, red, gold, blue and prism of level 7 into the five slots.
  static void Fill(CardCombineUI& p) {
    const char* cards[] = {"10107", "10107", "20107", "30107", "40107"};
    for (std::size_t i = 0; i < 5; ++i) {
      p.OnClickOptionCard(p.i_objOptionCardList[i]);
      p.ShowOptionCardSet(cards[i]);
    }
  }
  static engine::GameObject* Frame(const CardCombineUI& p, int slot) {
    return &p.i_objOptionCardList[static_cast<std::size_t>(slot)]->transform().Find("Frame")->gameObject();
  }
  // Taps the list cell showing that card text.
  bool TapCell(const CardCombineUI& p, const std::string& cardText) {
    const auto cards = p.listedCards();
    const auto at = std::find(cards.begin(), cards.end(), cardText);
    if (at == cards.end()) return false;
    return Tap(p.i_objOptionCardInvenGrid->ActiveCell(static_cast<int>(at - cards.begin())));
  }

  std::unique_ptr<testsupport::SandboxWorld> world_;  // outlives the engine
  testsupport::HeadlessClient client_;
  std::vector<int> shownCards_;
  std::vector<FakePage*> pages_;
};

class CombineServerTest : public CombineTest {
 protected:
  CombineServerTest() : CombineTest(true) {}
};

// The TEAM menu's option-card tab: its combine cell (kind 4) and upgrade cell (kind 6) open
// the two popups when tapped.
TEST_F(CombineTest, TheInventorysCombineAndUpgradeCellsOpenThePopups) {
  inventory::InstallCardCombine();
  engine::GameObject* layer = engine::GameObject::Create("CellLayer");
  engine::ui::UICamera* cam = layerui::MakeCamera(layer, 0.0f);
  ModalLayerRules::SetCameraToTop(cam);
  auto rows = std::make_shared<heroes::CellRowList>();
  for (int kind : {4, 6})
    rows->rows.push_back(heroes::CellRow{static_cast<const HeroInfo*>(nullptr), std::string(), &cam->gameObject(),
                                         std::int64_t{kind}});
  for (int k = 0; k < 2; ++k) {
    engine::GameObject* cell = heroes::HeroButtonScript::MakeListCell(cam->gameObject(), rows);
    cell->SetActive(true);
    cell->SendMessage("SetButtonTeamMode", engine::Value(k));
    Frames(2);
    ASSERT_TRUE(Tap(cell)) << k;
    Frames(4);
    EXPECT_TRUE(k == 0 ? CardCombineUI::IsVisible() : inventory::CardUpgradeUI::IsVisible()) << k;
    engine::GameObject::Destroy(cell);
    CardCombineUI::Instance().Hide();
    Frames(2);
  }
}

// Every other screen a hero cell opens goes on to the screens installed before.
TEST_F(CombineTest, TheCellsOtherScreensGoToTheScreensInstalledBefore) {
  inventory::InstallCardCombine();
  auto& n = LobbyHooks::Current().neighbours;
  lobby::IHeroCellScreens& screens = n.HeroCellScreens();
  HeroInfo hero;
  hero.nId = 7;
  HeroBaseInfo row;
  row.nHeroId = 101;
  const struct {
    std::function<void()> call;
    const char* recorded;
  } cases[] = {
      {[&] { screens.ShowCollectionHero(&row, nullptr, 3); }, "HeroDetailUI.ShowCollectionHero 101 3"},
      {[&] { screens.ShowStageMode(&hero, nullptr); }, "HeroDetailUI.ShowStageMode 7"},
      {[&] { screens.ItemShowMode(21, 2, true); }, "ItemDetailUI.ShowMode 21 2 piece"},
      {[&] { screens.ShowPieceDetail(nullptr, 671); }, "PieceSelectUI.ShowPieceDetail 671"},
      {[&] { screens.HideCard(); }, "HeroDetailUI.Hide"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.recorded);
    n.heroCellStandIn->calls.clear();
    c.call();
    EXPECT_EQ(n.heroCellStandIn->calls, std::vector<std::string>{c.recorded});
  }
}

TEST_F(CombineTest, TheChancesSplitTheRestOverTheNonPrismCards) {
  const struct {
    std::array<int, 5> cards;
    const char* server;
    const char* prism5;
    std::optional<std::array<float, 3>> rgb;
    int prism;
  } cases[] = {
      {{10107, 10207, 20107, 30107, 40107}, "5", "0", std::array{45.0f, 22.5f, 22.5f}, 10},
      {{40107, 40107, 40107, 40107, 40107}, "20", "20", std::array{20.0f, 20.0f, 20.0f}, 40},
      {{40107, 40107, 40107, 40107, 40107}, "60", "70", std::array{0.0f, 0.0f, 0.0f}, 100},
      {{10107, 10107, 10107, 10107, 50107}, "5", "0", std::nullopt, 0},
      {{10107, 10107, 10107, 10107, 0}, "5", "0", std::nullopt, 0},
  };
  for (const auto& c : cases) {
    Price("OPTION_COMBINE_COST_7", "C3500", 8, 10, c.server);
    Price("OPTION_COMBINE_PRIZM_5", c.prism5);
    const auto got = CardCombineUI::Chances(c.cards, 7);
    ASSERT_EQ(got.has_value(), c.rgb.has_value()) << c.cards[4];
    if (!got) continue;
    EXPECT_FLOAT_EQ(got->red, (*c.rgb)[0]);
    EXPECT_FLOAT_EQ(got->gold, (*c.rgb)[1]);
    EXPECT_FLOAT_EQ(got->blue, (*c.rgb)[2]);
    EXPECT_EQ(got->prism, c.prism);
  }
}

TEST_F(CombineTest, LevelsCostAndResetTimesReadAsTheRowsAndTheDeviceZoneSay) {
  Price("OPTION_COMBINE_COST_3", "C1500", 6, 8);
  Price("OPTION_COMBINE_COST_4", "C2000", 6, 6);
  EXPECT_EQ(CardCombineUI::LevelRangeText(3), "Lv.6 ~ 8");
  EXPECT_EQ(CardCombineUI::LevelRangeText(4), "Lv.6");
  EXPECT_EQ(CardCombineUI::LevelRangeText(19), "Lv.0");
  EXPECT_EQ(CardCombineUI::CostOf(3), 1500);
  EXPECT_EQ(CardCombineUI::CostOf(19), 0);
  engine::WallClock::SetZoneOffset(9 * 3600);
  const auto [first, second] = CardCombineUI::ResetTimes(engine::DateTime::FromCivil(2024, 3, 1, 12));
  EXPECT_EQ(first, "05:00");
  EXPECT_EQ(second, "17:00");
  engine::WallClock::SetZoneOffset(0);
  EXPECT_EQ(CardCombineUI::ResetTimes(engine::DateTime::FromCivil(2024, 3, 1, 12)).first, "08:00");
}

// Auto fill takes the lowest rarity over the cards it may pick: prism cards only when nothing
// else of the level is held, and a prism card of a lower rarity never leaves a slot empty.
TEST_F(CombineTest, AutoPickPrefersTheLowestNonPrismRarity) {
  Card(10301, 2, 3);
  Card(10302, 3, 3);
  Card(40301, 2, 3);
  Card(40302, 1, 3);
  Card(40303, 3, 3);
  const struct {
    std::vector<std::pair<int, int>> held;
    std::set<int> picks;
  } cases[] = {
      {{{10301, 1}, {10302, 1}, {40301, 1}}, {10301}},
      {{{40301, 1}, {40303, 1}}, {40301}},
      {{{10302, 1}, {40302, 1}}, {10302}},
      {{{10108, 3}}, {0}},
  };
  for (const auto& c : cases) {
    OrderedMap<int, int> held;
    for (auto [id, n] : c.held) held.Set(id, n);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(c.picks.contains(CardCombineUI::PickAuto(held, {}, 3))) << i;
  }
  OrderedMap<int, int> one;
  one.Set(10301, 1);
  EXPECT_EQ(CardCombineUI::PickAuto(one, {10301, 0, 0, 0, 0}, 3), 0) << "the one copy is placed already";
}

TEST_F(CombineTest, TheListPutsTheCombineLevelFirstAndDimsLevelsWithTooFewCards) {
  CardCombineUI& popup = CardCombineUI::Instance();
  popup.Show(nullptr);
  Frames(2);
  popup.OnClickOptionCard(popup.i_objOptionCardList[0]);
  // Six level-7 cards held, one level-8: the level-8 card sorts last (dimmed: fewer than five).
  auto cards = popup.listedCards();
  ASSERT_EQ(cards.size(), 5u);
  EXPECT_EQ(cards.back(), "10108_1");
  popup.ShowOptionCardSet("10107");
  popup.OnClickOptionCard(popup.i_objOptionCardList[1]);
  cards = popup.listedCards();
  EXPECT_NE(std::find(cards.begin(), cards.end(), "10107_1"), cards.end()) << "held twice, placed once";
  popup.ShowOptionCardSet("10107");
  popup.OnClickOptionCard(popup.i_objOptionCardList[2]);
  cards = popup.listedCards();
  EXPECT_EQ(std::count_if(cards.begin(), cards.end(), [](const std::string& t) { return t.rfind("10107_", 0) == 0; }),
            0);
  popup.Hide();
}

TEST_F(CombineTest, ResetEmptiesTheSlotsAndTheBackKeyClosesTheListThenThePopup) {
  CardCombineUI& popup = CardCombineUI::Instance();
  popup.Show(nullptr);
  Frames(2);
  Fill(popup);
  EXPECT_TRUE(CombineShown("45.0%"));
  ASSERT_TRUE(Tap("Reset"));
  EXPECT_EQ(popup.selectedCards(), (std::array<int, 5>{}));
  EXPECT_EQ(popup.combineLevel(), 0);
  EXPECT_FALSE(CombineShown("45.0%"));
  ASSERT_TRUE(Tap(Frame(popup, 2)));
  ASSERT_TRUE(popup.isListShown());
  ASSERT_TRUE(Tap("Close"));
  EXPECT_FALSE(popup.isListShown());
  ASSERT_TRUE(Tap(Frame(popup, 2)));
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(popup.isListShown());
  EXPECT_TRUE(CardCombineUI::IsVisible());
  client_.driver().BackKey();
  Frames(12);
  EXPECT_FALSE(CardCombineUI::IsVisible());
  popup.Show(nullptr);
  Frames(2);
  ASSERT_TRUE(Tap("X"));
  EXPECT_FALSE(CardCombineUI::IsVisible());
}

TEST_F(CombineServerTest, TheButtonsFillCombineAndHandTheCardToTheResultPage) {
  Answer("inven.get.combine.php", R"({"result":1,"combine_cnt":3,"max_count":10})");
  Answer("inven.combine.op.php",
         R"({"result":1,"combine_option":20108,"user_data":{"optionList":[{"OPTION_ID":20108,"OPTION_CNT":1}],)"
         R"("deleteOptionList":[10107,20107,30107,40107]}})",
         1);
  Card(20108, 3, 8);
  CardCombineUI& popup = CardCombineUI::Instance();
  inventory::InstallCardCombine();
  LobbyHooks::Current().neighbours.HeroCellScreens().CardCombineShow(nullptr);
  ASSERT_TRUE(Until([&] { return popup.combineCount() == 3; }));
  EXPECT_TRUE(CombineShown("Combine 3/10"));
  EXPECT_TRUE(Tap("Combine 3/10"));
  EXPECT_TRUE(CombineShown("Place five cards to combine.")) << "an empty slot refuses the combine";
  Frames(240);  // the toast goes

  ASSERT_TRUE(Tap(Frame(popup, 0)));
  ASSERT_TRUE(popup.isListShown());
  ASSERT_TRUE(TapCell(popup, "10107_2"));
  EXPECT_FALSE(popup.isListShown());
  EXPECT_TRUE(CombineShown("Lv.8 ~ 10"));
  EXPECT_TRUE(CombineShown("3500"));
  ASSERT_TRUE(Tap("Auto fill"));
  // Red rarity 2 first (the second 10107), then the rarity-3 gold and blue; the prism card
  // only once nothing else of the level is left.
  std::array<int, 5> placed = popup.selectedCards();
  std::sort(placed.begin(), placed.end());
  EXPECT_EQ(placed, (std::array<int, 5>{10107, 10107, 20107, 30107, 40107}));
  EXPECT_TRUE(CombineShown("45.0%"));
  EXPECT_TRUE(CombineShown("22.5%"));
  EXPECT_TRUE(CombineShown("10.0%"));

  ASSERT_TRUE(Tap("Combine 3/10"));
  ASSERT_TRUE(PopupUI::IsVisible());
  // The frames run only until the answer locks the popup: the effect's time starts there.
  ASSERT_TRUE(client_.Tap("OK", 0));
  ASSERT_TRUE(Until([&] { return popup.isLocked(); }));
  EXPECT_TRUE(shownCards_.empty()) << "the effect runs first";
  Frames(100);
  ASSERT_EQ(shownCards_, (std::vector<int>{20108}));
  std::string list;
  for (int id : popup.selectedCards()) list += (list.empty() ? "" : "|") + std::to_string(id);
  const auto sent = Sent();
  const std::string expected = "inven.combine.op.php?option_list=" + list + "&combine_cost=3500";
  EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const std::string& s) { return s.rfind(expected, 0) == 0; }))
      << expected;
  // Next unlocks: the slots are empty again.
  pages_.back()->next();
  EXPECT_FALSE(popup.isLocked());
  EXPECT_EQ(popup.selectedCards(), (std::array<int, 5>{}));
  popup.Hide();
}

TEST_F(CombineServerTest, ARefusalKeepsTheCardsAndAnAnswerWithoutACardUnlocksShowingNothing) {
  Answer("inven.get.combine.php", R"({"result":1,"combine_cnt":0,"max_count":10})");
  CardCombineUI& popup = CardCombineUI::Instance();
  popup.Show(nullptr);
  ASSERT_TRUE(Until([&] { return popup.i_labelButtonComb->text() == "Combine 0/10"; }));
  EXPECT_FALSE(popup.i_buttonComb->isEnabled()) << "no combines left";
  Fill(popup);
  const auto chosen = popup.selectedCards();
  Answer("inven.combine.op.php", R"({"result":2,"reason":"SERVERERROR_OPTION_COMBINE_COUNT"})", 1);
  popup.CombineCard();
  ASSERT_TRUE(Until([] { return CombineShown("No combines are left today."); }));
  EXPECT_EQ(popup.selectedCards(), chosen);
  EXPECT_FALSE(popup.isLocked());

  // Result 1 naming a card the account does not hold, then one without a card at all.
  for (const char* body : {R"({"result":1,"combine_option":30108})", R"({"result":1})"}) {
    Answer("inven.combine.op.php", body, 1);
    Fill(popup);
    const std::size_t before = world_->server().WorldArrivals().size();
    popup.CombineCard();
    ASSERT_TRUE(Until([&] { return popup.selectedCards() == std::array<int, 5>{}; })) << body;
    EXPECT_GT(world_->server().WorldArrivals().size(), before);
    Frames(100);
    EXPECT_FALSE(popup.isLocked()) << body;
    EXPECT_TRUE(shownCards_.empty()) << body;
  }
  popup.Hide();
}

}  // namespace
}  // namespace inventorytest
