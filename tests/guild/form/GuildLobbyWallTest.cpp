// The own guild's lobby scene against the sandbox as 1902 (a member of guild 230, three
// members): the member figures (slots, order by play time, draw order, the base hero 728's
// companion, honour titles) and the wall that turns with its scroll view between the guild-war
// and raid items, its titles and war marks once it settles.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/CAssetBundleManager.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/assets/Bundle.h"
#include "engine/figure/Figure.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSetup.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/form/GuildLobbyHeroButton.h"
#include "lobby/LobbyFixture.h"
#include "support/SampleTexts.h"

using engine::ui::Localization;
using guild::GuildPanel;
using guild::GuildSubDetailPanel;

namespace {

// The turn of a rotation about the vertical axis, in degrees.
float Yaw(const engine::Quat& q) { return 2.0f * std::atan2(q.y, q.w) * 57.29578f; }

class GuildLobbyWallTest : public lobbytest::LobbyTest {
 protected:
  GuildLobbyWallTest() : LobbyTest(true, [] { guild::InstallGuild(); }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    UserInfo& u = CUserData::Instance().userInfoData;
    u.strTutorialDone = std::string(50, '1');
    u.strTutorialDone2 = std::string(60, '1');
    u.nWorldId = 1;
    u.nLevel = 25;
    u.nUserId = 1902;
    u.strLoginToken = "sandbox-token-1902";
    u.nGuildId = 230;
    u.nGuildRank = 3;
  }
  GuildSubDetailPanel& Lobby() {
    Enter();
    const std::size_t mains = Count("guild.main.php");
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::GUILD);
    GuildPanel* p = nullptr;
    EXPECT_TRUE(RunUntil([&] {
      auto* o = CLobbyUIManager::Find()->Panel(LobbyMenu::GUILD);
      p = o ? o->GetComponent<GuildPanel>() : nullptr;
      return p && !CLobbyUIManager::Find()->IsPanelSwitch() && Count("guild.main.php") > mains &&
             p->detailPanel()->gameObject().activeSelf();
    }));
    RunUntil([] { return false; }, 0.4);
    return *p->detailPanel();
  }
  static std::string Text(GuildSubDetailPanel& d, const char* part) {
    return d.Part(part)->GetComponent<engine::ui::Label>()->text();
  }
  static bool Shown(GuildSubDetailPanel& d, const char* part) { return d.Part(part)->activeSelf(); }
};

TEST_F(GuildLobbyWallTest, TheWallTurnsWithTheScrollPositionWithinItsLimits) {
  GuildSubDetailPanel& d = Lobby();
  d.MoveWall();
  EXPECT_TRUE(d.IsWallMoving());
  const struct {
    float x, angle;
  } cases[] = {{-720, -45}, {-900, -55}, {-880, -55}, {200, 10}, {160, 10}, {-360, -22.5f}, {0, 0}};
  for (const auto& c : cases) {
    engine::Vec3 at = d.wallScrollView()->transform().localPosition();
    at.x = c.x;
    d.wallScrollView()->transform().SetLocalPosition(at);
    client_.Frames(3);
    const engine::Quat q = d.wallTransform()->localRotation();
    EXPECT_NEAR(Yaw(q), c.angle, 1e-3f) << c.x;
    EXPECT_FLOAT_EQ(q.x, 0.0f);
    EXPECT_FLOAT_EQ(q.z, 0.0f);
  }
  // Settled, the wall no longer follows the view.
  d.StopWall();
  EXPECT_FALSE(d.IsWallMoving());
  d.wallScrollView()->transform().SetLocalPosition({-720, 0, 0});
  client_.Frames(3);
  EXPECT_NEAR(Yaw(d.wallTransform()->localRotation()), 0.0f, 1e-3f);
}

