// The team slot: its star row, the position-4 lock below user level 5, the refusal toast and
// the tap by name; the cost banner's check.
#include <gtest/gtest.h>

#include "core/ui/ToastUI.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "gameui/widgets/TeamCostAlert.h"
#include "heroes/slots/TeamHeroButton.h"
#include "support/HeadlessClient.h"

namespace {

// Tests one team slot and the cost banner in a headless client. The slot is driven in a fixed
// order: SetHeroStatus gives its use, position and friend flag, then SetHeroInfo or
// SetSelectStatus adds the hero or the tap's receiver. A tap then either reaches this receiver by
// method name with the position, shows a toast with the refusal, or does nothing. The user level
// in the shared player data decides the lock, so tests set it before the status.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Receiver>& b) { b.Method("OnSelectHero", &Receiver::Pick); }
  std::vector<int> picks;
  void Pick(int p) { picks.push_back(p); }
};

class TeamSlotTest : public ::testing::Test {
 protected:
  TeamSlotTest() : client_(testsupport::ClientOptions{.frameLength = 0.25, .seed = 3, .silentClips = true}) {
    root_ = engine::GameObject::Create("UIRoot");
    slot_ = TeamHeroButton::Make(*root_, "Slot", {0, 0, 0});
    receiver_ = engine::GameObject::Create("Screen", root_)->AddComponent<Receiver>();
    // High enough to leave position 4 open; the lock test lowers it itself.
    CUserData::Instance().userInfoData.nLevel = 10;
  }
  testsupport::HeadlessClient client_;
  engine::GameObject* root_ = nullptr;
  TeamHeroButton* slot_ = nullptr;
  Receiver* receiver_ = nullptr;
};

TEST_F(TeamSlotTest, StarRowTakesFusionRarityAndSkinForms) {
  const struct {
    // Fusion colours the front stars as on the other hero cells: rarity 3 with fusion 5 gives two
    // blue and three red. A skin count of 1 turns the first star into its limit form, still one of
    // the three reds. Clear stars fill up to shown, and places beyond it stay empty, as the sixth
    // does when shown is 5.
    int shown, rarity, fusion, skin;
    bool trans;
    std::vector<std::string> stars;
  } cases[] = {
      {6,
       5,
       3,
       1,
       false,
       {"limit_star_red", "team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold", "team_thumb_star_gold",
        "team_thumb_star_clear"}},
      {6,
       3,
       5,
       0,
       true,
       {"team_thumb_star_blue", "team_thumb_star_blue", "team_thumb_star_red", "team_thumb_star_red",
        "team_thumb_star_red", "team_thumb_star_clear"}},
      {5,
       4,
       2,
       0,
       false,
       {"team_thumb_star_red", "team_thumb_star_red", "team_thumb_star_gold", "team_thumb_star_gold",
        "team_thumb_star_clear", ""}},
  };
  for (const auto& c : cases) {
    HeroInfo h;
    h.nHeroId = 5;
    h.nMaxEvolutionRarirty = c.shown;
    h.nRarity = c.rarity;
    h.nFusionCount = c.fusion;
    h.nSkinCount = c.skin;
    h.nTransDesignId = c.trans ? 99 : 0;
    // The slot must be in use before it gets the hero, since marking it empty clears the hero.
    slot_->SetHeroStatus(true, 2, false);
    slot_->SetHeroInfo(h);
    EXPECT_EQ(slot_->starSprites(), c.stars) << c.rarity << "/" << c.fusion;
  }
}

// A slot marked empty forgets its hero and shows none; a slot marked in use keeps the one it has.
TEST_F(TeamSlotTest, AnEmptySlotForgetsItsHeroAndAUsedOneKeepsIt) {
  HeroInfo h;
  h.nId = 3;
  h.nHeroId = 5;
  h.nLevel = 7;
  h.nRarity = 2;
  h.nMaxEvolutionRarirty = 2;
  slot_->SetHeroStatus(true, 2, false);
  slot_->SetHeroInfo(h);
  const std::string level = slot_->levelText();
  // Without this, the comparison below could pass with two empty texts.
  ASSERT_FALSE(level.empty());
  slot_->SetHeroStatus(true, 2, false);
  EXPECT_EQ(slot_->heroInfo().nId, 3);
  EXPECT_EQ(slot_->levelText(), level);
  slot_->SetHeroStatus(false, 2, false);
  EXPECT_EQ(slot_->heroInfo().nId, 0);
  EXPECT_EQ(slot_->levelText(), "");
  EXPECT_FALSE(slot_->figure()->gameObject().activeSelf());
  for (const std::string& star : slot_->starSprites()) EXPECT_EQ(star, "");
}

TEST_F(TeamSlotTest, PositionFourIsLockedBelowLevelFiveAndRefusalsToast) {
  CUserData::Instance().userInfoData.nLevel = 4;
  slot_->SetHeroStatus(true, 4, false);
  // The slot is offered for selection with a valid receiver, yet the lock wins: no select mark,
  // and the tap is not passed on.
  slot_->SetSelectStatus(true, &receiver_->gameObject());
  EXPECT_TRUE(slot_->lockShown());
  EXPECT_FALSE(slot_->selectShown());
  slot_->OnClickHero();
  EXPECT_TRUE(receiver_->picks.empty());
  slot_->SetHeroStatus(true, 4, true);  // a friend's hero is not locked
  EXPECT_FALSE(slot_->lockShown());

  CUserData::Instance().userInfoData.nLevel = 10;
  slot_->SetHeroStatus(false, 4, false);
  EXPECT_TRUE(slot_->emptyShown());
  EXPECT_FALSE(slot_->leaderShown());
  slot_->SetSelectStatus(false, nullptr);
  // The label becomes the reason for refusing. A tap looks up its text with ALERT_ in front, here
  // ALERT_TEAM_HERO_DUPLICATE.
  slot_->SetStatusLabel("TEAM_HERO_DUPLICATE");
  slot_->OnClickHero();
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("ALERT_TEAM_HERO_DUPLICATE"));
  slot_->SetSelectStatus(true, &receiver_->gameObject());
  // Making the slot selectable again clears the old reason, so the next tap reaches the receiver.
  EXPECT_EQ(slot_->blockReason(), "");
  slot_->OnClickHero();
  EXPECT_EQ(receiver_->picks, std::vector<int>{4});
  slot_->SetHeroStatus(true, 0, false);  // no position: taps are ignored
  slot_->SetSelectStatus(true, &receiver_->gameObject());
  slot_->OnClickHero();
  // Still the single 4 from the tap before; position 0 added nothing.
  EXPECT_EQ(receiver_->picks, std::vector<int>{4});
  slot_->SetHeroStatus(true, 6, false);
  EXPECT_TRUE(slot_->leaderShown());
}

TEST_F(TeamSlotTest, CostBannerRunsOnlyOverTheLimit) {
  TeamCostAlert* alert = TeamCostAlert::Make(*root_, {0, 0, 0});
  // The limit itself is allowed: 50 of 50 passes, while 51 fails and starts the banner.
  EXPECT_TRUE(alert->CheckTeamCost(50, 50));
  EXPECT_FALSE(alert->running());
  EXPECT_FALSE(alert->CheckTeamCost(51, 50));
  EXPECT_TRUE(alert->running());
  alert->SetAlert(false);
  EXPECT_FALSE(alert->running());
}

}  // namespace
