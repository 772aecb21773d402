// The option-card result page: draw mode's slide-in, skip and taps (a skip refused while the
// cards slide in, a tapped card left to its own turn), a draw of fewer cards than slots that
// still reaches its end buttons, the retry by the shop menu with its locks and the coin draws
// that run out, the world notices of cards of level 20 and up by mode, the combine and upgrade
// page the inventory's popups make, and the game back at speed 1 whenever the page goes.
#include <memory>

#include "ResultPopupFixture.h"
#include "WorldCommands.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/tables/OptionInfo.h"
#include "engine/ui/Label.h"
#include "gacha/GachaSetup.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "lobby/neighbours/OptionCardResultPage.h"
#include "lobby/neighbours/OptionCardShop.h"
#include "support/sandbox/SandboxWorld.h"

namespace gachatest {
namespace {

// The shop menu as the page sees it: records the draws asked and counts the coin draws down.
class FakeShop : public lobby::IOptionCardShop {
 public:
  explicit FakeShop(int remain) : remain_(remain) {}
  void OnClickOptionCardNormal(engine::GameObject*) override { calls.push_back("normal"); }
  void OnClickOptionCardPremium(engine::GameObject*) override { calls.push_back("premium"); }
  void OnClickOptionCardPrism(engine::GameObject*) override { calls.push_back("prism"); }
  void HandlePurchaceCoinGacha() override { --remain_; }
  int RemainCount() const override { return remain_; }
  std::vector<std::string> calls;

 private:
  int remain_;
};

class OptionCardPage : public ResultPopupTest {
 protected:
  OptionCardPage() {
    for (int id : {12319, 12320, 22320, 32321, 42320}) Card(id);
    ItemPriceInfo row;
    for (auto [key, price] : {std::pair{"GACHA_OP_N", "C5000"}, {"GACHA_OP_P", "G300"}, {"GACHA_OP_PS", "G900"}}) {
      auto r = std::make_shared<ItemPriceInfo>();
      r->strPrice = price;
      CGameManager::Instance().GameData().dicItemPriceData.Set(key, r);
    }
  }
  ~OptionCardPage() override { lobby::SetOptionCardShop(nullptr); }

