// The watch-ad board against the sandbox (the seeded member, three videos a day): the count and
// video checks, the help shown once a device, a video watched through the tap path, the dealt
// slots drawn and one picked, the board staying for the videos left and closing after the last;
// the limited gem offer's tile on the gem shop's event page.
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "events/board/AlbaPopupUI.h"
#include "net/services/PlatformServices.h"
#include "net/services/StandInServices.h"
#include "shop/gem/GemShopStandIns.h"
#include "shop/gem/GemShopUI.h"
#include "shop/packages/ShopPackageItem.h"

using engine::ui::Localization;
using events::AlbaPopupUI;

namespace {

class AlbaTest : public boardtest::BoardTest {
 protected:
  explicit AlbaTest(bool withServer = true) : BoardTest(withServer) {
    auto video = std::make_unique<services::StandInRewardedVideo>();
    video_ = video.get();
    services::PlatformServices::Current().m_video = std::move(video);
    engine::StoredSettings::Current().DeleteKey("ALBA_HELP");
  }
  ~AlbaTest() override { services::PlatformServices::Current().m_video.reset(); }
  static bool Shows() { return AlbaPopupUI::HasInstance() && AlbaPopupUI::IsVisible(); }
  services::StandInRewardedVideo* video_ = nullptr;
};

TEST_F(AlbaTest, AWatchedVideoDealsSlotsAndAPickPaysAndAsksAgain) {
  Enter();
  AlbaPopupUI& board = AlbaPopupUI::Instance();
  board.GetInfo();
  ASSERT_TRUE(RunUntil([] { return Shows(); }));
  // The first opening on the device shows the help.
  EXPECT_TRUE(board.helpInfo()->activeSelf());
  EXPECT_TRUE(engine::StoredSettings::Current().HasKey("ALBA_HELP"));
  ASSERT_TRUE(client_.Tap("AlbaHelpClose"));
  EXPECT_FALSE(board.helpInfo()->activeSelf());

  ASSERT_TRUE(client_.Tap(board.adButton()->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return board.rewardInfo()->activeSelf(); }));
  const auto& slots = board.rewardButtons();
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0]->gameObject().name(), "1");
  EXPECT_EQ(slots[2]->gameObject().name(), "3");
  const auto label = [](engine::ui::Button* b) {
    return b->gameObject().transform().Find("Label")->gameObject().GetComponent<engine::ui::Label>()->text();
  };
  EXPECT_EQ(label(slots[0]), "x500");
  EXPECT_EQ(label(slots[2]), "x2");
  // The back key does nothing while the slots are open.
  client_.driver().BackKey();
  client_.Frames(20);
  EXPECT_TRUE(Shows());

  // The coin slot: the player's coins come from the answer.
  CUserData::Instance().userInfoData.nCoins = -1;
  ASSERT_TRUE(client_.Tap(slots[0]->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return !board.rewardInfo()->activeSelf(); }));
  ASSERT_TRUE(RunUntil([&] { return CUserData::Instance().userInfoData.nCoins > 0; }));
  const std::int64_t coins = CUserData::Instance().userInfoData.nCoins;
  // Two videos are left: the board stays, without the help this time.
  client_.Frames(30);
  EXPECT_TRUE(Shows());
  EXPECT_FALSE(board.helpInfo()->activeSelf());
  // The next deal's second slot pays 1000 coins.
  ASSERT_TRUE(client_.Tap(board.adButton()->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return board.rewardInfo()->activeSelf(); }));
  EXPECT_EQ(label(slots[1]), "x1000");
  ASSERT_TRUE(client_.Tap(slots[1]->gameObject()));
  ASSERT_TRUE(RunUntil([&] { return CUserData::Instance().userInfoData.nCoins == coins + 1000; }));
}

TEST_F(AlbaTest, NoVideoLoadedOrNoneLeftTakesTheBoardDown) {
  Enter();
  video_->ready = false;
  AlbaPopupUI::Instance().GetInfo();
  ASSERT_TRUE(RunUntil([] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), Localization::Get("ALBA_NOT_READY_ERROR"));
  EXPECT_FALSE(Shows());
  // With a count of 0 the board closes even with a video loaded.
  video_->ready = true;
  AlbaPopupUI::Instance().ShowAdPopup(R"({"result":1,"p_current_cnt":0})");
  EXPECT_EQ(Toast(), Localization::Get("ALBA_COUNT_OVER_ERROR"));
  EXPECT_FALSE(Shows());
}

