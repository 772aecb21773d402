// The sky arena panel against the sandbox, with its answers scripted where a case needs its
// own: the master line and the win marks, the buff marks, the drawn list (a short entry or an
// empty place hides its card, a fought opponent's card is named and locked), the start's checks
// and text, a start tap while one is under way, the re-roll's free time counted down, and the
// league choice's buttons greyed each by its own flag. Buttons are tapped as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/CommonRewardDetail.h"
#include "heroes/card/HeroThumbScript.h"
#include "heroes/opponents/SkyEnemyPlayerDetail.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ModesSetup.h"
#include "modes/arena/sky/SkyArenaEnterRewardPopup.h"
#include "modes/arena/sky/SkyArenaInfoHeroButton.h"
#include "modes/arena/sky/SkyArenaInfoPanel.h"
#include "modes/arena/sky/SkyArenaMasterRankPopup.h"
#include "modes/arena/sky/SkyArenaRankBonusPopup.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pvp/awar/AwarPopupUI.h"
#include "support/DrawnOver.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::SkyArenaInfoPanel;

namespace {

std::string SkyArenaPanelMain(const std::string& top = "") {
  nlohmann::json a = nlohmann::json::parse(
      R"({"result":1,"cost":100,"atype":1,"actime":0,"alevel":5,"awin":1,"alose":0,"amax_win":2,"amax_lose":3,)"
      R"("arank":0,"atotal":0,"buff":1,"nerf":6,"etime":3600,"dpoint":4,"dmax_point":300,"shop_list":[]})");
  if (!top.empty()) a.merge_patch(nlohmann::json::parse("{" + top + "}"));
  return a.dump();
}

std::string Entry(int mid, int status, int heroes = 9, const std::string& tail = "|#120") {
  std::string team;
  for (int i = 0; i < heroes; ++i) team += (i ? "|" : "") + std::string("429,0,1,1,1,0,0,0,0,0");
  return nlohmann::json{{"mid", mid},  {"name", "Rival"}, {"level", 20},      {"color", 0},
                        {"alevel", 5}, {"arank", 0},      {"status", status}, {"team", team + tail}}
      .dump();
}

class SkyArenaPanelTest : public lobbytest::LobbyTest {
 protected:
  SkyArenaPanelTest() : LobbyTest(true, [] { modes::InstallModes(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(100, '1');
    u.strTutorialDone2 = std::string(100, '1');
  }
  // Scripts this path's answer, keeping the other paths' scripts.
  void Script(const std::string& path, const std::string& body, double delay = 0) {
    scripts_[path] = {body, delay};
    world_->server().ClearScript();
    for (const auto& [at, reply] : scripts_)
      world_->server().ScriptReply(at, {.body = reply.first, .delaySeconds = reply.second, .times = 0});
  }
  std::map<std::string, std::pair<std::string, double>> scripts_;
  SkyArenaInfoPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    const std::size_t before = Arrivals("sky.arena.main.php").size();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::SKY_ARENA_INFO);
    SkyArenaInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::SKY_ARENA_INFO);
      p = o ? o->GetComponent<SkyArenaInfoPanel>() : nullptr;
      return p && Arrivals("sky.arena.main.php").size() > before && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    RunUntil([] { return false; }, 0.4);
    return *p;
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  // Nine owned heroes of nine design rows of cost `cost` each, placed in the line-up.
  void LineUp(int cost, int emptySlot = -1) {
    if (!CLobbyUIManager::Find()) Enter();
    std::vector<int>& slots = CUserData::Instance().userInfoData.nHeroSkyArenaTeamList;
    slots.assign(9, 0);
    for (int i = 0; i < 9; ++i) {
      const int heroId = 90001 + i;
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = row->nBaseHeroId = row->nDesignId = heroId;
      row->nRarity = 5;
      row->nCost = i == 0 ? cost - 8 * (cost / 9) : cost / 9;
      row->nMaxLevel = 60;
      CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
      MyHeroInfo h;
      h.nId = 31001 + i;
      h.nHeroId = heroId;
      h.nFusionCount = 5;
      CUserData::Instance().userInfoData.heroList.Set(h.nId, h);
      if (i != emptySlot) slots[i] = h.nId;
    }
  }
  SkyArenaInfoPanel& OpenList(const std::string& entries, const std::string& main = SkyArenaPanelMain(),
                              int retime = 0) {
    Script("sky.arena.main.php", main);
    Script("sky.arena.match.php",
           R"({"result":1,"retime":)" + std::to_string(retime) + R"(,"match_data":[)" + entries + "]}");
    SkyArenaInfoPanel& p = Open();
    EXPECT_TRUE(client_.Tap("MatchButton"));
    EXPECT_TRUE(RunUntil([&p] { return p.selectShown(); }));
    return p;
  }
};

TEST(SkyArenaRules, TheMasterTargetAndShareInSinglePrecision) {
  const struct {
    int rank, count, target, percent;
  } rows[] = {{50, 60, 42, 83},  {15, 40, 12, 37}, {12, 20, 10, 60}, {11, 200, 10, 5},
              {50, 200, 20, 25}, {5, 200, 1, 2},   {1, 8, 1, 12},    {20, 0, 10, 0}};
  for (const auto& r : rows) {
    EXPECT_EQ(SkyArenaInfoPanel::MasterTargetRank(r.rank, r.count), r.target) << r.rank << " of " << r.count;
    EXPECT_EQ(SkyArenaInfoPanel::MasterPercent(r.rank, r.count), r.percent) << r.rank << " of " << r.count;
  }
}

TEST(SkyArenaRules, BuffStatusAndItsIcon) {
  HeroInfo beast;
  beast.nProperty = Properties::F;
  beast.nUnitType = UnitType::A;
  beast.nUnitSType = UnitSType::BEASTKIN;
  HeroInfo other = beast;
  other.nUnitSType = UnitSType::NONE;
  const struct {
    const HeroInfo& hero;
    int buff, debuff, status;
    const char* icon;
  } rows[] = {{beast, 1, 0, 11, "icon_small_skybuff"},
              {beast, 2, 3, 10, "icon_small_sky"},
              {beast, 2, 6, 12, "icon_small_skydebuff"},
              {other, 1, 1, 1, "icon_small_buff"},
              {other, 0, 12, 0, ""},
              {other, 12, 6, 2, "icon_small_debuff"}};
  for (const auto& r : rows) {
    EXPECT_EQ(modes::SkyBuffStatus(r.hero, r.buff, r.debuff), r.status) << r.buff << "/" << r.debuff;
    EXPECT_EQ(modes::SkyBuffIcon(r.status), r.icon);
  }
}

// The day's blessing and curse change with the day: each of the eleven fits its line, at the
// legible size, without wrapping into the line below.
TEST_F(SkyArenaPanelTest, EveryBlessingAndCurseFitsItsLine) {
  Script("sky.arena.main.php", SkyArenaPanelMain());
  SkyArenaInfoPanel& p = Open();
  for (int id = 1; id <= 11; ++id) {
    for (const bool blessing : {true, false}) {
      engine::ui::Label& l = blessing ? *p.buffLabel() : *p.deBuffLabel();
      l.SetText(SkyArenaInfoPanel::GetBuffName(id, blessing));
      EXPECT_FALSE(l.overflowsBox()) << l.text();
    }
  }
}

TEST_F(SkyArenaPanelTest, TheGradeBlockShowsMarksOrTheMasterLine) {
  Script("sky.arena.main.php", SkyArenaPanelMain());
  SkyArenaInfoPanel& p = Open();
  EXPECT_TRUE(p.basicShown());
  EXPECT_EQ(p.gradeLabel()->text(), "5");
  EXPECT_TRUE(p.winMark(1)->activeSelf());
  EXPECT_FALSE(p.winMark(2)->activeSelf());  // two marks of "amax_win"
  EXPECT_EQ(p.winText(0), "W");
  EXPECT_EQ(p.winText(1), "");
  EXPECT_TRUE(p.refreshButton()->activeSelf());
  p.OnClickBack();
  RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 2.0);
  Script("sky.arena.main.php", SkyArenaPanelMain(R"("alevel":0,"arank":7,"atotal":0)"));
  SkyArenaInfoPanel& m = Open();
  EXPECT_TRUE(m.masterInfo()->activeSelf());
  EXPECT_EQ(m.gradeLabel()->text(), "7");
  EXPECT_EQ(m.masterRight()->text(), Localization::Get("RANK_POSITION") + " 0%");
  EXPECT_FALSE(m.refreshButton()->activeSelf());
  EXPECT_EQ(m.gradeSprite()->spriteName(), "img_rank_01");
}

