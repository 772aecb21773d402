// The HUD's pause, resume, back key and give-up (pressed by a player too); the app-pause handler; the auto and speed
// buttons with their locks and the stored booster; the auto-repeat display; and how the time
// scale ends when pauses, slow motions and the booster interleave.
#include <gtest/gtest.h>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRButtonScript.h"
#include "battle/hud/PauseDetail.h"
#include "battle/hud/StageDropTessarScript.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "support/DrawnOver.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/HudScene.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using engine::GameObject;

// Builds a battle controller and a real HUD for one test. The stage type is set before SetUp and
// the tutorial flag before the HUD component is added, because the lock tests read the button
// locks straight after construction. A flag changed later would not reliably reach them.
struct PauseHud {
  ControllerFixture f;
  CGameController* c = nullptr;
  CGameUIManager* hud = nullptr;
  explicit PauseHud(StageType type = StageType::NORMAL, int id = 1013, bool tutorial = false) {
    // One wave holding one enemy entry, which is why the pause screen test expects "1/1". The type
    // is overwritten on the built stage, so the same wave serves the ordinary, duel and raid cases
    // alike.
    auto stage = Stage({{"H1101_5"}}, id);
    stage->nStageType = type;
    c = f.SetUp(stage);
    CUserData::Instance().userInfoData.isTutorial = tutorial;
    GameObject* o = GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    hud = o->AddComponent<CGameUIManager>();
    c->SetUIManager(hud);
    f.engine.Frame();
    // Written after the start-up frame, so each test begins in play at speed 1 whatever that frame
    // left behind. Moved above the frame, these two values could be replaced by it.
    CGameManager::Instance().m_gameStatus = GameStatus::GAME;
    engine::Time::SetTimeScale(1.0f);
  }
  GameRButtonScript& Buttons() { return *hud->i_rButtons; }
  // Asks HasInstance before the other calls, so a test in which no toast was ever made gets ""
  // instead of reaching for a missing one. An empty result therefore stands for "nothing shown",
  // which the silent refusals rely on.
  std::string Toast() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : "";
  }
};

TEST(BattlePause, PauseFreezesAndResumeRestoresTheStoredStatusAtTheChosenSpeed) {
  // Both statuses are needed: a resume that went to GAME regardless would pass the first round and
  // fail the second.
  for (GameStatus from : {GameStatus::GAME, GameStatus::NEXT_WAVE}) {
    PauseHud h;
    CGameManager& gm = CGameManager::Instance();
    gm.m_gameStatus = from;
    // The speed is chosen through the controller, not on the engine's clock. The pause sets the
    // engine's scale to 0, so the 1.5 expected after the resume has to come back from the
    // controller's value.
    h.c->FTimeScale(1.5f);
    h.hud->OnClickPauseButton();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(gm.m_gameStatus, GameStatus::PAUSE);
    EXPECT_TRUE(h.hud->IsPauseShown());
    h.hud->OnClickResumeButton();
    EXPECT_EQ(gm.m_gameStatus, from);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_FALSE(h.hud->IsPauseShown());
  }
}

TEST(BattlePause, RefusedWhileACastHoldsTheBattleOrOutsidePlay) {
  PauseHud h;
  CGameManager& gm = CGameManager::Instance();
  // The hold leaves m_gameStatus at GAME, so the status alone cannot explain this refusal; the
  // second half of the test covers the refusal by status, with SKILL_TIME.
  h.c->PauseAll(true);
  h.hud->OnClickPauseButton();
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  EXPECT_FALSE(h.hud->IsPauseShown());
  // This refusal is silent, unlike the one in a duel or a tutorial, which tells the player why
  // with a toast.
  EXPECT_EQ(h.Toast(), "");
  h.c->PauseAll(false);
  gm.m_gameStatus = GameStatus::SKILL_TIME;
  h.hud->OnClickPauseButton();
  EXPECT_FALSE(h.hud->IsPauseShown());
  // The resume does nothing outside PAUSE and NEXT_WAVE.
  h.hud->OnClickResumeButton();
  EXPECT_EQ(gm.m_gameStatus, GameStatus::SKILL_TIME);
}

