// The result popup's box show: the box opens after its taps through the tap path, the tokens
// fly to their slots (a special hero first, to the middle), the results open by themselves 3 s
// of real time after the box's "efeect" or at once on a tap after the fly-out, and a single
// hero goes straight to its hero card.
#include "ResultPopupFixture.h"
#include "core/assets/CSoundManager.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Sprite.h"

namespace gachatest {
namespace {

class PopupBoxShow : public ResultPopupTest {
 protected:
  // Opens the box by taps and runs to the frame of its "efeect": the tokens are out.
  void ToEfeect() {
    ASSERT_TRUE(OpenBoxByTaps());
    ASSERT_GE(Until([&] { return TokensOut(); }, 5.0), 0.0);
  }
};

TEST_F(PopupBoxShow, TheBoxOpensOnItsLastTapAndTheTokensFlyOnItsEvent) {
  Show(Heroes({10, 20}));
  ASSERT_TRUE(gacha::GachaPopupUI::IsVisible());
  const int taps = Popup().touchCount();
  EXPECT_GE(taps, 3);
  EXPECT_LE(taps, 6);
  EXPECT_EQ(Popup().box().skin(), "premium");
  // The box idles on the track the taps replace, so no idle loop plays under a shake.
  ASSERT_NE(Popup().box().GetCurrent(0), nullptr);
  EXPECT_EQ(Popup().box().GetCurrent(0)->animation, "normal");
  // Every tap but the last shakes the box.
  for (int i = 1; i < taps; ++i) {
    ASSERT_TRUE(client_.Tap("Box"));
    ASSERT_NE(Popup().box().GetCurrent(0), nullptr);
    EXPECT_EQ(Popup().box().GetCurrent(0)->animation, "normal_tch");
    EXPECT_EQ(Popup().box().GetCurrent(1), nullptr);
    client_.Steps(30, kFrame);
    EXPECT_FALSE(TokensOut());
  }
  ASSERT_TRUE(client_.Tap("Box"));
  EXPECT_EQ(Popup().box().GetCurrent(0)->animation, "open_a");
  EXPECT_FALSE(Popup().i_objGuide->activeSelf());
  ASSERT_GE(Until([&] { return TokensOut(); }, 5.0), 0.0);
  const auto& tokens = Popup().tessars();
  EXPECT_TRUE(tokens[0]->gameObject().activeSelf());
  EXPECT_TRUE(tokens[1]->gameObject().activeSelf());
  EXPECT_FALSE(tokens[2]->gameObject().activeSelf());
  EXPECT_EQ(tokens[0]->targetX(), 0.0f);
  EXPECT_EQ(tokens[1]->targetX(), -220.0f);
}

TEST_F(PopupBoxShow, TheBoxIsDrawnAsItsSkinsPictureThatShakesOnEachTap) {
  const struct {
    bool gold;
    const char* picture;
  } cases[] = {{true, "gacha_box_premium"}, {false, "gacha_box_normal"}};
  for (const auto& c : cases) {
    Popup().ShowGachaResult({.heroes = Heroes({10, 20}), .goldGacha = c.gold, .receiver = receiverObject_});
    // The box shows as its picture; its figure, which would draw a hero's token, is not drawn.
    const auto seen = engine::ui::FindOnScreen("BoxArt");
    ASSERT_TRUE(seen.has_value()) << c.picture;
    const auto* picture = dynamic_cast<const engine::ui::Sprite*>(seen->widget);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->spriteName(), c.picture);
    EXPECT_EQ(Popup().box().alpha, 0.0f);
    ASSERT_TRUE(client_.Tap("Box"));
    EXPECT_GT(engine::tween::Tweens::Count(&picture->gameObject()), 0) << c.picture;
    Popup().Hide();
  }
}

TEST_F(PopupBoxShow, ASpecialHeroFliesFirstToTheMiddleAndTheOthersTakeTheNextSlots) {
  const struct {
    std::vector<int> heroes;
    int special;
    std::vector<float> xs;  // target x of the tokens in order; the rest stay hidden
  } cases[] = {
      {{10, 20, 30}, 20, {0, -220, 200}},
      // Drawn twice, the special hero has one token.
      {{20, 10, 20}, 20, {0, -220}},
      // Pieces follow at the slots from the hero count on.
      {{10, 20}, 0, {0, -220, 200}},
  };
  for (const auto& c : cases) {
    std::vector<HeroInfo> heroes;
    for (int id : c.heroes) heroes.push_back(Hero(id));
    Show(heroes, c.special == 0 ? std::vector<std::string>{"J101_3"} : std::vector<std::string>{}, c.special);
    ToEfeect();
    const auto& tokens = Popup().tessars();
    for (int i = 0; i < gacha::GachaPopupUI::kSlots; ++i) {
      const bool used = i < static_cast<int>(c.xs.size());
      EXPECT_EQ(tokens[i]->gameObject().activeSelf(), used) << "token " << i;
      if (used) {
        EXPECT_EQ(tokens[i]->targetX(), c.xs[i]) << "token " << i;
      }
    }
    if (c.special != 0) {
      EXPECT_FLOAT_EQ(tokens[0]->transform().localScale().x, 1.6f);
      EXPECT_EQ(tokens[0]->targetY(), 550.0f);
      EXPECT_TRUE(Popup().i_objSOpenEffect->activeSelf());
    } else {
      EXPECT_TRUE(Popup().i_objOpenEffect->activeSelf());
    }
    Popup().Hide();
  }
}

TEST_F(PopupBoxShow, UntappedTheResultsStartThreeRealSecondsAfterTheEvent) {
  Show(Heroes({10, 20}));
  ToEfeect();
  // The fly-out counts real time: a game left at another speed does not hurry it.
  engine::Time::SetTimeScale(0.5f);
  Seconds(2.9);
  EXPECT_TRUE(Popup().machine().activeSelf());
  engine::Time::SetTimeScale(1.0f);
  // Then the tokens rise for 1 s of game time and the page opens.
  const double rest = Until([&] { return PageShows(); }, 3.0);
  EXPECT_GT(rest, 1.0);
  EXPECT_LT(rest, 1.3);
  EXPECT_FALSE(Popup().machine().activeSelf());
}

TEST_F(PopupBoxShow, ATapDuringTheFlyOutWaitsAndOneAfterItOpensTheResultsAtOnce) {
  Show(Heroes({10, 20}));
  ToEfeect();
  ASSERT_TRUE(client_.Tap("Box"));
  Seconds(1.2);
  EXPECT_FALSE(PageShows());
  Seconds(0.5);  // past the first 1.5 s
  ASSERT_TRUE(client_.Tap("Box"));
  const double opened = Until([&] { return PageShows(); }, 3.0);
  EXPECT_GT(opened, 0.9);
  EXPECT_LT(opened, 1.2);
  // The automatic start afterwards opens nothing again.
  Seconds(3.0);
  EXPECT_TRUE(PageShows());
}

TEST_F(PopupBoxShow, OneHeroWithoutPiecesOpensItsCardWhoseCloseEndsTheShow) {
  Show(Heroes({10}));
  ToEfeect();
  ASSERT_GE(Until([&] { return !CardCalls().empty(); }, 6.0), 0.0);
  EXPECT_EQ(CardCalls(), std::vector<std::string>{"HeroDetailUI.ShowGachaResult 100 SoundOn"});
  EXPECT_FALSE(PageShows());
  EXPECT_TRUE(gacha::GachaPopupUI::IsVisible());
  // The hero card calls back by name when it closes.
  Popup().gameObject().SendMessage("SoundOn");
  EXPECT_EQ(CSoundManager::Instance().CurrentBGMName(), "Main_Bgm");
  EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"FinishedGacha"});
  // One hero with a piece has its page.
  Show(Heroes({10}), {"J101_2"});
  ToResultPage();
}

TEST_F(PopupBoxShow, ThePopupSilencesTheScreensBelowUntilItCloses) {
  engine::GameObject* below = engine::GameObject::Create("Below");
  auto* cam = below->AddComponent<engine::ui::UICamera>();
  cam->SetDepth(1.0f);
  Show(Heroes({10, 20}));
  EXPECT_EQ(cam->eventMask(), 0u);
  Popup().Hide();
  EXPECT_NE(cam->eventMask(), 0u);
  // A second Hide changes nothing and tells the receiver nothing more.
  Popup().Hide();
  EXPECT_EQ(receiver_->calls, std::vector<std::string>{"FinishedGacha"});
}

}  // namespace
}  // namespace gachatest