TEST_F(SkyArenaPanelTest, TheListHidesUnreadableOpponentsAndLocksFoughtOnes) {
  SkyArenaInfoPanel& p = OpenList(Entry(7010, 2) + "," + Entry(7011, 0, 9, "") + "," +
                                  R"({"mid":"x","level":1,"alevel":1,"status":0,"team":""})" + "," + Entry(7012, 0));
  // The second has no trailing "|": its ninth place is empty, so it is not offered.
  ASSERT_TRUE(p.card(0)->gameObject().activeSelf());
  EXPECT_EQ(p.card(0)->gameObject().name(), "1_0");
  EXPECT_NE(p.card(0)->buttonLabel()->text().find("[FF0000]"), std::string::npos);
  ASSERT_TRUE(p.card(1)->gameObject().activeSelf());
  EXPECT_EQ(p.card(1)->gameObject().name(), "0_1");
  EXPECT_FALSE(p.card(2)->gameObject().activeSelf());
}

// An opponent's card shows its name with its level and its grade over the panel's own card, so
// the player sees whom they fight: nothing of the panel is drawn over them.
TEST_F(SkyArenaPanelTest, AnOpponentsNameAndGradeShowOnItsCard) {
  SkyArenaInfoPanel& p = OpenList(Entry(7010, 0));
  heroes::SkyEnemyPlayerDetail& card = *p.card(0);
  ASSERT_TRUE(card.gameObject().activeInHierarchy());
  EXPECT_EQ(engine::ui::ShownText(*card.nameLabel()), Localization::Get("BASIC_LV") + ".20 Rival");
  EXPECT_EQ(card.gradeLabel()->text(), "5");
  EXPECT_EQ(testsupport::DrawnOver(*card.nameLabel()), std::vector<std::string>{});
  EXPECT_EQ(testsupport::DrawnOver(*card.gradeLabel()), std::vector<std::string>{});
  EXPECT_EQ(testsupport::DrawnOver(*card.gradeSprite()), std::vector<std::string>{"label 5 (GradeLabel)"});
}

