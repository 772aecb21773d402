// The level-up rewards page on the lobby: the rows by the player's quests and level (only the
// first unclaimed row, once the level reaches it), the reward looks, the close button as a
// cancel and the back key as an OK, the end of the event closing the page, the reward link by
// its text, and a refused claim pressed through the tap path toasting the server's reason.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "BoardFixture.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestInfo.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "events/board/FestivalRewardPopup.h"
#include "support/SourceTree.h"

using engine::ui::Localization;
using events::FestivalRewardButton;
using events::FestivalRewardPopup;

namespace {

// Records the page's answers by name.
class Answers : public engine::Component {
  ENGINE_COMPONENT(Answers, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Answers>& b) {
    b.Method("Ok", &Answers::Ok);
    b.Method("Cancel", &Answers::Cancel);
  }
  void Ok() { calls.push_back("Ok"); }
  void Cancel() { calls.push_back("Cancel"); }
  std::vector<std::string> calls;
};

constexpr const char* kRows =
    R"({"result":1,"epoint":3,"qevent_list":[{"rkey":"L5","rval":"G50"},{"rkey":"L10","rval":"P33_2"},)"
    R"({"rkey":"L15","rval":"C5000"}]})";

class FestivalTest : public boardtest::BoardTest {
 protected:
  explicit FestivalTest(bool withServer = false) : BoardTest(withServer) {}
  static void Claimed(const std::string& key) {
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = key;
    q.nData = 1;
    q.nStatus = QuestStatus::COMPLETE;
    CUserData::Instance().userInfoData.questList.push_back(q);
  }
  static void LevelEvent() {
    EventInfo e;
    e.nEventType = GameEventType::EVENT_QUEST;
    e.nSDate = 2020010100;
    e.nEDate = 2030010100;
    e.nDays = 7;
    CUserData::Instance().userInfoData.eventList.push_back(e);
  }
  // Opens the page with the recorder as its receiver; the page, or null.
  FestivalRewardPopup* Open() {
    m_answers = engine::GameObject::Create("Receiver")->AddComponent<Answers>();
    PopupUI::Instance().ShowFestivalRewardPopup(&m_answers->gameObject(), "Ok", "Cancel");
    client_.Frames(2);
    return Shown<FestivalRewardPopup>();
  }
  Answers* m_answers = nullptr;
};

TEST_F(FestivalTest, OnlyTheFirstUnclaimedRowIsClaimableOnceTheLevelReachesIt) {
  struct Case {
    int level;
    bool tenClaimable;
  };
  Enter();
  LevelEvent();
  Claimed("L5");
  for (const Case c : {Case{12, true}, Case{8, false}}) {
    SCOPED_TRACE(c.level);
    CUserData::Instance().userInfoData.nLevel = c.level;
    FestivalRewardPopup* page = Open();
    ASSERT_NE(page, nullptr);
    page->SaveItemInfoRefresh(kRows);
    client_.Frames(2);
    EXPECT_EQ(page->GetTargetKey(), "L10");
    FestivalRewardButton* five = page->ShownRow(0);
    FestivalRewardButton* ten = page->ShownRow(1);
    FestivalRewardButton* fifteen = page->ShownRow(2);
    ASSERT_TRUE(five && ten && fifteen);
    EXPECT_FLOAT_EQ(five->i_spriteBody->alpha(), 0.5f);
    EXPECT_TRUE(five->i_objDone->activeSelf());
    EXPECT_FALSE(five->isSelectable());
    EXPECT_EQ(ten->isSelectable(), c.tenClaimable);
    EXPECT_EQ(ten->i_objLight->activeSelf(), c.tenClaimable);
    EXPECT_FALSE(ten->i_objDone->activeSelf());
    EXPECT_FALSE(fifteen->isSelectable());
    EXPECT_FLOAT_EQ(fifteen->i_spriteBody->alpha(), 1.0f);
    // The rewards: gems by their count, an item by its id and count.
    EXPECT_EQ(five->i_spriteIcon->spriteName(), "gem");
    EXPECT_EQ(five->i_labelCount->text(), "x50");
    EXPECT_EQ(ten->i_labelCount->text(), "x2");
    EXPECT_EQ(ten->i_labelTitle->text(), engine::ui::Format(Localization::Get("FESTIVAL_EVENT_ITEM_LEVEL"), "10"));
    ASSERT_TRUE(client_.Tap(page->gameObject().transform().Find("FestivalClose")->gameObject()));
    EXPECT_EQ(m_answers->calls, std::vector<std::string>{"Cancel"});
  }
}

TEST_F(FestivalTest, TheEventsEndClosesAsACancelAndTheBackKeyAnswersOk) {
  Enter();
  // Without a running level-up event the countdown closes the page at its first step, as a
  // cancel; the rows are still asked for.
  FestivalRewardPopup* page = Open();
  client_.Frames(3);
  EXPECT_EQ(page, nullptr);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(m_answers->calls, std::vector<std::string>{"Cancel"});
  LevelEvent();
  page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_GT(page->remainTime(), 0);
  EXPECT_FALSE(page->timeLabel()->text().empty());
  client_.driver().BackKey();
  client_.Frames(3);
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_EQ(m_answers->calls, std::vector<std::string>{"Ok"});
}

TEST_F(FestivalTest, TheRewardLinkOpensOnlyOverHttpsOrAsAPlacement) {
  std::stringstream s(testsupport::SourceText("sandbox/data/localization/Localization_EN_US.csv"));
  std::string sample;
  for (std::string line; std::getline(s, line);)
    if (line.rfind("REWARD_LINK_INFO,", 0) != 0) sample += line + "\n";
  struct Case {
    const char* link;  // nullptr: no row at all
    bool toast;
    const char* logged;  // a recorded call of the web view or the placement
  };
  const Case cases[] = {
      {"https://tessar.example/levelup", false, "https://tessar.example/levelup"},
      {"HTTP://tessar.example/levelup", true, nullptr},
      {"event_page", false, "enter_event_1"},
      {"", true, nullptr},
      {nullptr, true, nullptr},
  };
  Enter();
  LevelEvent();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link ? c.link : "(none)");
    Localization::LoadCsv("EN_US", c.link ? sample + "REWARD_LINK_INFO," + c.link + "\n" : sample);
    services::ServiceLog::Current().Clear();
    if (ToastUI::HasInstance()) ToastUI::Instance().Hide();
    FestivalRewardPopup* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(client_.Tap(page->gameObject().transform().Find("FestivalInfo")->gameObject()));
    EXPECT_EQ(Toast() == Localization::Get("ERROR_NOT_READY"), c.toast);
    if (c.logged) {
      EXPECT_TRUE(Logged("webview", c.logged) || Logged("offerwall", c.logged));
    }
    PopupUI::Instance().OnPressCancel();
    client_.Frames(2);
  }
}

