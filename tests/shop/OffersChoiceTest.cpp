// The purchase-bonus board and the hero choice, with their answers handed in: the board's
// step pairs and colours, its countdown (1 s left closes 2 s later, no running event closes at
// once, also after an earlier opening, and a hidden board's count closes nothing later); the
// hero choice's star rule, its slots and pick by tap, a pick without a chosen slot, a pick's
// answer without a hero, an offer without its list, and the back key over the sub-popup.
#include <gtest/gtest.h>

#include <algorithm>

#include "SideShopFixture.h"
#include "core/base/CoreHooks.h"
#include "data/player/EventInfo.h"
#include "data/rules/CUtils.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/RewardThumbScript.h"
#include "heroes/card/HeroThumbScript.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/items/ItemsSetup.h"
#include "net/CWWWConnect.h"
#include "shop/offers/OffersSetup.h"
#include "shop/offers/PurchaseRewardPopup.h"
#include "shop/offers/ShopUI2.h"
#include "shop/offers/SuperChoicePopupDetail.h"

namespace {

using engine::Color;
using engine::ui::Localization;
using shop::PurchaseRewardPopup;
using shop::ShopUI2;
using shop::SuperChoicePopupDetail;

// Counts the OK calls the hero choice makes on its receiver.
class OkRecorder : public engine::Component {
  ENGINE_COMPONENT(OkRecorder, engine::Component)
 public:
  // OpenChoice hands the popup its callback as the string "Done", so the method has to be
  // registered under exactly that name for the call to arrive and be counted.
  static void Bind(engine::ClassBinder<OkRecorder>& b) { b.Method("Done", &OkRecorder::Done); }
  void Done() { ++calls; }
  int calls = 0;
};

// The first case sums the three JGACHA rewards scattered through the list into one count of 3 on
// the left, and the right takes P44, the last other reward, so P21 drops out. Without a JGACHA the
// first two rewards are taken in order: OP goes left, HERO right, and P24 is dropped. A missing
// side is a default reward, which is why the empty list expects two of them.
TEST(PurchaseRewardPairs, JGachaRewardsBecomeOneCountWithTheLastOtherReward) {
  using R = net::offers::GiftReward;
  const struct {
    std::vector<R> rewards;
    R left, right;
  } cases[] = {
      {{{"JGACHA", 1}, {"JGACHA", 1}, {"P21", 2}, {"JGACHA", 1}, {"P44", 1}}, {"JGACHA", 3}, {"P44", 1}},
      {{{"JGACHA", 1}}, {"JGACHA", 1}, {}},
      {{{"P21", 5}}, {"P21", 5}, {}},
      {{{"OP", 1}, {"HERO", 429}, {"P24", 1}}, {"OP", 1}, {"HERO", 429}},
      {{}, {}, {}},
  };
  for (const auto& k : cases) {
    const auto p = PurchaseRewardPopup::PairOf(k.rewards);
    EXPECT_EQ(p.left.key, k.left.key);
    EXPECT_EQ(p.left.value, k.left.value);
    EXPECT_EQ(p.right.key, k.right.key);
    EXPECT_EQ(p.right.value, k.right.value);
  }
}

class OffersTest : public shoptest::SideShopTest {
 protected:
  OffersTest() {
    shop::InstallOffers();
    // The pick closes the item card through its lobby face.
    inventory::InstallItemPages();
    // These ids are the ones OpenChoice offers, so the page can look up a name and rarity for each
    // hero it is given. Change them together.
    for (const auto& [id, name] : {std::pair{101, "Aria"}, {671, "Bront"}, {429, "Ruza"}}) {
      auto hero = std::make_shared<HeroBaseInfo>();
      hero->nHeroId = id;
      hero->strName = name;
      hero->nRarity = 4;
      hero->nMaxEvolutionRarirty = 6;
      hero->nBaseHeroId = id;
      hero->nTransDesignId = id + 1000;  // a transcending hero: fusion runs past the rarity
      CGameManager::Instance().GameData().dicHeroDesc.Set(id, hero);
    }
  }
  // BonusEventEndingIn sets the device clock through a static call, so the setting would outlive
  // the fixture and shift the time seen by later tests.
  ~OffersTest() override { engine::WallClock::Reset(); }

