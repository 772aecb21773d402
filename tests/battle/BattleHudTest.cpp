// The battle HUD over a set-up stage controller: the timing gauge's grades and time scale,
// the blitz badge, the mana gauge, the hero slots, the unit gauges, the tooltip, the markers
// and banners, the bag cells with the token flight, and the tutorial hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameMessagePanel.h"
#include "battle/hud/HPGageScript.h"
#include "battle/hud/InGameHeroScript.h"
#include "battle/hud/InGameSkillInsensityScript.h"
#include "battle/hud/InGameSlots.h"
#include "battle/hud/StageDropTessarScript.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/ui/widgets/UIFollowTarget.h"
#include "engine/objects/FrameCaches.h"
#include "engine/render/Fonts.h"
#include "engine/render/VirtualScreen.h"
#include "engine/render/WorldCamera.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/tween/SceneTween.h"
#include "engine/ui/Finder.h"
#include "engine/ui/FloatingText.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "support/SampleTexts.h"
#include "support/battle/CBattleOverlayStandIn.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using engine::GameObject;

constexpr double kFrame = 1.0 / 30.0;

// Counts the "DoSkill" calls a unit receives by name (the controller's way to start a cast).
class CastRecorder : public engine::Component {
  ENGINE_COMPONENT(CastRecorder, engine::Component)
 public:
  static void Bind(engine::ClassBinder<CastRecorder>& b) { b.Method("DoSkill", &CastRecorder::Record); }
  void Record() { ++count; }
  int count = 0;
};

void SetProgress(int progress) {
  auto row = std::make_shared<QuestInfo>();
  row->strId = "M1";
  UserQuest q;
  q.questInfo = row;
  q.nData = progress;
  q.nStatus = QuestStatus::PROGRESS;
  CUserData::Instance().userInfoData.questList = {q};
}

// A stage controller with the real HUD on the scene object "UIManager".
struct Hud {
  ControllerFixture f;
  CGameController* c = nullptr;
  CGameUIManager* hud = nullptr;
  explicit Hud(std::vector<std::vector<std::string>> waves = {{"H1101_5"}}, std::vector<std::string> drops = {}) {
    c = f.SetUp(Stage(std::move(waves)), std::move(drops));
    GameObject* o = GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    hud = o->AddComponent<CGameUIManager>();
    c->SetUIManager(hud);
  }
  CAIBaseScript& Hero() { return *c->m_objMyHeros.at(0).Get(); }
  InGameSkillInsensityScript& Gauge() { return *hud->i_scSkillIntensityPopup; }
  // A hero whose skill gives the gauge the speed 0.5 (blitz speed 1, rarity 1).
  CAIBaseScript& SlowHero() {
    CAIBaseScript& h = Hero();
    auto skill = std::make_shared<ActiveSkillInfo>();
    skill->nSkillId = 4291;
    skill->nBritzSpeed = 1;
    h.m_heroStat.activeSkillInfo = skill;
    h.m_heroData->nRarity = 1;
    return h;
  }
  // The first hero fighting with full HP of `hp`, and its slot on the HUD's hero list.
  InGameHeroScript& SlotOfHeroWithHP(int hp) {
    CAIBaseScript& h = Hero();
    CGameManager::Instance().m_gameStatus = GameStatus::GAME;
    h.m_heroStat.nHP = hp;
    h.NLife(hp);
    hud->SetHeroList();
    return *hud->i_InGameHeroButtons[0];
  }
  // The first slot, of a hero with an active skill, in the game's playing status.
  InGameHeroScript& SlotOfHeroWithSkill() {
    CAIBaseScript& h = Hero();
    CGameManager::Instance().m_gameStatus = GameStatus::GAME;
    auto skill = std::make_shared<ActiveSkillInfo>();
    skill->nSkillId = 4291;
    h.m_heroStat.activeSkillInfo = skill;
    hud->SetHeroList();
    return *hud->i_InGameHeroButtons[0];
  }
};

// A label written the short way shows and measures as a fresh label of its box given the whole
// text.
void ExpectShownAsWhole(engine::ui::Label& l, GameObject* parent, const std::string& whole, const std::string& what) {
  GameObject* o = GameObject::Create("Whole", parent);
  auto* fresh = o->AddComponent<engine::ui::Label>();
  fresh->SetSize(l.width(), l.height());
  fresh->SetFontSize(l.fontSize());
  fresh->SetAlignment(l.alignment());
  fresh->SetOverflow(l.overflow());
  fresh->SetColor(l.color());
  fresh->SetText(whole);
  EXPECT_EQ(l.shownText(), fresh->shownText()) << what;
  EXPECT_EQ(l.printedSize().x, fresh->printedSize().x) << what;
  EXPECT_EQ(l.printedFontSize(), fresh->printedFontSize()) << what;
  GameObject::Destroy(o);
}

TEST(BattleHudGauge, GradesByStopPosition) {
  Hud h;
  InGameSkillInsensityScript& g = h.Gauge();
  struct Case {
    float factor;
    int tutorial;
    float stop;
    int grade;
    bool selected;
  };
  const Case cases[] = {
      {1, 0, 0.70f, 2, true},  {1, 0, 0.74f, 2, true}, {1, 0, 0.60f, 1, true}, {1, 0, 0.85f, 1, true},
      {1, 0, 0.50f, 0, true},  {1, 0, 0.90f, 0, true}, {1, 0, 0.69f, 1, true},  // just outside the blitz window
      {2, 0, 0.66f, 2, true},  {2, 0, 0.78f, 2, true}, {2, 0, 0.65f, 1, true}, {1, 2, 0.60f, 2, true},
      {1, 2, 0.50f, 0, false},  // tutorial step 2: only a blitz counts
  };
  for (const Case& k : cases) {
    g.m_fBlitzGapFactor = k.factor;
    g.m_fGreatGapFactor = 1.0f;
    g.m_nTutorialStep = k.tutorial;
    g.m_fGage = k.stop;
    g.m_fSkillInsensity = k.stop;
    EXPECT_EQ(g.CheckBlitz(), k.grade) << k.factor << " " << k.tutorial << " " << k.stop;
    EXPECT_EQ(g.IsSelected(), k.selected) << k.stop;
  }
  EXPECT_FLOAT_EQ(InGameSkillInsensityScript::SpeedFor(3, 5), 1.1f);
  EXPECT_FLOAT_EQ(InGameSkillInsensityScript::SpeedFor(0, 0), 0.5f);
  EXPECT_FLOAT_EQ(InGameSkillInsensityScript::SpeedFor(9, 9), 1.4f);
}

TEST(BattleHudGauge, AnUntouchedRingMissesAndTheChosenSpeedComesBack) {
  Hud h;
  h.c->m_fTimeScale = 1.0f;
  // A slow motion runs when the gauge opens: the scale saved then is not the one put back.
  engine::Time::SetTimeScale(0.2f);
  h.hud->ShowSkillInsensityGage(h.SlowHero(), 0, 1.0f, 1.0f);
  EXPECT_FLOAT_EQ(h.Gauge().m_fSpeed, 0.5f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  h.f.engine.RunFor(1.9);
  EXPECT_FALSE(h.hud->IsSelectedSkillInsensity());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  h.f.engine.RunFor(0.2);
  EXPECT_TRUE(h.hud->IsSelectedSkillInsensity());
  EXPECT_EQ(h.hud->CheckBlitz(), 0);
  EXPECT_TRUE(h.Gauge().i_objMiss->activeSelf());
  // Closed 1 s after the stop, at the controller's speed.
  h.c->m_fTimeScale = 3.0f;
  h.f.engine.RunFor(1.1);
  EXPECT_FALSE(h.Gauge().IsActivity());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 3.0f);
}

TEST(BattleHudGauge, ABlitzShowsTheMarkOfItsComboUpToTheLast) {
  const size_t marks = Hud().Gauge().i_objSuccessBlitz.size();
  ASSERT_GE(marks, 2u);
  const int last = static_cast<int>(marks) - 1;
  for (auto [combo, shown] :
       {std::pair{0, 0}, std::pair{last - 1, last - 1}, std::pair{last, last}, std::pair{last + 3, last}}) {
    Hud h;
    h.c->m_nBlitzCombo = combo;
    h.hud->ShowSkillInsensityGage(h.SlowHero(), 0, 1.0f, 1.0f);
    InGameSkillInsensityScript& g = h.Gauge();
    g.m_fBlitzGapFactor = 1.0f;
    g.m_fGreatGapFactor = 1.0f;
    g.m_fGage = 0.72f;
    g.Stop(false);
    ASSERT_EQ(g.CheckBlitz(), 2) << combo;
    for (int i = 0; i <= last; ++i)
      EXPECT_EQ(g.i_objSuccessBlitz[i]->activeSelf(), i == shown) << combo << " mark " << i;
  }
}

