// The hero card on the virtual clock: its openers (open once, button rows by mode, copies,
// collection builds, gacha sounds, input given back, the hide event), its pages (skill, exp,
// rental, power entries, the option sort key), its icons (stars, where-to-get lines, reward
// rows) and its actions (join, release, sell refusals, browse, level gates).
#include <gtest/gtest.h>

#include <memory>

#include "core/assets/CSoundManager.h"
#include "core/assets/UISound.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/ActiveSkillInfo.h"
#include "engine/audio/Audio.h"
#include "engine/render/Art.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "heroes/card/HeroCardScreens.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroCellGallery.h"
#include "lobby/LobbyHooks.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/SampleTexts.h"
#include "support/ShownBefore.h"

namespace herotest {
namespace {

using engine::GameObject;
using heroes::HeroDetailUI;
using BT = HeroDetailUI::ButtonType;

// The screen that opened the card: its team, costs and leader, and the calls it received.
class HeroDetailUICardOwner : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(HeroDetailUICardOwner, engine::Component)
 public:
  // The card reaches its opener through these names. The argument differs by action: an object
  // carrying the hero for join, release, change, sell and summon, a number for browsing, nothing
  // for the end of a gacha result.
  static void Bind(engine::ClassBinder<HeroDetailUICardOwner>& b) {
    b.Method("JoinTeam", &HeroDetailUICardOwner::Join);
    b.Method("ReleaseTeam", &HeroDetailUICardOwner::Release);
    b.Method("ChangeHeroMode", &HeroDetailUICardOwner::Change);
    b.Method("Sell", &HeroDetailUICardOwner::SellIt);
    b.Method("ShowHeroDetail", &HeroDetailUICardOwner::Detail);
    b.Method("OnClickPrevHero", &HeroDetailUICardOwner::Prev);
    b.Method("OnGachaClosed", &HeroDetailUICardOwner::GachaClosed);
    b.Method("OnClickHeroSummon", &HeroDetailUICardOwner::Summon);
  }
  std::vector<int> team;
  // No inventory id is -1, so by default no hero counts as the leader.
  int leader = -1;
  int remind = 0;
  bool teamScreen = false;
  std::vector<std::string> calls;

  std::vector<int> CurrentTeam() const override { return team; }
  int ArenaRemindCost() const override { return remind; }
  int CurrentLeaderId() const override { return leader; }
  bool IsTeamScreen() const override { return teamScreen; }

 private:
  void Join(GameObject* o) { calls.push_back("JoinTeam " + Id(o)); }
  void Release(GameObject* o) { calls.push_back("ReleaseTeam " + Id(o)); }
  void Change(GameObject* o) { calls.push_back("ChangeHeroMode " + Id(o)); }
  void SellIt(GameObject* o) { calls.push_back("Sell " + Id(o)); }
  void Detail(int i) { calls.push_back("ShowHeroDetail " + std::to_string(i)); }
  void Prev(int i) { calls.push_back("OnClickPrevHero " + std::to_string(i)); }
  void GachaClosed() { calls.push_back("OnGachaClosed"); }
  // Records the design id, unlike the other handlers, because a temple hero may have inventory id
  // 0 and would not be told apart by it.
  void Summon(GameObject* o) {
    const HeroInfo* h = HeroDetailUI::HeroOf(o);
    calls.push_back("OnClickHeroSummon " + (h ? std::to_string(h->nHeroId) : std::string("none")));
  }
  // `HeroOf` reads the hero from the object the card hands over; an object without one is recorded
  // as "none".
  static std::string Id(GameObject* o) {
    const HeroInfo* h = HeroDetailUI::HeroOf(o);
    return h ? std::to_string(h->nId) : "none";
  }
};

// Opens the one shared card against a recording owner. Records made here are plain copies, while
// the account and the design tables are the global ones the card reads, so a test prepares both
// before it opens the card.
class HeroDetailUITest : public ::testing::Test {
 protected:
  // A frame is 0.05 s of virtual time. The account's cost cap of 50 is what the join test counts
  // from, and level 30 lies above the level gate of the sell button, which one test lowers to 3.
  HeroDetailUITest() : client_(testsupport::ClientOptions{.frameLength = 0.05, .seed = 7, .silentClips = true}) {
    CSoundManager::Instance().LoadSound();
    ownerObj_ = GameObject::Create("Owner");
    owner_ = ownerObj_->AddComponent<HeroDetailUICardOwner>();
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nCost = 50;
    u.nLevel = 30;
  }
  // The card outlives a single test through its static instance, so it is reset here. The
  // destructor body runs before `client_` is destroyed, while the engine still exists.
  ~HeroDetailUITest() override { HeroDetailUI::Reset(); }

  // Replaces any row of the same design id. The reference points into the shared record held by
  // the table, so a test can go on changing the row, but a second call for that id lets go of the
  // first one.
  HeroBaseInfo& Row(int heroId, int baseId, int rarity = 3) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = baseId;
    row->nDesignId = heroId;
    row->nRarity = rarity;
    row->nMaxLevel = 30;
    row->nMaxEvolutionRarirty = 6;
    row->strName = "Hero " + std::to_string(heroId);
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    return *row;
  }
  // A shown hero of inventory id `id` (owned when id > 0) of design `heroId`.
  HeroInfo Hero(int id, int heroId, int baseId, int cost = 10) {
    // An existing row is kept, so a test that needs special design values calls `Row` first and
    // its values survive this call.
    if (!CGameManager::Instance().GameData().dicHeroDesc.Find(heroId)) Row(heroId, baseId);
    if (id > 0) {
      MyHeroInfo mine;
      mine.nId = id;
      mine.nHeroId = heroId;
      CUserData::Instance().userInfoData.heroList.Set(id, mine);
    }
    // A separate copy, not tied to the account entry above: changing its rarity or level leaves
    // `heroList` as it is, and a lock has to be set on the entry in `heroList`.
    HeroInfo h;
    h.nId = id;
    h.nHeroId = heroId;
    h.nBaseHeroId = baseId;
    h.nCost = cost;
    h.nRarity = 3;
    h.nLevel = 1;
    h.nMaxEvolutionRarirty = 6;
    return h;
  }
  HeroDetailUI& Card() { return HeroDetailUI::Instance(); }
  // 40 frames of 0.05 s make 2 s, enough for the delayed steps of opening and closing.
  void Settle() { client_.Frames(40); }
  // The placeholder makes a failed comparison say that no toast was up, instead of showing an
  // empty string.
  std::string ToastText() {
    return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string("(no toast)");
  }
  // Names of the clips played since the last `ClearCalls`, in order; other kinds of audio call are
  // left out.
  std::vector<std::string> Clips() {
    std::vector<std::string> out;
    for (const auto& c : client_.audio().calls())
      if (c.kind == engine::audio::AudioCall::Kind::PlayClip) out.push_back(c.name);
    return out;
  }
  // The enum value is the index, so the clip table must keep the order of `UISound`.
  static std::string ClipOf(UISound s) { return kUISoundClips[static_cast<std::size_t>(s)]; }
  // A button counts as shown when it and all its parents are active. False also stands for a name
  // the card does not have.
  bool Shown(const char* name) {
    GameObject* b = Card().button(name);
    return b && b->activeInHierarchy();
  }
  // Looks the button up inside one set, because the sets reuse names such as "Button_3". The
  // handler is called directly, without a touch or a hit test. The assertion leaves this helper
  // only, so the calling test runs on after a missing button.
  void Click(GameObject* set, const char* name) {
    engine::Transform* t = set->transform().Find(name);
    ASSERT_NE(t, nullptr) << name;
    Card().OnClickButton(&t->gameObject());
  }

