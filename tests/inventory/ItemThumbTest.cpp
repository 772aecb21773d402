// The item thumbnail and the item button: what each reward code draws (tickets, packs, coins,
// pieces, items, whole heroes with their stars, option cards, weapons), the weapon's world
// notice, what a tap on the thumb opens, and the item button's one star.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WorldCommands.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/RewardCode.h"
#include "data/tables/CGameData.h"
#include "data/tables/TableLoaders.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"
#include "heroes/thumbs/ItemThumbScript.h"
#include "inventory/items/ItemButtonScript.h"
#include "lobby/LobbyHooks.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"
#include "support/sandbox/SandboxWorld.h"

namespace inventorytest {
namespace {

using engine::GameObject;
using heroes::ItemThumbScript;

// Drives one heroes::ItemThumbScript under a UICamera and reads back which of its sprites and
// labels are active after each SetItemThumb call. SetUp fills the option and hero tables before it
// makes the thumb, since the drawing depends on those rows. The tests keep redrawing that same
// thumb, so a picture left over from the previous code can make the next row fail. The weapon
// tests add a sandbox server to see posted notices, and an owned weapon to see what a tap opens.
// The last two tests leave the thumb aside and check the item button and the parsing of reward
// codes.
class ItemThumbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(testsupport::LoadSampleTexts());
    // One level-20 row is enough for the upgraded card too: loading 12320 also brings its steps,
    // which is where the 12323 drawn below comes from.
    ASSERT_TRUE(tables::OptionDataLoad(Tables(), "12320\t5\t20\t0.12\t0.03\tg1\t\t\t\t2"));
    // Hero 230 (picture 231) of rarity 4 that evolves to 6 stars.
    auto row = std::make_shared<HeroBaseInfo>();
    // Hero id and picture id differ on purpose, so an expected "231" proves that the picture was
    // looked up through this row and not taken from the code.
    row->nHeroId = 230;
    row->nDesignId = 231;
    row->nRarity = 4;
    row->nMaxEvolutionRarirty = 6;
    row->nUnitType = UnitType::B;
    row->nProperty = Properties::W;
    Tables().dicHeroDesc.Set(230, row);
    camera = GameObject::Create("UI")->AddComponent<engine::ui::UICamera>();
    thumb = heroes::ItemThumbScript::Make(camera->gameObject());
  }
  // The hook is static and outlives a test. The tap test stores a lambda in it that refers to its
  // own locals, so it must be emptied before another test runs.
  void TearDown() override { heroes::ItemThumbScript::ShowWeaponDetail() = nullptr; }
  static CGameData& Tables() { return CGameManager::Instance().GameData(); }
  // A null sprite counts as off, and so does an active one under an inactive parent.
  static bool On(const engine::ui::Sprite* s) { return s && s->gameObject().activeInHierarchy(); }
  // Hidden stars become "-" and keep their place, so a comparison checks positions as well as
  // pictures.
  std::vector<std::string> HeroStars() const {
    std::vector<std::string> out;
    for (auto* s : thumb->i_spriteRarity) out.push_back(On(s) ? s->spriteName() : "-");
    return out;
  }
  // Which picture of the thumb shows, and its sprite: the item picture, the piece picture,
  // the option-card background, or the weapon icon.
  std::string Shown() const {
    // The first active picture in this order is the one reported. A coin icon left on under a hero
    // piece would therefore read as "icon ..." and fail the piece's row.
    if (On(thumb->i_spriteIcon)) return "icon " + thumb->i_spriteIcon->spriteName();
    if (On(thumb->i_spritePieceIcon)) return "piece " + thumb->i_spritePieceIcon->spriteName();
    if (On(thumb->i_spriteOptionCardBg)) return "card " + thumb->i_spriteOptionCardBg->spriteName();
    if (On(thumb->i_spriteWeaponIcon)) return "weapon " + thumb->i_spriteWeaponIcon->spriteName();
    if (thumb->i_objHero->activeInHierarchy()) return "hero " + thumb->i_spriteHeroIcon->spriteName();
    return "none";
  }

  testsupport::HeadlessClient client;
  engine::ui::UICamera* camera = nullptr;
  heroes::ItemThumbScript* thumb = nullptr;
};

