// The main screen with its doors in the lobby on the virtual clock: the door tables fed by
// main-info answers, the gates of a door's tap, the strip's ends and its thumbnails.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/QuestInfo.h"
#include "data/tables/StageInfo.h"
#include "engine/figure/Figure.h"
#include "engine/figure/SkeletonData.h"
#include "engine/http/HttpClient.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UITween.h"
#include "gameui/figures/HeroFigure.h"
#include "gameui/widgets/AppealWidget.h"
#include "gameui/widgets/MainScreenHooks.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "stage/StageSetup.h"
#include "stage/doors/LobbySpecialInfo.h"
#include "stage/doors/MainMenuDoors.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"

using namespace lobbytest;

namespace {

EventInfo MainScreenEvent(GameEventType kind) {
  EventInfo e;
  e.nEventType = kind;
  e.nSDate = 2000010100;
  e.nEDate = 2099010100;
  e.nDays = 7;
  return e;
}

class MainScreenTest : public LobbyTest {
 protected:
  explicit MainScreenTest(bool withServer = false) : LobbyTest(withServer) { stage::InstallMainScreen(); }

  MainPanel& Main() {
    Enter();
    return *CLobbyUIManager::Find()->Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>();
  }
  template <class Door>
  Door& DoorOf(MainPanel& p) {
    for (MainMenuBase* d : p.doors())
      if (auto* door = dynamic_cast<Door*>(d)) return *door;
    throw std::runtime_error("no such door");
  }
  static std::string ToastText() {
    return ToastUI::HasInstance() && ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : "";
  }
  static void Events(std::initializer_list<GameEventType> kinds) {
    auto& list = CUserData::Instance().userInfoData.eventList;
    list.clear();
    for (GameEventType k : kinds) list.push_back(MainScreenEvent(k));
  }
};

TEST_F(MainScreenTest, TheArenaDoorShowsFreeEntriesOrCountsDownToTheNextOne) {
  CUserData::Instance().userInfoData.nLevel = 25;
  Events({GameEventType::ARENA_OPEN});
  MainPanel& p = Main();
  auto& arena = DoorOf<MainMenuArena>(p);
  // Open with 3 of 5 free entries: three marks, no time, no ready piece, not available.
  p.SetInfo(R"({"a_max_cnt":5,"a_cnt":3})");
  EXPECT_EQ(arena.shownMarks(), 3);
  EXPECT_EQ(MainMenuArena::FreeRemainCount(), 3);
  EXPECT_EQ(arena.i_labelTime->text(), "");
  EXPECT_FALSE(arena.i_objTimePieceArena->activeSelf());
  EXPECT_FALSE(arena.IsAvailable());

  // No free entry and 125 s to wait: idle, "[2:05]" and a gauge 110 wide; 125 s later the ready
  // look and piece, and during the bonus time its mark in place of the title.
  Events({GameEventType::ARENA_OPEN, GameEventType::ARENA_TIME});
  p.SetInfo(R"({"a_max_cnt":5,"a_cnt":0,"a_time":125})");
  EXPECT_EQ(arena.i_labelTime->text(), "[2:05]");
  EXPECT_EQ(arena.i_spriteTime->width(), 110);
  EXPECT_TRUE(arena.i_objNormal->activeSelf());
  EXPECT_FALSE(arena.i_objActive->activeSelf());
  EXPECT_FALSE(arena.IsAvailable());
  Seconds(126);
  EXPECT_TRUE(arena.i_objActive->activeSelf());
  EXPECT_TRUE(arena.i_objTimePieceArena->activeSelf());
  EXPECT_TRUE(arena.i_objFeverTime->activeSelf());
  EXPECT_FALSE(arena.i_objTitle->activeSelf());
  EXPECT_TRUE(arena.IsAvailable());
  Seconds(3);
  EXPECT_LT(arena.GetRemindTime(), 0);  // the countdown runs on below zero
  EXPECT_TRUE(arena.i_objActive->activeSelf());

  // Closed: idle look with its title, no time, not available.
  Events({});
  p.SetInfo(R"({"a_max_cnt":5,"a_cnt":0,"a_time":125})");
  EXPECT_TRUE(arena.i_objNormal->activeSelf());
  EXPECT_TRUE(arena.i_objTitle->activeSelf());
  EXPECT_EQ(arena.i_labelTime->text(), "");
  EXPECT_FALSE(arena.IsAvailable());
  EXPECT_EQ(arena.GetRemindTime(), 0);
  // Below its level only the locked look.
  CUserData::Instance().userInfoData.nLevel = 19;
  p.SetInfo("{}");
  EXPECT_TRUE(arena.i_objOff->activeSelf());
  EXPECT_FALSE(arena.i_objOn->activeSelf());
}

TEST_F(MainScreenTest, ThePvpDoorChargesTicketsAndRecoloursCountsAboveTen) {
  MainPanel& p = Main();
  auto& pvp = DoorOf<MainMenuPVP>(p);
  p.SetInfo(R"({"b_max_cnt":15,"b_current_cnt":0,"b_cool_time":300,"now":1000,"b_time":1300})");
  EXPECT_EQ(pvp.i_labelTime->text(), "[5:00]");
  EXPECT_EQ(pvp.i_spriteTime->width(), 70);
  EXPECT_FALSE(pvp.IsAvailable());
  Seconds(301);
  EXPECT_EQ(pvp.timer().count, 1);
  EXPECT_TRUE(pvp.IsAvailable());

  // 13 of 15: ten marks, the first three recoloured; a count past twenty stops at the last mark.
  for (int count : {13, 25}) {
    p.SetInfo(R"({"b_max_cnt":30,"b_cool_time":300,"b_current_cnt":)" + std::to_string(count) + "}");
    int shown = 0, second = 0;
    for (engine::GameObject* m : pvp.i_objMarks->transform().children()) {
      shown += m->activeSelf() ? 1 : 0;
      second += m->GetComponent<engine::ui::Sprite>()->spriteName() == "main_mode_namebar_a2" ? 1 : 0;
    }
    EXPECT_EQ(shown, 10) << count;
    EXPECT_EQ(second, std::min(count - 10, 10)) << count;
  }
}

int ShownMarks(engine::GameObject* row) {
  int n = 0;
  for (engine::GameObject* m : row->transform().children()) n += m->activeSelf() ? 1 : 0;
  return n;
}

TEST_F(MainScreenTest, DoorsAndSideButtonsShowTheirNamesWholeAtALegibleSize) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  testsupport::LogCapture log;
  MainPanel& p = Main();
  Seconds(0.5);
  // The doors read their names' texts, not their kinds; the side captions stay legible.
  std::vector<std::string> names;
  for (MainMenuBase* door : p.doors())
    if (auto* name = door->gameObject().transform().Find("Name"))
      names.push_back(name->gameObject().GetComponent<engine::ui::Label>()->text());
  EXPECT_NE(std::find(names.begin(), names.end(), "Guild war"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "Memories"), names.end());
  for (const std::string& n : names) EXPECT_EQ(n.find('_'), std::string::npos) << n;
  // At the strip's left end the first doors' frames start on the screen.
  for (MainMenuBase* door : {p.doors()[0], p.doors()[1]}) {
    engine::GameObject* look = door->i_objOn->activeSelf() ? door->i_objOn : door->i_objOff;
    const auto* frame = look->transform().Find("Frame")->gameObject().GetComponent<engine::ui::Sprite>();
    EXPECT_GE(frame->WorldRect().x, -360.5f) << door->gameObject().name();
  }
  engine::ui::Label* caption = nullptr;
  for (engine::ui::Label* l : p.gameObject().GetComponentsInChildren<engine::ui::Label>(true))
    if (l->gameObject().name() == "Name" && l->transform().parent()->gameObject().name() == "BonusBenefit") caption = l;
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Bonus");
  EXPECT_GE(caption->printedFontSize(), engine::ui::Label::kLegibleFontSize);
  // Nothing on the screen overflows its box or covers a neighbour's text.
  EXPECT_EQ(log.Count("ui: label overflows its box"), 0) << log.Text();
  EXPECT_EQ(log.Count("ui: labels overlap"), 0) << log.Text();
}

