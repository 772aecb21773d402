// The small hero popups and cells: the full picture popup's camera blocking and closing, the
// evolution line (cell widths, the draw-result rule, the card it opens), the animated token's
// stars, looks and tap, the plain thumbnail, and the common popup's new requests.
#include <gtest/gtest.h>

#include <memory>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Localization.h"
#include "heroes/card/EvolutionHeroButton.h"
#include "heroes/card/EvolutionPopupUI.h"
#include "heroes/card/HeroBasicThumbScript.h"
#include "heroes/card/HeroGiftPopupUI.h"
#include "heroes/card/HeroImageUI.h"
#include "heroes/card/HeroTessarScript.h"
#include "lobby/LobbyHooks.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"

namespace herotest {
namespace {

using engine::GameObject;

// Runs the small hero popups and cells in a headless client, with design rows put straight into
// the shared game data. The base fixture starts the client, loads the texts and sounds, and offers
// ways to read the played clips and the calls recorded for the hero card. One derived fixture
// opens the evolution page through the common popup, the other builds an animated token. Tests act
// by calling the tap handlers or the back key, then step frames so that closes and swings can run
// before the result is read.
class SmallHeroPopupsTest : public ::testing::Test {
 protected:
  // A frame lasts 1/60 s, so frame counts in the tests stand for time: Frames(30) is half a
  // second.
  SmallHeroPopupsTest()
      : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    engine::ui::Localization::LoadCsv("EN", "EVOLUTION_POPUP_DESC_A,All forms\nEVOLUTION_POPUP_DESC_B,Tap a form\n");
    engine::ui::Localization::SetLocale("EN");
    CSoundManager::Instance().LoadSound();
  }
  // Stores a design row and hands it back so that a test can set more fields, as the token test
  // does with nProperty. The local pointer is gone by then, so the reference is good only while
  // dicHeroDesc holds the row.
  HeroBaseInfo& Row(int heroId, int baseId, int rarity, bool collection = true, int stars = 6) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = baseId;
    row->nDesignId = heroId;
    row->nRarity = rarity;
    row->nMaxEvolutionRarirty = stars;
    row->isCollection = collection;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    return *row;
  }
  // Counts the clips in the audio record so far. Tests take the count before and after a step and
  // compare the difference, so earlier sounds do not disturb them. The cast lets this const method
  // reach the client's audio.
  int Clips() const {
    int n = 0;
    for (const auto& c : const_cast<SmallHeroPopupsTest*>(this)->client_.audio().calls())
      n += c.kind == engine::audio::AudioCall::Kind::PlayClip;
    return n;
  }
  std::vector<std::string>& Screens() { return LobbyHooks::Current().neighbours.heroCellStandIn->calls; }

  // As a base class member it exists before the derived constructors create their objects, and it
  // is destroyed after the derived members.
  testsupport::HeadlessClient client_;
};

// A screen below the popup whose input the popup takes away.
engine::ui::UICamera* ScreenCamera(float depth) { return layerui::MakeCamera(GameObject::Create("Screen"), depth); }

TEST_F(SmallHeroPopupsTest, ThePictureBlocksTheScreensBelowOnceAndGivesThemBackOnHide) {
  // The two depths lie on either side of the popup's own camera, so both halves of the blocking
  // rule are tested.
  engine::ui::UICamera* below = ScreenCamera(1.0f);
  engine::ui::UICamera* above = ScreenCamera(20.0f);
  HeroInfo hero;
  hero.nHeroId = 429;
  hero.nType = 2;
  heroes::HeroImageUI& popup = heroes::HeroImageUI::Instance();
  popup.Show(hero);
  ASSERT_TRUE(heroes::HeroImageUI::IsActive());
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(below));
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(above)) << "a camera above the popup keeps its input";
  const std::size_t blocked = popup.cameraList().cameras.size();
  // No picture in the bundles or the built-in resources: the popup opens without one.
  EXPECT_EQ(popup.picture()->textureName(), "hero_image_429_2i");
  EXPECT_EQ(popup.picture()->picture(), nullptr);

  // The texture name is built from hero id and type, so type 3 must replace hero_image_429_2i
  // although the popup is already open.
  hero.nType = 3;
  popup.Show(hero);
  EXPECT_EQ(popup.cameraList().cameras.size(), blocked) << "a second Show blocks no more cameras";
  EXPECT_EQ(popup.picture()->textureName(), "hero_image_429_3i");

  // The back key twice before the close ends: two close sounds, one hide, input back.
  const int clips = Clips();
  client_.driver().BackKey();
  client_.Frames(2);
  client_.Frames(8);  // the back key's 0.1 s
  client_.driver().BackKey();
  // The first back key takes effect after about 6 frames (0.1 s). Here 20 frames have passed since
  // it, so the close is some 14 frames, or 0.23 s, old and still running.
  client_.Frames(10);
  EXPECT_TRUE(heroes::HeroImageUI::IsActive()) << "closing takes 0.3 s";
  client_.Frames(30);
  EXPECT_FALSE(heroes::HeroImageUI::IsActive());
  EXPECT_EQ(Clips() - clips, 2);
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(below));
  popup.OnHide();  // a late OnHide finds the popup hidden and does nothing
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(below));
}

