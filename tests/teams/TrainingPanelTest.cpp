// The training menu: the slots and placeholders drawn from the room list, which tiles are
// buyable or locked, the countdown on real time with the booster, the tap (buy, collect or
// open the room), and, against the sandbox, the commands the menu sends.
#include <algorithm>
#include <mutex>
#include <nlohmann/json.hpp>

#include "State.h"
#include "TrainingFixture.h"
#include "WorldCommands.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/time/DateTime.h"
#include "engine/time/WallClock.h"

using engine::GameObject;

namespace trainingtest {
namespace {

void Prices() {
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (int n = 2; n <= 8; ++n) {
    auto p = std::make_shared<ItemPriceInfo>();
    p->strId = "TRAINING_UNLOCK_" + std::to_string(n);
    p->strPrice = "G" + std::to_string(n * 100);
    prices.Set(p->strId, p);
  }
}

void Booster(int type, double seconds) {
  auto b = std::make_shared<TrainingBooster>();
  b->nBoosterType = type;
  b->nStartTime = CUtils::GetServerTime();
  b->nEndTime = engine::DateTime::FromUnixSeconds(CUtils::GetServerTime().UnixSeconds() + seconds);
  CUserData::Instance().userInfoData.trainingBooster = b;
}

class TrainingMenu : public TrainingTest {
 protected:
  TrainingPanel& Draw(std::vector<TrainingRoom> rooms) {
    Prices();
    TrainingPanel& p = Open();
    CUserData::Instance().userInfoData.trainingList = std::move(rooms);
    p.SetTrainingRoom("");
    return p;
  }
};

TEST_F(TrainingMenu, TwoOwnedRoomsLeavePlaceholdersAndOnlyTheNextRoomShowsItsPrice) {
  TrainingPanel& p = Draw({Room(1, 2), Room(2, 1), Room(100, 1)});
  for (int i = 2; i < 8; ++i) {
    EXPECT_EQ(p.Slot(i)->nRoomId, i + 1) << i;
    EXPECT_EQ(p.Slot(i)->nRoomLv, 0) << i;
    EXPECT_EQ(p.Slot(i)->nIndex, i) << i;
    EXPECT_EQ(p.Tile(i)->i_objGet->activeSelf(), i == 2) << i;
    EXPECT_EQ(p.Tile(i)->i_objLock->activeSelf(), i != 2) << i;
  }
  EXPECT_EQ(p.Tile(2)->i_labelGetGems->text(), "x 300");
  EXPECT_EQ(p.Slot(8)->nRoomId, 100);
  // Owned rooms are the player model's own records.
  EXPECT_EQ(p.Slot(0), &CUserData::Instance().userInfoData.trainingList[0]);
  EXPECT_EQ(p.Slot(8), &CUserData::Instance().userInfoData.trainingList[2]);
  EXPECT_TRUE(p.Tile(0)->i_objBlank->activeSelf());
  EXPECT_TRUE(p.CheckMaxLevelRoom(2));
  EXPECT_FALSE(p.CheckMaxLevelRoom(3));
}

TEST_F(TrainingMenu, AListOfFewerThanTwoRoomsDrawsPlaceholdersWithAWarning) {
  testsupport::LogCapture log;
  for (std::vector<TrainingRoom> rooms : {std::vector<TrainingRoom>{}, std::vector<TrainingRoom>{Room(1, 1)}}) {
    TrainingPanel& p = Draw(rooms);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(p.Slot(i)->nRoomLv, 0) << i;
    EXPECT_EQ(p.Slot(8)->nRoomId, 100);
    // The first slot has no slot before it and counts it as owned: it can be bought.
    EXPECT_TRUE(p.Tile(0)->i_objGet->activeSelf());
    EXPECT_TRUE(p.Tile(1)->i_objLock->activeSelf());
  }
  EXPECT_TRUE(log.Has("room list of 0 rooms"));
  EXPECT_TRUE(log.Has("room list of 1 rooms"));
}

TEST_F(TrainingMenu, TheSpecialRoomIsLockedBelowLevel13) {
  for (int level : {12, 13}) {
    CUserData::Instance().userInfoData.nLevel = level;
    TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
    EXPECT_EQ(p.Tile(8)->i_objLock->activeSelf(), level < 13) << level;
    EXPECT_EQ(p.Tile(8)->i_objBlank->activeSelf(), level >= 13) << level;
  }
}

TEST_F(TrainingMenu, ABoosterOfTwoHalvesTheCountdownAndItsEndSlowsTheRoomAtOnce) {
  TrainingPanel& p = Draw({Room(1, 1, 1, 60.0f, 120), Room(2, 1, 1, 60.0f, 120), Room(100, 1)});
  Booster(2, 3600);
  p.SetTrainingRoom("");
  Seconds(10);
  EXPECT_NEAR(p.Slot(0)->fRemindTime, 40.0f, 0.5f);
  // The booster is gone: the next steps count at one.
  CUserData::Instance().userInfoData.trainingBooster.reset();
  Seconds(10);
  EXPECT_NEAR(p.Slot(0)->fRemindTime, 30.0f, 0.5f);
  Booster(2, 3600);
  Seconds(16);
  EXPECT_EQ(p.Slot(0)->fRemindTime, 0.0f);
  EXPECT_EQ(p.Tile(0)->i_labelTime->text(), "0:00");
  EXPECT_TRUE(p.Tile(0)->i_objEffectComplete->activeSelf());
  EXPECT_FALSE(p.Tile(0)->i_objEffectEXP->activeSelf());
}

TEST_F(TrainingMenu, TheBoosterStripShowsTheMultiplierOrThePlusMark) {
  TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
  EXPECT_TRUE(p.i_spriteBoosterPlus->gameObject().activeSelf());
  EXPECT_FALSE(p.i_labelBoosterMultiply->gameObject().activeSelf());
  EXPECT_EQ(p.i_spriteBG->spriteName(), "training_bg");
  Booster(3, 2.5);
  p.SetTrainingRoom("");
  EXPECT_EQ(p.i_labelBoosterMultiply->text(), "x3");
  EXPECT_EQ(p.i_spriteBG->spriteName(), "training_bg02");
  EXPECT_FALSE(p.i_spriteBoosterPlus->gameObject().activeSelf());
}

TEST_F(TrainingMenu, TheBoostersTimeLeftCountsDownOnTheMenuAndItsEndBringsBackThePlusMark) {
  // The device clock set moves on with the frames, and the booster's end with it.
  engine::WallClock::SetDeviceTime(1'800'000'000.0);
  TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
  Booster(3, 90.5);
  p.SetTrainingRoom("");
  const std::string first = p.i_labelBoosterStatus->text();
  EXPECT_EQ(first, CTimerManager::GetShortTimeString(90));
  Seconds(30);
  // The label is counted once a second of real time, each wait starting on the frame the last
  // one ended: it shows the time left, or the second before when its update of this second is
  // still a frame or so away.
  const int left = CUtils::GetTrainingBoosterLeftTime();
  const std::string shown = p.i_labelBoosterStatus->text();
  EXPECT_TRUE(shown == CTimerManager::GetShortTimeString(left) || shown == CTimerManager::GetShortTimeString(left + 1))
      << shown << " with " << left << " s left";
  EXPECT_NE(p.i_labelBoosterStatus->text(), first);
  // The last second, then the second past the end.
  Seconds(59);
  EXPECT_TRUE(p.i_labelBoosterStatus->gameObject().activeSelf());
  EXPECT_EQ(p.i_spriteBG->spriteName(), "training_bg02");
  Seconds(3);
  EXPECT_FALSE(p.i_labelBoosterStatus->gameObject().activeSelf());
  EXPECT_FALSE(p.i_labelBoosterMultiply->gameObject().activeSelf());
  EXPECT_TRUE(p.i_spriteBoosterPlus->gameObject().activeSelf());
  EXPECT_EQ(p.i_spriteBG->spriteName(), "training_bg");
}

TEST_F(TrainingMenu, TheRoomRoutesOpenTheInformationOfABusyOrAnIdleRoom) {
  const struct {
    const char* route;
    int slot;
  } cases[] = {{"room:busy", 1}, {"room:idle", 0}};
  for (const auto& c : cases) {
    TrainingPanel& p = Draw({Room(1, 1), Room(2, 1, 1, 60.0f, 120), Room(100, 1)});
    p.CloseInnerPopup();
    ASSERT_EQ(p.infoSlot(), -1);
    LobbyHooks::Current().routes.at(c.route)(CLobbyUIManager::Find()->gameObject());
    ASSERT_TRUE(client_.FramesUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 600));
    p.SetTrainingRoom("");
    EXPECT_EQ(p.infoSlot(), c.slot) << c.route;
    p.CloseInnerPopup();
  }
}

TEST_F(TrainingMenu, AnAnswerWithAccountDataKeepsTheTilesOnThePlayersRooms) {
  // Every answer with account data replaces the player model's room list: the tiles, the
  // room information and their countdowns go on with the new records (they used to keep
  // pointers into the old list, and wrote the time left through them).
  TrainingPanel& p = Draw({Room(1, 1, 1, 60.0f, 120), Room(2, 1), Room(100, 1)});
  p.OnClickTrainingRoom(0);
  Seconds(1);
  ASSERT_TRUE(CUserData::Instance().LoadUserData(nlohmann::json::object(), {{"backupData", "1_0_0"}}));
  auto& list = CUserData::Instance().userInfoData.trainingList;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(p.Slot(0), &list[0]);
  EXPECT_EQ(p.Slot(8), &list[2]);
  EXPECT_EQ(p.Tile(0)->record(), &list[0]);
  const float before = list[0].fRemindTime;
  Seconds(2);
  EXPECT_NEAR(list[0].fRemindTime, before - 2.0f, 0.3f);
  EXPECT_EQ(p.roomInfo()->i_labelTime->text(), p.Tile(0)->i_labelTime->text());
  // A list that no longer holds a room shows its slot as a placeholder.
  ASSERT_TRUE(CUserData::Instance().LoadUserData(
      nlohmann::json::object(), {{"trainingList", nlohmann::json::array({{{"ROOM_NO", 1}, {"ROOM_LV", 1}},
                                                                         {{"ROOM_NO", 100}, {"ROOM_LV", 1}}})}}));
  EXPECT_EQ(p.Slot(1)->nRoomLv, 0);
  EXPECT_EQ(p.Slot(1)->nRoomId, 2);
  Seconds(1);
}

TEST_F(TrainingMenu, TapsOpenTheRightThing) {
  TrainingPanel& p = Draw({Room(1, 1, 1, 500.0f, 600), Room(2, 1), Room(100, 1)});
  p.OnClickTrainingRoom(0);  // busy with time left
  EXPECT_EQ(p.infoSlot(), 0);
  EXPECT_FALSE(p.infoSpecial());
  p.CloseInnerPopup();
  p.OnClickTrainingRoom(8);  // the idle special room
  EXPECT_EQ(p.infoSlot(), 8);
  EXPECT_TRUE(p.infoSpecial());
  p.CloseInnerPopup();
  EXPECT_EQ(p.infoSlot(), -1);
}

TEST_F(TrainingMenu, AFinishedRoomOfNoCollectableKindSendsNothing) {
  testsupport::LogCapture log;
  TrainingPanel& p = Draw({Room(1, 1, 1, 0.0f, 600, TrainingType::EXP), Room(100, 1)});
  p.OnClickTrainingRoom(0);
  EXPECT_TRUE(log.Has("has no collect command"));
  EXPECT_EQ(p.infoSlot(), -1);
  EXPECT_EQ(p.prevTrainingType(), TrainingType::NONE);
}

// Against the sandbox: the list the menu asks for, the completion refresh, the collect.
class TrainingMenuServed : public TrainingTest {
 protected:
  TrainingMenuServed() : TrainingTest(true) {
    world_->server().AddCommand("training.get.rooms.php", [this](sandbox::CommandContext& c) {
      const std::int64_t now = c.state.clock.Now();
      nlohmann::json list = nlohmann::json::array();
      for (const nlohmann::json& r : rooms_) {
        nlohmann::json row = r;
        const std::int64_t left = r.value("LEFT", 0), length = r.value("LENGTH", 0);
        row["TRAINING_STIME"] = now - (length - left);
        row["TRAINING_ETIME"] = now + left;
        row.erase("LEFT");
        row.erase("LENGTH");
        list.push_back(row);
      }
      return nlohmann::json{{"result", 1}, {"user_data", {{"trainingList", list}}}};
    });
  }
  int Arrivals(const std::string& path, const std::string& query = "") {
    const auto all = world_->server().WorldArrivals();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const sandbox::WorldArrival& a) {
      return a.path == path && a.query.find(query) != std::string::npos;
    }));
  }
  std::vector<nlohmann::json> rooms_;
};