// Each block owns its PauseHud, so the first battle and its toast are torn down before the second
// is built. Two living at once would share the CGameManager and CUserData singletons.
TEST(BattlePause, PvpAndTutorialRefuseWithAToast) {
  {
    PauseHud h(StageType::PVP);
    h.hud->OnClickPauseButton();
    EXPECT_FALSE(h.hud->IsPauseShown());
    EXPECT_EQ(h.Toast(), engine::ui::Localization::Get("PVP_LOCK"));
  }
  {
    PauseHud h(StageType::NORMAL, 1013, true);
    h.hud->OnClickPauseButton();
    EXPECT_FALSE(h.hud->IsPauseShown());
    EXPECT_EQ(h.Toast(), engine::ui::Localization::Get("TUTORIAL_LOCK"));
  }
}

TEST(BattlePause, BackKeyTogglesThePausePanelAndLeavesResultPanelsAlone) {
  PauseHud h;
  CGameManager& gm = CGameManager::Instance();
  h.hud->OnClickBackButton();
  EXPECT_TRUE(h.hud->IsPauseShown());
  h.hud->OnClickBackButton();
  EXPECT_FALSE(h.hud->IsPauseShown());
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  // With a result panel up, the back key must neither open the pause panel nor change the status.
  // The panel is asserted first, since without it the key would simply pause again and the checks
  // below would test something else.
  h.hud->OpenGameoverPopup();
  ASSERT_TRUE(h.hud->IsResultPanelShown());
  h.hud->OnClickBackButton();
  EXPECT_FALSE(h.hud->IsPauseShown());
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
}