TEST_F(MainScreenTest, StageDoorsReadTheirEntriesAndTables) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 60;
  u.nGuildId = 9;
  Events({GameEventType::SANC_OPEN, GameEventType::ORDEAL_REGION});
  MainPanel& p = Main();

  // Sanc with every entry used: idle, no frames, not available.
  auto& sanc = DoorOf<MainMenuSanc>(p);
  p.SetInfo(R"({"s_max_cnt":5,"s_current_cnt":5})");
  EXPECT_TRUE(sanc.i_objNormal->activeSelf());
  EXPECT_FALSE(sanc.i_spriteEffect->gameObject().activeSelf());
  EXPECT_FALSE(sanc.IsAvailable());
  p.SetInfo(R"({"s_max_cnt":5,"s_current_cnt":2})");
  EXPECT_EQ(ShownMarks(sanc.i_objMarks), 3);
  EXPECT_TRUE(sanc.IsAvailable());
  EXPECT_EQ(sanc.i_spriteEffect->spriteName(), "main_mode_sanc_ani_02");
  Seconds(0.25);
  EXPECT_EQ(sanc.i_spriteEffect->spriteName(), "main_mode_sanc_ani_03");

  // Trial 3 with 1 used: two marks 50 wide at x 0 and 45.
  auto& trial = DoorOf<MainMenuTrial>(p);
  p.SetInfo(R"({"o_max_cnt":3,"o_current_cnt":1})");
  std::vector<engine::GameObject*> marks = trial.i_objMarks->transform().children();
  EXPECT_EQ(ShownMarks(trial.i_objMarks), 2);
  EXPECT_EQ(marks[0]->GetComponent<engine::ui::Sprite>()->width(), 50);
  EXPECT_FLOAT_EQ(marks[1]->transform().localPosition().x, 45);
  EXPECT_TRUE(trial.IsAvailable());
  p.SetInfo(R"({"o_max_cnt":5,"o_current_cnt":1})");
  EXPECT_EQ(marks[0]->GetComponent<engine::ui::Sprite>()->width(), 40);
  EXPECT_FLOAT_EQ(marks[1]->transform().localPosition().x, 33);

  // Infinity 6/2: four marks 28 wide in cells 22; with a wait, the time and gauge; a maximum
  // past eight takes the row of eight and shows no mark past the last one.
  auto& inf = DoorOf<MainMenuInfinity>(p);
  p.SetInfo(R"({"i_max_cnt":6,"i_current_cnt":2,"i_time":0})");
  EXPECT_EQ(ShownMarks(inf.i_objMarks), 4);
  EXPECT_EQ(inf.i_objMarks->transform().children()[0]->GetComponent<engine::ui::Sprite>()->width(), 28);
  EXPECT_FLOAT_EQ(inf.cellWidth(), 22);
  EXPECT_TRUE(inf.i_objActive->activeSelf());
  p.SetInfo(R"({"i_max_cnt":6,"i_current_cnt":2,"i_time":300})");
  EXPECT_EQ(inf.i_labelTime->text(), "[5:00]");
  EXPECT_EQ(inf.i_spriteTime->width(), 70);
  EXPECT_FALSE(inf.IsAvailable());
  p.SetInfo(R"({"i_max_cnt":12,"i_current_cnt":0,"i_time":0})");
  EXPECT_EQ(ShownMarks(inf.i_objMarks), 8);
  EXPECT_FLOAT_EQ(inf.cellWidth(), 16);

  // Guild war recruiting with a finished war's result: finished, not available.
  auto& war = DoorOf<MainMenuGuildWar>(p);
  p.SetInfo(R"({"gbattle_status":2,"gbattle_main":{"REWARD":1}})");
  EXPECT_TRUE(war.i_objState[MainMenuGuildWar::Finish]->activeSelf());
  EXPECT_TRUE(war.i_objResult[0]->activeSelf());
  EXPECT_FALSE(war.IsAvailable());
  p.SetInfo(R"({"gbattle_status":2})");
  EXPECT_TRUE(war.IsAvailable());
}

// Below level 60 the trial door keeps the looks it was built with, whatever the answer says:
// locked, its level shown and no entry marks, also while the region event runs.
TEST_F(MainScreenTest, TheTrialDoorBelowItsLevelShowsItsLockAndNoEntries) {
  CUserData::Instance().userInfoData.nLevel = 30;
  Events({GameEventType::ORDEAL_REGION});
  MainPanel& p = Main();
  auto& trial = DoorOf<MainMenuTrial>(p);
  p.SetInfo(R"({"o_max_cnt":5,"o_current_cnt":0})");
  EXPECT_TRUE(trial.i_objOff->activeSelf());
  EXPECT_FALSE(trial.i_objOn->activeSelf());
  EXPECT_EQ(ShownMarks(trial.i_objMarks), 0);
  const auto* lock = trial.i_objOff->transform().Find("Lock")->gameObject().GetComponent<engine::ui::Label>();
  EXPECT_EQ(lock->text(), "Lv.60");
  // The level stands inside the locked frame, which takes the tap, never beside it.
  EXPECT_LE(lock->width(),
            trial.i_objOff->transform().Find("Frame")->gameObject().GetComponent<engine::ui::Sprite>()->width());
  EXPECT_TRUE(trial.i_objNormal->activeSelf());
  EXPECT_FALSE(trial.IsAvailable());
  // At level 60 the same answer opens it with its five entries.
  CUserData::Instance().userInfoData.nLevel = 60;
  p.SetInfo(R"({"o_max_cnt":5,"o_current_cnt":0})");
  EXPECT_TRUE(trial.i_objOn->activeSelf());
  EXPECT_EQ(ShownMarks(trial.i_objMarks), 5);
}

