// The sky arena's HUD: the team rows and their cells, the three-stage rage banner, the wave-buff
// choice with its countdown and the opponent's draw, the pause refused during the choice, and
// the result screen's marks, top-grade roll and mission line.
#include <gtest/gtest.h>

#include <set>

#include "ModeHudFakes.h"
#include "battle/hud/CGameUIManagerSkyArena.h"
#include "battle/hud/SkyArenaBuffDetail.h"
#include "battle/hud/SkyArenaRows.h"
#include "battle/hud/results/SkyArenaResultDetail.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace {

using engine::GameObject;
using modehud_test::ModeHudFixture;

// Fixture for the arena tests: it fills the wave-buff table with rows for the second and third
// team's draws, so a card dealt from either set finds its type and power. The first frame runs
// after the table is filled, and only then does the game status become GAME.
struct Sky : ModeHudFixture<CGameUIManagerSkyArena> {
  Sky() : ModeHudFixture(StageType::SKY_ARENA) {
    CGameData& data = CGameManager::Instance().GameData();
    // The type is spread over 1 to 5 by the id: buff 7 gets 7 % 5 + 1 = 3 and buff 110 gets 110 %
    // 5 + 1 = 1.
    for (int id : SkyArenaBuffDetail::SecondTeamBuffs()) AddBuff(data, id, id % 5 + 1);
    for (int id : SkyArenaBuffDetail::ThirdTeamBuffs()) AddBuff(data, id, id % 5 + 1);
    AddBuff(data, 7, 3);
    // The formula would give 105 the type 105 % 5 + 1 = 1. This row is set after the loops so that
    // 7 and 105 share type 3 and the icon checks can expect the same ending, 03, for both.
    AddBuff(data, 105, 3);
    Frames(1);
    CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  }
  static void AddBuff(CGameData& data, int id, int type) {
    auto row = std::make_shared<SkyArenaWaveBuff>();
    row->nId = id;
    row->nBuffType = type;
    row->nBuffPower = 10;
    data.dicSkyArenaWaveBuff.Set(id, row);
  }
  SkyArenaBuffDetail& Buff() { return *hud->i_skyArenaBuffDetail; }
  // Card numbers in the order of i_buffs. Index 0 is the left card, the one the countdown takes
  // when nobody taps.
  std::vector<int> Dealt() {
    std::vector<int> v;
    for (InGameSkyBuffScript* b : Buff().i_buffs) v.push_back(b->m_nBuffNo);
    return v;
  }
};

TEST(SkyArenaBuff, SecondTeamDrawsFromOneToFifteenAndTheThirdFromTheHundreds) {
  Sky s;
  for (int team : {2, 3}) {
    s.c->nTeamId = team;
    s.hud->ShowSkyArenaWaveBuff(true);
    const std::vector<int> dealt = s.Dealt();
    // A set drops duplicates, so two equal cards would leave a size of 2.
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 3u) << "all different";
    for (int n : dealt) {
      if (team == 2) EXPECT_TRUE(n >= 1 && n <= 15) << n;
      else EXPECT_TRUE(n >= 101 && n <= 110) << n;
    }
    // One fixture serves both teams, so the first choice has to be closed before the next is
    // shown. The middle card is taken and 2.7 s outlast its flight of 0.5 + 1.5 + 0.5 = 2.5 s.
    s.Buff().SeleteBuff(1, dealt[1]);
    s.Seconds(2.7f);
  }
}

