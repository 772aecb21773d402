// The box page and its prize cells: what one box answer shows (slots, counts, the whole box's
// gauge, the draw and change buttons, the featured prize's popup and RemainCount), the flash and
// slide of a cell whose count fell, the dim of an empty prize, and answers that do not fit the
// widgets.
#include <nlohmann/json.hpp>

#include "TileFixture.h"
#include "engine/ui/Finder.h"
#include "gacha/summon/GachaBoxGacha.h"
#include "gacha/summon/GaugeSlide.h"
#include "net/commands/BoxGachaCommands.h"

namespace tiletest {
namespace {

using gacha::BoxGachaHeroScript;
using gacha::GachaBoxGacha;
using nlohmann::json;

// Feeds the box page with made-up server answers and checks what it draws. Box builds the JSON,
// and Set sends it through the real ReadBox and on to SetData, so reader and page are tested
// together. The page keeps its cells between answers and compares new counts with those shown
// before, so the order of Set calls matters: a first answer without the effect lays the base, a
// second with it starts flash and slide, and client_.Steps moves time. GaugeSlideValue is checked
// apart as plain arithmetic.
class BoxPageTest : public TileTest {
 protected:
  BoxPageTest() {
    for (int id : {101, 102, 201, 202}) Hero(id, 5).nMaxEvolutionRarirty = 6;
    page_ = GachaBoxGacha::Make(
        *list_, [this] { ++draws_; }, [this] { ++changes_; });
  }
  // A box answer: prizes {item, stock, type}, drawn counts by prize index, the box entry last.
  static json Box(std::vector<std::tuple<int, int, const char*>> prizes, std::vector<int> drawn, json udata = {},
                  bool boxEntry = true) {
    json u = {{"LAST_STAGE", 3}, {"GSTAGE", 1}, {"GLEVEL", 2},  {"PREMIUM_CNT", 0}, {"NORMAL_CNT", 1},
              {"PRICE", 500},    {"TCNT", 0},   {"IS_MAIN", 0}, {"NEXT_CNT", 0},    {"GCNT", 0}};
    // Values from the caller replace the defaults; the default udata is a null json, which
    // iterates as empty.
    for (auto& [k, v] : udata.items()) u[k] = v;
    json stages = json::array(), items = json::array();
    int whole = 0;
    for (std::size_t i = 0; i < prizes.size(); ++i) {
      const auto& [item, stock, type] = prizes[i];
      stages.push_back({{"ITEM", item}, {"MAX_CNT", stock}, {"CNT", 10}, {"TYPE", type}});
      whole += stock;
      // A prize with nothing drawn gets no entry, so the page must take a missing entry as 0
      // drawn.
      if (i < drawn.size() && drawn[i] > 0) items.push_back({{"ITEM", item}, {"TYPE", type}, {"CNT", drawn[i]}});
    }
    // The box entry stands last and carries the sum of all stocks. Without it the last prize sits
    // in its place, which is why two prizes then show one cell and a gauge of 0/0.
    if (boxEntry) stages.push_back({{"ITEM", 0}, {"MAX_CNT", whole}, {"CNT", 0}, {"TYPE", ""}});
    // Asks udata and not u, because u already holds the default TCNT of 0.
    if (!udata.contains("TCNT")) u["TCNT"] = whole;
    return {{"result", 1}, {"box_udata", u}, {"box_stagelist", stages}, {"box_itemlist", items}};
  }
  void Set(const json& answer, int id, bool effect) {
    const auto box = net::boxgacha::ReadBox(answer.dump());
    // A failed assertion here leaves only Set; the test itself runs on with the page as it was.
    ASSERT_TRUE(box) << box.error();
    page_->SetData(*box, id, effect);
  }
  int Shown() const {
    int n = 0;
    for (BoxGachaHeroScript* c : page_->cells()) n += c->gameObject().activeSelf() ? 1 : 0;
    return n;
  }