TEST_F(SmallHeroPopupsTest, ThePictureOpenedAgainWhileClosingStays) {
  HeroInfo hero;
  hero.nHeroId = 429;
  heroes::HeroImageUI& popup = heroes::HeroImageUI::Instance();
  popup.Show(hero);
  popup.Hide();
  // Five frames are 0.08 s, well inside the 0.3 s close. The 40 frames after the second Show are
  // 0.67 s, so a hide left over from the first close would have struck before the check.
  client_.Frames(5);
  popup.Show(hero);
  client_.Frames(40);
  EXPECT_TRUE(heroes::HeroImageUI::IsActive());
}

class EvolutionTest : public SmallHeroPopupsTest {
 protected:
  EvolutionTest() {
    // The page must be registered before it is requested: the common popup logs and drops a
    // request for a menu it does not know.
    heroes::RegisterEvolutionPopup();
    receiver_ = GameObject::Create("Card opener");
  }
  // Requests the page for one evolution line and returns it, or null when no panel was built. Two
  // frames run before the caller reads the page.
  heroes::EvolutionPopupUI* Open(int baseId, bool gacha) {
    PopupUI::Instance().ShowEvolutionPopup(receiver_, baseId, gacha);
    GameObject* panel = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::EVOLUTION);
    auto* page = panel ? panel->GetComponent<heroes::EvolutionPopupUI>() : nullptr;
    client_.Frames(2);
    return page;
  }
  // Takes the index among the grid's active cells and gives null when there is no such cell.
  heroes::EvolutionHeroButton* Cell(heroes::EvolutionPopupUI* page, int index) {
    GameObject* c = page->grid()->ActiveCell(index);
    return c ? c->GetComponent<heroes::EvolutionHeroButton>() : nullptr;
  }
  GameObject* receiver_ = nullptr;
};

TEST_F(EvolutionTest, CellWidthsFollowTheNumberOfCollectionForms) {
  const struct {
    int forms;
    // Five forms still get the wide 150 cells and a sixth narrows them to 124, so the cases sit on
    // both sides of the change.
    float width;
  } cases[] = {{0, 150.0f}, {5, 150.0f}, {6, 124.0f}};
  int base = 100;
  for (const auto& c : cases) {
    // The base moves to 200, 300 and 400, so rows left in the game data by earlier cases belong to
    // other lines and do not raise the count.
    base += 100;
    for (int i = 0; i < c.forms; ++i) Row(base + i, base, 1 + i);
    Row(base + 50, base, 3, false);  // not in the collection book: never listed
    Row(base + 60, base + 1000, 3);  // another line
    heroes::EvolutionPopupUI* page = Open(base, false);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->forms().size(), static_cast<std::size_t>(c.forms));
    EXPECT_FLOAT_EQ(page->grid()->cellWidth, c.width) << c.forms << " forms";
    // Outside a draw the two texts are joined by a line break.
    EXPECT_EQ(page->desc()->text(), "All forms\nTap a form");
    PopupUI::Instance().Hide();
    // The hide has to finish before the next Open, because a request made while a popup shows is
    // dropped.
    client_.Frames(40);
  }
}