TEST(SkyArenaBuff, WithoutATapTheLeftCardIsTakenAfterTheCountdown) {
  Sky s;
  s.c->nTeamId = 2;
  s.hud->ShowSkyArenaWaveBuff(true);
  const int left = s.Dealt()[0];
  // The first entry is read before any time passes, which is why eight texts are expected for
  // seven sample times.
  std::vector<std::string> shown{s.Buff().i_labelTime->text()};
  float elapsed = 0.0f;
  // Times since the choice opened, turned into steps below. They lie mid-second so that a frame
  // more or less does not change the reading. The 5 still stands at 1.5 s, then the label drops by
  // one a second: 4 at 2.5 s, 1 at 5.5 s.
  for (float at : {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.1f}) {
    s.Seconds(at - elapsed);
    elapsed = at;
    shown.push_back(s.Buff().i_labelTime->text());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"5", "5", "5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(s.Buff().m_nSelectBuffNo, 0) << "nothing taken before 6.3 s";
  EXPECT_TRUE(s.Buff().IsChoosing());
  // 6.1 + 0.3 = 6.4 s, just past the 6.3 s at which the left card is taken.
  s.Seconds(0.3f);
  EXPECT_EQ(s.Buff().m_nSelectBuffNo, left);
  EXPECT_FALSE(s.Buff().i_buffs[1]->i_button->isEnabled()) << "the other cards are locked";
  // The card flies to the team row (0.5 + 1.5 + 0.5 s) and then the buff is reported.
  EXPECT_TRUE(s.c->buffs.empty());
  s.Seconds(2.6f);
  ASSERT_EQ(s.c->buffs.size(), 1u);
  // The pair holds the buff number and whose choice it was: true for the own team, false for the
  // opponent's draw.
  EXPECT_EQ(s.c->buffs[0], std::make_pair(left, true));
  EXPECT_FALSE(s.Buff().gameObject().activeSelf());
}

TEST(SkyArenaBuff, TheOpponentsCardIsDrawnUntappableWithoutACountdown) {
  Sky s;
  s.c->nEnemyId = 3;
  s.hud->ShowSkyArenaWaveBuff(false);
  // The number is there as soon as the call returns; no frame has to run first.
  const int drawn = s.Buff().m_nSelectBuffNo;
  EXPECT_TRUE(drawn >= 101 && drawn <= 110) << drawn;
  EXPECT_FALSE(s.Buff().IsChoosing());
  EXPECT_FALSE(s.Buff().i_buffs[0]->m_isTouch);
  EXPECT_FALSE(s.Buff().i_buffs[1]->gameObject().activeSelf());
  // Only the card's flight of 2.5 s has to pass. If a countdown ran first, nothing would be
  // reported this early.
  s.Seconds(2.6f);
  ASSERT_EQ(s.c->buffs.size(), 1u);
  EXPECT_EQ(s.c->buffs[0], std::make_pair(drawn, false));
}

TEST(SkyArenaHud, PauseIsRefusedWhileTheChoiceIsOpenAndShowsTheChosenBuff) {
  Sky s;
  s.c->nTeamId = 2;
  s.hud->ShowSkyArenaWaveBuff(true);
  // The click comes while the choice is open, so it must leave both the pause screen and its buff
  // panel hidden.
  s.hud->OnClickPauseButton();
  EXPECT_FALSE(s.hud->IsPauseShown());
  EXPECT_FALSE(s.hud->i_pauseBuff->activeSelf());
  // Team 2 is row index 1, and buff 7 has type 3, hence buff_03. One call sets the icon on the
  // team row and on the pause panel.
  s.hud->SetBuffIcon(2, 7, true);
  EXPECT_TRUE(s.hud->i_pauseBuff->activeSelf());
  EXPECT_EQ(s.hud->i_spritePauseBuff->spriteName(), "buff_03");
  EXPECT_EQ(s.hud->i_skyTeam[1]->i_spriteBuff->spriteName(), "buff_03");
  EXPECT_EQ(InGameSkyTeamScript::BuffSprite(105), "buff_red_03");
}

TEST(SkyArenaHud, RageStagesShowOnlyTheirMarkerAndStartAnewAfterAPause) {
  Sky s;
  RageBanner& r = s.hud->m_rage;
  // The count is read and dropped so that the check after the first stage sees only the sounds
  // rage itself starts.
  s.Clips();
  s.c->isRage = true;
  s.c->m_fRageStep = 2.0f;
  s.Frames(1);
  EXPECT_EQ(r.i_labelRageStep->text(), "x2");
  EXPECT_GT(s.Clips(), 0);
  // The step jumps from 2 straight to 10, so the last marker has to appear and the first has to go
  // without the middle stage being shown in between.
  s.c->m_fRageStep = 10.0f;
  s.Frames(1);
  EXPECT_EQ(r.i_labelRageStep->text(), "x10");
  EXPECT_FALSE(r.i_objRageStep[0]->activeSelf());
  EXPECT_FALSE(r.i_objRageStep[1]->activeSelf());
  EXPECT_TRUE(r.i_objRageStep[2]->activeSelf());
  EXPECT_EQ(r.i_spriteRageMode->spriteName(), "play_death_text");
  // One frame without rage hides the banner. The x10 stage left play_death_text on it, so the
  // restart at step 2 must put play_rage_text back as well as show it.
  s.c->isRage = false;
  s.Frames(1);
  EXPECT_FALSE(r.IsShown());
  s.Clips();
  s.c->isRage = true;
  s.c->m_fRageStep = 2.0f;
  s.Frames(1);
  EXPECT_TRUE(r.IsShown());
  EXPECT_EQ(r.i_spriteRageMode->spriteName(), "play_rage_text");
  EXPECT_GT(s.Clips(), 0) << "shown anew with its sound";
}

// The team rows stand in the slot bar under the mana gauge, where the field is not framed, each
// row clear of the others; the round banner shows and then leaves the field.
TEST(SkyArenaHud, TeamRowsStandUnderTheGaugeAndTheRoundBannerLeaves) {
  Sky s;
  s.Frames(1);
  const engine::render::Rect bar = s.hud->SlotBarRect();
  auto* cam = s.hud->gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  ASSERT_NE(cam, nullptr);
  GameObject* gauge = nullptr;
  // The gauge has no field to reach it by here, so it is looked up by name among the direct
  // children of the UI camera's object.
  for (GameObject* child : cam->gameObject().transform().children())
    if (child && child->name() == "ManaBack") gauge = child;
  ASSERT_NE(gauge, nullptr);
  const engine::render::Rect gaugeRect = gauge->GetComponent<engine::ui::Widget>()->WorldRect();
  std::vector<engine::render::Rect> rows;
  for (const auto* side : {&s.hud->i_skyTeam, &s.hud->i_skyEnemy})
    for (InGameSkyTeamScript* row : *side) rows.push_back(row->i_spriteBG->WorldRect());
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const engine::render::Rect& r = rows[i];
    EXPECT_GE(r.y, bar.y) << i;
    // y grows upward and a rect starts at its lower edge, so y + h is the row's top, which may
    // touch the gauge's bottom edge but not pass it.
    EXPECT_LE(r.y + r.h, gaugeRect.y) << i << ": under the gauge";
    EXPECT_GE(r.x, -360.0f) << i;
    EXPECT_LE(r.x + r.w, 360.0f) << i;
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      const engine::render::Rect& o = rows[j];
      constexpr float kEps = 0.01f;  // rows may touch
      // Two boxes are apart when one lies wholly beyond the other on at least one axis. The small
      // margin lets shared edges pass despite rounding.
      const bool apart = r.x + r.w <= o.x + kEps || o.x + o.w <= r.x + kEps || r.y + r.h <= o.y + kEps ||
                         o.y + o.h <= r.y + kEps;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  }

  s.hud->gameObject().SendMessage("ShowRound", engine::Value(2));
  EXPECT_TRUE(s.hud->i_objRound->activeSelf());
  EXPECT_EQ(s.hud->i_spriteRoundNo->spriteName(), "text_2");
  s.Seconds(1.0f);
  s.hud->gameObject().SendMessage("ShowRound", engine::Value(3));  // a new round starts the wait anew
  s.Seconds(1.0f);
  // Two seconds after the first call but only one after the second. The banner is still up, so the
  // wait counts from the latest call; 0.6 s later it has run out.
  EXPECT_TRUE(s.hud->i_objRound->activeSelf());
  s.Seconds(0.6f);
  EXPECT_FALSE(s.hud->i_objRound->activeSelf());
}

