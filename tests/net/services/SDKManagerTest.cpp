// The offer-wall funnels (every step once, in order, never back, kept per device), placements
// and the events whose contents callers rely on.
#include "ServicesFixture.h"
#include "data/tables/StageInfo.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "net/services/CSDKManager.h"

using namespace servicetest;

namespace {

class SDKManagerTest : public ServicesTest {
 protected:
  SDKManagerTest() { wall_ = Use<services::StandInOfferwall>(platform().m_offerwall); }
  // The (funnel, step) pairs reported so far, as "f:s".
  static std::vector<std::string> Reported() {
    std::vector<std::string> out;
    // Log order is kept, so comparing the result checks the order of steps as well as their
    // number. The step's name, the third argument, is left out.
    for (const auto& c : services::ServiceLog::Current().calls())
      if (c.service == "offerwall" && c.call == "Funnel") out.push_back(c.args[0] + ":" + c.args[1]);
    return out;
  }
  services::StandInOfferwall* wall_ = nullptr;
};

TEST_F(SDKManagerTest, FunnelStepsAreReportedOnceInOrderAndNeverBack) {
  struct Case {
    const char* name;
    std::vector<std::pair<SDKFunnel, int>> calls;
    std::vector<std::string> reported;
    // FunnelStep after the calls; -2 means nothing reported yet, one below the first step, -1.
    int first, fourth;
  };
  using F = SDKFunnel;
  const Case cases[] = {
      {"the title's start",
       {{F::FIRST, -1}, {F::FOURTH, -1}, {F::FIRST, 0}, {F::FIRST, 1}, {F::FOURTH, 0}},
       {"1:-1", "4:-1", "1:0", "1:1", "4:0"},
       1,
       0},
      {"a jump reports every step passed", {{F::FIRST, 2}}, {"1:-1", "1:0", "1:1", "1:2"}, 2, -2},
      {"repeats and steps back do nothing",
       {{F::FIRST, 0}, {F::FIRST, 0}, {F::FIRST, -1}, {F::FIRST, -2}},
       {"1:-1", "1:0"},
       0,
       -2},
      {"funnels are apart", {{F::FOURTH, 1}, {F::FIRST, -1}}, {"4:-1", "4:0", "4:1", "1:-1"}, -1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both stores must be emptied for each case. With the first case's progress left at 1, the
    // jump to 2 would report only "1:2" instead of four steps.
    engine::StoredSettings::Current().DeleteAll();
    services::ServiceLog::Current().Clear();
    for (const auto& [funnel, step] : c.calls) CSDKManager::Instance().SetFunnel(funnel, step);
    EXPECT_EQ(Reported(), c.reported);
    EXPECT_EQ(CSDKManager::Instance().FunnelStep(F::FIRST), c.first);
    EXPECT_EQ(CSDKManager::Instance().FunnelStep(F::FOURTH), c.fourth);
  }
}

TEST_F(SDKManagerTest, AnyOrderOfCallsReportsEachStepExactlyOnceAscending) {
  // A fixed seed repeats the same draws on every run, so a failure can be reproduced.
  engine::Random::Seed(7);
  // The lower bound lies below the start of -2, so draws may also ask for steps that must report
  // nothing.
  for (int i = 0; i < 300; ++i) CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, engine::Random::Range(-3, 12));
  const auto reported = Reported();
  const int reached = CSDKManager::Instance().FunnelStep(SDKFunnel::FIRST);
  ASSERT_EQ(reported.size(), static_cast<std::size_t>(reached + 2)) << "steps -1 .. reached, each once";
  // Index 0 must hold step -1, index 1 step 0 and so on; a skipped, repeated or swapped step
  // breaks the match.
  for (std::size_t i = 0; i < reported.size(); ++i)
    EXPECT_EQ(reported[i], "1:" + std::to_string(static_cast<int>(i) - 1));
}

TEST_F(SDKManagerTest, ProgressIsKeptPerDeviceAcrossManagers) {
  CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 1);
  engine::GameObject::Destroy(&CSDKManager::Instance().gameObject());
  engine_->Step(1.0 / 60.0);
  // Only the reports go; the stored step 1 stays, so asking for 1 again is silent and 2 is the
  // sole new report.
  services::ServiceLog::Current().Clear();
  CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 1);
  CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 2);
  EXPECT_EQ(Reported(), std::vector<std::string>{"1:2"});
}

TEST_F(SDKManagerTest, AStoredStepBelowTheStartReadsAsTheStart) {
  // A damaged settings file must not make the next advance report a long run of steps.
  engine::StoredSettings::Current().SetInt(CSDKManager::FunnelKey(SDKFunnel::FIRST), -100000);
  EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::FIRST), -2);
  // Taken as stored, the value would make this advance report 100000 steps, -99999 to 0; read as
  // -2 it gives two.
  CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 0);
  EXPECT_EQ(Reported(), (std::vector<std::string>{"1:-1", "1:0"}));
}

