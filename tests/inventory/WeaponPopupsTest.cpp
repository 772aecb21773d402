// The weapon equip and detail popups: the list's order, what each popup draws, the commands
// their taps send (against the sandbox with scripted answers), the swap's single hide call,
// and the hero card's weapon icon opening the equip popup.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "gameui/thumbs/WeaponEquipIconUI.h"
#include "heroes/card/HeroDetailUI.h"
#include "inventory/weapons/WeaponDetailPopupUI.h"
#include "inventory/weapons/WeaponEquipUI.h"
#include "inventory/weapons/WeaponsSetup.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"
#include "support/sandbox/SandboxWorld.h"

namespace inventorytest {
namespace {

using tavrik::WeaponDetailPopupUI;
using tavrik::WeaponEquippedModel;
using tavrik::WeaponEquipUI;

constexpr int kHero = 671;       // the hero kind the weapons fit
constexpr int kInvenId = 11004;  // the owned hero's inventory id

// Builds a bag record with main type 1. The sub value follows the sub type: 2 gives 1.5, while 0
// gives 0 and stands for a weapon without a sub stat. Records are seen unless a test says
// otherwise, so closing a popup over them sends no seen mark.
UniqueWeapon Weapon(int id, int level, int mainStat, bool seen = true, int heroId = kHero, int subType = 2) {
  UniqueWeapon w;
  w.nId = id;
  w.nHeroId = heroId;
  w.nLevel = level;
  w.nMainType = 1;
  w.nMainStat = mainStat;
  w.nSubType = subType;
  w.fSubStat = subType ? 1.5f : 0.0f;
  w.isView = seen;
  return w;
}

// Compares whole texts, not parts of them: a visible "Equip a Weapon" does not count as "Equip".
bool WeaponPopupsShown(const std::string& text) {
  const auto texts = engine::ui::VisibleTexts();
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The player model by hand: hero 671 owned as 11004 (its weapon text given), and the bag.
class WeaponPopupTest : public ::testing::Test {
 protected:
  // Without a server world_ stays null. Frames copes with that, but Until, Sent and Answer
  // dereference world_ and so belong to tests on WeaponPopupServerTest. Members are built in
  // declaration order and destroyed in reverse, which is why world_ is declared before client_.
  explicit WeaponPopupTest(bool withServer = false)
      : world_(withServer ? std::make_unique<testsupport::SandboxWorld>() : nullptr),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    if (world_) {
      // EXPECT rather than ASSERT, because a fatal gtest assertion returns from its function and
      // cannot be used in a constructor.
      EXPECT_TRUE(world_->Start()) << world_->server().error();
      world_->SignIn();
    }
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CSoundManager::Instance().LoadSound();
    inventory::InstallWeapons();
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = kHero;
    row->nBaseHeroId = kHero;
    row->nDesignId = kHero;
    row->strName = "HERO_NAME_671";
    row->nRarity = 3;
    row->nMaxLevel = 30;
    row->nMaxEvolutionRarirty = 6;
    CGameManager::Instance().GameData().dicHeroDesc.Set(kHero, row);
    // The player data sits behind a singleton, so each test starts by setting the hero to no
    // weapon and emptying the bag; otherwise the previous test's records would show up in the
    // lists.
    Own("");
    CUserData::Instance().userInfoData.weaponList.Clear();
  }
  // The panels are static state, so they are emptied between tests. A destructor's body runs
  // before its members are destroyed, so client_ still exists at this point.
  ~WeaponPopupTest() override { heroes::HeroDetailUI::Panels() = {}; }

  static void Own(const std::string& weaponText) {
    MyHeroInfo mine;
    mine.nId = kInvenId;
    mine.nHeroId = kHero;
    mine.strSubStat2 = weaponText;
    CUserData::Instance().userInfoData.heroList.Set(kInvenId, mine);
  }
  // Adds to the bag without emptying it; a test that loops over cases clears weaponList itself
  // before each one.
  static void Bag(const std::vector<UniqueWeapon>& weapons) {
    for (const UniqueWeapon& w : weapons) CUserData::Instance().userInfoData.weaponList.Set(w.nId, w);
  }
  // Lets n frames of 1/60 second pass. With a sandbox the condition is constantly false, so
  // RunUntil uses up the whole time (30 frames are half a second) and the server is served along
  // with the engine; without one the client is stepped directly.
  void Frames(int n) {
    if (world_)
      world_->RunUntil(
          client_.engine(), [] { return false; }, n / 60.0);
    else client_.Steps(n, 1.0 / 60.0);
  }
  // True once the condition holds, false if the time limit of 5.0 passes first. Needs the sandbox.
  bool Until(const std::function<bool()>& done) { return world_->RunUntil(client_.engine(), done, 5.0); }
  // The result tells whether the target was found, not what the tap did. The two frames afterwards
  // let popups open or close before the test looks at them.
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    Frames(2);
    return found;
  }
  // The weapon commands the sandbox received, as "path?query".
  std::vector<std::string> Sent() const {
    // Built anew from the sandbox's arrivals on each call and never reset, so the list grows
    // through a test. Tests with several steps compare its size with an earlier one or look at the
    // last entry.
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path.find("weapon") != std::string::npos) out.push_back(a.path + "?" + a.query);
    return out;
  }
  // The sandbox's answer to a path, `times` times (0: always).
  void Answer(const std::string& path, const std::string& body = R"({"result":1})", int times = 0) {
    world_->server().ScriptReply(path, {.body = body, .times = times});
  }