TEST(BattlePause, APlayerPausesResumesAndGivesUpByTaps) {
  // Taps go through the scene by the name or text of a button, so this covers the way from the
  // screen to the handler, which the tests that call OnClick methods directly skip.
  controller_test::HudScene s(Stage({{"H1101_5"}}, 1013));
  CGameManager& gm = CGameManager::Instance();
  gm.m_gameStatus = GameStatus::GAME;
  ASSERT_TRUE(s.Tap("PauseButton"));
  ASSERT_TRUE(s.hud->IsPauseShown());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The frozen battle's buttons under the pause screen take no tap.
  const bool autoSkill = s.c->AutoSkill();
  ASSERT_TRUE(s.TapCovered("AUTO"));
  // Compared with the value read before the tap, because the starting state of the auto skill is
  // not set by this test.
  EXPECT_EQ(s.c->AutoSkill(), autoSkill);
  ASSERT_TRUE(s.Tap("RESUME"));
  EXPECT_FALSE(s.hud->IsPauseShown());
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  ASSERT_TRUE(s.Tap("PauseButton"));
  s.BackKey();  // the back key resumes too
  EXPECT_FALSE(s.hud->IsPauseShown());
  ASSERT_TRUE(s.Tap("PauseButton"));
  ASSERT_TRUE(s.Tap("GIVE UP"));
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  ASSERT_TRUE(s.Tap("Cancel"));
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  // The cancelled question has resumed the battle, so giving up again has to start from the pause
  // button. The accepted one must also lift the scale from 0 back to 1, or whatever follows the
  // loss would stand frozen.
  ASSERT_TRUE(s.Tap("PauseButton"));
  ASSERT_TRUE(s.Tap("GIVE UP"));
  ASSERT_TRUE(s.Tap("Ok"));
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(BattlePause, GiveUpAsksWithTheModesTextsAndCancelResumes) {
  struct Case {
    StageType type;
    const char* title;
    const char* desc;
  };
  const Case cases[] = {
      {StageType::NORMAL, "GIVEUP_CONFIRM_TITLE", "GIVEUP_CONFIRM_DESC"},
      {StageType::INFINITY_, "GIVEUP_CONFIRM_TITLE", "GIVEUP_CONFIRM_DESC_INFINITY"},
      {StageType::ARENA, "GIVEUP_CONFIRM_TITLE_ARENA", "GIVEUP_CONFIRM_DESC_ARENA"},
      {StageType::SKY_ARENA, "GIVEUP_CONFIRM_TITLE_SKY_ARENA", "GIVEUP_CONFIRM_DESC_SKY_ARENA"},
      {StageType::MEMORY, "GIVEUP_CONFIRM_TITLE_RAID", "GIVEUP_CONFIRM_DESC_MEMORY"},
      {StageType::PVP, "GIVEUP_CONFIRM_TITLE_PVP", "GIVEUP_CONFIRM_DESC_PVP"},
  };
  for (const Case& k : cases) {
    // The key pair is checked for each listed mode without building a battle; the popup itself is
    // then opened once, for an ordinary stage, to show that the title key reaches the screen
    // through Localization.
    const auto [title, desc] = CGameUIManager::GiveupConfirmKeys(k.type);
    EXPECT_EQ(title, k.title);
    EXPECT_EQ(desc, k.desc);
  }
  PauseHud h;
  CGameManager& gm = CGameManager::Instance();
  h.hud->OnClickPauseButton();
  h.hud->OnClickGiveupButton();
  // The panel closes while the status stays PAUSE and the scale stays 0, so the battle does not
  // run on behind the question. Leaving the pause is left to the answer: Cancel resumes, Ok ends
  // the battle.
  EXPECT_FALSE(h.hud->IsPauseShown());
  EXPECT_EQ(gm.m_gameStatus, GameStatus::PAUSE);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  ASSERT_TRUE(ErrorPopupUI::IsVisible());
  EXPECT_EQ(ErrorPopupUI::Instance().titleLabel()->text(), engine::ui::Localization::Get("GIVEUP_CONFIRM_TITLE"));
  ErrorPopupUI::Instance().OnPressCancel();
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAME);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST(BattlePause, GiveUpConfirmedEndsTheBattleAsALossAtSpeedOne) {
  PauseHud h;
  CGameManager& gm = CGameManager::Instance();
  // Switched on so that the last check means something: a confirmed give-up has to end the
  // auto-repeat run as well, not only this battle.
  gm.m_isStageAuto = true;
  h.hud->OnClickPauseButton();
  h.hud->OnClickGiveupButton();
  ErrorPopupUI::Instance().OnPressOk();
  EXPECT_EQ(gm.m_gameStatus, GameStatus::GAMEOVER);
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(gm.m_isStageAuto);
}

TEST(BattlePause, LeavingTheAppPausesAnOrdinaryBattleButNotADuel) {
  {
    PauseHud h;
    h.hud->OnApplicationPause(true);
    EXPECT_TRUE(h.hud->IsPauseShown());
    h.hud->OnApplicationPause(false);  // coming back leaves it open
    EXPECT_TRUE(h.hud->IsPauseShown());
    EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::PAUSE);
  }
  // Leaving and coming back are both sent, so neither event may open the panel or move the status
  // away from GAME in these modes.
  for (StageType duel : {StageType::ARENA, StageType::RAID, StageType::GUILD_WAR}) {
    PauseHud h(duel);
    h.hud->OnApplicationPause(true);
    h.hud->OnApplicationPause(false);
    EXPECT_FALSE(h.hud->IsPauseShown());
    EXPECT_EQ(CGameManager::Instance().m_gameStatus, GameStatus::GAME);
  }
  {
    PauseHud h(StageType::NORMAL, 1013, true);
    h.hud->OnApplicationPause(true);
    EXPECT_FALSE(h.hud->IsPauseShown());
    // The pause button answers a tutorial with the TUTORIAL_LOCK toast, but here nobody pressed
    // anything, so the refusal stays quiet.
    EXPECT_EQ(h.Toast(), "");
  }
}

TEST(BattlePause, ThePauseScreenShowsTheStageAndWaveAndSwitchesAllSound) {
  PauseHud h;
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  // Starts from a mixed state on purpose. The icon shows "off" only when both are muted, so music
  // 0 and effects 1 still read as "on". The first click then mutes both (1 and 1) instead of
  // flipping each, which would give 1 and 0; the second click clears both.
  settings.SetInt("MUTE_BGM", 0);
  settings.SetInt("MUTE_SFX", 1);
  h.c->m_nCurrentWave = 1;
  h.hud->OnClickPauseButton();
  auto* detail = h.hud->i_objPausePopup->GetComponent<PauseDetail>();
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->i_labelStageName->text(), CGameUIManager::StageTitle());
  EXPECT_EQ(detail->i_labelWave->text(), engine::ui::Localization::Get("MESSAGE_LIST_PVP") + " 1/1");
  EXPECT_EQ(detail->i_spriteSoundIcon->spriteName(), "play_menu_soundon");  // only one is muted
  detail->OnClickSound();
  EXPECT_EQ(settings.GetInt("MUTE_BGM"), 1);
  EXPECT_EQ(settings.GetInt("MUTE_SFX"), 1);
  EXPECT_EQ(detail->i_spriteSoundIcon->spriteName(), "play_menu_soundoff");
  detail->OnClickSound();
  EXPECT_EQ(settings.GetInt("MUTE_BGM"), 0);
  EXPECT_EQ(settings.GetInt("MUTE_SFX"), 0);
  EXPECT_EQ(detail->i_spriteSoundIcon->spriteName(), "play_menu_soundon");
}