TEST(BattleHudGauge, CloseKeepsATutorialPauseAndSlowsForARunningSlowMotion) {
  Hud h;
  h.c->m_fTimeScale = 2.0f;
  EXPECT_FLOAT_EQ(InGameSkillInsensityScript::RestoredTimeScale(h.c, 1.0f), 2.0f);
  EXPECT_FLOAT_EQ(InGameSkillInsensityScript::RestoredTimeScale(h.c, 0.0f), 0.0f);
  h.Hero().m_isSlowMotion = true;
  EXPECT_FLOAT_EQ(InGameSkillInsensityScript::RestoredTimeScale(h.c, 1.0f), 0.4f);
}

TEST(BattleHudGauge, ReleasingTheSlotStopsTheRing) {
  Hud h;
  h.hud->ShowSkillInsensityGage(h.SlowHero(), 0, 1.0f, 1.0f);
  h.f.engine.RunFor(1.2);  // 0.5 a second: near 0.6
  h.hud->StopSkillInsensity();
  EXPECT_TRUE(h.hud->IsSelectedSkillInsensity());
  EXPECT_EQ(h.hud->CheckBlitz(), 1);
  const float at = h.Gauge().m_fSkillInsensity;
  h.hud->StopSkillInsensity();  // a second stop changes nothing
  EXPECT_FLOAT_EQ(h.Gauge().m_fSkillInsensity, at);
}

TEST(BattleHudGauge, TheUnattendedRunStopsTheGaugeByScript) {
  Hud h;
  h.hud->SetScripted(true);
  h.hud->SetGaugeScript(3, 1);
  h.hud->ShowSkillInsensityGage(h.SlowHero(), 0, 1.0f, 1.0f);
  EXPECT_FALSE(h.hud->IsSelectedSkillInsensity());
  EXPECT_FALSE(h.hud->IsSelectedSkillInsensity());
  EXPECT_TRUE(h.hud->IsSelectedSkillInsensity());
  EXPECT_EQ(h.hud->CheckBlitz(), 1);
  EXPECT_TRUE(h.Gauge().m_isStop);
}

TEST(BattleHudBadge, BlitzCombosShowTheBadgeForTwoToFour) {
  Hud h;
  std::vector<int> levels;
  std::vector<std::string> badges;
  for (int i = 0; i < 6; ++i) {
    // What a cast does with a blitz.
    h.c->SuccessBlitzCombo(true);
    const int level = h.c->m_nBlitzCombo;
    levels.push_back(level);
    const engine::ui::Sprite* badge = h.hud->i_spriteBlitzCombo;
    badges.push_back(badge->gameObject().activeSelf() ? badge->spriteName() : "");
    if (level == 5) h.c->SuccessBlitzCombo(false);
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 5, 1}));
  EXPECT_EQ(badges, (std::vector<std::string>{"", "play_blitz_02", "play_blitz_03", "play_blitz_04", "", ""}));
  h.hud->SetBlitzCombo(0);
  EXPECT_FALSE(h.hud->i_spriteBlitzCombo->gameObject().activeSelf());
}

TEST(BattleHudMana, TheShownValueEasesTowardsTheRealOne) {
  EXPECT_EQ(CGameUIManager::EaseMana(0, 3000), 100);
  EXPECT_EQ(CGameUIManager::EaseMana(0, 20), 1);
  EXPECT_EQ(CGameUIManager::EaseMana(100, 0), 90);
  EXPECT_EQ(CGameUIManager::EaseMana(5, 0), 4);
  EXPECT_EQ(CGameUIManager::EaseMana(7, 7), 7);
  EXPECT_EQ(CGameUIManager::ManaText(5, 300), "[5AAAFE]5[-] / 300");
  EXPECT_EQ(CGameUIManager::ManaText(-2147483647 - 1, 2147483647), "[5AAAFE]-2147483648[-] / 2147483647");

  Hud h;
  h.c->m_nMaxMana = 3000;
  h.c->m_nCurrentMana = 3000;
  h.hud->m_nCurrentMana = 0;
  h.f.engine.Step(kFrame);
  EXPECT_EQ(h.hud->m_nCurrentMana, 100);
  EXPECT_EQ(h.hud->i_labelMana->text(), "[5AAAFE]100[-] / 3000");
}

// The mana text is written over the last one's digits while the shown mana keeps as many under
// the same maximum: over a table of changes it reads, shows and measures as a fresh label given
// the whole text does.
TEST(BattleHudMana, TheManaDigitsWrittenAloneLayOutAsTheWholeText) {
  using engine::ui::Label;
  Hud h;
  struct Step {
    const char* what;
    int shown = 0, max = 0;
    bool caches = true;
  };
  const std::vector<Step> steps = {
      {"the first text", 100, 3000},
      {"one digit changed", 101, 3000},
      {"two digits changed", 199, 3000},
      {"all three changed", 999, 3000},
      {"one digit more", 1000, 3000},
      {"the maximum alone changed, as many digits", 1000, 2000},
      {"as many digits under the new maximum", 1001, 2000},
      {"a narrow digit for a wide one", 1111, 2000},
      {"digits fewer", 5, 2000},
      {"the frame caches off", 6, 2000, false},
      {"the frame caches on", 7, 2000},
      {"as many digits again", 8, 2000},
      {"zero, one digit as the last", 0, 2000},
      {"a sign before as many characters", -1, 2000},
      {"a negative number of as many characters", -2, 2000},
      {"the last of one digit after the sign", -9, 2000},
      {"two digits after the sign", -10, 2000},
      {"the largest int", 2147483647, 2147483647},
      {"the smallest of ten digits", 1000000000, 2147483647},
      {"the smallest int", -2147483647 - 1, 2147483647},
      {"ten digits after the sign", -1000000000, 2147483647},
  };
  Label& l = *h.hud->i_labelMana;
  for (const Step& st : steps) {
    engine::SetFrameCaches(st.caches);
    h.c->m_nMaxMana = st.max;
    h.c->m_nCurrentMana = st.shown;
    h.hud->m_nCurrentMana = st.shown;
    h.f.engine.Step(kFrame);
    ASSERT_EQ(h.hud->m_nCurrentMana, st.shown) << st.what;
    const std::string whole = CGameUIManager::ManaText(st.shown, st.max);
    EXPECT_EQ(l.text(), whole) << st.what;
    ExpectShownAsWhole(l, l.gameObject().parent(), whole, st.what);
  }
  engine::SetFrameCaches(true);
}

// ---------------------------------------------------------------------------------------------
// Hero slot

TEST(BattleHudSlot, HPDrainsByATenthOfTheGapAndWarnsAtAFifth) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  InGameHeroScript& slot = h.SlotOfHeroWithHP(10000);
  slot.m_isLarge = false;
  EXPECT_EQ(slot.m_nCurrentHP, 10000);
  hero.NLife(0);
  std::vector<int> shown;
  for (int i = 0; i < 3; ++i) {
    slot.Refresh();
    shown.push_back(slot.m_nCurrentHP);
    // The text follows the sliding number, as the game writes it.
    EXPECT_EQ(slot.i_labelHP->text(), engine::ui::Format("{0}  {1} / {2}", engine::ui::Localization::Get("BASIC_HP"),
                                                         slot.m_nCurrentHP, 10000));
  }
  EXPECT_EQ(shown, (std::vector<int>{9000, 8100, 7290}));

  // The frame and the HP bar's sprite, back and forth across the fifth.
  struct Case {
    int life;
    const char* frame;
    const char* bar;
  };
  for (const Case& k : {Case{2000, "play_slot_thumb_warning", "play_progress_hp_01"},
                        Case{2010, "play_slot_thumb_normal", "play_progress_hp_02"},
                        Case{2000, "play_slot_thumb_warning", "play_progress_hp_01"}}) {
    hero.NLife(k.life);
    slot.m_nCurrentHP = k.life;
    slot.Refresh();
    EXPECT_EQ(slot.i_spriteIconGuide->spriteName(), k.frame) << k.life;
    EXPECT_EQ(slot.i_spriteHP->spriteName(), k.bar) << k.life;
  }
  // The hero's data set again shows the full bar's sprite; the next refresh finds the warning
  // again.
  h.hud->SetHeroList();
  EXPECT_EQ(slot.i_spriteHP->spriteName(), "play_progress_hp_02");
  slot.Refresh();
  EXPECT_EQ(slot.i_spriteHP->spriteName(), "play_progress_hp_01");
  EXPECT_EQ(slot.i_spriteIconGuide->spriteName(), "play_slot_thumb_warning");
  EXPECT_EQ(slot.i_spriteBG->spriteName(), "play_slot_body_warning");
  EXPECT_EQ(slot.i_spriteNameGuide->spriteName(), "play_slot_name_warning");
  // The leader's large slot takes the large frame of each look.
  slot.m_isLarge = true;
  hero.NLife(2010);
  slot.m_nCurrentHP = 2010;
  slot.Refresh();
  EXPECT_EQ(slot.i_spriteIconGuide->spriteName(), "play_slot_thumb_l_normal");
  EXPECT_EQ(slot.i_spriteBG->spriteName(), "play_slot_body_normal");
  EXPECT_EQ(slot.i_spriteNameGuide->spriteName(), "play_slot_name_normal");
}