TEST_F(TrainingMenuServed, OnlyAStatusOneRoomReachingZeroOnScreenRefreshesTheLobby) {
  rooms_ = {
      {{"ROOM_NO", 1}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 1}, {"TRAINING_TYPE", "exp_1"}, {"LEFT", 2}, {"LENGTH", 60}},
      {{"ROOM_NO", 2}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 2}, {"TRAINING_TYPE", "exp_1"}, {"LEFT", 2}, {"LENGTH", 60}},
      {{"ROOM_NO", 3}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 1}, {"TRAINING_TYPE", "exp_1"}, {"LEFT", 0}, {"LENGTH", 60}},
      {{"ROOM_NO", 100}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}},
  };
  TrainingPanel& p = Open();
  ASSERT_TRUE(RunUntil([&] { return p.Slot(0)->nRoomLv == 1; }));
  const int before = Arrivals("profile.check.alarm.php");
  ASSERT_TRUE(RunUntil([&] { return p.Slot(0)->fRemindTime <= 0.0f && p.Slot(1)->fRemindTime <= 0.0f; }, 6.0));
  ASSERT_TRUE(RunUntil([&] { return Arrivals("profile.check.alarm.php") > before; }));
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.5);
  EXPECT_EQ(Arrivals("profile.check.alarm.php"), before + 1);
}

