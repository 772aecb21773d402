// The hero draw's result page: the reveal's holds (0.5 s a hero, 2 s with a skin, a new hero
// until its card closes), the skip at ten times the speed that never passes a new hero, the
// time scale back at 1 whoever closes the popup, exit and retry through taps, the buttons by
// the summon screen behind the receiver, and a draw of more than ten.
#include "ResultPopupFixture.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gacha/GachaSetup.h"
#include "gacha/results/GachaOpResult.h"
#include "gacha/results/GachaTessarResult.h"
#include "heroes/pieces/GetInfoNavigator.h"
#include "support/LogCapture.h"

namespace gachatest {
namespace {

class ResultPage : public ResultPopupTest {
 protected:
  bool Shows(const char* name) {
    engine::GameObject* o = Find(name);
    return o && o->activeInHierarchy();
  }
  engine::GameObject* Find(const char* name) {
    std::function<engine::GameObject*(engine::Transform&)> walk = [&](engine::Transform& t) -> engine::GameObject* {
      if (t.gameObject().name() == name) return &t.gameObject();
      for (std::size_t i = 0; i < t.childCount(); ++i)
        if (auto* g = walk(*t.GetChild(i))) return g;
      return nullptr;
    };
    return walk(Page().transform());
  }
  void SummonScreenAt(int gachaIndex, int salePrice = 0) {
    gacha::GachaResultDetail::SummonScreen() =
        [this, gachaIndex, salePrice](engine::GameObject* r) -> std::optional<gacha::SummonScreenInfo> {
      if (r != receiverObject_) return std::nullopt;
      return gacha::SummonScreenInfo{gachaIndex, salePrice};
    };
  }
};

TEST_F(ResultPage, EachHeroHoldsHalfASecondOrTwoWithASkin) {
  const struct {
    std::vector<int> skins;
    double reveal;  // from the page's start to its end
  } cases[] = {
      {{0, 0}, 0.5 + 1.0 + 0.5 + 0.5},
      {{0, 1}, 0.5 + 1.0 + 0.5 + 2.0},
  };
  for (const auto& c : cases) {
    std::vector<HeroInfo> heroes;
    for (std::size_t i = 0; i < c.skins.size(); ++i) heroes.push_back(Hero(10 + static_cast<int>(i), 3, c.skins[i]));
    Show(heroes);
    ToResultPage();
    const double took = Until([&] { return Page().isEnd(); });
    EXPECT_NEAR(took, c.reveal, 0.1) << c.skins[1];
    Popup().Hide();
  }
}

TEST_F(ResultPage, ANewHeroWaitsForItsCardAndSkipNeverPassesIt) {
  Show({Hero(10), Hero(20, 3, 0, true), Hero(30)});
  ToResultPage();
  // The skip, asked by a tap anywhere on the page, runs the reveal at ten times.
  Seconds(1.6);
  ASSERT_TRUE(client_.Tap("Catcher"));
  EXPECT_TRUE(Page().isSkip());
  EXPECT_EQ(engine::Time::timeScale(), 10.0f);
  // The new hero stops it and holds until its card closes.
  ASSERT_GE(Until([&] { return !CardCalls().empty(); }, 10.0), 0.0);
  EXPECT_EQ(CardCalls(), std::vector<std::string>{"HeroDetailUI.ShowGachaResult 200 GachaNext"});
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // Its cell wears the new mark; the first hero's does not.
  EXPECT_TRUE(Page().cells()[1]->i_objNew->activeSelf());
  EXPECT_FALSE(Page().cells()[0]->i_objNew->activeSelf());
  EXPECT_FALSE(CGameManager::Instance().GameData().dicHeroDesc.Find(20)->get()->isNew);
  Page().OnClickNext();  // refused during the hold
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  Seconds(20.0);
  EXPECT_FALSE(Page().isEnd());
  Page().gameObject().SendMessage("GachaNext");
  // The next hero takes the skip up again.
  ASSERT_GE(Until([&] { return engine::Time::timeScale() == 10.0f; }, 2.0), 0.0);
  ASSERT_GE(Until([&] { return Page().isEnd(); }, 5.0), 0.0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ResultPage, AnOutsideHideInTheMiddleOfASkipLeavesTheGameAtItsOwnSpeed) {
  gacha::InstallGacha();
  const std::vector<std::function<void()>> outside = {
      [&] { Popup().Hide(); },
      // The item detail's and the hero card's jumps to another screen.
      [] { heroes::GetInfoScreens::Current().hideGachaPopup(); },
      [&] { Page().gameObject().SetActive(false); },
  };
  for (const auto& hide : outside) {
    Show(Heroes({10, 20, 30, 40}));
    ToResultPage();
    Seconds(1.6);
    Page().OnClickNext();
    ASSERT_EQ(engine::Time::timeScale(), 10.0f);
    hide();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    client_.Steps(30, kFrame);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Popup().Hide();
  }
}

TEST_F(ResultPage, ExitWorksOnlyAfterTheRevealAndClosesThePopup) {
  Show(Heroes({10, 20}));
  ToResultPage();
  EXPECT_TRUE(Shows("ExitGroup"));
  EXPECT_FALSE(Shows("RetryGroup"));
  Page().OnClickExit();  // before the end: nothing
  EXPECT_TRUE(gacha::GachaPopupUI::IsVisible());
  ASSERT_GE(Until([&] { return Page().isEnd(); }), 0.0);
  Seconds(0.3);  // the exit fades in
  ASSERT_TRUE(client_.Tap("Exit"));
  EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"FinishedGacha"});
  // Cells open their hero's card once the reveal ended.
  Show(Heroes({10, 20}), {"J101_3"});
  ToResultPage();
  ASSERT_GE(Until([&] { return Page().isEnd(); }), 0.0);
  CardCalls().clear();
  ASSERT_TRUE(client_.Tap(Page().cells()[1]->gameObject()));
  ASSERT_TRUE(client_.Tap(Page().cells()[2]->gameObject()));
  EXPECT_EQ(CardCalls(),
            (std::vector<std::string>{"HeroDetailUI.ShowMode 200 mine", "ItemDetailUI.ShowMode 101 3 piece"}));
}

TEST_F(ResultPage, RetryShowsForThePremiumDrawsOfTheSummonScreenWithItsPrice) {
  auto price = std::make_shared<ItemPriceInfo>();
  price->strPrice = "G3000";
  CGameManager::Instance().GameData().dicItemPriceData.Set("GACHA_P10", price);
  CUserData::Instance().userInfoData.nGems = 5000;
  const struct {
    int index;
    int sale;
    bool retry;
    const char* price;
    const char* off;  // nullptr: no sale mark
  } cases[] = {
      {2, 0, true, "x3000", nullptr},    {2, 2400, true, "x2400", "20%"}, {150, 0, true, "x3000", nullptr},
      {116, 0, false, nullptr, nullptr}, {4, 0, false, nullptr, nullptr},
  };
  for (const auto& c : cases) {
    SummonScreenAt(c.index, c.sale);
    Show(Heroes({10, 20}));
    ToResultPage();
    EXPECT_EQ(Shows("RetryGroup"), c.retry) << c.index;
    EXPECT_EQ(Shows("ExitGroup"), !c.retry) << c.index;
    if (c.price) {
      EXPECT_EQ(Page().i_labelGachaPrice->text(), c.price) << c.index;
    }
    EXPECT_EQ(Shows("Sale"), c.off != nullptr) << c.index;
    if (c.off) {
      EXPECT_EQ(Page().i_labelSale->text(), c.off);
    }
    Popup().Hide();
  }
  // Without the summon screen behind the receiver: exit only.
  gacha::GachaResultDetail::SummonScreen() = nullptr;
  Show(Heroes({10, 20}));
  ToResultPage();
  EXPECT_FALSE(Shows("RetryGroup"));
  EXPECT_TRUE(Shows("ExitGroup"));
  Popup().Hide();
  // The retry asks before it spends, then calls the summon screen's draw by name.
  SummonScreenAt(2, 2400);
  Show(Heroes({10, 20}));
  ToResultPage();
  ASSERT_GE(Until([&] { return Page().isEnd(); }), 0.0);
  receiver_->calls.clear();
  Seconds(0.3);
  ASSERT_TRUE(client_.Tap("Retry"));
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_TRUE(receiver_->calls.empty());
  Page().gameObject().SendMessage("ProcessRetry");
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"DoProcessGacha"});
  EXPECT_TRUE(PageShows());
}

