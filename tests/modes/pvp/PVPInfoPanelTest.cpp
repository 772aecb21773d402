// The pillage panel in the lobby against the sandbox (account 1701): the tickets and their
// countdown, the search by taps with its price, the opponent shown after two seconds, the
// start that launches the battle, and a refused start that owes one free search; the ticket
// timer's counting on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../OwnedHero.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/PlayerShield.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "gameui/popups/ShieldInfoPopup.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyHooks.h"
#include "lobby/neighbours/ShieldScreens.h"
#include "modes/ModesSetup.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/QuizPopupUI.h"
#include "modes/pvp/PVPInfoPanel.h"
#include "modes/pvp/TicketTimer.h"
#include "net/services/CNotification.h"
#include "stage/info/StageInfoPanel.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using modes::PVPInfoPanel;
using modes::TicketTimer;

namespace {

// The countdown set from the server's time: a charge time already past moves on by whole
// cool times without adding a ticket; the update adds what came due, up to the maximum.
TEST(TicketTimer, CountsDownAndAddsTheTicketsThatCameDue) {
  TicketTimer t{.tickets = 2, .maxTickets = 5, .coolTime = 600};
  t.Setup(1'000'000, 998'500, 10.0f);
  EXPECT_EQ(t.Label(10.0f), "2/5 (5:00)");
  EXPECT_EQ(t.tickets, 2);
  EXPECT_EQ(t.FullTime(10.0f), 300 + 2 * 600);
  EXPECT_EQ(t.Update(310.0f), 600);  // one ticket came
  EXPECT_EQ(t.tickets, 3);
  EXPECT_EQ(t.Update(5000.0f), 0);  // asleep long past full
  EXPECT_EQ(t.tickets, 5);
  EXPECT_EQ(t.Label(5000.0f), "5/5 (" + Localization::Get("BASIC_MAX") + ")");
  EXPECT_EQ(t.FullTime(5000.0f), 0);
  EXPECT_EQ(TicketTimer::ReminderTime(86400.0, 3600, 60), "1970-01-02T01:01:00+00:00");
  EXPECT_EQ(CNotification::ParseStoredTime(TicketTimer::ReminderTime(86400.0, 0, 0)), 86400);
}

TEST(PVPInfoPanelPrice, TheSearchCountIsHeldToSixteen) {
  EXPECT_EQ(PVPInfoPanel::PriceKey(0), "PVP_PLAY_1");
  EXPECT_EQ(PVPInfoPanel::PriceKey(2), "PVP_PLAY_2");
  EXPECT_EQ(PVPInfoPanel::PriceKey(17), "PVP_PLAY_16");
}

class PVPInfoPanelTest : public lobbytest::LobbyTest {
 protected:
  PVPInfoPanelTest() : LobbyTest(true, [] { modes::InstallModes(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = 1701;
    u.strLoginToken = "sandbox-token-1701";
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
  }
  void Script(const std::string& path, const std::string& body, double delay = 0) {
    world_->server().ScriptReply(path, {.body = body, .delaySeconds = delay, .times = 1});
  }
  static void Hero(int id, int heroId) { modestest::OwnHero(id, heroId); }
  PVPInfoPanel& Open() {
    if (!CLobbyUIManager::Find()) Enter();
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 60;
    Hero(21001, 429);
    Hero(21002, 664);
    u.nHeroPVPTeamList = {21001, 21002, 0, 0, 0};
    u.nCurrentPVPTeam = 9;
    u.nGems = 400;
    for (int n = 1; n <= 16; ++n) {
      auto price = std::make_shared<ItemPriceInfo>();
      price->strPrice = "G" + std::to_string(10 * (n - 1));
      CGameManager::Instance().GameData().dicItemPriceData.Set(PVPInfoPanel::PriceKey(n), price);
    }
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::PVP_INFO);
    PVPInfoPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::PVP_INFO);
      p = o ? o->GetComponent<PVPInfoPanel>() : nullptr;
      return p && p->step1Shown() && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    return *p;
  }
  engine::GameObject& Button(PVPInfoPanel& p, const char* path) {
    const std::string text(path);
    const std::size_t slash = text.find('/');
    engine::Transform* t = p.gameObject().transform().Find(text.substr(0, slash));
    if (t && slash != std::string::npos) t = t->Find(text.substr(slash + 1));
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  // Taps the search button and waits for the opponent (two seconds after the answer) and its
  // loot (at once, or at the end of the chance badge's entrance).
  void Search(PVPInfoPanel& p, const char* button = "Step1Button/FindButton") {
    ASSERT_TRUE(AwaitAnswers());
    ASSERT_TRUE(client_.Tap(Button(p, button)));
    ASSERT_TRUE(RunUntil([&] { return p.step2Shown() && !p.searchDimShown(); }, 6.0));
  }
  // A match answer of one computer opponent with one hero and the given bonus type.
  static std::string Match(int bonus) {
    return R"({"result":1,"battle_match":{"USER_ID":5001,"TYPE":2,"NAME":"Warden","COLOR":0,"MANA":300,"LEVEL":25},)"
           R"("battle_reward":{"items":2,"coins":300,"points":10},"battle_inven":[{"ITEM_ID":429,"EXP":0,)"
           R"("FUSION_COUNT":1,"SKIN":0,"IMAGE":1,"ACTIVE_SKILL":1,"LEADER_SKILL":1,"OP_1":0,"OP_2":0,"OP_3":0,)"
           R"("OP_4":0}],"battle_bonus":)" +
           std::to_string(bonus) + "}";
  }
};

TEST_F(PVPInfoPanelTest, TheMainAnswerShowsTicketsAndStoresTheReminder) {
  Script("battle.main.php",
         R"({"result":1,"battle_info":{"PLAY_TIME":998500,"BATTLE_TICKET":2,"BATTLE_MAX_TICKET":5,)"
         R"("BATTLE_COOL_TIME":600,"NOW":1000000,"DAILY_POINT":20,"DAILY_ITEM":3},"bonus_max_cnt":10})");
  PVPInfoPanel& p = Open();
  EXPECT_EQ(p.ticketText(), "2/5 (5:00)");
  EXPECT_EQ(p.priceText(), "0");  // the first step's price
  EXPECT_EQ(p.priceIcon(), "00_gem_icon");
  const std::string push = engine::StoredSettings::Current().GetString("PVP_PUSH_1701");
  ASSERT_GE(push.size(), 6u);
  EXPECT_EQ(push.substr(push.size() - 6), "+00:00");
}

// By taps: a search shows the opponent with its loot and raises the price step; the start
// launches the PvP battle against it.
TEST_F(PVPInfoPanelTest, SearchThenStartLaunchesTheBattle) {
  PVPInfoPanel& p = Open();
  EXPECT_EQ(p.ticketText().substr(0, 3), "2/5");
  // The second search is paid in coins: its icon follows the price.
  (*CGameManager::Instance().GameData().dicItemPriceData.Find(PVPInfoPanel::PriceKey(2)))->strPrice = "C10";
  Search(p);
  ASSERT_TRUE(p.opponent());
  EXPECT_FALSE(p.opponent()->heroList->empty());
  // The opponent's heroes stand in its slots from the right; the slots past them stay empty.
  const int heroes = static_cast<int>(p.opponent()->heroList->size());
  for (int i = 0; i < PVPInfoPanel::kOpponentSlots; ++i)
    EXPECT_EQ(p.opponentSlot(PVPInfoPanel::kOpponentSlots - 1 - i)->emptyShown(), i >= heroes) << i;
  EXPECT_EQ(p.findCount(), 2);
  EXPECT_EQ(p.priceText(), "10");
  EXPECT_EQ(p.priceIcon(), "00_coin_icon");
  EXPECT_EQ(Queries("battle.match.php").back(), "battle_user=&battle_old=&battle_retry=1");
  EXPECT_NE(p.titleText().find(Localization::Get("BASIC_LV") + "."), std::string::npos);
  EXPECT_NE(p.lootText().find("x 300 00_coin_icon"), std::string::npos);
  const std::int64_t opponent = p.opponent()->nUserId;
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  ASSERT_TRUE(RunUntil([] { return CGameManager::Instance().NextScene() == "GameScenePVP"; }, 5.0));
  EXPECT_EQ(CGameManager::Instance().DefenderInfoData().nUserId, opponent);
  EXPECT_EQ(Queries("battle.start.php").back(), "battle_user=" + std::to_string(opponent) +
                                                    "&isNPC=" + (p.opponent()->isNPC ? "1" : "0") +
                                                    "&message_id=0&current_team=9&hero_ids=");
}

// A running shield asks first, in the shield's panel, since the attack ends it: Cancel sends
// nothing, its Start goes on with the start. The step 1 Shield button opens the item shop's
// shield page.
TEST_F(PVPInfoPanelTest, ARunningShieldAsksBeforeTheStart) {
  std::string opened;
  lobby::ShieldScreens::RegisterShop([&](engine::GameObject* receiver, const std::string& ok) {
    opened = (receiver == &CLobbyUIManager::Find()->gameObject() ? "lobby " : "other ") + ok;
  });
  PVPInfoPanel& p = Open();
  ASSERT_TRUE(client_.Tap(Button(p, "Step1Button/ShieldButton")));
  EXPECT_EQ(opened, "lobby RefreshPlayerStatPanel");
  lobby::ShieldScreens::RegisterShop(nullptr);
  Search(p);
  PlayerShield::Current().nShieldEnd = CUtils::GetServerTime().UnixSeconds() + 3600;
  PlayerShield::Current().nShieldType = 1;
  ShieldInfoPopup& shield = ShieldInfoPopup::Instance();
  auto tapInPanel = [&](const char* name) {
    return client_.Tap(shield.i_objButtonSet1->transform().Find(name)->gameObject());
  };
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  RunUntil([] { return false; }, 0.3);
  ASSERT_TRUE(ShieldInfoPopup::IsVisible());
  EXPECT_EQ(shield.i_labelDesc->text(), Localization::Get("SHIELD_INFO_DESC_1"));
  EXPECT_TRUE(shield.i_objButtonSet1->activeSelf());
  EXPECT_FALSE(shield.i_objButtonSet2->activeSelf());
  EXPECT_EQ(shield.i_spriteShield->spriteName(), "000_shield_on_normal");
  EXPECT_TRUE(shield.i_labelNormal->gameObject().activeSelf());
  EXPECT_FALSE(shield.i_labelPlus->gameObject().activeSelf());
  EXPECT_FALSE(shield.i_labelTime->text().empty());
  ASSERT_TRUE(tapInPanel("Cancel"));
  RunUntil([] { return false; }, 0.5);
  EXPECT_FALSE(ShieldInfoPopup::IsVisible());
  EXPECT_TRUE(Queries("battle.start.php").empty()) << "the cancelled attack sends nothing";
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  RunUntil([] { return false; }, 0.3);
  ASSERT_TRUE(ShieldInfoPopup::IsVisible());
  ASSERT_TRUE(tapInPanel("Start"));
  ASSERT_TRUE(RunUntil([&] { return !Queries("battle.start.php").empty(); }, 5.0));
  EXPECT_FALSE(ShieldInfoPopup::IsVisible());
  EXPECT_TRUE(RunUntil([] { return CGameManager::Instance().NextScene() == "GameScenePVP"; }, 5.0));
}

// A shield plus stays through an attack: the start goes at once.
TEST_F(PVPInfoPanelTest, AShieldPlusStartsAtOnce) {
  PVPInfoPanel& p = Open();
  Search(p);
  PlayerShield::Current().nShieldEnd = CUtils::GetServerTime().UnixSeconds() + 3600;
  PlayerShield::Current().nShieldType = 3;
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  ASSERT_TRUE(RunUntil([&] { return !Queries("battle.start.php").empty(); }, 5.0));
  EXPECT_FALSE(ShieldInfoPopup::HasInstance() && ShieldInfoPopup::IsVisible());
}

// A bonus type of 2 or more brings the chance badge in: the big badge starts over the middle
// of the opponent's block at twice its size and flies to the badge's place while the search dim
// holds the start back and the loot waits; its end (once) leaves the badge, lifts the dim and
// shows the loot, and the start then goes through. Types 0 and 1 show the loot at once.
TEST_F(PVPInfoPanelTest, TheChanceBadgeFliesInAndItsEndShowsTheLootAndFreesTheStart) {
  struct Case {
    int bonus;
    const char* badge;
  };
  PVPInfoPanel& p = Open();
  for (const Case c : {Case{3, "x3"}, Case{4, "BASIC_MAX"}, Case{1, ""}}) {
    SCOPED_TRACE(c.bonus);
    const std::string badge = c.bonus > 3 ? Localization::Get(c.badge) : c.badge;
    Script("battle.match.php", Match(c.bonus));
    ASSERT_TRUE(client_.Tap(Button(p, p.step1Shown() ? "Step1Button/FindButton" : "Step2Button/FindButton2")));
    EXPECT_TRUE(p.searchDimShown());
    ASSERT_TRUE(RunUntil([&] { return p.step2Shown(); }, 6.0));
    const int finishes = p.chanceFinishes();
    if (c.bonus < 2) {
      EXPECT_FALSE(p.chanceAnimating());
      EXPECT_FALSE(p.searchDimShown());
      EXPECT_EQ(p.chanceText(), "");
      EXPECT_EQ(p.chanceBadgeText(1), "");
      EXPECT_NE(p.lootText().find("x 2 x 300"), std::string::npos) << p.lootText();
      // The versus effect plays with the loot, then fades and hides itself.
      EXPECT_TRUE(p.vsEffectShown());
      ASSERT_TRUE(RunUntil([&] { return !p.vsEffectShown(); }, 4.0));
      continue;
    }
    ASSERT_TRUE(p.chanceAnimating());
    engine::Transform& a = p.chanceAnimation()->transform();
    // The first frame: just under the badge's place, big; the badge, its line and the loot wait.
    const float startY = a.localPosition().y;
    EXPECT_LT(startY, 330.0f);
    EXPECT_GT(a.localScale().x, 1.4f);
    EXPECT_EQ(p.chanceText(), "");
    EXPECT_EQ(p.chanceBadgeText(1), "");
    EXPECT_FALSE(p.vsEffectShown());
    EXPECT_EQ(p.chanceLine(), "");
    EXPECT_NE(p.lootText().find("x 0 x 0"), std::string::npos) << p.lootText();
    EXPECT_TRUE(p.searchDimShown());
    // A tap on the start meets the dim: nothing is sent.
    const std::size_t starts = Queries("battle.start.php").size();
    EXPECT_TRUE(client_.TapCovered(Button(p, "Step2Button/StartButton")));
    EXPECT_EQ(Queries("battle.start.php").size(), starts);
    // A fifth of a second later (virtual frames) it has moved towards the badge's place and shrunk.
    client_.Frames(12);
    ASSERT_TRUE(p.chanceAnimating());
    EXPECT_GT(a.localPosition().y, startY + 10.0f);
    EXPECT_LT(a.localPosition().y, 350.0f);
    EXPECT_LT(a.localScale().x, 1.3f);
    ASSERT_TRUE(RunUntil([&] { return !p.chanceAnimating(); }, 2.0));
    EXPECT_EQ(p.chanceFinishes(), finishes + 1);
    // Both badges: by the opponent's name and under the loot.
    EXPECT_EQ(p.chanceText(), badge);
    EXPECT_EQ(p.chanceBadgeText(1), badge);
    EXPECT_TRUE(p.vsEffectShown());
    EXPECT_EQ(p.chanceLine(), Localization::Get("PVP_CHANCE_" + std::to_string(c.bonus)));
    EXPECT_FALSE(p.searchDimShown());
    EXPECT_NE(p.lootText().find("x 2 x 300"), std::string::npos) << p.lootText();
    RunUntil([] { return false; }, 1.0);
    EXPECT_EQ(p.chanceFinishes(), finishes + 1);  // once
  }
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  ASSERT_TRUE(RunUntil([this] { return !Queries("battle.start.php").empty(); }, 5.0));
  EXPECT_EQ(Queries("battle.start.php").back().substr(0, 27), "battle_user=5001&isNPC=1&me");
}

// A search again while the badge flies in hides the entrance: its end never comes, and the
// next opponent without a bonus shows no badge.
TEST_F(PVPInfoPanelTest, ASearchDuringTheBadgesEntranceEndsIt) {
  PVPInfoPanel& p = Open();
  Script("battle.match.php", Match(2));
  ASSERT_TRUE(client_.Tap(Button(p, "Step1Button/FindButton")));
  ASSERT_TRUE(RunUntil([&] { return p.chanceAnimating(); }, 6.0));
  Script("battle.match.php", Match(0));
  p.OnClickRefresh();
  EXPECT_FALSE(p.chanceAnimating());
  ASSERT_TRUE(RunUntil([&] { return p.step2Shown() && !p.searchDimShown(); }, 6.0));
  RunUntil([] { return false; }, 1.0);
  EXPECT_EQ(p.chanceFinishes(), 0);
  EXPECT_EQ(p.chanceText(), "");
}

// A refused start toasts the reason and owes one free search: the next search names the
// previous opponent with retry 0 and both prices read "0"; a start without a leader is
// refused by the team checks before anything is sent.
TEST_F(PVPInfoPanelTest, ARefusedStartOwesAFreeSearch) {
  PVPInfoPanel& p = Open();
  Search(p);
  const std::int64_t previous = p.opponent()->nUserId;
  Script("battle.start.php", R"({"result":2,"reason":"SERVERERROR_PVP_MATCH"})");
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  ASSERT_TRUE(RunUntil([&] { return p.step1Shown(); }, 5.0));
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), Localization::Get("SERVERERROR_PVP_MATCH"));
  EXPECT_TRUE(p.freeRetry());
  EXPECT_EQ(p.priceText(), "0");
  // The toast takes a tap on it to close early: wait until it has gone.
  RunUntil([] { return false; }, 3.3);
  Search(p);
  EXPECT_EQ(Queries("battle.match.php").back(),
            "battle_user=&battle_old=" + std::to_string(previous) + "&battle_retry=0");
  EXPECT_FALSE(p.freeRetry());

  const std::size_t starts = Queries("battle.start.php").size();
  CUserData::Instance().userInfoData.nHeroPVPTeamList[0] = 0;
  p.editor()->SetTeamInfo();
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  RunUntil([] { return false; }, 0.3);
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), Localization::Get("ERROR_TEAM_LEADER_EMPTY"));
  EXPECT_EQ(Queries("battle.start.php").size(), starts);
}

