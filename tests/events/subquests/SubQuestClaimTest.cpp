// Claims against the sandbox, pressed through the tap path: the intermediate lessons' last
// steps hand on to the closing mark and the popup then closes itself; the beginner lessons'
// last step adds "S21" and closes the beginner popup; a refused claim puts the quest list back
// and pays nothing. And the sandbox's own checks of a chain's order and of a second claim.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SubQuestFixture.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/services/ServiceLog.h"
#include "sandbox/LoopbackClient.h"
#include "sandbox/SampleDataCopy.h"

using engine::ui::Localization;
using nlohmann::json;

namespace {

class SubQuestClaimTest : public subquesttest::SubQuestTest {
 protected:
  SubQuestClaimTest() : SubQuestTest(true) {}
  std::vector<std::string> Saves() const { return Queries("profile.update.quest.php"); }
  bool Claimed(const std::string& id) const {
    for (const std::string& q : Saves())
      if (q.find("quest_complete=" + id + "&") != std::string::npos) return true;
    return false;
  }
  // Enters the lobby as the sample account and, once its start-up answers are in, holds these
  // quests on the device.
  void EnterWith(std::int64_t member, const std::vector<std::pair<std::string, int>>& quests) {
    SignInAs(member);
    Enter();
    ASSERT_TRUE(RunUntil([] { return !CWWWConnect::Instance().m_isStatus; }));
    Seconds(0.5);
    CUserData::Instance().userInfoData.questList.clear();
    for (const auto& [id, data] : quests) {
      const auto* row = CGameManager::Instance().GameData().dicSubQuestData.Find(id);
      const int goal = row && *row ? (*row)->nMissionGoal : 0;
      Hold(id, data, data >= goal ? QuestStatus::COMPLETE : QuestStatus::PROGRESS);
    }
  }
  // Runs until no request is in flight (the busy layer takes the taps meanwhile).
  bool Idle() {
    return RunUntil([] { return !CWWWConnect::Instance().m_isStatus; });
  }
  // Runs until the claim in flight has its answer and the page has drawn again.
  bool ClaimAnswered(std::size_t savesBefore) {
    return RunUntil([&] { return Saves().size() > savesBefore && !CWWWConnect::Instance().m_isStatus; });
  }
};

TEST_F(SubQuestClaimTest, TheLastIntermediateLessonsHandOnToTheMarkAndThePopupClosesItself) {
  EnterWith(1963, {{"M4", 0}, {"S20", 1}, {"S28", 1}});
  UserInfo& u = CUserData::Instance().userInfoData;
  events::SMissionDetail* page = Open(3);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->buttonLabel()->text(), Localization::Get("SMISSION_GET_BUTTON"));
  std::size_t saves = Saves().size();
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(TapAction(*page));
  // At once: S28 out, S29 in as a new step.
  EXPECT_EQ(Quest("S28"), nullptr);
  ASSERT_TRUE(ClaimAnswered(saves));
  EXPECT_TRUE(Claimed("S28"));
  // S29 is the chain's last step: started complete, ready to claim.
  page = Page();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(Quest("S29"), nullptr);
  EXPECT_EQ(Quest("S29")->nStatus, QuestStatus::COMPLETE);
  ASSERT_TRUE(Idle());
  saves = Saves().size();
  ASSERT_TRUE(TapAction(*page));
  ASSERT_TRUE(ClaimAnswered(saves));
  EXPECT_TRUE(Claimed("S29"));
  ASSERT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
  EXPECT_NE(Quest("S30"), nullptr);
  EXPECT_EQ(u.nGems, 900);  // the sample's 800 and S29's G100
  // Every later opening closes at once.
  EXPECT_EQ(Open(3), nullptr);
  EXPECT_FALSE(PopupUI::IsVisible());
}

TEST_F(SubQuestClaimTest, TheLastBeginnerLessonAddsS21AndTheBeginnerPopupClosesItself) {
  EnterWith(1962, {{"M4", 0}, {"S9", 1}, {"S13", 1}});
  events::SMissionDetail* page = Open(1);
  ASSERT_NE(page, nullptr);
  const std::size_t saves = Saves().size();
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(TapAction(*page));
  const UserQuest* s21 = Quest("S21");
  ASSERT_NE(s21, nullptr);
  EXPECT_EQ(s21->nData, -1);
  EXPECT_EQ(s21->nStatus, QuestStatus::NEW);
  EXPECT_EQ(Quest("S9"), nullptr);
  ASSERT_TRUE(ClaimAnswered(saves));
  EXPECT_TRUE(Claimed("S9"));
  EXPECT_NE(Saves().back().find("S21_-1"), std::string::npos) << Saves().back();
  ASSERT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
  // The beginner school's end is reported to the offer wall and the attribution service.
  const auto has = [](const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  };
  EXPECT_TRUE(has(services::ServiceLog::Current().Of("offerwall"), "TrackEvent(Custom, 초급소환사학교_완료, , , 0)"));
  EXPECT_TRUE(has(services::ServiceLog::Current().Of("analytics"),
                  "Attribution(bonus_claimed, content=초급소환사학교)"));
}

