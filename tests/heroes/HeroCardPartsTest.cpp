// The parts on the real hero card: the skin button opens and closes the skin panel over the
// card's pages, the potential hook fills the potential panel, and the rating hook draws the
// card's rating text.
#include <gtest/gtest.h>

#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "heroes/card/HeroCardLikes.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "heroes/card/TutorialHeroCard.h"
#include "heroes/potential/HeroPotentialDetail.h"
#include "heroes/potential/HeroSkinDetail.h"
#include "lobby/LobbyHooks.h"
#include "support/HeadlessClient.h"

namespace {

using heroes::HeroCardParts;
using heroes::HeroDetailUI;

// Opens the real card on an owned hero in the constructor, so each test starts with a shown card
// and reaches its parts through HeroCardParts::Of.
class HeroCardPartsTest : public ::testing::Test {
 protected:
  HeroCardPartsTest() : client_(testsupport::ClientOptions{.frameLength = 0.05, .seed = 7, .silentClips = true}) {
    CSoundManager::Instance().LoadSound();
    // The parts are installed before the card is first shown, so their hooks are in place when it
    // opens.
    heroes::InstallHeroCardParts();
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 671;
    row->nBaseHeroId = 671;
    row->nDesignId = 671;
    row->nRarity = 3;
    row->nMaxLevel = 30;
    row->nMaxEvolutionRarirty = 6;
    row->isSkin = true;
    CGameManager::Instance().GameData().dicHeroDesc.Set(671, row);
    // A single potential step is enough here: with nothing opened yet, step 1 is the live one.
    auto p = std::make_shared<HeroPotentialInfo>();
    p->nHeroId = 671;
    p->nStep = 1;
    p->strPieceList = {"J671_10", "P25_5", "P13_1"};
    CGameManager::Instance().GameData().dicHeroPotentialData.Set("671_1", p);
    MyHeroInfo mine;
    mine.nId = 11004;
    mine.nHeroId = 671;
    CUserData::Instance().userInfoData.heroList.Set(11004, mine);
    HeroInfo h;
    // The same id as the heroList entry above, so a like on the shown hero locks the copy that
    // IsHeroLock is asked about.
    h.nId = 11004;
    h.nHeroId = 671;
    h.nBaseHeroId = 671;
    h.nRarity = 3;
    h.nLevel = 1;
    h.nType = 1;
    h.nMaxEvolutionRarirty = 6;
    HeroDetailUI::Instance().ShowMode(h, nullptr, true);
    client_.Frames(40);
  }
  // Clears the card, its hooks and the tutorial's card, all of which outlive the fixture
  // otherwise. client_ is destroyed only after this body.
  ~HeroCardPartsTest() override {
    HeroDetailUI::Reset();
    HeroDetailUI::Panels() = {};
    LobbyHooks::Current().neighbours.tutorialCard.reset();
  }
  testsupport::HeadlessClient client_;
};

TEST_F(HeroCardPartsTest, TheSkinButtonTogglesTheSkinPanelOverTheCardsPages) {
  HeroDetailUI& card = HeroDetailUI::Instance();
  HeroCardParts& parts = HeroCardParts::Of(card);
  // Remembered before the panel opens, because closing must bring page 1 back to the state it had,
  // not simply show it.
  const bool page1 = card.page(1)->activeSelf();
  parts.slots->OnClickSkin();
  EXPECT_TRUE(card.page(4)->activeSelf());
  EXPECT_FALSE(card.page(1)->activeSelf());
  // The panel opens with the worn look selected, counted from 1.
  EXPECT_EQ(parts.slots->skins()->selected(), 1);
  parts.slots->OnClickSkin();
  EXPECT_FALSE(card.page(4)->activeSelf());
  EXPECT_EQ(card.page(1)->activeSelf(), page1);
}

TEST_F(HeroCardPartsTest, TheCardsHooksReachThePotentialPanelAndTheRating) {
  HeroDetailUI& card = HeroDetailUI::Instance();
  HeroDetailUI::Panels().showPotential(card);
  HeroCardParts& parts = HeroCardParts::Of(card);
  EXPECT_TRUE(card.page(5)->activeSelf());
  // The panel is looked up after the hook has run, since the hook is what opens and fills it.
  ASSERT_NE(parts.slots->potential(), nullptr);
  EXPECT_TRUE(parts.slots->potential()->step(0)->button()->isEnabled());
  CUtils::SetGPA(671, 4.5f);
  HeroDetailUI::Panels().refreshGPA(card);
  // The expected colour comes from the same banding function, so this checks that the stored 4.5
  // reached the card rather than the colour values themselves.
  EXPECT_EQ(parts.likes->gpaColor(), heroes::HeroCardLikes::GPAColor(4.5f));
}

// The tutorial's card presses reach the real card: the like locks the shown hero, the stat
// sheet button turns page 1 to its sheet; without a card they are dropped.
TEST_F(HeroCardPartsTest, TheTutorialsPressesReachTheRealCard) {
  heroes::InstallTutorialHeroCard();
  // Taken once and used to the end, even after the card is reset, so the tutorial's object must
  // not depend on a particular card instance.
  lobby::ITutorialHeroCard& tutorial = LobbyHooks::Current().neighbours.TutorialHeroCard();
  HeroDetailUI& card = HeroDetailUI::Instance();
  // The hero has to start unlocked, or the check after the press would prove nothing.
  ASSERT_FALSE(CUtils::IsHeroLock(11004));
  tutorial.OnClickLikeTuto();
  EXPECT_TRUE(CUtils::IsHeroLock(11004));
  // Hides the stat sheet first, so that its showing below can only come from the press.
  card.page1Back()->SetActive(false);
  tutorial.OnClickBackStatNormal();
  EXPECT_TRUE(card.page1Back()->activeSelf());
  EXPECT_FALSE(card.page1Front()->activeSelf());
  // With the card gone, both presses must do nothing. The last check uses HasInstance to confirm
  // that neither of them brought a new card into being.
  HeroDetailUI::Reset();
  tutorial.OnClickLikeTuto();
  tutorial.OnClickReward1();
  EXPECT_FALSE(HeroDetailUI::HasInstance());
}

}  // namespace
