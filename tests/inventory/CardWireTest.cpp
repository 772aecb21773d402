// The upgrade popup's openers by tap, against the sandbox with scripted answers: the hero
// card's slot popup hands over the worn card with its hero and slot (the hero's thumbnail
// shows, the main card stays, the upgrade names the hero and the slot, and the hero card's
// receiver redraws after the result page), and the item detail hands over its held card.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/ItemPriceInfo.h"
#include "data/tables/TableLoaders.h"
#include "engine/objects/GameObject.h"
#include "heroes/card/HeroCardParts.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/card/HeroOptionSlots.h"
#include "heroes/card/HeroThumbScript.h"
#include "inventory/items/ItemDetailUI.h"
#include "inventory/items/ItemsSetup.h"
#include "inventory/optioncards/CardUpgradeUI.h"
#include "inventory/optioncards/CombineSetup.h"
#include "inventory/optioncards/OptionCardInfoScript.h"
#include "inventory/optioncards/SlotsSetup.h"
#include "lobby/neighbours/OptionCardResultPage.h"
#include "support/SampleTexts.h"
#include "teams/TeamFixture.h"

namespace cardwiretest {

// Stands where the hero card's receiver (the TEAM panel) is and counts its redraws.
class RedrawRecorder : public engine::Component {
  ENGINE_COMPONENT(RedrawRecorder, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RedrawRecorder>& b) {
    b.Method("RefreshTeamHero", &RedrawRecorder::RefreshTeamHero);
  }
  void RefreshTeamHero() { ++redraws; }
  int redraws = 0;
};

namespace {

using engine::GameObject;
using heroes::HeroDetailUI;
using inventory::CardUpgradeUI;

struct RecordingPage : lobby::IOptionCardResultPage {
  std::vector<int>* shown = nullptr;
  std::function<void()> next;
  bool isShown = false;
  void SetCombineOptionCards(int id) override { shown->push_back(id); }
  void SetUpgradeOptionCards(int id) override {
    shown->push_back(id);
    isShown = true;
  }
  bool IsShown() const override { return isShown; }
  void Hide() override { isShown = false; }
};

class CardWireTest : public teamtest::TeamTest {
 protected:
  CardWireTest()
      : TeamTest(true, [] {
          inventory::InstallItemPages();
          heroes::InstallHeroCardParts();
          heroes::InstallHeroCardFace();
          inventory::InstallOptionCardSlots();
          inventory::InstallCardCombine();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CSoundManager::Instance().LoadSound();
    lobby::SetOptionCardResultPageFactory([this](GameObject&, std::function<void()> onNext) {
      auto page = std::make_unique<RecordingPage>();
      page->shown = &shown_;
      page->next = std::move(onNext);
      page_ = page.get();
      return page;
    });
    // A red level-20 card with its upgrade steps and a gold one the hero also wears.
    EXPECT_TRUE(tables::OptionDataLoad(CGameManager::Instance().GameData(),
                                       "12320\t4\t20\t0.1\t0.02\t\t\t\t\t2\n"
                                       "20120\t4\t20\t0.1\t0.02\t\t\t\t\t2"));
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = "OPTION_UPGRADE_COST_20";
    row->strPrice = "C10000";
    CGameManager::Instance().GameData().dicItemPriceData.Set(row->strId, row);
    Design(671, 671, 10);
    MyHeroInfo mine;
    mine.nId = 11004;
    mine.nHeroId = 671;
    mine.nOption1 = 12320;
    mine.nOption2 = 20126;
    UserInfo& u = CUserData::Instance().userInfoData;
    u.heroList.Set(11004, mine);
    u.optionList.Clear();
    u.optionList.Set(12320, 2);
    u.nCoins = 50000;
  }
  ~CardWireTest() override {
    if (CardUpgradeUI::HasInstance()) CardUpgradeUI::Instance().Hide();
    lobby::SetOptionCardResultPageFactory(nullptr);
    HeroDetailUI::Reset();
    HeroDetailUI::Panels() = {};
    heroes::OptionCardScreens::Current() = {};
    inventory::OptionCardSlotScreens::Current() = {};
  }
  bool Tap(const GameObject* o) {
    const bool found = o && client_.Tap(*o);
    Frames(5);
    return found;
  }
  bool Tap(std::string_view text) {
    const bool found = client_.Tap(text);
    Frames(5);
    return found;
  }
  static GameObject* Frame(GameObject* slot) { return &slot->transform().Find("Frame")->gameObject(); }
  bool TapCell(const CardUpgradeUI& p, const std::string& cardText) {
    const auto cards = p.listedCards();
    const auto at = std::find(cards.begin(), cards.end(), cardText);
    if (at == cards.end()) return false;
    return Tap(p.i_objOptionCardInvenGrid->ActiveCell(static_cast<int>(at - cards.begin())));
  }
  std::vector<std::string> Arrivals(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }

  std::vector<int> shown_;
  RecordingPage* page_ = nullptr;
};

// Hero card -> first slot -> Upgrade: the upgrade popup holds the worn card with the hero's
// thumbnail, keeps it as the main card, offers both held copies as materials, sends the hero and
// the slot, and after the result page's Next the card's receiver redraws the hero.
TEST_F(CardWireTest, TheSlotPopupsUpgradeOpensTheWornCardAndRedrawsTheHero) {
  world_->server().ScriptReply(
      "inven.enchant.op.php",
      {.body = R"({"result":1,"enchant_option":12321,"user_data":{"invenList":[{"INVEN_ID":11004,"ITEM_ID":671,)"
               R"("OP_1":12321,"OP_2":20126}],"deleteOptionList":[12320]}})",
       .times = 1});
  Open();
  GameObject* receiver = GameObject::Create("Receiver");
  auto* recorder = receiver->AddComponent<RedrawRecorder>();
  const MyHeroInfo* mine = CUserData::Instance().userInfoData.heroList.Find(11004);
  HeroDetailUI::Instance().ShowTeamPanelMode(CGameManager::Instance().GenerateHeroInfoData(*mine), receiver, true);
  Frames(40);
  heroes::HeroOptionSlots& slots = *heroes::HeroCardParts::Of(HeroDetailUI::Instance()).slots;
  ASSERT_TRUE(Tap(Frame(slots.slot(0))));
  inventory::OptionCardInfoScript& popup = inventory::OptionCardInfoScript::Of(HeroDetailUI::Instance());
  ASSERT_TRUE(popup.shown());
  ASSERT_TRUE(Tap(popup.button("Upgrade")));
  EXPECT_FALSE(HeroDetailUI::IsVisible());

  ASSERT_TRUE(CardUpgradeUI::IsVisible()) << "the slot popup's Upgrade opens the upgrade popup";
  CardUpgradeUI& up = CardUpgradeUI::Instance();
  EXPECT_EQ(up.mainOptionId(), 12320);
  EXPECT_EQ(up.heroId(), 11004);
  EXPECT_EQ(up.heroSlot(), 1);
  EXPECT_EQ(up.viewedCards(), (std::array<int, 2>{12320, 12321}));
  EXPECT_TRUE(up.i_heroThumb->i_objBody->activeInHierarchy()) << "the wearer's thumbnail shows";
  ASSERT_TRUE(Tap(Frame(up.i_objTargetOptionCard)));
  EXPECT_FALSE(up.isListShown()) << "a hero's card stays the main card";

  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(Tap(Frame(up.i_objOptionCardList[i])));
    EXPECT_FALSE(up.i_heroThumb->gameObject().activeInHierarchy()) << "the list covers the thumbnail";
    ASSERT_TRUE(TapCell(up, i == 0 ? "12320_2" : "12320_1")) << i;
  }
  EXPECT_TRUE(up.i_heroThumb->gameObject().activeInHierarchy());
  ASSERT_TRUE(Tap("Upgrade"));
  ASSERT_TRUE(Tap("OK"));
  ASSERT_TRUE(Until([&] { return up.isLocked(); }));
  const auto sent = Arrivals("inven.enchant.op.php");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].rfind("option_list=12320|12320&option_id=12320&inven_id=11004&slot=1", 0), 0u) << sent[0];
  Frames(100);
  ASSERT_EQ(shown_, (std::vector<int>{12321}));
  EXPECT_EQ(recorder->redraws, 0);
  page_->next();
  EXPECT_FALSE(CardUpgradeUI::IsVisible());
  EXPECT_EQ(recorder->redraws, 1) << "the hero card's receiver redraws the hero";
  GameObject::Destroy(receiver);
}

// The item detail's Upgrade opens the upgrade popup on that held card (no hero, slot -1).
TEST_F(CardWireTest, TheItemDetailsUpgradeOpensItsCard) {
  TeamPanel& panel = Open();
  ItemDetailUI& detail = ItemDetailUI::Instance();
  detail.ShowCardInfo("12320", true, 2, &panel.gameObject());
  Frames(5);
  ASSERT_TRUE(Tap("Upgrade"));
  EXPECT_FALSE(ItemDetailUI::IsVisible());
  ASSERT_TRUE(CardUpgradeUI::IsVisible());
  CardUpgradeUI& up = CardUpgradeUI::Instance();
  EXPECT_EQ(up.mainOptionId(), 12320);
  EXPECT_EQ(up.heroId(), 0);
  EXPECT_EQ(up.heroSlot(), -1);
  EXPECT_FALSE(up.i_heroThumb->i_objBody->activeInHierarchy()) << "a held card has no wearer";
  ASSERT_TRUE(Tap(Frame(up.i_objOptionCardList[0])));
  EXPECT_EQ(up.listedCards(), std::vector<std::string>{"12320_1"}) << "the main copy is not a material";
}

}  // namespace
}  // namespace cardwiretest