TEST_F(MainScreenTest, DoorEffectsAndTheGuildWarStatusComeOnAfterTheirDelays) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 60;
  u.nGuildId = 9;
  Events({GameEventType::ORDEAL_REGION});
  MainPanel& p = Main();
  auto& trial = DoorOf<MainMenuTrial>(p);
  auto& war = DoorOf<MainMenuGuildWar>(p);
  EXPECT_FALSE(war.i_objStatus->activeSelf());  // hidden from the start
  p.SetInfo(R"({"o_max_cnt":3,"o_current_cnt":1,"gbattle_status":1,"gbattle_main":{"SYMBOL":3,"MSYMBOL":12}})");
  EXPECT_FALSE(trial.i_objEffectOn->activeSelf());
  EXPECT_FALSE(war.i_objStatus->activeSelf());
  EXPECT_TRUE(war.i_objActive->activeSelf());
  EXPECT_EQ(war.i_spriteMyRibbon->spriteName(), "guild_ribbon_3");
  EXPECT_EQ(war.i_spriteEnemyRibbon->spriteName(), "guild_ribbon_12");
  Seconds(1.1);
  EXPECT_TRUE(war.i_objStatus->activeSelf());
  EXPECT_FALSE(trial.i_objEffectOn->activeSelf());
  Seconds(0.5);
  EXPECT_TRUE(trial.i_objEffectOn->activeSelf());
  // All entries used: the effect goes off at the next delayed call.
  p.SetInfo(R"({"o_max_cnt":3,"o_current_cnt":3})");
  Seconds(1.6);
  EXPECT_FALSE(trial.i_objEffectOn->activeSelf());
  EXPECT_TRUE(trial.i_objOff->activeSelf());
  EXPECT_TRUE(war.i_objStatus->activeSelf());  // nothing hides it again
}

TEST_F(MainScreenTest, TheDefenceWarDoorBelowItsLevelShowsItsChargesIdle) {
  CUserData::Instance().userInfoData.nLevel = 40;
  CGameManager::Instance().GameData().dicZLSetting.Set("AWAR_OPEN", 1);
  Events({GameEventType::DEFENSEMODE_SEASON_OPEN});
  MainPanel& p = Main();
  auto& awar = DoorOf<MainMenuAWar>(p);
  p.SetInfo(R"({"d_max_cnt":5,"d_current_cnt":2,"d_cool_time":60,"now":1000,"d_time":1030})");
  EXPECT_EQ(ShownMarks(awar.i_objMarks), 2);
  EXPECT_TRUE(awar.i_objNormal->activeSelf());
  EXPECT_FALSE(awar.i_objActive->activeSelf());
  Seconds(2);
  EXPECT_FALSE(awar.i_objEffectOn->activeSelf());
  EXPECT_FALSE(awar.IsAvailable());
  // With no charge the wait shows on the two-hour gauge.
  p.SetInfo(R"({"d_max_cnt":5,"d_current_cnt":0,"d_cool_time":3600,"now":1000,"d_time":4600})");
  EXPECT_EQ(awar.i_labelTime->text(), "[1:00:00]");
  EXPECT_EQ(awar.i_spriteTime->width(), 70);
  EXPECT_TRUE(awar.i_spriteTime->gameObject().activeSelf());
  EXPECT_TRUE(awar.i_objOff->activeSelf());
  // The mode switched off: the time text empties and the door is not available.
  CGameManager::Instance().GameData().dicZLSetting.Set("AWAR_OPEN", 0);
  EXPECT_FALSE(awar.IsAvailable());
  EXPECT_EQ(awar.i_labelTime->text(), "");
}

TEST_F(MainScreenTest, ChampionsShowAfterAPauseAndHideWithoutAKnownHero) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 30;
  Events({GameEventType::ARENA_OPEN});
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = 501;
  row->nDesignId = 501;
  row->isSkin = true;
  CGameManager::Instance().GameData().dicHeroDesc.Set(501, row);
  MainPanel& p = Main();
  auto& arena = DoorOf<MainMenuArena>(p);
  p.SetInfo(R"({"a_cnt":1,"ac_hero":501,"ac_image":3,"ac_name":"Ria","ac_color":0})");
  EXPECT_FALSE(arena.i_objChampion->activeSelf());
  Seconds(0.3);
  ASSERT_TRUE(arena.i_objChampion->activeSelf());
  EXPECT_NE(arena.i_labelChampionName->text().find("Ria"), std::string::npos);
  EXPECT_EQ(arena.i_objCharacter->sortingOrder, 3250);
  EXPECT_EQ(arena.i_objCharacter->shortName, "501");
  EXPECT_EQ(herofigure::ChampionSkin(*row, 3), "skin3");
  EXPECT_EQ(herofigure::ChampionSkin(*row, 1), "normal");
  // With a skeleton (the sample bundles ship none for this hero) the champion plays "win"
  // once within 3 to 8 s, over its "normal" loop.
  std::string error;
  arena.i_objCharacter->SetSkeleton(
      engine::figure::SkeletonData::Parse(
          R"({"skins":["normal"],"animations":{"normal":{"duration":1.0},"win":{"duration":0.5}}})", &error),
      "normal");
  ASSERT_TRUE(error.empty()) << error;
  arena.i_objCharacter->SetAnimation(0, "normal", true);
  bool won = false;
  for (int i = 0; i < 8 * 60 + 10 && !won; ++i) {
    client_.Steps(1, 1.0 / 60.0);
    const auto* win = arena.i_objCharacter->GetCurrent(1);
    won = win && win->animation == "win";
  }
  EXPECT_TRUE(won);
  ASSERT_NE(arena.i_objCharacter->GetCurrent(0), nullptr);
  EXPECT_EQ(arena.i_objCharacter->GetCurrent(0)->animation, "normal");
  // Leaving the main screen hides the champion; coming back shows it again after its pause.
  arena.HideEffect();
  EXPECT_FALSE(arena.i_objChampion->activeSelf());
  arena.ShowEffect();
  Seconds(0.3);
  EXPECT_TRUE(arena.i_objChampion->activeSelf());
  // A champion the hero table lacks counts as none, as does id 0.
  for (const char* answer : {R"({"a_cnt":1,"ac_hero":999})", R"({"a_cnt":1,"ac_hero":0})"}) {
    p.SetInfo(answer);
    arena.i_objChampion->SetActive(true);
    Seconds(0.3);
    EXPECT_FALSE(arena.i_objChampion->activeSelf()) << answer;
  }
}

TEST_F(MainScreenTest, SpecialEventsGoInChapterOrderAndTheLongerOfTwoStays) {
  CUserData::Instance().userInfoData.nLevel = 20;
  EventInfo daily = MainScreenEvent(GameEventType::DAILY_STAGE),
            special = MainScreenEvent(GameEventType::SPECIAL_STAGE);
  daily.strValue2 = "6001";
  special.strValue2 = "5203";
  EventInfo shorter = special;
  shorter.nEDate = 2090010100;
  CUserData::Instance().userInfoData.eventList = {daily, shorter, special};
  MainPanel& p = Main();
  p.SetInfo("{}");
  const auto& events = DoorOf<MainMenuSpecial>(p).events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].strValue2, "5203");
  EXPECT_EQ(events[0].nEDate, special.nEDate);
  EXPECT_EQ(events[1].strValue2, "6001");
  // The shorter entry stays when it comes second.
  std::vector<EventInfo> list;
  maindoor::MergeStageEvent(list, special);
  maindoor::MergeStageEvent(list, shorter);
  EXPECT_EQ(list.size(), 2u);
}