// A hero cell's stars: blue for the fusions past the rarity, red for the other fusions, gold up
// to the rarity, clear up to the evolution limit, none past it.
TEST_F(ResultPage, AHeroCellsStarsFollowFusionRarityAndTheEvolutionLimit) {
  const struct {
    int rarity, fusion, limit;
    std::vector<std::string> stars;  // "" : not drawn
  } cases[] = {
      {3, 5, 6, {"blue", "blue", "red", "red", "red", "clear", ""}},
      {4, 5, 6, {"blue", "red", "red", "red", "red", "clear", ""}},
      {5, 5, 6, {"red", "red", "red", "red", "red", "clear", ""}},
      {4, 0, 5, {"gold", "gold", "gold", "gold", "clear", "", ""}},
  };
  engine::GameObject* root = engine::GameObject::Create("Cells");
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rarity << " " << c.fusion << " " << c.limit);
    gacha::GachaTessarResult* cell = gacha::GachaTessarResult::Create(*root, 0);
    HeroInfo h;
    h.nHeroId = 101;
    h.nRarity = c.rarity;
    h.nFusionCount = c.fusion;
    h.nMaxEvolutionRarirty = c.limit;
    cell->SetHeroTessar(h);
    cell->Show(false);
    Seconds(0.1);
    for (int i = 0; i < gacha::GachaTessarResult::kStarSlots; ++i) {
      engine::ui::Sprite* star = cell->i_spriteRarity[static_cast<std::size_t>(i)];
      const std::string& want = c.stars[static_cast<std::size_t>(i)];
      EXPECT_EQ(star->enabled(), !want.empty()) << i;
      if (!want.empty()) {
        EXPECT_EQ(star->spriteName(), "team_thumb_star_" + want) << i;
      }
    }
  }
  engine::GameObject::Destroy(root);
}