// The first visit shows the pillage tutorial page once and keeps its step; later visits do not.
TEST_F(PVPInfoPanelTest, TheFirstVisitShowsTheTutorialOnce) {
  CUserData::Instance().userInfoData.strTutorialDone[19] = '0';  // step 20
  const auto shown = [] {
    const auto& calls = LobbyHooks::Current().neighbours.standIn->calls;
    return std::count(calls.begin(), calls.end(), "TutorialUI.ShowTutorial 4301");
  };
  Open();
  EXPECT_EQ(shown(), 1);
  EXPECT_TRUE(CUtils::IsDoneTutorial(20));
  CLobbyUIManager::Find()->ClosePanel();
  RunUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); });
  Open();
  EXPECT_EQ(shown(), 1);
}

// A lobby that opens straight into the panel after a pillage battle shows the game tip the
// battle asked for.
TEST_F(PVPInfoPanelTest, TheLobbyOpenedOnThePanelShowsTheGameTipUpToLevelFifty) {
  ExpectGameTipOnOpeningUpToLevelFifty(LobbyMenu::PVP_INFO);
}

// Back from the background the tickets are asked again on the search step, but not while an
// opponent is shown or a start is under way.
TEST_F(PVPInfoPanelTest, AResumeReloadsTheTicketsOnlyOnTheSearchStep) {
  PVPInfoPanel& p = Open();
  // The reloads that reach the server after a pause and a resume. An expected one is waited
  // for with its answer (it may wait behind a request under way); half a second (a tenth
  // while a start is under way, inside its answer's delay) shows that none is sent.
  const auto resume = [&](bool expected, double quiet = 0.5) {
    const std::size_t before = Queries("battle.main.php").size();
    client_.engine().SetApplicationPause(true);
    client_.engine().SetApplicationPause(false);
    if (expected)
      RunUntil([&] { return Queries("battle.main.php").size() > before && testsupport::SandboxWorld::AllAnswered(); });
    else RunUntil([] { return false; }, quiet);
    return Queries("battle.main.php").size() - before;
  };
  EXPECT_EQ(resume(true), 1u);
  ASSERT_TRUE(RunUntil([&] { return p.step1Shown(); }));
  Search(p);
  EXPECT_EQ(resume(false), 0u);
  // Six frames with the start out wait 1.2 s at most for its answer, which takes 4 s.
  Script("battle.start.php", R"({"result":2,"reason":"SERVERERROR_PVP_MATCH"})", 4.0);
  ASSERT_TRUE(AwaitAnswers());
  ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton")));
  EXPECT_EQ(resume(false, 0.1), 0u);
  ASSERT_TRUE(RunUntil([&] { return p.step1Shown(); }, 5.0));
  EXPECT_EQ(resume(true), 1u);
}