// The special door previews the first stage's icon code of each running chapter, four side by
// side, each inside the door's frame (at 56 units apart the outer two stood half outside it, the
// first one off the screen's left edge).
TEST_F(MainScreenTest, TheSpecialDoorsFourPreviewsStandInsideItsFrame) {
  CUserData::Instance().userInfoData.nLevel = 20;
  const std::pair<const char*, const char*> chapters[] = {
      {"5001", "C1000"}, {"5101", "J17"}, {"5203", "P21"}, {"9001", "C500"}};
  std::vector<EventInfo> events;
  for (const auto& [chapter, icon] : chapters) {
    auto first = std::make_shared<StageInfo>();
    first->nChapterId = std::atoi(chapter);
    first->nId = first->nChapterId * 10 + 1;
    first->nStageType = StageType::SPECIAL;
    first->strIcon = icon;
    CGameManager::Instance().GameData().dicStageData.Set(first->nId, first);
    EventInfo e = MainScreenEvent(GameEventType::SPECIAL_STAGE);
    e.strValue2 = chapter;
    events.push_back(e);
  }
  CUserData::Instance().userInfoData.eventList = events;
  MainPanel& p = Main();
  p.SetInfo("{}");
  auto& special = DoorOf<MainMenuSpecial>(p);
  ASSERT_EQ(special.events().size(), 4u);
  engine::GameObject* look = special.i_objOn->activeSelf() ? special.i_objOn : special.i_objOff;
  const auto frame = look->transform().Find("Frame")->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
  int shown = 0;
  for (LobbySpecialInfo* preview : special.i_objSpecialInfo) {
    ASSERT_NE(preview, nullptr);
    if (!preview->gameObject().activeInHierarchy() || !preview->backgroundShown()) continue;
    ++shown;
    const auto r =
        preview->gameObject().transform().Find("BG")->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
    EXPECT_GE(r.x, frame.x) << preview->gameObject().name();
    EXPECT_LE(r.right(), frame.right()) << preview->gameObject().name();
  }
  EXPECT_EQ(shown, 4);
}

TEST_F(MainScreenTest, TheDefenceWarAndMemoryDoorsFollowTheirModeAndBooster) {
  CUserData::Instance().userInfoData.nLevel = 50;
  CGameManager::Instance().GameData().dicZLSetting.Set("AWAR_OPEN", 1);
  Events({GameEventType::DEFENSEMODE_SEASON_OPEN});
  MainPanel& p = Main();
  auto& awar = DoorOf<MainMenuAWar>(p);
  // A missing cool time sets no timer: the count stays.
  p.SetInfo(R"({"d_max_cnt":5,"d_current_cnt":0,"now":1000,"d_time":900,"bbtime":30})");
  EXPECT_EQ(awar.timer().remainTime, 0);
  EXPECT_FALSE(awar.IsAvailable());
  EXPECT_TRUE(DoorOf<MainMenuMemory>(p).i_objBooster->activeSelf());
  p.SetInfo(R"({"d_max_cnt":5,"d_current_cnt":0,"d_cool_time":60,"now":1000,"d_time":1030})");
  Seconds(31);
  EXPECT_EQ(awar.timer().count, 1);
  EXPECT_TRUE(awar.IsAvailable());
  EXPECT_FALSE(DoorOf<MainMenuMemory>(p).i_objBooster->activeSelf());
}

// Below level 10 the memory door wears its locked face, whose tap says at which level it opens,
// and keeps it when the lobby comes back to the main screen; from level 10 it stands open.
TEST_F(MainScreenTest, TheMemoryDoorShowsItsLevelUntilItOpens) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  CUserData::Instance().userInfoData.nLevel = 3;
  MainPanel& p = Main();
  Seconds(1);  // the lobby's opening fade
  auto& memory = DoorOf<MainMenuMemory>(p);
  p.SetInfo("{}");
  const auto lockedFace = [&] {
    engine::Transform* lock = memory.i_objOff->transform().Find("Lock");
    return !memory.i_objOn->activeSelf() && memory.i_objOff->activeInHierarchy() && lock &&
           lock->gameObject().GetComponent<engine::ui::Label>()->text() == "Lv.10";
  };
  EXPECT_TRUE(lockedFace());
  ASSERT_TRUE(client_.Tap(memory.i_objOff->transform().Find("Frame")->gameObject()));
  EXPECT_NE(ToastText().find("10"), std::string::npos) << ToastText();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
  // Away to another panel and back: the same face.
  p.HideMenuEffect();
  p.SetInfo("{}");
  EXPECT_TRUE(lockedFace());
  CUserData::Instance().userInfoData.nLevel = 10;
  p.SetInfo("{}");
  EXPECT_TRUE(memory.i_objOn->activeSelf());
  EXPECT_TRUE(memory.i_objActive->activeSelf());
  EXPECT_FALSE(memory.i_objOff->activeSelf());
}

TEST_F(MainScreenTest, SideMarksFollowTheAnswerAndThePlayer) {
  UserInfo& u = CUserData::Instance().userInfoData;
  MainPanel& p = Main();
  // Daily counts: 10 and 20 show no quest mark, 11 shows one.
  for (auto [count, mark] : {std::pair{10, false}, {20, false}, {11, true}}) {
    u.nDailyMissionClearCount = count;
    p.MarksPass();
    EXPECT_EQ(p.i_objQuest.mark->activeSelf(), mark) << count;
  }
  // "nc_reward" -1 hides the stamp button; 0 shows it without a mark.
  p.SetInfo(R"({"nc_reward":-1})");
  EXPECT_FALSE(p.i_objStampNEventReward.button->activeSelf());
  p.SetInfo(R"({"nc_reward":0})");
  EXPECT_TRUE(p.i_objStampNEventReward.button->activeSelf());
  EXPECT_FALSE(p.i_objStampNEventReward.mark->activeSelf());
  // The mentor mark shows once when the role becomes 1, never for 3.
  p.SetInfo(R"({"mentor_type":1})");
  EXPECT_TRUE(p.i_objMentor.mark->activeSelf());
  p.SetInfo(R"({"mentor_type":1})");
  EXPECT_FALSE(p.i_objMentor.mark->activeSelf());
  p.SetInfo(R"({"mentor_type":3})");
  EXPECT_FALSE(p.i_objMentor.mark->activeSelf());
  // The event shop's id picks the button's icon.
  for (auto [id, shown, icon] : {std::tuple{"1001", true, "main_icon_trade"},
                                 {"1002", true, "main_side_shop"},
                                 {"0", false, ""},
                                 {"57", true, "item_thumbnail_57"}}) {
    EventInfo shop = MainScreenEvent(GameEventType::EVENT_SHOP);
    shop.strValue2 = id;
    u.eventList = {shop};
    p.SideButtonPass();
    EXPECT_EQ(p.i_objShop.button->activeSelf(), shown) << id;
    if (shown) {
      EXPECT_EQ(p.i_spriteShopIcon->spriteName(), icon) << id;
    }
  }
}

UserQuest QuestWithId(const std::string& id) {
  UserQuest q;
  q.questInfo = std::make_shared<QuestInfo>();
  q.questInfo->strId = id;
  return q;
}

bool Bouncing(const MainPanel::SideButton& b) {
  auto* t = b.button->transform().children().front()->GetComponent<engine::ui::TweenPosition>();
  return t && t->enabled();
}