TEST_F(SkyArenaPanelTest, TheStartChecksCostThenEmptySlotsAndSendsTheLineUpOnlyWhenChanged) {
  LineUp(101);
  SkyArenaInfoPanel& p = OpenList(Entry(7010, 0));
  ASSERT_TRUE(client_.Tap(p.card(0)->button()->gameObject()));
  EXPECT_EQ(LastToast(), Localization::Get("ERROR_TEAM_COST"));
  LineUp(90, 5);
  p.SetTeamInfo();
  p.OnClickStart(heroes::SkyArenaEnemyPlayer{});
  EXPECT_EQ(LastToast(), Localization::Get("ERROR_SKY_ARENA_TEAM_EMPTY"));
  EXPECT_TRUE(Arrivals("sky.arena.start.php").empty());

  LineUp(90);
  p.SetTeamInfo();
  Script("sky.arena.start.php", R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})", 1.0);
  heroes::SkyArenaEnemyPlayer enemy;
  enemy.nId = 7010;
  p.OnClickStart(enemy);
  p.OnClickStart(enemy);  // a second tap while the first start is under way
  EXPECT_TRUE(RunUntil([this] { return !Arrivals("sky.arena.start.php").empty(); }));
  RunUntil([] { return false; }, 1.5);
  const auto starts = Arrivals("sky.arena.start.php");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].rfind("mid=7010&current_team=&hero_ids=&", 0), 0u) << starts[0];
  EXPECT_FALSE(p.gameStart());
}

