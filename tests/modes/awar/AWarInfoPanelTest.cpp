// The defence-war panel against scripted answers and the sandbox: the grade block's promotion
// marks, the tower skin and the package offer; the roster of fifteen (its text, the base-hero
// clean-up at load, the start checks, locked slots); the start's opponent team text; the war
// shop's tiles, power-up columns and the draw page's cells; the refill button when no refill is
// left. Buttons are pressed through the tap path.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../OwnedHero.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/TowerUpgradeInfo.h"
#include "data/tables/TowerUpgradePriceInfo.h"
#include "engine/audio/Audio.h"
#include "engine/figure/Figure.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/HeroesSetup.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ModesSetup.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pvp/awar/AWarInfoPanel.h"
#include "modes/pvp/awar/AwarGachaItem.h"
#include "modes/pvp/awar/AwarInfoHeroButton.h"
#include "modes/pvp/awar/AwarPowerupItem.h"
#include "modes/pvp/awar/AwarShopItem.h"
#include "net/commands/DefenceCommands.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::AWarInfoPanel;

namespace {

TEST(AWarRules, HistoryMarksSkipTheLeadingDigit) {
  struct Case {
    std::int64_t history;
    std::string marks;
  };
  for (const Case& c : {Case{1101, "VXV--"}, Case{1, "-----"}, Case{0, "-----"}, Case{120111, "XXVVV"}}) {
    std::string got;
    for (const auto& m : AWarInfoPanel::HistoryMarks(c.history)) got += m.label;
    EXPECT_EQ(got, c.marks) << c.history;
  }
}

TEST(AWarRules, TowerSkinPackagesAndClip) {
  EXPECT_EQ(AWarInfoPanel::TowerSkin(6, 16), "4-2");
  EXPECT_EQ(AWarInfoPanel::TowerSkin(1, 5), "1-1");
  EXPECT_EQ(AWarInfoPanel::PackageOffer(0, {}), (std::vector<int>{46, 68}));
  EXPECT_EQ(AWarInfoPanel::PackageOffer(3, {"DEFENCE_3"}), (std::vector<int>{46, 54}));
  std::vector<std::string> all;
  for (int k = 1; k <= 11; ++k) all.push_back("DEFENCE_" + std::to_string(k));
  EXPECT_EQ(AWarInfoPanel::PackageOffer(3, all), (std::vector<int>{46}));
  EXPECT_EQ(AWarInfoPanel::PackageClip(2), (std::pair<float, float>{-590.0f, 4350.0f}));
  EXPECT_EQ(AWarInfoPanel::PackageClip(1), (std::pair<float, float>{-780.0f, 3970.0f}));
}

TEST(AWarRules, TheRosterTextNamesThreeTeamsOfFive) {
  std::vector<int> ids;
  for (int i = 1; i <= 15; ++i) ids.push_back(i);
  EXPECT_EQ(net::awar::RosterText(ids), "201,1,2,3,4,5,|202,6,7,8,9,10,|203,11,12,13,14,15");
  EXPECT_EQ(net::awar::RosterText({}), "201,0,0,0,0,0,|202,0,0,0,0,0,|203,0,0,0,0,0");
  EXPECT_EQ(net::awar::StartText("201,1"), "defense.start.php?&herolist_id=201,1");
}

// The opponent's "md_team": entries of nine fields or more make heroes (skin at 9, type at 10
// else 1, sub stats from 14 fields); five fight, ten stand by in both lists, the rest is not
// read; the mana is the value after "#", else 100.
class AWarTeamText : public lobbytest::LobbyTest {
 protected:
  AWarTeamText() : LobbyTest(false, [] {}) {
    for (int id : {101, 102, 103}) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = row->nBaseHeroId = row->nDesignId = id;
      row->nRarity = 3;
      row->nMaxLevel = 60;
      row->isSkin = id == 103;  // a skin hero keeps the type it was sent with
      CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
    }
  }
};