TEST_F(MainScreenTest, LevelEventBeginnerAndAnswerButtonsFollowTheirRules) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 12;
  // The level event: quest L1 held and an EVENT_QUEST running; level 12 without L10 marks it.
  u.questList = {QuestWithId("L1"), QuestWithId("L5")};
  Events({GameEventType::EVENT_QUEST});
  u.nEventBeginner = 1;
  u.dateEventBeginner = engine::DateTime::FromUnixSeconds(engine::WallClock::UtcNow() + 3600.0);
  MainPanel& p = Main();
  p.OnActive();
  p.SetInfo("{}");
  EXPECT_TRUE(p.i_objLvEventReward.button->activeSelf());
  EXPECT_TRUE(p.i_objLvEventReward.mark->activeSelf());
  EXPECT_TRUE(Bouncing(p.i_objLvEventReward));
  u.questList.push_back(QuestWithId("L10"));
  p.MarksPass();
  EXPECT_FALSE(p.i_objLvEventReward.mark->activeSelf());  // 15 and above are never looked at
  EXPECT_FALSE(Bouncing(p.i_objLvEventReward));

  // Beginner: state 1 before its time shows the button without a mark; 0 marks; 2 hides.
  EXPECT_TRUE(p.i_objBeginner.button->activeSelf());
  EXPECT_FALSE(p.i_objBeginner.mark->activeSelf());
  for (auto [state, shown, mark] : {std::tuple{0, true, true}, {2, false, false}}) {
    u.nEventBeginner = state;
    p.MarksPass();
    EXPECT_EQ(p.i_objBeginner.button->activeSelf(), shown) << state;
    EXPECT_EQ(p.i_objBeginner.mark->activeSelf(), mark) << state;
  }

  // First gem: the button and its mark until tapped; the mark then stays off.
  auto rec = std::make_shared<lobby::RecordingMainScreen>();
  LobbyHooks::Current().neighbours.mainPopups = rec;
  LobbyHooks::Current().neighbours.mainScreens->rest = rec;
  p.SetInfo(R"({"fp_reward":[1],"el_mark":1,"gem_charge_n":1})");
  EXPECT_TRUE(p.i_objFirstGem.mark->activeSelf());
  EXPECT_TRUE(Bouncing(p.i_objFirstGem));
  p.gameObject().SendMessage("OnClickFirst");
  EXPECT_TRUE(rec->Called("ShowFirstGemPopup OnClickFirstGem"));
  EXPECT_FALSE(p.i_objFirstGem.mark->activeSelf());
  EXPECT_FLOAT_EQ(p.i_objFirstGem.button->transform().children().front()->transform().localPosition().y, 0.0f);
  p.SetInfo(R"({"fp_reward":[1]})");
  EXPECT_TRUE(p.i_objFirstGem.button->activeSelf());
  EXPECT_FALSE(p.i_objFirstGem.mark->activeSelf());
  p.SetInfo(R"({"fp_reward":[]})");
  EXPECT_FALSE(p.i_objFirstGem.button->activeSelf());
  // Level rank: 1 marks, a negative value changes nothing; the tap clears the mark.
  EXPECT_TRUE(p.i_objLVRank.mark->activeSelf());
  p.SetInfo(R"({"el_mark":-1})");
  EXPECT_TRUE(p.i_objLVRank.button->activeSelf());
  EXPECT_TRUE(p.i_objLVRank.mark->activeSelf());
  p.gameObject().SendMessage("OnClickLVRank");
  EXPECT_FALSE(p.i_objLVRank.mark->activeSelf());
  EXPECT_TRUE(rec->Called("Open LevelRank"));
  // The gem charger goes off again while its offer is not ready; the watch-ad button has no ad.
  EXPECT_FALSE(p.i_objGemCharger.button->activeSelf());
  EXPECT_FALSE(p.i_objAlbaReward.button->activeSelf());
}

TEST_F(MainScreenTest, TheTutorialHidesTheSideButtonsItListsAndKeepsTheQuest) {
  MainPanel& p = Main();
  CUserData::Instance().userInfoData.isTutorial = true;
  p.OnActive();
  p.SetInfo(R"({"fp_reward":[1],"el_mark":0})");
  for (engine::GameObject* o : {&p.bonusBenefit->gameObject(), p.i_objChat.button, p.i_objNotice.button,
                                p.i_objMentor.button, p.i_objRecommendItem.button, p.i_objFirstGem.button,
                                p.i_objLVRank.button, p.i_objBeginner.button, p.i_objNewMessage})
    EXPECT_FALSE(o->activeSelf()) << o->name();
  EXPECT_TRUE(p.i_objQuest.button->activeSelf());
  CUserData::Instance().userInfoData.isTutorial = false;
  p.OnActive();
  EXPECT_TRUE(p.i_objChat.button->activeSelf());
}

TEST_F(MainScreenTest, TheGoblinMarkStaysUntilTappedAndComesBackWithANewEvent) {
  auto rec = std::make_shared<lobby::RecordingMainScreen>();
  LobbyHooks::Current().neighbours.mainScreens->rest = rec;
  EventInfo goblin = MainScreenEvent(GameEventType::GOBLIN_SHOP_OPEN);
  goblin.strValue2 = "7";
  CUserData::Instance().userInfoData.eventList = {goblin};
  MainPanel& p = Main();
  p.OnActive();
  EXPECT_TRUE(p.i_objGoblinShop.mark->activeSelf());
  p.gameObject().SendMessage("OnClickGoblinShop");
  EXPECT_FALSE(p.i_objGoblinShop.mark->activeSelf());
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("1101_goblin", 0), 0);
  EXPECT_EQ(engine::StoredSettings::Current().GetInt("goblin_1101", 0), 7);
  EXPECT_TRUE(rec->Called("Open GoblinShop"));
  p.OnActive();
  EXPECT_FALSE(p.i_objGoblinShop.mark->activeSelf());
  CUserData::Instance().userInfoData.eventList[0].strValue2 = "8";
  p.OnActive();
  EXPECT_TRUE(p.i_objGoblinShop.mark->activeSelf());
  CUserData::Instance().userInfoData.eventList.clear();
  p.OnActive();
  EXPECT_FALSE(p.i_objGoblinShop.button->activeSelf());
}

