// The TEAM menu's commands: the exact texts of the team save, the sales and openings, the
// profile views, the friend actions and the skill change; the sale, box and profile readers on
// good and broken answers; and the rows that meet the sandbox.
#include <gtest/gtest.h>

#include "CommandMeet.h"
#include "net/commands/TeamCommands.h"

namespace team_commands_test {

using namespace net::team;

// The three team saves call the same script with different parameter orders. SaveText begins with
// the team and its power, while ModeSaveText and StageSaveText begin with an empty "team_power"
// and "inven_guide".
TEST(TeamCommands, TextsAreTheOnesTheServerReads) {
  // An unset team type drops the whole "team_type" parameter, but an unset guide is still sent
  // empty. The count's name depends on the command: "sell_item_count" for items and option cards,
  // "sell_item_cnt" for packs and "item_cnt" for random boxes. An option card is sold by its bare
  // number, 10101, while item codes such as P13 keep their letter.
  const struct {
    std::string text;
    const char* expected;
  } kTexts[] = {
      {SaveText({.currentTeam = 17, .teamType = "SANC", .teamPower = 0, .teams = "16,1,0|17,4,5"}),
       "inven.change.team.php?current_team=17&team_type=SANC&team_power=0&inven_guide=&herolist_id=16,1,0|17,4,5"},
      {SaveText({.currentTeam = 2, .teamPower = 0, .teams = "1,1,0|2,2,3"}),
       "inven.change.team.php?current_team=2&team_power=0&inven_guide=&herolist_id=1,1,0|2,2,3"},
      {ModeSaveText({.currentTeam = 10, .teamType = "BATTLE", .teams = "10,11,12,0,0,0"}),
       "inven.change.team.php?team_power=&inven_guide=&current_team=10&team_type=BATTLE&herolist_id=10,11,12,0,0,0"},
      {ModeSaveText({.currentTeam = 0}), "inven.change.team.php?team_power=&inven_guide=&current_team=0&herolist_id="},
      {StageSaveText(2, "2,11001,11002"),
       "inven.change.team.php?team_power=&inven_guide=&current_team=2&herolist_id=2,11001,11002"},
      {SellHeroText(11006, 350), "inven.sell.hero.php?sell_item_id=11006&sell_coins=350"},
      {TutorialSellHeroText("T4"), "inven.sell.hero.php?sell_item_id=-1&sell_coins=0&tutorial_code=T4"},
      {SellItemText("P13", 2), "inven.sell.item.php?sell_item_id=P13&sell_item_count=2"},
      {SellOptionText("10101", 1), "inven.sell.option.php?sell_item_id=10101&sell_item_count=1"},
      {SellPackText("P21", 100), "inven.sell.pack.multi.php?sell_item_id=P21&sell_item_cnt=100"},
      {OpenItemBoxText("P44"), "inven.use.itembox.php?item_code=P44"},
      {OpenRandomBoxText("P50", 10), "inven.use.ranbox.php?item_code=P50&item_cnt=10"},
      {ProfileTeamText(1201, false), "profile.get.inven.php?fmemberno=1201"},
      {ProfileTeamText(1201, true), "global.get.inven.php?fmemberno=1201"},
      {DefenceTeamText(1201, false), "profile.defense.team.php?fmemberno=1201"},
      {DefenceTeamText(1201, true), "global.defense.team.php?fmemberno=1201"},
      {FriendRequestText(1202), "friend.request.php?friend_user_id=1202"},
      {FriendDeleteText(1201), "friend.del.php?friend_user_id=1201&friend_status=3"},
      {MessageCheckText(1201), "message.check.php?fmemberno=1201"},
      {SkillChangeText(11007, 11002), "inven.change.skill.php?target_hero=11007&base_hero=11002"},
  };
  // EXPECT lets the loop go on after a difference, so one run shows every text that changed.
  for (const auto& c : kTexts) EXPECT_EQ(c.text, c.expected);
}

TEST(TeamCommands, AnItemCodeCannotAddAParameter) {
  // The real count is 1, so a match for 999 could come only from an item code that was passed on
  // unescaped.
  EXPECT_EQ(SellItemText("P13&sell_item_count=999", 1).find("&sell_item_count=999"), std::string::npos);
}

TEST(TeamCommands, TheSaleReadersTakeTheRewardsWithCodes) {
  // The second entry has no "itemKey" and is dropped together with its value of 5. Codes and
  // counts therefore stay in step: index 1 is "P13" in one and 2 in the other.
  const auto sale = ReadSale(
      R"({"sell_coins":200,"sell_items":[{"itemKey":"GOLD","itemVal":200},{"itemVal":5},{"itemKey":"P13","itemVal":"2"}]})");
  ASSERT_TRUE(sale) << sale.error();
  EXPECT_EQ(sale->sellCoins, 200);
  EXPECT_EQ(sale->codes, (std::vector<std::string>{"GOLD", "P13"}));
  EXPECT_EQ(sale->counts, (std::vector<int>{200, 2}));
  // An opening is read into the same SaleAnswer as a sale, but from other keys: "box_item" with
  // "REWARD_KEY" and "REWARD_VALUE" instead of "sell_items" with "itemKey" and "itemVal".
  const auto boxes = ReadRandomBox(R"({"sell_coins":9,"box_item":[{"REWARD_KEY":"GEM","REWARD_VALUE":10}]})");
  ASSERT_TRUE(boxes) << boxes.error();
  EXPECT_EQ(boxes->sellCoins, 0);  // an opening pays no coins
  EXPECT_EQ(boxes->codes, std::vector<std::string>{"GEM"});
  const struct {
    // Both readers have this signature, so a pointer to the reader lets one table and one loop
    // cover the two.
    engine::Result<SaleAnswer> (*read)(const std::string&);
    const char* answer;
    const char* error;
  } kBroken[] = {
      {ReadSale, "not json", "the answer is no JSON object"},
      {ReadSale, R"({"sell_coins":200})", "missing key \"sell_items\""},
      {ReadSale, R"({"sell_items":{"itemKey":"GOLD"}})", "key \"sell_items\" is not a list"},
      {ReadRandomBox, R"({"box_item":{"REWARD_KEY":"GEM"}})", "key \"box_item\" is not a list"},
  };
  for (const auto& c : kBroken) {
    const auto r = c.read(c.answer);
    // Stops at a broken answer that was accepted, since the comparison below needs a failed
    // result.
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(TeamCommands, TheItemBoxReaderKeepsItsListsForTheResultScreen) {
  // For a single box "box_item" is one object, the shape that ReadRandomBox refuses above. What
  // was drawn stands beside it in a list of its own.
  const auto box = ReadItemBox(
      R"({"box_item":{"REWARD_KEY":"JGACHA_2","REWARD_VALUE":1},"j_gacha_list":[{"key":"J101","value":"3"}]})");
  ASSERT_TRUE(box) << box.error();
  EXPECT_EQ(box->rewardKey, "JGACHA_2");
  EXPECT_EQ(box->rewardValue, 1);
  // ToString turns the draw into its kind followed by its contents, so kind, code and count are
  // checked in one comparison. The count "3" was sent as text.
  EXPECT_EQ(net::box::ToString(box->draw), "J-pieces J101x3");
  // What the box drew is read once, from the list of its reward key's kind.
  const struct {
    // The start of the reward key picks the kind, with or without a number after it: "RGACHA"
    // works as well as "GACHA_1". A key of no such kind, like "P13", gives "none" even when a list
    // is there.
    const char* key;
    const char* lists;  // the answer's lists
    // The kinds treat their entries differently. A hero entry that is no number keeps its place as
    // 0, a card entry that is no text is left out, and of two R-pieces the first is taken. A list
    // that is empty, absent or of the wrong kind leaves the kind alone, without an error.
    const char* draw;
  } draws[] = {
      {"GACHA_1", R"("gacha_list":[11001,"11002",true])", "heroes 11001 11002 0"},
      {"OP_3", R"("op_gacha_list":["O10101",7])", "cards O10101"},
      {"RGACHA", R"("r_gacha_list":[{"key":"J7","value":1},{"key":"J8","value":2}])", "R-pieces J7x1"},
      {"EGACHA_5", R"("e_gacha_list":[])", "E-pieces"},
      {"JGACHA_2", R"("gacha_list":[1])", "J-pieces"},  // another kind's list is not read
      {"GACHA_1", R"("gacha_list":"not a list")", "heroes"},
      {"P13", R"("gacha_list":[1])", "none"},
  };
  for (const auto& d : draws) {
    // The first piece is made a std::string because two character pointers cannot be added. For
    // the second row the result is
    // {"box_item":{"REWARD_KEY":"OP_3","REWARD_VALUE":1},"op_gacha_list":["O10101",7]}.
    const auto a = ReadItemBox(std::string(R"({"box_item":{"REWARD_KEY":")") + d.key + R"(","REWARD_VALUE":1},)" +
                               d.lists + "}");
    ASSERT_TRUE(a) << a.error();
    // The failure message shows the key and the lists because GACHA_1 and JGACHA_2 each appear in
    // two cases with different outcomes.
    EXPECT_EQ(net::box::ToString(a->draw), d.draw) << d.key << " " << d.lists;
  }
  // The draw lists are read leniently, but the reward itself is required: without its key, or with
  // a value that is no number, the box cannot be read.
  const struct {
    const char* answer;
    const char* error;
  } kBroken[] = {
      {R"({"result":1})", "missing key \"box_item\""},
      {R"({"box_item":{"REWARD_VALUE":1}})", "box_item: missing key \"REWARD_KEY\""},
      {R"({"box_item":{"REWARD_KEY":"GOLD","REWARD_VALUE":"lots"}})",
       "box_item: key \"REWARD_VALUE\" is not a whole number"},
  };
  for (const auto& c : kBroken) {
    const auto r = ReadItemBox(c.answer);
    ASSERT_FALSE(r) << c.answer;
    EXPECT_EQ(r.error(), c.error) << c.answer;
  }
}

TEST(TeamCommands, TheProfileReadersNameWhatIsMissing) {
  // The user's id and the hero's experience come as text and are read as numbers. "NAME" appears
  // twice, once for the player and once inside "guildData" for the guild.
  const auto team = ReadProfileTeam(
      R"({"is_friend":2,"fuser_data":{"USER_ID":"1201","NAME":"Marrow","LEVEL":24,"guildData":{"NAME":"Oak","GUILD_ID":7,"SYMBOL":3},)"
      R"("finvenList":[{"ITEM_ID":429,"EXP":"50","HERO_ETC_1":2,"HERO_ETC_2":"x"},5]}})");
  ASSERT_TRUE(team) << team.error();
  EXPECT_EQ(team->user.userId, 1201);
  EXPECT_EQ(team->user.level, 24);
  EXPECT_TRUE(team->user.hasGuild);
  EXPECT_EQ(team->user.guildId, 7);
  EXPECT_EQ(team->isFriend, 2);
  // ASSERT is used for the size and for the first hero because the lines below index the list and
  // reach through the entry, which would go wrong on a missing one.
  ASSERT_EQ(team->heroes.size(), 2u);
  ASSERT_TRUE(team->heroes[0]);
  EXPECT_EQ(team->heroes[0]->exp, 50);
  // The sample hero carries "HERO_ETC_1" and "HERO_ETC_2", and hasEtc reports that the extra
  // values came with it.
  EXPECT_TRUE(team->heroes[0]->hasEtc);
  EXPECT_EQ(team->heroes[0]->etc2, "x");
  EXPECT_FALSE(team->heroes[1]);  // an entry that is no hero keeps its place
  // Here "finvenList" is one text and not a list. The reader hands it on whole, with its bars and
  // the "#9" at the end, and leaves splitting it to the caller. The answer has no "LEVEL", and
  // that does not fail the read.
  const auto defence = ReadDefenceTeam(
      R"({"d_level":3,"fuser_data":{"USER_ID":1201,"NAME":"Marrow","finvenList":"1001,5,0|0,0,0#9"}})");
  ASSERT_TRUE(defence) << defence.error();
  EXPECT_EQ(defence->team, "1001,5,0|0,0,0#9");
  EXPECT_EQ(defence->dLevel, 3);
  // Having no "guildData" is a normal state and reads as a player without a guild.
  EXPECT_FALSE(defence->user.hasGuild);
  const struct {
    // The flag picks the reader. The two want "finvenList" in opposite shapes, a list for the
    // profile and a text for the defence team, and each refuses the other's shape with its own
    // message.
    bool defenceForm;
    const char* answer;
    const char* error;
  } kBroken[] = {
      {false, "[]", "the answer is no JSON object"},
      {false, R"({"is_friend":1})", "missing key \"fuser_data\""},
      {false, R"({"fuser_data":{"NAME":"M","finvenList":[]}})", "fuser_data: missing key \"USER_ID\""},
      {false, R"({"fuser_data":{"USER_ID":1,"finvenList":[]}})", "fuser_data: missing key \"NAME\""},
      {false, R"({"fuser_data":{"USER_ID":1,"NAME":"M","finvenList":"1001,5"}})",
       "fuser_data: key \"finvenList\" is not a list"},
      {true, R"({"fuser_data":{"USER_ID":1,"NAME":"M"}})", "fuser_data: missing key \"finvenList\""},
      {true, R"({"fuser_data":{"USER_ID":1,"NAME":"M","finvenList":[]}})",
       "fuser_data: key \"finvenList\" is not a text"},
  };
  for (const auto& c : kBroken) {
    const std::string error = c.defenceForm ? ReadDefenceTeam(c.answer).error() : ReadProfileTeam(c.answer).error();
    EXPECT_EQ(error, c.error) << c.answer;
  }
}

COMMAND_MEET_ROWS(Team) {
  using command_meet::Reads;
  // The profile and defence rows come in pairs that differ in the flag for another world. That
  // flag changes the script that is called but not the reader, so both scripts have to answer in
  // the same form. The tutorial sale likewise shares ReadSale with the ordinary ones.
  return {
      {.name = "team save",
       .text = SaveText({.currentTeam = 1, .teamPower = 0, .teams = "1,11001,11002,11003,11004,0"})},
      {.name = "hero sale", .text = SellHeroText(11006, 0), .read = Reads(ReadSale)},
      {.name = "tutorial hero sale", .text = TutorialSellHeroText("T4"), .read = Reads(ReadSale)},
      {.name = "item sale", .text = SellItemText("J671", 2), .read = Reads(ReadSale)},
      {.name = "option card sale", .text = SellOptionText("10101", 1), .read = Reads(ReadSale)},
      {.name = "pack sale", .text = SellPackText("P21", 100), .read = Reads(ReadSale)},
      {.name = "item box", .text = OpenItemBoxText("P44"), .read = Reads(ReadItemBox)},
      {.name = "random boxes", .text = OpenRandomBoxText("P50", 10), .read = Reads(ReadRandomBox)},
      {.name = "profile team", .text = ProfileTeamText(1201, false), .read = Reads(ReadProfileTeam)},
      {.name = "another world's profile team", .text = ProfileTeamText(1201, true), .read = Reads(ReadProfileTeam)},
      {.name = "defence team", .text = DefenceTeamText(1201, false), .read = Reads(ReadDefenceTeam)},
      {.name = "another world's defence team", .text = DefenceTeamText(1201, true), .read = Reads(ReadDefenceTeam)},
      {.name = "friend request", .text = FriendRequestText(1203)},
      {.name = "friend delete", .text = FriendDeleteText(1201)},
      {.name = "message check", .text = MessageCheckText(1201)},
      {.name = "skill change", .text = SkillChangeText(11007, 11002)},
  };
}

}  // namespace team_commands_test
