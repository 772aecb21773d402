// The special list on the virtual clock: its build order and merge, devil stages, the VIP
// list, guerrilla bonus marks, key prices and a refused key opening, the schedule link, and a
// player's taps from a chapter to its stage's information.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "stage/StageRoad.h"
#include "stage/lists/KeyInfoScript.h"
#include "stage/lists/SpecialChapterButton.h"
#include "stage/lists/SpecialStageListPanel.h"
#include "stage/lists/StageButton.h"
#include "support/ShownBefore.h"

using namespace stagetest;

namespace {

EventInfo Ending(GameEventType kind, std::string v1, std::string v2, int endDate) {
  EventInfo e = Event(kind, std::move(v1), std::move(v2));
  e.nEDate = endDate;
  return e;
}

class SpecialListTest : public StageTest {
 protected:
  SpecialListTest() {
    for (int c : {5001, 5101, 5203, 6001, 7001, 9001}) {
      AddStage(c * 10 + 1).nStageType = StageType::SPECIAL;
      AddStage(c * 10 + 2).nStageType = StageType::SPECIAL;
    }
  }
  SpecialStageListPanel& List() { return Open<SpecialStageListPanel>(LobbyMenu::SPECIAL_STAGE); }
};

TEST_F(SpecialListTest, EachChapterShowsOnceInBuildOrderWithItsLongestTime) {
  Events({Event(GameEventType::OPEN_STAGE, "P20_3", "9001"), Ending(GameEventType::DAILY_STAGE, "", "5001", 2098010100),
          Event(GameEventType::DAILY_STAGE, "", "5001"), Event(GameEventType::GUERRILLA_STAGE, "", "5101"),
          Event(GameEventType::OPEN_STAGE, "P19_2", "6001"), Event(GameEventType::DEVIL_STAGE, "", "7001")});
  SpecialStageListPanel& p = List();
  p.SetStageList(
      R"({"result":1,"special_stage_list":[{"CHAPTER_ID":9001,"ETIME":7200},{"CHAPTER_ID":5001,"ETIME":60}]})");
  // Own chapters, devil stages, events high to low, the key row, then the chapters for keys.
  EXPECT_EQ(p.listedChapters(), (std::vector<int>{9001, 5001, 7001, 5101, 0, 6001}));
  // 5001 is own in the answer; the daily event with more time sets it again as free.
  SpecialChapterButton& daily = *p.Cell(5001);
  EXPECT_FALSE(daily.isOwn());
  EXPECT_GT(daily.GetRemainTime(), 60);
  // 9001 never runs out; the devil stage has no time and no lock.
  EXPECT_EQ(p.Cell(9001)->GetRemainTime(), SpecialChapterButton::kNoLimit);
  EXPECT_FALSE(p.Cell(7001)->isLock());
  EXPECT_FALSE(p.Cell(7001)->i_objRemainTime->activeSelf());
  // The locked chapter shows its key price.
  SpecialChapterButton& keys = *p.Cell(6001);
  EXPECT_TRUE(keys.isLock());
  EXPECT_EQ(keys.price(), "P19_2");
  EXPECT_EQ(keys.i_spritePrice->spriteName(), "stage_key_silver");
  EXPECT_EQ(keys.i_labelPrice->text(), "2");
}

// Every cell names its chapter's kind in words: a range with a kind of its own shows that kind,
// and the lost-area chapters (6001 to 7000), whose range names none, keep the template's
// special kind rather than an empty label.
TEST_F(SpecialListTest, EveryCellShowsItsChaptersKind) {
  engine::ui::Localization::LoadCsv("EN_US",
                                    "KEY,EN_US\nSPECIAL_DUNGEON_WEAPON,Weapon\nSPECIAL_DUNGEON_TRIAL,Trial\n"
                                    "SPECIAL_DUNGEON_SPECIAL,Special\nSPECIAL_DUNGEON_GUERILLA,Guerrilla\n"
                                    "SPECIAL_DUNGEON_DAILY,Daily\n");
  engine::ui::Localization::SetLocale("EN_US");
  Events({Event(GameEventType::DAILY_STAGE, "", "5001"), Event(GameEventType::GUERRILLA_STAGE, "", "5101"),
          Event(GameEventType::SPECIAL_STAGE, "", "5203"), Event(GameEventType::OPEN_STAGE, "P19_2", "6001"),
          Event(GameEventType::DEVIL_STAGE, "", "7001"), Event(GameEventType::OPEN_STAGE, "P20_3", "9001")});
  SpecialStageListPanel& p = List();
  p.SetStageList(R"({"result":1,"special_stage_list":[]})");
  const struct {
    int chapter;
    const char* picture;
    const char* text;
  } cases[] = {
      {5001, "stage_image_title_daily", "Daily"},    {5101, "stage_image_title_guerilla", "Guerrilla"},
      {5203, "stage_image_title_advent", "Special"}, {6001, "stage_image_title_advent", "Special"},
      {7001, "stage_image_title_trial", "Trial"},    {9001, "stage_image_title_weapon", "Weapon"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.chapter);
    SpecialChapterButton* cell = p.Cell(c.chapter);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->i_spriteLabelBG->spriteName(), c.picture);
    EXPECT_EQ(cell->i_labelChapterType->text(), c.text);
  }
}