TEST_F(MainScreenTest, EventArenaButtonShowsItsBonusTime) {
  Events({GameEventType::EVENT_ARENA, GameEventType::EVENT_ARENA_TIME});
  MainPanel& p = Main();
  p.OnActive();
  engine::GameObject* b = p.i_objEventArena.button;
  ASSERT_TRUE(b->activeSelf());
  EXPECT_TRUE(b->transform().Find("Effect")->gameObject().activeSelf());
  EXPECT_FALSE(b->transform().Find("Label")->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(b->transform().children().front()->GetComponent<engine::ui::TweenPosition>()->to.x, -50.0f);
  Events({GameEventType::EVENT_ARENA});
  p.OnActive();
  EXPECT_FALSE(b->transform().Find("Effect")->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(b->transform().children().front()->GetComponent<engine::ui::TweenPosition>()->to.x, 15.0f);
  // Its tap without an open event toasts the closed key with nothing filled in.
  p.OnClickEventArena();
  EXPECT_EQ(ToastText(), "ALERT_ARENA_UNOPENED");
  Events({});
  p.OnActive();
  EXPECT_FALSE(b->activeSelf());
}

TEST_F(MainScreenTest, SideButtonTapsOpenTheirScreens) {
  auto rec = std::make_shared<lobby::RecordingMainScreen>();
  LobbyHooks::Current().neighbours.mainPopups = rec;
  LobbyHooks::Current().neighbours.mainScreens->rest = rec;
  CUserData::Instance().userInfoData.nHelperCount = 2;
  MainPanel& p = Main();
  struct Row {
    const char *tap, *call;
  } rows[] = {{"OnClickQuest", "Open MainMission ShowQuestButtons"},
              {"OnClickSMissionButton", "ShowSMissionPopup 1 ShowQuestButtons"},
              {"OnClickLesson", "ShowSMissionPopup 3 RefreshEvent"},
              {"OnClickLesson2", "ShowSMissionPopup 2 RefreshEvent"},
              {"OnClickLvEventReward", "ShowFestivalRewardPopup RefreshEvent"},
              {"OnClickEventReward", "ShowPurchaseRewardPopup RefreshEvent"},
              {"OnClickBonusBenefit", "ShowBonusBenefitPopup"},
              {"OnClickChat", "ShowChat 1 RefreshChatAlert"},
              {"OnClickRecommendItem", "ShowPackageShop 10 GetServerInfo"},
              {"OnClickFirstGem", "ShowPackageShop 1 GetServerInfo"},
              {"OnClickSuperChoiceEventReward", "Open SuperChoice GetServerInfo"},
              {"OnClickMentor", "Open Mento"},
              {"OnClickGoldBoxEventReward", "Open GoldBox"},
              {"OnClickStampNEventReward", "Open StampNEvent"},
              {"OnClickRentEventReward", "Open RentEvent"},
              {"ShowFPointsPopup", "ShowNotice MAIN_HELPER_HISTORY ConfirmFPoints"}};
  for (const Row& r : rows) {
    p.gameObject().SendMessage(r.tap, {}, true);
    EXPECT_TRUE(rec->Called(r.call)) << r.tap;
  }
  // The event shop's failure toasts; its answer hands the lists and the shop on.
  p.m_nShopId = 1001;
  p.ShowEventShop(R"({"event_shop_limit":[],"event_shop_list":[{"id":1}]})");
  EXPECT_TRUE(rec->Called("ShowEventShop 1001 SuccessConfirm"));
  p.ErrorEventShop("");
  EXPECT_EQ(ToastText(), "SERVERERROR_EVENTSHOP_UNOPENED");
  // A bad event shop answer still opens the shop, with empty lists.
  p.ShowEventShop("not json");
  EXPECT_EQ(rec->calls.back(), "ShowEventShop 1001 SuccessConfirm");
}

TEST(MentorChannel, TheLargerIdComesFirst) {
  EXPECT_EQ(MainPanel::MentorChannel(1101, 77), "110177");
  EXPECT_EQ(MainPanel::MentorChannel(77, 1101), "110177");
  EXPECT_EQ(MainPanel::MentorChannel(5, 5), "55");
}

class MainScreenServerTest : public MainScreenTest {
 protected:
  MainScreenServerTest() : MainScreenTest(true) {}
};

TEST_F(MainScreenServerTest, TheGuildChatCheckTriesFourTimesWhenTheChatServerIsDownAndKeepsTheMark) {
  CUserData::Instance().userInfoData.nGuildId = 5;
  CWWWConnect::m_currentServer.strChatURL = world_->server().BaseAddress() + "/chat/";
  MainPanel& p = Main();
  ASSERT_TRUE(RunUntil([&] { return !p.guildChatRunning(); }));
  // The sandbox's chat server answers at the first ask (an empty guild room).
  const int before = p.guildChatSends();
  EXPECT_EQ(before, 1);
  EXPECT_EQ(p.m_nGuildChatIdx, 0);
  // A guild line the player has not seen marks the chat button.
  bool posted = false;
  CWWWConnect::Instance().http().PostForm(world_->server().BaseAddress() + "/chat/set.chatting.php",
                                          {{"world", std::to_string(MemberHandler::Instance().mServerID)},
                                           {"chat_type", "guild"},
                                           {"guild_no", "5"},
                                           {"index", "-1"},
                                           {"message", "aGk="}},
                                          [&](const engine::http::Response& r) { posted = r.ok(); });
  ASSERT_TRUE(RunUntil([&] { return posted; }));
  p.gameObject().SendMessage("RefreshChatAlert", {}, true);
  ASSERT_TRUE(RunUntil([&] { return p.m_nGuildChatIdx == 1 && !p.guildChatRunning(); }));
  EXPECT_TRUE(p.i_objChat.mark->activeSelf());
  CWWWConnect::m_currentServer.strChatURL = "http://127.0.0.1:9/";
  p.SetInfo("{}");
  ASSERT_TRUE(RunUntil([&] { return !p.guildChatRunning(); }));
  EXPECT_EQ(p.guildChatSends() - before, 5);    // the refresh's one, then one and three retries
  EXPECT_TRUE(p.i_objChat.mark->activeSelf());  // the failed checks leave it as it was
}

// A level reached on the main screen (a daily mission's claim, which asks the lobby for its
// refresh) unlocks the doors of that level without leaving the screen.
TEST_F(MainScreenServerTest, ALevelReachedOnTheScreenOpensItsDoorsAtTheNextRefresh) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 19;
  MainPanel& p = Main();
  ASSERT_TRUE(RunUntil([&] { return Count("profile.main.php") >= 1; }));
  ASSERT_TRUE(AwaitAnswers());
  auto& arena = DoorOf<MainMenuArena>(p);
  ASSERT_TRUE(arena.i_objOff->activeSelf());
  const std::size_t asks = Count("profile.main.php");

  // A refresh at the same level leaves the doors' answer alone.
  CLobbyUIManager::Find()->RefreshPanel();
  ASSERT_TRUE(AwaitAnswers());
  EXPECT_EQ(Count("profile.main.php"), asks);

  u.nLevel = 20;
  CLobbyUIManager::Find()->RefreshPanel();
  ASSERT_TRUE(RunUntil([&] { return Count("profile.main.php") > asks; }));
  ASSERT_TRUE(AwaitAnswers());
  EXPECT_FALSE(arena.i_objOff->activeSelf());
  EXPECT_TRUE(arena.i_objOn->activeSelf());
}

TEST_F(MainScreenServerTest, TheMentorChatCheckMarksANewLineOnTheSharedChannel) {
  UserInfo& u = CUserData::Instance().userInfoData;
  const std::string chat = world_->server().BaseAddress() + "/chat/";
  CWWWConnect::m_currentServer.strChatURL = chat;
  MainPanel& p = Main();
  const std::string channel = MainPanel::MentorChannel(u.nUserId, 77);
  // The mentor posts a line on the channel of the two ids.
  bool posted = false;
  CWWWConnect::Instance().http().PostForm(chat + "set.chatting.php",
                                          {{"world", std::to_string(MemberHandler::Instance().mServerID)},
                                           {"chat_type", "ch"},
                                           {"ch_no", channel},
                                           {"index", "-1"},
                                           {"message", "aGk="}},
                                          [&](const engine::http::Response& r) { posted = r.ok(); });
  ASSERT_TRUE(RunUntil([&] { return posted; }));
  // A stored index without "_" counts as 0: the new line (index 1) marks the mentor button.
  engine::StoredSettings::Current().SetString("mentor_ch_index", channel);
  p.SetInfo(R"({"mentor_id":77})");
  ASSERT_TRUE(RunUntil([&] { return p.m_nMentorChatIdx == 1; }));
  EXPECT_TRUE(p.i_objMentor.mark->activeSelf());
  // Seen (index 1 stored), the next answer leaves the mark off.
  engine::StoredSettings::Current().SetString("mentor_ch_index", channel + "_1");
  const int sends = p.mentorChatSends();
  p.SetInfo(R"({"mentor_id":77})");
  ASSERT_TRUE(RunUntil([&] { return p.mentorChatSends() == sends + 1 && !p.i_objMentor.mark->activeSelf(); }));
  // The chat server down: one ask, no retry, the mark as it was.
  CWWWConnect::m_currentServer.strChatURL = "http://127.0.0.1:9/";
  p.SetInfo(R"({"mentor_id":77})");
  ASSERT_TRUE(RunUntil([&] { return p.mentorChatSends() == sends + 2; }));
  client_.Steps(120, 1.0 / 60.0);
  EXPECT_EQ(p.mentorChatSends(), sends + 2);
}

TEST(ChargeTimer, SetUpAndStepFollowTheCoolTime) {
  maindoor::ChargeTimer t{.maxCount = 5, .count = 1, .coolTime = 100};
  // A charge moment 2.5 cool times past becomes half a cool time ahead.
  t.Setup(1000, 750, 0);
  EXPECT_FLOAT_EQ(t.remainTime, 50);
  // A long pause credits every whole period at once and stops at the maximum.
  EXPECT_EQ(t.Step(1000), 0);
  EXPECT_EQ(t.count, 5);
  // No timer without a positive cool time or a charge moment.
  for (int cool : {0, -5}) {
    maindoor::ChargeTimer none{.maxCount = 5, .count = 1, .coolTime = cool};
    none.Setup(1000, 750, 0);
    EXPECT_EQ(none.remainTime, 0) << cool;
    EXPECT_EQ(none.Step(5000), 0) << cool;
    EXPECT_EQ(none.count, 1) << cool;
  }
  // Server times that make no sense set no timer either.
  for (auto [now, dest] :
       {std::pair<std::int64_t, std::int64_t>{1000, INT64_MAX}, {INT64_MAX, -INT64_MAX}, {INT64_MAX, 1}}) {
    maindoor::ChargeTimer odd{.maxCount = 5, .count = 1, .coolTime = 100};
    odd.Setup(now, dest, 0);
    EXPECT_EQ(odd.remainTime, 0) << now << " " << dest;
  }
  maindoor::ChargeTimer empty{.maxCount = 5, .count = 1, .coolTime = 100};
  empty.Setup(1000, 0, 0);
  EXPECT_EQ(empty.Step(10), 0);
}

TEST(TimeGauge, IsTruncatedAndNeverBelowTen) {
  struct Row {
    int wait, width;
  } rows[] = {{10, 137}, {600, 10}, {900, 10}, {0, 140}, {300, 70}};
  for (const Row& r : rows) EXPECT_EQ(maindoor::GaugeWidth(600, 140, r.wait), r.width) << r.wait;
  EXPECT_EQ(maindoor::TimeText(125), "[2:05]");
}

TEST_F(MainScreenTest, DoorTapsPassTheirGatesInOrder) {
  UserInfo& u = CUserData::Instance().userInfoData;
  MainPanel& p = Main();
  CLobbyUIManager& m = *CLobbyUIManager::Find();
  auto& settings = CGameManager::Instance().GameData().dicZLSetting;

  u.nLevel = 29;
  settings.Set("MAZE_OPEN", 1);
  p.OnClickMenuButton(StageType::MAZE);
  EXPECT_EQ(ToastText(), "ERROR_LEVEL");
  settings.Set("MAZE_OPEN", 0);
  u.nLevel = 40;
  p.OnClickMenuButton(StageType::MAZE);
  EXPECT_EQ(ToastText(), "ERROR_NOT_READY");
  p.OnClickMenuButton(StageType::TRIAL);
  EXPECT_EQ(ToastText(), "ALERT_NEW_MODE");
  EXPECT_FALSE(m.IsPanelSwitch());

  // A closed arena names its opening hour on the device's clock: 3 UTC on a UTC+9 device.
  const char* tz = std::getenv("TZ");
  const std::string oldTz = tz ? tz : "";
  ::setenv("TZ", "UTC-9", 1);
  ::tzset();
  settings.Set("ARENA_OPEN_TIME", 3);
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nALERT_ARENA_UNOPENED,opens at {0}\n");
  engine::ui::Localization::SetLocale("EN_US");
  CUserData::Instance().userInfoData.eventList.clear();
  p.OnClickMenuButton(StageType::ARENA);
  EXPECT_EQ(ToastText(), "opens at 12:00");
  if (tz) ::setenv("TZ", oldTz.c_str(), 1);
  else ::unsetenv("TZ");
  ::tzset();

  // Stage types outside the table do nothing at all.
  for (StageType t : {StageType::BONUS, StageType::DAILY, StageType::PVP_REPLAY, StageType::FMATCH, StageType::LOST,
                      StageType::EVENT, StageType::RAID}) {
    p.OnClickMenuButton(t);
    EXPECT_FALSE(m.IsPanelSwitch()) << EnumName(t);
  }
  // The guild war door opens the guild screen with no gate, even at level 1.
  u.nLevel = 1;
  p.OnClickMenuButton(StageType::GUILD_WAR);
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::GUILD);
}