TEST_F(TrainingMenuServed, CollectingSendsTheKindsCommandAndLeaderUsesTheSkillCommand) {
  rooms_ = {
      {{"ROOM_NO", 1},
       {"ROOM_LV", 1},
       {"TRAINING_STATUS", 1},
       {"TRAINING_TYPE", "leader"},
       {"LEFT", 0},
       {"LENGTH", 60}},
      {{"ROOM_NO", 100}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}},
  };
  TrainingPanel& p = Open();
  ASSERT_TRUE(RunUntil([&] { return p.Slot(0)->nRoomLv == 1; }));
  p.OnClickTrainingRoom(0);
  EXPECT_EQ(p.prevTrainingType(), TrainingType::LEADER);
  ASSERT_TRUE(RunUntil([&] { return Arrivals("training.success.skill.php", "room_no=1") == 1; }));
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

// A busy room of 1,800 s left of 3,600, whose finish the server agrees to; each finish is
// asked of a fresh room, since an agreed finish collects the room at once.
class TrainingFinish : public TrainingMenuServed {
 protected:
  TrainingPanel& OpenBusyRoom() {
    rooms_ = {
        {{"ROOM_NO", 1},
         {"ROOM_LV", 1},
         {"TRAINING_STATUS", 1},
         {"TRAINING_TYPE", "exp_1"},
         {"LEFT", 1800},
         {"LENGTH", 3600}},
        {{"ROOM_NO", 100}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}},
    };
    world_->server().AddCommand("training.modify.room.php", [](sandbox::CommandContext&) {
      return nlohmann::json{{"result", 1}};
    });
    TrainingPanel& p = Open();
    EXPECT_TRUE(RunUntil([&] { return p.Slot(0)->nRoomLv == 1; }));
    CUserData::Instance().userInfoData.itemList.Set("P13", 5);
    CUserData::Instance().userInfoData.nGems = 100;
    return p;
  }
};

