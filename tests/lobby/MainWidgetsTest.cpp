// The main screen's small widgets: the thumbnail strip's opening and closing, and the quest
// tile's looks by status and kind.
#include <gtest/gtest.h>

#include <memory>

#include "data/tables/QuestInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "lobby/main/MainQuestButton.h"
#include "lobby/main/MainThumbnailPanel.h"
#include "support/HeadlessClient.h"

namespace {

// These widgets need no lobby scene, so the fixture runs a bare headless client and hangs each
// widget under one root object. Tweens move only when a test steps the client.
class MainWidgetsTest : public ::testing::Test {
 protected:
  MainWidgetsTest() : root_(engine::GameObject::Create("Root")) {}
  // Turns seconds into whole steps of a sixtieth, rounding to the nearest: 0.1 s is 6 steps and
  // 0.5 s is 30. The added half keeps a product just under a whole number from losing a step.
  void Seconds(double s) { client_.Steps(static_cast<int>(s * 60.0 + 0.5), 1.0 / 60.0); }

  // Must stay declared before root_: members are built in this order, and the root object is
  // created with the client already up.
  testsupport::HeadlessClient client_{testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5}};
  engine::GameObject* root_;
};

TEST_F(MainWidgetsTest, ThumbnailsOpenCloseAndIgnoreModesWithoutOne) {
  MainThumbnailPanel& strip = *MainThumbnailPanel::Make(*root_);
  strip.ShowMenu(StageType::ARENA);
  EXPECT_TRUE(strip.Shown(StageType::ARENA));
  EXPECT_TRUE(strip.i_objMenu[3]->activeSelf());
  // A second ShowMenu does not restart the opening tween.
  Seconds(0.1);
  auto* open = strip.i_objMenu[3]->GetComponent<engine::ui::TweenScale>();
  const float factor = open->tweenFactor();
  // Guards the comparison below: a tween that never started would stand at 0 both times and pass
  // it.
  EXPECT_GT(factor, 0.0f);
  strip.ShowMenu(StageType::ARENA);
  // No step runs between the two readings, so the factor differs only if ShowMenu restarted the
  // tween.
  EXPECT_FLOAT_EQ(open->tweenFactor(), factor);

  // ShowMenu then Hide at once: the closing tween plays and the thumbnail ends off.
  strip.ShowMenu(StageType::SANC);
  strip.Hide(StageType::SANC);
  // Hide does not switch the thumbnail off itself; it stays on until the closing tween has run.
  EXPECT_TRUE(strip.Shown(StageType::SANC));
  Seconds(0.5);
  EXPECT_FALSE(strip.Shown(StageType::SANC));
  EXPECT_TRUE(strip.Shown(StageType::ARENA));
  // And shown again afterwards it stays on.
  strip.ShowMenu(StageType::SANC);
  // Long enough for the earlier closing to have ended, so a leftover switch-off from it would show
  // here.
  Seconds(0.5);
  EXPECT_TRUE(strip.Shown(StageType::SANC));

  // Modes without a thumbnail change nothing.
  for (StageType t : {StageType::LOST, StageType::TRIAL, StageType::NORMAL, StageType::SPECIAL}) {
    // The -1 must stop ShowMenu and Hide before they index i_objMenu.
    EXPECT_EQ(MainThumbnailPanel::IndexOf(t), -1);
    strip.ShowMenu(t);
    strip.Hide(t);
  }
  int on = 0;
  for (engine::GameObject* o : strip.i_objMenu) on += o->activeSelf() ? 1 : 0;
  // Just ARENA and SANC are still on from the steps above.
  EXPECT_EQ(on, 2);
  strip.HideAll();
  // HideAll takes effect at once: no step runs before these checks, unlike after Hide.
  EXPECT_FALSE(strip.Shown(StageType::ARENA));
  EXPECT_FALSE(strip.Shown(StageType::SANC));
}

// Sets only the status and the kind; the rest of the quest keeps its defaults.
UserQuest Quest(QuestStatus status, QuestType kind) {
  UserQuest q;
  q.nStatus = status;
  q.questInfo = std::make_shared<QuestInfo>();
  q.questInfo->nQuestType = kind;
  return q;
}

TEST_F(MainWidgetsTest, TheQuestTileShowsItsStatusAndAnIconByKind) {
  MainQuestButton& tile = *MainQuestButton::Make(*root_, {0, 0, 0});
  struct Row {
    QuestStatus status;
    const char *background, *text;
    // Whether the background's position tween should be running.
    bool bounce;
  } rows[] = {{QuestStatus::COMPLETE, "menu_quest_complete", "COMPLETE_QUEST", true},
              {QuestStatus::PROGRESS, "menu_quest_ing", "PROGRESS_QUEST", false},
              {QuestStatus::NEW, "menu_quest_new", "NEW_QUEST", true}};
  // The order matters. COMPLETE bounces first, so PROGRESS has to bring a moved background back to
  // rest, and NEW comes last because the pending checks after the loop expect its background to
  // remain.
  for (const Row& r : rows) {
    tile.SetQuest(Quest(r.status, QuestType::STAGE_CLEAR));
    // Twelve steps let a bounce move the background before the next row is set.
    Seconds(0.2);
    EXPECT_EQ(tile.i_spriteBG->spriteName(), r.background);
    EXPECT_EQ(tile.i_labelStatus->text(), r.text);
    EXPECT_EQ(tile.i_spriteBG->gameObject().GetComponent<engine::ui::TweenPosition>()->enabled(), r.bounce);
    if (!r.bounce) {
      EXPECT_FLOAT_EQ(tile.i_spriteBG->transform().localPosition().y, 0.0f);
    }
  }
  // A pending quest changes only the icon; the Sanc kinds keep the icon the tile had.
  tile.SetQuest(Quest(QuestStatus::PENDING, QuestType::GACHA));
  EXPECT_EQ(tile.i_spriteIcon->spriteName(), "menu_questicon_store");
  EXPECT_EQ(tile.i_spriteBG->spriteName(), "menu_quest_new");
  tile.SetQuest(Quest(QuestStatus::PENDING, QuestType::SANC_WIN));
  // GACHA set the store icon just before, so finding it again shows that SANC_WIN left the icon
  // alone.
  EXPECT_EQ(tile.i_spriteIcon->spriteName(), "menu_questicon_store");

  struct Icon {
    QuestType kind;
    const char* icon;
  } icons[] = {{QuestType::COLLECTION_REWARD, "menu_questicon_collection"},
               {QuestType::PVP_REVENGE, "menu_questicon_letter"},
               {QuestType::USE_OPTIONCARD, "menu_questicon_team"},
               {QuestType::GET_TRAINING_ROOM, "menu_questicon_training"},
               {QuestType::PRO_F_HERO_TRAINING_EXP, "menu_questicon_training"},
               {QuestType::ARENA_WIN_CON, "menu_questicon_home"},
               {QuestType::UNIT_P_PARTY_CLEAR, ""},
               {QuestType::GUILDWAR_PLAY, ""},
               {QuestType::TUTORIAL, ""}};
  // IconOf is asked directly, without a tile, so no icon from an earlier row can hide a wrong
  // answer.
  for (const Icon& i : icons) EXPECT_EQ(MainQuestButton::IconOf(i.kind), i.icon) << EnumName(i.kind);
}

}  // namespace