// The panel's team on the real hero card and hero cells.
class PVPInfoPanelCardTest : public PVPInfoPanelTest {
 protected:
  PVPInfoPanelCardTest() {
    heroes::InstallHeroCard();
    heroes::InstallStageHeroCells();
  }
  ~PVPInfoPanelCardTest() override { heroes::HeroDetailUI::Reset(); }
  bool Tap(const engine::GameObject& o) {
    const bool found = client_.Tap(o);
    RunUntil([] { return false; }, 0.5);
    return found;
  }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    RunUntil([] { return false; }, 0.5);
    return found;
  }
  engine::GameObject* Cell(modes::LadderTeamEditor& e, int id) {
    for (const auto& [index, ref] : e.invenGrid()->activeCells()) {
      auto* c = ref.Get() ? ref.Get()->GetComponent<heroes::HeroButtonScript>() : nullptr;
      if (c && c->hero() && c->hero()->nId == id) return ref.Get();
    }
    return nullptr;
  }
  static bool CardShows(int id) {
    return heroes::HeroDetailUI::IsVisible() && heroes::HeroDetailUI::Instance().HeroData().nId == id;
  }
};

// By taps: a team hero's slot opens the card in its PvP form; its change button opens the hero
// list for that slot, and the hero tapped there takes it, back on the panel. The PvP form keeps
// the leader: its release is refused with a toast, while another hero's release empties its slot.
TEST_F(PVPInfoPanelCardTest, ATeamHerosCardInItsPvpFormChangesAndReleasesButKeepsTheLeader) {
  Hero(21003, 531);
  PVPInfoPanel& p = Open();
  modes::LadderTeamEditor& e = *p.editor();
  std::vector<int>& team = CUserData::Instance().userInfoData.nHeroPVPTeamList;
  ASSERT_TRUE(Tap(e.slot(1, 1)->gameObject()));
  ASSERT_TRUE(CardShows(21002));
  EXPECT_EQ(heroes::HeroDetailUI::Instance().buttonType(), heroes::HeroDetailUI::ButtonType::PVP);
  ASSERT_TRUE(Tap("Button_10"));
  EXPECT_FALSE(heroes::HeroDetailUI::IsVisible());
  ASSERT_TRUE(e.isInvenShown());
  engine::GameObject* cell = Cell(e, 21003);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(Tap(*cell));
  EXPECT_EQ(team, (std::vector<int>{21001, 21003, 0, 0, 0}));
  EXPECT_FALSE(e.isInvenShown());
  EXPECT_EQ(e.record(1, 1).nId, 21003);

  ASSERT_TRUE(Tap(e.slot(1, 0)->gameObject()));
  ASSERT_TRUE(CardShows(21001));
  ASSERT_TRUE(Tap("Button_11"));
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), Localization::Get("HERO_LEADER_RELEASE_ERROR"));
  EXPECT_TRUE(CardShows(21001));
  EXPECT_EQ(team, (std::vector<int>{21001, 21003, 0, 0, 0}));
  heroes::HeroDetailUI::Instance().Hide();
  RunUntil([] { return !ToastUI::IsVisible(); }, 10.0);
  ASSERT_TRUE(Tap(e.slot(1, 1)->gameObject()));
  ASSERT_TRUE(CardShows(21003));
  ASSERT_TRUE(Tap("Button_11"));
  EXPECT_EQ(team, (std::vector<int>{21001, 0, 0, 0, 0}));
  EXPECT_TRUE(e.isTeamChange());
}