  testsupport::HeadlessClient client_;
  GameObject* ownerObj_ = nullptr;
  HeroDetailUICardOwner* owner_ = nullptr;
};

// --- Openers ---

TEST_F(HeroDetailUITest, TheHeadersCostStandsClearOfTheCloseButtonAndNothingOverflows) {
  // Real texts are loaded first, because the checks below measure drawn widths and raw keys would
  // give other ones.
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  // Starts before the card opens, so that layout messages logged during the opening are counted as
  // well.
  testsupport::LogCapture log;
  Card().ShowStageMode(Hero(1, 101, 10, 12), ownerObj_);
  Settle();
  GameObject* cost = Card().button("Cost");
  GameObject* close = Card().button("Close");
  ASSERT_NE(cost, nullptr);
  ASSERT_NE(close, nullptr);
  auto* label = cost->GetComponent<engine::ui::Label>();
  EXPECT_EQ(label->shownText(), "12");
  // An intersection with no width or no height means the two are apart; touching edges pass.
  const engine::render::Rect both = label->TextRect().Intersect(close->GetComponent<engine::ui::Sprite>()->WorldRect());
  EXPECT_TRUE(both.w <= 0 || both.h <= 0) << "the close button covers the cost";
  EXPECT_EQ(log.Count("ui: label overflows its box"), 0) << log.Text();
  EXPECT_EQ(log.Count("ui: labels overlap"), 0) << log.Text();
}

// The header's level and its cap read as one text ("1/30", "29/30"): the level's last digit
// stands just before the cap's "/", with no gap and no overlap, whatever the level's width.
TEST_F(HeroDetailUITest, TheLevelAndItsCapReadAsOneText) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  // One digit and two, so the cap has to move with the width of the level.
  for (int level : {1, 29}) {
    HeroInfo hero = Hero(1, 101, 10);
    hero.nLevel = level;
    Card().ShowStageMode(hero, ownerObj_);
    Settle();
    GameObject* lv = Card().button("Level");
    GameObject* cap = Card().button("MaxLevel");
    ASSERT_TRUE(lv && cap);
    auto* lvLabel = lv->GetComponent<engine::ui::Label>();
    auto* capLabel = cap->GetComponent<engine::ui::Label>();
    // The level label holds the bare number and the cap label holds "/30", from the design row's
    // maximum of 30.
    EXPECT_EQ(lvLabel->shownText() + capLabel->shownText(), std::to_string(level) + "/30");
    const engine::render::Rect a = lvLabel->TextRect();
    const engine::render::Rect b = capLabel->TextRect();
    // From the right edge of the level to the left edge of the cap. A level text at x 100 with
    // width 20 and a cap at 121 give 1, which passes; a cap at 119 gives -1 and counts as an
    // overlap.
    const float gap = b.x - (a.x + a.w);
    EXPECT_GE(gap, -0.5f) << level << ": the level runs into its cap";
    EXPECT_LE(gap, 4.0f) << level << ": a gap between the level and its cap";
    // Needed before the next round: an opening while the card is shown is ignored, and the level
    // would stay at 1.
    Card().Hide();
    Settle();
  }
}

// The right column's buttons (evolution line, pieces, skins, picture, forum) stand clear of the
// browsing arrows, whole: the arrow drawn over the right end of "Evolve" took the taps there.
TEST_F(HeroDetailUITest, TheRightColumnStandsClearOfTheBrowsingArrows) {
  ASSERT_TRUE(testsupport::LoadSampleTexts());
  // The last argument is the hide-arrow flag; false keeps the arrows this test measures against.
  Card().ShowTeamPanelMode(Hero(1, 101, 10), ownerObj_, false);
  Settle();
  GameObject* arrows = Card().button("Arrow");
  ASSERT_TRUE(arrows && arrows->activeInHierarchy());
  int shown = 0;
  for (const char* name : {"Evolution", "Piece", "Skin", "Image", "Forum"}) {
    GameObject* b = Card().button(name);
    // Buttons this card does not show are skipped. The count kept beside it stops the test from
    // passing with nothing measured.
    if (!b || !b->activeInHierarchy()) continue;
    ++shown;
    const engine::render::Rect box = b->GetComponent<engine::ui::Sprite>()->WorldRect();
    for (const char* side : {"Left", "Right"}) {
      engine::Transform* arrow = arrows->transform().Find(side);
      ASSERT_NE(arrow, nullptr) << side;
      const engine::render::Rect both = box.Intersect(
          arrow->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect());
      EXPECT_TRUE(both.w <= 0 || both.h <= 0) << "the " << side << " arrow covers " << name;
    }
  }
  EXPECT_GE(shown, 2) << "evolution and pieces show on a team card";
  // A tap on the evolution button opens the evolution line, the arrow beside it browses.
  ASSERT_TRUE(client_.Tap(*Card().button("Evolution")));
  Settle();
  // A tap caught by an arrow would have reached the owner as a browsing call, so an empty list
  // shows the button took it.
  EXPECT_TRUE(owner_->calls.empty()) << "no browsing";
}