TEST_F(AlbaTest, TheLastVideoClosesTheBoard) {
  Enter();
  AlbaPopupUI& board = AlbaPopupUI::Instance();
  for (int video = 0; video < 3; ++video) {
    SCOPED_TRACE(video);
    board.GetInfo();
    ASSERT_TRUE(RunUntil([] { return Shows(); }));
    board.OnClickAdButton();
    ASSERT_TRUE(RunUntil([&] { return board.rewardInfo()->activeSelf(); }));
    board.OnClickReward("2");
    ASSERT_TRUE(RunUntil([&] { return !board.rewardInfo()->activeSelf(); }));
  }
  ASSERT_TRUE(RunUntil([] { return !Shows(); }));
  EXPECT_EQ(Toast(), Localization::Get("ALBA_COUNT_OVER_ERROR"));
}

TEST_F(AlbaTest, ADealFillsAsManySlotsAsItHasCodesAndABadDealChangesNothing) {
  Enter();
  AlbaPopupUI& board = AlbaPopupUI::Instance();
  board.ShowRewardPopup(R"({"result":1,"slot_data":["G_0_0_0_20_0","C_0_0_0_500_0","S_0_0_0_30_0"]})");
  const auto& slots = board.rewardButtons();
  ASSERT_TRUE(slots[2]->gameObject().activeSelf());
  board.rewardInfo()->SetActive(false);
  // Two codes for three buttons: the third is hidden; a code of no known kind leaves its slot
  // as it was.
  board.ShowRewardPopup(R"({"result":1,"slot_data":["G_0_0_0_50_0","H_1_2_3_4_5"]})");
  EXPECT_TRUE(board.rewardInfo()->activeSelf());
  EXPECT_TRUE(slots[0]->gameObject().activeSelf());
  EXPECT_TRUE(slots[1]->gameObject().activeSelf());
  EXPECT_FALSE(slots[2]->gameObject().activeSelf());
  const auto label = [](engine::ui::Button* b) {
    return b->gameObject().transform().Find("Label")->gameObject().GetComponent<engine::ui::Label>()->text();
  };
  EXPECT_EQ(label(slots[0]), "x50");
  EXPECT_EQ(label(slots[1]), "x500");
  // An answer that is no JSON keeps the slots as they are.
  board.rewardInfo()->SetActive(false);
  board.ShowRewardPopup("<html>busy</html>");
  EXPECT_FALSE(board.rewardInfo()->activeSelf());
  EXPECT_EQ(label(slots[0]), "x50");
}

class GemOfferTest : public boardtest::BoardTest {};

TEST_F(GemOfferTest, AnotherOfferLeavesOneTileNamedAfterIt) {
  Enter();
  shop::GemShopUI& shopUi = shop::GemShopUI::Instance();
  shopUi.ShowEventPopup(7, nullptr, "");
  client_.Frames(2);
  shop::GuerrilaEventPopupDetail* holder = shopUi.eventDetail();
  ASSERT_NE(holder, nullptr);
  ASSERT_NE(holder->tile(), nullptr);
  EXPECT_EQ(holder->tile()->gameObject().name(), "GEM_07");
  shopUi.Hide();
  shopUi.ShowEventPopup(14, nullptr, "");
  client_.Frames(2);
  int tiles = 0;
  for (engine::GameObject* child : holder->i_gridPackage->transform().children())
    if (!child->IsDestroying()) ++tiles;
  EXPECT_EQ(tiles, 1);
  ASSERT_NE(holder->tile(), nullptr);
  EXPECT_EQ(holder->tile()->gameObject().name(), "GEM_14");
  EXPECT_EQ(holder->tile()->gameObject().layer(), holder->gameObject().layer());
  // An offer without a template shows nothing but the page's note.
  shopUi.Hide();
  shopUi.ShowEventPopup(0, nullptr, "");
  client_.Frames(2);
  EXPECT_EQ(holder->tile(), nullptr);
  EXPECT_TRUE(holder->i_labelNote->gameObject().activeSelf());
}

}  // namespace
