// The player's level-up screen: the benefit rows, the level road and its rewards, the page steps
// (taps during the opening are ignored), the achievement popup of a fifth level, the receiver's
// callback on closing, the "mentor_{id}" setting, and the victory waiting for the screen.
#include <gtest/gtest.h>

#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/ui/ErrorPopupUI.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "support/GlobalState.h"

namespace {

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

// Counts the calls that reach it by name. The bound name has to be the same string that Open
// passes to Show, or the count would stay at 0.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)

 public:
  static void Bind(engine::ClassBinder<Receiver>& b) { b.Method("OnClickUserLevelUp", &Receiver::Called); }
  void Called() { ++calls; }
  int calls = 0;
};

// The user data and prev start with equal values, so a screen opened without further changes has
// no benefit to report. A test raises the user data before Open to create one.
struct Screen {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
  VictoryLevelUpDetail* s = nullptr;
  Receiver* receiver = nullptr;
  UserRankUpInfo prev;
  Screen() {
    // Has to come before the user data is filled, so that values left by an earlier case do not
    // leak into this one.
    testsupport::ResetGlobalState();
    UserInfo& u = CUserData::Instance().userInfoData;
    // The id is part of the setting's key, which makes it "mentor_42" in the last test.
    u.nUserId = 42;
    u.nMaxStamina = 60;
    u.nCost = 30;
    u.nFriendCount = 20;
    u.nMana = 10;
    prev.nMaxStamina = 60;
    prev.nCost = 30;
    prev.nFriendCount = 20;
    prev.nMana = 10;
    s = GameObject::Create("LevelUp")->AddComponent<VictoryLevelUpDetail>();
    receiver = GameObject::Create("Victory")->AddComponent<Receiver>();
  }
  // The new level goes into the user data first, because Show is handed only the earlier values.
  void Open(int level) {
    CUserData::Instance().userInfoData.nLevel = level;
    s->Show(prev, &receiver->gameObject(), "OnClickUserLevelUp");
  }
  // Counts in whole frames, rounding a part up: 1.0 / 30.0 runs exactly one frame, and half a
  // second about 15.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) engine.Frame();
  }
  // Reads the text from the row's child named "Label", which has to exist, as nothing here checks
  // for null.
  std::string Row(std::size_t i) const {
    return s->i_objLevelUpData[i]->transform().Find("Label")->gameObject().GetComponent<engine::ui::Label>()->text();
  }
  int RowsShown() const {
    int n = 0;
    for (GameObject* o : s->i_objLevelUpData) n += o->activeSelf() ? 1 : 0;
    return n;
  }
};

std::string Lv(int n) { return Format("{0}.{1}", Localization::Get("BASIC_LV"), n); }