TEST_F(ItemThumbTest, EachCodeDrawsItsPictureAndCount) {
  // For the GACHA and OP codes the count helps pick the picture instead of being written out:
  // JGACHA with 50 gives item_piece_50, with 7 the plain item_piece, and the label stays empty.
  // Coins, gems, pieces and items show it as "x n". J230 and J_230 must draw alike, as must P21
  // and P_21.
  const struct {
    const char* code;
    int count;
    std::string shown;
    std::string label;
  } cases[] = {
      {"JGACHA", 50, "icon item_piece_50", ""},
      {"JGACHA", 7, "icon item_piece", ""},
      {"RGACHA", 10, "icon item_piece_rare_10", ""},
      {"EGACHA", 3, "icon item_piece_event", ""},
      {"GACHA", 3, "icon item_thumbnail_95", ""},
      {"GACHA", 5, "icon item_thumbnail_95", ""},
      {"GACHA_1", 36, "icon item_thumbnail_502", ""},
      {"GACHA", 37, "icon gacha_bless", ""},
      {"GACHA", 38, "icon 00_hero_icon", ""},
      {"OP", 101, "card item_cardpack46", ""},
      {"OP", 103, "card item_cardpack_p56", ""},
      {"OP", 7, "card item_cardpack", ""},
      {"C", 1500, "icon 00_coin_icon", "x 1500"},
      {"G", 30, "icon 00_gem_icon", "x 30"},
      {"J230", 4, "piece 231", "x 4"},
      {"J_230", 4, "piece 231", "x 4"},
      {"P21", 3, "icon item_thumbnail_21", "x 3"},
      {"P_21", 3, "icon item_thumbnail_21", "x 3"},
      {"O12320", 1, "card opcard_cover_red01", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + " x" + std::to_string(c.count));
    thumb->SetItemThumb(c.code, c.count);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(thumb->i_labelDesc->text(), c.label);
    // Rows that draw a piece skip this check, because their item icon is off.
    if (!c.label.empty() && On(thumb->i_spriteIcon)) {
      // The count stands below the picture, clear of its rim.
      const engine::render::Rect both = thumb->i_spriteIcon->WorldRect().Intersect(thumb->i_labelDesc->TextRect());
      // No overlap in one direction is enough, so edges that merely touch pass.
      EXPECT_TRUE(both.w <= 0 || both.h <= 0) << "the count covers the picture";
    }
    // The flag follows the first letter and not the picture: JGACHA draws the ordinary item icon
    // and still counts as a piece.
    EXPECT_EQ(thumb->isPiece(), c.code[0] == 'J');
    // A code never names an item for a tap.
    EXPECT_EQ(thumb->itemId(), 0);
    EXPECT_FALSE(thumb->i_objHero->activeSelf());
  }
  // The pack shows over everything on the thumb, a single card under its own cover and stars.
  thumb->SetItemThumb("OP", 101);
  EXPECT_EQ(thumb->i_spriteOptionCardBg->depth(), 14);
  EXPECT_FALSE(On(thumb->i_spriteOptionCardCover));
  thumb->SetItemThumb("O12320", 1);
  // Pack and single card share this background sprite, so the depth of 14 set for the pack has to
  // come back down to 4 here.
  EXPECT_EQ(thumb->i_spriteOptionCardBg->depth(), 4);
  // The picture name is the card id without its last two digits: 12320 gives 123.
  EXPECT_EQ(thumb->i_spriteOptionCardCover->spriteName(), "opcard_123");
  EXPECT_EQ(thumb->i_labelOptionLv->text(), engine::ui::Localization::Get("BASIC_LV") + ".20");
  // An upgraded card of level 23: its first three stars red, the rest of its six gold.
  thumb->SetItemThumb("O12323", 1);
  std::vector<std::string> stars;
  for (auto* star : thumb->i_spriteOptionCardRarity) stars.push_back(On(star) ? star->spriteName() : "-");
  const std::string r = "team_thumb_star_red", g = "team_thumb_star_gold";
  EXPECT_EQ(stars, (std::vector<std::string>{r, r, r, g, g, g}));
}