TEST_F(EvolutionTest, ATapOpensTheCardOnThatFormUnlessOpenedFromADraw) {
  Row(501, 500, 3);
  Row(502, 500, 4);
  heroes::EvolutionPopupUI* page = Open(500, true);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->desc()->text(), "All forms") << "no second line for a draw result";
  // Index 1 is the second form, 502; index 0, used further down, is 501.
  heroes::EvolutionHeroButton* cell = Cell(page, 1);
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->heroInfo(), nullptr);
  EXPECT_EQ(cell->heroInfo()->nHeroId, 502);
  const int clips = Clips();
  cell->OnClickShowMode();
  EXPECT_EQ(Clips() - clips, 1) << "the tap only clicks";
  EXPECT_TRUE(Screens().empty());
  EXPECT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().Hide();
  client_.Frames(40);

  page = Open(500, false);
  Cell(page, 0)->OnClickShowMode();
  // The order counts: the card is hidden first and then shown on the tapped form, 501.
  EXPECT_EQ(Screens(), (std::vector<std::string>{"HeroDetailUI.Hide", "HeroDetailUI.ShowCollectionHero 501 -1"}));
  client_.Frames(40);
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(EvolutionTest, FormCellsShowGoldAndClearStarsAndTheCompanionOfBase728) {
  Row(7281, 728, 4, true, 6);
  Row(601, 600, 2, true, 5);
  GameObject* root = GameObject::Create("Root");
  heroes::EvolutionHeroButton* cell = heroes::EvolutionHeroButton::MakeCell(*root, nullptr);
  cell->SetHeroInfoById(engine::Value(7281));
  const std::string g = "team_thumb_star_gold", c = "team_thumb_star_clear";
  // Rarity 4 of at most 6 gives four gold stars and two clear ones.
  EXPECT_EQ(cell->stars(), (std::vector<std::string>{g, g, g, g, c, c}));
  EXPECT_EQ(cell->gameObject().name(), "4");
  EXPECT_EQ(cell->figure()->sortingOrder, 5056);
  EXPECT_NE(cell->figure()->gameObject().transform().Find("ZodoRuza"), nullptr);
  cell->SetHeroInfoById(engine::Value(601));
  EXPECT_EQ(cell->figure()->gameObject().transform().Find("ZodoRuza"), nullptr) << "a reused cell drops it";
  // No row has id 999. The cell must let go of hero 601 and hide its body, unlike the token, which
  // keeps its look for an unknown hero.
  cell->SetHeroInfoById(engine::Value(999));
  EXPECT_FALSE(cell->bodyShown());
  EXPECT_EQ(cell->heroInfo(), nullptr);
  cell->OnClickShowMode();  // a blank cell without a receiver: only the click
}

TEST_F(EvolutionTest, TheRequestIsDroppedWhileAPopupShows) {
  Row(501, 500, 3);
  PopupUI::Instance().Show("Title", "Text", 1);
  PopupUI::Instance().ShowEvolutionPopup(receiver_, 500, false);
  // A null panel shows that the request was refused before the page was built, not that the page
  // was built and left hidden.
  EXPECT_EQ(PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::EVOLUTION), nullptr);
}

TEST_F(SmallHeroPopupsTest, SortRequestsAreLoggedUntilTheSortPageIsRegistered) {
  testsupport::LogCapture log;
  int applied = 0;
  PopupUI::Instance().ShowSortPopupWithFilter(nullptr, "", "RARITY", 0, {"RARITY", "LEVEL"}, 7, [&] { ++applied; });
  PopupUI::Instance().ShowSortPopupNoFilter(nullptr, "", "RARITY", {"RARITY"}, [&] { ++applied; });
  PopupUI::Instance().ShowSortPopupOnlyFilter(nullptr, "", 1, 7, [&] { ++applied; });
  // One line for each of the three requests, whichever opener was used.
  EXPECT_EQ(log.Count("the menu SORT is not registered"), 3);
  EXPECT_FALSE(PopupUI::IsVisible());
  // The callback stands for an applied choice, so a dropped request must not run it.
  EXPECT_EQ(applied, 0);
}

class HeroTokenTest : public SmallHeroPopupsTest {
 protected:
  HeroTokenTest() { token_ = heroes::HeroTessarScript::MakeToken(*GameObject::Create("Root")); }
  heroes::HeroTessarScript* token_ = nullptr;
};

TEST_F(HeroTokenTest, StarsFramesAndElementLooks) {
  const std::string B = "team_thumb_star_blue", R = "team_thumb_star_red", G = "team_thumb_star_gold",
                    C = "team_thumb_star_clear";
  const struct {
    // With fusion up to the rarity, that many stars are red and the rest of the rarity gold: 5 and
    // 2 give two red, three gold. Above it, the excess turns blue in front of as many reds as the
    // rarity: 3 and 4 give one blue, three red. Clear stars fill the places up to six.
    int rarity, fusion;
    Properties property;
    std::vector<std::string> stars;
    const char* ring;
    const char* frame;
  } cases[] = {
      {5, 2, Properties::F, {R, R, G, G, G, C}, "03_ring_01", "03_frame_a_01"},
      {3, 4, Properties::W, {B, R, R, R, C, C}, "03_ring_03", "03_frame_a_02"},
      {4, 6, Properties::K, {B, B, R, R, R, R}, "03_ring_04", "03_frame_a_01"},
      {1, 0, Properties::Z, {G, C, C, C, C, C}, "03_ring_00", "03_frame_a_04"},
      {7, 0, Properties::L, {G, G, G, G, G, G}, "03_ring_05", "03_frame_a_04"},  // rarity 7 keeps the last frame
  };
  int id = 900;
  for (const auto& c : cases) {
    ++id;
    // The token finds the design by id, so the row has to be stored before SetHeroTessar.
    Row(id, id, c.rarity).nProperty = c.property;
    token_->SetHeroTessar(id, c.fusion, 2, nullptr);
    EXPECT_EQ(token_->stars(), c.stars) << "rarity " << c.rarity << " fusion " << c.fusion;
    EXPECT_EQ(token_->ring()->spriteName(), c.ring);
    // The order of the cases matters here: the rarity 7 case expects 03_frame_a_04 because the
    // rarity 1 case just before it set that frame.
    EXPECT_EQ(token_->frame()->spriteName(), c.frame);
  }
  EXPECT_EQ(token_->background()->spriteName(), "03_bg_a_05");
  EXPECT_EQ(token_->figure()->sortingOrder, 5870);
}