TEST_F(SubQuestClaimTest, ARefusedClaimPutsTheListBackAndPaysNothing) {
  // The device believes S27 done; the sandbox holds no S27 and refuses the claim.
  EnterWith(1963, {{"M4", 0}, {"S20", 1}, {"S28", 1}, {"S27", 1}});
  UserInfo& u = CUserData::Instance().userInfoData;
  const std::vector<std::string> before = QuestIds();
  const std::int64_t gems = u.nGems;
  events::SMissionDetail* page = Open(3);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->current()->questInfo->strId, "S27");
  const std::size_t saves = Saves().size();
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(TapAction(*page));
  ASSERT_TRUE(ClaimAnswered(saves));
  // The claim went out without the claimed step in the list.
  EXPECT_TRUE(Claimed("S27"));
  EXPECT_EQ(Saves().back().find("S27_"), std::string::npos) << Saves().back();
  ASSERT_TRUE(RunUntil([&] { return QuestIds() == before; }));
  EXPECT_EQ(Quest("S27")->nStatus, QuestStatus::COMPLETE);
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_QUEST_NOT_COMPLETE"));
  EXPECT_EQ(u.nGems, gems);
  // The page shows the step again, ready to claim.
  page = Page();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->buttonLabel()->text(), Localization::Get("SMISSION_GET_BUTTON"));
}

// The sandbox alone, on the intermediate sample (the finished lecture S20 and a finished S28).
class SubQuestCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    sandbox::ServerOptions options;
    options.dataDir = sandbox_test::SampleDataWith(std::string("tessar-subquest-commands-") +
                                                       ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                                                   1963, json::object());
    server_ = std::make_unique<sandbox::Server>(options);
    ASSERT_GT(server_->Start(0), 0) << server_->error();
    client_ = std::make_unique<sandbox_test::LoopbackClient>(server_->BaseAddress());
  }
  json Run(const std::string& command, const std::string& query) {
    return client_->World(command, query + sandbox_test::LoopbackClient::Account(1963, "sandbox-token-1963"));
  }
  std::unique_ptr<sandbox::Server> server_;
  std::unique_ptr<sandbox_test::LoopbackClient> client_;
};

TEST_F(SubQuestCommands, AStepThatSkipsItsSuccessorAndASecondClaimAreRefused) {
  const json list = Run("event.get.squest.php", "");
  ASSERT_EQ(list["result"], 1) << list.dump();
  EXPECT_EQ(list["squest_list"].size(), 2u);
  // S28 hands on to S29: a save that adds the mark S30 in its place is refused, nothing paid.
  const json skip = Run("profile.update.quest.php", "quest_complete=S28&quest_data=M4_0,S20_1,S30_-1");
  EXPECT_EQ(skip["result"], 2) << skip.dump();
  EXPECT_EQ(skip["reason"], "SERVERERROR_QUEST_ORDER");
  // So is a claim that adds a lecture step beside the held one.
  EXPECT_EQ(Run("profile.update.quest.php", "quest_complete=S28&quest_data=M4_0,S20_1,S29_-1,S11_-1")["result"], 2);
  const json claim = Run("profile.update.quest.php", "quest_complete=S28&quest_data=M4_0,S20_1,S29_-1");
  ASSERT_EQ(claim["result"], 1) << claim.dump();
  const json again = Run("profile.update.quest.php", "quest_complete=S28&quest_data=M4_0,S20_1,S29_-1");
  EXPECT_EQ(again["result"], 2);
  EXPECT_EQ(again["reason"], "SERVERERROR_QUEST_REWARDED");
  // The last step hands on to the mark.
  const json start = Run("profile.update.quest.php", "quest_complete=&quest_data=M4_0,S20_1,S29_1");
  ASSERT_EQ(start["result"], 1) << start.dump();
  const json last = Run("profile.update.quest.php", "quest_complete=S29&quest_data=M4_0,S20_1,S30_-1");
  ASSERT_EQ(last["result"], 1) << last.dump();
}

}  // namespace