  static void Card(int id) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = id;
    card->nRarity = 3;
    card->nLevel = id % 100;
    CGameManager::Instance().GameData().dicOptionData.Set(id, card);
  }
  gacha::OptionCardGachaResultDetail& Cards() { return Popup().optionCardPage(); }
  gacha::OptionCardGachaItem& Slot(int i) { return *Cards().i_gachaOptionCard[static_cast<std::size_t>(i)]; }
  bool AllSet() {
    for (int i = 0; i < Cards().filledSlots(); ++i)
      if (!Slot(i).CanSkip()) return false;
    return true;
  }
  bool Shows(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
  bool RetryShows() { return Shows(&Cards().i_tweenRetryGacha->gameObject()); }
  bool ExitShows() { return Shows(&Cards().i_tweenExitGacha->gameObject()); }
  bool EndButtons() { return RetryShows() || ExitShows(); }
  // Opens the draw and waits for every card to have slid in.
  void DrawAndSet(const std::vector<int>& cards, int type = 0, engine::GameObject* shop = nullptr) {
    Popup().ShowOptionCardGachaResult(cards, type, shop);
    ASSERT_GE(Until([&] { return AllSet(); }, 5.0), 0.0);
  }
};

TEST_F(OptionCardPage, SkipIsRefusedWhileTheCardsSlideInAndLeavesATappedCardToItsOwnTurn) {
  Popup().ShowOptionCardGachaResult({12320, 22320, 32321}, 0, nullptr);
  // Sliding in: the skip is refused and stays refused until every card is in.
  Seconds(0.5);
  ASSERT_TRUE(client_.Tap("SkipButton"));
  EXPECT_TRUE(Cards().skipLock());
  EXPECT_FALSE(Slot(0).IsPlayed());
  EXPECT_FALSE(Shows(Cards().i_objNext));
  ASSERT_GE(Until([&] { return AllSet(); }, 5.0), 0.0);
  EXPECT_FALSE(Cards().skipLock());
  EXPECT_TRUE(Shows(Cards().i_objNext));

  // The first card tapped turns by itself; the skip turns the others at once, at five times.
  ASSERT_TRUE(client_.Tap(Slot(0).gameObject()));
  EXPECT_TRUE(Slot(0).IsPlayed());
  ASSERT_TRUE(client_.Tap("SkipButton"));
  EXPECT_EQ(engine::Time::timeScale(), 5.0f);
  EXPECT_TRUE(Shows(&Slot(0).look.i_spriteFrontBG->gameObject())) << "the tapped card was turned again";
  EXPECT_FALSE(Shows(&Slot(1).look.i_spriteFrontBG->gameObject()));
  EXPECT_TRUE(Shows(Slot(2).look.i_objInfo));
  // The skipped cards end 1 s of game time later and put the game back at speed 1; the tapped
  // card ends its own 2.5 s turn, and then the exit comes.
  ASSERT_GE(Until([&] { return Slot(1).IsEnd() && Slot(2).IsEnd(); }, 1.0), 0.0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Slot(0).IsEnd());
  EXPECT_FALSE(EndButtons());
  ASSERT_GE(Until([&] { return Slot(0).IsEnd(); }, 4.0), 0.0);
  EXPECT_TRUE(ExitShows());
  EXPECT_FALSE(RetryShows());
  Seconds(0.3);
  ASSERT_TRUE(client_.Tap("Exit"));
  EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
}

TEST_F(OptionCardPage, ADrawOfFewerCardsThanSlotsCountsOnlyItsCardsAndReachesItsEnd) {
  const std::vector<std::vector<int>> draws = {{12320}, {12320, 22320, 32321, 42320}};
  for (const auto& draw : draws) {
    SCOPED_TRACE(draw.size());
    DrawAndSet(draw, 1);
    for (int i = 0; i < gacha::OptionCardGachaResultDetail::kSlots; ++i)
      EXPECT_EQ(Slot(i).gameObject().activeSelf(), i < static_cast<int>(draw.size())) << i;
    EXPECT_TRUE(Shows(Cards().i_objNext));
    ASSERT_TRUE(client_.Tap("SkipButton"));
    ASSERT_GE(Until([&] { return EndButtons(); }, 3.0), 0.0);
    EXPECT_TRUE(RetryShows());
    Popup().Hide();
  }
}

// The shown cards' rows: up to three in one row, four as two and two, five as three and two,
// each row centred.
TEST_F(OptionCardPage, TheCardsStandInRowsOfUpToThree) {
  const struct {
    std::vector<int> draw;
    std::vector<engine::Vec3> places;
  } cases[] = {
      {{12320, 22320, 32321}, {{-235, 120, 0}, {0, 120, 0}, {235, 120, 0}}},
      {{12320, 22320, 32321, 42320}, {{-117.5f, 250, 0}, {117.5f, 250, 0}, {-117.5f, -90, 0}, {117.5f, -90, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.draw.size());
    DrawAndSet(c.draw, 1);
    for (std::size_t i = 0; i < c.places.size(); ++i)
      EXPECT_EQ(Slot(static_cast<int>(i)).gameObject().transform().parent()->localPosition(), c.places[i]) << i;
    Popup().Hide();
  }
}

TEST_F(OptionCardPage, TheRetryShowsItsPriceAndTheCoinDrawsThatRunOutEndInExit) {
  const struct {
    int type, remain;
    bool retry;
    const char* gem;
    const char* coin;
  } cases[] = {
      {1, 3, true, nullptr, "x 5000"},
      {1, 1, false, nullptr, nullptr},
      {2, 0, true, "x 300", nullptr},
      {3, 0, true, "x 900", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.remain);
    auto shop = std::make_shared<FakeShop>(c.remain);
    lobby::SetOptionCardShop(shop);
    DrawAndSet({12320, 22320}, c.type, receiverObject_);
    Cards().OnClickSkip();
    ASSERT_GE(Until([&] { return EndButtons(); }, 3.0), 0.0);
    EXPECT_EQ(RetryShows(), c.retry);
    EXPECT_EQ(ExitShows(), !c.retry);
    if (c.gem) {
      EXPECT_EQ(Cards().i_labelGem->text(), c.gem);
    }
    if (c.coin) {
      EXPECT_EQ(Cards().i_labelCoin->text(), c.coin);
    }
    if (c.retry) {
      EXPECT_EQ(Shows(Cards().i_objGemGacha), c.gem != nullptr);
    }
    Popup().Hide();
  }
}

TEST_F(OptionCardPage, RetryWaitsForItsButtonAndForTheShopsAnswer) {
  auto shop = std::make_shared<FakeShop>(5);
  lobby::SetOptionCardShop(shop);
  DrawAndSet({42320}, 3, receiverObject_);
  Cards().OnClickSkip();
  ASSERT_GE(Until([&] { return RetryShows(); }, 3.0), 0.0);
  // Still coming up: refused.
  Cards().OnClickRetry();
  EXPECT_TRUE(shop->calls.empty());
  Seconds(0.3);
  ASSERT_TRUE(client_.Tap("Retry"));
  EXPECT_EQ(shop->calls, std::vector<std::string>{"prism"});
  // One under way: refused until the shop refuses and unlocks.
  ASSERT_TRUE(client_.Tap("Retry"));
  EXPECT_EQ(shop->calls.size(), 1u);
  Popup().UnlockRetry();
  ASSERT_TRUE(client_.Tap("Retry"));
  EXPECT_EQ(shop->calls, (std::vector<std::string>{"prism", "prism"}));
  // The shop's answer opens the page again on the new cards.
  Popup().ShowOptionCardGachaResult({12320, 22320}, 3, receiverObject_);
  EXPECT_FALSE(Cards().retryLock());
  EXPECT_FALSE(RetryShows());
  EXPECT_EQ(Cards().filledSlots(), 2);
}

TEST_F(OptionCardPage, ThePageSwitchedOffInTheMiddleOfASkipLeavesTheGameAtSpeedOne) {
  DrawAndSet({12320, 22320});
  Cards().OnClickSkip();
  ASSERT_EQ(engine::Time::timeScale(), 5.0f);
  Cards().gameObject().SetActive(false);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The combine and upgrade page the inventory's popups hold: the one card drops in and turns by
// itself, Next hands the popup back and hides the page without touching the result popup.
TEST_F(OptionCardPage, TheCombineAndUpgradePageTurnsItsCardAndNextHandsThePopupBack) {
  gacha::InstallGacha();
  // The combine popup's layer: its own camera, the page under it.
  engine::GameObject* layer = engine::GameObject::Create("CardCombineUI");
  engine::GameObject* holder = &layerui::MakeCamera(layer, 4.0f)->gameObject();
  int unlocked = 0;
  auto page = lobby::MakeOptionCardResultPage(*holder, [&] { ++unlocked; });
  ASSERT_NE(page, nullptr);
  for (bool upgrade : {false, true}) {
    SCOPED_TRACE(upgrade);
    if (upgrade) page->SetUpgradeOptionCards(22320);
    else page->SetCombineOptionCards(12320);
    EXPECT_TRUE(page->IsShown());
    auto* detail = holder->GetComponentInChildren<gacha::OptionCardGachaResultDetail>(true);
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(Shows(detail->i_objNext));
    ASSERT_GE(Until([&] { return detail->i_combineOptionCard->IsEnd(); }, 3.0), 0.0);
    EXPECT_TRUE(Shows(detail->i_objNext));
    // Next is the page's only way on: the draw's retry and exit stay hidden.
    EXPECT_FALSE(Shows(&detail->i_tweenRetryGacha->gameObject()));
    EXPECT_FALSE(Shows(&detail->i_tweenExitGacha->gameObject()));
    ASSERT_TRUE(client_.Tap("Next"));
    EXPECT_EQ(unlocked, upgrade ? 2 : 1);
    EXPECT_FALSE(page->IsShown());
    EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
  }
}

class OptionCardNotices : public OptionCardPage {
 protected:
  std::vector<std::string> Posts() {
    std::vector<std::string> found;
    for (const auto& a : world_.server().WorldArrivals()) {
      if (a.path != "notice.set.message.php") continue;
      const auto q = sandbox::Query::Parse(a.query);
      if (!q || !q->Find("message") || !q->Find("type")) continue;
      found.push_back(*q->Find("type") + " " + *q->Find("message"));
    }
    return found;
  }
  void Settle() {
    world_.RunUntil(
        client_.engine(), [] { return false; }, 1.0);
  }
  testsupport::SandboxWorld world_;
};

TEST_F(OptionCardNotices, CardsOfLevelTwentyAndUpAreToldByMode) {
  ASSERT_TRUE(world_.Start()) << world_.server().error();
  world_.SignIn();
  CUserData::Instance().userInfoData.strName = "Mira";
  gacha::InstallGacha();
  engine::GameObject* holder = engine::GameObject::Create("CardUpgradeUI");
  auto page = lobby::MakeOptionCardResultPage(*holder, [] {});
  ASSERT_NE(page, nullptr);
  auto* detail = holder->GetComponentInChildren<gacha::OptionCardGachaResultDetail>(true);
  const struct {
    const char* what;
    std::function<void()> show;
    std::function<bool()> done;
    std::vector<std::string> posts;
  } cases[] = {
      {"draw",
       [&] {
         DrawAndSet({12319, 12320});
         Cards().OnClickSkip();
       },
       [&] { return Slot(1).IsEnd(); },
       {"10 Mira@@12320"}},
      {"combine",
       [&] { page->SetCombineOptionCards(22320); },
       [&] { return detail->i_combineOptionCard->IsEnd(); },
       {"11 Mira@@22320"}},
      {"upgrade",
       [&] { page->SetUpgradeOptionCards(32321); },
       [&] { return detail->i_combineOptionCard->IsEnd(); },
       {"17 Mira@@32321"}},
      {"combine below 20",
       [&] { page->SetCombineOptionCards(12319); },
       [&] { return detail->i_combineOptionCard->IsEnd(); },
       {}},
  };
  std::size_t seen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.show();
    ASSERT_GE(Until(c.done, 4.0), 0.0);
    Settle();
    const std::vector<std::string> all = Posts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(seen), all.end()), c.posts);
    seen = all.size();
  }
}

}  // namespace
}  // namespace gachatest
