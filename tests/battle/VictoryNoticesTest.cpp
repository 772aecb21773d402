// What the victory's token reveal opens and posts besides the cells: the card of the heroes
// that come with one (through BattleHooks, while the reveal goes on), the world notice of a
// special-stage hero (only chapters 5201 to 6000, a hero marked new, and never for a player
// name that holds the notice's "@@" separator), the tutorial's funnel step and an option card's
// gain event, a result cell's hero card, and the level-up screen as the common popup's page.
#include <gtest/gtest.h>

#include <algorithm>

#include "WorldCommands.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/results/ResultHeroScript.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "gameui/popups/DropTessarScript.h"
#include "net/CMessageManager.h"
#include "net/services/CSDKManager.h"
#include "net/services/ServiceLog.h"
#include "support/LogCapture.h"
#include "support/battle/ControllerFakes.h"
#include "support/sandbox/SandboxWorld.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using engine::GameObject;

// The rarity given here ends the notice text (rarity 4 gives "@@4"), and isNew decides whether
// there is a notice at all.
void AddHeroRow(int id, int rarity, bool isNew) {
  auto row = std::make_shared<HeroBaseInfo>();
  row->nHeroId = id;
  row->nRarity = rarity;
  row->nMaxLevel = 30;
  row->isNew = isNew;
  CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
}

// A battle with its HUD, ready to open the victory popup. The card hook captures this object's
// address, so a Reveal must stay where it was built while the hook can be called.
struct Reveal {
  ControllerFixture f;
  CGameController* c = nullptr;
  CGameUIManager* hud = nullptr;
  VictoryDetail* v = nullptr;
  // Each won-hero card asked for: hero id, receiver, callback.
  std::vector<std::tuple<int, GameObject*, std::string>> cards;

  Reveal(StageType type, int chapter, std::vector<std::string> codes) {
    // The stage id stays 5301 whatever the chapter, so a case that changes the chapter tests the
    // chapter alone. Type and chapter are written before SetUp takes the stage.
    auto stage = Stage({{"H1101_5"}}, 5301);
    stage->nStageType = type;
    stage->nChapterId = chapter;
    c = f.SetUp(stage);
    GameObject* o = GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    hud = o->AddComponent<CGameUIManager>();
    hud->SetScripted(false);
    c->SetUIManager(hud);
    f.engine.Frame();
    // Set after the setup frame, so the reveal starts at normal speed.
    engine::Time::SetTimeScale(1.0f);
    // One death keeps out the perfect-clear flourish, which would delay the count-up.
    c->m_nKillCount = 1;
    // The order of the codes is the order of the cells: the third code fills i_tessar[2].
    c->m_listGetTessar = std::move(codes);
    CUserData::Instance().userInfoData.strName = "Mira";
    v = hud->i_objVictoryPopup;
    BattleHooks::Current().showGachaResult = [this](const HeroInfo& h, GameObject* r, const std::string& cb) {
      cards.emplace_back(h.nHeroId, r, cb);
    };
  }
  // Steps of 1/30 s, so the default limit is about 900 frames. The condition is asked once more at
  // the end, so one met on the very last frame still counts.
  bool RunUntil(const std::function<bool()>& done, double limit = 30.0) {
    for (double t = 0; t < limit && !done(); t += 1.0 / 30.0) f.engine.Frame();
    return done();
  }
};

TEST(VictoryNotices, CardHeroesOpenTheirCardWhileTheRevealGoesOn) {
  Reveal k(StageType::NORMAL, 1, {"H434", "H201", "C5"});
  AddHeroRow(434, 5, false);
  AddHeroRow(201, 3, false);
  k.hud->OpenVictoryPopup();
  // Stops on the first frame with a card, while the third cell is still closed; a later stop could
  // not show that the card opened during the reveal.
  ASSERT_TRUE(k.RunUntil([&] { return !k.cards.empty(); }));
  EXPECT_EQ(k.v->i_tessar[2]->face(), DropTessarScript::Face::NONE);  // the reveal goes on
  ASSERT_EQ(k.cards.size(), 1u);
  EXPECT_EQ(std::get<0>(k.cards[0]), 434);
  // The card is to answer to the victory screen's own object.
  EXPECT_EQ(std::get<1>(k.cards[0]), &k.v->gameObject());
  EXPECT_EQ(std::get<2>(k.cards[0]), "");
  // Status 3 is the end of the reveal. The hook here only records and never answers, so reaching
  // it within 5 s shows that the reveal does not wait for the card.
  ASSERT_TRUE(k.RunUntil([&] { return k.v->m_nStatus == 3; }, 5.0));
  EXPECT_EQ(k.cards.size(), 1u);  // hero 201 has no card
  EXPECT_EQ(k.v->i_tessar[2]->face(), DropTessarScript::Face::ITEM);
}