  std::unique_ptr<testsupport::SandboxWorld> world_;  // outlives the engine
  testsupport::HeadlessClient client_;
};

class WeaponPopupServerTest : public WeaponPopupTest {
 protected:
  WeaponPopupServerTest() : WeaponPopupTest(true) {}
};

// A search from position 0 backwards can match at the start alone. Commands are checked by their
// beginning, so anything after the named arguments in the query is left untested.
bool Begins(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST(WeaponOrder, HighestLevelFirstThenHighestMainValueOnlyOfTheHerosKind) {
  // Weapon 4 fits hero kind 19 and drops out. Weapon 5 leads with level 10 although its main value
  // is 1; 2 and 1 tie at level 6, so 300 goes before 100; weapon 3 comes last with level 2 in
  // spite of its 999.
  UserInfo u;
  for (const UniqueWeapon& w :
       {Weapon(1, 6, 100), Weapon(2, 6, 300), Weapon(3, 2, 999), Weapon(4, 9, 50, true, 19), Weapon(5, 10, 1)})
    u.weaponList.Set(w.nId, w);
  std::vector<int> ids;
  for (const UniqueWeapon& w : WeaponEquipUI::FindWeapons(u, kHero)) ids.push_back(w.nId);
  EXPECT_EQ(ids, (std::vector<int>{5, 2, 1, 3}));
  // The key counts down so that ascending text order puts the strongest first: level 6 gives 99 -
  // 6 = 93 and main value 300 gives 99999 - 300 = 99699. A main value of 100 would give 93_99899,
  // which sorts after it.
  EXPECT_EQ(WeaponEquipUI::SortText(Weapon(1, 6, 300)), "93_99699");
}

TEST_F(WeaponPopupTest, TheEquipPopupShowsTheCurrentWeaponAndTheListOrTheEmptyNote) {
  // The title and the current row depend on the carried weapon, the note and the rows on the bag.
  // The third case tells them apart: a weapon is carried, yet the note shows because the bag has
  // none to change to.
  const struct {
    const char* weaponText;
    std::vector<UniqueWeapon> bag;
    const char* title;
    bool currentRow, emptyNote;
    int rows;
  } cases[] = {
      {"", {}, "Equip a Weapon", false, true, 0},
      {"0", {Weapon(9, 5, 10, true, 19)}, "Equip a Weapon", false, true, 0},  // another kind's weapon
      {"7@1@120@2@1.5", {}, "Change Weapon", true, true, 0},
      {"7@1@120@2@1.5", {Weapon(1, 6, 100), Weapon(2, 2, 50)}, "Change Weapon", true, false, 2},
  };
  for (const auto& c : cases) {
    // The last two cases share their weapon text, so the bag's size is added to tell them apart in
    // a failure message.
    SCOPED_TRACE(c.weaponText + std::to_string(c.bag.size()));
    CUserData::Instance().userInfoData.weaponList.Clear();
    Own(c.weaponText);
    Bag(c.bag);
    // The popup is opened by inventory id, not by hero kind; the hero and the bag are in place
    // before Show.
    WeaponEquipUI& p = WeaponEquipUI::Create().Show(kInvenId);
    Frames(2);
    EXPECT_TRUE(WeaponPopupsShown(c.title));
    EXPECT_EQ(p.currentEquippedRoot->activeInHierarchy(), c.currentRow);
    EXPECT_EQ(WeaponPopupsShown("No weapon for this hero yet."), c.emptyNote);
    EXPECT_EQ(p.contentsRoot->activeInHierarchy(), !c.emptyNote);
    EXPECT_EQ(static_cast<int>(p.Rows().size()), c.rows);
    if (c.currentRow) {
      // The carried weapon's row: no Equip, the equipped frame on.
      EXPECT_FALSE(p.currentEquippedItem->equipButton->gameObject().activeSelf());
      EXPECT_TRUE(p.currentEquippedItem->weaponIcon->IsEquippedShown());
    }
    for (auto* row : p.Rows()) EXPECT_TRUE(row->equipButton->gameObject().activeSelf());
    // Each case closes its popup and waits until the shared pointer is null, so the next Create
    // starts with no popup open.
    p.OnClickClose();
    Frames(2);
    EXPECT_EQ(WeaponEquipUI::Shared(), nullptr);
  }
}

TEST_F(WeaponPopupTest, AnIconWithoutAWeaponShowsNeitherPictureNorFrame) {
  engine::GameObject* parent = engine::GameObject::Create("Parent");
  auto* icon = tavrik::WeaponEquipIconUI::Make(*parent);
  icon->SetInfo(Weapon(1, 6, 100));
  EXPECT_TRUE(icon->iconSprite->gameObject().activeSelf());
  EXPECT_EQ(icon->iconSprite->spriteName(), "wp_671_1");
  EXPECT_EQ(icon->gradeOverlaySprite->spriteName(), "weapon_edge_04");
  // The same icon is reused on purpose: having drawn a weapon, it must switch both sprites off
  // again, which a fresh icon would not prove.
  icon->SetInfo(std::nullopt);
  EXPECT_FALSE(icon->iconSprite->gameObject().activeSelf());
  EXPECT_FALSE(icon->gradeOverlaySprite->gameObject().activeSelf());
  // Its click calls every handler added, in order, until one is removed.
  std::vector<int> calls;
  icon->AddDidClick([&calls](tavrik::WeaponEquipIconUI&) { calls.push_back(1); });
  // The returned token is what removes this one handler. The first click therefore records 1 and
  // 2, the second just 1.
  const int second = icon->AddDidClick([&calls](tavrik::WeaponEquipIconUI&) { calls.push_back(2); });
  icon->OnClick();
  icon->RemoveDidClick(second);
  icon->OnClick();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
}

TEST_F(WeaponPopupTest, TheDetailPopupsModesSizeTheFrameAndShowTheirBlocks) {
  // A popup for a hero's carried weapon (NORMAL) is 801 high and has the buttons block; one for a
  // bare record is 576 high and has the price and source blocks instead. The price rises with the
  // level: 500 at level 1, 10,000 at 4 and 50,000 at 8. A weapon without a sub type has two stat
  // labels fewer.
  const struct {
    bool normal;
    UniqueWeapon weapon;
    int height;
    const char* price;  // empty: no price block
    int statRows;
  } cases[] = {
      {true, {}, 801, "", 4},
      {false, Weapon(3, 4, 200), 576, "10,000", 4},                  // UNIQUE
      {false, Weapon(4, 8, 200, true, kHero, 0), 576, "50,000", 2},  // LEGENDARY without a sub stat
      {false, Weapon(5, 1, 20), 576, "500", 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    WeaponDetailPopupUI& p = WeaponDetailPopupUI::Create();
    // The literal has its five fields, so Parse yields a value and the optional can be
    // dereferenced unchecked. The case's own weapon record is not used here.
    if (c.normal) p.Show(kInvenId, *WeaponEquippedModel::Parse("7@1@120@2@1.5"), WeaponDetailPopupUI::Modes::NORMAL);
    else p.Show(c.weapon);
    Frames(2);
    EXPECT_EQ(p.contentsFrame->height(), c.height);
    EXPECT_EQ(p.iconUi->IsEquippedShown(), c.normal);
    EXPECT_EQ(p.buttonsNormalObject->activeSelf(), c.normal);
    EXPECT_EQ(p.contentsExCoinObject->activeSelf(), !c.normal);
    EXPECT_EQ(p.contentsExGetObject->activeSelf(), !c.normal);
    if (!c.normal) {
      EXPECT_EQ(p.sellPrice->text(), c.price);
      EXPECT_TRUE(WeaponPopupsShown("Found in Weapon Forge"));
    }
    EXPECT_EQ(static_cast<int>(p.StatLabels().size()), c.statRows);
    EXPECT_EQ(p.relationHeroName->text(), "Doran");
    EXPECT_TRUE(WeaponPopupsShown("Doran's Runeaxe"));
    p.OnClickClose();
    Frames(2);
  }
}

TEST_F(WeaponPopupTest, ASecondDetailPopupClosesTheFirstWithItsCallback) {
  int firstClosed = 0;
  WeaponDetailPopupUI& first = WeaponDetailPopupUI::Create();
  first.Show(Weapon(3, 4, 200)).OnHide([&](const auto&) { ++firstClosed; });
  WeaponDetailPopupUI& second = WeaponDetailPopupUI::Create();
  second.Show(Weapon(4, 2, 200));
  Frames(2);
  EXPECT_EQ(firstClosed, 1);
  EXPECT_EQ(WeaponDetailPopupUI::Shared(), &second);
  // The count must stay at 1 when the second popup closes: the first popup's callback has already
  // run and is not carried over to its successor.
  second.OnClickClose();
  Frames(2);
  EXPECT_EQ(firstClosed, 1);
  EXPECT_EQ(WeaponDetailPopupUI::Shared(), nullptr);
}

TEST_F(WeaponPopupTest, SwapRunsTheCallersHideCallbackOnceWhenTheEquipPopupCloses) {
  Own("7@1@120@2@1.5");
  Bag({Weapon(1, 6, 100)});
  // A call without a model is recorded as -1, so it could not pass for a level.
  std::vector<int> calls;  // the level of the model each call carries
  WeaponDetailPopupUI::Create()
      .Show(kInvenId, *WeaponEquippedModel::Parse("7@1@120@2@1.5"), WeaponDetailPopupUI::Modes::NORMAL)
      .OnHide([&](const std::optional<WeaponEquippedModel>& m) { calls.push_back(m ? m->level : -1); });
  Frames(2);
  ASSERT_TRUE(Tap("Change"));
  EXPECT_EQ(WeaponDetailPopupUI::Shared(), nullptr);
  ASSERT_NE(WeaponEquipUI::Shared(), nullptr);
  // Change closes the detail popup but holds its callback back. The caller hears of it when the
  // equip popup closes.
  EXPECT_TRUE(calls.empty());
  ASSERT_TRUE(Tap("X"));
  EXPECT_EQ(WeaponEquipUI::Shared(), nullptr);
  // Nothing was equipped in between, so the one call still carries the level 7 weapon.
  EXPECT_EQ(calls, (std::vector<int>{7}));
}

TEST_F(WeaponPopupTest, TheCardsWeaponIconOpensTheEquipPopupForItsHero) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.weaponHeroList.Set(kHero, 1);
  Bag({Weapon(1, 6, 100)});
  HeroInfo h;
  h.nId = kInvenId;
  h.nHeroId = kHero;
  h.nBaseHeroId = kHero;
  h.nRarity = 3;
  h.nLevel = 1;
  h.nType = 1;
  h.nMaxEvolutionRarirty = 6;
  heroes::HeroDetailUI::Instance().ShowMode(h, nullptr, true);
  // Gives the card 40 frames, two thirds of a second, before its icon is looked up and tapped.
  Frames(40);
  engine::GameObject* icon = engine::GameObject::Find("WeaponIcon");
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(client_.Tap(*icon));
  Frames(2);
  WeaponEquipUI* p = WeaponEquipUI::Shared();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(p->HeroInfo().has_value());
  EXPECT_EQ(p->HeroInfo()->nId, kInvenId);
  EXPECT_EQ(p->Rows().size(), 1u);
  // The match is exact, so this finds a row's button and not the popup's title "Equip a Weapon".
  EXPECT_TRUE(WeaponPopupsShown("Equip"));
  p->OnClickClose();
  Frames(2);
  heroes::HeroDetailUI::Reset();
}

TEST_F(WeaponPopupServerTest, EquipSendsOnceThenClosesWithHideThenChanged) {
  Answer("inven.set.weapon.php");
  Answer("inven.view.weapon.php");
  // Both weapons are seen, so closing the popup adds no seen mark and the command counts of 1 and
  // 2 below are equips alone.
  Bag({Weapon(31, 6, 100), Weapon(32, 6, 300)});
  std::vector<std::string> calls;
  // Opens a fresh popup for each round; both callbacks write to one list, which shows their order
  // as well as their number.
  const auto open = [&] {
    WeaponEquipUI::Create()
        .Show(kInvenId)
        .OnHide([&](const MyHeroInfo&) { calls.push_back("hide"); })
        .OnChanged([&](const MyHeroInfo&) { calls.push_back("changed"); });
    Frames(2);
  };
  // A tap on Equip while the first equip is in flight lands on the loading cover and sends
  // nothing more.
  open();
  WeaponEquipUI* p = WeaponEquipUI::Shared();
  // Weapon 32 has the higher main value and takes row 0, so row 1 is weapon 31. The wait flag is
  // up as soon as the handler returns, before another frame runs.
  p->Rows()[1]->OnEquipClick();
  EXPECT_TRUE(p->isServerWait());
  ASSERT_TRUE(client_.TapCovered("Equip"));
  ASSERT_TRUE(Until([&] { return WeaponEquipUI::Shared() == nullptr; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"hide", "changed"}));
  ASSERT_EQ(Sent().size(), 1u);
  // The hero goes out as inventory id 11004, not as hero kind 671.
  EXPECT_TRUE(Begins(Sent()[0], "inven.set.weapon.php?weapon_id=31&hero_id=11004")) << Sent()[0];
  // The tapped top row is the level-6 weapon of the higher main value.
  calls.clear();
  open();
  // The first popup has closed, so its pointer must not be used again; the new one is fetched
  // here.
  p = WeaponEquipUI::Shared();
  EXPECT_EQ(p->Rows()[0]->Model()->weapon.nId, 32);
  ASSERT_TRUE(client_.Tap(p->Rows()[0]->equipButton->gameObject()));
  ASSERT_TRUE(Until([&] { return WeaponEquipUI::Shared() == nullptr; }));
  EXPECT_EQ(calls, (std::vector<std::string>{"hide", "changed"}));
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_TRUE(Begins(Sent()[1], "inven.set.weapon.php?weapon_id=32&hero_id=11004")) << Sent()[1];
}

// The ids go out in list order, highest level first: 43 (level 3) comes before 41 (level 2), and
// the seen 42 is left out. With no unseen weapon, no command is sent.
TEST_F(WeaponPopupServerTest, ClosingMarksTheUnseenWeaponsSeenInOneCommand) {
  Answer("inven.view.weapon.php");
  const struct {
    std::vector<UniqueWeapon> bag;
    const char* sent;  // empty: nothing
  } cases[] = {
      {{Weapon(41, 2, 10, false), Weapon(42, 6, 10, true), Weapon(43, 3, 10, false)},
       "inven.view.weapon.php?view_weapon_ids=43|41"},
      {{Weapon(41, 2, 10, true), Weapon(42, 6, 10, true)}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    CUserData::Instance().userInfoData.weaponList.Clear();
    Bag(c.bag);
    // Commands of the earlier case are still in the list, so this case is measured against the
    // count at its start.
    const std::size_t before = Sent().size();
    int hidden = 0;
    WeaponEquipUI::Create().Show(kInvenId).OnHide([&](const MyHeroInfo&) { ++hidden; });
    Frames(2);
    ASSERT_TRUE(Tap("X"));
    EXPECT_EQ(hidden, 1);
    // Half a second in which an unwanted command would arrive; without it the case that expects
    // none could pass too early.
    Frames(30);
    if (*c.sent) {
      ASSERT_TRUE(Until([&] { return Sent().size() > before; }));
      EXPECT_TRUE(Begins(Sent().back(), c.sent)) << Sent().back();
    } else {
      EXPECT_EQ(Sent().size(), before);
    }
  }
}

TEST_F(WeaponPopupServerTest, TheDetailPopupMarksAnUnseenBagWeaponAndSellsALegendaryOne) {
  Answer("inven.view.weapon.php");
  Answer("inven.sell.weapon.php");
  int closed = 0;
  WeaponDetailPopupUI::Create().Show(Weapon(51, 7, 100, false)).OnHide([&](const auto&) { ++closed; });
  // Waits for the answer as well as the arrival, so the seen mark is finished before Sell is
  // tapped.
  ASSERT_TRUE(Until([&] { return !Sent().empty() && testsupport::SandboxWorld::AllAnswered(); }));
  EXPECT_TRUE(Begins(Sent().back(), "inven.view.weapon.php?view_weapon_ids=51")) << Sent().back();
  ASSERT_TRUE(Tap("Sell"));
  // The sale of this level 7 weapon asks first; the sell command follows once the question is
  // confirmed.
  ASSERT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(Until([&] { return closed == 1; }));
  EXPECT_TRUE(Begins(Sent().back(), "inven.sell.weapon.php?sell_weapon_ids=51")) << Sent().back();

  // A seen weapon, and a hero's carried one (no inventory id), send no seen mark.
  const std::size_t before = Sent().size();
  WeaponDetailPopupUI::Create().Show(Weapon(52, 2, 100, true));
  Frames(20);
  // Opened while the popup for weapon 52 is still up, which it replaces; the close at the end
  // therefore goes to this one.
  WeaponDetailPopupUI::Create().Show(kInvenId, *WeaponEquippedModel::Parse("7@1@120@2@1.5"),
                                     WeaponDetailPopupUI::Modes::NORMAL);
  Frames(20);
  EXPECT_EQ(Sent().size(), before);
  WeaponDetailPopupUI::Shared()->OnClickClose();
}

TEST_F(WeaponPopupServerTest, UnequipSendsTheHeroAndARefusalKeepsThePopup) {
  // The refusal is scripted for one use, so the success scripted further down answers the second
  // tap.
  Answer("inven.unset.weapon.php", R"({"result":2,"reason":"NO_WEAPON"})", 1);
  WeaponDetailPopupUI& p = WeaponDetailPopupUI::Create();
  p.Show(kInvenId, *WeaponEquippedModel::Parse("7@1@120@2@1.5"), WeaponDetailPopupUI::Modes::NORMAL);
  Frames(2);
  ASSERT_TRUE(Tap("Unequip"));
  // A command arrives before its answer is handled. Waiting for the flag to drop as well makes
  // sure the popup is checked after the refusal, not ahead of it.
  ASSERT_TRUE(Until([&] { return Sent().size() == 1 && !p.isServerWait(); }));
  EXPECT_EQ(WeaponDetailPopupUI::Shared(), &p);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_TRUE(Begins(Sent()[0], "inven.unset.weapon.php?hero_id=11004")) << Sent()[0];
  Answer("inven.unset.weapon.php");
  ASSERT_TRUE(Tap("Unequip"));
  ASSERT_TRUE(Until([] { return WeaponDetailPopupUI::Shared() == nullptr; }));
}

}  // namespace
}  // namespace inventorytest
