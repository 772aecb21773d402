// The benefits board on the lobby without a world server (its answers handed in): the banners'
// labels by kind, the main screen's mark set by the close button and by the back key, the one
// frame the back key waits for a screen above, a package page over the board closed alone by
// the back key, an unreadable answer keeping the banners, and a lesson banner whose screen's
// back-to-board button returns to the board.
#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "data/game/CGameManager.h"
#include "data/rules/CTimerManager.h"
#include "data/tables/CGameData.h"
#include "data/tables/TableLoaders.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "events/quests/SMissionDetail.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"
#include "shop/gem/GemShopUI.h"
#include "support/SourceTree.h"
#include "support/Taps.h"

using engine::ui::Format;
using engine::ui::Localization;
using tavrik::BonusBenefitPopup;
using tavrik::BonusBenefitPopupItem;
using Types = BonusBenefitPopupItem::Types;

namespace {

// 2026-03-01 15:00 UTC.
constexpr double kAfternoon = 1772377200.0;

std::string Board(const std::string& group1, const std::string& group2 = "", const std::string& group3 = "") {
  return R"({"result":1,"popuplist":{"1":[)" + group1 + R"(],"2":[)" + group2 + R"(],"3":[)" + group3 + "]}}";
}
std::string Banner(const char* ekey, int mark, long long retime) {
  return std::string(R"({"ekey":")") + ekey + R"(","mark":)" + std::to_string(mark) + R"(,"retime":)" +
         std::to_string(retime) + "}";
}

class BenefitsBoardTest : public boardtest::BoardTest {
 protected:
  BenefitsBoardTest() { engine::WallClock::SetDeviceTime(kAfternoon); }
  ~BenefitsBoardTest() override { engine::WallClock::Reset(); }

  // Opens the board as the main screen's button does and hands it the banner answer.
  BonusBenefitPopup* Open(const std::string& answer) {
    PopupUI::Instance().ShowBonusBenefitPopup();
    client_.Frames(2);
    auto* board = Shown<BonusBenefitPopup>();
    if (!board) return nullptr;
    board->HandleDataRecv(answer);
    client_.Frames(3);
    return board;
  }
  static BonusBenefitPopupItem* Item(BonusBenefitPopup& board, Types type) {
    for (BonusBenefitPopupItem* item : board.items())
      if (item->itemData().type == type) return item;
    return nullptr;
  }
  static bool Active(engine::GameObject* o) { return o && o->activeSelf(); }
  static bool Active(engine::ui::Label* l) { return l && l->gameObject().activeSelf(); }
  MainPanel* Main() { return engine::GameObject::FindObjectOfType<MainPanel>(); }
};

TEST_F(BenefitsBoardTest, EachBannerShowsTheLabelsOfItsKind) {
  Enter();
  BonusBenefitPopup* board = Open(Board(Banner("GOLDEN", 0, -1) + "," + Banner("BEGINNER", 0, -1),
                                        Banner("OPEN_PICKUP", 0, 2026030110) + "," +
                                            Banner("ADD_PURCHASE_BONUS", 1, 2026030200),
                                        Banner("HERO_GIFT", 1, -1)));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->items().size(), 5u);
  EXPECT_TRUE(board->grid()->activeSelf());

  // A package without an end still shows its days left, from no time at all.
  BonusBenefitPopupItem* golden = Item(*board, Types::PACK_GOLDEN);
  EXPECT_TRUE(Active(golden->dayLeftGroup));
  EXPECT_EQ(golden->dayLeftValueLabel->text(),
            Format(Localization::Get("BB_DAYLEFT"), CTimerManager::GetVeryShortTimeString(0)));
  EXPECT_EQ(golden->infoLabel->text(), Localization::Get("BB_EVENT_LIMIT_INFO"));
  EXPECT_FALSE(Active(golden->descLabel));
  EXPECT_FALSE(Active(golden->limitPackageEdgeAni));

  BonusBenefitPopupItem* starter = Item(*board, Types::PACK_STARTUP);
  EXPECT_FALSE(Active(starter->dayLeftGroup));
  EXPECT_EQ(starter->infoConditionLabel->text(), Format(Localization::Get("BB_LV_BELOW_INFO"), 80));
  EXPECT_EQ(starter->descLabel->text(), Localization::Get("BB_PACK_STARTUP_DESC"));

  // An event already over hides its days left; one ending in 9 hours shows them.
  EXPECT_FALSE(Active(Item(*board, Types::EVENT_GACHA_WHEEL)->dayLeftGroup));
  BonusBenefitPopupItem* bonus = Item(*board, Types::EVENT_PAYMENT);
  EXPECT_TRUE(Active(bonus->dayLeftGroup));
  EXPECT_EQ(bonus->dayLeftValueLabel->text(),
            Format(Localization::Get("BB_DAYLEFT"), CTimerManager::GetVeryShortTimeString(32400)));
  EXPECT_TRUE(Active(bonus->notifySprite));
  EXPECT_FALSE(Active(bonus->infoLabel));

  BonusBenefitPopupItem* gift = Item(*board, Types::NORMAL_HERO_PRESENT);
  EXPECT_TRUE(Active(gift->notifySprite));
  EXPECT_FALSE(Active(gift->dayLeftGroup));
  EXPECT_FALSE(Active(gift->infoConditionLabel));
}

TEST_F(BenefitsBoardTest, ClosingSetsTheMainScreensMarkByTheMarkedBanners) {
  struct Case {
    const char* name;
    std::string answer;
    bool mark;
    bool byBackKey;
  };
  const Case cases[] = {
      {"two marked, close button", Board(Banner("GOLDEN", 1, -1), Banner("OPEN_PICKUP", 1, 2026031000)), true, false},
      {"none marked, close button", Board(Banner("GOLDEN", 0, -1), Banner("OPEN_PICKUP", 0, 2026031000)), false, false},
      {"two marked, back key", Board(Banner("GOLDEN", 1, -1), Banner("OPEN_PICKUP", 1, 2026031000)), true, true},
  };
  Enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Main()->bonusBenefitMark = !c.mark;
    BonusBenefitPopup* board = Open(c.answer);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::OPENED);
    if (c.byBackKey) {
      client_.driver().BackKey();
      client_.Frames(3);
    } else {
      ASSERT_TRUE(client_.Tap(board->closeButton()->gameObject()));
    }
    client_.Frames(2);
    EXPECT_FALSE(PopupUI::IsVisible());
    EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::NONE);
    EXPECT_EQ(Main()->bonusBenefitMark, c.mark);
  }
}