// The start's hero quiz, shown by the real overlay as the app connects it.
struct QuizScreens : RecordingStageInfoScreens {
  void ShowQuizPopup(engine::GameObject* receiver, const std::string& method, int type) override {
    modes::QuizPopupUI::Instance().ShowQuizPopup(receiver, method, type);
  }
};

class PVPInfoPanelQuizTest : public PVPInfoPanelTest {
 protected:
  void SetUp() override {
    StageInfoPanel::SetScreens(std::make_shared<QuizScreens>());
    // The quiz is open and due at every start (forced: the sample account's level does not
    // matter); four collection heroes to ask about.
    CGameManager::Instance().GameData().dicZLSetting.Set("QUIZ_OPEN", 1);
    engine::StoredSettings& s = engine::StoredSettings::Current();
    s.SetInt("quiz_cool_count", 250);
    s.SetInt("quiz_cool_time", 0);
    CUserData::Instance().userInfoData.nLevel = 10;
    const Properties elements[] = {Properties::F, Properties::F, Properties::W, Properties::W};
    for (int i = 0; i < 4; ++i) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nHeroId = row->nBaseHeroId = row->nDesignId = 9101 + i;
      row->nProperty = elements[i];
      row->isCollection = true;
      row->nRarity = 3;
      row->nMaxLevel = 60;
      CGameManager::Instance().GameData().dicHeroDesc.Set(row->nHeroId, row);
    }
  }
  void TearDown() override { StageInfoPanel::SetScreens(nullptr); }
  void TapStart(PVPInfoPanel& p) { ASSERT_TRUE(client_.Tap(Button(p, "Step2Button/StartButton"))); }
};