// The token's receiver: counts the taps it hears of.
class TapCounter : public engine::Component {
  ENGINE_COMPONENT(TapCounter, engine::Component)
 public:
  // Binding by name lets the token reach this method without knowing the type; the bound name must
  // match the one the token sends.
  static void Bind(engine::ClassBinder<TapCounter>& b) { b.Method("OnClickTessar", &TapCounter::OnClickTessar); }
  int taps = 0;
  void OnClickTessar() { ++taps; }
};

TEST_F(HeroTokenTest, ATapShakesAndAnimatesWithOrWithoutAReceiver) {
  Row(910, 910, 4);
  token_->SetHeroTessar(910, 0, 0, nullptr);
  const int clips = Clips();
  token_->OnClick();
  // Ten frames, about 0.17 s, land in the middle of the swing; the 30 after them take it past its
  // end.
  client_.Frames(10);
  EXPECT_NE(token_->transform().localEulerAngles().z, 0.0f) << "the token swings";
  client_.Frames(30);
  EXPECT_NEAR(token_->transform().localEulerAngles().z, 0.0f, 1e-3f) << "and comes to rest";
  EXPECT_EQ(Clips() - clips, 1);

  auto* counter = GameObject::Create("Receiver")->AddComponent<TapCounter>();
  token_->SetHeroTessar(910, 0, 0, &counter->gameObject());
  token_->OnClick();
  // No frame runs between the two taps, so the second comes while the first swing is unfinished
  // and must still reach the receiver.
  token_->OnClick();
  EXPECT_EQ(counter->taps, 2);
  // A receiver without the method is no error; a token of an unknown hero keeps its look.
  token_->SetHeroTessar(910, 0, 0, GameObject::Create("Silent"));
  token_->OnClick();
  token_->SetHeroTessar(12345, 0, 0, nullptr);
  EXPECT_EQ(token_->heroInfo(), nullptr);
  // The token has no hero now, and a tap must cope with that.
  token_->OnClick();
}

TEST_F(SmallHeroPopupsTest, TheThumbnailShowsTheHeroAndOpensItsCard) {
  Row(429, 429, 4);
  HeroInfo hero;
  // The owned hero's id, distinct from the design id 429. The card must be opened with this one.
  hero.nId = 11001;
  hero.nHeroId = 429;
  hero.nDesignId = 429;
  hero.nType = 1;
  hero.nRarity = 4;
  hero.nFusionCount = 5;
  hero.nMaxEvolutionRarirty = 6;
  hero.nLevel = 12;
  GameObject* root = GameObject::Create("Root");
  heroes::HeroBasicThumbScript* thumb = heroes::HeroBasicThumbScript::MakeThumb(*root);
  thumb->SetHeroInfo(3, hero);
  EXPECT_EQ(thumb->gameObject().name(), "3");
  // Fusion 5 is one above rarity 4: one blue star, four red, and one clear to reach the maximum of
  // 6.
  EXPECT_EQ(thumb->stars(),
            (std::vector<std::string>{"team_thumb_star_blue", "team_thumb_star_red", "team_thumb_star_red",
                                      "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_clear"}));
  EXPECT_EQ(thumb->icon()->transform().localPosition().x, -5.0f);
  EXPECT_EQ(thumb->desc()->text(), "BASIC_LV." + CUtils::GetHeroLevelText(429, 12));
  const int clips = Clips();
  thumb->OnClick();
  EXPECT_EQ(Screens(), (std::vector<std::string>{"HeroDetailUI.ShowMode 11001 mine"}));
  EXPECT_EQ(Clips(), clips) << "no sound";

  // The gift popup's shell only prepares its row template: a plain thumbnail.
  auto* gift = GameObject::Create("HeroGiftPopup")->AddComponent<heroes::HeroGiftPopupUI>();
  // The test stops here if no template was set, since the next line calls it.
  ASSERT_TRUE(gift->rowTemplate());
  GameObject* row = gift->rowTemplate()(gift->gameObject());
  EXPECT_NE(row->GetComponent<heroes::HeroBasicThumbScript>(), nullptr);
}

}  // namespace
}  // namespace herotest
