// The popup layers read the tutorial flag and the back-key lock from the game data, and gone
// heroes leave every team.
#include "RuleFixture.h"

#include "core/ui/PopupUI.h"
#include "data/rules/PopupRules.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/render/Platform.h"

namespace ruletest {
namespace {

// Stands in for a screen behind the popup. The popup is handed a game object and the text "OnOk",
// so Bind has to register the method under exactly that name for the counter to move.
class Answer : public engine::Component {
  ENGINE_COMPONENT(Answer, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Answer>& b) { b.Method("OnOk", &Answer::OnOk); }
  int calls = 0;
  void OnOk() { ++calls; }
};

TEST_F(RuleTest, PopupBackKeyRespectsTutorialAndBackButtonLock) {
  engine::render::DisplayOptions o;
  o.headless = true;
  engine::render::Platform platform(engine_, o);
  engine::input::InputDriver driver(platform.input());
  InstallPopupRules();
  Answer* answer = engine::GameObject::Create("Screen")->AddComponent<Answer>();
  PopupUI::Instance().Show("T", "x", 1, &answer->gameObject(), "OnOk");
  // One back key, then ten steps of 0.02, which is 0.2 s of engine time for the key to reach the
  // popup.
  auto press = [&] {
    driver.BackKey();
    for (int i = 0; i < 10; ++i) engine_.Step(0.02);
  };
  account().isTutorial = true;
  press();
  EXPECT_EQ(answer->calls, 0);
  account().isTutorial = false;
  CGameManager::Instance().m_isBackButtonLock = true;
  press();
  EXPECT_EQ(answer->calls, 0);
  CGameManager::Instance().m_isBackButtonLock = false;
  // The popup has stayed open through both blocked presses. A count of exactly 1 shows that they
  // were dropped, not saved up until the lock was lifted.
  press();
  EXPECT_EQ(answer->calls, 1);
  // These three are static members and would outlive this test, so they are emptied for the tests
  // that follow.
  ModalLayerRules::isTutorial = {};
  ModalLayerRules::isBackButtonLock = {};
  AlertUI::onImportantShown = {};
}

TEST_F(RuleTest, GoneHeroesLeaveEveryVisitedTeam) {
  MyHeroInfo kept, rented;
  kept.nId = 1;
  rented.nId = 2;
  rented.nSubStat3 = 2000010100;  // the rental ended long ago
  account().heroList.Set(1, kept);
  account().heroList.Set(2, rented);
  // Hero 3 was never put in heroList, so its slot is cleared just like the one of the expired hero
  // 2.
  account().nHeroTeamList_2 = {1, 2, 3, 0, 2};
  account().nHeroAWarTeamList.assign(15, 2);
  account().nHeroSkyArenaTeamList = {1, 2, 2, 2, 2, 2, 2, 2, 2};
  account().nHeroMazeTeamList = {2, 2, 0, 0, 0};
  CUtils::RefreshHeroList();
  EXPECT_EQ(account().nHeroTeamList_2, (std::vector<int>{1, 0, 0, 0, 2}));  // slots 1 to 4 only
  EXPECT_EQ(account().nHeroAWarTeamList, std::vector<int>(15, 0));
  EXPECT_EQ(account().nHeroSkyArenaTeamList, (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(account().nHeroMazeTeamList, (std::vector<int>{2, 2, 0, 0, 0}));  // not visited
  EXPECT_EQ(CUtils::IsExistHero(2), 0);
  EXPECT_EQ(CUtils::IsExistHero(1), 1);
}

TEST_F(RuleTest, FreeTeamCostWithTheDearestMemberBackInChangeMode) {
  const int costs[] = {20, 30, 25};
  for (int i = 0; i < 3; ++i) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 101 + i;
    row->nCost = costs[i];
    row->nMaxLevel = 60;
    tables().dicHeroDesc.Set(101 + i, row);
    MyHeroInfo h;
    h.nId = 1 + i;
    h.nHeroId = 101 + i;
    h.nExp = 0;
    account().heroList.Set(1 + i, h);
  }
  account().nCost = 100;
  account().nCurrentTeam = 1;
  account().nHeroTeamList_1 = {1, 2, 3, 0, 9};  // hero 9 is no longer owned: it costs nothing
  // The three owned heroes cost 20 + 30 + 25 = 75, which leaves 100 - 75 = 25. Change mode gives
  // back the dearest one, 30, so the next line expects 55.
  EXPECT_EQ(CUtils::GetCurrentCost(false), 25);
  EXPECT_EQ(CUtils::GetCurrentCost(true), 55);
}

}  // namespace
}  // namespace ruletest