// The bottom row has a slot for every unit of the player's side: five shown at least (the empty
// ones with the empty look), and a sixth for a story team's helper after five heroes, the row
// then drawn narrower so that all six stay inside the screen side by side.
TEST(BattleHudSlot, EveryUnitOfTheSideHasItsSlotInsideTheRow) {
  struct Case {
    int heroes;
    int helpers;
    int shown;
  };
  for (const Case& k : {Case{1, 0, 5}, Case{5, 0, 5}, Case{4, 1, 5}, Case{5, 1, 6}}) {
    ControllerFixture f;
    std::vector<HeroInfo> team, friends;
    for (int i = 0; i < k.heroes; ++i) team.push_back(controller_test::TeamHero(201 + i));
    for (int i = 0; i < k.helpers; ++i) friends.push_back(controller_test::TeamHero(201));
    CGameManager::Instance().m_playerInfoData = PlayerInfo(team, friends);
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    GameObject* o = GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    auto* hud = o->AddComponent<CGameUIManager>();
    c->SetUIManager(hud);
    hud->SetHeroList();
    const int units = k.heroes + k.helpers;
    ASSERT_EQ(static_cast<int>(c->m_objMyHeros.size()), units) << k.heroes << "+" << k.helpers;
    float right = -360.0f;
    int shown = 0;
    for (int i = 0; i < static_cast<int>(hud->i_InGameHeroButtons.size()); ++i) {
      InGameHeroScript& slot = *hud->i_InGameHeroButtons[i];
      if (!slot.gameObject().activeSelf()) continue;
      ++shown;
      EXPECT_EQ(slot.HasBody(), i < units) << i;
      if (i < units) {
        EXPECT_EQ(slot.Hero(), c->m_objMyHeros[i].Get()) << i;
      }
      const float x = slot.transform().localPosition().x, half = 68.0f * slot.transform().localScale().x;
      EXPECT_GE(x - half, right - 0.5f) << "slot " << i << " starts past the screen's edge or over the slot before it";
      right = x + half;
    }
    EXPECT_EQ(shown, k.shown) << k.heroes << "+" << k.helpers;
    EXPECT_LE(right, 360.0f) << k.heroes << "+" << k.helpers;
    if (k.helpers > 0) {
      EXPECT_TRUE(hud->i_InGameHeroButtons[k.heroes]->m_isHelper);
    }
  }
}

// The slot's HP text takes the word of the locale shown, also after a change of locale or a
// reload of its rows in the middle of the slide, and writes numbers of every length.
TEST(BattleHudSlot, TheHPTextFollowsTheLocaleAndTheNumbers) {
  using engine::ui::Localization;
  Hud h;
  Localization::LoadCsv("slot_a", "KEY,slot_a\nBASIC_HP,HP\n");
  Localization::LoadCsv("slot_b", "KEY,slot_b\nBASIC_HP,Life\n");
  Localization::SetLocale("slot_a");
  CAIBaseScript& hero = h.Hero();
  InGameHeroScript& slot = h.SlotOfHeroWithHP(2000000000);
  EXPECT_EQ(slot.i_labelHP->text(), "HP  2000000000 / 2000000000");
  hero.NLife(1999999000);
  slot.Refresh();
  EXPECT_EQ(slot.i_labelHP->text(), "HP  1999999900 / 2000000000");
  Localization::SetLocale("slot_b");
  slot.Refresh();
  EXPECT_EQ(slot.i_labelHP->text(), "Life  1999999810 / 2000000000");
  // The current locale's rows read again in the middle of the battle give the new word.
  Localization::LoadCsv("slot_b", "KEY,slot_b\nBASIC_HP,Vigour\n");
  slot.Refresh();
  EXPECT_EQ(slot.i_labelHP->text(), "Vigour  1999999729 / 2000000000");
  Localization::LoadCsv("slot_b", "KEY,slot_b\nBASIC_HP,Life\n");
  hero.m_heroStat.nHP = 0;
  slot.m_heroStat.nHP = 0;
  hero.NLife(0);
  slot.m_nCurrentHP = 5;
  slot.Refresh();
  EXPECT_EQ(slot.i_labelHP->text(), "Life  4 / 0");
  Localization::SetLocale("slot_a");
  slot.Refresh();
  EXPECT_EQ(slot.i_labelHP->text(), "HP  3 / 0");
  // A word longer than any locale's is written whole too.
  const std::string longWord(120, 'W');
  Localization::LoadCsv("slot_c", "KEY,slot_c\nBASIC_HP," + longWord + "\n");
  Localization::SetLocale("slot_c");
  slot.Refresh();
  EXPECT_EQ(slot.i_labelHP->text(), longWord + "  2 / 0");
  Localization::SetLocale("slot_a");
}

// The slot's HP text is written over the last one's digits while the shown HP keeps as many:
// after every kind of change it reads as the whole text written anew.
TEST(BattleHudSlot, TheHPTextWrittenInPlaceReadsAsWrittenWhole) {
  using engine::ui::Localization;
  Hud h;
  const std::string locale = Localization::locale();
  Localization::LoadCsv("slot_d", "KEY,slot_d\nBASIC_HP,HP\n");
  Localization::SetLocale("slot_d");
  CAIBaseScript& hero = h.Hero();
  InGameHeroScript& slot = h.SlotOfHeroWithHP(10000);
  struct Step {
    const char* what;
    std::function<void()> make;
  };
  const std::vector<Step> steps = {
      {"a slide from five digits to four", [&] { hero.NLife(0); }},
      {"a slide of as many digits", [&] {}},
      {"a slide of as many digits again", [&] {}},
      {"a heal back to five digits",
       [&] {
         hero.NLife(10000);
         slot.m_nCurrentHP = 9990;
       }},
      {"the maximum alone changed, as many digits", [&] { slot.m_heroStat.nHP = 20000; }},
      {"a slide down under the new maximum", [&] { hero.NLife(5000); }},
      {"the word reloaded, as long", [&] { Localization::LoadCsv("slot_d", "KEY,slot_d\nBASIC_HP,PV\n"); }},
      {"the frame caches off", [] { engine::SetFrameCaches(false); }},
      {"the word reloaded with the caches off", [&] { Localization::LoadCsv("slot_d", "KEY,slot_d\nBASIC_HP,HP\n"); }},
      {"the frame caches on", [] { engine::SetFrameCaches(true); }},
      {"a slide with the caches on again", [&] {}},
      {"a number of one digit",
       [&] {
         hero.NLife(3);
         slot.m_nCurrentHP = 4;
       }},
  };
  for (const Step& st : steps) {
    st.make();
    slot.Refresh();
    EXPECT_EQ(slot.i_labelHP->text(), engine::ui::Format("{0}  {1} / {2}", Localization::Get("BASIC_HP"),
                                                         slot.m_nCurrentHP, slot.m_heroStat.nHP))
        << st.what;
  }
  engine::SetFrameCaches(true);
  Localization::SetLocale(locale);
}

// The slot hands its label only the digits that changed: over a table of HP changes, the label
// shows and measures what a fresh label given the whole text does, also after a fall whose text
// is as long as the HP text and a rise back to as many digits.
TEST(BattleHudSlot, TheHPDigitsWrittenAloneLayOutAsTheWholeText) {
  using engine::ui::Label;
  using engine::ui::Localization;
  Hud h;
  const std::string locale = Localization::locale();
  // The fall's text as long as "HP  5000 / 9000", digits in it included.
  Localization::LoadCsv("slot_e", "KEY,slot_e\nBASIC_HP,HP\nHERO_DIE_STATUS,Out 1234 / 9000\n");
  Localization::SetLocale("slot_e");
  CAIBaseScript& hero = h.Hero();
  InGameHeroScript& slot = h.SlotOfHeroWithHP(9000);
  struct Step {
    const char* what;
    int life = 0, shown = 0;
    AIState state = AIState::Idle;
  };
  const std::vector<Step> steps = {
      {"one digit changed", 9000, 8999},
      {"two digits changed", 9000, 8989},
      {"all four changed", 9000, 7777},
      {"the last digit alone", 9000, 7778},
      {"a narrow digit for a wide one", 9000, 1111},
      {"as many digits again", 9000, 1112},
      {"one digit fewer", 9000, 999},
      {"as many digits", 9000, 998},
      {"one digit more", 9000, 1000},
      {"as many digits before the fall", 9000, 5000},
      {"the fall", 0, 5000, AIState::Die},
      {"risen with as many digits", 9000, 5001},
      {"as many digits after the rise", 9000, 5002},
  };
  GameObject* parent = slot.i_labelHP->gameObject().parent();
  for (const Step& st : steps) {
    hero.NLife(st.life);
    hero.State(st.state);
    slot.m_nCurrentHP = st.shown;
    slot.Refresh();
    Label& l = *slot.i_labelHP;
    const std::string whole = st.state == AIState::Die
                                  ? Localization::Get("HERO_DIE_STATUS")
                                  : engine::ui::Format("{0}  {1} / {2}", Localization::Get("BASIC_HP"),
                                                       slot.m_nCurrentHP, slot.m_heroStat.nHP);
    EXPECT_EQ(l.text(), whole) << st.what;
    ExpectShownAsWhole(l, parent, whole, st.what);
  }
  Localization::SetLocale(locale);
}