// The rows that expect no notice each break one rule and keep the others. A notice is name, hero
// id and rarity joined by "@@": Mira, 301 and 4 give "Mira@@301@@4". The chapter rows sit on both
// sides of each limit: 5200 and 5201, 6000 and 6001.
TEST(VictoryNotices, TheSpecialStageHeroNoticeFollowsItsRules) {
  struct Case {
    const char* what;
    StageType type;
    int chapter;
    int hero;
    const char* name;
    const char* notice;
  } cases[] = {
      {"a new hero of a special chapter", StageType::SPECIAL, 5201, 301, "Mira", "Mira@@301@@4"},
      {"the last special chapter", StageType::SPECIAL, 6000, 301, "Mira", "Mira@@301@@4"},
      {"below the chapters", StageType::SPECIAL, 5200, 301, "Mira", ""},
      {"above the chapters", StageType::SPECIAL, 6001, 301, "Mira", ""},
      {"not a special stage", StageType::EVENT, 5300, 301, "Mira", ""},
      {"a hero not marked new", StageType::SPECIAL, 5300, 302, "Mira", ""},
      {"a hero without a row", StageType::SPECIAL, 5300, 999, "Mira", ""},
      {"a name holding the separator", StageType::SPECIAL, 5300, 301, "Mi@@9@@6", ""},
      {"a name with other marks", StageType::SPECIAL, 5300, 301, "M&i=ra", "M&i=ra@@301@@4"},
  };
  for (const Case& c : cases) {
    // A new battle for each case, because the notice function is static and gets only the hero id;
    // stage, rows and player name come from the shared game data. No codes are needed, as the
    // popup is never opened.
    Reveal k(c.type, c.chapter, {});
    // Hero 301 is new and 302 is not; 999 is left without a row on purpose.
    AddHeroRow(301, 4, true);
    AddHeroRow(302, 4, false);
    // Must follow the Reveal, whose constructor sets the name to "Mira".
    CUserData::Instance().userInfoData.strName = c.name;
    EXPECT_EQ(VictoryDetail::SpecialHeroNotice(c.hero), c.notice) << c.what;
  }
}

TEST(VictoryNotices, TheRevealPostsTheNoticeOfASpecialStageHero) {
  Reveal k(StageType::SPECIAL, 5300, {"H301"});
  testsupport::SandboxWorld world;
  ASSERT_TRUE(world.Start()) << world.server().error();
  world.SignIn();
  AddHeroRow(301, 4, true);
  // Put into the query unescaped, this name would end the message at "Mira" and add a type of 1.
  // The checks on the parsed query catch both.
  CUserData::Instance().userInfoData.strName = "Mira&type=1";
  k.hud->OpenVictoryPopup();
  ASSERT_TRUE(world.RunUntil(
      k.f.engine, [&] { return k.v->m_nStatus == 3; }, 30.0, 1.0 / 30.0));
  // Collected afresh on each call, and by path, so that other requests reaching the server are not
  // counted.
  auto posts = [&world] {
    std::vector<sandbox::WorldArrival> found;
    for (const auto& a : world.server().WorldArrivals())
      if (a.path == "notice.set.message.php") found.push_back(a);
    return found;
  };
  // The end of the reveal does not mean the request has arrived, so the arrival is waited for
  // separately.
  ASSERT_TRUE(world.RunUntil(k.f.engine, [&] { return !posts().empty(); }));
  ASSERT_EQ(posts().size(), 1u);
  auto query = sandbox::Query::Parse(posts()[0].query);
  ASSERT_TRUE(query);
  // Find gives a pointer, so a missing message must stop the test before it is dereferenced.
  ASSERT_NE(query->Find("message"), nullptr);
  EXPECT_EQ(*query->Find("message"), "Mira&type=1@@301@@4");
  EXPECT_EQ(*query->Find("type"), "9");
}

TEST(VictoryNotices, TheTokenPhaseReportsTheTutorialFunnelsAndAnOptionCardsGain) {
  {
    // The number after the "O" is what the gain event must carry: "O12345" is tracked as 12345.
    Reveal k(StageType::NORMAL, 1, {"O12345", "C5"});
    UserInfo& u = CUserData::Instance().userInfoData;
    u.isTutorial = true;
    UserQuest main;
    main.questInfo = std::make_shared<QuestInfo>();
    main.questInfo->strId = "M17";
    main.nData = 1701;
    // Replaces the whole list, so this main quest is the only one the funnel step can come from.
    u.questList = {main};
    k.hud->OpenVictoryPopup();
    ASSERT_TRUE(k.RunUntil([&] { return k.v->m_nStatus == 3; }));
    EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::FIRST), 8);
    EXPECT_EQ(CSDKManager::Instance().FunnelStep(SDKFunnel::FOURTH), 8);
    const auto calls = services::ServiceLog::Current().Of("offerwall");
    // Exactly one: the gain must not be tracked again later in the reveal, and the "C5" cell must
    // not add another.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "TrackEvent(Item, OPTION_CARD, DUNGEON, 12345, 0)"), 1);
  }
  // Outside the tutorial the same quest step moves no funnel.
  {
    Reveal k(StageType::NORMAL, 1, {"C5"});
    UserQuest main;
    main.questInfo = std::make_shared<QuestInfo>();
    main.questInfo->strId = "M17";
    main.nData = 1701;
    CUserData::Instance().userInfoData.questList = {main};
    k.hud->OpenVictoryPopup();
    ASSERT_TRUE(k.RunUntil([&] { return k.v->m_nStatus == 3; }));
    // Compared with the step the tutorial run reached; any lower value passes, since only the move
    // to 8 is ruled out.
    EXPECT_LT(CSDKManager::Instance().FunnelStep(SDKFunnel::FIRST), 8);
  }
}

