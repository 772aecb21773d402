// The option box's tile and help popup, the special token box's tile, header and help, and the
// choice box's page: groups and line-ups drawn as far as their widgets go, the header redrawn
// only when the answer after a box change arrives, a title without its picture, and the choice
// tile's open sent and refused.
#include <nlohmann/json.hpp>

#include "GachaPanelFixture.h"
#include "TileFixture.h"
#include "engine/ui/Localization.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaOpHelpPopup.h"
#include "gacha/summon/GachaOpItemScript.h"
#include "gacha/summon/GachaSelectPanel.h"
#include "gacha/summon/GachaSpTessarBoxDetailScript.h"
#include "gacha/summon/GachaSpTessarBoxHelpPopup.h"
#include "gacha/summon/GachaSpTessarBoxScript.h"
#include "support/SampleTexts.h"

namespace tiletest {
namespace {

using gacha::GachaOpHelpPopup;
using gacha::GachaOpItemScript;
using nlohmann::json;

std::string Standing(const char* stype, json sval) {
  return json{{"result", 1}, {"gfree_cnt", 0}, {"standing_list", json::array({{{"stype", stype}, {"sval", sval}}})}}
      .dump();
}

class BoxTilesTest : public TileTest {};

TEST_F(BoxTilesTest, TheOptionTileShowsEachGroupsFirstCardAndItsHelpEveryCardThreeARow) {
  GachaOpItemScript* tile = GachaOpItemScript::Create(*list_);
  tile->gameObject().SetActive(true);
  tile->SetInfo(100, "0001.Gacha_100", &receiver_->gameObject());
  const json groups = {{10101, 12320, 20126}, {12320, 10101, 20126}};
  tile->ShowInfo(Standing("O", groups));
  EXPECT_EQ(tile->optionCards(), (std::vector<std::vector<int>>{{10101, 12320, 20126}, {12320, 10101, 20126}}));
  EXPECT_FALSE(tile->i_labelTitle->text().empty());
  EXPECT_TRUE(tile->i_labelDesc->text().empty()) << "no running event of the box: no time left";
  EXPECT_TRUE(tile->i_objOptionCards[0].face.starGrid->gameObject().activeSelf());
  EXPECT_FALSE(tile->i_objOptionCards[2].face.starGrid->gameObject().activeSelf())
      << "a card without a group stays down";
  ASSERT_TRUE(client_.Tap(tile->gameObject().transform().Find("BG")->gameObject()));
  ASSERT_EQ(receiver_->calls, std::vector<std::string>{"OnClickMainButton 0001.Gacha_100"});

  GachaOpHelpPopup* help = GachaOpHelpPopup::Make(*list_);
  help->ShowHelpPopup(tile->optionCards());
  for (std::size_t k = 0; k < help->i_objOptionCards.size(); ++k)
    EXPECT_EQ(help->i_objOptionCards[k].root->activeSelf(), k < 6) << k;
  const auto y = [&](std::size_t k) { return help->i_objOptionCards[k].root->transform().localPosition().y; };
  EXPECT_EQ(y(0), y(2));
  EXPECT_NE(y(2), y(3)) << "the second group starts a new row";
  // More groups than the tile's cards and more ids than the popup's: what the widgets hold.
  json many = json::array();
  for (int g = 0; g < 8; ++g) many.push_back({10101, 12320, 20126});
  tile->ShowInfo(Standing("O", many));
  help->ShowHelpPopup(tile->optionCards());
  for (const auto& card : help->i_objOptionCards) EXPECT_TRUE(card.root->activeSelf());
}

TEST_F(BoxTilesTest, TheSpecialBoxHeaderRedrawsOnlyWhenTheNextAnswerArrivesAndShortLineUpsHideTheirCells) {
  for (int id : {101, 102, 103, 201, 202}) Hero(id, 5);
  auto* tile = tavrik::GachaSpTessarBoxScript::Create(*list_);
  tile->gameObject().SetActive(true);
  tile->SetInfo(262, "0001.Gacha_262", &receiver_->gameObject(), nullptr);
  tile->ShowInfo(Standing("H", {{101, 102}, {103, 201}, {202, 101}}));
  auto* header = tavrik::GachaSpTessarBoxDetailScript::Create(*list_);
  header->gameObject().SetActive(true);
  header->SetInfo(262, "Gacha_262", nullptr);
  EXPECT_EQ(header->updates(), 1);
  EXPECT_EQ(header->heroNames.size(), 2u);
  // After a change of box the header waits for the answer.
  header->Refresh();
  EXPECT_EQ(header->updates(), 1);
  tile->ShowInfo(Standing("H", {{103}, {201}, {}}));
  EXPECT_EQ(header->updates(), 2);
  EXPECT_EQ(header->heroNames.size(), 1u);
  EXPECT_FALSE(header->heroSkeletonAniList[1]->gameObject().activeSelf()) << "a line-up of one hides the second figure";
  tile->ShowInfo(Standing("H", {{101, 102}, {103, 201}, {202, 101}}));
  EXPECT_EQ(header->updates(), 2) << "the header listens for one answer only";
  EXPECT_TRUE(tavrik::GachaSpTessarBoxScript::DidUpdateInfo().Empty());
  // The help popup: a line-up shorter than its cells hides the rest.
  auto* help = tavrik::GachaSpTessarBoxHelpPopup::Make(*list_);
  tile->ShowInfo(Standing("H", {{101, 102, 103}, {201}, {}}));
  help->ShowHelpPopup();
  EXPECT_TRUE(help->curHeroCardUis[2]->gameObject().activeSelf());
  EXPECT_TRUE(help->nextHeroCardUis[0]->gameObject().activeSelf());
  EXPECT_FALSE(help->nextHeroCardUis[1]->gameObject().activeSelf());
  EXPECT_FALSE(help->laterHeroCardUis[0]->gameObject().activeSelf());
  EXPECT_FALSE(help->curHeroCardUis[0]->IsFusion) << "the help's cells are never fusion heroes";
  // Box 262 has no title picture of its own.
  EXPECT_EQ(tavrik::SpTessarTitleSprite(262), "gacha_title_sptessarbox");
  EXPECT_EQ(tile->i_spriteTitle->spriteName(), "gacha_title_sptessarbox");
  // With no title pictures shipped, the tile and the header say the title picture's words: their
  // title plates stood empty on the summon screen.
  for (const engine::ui::Label* caption : {tile->i_labelTitle, header->i_labelTitle}) {
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "Special Hero Box");
  }
}

}  // namespace
}  // namespace tiletest