TEST(SkyArenaRows, CellBarsAndIcons) {
  struct Hp {
    int life, max;
    const char* sprite;
    int width;
  };
  // A full bar is 62 wide and the width is cut down to a whole number: 62 * 20 / 100 = 12.4 gives
  // 12, and 21 gives 13.02, so 13. The sprite changes between 20 and 21 percent. A max of 0 must
  // give an empty bar, not a division by zero.
  for (const Hp& k : {Hp{20, 100, "play_mini_hp02", 12}, Hp{21, 100, "play_mini_hp01", 13},
                      Hp{100, 100, "play_mini_hp01", 62}, Hp{5, 0, "play_mini_hp02", 0}}) {
    EXPECT_STREQ(InGameSkyHeroScript::HPSpriteFor(k.life, k.max), k.sprite) << k.life << "/" << k.max;
    EXPECT_EQ(InGameSkyHeroScript::HPWidth(k.life, k.max), k.width) << k.life << "/" << k.max;
  }
  EXPECT_EQ(InGameSkyHeroScript::SkillWidth(0.0f, 8.0f), 62) << "no cool time is a full bar";
  // A quarter of the cool time is left, so 62 * (1 - 2 / 8) = 46.5, cut to 46.
  EXPECT_EQ(InGameSkyHeroScript::SkillWidth(2.0f, 8.0f), 46);

  HeroInfo hero;
  hero.nUnitSType = UnitSType::BEASTKIN;
  hero.nProperty = Properties::F;
  EXPECT_EQ(InGameSkyHeroScript::BuffIconFor(hero, 1, 0), "icon_small_skybuff");
  EXPECT_EQ(InGameSkyHeroScript::BuffIconFor(hero, 2, 3), "icon_small_sky");
  hero.nUnitSType = UnitSType::DEMONOID;
  EXPECT_EQ(InGameSkyHeroScript::BuffIconFor(hero, 2, 1), "icon_small_debuff");

  // A short line-up leaves empty cells in its last row.
  std::vector<HeroInfo> lineUp(7);
  // Rows take three heroes each, so the third row of seven gets 7 - 2 * 3 = 1. A null line-up
  // gives an empty row.
  EXPECT_EQ(InGameSkyTeamScript::TeamOf(&lineUp, 3).size(), 1u);
  EXPECT_TRUE(InGameSkyTeamScript::TeamOf(nullptr, 1).empty());
}