TEST_F(SpecialListTest, DevilStagesGoWithTheQuestAndVipChaptersNeedLevelNine) {
  Events({Event(GameEventType::DEVIL_STAGE, "", "7001"), Event(GameEventType::VIP_OPEN_STAGE, "P20_1", "5203")});
  SpecialStageListPanel& p = List();
  CUserData::Instance().userInfoData.vipInfo.nLevel = 8;
  p.SetStageList(R"({"result":1,"special_stage_list":[]})");
  EXPECT_EQ(p.listedChapters(), (std::vector<int>{7001, 0}));
  CUserData::Instance().userInfoData.vipInfo.nLevel = 9;
  p.SetStageList(R"({"result":1,"special_stage_list":[]})");
  EXPECT_EQ(p.listedChapters(), (std::vector<int>{7001, 0, 5203}));
  UserQuest t9;
  t9.questInfo = std::make_shared<QuestInfo>();
  t9.questInfo->strId = "T9";
  CUserData::Instance().userInfoData.questList.push_back(t9);
  p.SetStageList(R"({"result":1,"special_stage_list":[]})");
  EXPECT_EQ(p.listedChapters(), (std::vector<int>{0, 5203}));
}

TEST_F(SpecialListTest, GuerrillaDropAndStaminaEventsGiveBothMarksAndLines) {
  Events({Event(GameEventType::DAILY_STAGE, "", "5001"), Event(GameEventType::GUERRILLA_EVENT, "DROP", "5001"),
          Event(GameEventType::GUERRILLA_EVENT, "STAMINA", "5001")});
  SpecialStageListPanel& p = List();
  p.SetStageList(R"({"result":1})");
  EXPECT_EQ(Stage(50011).nStageBonus, StageBunus::DROP_STAMINA);
  SpecialChapterButton& c = *p.Cell(5001);
  EXPECT_TRUE(c.i_objDropBonus->activeSelf());
  EXPECT_TRUE(c.i_objStaminaBonus->activeSelf());
  EXPECT_EQ(c.i_labelChapterDesc->text(), "CHAPTER_DESC_5001\nSPECIALDUNGEON_DROP_EVENT SPECIALDUNGEON_STAMINA_EVENT");
  // Its rows charge half the stamina, rounded up.
  EXPECT_EQ(c.rows()[0]->stamina(), 3);
}

TEST_F(SpecialListTest, AStaminaEventAloneGivesOnlyItsMarkAndLine) {
  Events({Event(GameEventType::DAILY_STAGE, "", "5001"), Event(GameEventType::GUERRILLA_EVENT, "STAMINA", "5001")});
  SpecialStageListPanel& p = List();
  p.SetStageList(R"({"result":1})");
  EXPECT_EQ(Stage(50011).nStageBonus, StageBunus::STAMINA);
  SpecialChapterButton& c = *p.Cell(5001);
  EXPECT_FALSE(c.i_objDropBonus->activeSelf());
  EXPECT_TRUE(c.i_objStaminaBonus->activeSelf());
  EXPECT_EQ(c.i_labelChapterDesc->text(), "CHAPTER_DESC_5001\nSPECIALDUNGEON_STAMINA_EVENT");
}

TEST_F(SpecialListTest, AKeyOpeningRefusedWithoutAReasonToastsTheUnknownError) {
  Events({Event(GameEventType::OPEN_STAGE, "P19_2", "6001")});
  SpecialStageListPanel& p = List();
  p.SetStageList(R"({"result":1})");
  SpecialChapterButton& c = *p.Cell(6001);
  c.FailedOpenDungeon(R"({"result":2})");
  EXPECT_EQ(ToastText(), "SERVERERROR_UNKNOWN");
  c.FailedOpenDungeon(R"({"result":2,"reason":"STAGE_KEY_PRICE"})");
  EXPECT_EQ(ToastText(), "STAGE_KEY_PRICE");
  c.FailedOpenDungeon("not json");
  EXPECT_EQ(ToastText(), "SERVERERROR_UNKNOWN");
}