TEST_F(BenefitsBoardTest, TheBackKeyWaitsAFrameForAScreenAboveThatClosedOnIt) {
  Enter();
  ASSERT_NE(Open(Board(Banner("GOLDEN", 0, -1))), nullptr);
  BonusBenefitPopup::willPerformEscaping = true;
  client_.driver().BackKey();
  client_.Frames(3);
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_FALSE(BonusBenefitPopup::willPerformEscaping);
  client_.driver().BackKey();
  client_.Frames(3);
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(BenefitsBoardTest, APackagePageOverTheBoardClosesAloneOnTheBackKey) {
  Enter();
  BonusBenefitPopup* board = Open(Board(Banner("BEGINNER", 0, -1)));
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(client_.Tap(board->items()[0]->button->gameObject()));
  client_.Frames(10);
  ASSERT_TRUE(shop::GemShopUI::HasInstance() && shop::GemShopUI::IsVisible());
  EXPECT_TRUE(PopupUI::IsVisible());
  client_.driver().BackKey();
  client_.Frames(4);
  EXPECT_FALSE(shop::GemShopUI::IsVisible());
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::OPENED);
  client_.driver().BackKey();
  client_.Frames(4);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::NONE);
}

// A banner's background is its own picture, drawn untinted: the common button's blue once
// multiplied into it (a purple and gold package banner drawn navy), and a tap's pressed look
// gives way to the untinted picture again.
TEST_F(BenefitsBoardTest, EachBannerShowsItsPictureInItsOwnColours) {
  Enter();
  BonusBenefitPopup* board = Open(Board(Banner("GOLDEN", 0, -1) + "," + Banner("BEGINNER", 0, -1),
                                        Banner("OPEN_PICKUP", 0, 2026030110), Banner("HERO_GIFT", 1, -1)));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->items().size(), 4u);
  const auto untinted = [](const BonusBenefitPopupItem& item) {
    const engine::Color c = item.itemBgSprite->color();
    return c.r == 1.0f && c.g == 1.0f && c.b == 1.0f;
  };
  for (const BonusBenefitPopupItem* item : board->items()) {
    SCOPED_TRACE(item->itemBgSprite->spriteName());
    EXPECT_FALSE(item->itemBgSprite->spriteName().empty());
    EXPECT_TRUE(untinted(*item));
  }
  BonusBenefitPopupItem* golden = Item(*board, Types::PACK_GOLDEN);
  ASSERT_NE(golden, nullptr);
  ASSERT_TRUE(client_.Tap(golden->button->gameObject()));
  client_.Frames(10);
  ASSERT_TRUE(shop::GemShopUI::HasInstance() && shop::GemShopUI::IsVisible());
  client_.driver().BackKey();
  client_.Frames(4);
  ASSERT_FALSE(shop::GemShopUI::IsVisible());
  EXPECT_TRUE(untinted(*golden)) << "after the tap";
}

