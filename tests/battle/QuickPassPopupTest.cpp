// The three quick-pass popups: the answer read with defaults, the background and the token
// cells by the number of codes (cell 3 left out for 5 or 6), the skip at time scale 5 and every
// close at 1, the memory popup's multipliers and marks, the stage popup's count-up, level line
// and level-up wait, the labels, the retry buttons through the stage row, and a second result
// while open being ignored.
#include <gtest/gtest.h>

#include "battle/hud/results/QuickIResultPopupUI.h"
#include "battle/hud/results/QuickPassButton.h"
#include "battle/hud/results/QuickResultPopupUI.h"
#include "battle/hud/results/QuickSResultPopupUI.h"
#include "battle/hud/results/ResultTokenReveal.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/DropTessarScript.h"
#include "support/ShownBefore.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/QuickPassButtonStandIn.h"

namespace {

using controller_test::ControllerFixture;

// Builds the JSON text of a pass answer. The codes go in unescaped, so one holding a quote or
// backslash would break the text; no codes gives an empty array. Both multipliers are fixed at 1
// here, so a test of the memory popup's multipliers hands them over as arguments instead.
std::string Answer(const std::vector<std::string>& codes, int exp = 1234, int coin = 560) {
  std::string list;
  for (const std::string& c : codes) list += (list.empty() ? "\"" : ",\"") + c + "\"";
  return R"({"result":1,"stage_info":{"stage_exp":)" + std::to_string(exp) + R"(,"stage_coin":)" +
         std::to_string(coin) + R"(},"reward_factor":[)" + list +
         R"(],"sbonus":1,"bbonus":1,"ranking_point":77,"reward_coin":88,"floor":12})";
}

// The setup shared by the popup tests. The fixture is the first member, so it is built before the
// stage and the button and torn down after them, and the constructor body fills the manager and
// user singletons once it stands.
struct Quick {
  ControllerFixture f;
  StageInfo stage;
  QuickPassButtonStandIn button;
  Quick() {
    CGameData& data = CGameManager::Instance().GameData();
    // Total experience at which a level starts: level 2 runs from 100 to 300. The player's 250 is
    // therefore 150 into a level of 200, and the earlier 150 is 50 into the same level, so by
    // default no level-up happens.
    data.userRankUpdata = {0, 100, 300, 600, 1000};
    data.dicZLSetting.Set("MAX_LEVEL", 5);
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nLevel = 2;
    u.nExp = 250;
    u.strName = "Tester";
    stage.nId = 1017;
    stage.nChapterId = 101;
    stage.nStageType = StageType::NORMAL;
    stage.nAutoTicket = 1;
    button.prevRankData.nLevel = 2;
    button.prevRankData.nExp = 150;
    // The time scale is global, so a value left by an earlier test would change how far a frame
    // moves the popup.
    engine::Time::SetTimeScale(1.0f);
  }
  // Counts frames of a thirtieth of a second and ignores the time scale: at scale 5 the same call
  // takes the popup about five times as far.
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) f.engine.Frame();
  }
  // Opens the one shared stage popup, so a reference from an earlier call stays usable after a
  // reopen. Close the popup before calling this again, because a result that arrives while it is
  // open is dropped. Changes to the stage or the previous rank must be made before the call.
  QuickResultPopupUI& Stage(const std::vector<std::string>& codes) {
    QuickResultPopupUI& p = QuickResultPopupUI::Instance();
    p.ShowQuickResult(QuickPassAnswer::Parse(Answer(codes)), stage, button.prevRankData, &button, 6);
    return p;
  }
  // The multipliers travel as arguments beside the answer, whose own two values stay at 1.
  QuickSResultPopupUI& Memory(const std::vector<std::string>& codes, int sbonus = 1, int bbonus = 1) {
    QuickSResultPopupUI& p = QuickSResultPopupUI::Instance();
    p.ShowQuickResult(QuickPassAnswer::Parse(Answer(codes)), stage, &button, 6, sbonus, bbonus);
    return p;
  }
  // Returns the indices of the active cells in ascending order, so a gap in the layout shows up as
  // a missing index.
  static std::vector<int> Shown(const QuickPassPopupFamily& p) {
    std::vector<int> shown;
    for (std::size_t i = 0; i < p.i_tessar.size(); ++i)
      if (p.i_tessar[i]->gameObject().activeSelf()) shown.push_back(static_cast<int>(i));
    return shown;
  }
};