TEST(BattlePause, ThePauseScreenShowsTheTokensDroppedSoFar) {
  // The drop count counts tokens, not list positions. The list below is N, token, N, token: a
  // count of 1 shows one cell although the first entry is "N", and 2 shows both tokens although
  // only one lies in the first two entries. A count of 5 stops at the two tokens there are.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 2}};  // drop count, cells shown
  for (const auto& [dropped, shown] : cases) {
    PauseHud h;
    CGameManager::Instance().m_currentStageDrops = {"N", "1_2_3_201", "N", "1_2_3_P7"};
    h.c->m_nDropCount = dropped;
    h.hud->OnClickPauseButton();
    auto* detail = h.hud->i_objPausePopup->GetComponent<PauseDetail>();
    int on = 0;
    for (StageDropTessarScript* cell : detail->i_dropTessars) on += cell->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(on, shown) << dropped;
    // Reached for the counts 2 and 5 alike, so the place of the first cell follows the number of
    // cells shown and not the raw drop count.
    if (shown == 2) {
      EXPECT_FLOAT_EQ(detail->i_dropTessars[0]->gameObject().transform().localPosition().x, -50.0f);
    }
  }
}

// A hero record carrying a leader skill (0: none) at a level.
HeroInfo LeaderHero(int skillId, int level) {
  HeroInfo h;
  h.nHeroId = 200 + skillId;
  // With id 0 the skill record is left unset and the level is never used as an index; this is the
  // hero of the "without a leader skill" case.
  if (skillId != 0) {
    auto skill = std::make_shared<LeaderSkillInfo>();
    skill->nSkillId = skillId;
    skill->fSkillPowers.fill(0.0f);
    // Powers are stored by level minus one, so level 3 fills slot 2. The other slots stay 0, so a
    // text reading "+7%" proves that the screen picked the slot of the hero's own level. The level
    // must be at least 1: 0 would turn into a huge index.
    skill->fSkillPowers[static_cast<std::size_t>(level - 1)] = 7.0f;
    h.leaderSkillInfo = skill;
  }
  h.nLeaderSkillLevel = level;
  return h;
}