TEST_F(SpecialListTest, TheScheduleLinkOpensOnlyASecureAddress) {
  SpecialStageListPanel& p = List();
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nSPECIAL_SCHEDULE_LINK,http://example.com/plain\n");
  engine::ui::Localization::SetLocale("EN_US");
  p.OnClickSchedule();
  EXPECT_EQ(ToastText(), "ERROR_NOT_READY");
}

TEST_F(SpecialListTest, TheKeyRowCountsTheThreeKeys) {
  SpecialStageListPanel& p = List();
  p.SetStageList(R"({"result":1})");
  ASSERT_NE(p.keyInfo(), nullptr);
  EXPECT_EQ(p.keyInfo()->i_labelGold->text(), std::to_string(CUtils::GetItemCount(20)));
}

TEST_F(SpecialListTest, TheAutoTicketCountComesAfterItsIcon) {
  CUserData::Instance().userInfoData.itemList.Set("P24", 13);
  SpecialStageListPanel& p = List();
  p.OnRefresh();
  EXPECT_EQ(p.i_labelAutoTicket->text(), "13");
  EXPECT_EQ(testsupport::ShownBefore("13"), "sprite icon_quick_ticket");
}

// A tap unfolds an open cell through its tweens (the list makes room at once and the cell
// counts as open when they end), a second tap folds it away, and a cell low in a list taller
// than the window springs to the view's origin.
TEST_F(SpecialListTest, ATapUnfoldsTheCellAndSpringsItIntoPlace) {
  SpecialStageListPanel& p = List();
  p.SetStageList(R"({"result":1,"special_stage_list":[{"CHAPTER_ID":5001,"ETIME":3600},
      {"CHAPTER_ID":5101,"ETIME":3600},{"CHAPTER_ID":5203,"ETIME":3600},{"CHAPTER_ID":6001,"ETIME":3600},
      {"CHAPTER_ID":7001,"ETIME":3600},{"CHAPTER_ID":9001,"ETIME":3600}]})");
  SpecialChapterButton& top = *p.Cell(5001);
  engine::GameObject* viewObject = top.gameObject().parent()->parent();
  auto* view = viewObject->GetComponent<engine::ui::ScrollView>();
  ASSERT_NE(view, nullptr);
  const float nextY = p.Cell(5101)->transform().localPosition().y;
  top.OnClickCenter();
  EXPECT_TRUE(top.bodyShown());
  EXPECT_FALSE(top.isOpen());
  EXPECT_FALSE(view->isSpringing());
  EXPECT_FLOAT_EQ(p.Cell(5101)->transform().localPosition().y, nextY - top.i_spriteChpaterBG->height());
  Seconds(0.5);
  EXPECT_TRUE(top.isOpen());
  top.OnClickCenter();
  EXPECT_TRUE(top.bodyShown());
  Seconds(0.5);
  EXPECT_FALSE(top.isOpen());
  EXPECT_FALSE(top.bodyShown());
  EXPECT_FLOAT_EQ(p.Cell(5101)->transform().localPosition().y, nextY);

  SpecialChapterButton& last = *p.Cell(9001);
  last.OnClickCenter();
  EXPECT_TRUE(view->isSpringing());
  Seconds(3);
  EXPECT_FALSE(view->isSpringing());
  const engine::Vec3 at = viewObject->parent()->transform().InverseTransformPoint(last.transform().position());
  EXPECT_NEAR(at.y, 0.0f, 1.0f);
}

// A player taps a chapter open, then a stage's enter button, and the stage's information opens.
TEST_F(SpecialListTest, APlayerTapsAChapterOpenAndAStageInIt) {
  SpecialStageListPanel& p = List();
  p.SetStageList(R"({"result":1,"special_stage_list":[{"CHAPTER_ID":5001,"ETIME":3600}]})");
  client_.Frames(2);
  SpecialChapterButton& cell = *p.Cell(5001);
  ASSERT_TRUE(client_.Tap(cell.transform().Find("Face")->gameObject()));
  Seconds(0.5);
  ASSERT_TRUE(cell.isOpen());
  ASSERT_FALSE(cell.rows().empty());
  ASSERT_TRUE(client_.Tap(*cell.rows()[0]->i_objNormalButton));
  Settle();
  CLobbyUIManager& m = *CLobbyUIManager::Find();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::STAGE_INFO);
  ASSERT_NE(m.m_selectStageInfo, nullptr);
  EXPECT_EQ(m.m_selectStageInfo->nId, 50011);
}

}  // namespace
