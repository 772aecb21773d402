// The training result popup: the star strip of the hero as it was, the gate, the panels and
// the retry or exit control by kind, the experience count and its speed-up, the timed
// sequence on the virtual clock, and the star routines, with the slots they may not touch.
#include <functional>

#include "TrainingFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UITween.h"
#include "teams/training/EffectPopupUI.h"
#include "teams/training/TrainingRoomSetPanel.h"

namespace trainingtest {
namespace {

// Ties the description row below to the heroes made by Hero(), so that the row's limits apply to
// them.
constexpr int kHero = 429;

// Fills the game tables the popup reads, then offers a plain hero, a way to show a result and a
// way to run frames. The popup is a single shared instance, so what one Show leaves behind is
// still there for the next.
class EffectPopup : public TrainingTest {
 protected:
  // Several tests rest on these limits: a highest level of 5, with totals listed beyond it, and
  // 200 as the prism maximum. Changing one here shifts the expected retry, exit and count results.
  EffectPopup() {
    auto& data = CGameManager::Instance().GameData();
    // Levels 1 to 6 need 0, 100, 300, 600, 1000 and 1500 in all.
    data.heroRankUpdata = {0, 100, 300, 600, 1000, 1500, 2100};
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = kHero;
    row->nMaxLevel = 5;
    row->nRarity = 6;
    data.dicHeroDesc.Set(kHero, row);
    data.dicZLSetting.Set("MAX_PRIZM", 200);
  }

  // The baseline that tests copy and alter: rarity 3, one fusion, no more than six stars. Its own
  // id 11001 differs from the hero id 429, so a mix-up of the two would show.
  static HeroInfo Hero(int level = 1, int exp = 0) {
    HeroInfo h;
    h.nId = 11001;
    h.nHeroId = kHero;
    h.nBaseHeroId = kHero;
    h.strName = "Aria";
    h.nLevel = level;
    h.nExp = exp;
    h.nRarity = 3;
    h.nFusionCount = 1;
    h.nMaxEvolutionRarirty = 6;
    return h;
  }