// The card holds one hero at a time: while it is active, a further opening changes nothing, not
// even the data.
TEST_F(HeroDetailUITest, ASecondOpeningWhileShownIsIgnoredAndWorksAfterClosing) {
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  ASSERT_TRUE(HeroDetailUI::IsActive());
  Card().ShowStageMode(Hero(2, 102, 11), ownerObj_);
  EXPECT_EQ(Card().HeroData().nId, 1);
  Card().Hide();
  // No frames pass after `Hide`, so the card must be free for a new hero as soon as `Hide`
  // returns.
  Card().ShowStageMode(Hero(2, 102, 11), ownerObj_);
  EXPECT_EQ(Card().HeroData().nId, 2);
}

// Membership is decided by inventory id against the owner's team: hero 1 is in it and gets one
// pair of buttons, hero 2 is not and gets the other.
TEST_F(HeroDetailUITest, ATeamCardShowsChangeAndReleaseForAMemberJoinAndSellOtherwise) {
  owner_->team = {1, 0, 0, 0, 0};
  Card().ShowTeamPanelMode(Hero(1, 101, 10), ownerObj_, false);
  Settle();
  EXPECT_EQ(Card().buttonType(), BT::TYPE2);
  EXPECT_TRUE(Shown("Button_4"));
  EXPECT_TRUE(Shown("Button_5"));
  EXPECT_FALSE(Shown("Button_3"));
  EXPECT_FALSE(Shown("Button_6"));
  EXPECT_TRUE(Card().arrows()->activeSelf());
  Card().Hide();
  Card().ShowTeamPanelMode(Hero(2, 102, 11), ownerObj_, true);
  Settle();
  EXPECT_EQ(Card().buttonType(), BT::TYPE1);
  EXPECT_TRUE(Shown("Button_3"));
  EXPECT_TRUE(Shown("Button_6"));
  EXPECT_FALSE(Shown("Button_4"));
  // Checked with `activeSelf`, so it is the arrows' own switch that must be off, not that of a
  // parent.
  EXPECT_FALSE(Card().arrows()->activeSelf()) << "the hide-arrow flag";
}

// The last argument tells whether the hero is the player's own. When it is false, the card clears
// the inventory id in its copy and offers no buttons.
TEST_F(HeroDetailUITest, ShowModeOfAnotherPlayersHeroClearsTheCopysIdOnly) {
  HeroInfo hero = Hero(1, 101, 10);
  // The entry stays in place for both openings, so only the ownership flag can make the weapon
  // panel differ.
  CUserData::Instance().userInfoData.weaponHeroList.Set(101, 1);
  Card().ShowMode(hero, nullptr, false);
  Settle();
  EXPECT_EQ(Card().HeroData().nId, 0);
  EXPECT_EQ(hero.nId, 1) << "the passed record is unchanged";
  EXPECT_FALSE(Card().leftWeaponInfo()->activeSelf());
  EXPECT_EQ(Card().buttonType(), BT::NONE);
  Card().Hide();
  Card().ShowMode(hero, nullptr, true);
  EXPECT_EQ(Card().HeroData().nId, 1);
  EXPECT_TRUE(Card().leftWeaponInfo()->activeSelf()) << "an owned hero holding a weapon";
}

// The build takes the level from the row's maximum and sets both skill levels to 20. The fusion
// count is 3 for this rarity-3 row and becomes 6 once the row has a transcended design id.
TEST_F(HeroDetailUITest, TheCollectionBuildDoublesTheFusionOfATranscendedDesign) {
  HeroBaseInfo& row = Row(301, 30, 3);
  row.nMaxLevel = 60;
  EXPECT_EQ(HeroDetailUI::CollectionHero(row).nFusionCount, 3);
  row.nTransDesignId = 3011;
  const HeroInfo trans = HeroDetailUI::CollectionHero(row);
  EXPECT_EQ(trans.nFusionCount, 6);
  EXPECT_EQ(trans.nLevel, 60);
  EXPECT_EQ(trans.nActiveSkillLevel, 20);
  EXPECT_EQ(trans.nLeaderSkillLevel, 20);
  // The index 4 is kept for the collection list that opened the card, and the card starts on page
  // 2 instead of page 1.
  Card().ShowCollectionHero(row, ownerObj_, 4);
  Settle();
  EXPECT_EQ(Card().collectionIndex(), 4);
  EXPECT_TRUE(Card().page(2)->activeSelf());
  EXPECT_FALSE(Card().page(1)->activeSelf());
}

// For rarities 1 to 4 the ring is 4 minus the rarity, so rarity 3 lights ring 1. Rarity 6 shares
// ring 0 with rarity 4, while 0 and 7 lie outside and light none.
TEST_F(HeroDetailUITest, TheGachaResultGlowsByRarityFromGoldToRedAndAModeCardDoesNot) {
  // rarity -> the ring shown (-1: none); ring k's green runs 0.9 - 0.2 k, gold to red.
  const struct {
    int rarity;
    int ring;
  } cases[] = {{0, -1}, {1, 3}, {2, 2}, {3, 1}, {4, 0}, {6, 0}, {7, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rarity);
    HeroInfo hero = Hero(1, 101, 10);
    hero.nRarity = c.rarity;
    Card().ShowGachaResult(hero, ownerObj_, "OnGachaClosed");
    Settle();
    // All four are checked, so a ring left on from the previous rarity fails the case.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(Card().effect(k)->activeSelf(), k == c.ring) << "ring " << k;
    if (c.ring >= 0) {
      auto* ring = Card().effect(c.ring)->GetComponent<engine::ui::Sprite>();
      // Ring 1, for example, has a green of 0.9 - 0.2 = 0.7 under full red.
      EXPECT_FLOAT_EQ(ring->color().g, 0.9f - 0.2f * static_cast<float>(c.ring));
      EXPECT_FLOAT_EQ(ring->color().r, 1.0f);
    }
    Card().Hide();
    // The same hero opened from a stage's team shows no ring.
    Card().ShowStageMode(hero, ownerObj_);
    // The rings belong to the gacha opening, so reusing the card in another mode must switch them
    // off again.
    Settle();
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Card().effect(k)->activeSelf()) << "mode card, ring " << k;
    Card().Hide();
  }
}