TEST(BattlePause, ThePauseScreenShowsTheLeaderAndHelperBuffs) {
  // The helper's buff appears when three things hold: the battle has a helper with a leader skill,
  // the helper type is not 0 or the stage is a raid, and leader and helper do not both carry 122.
  // The leader's own buff depends on none of these.
  struct Case {
    const char* what;
    StageType type;
    int leaderSkill, helperSkill, helperType;
    bool hasHelper;
    const char* leaderTitle;
    const char* helperTitle;
    const char* helperDesc;
  } cases[] = {
      {"leader and chosen helper", StageType::NORMAL, 105, 122, 1, true, "Iron Wall [Lv.3]", "Pack [Lv.2]",
       "Attack +7%"},
      {"no helper chosen", StageType::NORMAL, 105, 122, 0, true, "Iron Wall [Lv.3]", "", ""},
      {"a raid needs no chosen helper", StageType::RAID, 105, 122, 0, true, "Iron Wall [Lv.3]", "Pack [Lv.2]",
       "Attack +7%"},
      {"both carry 122", StageType::NORMAL, 122, 122, 1, true, "Pack [Lv.3]", "", ""},
      {"no helper in the battle", StageType::NORMAL, 105, 122, 1, false, "Iron Wall [Lv.3]", "", ""},
      {"a helper without a leader skill", StageType::NORMAL, 0, 0, 1, true, "", "", ""},
  };
  for (const Case& k : cases) {
    PauseHud h(k.type);
    // Loaded after the HUD is built and before the pause, so the panel composes its texts from
    // known words. Skill 122 at level 2 gives the name "Pack", the word "Lv" and the level, hence
    // "Pack [Lv.2]", and {0} takes the power 7.
    engine::ui::Localization::LoadCsv(
        "EN_US",
        "KEY,EN_US\nBASIC_LV,Lv\nHERO_LBUFF_NAME_105,Iron Wall\nHERO_LBUFF_NAME_122,Pack\n"
        "HERO_LBUFF_DESC_105,Defence +{0}%\nHERO_LBUFF_DESC_122,Attack +{0}%\n");
    engine::ui::Localization::SetLocale("EN_US");
    CGameManager& gm = CGameManager::Instance();
    std::vector<HeroInfo> helpers;
    if (k.hasHelper) helpers.push_back(LeaderHero(k.helperSkill, 2));
    // The leader gets level 3 and the helper level 2, so a screen that mixed up the two heroes
    // would show the wrong number in the title.
    gm.m_playerInfoData = PlayerInfo({LeaderHero(k.leaderSkill, 3)}, helpers);
    CUserData::Instance().userInfoData.helperInfo.nHelperType = k.helperType;
    h.hud->OnClickPauseButton();
    auto* detail = h.hud->i_objPausePopup->GetComponent<PauseDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->i_labelLeaderBuffTitle->text(), k.leaderTitle) << k.what;
    EXPECT_EQ(detail->i_labelLeaderBuffDesc->text(), k.leaderSkill == 0     ? ""
                                                     : k.leaderSkill == 105 ? "Defence +7%"
                                                                            : "Attack +7%")
        << k.what;
    EXPECT_EQ(detail->i_labelHelperBuffTitle->text(), k.helperTitle) << k.what;
    EXPECT_EQ(detail->i_labelHelperBuffDesc->text(), k.helperDesc) << k.what;
  }
}

// ---------------------------------------------------------------------------------------------
// The auto and speed buttons

TEST(BattleSpeed, BoosterSpeedsByModeAndTheStoredSwitch) {
  // Switching off does not return to the starting speed but to the mode's own: an ordinary battle
  // started at 3 stays at 3 when switched on and drops to 1 when switched off, while arena type 20
  // goes from 1 to 10 and then to 1.5.
  struct Case {
    StageType type;
    int arena;
    float start;
    float on;
    float off;
  };
  const Case cases[] = {
      {StageType::NORMAL, 0, 1.0f, 1.5f, 1.0f},
      {StageType::ARENA, 20, 1.0f, 10.0f, 1.5f},
      {StageType::ARENA, 20, 1.5f, 1.5f, 1.5f},  // on while the speed is not 1 keeps it
      {StageType::NORMAL, 0, 3.0f, 3.0f, 1.0f},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.start);
    PauseHud h(k.type);
    // Set after the HUD exists, so the arena speeds must be looked up at the click and not
    // remembered from start-up.
    CGameManager::Instance().m_nArenaType = k.arena;
    h.c->FTimeScale(k.start);
    GameRButtonScript& b = h.Buttons();
    b.OnClick2x();
    EXPECT_TRUE(b.m_isBoosterMode);
    EXPECT_FLOAT_EQ(h.c->FTimeScale(), k.on);
    // The default of -1 tells a key that was never written from a stored 0, so the check after the
    // second click proves that "off" is saved as well.
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("BOOSTER", -1), 1);
    EXPECT_EQ(b.i_sprite2x->spriteName(), "play_body_btt_2x_on");
    b.OnClick2x();
    EXPECT_FALSE(b.m_isBoosterMode);
    EXPECT_FLOAT_EQ(h.c->FTimeScale(), k.off);
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("BOOSTER", -1), 0);
  }
}

TEST(BattleSpeed, AStoredBoosterStartsTheNextBattleFast) {
  // Here -1 means that the key is absent, which has to behave like a stored 0.
  for (int stored : {1, 0, -1}) {
    PauseHud h;
    if (stored >= 0) engine::StoredSettings::Current().SetInt("BOOSTER", stored);
    else engine::StoredSettings::Current().DeleteKey("BOOSTER");
    // The HUD has already started once inside PauseHud, before this round's value was stored.
    // Speed and mode are put back first, because the booster leaves any speed other than 1 as it
    // is; SetUI then reads the store again as a new battle would.
    h.c->FTimeScale(1.0f);
    h.Buttons().m_isBoosterMode = false;
    h.Buttons().SetUI();
    EXPECT_FLOAT_EQ(h.c->FTimeScale(), stored == 1 ? 1.5f : 1.0f) << stored;
  }
}