// The open sub-menu takes the taps between its buttons: a tap there opens no door behind it.
TEST_F(MainScreenTest, ATapBetweenTheSubMenusButtonsOpensNoDoorBehindIt) {
  Main().SetInfo("{}");
  Seconds(1);  // the lobby's opening fade
  CLobbyUIManager& m = *CLobbyUIManager::Find();
  const engine::GameObject* door = engine::GameObject::Find("DoorGUILD_WAR");
  ASSERT_NE(door, nullptr);
  // Inside the menu's frame above its Friends button, where the guild war door stands.
  const engine::Vec3 bottom = Header().bottomWidget()->transform().position();
  const engine::Vec2 gap{bottom.x + 60, bottom.y + 396};
  const engine::ui::UICamera::Hit behind = engine::ui::UICamera::Raycast(gap);
  ASSERT_TRUE(behind.widget && behind.widget->transform().IsChildOf(door->transform()))
      << "under the gap: " << (behind.widget ? behind.widget->gameObject().name() : "nothing");
  ASSERT_TRUE(client_.Tap("SubMenu"));
  client_.driver().Click(gap);
  client_.Frames(2);
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::MAIN);
  // The door itself still opens once the menu is closed.
  ASSERT_TRUE(client_.Tap("SubMenu"));
  client_.driver().Click(gap);
  client_.Frames(2);
  Settle();
  EXPECT_EQ(m.CurrentManu(), LobbyMenu::GUILD);
}