TEST_F(HeroDetailUITest, GachaResultSoundsByRarityAndClosingCallsTheMethodOnce) {
  HeroInfo hero = Hero(1, 101, 10);
  hero.nRarity = 5;
  // Drops what was played before, so that the list read below holds this opening's sound alone.
  client_.audio().ClearCalls();
  Card().ShowGachaResult(hero, ownerObj_, "OnGachaClosed");
  // Read before any frame passes: the clip is played by the opening call itself.
  EXPECT_EQ(Clips(), std::vector<std::string>{ClipOf(UISound::GACHA_RESULT_3)});
  Settle();
  EXPECT_TRUE(Card().effect(0)->activeSelf()) << "the rarity glow";
  Card().Hide();
  // The second `Hide` finds the card closed and must not send the closing call again.
  Card().Hide();
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"OnGachaClosed"});

  // Rarity 0 has no result sound, yet closing its card still calls the owner.
  hero.nRarity = 0;
  client_.audio().ClearCalls();
  Card().ShowGachaResult(hero, ownerObj_, "OnGachaClosed");
  EXPECT_TRUE(Clips().empty());
  Card().Hide();
  // A card that is no gacha result never calls it.
  Card().ShowStageMode(hero, ownerObj_);
  Card().Hide();
  // Two calls for the two gacha results. The stage card adds none, so the method name given
  // earlier is not carried over to it.
  EXPECT_EQ(owner_->calls.size(), 2u);
}

TEST_F(HeroDetailUITest, ClosingGivesInputBackToExactlyTheCamerasThatHadIt) {
  auto* taking = layerui::MakeCamera(GameObject::Create("Screen"), 1.0f);
  auto* silent = layerui::MakeCamera(GameObject::Create("Quiet"), 2.0f);
  // Switched off before the card opens, so the card has to remember which cameras had input
  // instead of switching all of them on at the end.
  ModalLayerRules::EnableCollision(silent, false);
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(taking));
  Card().Hide();
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(taking));
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(silent)) << "it had no input before the card";
}

TEST_F(HeroDetailUITest, ADidHideListenerHearsOneClosingAndIsDropped) {
  int heard = 0;
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  // Added while the card is open, the listener belongs to this showing: the second opening and
  // closing below leave the count at 1.
  Card().AddDidHide([&heard](HeroDetailUI&) { ++heard; });
  Card().Hide();
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Card().Hide();
  EXPECT_EQ(heard, 1);
}

// An offered helper's card: the helper's buttons, and the lender's level and name above the hero.
TEST_F(HeroDetailUITest, AHelpersCardNamesTheLenderAndOffersItsButtons) {
  engine::ui::Localization::LoadCsv("en", "BASIC_LV,Lv\n");
  engine::ui::Localization::SetLocale("en");
  // Called for the design row alone; the record is dropped, and id 0 keeps the hero out of the
  // account, as a lent hero is not owned.
  Hero(0, 101, 10);
  HelperHeroInfo helper;
  helper.nHeroId = 101;
  helper.nHelperLevel = 30;
  helper.nHelperUserName = "Passer-by";
  Card().ShowHelperInfo(helper, ownerObj_);
  EXPECT_EQ(Card().buttonType(), BT::TYPE3);
  std::string line;
  // The name label has no accessor, so it is found by its parent's name, which must also be
  // switched on. If nothing matches, `line` stays empty and the comparison fails.
  for (engine::ui::Label* l : Card().gameObject().GetComponentsInChildren<engine::ui::Label>(true))
    if (l->gameObject().parent() && l->gameObject().parent()->name() == "HelperName" &&
        l->gameObject().parent()->activeSelf())
      line = l->text();
  // The word comes from BASIC_LV, followed by a dot, the helper's level and the helper's name.
  EXPECT_EQ(line, "Lv.30 Passer-by");
}

TEST_F(HeroDetailUITest, TheNeighboursCardIsTheRealCardAndTheOtherScreensStayRecorded) {
  heroes::InstallHeroCard();
  lobby::IHeroCellScreens& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  HeroInfo hero = Hero(1, 101, 10);
  hero.nRarity = 3;
  client_.audio().ClearCalls();
  screens.ShowGachaResult(&hero, ownerObj_, "OnGachaClosed");
  EXPECT_TRUE(HeroDetailUI::IsActive());
  // Rarity 3 plays the second result clip, where rarity 5 plays the third.
  EXPECT_EQ(Clips(), std::vector<std::string>{ClipOf(UISound::GACHA_RESULT_2)});
  screens.HideCard();
  EXPECT_FALSE(HeroDetailUI::IsActive());
  // Closing through the interface ends the gacha result just as a direct `Hide` does.
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"OnGachaClosed"});
  screens.ShowStageMode(&hero, ownerObj_);
  EXPECT_EQ(Card().buttonType(), BT::STAGE);
  screens.ItemShowMode(5, 2, false);
  EXPECT_EQ(LobbyHooks::Current().neighbours.heroCellStandIn->calls.back(), "ItemDetailUI.ShowMode 5 2");
  // The stage panel's cell look-up reads the hero the card hands over.
  heroes::InstallStageHeroCells();
  // The card's own object serves as the cell here, because it carries the hero in a form the
  // look-up can read.
  const HeroInfo* carried = LobbyHooks::Current().neighbours.stageHeroCells.heroOfCell(&Card().gameObject());
  ASSERT_NE(carried, nullptr);
  EXPECT_EQ(carried->nId, 1);
}

// --- Pages ---

TEST_F(HeroDetailUITest, EachNumberOfTheStatPageComesWithItsWordOrIcon) {
  // With texts for these two keys, the words beside the power and the cost can be told from raw
  // keys.
  engine::ui::Localization::LoadCsv("en", "POWER,Power\nCOST,Cost\n");
  engine::ui::Localization::SetLocale("en");
  // The sample account's Aria: 195 attack, 97 defence, 1094 HP, cost 13, a skill of 8 s and 100 mana.
  auto skill = std::make_shared<ActiveSkillInfo>();
  // The skill is attached to the hero directly, so no skill table has to be filled.
  skill->nSkillId = 12;
  skill->fCoolTime = 8.0f;
  skill->nSkillMana = 100;
  HeroInfo hero = Hero(1, 101, 10, 13);
  hero.nAttack = 195;
  hero.nDefense = 97;
  hero.nHP = 1094;
  hero.fAttackSpeed = 0.833f;
  hero.fAttackDistance = 1.5f;
  hero.activeSkillInfo = skill;
  hero.nActiveSkillLevel = 1;
  Card().ShowStageMode(hero, ownerObj_);
  Settle();
  // Computed from the card's copy by the shared rule, so the test does not break when the power
  // formula changes.
  const std::string power = std::to_string(CUtils::GetHeroPower(Card().HeroData()));
  // Pairs each figure with what is drawn just before it. The figures are searched by their text,
  // so the sample values must all differ; two equal ones could not be told apart.
  for (const auto& [number, before] : {std::pair<std::string, std::string>{power, "label Power"},
                                       {"13", "label Cost"},
                                       {"195", "sprite hero_detail_icon_attack"},
                                       {"97", "sprite hero_detail_icon_defense"},
                                       {"1094", "sprite hero_detail_icon_hp"},
                                       {"8", "sprite hero_detail_icon_cooltime"},
                                       {"100", "sprite hero_detail_icon_mana"}})
    EXPECT_EQ(testsupport::ShownBefore(number), before) << number;
}

