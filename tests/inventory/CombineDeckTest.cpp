// The option-card decks: the held count of each pack, the price of "OPTION_CARD", one pack
// selected at a time (by tap), the selection cleared by a change of colour, and the toasts of
// an empty pack and of Get with nothing selected.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Sprite.h"
#include "inventory/optioncards/DeckRules.h"
#include "inventory/optioncards/MultiCardDeckScript.h"
#include "inventory/optioncards/OptionCardButton.h"
#include "inventory/optioncards/SingleCardDeckScript.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"

namespace inventorytest {
namespace {

using inventory::MultiCardDeckScript;
using inventory::SingleCardDeckScript;

// The text must equal a whole visible label, so a count such as "x2" does not match "x25". Only
// what is on screen at the moment of the call counts, which is why a toast has to be checked
// before it fades.
bool Shown(const std::string& text) {
  const auto texts = engine::ui::VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

class CombineDeckTest : public ::testing::Test {
 protected:
  CombineDeckTest() : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CSoundManager::Instance().LoadSound();
    UserInfo& u = CUserData::Instance().userInfoData;
    // Clearing first makes every pack not set below count as not held: the gold deck's middle
    // button then reads None, while A reads x2 and C reads x5.
    u.itemList.Clear();
    u.itemList.Set("OGA", 2);
    u.itemList.Set("OGC", 5);
    u.itemList.Set("ORB", 1);
    // Without this row both decks take their no-price path, which differs: the single deck leaves
    // its label empty and the multi deck shows "X0".
    CGameManager::Instance().GameData().dicItemPriceData.Remove("OPTION_CARD");
    engine::GameObject* layer = engine::GameObject::Create("DeckLayer");
    engine::ui::UICamera* cam = layerui::MakeCamera(layer, 0.0f);
    ModalLayerRules::SetCameraToTop(cam);
    // The decks are built under the camera's own object, and each test makes the one it needs
    // there.
    root_ = &cam->gameObject();
  }
  bool Tap(const engine::GameObject& o) {
    const bool found = client_.Tap(o);
    client_.Steps(2, 1.0 / 60.0);
    return found;
  }
  // The lookup is not checked, so a button must have a direct child named "Cover". That child is
  // what the tests tap, and its sprite's alpha shows whether the pack is dimmed.
  static const engine::GameObject& Cover(engine::GameObject* button) {
    return button->transform().Find("Cover")->gameObject();
  }
  static bool Selected(engine::GameObject* button) {
    return button->GetComponent<inventory::OptionCardButton>()->IsSelected();
  }

  testsupport::HeadlessClient client_;
  engine::GameObject* root_ = nullptr;
};

TEST_F(CombineDeckTest, TheGoldDeckShowsEachGradesCountAndTakesOnePackAtATime) {
  SingleCardDeckScript* deck = SingleCardDeckScript::Make(*root_);
  deck->Show("Gold");
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_EQ(deck->i_labelButtonSingleCard[2]->text(), "x2");  // Button_3, grade A
  EXPECT_EQ(deck->i_labelButtonSingleCard[1]->text(), "[FE0000]None");
  EXPECT_FLOAT_EQ(Cover(deck->i_objButtonCards[1]).GetComponent<engine::ui::Sprite>()->alpha(), 0.5f);
  EXPECT_EQ(deck->i_labelButtonSingleCard[0]->text(), "x5");
  EXPECT_EQ(deck->i_labelPrice->text(), "") << "no OPTION_CARD row";
  EXPECT_TRUE(Shown("Gold card pack"));

  // An empty pack still receives the tap. It answers with a toast and leaves the selection empty,
  // which the call to GetOptionCard below then relies on.
  ASSERT_TRUE(Tap(Cover(deck->i_objButtonCards[1])));
  EXPECT_TRUE(Shown("You hold none of this pack."));
  EXPECT_FALSE(deck->GetOptionId());
  deck->GetOptionCard();
  EXPECT_TRUE(Shown("Choose a pack first."));
  client_.Steps(240, 1.0 / 60.0);  // the toasts go

  ASSERT_TRUE(Tap(Cover(deck->i_objButtonCards[2])));
  EXPECT_EQ(deck->GetOptionId(), "OGA");
  // Choosing a second pack replaces the first without a deselecting tap in between.
  ASSERT_TRUE(Tap(Cover(deck->i_objButtonCards[0])));
  EXPECT_EQ(deck->GetOptionId(), "OGC");
  EXPECT_FALSE(Selected(deck->i_objButtonCards[2]));
  ASSERT_TRUE(Tap(Cover(deck->i_objButtonCards[0])));
  EXPECT_FALSE(deck->GetOptionId()) << "a second tap deselects";

  // The tap above left nothing selected, so a pack is chosen again here to give the next Show a
  // choice to keep.
  deck->OnClickOptionCard(deck->i_objButtonCards[2]);
  deck->Show("Gold");
  EXPECT_EQ(deck->GetOptionId(), "OGA") << "the same colour keeps its choice";
  // The same three buttons now stand for red packs, so the middle one goes from None to the single
  // "ORB" held.
  deck->Show("Red");
  EXPECT_FALSE(deck->GetOptionId());
  EXPECT_EQ(deck->i_labelButtonSingleCard[1]->text(), "x1");
  deck->Show("Purple");
  EXPECT_EQ(deck->i_labelTitle->text(), "");
  EXPECT_EQ(deck->i_labelButtonSingleCard[0]->text(), "[FE0000]None");
}

TEST_F(CombineDeckTest, TheMultiDeckNamesItsPacksByButtonAndShowsX0WithoutAPrice) {
  // Packs follow the list's order, here with mixed colours and grades: button 0 is "OGA", button 1
  // "ORB" and button 2 "OBC", which is not held.
  MultiCardDeckScript* deck = MultiCardDeckScript::Make(*root_, {"OGA", "ORB", "OBC"});
  deck->Show();
  client_.Steps(2, 1.0 / 60.0);
  EXPECT_EQ(deck->i_labelCount[0]->text(), "x2");
  EXPECT_EQ(deck->i_labelCount[2]->text(), "[FE0000]None");
  EXPECT_EQ(deck->i_labelPrice->text(), "X0");
  ASSERT_TRUE(Tap(Cover(deck->i_objButtonCards[1])));
  EXPECT_EQ(deck->GetOptionId(), "ORB");
  deck->OnClickOptionCard(deck->i_objButtonCards[2]);
  EXPECT_EQ(deck->GetOptionId(), "ORB") << "an empty pack changes nothing";
  deck->OnClickOptionCard(deck->i_objButtonCards[0]);
  EXPECT_EQ(deck->GetOptionId(), "OGA");
  EXPECT_FALSE(Selected(deck->i_objButtonCards[1]));
}

// A back key on a deck starts a tenth of a second's delay; the deck hides once it has run out.
TEST_F(CombineDeckTest, TheBackKeysDelayRunsOutAfterATenthOfASecond) {
  float delay = -1.0f;
  EXPECT_FALSE(inventory::deck::BackKeyHides(delay)) << "no key, no delay: nothing hides";
  EXPECT_EQ(delay, -1.0f);
  // A tenth of a second is six frames of 1/60 s; the bounds of 5 and 7 leave one frame for
  // rounding. If the delay never ran out, the loop would stop at 60 frames and fail the upper
  // bound.
  delay = 0.1f;
  int frames = 0;
  while (!inventory::deck::BackKeyHides(delay) && frames < 60) {
    client_.Steps(1, 1.0 / 60.0);
    ++frames;
  }
  EXPECT_GE(frames, 5);
  EXPECT_LE(frames, 7);
}

}  // namespace
}  // namespace inventorytest