TEST_F(SkyArenaPanelTest, TheFreeReRollTimeIsCountedDown) {
  SkyArenaInfoPanel& p = OpenList(Entry(7010, 0), SkyArenaPanelMain(), 120);
  Script("sky.arena.rematch.php", R"({"result":1,"mcnt":2})");
  ASSERT_TRUE(client_.Tap("RefreshButton"));  // the price confirmation; its OK sends the re-roll
  p.ProcessRefresh();
  EXPECT_TRUE(RunUntil([this] { return !Arrivals("sky.arena.rematch.php").empty(); }));
  EXPECT_EQ(Arrivals("sky.arena.rematch.php").back().rfind("is_cash=1&", 0), 0u);
  EXPECT_TRUE(RunUntil([&p] { return p.refreshTime() == 0; }, 200.0));
  p.OnClickRefresh();
  PopupUI::Instance().OnPressOk();
  EXPECT_TRUE(RunUntil([this] { return Arrivals("sky.arena.rematch.php").size() == 2; }));
  EXPECT_EQ(Arrivals("sky.arena.rematch.php").back().rfind("is_cash=0&", 0), 0u);
}

TEST_F(SkyArenaPanelTest, EachLeagueButtonGreysByItsOwnFlagRecomputedPerRefusal) {
  const std::string refusal =
      R"({"result":2,"reason":"SERVERERROR_SKY_ARENA_SET_TYPE","atype":0,"enter_silver":1,"enter_gold":0,"old_alevel":3,)"
      R"("reward_list":[{"rkey":"GEM","rval":300},{"rkey":"EXP","rval":1200},{"rkey":"OP_103","rval":2}]})";
  Script("sky.arena.main.php", refusal);
  SkyArenaInfoPanel& p = Open();
  EXPECT_TRUE(p.enterShown());
  EXPECT_EQ(p.silverButtonSprite()->spriteName(), "00_button_gold_blue_s");
  EXPECT_EQ(p.goldButtonSprite()->spriteName(), "00_button_gold_gray_s");
  ASSERT_TRUE(p.resultPopup()->gameObject().activeSelf());
  EXPECT_EQ(p.resultPopup()->rewardText(), "x300");
  EXPECT_EQ(p.resultPopup()->expText(), "+1200");
  EXPECT_EQ(p.resultPopup()->itemCountText(), "x2");
  EXPECT_EQ(p.resultPopup()->itemIcon(), "item_cardpack_p56");
  p.resultPopup()->OnClickClose();
  p.OnClickGoldArenaButton();  // closed: no confirmation, no request
  RunUntil([] { return false; }, 0.3);
  EXPECT_TRUE(Arrivals("sky.arena.set.type.php").empty());

  nlohmann::json none = nlohmann::json::parse(refusal);
  none["enter_silver"] = 0;
  none["old_alevel"] = 10;
  Script("sky.arena.main.php", none.dump());
  p.GetServerData("");
  EXPECT_TRUE(RunUntil([&p] { return !p.enterSilver(); }));
  EXPECT_EQ(p.silverButtonSprite()->spriteName(), "00_button_gold_gray_s");
  EXPECT_EQ(p.goldButtonSprite()->spriteName(), "00_button_gold_gray_s");
  EXPECT_FALSE(p.resultPopup()->gameObject().activeSelf());

  Script("sky.arena.main.php", refusal);
  p.GetServerData("");
  EXPECT_TRUE(RunUntil([&p] { return p.enterSilver(); }));
  Script("sky.arena.set.type.php", R"({"result":1,"level_bonus":7})");
  Script("sky.arena.main.php", SkyArenaPanelMain());
  ASSERT_TRUE(client_.Tap(p.silverButtonSprite()->gameObject()));
  PopupUI::Instance().OnPressOk();
  EXPECT_TRUE(RunUntil([this] { return !Arrivals("sky.arena.set.type.php").empty(); }));
  EXPECT_EQ(Arrivals("sky.arena.set.type.php")[0].rfind("atype=2&", 0), 0u);
  EXPECT_TRUE(RunUntil([&p] { return p.basicShown(); }));
  EXPECT_EQ(p.rankBonus(), 0);
}