  // The purchase-bonus event running until the hour after now plus `left` seconds, with the
  // device clock set so that exactly `left` seconds are left.
  static void BonusEventEndingIn(int left) {
    // 2026-01-01 03:00 UTC is 12:00 of the event zone's day.
    engine::WallClock::SetDeviceTime(1767236400.0 - left);
    EventInfo e;
    e.nEventType = GameEventType::ADD_PURCHASE_BONUS;
    e.nSDate = 2025010100;
    // The dates read as year, month, day and hour, so this end is 12:00 on 2026-01-01 in the event
    // zone, nine hours ahead of UTC. With left = 3600 the device clock stands at 02:00 UTC, 11:00
    // in that zone, one hour before the end.
    e.nEDate = 2026010112;
    e.nDays = 7;
    CUserData::Instance().userInfoData.eventList = {e};
    // Checks that the clock and the event agree before a test relies on them. A failed ASSERT
    // returns from this helper alone, and the calling test runs on.
    ASSERT_EQ(CUtils::GetEventActiveByEventInfo(e), left);
  }
  static PurchaseRewardPopup* Board() { return engine::GameObject::FindObjectOfType<PurchaseRewardPopup>(); }
  // The common popup can be up with other content, as in the later-popup test, so its visibility
  // alone does not prove the board shows. The board object must exist and be active too.
  static bool BoardShows() {
    PurchaseRewardPopup* b = Board();
    return PopupUI::IsVisible() && b && b->gameObject().activeInHierarchy();
  }

  // Opens the page by the lobby's own route, then hands the list straight to SetInfo in place of a
  // server reply. The tests call Lobby() first. Three heroes are offered for four slots, so slots
  // 0 to 2 are filled and index 3 lies past the offer.
  SuperChoicePopupDetail& OpenChoice(engine::GameObject* receiver, const std::string& ok) {
    LobbyHooks::Current().neighbours.mainScreens->Open(lobby::MainScreen::SuperChoice, receiver, ok);
    Frames(3);
    SuperChoicePopupDetail& page = *ShopUI2::Instance().choicePopup;
    page.SetInfo(R"({"result":1,"choice_reward":[{"hero":101,"idx":11},{"hero":671,"idx":12},{"hero":429,"idx":13}]})");
    Frames(3);
    return page;
  }
};

// With fusion 6 and rarity 4, the two fusions past the rarity turn the first two stars into star4
// and the other four are star3. With fusion 2, rarity 4 and maximum 5, two stars are star3, the
// next two up to the rarity are plain, the fifth is star2 and the sixth is hidden.
TEST_F(OffersTest, TheStarsFollowFusionRarityAndMaximum) {
  const struct {
    int max, fusion, rarity;
    std::vector<const char*> stars;  // "" hidden
  } cases[] = {
      {6,
       6,
       4,
       {"tessar_icon_star4", "tessar_icon_star4", "tessar_icon_star3", "tessar_icon_star3", "tessar_icon_star3",
        "tessar_icon_star3"}},
      {5,
       2,
       4,
       {"tessar_icon_star3", "tessar_icon_star3", "tessar_icon_star", "tessar_icon_star", "tessar_icon_star2", ""}},
      {3, 0, 0, {"tessar_icon_star2", "tessar_icon_star2", "tessar_icon_star2", "", "", ""}},
  };
  for (const auto& k : cases) {
    engine::GameObject* root = engine::GameObject::Create("Stars");
    std::vector<engine::ui::Sprite*> sprites;
    // Six sprites are made whatever the hero's maximum, so the cases with a maximum of 5 or 3 also
    // prove that the surplus stars get hidden.
    for (int i = 0; i < 6; ++i)
      sprites.push_back(engine::GameObject::Create("Star", root)->AddComponent<engine::ui::Sprite>());
    HeroInfo hero;
    hero.nMaxEvolutionRarirty = k.max;
    hero.nFusionCount = k.fusion;
    hero.nRarity = k.rarity;
    SuperChoicePopupDetail::SetHeroStar(hero, sprites);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const bool shown = *k.stars[i] != '\0';
      EXPECT_EQ(sprites[i]->gameObject().activeSelf(), shown) << k.fusion << " star " << i;
      if (shown) {
        EXPECT_EQ(sprites[i]->spriteName(), k.stars[i]) << k.fusion << " star " << i;
      }
    }
    engine::GameObject::Destroy(root);
  }
}