// This hero has no skill record at all. The card must still fill its three labels, with id 0 in
// the title key and zeros for the rest, instead of reading through a null pointer.
TEST_F(HeroDetailUITest, SkillIdZeroShowsZeroCoolTimeAndMana) {
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  // No texts are loaded, so the key itself appears between the colour codes.
  EXPECT_EQ(Card().label("SkillTitle")->text(), "[00FEFE] HERO_SKILL_NAME_0[-]");
  EXPECT_EQ(Card().label("SkillCoolTime")->text(), "0");
  EXPECT_EQ(Card().label("SkillMana")->text(), "0");
}

TEST_F(HeroDetailUITest, SkillsThatReadAPowerEntryTakeTheEffectiveLevelsEntryClamped) {
  auto skill = std::make_shared<ActiveSkillInfo>();
  skill->nSkillId = 127;
  // The plain cool time differs from every entry set below, so a card that showed it instead of
  // the power entry would fail.
  skill->fCoolTime = 20.0f;
  skill->fSkillPowers[0] = 5.0f;
  skill->fSkillPowers[2] = 7.25f;
  skill->fSkillPowers[31] = 9.0f;
  HeroInfo hero = Hero(1, 101, 10);
  hero.activeSkillInfo = skill;
  // Level 2 and a bonus of 1 give an effective level of 3, which is index 2 of the power entries.
  hero.nActiveSkillLevel = 2;
  hero.nActiveSkillLevelBonus = 1;
  Card().ShowStageMode(hero, ownerObj_);
  Settle();
  EXPECT_EQ(Card().label("SkillCoolTime")->text(), "[FFFFFF]7.2[-]") << "the third entry, 7.25 to even";
  // Level 0 would fall before the first entry and is held at it; level 40 lies past the last one,
  // index 31, and gives its 9.0.
  EXPECT_EQ(HeroDetailUI::PowerEntry(*skill, 0), 5.0f);
  EXPECT_EQ(HeroDetailUI::PowerEntry(*skill, 40), 9.0f);
}

TEST_F(HeroDetailUITest, TheExpBarIsFullAtTheMaximumLevelAndPastTheLevelTable) {
  // Total experience needed by level. At level 2 with 200 the bar shows (200 - 100) / (300 - 100)
  // = 0.5.
  CGameManager::Instance().GameData().heroRankUpdata = {0, 100, 300};
  HeroInfo hero = Hero(1, 101, 10);
  hero.nLevel = 2;
  hero.nExp = 200;
  Card().ShowStageMode(hero, ownerObj_);
  Settle();
  EXPECT_FLOAT_EQ(Card().expBar()->value(), 0.5f);
  Card().Hide();
  // Level 5 is still below the maximum of 30, but the table has three entries. It must read as
  // full instead of looking up an entry that does not exist.
  for (int level : {30, 5}) {  // the row's maximum; past the table's end
    hero.nLevel = level;
    Card().ShowStageMode(hero, ownerObj_);
    Settle();
    EXPECT_FLOAT_EQ(Card().expBar()->value(), 1.0f) << level;
    EXPECT_EQ(Card().label("ExpTitle")->text(), "BASIC_EXP : BASIC_SMALL_MAX") << level;
    Card().Hide();
  }
}

TEST_F(HeroDetailUITest, ARentedHeroPastItsEndShowsTimeOverWithTheBrownSellSprite) {
  HeroInfo hero = Hero(1, 101, 10);
  hero.nSubStat3 = 2020010100;
  // The expired state is set by hand on the record, so this part does not depend on the clock.
  hero.isRentTimeover = true;
  Card().ShowTeamPanelMode(hero, ownerObj_, false);
  Settle();
  // The key shows as it is because no texts are loaded yet; the later part loads them to check the
  // composed line.
  EXPECT_EQ(Card().label("CountLabel")->text(), "HERO_DETAIL_RENT_TIMEOVER");
  EXPECT_EQ(Card().sprite("Button_6")->spriteName(), "00_button_silver_brown");
  EXPECT_FALSE(Card().button("Like")->activeSelf());
  Card().Hide();
  hero.isRentTimeover = false;
  hero.nSubStat3 = 2099010100;
  // The line counts the time left, however far off the end (decades away it read "Rented:  left").
  engine::ui::Localization::LoadCsv(engine::ui::Localization::locale(),
                                    "KEY,TEXT\nHERO_DETAIL_RENT_INFO,Rented: {0} left\nDAY,d\n");
  Card().ShowTeamPanelMode(hero, ownerObj_, false);
  Settle();
  EXPECT_EQ(Card().sprite("Button_6")->spriteName(), "00_button_silver_gray_s");
  // The time left depends on the clock, so the pieces are checked instead of the whole line: the
  // opening word, a digit, and the day unit before "left".
  const std::string line = Card().label("CountLabel")->text();
  EXPECT_NE(line.find("Rented: "), std::string::npos) << line;
  EXPECT_NE(line.find_first_of("0123456789"), std::string::npos) << line;
  EXPECT_NE(line.find("d left"), std::string::npos) << line;
}

// The rental line lies on its strip: what is drawn under the words is a backing, not an icon
// standing in the middle of the text.
TEST_F(HeroDetailUITest, TheRentalLineHasNoIconUnderItsWords) {
  // Resets the art table on every way out, including a failed assertion, so the following tests do
  // not run with the loaded art.
  struct ArtTable {
    ~ArtTable() { engine::render::Art::Reset(); }
  } art;
  ASSERT_TRUE(engine::render::Art::LoadDefault());
  HeroInfo hero = Hero(1, 101, 10);
  hero.nSubStat3 = 2020010100;
  hero.isRentTimeover = true;
  Card().ShowTeamPanelMode(hero, ownerObj_, false);
  Settle();
  engine::ui::Label* line = Card().label("CountLabel");
  ASSERT_NE(line, nullptr);
  const engine::render::Rect text = line->TextRect();
  // The label's parent, which holds both the words and whatever is drawn behind them.
  const GameObject* strip = &line->transform().parent()->gameObject();
  int under = 0;
  for (engine::ui::Sprite* s : strip->GetComponentsInChildren<engine::ui::Sprite>(false)) {
    const engine::render::Rect r = s->WorldRect().Intersect(text);
    // An overlap of less than one unit in either direction is an edge touching, not something
    // under the words.
    if (r.w < 1.0f || r.h < 1.0f) continue;
    ++under;
    // A frame can be stretched as a backing; any other sprite would appear as a picture behind the
    // text.
    EXPECT_TRUE(engine::render::Art::IsFrame(s->spriteName())) << s->spriteName() << " is drawn as an icon";
  }
  // Without this the loop would pass when no sprite lies under the line at all.
  EXPECT_GT(under, 0) << "the line has its strip";
}

