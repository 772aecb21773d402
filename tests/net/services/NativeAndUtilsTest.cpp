// The user code, the clipboard, the device locale, push tags, achievements and the small
// wrappers (haptics, the guild notice, the games-service sign-in).
#include <cctype>
#include <map>
#include <optional>
#include <set>

#include "ServicesFixture.h"
#include "data/player/UserDataServices.h"
#include "data/rules/CUtils.h"
#include "engine/application/Clipboard.h"
#include "net/NetHooks.h"
#include "net/services/CBillingManager.h"
#include "net/services/CGooglePlayServiceManager.h"
#include "net/services/HapticHandler.h"
#include "net/services/ServiceHooks.h"

using namespace servicetest;

namespace {

// Reads a user code back with the digit letters the encoder itself writes.
std::optional<std::int64_t> Decode(const std::string& code) {
  // The reverse table is built by encoding each single digit and taking the last letter, so it
  // follows the encoder without a copy of its letters. Two digits sharing a letter would overwrite
  // each other here, which is why the test below also counts distinct letters.
  std::map<char, int> digit;
  for (int d = 0; d <= 9; ++d) digit[CUtils::EncodingUserId(d).back()] = d;
  // With position 0, rfind matches only at the start. A bare "ZL" has no digits and gives no id,
  // rather than 0.
  if (code.rfind("ZL", 0) != 0 || code.size() < 3) return std::nullopt;
  std::int64_t id = 0;
  for (std::size_t i = 2; i < code.size(); ++i) {
    const auto it = digit.find(code[i]);
    if (it == digit.end()) return std::nullopt;
    // The digits are read from the left: for id 10 the value goes 0, 1, then 1 * 10 + 0 = 10. The
    // largest id used below is the 64-bit maximum, which still fits; one more digit would
    // overflow.
    id = id * 10 + it->second;
  }
  return id;
}

TEST(UserCodeTest, OneDistinctLetterPerDigitAndTheCodeReadsBack) {
  std::set<char> letters;
  for (int d = 0; d <= 9; ++d) {
    const std::string code = CUtils::EncodingUserId(d);
    // Guards the accesses to code[2] below.
    ASSERT_EQ(code.size(), 3u);
    EXPECT_EQ(code.substr(0, 2), "ZL");
    // The cast is needed because isupper is undefined for negative values, which a plain char can
    // hold.
    EXPECT_TRUE(std::isupper(static_cast<unsigned char>(code[2]))) << code;
    letters.insert(code[2]);
  }
  EXPECT_EQ(letters.size(), 10u) << "the table must be reversible";
  // The ids cover a single digit, a trailing zero, inner zeros, a ten-digit number that uses every
  // digit once and exceeds 32 bits, and the 64-bit maximum. No digit may be dropped or padded:
  // 1001 must give a code of 2 + 4 = 6 characters.
  for (const std::int64_t id : {std::int64_t{1}, std::int64_t{10}, std::int64_t{1001}, std::int64_t{9876543210},
                                std::int64_t{9223372036854775807}}) {
    const std::string code = CUtils::EncodingUserId(id);
    EXPECT_EQ(code.size(), 2 + std::to_string(id).size());
    EXPECT_EQ(Decode(code), id) << code;
  }
}

TEST(ClipboardTest, KeptHeadlessAndHandedToTheWindowsClipboard) {
  engine::Clipboard::Clear();
  // The first half is about the text kept without a system writer, so it must not start with one
  // installed.
  ASSERT_FALSE(engine::Clipboard::HasSystemWriter());
  CUtils::ExportString(CUtils::EncodingUserId(1001));
  EXPECT_EQ(engine::Clipboard::LastText(), CUtils::EncodingUserId(1001));

  std::vector<std::string> desktop;
  // The writer holds a reference to the local list, so it has to be replaced before the test ends.
  engine::Clipboard::SetSystemWriter([&](const std::string& t) {
    desktop.push_back(t);
    return true;
  });
  EXPECT_TRUE(engine::Clipboard::SetText("ZLQ"));
  engine::Clipboard::SetSystemWriter([](const std::string&) { return false; });
  // SetText passes on the writer's answer, yet a refused write still updates the kept text:
  // LastText is "ZLH" below, while the desktop list holds only "ZLQ".
  EXPECT_FALSE(engine::Clipboard::SetText("ZLH"));
  engine::Clipboard::SetSystemWriter(nullptr);
  EXPECT_EQ(desktop, std::vector<std::string>{"ZLQ"});
  EXPECT_EQ(engine::Clipboard::LastText(), "ZLH");
}

class NativeTest : public ServicesTest {};

TEST_F(NativeTest, TheLocaleIsReadOncePerProcess) {
  CNativeManager& native = CNativeManager::Instance();
  EXPECT_EQ(native.m_strLanguage, "KO_KR") << "until the device has answered";
  native.Init();
  // The second Init must not ask the device again; the single recorded call below proves it.
  native.Init();
  EXPECT_EQ(native.m_strLanguage, CUtils::GetDeviceLocale());
  EXPECT_EQ(Calls("native").size(), 1u);
  EXPECT_TRUE(native.IsInit());
}

TEST_F(NativeTest, PushTagsWaitForTheStartAndCarryTheSwitches) {
  // The account is filled in before the start, because starting push sends its tags from these
  // fields.
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = 1234567;
  u.nGuildId = 88;
  u.isEventNoti = true;
  u.isPVPNoti = false;
  u.isGuildNoti = true;
  UserDataServices hooks;
  InstallServiceHooks(hooks);
  hooks.setPushTag("server", "3");  // not started: nothing
  EXPECT_FALSE(hooks.isPushStarted());
  hooks.startPush();
  hooks.setPushTag("server", "3");
  // The server tag was set twice but appears once, since the call before the start is dropped and
  // not queued. Switches travel as numbers: the event switch is on and gives 1, the PVP switch is
  // off and gives 0.
  EXPECT_EQ(Calls("push"), (std::vector<std::string>{"Start(com.tavrik.ZLV)", "SetTag(uid, 1234567)",
                                                     "SetTag(guild, 88)", "SetTag(p_group, 7)", "SetTag(e_push, 1)",
                                                     "SetTag(p_push, 0)", "SetTag(g_push, 1)", "SetTag(server, 3)"}));
}

TEST_F(NativeTest, PlayerModelHooksReachTheWrappers) {
  UserDataServices hooks;
  InstallServiceHooks(hooks);
  hooks.addLocalNotification("TRAINING_ROOM_4", 300, "EXP");
  // The hook takes the kind as text. A name that matches no kind adds nothing, so one reminder is
  // pending after two calls.
  hooks.addLocalNotification("NO_SUCH_KIND", 300, "EXP");
  ASSERT_NE(CNotification::Instance().Find(NotificationType::TRAINING_ROOM_4), nullptr);
  EXPECT_EQ(CNotification::Instance().pending().size(), 1u);
  hooks.delLocalNotification("TRAINING_ROOM_4");
  EXPECT_TRUE(CNotification::Instance().pending().empty());
  // A false flag removes the tag instead of setting it.
  hooks.setOfferwallTag("P_DAILY", false);
  hooks.sendAttributionEvent("LEVEL_UP", "");
  EXPECT_EQ(Calls("offerwall"), std::vector<std::string>{"RemoveUserTag(P_DAILY)"});
  EXPECT_EQ(Calls("analytics").size(), 1u);
}

TEST_F(NativeTest, AnAchievementUnlocksTheEarlierStepsOfItsSeries) {
  // Unlocking 1203 reports 1201 and 1202 before it, in rising order. 500 has no earlier steps and
  // is reported alone.
  CNativeManager::Instance().UnlockAchievement(1203);
  CNativeManager::Instance().UnlockAchievement(500);
  EXPECT_EQ(Calls("games"), (std::vector<std::string>{"UnlockAchievement(1201)", "UnlockAchievement(1202)",
                                                      "UnlockAchievement(1203)", "UnlockAchievement(500)"}));
}

TEST_F(NativeTest, EUCountries) {
  for (const char* c : {"DE", "FR", "IE", "SE"}) EXPECT_TRUE(CNativeManager::IsEUCountry(c)) << c;
  // The match is case-sensitive, so "de" fails where "DE" passes, and an empty code counts as
  // outside.
  for (const char* c : {"KR", "US", "GB", "", "de"}) EXPECT_FALSE(CNativeManager::IsEUCountry(c)) << c;
}

TEST_F(NativeTest, SmallWrappersRecordWhatTheyAreAsked) {
  HapticHandler::Instance().OnButtonClicked();
  HapticHandler::Instance().OnClickWarnFeedback();
  EXPECT_EQ(&HapticHandler::Instance(), &HapticHandler::Instance());
  EXPECT_EQ(Calls("haptics"), (std::vector<std::string>{"Pulse(click)", "Pulse(warn)"}));

  std::vector<std::string> posted;
  // The hook refers to the local list and is therefore taken out again before the test ends.
  NetHooks::Current().guildMessageDirect = [&](const std::string& t) { posted.push_back(t); };
  UserInfo& u = CUserData::Instance().userInfoData;
  u.strRealName = "Mira";
  CBillingManager::Instance().SetGuildMessage();  // no guild: nothing
  u.nGuildId = 5;
  CBillingManager::Instance().SetGuildMessage();
  NetHooks::Current().guildMessageDirect = nullptr;
  EXPECT_EQ(posted, std::vector<std::string>{"Mira bought a package"});

  auto* games = Use<services::StandInGamesService>(platform().m_games);
  CGooglePlayServiceManager::Instance().Connect();
  CGooglePlayServiceManager::Instance().Connect();  // already connected: asked once
  EXPECT_TRUE(CGooglePlayServiceManager::Instance().IsConnected());
  EXPECT_TRUE(games->connected);
  EXPECT_EQ(Calls("games"), std::vector<std::string>{"Connect()"});
}

TEST_F(NativeTest, TheGamesSignInDoesNotSurviveASceneChange) {
  engine_->scenes().Register("Empty", [] {});
  // These two calls are made only so that both objects exist before the scene changes; without
  // them the checks below would show nothing about surviving it.
  CGooglePlayServiceManager::Instance();
  CNativeManager::Instance();
  engine_->scenes().LoadScene("Empty");
  // One frame runs between the load request and the checks.
  engine_->Step(1.0 / 60.0);
  EXPECT_FALSE(CGooglePlayServiceManager::IsValid());
  EXPECT_TRUE(CNativeManager::IsValid());
}

}  // namespace