TEST_F(GuildLobbyWallTest, SettlingOnTheRaidItemNamesItAndHidesTheWarMarks) {
  GuildSubDetailPanel& d = Lobby();
  EXPECT_EQ(Text(d, "CenterTitle"), Localization::Get("GUILD_LOBBY_GUILD_WAR_TITLE"));
  EXPECT_EQ(Text(d, "RightTitle"), Localization::Get("GUILD_LOBBY_RAID_TITLE"));
  // A war status that shows the "finished" mark.
  d.SetStatus(5);
  d.StopWall();
  ASSERT_TRUE(Shown(d, "GUILD_WAR_MARK_FINISHED"));
  // A drag to the left turns the wall; its release settles on the raid item, the nearer one.
  const auto war = engine::ui::FindOnScreen("guildwar");
  ASSERT_TRUE(war);
  client_.driver().Drag(war->centre(), {war->centre().x - 250, war->centre().y}, 6);
  client_.Frames(8);
  // Turning: the titles are empty and the marks hidden; a tap on an item is ignored.
  EXPECT_TRUE(d.IsWallMoving());
  EXPECT_EQ(Text(d, "CenterTitle"), "");
  EXPECT_FALSE(Shown(d, "GUILD_WAR_MARK_FINISHED"));
  EXPECT_NE(Yaw(d.wallTransform()->localRotation()), 0.0f);
  ASSERT_TRUE(client_.Tap("guildwar"));
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::GUILD);
  EXPECT_FALSE(CLobbyUIManager::Find()->IsPanelSwitch());
  EXPECT_TRUE(RunUntil([&] { return !d.IsWallMoving(); }, 3.0));
  auto* centre = d.Part("WallItems")->GetComponent<engine::ui::CenterOnChild>();
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->centeredObject()->name(), "raid");
  EXPECT_NEAR(d.wallScrollView()->transform().localPosition().x, -480.0f, 0.5f);
  EXPECT_NEAR(Yaw(d.wallTransform()->localRotation()), -30.0f, 0.1f);
  EXPECT_EQ(Text(d, "CenterTitle"), Localization::Get("GUILD_LOBBY_RAID_TITLE"));
  EXPECT_EQ(Text(d, "RightTitle"), "");
  EXPECT_EQ(Text(d, "LeftTitle"), Localization::Get("GUILD_LOBBY_GUILD_WAR_TITLE"));
  EXPECT_FALSE(Shown(d, "GUILD_WAR_MARK_FINISHED"));
  // Back on the war item the marks show again.
  d.SpinGuildMenu(d.Part("guildwar"));
  EXPECT_TRUE(RunUntil([&] { return !d.IsWallMoving(); }, 3.0));
  EXPECT_EQ(Text(d, "CenterTitle"), Localization::Get("GUILD_LOBBY_GUILD_WAR_TITLE"));
  EXPECT_TRUE(Shown(d, "GUILD_WAR_MARK_FINISHED"));
}

TEST_F(GuildLobbyWallTest, TheFiguresShowTheMostRecentlyActiveMembers) {
  GuildSubDetailPanel& d = Lobby();
  const auto& slots = d.lobbyHeroes();
  ASSERT_EQ(slots.size(), 4u);
  int shown = 0;
  for (auto* s : slots) shown += s->gameObject().activeSelf();
  EXPECT_EQ(shown, 4);  // six members fill the four slots

  // Seven members with their play times: the four most recent fill the slots in order.
  std::string list;
  const int times[] = {500, 20, 300, 10, 700, 40, 900};
  for (int i = 0; i < 7; ++i)
    list += (i ? "," : "") + std::string(R"({"USER_ID":)") + std::to_string(3000 + i) + R"(,"RANK":3,"NAME":"M)" +
            std::to_string(i) + R"(","LEVEL":20,"ITEM_ID":429,"PLAY_TIME":)" + std::to_string(times[i]) + "}";
  d.SetData(R"({"result":1,"guild_data":{"GUILD_ID":230,"MEMBER":7,"MAX_MEMBER":30,"SYMBOL":4,"STATUS":0,)"
            R"("NAME":"Dawn Lancers","COLOR":0,"TITLE":"t","guildMemberList":[)" +
            list + R"(]},"gbattle_main":{}})");
  std::vector<std::string> names;
  for (auto* s : slots) {
    ASSERT_TRUE(s->gameObject().activeSelf());
    names.push_back(s->nameLabel()->text());
  }
  EXPECT_EQ(names.size(), 4u);
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_NE(names[i].find((std::vector<std::string>{"M3", "M1", "M5", "M2"})[i]), std::string::npos) << i;
  // A lower slot draws over the higher ones; no honour, no title.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_EQ(slots[i]->figure()->sortingOrder, 5060 - static_cast<int>(i));
    EXPECT_EQ(slots[i]->honorLabel()->text(), "");
  }
}