TEST_F(MainScreenTest, TheStripSpringsBackPastItsEndsAndUpdatesTheThumbnails) {
  CUserData::Instance().userInfoData.nLevel = 30;
  MainPanel& p = Main();
  p.SetInfo(R"({"m_status":1})");
  Seconds(1);
  // The player drags the strip 100 past its left end from the first door: it follows the
  // finger, then springs back.
  ASSERT_FLOAT_EQ(p.StripX(), MainPanel::kStripLeft);
  client_.driver().Drag({-280, 90}, {-180, 90}, 4);
  client_.Steps(1, 1.0 / 60.0);
  EXPECT_GT(p.StripX(), MainPanel::kStripLeft + 50);
  EXPECT_TRUE(p.Springing());
  Seconds(3);
  EXPECT_FLOAT_EQ(p.StripX(), MainPanel::kStripLeft);
  // While the entrance plays the strip takes no drag.
  p.OnActive();
  EXPECT_FALSE(p.stripView()->enabled());
  client_.driver().Drag({-280, 90}, {-180, 90}, 4);
  client_.Steps(1, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(p.StripX(), MainPanel::kStripLeft);
  Seconds(1);
  EXPECT_TRUE(p.stripView()->enabled());
  p.SetStripX(500);
  p.OnDragFinished();
  Seconds(3);
  EXPECT_FLOAT_EQ(p.StripX(), MainPanel::kStripLeft);
  p.SetStripX(-500);
  p.OnDragFinished();
  Seconds(3);
  EXPECT_FLOAT_EQ(p.StripX(), MainPanel::kStripRight);
  // A drag ending inside springs nowhere and updates the thumbnails at once: slot 6 (the maze,
  // ready) is in view below -100 only.
  p.SetStripX(-300);
  p.OnDragFinished();
  EXPECT_FALSE(p.Springing());
  EXPECT_TRUE(p.ThumbnailShown(StageType::MAZE));
  p.SetStripX(0);
  p.OnDragFinished();
  Seconds(0.5);  // its closing tween has played
  EXPECT_FALSE(p.ThumbnailShown(StageType::MAZE));
}

TEST_F(MainScreenTest, ShowModeSpinTurnsTheStripToTheModeAfterAPause) {
  MainPanel& p = Main();
  for (auto [menu, x] : {std::pair{LobbyMenu::MAZE_INFO, 150.0f},
                         {LobbyMenu::SANC_INFO, -400.0f},
                         {LobbyMenu::AWAR_INFO, 400.0f},
                         {LobbyMenu::OPTION, 0.0f}}) {
    const float before = p.StripX();
    p.gameObject().SendMessage("ShowModeSpin", engine::Value(static_cast<int>(menu)), true);
    Seconds(0.2);
    EXPECT_FLOAT_EQ(p.StripX(), before) << static_cast<int>(menu);
    Seconds(3);
    EXPECT_FLOAT_EQ(p.StripX(), x) << static_cast<int>(menu);
  }
  // The tutorial's pointer at a door spins to its mode; stage types without one do nothing.
  p.OnClickMenuButtonTemp(StageType::INFINITY_);
  Seconds(3);
  EXPECT_FLOAT_EQ(p.StripX(), -150.0f);
  p.OnClickMenuButtonTemp(StageType::SANC);
  Seconds(3);
  EXPECT_FLOAT_EQ(p.StripX(), -150.0f);
  // Back from the tutorial the screen is activated without its entrance: the strip stays free.
  p.gameObject().SendMessage("ShowTopWidget", {}, true);
  EXPECT_TRUE(p.stripView()->enabled());
}

TEST_F(MainScreenTest, AnswerKeysFillTheFieldsAndMissingOnesReadZero) {
  MainPanel& p = Main();
  p.SetInfo(
      R"({"gb_reward":4,"nc_reward":-1,"popup":"OFFER","ep_mark":1,"fp_reward":[1],"sc_name":"Ria","mentor_id":77})");
  EXPECT_EQ(p.m_nGoldBoxEventCount, 4);
  EXPECT_EQ(p.m_nStampNEventCount, -1);
  EXPECT_EQ(p.m_strRecommendItem, "OFFER");
  EXPECT_TRUE(p.bonusBenefitMark);
  EXPECT_TRUE(p.bonusBenefit->appealObject.Get()->activeSelf());
  // The core's attention markers read the last answer's "ep_mark".
  ASSERT_TRUE(MainScreenHooks::FindMainScreen().has_value());
  EXPECT_EQ(MainScreenHooks::FindMainScreen()->epMark, 1);
  p.SetBonusBenefitMark(false);
  EXPECT_FALSE(p.bonusBenefit->appealObject.Get()->activeSelf());
  EXPECT_EQ(MainScreenHooks::FindMainScreen()->epMark, 1);
  EXPECT_TRUE(p.m_isFirstGem);
  EXPECT_EQ(p.m_nSancChampionHero, 0);
  EXPECT_NE(p.m_strSancChampionName.find("Ria"), std::string::npos);
  EXPECT_EQ(CUserData::Instance().userInfoData.nMentorId, 77);
  p.SetInfo(R"({"gb_reward":1e300,"nc_reward":99999999999})");
  EXPECT_EQ(p.m_nGoldBoxEventCount, 2147483647);
  EXPECT_EQ(p.m_nStampNEventCount, 2147483647);
  p.SetInfo(R"({"gb_reward":"x","fp_reward":{}})");
  EXPECT_EQ(p.m_nGoldBoxEventCount, 0);
  EXPECT_FALSE(p.m_isFirstGem);
  EXPECT_NE(p.m_strSancChampionName.find("Ria"), std::string::npos);
  // An answer that is not an object keeps the last one.
  p.SetInfo("[]");
  EXPECT_EQ(p.infoJson, R"({"gb_reward":"x","fp_reward":{}})");
}

TEST_F(MainScreenTest, TheBackKeyAsksToLeaveTheGameOutsideTheTutorialAndTheLock) {
  Main();
  const auto pressBack = [&] {
    client_.driver().BackKey();
    client_.Steps(2, 1.0 / 60.0);
    return ErrorPopupUI::IsVisible();
  };
  CUserData::Instance().userInfoData.isTutorial = true;
  EXPECT_FALSE(pressBack());
  CUserData::Instance().userInfoData.isTutorial = false;
  CGameManager::Instance().SetIsBackButtonLock(true);
  EXPECT_FALSE(pressBack());
  CGameManager::Instance().SetIsBackButtonLock(false);
  // A popup over the lobby has its input: the key is the popup's.
  PopupUI::Instance().Show("T", "x", 1);
  EXPECT_FALSE(pressBack());
  PopupUI::Instance().Hide();
  client_.Steps(30, 1.0 / 60.0);
  ASSERT_TRUE(pressBack());
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), "ANDROID_GAME_EXIT");
}

}  // namespace

namespace {

TEST_F(MainScreenTest, LeavingForAnotherMenuHidesTheMainScreenAndComingBackShowsItsStrip) {
  MainPanel& p = Main();
  // The first entry since the lobby opened plays the opening effect and shows the events.
  EXPECT_TRUE(p.openEffect()->activeSelf());
  EXPECT_TRUE(CUserData::Instance().userInfoData.isShowEvent);
  CLobbyUIManager& lobby = *CLobbyUIManager::Find();
  lobby.ShowPanel(LobbyMenu::OPTION);
  Settle();
  EXPECT_FALSE(p.gameObject().activeSelf());  // its doors no longer show under the options
  lobby.ShowPanel(LobbyMenu::MAIN);
  Settle();
  ASSERT_TRUE(p.gameObject().activeSelf());
  Seconds(1.0);  // the entrance has played out
  EXPECT_FALSE(p.openEffect()->activeSelf());
  const engine::Transform* content = p.gameObject().transform().Find("Content");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->localPosition().x, 0.0f);
  EXPECT_EQ(content->localPosition().y, 0.0f);
}

}  // namespace