TEST(LevelUpScreen, BenefitRowsInOrderAndTheSkippedOnes) {
  // The four numbers are the growth over prev, not the new totals.
  struct Case {
    int stamina, cost, friends, mana;
    std::vector<std::string> rows;  // after row 0
  };
  auto fill = [](const char* key, int n) { return Format(Localization::Get(key), n); };
  // Values that did not grow leave no gap: when only the cost rises by 2, its line moves up to row
  // 1, right below the stamina line.
  const Case cases[] = {
      {0, 2, 0, 0, {fill("VICTORY_LEVELUP_MAX_COST", 2)}},
      {1,
       2,
       3,
       4,
       {fill("VICTORY_LEVELUP_MAX_STAMINA", 1), fill("VICTORY_LEVELUP_MAX_COST", 2),
        fill("VICTORY_LEVELUP_MAX_FRIENDCOUNT", 3), fill("VICTORY_LEVELUP_MAX_MANA", 4)}},
      {0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Screen k;
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nMaxStamina += c.stamina;
    u.nCost += c.cost;
    u.nFriendCount += c.friends;
    u.nMana += c.mana;
    k.Open(7);
    // Row 0 is there even when nothing grew, and it shows the new maximum: 60, or 61 in the case
    // that raises stamina by 1.
    EXPECT_EQ(k.Row(0), fill("VICTORY_LEVELUP_STAMINA_FULL", u.nMaxStamina));
    ASSERT_EQ(k.RowsShown(), static_cast<int>(c.rows.size()) + 1);
    for (std::size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(k.Row(i + 1), c.rows[i]);
  }
  // With only three rows, friend slots and mana find no row and nothing breaks.
  Screen k;
  k.s->i_objLevelUpData.resize(3);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nMaxStamina += 1;
  u.nCost += 1;
  u.nFriendCount += 1;
  u.nMana += 1;
  k.Open(7);
  // Row 0, stamina and cost fill the three rows, so the last two of the four benefits are dropped.
  EXPECT_EQ(k.RowsShown(), 3);
}

TEST(LevelUpScreen, TheLevelRoadAroundTheNewLevel) {
  struct Case {
    int level;
    bool prevShown;
    float nodeX;
    std::string prevLv, prevSprite, prevCount, nextLv, nextSprite, nextCount;
    // The index is (level - 1) % 5: level 7 gives 1, level 16 gives 0 and level 88 gives 2. Level
    // 10 gives 4, which is past the four steps and so means the right end.
    int highlightedStep;  // -1: the right end
  };
  // The right end is the nearest multiple of five at or above the level and the left end is five
  // below it: 88 lies between 85 and 90, while 10 is itself the right end after 5. For levels up
  // to 5 the left end would be 0, so it is hidden and the node moves to -50.
  const Case cases[] = {
      {3, false, -50, Lv(0), "", "", Lv(5), "00_gem_icon", "x 50", 2},
      {5, false, -50, Lv(0), "", "", Lv(5), "00_gem_icon", "x 50", -1},
      {7, true, 0, Lv(5), "00_gem_icon", "x 50", Lv(10), "item_thumbnail_99", "", 1},
      {10, true, 0, Lv(5), "00_gem_icon", "x 50", Lv(10), "item_thumbnail_99", "", -1},
      {16, true, 0, Lv(15), "00_gem_icon", "x 50", Lv(20), "item_thumbnail_99", "", 0},
      {88, true, 0, Lv(85), "item_cardpack_p", "", Lv(90), "item_thumbnail_96", "", 2},
  };
  const engine::Color highlight(0.5f, 0.9f, 0.9f, 1.0f);
  for (const Case& c : cases) {
    Screen k;
    k.Open(c.level);
    VictoryLevelUpDetail& s = *k.s;
    EXPECT_EQ(s.i_labelLvData->text(), std::to_string(c.level));
    EXPECT_EQ(s.i_objPrev->activeSelf(), c.prevShown) << c.level;
    EXPECT_FLOAT_EQ(s.i_objNode->transform().localPosition().x, c.nodeX) << c.level;
    EXPECT_EQ(s.i_labelPrevLv->text(), c.prevLv) << c.level;
    EXPECT_EQ(s.i_spritePrevReward->spriteName(), c.prevSprite) << c.level;
    EXPECT_EQ(s.i_labelPrevCount->text(), c.prevCount) << c.level;
    EXPECT_EQ(s.i_labelNextLv->text(), c.nextLv) << c.level;
    EXPECT_EQ(s.i_spriteNextReward->spriteName(), c.nextSprite) << c.level;
    EXPECT_EQ(s.i_labelNextCount->text(), c.nextCount) << c.level;
    // Each of the four steps is compared, lit or not, so a second highlighted step fails as well
    // as a missing one.
    for (int i = 0; i < 4; ++i) {
      const bool lit = i == c.highlightedStep;
      EXPECT_EQ(s.i_labelLevelStep[static_cast<std::size_t>(i)]->color() == highlight, lit) << c.level << " " << i;
    }
    EXPECT_EQ(s.i_labelNextLv->color() == highlight, c.highlightedStep < 0) << c.level;
    // The pointer is expected above the highlighted place. A step's position is read from the
    // parent of its label, while the right end has its own object.
    const float over = c.highlightedStep < 0 ? s.i_objNext->transform().localPosition().x
                                             : s.i_labelLevelStep[static_cast<std::size_t>(c.highlightedStep)]
                                                   ->gameObject()
                                                   .transform()
                                                   .parent()
                                                   ->localPosition()
                                                   .x;
    EXPECT_FLOAT_EQ(s.i_objPointer->transform().localPosition().x, over) << c.level;
  }
}

TEST(LevelUpScreen, RewardSpritesOfTheFifthLevels) {
  // Sprites do not simply repeat every fifty levels: 20 and 70 share one, and so do 25 and 75, but
  // 15 and 65 differ. Rewards end at level 300, so 305 and 310 give an empty name, as level 0
  // does.
  const std::pair<int, const char*> cases[] = {
      {0, ""},
      {5, "00_gem_icon"},
      {15, "00_gem_icon"},
      {20, "item_thumbnail_99"},
      {70, "item_thumbnail_99"},
      {25, "item_cardpack15"},
      {75, "item_cardpack15"},
      {50, "item_thumbnail_96"},
      {80, "item_thumbnail_96"},
      {300, "item_thumbnail_96"},
      {310, ""},
      {65, "item_cardpack_p"},
      {85, "item_cardpack_p"},
      {295, "item_cardpack_p"},
      {305, ""},
  };
  for (const auto& [level, sprite] : cases) EXPECT_EQ(VictoryLevelUpDetail::RewardSprite(level), sprite) << level;
}

// Level 7 is not a multiple of five, so no achievement popup comes between the second page and the
// closing.
TEST(LevelUpScreen, PagesStepOnTapsAndTheClosingCallsTheReceiverOnce) {
  Screen k;
  k.Open(7);
  k.s->OnClickNext();  // during the opening: ignored
  EXPECT_EQ(k.s->m_nStep, 0);
  EXPECT_FALSE(k.s->i_objNextPanel->activeSelf());
  k.Run(0.5);
  EXPECT_EQ(k.s->m_nStep, 1);
  k.s->OnClickNext();
  EXPECT_TRUE(k.s->i_objNextPanel->activeSelf());
  for (int i = 0; i < 20; ++i) {  // taps on every frame while the page turns
    k.Run(1.0 / 30.0);
    // Taps stop as soon as step 2 is reached, because a further tap there would begin the closing
    // and spoil the count of 0 checked below.
    if (k.s->m_nStep == 1) k.s->OnClickNext();
  }
  k.Run(0.2);
  EXPECT_EQ(k.s->m_nStep, 2);
  EXPECT_EQ(k.receiver->calls, 0);
  // The taps go on through the closing, yet the receiver may be called only once.
  for (int i = 0; i < 20; ++i) {
    k.s->OnClickNext();
    k.Run(1.0 / 30.0);
  }
  EXPECT_EQ(k.receiver->calls, 1);
  // A tap after the screen has closed must not call the receiver again either.
  k.s->OnClickNext();
  k.Run(0.5);
  EXPECT_EQ(k.receiver->calls, 1);
}

TEST(LevelUpScreen, AFifthLevelShowsTheAchievementWhoseOkCloses) {
  Screen k;
  k.Open(10);
  k.Run(0.5);
  k.s->OnClickNext();
  k.Run(0.5);
  ASSERT_EQ(k.s->m_nStep, 2);
  // Reaching step 2 at level 10 fills the shared error popup, with the level put into its text.
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(),
            Format(Localization::Get("VICTORY_LEVELUP_ACHIEVEMENT_4"), 10));
  // Sent by name to the screen's own object, so the method has to stay bound as "OnClickNext" for
  // the popup's answer to arrive.
  k.s->gameObject().SendMessage("OnClickNext");  // the popup's OK
  k.Run(0.5);
  EXPECT_EQ(k.receiver->calls, 1);
}

TEST(LevelUpScreen, TheMentorSettingBecomesOneUnlessItHoldsThree) {
  const std::pair<int, int> cases[] = {{0, 1}, {2, 1}, {3, 3}};
  for (const auto& [stored, after] : cases) {
    Screen k;
    // Stored after the Screen is built, since its constructor resets the global state, and before
    // Open, which is where the value is examined.
    engine::StoredSettings::Current().SetInt("mentor_42", stored);
    k.Open(7);
    // No frame runs after Open, so the setting has to be written during Show itself. A stored 0 or
    // 2 becomes 1, and 3 stays 3.
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("mentor_42"), after) << stored;
  }
}

}  // namespace