TEST_F(OffersTest, TheBoardPairsAndTintsItsStepsAndBlanksTheRest) {
  Lobby();
  BonusEventEndingIn(3600);
  PopupUI::Instance().ShowPurchaseRewardPopup(nullptr, "");
  Frames(2);
  ASSERT_TRUE(BoardShows());
  PurchaseRewardPopup& b = *Board();
  // The board opens with its body hidden. SaveItemInfoRefresh turns it on once the answer has been
  // read.
  EXPECT_FALSE(b.i_objBody->activeSelf());
  b.SaveItemInfoRefresh(R"({"result":1,"epoint":300,"qevent_list":[
      {"price":100,"reward":[{"rewardKey":"P21","rewardVal":5}]},
      {"price":300,"reward":[{"rewardKey":"JGACHA","rewardVal":1},{"rewardKey":"JGACHA","rewardVal":1},
                             {"rewardKey":"JGACHA","rewardVal":1},{"rewardKey":"P44","rewardVal":1}]},
      {"price":600,"reward":[{"rewardKey":"OP","rewardVal":1},{"rewardKey":"P24","rewardVal":3}]}]})");
  EXPECT_TRUE(b.i_objBody->activeSelf());
  EXPECT_EQ(b.i_labelStatus->text(), engine::ui::Format(Localization::Get("FESTIVAL_EVENT1_STATUS"), 300));
  const auto& rows = b.i_rewardList;
  // The answer holds three steps, yet the list keeps four rows, so the last one has to be blanked
  // and not left with stale content.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0]->i_labelPoint->text(), "100");
  EXPECT_FALSE(rows[0]->i_objR->activeSelf());  // a single reward hides the right side
  // Points equal to a threshold reach it; the next is open.
  EXPECT_EQ(rows[1]->i_labelPoint->color(), PurchaseRewardPopup::kReachedColor);
  EXPECT_EQ(rows[2]->i_labelPoint->color(), PurchaseRewardPopup::kOpenColor);
  EXPECT_EQ(rows[2]->i_labelDescL->color(), PurchaseRewardPopup::kOpenColor);
  // "OP" draws nothing on its side.
  EXPECT_TRUE(rows[2]->i_objL->activeSelf());
  EXPECT_FALSE(rows[2]->i_rewardL->gameObject().activeSelf());
  // The fourth row has no step.
  EXPECT_EQ(rows[3]->i_labelPoint->text(), "");
  EXPECT_FALSE(rows[3]->i_objBG->activeSelf());
  // Its close button, by tap, closes the common popup.
  ASSERT_TRUE(Tap(*b.closeButtonObject));
  EXPECT_FALSE(PopupUI::IsVisible());
}

