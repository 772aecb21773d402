// The options screen: the switches of a fresh install, the push switches and the command they
// send (against the sandbox), the account icon, the policy pages and the world change.
#include <mutex>
#include <nlohmann/json.hpp>

#include "LobbyFixture.h"
#include "State.h"
#include "WorldCommands.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/render/Art.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "lobby/OptionPanel.h"
#include "net/MemberHandler.h"

using engine::GameObject;
using engine::StoredSettings;

namespace lobbytest {
namespace {

// Drives the options panel of a real lobby through its toggles and click methods, then reads back
// the labels, stored settings, user record or popup that result. The cases work on shared state
// (stored settings, user record, localisation table), so what the panel has to show is written
// before Open() enters the lobby and hands the settled panel out. PushSwitches runs against the
// sandbox server instead: its handler writes down what a switch sends, and the case waits for that
// record to grow.
class OptionsTest : public LobbyTest {
 protected:
  OptionsTest() : LobbyTest(false) {}
  OptionPanel& Open() {
    CLobbyUIManager& m = Enter();
    m.ShowPanel(LobbyMenu::OPTION);
    Settle();
    return *m.Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>();
  }
};

TEST_F(OptionsTest, AFreshInstallShowsEverySwitchOnButTheScreenSwitch) {
  StoredSettings::Current().SetInt("SCREEN_SAVE", 1);  // what start-up stores on a fresh install
  // The push switches take their state from the user record and not from the stored settings, so
  // the flags are set here, before the panel opens.
  CUserData::Instance().userInfoData.isEventNoti = true;
  CUserData::Instance().userInfoData.isGuildNoti = true;
  CUserData::Instance().userInfoData.isPVPNoti = true;
  CUserData::Instance().userInfoData.isFriendNoti = true;
  OptionPanel& o = Open();
  // Runs over the switch numbers up to kSwitches, so a switch added to the enum is checked too and
  // must start on.
  for (int s = 0; s < OptionPanel::kSwitches; ++s) {
    const bool screen = s == OptionPanel::Screen;
    EXPECT_EQ(o.toggle(static_cast<OptionPanel::Switch>(s))->value(), !screen) << s;
    EXPECT_EQ(o.toggleLabel(static_cast<OptionPanel::Switch>(s))->text(), screen ? "BASIC_OFF" : "BASIC_ON") << s;
  }
}

TEST_F(OptionsTest, TheVideoMessageSwitchStoresItsKeyWhileOffAndDeletesItWhenOn) {
  OptionPanel& o = Open();
  o.toggle(OptionPanel::Ad)->SetValue(false);
  // The fallback 0 differs from the expected 1, so the value must come from the store. The BGM
  // switch below differs: it keeps its key and writes 0 when on, which is read with the fallback
  // 1.
  EXPECT_EQ(StoredSettings::Current().GetInt("ZEDIZUZ_AD_DENY", 0), 1);
  EXPECT_EQ(o.toggleLabel(OptionPanel::Ad)->text(), "BASIC_OFF");
  o.toggle(OptionPanel::Ad)->SetValue(true);
  EXPECT_FALSE(StoredSettings::Current().HasKey("ZEDIZUZ_AD_DENY"));
  o.toggle(OptionPanel::BGM)->SetValue(false);
  EXPECT_EQ(StoredSettings::Current().GetInt("MUTE_BGM", 0), 1);
  o.toggle(OptionPanel::BGM)->SetValue(true);
  EXPECT_EQ(StoredSettings::Current().GetInt("MUTE_BGM", 1), 0);
}

// A switch that is on shows its "ON" on a lit green plate: no icon (a check mark) is drawn under
// the word, which read through it; a tap through the driver turns it off and on again.
TEST_F(OptionsTest, TheSwitchesWordsHaveNoIconUnderThem) {
  // Drops the loaded art at the end of the case, also when an ASSERT leaves it early, so the art
  // does not stay for the cases that follow.
  struct ArtTable {
    ~ArtTable() { engine::render::Art::Reset(); }
  } art;
  ASSERT_TRUE(engine::render::Art::LoadDefault());
  OptionPanel& o = Open();
  engine::ui::Toggle* bgm = o.toggle(OptionPanel::BGM);
  ASSERT_TRUE(bgm->value());
  const auto under = [&](OptionPanel::Switch s) {
    engine::ui::Label* state = o.toggleLabel(s);
    const engine::render::Rect text = state->TextRect();
    std::vector<std::string> icons;
    int plates = 0;
    for (engine::ui::Sprite* p :
         state->transform().parent()->gameObject().GetComponentsInChildren<engine::ui::Sprite>(false)) {
      const engine::render::Rect r = p->WorldRect().Intersect(text);
      // An overlap of less than one unit either way is a touching edge: 0.5 by 20 is skipped, 3 by
      // 20 counts.
      if (r.w < 1.0f || r.h < 1.0f) continue;
      ++plates;
      if (!engine::render::Art::IsFrame(p->spriteName())) icons.push_back(p->spriteName());
    }
    // With no sprite under the word the icon list would be empty as well, and the comparison would
    // prove nothing.
    EXPECT_GT(plates, 0) << s;
    return icons;
  };
  for (int s = 0; s < OptionPanel::kSwitches; ++s)
    EXPECT_EQ(under(static_cast<OptionPanel::Switch>(s)), std::vector<std::string>{}) << s;
  ASSERT_TRUE(client_.Tap(bgm->gameObject()));
  EXPECT_FALSE(bgm->value());
  EXPECT_EQ(under(OptionPanel::BGM), std::vector<std::string>{});
  ASSERT_TRUE(client_.Tap(bgm->gameObject()));
  EXPECT_TRUE(bgm->value());
  EXPECT_EQ(under(OptionPanel::BGM), std::vector<std::string>{});
}

struct IconCase {
  int loginType;
  bool shown;
  std::string icon;
  std::string label;
};

class AccountIcon : public OptionsTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(AccountIcon, FollowsTheStoredLoginKind) {
  StoredSettings::Current().SetInt(MemberHandler::kLoginTypeKey, GetParam().loginType);
  OptionPanel& o = Open();
  EXPECT_EQ(o.accountIcon()->gameObject().activeSelf(), GetParam().shown);
  // The rows without an icon leave its name empty, so the name is compared just where the icon
  // shows.
  if (GetParam().shown) {
    EXPECT_EQ(o.accountIcon()->spriteName(), GetParam().icon);
  }
  EXPECT_EQ(o.logoutLabel()->text(), GetParam().label);
}

// Kinds 7 and 4 both hide the icon, but only kind 4 turns the button's word into REGIST_MEMBER.
INSTANTIATE_TEST_SUITE_P(Options, AccountIcon,
                         ::testing::Values(IconCase{5, true, "login_icon_apple", "LOGOUT"},
                                           IconCase{1, true, "login_icon_playgame", "LOGOUT"},
                                           IconCase{7, false, "", "LOGOUT"}, IconCase{4, false, "", "REGIST_MEMBER"}));

TEST_F(OptionsTest, APolicyAddressThatIsNotHttpsIsNotOpened) {
  // The policy address comes from the localisation table, so the case loads a table of its own
  // with a plain http address.
  engine::ui::Localization::LoadCsv("EN_US", "KEY,EN_US\nPOLICY_URL_1,http://policy.example/terms\n");
  engine::ui::Localization::SetLocale("EN_US");
  OptionPanel& o = Open();
  o.OnClickPolicy1();
  ASSERT_TRUE(ToastUI::IsVisible());
  EXPECT_EQ(ToastUI::Instance().descLabel()->text(), engine::ui::Localization::Get("ERROR_NOT_READY"));
}

TEST_F(OptionsTest, TheWorldChangeAsksFirstAndItsOkLogsOutToTheSplash) {
  OptionPanel& o = Open();
  o.OnClickServerChange();
  ASSERT_TRUE(PopupUI::IsVisible());
  EXPECT_EQ(PopupUI::Instance().descLabel()->text(), "CONFIRM_SERVER_CHANGE");
  PopupUI::Instance().OnPressOk();
  // The way to the splash takes many frames, so the case polls for its object, for 900 frames at
  // most.
  ASSERT_TRUE(client_.FramesUntil([] { return GameObject::Find("splash") != nullptr; }, 900));
}

TEST_F(OptionsTest, TheBackButtonGoesBackOneStep) {
  OptionPanel& o = Open();
  o.OnClickBack();
  Settle();
  EXPECT_EQ(CLobbyUIManager::Find()->CurrentManu(), LobbyMenu::MAIN);
}

// Against the sandbox: the command the push switches send.
class PushSwitches : public LobbyTest {
 protected:
  PushSwitches() : LobbyTest(true) {
    world_->server().AddCommand("profile.set.push.php", [this](sandbox::CommandContext& c) {
      std::lock_guard<std::mutex> lock(mutex_);
      std::string text;
      // Keeps the parameters ending in "_push" in the order they arrive; others in the query do
      // not disturb the comparison.
      for (const auto& [k, v] : c.query.pairs())
        if (k.ends_with("_push")) text += k + "=" + v + ";";
      sent_.push_back(text);
      return nlohmann::json{{"result", 1}};
    });
  }
  std::size_t Sent() {
    std::lock_guard<std::mutex> lock(mutex_);
    return sent_.size();
  }
  std::mutex mutex_;
  std::vector<std::string> sent_;
};

TEST_F(PushSwitches, PvpOffSendsFalseForItAndTheSameValueAgainSendsNothing) {
  UserInfo& u = CUserData::Instance().userInfoData;
  u.isPVPNoti = true;
  u.isGuildNoti = true;
  CLobbyUIManager& m = Enter();
  m.ShowPanel(LobbyMenu::OPTION);
  // The menu can already read OPTION while the panels are still switching, so both conditions are
  // awaited before the toggle is touched.
  ASSERT_TRUE(RunUntil([&] { return m.CurrentManu() == LobbyMenu::OPTION && !m.IsPanelSwitch(); }));
  OptionPanel& o = *m.Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>();
  o.toggle(OptionPanel::PVP)->SetValue(false);
  EXPECT_FALSE(u.isPVPNoti);
  ASSERT_TRUE(RunUntil([&] { return Sent() == 1; }));
  // One changed switch sends the state of all four. Event and friend were not set by this case and
  // go out as False.
  EXPECT_EQ(sent_[0], "guild_push=True;event_push=False;pvp_push=False;friend_push=False;");
  o.OnClickPVPToggle();  // the toggle already says what the model holds
  o.OnClickGuildQuestToggle();
  // Running into the limit of 0.5 is the expected end here: it gives a wrongly sent second command
  // time to arrive before the count is checked.
  world_->RunUntil(
      client_.engine(), [&] { return Sent() > 1; }, 0.5);
  EXPECT_EQ(Sent(), 1u);
}

}  // namespace
}  // namespace lobbytest
