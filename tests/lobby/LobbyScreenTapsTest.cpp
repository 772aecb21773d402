// The options screen, the player header and the event widget through a finger's taps: every
// shown control takes its tap, each switch flips where it is tapped, the back button closes the
// options, the header's purses and portrait open what they name, and the event widget's tap
// says what it did.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Toggle.h"
#include "gameui/TapReach.h"
#include "lobby/EventWidgets.h"
#include "lobby/LobbyHooks.h"
#include "lobby/OptionPanel.h"
#include "lobby/neighbours/RecordingNeighbours.h"
#include "support/LogCapture.h"

namespace lobbytest {
namespace {

class LobbyScreenTaps : public LobbyTest {
 protected:
  LobbyScreenTaps() : LobbyTest(false) {}
  OptionPanel& OpenOptions() {
    CLobbyUIManager& m = Enter();
    m.ShowPanel(LobbyMenu::OPTION);
    Settle();
    client_.Frames(30);
    return *m.Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>();
  }
  bool Tap(const engine::GameObject& o) {
    const bool found = client_.Tap(o);
    client_.Frames(10);
    return found;
  }
  static void Reached(const engine::GameObject& root) {
    for (const std::string& line : taptest::UnreachedReceivers(root)) ADD_FAILURE() << line;
  }
  lobby::RecordingNeighbours& Recorder() { return *LobbyHooks::Current().neighbours.standIn; }
};

TEST_F(LobbyScreenTaps, EachOptionSwitchFlipsWhereItIsTappedAndBackCloses) {
  OptionPanel& o = OpenOptions();
  Reached(o.gameObject());
  for (int s = 0; s < OptionPanel::kSwitches; ++s) {
    engine::ui::Toggle* t = o.toggle(static_cast<OptionPanel::Switch>(s));
    SCOPED_TRACE(taptest::PathOf(t->gameObject()));
    const bool before = t->value();
    ASSERT_TRUE(Tap(t->gameObject()));
    EXPECT_EQ(t->value(), !before);
    EXPECT_EQ(o.toggleLabel(static_cast<OptionPanel::Switch>(s))->text(), before ? "BASIC_OFF" : "BASIC_ON");
    ASSERT_TRUE(Tap(t->gameObject()));
    EXPECT_EQ(t->value(), before);
  }
  ASSERT_TRUE(client_.Tap("Back"));
  Settle();
  EXPECT_FALSE(o.gameObject().activeInHierarchy());
}

TEST_F(LobbyScreenTaps, TheHeadersPursesAndPortraitOpenWhatTheyName) {
  Enter();
  Settle();
  client_.Frames(30);
  PlayerStatPanel& h = Header();
  Reached(h.gameObject());
  const struct {
    const char* control;
    const char* call;
  } cases[] = {
      {"Coins", "CoinShopUI.Show SetPlayerStat"},
      {"Gems", "GemShopUI.ShowGemPack"},
      {"Stamina", "ShopUI.ShowStaminaShop SetPlayerStat"},
      {"VIP", "GemShopUI.ShowVIPInfo"},
      {"Portrait", "LeaderHeroPopupUI.Show"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    engine::GameObject* control = nullptr;
    std::vector<engine::GameObject*> todo{&h.gameObject()};
    while (!todo.empty() && !control) {
      engine::GameObject* g = todo.back();
      todo.pop_back();
      if (g->name() == c.control) control = g;
      for (engine::GameObject* child : g->transform().children()) todo.push_back(child);
    }
    ASSERT_NE(control, nullptr);
    Recorder().calls.clear();
    ASSERT_TRUE(Tap(*control));
    EXPECT_TRUE(Recorder().Called(c.call)) << ::testing::PrintToString(Recorder().calls);
  }
}

// The options' community and privacy buttons open their pages in the web view: a panel with
// the page's title and address (its query left out), which the player closes with its button.
TEST_F(LobbyScreenTaps, CommunityAndPrivacyOpenTheirPagesInTheWebView) {
  engine::ui::Localization::LoadCsv("EN_US",
                                    "KEY,EN_US\nNOTICE_URL,https://community.example/notices\n"
                                    "NOTICE_TITLE,Notices\nOPTION_POLICY_2,Privacy\n"
                                    "POLICY_URL_2,https://policy.example/privacy?lang=en\n");
  engine::ui::Localization::SetLocale("EN_US");
  OptionPanel& o = OpenOptions();
  const struct {
    const char* button;
    const char* title;
    const char* address;
  } cases[] = {{"Community", "Notices", "https://community.example/notices"},
               {"Policy2", "Privacy", "https://policy.example/privacy"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(client_.Tap(c.button, 10));
    ASSERT_TRUE(PopupUI::IsVisible());
    EXPECT_EQ(PopupUI::Instance().titleLabel()->text(), c.title);
    EXPECT_EQ(PopupUI::Instance().descLabel()->text(), c.address);
    ASSERT_TRUE(client_.Tap("Ok", 10));
    EXPECT_FALSE(PopupUI::IsVisible());
    EXPECT_TRUE(o.gameObject().activeInHierarchy());
  }
}

TEST_F(LobbyScreenTaps, TheEventWidgetTakesItsTapAndSaysWhyItOpensNothing) {
  Enter();
  Settle();
  testsupport::LogCapture log;
  EventInfo e;
  e.nSDate = 2000010100;
  e.nEDate = 2099123123;
  e.nDays = 7;
  e.nEventType = GameEventType::OPTION_GACHA_EVENT;
  e.strValue2 = "3";
  CUserData::Instance().userInfoData.eventList = {e};
  // A widget as a screen places it: an icon with its label, over everything else.
  engine::GameObject* layer = engine::GameObject::Create("EventLayer");
  engine::ui::UICamera* cam = layerui::MakeCamera(layer, 60.0f);
  engine::ui::Sprite* icon = layerui::MakeSprite("EventWidget", &cam->gameObject(), {0, 0, 0}, 160, 80,
                                                 "option_gacha_event_3", engine::Color{1, 1, 1, 1}, 5);
  auto* widget = icon->gameObject().AddComponent<EventUIInfo>();
  widget->i_eventType = GameEventType::OPTION_GACHA_EVENT;
  widget->i_spriteEvent = icon;
  widget->i_labelEvent = layerui::MakeLabel("Label", &icon->gameObject(), {0, -30, 0}, 160, 24, 18, 6);
  icon->gameObject().SetActive(false);  // shown once set up, as the scene enables it
  icon->gameObject().SetActive(true);
  client_.Frames(5);
  Reached(*layer);
  ASSERT_TRUE(Tap(icon->gameObject()));
  // The sample assets hold no information picture: nothing opens, and the log says why.
  EXPECT_FALSE(PopupUI::IsVisible());
  EXPECT_TRUE(log.Has("no picture 'option_gacha_event_info_3'"));
  // With no such event running, the tap says so too.
  CUserData::Instance().userInfoData.eventList.clear();
  ASSERT_TRUE(Tap(icon->gameObject()));
  EXPECT_TRUE(log.Has("no OPTION_GACHA_EVENT event running"));
}

}  // namespace
}  // namespace lobbytest
