// The guild raid panel against the sandbox: the master of guild 230 (1901) opens the raid with
// its three bosses, the combo, the attacker and the entries; taps a sub-boss into the stage
// panel; the combo and groggy confirmations, the hidden boss, the finished season and the
// first-time helper set-up (1902); and the entry-price and reward pages.
#include <gtest/gtest.h>

#include <string>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingUtils.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Display.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/CommonRewardItem.h"
#include "guild/GuildLobbyFixture.h"
#include "guild/raid/RaidHelperPopup.h"
#include "guild/raid/RaidInfoPanel.h"
#include "guild/raid/RaidLog.h"
#include "guild/raid/RaidLogPopup.h"
#include "guild/raid/RaidPriceSelectPopup.h"
#include "guild/raid/RaidRewardDetail.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/CLobbyUIManager.h"
#include "support/SampleTexts.h"

using engine::ui::Format;
using engine::ui::Localization;
using guild::RaidInfoPanel;

namespace {

// A main answer with one boss step and one sub-boss (units 5001.. and 5004).
std::string Answer(int combo, std::int64_t lastUser, const std::string& bossHP, int level = 1) {
  return Format(R"({{"result":1,"set_team":0,"annh_max_cnt":3,"end_time":4000000000,
    "guild_info":{{"ANNH_CNT":1,"INSDATE":999999999}},"annh_info":{{"ANNH_LEVEL":{0}}},
    "defense_list":[{{"STEP":0,"ANNH_STEP_NO":1,"DEFENSE_NO":5001,"IS_LOCK":1,"COMBO":{1},"LAST_USER_ID":{2},"DEFENSE_DATA":"{3}"}},
                    {{"STEP":1,"ANNH_STEP_NO":101,"DEFENSE_NO":5004,"IS_LOCK":1}},
                    {{"STEP":7,"ANNH_STEP_NO":555,"DEFENSE_NO":5005,"IS_LOCK":1}}]}})",
                level, combo, lastUser, bossHP);
}

// Taps the picker's cell of a row as a player would: the grid is dragged (up toward a later
// row, down toward an earlier one) until the whole cell stands inside the window, then the cell
// is tapped. False when it never came into view.
bool TapPickerRow(testsupport::HeadlessClient& client, guild::RaidHelperPopup& h, int index) {
  const engine::render::Rect clip = h.pickerScroll()->panel()->WorldClipRect();
  const engine::Vec2 mid{clip.x + clip.w / 2, clip.y + clip.h / 2};
  for (int tries = 0; tries < 20; ++tries) {
    bool later = index >= h.pickerGrid()->topIndex();
    if (engine::GameObject* cell = h.pickerGrid()->ActiveCell(index)) {
      const float y = cell->transform().position().y;
      if (y - 70 >= clip.y && y + 70 <= clip.top()) return client.Tap(*cell);
      later = y - 70 < clip.y;
    }
    const float dy = later ? 100.0f : -100.0f;
    client.driver().Drag({mid.x, mid.y - dy}, {mid.x, mid.y + dy}, 8);
    client.Frames(60);
  }
  return false;
}

class RaidInfoPanelTest : public guildtest::GuildLobbyTest {
 protected:
  RaidInfoPanelTest() {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    As(1901);
    // The bosses' enemy rows and the raid level table of the sample data.
    CGameData& d = CGameManager::Instance().GameData();
    for (int id = 5001; id <= 5005; ++id) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = id;
      row->nBaseHeroId = id;
      row->nMaxHP = 6000 + 100 * (id - 5001);
      row->nMaxAttack = 500;
      row->nMaxDefense = 80;
      row->nMaxLevel = 100;
      d.dicEnemyDesc.Set(id, row);
    }
    // The hero of the attacking member's leader, drawn as its figure.
    auto leader = std::make_shared<HeroBaseInfo>();
    leader->nHeroId = 429;
    leader->nBaseHeroId = 429;
    leader->nDesignId = 429;
    leader->nRarity = 6;
    leader->nMaxLevel = 100;
    d.dicHeroDesc.Set(429, leader);
    d.dicRaidLevelData.Set(1, {1.0f, 1.0f, 1.0f});
    d.dicRaidLevelData.Set(2, {1.25f, 1.1f, 1.05f});
    for (const auto& [id, price] : {std::pair<const char*, const char*>{"RAID_ENTER", "G50"},
                                    {"RAID_REWARD_1", "G_800"},
                                    {"RAID_REWARD_2", "G_500"},
                                    {"RAID_REWARD_3", "G_300"}}) {
      auto row = std::make_shared<ItemPriceInfo>();
      row->strId = id;
      row->strPrice = price;
      d.dicItemPriceData.Set(id, row);
    }
  }
  static void As(long long member) {
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = member;
    u.strLoginToken = "sandbox-token-" + std::to_string(member);
    u.nGuildId = 230;
    u.nLevel = 25;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  RaidInfoPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t mains = Count("annh.main.php");
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::RAID_INFO);
    RaidInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::RAID_INFO);
      p = o ? o->GetComponent<RaidInfoPanel>() : nullptr;
      return p && Count("annh.main.php") > mains && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    Idle();
    return *p;
  }
  static std::string Toast() { return ToastUI::Instance().descLabel()->text(); }
  static std::string PopupText() { return PopupUI::Instance().descLabel()->text(); }
  // The raid's main requests that reach the server after a pause and a resume: an expected one
  // is waited for, and a while with none shows that none is sent.
  std::size_t Resume(bool expected) {
    const std::size_t before = Count("annh.main.php");
    client_.engine().SetApplicationPause(true);
    client_.engine().SetApplicationPause(false);
    if (expected) RunUntil([&] { return Count("annh.main.php") > before; });
    Idle();
    return Count("annh.main.php") - before;
  }
};

