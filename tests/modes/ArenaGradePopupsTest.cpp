// The two arena grade popups: the grade block (grade, master rank, stars), the league label,
// the season result's rewards and its experience count-up with the point sound, and closing
// through the close button with the call back by name.
#include "modes/ArenaPopupsFixture.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/assets/UISound.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Finder.h"
#include "modes/popups/ArenaEnterRewardPopup.h"
#include "modes/popups/ArenaRankBonusPopup.h"

namespace modestest {
namespace {

using modes::ArenaEnterRewardPopup;
using modes::ArenaRankBonusPopup;

// Records the panel's call back.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  // The popups call back by name, so this string has to match the one a test passes to
  // SetGradeInfo.
  static void Bind(engine::ClassBinder<Receiver>& b) { b.Method("CheckLevelUp", &Receiver::CheckLevelUp); }
  void CheckLevelUp() { ++calls; }
  int calls = 0;
};

// Returns the sprite names of one row's active stars in child order. Hidden stars are left out, so
// comparing the result checks the number of stars as well as their looks. The row index is not
// range-checked.
std::vector<std::string> StarNames(const ArenaGradeBlock& g, std::size_t row) {
  std::vector<std::string> out;
  for (engine::GameObject* c : g.i_objStarSet[row]->transform().children())
    if (c->activeSelf()) out.push_back(c->GetComponent<engine::ui::Sprite>()->spriteName());
  return out;
}
// Counts rows by their own active flag, whatever the state of their parents.
int RowsShown(const ArenaGradeBlock& g) {
  return static_cast<int>(std::count_if(g.i_objStarSet.begin(), g.i_objStarSet.end(),
                                        [](engine::GameObject* s) { return s->activeSelf(); }));
}

class ArenaGradePopupsTest : public ArenaPopupsTest {
 protected:
  ArenaGradePopupsTest() {
    // Experience thresholds: level n's bar runs from entry n-1 to entry n. Level 2 therefore spans
    // 100 to 250, which is 150 points wide.
    CGameManager::Instance().GameData().userRankUpdata = {0, 100, 250, 600};
    CGameManager::Instance().GameData().dicZLSetting.Set("MAX_LEVEL", 80);
    CSoundManager::Instance().LoadSound();
  }
  // Opens the lobby on the first call and returns the same object afterwards. Both popups thus
  // share one parent, and repeated calls add no second Receiver that would be called back too.
  engine::GameObject* Panel() {
    if (!panel_) {
      panel_ = OpenMenu(LobbyMenu::MAIN);
      receiver_ = panel_->AddComponent<Receiver>();
      Seconds(1.0);  // the lobby's cover fades out
    }
    return panel_;
  }
  // Builds the popup on first use and keeps it, so a second SetGradeInfo in a test has to redraw
  // whatever the first one left.
  ArenaEnterRewardPopup& Season() {
    if (!season_) season_ = ArenaEnterRewardPopup::Make(*Panel());
    return *season_;
  }
  ArenaRankBonusPopup& Bonus() {
    if (!bonus_) bonus_ = ArenaRankBonusPopup::Make(*Panel());
    return *bonus_;
  }
  // Counts the point clip over the whole recorded audio log. Nothing here clears the log, so the
  // result is a running total.
  int PointSounds() {
    int n = 0;
    for (const auto& c : client_.audio().calls())
      if (c.kind == engine::audio::AudioCall::Kind::PlayClip &&
          c.name == kUISoundClips[static_cast<std::size_t>(UISound::POINT)])
        ++n;
    return n;
  }
  engine::GameObject* panel_ = nullptr;
  // Null until Panel() first runs, which building either popup brings about.
  Receiver* receiver_ = nullptr;
  ArenaEnterRewardPopup* season_ = nullptr;
  ArenaRankBonusPopup* bonus_ = nullptr;
};

TEST_F(ArenaGradePopupsTest, GradeBlockDrawsGradeOrMasterRank) {
  EXPECT_FALSE(Season().gradeRoot()->activeSelf()) << "hidden until set up";
  Season().SetGradeInfo(3, 2, 0, 10, 0, 0, 0, 1, nullptr, "");
  // Held across the second SetGradeInfo below, so the later checks read the same block after its
  // redraw.
  const ArenaGradeBlock& g = Season().grade();
  EXPECT_TRUE(Season().gradeRoot()->activeSelf());
  EXPECT_EQ(g.i_labelGrade->text(), "3");
  EXPECT_EQ(g.i_labelGrade->transform().localPosition().y, 98.0f);
  EXPECT_EQ(g.m_colorOutline, ArenaGradeBlock::GradeOutline());
  EXPECT_EQ(g.i_spriteGrade->spriteName(), "arena_rank_34");
  EXPECT_EQ(RowsShown(g), 1);
  EXPECT_TRUE(g.i_objStarSet[0]->activeSelf());
  // Two stars earned out of five: two sprites ending in _b come first, then three ending in _a.
  EXPECT_EQ(StarNames(g, 0), (std::vector<std::string>{"arena_rank_star_b", "arena_rank_star_b", "arena_rank_star_a",
                                                       "arena_rank_star_a", "arena_rank_star_a"}));
  EXPECT_EQ(Season().descLabel()->text(), "You reached grade 3");
  EXPECT_EQ(Season().leagueLabel()->text(), "[Gold league]");

  // Grade 0 with rank 12 switches the same block to its master look: the label shows the rank and
  // sits 6 units higher (104 against 98), and the star row shown before must go.
  Season().SetGradeInfo(0, 0, 12, 10, 0, 0, 0, 2, nullptr, "");
  EXPECT_EQ(g.i_labelGrade->text(), "12");
  EXPECT_EQ(g.i_labelGrade->transform().localPosition().y, 104.0f);
  EXPECT_EQ(g.m_colorOutline, ArenaGradeBlock::RankOutline());
  EXPECT_EQ(g.i_spriteGrade->spriteName(), "arena_rank_master");
  EXPECT_EQ(RowsShown(g), 0);
  EXPECT_EQ(Season().descLabel()->text(), "You reached master rank 12");
  EXPECT_EQ(Season().leagueLabel()->text(), "[Silver league]");
}

TEST_F(ArenaGradePopupsTest, LeagueLabelsAndDescriptionsOfTheStartGrade) {
  const struct {
    int grade, rank, league;
    const char* leagueText;
    const char* desc;
  } cases[] = {
      {5, 0, 1, "Gold league", "You start at grade 5"},
      {5, 0, 4, "Newbie league", "You start at grade 5"},
      {5, 0, 3, "", "You start at grade 5"},
      {0, 8, 10, "Event arena", "Event rank 8"},
  };
  for (const auto& c : cases) {
    // One popup runs through all cases, so the empty text of league 3 also proves that the "Newbie
    // league" of the case before it was cleared.
    Bonus().SetBonusInfo(c.grade, 0, c.rank, c.league, nullptr, "");
    EXPECT_EQ(Bonus().leagueLabel()->text(), c.leagueText) << c.league;
    EXPECT_EQ(Bonus().descLabel()->text(), c.desc) << c.league;
  }
  // The event result shows its rank in bronze.
  EXPECT_EQ(Bonus().grade().i_labelGrade->text(), "8");
  // The popup still holds the loop's last case, league 10 with rank 8.
  EXPECT_EQ(Bonus().grade().m_colorOutline, ArenaGradeBlock::RankOutline());
  // League 3 has no name in the season result either.
  Season().SetGradeInfo(5, 0, 0, 1, 0, 0, 0, 3, nullptr, "");
  // Named leagues stand in brackets here; without a name the brackets go too, leaving no bare
  // "[]".
  EXPECT_EQ(Season().leagueLabel()->text(), "");
}

TEST_F(ArenaGradePopupsTest, RewardsAndTheCountUpWithItsPointSound) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 2;
  u.nExp = 200;  // already holds the 80 gained: 120 before
  Season().SetGradeInfo(4, 1, 0, 25, 80, 0, 0, 1, nullptr, "");
  EXPECT_EQ(Season().rewardLabel()->text(), "x25");
  EXPECT_EQ(Season().gainLabel()->text(), "+80");
  EXPECT_FALSE(Season().pieceBox()->activeSelf()) << "no pieces";
  client_.Frames(1);
  // Before the gain the total was 120: 120 - 100 = 20 points into a level 150 wide.
  EXPECT_EQ(Season().expWithMaxLabel()->text(), "20/150");
  EXPECT_EQ(Season().levelLabel()->text(), "2");
  EXPECT_EQ(PointSounds(), 0) << "the wait before the count-up";
  // 0.5 s of wait, then 2 s of count-up with a point sound each frame.
  Seconds(3.0);
  EXPECT_FALSE(Season().counting());
  EXPECT_EQ(Season().expCountLabel()->text(), "80");
  // With the gain counted in, 200 - 100 = 100 of 150.
  EXPECT_EQ(Season().expWithMaxLabel()->text(), "100/150");
  EXPECT_FLOAT_EQ(Season().expBar()->value(), 100.0f / 150.0f);
  // Two seconds at about 60 frames a second give some 120 sounds; the bounds allow five either
  // way.
  EXPECT_GE(PointSounds(), 115);
  EXPECT_LE(PointSounds(), 125);

