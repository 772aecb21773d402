// The small result pages: the hero-piece page's delayed effect (never shown when closed early,
// kept off by a third background tap that also ends the pop), its frame by the piece gacha's
// kind; the item-box page's close that comes at 1.7 s and hands back to the opener; the
// defence-war page's reveal, hold, bonus and end buttons, its one skip, and its retry.
#include "ResultPopupFixture.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "gacha/results/AwarGachaResultDetail.h"
#include "gacha/results/GachaOpResultDetail.h"
#include "gacha/results/ItemBoxResultDetail.h"
#include "gacha/results/JGachaResultDetail.h"
#include "gacha/results/OptionCardGachaResultDetail.h"
#include "heroes/thumbs/ItemThumbScript.h"

namespace gachatest {
namespace {

// The opener of a box and the defence-war panel: records what it is called by name with.
class Opener : public engine::Component {
  ENGINE_COMPONENT(Opener, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Opener>& b) {
    b.Method("ShowGachaResult", &Opener::ShowGachaResult);
    b.Method("OnClickAwarGacha", &Opener::OnClickAwarGacha);
  }
  void ShowGachaResult(const std::string& list) { calls.push_back("ShowGachaResult " + list); }
  void OnClickAwarGacha() { calls.push_back("OnClickAwarGacha"); }
  std::vector<std::string> calls;
};

class SmallPage : public ResultPopupTest {
 protected:
  SmallPage() {
    openerObject_ = engine::GameObject::Create("Opener");
    opener_ = openerObject_->AddComponent<Opener>();
    Hero(10, 4);
  }
  gacha::JGachaResultDetail& Piece() { return Popup().piecePage(); }
  gacha::AwarGachaResultDetail& Awar() { return Popup().awarPage(); }
  static bool Shows(const engine::GameObject* o) { return o && o->activeInHierarchy(); }