// A cell greyed by its hero's death shows a hero set on it afterwards in full colour again,
// its stars too (the cells are kept from one battle of the league to the next).
TEST(SkyArenaRows, AHeroSetOnAFallenCellIsShownInFullColour) {
  Sky k;
  engine::GameObject* o = engine::GameObject::Create("Cell");
  auto* cell = o->AddComponent<InGameSkyHeroScript>();
  HeroInfo hero;
  hero.nHeroId = hero.nDesignId = 101;
  hero.nRarity = 3;
  cell->SetHeroData(hero);
  cell->SetDie();
  // Makes sure the death really changed the colour; otherwise the checks for white below would
  // prove nothing.
  ASSERT_NE(cell->i_spriteHero->color(), engine::Color::White());
  cell->SetHeroData(hero);
  EXPECT_EQ(cell->i_spriteHero->color(), engine::Color::White());
  for (const engine::ui::Sprite* s : cell->i_spriteRarity) EXPECT_EQ(s->color(), engine::Color::White());
}

// Feeds the result screen the answer as raw JSON text, so parsing and missing keys are tested
// along with the display.
struct SkyResult : Sky {
  SkyArenaResultDetail& Screen() { return *hud->i_result; }
  void Open(const std::string& answer) { hud->OpenSkyArenaResultPopup(answer); }
  // Each slot needs a child named Mark that carries a Label; an empty text means the slot is not
  // marked yet.
  std::string Mark(std::vector<GameObject*>& slots, int i) {
    return slots[i]->transform().Find("Mark")->gameObject().GetComponent<engine::ui::Label>()->text();
  }
};

TEST(SkyArenaResult, ALossMarksTheFirstEmptyLossSlot) {
  SkyResult s;
  // One loss of three is already on record, so slots 0 to 2 show, slot 3 stays hidden, and the new
  // loss belongs in slot 1.
  s.Open(R"({"status":0,"old_alevel":5,"old_awin":2,"old_amax_win":5,"old_alose":1,"old_amax_lose":3,"is_change":0})");
  SkyArenaResultDetail& r = s.Screen();
  EXPECT_TRUE(r.i_objGameover->activeSelf());
  EXPECT_FALSE(r.i_objWinBG->activeSelf());
  EXPECT_TRUE(r.i_objLose[2]->activeSelf());
  EXPECT_FALSE(r.i_objLose[3]->activeSelf());
  EXPECT_EQ(s.Mark(r.i_objLose, 1), "");
  s.Seconds(1.1f);
  EXPECT_EQ(s.Mark(r.i_objLose, 1), "L");
  EXPECT_EQ(s.Mark(r.i_objLose, 2), "");
  EXPECT_FALSE(r.IsNextShown());
  s.Seconds(1.5f);
  EXPECT_TRUE(r.IsNextShown());
}

