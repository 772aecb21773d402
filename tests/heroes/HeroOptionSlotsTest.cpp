// The card's option slots (stars, the owned-card list's filter and sort key, the empty list)
// and the side panels' switching.
#include "HeroPanelsFixture.h"
#include "engine/figure/Figure.h"
#include "engine/render/Art.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroOptionSlots.h"
#include "heroes/potential/HeroSkinDetail.h"

using heroes::HeroOptionSlots;

namespace herotest {
namespace {

// Builds a HeroOptionSlots component on a bare card object and checks what it does to the widget
// tree and which screens it asks to open. The fixture owns the fake card record and hands its
// address to Build, so a test changes the hero's fields afterwards and the slots read them on the
// next call. Option definitions, owned counts, stored settings and the screen callbacks are shared
// program state, which tests fill before they refresh or click. The callbacks open nothing: they
// append short strings to one list, which the tests compare.
class OptionSlotsTest : public HeroPanelsTest {
 protected:
  OptionSlotsTest() {
    Design(671);
    card_.hero.nId = 11004;
    card_.hero.nHeroId = 671;
    card_.hero.nBaseHeroId = 671;
    card_.hero.nType = 1;
    auto* obj = engine::GameObject::Create("Card", root_);
    slots_ = obj->AddComponent<HeroOptionSlots>();
    slots_->Build(&card_, *engine::GameObject::Create("Slots", obj), *obj);
    heroes::OptionCardScreens::Current().showRecommended = [this](int base, int slot) {
      screens_.push_back("rec " + std::to_string(base) + " " + std::to_string(slot));
    };
    heroes::OptionCardScreens::Current().showInfo = [this](int id, bool own, bool change) {
      screens_.push_back("info " + std::to_string(id) + (own ? " own" : "") + (change ? " change" : ""));
    };
  }
  // The two callbacks capture this fixture's pointer but live in a shared object, so they are
  // cleared here; left in place, they would point at a destroyed fixture.
  ~OptionSlotsTest() override { heroes::OptionCardScreens::Current() = {}; }
  // Writes two tables under one id: the card's definition and how many the user owns. With owned
  // at 0 the definition still exists, which lets a test tell a known card from one the user has.
  static void Card(int id, int rarity, int level, int owned = 1) {
    auto c = std::make_shared<OptionInfo>();
    c->nRarity = rarity;
    c->nLevel = level;
    CGameManager::Instance().GameData().dicOptionData.Set(id, c);
    CUserData::Instance().userInfoData.optionList.Set(id, owned);
  }
  // Walks the children named "1" to "6" and skips inactive ones, so the length of the result is
  // the number of stars shown. Only the red sprite name gives "r"; whatever else is active reads
  // as "g".
  std::vector<std::string> Stars(int slot) const {
    std::vector<std::string> out;
    engine::Transform* stars = slots_->slot(slot)->transform().Find("OptionItem")->Find("RarityIcon");
    for (int i = 1; i <= 6; ++i) {
      engine::GameObject& s = stars->Find(std::to_string(i))->gameObject();
      if (s.activeSelf())
        out.push_back(s.GetComponent<engine::ui::Sprite>()->spriteName() == "team_thumb_star_red" ? "r" : "g");
    }
    return out;
  }
  FakeCard card_;
  HeroOptionSlots* slots_ = nullptr;
  std::vector<std::string> screens_;
};

// Rarity sets the number of stars, and levels above 20 turn them red from the left: level 20 with
// rarity 4 gives four "g", while level 23 with rarity 5 gives 23 - 20 = 3 "r" and then two "g".
TEST_F(OptionSlotsTest, StarsTurnRedFromLevel21) {
  Card(10001, 4, 20);
  Card(20001, 5, 23);
  card_.hero.nOption1 = 10001;
  card_.hero.nOption2 = 20001;
  slots_->SetOptionCardInfo();
  EXPECT_EQ(Stars(0), (std::vector<std::string>{"g", "g", "g", "g"}));
  EXPECT_EQ(Stars(1), (std::vector<std::string>{"r", "r", "r", "g", "g"}));
  EXPECT_FALSE(slots_->slot(2)->transform().Find("OptionItem")->gameObject().activeSelf());
  EXPECT_TRUE(slots_->slot(2)->transform().Find("Empty")->gameObject().activeSelf());
  // slot() counts from 0 but the selected position counts from 1, so slot(1) gives 2. Changing is
  // not enabled here, so a filled slot opens the card's info without the " change" mark.
  slots_->OnClickOptionCard(slots_->slot(1));
  EXPECT_EQ(slots_->OptionSelectPosition(), 2);
  EXPECT_EQ(screens_, std::vector<std::string>{"info 20001 own"});
}

// The level reads on every cover: the top level's cyan "Lv.MAX" stands on the light gold cover,
// so the label carries a dark outline.
TEST_F(OptionSlotsTest, TheLevelMarkKeepsItsColourWithADarkOutline) {
  Card(20126, 6, 26);
  card_.hero.nOption2 = 20126;
  slots_->SetOptionCardInfo();
  const auto* label =
      slots_->slot(1)->transform().Find("OptionItem")->Find("Label")->gameObject().GetComponent<engine::ui::Label>();
  ASSERT_NE(label, nullptr);
  // rfind with position 0 can match only at the very start, so this checks that the colour tag
  // comes first in the text.
  EXPECT_EQ(label->text().rfind("[72f6fd]", 0), 0u) << label->text();
  EXPECT_NE(label->text().find(".MAX[-]"), std::string::npos) << label->text();
  EXPECT_EQ(label->effect(), engine::ui::Label::Effect::Outline);
  EXPECT_LT(label->effectColor().r + label->effectColor().g + label->effectColor().b, 0.3f);
}

// Each slot stands in its colour's frame (red, gold, blue, rainbow), one the shipped art table
// paints, whether it holds a card or not.
TEST_F(OptionSlotsTest, EachSlotStandsInItsColoursFrame) {
  ASSERT_TRUE(engine::render::Art::LoadDefault());
  Card(10001, 3, 1);
  // Only the first slot gets a card, so the loop below meets one filled slot and three empty ones.
  card_.hero.nOption1 = 10001;
  slots_->SetOptionCardInfo();
  const struct {
    const char* name;
    const char* frame;
  } cases[] = {{"Red", "option_slot_red"},
               {"Gold", "option_slot_gold"},
               {"Blue", "option_slot_blue"},
               {"Rainbow", "option_slot_rainbow"}};
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* slot = slots_->slot(i);
    EXPECT_EQ(slot->name(), cases[i].name);
    const auto* frame = slot->transform().Find("Frame")->gameObject().GetComponent<engine::ui::Sprite>();
    EXPECT_EQ(frame->spriteName(), cases[i].frame) << cases[i].name;
    EXPECT_TRUE(engine::render::Art::Has(frame->spriteName())) << cases[i].frame;
    EXPECT_EQ(frame->color(), engine::Color::White()) << cases[i].name << ": drawn as its picture is painted";
  }
  engine::render::Art::Reset();
}

// The leading digit of the id picks the colour: 10001 and 19999 go to slot 0, 20001 to slot 1.
// Slot 3 lists all four owned cards, and 10002 stays out of both lists because its count is 0.
TEST_F(OptionSlotsTest, TheListHoldsTheSlotsColourAndTheRainbowTakesAll) {
  Card(10001, 3, 1);
  Card(19999, 3, 1);
  Card(10002, 3, 1, 0);  // none owned
  Card(20001, 3, 1);
  Card(40001, 3, 1);
  slots_->SetEnableChangeOptionCard(true);
  slots_->OnClickOptionCard(slots_->slot(0));
  ASSERT_TRUE(slots_->listShown());
  auto red = slots_->listedCards();
  // The list's own order is not under test, so a sorted copy is compared.
  std::sort(red.begin(), red.end());
  EXPECT_EQ(red, (std::vector<std::string>{"10001_1", "19999_1"}));
  slots_->OnClickOptionCard(slots_->slot(3));
  EXPECT_EQ(slots_->listedCards().size(), 4u);
  EXPECT_TRUE(slots_->IsOptionSlotEmpty());

  // Sort keys: a key other than the three reads RARITY for slots 1 to 3 only.
  engine::StoredSettings::Current().SetString(HeroOptionSlots::kSortKey, "GPA");
  // Slot 3 is still selected, so the stored key is shown as it stands; the click on slot 2 below
  // meets the same key and falls back.
  slots_->ShowOptionCardList();
  EXPECT_EQ(slots_->sortLabel()->text(), "GPA");
  slots_->OnClickOptionCard(slots_->slot(2));
  EXPECT_EQ(slots_->sortLabel()->text(), "RARITY");
  engine::StoredSettings::Current().SetString(HeroOptionSlots::kSortKey, "SORT_COUNT");
  slots_->ShowOptionCardList();
  EXPECT_EQ(slots_->sortLabel()->text(), "SORT_COUNT");
  // Blue has no card: the empty text, and the recommended block still loads.
  EXPECT_TRUE(slots_->listedCards().empty());
  EXPECT_TRUE(slots_->emptyLabel()->gameObject().activeSelf());
  // The 3 is the position counted from 1 for slot(2). Only the last entry is compared, as earlier
  // clicks may have recorded their own.
  EXPECT_EQ(screens_.back(), "rec 671 3");
}

// The card's hero is a figure, drawn over every widget of the card's camera: it stands aside
// while the owned-card list lies over the card (it stood on the list's first cells), and comes
// back when the list closes.
TEST_F(OptionSlotsTest, TheCardsHeroStandsAsideWhileTheListShows) {
  Card(10001, 3, 1);
  auto* cardObject = &slots_->gameObject();
  card_.object = cardObject;
  // The figure is created after Build has run, so the slots have to find it under the card's
  // object later, when the list opens.
  auto* hero = engine::GameObject::Create("Hero", cardObject)->AddComponent<engine::figure::Figure>();
  slots_->SetEnableChangeOptionCard(true);
  slots_->OnClickOptionCard(slots_->slot(0));
  ASSERT_TRUE(slots_->listShown());
  EXPECT_FALSE(hero->enabled());
  slots_->HideOptionList();
  EXPECT_FALSE(slots_->listShown());
  EXPECT_TRUE(hero->enabled());
}

TEST_F(OptionSlotsTest, AnEmptySlotOpensNothingWhenChangingIsNotAllowedOrTheHeroIsNotOwned) {
  slots_->OnClickOptionCard(slots_->slot(0));
  EXPECT_FALSE(slots_->listShown());
  slots_->SetEnableChangeOptionCard(true);
  // Only nId is cleared; nHeroId and nBaseHeroId keep 671, so nId alone decides whether the hero
  // counts as owned.
  card_.hero.nId = 0;
  slots_->OnClickOptionCard(slots_->slot(0));
  EXPECT_FALSE(slots_->listShown());
  EXPECT_TRUE(screens_.empty());
}

TEST_F(OptionSlotsTest, TheSkinButtonClosesAnOpenSkinPanelAndRestoresTheViews) {
  heroes::HeroCardBodies b;
  for (auto** o : {&b.body1, &b.body2, &b.body3, &b.body4, &b.body5, &b.like})
    *o = engine::GameObject::Create("Body", root_);
  b.body4->AddComponent<heroes::HeroSkinDetail>();
  b.body3->SetActive(false);
  b.body4->SetActive(false);
  b.body5->SetActive(false);
  // The icon sits on the like object, which is hidden while the skin panel is open; its sprite
  // name still changes and can be read then.
  b.skinIcon = b.like->AddComponent<engine::ui::Sprite>();
  slots_->SetBodies(b);
  slots_->OnClickSkin();
  EXPECT_TRUE(b.body4->activeSelf());
  EXPECT_FALSE(b.body1->activeSelf());
  EXPECT_FALSE(b.like->activeSelf());
  EXPECT_EQ(b.skinIcon->spriteName(), "team_skin_sel");
  // The same button toggles: a second click brings back body1, body2 and like, while body3, hidden
  // from the start, stays hidden.
  slots_->OnClickSkin();
  EXPECT_FALSE(b.body4->activeSelf());
  EXPECT_TRUE(b.body1->activeSelf());
  EXPECT_TRUE(b.body2->activeSelf());
  EXPECT_TRUE(b.like->activeSelf());
  EXPECT_FALSE(b.body3->activeSelf());
  EXPECT_EQ(b.skinIcon->spriteName(), "team_skin_default");
  // Unlike the skin panel, the potential panel leaves the like object showing.
  slots_->OnClickPotential();
  EXPECT_TRUE(b.body5->activeSelf());
  EXPECT_FALSE(b.body1->activeSelf());
  EXPECT_TRUE(b.like->activeSelf());
}

}  // namespace
}  // namespace herotest