TEST(QuickPassAnswer, ReadsEveryKeyWithADefault) {
  const QuickPassAnswer full = QuickPassAnswer::Parse(Answer({"C10", "G2"}));
  EXPECT_TRUE(full.isObject);
  EXPECT_EQ(full.nStageExp, 1234);
  EXPECT_EQ(full.nStageCoin, 560);
  EXPECT_EQ(full.listRewardFactor, (std::vector<std::string>{"C10", "G2"}));
  EXPECT_EQ(full.nRankingPoint, 77);
  EXPECT_EQ(full.nRewardCoin, 88);
  EXPECT_EQ(full.nFloor, 12);
  // Wrong types do not spoil the rest of the answer: a text in place of the stage block leaves 0,
  // the number and the null among the codes are dropped, the text "3" is read as a number, and the
  // absent multiplier becomes 0.
  const QuickPassAnswer partial = QuickPassAnswer::Parse(
      R"({"stage_info":"none","reward_factor":["C1",5,null,"P101_1"],"sbonus":"3"})");
  EXPECT_EQ(partial.nStageExp, 0);
  EXPECT_EQ(partial.listRewardFactor, (std::vector<std::string>{"C1", "P101_1"}));
  EXPECT_EQ(partial.nSBonus, 3);
  EXPECT_EQ(partial.nBBonus, 0);
  // The second text is valid JSON but an array, so it must be refused just like the empty and the
  // malformed one.
  for (const char* bad : {"", "[1,2]", "not json"}) {
    const QuickPassAnswer a = QuickPassAnswer::Parse(bad);
    EXPECT_FALSE(a.isObject) << bad;
    EXPECT_TRUE(a.listRewardFactor.empty()) << bad;
  }
}

TEST(QuickPassPopups, TheGainsAndTheCostLineShowEachNumberAfterItsIcon) {
  Quick q;
  // Set before opening, and different from the stamina cost of 6, so that the two cost numbers
  // cannot be mistaken for each other.
  q.stage.nAutoTicket = 3;
  q.Stage({"C10"});
  q.Run(6);
  for (const auto& [number, before] : {std::pair<std::string, std::string>{"1,234", "sprite 00_exp_icon"},
                                       {"560", "sprite 00_coin_icon"},
                                       {"6", "sprite icon_stamina"},
                                       {"3", "sprite icon_quick_ticket"}})
    EXPECT_EQ(testsupport::ShownBefore(number), before) << number;
}

TEST(QuickPassPopups, BackgroundAndCellsByTheNumberOfCodes) {
  struct Case {
    std::size_t codes;
    int height, memoryHeight;
    std::vector<int> cells;
  };
  // The background grows from the fifth code on, and the memory popup is 17 taller in both sizes.
  // Five codes fill cells 0 to 2 and then 4 and 5; seven use cell 3 again. Nine codes still show
  // eight cells, the last being index 7.
  const Case cases[] = {
      {0, 890, 907, {}},
      {4, 890, 907, {0, 1, 2, 3}},
      {5, 1050, 1067, {0, 1, 2, 4, 5}},
      {6, 1050, 1067, {0, 1, 2, 4, 5, 6}},
      {7, 1050, 1067, {0, 1, 2, 3, 4, 5, 6}},
      {9, 1050, 1067, {0, 1, 2, 3, 4, 5, 6, 7}},
  };
  for (const Case& c : cases) {
    Quick q;
    const std::vector<std::string> codes(c.codes, "C10");
    QuickResultPopupUI& stage = q.Stage(codes);
    // The height is checked before a frame has run: it is set on opening, while the cells need the
    // two seconds below.
    EXPECT_EQ(stage.i_spriteMain->height(), c.height) << c.codes;
    q.Run(2.0);
    EXPECT_EQ(Quick::Shown(stage), c.cells) << c.codes;
    stage.ClosePopup();
    QuickSResultPopupUI& memory = q.Memory(codes);
    EXPECT_EQ(memory.i_spriteMain->height(), c.memoryHeight) << c.codes;
    q.Run(2.0);
    EXPECT_EQ(Quick::Shown(memory), c.cells) << c.codes;
    memory.ClosePopup();
    QuickIResultPopupUI& tower = QuickIResultPopupUI::Instance();
    tower.ShowQuickResult(QuickPassAnswer::Parse(Answer(codes)));
    EXPECT_EQ(tower.i_spriteMain->height(), c.height) << c.codes;
  }
}