TEST_F(SDKManagerTest, TheSecondFunnelStartsAtZeroAndReportsNamedStepsOnly) {
  CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 0);
  EXPECT_TRUE(Reported().empty());
  CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 5);  // the prologue
  EXPECT_EQ(Reported(), (std::vector<std::string>{"2:1", "2:2", "2:3", "2:4", "2:5"}));
  EXPECT_EQ(Calls("offerwall").back(), "Funnel(2, 5, SECOND_FUNNEL_5)");
  services::ServiceLog::Current().Clear();
  // Progress moves past the unnamed steps too, although they send nothing.
  CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 22);
  EXPECT_EQ(Reported().size(), 15u) << "steps 6 to 20 have names; 21 and 22 have none";
  EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::SECOND), 22);
}

TEST_F(SDKManagerTest, PlacementsNeedAConnectedOfferWallAndAKnownName) {
  CSDKManager& sdk = CSDKManager::Instance();
  sdk.TJShowPlacement(TJPlacementType::APP_LAUNCH);
  sdk.TJShowPlacement(TJPlacementType::ENTER_GACHA);
  sdk.TJShowPlacement(static_cast<TJPlacementType>(4));  // reserved
  sdk.TJShowPlacement(std::string("ENTER_LOBBY"));
  sdk.TJShowPlacement(std::string());
  wall_->connected = false;
  sdk.TJShowPlacement(TJPlacementType::COMING_SOON);
  // Six calls leave four records: the empty name and the request made while disconnected leave
  // none.
  EXPECT_EQ(Calls("offerwall"),
            (std::vector<std::string>{"RequestPlacement(APP_LAUNCH)", "RequestPlacement(ENTER_GACHA)",
                                      "UnknownPlacement(4)", "RequestPlacement(ENTER_LOBBY)"}));
}

TEST_F(SDKManagerTest, GemChargeIsAskedForUntilItHasContent) {
  CSDKManager& sdk = CSDKManager::Instance();
  EXPECT_FALSE(sdk.IsReadyGemCharge());
  // Two calls come before any content is ready, yet a single request is expected in total.
  sdk.ShowGemCharge();  // nothing to show yet
  wall_->ready.insert(CSDKManager::kGemChargePlacement);
  EXPECT_TRUE(sdk.IsReadyGemCharge());
  sdk.ShowGemCharge();
  EXPECT_EQ(Calls("offerwall"), (std::vector<std::string>{"RequestPlacement(GEM_CHARGE)", "ShowContent(GEM_CHARGE)"}));
}

TEST_F(SDKManagerTest, EventsCarryTheirCategoryKindAndTheLevel) {
  // Set before the events because they read the level when sent: Lv5 in the currency event,
  // level=5 in the analytics ones.
  CUserData::Instance().userInfoData.nLevel = 5;
  CSDKManager& sdk = CSDKManager::Instance();
  sdk.SetTJCurrencyEvent(TJCurrencyEvent::USE_COIN, "PILLAGE_SEARCHING");
  sdk.SetTJItemOptionCardEvent("DUNGEON", "OC_1");
  sdk.TJSetCustomEvent("");
  sdk.TJSetCustomEvent("enter_event_1");
  EXPECT_EQ(Calls("offerwall"), (std::vector<std::string>{"TrackEvent(Currency, USE_COIN, PILLAGE_SEARCHING, Lv5, 0)",
                                                          "TrackEvent(Item, OPTION_CARD, DUNGEON, OC_1, 0)",
                                                          "TrackEvent(Custom, enter_event_1, , , 0)"}));
  sdk.SetEvent(SDKEvent::LEVEL_UP);
  sdk.SetEvent(SDKEvent::BONUS_CLAIMED, "gem_100");
  sdk.SetEvent(static_cast<SDKEvent>(5));  // no case: nothing
  EXPECT_EQ(Calls("analytics"), (std::vector<std::string>{"Attribution(level_achieved, level=5 score=1)",
                                                          "Attribution(bonus_claimed, content=gem_100)"}));
  StageInfo stage;
  stage.nId = 1001;
  sdk.SetTJSenarioStage(stage, StageScenario::RETRY_AD);
  // The analytics log still holds the two attribution records, so only the last entry is compared.
  EXPECT_EQ(Calls("analytics").back(), "Event(NORMAL, kind=RETRY_AD stage_id=1001 level=5)");
}

}  // namespace