TEST_F(RaidInfoPanelTest, TheMasterSeesTheBossesTheComboTheAttackerAndTheEntries) {
  RaidInfoPanel& p = Open();
  EXPECT_TRUE(p.selectShown());
  EXPECT_FALSE(p.resultShown());
  EXPECT_TRUE(p.routineArmed());
  EXPECT_EQ(p.level(), 2);
  ASSERT_EQ(p.steps().size(), 3u);
  EXPECT_EQ(p.steps()[0].nStepId, 1);
  EXPECT_EQ(p.steps()[1].nStepId, 101);
  // The main boss has three units, each sub-boss one; level 2 scales them by the second row.
  EXPECT_EQ(p.steps()[0].enemyList.size(), 3u);
  EXPECT_EQ(p.steps()[1].enemyList.size(), 1u);
  // Each unit is its enemy row (not a hero of that number): the rows' 6000 to 6300 health times
  // 1.05, in thousands.
  std::vector<int> hp;
  for (const auto& unit : p.steps()[0].enemyList) hp.push_back(unit->nHP);
  hp.push_back(p.steps()[1].enemyList[0]->nHP);
  EXPECT_EQ(hp, (std::vector<int>{6000, 6000, 7000, 7000}));
  EXPECT_EQ(p.steps()[0].strHP, "2500_1");
  EXPECT_EQ(p.combo(), 3);
  EXPECT_TRUE(p.comboShown());
  EXPECT_FALSE(p.groggyShown());
  EXPECT_EQ(p.comboLabel()->text(), "3");
  // Another member is fighting the main boss: the attacked cell with their leader and label.
  EXPECT_TRUE(p.attackerShown());
  EXPECT_FALSE(p.bossCell()->gameObject().activeSelf());
  EXPECT_NE(p.attackerLabel()->text().find("Tall Oak"), std::string::npos) << p.attackerLabel()->text();
  // The leader stands as the hero figure of the leader's own hero and rarity.
  ASSERT_NE(p.attackerFigure(), nullptr);
  EXPECT_TRUE(p.attackerFigure()->gameObject().activeInHierarchy());
  EXPECT_EQ(p.attackerHero().nHeroId, 429);
  EXPECT_EQ(p.attackerFigure()->shortName, "429");
  EXPECT_EQ(p.attackerFigure()->rarity, 6);
  EXPECT_TRUE(p.attackerFigure()->enabled());
  // The helper popup covers the boss: the figure, drawn over widgets, is not drawn meanwhile.
  ASSERT_TRUE(client_.Tap("HelperButton"));
  client_.Frames(2);
  EXPECT_FALSE(p.attackerFigure()->enabled());
  ASSERT_TRUE(client_.Tap("HelperCloseButton"));
  client_.Frames(2);
  EXPECT_TRUE(p.attackerFigure()->enabled());
  // Three entries, none used.
  EXPECT_EQ(p.maxCount(), 3);
  EXPECT_TRUE(p.staminaSprite(2)->gameObject().activeSelf());
  EXPECT_FALSE(p.staminaSprite(3)->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(p.staminaSprite(0)->alpha(), 1.0f);
  EXPECT_FALSE(p.remainLabel()->text().empty());
  // The member's raid record is newer than the boss: no level popup, the key still taken.
  EXPECT_FALSE(p.clearPopupShown());
  EXPECT_EQ(engine::StoredSettings::Current().GetInt(RaidInfoPanel::RefreshKey()), 1);
}

// Back from the background the raid is asked again while its main view is up; over the season's
// result it is not.
// The bosses' health bars show their fill in the bar art's own colours: across the full bar of
// the untouched sub-boss the picture shows the foreground's green, not a tint that darkens it
// to the black of the bar's back.
TEST_F(RaidInfoPanelTest, TheBossHealthBarsShowTheirFill) {
  RaidInfoPanel& p = Open();
  client_.Frames(2);
  engine::Transform* found = p.subBossCell(1)->gameObject().transform().Find("HPBar");
  ASSERT_NE(found, nullptr);
  engine::GameObject* bar = &found->gameObject();
  ASSERT_TRUE(bar->activeInHierarchy());
  const engine::render::Image img = client_.display().Capture();
  const engine::render::VirtualScreen& screen = client_.display().screen();
  const engine::Vec3 at = bar->transform().position();
  // The middle row of the bar's middle 200 units: bright green wherever the bar is filled.
  const engine::Vec2 left = screen.ToPixels({at.x - 100, at.y}), right = screen.ToPixels({at.x + 100, at.y});
  int green = 0;
  for (int x = static_cast<int>(left.x); x < static_cast<int>(right.x); ++x) {
    const engine::Color c = img.At(x, static_cast<int>(left.y));
    if (c.g > 0.6f && c.g > 2 * c.r && c.g > c.b) ++green;
  }
  EXPECT_GT(green, static_cast<int>((right.x - left.x) * 0.9f));
}

TEST_F(RaidInfoPanelTest, AResumeAsksForTheRaidAgainOnlyOverItsMainView) {
  RaidInfoPanel& p = Open();
  ASSERT_TRUE(p.mainShown());
  EXPECT_EQ(Resume(true), 1u);
  const std::size_t ends = Count("annh.get.end.php");
  p.SetInfo(R"({"result":1,"set_reward":1})");
  Await("annh.get.end.php", ends);
  ASSERT_TRUE(p.resultShown());
  EXPECT_EQ(Resume(false), 0u);
}

// A lobby that opens straight into the raid shows the game tip a lost battle asked for.
TEST_F(RaidInfoPanelTest, TheLobbyOpenedOnTheRaidShowsTheGameTipUpToLevelFifty) {
  ExpectGameTipOnOpeningUpToLevelFifty(LobbyMenu::RAID_INFO);
}

TEST_F(RaidInfoPanelTest, ASubBossEntersThroughItsButtonIntoTheStagePanel) {
  RaidInfoPanel& p = Open();
  const std::size_t mains = Count("annh.main.php");
  ASSERT_TRUE(client_.Tap(p.subBossCell(0)->gameObject().transform().Find("Enter")->gameObject()));
  Await("annh.main.php", mains);
  EXPECT_TRUE(RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
  CLobbyUIManager* m = CLobbyUIManager::Find();
  EXPECT_EQ(m->CurrentManu(), LobbyMenu::STAGE_INFO);
  EXPECT_EQ(m->m_selectRaidStep.nStepId, 101);
  ASSERT_NE(m->m_selectStageInfo, nullptr);
  EXPECT_EQ(m->m_selectStageInfo->nStageType, StageType::RAID);
  EXPECT_EQ(m->m_selectStageInfo->nChapterId, 1);
  EXPECT_TRUE(m->m_selectStageInfo->isClear);
  EXPECT_TRUE(p.enterGame());
}

TEST_F(RaidInfoPanelTest, TheComboAsksOnlyAfterTheOwnHitAndTheGroggyBossAlways) {
  RaidInfoPanel& p = Open();
  p.SetInfo(Answer(3, 1901, "100_0"));
  p.OnClickEnter(0);
  EXPECT_EQ(PopupText(), Localization::Get("RAID_ALERT_COMBO"));
  PopupUI::Instance().OnPressCancel();
  client_.Frames(2);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::RAID_INFO);
  p.SetInfo(Answer(11, 5, "100_0"));
  EXPECT_TRUE(p.groggyShown());
  p.OnClickEnter(1);
  EXPECT_EQ(PopupText(), Localization::Get("RAID_ALERT_GROGGY"));
  PopupUI::Instance().OnPressCancel();
  client_.Frames(2);
  // The step outside the list was dropped; its slot stays empty.
  EXPECT_EQ(p.steps()[2].nStepId, 0);
}

TEST_F(RaidInfoPanelTest, AnEmptyMainBossDataHidesTheBossAndEntersUnclear) {
  RaidInfoPanel& p = Open();
  p.SetInfo(Answer(0, 0, ""));
  EXPECT_TRUE(p.bossHidden());
  const int firstHP = p.steps()[0].enemyList[0]->nHP;
  EXPECT_EQ(p.steps()[0].strHP, std::to_string(firstHP) + "_0");
  p.EnterTeamSet(0);
  EXPECT_FALSE(p.stageInfo().isClear);
  EXPECT_EQ(p.stageInfo().nChapterId, 0);
}

TEST_F(RaidInfoPanelTest, ANewMainBossShowsTheLevelPopupOnceAndABrokenAnswerKeepsTheView) {
  RaidInfoPanel& p = Open();
  std::string a = Answer(0, 0, "100_0", 4);
  a.replace(a.find("999999999"), 9, "0");  // the member's record is older than the boss
  a.replace(a.find("\"ANNH_STEP_NO\":1,"), 17, "\"ANNH_STEP_NO\":2,");
  p.SetInfo(a);
  EXPECT_TRUE(p.clearPopupShown());
  EXPECT_EQ(p.clearLabel()->text(), Format(Localization::Get("RAID_ALERT_NEW_LEVEL"), 3));
  ASSERT_TRUE(client_.Tap("ClearCloseButton"));
  EXPECT_FALSE(p.clearPopupShown());
  p.SetInfo(a);
  EXPECT_FALSE(p.clearPopupShown());
  p.SetInfo("no json");
  EXPECT_TRUE(p.selectShown());
  EXPECT_EQ(p.level(), 4);
}

TEST_F(RaidInfoPanelTest, AFinishedSeasonShowsItsResultAndTheRewardTableWithoutHelperRewards) {
  RaidInfoPanel& p = Open();
  const std::size_t ends = Count("annh.get.end.php");
  p.SetInfo(R"({"result":1,"set_reward":1})");
  Await("annh.get.end.php", ends);
  EXPECT_TRUE(p.resultShown()) << Toast() << Count("annh.main.php") << " " << Count("annh.get.end.php");
  EXPECT_FALSE(p.selectShown());
  EXPECT_EQ(p.oldLevel(), 2);
  EXPECT_EQ(p.resultTitle()->text(),
            Format(Localization::Get("RAID_END_LEVEL_DESC"),
                   Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), 1, Localization::Get("ENEMY_NAME_5001"))));
  ASSERT_TRUE(client_.Tap("OldRewardButton"));
  auto* reward = engine::GameObject::FindObjectOfType<guild::RaidRewardDetail>();
  ASSERT_NE(reward, nullptr);
  EXPECT_FALSE(reward->rewardBlockShown());
  EXPECT_EQ(reward->backHeight(), guild::RaidRewardDetail::kSmallHeight);
  ASSERT_TRUE(client_.Tap("RankTab"));
  EXPECT_TRUE(reward->rankShown());
  EXPECT_EQ(reward->rankRowsShown(), 3);  // the sample table has RAID_REWARD_1 to 3
  ASSERT_TRUE(client_.Tap("CloseButton"));
  PopupUI::Instance().ShowRaidRewardPopup(5, 70);
  EXPECT_TRUE(reward->rewardBlockShown());
  EXPECT_EQ(reward->backHeight(), guild::RaidRewardDetail::kTallHeight);
  EXPECT_NE(reward->gemLabel()->text().find("x5"), std::string::npos);
  PopupUI::Instance().OnPressClose();
  client_.Frames(2);
  // The last season's log reads both its battles and its ranking from one answer.
  const std::size_t olds = Count("annh.get.end.php");
  ASSERT_TRUE(client_.Tap("OldLogButton"));
  Await("annh.get.end.php", olds);
  guild::RaidLogPopup& log = *p.logPopup();
  EXPECT_EQ(log.battleRows().size(), 2u);
  ASSERT_EQ(log.rankRows().size(), 1u);
  EXPECT_EQ(log.rankRows()[0].nScore, 12400);
  log.OnClickClose();
  // The result's OK asks again; a season still over closes the panel.
  p.CheckSeason(R"({"result":1,"set_reward":1})");
  Settle();
  EXPECT_NE(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::RAID_INFO);
}