// The HP text stays whole at its size inside its slot's name plate for every HP up to six
// digits, in both sample languages: on one line while that line fits the plate, else on the
// plate's two lines, clear of the portrait over it, of the HP and skill bars under it and of
// the next slot of the row.
TEST(BattleHudSlot, TheHPTextStaysOnItsPlateClearOfTheBarsAndTheNextSlot) {
  using engine::render::Rect;
  using engine::ui::Label;
  struct Case {
    int life, max;
  };
  const Case cases[] = {{1, 1},         {999, 999},    {1200, 1200},   {9999, 9999},     {1, 10924},
                        {10924, 10924}, {9999, 99999}, {99999, 99999}, {999999, 999999}, {0, 999999}};
  const auto inside = [](const Rect& in, const Rect& room) {
    return in.x >= room.x - 0.5f && in.right() <= room.right() + 0.5f && in.y >= room.y - 0.5f &&
           in.top() <= room.top() + 0.5f;
  };
  const std::string before = engine::ui::Localization::locale();
  Hud h;
  CAIBaseScript& hero = h.Hero();
  for (const char* locale : {"EN_US", "KO_KR"}) {
    ASSERT_TRUE(testsupport::LoadSampleTexts(locale));
    for (const Case& k : cases) {
      InGameHeroScript& slot = h.SlotOfHeroWithHP(k.max);
      hero.NLife(k.life);
      slot.m_nCurrentHP = k.life;
      slot.Refresh();
      Label& l = *slot.i_labelHP;
      const std::string what = std::string(locale) + " \"" + l.text() + "\"";
      ASSERT_EQ(l.text(),
                engine::ui::Format("{0}  {1} / {2}", engine::ui::Localization::Get("BASIC_HP"), k.life, k.max));
      const Rect text = l.TextRect(), plate = slot.i_spriteNameGuide->WorldRect();
      int oneLine = 0, lineHeight = 0;
      ASSERT_TRUE(engine::render::Fonts::Measure(l.text(), l.fontSize(), oneLine, lineHeight));
      EXPECT_EQ(l.printedFontSize(), l.fontSize()) << what;
      EXPECT_FALSE(l.overflowsBox()) << what;
      EXPECT_EQ(l.Layout().size(), static_cast<float>(oneLine) <= plate.w ? 1u : 2u) << what;
      std::string shown = l.shownText();
      std::replace(shown.begin(), shown.end(), '\n', ' ');
      EXPECT_EQ(shown, l.text()) << what << " is not shown whole";
      EXPECT_TRUE(inside(text, plate)) << what << " leaves its plate";
      EXPECT_TRUE(inside(plate, slot.i_spriteBG->WorldRect())) << what;
      EXPECT_GE(text.y, slot.i_spriteHP->WorldRect().top()) << what << " covers the HP bar";
      EXPECT_GE(text.y, slot.i_spriteSkillGage->WorldRect().top()) << what << " covers the skill bar";
      EXPECT_LE(text.top(), slot.i_spriteIconGuide->WorldRect().y) << what << " covers the portrait";
      const Rect next = h.hud->i_InGameHeroButtons[1]->GetComponent<engine::ui::Widget>()->WorldRect();
      EXPECT_LE(text.right(), next.x) << what << " reaches the next slot";
    }
  }
  engine::ui::Localization::SetLocale(before);
}

// A fallen hero's slot, refreshed frame after frame with its bar drained below a fifth, shows
// the fall (look, text, no glow) and switches nothing: the HUD's kept lists stay valid.
TEST(BattleHudSlot, AFallenHerosSlotShowsItsFallWithoutSwitchingAnything) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  InGameHeroScript& slot = h.SlotOfHeroWithHP(10000);
  hero.NLife(0);
  hero.State(AIState::Die);
  slot.m_nCurrentHP = 1000;
  slot.Refresh();
  const std::uint64_t stamp = slot.gameObject().StructureStamp();
  for (int i = 0; i < 5; ++i) slot.Refresh();
  EXPECT_EQ(slot.gameObject().StructureStamp(), stamp);
  EXPECT_EQ(slot.i_spriteBG->spriteName(), "play_slot_body_die");
  EXPECT_FALSE(slot.i_objEffectWarning->activeSelf());
  EXPECT_FALSE(slot.i_spriteHP->gameObject().activeSelf());
  EXPECT_EQ(slot.i_labelHP->text(), engine::ui::Localization::Get("HERO_DIE_STATUS"));
}

TEST(BattleHudSlot, TheCostLabelComparesTheManaWithTheRoundedCost) {
  EXPECT_EQ(InGameHeroScript::ManaText(1050, 1000, false), "[ff0000]1050[-]");
  EXPECT_EQ(InGameHeroScript::ManaText(1050, 1050, false), "[35c6f9]1050[-]");
  EXPECT_EQ(InGameHeroScript::ManaText(8, 9, true), "[dc00ff]8[-]");

  Hud h;
  CAIBaseScript& hero = h.Hero();
  InGameHeroScript& slot = h.SlotOfHeroWithSkill();
  struct Case {
    int skillMana;
    float factor;
    int mana;
    const char* text;
  };
  // 1.5 x 5 = 7.5 is paid as 8 (half to even): 7 mana cannot pay it. A new factor alone gives
  // a new cost.
  for (const Case& k : {Case{700, 1.5f, 1000, "[ff0000]1050[-]"}, Case{700, 1.5f, 1050, "[35c6f9]1050[-]"},
                        Case{5, 1.5f, 7, "[ff0000]8[-]"}, Case{5, 1.5f, 8, "[35c6f9]8[-]"},
                        Case{5, 2.0f, 8, "[ff0000]10[-]"}, Case{5, 2.0f, 10, "[35c6f9]10[-]"}}) {
    hero.m_nSkillMana = k.skillMana;
    hero.m_fSkillManaCostFactor = k.factor;
    h.c->m_nCurrentMana = k.mana;
    slot.Refresh();
    EXPECT_EQ(slot.i_labelMana->text(), k.text) << k.skillMana << " " << k.mana;
  }
}

// A slot that finds its hero as the last refresh left it sets nothing; each change of what it
// shows still comes through at the next refresh: the side's mana crossing the cost (and only
// that, of the mana), a buff raising the cost, the cool-down running (alone or beside a hit),
// a hit, the skill coming ready, the fall.
TEST(BattleHudSlot, EachChangeOfWhatTheSlotShowsComesThrough) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  hero.m_heroStat.nHP = 1000;
  hero.NLife(1000);
  hero.m_nSkillMana = 10;
  h.c->m_nCurrentMana = 0;
  InGameHeroScript& slot = h.SlotOfHeroWithSkill();
  slot.Refresh();
  EXPECT_EQ(slot.i_labelMana->text(), "[ff0000]10[-]");
  const struct Step {
    const char* change;
    std::function<void()> make;
    std::function<bool()> shown;
  } steps[] = {
      {"mana still short", [&] { h.c->m_nCurrentMana = 9; },
       [&] { return slot.i_labelMana->text() == "[ff0000]10[-]"; }},
      {"mana pays the cost", [&] { h.c->m_nCurrentMana = 10; },
       [&] { return slot.i_labelMana->text() == "[35c6f9]10[-]"; }},
      {"mana rises on", [&] { h.c->m_nCurrentMana = 50; }, [&] { return slot.i_labelMana->text() == "[35c6f9]10[-]"; }},
      {"a buff raises the cost", [&] { hero.m_fSkillManaCostPlusFactor = 1.5f; },
       [&] { return slot.i_labelMana->text() == "[dc00ff]15[-]"; }},
      {"mana falls short of it", [&] { h.c->m_nCurrentMana = 14; },
       [&] { return slot.i_labelMana->text() == "[ff0000]15[-]"; }},
      {"the cool-down runs",
       [&] {
         hero.m_fSkillMaxCoolTime = 10.0f;
         hero.m_fSkillCoolTime = 5.0f;
       },
       [&] { return slot.i_spriteSkillGage->width() == 78 && slot.i_labelMana->text() == "[ff0000]15[-]"; }},
      {"a hit", [&] { hero.NLife(800); }, [&] { return slot.m_nCurrentHP == 980; }},
      {"the cool-down runs while the HP slides", [&] { hero.m_fSkillCoolTime = 4.0f; },
       [&] {
         return slot.i_spriteSkillGage->width() == 94 && slot.m_nCurrentHP == 962 &&
                slot.i_labelHP->text() ==
                    engine::ui::Format("{0}  {1} / {2}", engine::ui::Localization::Get("BASIC_HP"), 962, 1000);
       }},
      {"the skill comes ready", [&] { hero.m_isEnableSkill = true; },
       [&] {
         return slot.i_spriteBG->spriteName() == "play_slot_body_skill" &&
                slot.i_spriteSkillGage->width() == InGameHeroScript::kSkillGageWidth;
       }},
      {"the fall", [&] { hero.State(AIState::Die); },
       [&] { return slot.i_labelHP->text() == engine::ui::Localization::Get("HERO_DIE_STATUS"); }},
  };
  for (const Step& step : steps) {
    step.make();
    slot.Refresh();
    EXPECT_TRUE(step.shown()) << step.change;
  }
}