namespace gachatest {
namespace {

TEST_F(GachaPanelServerTest, AChoiceTileOpensItsBoxAndARefusalToastsAndRedrawsTheKeys) {
  testsupport::LoadSampleTexts();
  gacha::GachaPanel& p = Open();
  Items("P34", 2);
  world_->server().ScriptReply("itemshop.set.cbox.php",
                               {.body = R"({"result":2,"reason":"SERVERERROR_NOT_ENOUGH_ITEM"})", .times = 0});
  p.SetSelectGachaList({205, 301});
  Detail(p, 1000);
  ASSERT_TRUE(p.i_objChoiceGachaDetail->activeSelf());
  gacha::GachaSelectPanel* panel = p.selectPanel();
  EXPECT_EQ(panel->i_labelChoiceBoxItemCount->text(), "x2");
  engine::GameObject* tile = panel->i_gridMain->gameObject().transform().Find("Gacha_205")
                                 ? &panel->i_gridMain->gameObject().transform().Find("Gacha_205")->gameObject()
                                 : nullptr;
  ASSERT_NE(tile, nullptr);
  engine::Transform* open = tile->transform().Find("ChoiceButton");
  ASSERT_NE(open, nullptr);
  // The tap asks the choice-box question (its page belongs to the shop, not installed here);
  // its OK calls the tile's "BoxOpen".
  ASSERT_TRUE(client_.Tap(open->gameObject()));
  Items("P34", 1);  // the key count changed meanwhile: the refusal redraws it
  tile->SendMessage("BoxOpen");
  ASSERT_TRUE(Until([&] {
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == "itemshop.set.cbox.php") return a.query.rfind("choice_box=205", 0) == 0;
    return false;
  }));
  ASSERT_TRUE(Until([] { return ToastUI::IsVisible(); }));
  EXPECT_EQ(Toast(), engine::ui::Localization::Get("SERVERERROR_NOT_ENOUGH_ITEM"));
  EXPECT_EQ(panel->i_labelChoiceBoxItemCount->text(), "x1");
}

}  // namespace
}  // namespace gachatest
