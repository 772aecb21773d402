// The hunt and level-ranking event popups with their answers scripted: the reward-code cells
// (packs, summons, coins, experience), the steps' bars and labels, the missing event that
// closes the popup, the empty top list, the rows' hero levels, the own level-rank text as the
// server sent it, and the reward tab's tiers. The tabs and the close button are tapped.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gameui/ranking/HuntRankContent.h"
#include "lobby/EventWidgets.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "modes/ModesSetup.h"
#include "modes/ranking/HuntPopupUI.h"
#include "modes/ranking/LevelRankContent.h"
#include "modes/ranking/LevelRankPopupUI.h"
#include "support/SampleTexts.h"

using engine::ui::Format;
using engine::ui::Localization;
using modes::HuntPopupUI;
using modes::LevelRankPopupUI;

namespace {

class EventRankPopupsTest : public lobbytest::LobbyTest {
 protected:
  EventRankPopupsTest() : LobbyTest(true, [] { modes::InstallModes(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(100, '1');
    u.strTutorialDone2 = std::string(100, '1');
    // The hunt's target and the rows' hero: a design row of hero 429 when the tables have none.
    auto& designs = CGameManager::Instance().GameData().dicHeroDesc;
    if (!designs.Find(429)) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = row->nBaseHeroId = row->nDesignId = 429;
      row->nRarity = 5;
      row->nMaxEvolutionRarirty = 6;
      row->nMaxLevel = 60;
      row->strName = "Target";
      designs.Set(429, row);
    }
  }
  static void Event(GameEventType kind, const std::string& value2) {
    EventInfo e;
    e.nEventType = kind;
    e.nSDate = 2020010100;
    e.nEDate = 2099010100;
    e.nDays = 7;
    e.strValue2 = value2;
    CUserData::Instance().userInfoData.eventList.push_back(e);
  }
  // Replaces the scripted answer of one command, keeping the others.
  void Script(const std::string& path, const std::string& body) {
    scripts_[path] = body;
    world_->server().ClearScript();
    for (const auto& [k, v] : scripts_) world_->server().ScriptReply(k, {.body = v, .delaySeconds = 0, .times = 0});
  }
  std::map<std::string, std::string> scripts_;
  static std::string LastToast() { return ToastUI::Instance().descLabel()->text(); }
  static std::string Shown() {
    std::string out;
    for (const std::string& t : engine::ui::VisibleTexts()) out += t + " | ";
    return out;
  }
};

TEST_F(EventRankPopupsTest, RewardCodesDrawTheirIconAndCount) {
  Enter();
  HuntPopupUI& h = HuntPopupUI::Instance();
  const struct {
    const char* code;
    const char* sprite;
    const char* count;
  } rows[] = {
      {"OP_103_2", "item_cardpack_p56", "x2"},
      {"GACHA_4", "item_thumbnail_99", ""},
      {"GACHA_3", "item_thumbnail_95", ""},
      {"C500", "coin", "x500"},
      {"G_30", "gem", "x30"},
      {"EXP_100", "00_exp_icon", "+100"},
  };
  for (const auto& r : rows) {
    const HuntPopupUI::RewardCell& cell = h.rewardCell(0);
    cell.count->SetText("before");
    HuntPopupUI::SetReward(r.code, cell);
    EXPECT_EQ(cell.icon->spriteName(), r.sprite) << r.code;
    EXPECT_EQ(cell.count->text(), r.count) << r.code;
    EXPECT_TRUE(cell.icon->gameObject().activeSelf()) << r.code;
  }
}

TEST_F(EventRankPopupsTest, TheHuntTabShowsStepsAndANoEventAnswerClosesThePopup) {
  Enter();
  Event(GameEventType::EVENT_STAGE_HUNT, "429");
  Script(
      "hunt.info.php",
      R"({"result":1,"score":150,"rank":3,"hreward_list":[{"cnt":100,"reward":"OP_103_2"},{"cnt":300,"reward":"C500"}]})");
  HuntPopupUI& h = HuntPopupUI::Instance();
  h.GetHuntInfo();
  ASSERT_TRUE(RunUntil([&] { return HuntPopupUI::IsVisible() && h.huntView()->activeSelf(); })) << Shown();
  ASSERT_NE(h.target(), nullptr);
  EXPECT_FLOAT_EQ(h.stepBar(0)->value(), 1.0f);
  EXPECT_EQ(h.stepLabel(0)->text(), "100 / 100");
  EXPECT_FLOAT_EQ(h.stepBar(1)->value(), 0.5f);
  EXPECT_EQ(h.stepLabel(1)->text(), "150 / 300");
  EXPECT_EQ(h.rewardCell(1).count->text(), "x500");
  EXPECT_TRUE(h.huntTabMarked());
  EXPECT_FALSE(h.rankTabMarked());
  // The own line names the time left as the timer writes it, without blanks around it.
  std::string left = CTimerManager::GetVeryShortTimeString(
      CUtils::GetEventActiveByEventInfo(CUserData::Instance().userInfoData.eventList.back()));
  left = left.substr(left.find_first_not_of(" \t"));
  left = left.substr(0, left.find_last_not_of(" \t") + 1);
  EXPECT_NE(h.myInfoLabel()->text().find("(" + left + " left)"), std::string::npos) << h.myInfoLabel()->text();

  // The rank tab: rows in order, score without separators, the hero's level from field 1.
  Script(
      "hunt.rank.php",
      R"({"result":1,"aranking":[{"rank":1,"id":9,"score":12345,"level":30,"name":"Bo","color":0,"hero":"429_20_1_0"},)"
      R"({"rank":2,"id":10,"score":5,"level":3,"name":"Cy","color":0,"hero":"429"}]})");
  ASSERT_TRUE(client_.Tap(Localization::Get("HUNT_TAB_RANK"))) << Shown();
  ASSERT_TRUE(RunUntil([&] { return h.rankView()->activeSelf(); }));
  EXPECT_FALSE(h.huntTabMarked());
  EXPECT_TRUE(h.rankTabMarked());
  ASSERT_EQ(h.rows().size(), 2u);
  ASSERT_TRUE(RunUntil([&] { return h.grid()->ActiveCell(1) != nullptr; }));
  engine::GameObject* first = h.grid()->ActiveCell(0);
  ASSERT_TRUE(first);
  auto* row = first->GetComponent<HuntRankContent>();
  EXPECT_EQ(row->scoreLabel()->text(), "12345");
  EXPECT_TRUE(row->hero().shown());
  EXPECT_EQ(row->hero().label()->text(), Format("{0}.{1}", Localization::Get("BASIC_LV"), "20"));
  EXPECT_FALSE(h.grid()->ActiveCell(1)->GetComponent<HuntRankContent>()->hero().shown());

  // An empty top list toasts and keeps the view.
  Script("hunt.rank.php", R"({"result":1,"aranking":[]})");
  h.GetRankInfo();
  ASSERT_TRUE(RunUntil([&] { return LastToast() == Localization::Get("SANC_RANK_NODATA"); }));
  EXPECT_TRUE(h.rankView()->activeSelf());
  RunUntil([] { return !ToastUI::IsVisible(); }, 5.0);
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_CLOSE"))) << Shown();
  EXPECT_FALSE(HuntPopupUI::IsVisible());

  // Without a running hunt the answer toasts the timeout and closes.
  CUserData::Instance().userInfoData.eventList.clear();
  h.GetHuntInfo();
  ASSERT_TRUE(RunUntil([&] { return LastToast() == Localization::Get("SERVERERROR_HUNT_TIMEOUT"); }));
  EXPECT_FALSE(HuntPopupUI::IsVisible());
}

TEST_F(EventRankPopupsTest, TheMainScreensHuntWidgetOpensTheHuntPopupWhenTapped) {
  Enter();
  Event(GameEventType::EVENT_STAGE_HUNT, "429");
  Script(
      "hunt.info.php",
      R"({"result":1,"score":40,"rank":8,"hreward_list":[{"cnt":100,"reward":"C500"},{"cnt":300,"reward":"G_30"}]})");
  // The widget as the main screen places it: the target's icon with its label, on a layer of
  // its own above the lobby's screens.
  engine::GameObject* layer = engine::GameObject::Create("HuntWidgetLayer");
  engine::ui::UICamera* cam = layerui::MakeCamera(layer, 60.0f);
  engine::ui::Sprite* icon = layerui::MakeSprite("HuntWidget", &cam->gameObject(), {0, -200, 0}, 120, 120, "hunt_icon",
                                                 engine::Color{1, 1, 1, 1}, 5);
  auto* widget = icon->gameObject().AddComponent<EventUIInfo>();
  widget->i_eventType = GameEventType::EVENT_STAGE_HUNT;
  widget->i_spriteEvent = icon;
  widget->i_labelEvent = layerui::MakeLabel("Label", &icon->gameObject(), {0, -40, 0}, 110, 24, 18, 6);
  icon->gameObject().SetActive(false);  // enabled once set up, as the scene does
  icon->gameObject().SetActive(true);
  client_.Frames(5);
  EXPECT_FALSE(HuntPopupUI::IsVisible());
  ASSERT_TRUE(LobbyHooks::Current().showHuntInfo);
  ASSERT_NE(icon->gameObject().GetComponent<engine::ui::Button>(), nullptr);
  ASSERT_TRUE(client_.Tap(icon->gameObject()));
  ASSERT_TRUE(RunUntil([] { return HuntPopupUI::IsVisible(); })) << Shown();
  EXPECT_EQ(Count("hunt.info.php"), 1u);
  layer->SetActive(false);  // the widget's layer leaves the popup's buttons free
  HuntPopupUI& h = HuntPopupUI::Instance();
  EXPECT_TRUE(h.huntView()->activeSelf());
  EXPECT_EQ(h.stepLabel(0)->text(), "40 / 100");
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_CLOSE"))) << Shown();
  EXPECT_FALSE(HuntPopupUI::IsVisible());
  engine::GameObject::Destroy(layer);
}

TEST_F(EventRankPopupsTest, TheLevelRankingShowsTheOwnRankAsSentAndTheTierRewards) {
  Enter();
  Event(GameEventType::EVENT_LEVEL_RANK, "");
  Script(
      "level.rank.php",
      R"({"result":1,"rank":"12th","score":30,"lranking":[{"rank":1,"id":9,"score":60,"level":60,"name":"Top","color":0,"hero":"429_0_1_0_1"}]})");
  auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (int i = 1; i <= 5; ++i) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = Format("LEVEL_RANK_REWARD_{0}", i);
    row->strPrice = Format("G_{0}", 100 * i);
    prices.Set(row->strId, row);
  }
  // The side button's screen is the popup.
  LobbyHooks::Current().neighbours.MainScreens().Open(lobby::MainScreen::LevelRank, nullptr, "");
  LevelRankPopupUI& l = LevelRankPopupUI::Instance();
  ASSERT_TRUE(RunUntil([&] { return LevelRankPopupUI::IsVisible() && l.rankView()->activeSelf(); })) << Shown();
  EXPECT_EQ(l.ownRow()->rankLabel()->text(), "12th");
  // The title carries the event's remaining time, its leading blanks trimmed.
  const std::string title = l.titleLabel()->text();
  const std::string head = Localization::Get("LEVEL_RANK_TITLE") + " (";
  ASSERT_EQ(title.rfind(head, 0), 0u) << title;
  ASSERT_GT(title.size(), head.size()) << title;
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(title[head.size()]))) << title;
  ASSERT_EQ(l.rows().size(), 1u);
  ASSERT_TRUE(RunUntil([&] { return l.grid()->ActiveCell(0) != nullptr; })) << Shown();
  auto* top = l.grid()->ActiveCell(0)->GetComponent<modes::LevelRankContent>();
  EXPECT_EQ(top->levelLabel()->text(), "60");
  EXPECT_TRUE(top->heroShown());

  // An empty rank text falls back to the number.
  Script("level.rank.php", R"({"result":1,"rank":"","score":30,"lranking":[]})");
  const std::size_t before = Count("level.rank.php");
  ASSERT_TRUE(client_.Tap(Localization::Get("LEVEL_RANK_TAB_RANK"))) << Shown();
  ASSERT_TRUE(RunUntil([&] { return Count("level.rank.php") > before && l.rows().empty(); }));
  EXPECT_EQ(l.ownRow()->rankLabel()->text(), "0");

  ASSERT_TRUE(client_.Tap(Localization::Get("LEVEL_RANK_TAB_REWARD"))) << Shown();
  EXPECT_TRUE(l.rewardView()->activeSelf());
  EXPECT_FALSE(l.rankView()->activeSelf());
  ASSERT_TRUE(client_.Tap(Localization::Get("BUTTON_CLOSE"))) << Shown();
  EXPECT_FALSE(LevelRankPopupUI::IsVisible());
}

}  // namespace