// The tutorial's "EnterArena" 2 by name chooses silver; the answer's start grade shows its popup
// once, with the main answer's grade.
TEST_F(SkyArenaPanelTest, EnterArenaByNameChoosesAndTheStartGradeShowsOnce) {
  Script("sky.arena.main.php",
         R"({"result":2,"reason":"SERVERERROR_SKY_ARENA_SET_TYPE","atype":0,"enter_silver":1,"enter_gold":1})");
  SkyArenaInfoPanel& p = Open();
  Script("sky.arena.set.type.php", R"({"result":1,"level_bonus":7})");
  Script("sky.arena.main.php", SkyArenaPanelMain(R"("alevel":4)"));
  p.gameObject().SendMessage("EnterArena", engine::Value(2));
  EXPECT_TRUE(RunUntil([&p] { return p.basicShown(); }));
  EXPECT_EQ(Arrivals("sky.arena.set.type.php").at(0).rfind("atype=2&", 0), 0u);
  ASSERT_TRUE(p.rankBonusPopup()->gameObject().activeSelf());
  EXPECT_EQ(p.rankBonusPopup()->gradeLabel()->text(), "4");
  EXPECT_EQ(p.rankBonus(), 0);
  const std::size_t mains = Arrivals("sky.arena.main.php").size();
  p.GetServerData("");
  EXPECT_TRUE(RunUntil([&] { return Arrivals("sky.arena.main.php").size() > mains; }));
  RunUntil([] { return false; }, 0.5);
  EXPECT_FALSE(p.rankBonusPopup()->gameObject().activeSelf());
}

// The line-up editor opens from its button; a slot-to-slot exchange marks the line-up changed,
// leaving saves it as three teams, and the panel's slots draw the exchange.
TEST_F(SkyArenaPanelTest, ATwoTapExchangeMarksTheLineUpChangedAndLeavingSavesIt) {
  LineUp(90, 5);
  Script("sky.arena.main.php", SkyArenaPanelMain());
  SkyArenaInfoPanel& p = Open();
  EXPECT_EQ(p.teamIcon(5)->spriteName(), "00_indi_point_a");
  ASSERT_TRUE(client_.Tap("TeamEditButton"));
  modes::LadderTeamEditor* editor = p.lineUpEditor();
  ASSERT_TRUE(editor && editor->gameObject().activeSelf());
  editor->OnSelectHero(5);  // the empty slot asks for a hero from the list
  editor->OnSelectHero(0);  // a second slot exchanges the two
  EXPECT_TRUE(editor->isChanged(1));
  ASSERT_TRUE(client_.Tap("LineUpDone"));
  EXPECT_FALSE(editor->gameObject().activeSelf());
  EXPECT_TRUE(p.teamChanged());
  EXPECT_TRUE(RunUntil([this] { return !Arrivals("inven.change.team.php").empty(); }));
  const std::string save = Arrivals("inven.change.team.php").back();
  // The one line-up is never a current team: the save names none.
  const std::string sent =
      "current_team=&team_type=SKY_ARENA&team_power=&inven_guide=&herolist_id=19,0,31002,31003|20,31004,31005,31001|21,"
      "31007,31008,31009&";
  EXPECT_EQ(save.rfind(sent, 0), 0u) << save;
  EXPECT_EQ(p.teamIcon(0)->spriteName(), "00_indi_point_a");
  EXPECT_EQ(p.teamIcon(5)->spriteName(), "00_indi_point_b");
}