TEST_F(RaidInfoPanelTest, TheFirstTimeHelpersRefuseFewerThanThreeAndSendNothing) {
  As(1902);
  RaidInfoPanel& p = Open();
  ASSERT_TRUE(p.initHelperPopup()->gameObject().activeSelf());
  EXPECT_FALSE(p.mainShown());
  EXPECT_EQ(Resume(false), 0u);  // a resume over the set-up asks nothing
  guild::RaidHelperPopup& h = *p.initHelperPopup();
  // Two lent heroes of the player's own.
  CUserData::Instance().userInfoData.heroList.Add(501, MyHeroInfo(501, 0, 1, 1, 429, 1, 1, 1, 0, 0, 0, 0, false));
  CUserData::Instance().userInfoData.heroList.Add(502, MyHeroInfo(502, 0, 1, 1, 664, 1, 1, 1, 0, 0, 0, 0, false));
  const auto lent = net::raidmaze::ReadRaidMain(
      R"({"helper_list":[{"ANNH_TYPE":0,"HELPER":"501,429"},{"ANNH_TYPE":2,"HELPER":"502,664"},
                         {"ANNH_TYPE":1,"HELPER":"9999,1"}],"help_cnt_list":{"ANNH_TYPE2_CNT":4}})");
  ASSERT_TRUE(lent) << lent.error();
  h.SetSelectHelperInfo(lent->lentHeroes, lent->helpCounts, &p.gameObject());
  EXPECT_EQ(h.helperCount(), 2);
  EXPECT_EQ(h.slotHero(1).nId, 0);  // a hero the player no longer owns is an empty slot
  EXPECT_EQ(h.helpCount(2), 4);
  EXPECT_EQ(h.HelperSnapshot().find('|'), h.HelperSnapshot().rfind('|'));  // two records
  const std::size_t saves = Count("annh.set.helper.php");
  ASSERT_TRUE(client_.Tap("ConfirmButton"));
  EXPECT_EQ(Toast(), Localization::Get("RAID_HELPER_NOT_FULL"));
  ASSERT_TRUE(AwaitToastClosed());
  EXPECT_EQ(Count("annh.set.helper.php"), saves);
  // The empty slot takes a third hero through the picker, and the save goes out.
  CUserData::Instance().userInfoData.heroList.Add(503, MyHeroInfo(503, 0, 1, 1, 531, 1, 1, 1, 0, 0, 0, 0, false));
  ASSERT_TRUE(client_.Tap("Slot1"));
  ASSERT_TRUE(h.invenShown());
  int third = -1;
  for (std::size_t i = 0; i < h.PickerRows().size(); ++i)
    if (h.PickerRows()[i].nId == 503) third = static_cast<int>(i);
  ASSERT_GE(third, 0);
  ASSERT_TRUE(TapPickerRow(client_, h, third));
  EXPECT_EQ(h.helperCount(), 3);
  // A filled slot opens the hero card; its release empties exactly that slot.
  ASSERT_TRUE(client_.Tap("Slot2"));
  EXPECT_TRUE(heroes::HeroDetailUI::Instance().IsVisible());
  h.gameObject().SendMessage("ReleaseTeam", engine::Value());
  EXPECT_EQ(h.slotHero(2).nId, 0);
  EXPECT_EQ(h.slotHero(0).nId, 501);
  EXPECT_EQ(h.helperCount(), 2);
}

