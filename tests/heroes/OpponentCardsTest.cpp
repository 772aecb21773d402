// The sky-arena and Sanc opponent cards (thumbnails, grade, result and cool-down faces, hero
// taps, the battle button) and the banned-hero cell.
#include "HeroPanelsFixture.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "heroes/opponents/MemoryBanSlot.h"
#include "heroes/opponents/SancEnemyPlayerDetail.h"
#include "heroes/opponents/SkyEnemyPlayerDetail.h"
#include "lobby/LobbyHooks.h"
#include "support/battle/ResultCellStandIns.h"

using heroes::SkyEnemyPlayerDetail;

namespace herotest {
namespace {

struct FakeSkyLobby : heroes::SkyArenaInfoPanel {
  // Tests change this between frames without refilling the card, to show that the card reads
  // CoolTime() again by itself.
  int cool = 0;
  // Both buttons record into one list, so a test can check their order as well as their count.
  std::vector<std::string> calls;
  int CoolTime() const override { return cool; }
  void OnClickAd() override { calls.push_back("OnClickAd"); }
  void OnClickStart(const heroes::SkyArenaEnemyPlayer& e) override {
    calls.push_back("OnClickStart " + std::to_string(e.nId));
  }
};
struct FakeSancLobby : heroes::SancInfoPanel {
  std::vector<int> starts;
  void OnClickStart(const heroes::SancEnemyPlayer& e) override { starts.push_back(e.nId); }
};

// Uses the fixture's default, without a server: world_ is null and time is virtual. Sent() and
// Paths() read world_ unchecked, so they must not be called from here.
class OpponentCardsTest : public HeroPanelsTest {
 protected:
  SkyEnemyPlayerDetail& Sky() {
    auto* o = engine::GameObject::Create("SkyCard", root_);
    return *o->AddComponent<SkyEnemyPlayerDetail>();
  }
  // Holds only while the cards' thumbnails are made as HeroThumbStandIn. For another type the cast
  // gives null, which must not be dereferenced.
  static HeroThumbStandIn& Stand(::HeroThumbScript* t) { return *dynamic_cast<HeroThumbStandIn*>(t); }
  static HeroInfo Hero(int id, int heroId) {
    HeroInfo h;
    h.nId = id;
    h.nHeroId = heroId;
    h.nDesignId = heroId;
    return h;
  }
  // Opening a hero's screen is recorded here as a line of text, so no real screen has to exist.
  std::vector<std::string>& Screens() { return LobbyHooks::Current().neighbours.heroCellStandIn->calls; }
};

TEST_F(OpponentCardsTest, HeroesOnlyBeyondTheThirdEntryShowThreeBlanks) {
  heroes::SkyArenaEnemyPlayer e;
  // Fills entries 3 to 8 with heroes 103 to 108, none of which may reach the card. With entry 0
  // set below, the expected row is one hero and two blanks.
  for (int i = 3; i < 9; ++i) e.enemyList[static_cast<std::size_t>(i)] = Hero(i, 100 + i);
  e.enemyList[0] = Hero(1, 429);
  SkyEnemyPlayerDetail& card = Sky();
  card.SetEnemyData(e, nullptr);
  ASSERT_EQ(card.thumbs().size(), 3u);
  // The last recorded call is what the cell ends up showing, whatever was drawn before it.
  EXPECT_EQ(Stand(card.thumbs()[0]).calls.back(), "SetHeroThumb 429");
  EXPECT_EQ(Stand(card.thumbs()[1]).calls.back(), "SetBlank");
  EXPECT_EQ(Stand(card.thumbs()[2]).calls.back(), "SetBlank");
}

TEST_F(OpponentCardsTest, GradeResultAndCoolDownFaces) {
  FakeSkyLobby lobby;
  lobby.cool = 500;
  SkyEnemyPlayerDetail& card = Sky();
  heroes::SkyArenaEnemyPlayer e;
  e.nId = 42;
  e.nARank = 17;
  // A decided battle keeps the normal face and a disabled button, although the lobby still reports
  // a cool time of 500.
  e.nStatus = 1;
  card.SetEnemyData(e, &lobby);
  EXPECT_EQ(card.gradeLabel()->text(), "17");
  EXPECT_EQ(card.gradeOutline(), SkyEnemyPlayerDetail::kRankOutline);
  EXPECT_EQ(card.buttonLabel()->text(), "[00FF00]SKY_ARENA_BATTLE_WIN[-]");
  EXPECT_FALSE(card.button()->isEnabled());
  EXPECT_TRUE(card.normalShown());
  EXPECT_FALSE(card.adShown());

  // nARank is still 17, so a label of 3 shows that a set nALevel takes the place of the rank, and
  // the outline changes with it.
  e.nALevel = 3;
  e.nStatus = 0;
  lobby.cool = 90;
  card.SetEnemyData(e, &lobby);
  EXPECT_EQ(card.gradeLabel()->text(), "3");
  EXPECT_EQ(card.gradeOutline(), engine::Color::Black());
  EXPECT_TRUE(card.button()->isEnabled());
  EXPECT_EQ(card.buttonLabel()->text(), "SKY_ARENA_BATTLE");
  EXPECT_TRUE(card.adShown());
  EXPECT_FALSE(card.normalShown());
  // The video face shows its icon and the cool time alone: the caption is not drawn under them.
  EXPECT_FALSE(card.buttonLabel()->gameObject().activeInHierarchy());
  client_.Frames(1);
  EXPECT_FALSE(card.timerLabel()->text().empty());
  card.OnClickSelect();
  lobby.cool = 0;  // the lobby's own count reaches 0: no refill of the card
  // The card compares the cool time on its frame update, so one frame must pass before the face
  // changes back.
  client_.Frames(1);
  EXPECT_TRUE(card.normalShown());
  EXPECT_FALSE(card.adShown());
  EXPECT_TRUE(card.buttonLabel()->gameObject().activeInHierarchy());
  card.OnClickSelect();
  // The same button did both: the first press came at a cool time of 90 and asked for the video,
  // the second at 0 and started the battle with opponent 42.
  EXPECT_EQ(lobby.calls, (std::vector<std::string>{"OnClickAd", "OnClickStart 42"}));

  e.nStatus = 2;
  card.SetEnemyData(e, &lobby);
  EXPECT_EQ(card.buttonLabel()->text(), "[FF0000]SKY_ARENA_BATTLE_LOSE[-]");
}

TEST_F(OpponentCardsTest, ASancCardOpensTheTappedHeroAndStartsItsBattle) {
  FakeSancLobby lobby;
  heroes::SancEnemyPlayer e;
  e.nId = 7;
  e.nPoint = 1234;
  e.nGainPoint = 25;
  e.enemyList[0] = Hero(31, 429);
  e.enemyList[1] = Hero(32, 664);
  auto* o = engine::GameObject::Create("SancCard", root_);
  auto& card = *o->AddComponent<heroes::SancEnemyPlayerDetail>();
  card.SetSancData(e, &lobby);
  EXPECT_EQ(card.pointLabel()->text(), "1234");
  EXPECT_EQ(card.gainLabel()->text(), "+ 25");
  EXPECT_EQ(Stand(card.thumbs()[1]).calls.back(), "SetHeroThumb 664");
  EXPECT_EQ(Stand(card.thumbs()[4]).calls.back(), "SetBlank");
  // Names count from 1: "2" is enemyList[1], the hero with id 32. "5" falls on a blank cell, and
  // "6", "x" and "0" match no hero, so just one screen opens.
  for (const char* name : {"2", "5", "6", "x", "0"}) card.OnClickHero(name);
  EXPECT_EQ(Screens(), std::vector<std::string>{"HeroDetailUI.ShowMode 32 mine"});
  card.OnClickSelect();
  EXPECT_EQ(lobby.starts, std::vector<int>{7});
}

TEST_F(OpponentCardsTest, TheBanCellShowsUpToThreePortraits) {
  // Design() returns the stored row itself, so the change reaches the game data. The design ids
  // differ from the hero ids, so the sprite check below can tell which of the two names the
  // portrait.
  Design(101).nDesignId = 11;
  Design(102).nDesignId = 12;
  Design(103).nDesignId = 13;
  Design(104).nDesignId = 14;
  auto* o = engine::GameObject::Create("Ban", root_);
  auto& slot = *o->AddComponent<heroes::MemoryBanSlot>();
  const auto shown = [&] {
    std::vector<bool> out;
    for (int i = 0; i < 3; ++i) out.push_back(slot.portrait(i)->gameObject().activeSelf());
    return out;
  };
  const struct {
    const char* text;
    std::vector<bool> shown;
  } cases[] = {
      {"101,102,103,104", {true, true, true}}, {"101,102", {true, true, false}},
      {"101", {true, false, false}},           {"", {false, false, false}},
      {"abc,102", {false, true, false}},  // a part that is no number leaves its portrait hidden
      {"999", {false, false, false}},     // no such hero
  };
  // One slot serves all the cases, so each fill must also hide what the last one showed: "101"
  // after "101,102" has to switch the second portrait off.
  for (const auto& c : cases) {
    slot.SetBanData(c.text);
    EXPECT_EQ(shown(), c.shown) << c.text;
  }
  slot.SetBanData("101,102,103,104");
  // The third entry, 103, has design 13, padded to three digits. The fourth entry has no portrait.
  EXPECT_EQ(slot.portrait(2)->spriteName(), "013");
  const int before = slot.repositions();
  // 0.15 s comes to 9 frames. The count is taken after the fill, so the rise proves a layout on a
  // later frame.
  Seconds(0.15);
  EXPECT_GT(slot.repositions(), before);
}

}  // namespace
}  // namespace herotest