TEST_F(AWarTeamText, ReadsFightersStandbysAndMana) {
  AWarDefenderInfo d;
  OpponentTeamText::ReadAWarTeam("101,30,2,3,1,0,0,0,0|102,30,2,3,1,0,0,0,0,2,1,5,abc,7#120", d);
  ASSERT_EQ(d.heroList.size(), 2u);
  EXPECT_EQ(d.heroList[0].nHeroId, 101);
  EXPECT_EQ(d.heroList[0].nType, 1);
  EXPECT_EQ(d.heroList[1].nSkinCount, 2);
  EXPECT_EQ(d.heroList[1].nType, 1);
  EXPECT_EQ(d.heroList[1].strSubStat2, "abc");
  EXPECT_EQ(d.heroList[1].nSubStat3, 7);
  EXPECT_EQ(d.nMana, 120);

  std::string seventeen;
  for (int i = 0; i < 17; ++i) seventeen += (i ? "|" : "") + std::string("103,10,1,1,1,0,0,0,0,0,2");
  AWarDefenderInfo e;
  OpponentTeamText::ReadAWarTeam(seventeen, e);
  EXPECT_EQ(e.heroList.size(), 5u);
  EXPECT_EQ(e.standByHeroList.size(), 10u);
  EXPECT_EQ(e.standByHeroListData.size(), 10u);
  EXPECT_EQ(e.nMana, 100);
  EXPECT_EQ(e.heroList[0].nType, 2);

  // Short entries, an id below 1 and a twelve-field entry (skin and type, no sub stats).
  AWarDefenderInfo f;
  OpponentTeamText::ReadAWarTeam("101,1,1,1|0,1,1,1,1,0,0,0,0|102,5,1,1,1,0,0,0,0,3,2,9", f);
  ASSERT_EQ(f.heroList.size(), 1u);
  EXPECT_EQ(f.heroList[0].nSkinCount, 3);
  EXPECT_EQ(f.heroList[0].nSubStat1, 0);
}

// The tower's own hero in a team text: kept as any hero by the plain reading, no hero when the
// reader drops it (what a development build asks), where it stands among fighters or standbys.
TEST_F(AWarTeamText, TheTowersHeroGivesNoHeroOnlyWhenDropped) {
  const std::string text =
      "494,30,1,1,1,0,0,0,0|101,30,1,1,1,0,0,0,0|0,1,1,1,1,0,0,0,0|102,5,1,1,1,0,0,0,0|"
      "103,5,1,1,1,0,0,0,0|494,9,1,1,1,0,0,0,0|101,9,1,1,1,0,0,0,0#80";
  struct Case {
    bool drop;
    std::vector<int> fighters, standby;
  };
  for (const Case& c : {Case{false, {494, 101, 102, 103}, {494, 101}}, Case{true, {101, 102, 103}, {101}}}) {
    AWarDefenderInfo d;
    OpponentTeamText::ReadAWarTeam(text, d, c.drop);
    std::vector<int> fighters, standby, standbyData;
    for (const HeroInfo& h : d.heroList) fighters.push_back(h.nHeroId);
    for (const HeroInfo& h : d.standByHeroList) standby.push_back(h.nHeroId);
    for (const HeroInfo& h : d.standByHeroListData) standbyData.push_back(h.nHeroId);
    EXPECT_EQ(fighters, c.fighters) << "drop " << c.drop;
    // The entry's place decides its list: the sixth entry stands by even when one before it gave
    // no hero.
    EXPECT_EQ(standby, c.standby) << "drop " << c.drop;
    EXPECT_EQ(standbyData, c.standby) << "drop " << c.drop;
    EXPECT_EQ(d.nMana, 80);
  }
}

// The shop's rules on their own table rows: a tile at the highest level is grey, counts empty,
// "AWAR_SHOP_MAX_LEVEL", no alert; the power-up column of kind 3 at level 1 gains nothing.
class AWarShopRules : public lobbytest::LobbyTest {
 protected:
  AWarShopRules() : LobbyTest(false, [] { modes::InstallModes(); }) { EXPECT_TRUE(testsupport::LoadSampleTexts()); }
};