// A slot whose hero has no active skill shows no cost: the side's mana moving leaves its
// label as it is, while its HP still follows the hero.
TEST(BattleHudSlot, ASlotWithoutSkillIgnoresTheManaAndFollowsItsHero) {
  Hud h;
  InGameHeroScript& slot = h.SlotOfHeroWithHP(1000);
  CAIBaseScript& hero = h.Hero();
  ASSERT_FALSE(hero.HasActiveSkill());
  slot.Refresh();
  const std::string label = slot.i_labelMana->text();
  for (int mana : {0, 5, 1000}) {
    h.c->m_nCurrentMana = mana;
    slot.Refresh();
    EXPECT_EQ(slot.i_labelMana->text(), label) << mana;
  }
  hero.NLife(500);
  slot.Refresh();
  EXPECT_EQ(slot.m_nCurrentHP, 950);
  hero.State(AIState::Die);
  slot.Refresh();
  EXPECT_EQ(slot.i_labelHP->text(), engine::ui::Localization::Get("HERO_DIE_STATUS"));
}

TEST(BattleHudSlot, NoReadyCueUntilTheSkillWasUsedOnce) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  h.hud->SetHeroList();
  InGameHeroScript& slot = *h.hud->i_InGameHeroButtons[0];
  hero.m_isEnableSkill = true;
  slot.Refresh();
  EXPECT_EQ(engine::tween::Tweens::Count(&slot.gameObject()), 0);  // ready from the start: silent
  EXPECT_EQ(slot.i_spriteSkillGage->width(), InGameHeroScript::kSkillGageWidth);
  hero.m_isEnableSkill = false;
  slot.Refresh();
  hero.m_isEnableSkill = true;
  slot.Refresh();
  EXPECT_EQ(engine::tween::Tweens::Count(&slot.gameObject()), 1);  // the cue's shake
}

TEST(BattleHudSlot, APressCastsThroughTheControllerOnlyWhenReadyAndTheReleaseStopsTheGauge) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  auto* casts = hero.gameObject().AddComponent<CastRecorder>();
  h.hud->SetHeroList();
  InGameHeroScript& slot = *h.hud->i_InGameHeroButtons[0];
  struct Case {
    GameStatus status;
    bool ready;
    int casts;
  };
  for (const Case& k :
       {Case{GameStatus::GAME, false, 0}, Case{GameStatus::PAUSE, true, 0}, Case{GameStatus::NEXT_WAVE, true, 0},
        Case{GameStatus::GAME, true, 1}, Case{GameStatus::SKILL_TIME, true, 1}}) {
    casts->count = 0;
    CGameManager::Instance().m_gameStatus = k.status;
    hero.m_isEnableSkill = k.ready;
    slot.OnPress(true);
    EXPECT_EQ(casts->count, k.casts) << static_cast<int>(k.status) << " " << k.ready;
  }
  h.hud->ShowSkillInsensityGage(h.SlowHero(), 0, 1.0f, 1.0f);
  h.f.engine.RunFor(0.2);
  slot.OnPress(false);
  EXPECT_TRUE(h.Gauge().m_isStop);
}

// ---------------------------------------------------------------------------------------------
// Unit gauge

TEST(BattleHudGage, HPFillDepthAndStatusTexts) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  hero.m_heroStat.nHP = 100;
  auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(hero, 1.0f));
  EXPECT_EQ(h.hud->ShowHPGage(hero, 1.0f), gage);  // one gauge per unit, kept
  // Back and forth across the fifth: each crossing names the bar's sprite again.
  for (auto [life, sprite] : {std::pair{20, "play_mini_hp01"}, std::pair{19, "play_mini_hp02"},
                              std::pair{20, "play_mini_hp01"}, std::pair{19, "play_mini_hp02"}}) {
    hero.NLife(life);
    gage->Refresh();
    EXPECT_EQ(gage->i_spriteHP->spriteName(), sprite) << life;
  }
  hero.m_heroStat.nHP = 0;  // a maximum of 0 shows an empty bar
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderHP->value(), 0.0f);

  struct Case {
    float z;
    int depth, queue;
  };
  for (const Case& k :
       {Case{-0.5f, 6, 3006}, Case{0.4f, 5, 3005}, Case{3.0f, 1, 3001}, Case{1.0f, 4, 3004}, Case{2.5f, 2, 3002}}) {
    EXPECT_EQ(HPGageScript::DepthForZ(k.z), k.depth) << k.z;
    EXPECT_EQ(HPGageScript::RenderQueueForZ(k.z), k.queue) << k.z;
  }

  gage->AddStatusText("STATUS_STUN");
  gage->AddStatusText("STATUS_STUN");
  gage->RemoveStatusText("STATUS_STUN");
  gage->RemoveStatusText("STATUS_SILENCE");
  EXPECT_EQ(gage->StatusList(), (std::vector<std::string>{"STATUS_STUN"}));
  EXPECT_EQ(gage->i_labelStatusText->text(), engine::ui::Localization::Get("STATUS_STUN"));
  // A text shown for a while stays until its time runs out, then goes.
  gage->ShowText("STATUS_SILENCE", 0.5f);
  h.f.engine.RunFor(0.4);
  EXPECT_EQ(gage->StatusList(), (std::vector<std::string>{"STATUS_STUN", "STATUS_SILENCE"}));
  h.f.engine.RunFor(0.2);
  EXPECT_EQ(gage->StatusList(), (std::vector<std::string>{"STATUS_STUN"}));

  // A unit that left the field hides its gauge; its next entry shows the same one.
  hero.gameObject().SetActive(false);
  gage->Refresh();
  EXPECT_FALSE(gage->gameObject().activeSelf());
  hero.gameObject().SetActive(true);
  h.hud->ShowHPGage(hero, 1.0f);
  EXPECT_TRUE(gage->gameObject().activeSelf());
  // It enters with the full bar's sprite, and its first refresh at a low life names the low one.
  EXPECT_EQ(gage->i_spriteHP->spriteName(), "play_mini_hp01");
  hero.m_heroStat.nHP = 100;
  hero.NLife(10);
  gage->Refresh();
  EXPECT_EQ(gage->i_spriteHP->spriteName(), "play_mini_hp02");
}

// Frame after frame the skill bar slides to the elapsed share of the cool-down (0.02 a frame
// up, 0.01 down) and stays there, while the unit's values stand still too; the HP bar and the
// shield follow the unit's next changes.
TEST(BattleHudGage, TheBarsKeepMovingToTheUnitsValuesOverStillFrames) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  hero.m_heroStat.nHP = 100;
  hero.NLife(100);
  hero.m_fSkillMaxCoolTime = 10.0f;
  hero.m_fSkillCoolTime = 9.0f;  // a tenth elapsed
  auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(hero, 1.0f));
  ASSERT_TRUE(gage->i_objSkillSlider->activeSelf());
  struct Case {
    float cool;        // the unit's cool-down left
    int frames;        // refreshes with it
    float skillValue;  // the bar after them
  };
  for (const Case& k : {Case{9.0f, 3, 0.1f}, Case{5.0f, 3, 0.16f}, Case{5.0f, 30, 0.5f}, Case{5.0f, 5, 0.5f},
                        Case{6.0f, 4, 0.46f}, Case{6.0f, 10, 0.4f}}) {
    hero.m_fSkillCoolTime = k.cool;
    for (int i = 0; i < k.frames; ++i) gage->Refresh();
    EXPECT_NEAR(gage->i_sliderSkill->value(), k.skillValue, 1e-4f) << k.cool << " " << k.frames;
  }
  hero.NLife(40);
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderHP->value(), 0.4f);
  hero.m_nMaxHPShield = 100;
  hero.m_nHPShield = 50;
  gage->Refresh();
  EXPECT_TRUE(gage->i_objShieldSlider->activeSelf());
  EXPECT_FLOAT_EQ(gage->i_sliderShield->value(), 0.5f);
  hero.m_nHPShield = 0;
  gage->Refresh();
  EXPECT_FALSE(gage->i_objShieldSlider->activeSelf());
}

// The HUD refreshes the gauges and hero slots it made once a frame, in its own late pass: with the
// battle's clock stopped, a skill bar slides one step a frame and a slot's HP one step a frame.
TEST(BattleHudGage, TheHudRefreshesItsGaugesAndSlotsOnceAFrame) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  InGameHeroScript& slot = h.SlotOfHeroWithHP(10000);
  hero.m_fSkillMaxCoolTime = 10.0f;
  hero.m_fSkillCoolTime = 9.0f;
  auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(hero, 1.0f));
  ASSERT_TRUE(gage->i_objSkillSlider->activeSelf());
  engine::Time::SetTimeScale(0.0f);
  hero.m_fSkillCoolTime = 5.0f;
  hero.NLife(5000);
  std::vector<int> slotHP;
  std::vector<float> skillBar;
  for (int i = 0; i < 3; ++i) {
    h.f.engine.Step(kFrame);
    slotHP.push_back(slot.m_nCurrentHP);
    skillBar.push_back(gage->i_sliderSkill->value());
  }
  EXPECT_EQ(slotHP, (std::vector<int>{9500, 9050, 8645}));
  ASSERT_EQ(skillBar.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(skillBar[i], 0.12f + 0.02f * i, 1e-4f) << i;
  EXPECT_FLOAT_EQ(gage->i_sliderHP->value(), 0.5f);
  // A gauge switched off is left as it is.
  gage->gameObject().SetActive(false);
  h.f.engine.Step(kFrame);
  EXPECT_NEAR(gage->i_sliderSkill->value(), 0.16f, 1e-4f);
}