TEST_F(GuildLobbyWallTest, EachFigureIsTheMembersOwnHeroFromTheHeroTable) {
  // The design rows of the sample members' representative heroes (the enemy table has none).
  for (int id : {429, 664, 728}) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = row->nBaseHeroId = row->nDesignId = id;
    row->strName = "Hero " + std::to_string(id);
    row->nRarity = 3;
    row->nMaxLevel = 70;
    CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
  }
  GuildSubDetailPanel& d = Lobby();
  int checked = 0;
  for (auto* s : d.lobbyHeroes()) {
    if (!s->gameObject().activeSelf()) continue;
    const HeroInfo& h = s->heroInfo();
    const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(h.nHeroId);
    ASSERT_TRUE(row && *row) << h.nHeroId;
    // Built from the member's hero row, not looked up among the enemies (which leaves a blank
    // record that draws the default figure).
    EXPECT_EQ(h.nId, -1) << h.nHeroId;
    EXPECT_EQ(h.strName, (*row)->strName) << h.nHeroId;
    EXPECT_EQ(h.nDesignId, (*row)->nDesignId) << h.nHeroId;
    ++checked;
  }
  EXPECT_EQ(checked, 4);
}

TEST_F(GuildLobbyWallTest, AFigureOfBaseHero728CarriesItsCompanionAndAnHonourItsColour) {
  GuildSubDetailPanel& d = Lobby();
  guild::GuildLobbyHeroButton* slot = d.lobbyHeroes()[1];
  HeroInfo hero;
  hero.nHeroId = 429;
  hero.nBaseHeroId = 728;
  slot->SetHeroInfo(hero, "Keeper", 1, 2);
  EXPECT_NE(slot->figure()->transform().Find("ZodoRuza"), nullptr);
  EXPECT_EQ(slot->honorLabel()->text(), Localization::Get("GUILD_HONOR_TITLE_2"));
  const engine::Color want = CUtils::GetGuildHonorColor(2), got = slot->honorLabel()->color();
  EXPECT_EQ(std::vector<float>({got.r, got.g, got.b}), std::vector<float>({want.r, want.g, want.b}));
  hero.nBaseHeroId = 429;
  slot->SetHeroInfo(hero, "Keeper", 1, 0);
  client_.Frames(1);
  EXPECT_EQ(slot->figure()->transform().Find("ZodoRuza"), nullptr);
  EXPECT_EQ(slot->honorLabel()->text(), "");
}

TEST_F(GuildLobbyWallTest, ATurnedFigureWearsTheTeamSideSkin) {
  GuildSubDetailPanel& d = Lobby();
  engine::assets::BundleWriter w;
  ASSERT_TRUE(
      w.Add("hero_000", engine::assets::AssetKind::Figure, R"({"skins":["normal","enemy"],"animations":{}})").ok());
  CAssetBundleManager::Instance().AddBundle(std::move(engine::assets::Bundle::Parse(w.Finish())).value());
  HeroInfo hero;
  hero.nBaseHeroId = 451;                                // a hero with a form of its own on the other side
  d.lobbyHeroes()[0]->SetHeroInfo(hero, "Front", 0, 0);  // facing the player
  d.lobbyHeroes()[2]->SetHeroInfo(hero, "Side", 2, 0);   // turned about the vertical axis
  EXPECT_EQ(d.lobbyHeroes()[0]->figure()->skin(), "enemy");
  EXPECT_EQ(d.lobbyHeroes()[2]->figure()->skin(), "normal");
}

}  // namespace

// The figures are drawn after the lobby's widgets: an inner popup opened by a tap hides them
// (they would cover its buttons and take their taps), and closing it brings them back.
TEST_F(GuildLobbyWallTest, AnInnerPopupHidesTheFiguresUntilItCloses) {
  GuildSubDetailPanel& d = Lobby();
  engine::GameObject* figures = d.Part("Figures");
  ASSERT_NE(figures, nullptr);
  EXPECT_TRUE(figures->activeInHierarchy());
  ASSERT_TRUE(client_.Tap("MembersButton"));
  RunUntil([] { return false; }, 1.0);
  ASSERT_TRUE(d.Part("GuildMemberPanel")->activeSelf());
  EXPECT_FALSE(figures->activeSelf());
  d.OnClickCloseGuildMemeber();
  RunUntil([] { return false; }, 0.2);
  EXPECT_TRUE(figures->activeInHierarchy());
}
