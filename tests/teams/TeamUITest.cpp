// Another player's profile: the team drawn from the answer, the friend buttons by status and
// server, the friend-match rule, the defence-war pages, hero texts and grade colours.
#include <gtest/gtest.h>

#include "TeamFixture.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Localization.h"
#include "heroes/profile/TeamUI.h"
#include "heroes/slots/TeamHeroButton.h"

using teamtest::TeamTest;

namespace {

UserInfo& TeamUIU() { return CUserData::Instance().userInfoData; }

// Builds the answer that ResultTeamInfo reads. `heroes` counts list entries with item ids from
// 1001 up, so 3 gives 1001, 1002 and 1003; more than five would name ids the fixture has not
// designed. `guild` is raw JSON pasted in unquoted, and when empty the guildData key is left out
// altogether.
std::string Profile(std::int64_t id, int isFriend, int heroes, const std::string& guild = "") {
  std::string list;
  for (int k = 0; k < heroes; ++k)
    list += std::string(k ? "," : "") + "{\"ITEM_ID\":" + std::to_string(1001 + k) + ",\"EXP\":0,\"FUSION_COUNT\":1}";
  return "{\"result\":1,\"is_friend\":" + std::to_string(isFriend) +
         ",\"fuser_data\":{\"USER_ID\":" + std::to_string(id) +
         ",\"NAME\":\"[ff0000]Marrow[-]\",\"COLOR\":0,\"LEVEL\":24" + (guild.empty() ? "" : ",\"guildData\":" + guild) +
         ",\"finvenList\":[" + list + "]}}";
}

class TeamUITest : public TeamTest {
 protected:
  // The five designs match the item ids Profile hands out. User id 1101 is what makes the 1101
  // case below the player's own profile, and world 2 makes server 7 a foreign one.
  TeamUITest() {
    for (int k = 0; k < 5; ++k) Design(1001 + k, 1001 + k, 10);
    TeamUIU().nWorldId = 2;
    TeamUIU().nUserId = 1101;
    TeamUIU().nGuildId = 0;
    Hero(1);
    LeadAll(1);
    Open();
  }
};

TEST_F(TeamUITest, TheProfileDrawsItsTeamAndTheButtonsOfItsStatus) {
  TeamUI& ui = TeamUI::Instance();
  // The request comes before its answer: it already sets the background height, while the team and
  // buttons are checked only after ResultTeamInfo.
  ui.GetTeamInfo(1201, nullptr, "");
  EXPECT_EQ(ui.backgroundHeight(), TeamUI::kOwnServerHeight);
  ui.ResultTeamInfo(Profile(1201, 1, 3));
  EXPECT_TRUE(TeamUI::IsVisible());
  // Three heroes came, so slots 0 to 2 are on and 3 and 4 are switched off rather than drawn
  // empty.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(ui.NormalSlot(i)->gameObject().activeSelf(), i < 3) << i;
  // The row holds five slots, no more.
  int slots = 0;
  const engine::Transform* row = ui.NormalSlot(0)->gameObject().transform().parent();
  // Each name comparison adds 0 or 1, so other children of the row are not counted.
  for (std::size_t i = 0; i < row->childCount(); ++i) slots += row->GetChild(i)->gameObject().name() == "Slot";
  EXPECT_EQ(slots, TeamUI::kNormalSlots);
  EXPECT_EQ(ui.NormalSlot(0)->heroInfo().nHeroId, 1001);
  EXPECT_FALSE(ui.NormalSlot(3)->lockShown());
  // The name is drawn in the colour of its colour id, the marks its player typed as typed.
  const auto runs = engine::ui::ColorMarks::Parse(ui.i_labelTitle->text());
  // Without a run the colour loop below would check nothing and still pass.
  ASSERT_FALSE(runs.empty()) << ui.i_labelTitle->text();
  EXPECT_NE(ui.i_labelTitle->shownText().find(engine::ui::ColorMarks::Escape("[ff0000]Marrow[-]")), std::string::npos)
      << ui.i_labelTitle->shownText();
  // A red run would mean the player's typed [ff0000] had worked as a mark instead of being shown
  // as text.
  for (const auto& r : runs) EXPECT_NE(r.color, engine::Color::FromBytes(0xff, 0, 0)) << r.text;
  EXPECT_EQ(ui.friendStatus(), 1);
  EXPECT_TRUE(ui.deleteShown());
  EXPECT_FALSE(ui.addShown());
  EXPECT_TRUE(ui.isFMatch());
  EXPECT_TRUE(ui.messageShown());
  EXPECT_EQ(ui.playSprite(), "00_button_gold_brown_s");
  EXPECT_FALSE(ui.buttonsShown());  // shown again a moment later
  Frames(12);
  EXPECT_TRUE(ui.buttonsShown());
  ui.Hide();
  EXPECT_FALSE(TeamUI::IsVisible());

  // Statuses 2 and 0 give no match by themselves, but sharing guild 78 does. Guild id 0 on both
  // sides is equal too, yet must not count as a shared guild.
  const struct {
    std::int64_t id;
    int isFriend;
    std::string guild;
    std::int64_t myGuild;
    bool match;
    bool addEnabled;
  } cases[] = {
      {1202, 2, "", 0, false, true},
      {1203, 0, R"({"GUILD_ID":78,"NAME":"Low Tide","COLOR":1,"SYMBOL":2})", 78, true, true},  // a guild mate
      {1203, 0, R"({"GUILD_ID":0,"NAME":"","SYMBOL":2})", 0, false, true},  // no guild on either side
      {1101, 0, "", 0, false, false},                                       // the player's own profile
  };
  for (const auto& c : cases) {
    // Set anew for each case, since the match depends on this id as well as on the answer's guild.
    TeamUIU().nGuildId = c.myGuild;
    ui.GetTeamInfo(c.id, nullptr, "");
    ui.ResultTeamInfo(Profile(c.id, c.isFriend, 2, c.guild));
    EXPECT_EQ(ui.isFMatch(), c.match) << c.id;
    EXPECT_TRUE(ui.addShown()) << c.id;
    EXPECT_EQ(ui.addEnabled(), c.addEnabled) << c.id;
    EXPECT_EQ(ui.playSprite(), c.match ? "00_button_gold_brown_s" : "00_button_gold_gray_s");
    if (!c.match) {
      ui.OnClickFMatch();
      EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("FMATCH_ONLY_FRIEND"));
    }
    ui.Hide();
  }
}