TEST_F(AWarShopRules, TilesAndPowerupColumns) {
  auto& data = CGameManager::Instance().GameData();
  auto price = std::make_shared<TowerUpgradePriceInfo>();
  price->nMaxLevel = 5;
  price->strItem1 = "C";
  price->strItem2 = "P101";
  price->nItem1CountList = {1000, 2000, 3000, 4000, 5000};
  price->nItem2CountList = {1, 2, 3, 4, 5};
  data.dicTUPriceData.Set(2, price);
  data.dicTUPriceData.Set(3, price);
  data.dicTUPriceData.Set(4, price);
  for (int l = 1; l <= 5; ++l) {
    auto row = std::make_shared<TowerUpgradeInfo>();
    row->nAttack = 10 * l;
    row->nHP = 100 * l;
    row->nDefense = 5 * l;
    data.dicTUInfoData.Set(l - 1, row);
  }
  engine::GameObject* parent = engine::GameObject::Create("TileParent");
  modes::AwarShopItem* tile = modes::AwarShopItem::Make(*parent, "Tile", {0, 0, 0});
  EXPECT_FALSE(tile->SetAwarShopItem(2, 5, nullptr));
  EXPECT_EQ(tile->buttonSprite(), "00_button_gold_gray_s");
  EXPECT_FALSE(tile->buttonEnabled());
  EXPECT_EQ(tile->countText(0), "");
  EXPECT_EQ(tile->buttonText(), Localization::Get("AWAR_SHOP_MAX_LEVEL"));
  EXPECT_FALSE(tile->alertShown());
  CUserData::Instance().userInfoData.nCoins = 10000;
  CUserData::Instance().userInfoData.itemList.Set("P101", 9);
  EXPECT_TRUE(tile->SetAwarShopItem(2, 2, nullptr));
  EXPECT_TRUE(tile->alertShown());
  EXPECT_EQ(tile->countText(1), "9/3");

  const auto first = modes::AwarPowerupItem::Compute(3, 1);
  EXPECT_EQ(first.plus1, "+0");
  EXPECT_EQ(first.plus2, "+0");
  const auto seventh = modes::AwarPowerupItem::Compute(3, 3);
  EXPECT_EQ(seventh.value1, "15");  // defence of level 3
  EXPECT_EQ(seventh.plus1, "+5");
  EXPECT_EQ(seventh.value2, "300");
  EXPECT_EQ(seventh.plus2, "+100");
  // The column shows its gain only for the kinds that have one (attack, defence), not for the
  // guardian's buffs.
  modes::AwarPowerupItem* column = modes::AwarPowerupItem::Make(*parent, "Column", {0, 0, 0});
  column->SetPowerupInfo(3, 3);
  EXPECT_TRUE(column->plusShown(0));
  column->SetPowerupInfo(5, 2);
  EXPECT_EQ(column->lines().plus1, "");
  EXPECT_FALSE(column->plusShown(0));
  engine::GameObject::Destroy(parent);
}

// A coin code of 3000 drawn with bonus 2 shows a third, then the multiplier and the whole.
TEST_F(AWarShopRules, TheDrawCellDividesByTheMultiplierUntilTheBonus) {
  engine::GameObject* parent = engine::GameObject::Create("CellParent");
  modes::AwarGachaItem* cell = modes::AwarGachaItem::Make(*parent, 0);
  cell->SetItemInfo("C_3000", 2);
  EXPECT_EQ(cell->countText(), "x1000");
  EXPECT_EQ(cell->iconName(), "00_coin_icon");
  EXPECT_FALSE(cell->IsEnd());
  cell->ShowBonus();
  EXPECT_EQ(cell->bonusText(), "x3");
  EXPECT_EQ(cell->countText(), "x3000");
  EXPECT_TRUE(cell->IsEnd());
  cell->SetItemInfo("F_50", 0);  // friendship points: no letter draws them
  EXPECT_FALSE(cell->iconShown());
  EXPECT_EQ(cell->countText(), "");
  engine::GameObject::Destroy(parent);
}