TEST_F(TrainingFinish, TheRoomInformationPricesAFinishByTicketsAndGems) {
  TrainingPanel& p = OpenBusyRoom();
  p.OnClickTrainingRoom(0);
  TrainingRoomInfo& info = *p.roomInfo();
  ASSERT_TRUE(info.gameObject().activeSelf());
  EXPECT_EQ(info.i_labelQuickGems->text(), "x 3");
  EXPECT_EQ(info.i_labelQuickItems->text(), "x 1");
  EXPECT_TRUE(info.i_objButtonAd->activeSelf());  // the device loaded its video when the ads manager was made
  info.OnClickQuickItem();
  ASSERT_TRUE(RunUntil([&] {
    return Arrivals("training.modify.room.php", "room_no=1&modify_type=success&gems=0&ticket=1&is_promotion=0") == 1;
  }));
}

// The video finish is offered from an hour left down, not before; the cancel asks first, with
// a choice of two.
TEST_F(TrainingFinish, TheVideoFinishIsOfferedFromAnHourLeftAndTheCancelAsks) {
  TrainingPanel& p = OpenBusyRoom();
  for (const auto& [left, offered] : {std::pair{3601.0f, false}, std::pair{3600.0f, true}}) {
    p.Slot(0)->fRemindTime = left;
    p.OnClickTrainingRoom(0);
    TrainingRoomInfo& info = *p.roomInfo();
    ASSERT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(info.i_objButtonAd->activeSelf(), offered) << left;
    info.gameObject().SetActive(false);
  }
  p.OnClickTrainingRoom(0);
  p.roomInfo()->OnClickCancel();
  EXPECT_TRUE(PopupUI::Instance().TwoButtonRowShown());
  EXPECT_EQ(PopupUI::Instance().okFunction(), "ProcessCancel");
  PopupUI::Instance().Hide();
}