// The sort page: keeps the request it is handed.
class RaidSortPage : public engine::Component, public popupmenu::ISortPanel {
  ENGINE_COMPONENT(RaidSortPage, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RaidSortPage>&) {}
  inline static popupmenu::SortRequest last;
  void ShowSort(engine::GameObject*, const popupmenu::SortRequest& request) override { last = request; }
};

// The picker's sort button opens the shared sort popup on the stored key; its answer is
// stored under "raid_sort" and reorders the reopened picker.
TEST_F(RaidInfoPanelTest, ThePickersSortButtonStoresTheChosenOrderAndReordersTheHeroes) {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::SORT, PopupUI::PageBuilder<RaidSortPage>(PopupUI::PopupMenu::SORT));
  engine::StoredSettings::Current().SetString("raid_sort", "RARITY");
  engine::StoredSettings::Current().SetInt("raid_sort_order", 0);
  As(1902);
  RaidInfoPanel& p = Open();
  guild::RaidHelperPopup& h = *p.initHelperPopup();
  ASSERT_TRUE(h.gameObject().activeSelf());
  for (int id : {503, 501, 502})
    CUserData::Instance().userInfoData.heroList.Add(id, MyHeroInfo(id, 0, 1, 1, 429, 1, 1, 1, 0, 0, 0, 0, false));
  ASSERT_TRUE(client_.Tap("Slot0"));
  ASSERT_TRUE(h.invenShown());
  EXPECT_EQ(h.sortLabel()->text(), Localization::Get("RARITY"));

  const popupmenu::SortRequest& r = RaidSortPage::last;
  RaidSortPage::last = {};
  engine::Transform* inven = h.gameObject().transform().Find("Inven");
  ASSERT_NE(inven, nullptr);
  engine::Transform* sort = inven->Find("SortButton");
  ASSERT_NE(sort, nullptr);
  ASSERT_TRUE(client_.Tap(sort->gameObject()));
  EXPECT_EQ(r.form, popupmenu::SortRequest::Form::WithFilter);
  EXPECT_EQ(r.defaultKey, "RARITY");
  EXPECT_EQ(r.order, 0);
  EXPECT_EQ(r.keys, guild::RaidHelperPopup::SortKeys());
  EXPECT_EQ(r.filterGroups, 7);
  ASSERT_TRUE(r.apply);

  // Newest first, then oldest first: the picker follows each stored answer.
  for (const auto order : {tavrik::SortingOrderTypes::DESCENDING, tavrik::SortingOrderTypes::ASCENDING}) {
    SCOPED_TRACE(static_cast<int>(order));
    SharedSortFilter::Filter().sortingKey = "GET";
    SharedSortFilter::Filter().orderType = order;
    r.apply();
    PopupUI::Instance().Hide();
    EXPECT_EQ(engine::StoredSettings::Current().GetString("raid_sort"), "GET");
    EXPECT_EQ(engine::StoredSettings::Current().GetInt("raid_sort_order"), static_cast<int>(order));
    ASSERT_TRUE(h.invenShown());
    EXPECT_EQ(h.sortLabel()->text(), Localization::Get("GET"));
    const std::vector<HeroInfo>& rows = h.pickerList();
    ASSERT_GE(rows.size(), 3u);
    for (std::size_t i = 1; i < rows.size(); ++i)
      EXPECT_EQ(order == tavrik::SortingOrderTypes::ASCENDING ? rows[i - 1].nId < rows[i].nId
                                                              : rows[i - 1].nId > rows[i].nId,
                true)
          << i;
  }
  // The next popup opens on the stored answer.
  ASSERT_TRUE(client_.Tap(sort->gameObject()));
  EXPECT_EQ(r.defaultKey, "GET");
  EXPECT_EQ(r.order, 1);
  PopupUI::Instance().Hide();
  PopupUI::UnregisterMenu(PopupUI::PopupMenu::SORT);
}