// The potential reached, shown on the power's row of the first page, stands clear of the forum
// button of the right column above it (its words were partly under the button).
TEST_F(HeroDetailUITest, ThePotentialReachedIsNotUnderTheForumButton) {
  engine::ui::Localization::LoadCsv(engine::ui::Localization::locale(), "KEY,TEXT\nHERO_POTENTIAL_DESC,Step {0}\n");
  HeroInfo hero = Hero(1, 101, 10);
  // The first potential step, which fills the {0} of the loaded text and gives "Step 1".
  hero.nSubStat1 = 1;
  Card().ShowTeamPanelMode(hero, ownerObj_, false);
  Settle();
  engine::ui::Label* potential = Card().label("PotentialLabel");
  GameObject* forum = Card().button("Forum");
  ASSERT_NE(potential, nullptr);
  ASSERT_NE(forum, nullptr);
  // Both must really be on screen, since the rectangles of hidden objects would prove nothing
  // about what covers what.
  ASSERT_TRUE(potential->gameObject().activeInHierarchy());
  ASSERT_TRUE(forum->activeInHierarchy());
  EXPECT_EQ(potential->text(), "Step 1");
  const engine::render::Rect text = potential->TextRect();
  const engine::render::Rect over = forum->GetComponent<engine::ui::Sprite>()->WorldRect().Intersect(text);
  // Both directions must reach one unit to count as covered, so edges that merely touch pass.
  EXPECT_FALSE(over.w >= 1.0f && over.h >= 1.0f) << "the forum button covers " << over.w << " x " << over.h;
}

// The forum button stays a chat icon while the forum it opened shows (its picked look was drawn
// as an empty frame, a blank button beside the forum page); the skin button keeps its icon too.
TEST_F(HeroDetailUITest, TheForumButtonKeepsItsIconWhileTheForumShows) {
  struct ArtTable {
    ~ArtTable() { engine::render::Art::Reset(); }
  } art;
  ASSERT_TRUE(engine::render::Art::LoadDefault());
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  // A real tap, so the button goes through its pressed and picked looks as it does for a player.
  ASSERT_TRUE(client_.Tap(*Card().button("Forum")));
  Settle();
  ASSERT_TRUE(Card().page(3)->activeSelf()) << "the forum page shows";
  for (const char* name : {"Forum", "Skin"}) {
    const std::string sprite = Card().sprite(name)->spriteName();
    // The sprite must exist in the art table and must not be a frame; a frame would be drawn as an
    // empty button.
    EXPECT_TRUE(engine::render::Art::Has(sprite)) << name << ": " << sprite;
    EXPECT_FALSE(engine::render::Art::IsFrame(sprite)) << name << " is drawn as a blank frame: " << sprite;
  }
}

TEST_F(HeroDetailUITest, AStoredSortKeyOutsideTheThreeKeysPreselectsRarity) {
  // A stored value that is not one of the option sort keys falls back to the default, while a
  // valid one is returned unchanged.
  engine::StoredSettings::Current().SetString("hero_option_sort", "POWER");
  EXPECT_EQ(HeroDetailUI::OptionSortDefaultKey(), "RARITY");
  engine::StoredSettings::Current().SetString("hero_option_sort", "SORT_COUNT");
  EXPECT_EQ(HeroDetailUI::OptionSortDefaultKey(), "SORT_COUNT");
}

TEST_F(HeroDetailUITest, TheFlipShowsTheStatSheetBehindPageOneAndBack) {
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  // Removes the opening sounds, so the click below is the flip's own.
  client_.audio().ClearCalls();
  Card().OnClickFlip();
  EXPECT_EQ(Clips(), std::vector<std::string>{ClipOf(UISound::CLICK)});
  EXPECT_TRUE(Card().page1Back()->activeSelf());
  EXPECT_FALSE(Card().page1Front()->activeSelf());
  // Built from the same hero the card shows, so the expected height follows the sheet: 10 lines,
  // for example, make a background of 400.
  const heroes::HeroStatSheet sheet = Card().stats().BuildSheet(Card().HeroData());
  EXPECT_EQ(Card().sprite("SheetBG")->height(), 40 * sheet.lines);
  EXPECT_FALSE(Card().label("Right")->text().empty());
  Card().OnClickFlip();
  // No frames pass between flip and check: the sides change places within the call.
  EXPECT_TRUE(Card().page1Front()->activeSelf());
}

// The back key closes the card, a tenth of a second later.
TEST_F(HeroDetailUITest, TheBackKeyClosesTheCard) {
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  ASSERT_TRUE(HeroDetailUI::IsVisible());
  client_.driver().BackKey();
  // The closing is delayed, so the card may still be visible right after the key; these frames
  // carry the clock past the delay.
  Settle();
  EXPECT_FALSE(HeroDetailUI::IsVisible());
}

// --- Icons, where-to-get lines, reward rows ---