TEST_F(ItemThumbTest, AHeroCodeShowsItsStarValueOverTheRarity) {
  const std::string b = "team_thumb_star_blue", r = "team_thumb_star_red", g = "team_thumb_star_gold",
                    c = "team_thumb_star_clear";
  // The last number is the star value, set against rarity 4 and a maximum of 6. With 6, the two
  // stars past the rarity are blue and the other four red. With 3, three are red, the fourth up to
  // the rarity is gold and the last two are clear. With 0, four are gold and two clear.
  const struct {
    const char* code;
    std::vector<std::string> stars;
  } cases[] = {
      {"H230_0_6", {b, b, r, r, r, r}},  // two stars past the rarity of 4
      {"H230_0_3", {r, r, r, g, c, c}},
      {"H230_0_0", {g, g, g, g, c, c}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    thumb->SetItemThumb(k.code, 1);
    EXPECT_EQ(Shown(), "hero 231");
    EXPECT_EQ(HeroStars(), k.stars);
    EXPECT_EQ(thumb->i_spriteUnitType->spriteName(), "team_thumb_icon_03");
    // rfind from position 0 tests for a prefix, so the level number itself is left open.
    EXPECT_EQ(thumb->i_labelHeroLv->text().rfind(engine::ui::Localization::Get("BASIC_LV") + ".", 0), 0u);
    EXPECT_EQ(thumb->i_labelDesc->text(), "");
  }
  // A hero the design table lacks draws nothing and says so.
  testsupport::LogCapture log;
  thumb->SetItemThumb("H999_0_6", 1);
  // The last row of the loop left the hero showing, so this also proves that a failed lookup
  // clears the earlier drawing.
  EXPECT_FALSE(thumb->i_objHero->activeSelf());
  EXPECT_TRUE(log.Has("no hero design row 999"));
}

TEST_F(ItemThumbTest, ALegendaryWeaponWithItsInventoryIdIsToldToTheWorld) {
  testsupport::SandboxWorld world;
  ASSERT_TRUE(world.Start()) << world.server().error();
  world.SignIn();
  // The player's name becomes part of the expected message, so it has to be set before the first
  // weapon is drawn.
  CUserData::Instance().userInfoData.strName = "Mira";
  // Lists the notices the server has received so far as "type message". Requests to other paths
  // are passed over, and so are queries that do not parse or lack one of the two values.
  const auto posts = [&world] {
    std::vector<std::string> found;
    for (const auto& a : world.server().WorldArrivals()) {
      if (a.path != "notice.set.message.php") continue;
      const auto q = sandbox::Query::Parse(a.query);
      if (q && q->Find("message") && q->Find("type")) found.push_back(*q->Find("type") + " " + *q->Find("message"));
    }
    return found;
  };
  // A code reads W, hero, @ level, @ inventory id. A notice needs both a level of at least 6 and
  // an inventory id: level 5 with id 345 still reports the weapon id but posts nothing, and level
  // 7 without an id posts nothing either.
  const struct {
    const char* code;
    int weaponId;
    std::vector<std::string> posts;
  } cases[] = {
      {"W12@7@345", 345, {"25 Mira@@WEAPON_12_99"}},
      {"W30@6@346", 346, {"25 Mira@@WEAPON_30_99"}},  // the lowest legendary level
      {"W12@5@345", 345, {}},                         // not legendary
      {"W12@7", 0, {}},                               // a display-only weapon
      {"W12@x@345", 0, {}},                           // not a weapon code
  };
  // The server's list keeps growing over the loop, so this marks where the current row's notices
  // begin.
  std::size_t seen = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    thumb->SetItemThumb(c.code, 1);
    EXPECT_EQ(thumb->weaponId(), c.weaponId);
    // The icon is expected even for W12@x@345, whose level cannot be read and which yields weapon
    // id 0.
    EXPECT_TRUE(On(thumb->i_spriteWeaponIcon));
    EXPECT_FALSE(On(thumb->i_spriteBg));
    EXPECT_EQ(thumb->i_labelDesc->text(), "");
    // The condition never holds, so the run lasts its full limit. That gives an unwanted notice
    // time to arrive before the rows that expect none are judged.
    world.RunUntil(
        client.engine(), [] { return false; }, 1.0);
    const std::vector<std::string> all = posts();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(seen), all.end()), c.posts);
    seen = all.size();
  }
  // The loop ended on the unreadable code, so a good one is drawn again before its parsed fields
  // are read.
  thumb->SetItemThumb("W12@7@345", 1);
  EXPECT_EQ(thumb->shownWeapon().nHeroId, 12);
  EXPECT_EQ(thumb->shownWeapon().nLevel, 7);
  // The code carries no main type. The 99 filled in here is the same one that ends the icon name
  // wp_12_99 and the notice WEAPON_12_99.
  EXPECT_EQ(thumb->shownWeapon().nMainType, 99);
  EXPECT_EQ(thumb->i_spriteWeaponIcon->spriteName(), "wp_12_99");
  EXPECT_EQ(thumb->i_spriteWeaponFrame->spriteName(), "weapon_edge_04");
}