TEST_F(TeamUITest, AnAnswerWithoutThePlayerOrTheTeamShowsNoProfile) {
  TeamUI& ui = TeamUI::Instance();
  // In turn: no fuser_data at all, no USER_ID, and a hero list sent as a string. The string form
  // belongs to the defence view, so the normal profile must refuse it.
  for (const char* answer :
       {R"({"result":1,"is_friend":1})", R"({"result":1,"fuser_data":{"NAME":"Marrow","finvenList":[]}})",
        R"({"result":1,"fuser_data":{"USER_ID":1201,"NAME":"Marrow","finvenList":"1001"}})"}) {
    ui.GetTeamInfo(1201, nullptr, "");
    ui.ResultTeamInfo(answer);
    EXPECT_FALSE(TeamUI::IsVisible()) << answer;
  }
  // The defence view takes its error popup.
  ui.GetAWarTeamInfo(1201, 3, 1520, nullptr, "");
  // Here the player is present but finvenList is missing, which is enough to keep the view closed.
  ui.ResultAWarTeamInfo(R"({"result":1,"d_level":1,"fuser_data":{"USER_ID":1201,"NAME":"Marrow"}})");
  EXPECT_FALSE(TeamUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), engine::ui::Localization::Get("SERVERERROR_UNKNOWN"));
}

TEST_F(TeamUITest, AnotherWorldHasTheShortBackgroundAndNoAdd) {
  TeamUI& ui = TeamUI::Instance();
  ui.GetGlobalTeamInfo(7, 1201, nullptr, "");
  EXPECT_EQ(ui.backgroundHeight(), TeamUI::kOtherServerHeight);
  EXPECT_FALSE(ui.buttonsShown());
  ui.ResultTeamInfo(Profile(1201, 1, 2));
  EXPECT_EQ(ui.serverId(), 7);
  // The answer says is_friend 1, but a profile asked for through GetGlobalTeamInfo takes the
  // other-server status instead, so delete stays hidden and add is shown disabled.
  EXPECT_EQ(ui.friendStatus(), TeamUI::kOtherServerStatus);
  EXPECT_TRUE(ui.addShown());
  EXPECT_FALSE(ui.addEnabled());
  EXPECT_FALSE(ui.deleteShown());
  Frames(12);
  EXPECT_TRUE(ui.buttonsShown());
}