  // Takes the hero after the training first and the hero before it second. A result shown while
  // another is still up is dropped, so a test that shows several has to call Hide between them.
  EffectPopupUI& Show(const HeroInfo& after, const HeroInfo& before, TrainingType kind, int bonus = 0,
                      TrainingRoom room = Room(1, 1)) {
    EffectPopupUI& p = EffectPopupUI::Instance();
    p.ShowTrainingResult(nullptr, after, before, room, bonus, kind, nullptr, "");
    return p;
  }
  // Frames of 1/60 s until done, for at most the seconds given; the seconds it took.
  double Until(const std::function<bool()>& done, double limit = 10.0) {
    // The condition is tested before each frame, so one that already holds returns 0 without a
    // step, and a time-out returns -1. A condition that is always false simply plays the time: a
    // limit of 0.3 runs 18 frames.
    for (int i = 0; i < static_cast<int>(limit * 60.0); ++i) {
      if (done()) return i / 60.0;
      client_.Steps(1, 1.0 / 60.0);
    }
    return -1.0;
  }
};

TEST_F(EffectPopup, TheStarStripShowsTheHeroAsItWas) {
  // F, R, S and M are the fusion count, rarity, skin count and star limit set below. In the second
  // case the three skins turn slots 0 to 2 into limit stars, two of them red for the two fusions;
  // rarity 5 fills slots 3 and 4 with gold, slot 5 is clear, and slot 6 lies past the limit of
  // six. In the first, eight fusions on six slots leave two blue and four red.
  const struct {
    int F, R, S, M;
    std::vector<const char*> slots;  // nullptr: hidden
  } cases[] = {
      {8,
       6,
       0,
       6,
       {"team_thumb_star_blue", "team_thumb_star_blue", "team_thumb_star_red", "team_thumb_star_red",
        "team_thumb_star_red", "team_thumb_star_red", nullptr}},
      {2,
       5,
       3,
       6,
       {"limit_star_red", "limit_star_red", "limit_star_gold", "team_thumb_star_gold", "team_thumb_star_gold",
        "team_thumb_star_clear", nullptr}},
      // Slots at or past the count of star slots stay hidden whatever the counts say.
      {9, 9, 9, 2, {"limit_star_red", "limit_star_red", nullptr, nullptr, nullptr, nullptr, nullptr}},
  };
  for (const auto& c : cases) {
    HeroInfo before = Hero();
    before.nFusionCount = c.F;
    before.nRarity = c.R;
    before.nSkinCount = c.S;
    before.nMaxEvolutionRarirty = c.M;
    // The hero after the training is the plain baseline, so the expected stars can only come from
    // the one before.
    EffectPopupUI& p = Show(Hero(), before, TrainingType::EXP);
    for (int i = 0; i < EffectPopupUI::kStarSlots; ++i) {
      if (!c.slots[i]) {
        EXPECT_FALSE(p.StarSlot(i)->gameObject().activeSelf()) << c.F << " slot " << i;
      } else {
        EXPECT_TRUE(p.StarSlot(i)->gameObject().activeSelf()) << c.F << " slot " << i;
        EXPECT_EQ(p.StarSlot(i)->spriteName(), c.slots[i]) << c.F << " slot " << i;
      }
    }
    p.Hide();
  }
}

TEST_F(EffectPopup, TheGateFollowsTheRoomAndALevelOutsideTheTableKeepsTheLastOne) {
  EffectPopupUI& p = Show(Hero(), Hero(), TrainingType::EXP, 0, Room(100, 3));
  EXPECT_EQ(p.i_spriteTrainingGate->spriteName(), "training_gate_g");
  p.Hide();
  Show(Hero(), Hero(), TrainingType::EXP, 0, Room(2, 1));
  EXPECT_EQ(p.i_spriteTrainingGate->spriteName(), "training_gate_a");
  p.Hide();
  // Level 7 has no gate, so the sprite set by the previous Show has to survive on the shared
  // popup.
  Show(Hero(), Hero(), TrainingType::EXP, 0, Room(2, 7));
  EXPECT_EQ(p.i_spriteTrainingGate->spriteName(), "training_gate_a");
}

TEST_F(EffectPopup, ASecondResultWhileOneShowsIsDroppedAndHideOnAHiddenPopupDoesNothing) {
  EffectPopupUI& p = Show(Hero(), Hero(), TrainingType::SKILL);
  Show(Hero(), Hero(), TrainingType::PRISM);
  // The two calls differ only in kind, so the kind tells which result was kept.
  EXPECT_EQ(p.trainingType(), TrainingType::SKILL);
  p.Hide();
  EXPECT_FALSE(EffectPopupUI::IsVisible());
  p.Hide();
  EXPECT_FALSE(EffectPopupUI::IsVisible());
}

TEST_F(EffectPopup, RetryOrExitByKind) {
  auto with = [](std::function<void(HeroInfo&)> set) {
    HeroInfo h = Hero();
    set(h);
    return h;
  };
  // Where a kind has two rows, they stand on either side of its limit, as 19 and 20 do for the
  // active skill. The level limit of 5 and the prism limit of 200 come from the tables filled in
  // the constructor.
  const struct {
    TrainingType kind;
    HeroInfo after;
    bool retry;
  } cases[] = {
      {TrainingType::SKILL, with([](HeroInfo& h) { h.nActiveSkillLevel = 19; }), true},
      {TrainingType::SKILL, with([](HeroInfo& h) { h.nActiveSkillLevel = 20; }), false},
      {TrainingType::LEADER, with([](HeroInfo& h) { h.nLeaderSkillLevel = 19; }), true},
      {TrainingType::PRISM, with([](HeroInfo& h) { h.nSkinCount = 199; }), true},
      {TrainingType::PRISM, with([](HeroInfo& h) { h.nSkinCount = 200; }), false},
      {TrainingType::EXP, with([](HeroInfo& h) { h.nLevel = 4; }), true},
      {TrainingType::EXP, with([](HeroInfo& h) { h.nLevel = 5; }), false},
      {TrainingType::FUSION, with([](HeroInfo& h) { h.nFusionCount = 5; }), true},
      {TrainingType::FUSION, with([](HeroInfo& h) { h.nFusionCount = 6; }), false},
      {TrainingType::LIMIT_BREAK, with([](HeroInfo& h) { h.nSkinCount = 6; }), false},
      {TrainingType::MAX_EXP, Hero(), false},
      {TrainingType::MAX_FUSION, Hero(), false},
      {TrainingType::EVOLUTION, Hero(), false},
  };
  for (const auto& c : cases) {
    EffectPopupUI& p = Show(c.after, Hero(), c.kind);
    // The result can be ignored: after a time-out neither control shows, and one of the two checks
    // below fails.
    Until([&] { return p.retryShown() || p.exitShown(); });
    EXPECT_EQ(p.retryShown(), c.retry) << static_cast<int>(c.kind);
    EXPECT_EQ(p.exitShown(), !c.retry) << static_cast<int>(c.kind);
    // The control grows in over 0.2 s.
    engine::ui::UITweener* shown = c.retry ? p.i_tweenRetry : p.i_tweenExit;
    EXPECT_LT(shown->tweenFactor(), 1.0f) << static_cast<int>(c.kind);
    // 0.3 s outlasts the growth of 0.2 s, so the tween must be full by then, while the check above
    // caught it still growing.
    Until([] { return false; }, 0.3);
    EXPECT_FLOAT_EQ(shown->tweenFactor(), 1.0f) << static_cast<int>(c.kind);
    EXPECT_EQ(p.i_objVIP->activeSelf(), c.kind != TrainingType::MAX_EXP) << static_cast<int>(c.kind);
    p.Hide();
  }
}

TEST_F(EffectPopup, TheCountsSpeedFollowsTheGain) {
  // From 30 up the expected step is the gain divided by 30, so 90 counts 3 a frame and the whole
  // count takes about 30 frames; the smaller gain of 29 is expected to move by 8.
  for (const auto& [gain, perFrame] : {std::pair{29, 8}, std::pair{30, 1}, std::pair{90, 3}, std::pair{300, 10}}) {
    // Even the largest gain ends at 900, short of the 1000 that level 5 needs, so no level change
    // disturbs the count.
    EffectPopupUI& p = Show(Hero(4, 600 + gain), Hero(4, 600), TrainingType::EXP);
    ASSERT_GE(Until([&] { return p.step() == 4; }), 0.0);
    // Stops on the first frame that moved the count, so exactly one step is visible: a gain of 90
    // shows 603.
    ASSERT_GE(Until([&] { return p.shownExp() > 600; }), 0.0);
    EXPECT_EQ(p.expFactor(), perFrame) << gain;
    EXPECT_EQ(p.shownExp(), std::min(600 + perFrame, 600 + gain)) << gain;
    p.Hide();
  }
}

TEST_F(EffectPopup, TenPressesOfNextDuringTheCountStillEndExactlyAtTheNewTotal) {
  // 300 counted 10 a frame; every press multiplies the step by ten, which in 32 bits would
  // have overflowed by the tenth press and stalled the count.
  EffectPopupUI& p = Show(Hero(4, 900), Hero(4, 600), TrainingType::EXP);
  ASSERT_GE(Until([&] { return p.shownExp() > 600; }), 0.0);
  EXPECT_EQ(p.expFactor(), 10);
  for (int i = 0; i < 10; ++i) {
    p.Next();
    EXPECT_GT(p.expFactor(), 0);
    // The step may pass the remaining distance by one at most. With 610 shown the bound is 291, so
    // a first press to 100 fits, but a second to 1000 has to be cut down.
    EXPECT_LE(p.expFactor(), 900 - p.shownExp() + 1);
  }
  ASSERT_GE(Until([&] { return p.step() == 0; }), 0.0);
  EXPECT_EQ(p.shownExp(), 900);
  EXPECT_TRUE(p.i_objNextPanel->activeSelf());
  EXPECT_FALSE(p.i_objExp2->activeSelf());  // no level gained: no stat panel
}

TEST_F(EffectPopup, ACountThatCrossesALevelShowsTheFullLevelAndTheStatPanel) {
  // Level 3 starts at 300, so going from 250 to 350 crosses it once. Level 2 spans 100 to 300,
  // which is why its full bar reads 200/200.
  EffectPopupUI& p = Show(Hero(3, 350), Hero(2, 250), TrainingType::EXP);
  std::string crossed;
  ASSERT_GE(Until([&] {
              // The full bar is only a passing state, so the hero line is copied while the frames
              // run; by the end of the sequence it could no longer be read together with that bar.
              if (p.i_labelExp->text() == "200/200") crossed = p.i_labelHeroInfo->text();
              return p.step() == 0;
            }),
            0.0);
  EXPECT_NE(crossed.find("3[-] Aria"), std::string::npos) << crossed;
  EXPECT_EQ(p.shownExp(), 350);
  EXPECT_TRUE(p.i_objLevelUpEffect->activeSelf());
  EXPECT_TRUE(p.i_objExp2->activeSelf());
  EXPECT_EQ(p.i_labelExpNewLvPlus->text(), "+1");
}

TEST_F(EffectPopup, ACountPastTheHighestLevelEndsWhereTheLevelStopsRising) {
  // The highest level is 5: past 1,500 (the total of level 6) the level no longer rises, so
  // the count cannot reach 1,700; it used never to end there.
  EffectPopupUI& p = Show(Hero(5, 1700), Hero(4, 700), TrainingType::EXP);
  ASSERT_GE(Until([&] { return p.step() == 0; }), 0.0);
  EXPECT_EQ(p.shownExp(), 1500);
  // The level still rose from 4 to 5 on the way, at a total of 1000, so the stat panel is due.
  EXPECT_TRUE(p.i_objExp2->activeSelf());
}

TEST_F(EffectPopup, AnOldLevelAtTheMaximumSkipsTheCountAndShowsTheTotalAlone) {
  EffectPopupUI& p = Show(Hero(5, 1200), Hero(5, 1100), TrainingType::EXP);
  EXPECT_EQ(p.i_labelExp->text(), "1100");
  EXPECT_FLOAT_EQ(p.i_sliderExp->value(), 1.0f);
  const double at = Until([&] { return p.step() == 0; });
  // 0.2 s pause, 1 s before the count, nothing counted, 0.5 s to the closing panel.
  EXPECT_NEAR(at, 1.7, 0.05);
  // The count is skipped, so the old total stays on show even though the new one is 1200.
  EXPECT_EQ(p.shownExp(), 1100);
}

TEST_F(EffectPopup, ABonusWaitsForTheTapBeforeTheCount) {
  EffectPopupUI& p = Show(Hero(4, 900), Hero(4, 600), TrainingType::EXP, 1);
  // 0.7 s after Show the banner for bonus 1 is up; the other banner must stay hidden.
  EXPECT_NEAR(Until([&] { return p.i_objGreatBonus->activeSelf(); }), 0.7, 0.05);
  EXPECT_FALSE(p.i_objPerfectBonus->activeSelf());
  EXPECT_EQ(p.i_labelGreatBonus->text(), engine::ui::Localization::Get("TRAINING_GREAT_BONUS_EXP"));
  ASSERT_GE(Until([&] { return p.step() == 2; }), 0.0);
  // Two idle seconds show that step 2 does not run out by itself. The tap leads to step 3, where
  // the banner closes, then the count runs in step 4, and step 0 marks the end.
  Until([] { return false; }, 2.0);
  EXPECT_EQ(p.step(), 2);
  EXPECT_FALSE(p.i_objExp1->activeSelf());
  p.Next();
  EXPECT_EQ(p.step(), 3);
  p.Next();  // closing the banner: nothing
  EXPECT_EQ(p.step(), 3);
  ASSERT_GE(Until([&] { return p.step() == 4; }), 0.0);
  EXPECT_TRUE(p.i_objExp1->activeSelf());
  ASSERT_GE(Until([&] { return p.step() == 0; }), 0.0);
  EXPECT_EQ(p.shownExp(), 900);
}

TEST_F(EffectPopup, TheFusionTimeline) {
  HeroInfo after = Hero();
  after.nFusionCount = 2;
  EffectPopupUI& p = Show(after, Hero(), TrainingType::FUSION);
  // Taken before any frame has run, so the times below are measured from Show.
  const double t0 = engine::Time::time();
  // The new star's slot shows gold underneath until the red one lights over it.
  EXPECT_EQ(p.StarSlot(1)->spriteName(), "team_thumb_star_gold");
  // Each time keeps the first frame on which its object was seen. One that never appears stays at
  // -1 and fails its check below.
  double control = -1, panel = -1, closing = -1, star = -1;
  Until(
      [&] {
        const double t = engine::Time::time();
        if (control < 0 && p.retryShown()) control = t;
        if (panel < 0 && p.i_objFusion->activeSelf()) panel = t;
        if (closing < 0 && p.i_objNextPanel->activeSelf()) closing = t;
        // The parent of the new star is what gets switched on. Slots count from 0, so the second
        // fusion lights slot 1.
        if (star < 0 && p.NewStar(1)->transform().parent()->gameObject().activeSelf()) star = t;
        return star >= 0 && closing >= 0;
      },
      3.0);
  EXPECT_NEAR(control - t0, 0.2, 0.05);
  EXPECT_NEAR(panel - t0, 0.7, 0.05);
  EXPECT_NEAR(closing - t0, 1.2, 0.05);
  EXPECT_NEAR(star - t0, 1.3, 0.05);
  EXPECT_EQ(p.NewStar(1)->spriteName(), "team_thumb_star_red");
  EXPECT_EQ(p.step(), 0);
}

TEST_F(EffectPopup, StarRoutinesSkipSlotsOutsideTheStrip) {
  // Has to exist before the first popup, because the two messages checked at the end come from
  // different parts of the test.
  testsupport::LogCapture log;
  // A fusion count of 0 and one past the strip name no slot; a run of new stars from 5 to 9
  // lights 5 and 6 and skips the rest.
  for (int count : {0, EffectPopupUI::kStarSlots + 2}) {
    HeroInfo after = Hero();
    after.nFusionCount = count;
    EffectPopupUI& p = Show(after, Hero(), TrainingType::FUSION);
    // Runs past the 1.3 s at which a fusion star lights in the timeline test, so a star that is
    // still dark was skipped and not merely late.
    Until([] { return false; }, 1.5);
    for (int i = 0; i < EffectPopupUI::kStarSlots; ++i)
      EXPECT_FALSE(p.NewStar(i)->transform().parent()->gameObject().activeSelf()) << count << " " << i;
    p.Hide();
  }
  HeroInfo before = Hero(), after = Hero();
  before.nFusionCount = 5;
  after.nFusionCount = 9;
  // Raises the star limit from 6 to 7, so that the last slot of the strip, number 6, is in use as
  // well.
  before.nMaxEvolutionRarirty = after.nMaxEvolutionRarirty = 7;
  EffectPopupUI& p = Show(after, before, TrainingType::MAX_FUSION);
  Until([] { return false; }, 2.5);
  EXPECT_TRUE(p.NewStar(5)->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(p.NewStar(6)->transform().parent()->gameObject().activeSelf());
  // The fifth star was already there before the training, so only the slots after it light up.
  EXPECT_FALSE(p.NewStar(4)->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(log.Has("no star slot 7 to light"));
  // This one stems from the fusion count of 0, whose slot is 0 - 1; slot 7 is the first past the
  // strip in the run from 5 to 9.
  EXPECT_TRUE(log.Has("no star slot -1 to light"));
}

TEST_F(EffectPopup, TheLimitBreakPanelShowsTheCostGainBare) {
  HeroInfo before = Hero(), after = Hero();
  before.nCost = 10;
  after.nCost = 11;
  before.nAttack = 100;
  after.nAttack = 130;
  after.nSkinCount = 1;
  EffectPopupUI& p = Show(after, before, TrainingType::LIMIT_BREAK);
  // Cost is the odd one out: its gain has no plus sign, unlike the attack gain below. The texts
  // are already set when Show returns, before the panel itself appears.
  EXPECT_EQ(p.i_labelLimitBreakNewCostPlus->text(), "1");
  EXPECT_EQ(p.i_labelLimitBreakNewAttackPlus->text(), "+30");
  // The old slot keeps its plain red star for the one fusion, while the limit star lights as a
  // separate object over it.
  EXPECT_EQ(p.StarSlot(0)->spriteName(), "team_thumb_star_red");
  ASSERT_GE(Until([&] { return p.NewStar(0)->transform().parent()->gameObject().activeSelf(); }), 0.0);
  EXPECT_EQ(p.NewStar(0)->spriteName(), "limit_star_red");
  ASSERT_GE(Until([&] { return p.i_objLimitBreak->activeSelf(); }), 0.0);
}

TEST_F(EffectPopup, ThePrismPanelShowsEachStatBeforeAfterAndItsGain) {
  HeroInfo before = Hero(), after = Hero();
  before.nAttack = 100, before.nDefense = 50, before.nHP = 900;
  after.nAttack = 112, after.nDefense = 50, after.nHP = 960;
  before.nSkinCount = 3, after.nSkinCount = 5;
  EffectPopupUI& p = Show(after, before, TrainingType::PRISM);
  const struct {
    engine::ui::Label *was, *now, *gain;
    const char *wasText, *nowText, *gainText;
  } rows[] = {
      {p.i_labelPrizmAttack, p.i_labelPrizmNewAttack, p.i_labelPrizmNewAttackPlus, "100", "112", "+12"},
      {p.i_labelPrizmDefense, p.i_labelPrizmNewDefense, p.i_labelPrizmNewDefensePlus, "50", "50", "+0"},
      {p.i_labelPrizmHP, p.i_labelPrizmNewHP, p.i_labelPrizmNewHPPlus, "900", "960", "+60"},
  };
  // No frame has run yet, so Show itself must have written the texts. A stat that did not change
  // still gets a gain, written as +0.
  for (const auto& r : rows) {
    EXPECT_EQ(r.was->text(), r.wasText);
    EXPECT_EQ(r.now->text(), r.nowText);
    EXPECT_EQ(r.gain->text(), r.gainText) << r.nowText;
  }
}

TEST_F(EffectPopup, PrismUsesItsOwnRoomAndTheSkillBar) {
  EffectPopupUI& p = Show(Hero(), Hero(), TrainingType::PRISM);
  EXPECT_EQ(p.i_spriteBG->spriteName(), "training_room_h");
  EXPECT_EQ(p.i_spriteTime->spriteName(), "training_bar_f");
}

TEST_F(EffectPopup, TheZodoRuzaLineCarriesItsCompanionAndTheFigurePlaysItsAnimation) {
  HeroInfo h = Hero();
  // The companion depends on the base hero id, so the hero id can stay at 429.
  h.nBaseHeroId = 728;
  EffectPopupUI& p = Show(h, h, TrainingType::SKILL);
  EXPECT_FALSE(p.i_hero->gameObject().activeSelf());
  EXPECT_NE(p.i_hero->gameObject().transform().Find("ZodoRuza"), nullptr);
  // The figure is hidden right after Show and has to come on within two frames; the evolution
  // result below gets the same two frames and stays dark.
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_TRUE(p.i_hero->gameObject().activeSelf());
  p.Hide();
  Show(Hero(), Hero(), TrainingType::EVOLUTION);
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_FALSE(p.i_hero->gameObject().activeSelf());  // a kind without a fill keeps it hidden
}

TEST_F(EffectPopup, RetryOpensTheSetUpOfTheSameRoomKindAndHero) {
  // Room 2 is of level 2, so the rarity-3 hero fits it and the set-up panel takes it as base.
  CUserData::Instance().userInfoData.trainingList = {Room(1, 1), Room(2, 2), Room(100, 1)};
  TrainingPanel& panel = Open();
  panel.SetTrainingRoom("");
  HeroInfo after = Hero();
  after.nActiveSkillLevel = 3;
  // Called directly and not through Show, since retry needs the panel to go back to and a room
  // from its list.
  EffectPopupUI::Instance().ShowTrainingResult(&panel, after, Hero(), *panel.Slot(1), 0, TrainingType::SKILL,
                                               &panel.gameObject(), "");
  EffectPopupUI& p = EffectPopupUI::Instance();
  // The lobby below takes no touch while the popup shows, and takes them again after it.
  engine::ui::UICamera* lobby = CLobbyUIManager::Find()->rootCamera();
  ASSERT_NE(lobby, nullptr);
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(lobby));
  ASSERT_GE(Until([&] { return p.retryShown(); }), 0.0);
  p.OnClickRetry();
  EXPECT_FALSE(EffectPopupUI::IsVisible());
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(lobby));
  // The order matters: the set-up is opened first and the base hero chosen in it afterwards. The
  // hero is named by its own id 11001, not by the hero id.
  ASSERT_EQ(panel.setPanelCalls().size(), 2u);
  EXPECT_EQ(panel.setPanelCalls()[0], "1 7");
  EXPECT_EQ(panel.setPanelCalls()[1], "SelectBase 11001");
  auto* set = panel.i_objTrainingSetPanel->GetComponent<TrainingRoomSetPanel>();
  ASSERT_NE(set, nullptr);
  ASSERT_NE(set->BaseHeroInfo(), nullptr);
  EXPECT_EQ(set->BaseHeroInfo()->nId, 11001);
  EXPECT_EQ(set->TrainingTypeInfo(), TrainingType::SKILL);
}

TEST_F(EffectPopup, TheBackKeyMovesTheSequenceOnButNotDuringTheTutorial) {
  for (bool tutorial : {true, false}) {
    CUserData::Instance().userInfoData.isTutorial = tutorial;
    // The bonus makes the sequence wait at step 2 for a tap, so nothing but the back key can move
    // it on.
    EffectPopupUI& p = Show(Hero(4, 900), Hero(4, 600), TrainingType::EXP, 1);
    ASSERT_GE(Until([&] { return p.step() == 2; }), 0.0);
    client_.driver().BackKey();
    // Twelve frames are 0.2 s, enough to cover that delay.
    client_.Steps(12, 1.0 / 60.0);  // the key's Next comes 0.1 s later
    EXPECT_EQ(p.step(), tutorial ? 2 : 3) << tutorial;
    p.Hide();
  }
}

}  // namespace
}  // namespace trainingtest