TEST_F(TrainingFinish, AWatchedVideoFinishesTheRoomForFree) {
  TrainingPanel& p = OpenBusyRoom();
  p.OnClickTrainingRoom(0);
  TrainingRoomInfo& info = *p.roomInfo();
  ASSERT_TRUE(info.gameObject().activeSelf());
  info.ProcessQuickAd();  // the video's end
  ASSERT_TRUE(RunUntil([&] {
    return Arrivals("training.modify.room.php", "room_no=1&modify_type=success&gems=0&ticket=0&is_promotion=1") == 1;
  }));
}

TEST_F(TrainingFinish, AGemFinishSendsThePriceOfTheMomentOfTheOk) {
  // The gem finish asked at 1,800 s left and agreed when the room has 600 s left.
  TrainingPanel& p = OpenBusyRoom();
  p.OnClickTrainingRoom(0);
  TrainingRoomInfo& info = *p.roomInfo();
  ASSERT_TRUE(info.gameObject().activeSelf());
  p.Slot(0)->fRemindTime = 600.0f;
  info.ProcessQuickGem();
  const int gems = CUtils::GetTimerGems(600, 3600);
  ASSERT_TRUE(RunUntil([&] {
    return Arrivals("training.modify.room.php", "gems=" + std::to_string(gems) + "&ticket=0&is_promotion=0") == 1;
  }));
}

TEST_F(TrainingMenu, TheIdleRoomShowsItsUpgradeOrTheCompletionMarkAndTheKindButtonsGate) {
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  auto up = std::make_shared<ItemPriceInfo>();
  up->strPrice = "G50";
  up->nCount = 3600;
  prices.Set("TRAINING_UPGRADE_4", up);
  TrainingPanel& p = Draw({Room(1, 3), Room(2, 5), Room(100, 1)});
  TrainingRoomInfo& info = *p.roomInfo();
  p.OnClickTrainingRoom(0);
  EXPECT_TRUE(info.i_objUpgradeButton->activeSelf());
  EXPECT_EQ(info.i_spriteUpgradeIcon->spriteName(), "gem");
  EXPECT_EQ(info.i_labelUpgradeCoins->text(), "50");
  EXPECT_TRUE(info.i_objButtons->activeSelf());
  EXPECT_FALSE(info.i_objSpecialButtons->activeSelf());
  p.OnClickTrainingRoom(1);  // level 5 with the highest level 5
  EXPECT_FALSE(info.i_objUpgradeButton->activeSelf());
  EXPECT_TRUE(info.i_objCompleteButton->activeSelf());
  // A kind the user level allows opens the set-up panel; one it does not stays.
  CUserData::Instance().userInfoData.nLevel = 10;
  info.OnClickKind(TrainingType::EVOLUTION);  // level 14
  EXPECT_TRUE(p.setPanelCalls().empty());
  info.OnClickKind(TrainingType::MAX_EXP);  // a room above level 5 only
  EXPECT_TRUE(p.setPanelCalls().empty());
  info.OnClickKind(TrainingType::FUSION);
  ASSERT_EQ(p.setPanelCalls().size(), 1u);
  EXPECT_EQ(p.setPanelCalls()[0], "1 4");
  EXPECT_FALSE(info.gameObject().activeSelf());
  // The back key closes the set-up panel first.
  EXPECT_TRUE(p.CloseInnerPopup());
  EXPECT_FALSE(p.i_objTrainingSetPanel->activeSelf());
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(TrainingMenuServed, WorldNoticesOfALimitBreakAndAnEvolutionAndNoneForANameHoldingTheSeparator) {
  rooms_ = {{{"ROOM_NO", 1}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}},
            {{"ROOM_NO", 100}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}}};
  TrainingPanel& p = Open();
  ASSERT_TRUE(RunUntil([&] { return p.Slot(0)->nRoomLv == 1; }));
  HeroInfo hero;
  hero.nHeroId = 429;
  hero.nRarity = 5;
  hero.nMaxEvolutionRarirty = 6;
  const struct {
    const char* name;
    TrainingType kind;
    int skins;
    int rarity;
    bool sent;
  } cases[] = {
      {"Warden", TrainingType::LIMIT_BREAK, 2, 5, true},    {"Warden", TrainingType::LIMIT_BREAK, 0, 5, false},
      {"Warden", TrainingType::EVOLUTION, 0, 5, false},     {"Warden", TrainingType::EVOLUTION, 0, 6, true},
      {"Ward@@en", TrainingType::LIMIT_BREAK, 2, 5, false}, {"Warden", TrainingType::SKILL, 2, 6, false},
  };
  int expected = 0;
  for (const auto& c : cases) {
    CUserData::Instance().userInfoData.strName = c.name;
    hero.nSkinCount = c.skins;
    hero.nRarity = c.rarity;
    p.SendAllMessage(hero, c.kind);
    if (c.sent) ++expected;
  }
  ASSERT_TRUE(RunUntil([&] { return Arrivals("notice.set.message.php") == expected; }));
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.3);
  EXPECT_EQ(Arrivals("notice.set.message.php"), expected);
  EXPECT_EQ(Arrivals("notice.set.message.php", "message=Warden%40%40429%40%405%40%402&type=7") +
                Arrivals("notice.set.message.php", "message=Warden@@429@@5@@2&type=7"),
            1);
  EXPECT_EQ(Arrivals("notice.set.message.php", "&type=8"), 1);
}

}  // namespace
}  // namespace trainingtest