TEST_F(ResultPage, APieceCellLiftsItsCapAndShowsItsMarkOnlyWhenShown) {
  engine::GameObject* root = engine::GameObject::Create("Cells");
  gacha::GachaTessarResult* cell = gacha::GachaTessarResult::Create(*root, 0);
  cell->SetPiece("J101_2");
  EXPECT_FALSE(cell->i_objSuccess->activeSelf());
  EXPECT_TRUE(cell->i_objPieceHideCap->activeSelf());
  cell->Show(false);
  EXPECT_TRUE(cell->i_objSuccess->activeSelf());
  EXPECT_FALSE(cell->i_objPieceHideCap->activeSelf());
  engine::GameObject::Destroy(root);
}

TEST_F(ResultPage, AnOptionCellSetAgainHidesTheMarkOfItsLastShow) {
  engine::GameObject* root = engine::GameObject::Create("Cells");
  gacha::GachaOpResult* cell = gacha::GachaOpResult::Create(*root, 0);
  for (int round = 0; round < 2; ++round) {
    cell->SetOption(1001 + round);
    EXPECT_FALSE(cell->i_objSuccess->activeSelf()) << round;
    EXPECT_FALSE(cell->isOpen()) << round;
    cell->Show();
    Seconds(0.1);
    EXPECT_TRUE(cell->i_objSuccess->activeSelf()) << round;
    EXPECT_TRUE(cell->isOpen()) << round;
  }
  engine::GameObject::Destroy(root);
}

TEST_F(ResultPage, ADrawOfMoreThanTenShowsTheFirstTenAndLogsTheRest) {
  testsupport::LogCapture log;
  std::vector<HeroInfo> heroes;
  for (int i = 0; i < 10; ++i) heroes.push_back(Hero(10 + i));
  Show(heroes, {"J101_2", "J102_1"});
  ToResultPage();
  ASSERT_GE(Until([&] { return Page().isEnd(); }), 0.0);
  int shown = 0;
  for (auto* cell : Page().cells()) shown += cell->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(shown, 10);
  EXPECT_TRUE(Page().cells()[9]->isHero());
  EXPECT_TRUE(log.Has("10 heroes and 2 pieces drawn"));
}

}  // namespace
}  // namespace gachatest