TEST_F(RaidInfoPanelTest, ThePricePageOffersGemsOnlyWithoutFreeEntries) {
  Enter();
  PopupUI::Instance().ShowRaidPriceSelectPopup(0, 3, nullptr);
  auto* price = engine::GameObject::FindObjectOfType<guild::RaidPriceSelectPopup>();
  ASSERT_NE(price, nullptr);
  EXPECT_TRUE(price->gemShown());
  EXPECT_FALSE(price->staminaShown());
  EXPECT_EQ(price->gemLabel()->text(), "x50");
  ASSERT_TRUE(client_.Tap("CloseButton"));
  PopupUI::Instance().ShowRaidPriceSelectPopup(2, 3, nullptr);
  EXPECT_TRUE(price->staminaShown());
  EXPECT_EQ(price->staminaLabel()->text(), Localization::Get("BUTTON_ENTER") + "(2/3)");
  // The potion button without a potion closes the page and starts nothing.
  ASSERT_TRUE(client_.Tap("PotionButton"));
  EXPECT_FALSE(price->gameObject().activeInHierarchy());
}

// The ranking tab's tiers are shared reward cells, one a price row up to the first missing tier:
// each names its tier and shows one icon and count a reward of its price text.
TEST_F(RaidInfoPanelTest, TheRankingTiersAreRewardCellsUpToTheFirstMissingTier) {
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (const char* k : {"RAID_REWARD_1", "RAID_REWARD_2", "RAID_REWARD_3", "RAID_REWARD_4"}) prices.Remove(k);
  for (const auto& [k, price] : {std::pair<const char*, const char*>{"RAID_REWARD_1", "G_800|C_80000"},
                                 {"RAID_REWARD_2", "G_500"},
                                 {"RAID_REWARD_4", "G_100"}}) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = k;
    row->strPrice = price;
    prices.Set(k, row);
  }
  Open();
  PopupUI::Instance().ShowRaidRewardPopup(-1, -1);
  auto* reward = engine::GameObject::FindObjectOfType<guild::RaidRewardDetail>();
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(client_.Tap("RankTab"));
  ASSERT_TRUE(reward->rankShown());
  ASSERT_EQ(reward->rankRowsShown(), 2);
  const struct {
    int row;
    const char* key;
    std::size_t rewards;
    const char* firstCount;
  } cases[] = {{0, "RAID_REWARD_1", 2, "800"}, {1, "RAID_REWARD_2", 1, "500"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    CommonRewardItem* cell = reward->rankRow(c.row);
    ASSERT_NE(cell->i_labelRankName, nullptr);
    EXPECT_EQ(cell->i_labelRankName->text(), Localization::Get(c.key));
    std::size_t shown = 0;
    for (engine::ui::Sprite* icon : cell->i_spriteSubThumnail)
      shown += icon && icon->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(shown, c.rewards);
    ASSERT_FALSE(cell->i_labelSubCount.empty());
    EXPECT_NE(cell->i_labelSubCount[0]->text().find(c.firstCount), std::string::npos)
        << cell->i_labelSubCount[0]->text();
  }
  ASSERT_TRUE(client_.Tap("CloseButton"));
  EXPECT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }));
}

