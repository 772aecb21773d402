// The story players on the virtual clock: NPC looks and entrances, the skip button, emotions,
// typing, the memory player's title cards, flash and queue, and the waits of a paused battle.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "StageFixture.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/CGameUIManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "data/tables/MStoryInfo.h"
#include "data/tables/StoryInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Widget.h"
#include "stage/story/MStoryUI.h"
#include "stage/story/StoryUI.h"

using namespace stagetest;

namespace {

void Line(int id, int npc, int type = 1, int emotion = 0) {
  auto s = std::make_shared<StoryInfo>();
  s->nStoryId = id;
  s->nNPC = npc;
  s->nType = type;
  s->nEmoticon = emotion;
  CGameManager::Instance().GameData().dicStoryData.Set(id, s);
}
void MLine(int id, int npc, int etc = 0) {
  auto s = std::make_shared<MStoryInfo>();
  s->nStoryId = id;
  s->nNPC = npc;
  s->nEtc = etc;
  s->nType = 1;
  CGameManager::Instance().GameData().dicMStoryData.Set(id, s);
}

class StoryTest : public StageTest {
 protected:
  StoryTest() { Enter(); }
  void Tap(StoryUI& s) { s.OnClickNext(); }
};

TEST_F(StoryTest, TheFigureNpcKeepsItsPlaceAndChangesItsLook) {
  Line(101, 11);
  Line(102, 12);
  Line(103, 429, 2);
  StoryUI& s = StoryUI::Instance();
  s.Show(101);
  Seconds(0.1);
  EXPECT_TRUE(s.IsActive());
  EXPECT_EQ(s.loadedNpc(), 10);
  EXPECT_EQ(s.npcSkin(), "a");
  EXPECT_EQ(s.slides(), 1);
  // A tap while typing completes the line and stays on it.
  EXPECT_TRUE(s.typing());
  Tap(s);
  EXPECT_FALSE(s.typing());
  EXPECT_TRUE(s.nextShown());
  EXPECT_EQ(s.storyId(), 101);
  Tap(s);
  Seconds(0.1);
  EXPECT_EQ(s.storyId(), 102);
  EXPECT_EQ(s.loadedNpc(), 10);
  EXPECT_EQ(s.npcSkin(), "b");
  EXPECT_EQ(s.slides(), 1);  // no new entrance
  // Another NPC slides in from the right.
  Seconds(5);
  Tap(s);
  Seconds(0.1);
  EXPECT_EQ(s.loadedNpc(), 429);
  EXPECT_EQ(s.npcSkin(), "default");
  EXPECT_EQ(s.slides(), 2);
  // After the last line the player closes and gives input back.
  Seconds(5);
  Tap(s);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(StoryTest, OnlyThePrologueOffersSkipAll) {
  Line(23, 11);
  Line(24, 11);
  StoryUI& s = StoryUI::Instance();
  s.Show(23);
  Seconds(0.1);
  EXPECT_TRUE(s.skipShown());
  s.Show(24);
  Seconds(0.1);
  EXPECT_FALSE(s.skipShown());
  s.OnClickSkipAll();
  EXPECT_TRUE(ErrorPopupUI::IsVisible());
}

// The prologue's Skip stands clear of the battle's header: the top bar with its stage title,
// the wave markers and the pause button stay in view while a tutorial battle's story is open.
TEST_F(StoryTest, TheSkipButtonStandsClearOfTheBattleHeader) {
  engine::GameObject* hud = engine::GameObject::Create("UIManager");
  hud->AddComponent<CGameUIManager>();
  Line(6, 11);
  StoryUI& s = StoryUI::Instance();
  s.Show(6);
  Seconds(0.1);
  ASSERT_TRUE(s.skipShown());
  const engine::render::Rect skip = s.i_objSkipAll->GetComponent<engine::ui::Widget>()->WorldRect();
  // Every widget of the HUD's header, wherever it stands under the HUD.
  int seen = 0;
  std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
    const std::string& name = t.gameObject().name();
    if (name == "TopBar" || name == "PauseButton" || name == "WaveMarker" || name == "StageName") {
      const engine::render::Rect r = t.gameObject().GetComponent<engine::ui::Widget>()->WorldRect();
      const engine::render::Rect both = skip.Intersect(r);
      EXPECT_TRUE(both.w <= 0.0f || both.h <= 0.0f) << name << " at " << r.x << "," << r.y;
      ++seen;
    }
    for (std::size_t i = 0; i < t.childCount(); ++i) walk(*t.GetChild(i));
  };
  walk(hud->transform());
  EXPECT_GE(seen, 4);
}

TEST_F(StoryTest, EmotionsAreNamedAndAnUnknownOneIsEmpty) {
  EXPECT_STREQ(StoryUI::EmotionName(1), "surprise");
  EXPECT_STREQ(StoryUI::EmotionName(17), "thank");
  EXPECT_STREQ(StoryUI::EmotionName(18), "");
  Line(201, 11, 1, 18);
  StoryUI& s = StoryUI::Instance();
  s.Show(201);
  Seconds(1.0);
  EXPECT_TRUE(s.emotionShown());
  EXPECT_EQ(s.emotionSkin(), "");
}

TEST_F(StoryTest, AStoryInAPausedBattleStillDrawsAndShowsItsEmotion) {
  Line(301, 12, 1, 5);
  engine::Time::SetTimeScale(0.0f);
  StoryUI& s = StoryUI::Instance();
  s.Show(301);
  Seconds(1.0);
  EXPECT_TRUE(s.emotionShown());
  EXPECT_EQ(s.emotionSkin(), "laugh");
  s.Hide();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// A battle's story is the story player itself: the overlay the battle finds for its stories
// plays the story and gives the paused battle its time back when it closes.
TEST_F(StoryTest, TheBattlesStoryOverlayIsTheStoryPlayer) {
  Line(301, 12);
  IBattleOverlay* overlay = BattleHooks::StoryOverlay();
  ASSERT_EQ(overlay, static_cast<IBattleOverlay*>(&StoryUI::Instance()));
  engine::Time::SetTimeScale(0.0f);
  overlay->Show(301);
  Seconds(0.1);
  EXPECT_TRUE(overlay->IsActive());
  EXPECT_EQ(StoryUI::Instance().storyId(), 301);
  overlay->Hide();
  EXPECT_FALSE(overlay->IsActive());
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(StoryTest, TheMemoryPlayerShowsTitleCardsAndPlaysItsQueueInOrder) {
  MLine(11, 13);
  MLine(12, 15);
  MLine(21, 0);
  MLine(31, 13);
  MStoryUI& m = MStoryUI::Instance();
  // 9 has no row: a title card; taps count once it is drawn.
  m.Show(std::vector<int>{9, 11, 21, 31});
  EXPECT_FALSE(m.isTouch());
  Seconds(0.1);
  EXPECT_TRUE(m.titleShown());
  EXPECT_TRUE(m.isTouch());
  auto tapThrough = [&] {
    for (int i = 0; i < 20 && m.IsActive(); ++i) {
      Seconds(0.2);
      m.OnClickNext();
    }
  };
  tapThrough();
  EXPECT_EQ(m.finishedStories(), (std::vector<int>{9, 11, 21, 31}));
  EXPECT_FALSE(m.IsActive());
}

TEST_F(StoryTest, NpcFifteenIsPictureThirteenAndAFlashRefusesTaps) {
  MLine(41, 15);
  MLine(42, 13, 3);
  MLine(43, 13);
  MStoryUI& m = MStoryUI::Instance();
  m.Show(41);
  Seconds(0.1);
  EXPECT_EQ(m.loadedPicture(), 13);
  EXPECT_TRUE(m.i_textureNPC->gameObject().activeSelf());
  EXPECT_EQ(m.i_textureNPC->spriteName(), "tex_npc_13");
  m.OnClickNext();  // completes the typing
  m.OnClickNext();
  Seconds(0.1);
  EXPECT_TRUE(m.whiteShown());
  EXPECT_FALSE(m.isTouch());
  // The flash hands over by itself when it has faded.
  Seconds(1.0);
  EXPECT_EQ(m.storyId(), 43);
  EXPECT_FALSE(m.whiteShown());
}

}  // namespace
