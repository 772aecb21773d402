// The reward-token picking: codes revealed in list order, a bomb or the fourth win ending the
// picking, the rest opened a second later, the won codes kept for the victory screen, the
// automatic picking of an auto-repeat, and the closing's currency events; a player's taps on the
// tokens and on Next in the battle scene, the back key under the popup and an empty list.
#include <gtest/gtest.h>

#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRewardPopupDetail.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/DropTessarScript.h"
#include "support/LogCapture.h"
#include "support/battle/ControllerFakes.h"
#include "support/battle/HudScene.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::HudScene;
using controller_test::Stage;
using engine::GameObject;

struct Picking {
  ControllerFixture f;
  CGameController* c = nullptr;
  CGameUIManager* hud = nullptr;
  GameRewardPopupDetail* p = nullptr;
  Picking() {
    c = f.SetUp(Stage({{"H1101_5"}}, 1013));
    GameObject* o = GameObject::Create("UIManager");
    o->SetTag("GameUIManager");
    hud = o->AddComponent<CGameUIManager>();
    hud->SetScripted(false);
    c->SetUIManager(hud);
    f.engine.Frame();
    engine::Time::SetTimeScale(1.0f);
    p = hud->i_objRewardPopup;
  }
  void Open(std::vector<std::string> codes) { hud->OpenRewardPopup(codes); }
  DropTessarScript& Token(int i) { return *p->dropTessars.at(static_cast<std::size_t>(i)); }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) f.engine.Frame();
  }
  bool NextShown() { return p->i_objNext->activeSelf(); }
};

TEST(RewardPicking, CodesOpenInOrderUntilABombThenTheRestOpenASecondLater) {
  Picking k;
  k.Open({"C500", "G10", "X", "H201", "P7_2", "C30"});
  ASSERT_EQ(k.hud->OpenPanel(), "OpenRewardPopup");
  k.p->OnClickTessar(k.Token(4));
  EXPECT_EQ(k.Token(4).countLabel()->text().find("500") != std::string::npos, true);
  k.p->OnClickTessar(k.Token(0));
  k.p->OnClickTessar(k.Token(2));
  EXPECT_EQ(k.Token(2).face(), DropTessarScript::Face::BOMB);
  EXPECT_TRUE(k.p->m_isFail);
  // After the bomb a tap does nothing.
  const float wait = k.p->m_fWaitTime;
  k.p->OnClickTessar(k.Token(1));
  EXPECT_FALSE(k.Token(1).m_isOpen);
  EXPECT_FLOAT_EQ(k.p->m_fWaitTime, wait);
  EXPECT_EQ(k.c->m_listGetTessar, (std::vector<std::string>{"C500", "G10"}));
  k.Run(0.9);
  EXPECT_FALSE(k.NextShown());
  k.Run(0.3);
  EXPECT_TRUE(k.NextShown());
  EXPECT_EQ(k.Token(1).face(), DropTessarScript::Face::HERO);  // H201, revealed only
  EXPECT_EQ(k.c->m_listGetTessar.size(), 2u);
  EXPECT_TRUE(k.p->m_isCoin);
  EXPECT_TRUE(k.p->m_isGem);
}

// Each kind of code opens the face of its kind, tapped or revealed after a bomb.
TEST(RewardPicking, EachCodeOpensTheFaceOfItsKind) {
  using Face = DropTessarScript::Face;
  const struct {
    const char* code;
    Face face;
  } kCases[] = {{"H201", Face::HERO},   {"C500", Face::ITEM},   {"G10", Face::ITEM},    {"P7_2", Face::ITEM},
                {"J201_4", Face::ITEM}, {"W3_1", Face::WEAPON}, {"O101", Face::OPTION}, {"X", Face::BOMB}};
  for (const auto& c : kCases) {
    Picking k;
    k.Open({c.code, "C1", "C1", "C1", "C1", "C1"});
    k.p->OnClickTessar(k.Token(0));
    EXPECT_EQ(k.Token(0).face(), c.face) << c.code;
  }
}

// An opened item's count reads in its own band under the icon, inside the token, however long.
TEST(RewardPicking, AnItemCountStandsClearOfItsIcon) {
  for (const char* code : {"C5000", "G120", "P7_25", "J201_40"}) {
    Picking k;
    k.Open({code, "C1", "C1", "C1", "C1", "C1"});
    k.p->OnClickTessar(k.Token(0));
    k.Run(0.1);
    DropTessarScript& t = k.Token(0);
    const engine::render::Rect icon = t.itemIcon()->WorldRect();
    const engine::render::Rect count = t.countLabel()->TextRect();
    engine::Transform* slot = t.gameObject().transform().Find("tessar_slot");
    ASSERT_NE(slot, nullptr);
    const engine::render::Rect body = slot->gameObject().GetComponent<engine::ui::Sprite>()->WorldRect();
    EXPECT_GT(count.w, 0.0f) << code;
    EXPECT_LE(count.top(), icon.y - 2) << code << ": the count " << t.countLabel()->text() << " meets its icon";
    EXPECT_GE(count.y, body.y) << code << ": the count leaves the token";
  }
}

TEST(RewardPicking, TheFourthWinEndsThePickingAndAShortListReadsBombs) {
  Picking k;
  k.Open({"C1", "C2", "G3", "J201_4"});  // two codes short of the tokens
  for (int i = 0; i < 5; ++i) k.p->OnClickTessar(k.Token(i));
  EXPECT_EQ(k.p->m_nSuccessCount, 4);
  EXPECT_FALSE(k.Token(4).m_isOpen);  // the fifth tap was refused
  k.Run(1.2);
  EXPECT_TRUE(k.NextShown());
  EXPECT_EQ(k.Token(4).face(), DropTessarScript::Face::BOMB);
  EXPECT_EQ(k.Token(5).face(), DropTessarScript::Face::BOMB);
  EXPECT_EQ(k.c->m_listGetTessar.size(), 4u);
}