TEST(QuickPassPopups, SkipOnlyDuringTheRevealAndEveryCloseAtSpeedOne) {
  Quick q;
  QuickResultPopupUI& p = q.Stage({"C10", "C20", "C30", "C40"});
  EXPECT_TRUE(QuickResultPopupUI::IsVisible());
  EXPECT_TRUE(p.GetRetryStatus());
  p.OnClickSkip();  // counting up: nothing
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_TRUE(p.i_objSkipPanel->activeSelf());
  q.Run(0.7);
  // The status is 0 during the count-up, 2 during the reveal and 3 once it has ended. A skip takes
  // effect at 2, which is why the same click did nothing before.
  ASSERT_EQ(p.m_nStatus, 2);
  p.OnClickSkip();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), QuickPassPopupFamily::kSkipSpeed);
  EXPECT_FALSE(p.i_objSkipPanel->activeSelf());
  // 0.5 + 1 + 4 x 0.5 + 0.5 s of reveal at five times speed.
  q.Run(1.0);
  EXPECT_EQ(p.m_nStatus, 3);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(p.i_tessar[static_cast<std::size_t>(i)]->successShown()) << i;
  // Closing in the middle of a reveal at speed 5 puts 1 back.
  p.ClosePopup();
  EXPECT_FALSE(QuickResultPopupUI::IsVisible());
  EXPECT_FALSE(p.GetRetryStatus());
  q.Stage({"C10"});
  q.Run(0.7);
  p.OnClickSkip();
  // Makes sure the speed really was raised; otherwise the check after closing would pass without
  // proving anything.
  ASSERT_FLOAT_EQ(engine::Time::timeScale(), QuickPassPopupFamily::kSkipSpeed);
  p.ClosePopup();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(QuickPassPopups, MemoryMultipliersAndMarks) {
  struct Case {
    int sbonus, bbonus;
    const char* item;
    const char* itemMark;
    const char* pieceMark;
  };
  // The first code carries a count of 2. An event of 2 makes it 2 x 2 = 4 even though the boost is
  // 3; with the event at 1 the boost applies and gives 2 x 3 = 6. Multipliers of 0 must leave 2,
  // not wipe the count out, and a factor of one shows no mark.
  const Case cases[] = {
      {3, 2, "x4", "x2", "x3"},  // items by the event, pieces and weapons by the boost
      {3, 1, "x6", "x3", "x3"},  // no event: items by the boost too
      {1, 1, "x2", "", ""},
      {0, 0, "x2", "", ""},  // an answer without multipliers counts once
  };
  for (const Case& c : cases) {
    Quick q;
    QuickSResultPopupUI& p = q.Memory({"P101_2", "J17_1", "W5@1_1", "P101"}, c.sbonus, c.bbonus);
    q.Run(8.0);
    ASSERT_EQ(p.m_nStatus, 3) << c.sbonus;
    EXPECT_EQ(p.i_tessar[0]->countLabel()->text(), c.item) << c.sbonus;
    EXPECT_EQ(result_tokens::EventMarkText(*p.i_tessar[0]), c.itemMark) << c.sbonus;
    EXPECT_EQ(result_tokens::EventMarkText(*p.i_tessar[1]), c.pieceMark) << c.sbonus;
    EXPECT_EQ(result_tokens::EventMarkText(*p.i_tessar[2]), c.pieceMark) << c.sbonus;
    // An item code without its count stays closed.
    EXPECT_FALSE(p.i_tessar[3]->successShown()) << c.sbonus;
    EXPECT_EQ(p.i_tessar[3]->face(), DropTessarScript::Face::NONE) << c.sbonus;
  }
}

TEST(QuickPassPopups, StageCountUpLevelLineAndTheLevelUpWait) {
  Quick q;
  QuickResultPopupUI& p = q.Stage({"C10"});
  EXPECT_EQ(p.i_labelUserName->text(), "Tester");
  EXPECT_EQ(p.i_labelUserLevel->text(), "2");
  // Half of the half-second count-up, so the reveal must not have begun.
  q.Run(0.25);
  EXPECT_EQ(p.m_nStatus, 0);
  q.Run(0.35);
  EXPECT_EQ(p.i_labelExpData->text(), "1,234");
  EXPECT_EQ(p.i_labelCoinData->text(), "560");
  // The player's total of 250 less the 100 where level 2 starts, out of the 200 that level takes:
  // 150/200, a fill of 0.75.
  EXPECT_EQ(p.i_labelUserExp->text(), "150/200");
  EXPECT_FLOAT_EQ(p.i_sliderUserExp->fillAmount(), 0.75f);
  EXPECT_EQ(p.m_nStatus, 2);  // no level change: the reveal follows at once
  p.ClosePopup();

  // The level rose: the level-up screen opens and the reveal waits for it.
  q.button.prevRankData.nLevel = 1;
  q.button.prevRankData.nExp = 40;
  q.Stage({"C10"});
  q.Run(1.0);
  // A second is well past the count-up, yet the status stays 0 until the click below releases the
  // wait.
  EXPECT_EQ(p.m_nStatus, 0);
  EXPECT_TRUE(p.i_levelUpPopup->gameObject().activeSelf());
  EXPECT_TRUE(CGameManager::Instance().m_isLevelUp);
  p.OnClickUserLevelUp();
  q.Run(0.6);
  EXPECT_EQ(p.m_nStatus, 2);
  p.ClosePopup();

  // Outside the level table the line shows level 1 or the maximum, never a broken bar.
  q.button.prevRankData.nExp = -50;
  // Equal to the player's level again, so no level-up screen gets in the way. The line still shows
  // level 1, because it follows the experience and not this stored level.
  q.button.prevRankData.nLevel = 2;
  q.Stage({});
  EXPECT_EQ(p.i_labelUserLevel->text(), "1");
  EXPECT_EQ(p.i_labelUserExp->text(), "0/100");
  p.ClosePopup();
  // Far above the table's last entry of 1000. The run below is needed because the line opens on
  // the previous experience and reaches the player's own with the count-up.
  CUserData::Instance().userInfoData.nExp = 99999;
  q.Stage({});
  q.Run(0.6);
  EXPECT_EQ(p.i_labelUserLevel->text(), "5");
  EXPECT_EQ(p.i_labelUserExp->text(), engine::ui::Localization::Get("BASIC_MAX"));
  EXPECT_FLOAT_EQ(p.i_sliderUserExp->fillAmount(), 1.0f);
}