class AWarInfoPanelTest : public lobbytest::LobbyTest {
 protected:
  AWarInfoPanelTest() : LobbyTest(true, [] { modes::InstallModes(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 1702;
    u.strLoginToken = "sandbox-token-1702";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  void Script(const std::string& path, const std::string& body) {
    world_->server().ScriptReply(path, {.body = body, .delaySeconds = 0, .times = 1});
  }
  static void Hero(int id, int heroId, int baseHeroId = 0) {
    modestest::OwnHero(id, heroId, {.rarity = 4, .base = baseHeroId});
  }
  // The main answer of a grade-7 player, with keys replaced by `extra`.
  static std::string Main(const nlohmann::json& extra = nlohmann::json::object()) {
    nlohmann::json a = nlohmann::json::parse(
        R"({"result":1,"d_point":530,"d_level":7,"up":0,"d_rank":14,"history":0,"apoint":70,)"
        R"("t_power":3,"t_defense":2,"t_skill":1,"t_fattribute":1,"t_wattribute":1,"t_tattribute":1,)"
        R"("t_kattribute":1,"t_lattribute":1,"t_slot":2,"play_cnt":3,"mplay_cnt":5,"re_cnt":1,"mre_cnt":3,)"
        R"("re_price":50,"end_time":3600,"play_time":1003600,"mplay_cool":1800,"now":1000000,"gacha_price":50})");
    a.update(extra);
    return a.dump();
  }
  AWarInfoPanel& Open(const std::string& main = Main()) {
    if (!CLobbyUIManager::Find()) Enter();
    Script("defense.main.php", main);
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::AWAR_INFO);
    AWarInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::AWAR_INFO);
      p = o ? o->GetComponent<AWarInfoPanel>() : nullptr;
      return p && p->answered() && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    return *p;
  }
  engine::GameObject& Find(AWarInfoPanel& p, const std::string& path) {
    engine::Transform* t = &p.gameObject().transform();
    std::size_t start = 0;
    while (t && start <= path.size()) {
      const std::size_t slash = path.find('/', start);
      t = t->Find(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
      if (slash == std::string::npos) break;
      start = slash + 1;
    }
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  std::string Toast() const { return ToastUI::Instance().descLabel()->text(); }
};

TEST_F(AWarInfoPanelTest, ThePromotionViewMarksTheSeries) {
  AWarInfoPanel& p = Open(Main({{"up", 1}, {"history", 1101}}));
  std::string marks;
  for (int i = 0; i < AWarInfoPanel::kMarks; ++i) marks += p.markText(i);
  EXPECT_EQ(marks, "VXV--");
  EXPECT_EQ(p.winCountText(), engine::ui::Format(Localization::Get("AWAR_WINCOUNT"), 2, 1));
  EXPECT_EQ(CGameManager::Instance().m_AWarAttackerInfoData.nGrade, 7);
  EXPECT_EQ(CGameManager::Instance().m_AWarAttackerInfoData.nPoint, 530);
}

TEST_F(AWarInfoPanelTest, TicketsRefillAndSlotsFollowTheAnswer) {
  AWarInfoPanel& p = Open(Main({{"play_cnt", 0}, {"re_cnt", 3}}));
  EXPECT_FALSE(p.resetEnabled());
  EXPECT_EQ(p.resetText(), Localization::Get("AWAR_RESET_SUBMIT") + " (0/3)");
  EXPECT_EQ(p.towerSkin(), "1-1");
  // Slots 0-6 are open (two bought), slot 7 can be bought, slot 8 is locked.
  EXPECT_FALSE(p.slotMarks(6)->IsLock());
  EXPECT_TRUE(p.slotMarks(7)->CanBuy());
  EXPECT_TRUE(p.slotMarks(8)->IsLock());
  EXPECT_FALSE(p.slotMarks(8)->CanBuy());
  EXPECT_EQ(p.slotMarks(0)->numberText().substr(0, 11), "[FFFF00]【");
  EXPECT_EQ(modes::AwarInfoHeroButton::NumberTag(6), "[FFFFFF]【6】[-]");
  const std::string push = engine::StoredSettings::Current().GetString("AWAR_PUSH_1702");
  ASSERT_GE(push.size(), 6u);
  EXPECT_EQ(push.substr(push.size() - 6), "+00:00");
}

// The roster loads with the base-hero clean-up (a second form at index 9 leaves), a start with
// the fifth slot empty is refused before anything is sent, and the start carries the cleaned
// roster; its answer's opponent is launched.
TEST_F(AWarInfoPanelTest, TheStartChecksTheFirstTeamAndCarriesTheCleanedRoster) {
  Hero(31001, 429);
  Hero(31002, 664);
  Hero(31003, 531);
  Hero(31004, 671);
  Hero(31005, 905);
  Hero(31009, 532, 531);  // another form of 531's base hero
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nHeroAWarTeamList = {31001, 31002, 31003, 31004, 0, 0, 0, 0, 0, 31009, 0, 0, 0, 0, 0};
  AWarInfoPanel& p = Open(Main({{"t_slot", 5}}));  // slots 0-9 open
  EXPECT_EQ(u.nHeroAWarTeamList[9], 0);
  EXPECT_EQ(u.nHeroAWarTeamList[2], 31003);
  ASSERT_TRUE(client_.Tap(Find(p, "Info/StartSet/StartButton")));
  EXPECT_EQ(Toast(), Localization::Get("ERROR_AWAR_TEAM_COUNT"));
  EXPECT_TRUE(Queries("defense.start.php").empty());

  // The toast takes a tap on it to close early: wait until it has gone.
  RunUntil([] { return false; }, 3.3);
  u.nHeroAWarTeamList[4] = 31005;
  p.editor()->SetTeamInfo();
  Script("defense.start.php",
         R"({"result":1,"mt_power":2,"mt_defense":3,"mt_skill":1,"mt_fattribute":1,"mt_wattribute":1,)"
         R"("mt_tattribute":1,"mt_kattribute":1,"mt_lattribute":1,"muid":555,"mname":"Rival","mcolor":0,)"
         R"("mlevel":40,"md_point":300,"md_level":9,"md_team":"429,30,2,1,1,0,0,0,0|664,30,2,1,1,0,0,0,0#90"})");
  ASSERT_TRUE(client_.Tap(Find(p, "Info/StartSet/StartButton")));
  ASSERT_TRUE(RunUntil([] { return CGameManager::Instance().NextScene() == "GameSceneAWar"; }, 5.0));
  ASSERT_EQ(Queries("defense.start.php").size(), 1u);
  EXPECT_EQ(Queries("defense.start.php")[0],
            "herolist_id=201,31001,31002,31003,31004,31005,|202,0,0,0,0,0,|203,0,0,0,0,0");
  const AWarDefenderInfo& d = CGameManager::Instance().m_AWarDefenderInfoData;
  EXPECT_EQ(d.nUserId, 555);
  EXPECT_EQ(d.nMana, 90);
  EXPECT_EQ(d.heroList.size(), 3u);  // the tower and two heroes
  EXPECT_EQ(d.towerUpgradeInfo.nDefense, 3);
}

// The start answer's opponent follows the build: a development build takes no fighter or
// standby of the tower's hero from "md_team"; another build reads it as any hero. The tower
// record heads the fighters either way.
TEST_F(AWarInfoPanelTest, TheOpponentsTowerHeroEntriesFollowTheBuild) {
  AWarInfoPanel& p = Open();
  p.SetDefender(R"({"result":1,"mt_power":2,"mt_defense":3,"mt_skill":1,"mt_fattribute":1,"mt_wattribute":1,)"
                R"("mt_tattribute":1,"mt_kattribute":1,"mt_lattribute":1,"muid":556,"mname":"Rival","mcolor":0,)"
                R"("mlevel":40,"md_point":300,"md_level":9,"md_team":"429,30,2,1,1,0,0,0,0|494,30,2,1,1,0,0,0,0|)"
                R"(664,30,2,1,1,0,0,0,0|0|0|494,30,2,1,1,0,0,0,0|531,30,2,1,1,0,0,0,0#90"})");
  const AWarDefenderInfo& d = CGameManager::Instance().m_AWarDefenderInfoData;
  ASSERT_EQ(d.nUserId, 556);
  std::vector<int> fighters, standby;
  for (const HeroInfo& h : d.heroList) fighters.push_back(h.nHeroId);
  for (const HeroInfo& h : d.standByHeroList) standby.push_back(h.nHeroId);
#if TESSAR_DEVELOPMENT_BUILD
  EXPECT_EQ(fighters, (std::vector<int>{OpponentTeamText::kTowerHeroId, 429, 664}));
  EXPECT_EQ(standby, std::vector<int>{531});
#else
  EXPECT_EQ(fighters, (std::vector<int>{OpponentTeamText::kTowerHeroId, 429, 494, 664}));
  EXPECT_EQ(standby, (std::vector<int>{494, 531}));
#endif
  EXPECT_EQ(d.nMana, 90);
}

// Through the tap path, counting the click sounds: an open slot clicks once and opens the list,
// the buyable slot clicks once as it offers the purchase, a locked slot past it is silent.
TEST_F(AWarInfoPanelTest, LockedSlotsTakeTheirTapWithoutTheSlotsClick) {
  AWarInfoPanel& p = Open(Main({{"t_slot", 2}}));  // slots 0-6 open, 7 buyable, 8 on locked
  CSoundManager::Instance().LoadSound();
  auto clicks = [&] {
    int n = 0;
    for (const auto& c : client_.audio().calls())
      if (c.kind == engine::audio::AudioCall::Kind::PlayClip &&
          c.name == kUISoundClips[static_cast<std::size_t>(UISound::CLICK)])
        ++n;
    return n;
  };
  modes::LadderTeamEditor& e = *p.editor();
  struct Case {
    int slot;
    int clicks;
    bool listOpens;
  };
  for (const Case& c : {Case{9, 0, false}, Case{7, 1, false}, Case{6, 1, true}}) {
    const int before = clicks();
    ASSERT_TRUE(client_.Tap(e.slot(e.currentTeam(), c.slot)->gameObject())) << c.slot;
    client_.Steps(3, 1.0 / 60.0);
    EXPECT_EQ(clicks() - before, c.clicks) << "slot " << c.slot;
    EXPECT_EQ(e.isInvenShown(), c.listOpens) << "slot " << c.slot;
    if (e.isInvenShown()) e.OnClickCancel();
    PopupUI::Instance().Hide();
    Seconds(3.3);  // a toast goes
  }
}

// Tokens draw over the widgets of their screen: while the hero list is open over the lower
// roster rows, their tokens hide; the first row's stay; closing the list shows them again.
TEST_F(AWarInfoPanelTest, TheOpenHeroListHidesTheTokensOfTheRowsItCovers) {
  Hero(31001, 429);
  Hero(31006, 664);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nHeroAWarTeamList = {31001, 0, 0, 0, 0, 31006, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  AWarInfoPanel& p = Open(Main({{"t_slot", 2}}));
  modes::LadderTeamEditor& e = *p.editor();
  auto tokenOf = [&](int slot) -> engine::figure::Figure* {
    engine::Transform* hero = e.slot(e.currentTeam(), slot)->gameObject().transform().Find("Hero");
    return hero ? hero->gameObject().GetComponent<engine::figure::Figure>() : nullptr;
  };
  ASSERT_NE(tokenOf(0), nullptr);
  ASSERT_NE(tokenOf(5), nullptr);
  ASSERT_TRUE(client_.Tap(e.slot(e.currentTeam(), 6)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_TRUE(e.isInvenShown());
  EXPECT_TRUE(tokenOf(0)->enabled());
  EXPECT_FALSE(tokenOf(5)->enabled());
  e.OnClickCancel();
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_TRUE(tokenOf(5)->enabled());
}

// A refused purchase toasts its reason and leaves the tiles and tickets as they were.
TEST_F(AWarInfoPanelTest, ARefusedPurchaseToastsItsReason) {
  AWarInfoPanel& p = Open();
  Script("defense.shop.php", R"({"result":2,"reason":"SERVERERROR_NOT_ENOUGH_GEMS"})");
  p.BuyShopItem(0);
  ASSERT_TRUE(RunUntil([&] { return Toast() == Localization::Get("SERVERERROR_NOT_ENOUGH_GEMS"); }, 3.0));
  EXPECT_EQ(p.tickets().tickets, 3);
  RunUntil([] { return false; }, 3.3);  // the toast goes
  ASSERT_TRUE(client_.Tap(Find(p, "Info/ShopButton")));
  EXPECT_TRUE(p.shopShown());
  ASSERT_TRUE(client_.Tap(Find(p, "Shop/ShopClose")));
  EXPECT_TRUE(p.infoShown());
}

// The season line counts down the time the answer names and names no time once it has run
// out; a season already over starts no count.
TEST_F(AWarInfoPanelTest, TheSeasonLineCountsDownToNoTime) {
  AWarInfoPanel& p = Open(Main({{"end_time", 1}}));
  const std::string line = Localization::Get("GUILD_WAR_SEASON_INFO");
  EXPECT_EQ(p.seasonText(), engine::ui::Format(line, CTimerManager::GetVeryShortTimeString(1)));
  ASSERT_TRUE(RunUntil(
      [&] { return p.seasonText() != engine::ui::Format(line, CTimerManager::GetVeryShortTimeString(1)); }, 3.0));
  EXPECT_EQ(p.seasonText(), engine::ui::Format(line, ""));
  CLobbyUIManager::Find()->ClosePanel();
  RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
  AWarInfoPanel& over = Open(Main({{"end_time", 0}}));
  EXPECT_EQ(over.seasonText(), "");
}

// The shop's draw asks to confirm its price when the gems cover it; one gem short, the gem
// shop opens in its place and no confirmation is asked.
TEST_F(AWarInfoPanelTest, TheDrawAsksToConfirmItsPriceOrOpensTheGemShopWhenShort) {
  AWarInfoPanel& p = Open();  // a draw of 50 gems
  UserInfo& u = CUserData::Instance().userInfoData;
  ASSERT_TRUE(client_.Tap(Find(p, "Info/ShopButton")));
  u.nGems = 50;
  ASSERT_TRUE(client_.Tap(Find(p, "Shop/GachaButton")));
  EXPECT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(),
            engine::ui::Format(Localization::Get("AWAR_GACHA_CHECK_POPUP"), 50));
  EXPECT_FALSE(ErrorPopupUI::Instance().MiniShopShown());
  PopupUI::Instance().OnPressClose();
  ASSERT_TRUE(RunUntil([] { return !PopupUI::IsVisible(); }, 2.0));
  u.nGems = 49;
  ASSERT_TRUE(client_.Tap(Find(p, "Shop/GachaButton")));
  EXPECT_TRUE(ErrorPopupUI::Instance().MiniShopShown());
  EXPECT_EQ(ErrorPopupUI::Instance().mode(), MiniShopMode::GEMS);
  EXPECT_FALSE(PopupUI::IsVisible());
}

}  // namespace

// With the hero cells of the lists installed: an open slot's tap opens the hero list for that
// slot and a tapped hero of the list takes it, both through the input path.
class AWarRosterTapTest : public lobbytest::LobbyTest {
 protected:
  AWarRosterTapTest()
      : LobbyTest(true, [] {
          heroes::InstallStageHeroCells();
          modes::InstallModes();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 1702;
    u.strLoginToken = "sandbox-token-1702";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
};

TEST_F(AWarRosterTapTest, AnOpenSlotsTapAndAHerosTapPlaceTheHero) {
  UserInfo& u = CUserData::Instance().userInfoData;
  for (auto [id, heroId] : {std::pair{31001, 429}, std::pair{31002, 664}})
    modestest::OwnHero(id, heroId, {.rarity = 4});
  u.nHeroAWarTeamList = {31001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  Enter();
  CLobbyUIManager::Find()->ShowPanel(LobbyMenu::AWAR_INFO);
  modes::AWarInfoPanel* p = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::AWAR_INFO);
    p = o ? o->GetComponent<modes::AWarInfoPanel>() : nullptr;
    return p && p->answered() && !CLobbyUIManager::Find()->IsPanelSwitch();
  }));
  ASSERT_FALSE(p->slotMarks(1)->IsLock());
  modes::LadderTeamEditor& e = *p->editor();
  ASSERT_TRUE(client_.Tap(e.slot(e.currentTeam(), 1)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  ASSERT_TRUE(e.isInvenShown());
  EXPECT_EQ(e.targetPosition(), 1);
  // The roster's caption and the tower's grade stay readable: no dim lies over them.
  EXPECT_FALSE(e.topDimShown());
  engine::GameObject* cell = nullptr;
  for (const auto& [index, ref] : e.invenGrid()->activeCells()) {
    engine::GameObject* o = ref.Get();
    auto* c = o ? o->GetComponent<heroes::HeroButtonScript>() : nullptr;
    if (c && c->hero() && c->hero()->nId == 31002) cell = o;
  }
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(*cell));
  EXPECT_EQ(u.nHeroAWarTeamList[1], 31002);
  EXPECT_EQ(u.nHeroAWarTeamList[0], 31001);
  // A placed hero's tap opens the hero card in the defence war's own form, with the roster as
  // the receiver.
  auto& card = *LobbyHooks::Current().neighbours.heroCellStandIn;
  card.calls.clear();
  ASSERT_TRUE(client_.Tap(e.slot(e.currentTeam(), 0)->gameObject()));
  client_.Steps(3, 1.0 / 60.0);
  EXPECT_EQ(card.calls, std::vector<std::string>{"HeroDetailUI.ShowAWarMode 31001"});
}