TEST_F(BenefitsBoardTest, AnUnreadableAnswerKeepsTheBannersShown) {
  Enter();
  BonusBenefitPopup* board = Open(Board(Banner("GOLDEN", 0, -1) + "," + Banner("SP_CHALLENGE", 1, -1)));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->items().size(), 2u);
  // The board opens again and its answer is no JSON: the last banners come back.
  PopupUI::Instance().ShowBonusBenefitPopup();
  client_.Frames(2);
  board->HandleDataRecv("<html>busy</html>");
  client_.Frames(3);
  EXPECT_TRUE(board->grid()->activeSelf());
  ASSERT_EQ(board->items().size(), 2u);
  EXPECT_EQ(board->items()[1]->itemData().type, Types::NORMAL_SPECIAL_CHALLENGE);
  // An answer with no banner the client knows leaves the grid hidden.
  PopupUI::Instance().ShowBonusBenefitPopup();
  client_.Frames(2);
  board->HandleDataRecv(Board(Banner("golden", 1, -1)));
  client_.Frames(3);
  EXPECT_FALSE(board->grid()->activeSelf());
  EXPECT_TRUE(board->items().empty());
}

TEST_F(BenefitsBoardTest, OverlayBannersHideTheBoardButKeepItsOpenState) {
  struct Case {
    const char* ekey;
    const char* opened;  // the main screens' call, or nullptr
  };
  const Case cases[] = {
      {"OPEN_PICKUP", "Open PickupEvent"},
      {"EVENT_CALENDER", "Open StampEvent"},
      {"SP_CHALLENGE", nullptr},
  };
  Enter();
  lobby::RecordingMainScreen& screens = *LobbyHooks::Current().neighbours.mainScreens->standIn;
  engine::Ref<BonusBenefitPopup> last;  // the last board opened, hidden at the end
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ekey);
    screens.calls.clear();
    BonusBenefitPopup* board = Open(Board("", Banner(c.ekey, 0, 2026031000)));
    ASSERT_NE(board, nullptr);
    last = board;
    ASSERT_EQ(board->items().size(), 1u);
    ASSERT_TRUE(client_.Tap(board->items()[0]->button->gameObject()));
    client_.Frames(2);
    EXPECT_FALSE(PopupUI::IsVisible());
    EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::OPENED);
    if (c.opened) {
      EXPECT_TRUE(screens.Called(c.opened));
    }
    // The board's own return road opens it again.
    EXPECT_TRUE(board->TryShow());
    client_.Frames(2);
    EXPECT_NE(Shown<BonusBenefitPopup>(), nullptr);
    PopupUI::Instance().Hide();
    client_.Frames(2);
  }
  BonusBenefitPopup::Exit();
  ASSERT_TRUE(last);
  EXPECT_FALSE(last->TryShow());
}

