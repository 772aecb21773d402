// A box of heroes opened from the lobby, with the gacha library installed: TEAM's opened box
// (its item page, then its heroes) and the lobby manager's reward show both reach the real
// result popup through its lobby adapter, which shows those heroes, runs its box and page by
// taps, and closes with the game at speed 1 and the lobby's cameras taking input again.
#include <map>

#include "engine/time/Time.h"
#include "engine/ui/UICamera.h"
#include "gacha/GachaSetup.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/GachaResultDetail.h"
#include "gacha/results/ItemBoxResultDetail.h"
#include "teams/TeamFixture.h"

namespace {

class PopupFromTeamBox : public teamtest::TeamTest {
 protected:
  PopupFromTeamBox() : TeamTest(false, [] { gacha::InstallGacha(); }) {}

  static gacha::GachaPopupUI& Popup() { return gacha::GachaPopupUI::Instance(); }
  // The event mask of every active camera but the popup's own.
  static std::map<const engine::ui::UICamera*, std::uint32_t> Masks() {
    std::map<const engine::ui::UICamera*, std::uint32_t> out;
    for (engine::ui::UICamera* cam : engine::ui::UICamera::All(false))
      if (!gacha::GachaPopupUI::HasInstance() || !cam->gameObject().transform().IsChildOf(Popup().transform()))
        out[cam] = cam->eventMask();
    return out;
  }
  static std::vector<int> ShownHeroIds() {
    std::vector<int> ids;
    for (const HeroInfo& h : Popup().heroInfos()) ids.push_back(h.nHeroId);
    return ids;
  }
};

TEST_F(PopupFromTeamBox, AnOpenedBoxShowsItsHeroesInTheResultPopupThatClosesCleanly) {
  Hero(1);
  Hero(2);
  Hero(3);
  LeadAll(1);
  const struct {
    const char* from;
    std::function<void(TeamPanel&)> open;
  } cases[] = {
      // TEAM opens the box: its item page first, whose OK hands the box's heroes on.
      {"TEAM",
       [this](TeamPanel& p) {
         p.SuccessOpenItem(R"({"result":1,"box_item":{"REWARD_KEY":"GACHA_1","REWARD_VALUE":1},)"
                           R"("gacha_list":[2,999,3]})");
         ASSERT_TRUE(Popup().itemBoxPage().gameObject().activeInHierarchy());
         EXPECT_EQ(Popup().itemBoxPage().item(), "GACHA_1");
         Seconds(1.8);  // the close button comes at 1.7 s
         ASSERT_TRUE(client_.Tap("Close"));
       }},
      {"the lobby's reward show",
       [](TeamPanel&) {
         CLobbyUIManager::Find()->ShowGachaResult({2, 999, 3});
       }},
  };
  TeamPanel& p = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.from);
    const auto before = Masks();
    ASSERT_FALSE(before.empty());
    auto& recorded = LobbyHooks::Current().neighbours.standIn->calls;
    recorded.clear();
    c.open(p);
    // The real popup shows the two owned heroes (999 is not owned) on its box stage.
    ASSERT_TRUE(gacha::GachaPopupUI::IsVisible());
    EXPECT_EQ(ShownHeroIds(), (std::vector<int>{1002, 1003}));
    EXPECT_TRUE(Popup().machine().activeSelf());
    // Nothing of it went to the recording stand-in.
    for (const std::string& call : recorded) EXPECT_EQ(call.rfind("GachaPopupUI.", 0), std::string::npos) << call;
    for (const auto& [cam, mask] : Masks()) EXPECT_EQ(cam->eventMask(), 0u) << cam->gameObject().name();
    // The box opens by taps, the page reveals both heroes, and its exit closes the popup.
    for (int i = 0; i < 10 && Popup().touchCount() > 0; ++i) ASSERT_TRUE(client_.Tap("Box"));
    ASSERT_EQ(Popup().touchCount(), 0);
    ASSERT_TRUE(Until(
        [] { return Popup().resultPage().gameObject().activeInHierarchy() && Popup().resultPage().isEnd(); }, 20.0));
    EXPECT_TRUE(Popup().resultPage().cells()[1]->gameObject().activeSelf());
    EXPECT_FALSE(Popup().resultPage().cells()[2]->gameObject().activeSelf());
    EXPECT_TRUE(Popup().resultPage().i_objExit->activeInHierarchy());
    Seconds(0.3);  // the exit fades in
    ASSERT_TRUE(client_.Tap("Exit"));
    EXPECT_FALSE(gacha::GachaPopupUI::IsVisible());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(Masks(), before);
  }
}

}  // namespace