// The first visit shows the sky arena's guide page once, on the main answer of the opening:
// opened from the main screen, and as the lobby's first panel (after the sky battle's result),
// whose cover fades and whose switch ends at once, before that answer comes. A later answer (a
// resume's reload) shows it no more.
TEST_F(SkyArenaPanelTest, TheFirstVisitShowsTheGuideOnceHoweverLateTheAnswerComes) {
  const auto shown = [] {
    const auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
    return std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 9001");
  };
  struct Case {
    const char* name;
    bool firstPanel;
  };
  for (const Case c : {Case{"opened from the main screen", false}, Case{"the lobby's first panel", true}}) {
    SCOPED_TRACE(c.name);
    CUserData::Instance().userInfoData.strTutorialDone2[84 - 51] = '0';
    const auto before = shown();
    // The main answer comes well after the cover's fade.
    Script("sky.arena.main.php", SkyArenaPanelMain(), 2.0);
    CGameManager::Instance().m_nNextMenu = c.firstPanel ? LobbyMenu::SKY_ARENA_INFO : LobbyMenu::MAIN;
    Enter();
    if (!c.firstPanel) {
      CLobbyUIManager::Find()->ShowPanel(LobbyMenu::SKY_ARENA_INFO);
      ASSERT_TRUE(RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }));
    }
    ASSERT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::SKY_ARENA_INFO);
    ASSERT_TRUE(AwaitAnswers());
    EXPECT_EQ(shown(), before + 1);
    EXPECT_TRUE(CUtils::IsDoneTutorial(84));
    CUserData::Instance().userInfoData.strTutorialDone2[84 - 51] = '0';
    const std::size_t mains = Arrivals("sky.arena.main.php").size();
    client_.engine().SetApplicationPause(true);
    client_.engine().SetApplicationPause(false);
    ASSERT_TRUE(RunUntil([&] { return Arrivals("sky.arena.main.php").size() > mains; }));
    ASSERT_TRUE(AwaitAnswers());
    EXPECT_EQ(shown(), before + 1);
  }
}

// Back from the background the league view asks for its answer again; while a start request
// is under way it does not, so the start's answer finds the panel as it left it.
TEST_F(SkyArenaPanelTest, AResumeReloadsTheLeagueViewUnlessAStartIsUnderWay) {
  LineUp(90);
  SkyArenaInfoPanel& p = OpenList(Entry(7010, 0));
  const std::size_t before = Arrivals("sky.arena.main.php").size();
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  ASSERT_TRUE(RunUntil([&] { return Arrivals("sky.arena.main.php").size() == before + 1; }));
  RunUntil([] { return false; }, 0.5);

  if (!p.selectShown()) {
    ASSERT_TRUE(client_.Tap("MatchButton"));
  }
  ASSERT_TRUE(RunUntil([&p] { return p.selectShown(); }));
  Script("sky.arena.start.php", R"({"result":2,"reason":"SERVERERROR_ARENA_NOT_FOUND_LEVEL_USER"})", 1.0);
  ASSERT_TRUE(client_.Tap(p.card(0)->button()->gameObject()));
  ASSERT_TRUE(p.gameStart());
  client_.engine().SetApplicationPause(true);
  client_.engine().SetApplicationPause(false);
  RunUntil([] { return false; }, 1.5);
  EXPECT_EQ(Arrivals("sky.arena.start.php").size(), 1u);
  EXPECT_EQ(Arrivals("sky.arena.main.php").size(), before + 1);
}

