// A live pillage battle's mail as its defender sees it: account 1701 raids the mailbox sample
// 1950 on the sandbox, and 1950's battle tab lists the new mail under the raider's name; its
// replay button starts the replay of that battle (both sides as the sandbox wrote them); a
// battle mail's delete button takes it out of the box.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "State.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/StageInfo.h"
#include "data/tables/TableEnums.h"
#include "engine/crypto/Crypto.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyFixture.h"
#include "social/mail/MailSetup.h"
#include "social/mail/MessageListPanel.h"
#include "social/mail/MessagePvPButton.h"
#include "support/SampleTexts.h"

using nlohmann::json;
using social::MessageListPanel;
using social::MessagePvPButton;

namespace {

constexpr std::int64_t kRaider = 1701, kDefender = 1950;

class BattleMailTest : public lobbytest::LobbyTest {
 protected:
  BattleMailTest() : LobbyTest(true, [] { social::InstallMail(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    u.nUserId = kDefender;
    u.strLoginToken = "sandbox-token-1950";
    // The replay version of the sample tables, which the sandbox writes into its replays.
    CGameManager::Instance().GameData().dicZLSetting.Set("REPLAY_VERSION", 3);
    // The test's tables hold no design rows: the raider's hero 905 gets one.
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = row->nBaseHeroId = row->nDesignId = 905;
    row->nRarity = 3;
    row->nMaxEvolutionRarirty = 6;
    CGameManager::Instance().GameData().dicHeroDesc.Set(905, row);
  }
  // A world command of another account, straight to the sandbox.
  json As(std::int64_t account, const std::string& command, const std::string& query) {
    httplib::Client http(world_->server().BaseAddress());
    const std::string params = query + "&memberno=" + std::to_string(account) + "&login_token=sandbox-token-" +
                               std::to_string(account);
    const auto res = http.Post("/world/" + command, httplib::Params{{"params", engine::crypto::Base64Encode(params)}});
    return res ? json::parse(res->body, nullptr, false) : json();
  }
  // The raider searches until the defender is its match, starts and wins the battle.
  bool Raid() {
    for (int i = 0; i < 200; ++i) {
      const json m = As(kRaider, "battle.match.php", "battle_user=&battle_old=&battle_retry=1");
      if (m.value("result", 0) != 1) return false;
      if (m["battle_match"]["USER_ID"] != kDefender) continue;
      if (As(kRaider, "battle.start.php", "battle_user=1950&isNPC=0&message_id=0&current_team=9&hero_ids=")
              .value("result", 0) != 1)
        return false;
      return As(kRaider, "battle.set.status.php",
                "isNPC=0&battle_user=1950&battle_status=1&battle_data=1701,25,x,300#905,10,1,0,1,1,0,0,0,0|"
                "&hero_log=&team_power=1&battle_power=1&leader_coin=1&log=0&current_team=0&herolist_id=")
                 .value("result", 0) == 1;
    }
    return false;
  }
  MessageListPanel& Open() {
    Enter();
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::MESSAGE);
    MessageListPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::MESSAGE);
      p = o ? o->GetComponent<MessageListPanel>() : nullptr;
      return p && !p->List(MessageMode::Pvp).empty() && !CLobbyUIManager::Find()->IsPanelSwitch();
    }));
    client_.Steps(3, 1.0 / 60.0);
    return *p;
  }
  // The battle tab's shown cell of the raider's mail.
  static MessagePvPButton* RaidCell(MessageListPanel& p) {
    for (const auto& [index, ref] : p.Grid(MessageMode::Pvp)->activeCells()) {
      auto* cell = ref.Get() ? ref.Get()->GetComponent<MessagePvPButton>() : nullptr;
      if (cell && cell->info().nFromUserId == kRaider && cell->info().strMessageMode == "BATTLE") return cell;
    }
    return nullptr;
  }
};