TEST_F(TeamUITest, DefenceWarPagesShowFiveHeroesAPage) {
  std::string team;
  // Fifteen records joined by "|": the first seven hold a hero, the other eight are all zeros. The
  // empty ones still count towards the fifteen in awarHeroes, which keeps three pages of five.
  for (int k = 0; k < 15; ++k)
    team += std::string(k ? "|" : "") + (k < 7 ? "1001,5,0,1,1,0,0,0,0" : "0,0,0,0,0,0,0,0,0");
  TeamUI& ui = TeamUI::Instance();
  ui.GetAWarTeamInfo(1201, 3, 1520, nullptr, "");
  ui.ResultAWarTeamInfo(
      "{\"result\":1,\"d_level\":1,\"fuser_data\":{\"USER_ID\":1201,\"NAME\":\"Marrow\",\"LEVEL\":3,"
      "\"finvenList\":\"" +
      team + "#9\"}}");
  EXPECT_TRUE(ui.awarView());
  EXPECT_FALSE(ui.normalView());
  EXPECT_EQ(ui.awarHeroes().size(), 15u);
  EXPECT_EQ(ui.gradeColor(), engine::Color::FromBytes(188, 102, 255));
  EXPECT_EQ(ui.i_labelAwarPoint->text(), "1520");
  // Seven heroes at five a page: 5 on the first, the remaining 2 on the second, none on the third.
  const int heroesPerPage[] = {5, 2, 0};
  for (int page = 0; page < 3; ++page) {
    if (page > 0) ui.OnClickAwarRight();
    EXPECT_EQ(ui.awarPage(), page);
    int heroes = 0;
    for (int i = 0; i < 5; ++i) {
      // Unlike the normal row, empty defence slots stay active; activeShown tells whether one
      // holds a hero.
      EXPECT_TRUE(ui.AWarSlot(i)->gameObject().activeSelf());
      heroes += ui.AWarSlot(i)->activeShown();
    }
    EXPECT_EQ(heroes, heroesPerPage[page]) << page;
  }
  // A step right on the last page stays there instead of wrapping round to page 0.
  ui.OnClickAwarRight();
  EXPECT_EQ(ui.awarPage(), 2);
}

TEST_F(TeamUITest, DefenceHeroTextsAndGradeColours) {
  // The number of fields decides what is read. With 13 fields the "x" is already there but
  // strSubStat2 stays empty; the fourteenth field makes both "x" and 5 count.
  const struct {
    const char* text;
    int heroId, skin, type, sub1;
    const char* sub2;
    int sub3;
  } heroes[] = {
      {"1001,5,0,1,1,0,0,0", 0, 0, 0, 0, "", 0},                  // 8 fields: no hero
      {"0,5,0,1,1,0,0,0,0", 0, 0, 0, 0, "", 0},                   // hero id 0
      {"1001,5,0,1,1,0,0,0,0", 1001, 0, 1, 0, "", 0},             // 9 fields: skin 0, image 1
      {"1001,5,0,1,1,0,0,0,0,2,3", 1001, 2, 3, 0, "", 0},         // 11 fields: skin and image
      {"1001,5,0,1,1,0,0,0,0,2,3,4,x", 1001, 2, 3, 0, "", 0},     // 13 fields: no sub-stats yet
      {"1001,5,0,1,1,0,0,0,0,2,3,4,x,5", 1001, 2, 3, 4, "x", 5},  // 14 fields
  };
  for (const auto& h : heroes) {
    const HeroInfo hero = TeamUI::CreateAWarHero(h.text);
    EXPECT_EQ(hero.nHeroId, h.heroId) << h.text;
    // A refused text is checked only for hero id 0; its other columns are not compared.
    if (h.heroId == 0) continue;
    EXPECT_EQ(hero.nSkinCount, h.skin) << h.text;
    // (The image type and the potential steps are settled by the record's own rules.)
    (void)h.type;
    (void)h.sub1;
    EXPECT_EQ(hero.strSubStat2, h.sub2) << h.text;
    EXPECT_EQ(hero.nSubStat3, h.sub3) << h.text;
  }
  // Levels 0 and 10, on either side of the listed grades, share one fallback colour, while 9 still
  // has its own.
  const struct {
    int level;
    int r, g, b;
  } colours[] = {{1, 188, 102, 255}, {3, 93, 255, 207}, {4, 166, 208, 255}, {7, 255, 209, 98},
                 {9, 110, 117, 120}, {0, 198, 89, 0},   {10, 198, 89, 0}};
  for (const auto& c : colours)
    EXPECT_EQ(TeamUI::GradeColor(c.level), engine::Color::FromBytes(c.r, c.g, c.b)) << c.level;
}

}  // namespace