// A tap is a press followed by a release, so OnPress is called in pairs.
TEST(VictoryNotices, AResultCellOpensTheHeroCardThroughTheHook) {
  ControllerFixture f;
  std::vector<std::pair<int, bool>> shown;
  BattleHooks::Current().showHeroCard = [&](const HeroInfo& h, bool isMine) { shown.emplace_back(h.nHeroId, isMine); };
  GameObject* o = GameObject::Create("Cell");
  auto* cell = o->AddComponent<ResultHeroScript>();
  // Called by hand because the cell stands alone here, outside a victory screen.
  cell->Build();
  cell->OnPress(true);
  cell->OnPress(false);
  EXPECT_TRUE(shown.empty());  // no hero yet
  cell->SetHero(controller_test::TeamHero(201), false, StageType::NORMAL);
  cell->OnPress(true);
  cell->OnPress(false);
  ASSERT_EQ(shown.size(), 1u);
  // The single entry also shows that the earlier tap on the empty cell was not kept for later. The
  // hook's isMine comes out true with SetHero's second argument false.
  EXPECT_EQ(shown[0], std::make_pair(201, true));
  // Without an installed card the tap is logged and opens nothing.
  BattleHooks::Current().showHeroCard = nullptr;
  // Started after the earlier taps, so the line it finds belongs to the tap without a card.
  testsupport::LogCapture log;
  cell->OnPress(true);
  cell->OnPress(false);
  EXPECT_TRUE(log.Has("no hero card installed for hero 201")) << log.Text();
}

TEST(VictoryNotices, TheLevelUpScreenIsTheCommonPopupsPageAndAnswersThroughIt) {
  ControllerFixture f;
  struct Receiver : engine::Component {
    ENGINE_COMPONENT(Receiver, engine::Component)
   public:
    // The popup is given its answer as a method name, so the receiver has to bind that name to the
    // function.
    static void Bind(engine::ClassBinder<Receiver>& b) { b.Method("OnLevelUpClosed", &Receiver::Closed); }
    void Closed() { ++closed; }
    int closed = 0;
  };
  CGameData& data = CGameManager::Instance().GameData();
  // Total experience at which each level begins: level 2 at 100, level 3 at 300. The maximum of 5
  // matches the last entry, so the player's level 3 is an ordinary rise.
  data.userRankUpdata = {0, 100, 300, 600, 1000};
  data.dicZLSetting.Set("MAX_LEVEL", 5);
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nLevel = 3;
  u.nMaxStamina = 40;
  // The figures before the rise; the current ones come from the user info, which is why the page
  // must show 3 and not 2.
  UserRankUpInfo prev;
  prev.nLevel = 2;
  prev.nMaxStamina = 38;
  auto* r = GameObject::Create("Receiver")->AddComponent<Receiver>();
  // Without the page registered the request is dropped.
  VictoryLevelUpDetail::ShowLevelUpPopup(&r->gameObject(), prev, "OnLevelUpClosed");
  EXPECT_FALSE(PopupUI::IsVisible());
  // The same request succeeds only after this registration, so it has to come before the first
  // level-up is shown.
  VictoryLevelUpDetail::RegisterPopupMenu();
  VictoryLevelUpDetail::ShowLevelUpPopup(&r->gameObject(), prev, "OnLevelUpClosed");
  ASSERT_TRUE(PopupUI::IsVisible());
  GameObject* panel = PopupUI::Instance().MenuPanel(PopupUI::PopupMenu::VICTORY_LEVEL_UP);
  ASSERT_NE(panel, nullptr);
  // Checks the parents as well, so a panel that is switched on inside a hidden popup fails.
  ASSERT_TRUE(panel->activeInHierarchy());
  auto* page = panel->GetComponent<VictoryLevelUpDetail>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->i_labelLvData->text(), "3");
  // A second request while it shows is dropped and keeps the first answer.
  VictoryLevelUpDetail::ShowLevelUpPopup(nullptr, prev, "Other");
  EXPECT_EQ(PopupUI::Instance().okFunction(), "OnLevelUpClosed");
  for (int i = 0; i < 90; ++i) f.engine.Frame();  // the opening
  page->OnClickNext();                            // the second page
  for (int i = 0; i < 30; ++i) f.engine.Frame();
  page->OnClickNext();  // closes through the popup's OK
  for (int i = 0; i < 30; ++i) f.engine.Frame();
  // Three requests were made but one was shown, so there is one answer.
  EXPECT_EQ(r->closed, 1);
  EXPECT_FALSE(PopupUI::IsVisible());
}

}  // namespace
