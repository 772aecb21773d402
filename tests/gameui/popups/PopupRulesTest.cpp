// The popup layers read the tutorial flag and the back-key lock from the game data, and an
// important alert clears the heroes' new marks.
#include <gtest/gtest.h>

#include "core/base/CoreHooks.h"
#include "core/ui/AlertUI.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/HeroBaseInfo.h"
#include "gameui/popups/PopupRules.h"
#include "support/HeadlessClient.h"

namespace {

class Answer : public engine::Component {
  ENGINE_COMPONENT(Answer, engine::Component)
 public:
  // The popup is handed the method as the text "OnOk", so the name bound here has to match the one
  // passed to Show.
  static void Bind(engine::ClassBinder<Answer>& b) { b.Method("OnOk", &Answer::OnOk); }
  int calls = 0;
  void OnOk() { ++calls; }
};

struct PopupRulesTest : ::testing::Test {
  // Members are built before the constructor body runs, so the client is already up when the rules
  // go into the current hooks.
  PopupRulesTest() { InstallPopupRules(CoreHooks::Current()); }
  testsupport::HeadlessClient client;
};

// One popup is used for all three presses. The tutorial flag is cleared before the lock is set, so
// each refusal has a single cause, and the last press shows that the popup was still waiting for
// an answer.
TEST_F(PopupRulesTest, PopupBackKeyRespectsTutorialAndBackButtonLock) {
  Answer* answer = engine::GameObject::Create("Screen")->AddComponent<Answer>();
  PopupUI::Instance().Show("T", "x", 1, &answer->gameObject(), "OnOk");
  // Queues the key and then runs ten steps of 0.02, so that the press is handled before the count
  // is read.
  auto press = [&] {
    client.driver().BackKey();
    client.Steps(10, 0.02);
  };
  UserInfo& account = CUserData::Instance().userInfoData;
  account.isTutorial = true;
  press();
  EXPECT_EQ(answer->calls, 0);
  account.isTutorial = false;
  CGameManager::Instance().m_isBackButtonLock = true;
  press();
  EXPECT_EQ(answer->calls, 0);
  CGameManager::Instance().m_isBackButtonLock = false;
  press();
  EXPECT_EQ(answer->calls, 1);
}

TEST_F(PopupRulesTest, ImportantAlertClearsEveryNewMark) {
  CGameData& tables = CGameManager::Instance().GameData();
  for (int id : {7, 8}) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = id;
    row->isNew = true;
    tables.dicHeroDesc.Set(id, row);
  }
  AlertUI& alert = AlertUI::Instance();
  alert.Add("normal", false);
  alert.Show(false);
  EXPECT_TRUE(tables.dicHeroDesc.Find(7)->get()->isNew) << "only the important queue clears the marks";
  // The flag given to Add picks the queue and the one given to Show picks which queue is shown.
  // Both marks go, although the alert names no hero.
  alert.Add("hero collected", true);
  alert.Show(true);
  for (int id : {7, 8}) EXPECT_FALSE(tables.dicHeroDesc.Find(id)->get()->isNew) << id;
  AlertUI::Kill();
}

}  // namespace