  // Set up again with three pieces, the box hidden a moment ago has to come back.
  Season().SetGradeInfo(4, 1, 0, 25, 80, 3, 105, 1, nullptr, "");
  EXPECT_TRUE(Season().pieceBox()->activeSelf());
  EXPECT_EQ(Season().pieceLabel()->text(), "x3");
}

TEST_F(ArenaGradePopupsTest, AtTheMaximumLevelTheBarIsFullAtOnceWithNoPointSound) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 80;
  u.nExp = 600;
  Season().SetGradeInfo(4, 1, 0, 25, 80, 0, 0, 1, nullptr, "");
  client_.Frames(1);
  EXPECT_EQ(Season().expWithMaxLabel()->text(), "MAX");
  EXPECT_FLOAT_EQ(Season().expBar()->value(), 1.0f);
  EXPECT_EQ(Season().levelLabel()->text(), "80");
  // As long as the wait and count-up would take, so the silence checked next is not just the
  // opening wait.
  Seconds(3.0);
  EXPECT_EQ(PointSounds(), 0);
  EXPECT_EQ(Season().expCountLabel()->text(), "");
}

TEST_F(ArenaGradePopupsTest, CloseButtonsHideAndCallTheReceiverBack) {
  Season().SetGradeInfo(4, 1, 0, 25, 0, 0, 0, 1, Panel(), "CheckLevelUp");
  client_.Frames(2);
  ASSERT_TRUE(client_.Tap("OK", 0));
  client_.Frames(2);
  EXPECT_FALSE(Season().gameObject().activeSelf());
  EXPECT_EQ(receiver_->calls, 1);
  // The start-grade popup has no callback from its callers: closing calls nothing.
  Bonus().SetBonusInfo(4, 1, 0, 1, nullptr, "");
  client_.Frames(2);
  // Both popups have an "OK" button. This tap reaches the second one because the season popup is
  // already hidden.
  ASSERT_TRUE(client_.Tap("OK", 0));
  client_.Frames(2);
  EXPECT_FALSE(Bonus().gameObject().activeSelf());
  // Still 1 from the season popup: the null receiver and empty name added no call.
  EXPECT_EQ(receiver_->calls, 1);
}

}  // namespace
}  // namespace modestest