TEST_F(HeroDetailUITest, TheStarRowFollowsRarityFusionSkinsAndSlots) {
  struct Case {
    int r, f, s, m;
    std::vector<std::string> stars;
  };
  // Seven names per row, an empty one meaning no star. In the first row, a fusion count of 5 over
  // rarity 3 lifts 5 - 3 = 2 stars to star4 and leaves three at star3, then star2 fills up to the
  // sixth place. In the second row, two skins turn the first two blue instead.
  const Case cases[] = {
      {3,
       5,
       0,
       6,
       {"tessar_icon_star4", "tessar_icon_star4", "tessar_icon_star3", "tessar_icon_star3", "tessar_icon_star3",
        "tessar_icon_star2", ""}},
      {3,
       5,
       2,
       6,
       {"limit_star_blue", "limit_star_blue", "tessar_icon_star3", "tessar_icon_star3", "tessar_icon_star3",
        "tessar_icon_star2", ""}},
      {4,
       0,
       5,
       5,
       {"limit_star_gold", "limit_star_gold", "limit_star_gold", "limit_star_gold", "tessar_icon_star2", "", ""}},
      {4,
       0,
       0,
       5,
       {"tessar_icon_star", "tessar_icon_star", "tessar_icon_star", "tessar_icon_star", "tessar_icon_star2", "", ""}},
  };
  for (const Case& c : cases)
    for (int i = 0; i < 7; ++i)
      EXPECT_EQ(HeroDetailUI::CardStarName(c.r, c.f, c.s, c.m, i), c.stars[i]) << c.r << c.f << c.s << c.m << " " << i;
  HeroInfo hero = Hero(1, 101, 10);
  // The same numbers as the first row, with six places from the evolution maximum that `Hero`
  // sets, so the seventh star is switched off.
  hero.nFusionCount = 5;
  Card().ShowStageMode(hero, ownerObj_);
  Settle();
  EXPECT_FLOAT_EQ(Card().starGrid()->cellWidth, 38.0f);
  EXPECT_FALSE(Card().stars()[6]->gameObject().activeSelf());
}

TEST_F(HeroDetailUITest, WhereToGetLinesAndRewardRows) {
  Row(123, 12).strName = "Ember";
  EXPECT_EQ(HeroDetailUI::GetInfoText("H123"), "GETINFO_EVOLUTION");  // the key's text has no {0} here
  engine::ui::Localization::LoadCsv("EN",
                                    "GETINFO_EVOLUTION,from {0}\nGETINFO_REGION,region {0}\n"
                                    "GETINFO_CHAPTER,chapter {0}\n");
  // From here the keys resolve: "H" and a design id gives that hero's name, 12 a region, 101 a
  // chapter. Other codes are appended to GETINFO_, and without a text the key itself comes back.
  engine::ui::Localization::SetLocale("EN");
  EXPECT_EQ(HeroDetailUI::GetInfoText("H123"), "from Ember");
  EXPECT_EQ(HeroDetailUI::GetInfoText("12"), "region REGION_12");
  EXPECT_EQ(HeroDetailUI::GetInfoText("101"), "chapter CHAPTER_NAME_101");
  EXPECT_EQ(HeroDetailUI::GetInfoText("GACHA_7"), "GETINFO_GACHA_7");

  HeroBaseInfo& row = Row(501, 50, 5);
  row.strGetInfos = {"QUEST", "", "12", ""};
  // One reward reached and one not: the reached row has its effect on and a full icon, the other
  // has no effect and an icon at 0.2.
  row.nGetStatus = 1;
  row.nFusionStatus = 0;
  Card().ShowCollectionHero(row, ownerObj_, -1);
  Settle();
  EXPECT_TRUE(Card().getInfoLine(0)->activeSelf());
  EXPECT_EQ(Card().getInfoLabel(0)->text(), HeroDetailUI::GetInfoText("QUEST"));
  EXPECT_FALSE(Card().getInfoLine(1)->activeSelf()) << "an empty entry hides its line";
  EXPECT_TRUE(Card().getInfoLine(2)->activeSelf());
  EXPECT_EQ(Card().getInfoLabel(2)->text(), "region REGION_12");
  // The fusion reward's count is looked up by rarity; 5 gives 20.
  EXPECT_EQ(Card().rewardCount(1)->text(), "x 20");
  // The title is a sibling of the icon, so it is found through the icon's parent.
  for (int k = 0; k < 2; ++k) {
    const engine::Transform* title = Card().rewardIcon(k)->transform().parent()->Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().GetComponent<engine::ui::Label>()->text(),
              engine::ui::Localization::Get(k == 0 ? "COLLECTION_HERO_GET" : "COLLECTION_HERO_FUSION"));
  }
  EXPECT_TRUE(Card().rewardEffect(0)->activeSelf());
  EXPECT_FLOAT_EQ(Card().rewardIcon(0)->alpha(), 1.0f);
  EXPECT_FALSE(Card().rewardEffect(1)->activeSelf());
  EXPECT_FLOAT_EQ(Card().rewardIcon(1)->alpha(), 0.2f);
  Card().Hide();
  row.nRarity = 9;                // outside the fusion table: no count
  row.strGetInfos = {"", "101"};  // the first line hides now, the second shows
  // The row was changed in place and the card reopened, so lines and counts left from the first
  // showing must be both hidden and shown again.
  Card().ShowCollectionHero(row, ownerObj_, -1);
  Settle();
  EXPECT_FALSE(Card().rewardCount(1)->gameObject().activeSelf());
  EXPECT_FALSE(Card().getInfoLine(0)->activeSelf());
  EXPECT_TRUE(Card().getInfoLine(1)->activeSelf());
  EXPECT_EQ(Card().getInfoLabel(1)->text(), "chapter CHAPTER_NAME_101");
}

// --- Actions ---

TEST_F(HeroDetailUITest, JoinComparesTheFreeCostAndRefusesElementZ) {
  // Team of one 20-cost hero; cap 50: 50 - 20 + 20 = 50 free in the change rule.
  Row(105, 15).nCost = 20;
  // The row above already exists and is kept. The cost given here reaches only the dropped record,
  // so the team member's 20 comes from the design row.
  Hero(5, 105, 15, 20);
  owner_->team = {5, 0, 0, 0, 0};
  struct Case {
    int cost;
    Properties element;
    const char* expected;
  };
  // A cost of 50 just fits into the 50 free and 51 does not. The Z hero costs only 10, so its
  // refusal comes from the element and not from the cost.
  const Case cases[] = {{50, Properties::F, "JoinTeam 1"},
                        {51, Properties::F, "HERO_JOIN_ERROR"},
                        {10, Properties::Z, "SPECIAL_HERO_USE_ERROR"}};
  for (const Case& c : cases) {
    owner_->calls.clear();
    HeroInfo hero = Hero(1, 101, 10, c.cost);
    hero.nProperty = c.element;
    Card().ShowStageMode(hero, ownerObj_);
    Settle();
    // Set 2 holds the buttons of a stage card, while a team card uses set 0.
    Click(Card().buttonSet(2), "Button_3");
    // A join ends in a call to the owner and a refusal in a toast, so one expected string covers
    // both outcomes.
    const std::string got = owner_->calls.empty() ? ToastText() : owner_->calls[0];
    EXPECT_EQ(got, c.expected) << c.cost;
    Card().Hide();
    client_.Frames(80);  // the toast goes
  }
}