TEST(RewardPicking, ANewPickingReportsOnlyTheCurrenciesItWins) {
  Picking k;
  k.Open({"C500", "X", "X", "X", "X", "X"});
  k.p->OnClickTessar(k.Token(0));
  EXPECT_TRUE(k.p->m_isCoin);
  k.Open({"X", "X", "X", "X", "X", "X"});
  EXPECT_FALSE(k.p->m_isCoin);
  EXPECT_FALSE(k.p->m_isGem);
  EXPECT_EQ(k.p->m_nValue, 0);
  EXPECT_FALSE(k.p->m_isFail);
}

TEST(RewardPicking, NextClosesTheScreenAndRunsTheQuestStep) {
  Picking k;
  k.Open({"X", "C1", "C1", "C1", "C1", "C1"});
  k.p->OnClickTessar(k.Token(0));
  k.Run(1.2);
  ASSERT_TRUE(k.NextShown());
  k.p->OnClickNext();
  EXPECT_FALSE(k.p->gameObject().activeSelf());
  // The quest step goes on to the victory.
  EXPECT_EQ(k.hud->OpenPanel(), "OpenVictoryPopup");
  const std::size_t popups = k.hud->Popups().size();
  // Closed, a second Next does nothing.
  k.p->OnClickNext();
  EXPECT_EQ(k.hud->Popups().size(), popups);
}

TEST(RewardPicking, AutoRepeatPicksByItselfAndATapPushesItBack) {
  {
    Picking k;
    CGameManager::Instance().m_isStageAuto = true;
    k.Open({"C1", "G2", "H201", "C3", "C4", "C5"});
    k.Run(1.4);
    EXPECT_EQ(k.p->m_nSuccessCount, 0);
    k.Run(0.6);  // 1.5 s, then a pick every 0.1 s
    EXPECT_EQ(k.p->m_nSuccessCount, 4);
    EXPECT_TRUE(k.p->gameObject().activeSelf());
    k.Run(3.0);  // the reveal and a further 2 s, then Next
    EXPECT_FALSE(k.p->gameObject().activeSelf());
  }
  {
    Picking k;
    CGameManager::Instance().m_isStageAuto = true;
    k.Open({"C1", "G2", "H201", "C3", "C4", "C5"});
    k.Run(0.5);
    k.p->OnClickTessar(k.Token(3));
    EXPECT_EQ(k.p->m_nSuccessCount, 1);
    k.Run(2.0);
    EXPECT_EQ(k.p->m_nSuccessCount, 1);  // pushed back by 5 s
    k.Run(4.5);
    EXPECT_EQ(k.p->m_nSuccessCount, 4);
  }
}

TEST(RewardPicking, APlayerTapsTokensUntilABombThenTapsNextOnToTheVictory) {
  HudScene s(Stage({{"H1101_5"}}, 1013));
  testsupport::LogCapture log;
  engine::log::SetTraceEnabled(true);
  s.hud->OpenRewardPopup({"C500", "G10", "X", "H201", "P7_2", "C30"});
  engine::log::SetTraceEnabled(false);
  EXPECT_TRUE(log.Has("reward popup with 6 tokens"));
  GameRewardPopupDetail* p = s.hud->i_objRewardPopup;
  auto token = [p](int i) -> DropTessarScript& { return *p->dropTessars.at(static_cast<std::size_t>(i)); };
  s.Frames(1);
  ASSERT_TRUE(s.Tap(token(4).gameObject()));
  EXPECT_TRUE(token(4).m_isOpen);
  ASSERT_TRUE(s.Tap(token(0).gameObject()));
  EXPECT_EQ(p->m_nSuccessCount, 2);
  // The back key under the popup neither closes nor pauses: the popup answers through Next.
  s.BackKey();
  EXPECT_TRUE(p->gameObject().activeSelf());
  EXPECT_FALSE(s.hud->IsPauseShown());
  ASSERT_TRUE(s.Tap(token(2).gameObject()));
  EXPECT_EQ(token(2).face(), DropTessarScript::Face::BOMB);
  ASSERT_TRUE(s.Tap(token(1).gameObject()));
  EXPECT_FALSE(token(1).m_isOpen);  // after the bomb
  EXPECT_FALSE(engine::ui::FindOnScreen("NEXT").has_value());
  s.Run(1.2);
  for (int i = 0; i < GameRewardPopupDetail::kTokens; ++i) EXPECT_TRUE(token(i).m_isOpen) << i;
  EXPECT_EQ(s.c->m_listGetTessar, (std::vector<std::string>{"C500", "G10"}));
  ASSERT_TRUE(s.Tap("NEXT"));
  EXPECT_FALSE(p->gameObject().activeSelf());
  EXPECT_EQ(s.hud->OpenPanel(), "OpenVictoryPopup");
}

TEST(RewardPicking, AnEmptyListShowsNoTokensAndNextAtOnce) {
  HudScene s(Stage({{"H1101_5"}}, 1013));
  testsupport::LogCapture log;
  engine::log::SetTraceEnabled(true);
  s.hud->OpenRewardPopup({});
  engine::log::SetTraceEnabled(false);
  EXPECT_TRUE(log.Has("reward popup with 0 tokens"));
  s.Frames(1);
  for (DropTessarScript* t : s.hud->i_objRewardPopup->dropTessars)
    EXPECT_FALSE(engine::ui::FindOnScreen(t->gameObject()).has_value());
  ASSERT_TRUE(s.Tap("NEXT"));
  EXPECT_EQ(s.hud->OpenPanel(), "OpenVictoryPopup");
}

}  // namespace