#include "core/ui/AlertUI.h"
#include "heroes/card/HeroDetailUI.h"
#include "teams/TeamsSetup.h"
#include "teams/training/EffectPopupUI.h"
#include "teams/training/TrainingNeighbours.h"

namespace trainingtest {
namespace {

// The collect answer handed over: the hero as taken before the command and as the answer left
// it go to the result popup, with the bonus only for the kinds that have one.
class TrainingHandOver : public TrainingMenu {
 protected:
  MyHeroInfo& Owned(int id) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 429;
    row->nMaxLevel = 60;
    CGameManager::Instance().GameData().dicHeroDesc.Set(429, row);
    MyHeroInfo h;
    h.nId = id;
    h.nHeroId = 429;
    h.nActiveSkillLevel = 4;
    h.isTraining = true;
    return CUserData::Instance().userInfoData.heroList.Set(id, h);
  }
  TrainingRoom Finished(int id, TrainingType kind, int hero) {
    TrainingRoom r = Room(id, 1, 1, 0.0f, 600, kind);
    r.nHeroId = hero;
    return r;
  }
};

TEST_F(TrainingHandOver, ASkillCollectOpensThePopupWithTheHeroBeforeAndAfterAndTheBonus) {
  Owned(11002);
  TrainingPanel& p = Draw({Finished(1, TrainingType::SKILL, 11002), Room(100, 1)});
  p.OnClickTrainingRoom(0);  // the command has no server here; the hero is taken before it
  // What the answer's account data leaves: the hero trained, the room free.
  CUserData::Instance().userInfoData.heroList.Find(11002)->nActiveSkillLevel = 6;
  CUserData::Instance().userInfoData.trainingList[0] = Room(1, 1);
  p.ShowTrainingResult(R"({"result":1,"trainingBonus":2})");
  ASSERT_TRUE(EffectPopupUI::IsVisible());
  EffectPopupUI& popup = EffectPopupUI::Instance();
  EXPECT_EQ(popup.trainingType(), TrainingType::SKILL);
  EXPECT_EQ(popup.heroInfo().nActiveSkillLevel, 6);
  EXPECT_EQ(popup.i_labelSkillNewPlus->text(), "+2");
  EXPECT_EQ(p.lastBonus(), 2);
  EXPECT_FALSE(CUserData::Instance().userInfoData.heroList.Find(11002)->isTraining);
  // Perfect: the banner comes after the pause.
  EXPECT_TRUE(client_.FramesUntil([&] { return popup.i_objPerfectBonus->activeSelf(); }, 120));
}

// A prism run on a hero past its limit breaks: its battle records stop at the rarity, so the
// result line counts the prisms on the owned hero (it read "+0" from the records).
TEST_F(TrainingHandOver, APrismCollectCountsThePrismsTheOwnedHeroGained) {
  using engine::ui::Localization;
  const std::string locale = Localization::locale();
  Localization::LoadCsv("PRISM_TEST", "TRAINING_RESULT_SKIN_1,Prism +{0}\n");
  Localization::SetLocale("PRISM_TEST");
  MyHeroInfo& owned = Owned(11004);
  CGameManager::Instance().GameData().dicHeroDesc.Find(429)->get()->nRarity = 6;
  owned.nSkinCount = 8;
  TrainingPanel& p = Draw({Finished(1, TrainingType::PRISM, 11004), Room(100, 1)});
  p.OnClickTrainingRoom(0);
  CUserData::Instance().userInfoData.heroList.Find(11004)->nSkinCount = 11;
  CUserData::Instance().userInfoData.trainingList[0] = Room(1, 1);
  p.ShowTrainingResult(R"({"result":1})");
  ASSERT_TRUE(EffectPopupUI::IsVisible());
  EffectPopupUI& popup = EffectPopupUI::Instance();
  EXPECT_EQ(popup.heroInfo().nSkinCount, 6);  // the record, cut to the rarity
  EXPECT_EQ(popup.i_labelPrizmInfo->text(), "Prism +3");
  Localization::SetLocale(locale);
}

TEST_F(TrainingHandOver, AFusionCollectHasNoBonusAndAnEvolutionGoesToTheHeroCard) {
  auto& standIn = *training::Neighbours().standIn;
  standIn.calls.clear();
  Owned(11003);
  Owned(11009);
  TrainingPanel& p = Draw({Finished(1, TrainingType::FUSION, 11003), Finished(2, TrainingType::EVOLUTION, 11003),
                           Room(100, 1)});
  p.OnClickTrainingRoom(0);
  p.ShowTrainingResult(R"({"result":1,"trainingBonus":2})");
  ASSERT_TRUE(EffectPopupUI::IsVisible());
  EXPECT_EQ(EffectPopupUI::Instance().trainingType(), TrainingType::FUSION);
  EXPECT_EQ(p.lastBonus(), 0);
  EffectPopupUI::Instance().Hide();
  p.OnClickTrainingRoom(1);
  p.ShowTrainingResult(R"({"result":1,"evolution_invenid":11009})");
  EXPECT_FALSE(EffectPopupUI::IsVisible());
  EXPECT_TRUE(standIn.Called("HeroDetailUI.ShowEvolutionResult 11009"));
}

// With the library installed as the client installs it, a collected evolution opens the hero
// card on the evolved hero (the menu's stand-in only logged the call, so the player saw the
// room go empty and nothing else).
TEST_F(TrainingHandOver, ACollectedEvolutionShowsTheEvolvedHeroOnItsCard) {
  const auto before = training::Neighbours().installed;
  teams::InstallTeams();
  Owned(11003);
  Owned(11009);
  TrainingPanel& p = Draw({Finished(1, TrainingType::EVOLUTION, 11003), Room(100, 1)});
  p.OnClickTrainingRoom(0);
  p.ShowTrainingResult(R"({"result":1,"evolution_invenid":11009})");
  client_.Frames(30);
  EXPECT_TRUE(heroes::HeroDetailUI::IsVisible());
  EXPECT_EQ(heroes::HeroDetailUI::Instance().HeroData().nId, 11009);
  heroes::HeroDetailUI::Reset();
  training::Neighbours().installed = before;
}

TEST_F(TrainingHandOver, TheBoosterShopOpensWithTheMenuAsReceiver) {
  auto& standIn = *training::Neighbours().standIn;
  standIn.calls.clear();
  TrainingPanel& p = Draw({Room(1, 1), Room(100, 1)});
  p.OnClickBoosterShop();
  EXPECT_TRUE(standIn.Called("ShopUI.ShowBoosterShop OnResultBoosterShop"));
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(TrainingMenuServed, TheTutorialStepsSendTheirCodesWithoutChecks) {
  rooms_ = {{{"ROOM_NO", 1}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}},
            {{"ROOM_NO", 2}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}},
            {{"ROOM_NO", 100}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}}};
  auto up = std::make_shared<ItemPriceInfo>();
  up->strPrice = "C10000";
  up->nCount = 600;
  CGameManager::Instance().GameData().dicItemPriceData.Set("TRAINING_UPGRADE_2", up);
  CUserData::Instance().userInfoData.nCoins = 0;  // a tutorial step checks no price
  for (const char* command : {"training.upgrade.room.php", "training.modify.room.php", "training.buy.room.php"})
    world_->server().AddCommand(command, [](sandbox::CommandContext&) { return nlohmann::json{{"result", 1}}; });
  TrainingPanel& p = Open();
  ASSERT_TRUE(RunUntil([&] { return p.Slot(1)->nRoomLv == 1; }));
  p.OnClickUpgradeTutorial4();  // the room information of slot 1
  ASSERT_EQ(p.infoSlot(), 1);
  p.OnClickUpgradeTutorial2();
  p.OnClickUpgradeTutorial5();
  p.OnClickUpgradeTutorial3();
  p.OnClickUpgradeTutorial6();
  p.OnClickUpgradeTutorial1();
  ASSERT_TRUE(RunUntil([&] {
    return Arrivals("training.upgrade.room.php", "room_no=2&coins=10000&gems=0&tutorial_code=T2") == 1 &&
           Arrivals("training.upgrade.room.php", "room_no=2&gems=10000&coins=0&tutorial_code=T6") == 1 &&
           Arrivals("training.modify.room.php",
                    "room_no=2&modify_type=success&gems=0&ticket=1&tutorial_code=T3&is_promotion=0") == 1 &&
           Arrivals("training.modify.room.php", "tutorial_code=T7&is_promotion=0") == 1 &&
           Arrivals("training.buy.room.php", "gems=0") == 1;
  }));
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(TrainingMenu, TheRoomQuestsCountOwnedRoomsAndRoomsAtEachLevelAndAllFiveAreAsked) {
  auto& quests = CUserData::Instance().userInfoData.questList;
  quests.clear();
  const QuestType kinds[] = {QuestType::GET_TRAINING_ROOM, QuestType::TRAINING_ROOM_LV2, QuestType::TRAINING_ROOM_LV3,
                             QuestType::TRAINING_ROOM_LV4, QuestType::TRAINING_ROOM_LV5};
  for (QuestType kind : kinds) {
    UserQuest q;
    q.questInfo = std::make_shared<QuestInfo>();
    q.questInfo->strId = "T" + std::to_string(static_cast<int>(kind));
    q.questInfo->nQuestType = kind;
    q.questInfo->nMissionGoal = 9;
    q.nStatus = QuestStatus::PROGRESS;
    q.nData = 5;  // a count the menu must set, even to 0
    quests.push_back(q);
  }
  // A level-6 room counts as owned only.
  Draw({Room(1, 2), Room(2, 1), Room(3, 6), Room(100, 1)});
  std::vector<int> counts;
  for (const UserQuest& q : quests) counts.push_back(q.nData);
  EXPECT_EQ(counts, (std::vector<int>{3, 1, 0, 0, 0}));
}

}  // namespace
}  // namespace trainingtest