TEST(BattleSpeed, TutorialAndArenaLocks) {
  {
    PauseHud h(StageType::NORMAL, 1011, true);
    GameRButtonScript& b = h.Buttons();
    EXPECT_TRUE(b.m_isLockAuto);
    EXPECT_TRUE(b.m_isLock2x);
    EXPECT_TRUE(b.i_objLock2x->activeSelf());
    // The speed is read rather than assumed, since the check is only that a locked button changes
    // nothing.
    const float before = h.c->FTimeScale();
    b.OnClick2x();
    EXPECT_FLOAT_EQ(h.c->FTimeScale(), before);
    EXPECT_EQ(h.Toast(), engine::ui::Localization::Get("TUTORIAL_LOCK"));
  }
  {
    PauseHud h(StageType::NORMAL, 1012, true);
    // One stage later in the tutorial the speed button is free while auto stays locked, so the two
    // locks must be worked out separately.
    EXPECT_TRUE(h.Buttons().m_isLockAuto);
    EXPECT_FALSE(h.Buttons().m_isLock2x);
  }
  {
    PauseHud h(StageType::ARENA);
    GameRButtonScript& b = h.Buttons();
    // Auto is locked here without any tutorial, by the stage type alone, and the refusal carries
    // its own text.
    EXPECT_TRUE(b.m_isLockAuto);
    EXPECT_EQ(b.i_spriteAuto->spriteName(), "play_body_btt_auto_on");
    b.OnClickAuto();
    EXPECT_EQ(h.Toast(), engine::ui::Localization::Get("ARENA_AUTO_LOCK"));
  }
}

TEST(BattleSpeed, AutoButtonSwitchesTheAutoSkillAndItsFace) {
  PauseHud h;
  GameRButtonScript& b = h.Buttons();
  h.c->AutoSkill(false);
  b.OnClickAuto();
  EXPECT_TRUE(h.c->AutoSkill());
  // The button also writes the player's own setting, not just the running controller.
  EXPECT_TRUE(CUserData::Instance().userInfoData.isAutoPlay);
  EXPECT_EQ(b.i_spriteAuto->spriteName(), "play_body_btt_auto_on");
  b.OnClickAuto();
  EXPECT_FALSE(h.c->AutoSkill());
  EXPECT_EQ(b.i_spriteAuto->spriteName(), "play_body_btt_auto_off");
}