TEST_F(FestivalTest, ARefusalWithoutAReasonToastsTheUnknownErrorNotAnEmptyBox) {
  Enter();
  LevelEvent();
  FestivalRewardPopup* page = Open();
  ASSERT_NE(page, nullptr);
  if (ToastUI::HasInstance()) ToastUI::Instance().Hide();
  page->ErrorToast(R"({"result":2})");
  client_.Frames(2);
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_UNKNOWN"));
}

class FestivalServerTest : public FestivalTest {
 protected:
  FestivalServerTest() : FestivalTest(true) {}
};

TEST_F(FestivalServerTest, ARefusedClaimToastsItsReasonAndKeepsTheRows) {
  Enter();
  LevelEvent();
  CUserData::Instance().userInfoData.nLevel = 12;
  FestivalRewardPopup* page = Open();
  ASSERT_NE(page, nullptr);
  // The sample member has no level-up event on the server: the row list is refused too.
  ASSERT_TRUE(RunUntil([] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), Localization::Get("EVENT_END_ERROR"));
  page->SaveItemInfoRefresh(kRows);
  client_.Frames(2);
  ASSERT_TRUE(page->ShownRow(0) && page->ShownRow(0)->isSelectable());
  ToastUI::Instance().Hide();
  ASSERT_TRUE(client_.Tap(*page->ShownRow(0)->i_objBody));
  ASSERT_TRUE(RunUntil([] { return !Toast().empty(); }));
  EXPECT_EQ(Toast(), Localization::Get("EVENT_END_ERROR"));
  EXPECT_EQ(page->rows().size(), 3u);
  EXPECT_FALSE(CUtils::CheckQuestId("L5"));
}

}  // namespace
