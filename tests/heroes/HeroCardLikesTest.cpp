// The card's like lock, rating colours and the collection claims, with the commands as the
// world server receives them.
#include "HeroPanelsFixture.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "heroes/card/HeroCardLikes.h"
#include "net/CWWWConnect.h"

using heroes::HeroCardLikes;

namespace herotest {
namespace {

// An owned hero with both collection rewards open, and the likes component wired to a bare sprite
// and label in place of the full card. Tests read the results from those two widgets, the user's
// data and the command queue.
class LikesTest : public HeroPanelsTest {
 protected:
  explicit LikesTest(bool server = false) : HeroPanelsTest(server) {
    HeroBaseInfo& row = Design(671);
    // Status 1 is the state in which a reward can be claimed; with 0 or 2 the taps are ignored, as
    // the closed box test shows.
    row.nGetStatus = 1;
    row.nFusionStatus = 1;
    MyHeroInfo mine;
    mine.nId = 11004;
    mine.nHeroId = 671;
    CUserData::Instance().userInfoData.heroList.Set(11004, mine);
    card_.hero.nId = 11004;
    card_.hero.nHeroId = 671;
    card_.hero.nBaseHeroId = 671;
    auto* obj = engine::GameObject::Create("Card", root_);
    like_ = layerui::MakeSprite("Like", obj, {0, 0, 0}, 40, 40, "", engine::Color::White(), 3);
    gpa_ = layerui::MakeLabel("GPA", obj, {0, 0, 0}, 80, 30, 20, 3);
    likes_ = obj->AddComponent<HeroCardLikes>();
    likes_->SetCard(&card_, like_, gpa_);
  }
  // Adds a running quest that counts likes. It must be added before the like, so that the like
  // advances it and there is progress to save.
  static void LikeQuest() {
    auto info = std::make_shared<QuestInfo>();
    info->strId = "LIKE_QUEST";
    info->nQuestType = QuestType::LIKE_HERO;
    info->nMissionGoal = 5;
    UserQuest q;
    q.questInfo = info;
    q.nStatus = QuestStatus::PROGRESS;
    CUserData::Instance().userInfoData.questList.push_back(q);
  }
  FakeCard card_;
  // Plain pointers into the object tree under root_, which owns the widgets; the fixture doesn't
  // free them.
  engine::ui::Sprite* like_ = nullptr;
  engine::ui::Label* gpa_ = nullptr;
  HeroCardLikes* likes_ = nullptr;
};

TEST_F(LikesTest, TheRatingTextAndItsColourBand) {
  const engine::Color green{0.145f, 0.98f, 0.173f, 1}, yellow{0.996f, 1.0f, 0.216f, 1},
      orange{0.98f, 0.451f, 0.169f, 1}, red{0.976f, 0.133f, 0.145f, 1};
  // The colour follows the raw rating and the text the rounded one, so 3.999 reads 4.00 but stays
  // yellow. The limits are covered from both sides at 4 and at 1: 4.0 is already green, and
  // anything below 1 shows a dash in red.
  const struct {
    float g;
    const char* text;
    engine::Color color;
  } cases[] = {{4.0f, "4.00", green}, {3.999f, "4.00", yellow}, {2.5f, "2.50", orange},
               {1.0f, "1.00", red},   {0.99f, "-", red},        {0.0f, "-", red}};
  for (const auto& c : cases) {
    // The rating is stored first because RefreshGPA takes no value and draws the stored one.
    CUtils::SetGPA(671, c.g);
    likes_->RefreshGPA();
    EXPECT_EQ(gpa_->text(), c.text) << c.g;
    EXPECT_EQ(likes_->gpaColor(), c.color) << c.g;
  }
}

TEST_F(LikesTest, ARatingAnswerStoresItsAverageAndAnUnreadableOneKeepsTheStoredOne) {
  CUtils::SetGPA(671, 2.0f);
  // The stored value is the answer's grade, 4.5, not the single user's 4 points.
  likes_->ShowGPA(R"({"result":1,"grade":4.5,"user_grade":[{"G_POINT":4}]})");
  EXPECT_EQ(CUtils::GetGPAByHeroBaseId(671), 4.5f);
  EXPECT_EQ(gpa_->text(), "4.50");
  // The grade is text, then absent, then valid but without the user list. The last case shows that
  // a good grade alone isn't enough: 1.5 must not replace 4.5.
  for (const char* broken : {R"({"result":1,"grade":"high","user_grade":[]})", R"({"result":1,"user_grade":[]})",
                             R"({"result":1,"grade":1.5})"}) {
    likes_->ShowGPA(broken);
    EXPECT_EQ(CUtils::GetGPAByHeroBaseId(671), 4.5f) << broken;
  }
}

TEST_F(LikesTest, AClosedRewardBoxIgnoresTaps) {
  for (const int state : {0, 2}) {
    // Fetches the hero's row again to set both rewards to the same closed state, first 0 and then
    // 2.
    HeroBaseInfo& row = Design(671);
    row.nGetStatus = state;
    row.nFusionStatus = state;
    likes_->OnClickReward1();
    likes_->OnClickReward2();
  }
  EXPECT_EQ(CWWWConnect::Instance().QueueSize(), 0u);
}

class LikesServerTest : public LikesTest {
 protected:
  LikesServerTest() : LikesTest(true) {}
};

// Follows one hero through like, tutorial like and unlike. Each stage waits for its own count of
// lock commands before reading that index, so no entry is read before it exists.
TEST_F(LikesServerTest, ALikeWithAnAdvancingQuestSavesTheQuestsFirst) {
  LikeQuest();
  likes_->OnClickLike();
  EXPECT_TRUE(CUtils::IsHeroLock(11004));  // before any answer
  EXPECT_EQ(like_->spriteName(), HeroCardLikes::kLiked);
  EXPECT_TRUE(Until([&] { return !Sent("inven.lock.hero.php").empty(); }));
  const auto paths = Paths();
  // If the quest save was never sent, find returns the end, which isn't before the lock command,
  // so the comparison below fails as it should.
  const auto quest = std::find(paths.begin(), paths.end(), "profile.update.quest.php");
  const auto lock = std::find(paths.begin(), paths.end(), "inven.lock.hero.php");
  EXPECT_LT(quest, lock);
  EXPECT_EQ(Sent("inven.lock.hero.php")[0].rfind("inven_id=11004&lock_type=1", 0), 0u)
      << Sent("inven.lock.hero.php")[0];

  // The tutorial like on a locked hero locks and sends again; the button unlocks.
  likes_->OnClickLikeTuto();
  EXPECT_TRUE(Until([&] { return Sent("inven.lock.hero.php").size() == 2; }));
  EXPECT_EQ(Sent("inven.lock.hero.php")[1].rfind("inven_id=11004&lock_type=1", 0), 0u);
  // Unlike the tutorial press, the button toggles: the locked hero is unlocked at once and
  // lock_type=0 goes out.
  likes_->OnClickLike();
  EXPECT_FALSE(CUtils::IsHeroLock(11004));
  EXPECT_EQ(like_->spriteName(), HeroCardLikes::kNotLiked);
  EXPECT_TRUE(Until([&] { return Sent("inven.lock.hero.php").size() == 3; }));
  EXPECT_EQ(Sent("inven.lock.hero.php")[2].rfind("inven_id=11004&lock_type=0", 0), 0u);
}

TEST_F(LikesServerTest, ClaimingWithTheOtherRewardClaimedAsksTheRatingFirst) {
  likes_->OnClickReward1();  // reward 2 still open: the claim alone
  HeroBaseInfo& row = Design(671);
  // Reward 2 now counts as claimed, and reward 1 is set open again so that the second tap isn't
  // ignored.
  row.nFusionStatus = 2;
  row.nGetStatus = 1;
  likes_->OnClickReward1();
  EXPECT_TRUE(Until([&] { return Sent("collection.success.quest.php").size() == 2; }));
  std::vector<std::string> order;
  // Keeps only the two commands whose order matters, so other traffic can't disturb the
  // comparison.
  for (const auto& p : Paths())
    if (p == "board.get.list.php" || p == "collection.success.quest.php") order.push_back(p);
  // The first claim has no rating request before it; the second has one, placed ahead of the
  // claim.
  EXPECT_EQ(order, (std::vector<std::string>{"collection.success.quest.php", "board.get.list.php",
                                             "collection.success.quest.php"}));
  EXPECT_EQ(Sent("collection.success.quest.php")[0].rfind("collection_id=671&collection_type=newHero", 0), 0u);
}

}  // namespace
}  // namespace herotest