TEST(QuickPassPopups, LabelsRetryButtonsAndASecondResultIgnored) {
  struct Label {
    StageType type;
    int id;
    std::string stage;
    bool retry;
  };
  // A normal or lost stage shows the last digit of its id, so 1010 reads "0"; daily and trial
  // stages show their localized name. Trial and lost stages hide the retry button.
  const Label labels[] = {
      {StageType::NORMAL, 1017, "7", true},
      {StageType::NORMAL, 1010, "0", true},
      {StageType::DAILY, 1017, engine::ui::Localization::Get("STAGE_NAME_1017"), true},
      {StageType::TRIAL, 1017, engine::ui::Localization::Get("STAGE_NAME_1017"), false},
      {StageType::LOST, 1017, "7", false},
  };
  for (const Label& l : labels) {
    StageInfo s;
    s.nId = l.id;
    s.nStageType = l.type;
    EXPECT_EQ(QuickResultPopupUI::StageLabel(s), l.stage) << l.id;
    Quick q;
    q.stage = s;
    QuickResultPopupUI& p = q.Stage({});
    EXPECT_EQ(p.i_objRetryButton->activeSelf(), l.retry) << static_cast<int>(l.type);
  }
  engine::ui::Localization::LoadCsv(engine::ui::Localization::locale(),
                                    "KEY,TEXT\nCHAPTER_NAME_7,Chapter 7 (The Coast)\n");
  // The name is cut at the opening bracket and the space before it stays, hence the trailing
  // blank.
  EXPECT_EQ(QuickResultPopupUI::ChapterLabel(7), "Chapter 7 ");

  Quick q;
  QuickResultPopupUI& p = q.Stage({"C10"});
  EXPECT_EQ(p.i_labelQuickStamina->text(), "6");
  EXPECT_EQ(p.i_labelQuickPass->text(), "1");
  // While open a second result is ignored.
  p.ShowQuickResult(QuickPassAnswer::Parse(Answer({"C1", "C2", "C3", "C4", "C5"})), q.stage, q.button.prevRankData,
                    &q.button, 9);
  // The refused result had five codes and a cost of 9, so a partial takeover would show in the
  // list or in the stamina label.
  EXPECT_EQ(p.m_listGetTessar.size(), 1u);
  EXPECT_EQ(p.i_labelQuickStamina->text(), "6");
  // The quick retry goes through the stage row and leaves the popup open.
  p.OnClickQuickRetry();
  EXPECT_EQ(q.button.calls, (std::vector<std::string>{"OnQuickButtonClick"}));
  EXPECT_TRUE(QuickResultPopupUI::IsVisible());
  // The normal entry closes it with the retry flag cleared.
  p.OnClickStaminaRetry();
  EXPECT_EQ(q.button.calls.back(), "OnButtonClick");
  EXPECT_FALSE(QuickResultPopupUI::IsVisible());
  EXPECT_FALSE(p.GetRetryStatus());
  // The tower popup's labels and counts.
  QuickIResultPopupUI& tower = QuickIResultPopupUI::Instance();
  // The tower popup takes its numbers from the floor, ranking point and reward coin of the answer;
  // the stage's 1234 and 560 in the same answer must not appear.
  tower.ShowQuickResult(QuickPassAnswer::Parse(Answer({})));
  q.Run(0.6);
  EXPECT_EQ(tower.i_labelStageName->text(), "Lv.12");
  EXPECT_EQ(tower.i_labelExpData->text(), "77");
  EXPECT_EQ(tower.i_labelCoinData->text(), "88");
}

}  // namespace