// The ranking's rows show each player's line-up as thumbnails; a tapped hero opens its card,
// a blank place (an entry of nine fields, or past the team's end) opens nothing.
TEST_F(SkyArenaPanelTest, TheRankingRowsShowTheLineUpAndATappedHeroOpensItsCard) {
  const std::string hero = "429,0,1,1,1,0,0,0,0,0";
  const std::string team = hero + "|" + hero + "|429,0,1,1,1,0,0,0,0|" + hero + "|#120";
  Script("sky.arena.main.php", SkyArenaPanelMain());
  Script("sky.arena.rank.php",
         nlohmann::json{
             {"result", 1},
             {"aranking",
              {{{"ranking", 1}, {"id", 8101}, {"name", "Kai"}, {"color", 0}, {"level", 44}, {"team", team}}}}}
             .dump());
  SkyArenaInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap("RankButton"));
  ASSERT_TRUE(RunUntil([&p] { return p.rankingPopup()->IsShown(); }));
  modes::SkyArenaMasterRankPopup& popup = *p.rankingPopup();
  for (int k = 0; k < modes::SkyArenaMasterRankPopup::kThumbs; ++k)
    EXPECT_EQ(popup.heroes(0)[static_cast<std::size_t>(k)].nHeroId > 0, k == 0 || k == 1 || k == 3) << k;
  auto& calls = LobbyHooks::Current().neighbours.heroCellStandIn->calls;
  calls.clear();
  ASSERT_TRUE(client_.Tap(popup.thumb(0, 1)->gameObject(), 0));
  client_.Frames(2);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].rfind("HeroDetailUI.ShowMode", 0), 0u) << calls[0];
  // A blank place opens nothing.
  ASSERT_TRUE(client_.Tap(popup.thumb(0, 2)->gameObject(), 0));
  client_.Frames(2);
  EXPECT_EQ(calls.size(), 1u);
  // The line-up's figures would draw over the rows: the line-up is hidden while the ranking is
  // open and comes back when its close button is tapped.
  engine::GameObject& lineUp = p.gameObject().transform().Find("ArenaBasic")->Find("Info")->gameObject();
  EXPECT_FALSE(lineUp.activeSelf());
  ASSERT_TRUE(client_.Tap(popup.gameObject().transform().Find("Body")->Find("Close")->gameObject()));
  client_.Frames(2);
  EXPECT_FALSE(popup.IsShown());
  EXPECT_TRUE(lineUp.activeSelf());
}

// The reward buttons open the ladder reward board: the panel's own for the chosen league
// (gold here), and each league card's for its league.
TEST_F(SkyArenaPanelTest, TheRewardButtonsOpenTheLeaguesRewardBoard) {
  Script("sky.arena.main.php", SkyArenaPanelMain());
  SkyArenaInfoPanel& p = Open();
  ASSERT_TRUE(p.basicShown());
  ASSERT_TRUE(client_.Tap("RewardButton"));
  client_.Frames(3);
  ASSERT_TRUE(modes::AwarPopupUI::IsVisible());
  const CommonRewardDetail* board = modes::AwarPopupUI::Instance().board();
  EXPECT_EQ(board->mode(), "SKY_GOLD");
  // One close button, inside the board's frame, and it closes the popup.
  int closes = 0;
  engine::GameObject* close = nullptr;
  for (engine::GameObject* c : board->gameObject().transform().children())
    if (c->name() == "Close" && c->activeSelf()) ++closes, close = c;
  ASSERT_EQ(closes, 1);
  ASSERT_TRUE(client_.Tap(*close));
  client_.Frames(3);
  EXPECT_FALSE(modes::AwarPopupUI::IsVisible());
}

TEST_F(SkyArenaPanelTest, EachLeagueCardOpensItsLeaguesRewardBoard) {
  Script("sky.arena.main.php",
         R"({"result":2,"reason":"SERVERERROR_SKY_ARENA_SET_TYPE","atype":0,"enter_silver":1,"enter_gold":1})");
  SkyArenaInfoPanel& p = Open();
  ASSERT_TRUE(p.enterShown());
  for (const char* card : {"SilverCard", "GoldCard"}) {
    SCOPED_TRACE(card);
    engine::Transform* help = p.gameObject().transform().Find("ArenaEnter")->Find(card)->Find("RewardHelp");
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(client_.Tap(help->gameObject()));
    client_.Frames(3);
    ASSERT_TRUE(modes::AwarPopupUI::IsVisible());
    EXPECT_EQ(modes::AwarPopupUI::Instance().board()->mode(),
              std::string(card) == "SilverCard" ? "SKY_SILVER" : "SKY_GOLD");
    modes::AwarPopupUI::Instance().Hide();
    client_.Frames(3);
  }
}

}  // namespace
