// The in-battle popup host: it opens one panel at a time over the battle with the screens
// below taking no input, refuses a second opening while open (keeping the first answer), hands
// each panel its message, answers by name after closing, and leaves the PvP result shown.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/hud/InGamePopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "support/battle/ControllerFakes.h"

namespace {

using engine::GameObject;

// Records each message it gets, with its argument as text.
struct Recorder : engine::Component {
  ENGINE_COMPONENT(Recorder, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Recorder>& b) {
    b.Method("ShowGameover", &Recorder::Gameover);
    b.Method("ShowVictory", &Recorder::Victory);
    b.Method("SetDrops", &Recorder::Drops);
    b.Method("ShowResult", &Recorder::Result);
    b.Method("Ok", &Recorder::Ok);
    b.Method("Cancel", &Recorder::Cancel);
  }
  void Gameover() { calls.push_back("ShowGameover"); }
  void Victory() { calls.push_back("ShowVictory"); }
  void Drops(const engine::Value& v) { calls.push_back("SetDrops " + v.AsJson().dump()); }
  void Result(const engine::Value& v) { calls.push_back("ShowResult " + v.AsJson().dump()); }
  void Ok(const engine::Value& v) { calls.push_back("Ok " + std::to_string(v.AsInt())); }
  void Cancel(const engine::Value& v) { calls.push_back("Cancel " + std::to_string(v.AsInt())); }
  std::vector<std::string> calls;
};

struct Host {
  controller_test::ControllerFixture f;
  engine::ui::UICamera* below = nullptr;
  InGamePopupUI* host = nullptr;
  Recorder* receiver = nullptr;
  Host() {
    below = layerui::MakeCamera(GameObject::Create("BattleUI"), 1.0f);
    host = &InGamePopupUI::Instance();
    receiver = GameObject::Create("Receiver")->AddComponent<Recorder>();
  }
  Recorder& On(GameObject* panel) { return *panel->AddComponent<Recorder>(); }
};

TEST(InGamePopupHost, OnePanelAtATimeOverTheBattleAnsweringAfterItCloses) {
  Host h;
  EXPECT_FALSE(InGamePopupUI::IsVisible());
  Recorder& gameover = h.On(h.host->i_objGameoverPopup);
  Recorder& victory = h.On(h.host->i_objVictoryPopup);
  h.host->ShowGameoverPopup(&h.receiver->gameObject(), "Ok", "Cancel", 7);
  ASSERT_TRUE(InGamePopupUI::IsVisible());
  EXPECT_TRUE(InGamePopupUI::IsCollisionEnabled());
  EXPECT_FALSE(ModalLayerRules::IsCollisionEnabled(h.below));
  EXPECT_TRUE(h.host->i_objGameoverPopup->activeSelf());
  EXPECT_EQ(gameover.calls, std::vector<std::string>{"ShowGameover"});
  // A second opening while open is refused and keeps the first answer.
  h.host->ShowVictoryPopup(&h.receiver->gameObject(), "Other", "", 1);
  EXPECT_FALSE(h.host->i_objVictoryPopup->activeSelf());
  EXPECT_TRUE(victory.calls.empty());
  EXPECT_EQ(h.host->okFunction(), "Ok");
  h.host->OnPressCancel();
  EXPECT_FALSE(InGamePopupUI::IsVisible());
  EXPECT_TRUE(ModalLayerRules::IsCollisionEnabled(h.below));
  EXPECT_EQ(h.receiver->calls, std::vector<std::string>{"Cancel 7"});
  // Open again: the other panels are closed, the answer is the new one.
  h.host->ShowVictoryPopup(&h.receiver->gameObject(), "Ok", "", 3);
  EXPECT_TRUE(h.host->i_objVictoryPopup->activeSelf());
  EXPECT_FALSE(h.host->i_objGameoverPopup->activeSelf());
  h.host->OnPressOk();
  EXPECT_EQ(h.receiver->calls.back(), "Ok 3");
  // A receiver gone before the answer is no call.
  h.host->ShowVictoryPopup(&h.receiver->gameObject(), "Ok", "", 4);
  GameObject::Destroy(&h.receiver->gameObject());
  h.f.engine.Frame();
  h.host->OnPressOk();
  EXPECT_FALSE(InGamePopupUI::IsVisible());
}

TEST(InGamePopupHost, PanelsGetTheirDataAndThePvpResultStaysShown) {
  Host h;
  Recorder& reward = h.On(h.host->i_objGameRewardPopup);
  Recorder& pvp = h.On(h.host->i_objPVPResult);
  Recorder& infinity = h.On(h.host->i_objInfinityResult);
  h.host->ShowGameRewardPopup({"C500", "G10"}, nullptr, "");
  EXPECT_EQ(reward.calls, std::vector<std::string>{R"(SetDrops ["C500","G10"])"});
  h.host->Hide();
  h.host->ShowPVPResultPopup(120, 3, 15, 900, 2);
  EXPECT_EQ(pvp.calls, std::vector<std::string>{"ShowResult [120,3,15,900,2]"});
  EXPECT_EQ(h.host->receiver(), nullptr);
  h.host->Hide();
  h.host->ShowInfinityResultPopup(40, 12, 3300, 250);
  EXPECT_EQ(infinity.calls, std::vector<std::string>{"ShowResult [40,12,3300,250]"});
  EXPECT_TRUE(h.host->i_objPVPResult->activeSelf());
  EXPECT_FALSE(h.host->i_objGameRewardPopup->activeSelf());
}

}  // namespace