  engine::GameObject* openerObject_ = nullptr;
  Opener* opener_ = nullptr;
};

TEST_F(SmallPage, APiecePageShowsItsEffectAtSixTenthsUnlessClosedOrTappedThriceBefore) {
  const struct {
    const char* what;
    int taps;
    bool closeEarly;
    bool effect;
  } cases[] = {
      {"left alone", 0, false, true},
      {"two taps", 2, false, true},
      {"three taps", 3, false, false},
      {"closed early", 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Popup().ShowJGachaResult(10, 5, lobby::JGachaType::RARE);
    EXPECT_FALSE(Shows(Piece().i_objEffect));
    client_.Steps(1, kFrame);  // the page is laid out on the screen
    // Taps in the middle of the popping panel are taps on the background.
    for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(client_.Tap("Background"));
    EXPECT_TRUE(gacha::GachaPopupUI::IsVisible());
    if (c.taps >= 3) {
      // The pop is at its end at once.
      EXPECT_FALSE(Piece().i_tweenResultPopup->enabled());
      EXPECT_FLOAT_EQ(Piece().i_objResultPopup->transform().localScale().x, 1.0f);
    }
    if (c.closeEarly) {
      Seconds(0.3);
      ASSERT_TRUE(client_.Tap("Close"));
      EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
    }
    Seconds(c.closeEarly ? 0.2 : 0.45);
    EXPECT_FALSE(Piece().i_objEffect->activeSelf());
    Seconds(0.2);
    EXPECT_EQ(Piece().i_objEffect->activeSelf(), c.effect);
    Popup().Hide();
  }
}

TEST_F(SmallPage, APiecePageWearsTheFrameOfItsKindAndNamesTheHerosPieces) {
  const struct {
    lobby::JGachaType type;
    const char* frame;
  } cases[] = {
      {lobby::JGachaType::NORMAL, "item_piece"},
      {lobby::JGachaType::RARE, "item_piece_rare"},
      {lobby::JGachaType::EVENT, "item_piece_event"},
  };
  for (const auto& c : cases) {
    Popup().ShowJGachaResult(10, 5, c.type);
    EXPECT_EQ(Piece().i_spritePieceGacha->spriteName(), c.frame);
    EXPECT_NE(Piece().i_labelPiece->text().find("x5"), std::string::npos) << Piece().i_labelPiece->text();
  }
  Popup().Hide();
}

TEST_F(SmallPage, TheItemBoxCloseComesAtOnePointSevenAndHandsBackToTheOpener) {
  // The opener is handed the draw once the popup has hidden.
  Popup().ShowItemBoxGachaResult("GACHA_1", 1, {.kind = net::box::DrawKind::HEROES, .heroes = {2, 3}},
                                 [this](const net::box::BoxDraw& draw) {
                                   opener_->calls.push_back(net::box::ToString(draw) +
                                                            (gacha::GachaPopupUI::IsVisible() ? " shown" : ""));
                                 });
  gacha::ItemBoxResultDetail& box = Popup().itemBoxPage();
  EXPECT_FALSE(Shows(box.i_objResultButton));
  EXPECT_FALSE(Shows(&box.i_itemThumb->gameObject()));
  Seconds(0.1);
  EXPECT_TRUE(Shows(box.i_objEffect));
  Seconds(0.5);
  EXPECT_TRUE(Shows(&box.i_itemThumb->gameObject()));
  EXPECT_FALSE(client_.Tap("Close")) << "the close button shows before 1.7 s";
  const double rest = Until([&] { return Shows(box.i_objResultButton); }, 3.0);
  EXPECT_NEAR(0.6 + rest, 1.7, 0.05);
  ASSERT_TRUE(client_.Tap("Close"));
  EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
  EXPECT_EQ(opener_->calls, std::vector<std::string>{"heroes 2 3"});
}

TEST_F(SmallPage, ADefenceWarDrawRevealsHoldsTakesItsBonusAndEndsWithItsButtons) {
  const struct {
    int bonus;
    double end;  // from the show to the end buttons
    const char* banner;
  } cases[] = {
      {0, 0.5 + 2 * 0.5 + 3.5 + 1.0, nullptr},
      {1, 0.5 + 2 * 0.5 + 3.5 + 1.5, "GreatBonus"},
      {2, 0.5 + 2 * 0.5 + 3.5 + 1.5, "PerfectBonus"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bonus);
    Popup().ShowItemGachaResult({"C_500", "P2_3"}, c.bonus, 150, openerObject_);
    EXPECT_FALSE(Shows(&Awar().cells()[0]->gameObject()));
    const double took = Until([&] { return Awar().endButtonsShown(); }, 10.0);
    EXPECT_NEAR(took, c.end, 0.05);
    EXPECT_TRUE(Shows(&Awar().cells()[1]->gameObject()));
    EXPECT_FALSE(Shows(&Awar().cells()[2]->gameObject()));
    EXPECT_EQ(Shows(Awar().i_objGreatBonus), c.bonus == 1);
    EXPECT_EQ(Shows(Awar().i_objPerfectBonus), c.bonus == 2);
    if (c.bonus == 1) {
      EXPECT_EQ(Awar().i_labelGreatBonus->text(), engine::ui::Localization::Get("AWAR_GACHA_GREAT_BONUS"));
    }
    EXPECT_FALSE(Shows(Awar().i_objNext));
    Popup().Hide();
  }
}

TEST_F(SmallPage, ADefenceWarSkipRunsFiveTimesFasterOnceAndTheRetryAsksThePanel) {
  Popup().ShowItemGachaResult({"C_500", "P2_3", "G_20"}, 1, 150, openerObject_);
  Seconds(0.2);
  ASSERT_TRUE(client_.Tap("Backdrop"));
  EXPECT_EQ(engine::Time::timeScale(), 5.0f);
  engine::Time::SetTimeScale(2.0f);
  Awar().OnClickSkip();  // a second skip does nothing
  EXPECT_EQ(engine::Time::timeScale(), 2.0f);
  engine::Time::SetTimeScale(5.0f);
  // 0.5 + 1.5 + 3.5 + 1.5 s of game time at five times.
  const double took = Until([&] { return Awar().endButtonsShown(); }, 10.0);
  EXPECT_NEAR(took, (7.0 - 0.2) / 5.0, 0.1);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(Awar().i_labelRetryPrice->text(), "x150");
  Seconds(0.3);
  ASSERT_TRUE(client_.Tap("Retry"));
  EXPECT_EQ(opener_->calls, std::vector<std::string>{"OnClickAwarGacha"});
  ASSERT_TRUE(client_.Tap("Exit"));
  EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
}

// Whoever switches a page off in the middle of a skip (the popup's Hide, another screen), the
// game goes on at its own speed.
TEST_F(SmallPage, EveryPageSwitchedOffPutsTheGameBackAtSpeedOne) {
  Popup().ShowJGachaResult(10, 1, lobby::JGachaType::NORMAL);
  engine::GameObject* pages[] = {&Popup().piecePage().gameObject(), &Popup().itemBoxPage().gameObject(),
                                 &Popup().awarPage().gameObject(), &Popup().optionBoxPage().gameObject(),
                                 &Popup().optionCardPage().gameObject()};
  for (engine::GameObject* page : pages) {
    SCOPED_TRACE(page->name());
    page->SetActive(true);
    engine::Time::SetTimeScale(5.0f);
    page->SetActive(false);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  }
}

}  // namespace
}  // namespace gachatest