// The count goes from 1 to 0 after one second, when the time text turns empty but the board stays.
// The next tick closes it, two seconds after opening. The extra 0.05 s puts each check just past
// its tick.
TEST_F(OffersTest, OneSecondLeftClosesTheBoardTwoSecondsLater) {
  Lobby();
  BonusEventEndingIn(1);
  PopupUI::Instance().ShowPurchaseRewardPopup(nullptr, "");
  Frames(1);
  ASSERT_TRUE(BoardShows());
  EXPECT_NE(Board()->i_labelTime->text(), "");
  Seconds(1.05);
  EXPECT_TRUE(BoardShows());
  EXPECT_EQ(Board()->i_labelTime->text(), engine::ui::Format(Localization::Get("PURCHASE_EVENT_DESC2"), ""));
  Seconds(1.0);
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(OffersTest, WithoutARunningEventTheBoardClosesAtOnceAlsoAfterAnEarlierOpening) {
  Lobby();
  BonusEventEndingIn(3600);
  PopupUI::Instance().ShowPurchaseRewardPopup(nullptr, "");
  Frames(2);
  ASSERT_TRUE(BoardShows());
  PurchaseRewardPopup* board = Board();
  // This leaves a large count behind on the board. The second opening must replace it with 0, or
  // the board would go on counting for an event that is gone.
  EXPECT_EQ(board->m_nRemainTime, 3600);
  board->OnClickClose();
  Frames(2);
  CUserData::Instance().userInfoData.eventList.clear();
  // Taken after the first opening, so whatever that one queued is already included. An unchanged
  // size later shows that the second opening sent no request.
  const std::size_t queued = CWWWConnect::Instance().QueueSize();
  PopupUI::Instance().ShowPurchaseRewardPopup(nullptr, "");
  Frames(2);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(board->m_nRemainTime, 0);
  EXPECT_EQ(CWWWConnect::Instance().QueueSize(), queued);
}

TEST_F(OffersTest, AHiddenBoardsCountClosesNoLaterPopup) {
  Lobby();
  BonusEventEndingIn(2);
  PopupUI::Instance().ShowPurchaseRewardPopup(nullptr, "");
  Frames(2);
  ASSERT_TRUE(BoardShows());
  PopupUI::Instance().Hide();
  Frames(2);
  PopupUI::Instance().Show("", "A later popup", 1);
  Frames(2);
  ASSERT_TRUE(PopupUI::IsVisible());
  // A count from 2 would reach its close after about three seconds. Four seconds run past that
  // point, and since both popups share PopupUI, a count still alive would take the later one down.
  Seconds(4.0);
  EXPECT_TRUE(PopupUI::IsVisible());
}

TEST_F(OffersTest, AChosenSlotIsPickedByTapAndConfirmedWithItsName) {
  Lobby();
  SuperChoicePopupDetail& page = OpenChoice(nullptr, "");
  ASSERT_TRUE(ShopUI2::IsVisible());
  EXPECT_TRUE(page.i_objBody->activeSelf());
  // Four slots in a row from the left.
  ASSERT_EQ(page.i_objHeros.size(), static_cast<std::size_t>(SuperChoicePopupDetail::kSlots));
  // The slots sit 140 apart at -210, -70, 70 and 210, which centres the row on zero.
  for (int i = 0; i < SuperChoicePopupDetail::kSlots; ++i)
    EXPECT_FLOAT_EQ(page.i_objHeros[static_cast<std::size_t>(i)]->transform().localPosition().x,
                    -210.0f + 140.0f * static_cast<float>(i));
  ASSERT_TRUE(Tap(page.i_objHeros[1]->gameObject()));
  EXPECT_EQ(page.m_nIndex, 1);
  EXPECT_TRUE(page.DetailOpen());
  EXPECT_EQ(page.i_labelTitle->text(), "Bront");
  // Star4 first and star3 sixth is what the star table gives for fusion 6 with rarity 4 and
  // maximum 6, so the detail shows the hero fully fused.
  EXPECT_EQ(page.heroStars[0]->spriteName(), "tessar_icon_star4");
  EXPECT_EQ(page.heroStars[5]->spriteName(), "tessar_icon_star3");
  ASSERT_TRUE(Tap(Localization::Get("SUPER_CHOICE_PICK")));
  EXPECT_EQ(PopupText(), engine::ui::Format(Localization::Get("SC_EVENT_WARNING"), "Bront"));
}

TEST_F(OffersTest, APickNeedsAChosenSlot) {
  Lobby();
  SuperChoicePopupDetail& page = OpenChoice(nullptr, "");
  ASSERT_EQ(page.m_nIndex, -1);
  const std::size_t queued = CWWWConnect::Instance().QueueSize();
  // Called directly, past the check in OnClickBuy, to show that ProcessBuy itself queues nothing
  // while the index is -1.
  page.ProcessBuy();
  EXPECT_EQ(CWWWConnect::Instance().QueueSize(), queued);
  page.OnClickBuy();
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(Toast(), Localization::Get("SUPER_CHOICE_CHOOSE_FIRST"));
  // A slot past the offer chooses nothing either.
  page.OnClickDetailPopup("3");
  // The argument counts from 0, so "3" names the fourth slot, which the three offered heroes leave
  // empty. The index must stay at -1 and not move to a slot without a hero.
  EXPECT_EQ(page.m_nIndex, -1);
  EXPECT_FALSE(page.DetailOpen());
}

TEST_F(OffersTest, APickAnsweredWithoutAHeroStillCallsOkAndClosesBothPopups) {
  Lobby();
  engine::GameObject* receiver = engine::GameObject::Create("Receiver");
  OkRecorder* ok = receiver->AddComponent<OkRecorder>();
  SuperChoicePopupDetail& page = OpenChoice(receiver, "Done");
  // The item card is opened over the choice so that there are two popups for the answer to close.
  ItemDetailUI::Instance().ShowMode(34, 1, false);
  Frames(2);
  page.OnClickDetailPopup("0");
  page.SuccessBuy(R"({"result":1,"b_gacha_list":[]})");
  Frames(2);
  // An empty hero list must not end the handling early: the receiver is still told, and exactly
  // once.
  EXPECT_EQ(ok->calls, 1);
  EXPECT_FALSE(ShopUI2::IsVisible());
  EXPECT_FALSE(ItemDetailUI::IsVisible());
}

TEST_F(OffersTest, TheHeroChoiceBoxsButtonsOpenThePickAndThePreviewByTap) {
  Lobby();
  const struct {
    const char* button;
    bool choicePage;
  } cases[] = {{"BUTTON_SUPER_CHOICE_SELECT", true}, {"BUTTON_SUPER_CHOICE_DETAIL", false}};
  for (const auto& k : cases) {
    ItemDetailUI::Instance().ShowMode(63, 1, false);
    Frames(3);
    ASSERT_TRUE(Tap(Localization::Get(k.button))) << k.button;
    ASSERT_TRUE(ShopUI2::IsVisible()) << k.button;
    // Both buttons open the same ShopUI2, so visibility cannot tell them apart. The choice page is
    // active for the pick and inactive for the preview.
    EXPECT_EQ(ShopUI2::Instance().i_objSuperChoice->activeSelf(), k.choicePage) << k.button;
    // ShopUI2 ignores a request while it is open, so without this the second pass would still show
    // the first pass's page.
    ShopUI2::Instance().Hide();
    ItemDetailUI::Instance().Hide();
    Frames(3);
  }
}

TEST_F(OffersTest, AnOfferWithoutItsListClosesThePopup) {
  Lobby();
  LobbyHooks::Current().neighbours.mainScreens->Open(lobby::MainScreen::SuperChoice, nullptr, "");
  Frames(3);
  ASSERT_TRUE(ShopUI2::IsVisible());
  // The result says success, but there is no choice_reward, so the missing list alone has to close
  // the popup.
  ShopUI2::Instance().choicePopup->SetInfo(R"({"result":1})");
  Frames(2);
  EXPECT_FALSE(ShopUI2::IsVisible());
}

TEST_F(OffersTest, TheBackKeyClosesTheSubPopupFirstThenThePopup) {
  Lobby();
  SuperChoicePopupDetail& page = OpenChoice(nullptr, "");
  page.OnClickDetailPopup("2");
  ASSERT_TRUE(page.DetailOpen());
  client_.driver().BackKey();
  Frames(2);
  EXPECT_FALSE(page.DetailOpen());
  EXPECT_TRUE(ShopUI2::IsVisible());
  client_.driver().BackKey();
  // The popup gets more frames to close than the sub-popup did, as its close does not have to come
  // at once.
  Frames(12);
  EXPECT_FALSE(ShopUI2::IsVisible());
  // Closed, it opens again on the preview page too; a second request while open is ignored.
  ShopUI2::Instance().ShowSuperChoicePreviewPopup();
  Frames(2);
  EXPECT_TRUE(ShopUI2::IsVisible());
  ShopUI2::Instance().ShowSuperChoicePopup(nullptr, "");
  // The preview is still up, so an inactive choice page shows that the second request did not
  // switch it.
  EXPECT_FALSE(ShopUI2::Instance().i_objSuperChoice->activeSelf());
}

}  // namespace