// What a gauge's bars are made of: a change of any one of them alone (the maximum shield
// with the shield unchanged, a bar switched on or off from outside the gauge) sets the bars
// again at the next refresh, and a refresh with nothing changed leaves them.
TEST(BattleHudGage, ABarFollowsEachChangeOfWhatItIsMadeOfAlone) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  hero.m_heroStat.nHP = 100;
  hero.NLife(100);
  auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(hero, 1.0f));
  hero.m_nMaxHPShield = 100;
  hero.m_nHPShield = 50;
  gage->Refresh();
  ASSERT_TRUE(gage->i_objShieldSlider->activeSelf());
  EXPECT_FLOAT_EQ(gage->i_sliderShield->value(), 0.5f);
  gage->Refresh();  // the one after the switch of the shield bar
  hero.m_nMaxHPShield = 200;
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderShield->value(), 0.25f);
  // The shield shows only beside the HP bar: that bar switched off by another hand takes the
  // shield with it, and back on brings it back, with no value of the unit changed.
  gage->i_objHPSlider->SetActive(false);
  gage->Refresh();
  EXPECT_FALSE(gage->i_objShieldSlider->activeSelf());
  gage->i_objHPSlider->SetActive(true);
  gage->Refresh();
  EXPECT_TRUE(gage->i_objShieldSlider->activeSelf());
  // A bar set by hand stays until something it is made of changes (the refresh after one
  // that switched a bar reads once more).
  gage->Refresh();
  gage->i_sliderHP->SetValue(0.9f);
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderHP->value(), 0.9f);
  hero.NLife(30);
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderHP->value(), 0.3f);
}

// A gauge whose skill bar is off follows nothing of the skill (an enemy's cool-down runs every
// frame and shows nowhere) and leaves the bar as it stands; switched on, the bar slides from
// there towards the cool-down of the moment (a hit or a shield meanwhile shows at once), and a
// cast with the cool-down full empties it.
TEST(BattleHudGage, ASkillBarSwitchedOnShowsTheSkillItMissedWhileOff) {
  Hud h;
  CAIBaseScript& hero = h.Hero();
  hero.m_heroStat.nHP = 100;
  hero.NLife(100);
  hero.m_fSkillMaxCoolTime = 10.0f;
  hero.m_fSkillCoolTime = 10.0f;
  auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(hero, 1.0f));
  ASSERT_TRUE(gage->i_objSkillSlider->activeSelf());
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderSkill->value(), 0.0f);
  gage->i_objSkillSlider->SetActive(false);
  for (int i = 0; i < 5; ++i) {
    hero.m_fSkillCoolTime -= 1.0f;
    gage->Refresh();
  }
  EXPECT_FLOAT_EQ(gage->i_sliderSkill->value(), 0.0f);
  gage->i_objSkillSlider->SetActive(true);
  gage->Refresh();
  EXPECT_NEAR(gage->i_sliderSkill->value(), 0.02f, 1e-5f);
  // While the skill bar slides, a hit and a shield show in the same refresh.
  hero.NLife(40);
  gage->Refresh();
  EXPECT_NEAR(gage->i_sliderSkill->value(), 0.04f, 1e-5f);
  EXPECT_FLOAT_EQ(gage->i_sliderHP->value(), 0.4f);
  hero.m_nMaxHPShield = 100;
  hero.m_nHPShield = 50;
  gage->Refresh();
  EXPECT_NEAR(gage->i_sliderSkill->value(), 0.06f, 1e-5f);
  EXPECT_TRUE(gage->i_objShieldSlider->activeSelf());
  EXPECT_FLOAT_EQ(gage->i_sliderShield->value(), 0.5f);
  // The cool-down alone moving on, the bar's slide goes on towards it.
  hero.m_fSkillCoolTime = 0.0f;
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderSkill->value(), 1.0f);
  hero.m_fSkillCoolTime = 10.0f;
  hero.State(AIState::SkillAttack);
  gage->Refresh();
  EXPECT_FLOAT_EQ(gage->i_sliderSkill->value(), 0.0f);
}

// The units' rising texts age with the HUD's frames: one frame's game time a frame while their
// holder is on, as a text widget of its own does, nothing while it is off or the game is
// paused; a text runs out at the end of its stay and fade.
TEST(BattleHudText, TheHudsTextsAgeAsTextsOfTheirOwnWhileTheirHolderIsOn) {
  Hud h;
  auto* holder = static_cast<HUDTextScript*>(h.hud->ShowHPText(h.Hero(), 2.0f));
  ASSERT_NE(holder->m_hudText, nullptr);
  // A text widget that moves its own clock, beside the holder under the HUD.
  GameObject* alone = GameObject::Create("Alone", &holder->gameObject().transform().parent()->gameObject());
  auto* own = alone->AddComponent<engine::ui::FloatingText>();
  h.f.engine.Step(kFrame);  // both started
  holder->AddText("-120", 1, 0, 0, 1, 0.5f, 24, false);
  own->Add("-120", engine::Color(1, 0, 0), 0.5f);
  auto ages = [&] { return std::pair{holder->m_hudText->entries().at(0).age, own->entries().at(0).age}; };
  struct Step {
    const char* what;
    std::function<void()> make;
    int frames;
    bool holderAges;
  };
  const std::vector<Step> steps = {
      {"on", [] {}, 4, true},
      {"the holder off", [&] { holder->gameObject().SetActive(false); }, 5, false},
      {"the holder on", [&] { holder->gameObject().SetActive(true); }, 3, true},
      {"the game paused", [] { engine::Time::SetTimeScale(0.0f); }, 3, true},
      {"the game on", [] { engine::Time::SetTimeScale(1.0f); }, 2, true},
  };
  float held = 0.0f;  // the holder's text's age lost while it was off
  for (const Step& k : steps) {
    k.make();
    for (int i = 0; i < k.frames; ++i) {
      const auto [before, ownBefore] = ages();
      h.f.engine.Step(kFrame);
      const auto [after, ownAfter] = ages();
      EXPECT_NEAR(after - before, k.holderAges ? ownAfter - ownBefore : 0.0f, 1e-6f) << k.what << " " << i;
      if (!k.holderAges) held += ownAfter - ownBefore;
    }
  }
  EXPECT_NEAR(ages().first, ages().second - held, 1e-5f);
  EXPECT_NEAR(ages().first, 9 * kFrame, 1e-4f);
  // 0.5 s of stay and 0.5 s of fade: gone after 30 frames of its own.
  for (int i = 0; i < 22; ++i) h.f.engine.Step(kFrame);
  EXPECT_FALSE(holder->m_hudText->isVisible());
}

TEST(BattleHudGage, OnlyATowersGaugeShowsItsLifeInFiguresOnWideBars) {
  for (auto [type, tower] : {std::pair{UnitType::A, false}, std::pair{UnitType::BT, true}}) {
    Hud h;
    CAIBaseScript& unit = h.Hero();
    unit.m_heroStat.nUnitType = type;
    auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(unit, 1.0f));
    EXPECT_EQ(gage->i_labelHP->gameObject().activeSelf(), tower) << static_cast<int>(type);
    EXPECT_FLOAT_EQ(gage->i_objHPSlider->transform().localScale().x, tower ? 2.0f : 1.0f) << static_cast<int>(type);
  }
}

// What the gauge's follower does once it has placed the gauge (the tests below place it by hand,
// where the follower would put it over its unit).
void Placed(HPGageScript& gage) {
  auto* follow = gage.gameObject().GetComponent<UIFollowTarget>();
  ASSERT_NE(follow, nullptr);
  ASSERT_TRUE(follow->onPlaced) << "the follower keeps the gauge on screen once it has placed it";
  follow->onPlaced();
}

// A tower at the field's edge with the camera closed in: its count stays whole on the screen,
// and goes back over its bar when the tower stands clear of the edge again.
TEST(BattleHudGage, ATowersCountStaysInsideTheScreen) {
  Hud h;
  CAIBaseScript& tower = h.Hero();
  tower.m_heroStat.nUnitType = UnitType::BT;
  tower.m_heroStat.nHP = 200;
  tower.NLife(200);
  auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(tower, 1.0f));
  const float edge = engine::render::CurrentScreen().width * 0.5f;
  for (float x : {-edge + 4.0f, edge - 4.0f, 0.0f, -edge + 4.0f, 0.0f}) {
    gage->gameObject().transform().SetLocalPosition({x, 0, 0});
    gage->Refresh();
    Placed(*gage);
    const engine::render::Rect r = gage->i_labelHP->TextRect();
    EXPECT_EQ(gage->i_labelHP->text(), "200/200");
    EXPECT_GE(r.x, -edge - 0.01f) << x;
    EXPECT_LE(r.x + r.w, edge + 0.01f) << x;
    if (x == 0.0f) {
      EXPECT_FLOAT_EQ(gage->i_labelHP->gameObject().transform().localPosition().x, 0.0f);
    }
  }
}