#include "net/services/ServiceLog.h"

namespace trainingtest {
namespace {

TEST_F(TrainingMenuServed, AGemPricedUpgradeSendsItsGemsAndReportsTheCoinSpend) {
  rooms_ = {{{"ROOM_NO", 1}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}},
            {{"ROOM_NO", 100}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}}};
  auto up = std::make_shared<ItemPriceInfo>();
  up->strPrice = "G50";
  up->nCount = 3600;
  CGameManager::Instance().GameData().dicItemPriceData.Set("TRAINING_UPGRADE_2", up);
  CUserData::Instance().userInfoData.nGems = 100;
  world_->server().AddCommand("training.upgrade.room.php", [](sandbox::CommandContext&) {
    return nlohmann::json{{"result", 1}};
  });
  TrainingPanel& p = Open();
  ASSERT_TRUE(RunUntil([&] { return p.Slot(0)->nRoomLv == 1; }));
  p.OnClickTrainingRoom(0);
  p.roomInfo()->ProcessUpgrade();  // the gem confirmation's OK
  ASSERT_TRUE(RunUntil([&] { return Arrivals("training.upgrade.room.php", "room_no=1&coins=0&gems=50") == 1; }));
  ASSERT_TRUE(RunUntil([&] { return !p.roomInfo()->gameObject().activeSelf(); }));
  const auto calls = services::ServiceLog::Current().Of("offerwall");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "TrackEvent(Currency, USE_COIN, TRAINING_ROOM_UPGRADE, Lv10, 0)"),
            calls.end());
}

}  // namespace
}  // namespace trainingtest

namespace trainingtest {
namespace {

TEST_F(TrainingMenuServed, BackFromThePauseTheRoomsAreAskedForAgainWithTheRoomInformationLeftOpen) {
  rooms_ = {{{"ROOM_NO", 1},
             {"ROOM_LV", 1},
             {"TRAINING_STATUS", 1},
             {"TRAINING_TYPE", "exp_1"},
             {"LEFT", 500},
             {"LENGTH", 600}},
            {{"ROOM_NO", 100}, {"ROOM_LV", 1}, {"TRAINING_STATUS", 0}, {"LENGTH", 0}}};
  TrainingPanel& p = Open();
  ASSERT_TRUE(RunUntil([&] { return p.Slot(0)->nRoomLv == 1; }));
  p.OnClickTrainingRoom(0);
  ASSERT_EQ(p.infoSlot(), 0);
  const int before = Arrivals("training.get.rooms.php");
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  ASSERT_TRUE(RunUntil([&] { return Arrivals("training.get.rooms.php") == before + 1; }));
  world_->RunUntil(
      client_.engine(), [] { return false; }, 0.3);
  EXPECT_EQ(p.infoSlot(), 0);
}

}  // namespace
}  // namespace trainingtest