TEST_F(BattleMailTest, TheDefenderSeesTheRaidReplaysItAndDeletesABattleMail) {
  ASSERT_TRUE(Raid());
  MessageListPanel& p = Open();
  ASSERT_TRUE(client_.Tap("BattleTab"));
  MessagePvPButton* cell = RaidCell(p);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->info().strFromUserName, "Pillage Warden");
  EXPECT_EQ(cell->info().nMessageStatus, 0);
  EXPECT_TRUE(cell->attackPart()->activeSelf());
  EXPECT_EQ(cell->coinLabel()->text(), "x0");  // the sandbox takes nothing from the defender

  // The sample's older battle mail is deleted by its button, in the box and on the sandbox.
  MessagePvPButton* old = nullptr;
  for (const auto& [index, ref] : p.Grid(MessageMode::Pvp)->activeCells())
    if (auto* c = ref.Get() ? ref.Get()->GetComponent<MessagePvPButton>() : nullptr;
        c && c->info().nMessageId == 195021)
      old = c;
  ASSERT_NE(old, nullptr);
  ASSERT_TRUE(client_.Tap(old->gameObject().transform().Find("DeleteButton")->gameObject()));
  ASSERT_TRUE(RunUntil([&] {
    const auto& list = p.List(MessageMode::Pvp);
    return std::none_of(list.begin(), list.end(), [](const MessageInfo& m) { return m.nMessageId == 195021; });
  }));
  json listed = As(kDefender, "message.list.php", "x=1");  // kept: the loop reads inside it
  for (const json& m : listed["message_list"]) EXPECT_NE(m.value("MESSAGE_ID", 0), 195021);
  client_.Steps(2, 1.0 / 60.0);

  // The raid's replay starts with both sides as the sandbox wrote them.
  cell = RaidCell(p);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(client_.Tap(cell->gameObject().transform().Find("Attack")->Find("ReplayButton")->gameObject()));
  CGameManager& game = CGameManager::Instance();
  ASSERT_TRUE(RunUntil([&] { return game.AttackerInfoData().nUserId == kRaider; }));
  EXPECT_EQ(game.AttackerInfoData().strName, "Pillage Warden");
  ASSERT_TRUE(game.AttackerInfoData().heroList);
  ASSERT_EQ(game.AttackerInfoData().heroList->size(), 1u);
  EXPECT_EQ(game.AttackerInfoData().heroList->front().nHeroId, 905);
  EXPECT_EQ(game.DefenderInfoData().nUserId, kDefender);
  EXPECT_EQ(game.DefenderInfoData().strName, "Post Keeper");
  ASSERT_NE(game.m_currentStageInfo, nullptr);
  EXPECT_EQ(game.m_currentStageInfo->nStageType, StageType::PVP_REPLAY);
}

// The raid mail's revenge button checks the defender's tickets on the sandbox first: with a
// ticket the pillage panel opens with the revenge of that mail, without one the player is told
// and stays in the box.
TEST_F(BattleMailTest, RevengeChecksTheTicketsBeforeOpeningThePillagePanel) {
  ASSERT_TRUE(Raid());
  world_->server().AddCommand("test.set.tickets.php", [](sandbox::CommandContext& c) -> json {
    c.account.userData["PVP_TICKET"] = std::stoi(c.Require("tickets"));
    c.account.userData["PVP_PLAY_TIME"] = c.state.clock.Now() + 3600;  // no charge during the test
    return {{"result", 1}};
  });
  struct Case {
    int tickets;
    bool opens;
  };
  MessageListPanel& p = Open();
  ASSERT_TRUE(client_.Tap("BattleTab"));
  CLobbyUIManager& lobby = *CLobbyUIManager::Find();
  // The refusal first: it leaves the box open for the second case.
  for (const Case k : {Case{0, false}, Case{2, true}}) {
    SCOPED_TRACE(k.tickets);
    ASSERT_EQ(As(kDefender, "test.set.tickets.php", "tickets=" + std::to_string(k.tickets)).value("result", 0), 1);
    MessagePvPButton* cell = RaidCell(p);
    ASSERT_NE(cell, nullptr);
    ToastUI::Instance().descLabel()->SetText("");
    ASSERT_TRUE(client_.Tap(cell->gameObject().transform().Find("Attack")->Find("RevengeButton")->gameObject()));
    if (k.opens) {
      ASSERT_TRUE(RunUntil([&] { return lobby.SwitchTarget() == LobbyMenu::PVP_INFO; }));
      EXPECT_EQ(ToastUI::Instance().descLabel()->text(), "");
    } else {
      ASSERT_TRUE(RunUntil([] {
        return ToastUI::Instance().descLabel()->text() == engine::ui::Localization::Get("PVP_REVENGE_ERROR_STAMINA");
      }));
      RunUntil([] { return false; }, 3.5);  // the toast's time
      EXPECT_NE(lobby.SwitchTarget(), LobbyMenu::PVP_INFO);
      EXPECT_EQ(lobby.CurrentManu(), LobbyMenu::MESSAGE);
    }
  }
}

}  // namespace