// The attendance banner's answer opens its calendar page once the calendars are installed, with
// the board's back button to return.
TEST_F(BenefitsBoardTest, TheAttendanceAnswerOpensItsCalendarWithTheBoardsBackButton) {
  events::InstallCalendar();
  Enter();
  BonusBenefitPopup* board = Open(Board(Banner("GOLDEN", 0, -1)));
  ASSERT_NE(board, nullptr);
  board->HandleDailyAttendance(R"({"result":1,"code":101,"calender_cnt":0,"reward_cnt":1,"is_on":true,)"
                               R"("connect_reward":["C_1000","G_10","P33_1","C_2000","G_20","C_3000","G_50"]})");
  client_.Frames(30);
  auto* page = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::EVENT_REWARD);
  ASSERT_TRUE(page && page->activeInHierarchy());
  // Its back button returns to the board.
  ASSERT_TRUE(client_.Tap("BackToBenefits"));
  client_.Frames(3);
  EXPECT_NE(Shown<BonusBenefitPopup>(), nullptr);
  // The login campaign's answer takes the same road.
  std::vector<std::string> shown;
  tavrik::BonusBenefitPopup::showCalendar = [&shown](const std::string& answer) { shown.push_back(answer); };
  board->HandleLoginCampaign("{\"code\":7}");
  EXPECT_EQ(shown, std::vector<std::string>{"{\"code\":7}"});
  tavrik::BonusBenefitPopup::showCalendar = nullptr;
}

// Over the hero gift page opened from the benefits board, the back-to-board button stands clear
// of the page's close row, whose three buttons span the frame: no part of either button lies
// under the other, each takes its own touch, and the back button returns to the board.
TEST_F(BenefitsBoardTest, TheBoardsBackButtonCoversNoButtonOfTheHeroGiftPage) {
  events::InstallCalendar();  // the hero gift page
  Enter();
  BonusBenefitPopup* board = Open(Board("", "", Banner("HERO_GIFT", 0, -1)));
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(client_.Tap(board->items()[0]->button->gameObject()));
  client_.Frames(10);
  const auto back = engine::ui::FindOnScreen("BackToBenefits");
  ASSERT_TRUE(back);
  for (const char* name : {"GiftCalendar", "GiftClose", "GiftCalendar7"}) {
    SCOPED_TRACE(name);
    const auto button = engine::ui::FindOnScreen(name);
    ASSERT_TRUE(button);
    const auto& a = button->visible;
    const auto& b = back->visible;
    EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y)
        << "the back button lies over part of it";
    const auto place = testsupport::PlaceOfTap(name);
    ASSERT_TRUE(place.has_value());
    EXPECT_TRUE(place->onMeant) << place->Describe();
  }
  ASSERT_TRUE(client_.Tap("BackToBenefits"));
  client_.Frames(4);
  EXPECT_NE(Shown<BonusBenefitPopup>(), nullptr);
  tavrik::BonusBenefitPopup::showCalendar = nullptr;
}

