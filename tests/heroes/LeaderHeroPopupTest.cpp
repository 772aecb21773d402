// The representative-hero popup against the sandbox's sample account 1101: rentals are not
// listed, a pick and OK send the choice and the header is told after the answer; the back key
// drops a pending pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/input/Input.h"
#include "heroes/card/LeaderHeroPopupUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "support/HeadlessClient.h"
#include "support/sandbox/SandboxWorld.h"

using heroes::LeaderHeroPopupUI;

namespace herotest {
namespace {

// The header's side: counts the redraws it is asked for.
class FakeHeader : public engine::Component {
  ENGINE_COMPONENT(FakeHeader, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FakeHeader>& b) {
    b.Method("SetRepresentativeHero", &FakeHeader::SetRepresentativeHero);
  }
  int redraws = 0;
  void SetRepresentativeHero() { ++redraws; }
};

class LeaderHeroPopupTest : public ::testing::Test {
 protected:
  LeaderHeroPopupTest()
      : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 7, .silentClips = true}) {
    EXPECT_TRUE(world_.Start()) << world_.server().error();
    world_.SignIn();
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 1101;
    u.strLoginToken = "sandbox-token-1101";
    u.nRepresentativeHeroId = 11001;
    u.nLevel = 10;
    // The account's heroes as the sandbox seeds them; 11005 is rented.
    const int heroes[][2] = {{11001, 429}, {11002, 664}, {11003, 531}, {11004, 671}, {11005, 531}};
    for (const auto& [id, heroId] : heroes) {
      auto& design = CGameManager::Instance().GameData().dicHeroDesc;
      if (!design.Find(heroId)) {
        auto row = std::make_shared<HeroBaseInfo>();
        row->nHeroId = heroId;
        row->nBaseHeroId = heroId;
        design.Set(heroId, row);
      }
      MyHeroInfo mine;
      mine.nId = id;
      mine.nHeroId = heroId;
      mine.nType = 1;
      if (id == 11005) mine.nSubStat3 = 2099010100;
      u.heroList.Set(id, mine);
    }
    header_ = engine::GameObject::Create("Header")->AddComponent<FakeHeader>();
  }
  // Taps the listed cell of a hero.
  void Pick(LeaderHeroPopupUI& p, int inventoryId) {
    const auto ids = p.listedIds();
    const auto at = std::find(ids.begin(), ids.end(), inventoryId);
    ASSERT_NE(at, ids.end());
    p.cell(static_cast<int>(at - ids.begin()))->ShortTouch();
  }

  testsupport::SandboxWorld world_;
  testsupport::HeadlessClient client_;
  FakeHeader* header_ = nullptr;
};

TEST_F(LeaderHeroPopupTest, APickAndOkSaveTheChoiceAndTellTheHeader) {
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  ASSERT_TRUE(LeaderHeroPopupUI::IsVisible());
  auto ids = p.listedIds();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{11001, 11002, 11003, 11004}));
  // The representative's own cell is dimmed and takes no pick.
  Pick(p, 11001);
  EXPECT_FALSE(p.isChangeLeader());
  Pick(p, 11003);
  EXPECT_TRUE(p.isChangeLeader());
  EXPECT_EQ(p.heroId(), 11003);
  p.OnClickOK();
  ASSERT_TRUE(world_.RunUntil(client_.engine(), [&] { return header_->redraws == 1; }));
  EXPECT_EQ(CUserData::Instance().userInfoData.nRepresentativeHeroId, 11003);
  EXPECT_FALSE(LeaderHeroPopupUI::IsVisible());
}

TEST_F(LeaderHeroPopupTest, TheBackKeyDropsAPendingPickAndSendsNothing) {
  LeaderHeroPopupUI& p = LeaderHeroPopupUI::Instance();
  p.Show(&header_->gameObject());
  Pick(p, 11002);
  ASSERT_TRUE(p.isChangeLeader());
  client_.driver().BackKey();
  client_.Frames(15);
  EXPECT_FALSE(LeaderHeroPopupUI::IsVisible());
  EXPECT_FALSE(p.isChangeLeader());
  world_.RunUntil(
      client_.engine(), [] { return false; }, 0.3);
  EXPECT_EQ(header_->redraws, 0);
  EXPECT_EQ(CUserData::Instance().userInfoData.nRepresentativeHeroId, 11001);
  // Opening again starts with no pending choice.
  p.Show(&header_->gameObject());
  EXPECT_FALSE(p.isChangeLeader());
  EXPECT_EQ(p.heroId(), 11001);
}

}  // namespace
}  // namespace herotest