// A player sees what the auto and speed buttons do: their faces are drawn uncovered (only a
// locked face carries its small badge, in a corner), and a tap on the face reaches its button.
// In an arena battle, which always plays by itself, the locked auto face shows "on".
TEST(BattleSpeed, ThePlayerSeesTheFacesAndTapsThem) {
  struct Case {
    StageType type;
    const char* face;  // a new account's auto play is off
    bool locked;
  };
  const Case cases[] = {
      {StageType::ARENA, "play_body_btt_auto_on", true},
      {StageType::SKY_ARENA, "play_body_btt_auto_on", true},
      {StageType::NORMAL, "play_body_btt_auto_off", false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(EnumName(k.type));
    auto stage = Stage({{"H1101_5"}}, 1013);
    stage->nStageType = k.type;
    controller_test::HudScene s(stage);
    CGameManager::Instance().m_gameStatus = GameStatus::GAME;
    GameRButtonScript& b = *s.hud->i_rButtons;
    EXPECT_EQ(b.i_spriteAuto->spriteName(), k.face);
    for (engine::ui::Sprite* face : {b.i_spriteAuto, b.i_sprite2x}) {
      // Only the auto face of a locked battle may have something drawn over it. The speed face
      // must be bare in each case, even next to a locked auto button.
      const bool badge = face == b.i_spriteAuto && k.locked;
      const std::vector<std::string> over = testsupport::DrawnOver(*face);
      EXPECT_EQ(over, badge ? std::vector<std::string>{"sprite play_body_btt_lock (Lock)"} : std::vector<std::string>{})
          << face->gameObject().name();
      if (badge) {
        const engine::ui::Widget* lock = b.i_objLockAuto->GetComponent<engine::ui::Sprite>();
        // Multiplying by 4 keeps the sum in plain products: the badge may take up at most a
        // quarter of the face's area.
        EXPECT_LE(lock->width() * lock->height() * 4, face->width() * face->height()) << "the badge hides the face";
      }
    }
    const bool autoSkill = s.c->AutoSkill();
    ASSERT_TRUE(s.Tap("AUTO"));
    if (k.locked) {
      EXPECT_EQ(s.c->AutoSkill(), autoSkill);
      EXPECT_EQ(b.i_spriteAuto->spriteName(), k.face);
      EXPECT_EQ(ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : "",
                engine::ui::Localization::Get("ARENA_AUTO_LOCK"));
    } else {
      EXPECT_NE(s.c->AutoSkill(), autoSkill);
      EXPECT_EQ(b.i_spriteAuto->spriteName(), s.c->AutoSkill() ? "play_body_btt_auto_on" : "play_body_btt_auto_off");
    }
    ASSERT_TRUE(s.Tap("x2"));
    EXPECT_TRUE(b.m_isBoosterMode);
    EXPECT_EQ(b.i_sprite2x->spriteName(), "play_body_btt_2x_on");
    // The x2 tap has stored a 1. Left in place, it could start the next case with the booster
    // already on, and the tap there would switch it off and fail the check.
    engine::StoredSettings::Current().DeleteKey("BOOSTER");
  }
}

// The speed chosen while the engine's scale is held (a pause, a slow motion, the timing gauge)
// takes effect when the hold ends.
TEST(BattleSpeed, TimeScaleInterleavingsEndAtTheChosenSpeed) {
  PauseHud h;
  // A pause during a slow motion: the resume gives the chosen speed back.
  engine::Time::SetTimeScale(0.2f);
  h.hud->OnClickPauseButton();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  h.Buttons().OnClick2x();  // the booster while paused: stored, not applied
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  h.hud->OnClickResumeButton();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
  // The physics step has to be back at its ordinary length too, after the scale has been through
  // 0.2 and 0.
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
  // A booster change while the engine runs at the gauge's 1 applies at once.
  h.Buttons().OnClick2x();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// ---------------------------------------------------------------------------------------------
// The auto-repeat display

TEST(BattleStageAuto, ShowsTheRunAndStopsThroughItsReceiver) {
  PauseHud h;
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = true;
  gm.m_nStageAutoCount = 2;
  gm.m_nStageAutoMax = 5;
  StageAutoUI& ui = *h.hud->i_objStageAuto;
  // Turned off and on again so that the display is enabled with the counts written just above; its
  // label is expected to show them without a frame in between.
  ui.gameObject().SetActive(false);
  ui.gameObject().SetActive(true);
  EXPECT_TRUE(ui.gameObject().activeSelf());
  EXPECT_EQ(ui.i_labelUI->text(), engine::ui::Localization::Get("STAGE_AUTO_PROCESS") + " (2/5)");

  // Counts the calls it gets. The method is bound under "FinishAuto" while the C++ function is
  // called Finish, so a count of 1 proves that the display went through the bound name it was
  // given.
  struct Receiver : engine::Component {
    ENGINE_COMPONENT(Receiver, engine::Component)
   public:
    static void Bind(engine::ClassBinder<Receiver>& b) { b.Method("FinishAuto", &Receiver::Finish); }
    void Finish() { ++count; }
    int count = 0;
  };
  auto* r = GameObject::Create("Victory")->AddComponent<Receiver>();
  ui.SetReceiver(&r->gameObject(), "FinishAuto");
  // Stop does three things at once: it tells the receiver a single time, clears the shared auto
  // flag and hides the display. No frame is needed for any of them.
  ui.OnClickStop();
  EXPECT_EQ(r->count, 1);
  EXPECT_FALSE(gm.m_isStageAuto);
  EXPECT_FALSE(ui.gameObject().activeSelf());
  // Off anywhere else, the display hides itself on its next frame.
  gm.m_isStageAuto = true;
  ui.gameObject().SetActive(true);
  // Nobody tells the display about this change. It looks at the flag itself, so the frame below is
  // required before it is hidden.
  gm.m_isStageAuto = false;
  h.f.engine.Frame();
  EXPECT_FALSE(ui.gameObject().activeSelf());
}

}  // namespace