TEST(RaidRewardTime, TheSettlingHourIsShownInLocalTimeAcrossMidnight) {
  const double noon = 1700006400.0 - 3600;  // a time on some UTC day
  EXPECT_EQ(guild::RaidRewardDetail::RankingTimeText(noon, 0, 15, 0), "15:00");
  EXPECT_EQ(guild::RaidRewardDetail::RankingTimeText(noon, 0, 15, 9 * 3600), "00:00");
  EXPECT_EQ(guild::RaidRewardDetail::RankingTimeText(noon, 0, 15, -5 * 3600 - 1800), "09:30");
}

}  // namespace

namespace {

TEST_F(RaidInfoPanelTest, TheLogListsBattlesNewestFirstAndTheLevelTabAsksOnlyForANewLevel) {
  RaidInfoPanel& p = Open();
  const std::size_t logs = Count("annh.get.log.php");
  ASSERT_TRUE(client_.Tap("LogButton"));
  Await("annh.get.log.php", logs);
  guild::RaidLogPopup& log = *p.logPopup();
  ASSERT_EQ(log.battleRows().size(), 2u);
  EXPECT_EQ(log.battleRows()[0].heroText, "0");  // Tall Oak's, the newer, without a helper
  EXPECT_EQ(log.battleRows()[0].desc, Format(Localization::Get("RAID_BATTLE_LOG_NO_HELPER"), "Tall Oak",
                                             Localization::Get("ENEMY_NAME_5004"), 4200));
  EXPECT_EQ(log.battleRows()[1].desc, Format(Localization::Get("RAID_BATTLE_LOG"), "Guild Keeper", "Guild Friend",
                                             Localization::Get("ENEMY_NAME_5001"), 8200));
  EXPECT_EQ(log.guildPoint()->text(), "12,400");
  EXPECT_TRUE(log.logCell(0)->emptyShown());
  EXPECT_FALSE(log.logCell(1)->emptyShown());
  EXPECT_EQ(log.logCell(1)->descText(), log.battleRows()[1].desc);
  EXPECT_EQ(log.stripOffset(), 9);
  const std::size_t conts = Count("annh.get.cont.php");
  ASSERT_TRUE(client_.Tap("By level"));
  Await("annh.get.cont.php", conts);
  EXPECT_TRUE(log.tabShown(guild::RaidLogPopup::LogType::LEVEL_LOG));
  ASSERT_EQ(log.rankRows().size(), 1u);
  EXPECT_EQ(log.rankRows()[0].nScore, 12400);
  // The level already chosen sends nothing; another one asks for its ranking.
  const std::size_t before = Count("annh.get.cont.php");
  const engine::Transform* strip = log.gameObject().transform().Find("LevelStrip");
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(client_.Tap(strip->Find("2")->gameObject()));
  Idle();
  EXPECT_EQ(Count("annh.get.cont.php"), before);
  ASSERT_TRUE(client_.Tap(strip->Find("1")->gameObject()));
  Await("annh.get.cont.php", before);
  EXPECT_EQ(log.CurLevel(), 1);
  // The back key closes the log before the panel.
  client_.driver().BackKey();
  client_.Frames(2);
  EXPECT_FALSE(log.gameObject().activeSelf());
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::RAID_INFO);
}

}  // namespace