// A unit at the field's edge with the camera closed in: its gauge's bars show whole on the
// screen, a tower's wide bars with its count over them, and stand over the unit again once it
// is clear of the edge (the bars were cut by the edge while the count alone stayed inside).
TEST(BattleHudGage, AGaugesBarsStayWholeInsideTheScreen) {
  const float edge = engine::render::CurrentScreen().width * 0.5f;
  for (const UnitType type : {UnitType::BT, UnitType::A}) {
    SCOPED_TRACE(type == UnitType::BT ? "tower" : "hero");
    Hud h;
    CAIBaseScript& unit = h.Hero();
    unit.m_heroStat.nUnitType = type;
    unit.m_heroStat.nHP = 200;
    unit.NLife(200);
    auto* gage = static_cast<HPGageScript*>(h.hud->ShowHPGage(unit, 1.0f));
    const auto barRect = [](engine::GameObject* bar) { return bar->GetComponent<engine::ui::Sprite>()->WorldRect(); };
    for (float x : {-edge + 4.0f, edge - 4.0f, 0.0f, -edge + 30.0f, edge - 60.0f, 0.0f}) {
      SCOPED_TRACE(x);
      gage->gameObject().transform().SetLocalPosition({x, 0, 0});
      gage->Refresh();
      Placed(*gage);
      for (engine::GameObject* bar : {gage->i_objHPSlider, gage->i_objSkillSlider}) {
        ASSERT_TRUE(bar->activeInHierarchy()) << bar->name();
        const engine::render::Rect r = barRect(bar);
        EXPECT_GE(r.x, -edge - 0.01f) << bar->name();
        EXPECT_LE(r.x + r.w, edge + 0.01f) << bar->name();
      }
      if (type == UnitType::BT) {
        const engine::render::Rect count = gage->i_labelHP->TextRect();
        EXPECT_GE(count.x, -edge - 0.01f);
        EXPECT_LE(count.x + count.w, edge + 0.01f);
      }
      if (x == 0.0f) {
        EXPECT_FLOAT_EQ(gage->i_objHPSlider->transform().parent()->localPosition().x, 0.0f)
            << "the bars stand over the unit again";
      }
    }
  }
}

TEST(BattleHudGage, EveryFollowerTakesTheGameCameraGiven) {
  Hud h;
  h.hud->ShowHPGage(h.Hero(), 1.0f);
  h.hud->ShowHPText(h.Hero(), 2.0f);
  auto* camera = GameObject::Create("Camera")->AddComponent<engine::render::WorldCamera>();
  h.hud->SetGameCamera(camera);
  const auto followers = h.hud->i_objHUDRoot->GetComponentsInChildren<UIFollowTarget>(true);
  ASSERT_EQ(followers.size(), 2u);
  for (const UIFollowTarget* f : followers) EXPECT_EQ(f->gameCamera(), camera);
}

// ---------------------------------------------------------------------------------------------
// Tooltip

TEST(BattleHudTooltip, PowerAndTitleByTimingResult) {
  ActiveSkillInfo s;
  s.nSkillId = 4291;
  s.fSkillPowers[0] = 10.0f;
  const std::string name = engine::ui::Format("[FFFF00]{0}[-]", engine::ui::Localization::Get("HERO_SKILL_NAME_4291"));
  struct Case {
    float maxPower;
    int id, step;
    float blitzFactor, power;
    std::string suffix;
  };
  const Case cases[] = {
      {-1, 4291, 0, 0, 10, ""},
      {0, 4291, 0, 0, 11, "  Great!!"},
      {0, 4291, 5, 0.3f, 23, "  [FF0000]Blitz!! x 5[-]"},
      {0, 4291, -1, 0, 10, ""},
      {0, 75, 3, 0, 14, "  [FF0000]Blitz!! x 3[-]"},
      {12, 4291, 5, 0.3f, 12, "  [FF0000]Blitz!! x 5[-]"},  // the cap
  };
  for (const Case& k : cases) {
    s.nSkillId = k.id;
    s.fMaxPower = k.maxPower;
    const SkillTooltipText t = CGameUIManager::TooltipFor(s, 1, k.step, k.blitzFactor, 1.0f, 0.0f);
    const std::string title = engine::ui::Format("[FFFF00]{0}[-]",
                                                 engine::ui::Localization::Get(engine::ui::Format("HERO_SKILL_NAME_{0}",
                                                                                                  k.id)));
    EXPECT_EQ(t.title, title + k.suffix) << k.id << " " << k.step;
    EXPECT_FLOAT_EQ(t.fPower, k.power) << k.id << " " << k.step;
  }
  s.nSkillId = 4291;
  s.fMaxPower = -1;
  for (auto [power, shown] : {std::pair{12.25f, 12.2f}, std::pair{12.75f, 12.8f}}) {
    s.fSkillPowers[0] = power;
    EXPECT_FLOAT_EQ(CGameUIManager::TooltipFor(s, 0, -1, 0, 1, 0).fPower, shown);
  }
  (void)name;
}

TEST(BattleHudTooltip, HidesTwoAndAHalfSecondsAfterTheLastCall) {
  Hud h;
  ActiveSkillInfo s;
  s.nSkillId = 4291;
  h.hud->ShowSkillTooltip(&s, 1, true, 0, 0, 1, 0);
  h.f.engine.RunFor(2.0);
  h.hud->ShowSkillTooltip(&s, 1, true, 0, 0, 1, 0);
  h.f.engine.RunFor(2.0);
  EXPECT_TRUE(h.hud->i_objSkillTooltip->activeSelf());
  h.f.engine.RunFor(0.6);
  EXPECT_FALSE(h.hud->i_objSkillTooltip->activeSelf());
}

// ---------------------------------------------------------------------------------------------
// Markers and banners

TEST(BattleHudMarkers, WaveNumbersAndTheCurrentWave) {
  Hud h({{"H1101_5"}, {"H1101_5"}, {"H1101_5"}});
  h.f.engine.Step(kFrame);  // the set-up before the first frame
  auto label = [&](int i) {
    return h.hud->i_objWave[i]->transform().Find("Wave")->gameObject().GetComponent<engine::ui::Label>();
  };
  EXPECT_TRUE(h.hud->i_objWave[2]->activeSelf());
  EXPECT_FALSE(h.hud->i_objWave[3]->activeSelf());
  EXPECT_EQ(label(1)->text(), "2");
  EXPECT_EQ(label(2)->text(), "1");
  h.hud->SetWavePoint(1, 3);
  EXPECT_EQ(h.hud->i_objWave[2]->GetComponent<engine::ui::Sprite>()->spriteName(), "play_indi_point_b");
  EXPECT_EQ(label(2)->color(), engine::Color::FromBytes(0xff, 0xff, 0x00));
  EXPECT_EQ(label(2)->fontSize(), 28);
  EXPECT_EQ(label(1)->fontSize(), 25);
  EXPECT_EQ(h.hud->i_objWave[0]->GetComponent<engine::ui::Sprite>()->spriteName(), "play_indi_point_a");
}

TEST(BattleHudBanners, EachBannerClosesAfterItsOwnTime) {
  Hud h;
  GameMessagePanel& p = *h.hud->i_messagePanel;
  struct Case {
    void (CGameUIManager::*show)();
    float close;  // < 0: never
  };
  const Case cases[] = {{&CGameUIManager::ShowStartMessage, 15.0f}, {&CGameUIManager::ShowGameOverMessage, 5.0f},
                        {&CGameUIManager::ShowDrawMessage, 5.0f},   {&CGameUIManager::ShowTimeUpMessage, 5.0f},
                        {&CGameUIManager::ShowBossMessage, 4.5f},   {&CGameUIManager::ShowVictoryMessage, -1.0f}};
  for (const Case& k : cases) {
    (h.hud->*k.show)();
    const std::string shown = p.Shown();
    EXPECT_NE(shown, "");
    const float close = k.close < 0 ? 30.0f : k.close;
    h.f.engine.RunFor(close - 0.2);
    EXPECT_EQ(p.Shown(), shown);
    h.f.engine.RunFor(0.4);
    EXPECT_EQ(p.Shown(), k.close < 0 ? shown : "") << shown;
  }
  h.hud->ShowSkillPowerMessage(1, false);
  h.f.engine.RunFor(1.8);
  EXPECT_EQ(p.Shown(), "skill");
  h.f.engine.RunFor(0.4);
  EXPECT_EQ(p.Shown(), "");
}