// A quiz due at the start holds the start until it is solved: nothing is sent while it shows,
// and its continuation sends the start and launches the battle.
TEST_F(PVPInfoPanelQuizTest, TheStartWaitsForTheSolvedQuiz) {
  PVPInfoPanel& p = Open();
  Search(p);
  TapStart(p);
  ASSERT_TRUE(RunUntil([] { return modes::QuizPopupUI::IsVisible(); }, 3.0));
  EXPECT_EQ(Queries("profile.get.quiz.php"), (std::vector<std::string>{"type=1"}));
  RunUntil([] { return false; }, 0.5);
  EXPECT_TRUE(Queries("battle.start.php").empty());
  EXPECT_NE(CGameManager::Instance().NextScene(), "GameScenePVP");
  modes::QuizPopupUI& q = modes::QuizPopupUI::Instance();
  const int answer = q.deck().answerId;
  for (int n = 0; n < q.deck().answerCount; ++n) q.SelectAnswer(engine::Value(answer));
  ASSERT_TRUE(RunUntil([] { return CGameManager::Instance().NextScene() == "GameScenePVP"; }, 5.0));
  EXPECT_EQ(Queries("profile.set.quiz.php"), (std::vector<std::string>{"type=1"}));
  EXPECT_EQ(Queries("battle.start.php").size(), 1u);
}

// A quiz the server does not issue (status 0) lets the start go on at once; the overlay stays
// hidden.
TEST_F(PVPInfoPanelQuizTest, AQuizNotIssuedStartsAtOnce) {
  Script("profile.get.quiz.php", R"({"result":1,"status":0})");
  PVPInfoPanel& p = Open();
  Search(p);
  TapStart(p);
  ASSERT_TRUE(RunUntil([] { return CGameManager::Instance().NextScene() == "GameScenePVP"; }, 5.0));
  EXPECT_FALSE(modes::QuizPopupUI::IsVisible());
  EXPECT_EQ(Queries("profile.get.quiz.php").size(), 1u);
  EXPECT_EQ(Queries("battle.start.php").size(), 1u);
}

}  // namespace