namespace {

TEST_F(RaidInfoPanelTest, ARefusedHelperSaveToastsItsReasonAndKeepsTheChoiceAndAGoneGuildClosesThePanel) {
  RaidInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap("HelperButton"));
  guild::RaidHelperPopup& h = *p.helperPopup();
  ASSERT_TRUE(h.gameObject().activeSelf());
  h.ErrorGetData(R"({"result":2,"reason":"SERVERERROR_GUILD_BATTLE_TIME_OUT"})");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_GUILD_BATTLE_TIME_OUT"));
  EXPECT_TRUE(h.gameObject().activeSelf());
  h.ErrorGetData("{}");
  EXPECT_EQ(Toast(), Localization::Get("SERVERERROR_UNKNOWN"));
  Seconds(4);  // the toasts go
  ASSERT_TRUE(client_.Tap("HelperCloseButton"));
  EXPECT_FALSE(h.gameObject().activeSelf());
  // Another refusal toasts and keeps the panel; a guild that is gone closes it.
  p.ErrorGetData(R"({"result":2,"reason":"SERVERERROR_HELPER"})");
  client_.Frames(2);
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::RAID_INFO);
  p.ErrorGetData(R"({"result":2,"reason":"SERVERERROR_GUILDNOTFOUND"})");
  Settle();
  EXPECT_NE(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::RAID_INFO);
}