TEST_F(ItemThumbTest, ATapOpensTheWeaponOrTheItemItDrew) {
  auto& screens = *LobbyHooks::Current().neighbours.heroCellStandIn;
  auto& standIn = *LobbyHooks::Current().neighbours.standIn;
  // The tap looks for the weapon among the player's own by inventory id. 345 is put there, while
  // 346 is left out for the refusal further down.
  UniqueWeapon owned;
  owned.nId = 345;
  owned.nHeroId = 12;
  owned.nLevel = 7;
  CUserData::Instance().userInfoData.weaponList.Set(345, owned);
  std::vector<int> opened;
  std::function<void()> hide;
  // Stands in for the detail screen: it records the weapon id and keeps the hide callback, so the
  // test can decide when the detail closes.
  heroes::ItemThumbScript::ShowWeaponDetail() = [&](const UniqueWeapon& w, std::function<void()> onHide) {
    opened.push_back(w.nId);
    hide = std::move(onHide);
  };
  client.Frames(1);

  // The id form with the piece flag: the item detail of the piece.
  thumb->SetItemThumb(230, "x 9", true);
  EXPECT_EQ(Shown(), "piece 231");
  EXPECT_EQ(thumb->i_labelDesc->text(), "x 9");
  ASSERT_TRUE(client.Tap(*thumb->i_objBody));
  // Asserted, not just expected, because the next line indexes the first call.
  ASSERT_EQ(screens.calls.size(), 1u);
  EXPECT_EQ(screens.calls[0], "ItemDetailUI.ShowMode 230 0 piece");

  // The record of this tap must lack "piece", which shows that the flag from the previous call was
  // cleared.
  thumb->SetItemThumb(21, "", false);
  EXPECT_EQ(Shown(), "icon item_thumbnail_21");
  EXPECT_EQ(thumb->i_labelDesc->text(), "");
  ASSERT_TRUE(client.Tap(*thumb->i_objBody));
  EXPECT_EQ(screens.calls.back(), "ItemDetailUI.ShowMode 21 0");

  // The owned weapon's detail, which closes the result popup as it hides.
  thumb->SetItemThumb("W12@7@345", 1);
  ASSERT_TRUE(client.Tap(*thumb->i_objBody));
  ASSERT_EQ(opened, std::vector<int>{345});
  // Calling an empty std::function throws, so the test stops here if no callback was handed over.
  ASSERT_TRUE(hide);
  hide();
  EXPECT_TRUE(standIn.Called("GachaPopupUI.Hide"));

  // A weapon the player does not own, a code-drawn item and an id-0 thumb open nothing.
  testsupport::LogCapture log;
  // Taken after the two item taps, so the check at the end proves that none of the three cases
  // below added a call.
  const std::size_t before = screens.calls.size();
  thumb->SetItemThumb("W12@5@346", 1);
  ASSERT_TRUE(client.Tap(*thumb->i_objBody));
  EXPECT_TRUE(log.Has("weapon 346 is not the player's"));
  // Drawing by code leaves the item id at 0, so the tap finds nothing to open even though picture
  // 21 is showing.
  thumb->SetItemThumb("P21", 3);
  ASSERT_TRUE(client.Tap(*thumb->i_objBody));
  EXPECT_TRUE(log.Has("nothing to open"));
  thumb->SetItemThumb(0, "x 1", false);
  // Id 0 hides the whole body, which leaves nothing to tap, so this case has no tap.
  EXPECT_FALSE(thumb->i_objBody->activeSelf());
  EXPECT_EQ(thumb->itemId(), 0);
  EXPECT_EQ(screens.calls.size(), before);
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ItemThumbTest, TheItemButtonShowsOnePictureAndOneStar) {
  auto* button = inventory::ItemButtonScript::Make(camera->gameObject(), {200, 0, 0});
  // The piece flag swaps the item icon for the piece frame with its own picture. 230 resolves to
  // picture 231 through the hero row, as it does on the thumb.
  const struct {
    int id;
    bool piece;
    bool icon, pieceFrame;
    std::string picture;
  } cases[] = {
      {21, false, true, false, "item_thumbnail_21"},
      {230, true, false, true, "231"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    button->SetButton(c.id, "x 2", c.piece);
    EXPECT_TRUE(button->i_objBody->activeSelf());
    EXPECT_EQ(On(button->i_spriteIcon), c.icon);
    EXPECT_EQ(On(button->i_spritePiece), c.pieceFrame);
    EXPECT_EQ(On(button->i_spritePieceIcon), c.pieceFrame);
    EXPECT_EQ((c.piece ? button->i_spritePieceIcon : button->i_spriteIcon)->spriteName(), c.picture);
    // The first star alone is lit, for an item and a piece alike.
    for (std::size_t i = 0; i < button->i_spriteRarity.size(); ++i) EXPECT_EQ(On(button->i_spriteRarity[i]), i == 0);
    EXPECT_EQ(button->i_labelDesc->text(), "x 2");
  }
  // The loop left the body active, so id 0 has to switch it off despite the label text passed with
  // it.
  button->SetButton(0, "x 2", false);
  EXPECT_FALSE(button->i_objBody->activeSelf());
}

TEST(ScreenRewardCodeRules, TheScreensTableDecidesKindAndTheIdSitsBeforeOrAfterTheUnderscore) {
  // The caller supplies the prefixes it accepts. A code that matches none of them, such as X1,
  // parses to NONE.
  constexpr RewardCodeRule rules[] = {{"GACHA", RewardKind::GACHA}, {"J", RewardKind::HERO_PIECE},
                                      {"O", RewardKind::OPTION},    {"C", RewardKind::COIN},
                                      {"W", RewardKind::WEAPON},    {"P", RewardKind::ITEM}};
  // The number next to the prefix is the id, with or without an underscore between them, and a
  // further _n is the count: J230_4 is id 230, count 4. Without one the count is 1. For coins the
  // number is itself the count, so C1500 has id 0. Unknown and empty codes give a count of 0, not
  // 1.
  const struct {
    const char* code;
    RewardKind kind;
    std::string prefix;
    std::int64_t id, count;
  } cases[] = {
      {"GACHA_5", RewardKind::GACHA, "GACHA", 5, 1},
      {"GACHA", RewardKind::GACHA, "GACHA", 0, 1},
      {"J230", RewardKind::HERO_PIECE, "J", 230, 1},
      {"J_230", RewardKind::HERO_PIECE, "J", 230, 1},
      {"J230_4", RewardKind::HERO_PIECE, "J", 230, 4},
      {"O12320_7", RewardKind::OPTION, "O", 12320, 7},
      {"C1500", RewardKind::COIN, "C", 0, 1500},
      {"W12@3_2", RewardKind::WEAPON, "W", 12, 2},
      {"X1", RewardKind::NONE, "", 0, 0},
      {"", RewardKind::NONE, "", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    const RewardCode r = RewardCode::Parse(c.code, rules);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.prefix, c.prefix);
    EXPECT_EQ(r.id, c.id);
    EXPECT_EQ(r.count, c.count);
  }
  // The number after the @ lands in the grade and disturbs neither the id 12 nor the count 2.
  EXPECT_EQ(RewardCode::Parse("W12@3_2", rules).grade, 3);
}

}  // namespace
}  // namespace inventorytest