TEST_F(HeroDetailUITest, SellRefusalsComeInOrder) {
  UserInfo& u = CUserData::Instance().userInfoData;
  HeroInfo hero = Hero(1, 101, 10);
  // The lock is set on the account's entry after `hero` was copied, so the refusal has to read the
  // account and not the card's record.
  u.heroList.Find(1)->isLock = true;
  // Both reasons to refuse hold at once, which makes the toast show which one is tested first.
  u.nHeroTeamList_1 = {1, 0, 0, 0, 0};
  Card().ShowTeamPanelMode(hero, ownerObj_, false);
  Settle();
  Card().SellHero();
  EXPECT_EQ(ToastText(), "HERO_LOCK_ERROR") << "the lock comes before the team";
  Card().Hide();
  // 4 s of virtual time, so the lock toast is gone and the later check for no toast looks at the
  // second attempt alone.
  client_.Frames(80);

  // A hero in a Sanc team only is offered for sale (the sale page is not registered: logged).
  u.heroList.Find(1)->isLock = false;
  u.nHeroTeamList_1 = {0, 0, 0, 0, 0};
  u.nHeroSancTeamList = {1, 0, 0, 0, 0};
  testsupport::LogCapture log;
  Card().ShowTeamPanelMode(hero, ownerObj_, false);
  Settle();
  Card().SellHero();
  EXPECT_TRUE(log.Has("HERO_SELL is not registered"));
  EXPECT_FALSE(ToastUI::IsVisible());
  // The confirmed sale, called directly because the sale page does not open here; the owner
  // receives the hero's inventory id.
  Card().Sell();
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"Sell 1"});
}

TEST_F(HeroDetailUITest, TheSellButtonBelowLevelFourToastsTheLevel) {
  CUserData::Instance().userInfoData.nLevel = 3;
  Card().ShowTeamPanelMode(Hero(1, 101, 10), ownerObj_, false);
  Settle();
  testsupport::LogCapture log;
  // Goes through the button handler, which is where the level is tested; the request for the sale
  // page must not follow, as the log check shows.
  Click(Card().buttonSet(0), "Button_6");
  EXPECT_EQ(ToastText(), "ERROR_LEVEL");
  EXPECT_FALSE(log.Has("HERO_SELL"));
}

TEST_F(HeroDetailUITest, BrowsingSendsThePositionOrTheIdByMode) {
  // The position 0 makes this card browse by place: one step left sends 0 - 1 = -1 and leaves it
  // to the owner what lies there.
  Card().ShowTempleHero(Hero(1, 101, 10), ownerObj_, 0);
  Settle();
  Card().OnClickLeft();
  Card().Hide();
  Card().ShowTeamPanelMode(Hero(1, 101, 10), ownerObj_, false);
  Settle();
  // A team card sends the inventory id of the hero shown, so the owner finds the neighbour in its
  // own list.
  Card().OnClickLeft();
  EXPECT_EQ(owner_->calls, (std::vector<std::string>{"ShowHeroDetail -1", "OnClickPrevHero 1"}));
}

TEST_F(HeroDetailUITest, TheLeaderCannotLeaveAStageTeamButCanLeaveAnArenaTeam) {
  owner_->leader = 1;
  owner_->team = {1, 0, 0, 0, 0};
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  // The leader is refused by a toast and the owner hears nothing.
  Card().ReleaseTeam();
  EXPECT_EQ(ToastText(), "HERO_LEADER_RELEASE_ERROR");
  EXPECT_TRUE(owner_->calls.empty());
  Card().Hide();
  // The same hero, team and leader as before; only the mode differs, so the leader rule must
  // depend on it.
  Card().ShowArenaMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  Card().ReleaseTeam();
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"ReleaseTeam 1"});
  EXPECT_FALSE(HeroDetailUI::IsActive()) << "the card closes before it hands the hero over";
}

TEST_F(HeroDetailUITest, TheTempleSummonNeedsThePowderAndSendsWithExactlyTheCost) {
  // The price of a summon is the row's mileage, here 300, paid in item "P25".
  Row(101, 10).nMileage = 300;
  UserInfo& u = CUserData::Instance().userInfoData;
  // One short of the price, for the refusal side of the limit.
  u.itemList.Set("P25", 299);
  Card().ShowTempleHero(Hero(0, 101, 10), ownerObj_, -1);
  Settle();
  EXPECT_EQ(Card().summonCost(), 300);
  // A price that cannot be paid greys the button, yet calling the summon still answers with a
  // toast.
  EXPECT_EQ(Card().sprite("Summon")->spriteName(), "00_button_gold_gray_s");
  Card().HeroSummon();
  EXPECT_EQ(ToastText(), "ERROR_ITEM_DESC");
  EXPECT_TRUE(owner_->calls.empty());
  // Changed while the card is open, so the summon has to read the item count when it is called and
  // not keep the one from the opening.
  u.itemList.Set("P25", 300);
  Card().HeroSummon();
  EXPECT_EQ(owner_->calls, std::vector<std::string>{"OnClickHeroSummon 101"});
  EXPECT_TRUE(HeroDetailUI::IsActive()) << "the card stays open";
}

TEST_F(HeroDetailUITest, TheForumTabTakesTheCardAndAPotentialRefreshKeepsItShown) {
  testsupport::LogCapture log;
  Card().ShowStageMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  Card().OnClickForum();
  EXPECT_TRUE(Card().page(3)->activeSelf());
  EXPECT_FALSE(Card().page(1)->activeSelf());
  EXPECT_EQ(Card().sprite("Forum")->spriteName(), "team_chat_sel");
  // The forum is opened for base hero 10, not for design 101, so designs of one base hero share
  // it.
  EXPECT_TRUE(log.Has("ForumHero.SetForum 10"));
  // A refresh of the potential mode redraws in place: the pages shown stay shown.
  Card().Hide();
  Card().ShowPortentailMode(Hero(1, 101, 10), ownerObj_);
  Settle();
  Card().OnClickForum();
  // Called with the forum open, since a refresh that went through the full opening would return to
  // the first page.
  Card().Refresh();
  Settle();
  // All five pages are checked, so a refresh that switched on a second page beside the forum would
  // fail too.
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(Card().page(n)->activeSelf(), n == 3) << "page " << n;
  EXPECT_EQ(Card().buttonType(), BT::POTENTIAL);
}

}  // namespace
}  // namespace herotest
