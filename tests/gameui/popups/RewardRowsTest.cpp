// The ladder reward rows in both styles, the ladder reward board with its three tabs, and the
// purchase-bonus picture's captions.
#include <nlohmann/json.hpp>

#include "PopupsFixture.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/OptionInfo.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/CommonRewardDetail.h"
#include "gameui/popups/CommonRewardItem.h"
#include "gameui/popups/CommonRewardItem2.h"
#include "gameui/popups/RewardThumbScript.h"

using engine::GameObject;
using engine::ui::Label;
using engine::ui::Sprite;
using popuptest::PopupsTest;

namespace {

// Walks a path such as "BG/Piece/Icon" one name at a time from the slot object. A missing step
// ends the walk and gives null, which the checks below dereference without a test, so the row's
// object names must stay as they are.
Sprite* Child(GameObject* sub, const char* path) {
  engine::Transform* t = &sub->transform();
  std::string p = path;
  std::size_t start = 0;
  while (t && start <= p.size()) {
    const auto at = p.find('/', start);
    t = t->Find(p.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) break;
    start = at + 1;
  }
  return t ? t->gameObject().GetComponent<Sprite>() : nullptr;
}
// Expects a direct child named "Label" and does not check for it.
Label* CountOf(GameObject* sub) { return sub->transform().Find("Label")->gameObject().GetComponent<Label>(); }

TEST_F(PopupsTest, CompactRowDrawsEachCodeAndHidesTheSlotsPastTheText) {
  GameObject* holder = GameObject::Create("Holder");
  auto* row = CommonRewardItem2::MakeRow(*holder)->GetComponent<CommonRewardItem2>();
  ASSERT_EQ(row->i_objSubItems.size(), 4u);
  // The array holds the codes parted by "|", the price key and the rank name, which is the shape
  // the reward board puts into its grids. The five codes are one more than the row has slots.
  row->SetReward(engine::Value::FromJson(nlohmann::json::array({"GACHA_5_1|GACHA_3_2|J101_5|OP_103_1|C_9", "KEY",
                                                                "Rank 1"})));
  EXPECT_EQ(row->i_labelRankName->text(), "Rank 1");
  struct Case {
    int slot;
    const char* icon;
    const char* count;
  };
  // In this style a count of 1 leaves the label empty: GACHA_5_1 and OP_103_1 show none, while
  // GACHA_3_2 shows x2. Slot 2 is left out because a hero piece is drawn with other widgets,
  // checked below.
  for (const Case& c :
       {Case{0, "item_thumbnail_96", ""}, Case{1, "00_hero_icon", "x2"}, Case{3, "item_cardpack_p56", ""}}) {
    GameObject* sub = row->i_objSubItems[static_cast<std::size_t>(c.slot)];
    EXPECT_TRUE(sub->activeSelf());
    EXPECT_EQ(Child(sub, "BG/Icon")->spriteName(), c.icon) << c.slot;
    EXPECT_EQ(CountOf(sub)->text(), c.count) << c.slot;
  }
  // The piece shows its frame with the mirrored hero icon instead of the plain icon.
  GameObject* piece = row->i_objSubItems[2];
  // J101_5 is five pieces of hero 101, so the plain icon gives way to the piece frame with an icon
  // of its own.
  EXPECT_FALSE(Child(piece, "BG/Icon")->gameObject().activeSelf());
  EXPECT_TRUE(Child(piece, "BG/Piece")->gameObject().activeSelf());
  EXPECT_TRUE(Child(piece, "BG/Piece/Icon")->mirror());
  EXPECT_EQ(CountOf(piece)->text(), "x5");
  // Five codes, four slots: the fifth is not drawn. Two codes: the last two slots hide.
  row->SetReward("G_10|Q_1", "unused", "");
  // Slot 0 held a draw ticket after the first call, so this also shows that a row can be filled
  // again with other codes.
  EXPECT_EQ(Child(row->i_objSubItems[0], "BG/Icon")->spriteName(), "gem");
  EXPECT_EQ(CountOf(row->i_objSubItems[0])->text(), "x10");
  // Q_1 is no known code, and what slot 1 still shows is left from GACHA_3_2 in the first call.
  // The check depends on that call having come before.
  EXPECT_EQ(Child(row->i_objSubItems[1], "BG/Icon")->spriteName(), "00_hero_icon") << "an unknown code leaves the icon";
  EXPECT_EQ(CountOf(row->i_objSubItems[1])->text(), "x2") << "and its count, in the compact style";
  EXPECT_FALSE(row->i_objSubItems[2]->activeSelf());
  EXPECT_FALSE(row->i_objSubItems[3]->activeSelf());
}

TEST_F(PopupsTest, RowWithNamesClearsAndNamesEachCode) {
  AddText("REWARD_GACHA_NAME_4,Grade 4 draw\nREWARD_OPTION_NAME_2,Card pack\n");
  GameObject* holder = GameObject::Create("Holder");
  auto* row = CommonRewardItem::MakeRow(*holder)->GetComponent<CommonRewardItem>();
  struct Case {
    const char* code;
    const char* icon;
    const char* count;
    const char* name;
  };
  // The order of the cases matters, because all of them draw into the same three widgets. Z_1 is
  // unknown and keeps the icon of P12_3 before it, yet its count and name are cleared, unlike in
  // the compact row. A count of 1 is written as x1 here, and OP_103 has no text row, so its key
  // shows as the name.
  for (const Case& c : {Case{"C_100", "coin", "x100", ""}, Case{"GACHA_4_1", "item_thumbnail_99", "x1", "Grade 4 draw"},
                        Case{"OP_2_3", "item_cardpack46", "x3", "Card pack"},
                        Case{"OP_103_3", "item_cardpack", "x3", "REWARD_OPTION_NAME_103"},
                        Case{"F_7", "heart", "x7", ""}, Case{"EXP_50", "00_exp_icon", "+50", ""},
                        Case{"P12_3", "item_thumbnail_12", "x3", ""}, Case{"Z_1", "item_thumbnail_12", "", ""}}) {
    // This overload draws a single code into the widgets it is given; the one with three strings
    // further down fills the whole row.
    row->SetReward(c.code, row->i_spriteSubThumnail[0], row->i_labelSubCount[0], row->i_labelSubName[0]);
    EXPECT_EQ(row->i_spriteSubThumnail[0]->spriteName(), c.icon) << c.code;
    EXPECT_EQ(row->i_labelSubCount[0]->text(), c.count) << c.code;
    EXPECT_EQ(row->i_labelSubName[0]->text(), c.name) << c.code;
  }
  // EXP_50 moves the icon off its usual height, and the codes drawn after it have to bring it back
  // to 0.
  EXPECT_FLOAT_EQ(row->i_spriteSubThumnail[0]->transform().localPosition().y, 0.0f) << "the EXP lift is undone";
  row->SetReward("C_1|G_2", "", "");
  // The object switched on and off is the slot, two levels above its thumbnail. Two codes leave
  // the first two slots shown and hide the third.
  EXPECT_TRUE(row->i_spriteSubThumnail[1]->transform().parent()->parent()->gameObject().activeSelf());
  EXPECT_FALSE(row->i_spriteSubThumnail[2]->transform().parent()->parent()->gameObject().activeSelf());
}

TEST_F(PopupsTest, LadderBoardLooksRowsUpUnderTheModeAndTitlesThemUnderArena) {
  AddText(
      "ARENA_FIRST_REWARD,First\nARENA_FIRST_REWARD_DESC,First clear\nARENA_CYCLE_REWARD,Daily\n"
      "ARENA_CYCLE_REWARD_DESC,Settled at {0}\nARENA_SEASON_REWARD,Season\n"
      "ARENA_FIRST_REWARD_1,Rank A\nARENA_FIRST_REWARD_2,Rank B\nARENA_CYCLE_REWARD_1,Day 1\n");
  // Rows are read by counting up from 1 under the mode's name until a key is missing. Keys 1 and 2
  // exist and 3 does not, so the grid gets two rows and key 4 is never looked at.
  AddPrice("SKY_GOLD_FIRST_REWARD_1", "C_100|G_5");
  AddPrice("SKY_GOLD_FIRST_REWARD_2", "G_1");
  AddPrice("SKY_GOLD_FIRST_REWARD_4", "G_9");  // after a gap: not reached
  AddPrice("ARENA_FIRST_REWARD_3", "G_2");     // under the title: not a row
  AddPrice("SKY_GOLD_CYCLE_REWARD_1", "F_3");
  tables().dicZLSetting.Set("RANKING_TIME", 15);
  engine::WallClock::SetZoneOffset(9 * 3600);
  GameObject* page = GameObject::Create("Board");
  auto* board = page->AddComponent<CommonRewardDetail>();
  board->SetMode("SKY_GOLD");
  // The mode SKY_GOLD is titled ARENA. Captions, explanations and rank names use the title, while
  // the price keys keep the mode, and mixing the two would pick up the ARENA_FIRST_REWARD_3 entry
  // above.
  EXPECT_EQ(board->title(), "ARENA");
  EXPECT_EQ(board->caption(1)->text(), "First");
  EXPECT_EQ(board->explanation(1)->text(), "First clear");
  EXPECT_EQ(board->explanation(2)->text(), "Settled at 00:00") << "15:00 UTC on a device at UTC+9";
  EXPECT_TRUE(board->tabShown(1));
  ASSERT_EQ(board->grid(1)->dataList().size(), 2u);
  const nlohmann::json& row = board->grid(1)->dataList()[0].AsJson();
  // The row carries the price text, its key and the rank name; the name comes from
  // ARENA_FIRST_REWARD_1, with the same number as the price key.
  EXPECT_EQ(row, nlohmann::json::array({"C_100|G_5", "SKY_GOLD_FIRST_REWARD_1", "Rank A"}));
  EXPECT_EQ(board->grid(1)->dataList()[1].AsJson()[2], "Rank B");

  // The tabs are numbered 1 first, 2 daily and 3 season, and the same number picks the caption,
  // the explanation and the grid. A click shows one tab, hides the one before and changes the
  // selected grid.
  board->OnClickDaily();
  EXPECT_TRUE(board->tabShown(2));
  EXPECT_FALSE(board->tabShown(1));
  EXPECT_EQ(board->selectedGrid(), board->grid(2));
  ASSERT_EQ(board->grid(2)->dataList().size(), 1u);
  EXPECT_EQ(board->grid(2)->dataList()[0].AsJson()[2], "Day 1");
  board->OnClickSeason();
  EXPECT_TRUE(board->grid(3)->dataList().empty()) << "no first key of the tab: an empty grid";
  // The defence war reads its own settlement hour; an ordinary mode keeps its own title.
  tables().dicZLSetting.Set("RANKING_TIME_2", 3);
  AddText("AWAR_CYCLE_REWARD_DESC,At {0}\n");
  board->SetMode("AWAR");
  EXPECT_EQ(board->title(), "AWAR");
  // Hour 3 plus the nine-hour offset set above gives 12:00. RANKING_TIME is still 15 and would
  // have given 00:00, so the result tells the two settings apart.
  EXPECT_EQ(board->explanation(2)->text(), "At 12:00");
}

TEST_F(PopupsTest, PurchasePictureCaptions) {
  AddText(
      "PURCHASE_REWARD_OPTION,Card Lv{0} {1}\nPURCHASE_REWARD_OPTION_PRISM,Prism {0}\n"
      "PURCHASE_REWARD_HERO,{0} star {1}\nPURCHASE_REWARD_ITEM,{0} x{1}\nITEM_TITLE_P12,Potion\n"
      "PURCHASE_REWARD_PIECE,Pieces of {0}\nHERO_NAME_101,Aria\nVIP_INFO_TITLE_20,Piece ticket\n");
  // 399 and 500 get the ordinary card caption and 450 the prism one, so the ids that count as
  // prism lie between those two.
  for (int id : {399, 450, 500}) {
    auto card = std::make_shared<OptionInfo>();
    card->nId = id;
    card->nRarity = 3;
    card->nLevel = 22;
    tables().dicOptionData.Set(id, card);
  }
  GameObject* o = GameObject::Create("Thumb");
  auto* thumb = o->AddComponent<RewardThumbScript>();
  Label* caption = GameObject::Create("Caption")->AddComponent<Label>();
  thumb->SetOption(450, caption);
  // Only the start is compared, because the rest of the caption is the card's own description.
  EXPECT_EQ(caption->text().rfind("Prism ", 0), 0u) << caption->text();
  // Rarity 3 shows three stars and hides the fourth. At level 22 the first two of them are red and
  // the third stays gold.
  EXPECT_EQ(thumb->i_spriteOptionRarity[0]->GetComponent<Sprite>()->spriteName(), "team_thumb_star_red");
  EXPECT_EQ(thumb->i_spriteOptionRarity[1]->GetComponent<Sprite>()->spriteName(), "team_thumb_star_red");
  EXPECT_EQ(thumb->i_spriteOptionRarity[2]->GetComponent<Sprite>()->spriteName(), "team_thumb_star_gold");
  EXPECT_FALSE(thumb->i_spriteOptionRarity[3]->activeSelf());
  for (int id : {399, 500}) {
    thumb->SetOption(id, caption);
    EXPECT_EQ(caption->text().rfind("Card Lv22 ", 0), 0u) << id << ": " << caption->text();
  }
  thumb->SetItem("P12", 3, caption);
  // The caption takes its item name from ITEM_TITLE_ plus the code and writes x3, while the label
  // on the picture writes the count with a space.
  EXPECT_EQ(caption->text(), "Potion x3");
  EXPECT_EQ(thumb->i_labelNormalData->text(), "x 3");
  EXPECT_EQ(thumb->i_spriteNormalIcon->width(), 90);
  // A piece code names its hero with or without a "_" after the letter.
  for (const char* code : {"J101", "J_101"}) {
    thumb->SetItem(code, 5, caption);
    // Hero 101 is not in the hero table until later in this test, so the name here comes from the
    // text row HERO_NAME_101.
    EXPECT_EQ(caption->text(), "Pieces of Aria x5") << code;
    EXPECT_TRUE(thumb->i_spritePieceBG->gameObject().activeSelf()) << code;
  }
  // This code begins with J as well but names no hero, so it must be told apart from the piece
  // codes; its caption comes from VIP_INFO_TITLE_20.
  thumb->SetItem("JGACHA", 1, caption);
  EXPECT_EQ(caption->text(), "Piece ticket x1");
  thumb->SetItem("G100", 1, caption);
  // An unknown code hides the item picture, and the caption checked next is still the one written
  // for JGACHA.
  EXPECT_FALSE(thumb->i_objItem->activeSelf());
  EXPECT_EQ(caption->text(), "Piece ticket x1") << "an unknown code leaves the caption";

  // The hero has 4 stars out of a possible 5: index 3 is the last gold star, index 4 is an empty
  // place and index 5 is hidden.
  auto hero = std::make_shared<HeroBaseInfo>();
  hero->nHeroId = 101;
  hero->nDesignId = 101;
  hero->nRarity = 4;
  hero->nMaxEvolutionRarirty = 5;
  hero->strName = "Aria";
  tables().dicHeroDesc.Set(101, hero);
  thumb->SetHero(101, caption);
  // The rarity fills {0} and the hero's name {1}, so the order of the words is up to the text row.
  EXPECT_EQ(caption->text(), "4 star Aria");
  EXPECT_EQ(thumb->i_spriteRarity[3]->spriteName(), "team_thumb_star_gold");
  EXPECT_EQ(thumb->i_spriteRarity[4]->spriteName(), "team_thumb_star_clear");
  EXPECT_FALSE(thumb->i_spriteRarity[5]->gameObject().activeSelf());
  EXPECT_EQ(thumb->i_labelDesc->text(), "Lv.1");
}

}  // namespace
