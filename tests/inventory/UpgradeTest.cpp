// The option-card upgrade popup: which cards may be upgraded and which are their materials,
// the one or two material slots, the two card views and the cost, and its buttons by tap
// against the sandbox's scripted answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "inventory/optioncards/CardUpgradeUI.h"
#include "lobby/neighbours/OptionCardResultPage.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"
#include "support/sandbox/SandboxWorld.h"

namespace inventorytest {
namespace {

using inventory::CardUpgradeUI;

// Registers a card in the game data with rarity 6 from level 20 up and 4 below, so a level 19 card
// differs from a level 20 one in both fields.
void Card(int id, int level) {
  auto c = std::make_shared<OptionInfo>();
  c->nId = id;
  c->nRarity = level >= 20 ? 6 : 4;
  c->nLevel = level;
  CGameManager::Instance().GameData().dicOptionData.Set(id, c);
}

// The whole text must match: "10,000" is not found inside a longer label.
bool Shown(const std::string& text) {
  const auto texts = engine::ui::VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Gives a braced list a type, since a bare one cannot be an argument of EXPECT_EQ.
std::vector<std::pair<int, int>> Held(std::initializer_list<std::pair<int, int>> cards) { return {cards}; }

OrderedMap<int, int> Map(const std::vector<std::pair<int, int>>& cards) {
  OrderedMap<int, int> m;
  for (auto [id, n] : cards) m.Set(id, n);
  return m;
}

// Stands in for the result page and notes each card id in a vector it does not own. The pointer
// has no default, so it must be set before either Set call.
struct RecordingPage : lobby::IOptionCardResultPage {
  std::vector<int>* shown;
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

class UpgradeTest : public ::testing::Test {
 protected:
  // Without a server world_ stays null, and the helpers below step the client alone.
  explicit UpgradeTest(bool withServer = false)
      : world_(withServer ? std::make_unique<testsupport::SandboxWorld>() : nullptr),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    if (world_) {
      EXPECT_TRUE(world_->Start()) << world_->server().error();
      world_->SignIn();
    }
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CSoundManager::Instance().LoadSound();
    // The popup's side gets ownership of the page; page_ only borrows it so that a test can call
    // next. The lambda holds this, so the factory must not outlive the fixture.
    lobby::SetOptionCardResultPageFactory([this](engine::GameObject&, std::function<void()> onNext) {
      auto page = std::make_unique<RecordingPage>();
      page->shown = &shown_;
      page->next = std::move(onNext);
      page_ = page.get();
      return page;
    });
    // The id and the level rise together: 12320 is level 20 and 12326 is level 26.
    for (int k = 0; k <= 6; ++k) Card(12320 + k, 20 + k);
    Card(12319, 19);
    Card(20120, 20);
    for (int k = 0; k <= 6; ++k) Card(19020 + k, 20 + k);
    // Only level 20 has a price row, which lets one test see both a real cost and the cost of 0
    // without a row.
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = "OPTION_UPGRADE_COST_20";
    row->strPrice = "C10000";
    CGameManager::Instance().GameData().dicItemPriceData.Set(row->strId, row);
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCoins = 50000;
    u.optionList.Clear();
    // Three copies of 12320 are just enough for one main card and its two materials.
    for (auto [id, n] : {std::pair{12320, 3}, {12323, 1}, {12319, 1}, {12326, 1}, {19025, 1}, {20120, 2}})
      u.optionList.Set(id, n);
  }
  // Drops the lambda that points into this fixture before its members go.
  ~UpgradeTest() override { lobby::SetOptionCardResultPageFactory(nullptr); }

  // With a world the condition is never true, so the run lasts its full time: 240 frames are four
  // seconds.
  void Frames(int n) {
    if (world_)
      world_->RunUntil(
          client_.engine(), [] { return false; }, n / 60.0);
    else client_.Steps(n, 1.0 / 60.0);
  }
  // Needs the world, so only tests on UpgradeServerTest may call it.
  bool Until(const std::function<bool()>& done) { return world_->RunUntil(client_.engine(), done, 5.0); }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    Frames(2);
    return found;
  }
  // A null object counts as not found, but the two frames still pass.
  bool Tap(const engine::GameObject* object) {
    const bool found = object && client_.Tap(*object);
    Frames(2);
    return found;
  }
  static engine::GameObject* Frame(engine::GameObject* slot) { return &slot->transform().Find("Frame")->gameObject(); }
  // The text is the card id and its count, as in "12320_3". Its position in the listed cards
  // serves as the index of the active cell, so both must keep the same order. A card that is not
  // listed returns false without a tap.
  bool TapCell(const CardUpgradeUI& p, const std::string& cardText) {
    const auto cards = p.listedCards();
    const auto at = std::find(cards.begin(), cards.end(), cardText);
    if (at == cards.end()) return false;
    return Tap(p.i_objOptionCardInvenGrid->ActiveCell(static_cast<int>(at - cards.begin())));
  }

  // Declared before client_, so the world is built first and destroyed last.
  std::unique_ptr<testsupport::SandboxWorld> world_;
  testsupport::HeadlessClient client_;
  std::vector<int> shown_;
  RecordingPage* page_ = nullptr;
};

class UpgradeServerTest : public UpgradeTest {
 protected:
  UpgradeServerTest() : UpgradeTest(true) {}
};

// Of the held cards, 12319 at level 19 and 12326 at level 26 fall just outside the range. 19025 is
// level 25, inside it, and is still left out.
TEST_F(UpgradeTest, MainCardsAreLevels20To25ButNeverTheSpecialTop) {
  const auto main = CardUpgradeUI::MainCandidates(CUserData::Instance().userInfoData.optionList);
  EXPECT_EQ(main, Held({{12320, 3}, {12323, 1}, {20120, 2}}));
}

TEST_F(UpgradeTest, MaterialsShareTheMainCardsFamilyAndLevelLessWhatIsUsed) {
  // When held is true, one copy is already the main card: three of 12320 leave 2, and one more
  // placed leaves 1. With held false all 3 are offered. The single 12323 is itself the main card,
  // so nothing remains.
  const struct {
    int main;
    bool held;
    std::vector<int> placed;
    std::vector<std::pair<int, int>> offered;
  } cases[] = {
      {12320, true, {0, 0}, {{12320, 2}}},
      {12320, true, {12320, 0}, {{12320, 1}}},
      {12320, false, {0, 0}, {{12320, 3}}},
      {12323, true, {0}, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CardUpgradeUI::MaterialCandidates(CUserData::Instance().userInfoData.optionList, c.main, c.held,
                                                c.placed),
              c.offered)
        << c.main << " " << c.held;
  // Neither the same level in another family (20120) nor the next level of the same family (12321)
  // is offered.
  EXPECT_EQ(CardUpgradeUI::MaterialCandidates(Map({{12320, 1}, {20120, 1}, {12321, 2}}), 12320, false, {0, 0}),
            Held({{12320, 1}}));
}

TEST_F(UpgradeTest, AMainCardSetsItsSlotsViewsAndCost) {
  CardUpgradeUI& popup = CardUpgradeUI::Instance();
  popup.Show(nullptr, 12320, 0, -1);
  Frames(2);
  EXPECT_EQ(popup.materials().size(), 2u);
  EXPECT_TRUE(popup.i_objOptionCardList[1]->activeSelf());
  // The second view is the card one level up.
  EXPECT_EQ(popup.viewedCards(), (std::array<int, 2>{12320, 12321}));
  EXPECT_EQ(popup.cost(), 10000);
  EXPECT_TRUE(Shown("10,000"));
  popup.Hide();
  popup.Show(nullptr, 12323, 0, -1);
  EXPECT_EQ(popup.materials().size(), 1u);
  EXPECT_FALSE(popup.i_objOptionCardList[1]->activeSelf());
  EXPECT_EQ(popup.cost(), 0) << "no row for level 23 here";
  popup.Hide();
}

// A main card chosen by tap from the list sets the material slots by its own level, whatever
// card was chosen before; the list's close button closes it.
TEST_F(UpgradeTest, AMainCardChosenFromTheListSetsTheSlotsByItsLevel) {
  CardUpgradeUI& popup = CardUpgradeUI::Instance();
  popup.Show(nullptr);
  Frames(2);
  // Going from one slot to two and back shows that the second slot is switched on and then off
  // again, not left from the previous choice.
  const struct {
    const char* card;
    std::size_t slots;
  } cases[] = {{"12323_1", 1}, {"12320_3", 2}, {"12323_1", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.card);
    ASSERT_TRUE(Tap(Frame(popup.i_objTargetOptionCard)));
    ASSERT_TRUE(popup.isListShown());
    ASSERT_TRUE(TapCell(popup, c.card));
    EXPECT_FALSE(popup.isListShown());
    EXPECT_EQ(popup.materials().size(), c.slots);
    EXPECT_EQ(popup.i_objOptionCardList[1]->activeSelf(), c.slots == 2);
  }
  ASSERT_TRUE(Tap(Frame(popup.i_objTargetOptionCard)));
  ASSERT_TRUE(popup.isListShown());
  ASSERT_TRUE(Tap(&popup.i_objOptionCardInven->transform().Find("ListClose")->gameObject()));
  EXPECT_FALSE(popup.isListShown());
  popup.Hide();
}

TEST_F(UpgradeTest, TheBackKeyClosesTheListThenThePopupATenthOfASecondLater) {
  CardUpgradeUI& popup = CardUpgradeUI::Instance();
  popup.Show(nullptr);
  Frames(2);
  ASSERT_TRUE(Tap(Frame(popup.i_objTargetOptionCard)));
  ASSERT_TRUE(popup.isListShown());
  client_.driver().BackKey();
  Frames(2);
  EXPECT_FALSE(popup.isListShown());
  EXPECT_TRUE(CardUpgradeUI::IsVisible());
  // A tenth of a second is six frames here: two frames later the popup is still up, and ten more
  // take it past the delay.
  client_.driver().BackKey();
  Frames(2);
  EXPECT_TRUE(CardUpgradeUI::IsVisible()) << "the close waits its tenth of a second";
  Frames(10);
  EXPECT_FALSE(CardUpgradeUI::IsVisible());
}

TEST_F(UpgradeServerTest, TheButtonsChooseTheCardsAndSendTheUpgrade) {
  // Answers a single request: the upgrade yields 12321 and removes 12320 from the held cards.
  world_->server().ScriptReply(
      "inven.enchant.op.php",
      {.body = R"({"result":1,"enchant_option":12321,"user_data":{"optionList":[{"OPTION_ID":12321,"OPTION_CNT":1}],)"
               R"("deleteOptionList":[12320]}})",
       .times = 1});
  CardUpgradeUI& popup = CardUpgradeUI::Instance();
  popup.Show(nullptr);
  Frames(2);
  // A material slot opens no list until a main card is set; it shows a message instead.
  ASSERT_TRUE(Tap(Frame(popup.i_objOptionCardList[0])));
  EXPECT_TRUE(Shown("Choose the card to upgrade first."));
  Frames(240);  // the toast goes
  ASSERT_TRUE(Tap(Frame(popup.i_objTargetOptionCard)));
  ASSERT_TRUE(popup.isListShown());
  ASSERT_TRUE(TapCell(popup, "12320_3"));
  EXPECT_EQ(popup.mainOptionId(), 12320);
  ASSERT_TRUE(Tap("Upgrade"));
  EXPECT_TRUE(Shown("Place every material card."));
  Frames(240);
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(Tap(Frame(popup.i_objOptionCardList[i])));
    // The main card has taken one of the three copies, so the list offers two, then one after the
    // first slot is filled.
    ASSERT_TRUE(TapCell(popup, i == 0 ? "12320_2" : "12320_1")) << i;
  }
  ASSERT_TRUE(Tap("Upgrade"));
  // The upgrade is sent only after this confirmation.
  ASSERT_TRUE(Tap("OK"));
  ASSERT_TRUE(Until([&] { return popup.isLocked(); }));
  std::vector<std::string> sent;
  for (const auto& a : world_->server().WorldArrivals())
    if (a.path == "inven.enchant.op.php") sent.push_back(a.path + "?" + a.query);
  // Exactly one request also proves that the earlier tap with empty slots sent nothing.
  ASSERT_EQ(sent.size(), 1u);
  // Compares only the beginning of the request, so parameters after the slot may vary.
  EXPECT_EQ(sent[0].rfind("inven.enchant.op.php?option_list=12320|12320&option_id=12320&inven_id=0&slot=-1", 0), 0u)
      << sent[0];
  Frames(100);
  ASSERT_EQ(shown_, (std::vector<int>{12321}));
  // The recording page has no button of its own, so the test calls the Next callback directly.
  page_->next();
  EXPECT_FALSE(CardUpgradeUI::IsVisible()) << "Next closes the popup";
}

}  // namespace
}  // namespace inventorytest