TEST(SkyArenaResult, AnIndexOutsideTheRowsAndMissingKeysAreSafe) {
  SkyResult s;
  // 50 wins point far past a row of three slots, and the loss keys are absent. The screen must
  // still run through to its next button.
  s.Open(R"({"status":1,"old_alevel":4,"old_awin":50,"old_amax_win":3})");
  s.Seconds(3.0f);
  EXPECT_TRUE(s.Screen().IsNextShown());
  s.Open("not json");
  s.Seconds(3.0f);
  EXPECT_TRUE(s.Screen().i_objMasterRank->activeSelf()) << "a missing grade reads 0, the top grade";
}

TEST(SkyArenaResult, TheTopGradeRollsToTheRank) {
  SkyResult s;
  s.Open(R"({"status":1,"old_alevel":0,"arank":17,"is_change":1,"alevel":3})");
  SkyArenaResultDetail& r = s.Screen();
  EXPECT_FALSE(r.i_objEtcRank->activeSelf());
  s.Seconds(0.5f);
  // The digits change while rolling, so only their number can be checked; the rank itself is read
  // once the roll has ended.
  EXPECT_EQ(r.i_labelGrade->text().size(), 2u) << "rolling two digits";
  s.Seconds(0.6f);
  EXPECT_EQ(r.i_labelGrade->text(), "17");
  EXPECT_TRUE(r.i_objMasterRank->activeSelf());
  s.Seconds(0.6f);
  EXPECT_TRUE(r.IsNextShown());
}

// The grade number is read off its own place: never over the medal's picture nor over the
// shown mark slots, on a plain grade, after a grade change, and on the top grade's rank.
TEST(SkyArenaResult, TheGradeNumberStandsClearOfTheMedalAndTheMarks) {
  auto apart = [](const engine::render::Rect& a, const engine::render::Rect& b) {
    constexpr float kEps = 0.01f;  // boxes may touch
    return a.right() <= b.x + kEps || b.right() <= a.x + kEps || a.top() <= b.y + kEps || b.top() <= a.y + kEps;
  };
  // In the second answer the win joins 2 of 3, which fills the row and moves the grade from 5 to
  // 4.
  const char* answers[] = {
      R"({"status":0,"old_alevel":5,"old_awin":2,"old_amax_win":5,"old_alose":1,"old_amax_lose":3,"is_change":0})",
      R"({"status":1,"old_alevel":5,"old_awin":2,"old_amax_win":3,"is_change":1,"alevel":4,"amax_win":3})",
      R"({"status":1,"old_alevel":0,"arank":17,"is_change":0})"};
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    SkyResult s;
    s.Open(answer);
    s.Seconds(3.0f);
    SkyArenaResultDetail& r = s.Screen();
    // An empty label could stand clear of everything, so there must be a number before its place
    // means anything.
    ASSERT_FALSE(r.i_labelGrade->text().empty());
    const engine::render::Rect number = r.i_labelGrade->WorldRect();
    EXPECT_TRUE(apart(number, r.i_spriteGrade->WorldRect())) << "the number covers the medal";
    for (auto* row : {&r.i_objWin, &r.i_objLose})
      for (GameObject* slot : *row) {
        if (!slot->activeInHierarchy()) continue;
        const auto* back = slot->transform().Find("Back")->gameObject().GetComponent<engine::ui::Sprite>();
        EXPECT_TRUE(apart(number, back->WorldRect())) << "the number covers a mark";
      }
  }
}

TEST(SkyArenaResult, MissionLineWithAndWithoutItsReward) {
  SkyResult s;
  SkyArenaResultDetail& r = s.Screen();
  // bonus decides whether the mission line shows and bcnt whether its reward does. The same screen
  // is opened three times, so each answer must also undo what the last one showed.
  s.Open(R"({"status":1,"old_alevel":4,"bonus":2,"bcnt":0})");
  EXPECT_TRUE(r.i_objMission->activeSelf());
  EXPECT_FALSE(r.i_objMissionBonus->activeSelf());
  s.Open(R"({"status":1,"old_alevel":4,"bonus":2,"bcnt":3,"bitem":"I12"})");
  EXPECT_TRUE(r.i_objMissionBonus->activeSelf());
  EXPECT_EQ(r.i_labelMissionBonus->text(), "x3");
  s.Open(R"({"status":1,"old_alevel":4,"bonus":0})");
  EXPECT_FALSE(r.i_objMission->activeSelf());
}

}  // namespace
