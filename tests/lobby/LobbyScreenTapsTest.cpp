// The options screen and the player header through a finger's taps: every shown control takes
// its tap, each switch flips where it is tapped, the back button closes the options, and the
// header's purses and portrait open what they name.
#include <gtest/gtest.h>

#include "LobbyFixture.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/Toggle.h"
#include "gameui/TapReach.h"
#include "lobby/LobbyHooks.h"
#include "lobby/OptionPanel.h"
#include "lobby/neighbours/RecordingNeighbours.h"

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

}  // namespace
}  // namespace lobbytest