  GachaBoxGacha* page_ = nullptr;
  int draws_ = 0, changes_ = 0;
};

TEST_F(BoxPageTest, OneAnswerFillsTheCellsTheGaugesAndTheButtons) {
  const struct {
    const char* name;
    json answer;
    int cells;
    // next needs slot 0 drawn from and GSTAGE below LAST_STAGE. draw is false only in the two rows
    // where the whole box is drawn, 4/4, even when the main box still counts one.
    bool next, draw;
    // The whole stock less the drawn: 1 + 3 + 2 - 1 = 5 in the first row. The main box of level 1
    // adds one: 4 - 4 + 1 = 1.
    int remain;
    const char* whole;
  } kCases[] = {
      {"three prizes show three cells", Box({{201, 1, "H"}, {101, 3, "H"}, {1003, 2, "J"}}, {0, 1, 0}), 3, false, true,
       5, "1/6"},
      {"slot 0 undrawn shows no change button though the stage is not the last",
       Box({{201, 1, "H"}, {101, 3, "H"}}, {0, 3}), 2, false, true, 1, "3/4"},
      {"slot 0 drawn, stage 1 of 3: the change button shows", Box({{201, 1, "H"}, {101, 3, "H"}}, {1, 0}), 2, true,
       true, 3, "1/4"},
      {"at the last stage no change button", Box({{201, 1, "H"}, {101, 3, "H"}}, {1, 0}, {{"GSTAGE", 3}}), 2, false,
       true, 3, "1/4"},
      {"every prize drawn hides the draw button", Box({{201, 1, "H"}, {101, 3, "H"}}, {1, 3}), 2, true, false, 0,
       "4/4"},
      {"a main box of level 1 keeps one more",
       Box({{201, 1, "H"}, {101, 3, "H"}}, {1, 3}, {{"IS_MAIN", 1}, {"GLEVEL", 1}}), 2, true, false, 1, "4/4"},
      // More prize entries than the four slots: only the slots are drawn.
      {"six prizes fill four cells",
       Box({{201, 1, "H"}, {101, 1, "H"}, {102, 1, "H"}, {202, 1, "H"}, {101, 1, "H"}, {102, 1, "H"}}, {}), 4, false,
       true, 4, "0/6"},
      {"no box entry: the whole-box gauge shows 0", Box({{201, 1, "H"}, {101, 3, "H"}}, {0, 1}, {}, false), 1, false,
       true, 3, "0/0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Set(c.answer, 205, false);
    EXPECT_EQ(Shown(), c.cells);
    EXPECT_EQ(page_->i_objNextButton->activeSelf(), c.next);
    EXPECT_EQ(page_->i_objGacha->activeSelf(), c.draw);
    EXPECT_EQ(GachaBoxGacha::RemainCount(), c.remain);
    EXPECT_EQ(page_->i_labelCount->text(), c.whole);
    // Matters for the 0/0 row: a division by zero that gave NaN would fail this comparison.
    EXPECT_GE(page_->i_sliderCount->value(), 0.0f);
    EXPECT_EQ(page_->i_objDetailPopup->activeSelf(), c.remain >= 1 && c.remain != 0);
  }
}

TEST_F(BoxPageTest, AFallenCountFlashesSlidesAndWritesItsCountAfterTheSlide) {
  Set(Box({{201, 1, "H"}, {101, 3, "H"}, {1003, 3, "J"}}, {0, 0, 0}), 205, false);
  BoxGachaHeroScript* hero = page_->cells()[1];
  BoxGachaHeroScript* piece = page_->cells()[2];
  EXPECT_FLOAT_EQ(hero->gauge(), 1.0f);
  EXPECT_EQ(hero->countLabel()->text(), "3/3");
  // The refresh after a draw that took one of hero 101.
  Set(Box({{201, 1, "H"}, {101, 3, "H"}, {1003, 3, "J"}}, {0, 1, 0}), 205, true);
  EXPECT_TRUE(hero->flashShown());
  EXPECT_FALSE(piece->flashShown()) << "a cell whose count stayed does not flash";
  EXPECT_EQ(hero->countLabel()->text(), "3/3") << "the count is written when the slide ends";
  // 30 steps are half a second, with the bar under way from 3/3 to 2/3. The next 35 bring it to
  // about 1.08 s, when the slide is over and the count is written.
  client_.Steps(30, 1.0 / 60.0);
  EXPECT_GT(hero->gauge(), 0.667f);
  EXPECT_LT(hero->gauge(), 1.0f);
  client_.Steps(35, 1.0 / 60.0);
  EXPECT_NEAR(hero->gauge(), 2.0f / 3.0f, 0.001f);
  EXPECT_EQ(hero->countLabel()->text(), "2/3");
  EXPECT_TRUE(hero->flashShown());
  client_.Steps(125, 1.0 / 60.0);
  EXPECT_FALSE(hero->flashShown()) << "the flash hides 2 s after the slide";
}

TEST_F(BoxPageTest, AnEmptyPrizeIsHalfSeenAndAnotherHeroNeverFlashes) {
  Set(Box({{201, 1, "H"}, {101, 3, "H"}}, {1, 0}), 205, false);
  EXPECT_FLOAT_EQ(page_->cells()[0]->alpha(), 0.5f);
  EXPECT_FLOAT_EQ(page_->cells()[1]->alpha(), 1.0f);
  // Cell 1 now shows hero 102 with fewer left: a new hero, so no flash.
  Set(Box({{201, 1, "H"}, {102, 3, "H"}}, {1, 2}), 205, true);
  EXPECT_FALSE(page_->cells()[1]->flashShown());
  // With no slide to wait for, the 3 - 2 = 1 left is written at once.
  EXPECT_EQ(page_->cells()[1]->countLabel()->text(), "1/3");
}

TEST_F(BoxPageTest, AnAnswerWithoutTheEffectPutsOutAFlashStillShowing) {
  Set(Box({{201, 1, "H"}, {101, 3, "H"}}, {0, 0}), 205, false);
  Set(Box({{201, 1, "H"}, {101, 3, "H"}}, {0, 1}), 205, true);
  ASSERT_TRUE(page_->cells()[1]->flashShown());
  // The same counts again, now without the effect and with no time passed: the flash ends and 2/3
  // is written without waiting for the slide.
  Set(Box({{201, 1, "H"}, {101, 3, "H"}}, {0, 1}), 205, false);
  EXPECT_FALSE(page_->cells()[1]->flashShown());
  EXPECT_EQ(page_->cells()[1]->countLabel()->text(), "2/3");
}

TEST_F(BoxPageTest, AnEmptyBoxClearsWhatTheLastAnswerWrote) {
  Set(Box({{201, 1, "H"}, {101, 3, "H"}}, {0, 1}), 205, false);
  // The cells, the count and the draw button were filled by the answer before, so this shows that
  // ShowEmpty clears them.
  page_->ShowEmpty(205);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(page_->i_labelCount->text(), "0/0");
  EXPECT_FALSE(page_->i_objGacha->activeSelf());
}

TEST_F(BoxPageTest, TheButtonsAndTheDetailCloseWorkByTap) {
  Set(Box({{201, 2, "H"}, {101, 3, "H"}}, {1, 0}), 205, false);
  ASSERT_TRUE(page_->i_objDetailPopup->activeSelf());
  // Slot 0 holds the featured prize, so the popup's text names hero 201.
  EXPECT_NE(page_->i_labelDetailDesc->text().find("Hero 201"), std::string::npos) << page_->i_labelDetailDesc->text();
  ASSERT_TRUE(client_.Tap(page_->i_objDetailPopup->transform().Find("DetailClose")->gameObject()));
  EXPECT_FALSE(page_->i_objDetailPopup->activeSelf());
  ASSERT_TRUE(client_.Tap(*page_->i_objGacha));
  EXPECT_EQ(draws_, 1);
  ASSERT_TRUE(client_.Tap(*page_->i_objNextButton));
  EXPECT_EQ(changes_, 1);
}

TEST(GaugeSlide, TheTicketGaugeWrapsAndTheCellGaugeDoesNot) {
  // 0.8 to 0.2 past a reward: the target is 1.2, the bar runs to the end and on from 0.
  EXPECT_NEAR(gacha::GaugeSlideValue(0.8f, 1.2f, 0.25f, true), 0.9f, 1e-5f);
  EXPECT_NEAR(gacha::GaugeSlideValue(0.8f, 1.2f, 0.75f, true), 0.1f, 1e-5f);
  // Progress above 1 counts as 1: without the limit, 1.5 would give 0.8 + 0.6 = 1.4 and wrap to
  // 0.4.
  EXPECT_NEAR(gacha::GaugeSlideValue(0.8f, 1.2f, 1.5f, true), 0.2f, 1e-5f);
  // 0.5 to exactly 1.0 ends at 0.
  EXPECT_EQ(gacha::GaugeSlideValue(0.5f, 1.0f, 1.0f, true), 0.0f);
  EXPECT_NEAR(gacha::GaugeSlideValue(1.0f, 2.0f / 3.0f, 1.0f, false), 2.0f / 3.0f, 1e-6f);
}

}  // namespace
}  // namespace tiletest