class BoardLessonTest : public BenefitsBoardTest {
 protected:
  BoardLessonTest() {
    CGameData& data = CGameManager::Instance().GameData();
    data.dicSubQuestData.Clear();
    EXPECT_TRUE(tables::SubQuestDataLoad(data, testsupport::SourceText("sandbox/data/tables/subQuestData.tsv")));
    UserQuest q;
    const auto* row = data.dicSubQuestData.Find("S1");
    EXPECT_TRUE(row);
    if (row) q.questInfo = *row;
    q.nData = 0;
    q.nStatus = QuestStatus::PROGRESS;
    CUserData::Instance().userInfoData.questList.push_back(q);
  }
  // Opens the board with the beginner lessons' banner and taps it; the lessons shown (null when
  // the tap or the page failed).
  events::SMissionDetail* OpenLessonsFromTheBoard() {
    Enter();
    board_ = Open(Board("", "", Banner("BEGINNER_QUEST", 0, -1)));
    if (!board_ || !client_.Tap(board_->items()[0]->button->gameObject())) return nullptr;
    client_.Frames(10);
    return Shown<events::SMissionDetail>();
  }
  BonusBenefitPopup* board_ = nullptr;
};

TEST_F(BoardLessonTest, ALessonBannerOpensItsLessonsWhoseBackButtonReturnsToTheBoard) {
  const struct {
    const char* ekey;
    CUtils::SubQuestType lessons;
  } cases[] = {
      {"BEGINNER_QUEST", CUtils::SubQuestType::SUB_QUEST_1},
      {"EVENT_SUB_QUEST", CUtils::SubQuestType::SUB_QUEST_2},
  };
  Enter();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ekey);
    BonusBenefitPopup* board = Open(Board("", "", Banner(c.ekey, 0, -1)));
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(client_.Tap(board->items()[0]->button->gameObject()));
    client_.Frames(10);
    events::SMissionDetail* lessons = Shown<events::SMissionDetail>();
    ASSERT_NE(lessons, nullptr);
    EXPECT_EQ(lessons->subQuestType(), c.lessons);
    EXPECT_EQ(Shown<BonusBenefitPopup>(), nullptr);
    EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::OPENED);
    // The common popup's back-to-board button shows over the lessons.
    ASSERT_TRUE(client_.Tap("BackToBenefits"));
    client_.Frames(4);
    EXPECT_NE(Shown<BonusBenefitPopup>(), nullptr);
    EXPECT_EQ(Shown<events::SMissionDetail>(), nullptr);
    EXPECT_FALSE(client_.Tap("BackToBenefits"));
    PopupUI::Instance().Hide();
    client_.Frames(2);
  }
}

TEST_F(BoardLessonTest, GoingToAnUnfinishedLessonForgetsTheBoard) {
  events::SMissionDetail* lessons = OpenLessonsFromTheBoard();
  ASSERT_NE(lessons, nullptr);
  // The step is not finished: its button goes to where it is played.
  ASSERT_TRUE(client_.Tap(lessons->okButton()->gameObject()));
  client_.Frames(10);
  EXPECT_EQ(BonusBenefitPopup::State(), tavrik::PopupOpenStates::NONE);
  EXPECT_FALSE(board_->TryShow());
}

// Over a chain's board opened from the benefits board, the back-to-board button stands clear of
// the steps: a touch at each step's cell reaches that cell, and the button takes its own.
TEST_F(BoardLessonTest, TheBoardsBackButtonCoversNoStepOfTheChain) {
  events::SMissionDetail* lessons = OpenLessonsFromTheBoard();
  ASSERT_NE(lessons, nullptr);
  for (int i = 0; i < events::SMissionDetail::kCells; ++i) {
    const auto place = testsupport::PlaceOfTap(lessons->cell(i)->gameObject());
    ASSERT_TRUE(place.has_value()) << "step " << i;
    EXPECT_TRUE(place->onMeant) << place->Describe();
  }
  const auto back = testsupport::PlaceOfTap("BackToBenefits");
  ASSERT_TRUE(back.has_value());
  EXPECT_TRUE(back->onMeant) << back->Describe();
}

}  // namespace