TEST(BattleHudBanners, TheStartBannerFadesFromTheFieldInGameTimeBeforeItsClose) {
  Hud h;
  engine::ui::Localization::SetLocale("en");
  engine::ui::Localization::LoadCsv("en", "CHAPTER_NAME_10,Prologue\n");
  h.hud->ShowStartMessage();
  const auto seen = [] { return engine::ui::FindOnScreen("~ Prologue ~").has_value(); };
  h.f.engine.RunFor(2.0);
  EXPECT_TRUE(seen()) << "the stage is named as the fight begins";
  // A paused battle (a tutorial step, a story line) holds the banner where it is.
  engine::Time::SetTimeScale(0.0f);
  h.f.engine.RunFor(5.0);
  EXPECT_TRUE(seen());
  engine::Time::SetTimeScale(1.0f);
  h.f.engine.RunFor(1.2);
  EXPECT_FALSE(seen()) << "the field is in view again";
  EXPECT_EQ(h.hud->i_messagePanel->Shown(), "start") << "its close is still to come";
  // Shown again (the next battle), it is whole again.
  h.hud->ShowStartMessage();
  h.f.engine.RunFor(0.1);
  EXPECT_TRUE(seen());
}

TEST(BattleHudBanners, TheChapterNameIsCutBeforeItsBracket) {
  Hud h;
  engine::ui::Localization::SetLocale("en");
  engine::ui::Localization::LoadCsv("en", "CHAPTER_NAME_10,Forest (Hard)\n");
  EXPECT_EQ(GameMessagePanel::StartChapterText(), "~ Forest  ~");
  EXPECT_EQ(GameMessagePanel::StartStageText(), "1");  // stage 1001 of a NORMAL chapter
}

// ---------------------------------------------------------------------------------------------
// Bag cells and the token flight

TEST(BattleHudBag, CellFacesFromTheDropCodes) {
  Hud h;
  StageDropTessarScript& cell = *h.hud->i_dropTessars[0];
  struct Case {
    const char* drop;
    bool hero;
    const char* etc;
  };
  const Case cases[] = {{"H1101_5", true, ""},
                        {"N_0_0_P9001_3", false, "tessar_default"},
                        {"N_0_0_W201@7_1", false, "tessar_weapon_04"},
                        {"N_0_0_W201@2_1", false, "tessar_weapon_02"},
                        {"N_0_0_W201@11_1", false, ""},
                        {"N_0_0_1203", true, ""}};
  for (const Case& k : cases) {
    CGameUIManager::SetCellFace(cell, k.drop);
    EXPECT_EQ(cell.i_objHero->activeSelf(), k.hero) << k.drop;
    if (!k.hero) {
      EXPECT_EQ(cell.i_objEtc->spriteName(), k.etc) << k.drop;
    }
  }
}

TEST(BattleHudBag, TheSecondTokenFliesToItsCellAndTheBattleGoesOn) {
  Hud h({{"H1101_5"}, {"H1101_5"}}, {"H1101_5", "N_0_0_P9001_3"});
  auto fly = [&] {
    GameObject* token = h.f.pool->GetObject("tessar");
    token->SetActive(true);
    h.c->PauseAll(true);
    h.c->ShowDropTessar(token);
    EXPECT_TRUE(h.c->IsSkillLock());
    return token;
  };
  h.c->m_nCurrentWave = 1;
  fly();
  h.f.engine.RunFor(1.6);
  EXPECT_FALSE(h.c->IsSkillLock());
  EXPECT_TRUE(h.hud->i_dropTessars[0]->gameObject().activeSelf());
  h.c->m_nCurrentWave = 2;
  GameObject* second = fly();
  h.f.engine.RunFor(1.0);
  EXPECT_FALSE(h.hud->i_dropTessars[1]->gameObject().activeSelf());
  h.f.engine.RunFor(0.6);
  EXPECT_FLOAT_EQ(h.hud->i_objDropTessar->transform().localPosition().x, 100.0f);
  EXPECT_TRUE(h.hud->i_dropTessars[1]->gameObject().activeSelf());
  EXPECT_FALSE(h.c->IsSkillLock());
  EXPECT_FALSE(second->activeSelf());  // back in the pool
  EXPECT_EQ(h.hud->m_nDropIndex, 2);
}

TEST(BattleHudBag, AFlightWithoutACellOrDropTextStillResumesTheBattle) {
  Hud h;                                            // no drop texts at all
  h.hud->m_nDropIndex = CGameUIManager::kBagCells;  // and the bag full
  h.c->m_nCurrentWave = 1;
  GameObject* token = h.f.pool->GetObject("tessar");
  token->SetActive(true);
  h.c->PauseAll(true);
  h.c->ShowDropTessar(token);
  // Even with the tween stopped by someone else, the flight lands.
  engine::tween::Tweens::Stop(h.hud->i_objDropTessar);
  h.f.engine.RunFor(3.2);
  EXPECT_FALSE(h.c->IsSkillLock());
}

// ---------------------------------------------------------------------------------------------
// Tutorial hooks

TEST(BattleHudTutorial, AMissedLessonShowsItsPageAndReArmsTheGauge) {
  Hud h;
  SetProgress(1101);
  auto* overlay = CBattleOverlayStandIn::Install(CBattleOverlayStandIn::Kind::TUTORIAL);
  h.hud->ShowSkillInsensityGage(h.SlowHero(), 0, 1.0f, 1.0f);
  h.f.engine.RunFor(0.3);
  h.hud->StopSkillInsensity();  // near 0.15: a miss
  ASSERT_EQ(h.hud->CheckBlitz(), 0);
  GameObject::Find("UIManager")->SendMessage("ClickTutorialNext", engine::Value(0));
  h.f.engine.Step(kFrame);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
  EXPECT_EQ(overlay->Shown(), (std::vector<int>{1002}));
  InGameSkillInsensityScript& g = h.Gauge();
  EXPECT_FALSE(g.m_isStop);
  EXPECT_FLOAT_EQ(g.m_fSkillInsensity, -1.0f);
  h.f.engine.RunFor(0.5);
  EXPECT_FLOAT_EQ(g.m_fGage, 0.0f);  // held by the page
  engine::Time::SetTimeScale(1.0f);
  h.f.engine.RunFor(0.5);
  EXPECT_GT(g.m_fGage, 0.0f);
}

// Steps 1 and 2 force the first hero's cast at once (its skill still cooling down); 3 does nothing.
TEST(BattleHudTutorial, StepsOneAndTwoForceTheFirstHerosSkill) {
  Hud h;
  CAIBaseScript& hero = h.SlowHero();
  auto cast = [&](int step) {
    hero.State(AIState::Idle);
    hero.m_fSkillCoolTime = 5.0f;
    h.hud->ClickTutorialNext(step);
    return hero.State() == AIState::SkillAttack;
  };
  EXPECT_TRUE(cast(1));
  EXPECT_TRUE(h.hud->i_labelGuide->gameObject().activeSelf());
  EXPECT_EQ(h.hud->i_labelGuide->text(), engine::ui::Localization::Get("TUTORIAL_GAME_GUIDE"));
  EXPECT_TRUE(cast(2));
  EXPECT_FALSE(cast(3));
}

TEST(BattleHudHeroFigure, OnlyPlainModelNamesAreLookedUp) {
  struct Case {
    const char* name;
    const char* resource;
  };
  for (const Case& k : {Case{"hero_101", "Hero/assets/hero_101"}, Case{"A9", "Hero/assets/A9"}, Case{"", ""},
                        Case{"../secret", ""}, Case{"hero/101", ""}, Case{"hero 1", ""}, Case{"hero.json", ""}})
    EXPECT_EQ(HeroHUD::ResourceFor(k.name), k.resource) << k.name;
}

TEST(BattleHudSlots, TowerGradesAndADeadEnemy) {
  struct Case {
    int defense, grade;
  };
  for (const Case& k : {Case{0, 1}, Case{5, 1}, Case{6, 2}, Case{11, 3}, Case{40, 4}})
    EXPECT_EQ(InGameTowerScript::GradeFor(k.defense), k.grade) << k.defense;

  Hud h;
  CAIBaseScript& unit = h.Hero();
  unit.State(AIState::Die);
  auto* slot = GameObject::Create("EnemySlot")->AddComponent<InGameEnemyScript>();
  slot->SetEnemyData(unit, 1);
  EXPECT_EQ(slot->i_spriteIconGuide->spriteName(), "play_slot_thumb_die");
  EXPECT_FALSE(slot->i_spriteHP->gameObject().activeSelf());
}

TEST(BattleHudSlots, AnItemButtonIsLitByTheChosenItemAndDarkensOnce) {
  Hud h;
  engine::StoredSettings::Current().SetInt(InGameItemButtonScript::SettingKey(7), 1);
  CGameManager::Instance().m_gameStatus = GameStatus::GAME;
  struct Case {
    int id;
    bool lit, afterTap;
  };
  for (const Case& k : {Case{7, true, false}, Case{8, false, false}}) {
    GameObject* o = GameObject::Create("Item");
    auto* item = o->AddComponent<InGameItemButtonScript>();
    item->m_nItemId = k.id;
    item->i_objActive = GameObject::Create("Lit", o);
    h.f.engine.Step(kFrame);
    EXPECT_EQ(item->m_isActive, k.lit) << k.id;
    item->OnClickItem();
    EXPECT_EQ(item->m_isActive, k.afterTap) << k.id;
    EXPECT_EQ(item->i_objActive->activeSelf(), k.afterTap) << k.id;
  }
}

}  // namespace
