// The option-box page after the box's token show: each card holds 0.5 s and a prism card 2 s,
// a prism card brings a skip back to normal speed for its hold, exit waits for the end, and a
// revealed card opens its detail when tapped.
#include <memory>

#include "ResultPopupFixture.h"
#include "data/tables/OptionInfo.h"
#include "gacha/results/GachaOpResultDetail.h"

namespace gachatest {
namespace {

class OptionBoxPage : public ResultPopupTest {
 protected:
  OptionBoxPage() {
    for (int id : {12320, 22320, 42320}) {
      auto card = std::make_shared<OptionInfo>();
      card->nId = id;
      card->nRarity = id / 10000 == 4 ? 5 : 3;
      card->nLevel = 20;
      CGameManager::Instance().GameData().dicOptionData.Set(id, card);
    }
  }
  gacha::GachaOpResultDetail& Box() { return Popup().optionBoxPage(); }
  bool BoxPageShows() { return Box().gameObject().activeInHierarchy(); }
  void ShowBox(const std::vector<std::string>& cards) {
    Popup().ShowGachaResult({.pieces = cards, .receiver = receiverObject_, .optionBox = true});
    ASSERT_TRUE(OpenBoxByTaps());
    ASSERT_GE(Until([&] { return BoxPageShows(); }), 0.0);
  }
};

TEST_F(OptionBoxPage, APrismCardHoldsTwoSecondsAndAnyOtherHalfASecond) {
  const struct {
    std::vector<std::string> cards;
    double reveal;  // from the page's start to its end
  } cases[] = {
      {{"12320", "22320"}, 0.5 + 1.0 + 0.5 + 0.5},
      {{"12320", "42320"}, 0.5 + 1.0 + 0.5 + 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cards[1]);
    ShowBox(c.cards);
    const double took = Until([&] { return Box().isEnd(); });
    EXPECT_NEAR(took, c.reveal, 0.1);
    EXPECT_TRUE(Box().cells()[1]->isOpen());
    EXPECT_FALSE(Box().cells()[2]->gameObject().activeSelf());
    Popup().Hide();
  }
}

TEST_F(OptionBoxPage, TheBackKeyTakesTheSkipATenthOfASecondLater) {
  ShowBox({"12320", "42320", "22320"});
  Seconds(1.6);  // the cells are out and the page takes the skip
  client_.driver().BackKey();
  client_.Steps(1, kFrame);
  EXPECT_FALSE(Box().isSkip()) << "not on the key's own frame";
  const double took = Until([&] { return Box().isSkip(); }, 1.0);
  EXPECT_NEAR(took, 0.1, 2 * kFrame);
}

TEST_F(OptionBoxPage, APrismCardHoldsAtNormalSpeedInASkipAndExitClosesAtTheEnd) {
  ShowBox({"12320", "42320", "22320"});
  Seconds(1.6);  // the cells are out and the page takes the skip
  ASSERT_TRUE(client_.Tap("Catcher"));
  EXPECT_TRUE(Box().isSkip());
  EXPECT_EQ(engine::Time::timeScale(), 10.0f);
  // The prism card's reveal puts the game at speed 1 for its hold.
  ASSERT_GE(Until([&] { return engine::Time::timeScale() == 1.0f; }, 1.0), 0.0);
  EXPECT_FALSE(Box().cells()[1]->isOpen());
  const double hold = Until([&] { return Box().cells()[1]->isOpen(); }, 3.0);
  EXPECT_NEAR(hold, 1.5, 0.1);
  // Exit is refused before the end.
  Box().OnClickExit();
  EXPECT_TRUE(gacha::GachaPopupUI::IsVisible());
  ASSERT_GE(Until([&] { return Box().isEnd(); }, 3.0), 0.0);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  // A revealed card opens its detail.
  CardCalls().clear();
  ASSERT_TRUE(client_.Tap(Box().cells()[1]->gameObject()));
  EXPECT_EQ(CardCalls(), std::vector<std::string>{"ItemDetailUI.ShowCardInfo 42320 0"});
  Seconds(0.3);
  ASSERT_TRUE(client_.Tap("Exit"));
  EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"FinishedGacha"});
}

}  // namespace
}  // namespace gachatest