TEST_F(RaidInfoPanelTest, TheSeasonsTimeLeftReadsTheServerClock) {
  RaidInfoPanel& p = Open();
  // The device is a day behind the server: the season ends a day sooner than the device thinks.
  CUserData::Instance().userInfoData.nTimeGap = 86400;
  const std::int64_t now = static_cast<std::int64_t>(engine::WallClock::UtcNow());
  std::string a = Answer(0, 0, "100_0");
  a.replace(a.find("4000000000"), 10, std::to_string(now + 2 * 86400 + 30));
  p.SetInfo(a);
  const std::string oneDay = Format(Localization::Get("RAID_MODE_REMAIN"),
                                    CTimerManager::GetVeryShortTimeString(86400 + 30));
  EXPECT_EQ(p.remainLabel()->text(), oneDay);
  CUserData::Instance().userInfoData.nTimeGap = 0;
}

}  // namespace

namespace {

// The picker offers every hero in a scrolling grid in the stored order: a hero past the 12th is
// out of view at first and is picked by a tap after a drag; a lent hero's cell is dimmed as in
// use and ignores its tap.
TEST_F(RaidInfoPanelTest, ThePickerScrollsToEveryHeroAndAHeroPastTheTwelfthIsPickedAfterADrag) {
  engine::StoredSettings::Current().SetString("raid_sort", "GET");
  engine::StoredSettings::Current().SetInt("raid_sort_order", 1);
  As(1902);
  RaidInfoPanel& p = Open();
  guild::RaidHelperPopup& h = *p.initHelperPopup();
  ASSERT_TRUE(h.gameObject().activeSelf());
  for (int id = 601; id <= 640; ++id)
    CUserData::Instance().userInfoData.heroList.Add(id, MyHeroInfo(id, 0, 1, 1, 429, 1, 1, 1, 0, 0, 0, 0, false));
  ASSERT_TRUE(client_.Tap("Slot0"));
  ASSERT_TRUE(h.invenShown());
  const std::vector<HeroInfo> rows = h.PickerRows();
  ASSERT_GE(rows.size(), 40u);
  // Every row is on the grid, in the order the picker gives.
  ASSERT_EQ(h.pickerGrid()->dataList().size(), rows.size());
  ASSERT_EQ(h.pickerList().size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(h.pickerList()[i].nId, rows[i].nId) << i;
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_LT(rows[i - 1].nId, rows[i].nId) << i;  // oldest first
  const int last = static_cast<int>(rows.size()) - 1;
  EXPECT_EQ(h.pickerGrid()->ActiveCell(last), nullptr);  // not in view before a drag
  ASSERT_TRUE(TapPickerRow(client_, h, last));
  EXPECT_FALSE(h.invenShown());
  EXPECT_EQ(h.slotHero(0).nId, rows[static_cast<std::size_t>(last)].nId);

  // The next pick opens from the top again; the hero just lent is dimmed as in use and its tap
  // changes nothing.
  ASSERT_TRUE(client_.Tap("Slot1"));
  ASSERT_TRUE(h.invenShown());
  EXPECT_NE(h.pickerGrid()->ActiveCell(0), nullptr);
  ASSERT_TRUE(TapPickerRow(client_, h, last));
  auto* cell = h.pickerGrid()->ActiveCell(last)->GetComponent<heroes::HeroButtonScript>();
  EXPECT_TRUE(cell->isDim());
  EXPECT_EQ(cell->useText(), "IN_USE");
  EXPECT_TRUE(h.invenShown());
  EXPECT_EQ(h.slotHero(1).nId, 0);
  // A hero in the middle of the list fills the slot.
  ASSERT_TRUE(TapPickerRow(client_, h, 13));
  EXPECT_EQ(h.slotHero(1).nId, rows[13].nId);
  EXPECT_EQ(h.helperCount(), 2);
}

}  // namespace
