// New accounts against the sandbox: a guest made at sign-in is unknown to the token login
// until it joins; the join command names it (or refuses the name with its reason); the naming
// scene checks the name, sends the join and runs the token login again.
#include <nlohmann/json.hpp>

#include <set>

#include "NetFixture.h"
#include "core/ui/ErrorPopupUI.h"
#include "data/game/CGameManager.h"
#include "data/tables/TableLoaders.h"
#include "engine/random/Random.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/TextInput.h"
#include "net/CJoinManager.h"
#include "net/MemberHandler.h"
#include "net/MemberSceneHandler.h"
#include "net/NetHooks.h"

using nlohmann::json;
using namespace nettest;

namespace {

// Adds accounts to the queue tests: NewGuest() signs in and makes the guest current, then Send()
// speaks for whichever account the user data holds.
class JoinTest : public QueueTest {
 protected:
  void SetUp() override {
    QueueTest::SetUp();
    CWWWConnect::m_currentServer.strLanguage = "EN_US";
    MemberHandler::Instance().SetLoginURL(server_.BaseAddress() + "/login");
    // Replaces the token login with a counter, so a test sees that the page asked for it without a
    // login running.
    NetHooks::Current().tokenLogin = [this] { ++tokenLogins_; };
  }

  // Signs a new device in as a guest and makes it the account the queue speaks for.
  void NewGuest(const std::string& device) {
    // Filled by the callback in a later frame, hence the wait before it is read.
    std::optional<MemberHandler::SignIn> got;
    MemberHandler::Instance().GuestSignIn(device, [&](const MemberHandler::SignIn& s) { got = s; });
    ASSERT_TRUE(RunUntil([&] { return got.has_value(); }));
    ASSERT_TRUE(got->ok) << got->reason;
    // Number and token are set together, since the commands that follow are sent as this account.
    UserInfo& u = CUserData::Instance().userInfoData;
    u.nUserId = got->memberno;
    u.strLoginToken = got->token;
  }
  // Sends one command and waits for its answer; "Ok" or "Fail" with the answer.
  std::pair<std::string, json> Send(const std::string& command) {
    // The receiver's calls and bodies grow side by side, so index 0 of each belongs to the same
    // answer. Without an answer in time the result is "none", which matches neither "Ok" nor
    // "Fail".
    Receiver* r = MakeReceiver();
    queue().Connect(command, &r->gameObject(), "Ok", "Fail");
    if (!RunUntil([&] { return !r->calls.empty(); })) return {"none", json()};
    return {r->calls[0], json::parse(r->bodies[0])};
  }

  int tokenLogins_ = 0;
};

TEST_F(JoinTest, UnnamedGuestIsNotFoundUntilItJoinsAndTheNameTravelsAsOneValue) {
  NewGuest("join-device-1");
  auto [call, answer] = Send("profile.pocket.php?");
  EXPECT_EQ(call, "Fail");
  EXPECT_EQ(answer["reason"], "SERVERERROR_NOT_FOUND_USER_ID");

  // Both characters have a meaning in a query. Sent unescaped, the name would split into
  // nickname=Tom and a second field Jerry with the value 1, which the two query checks below would
  // catch.
  const std::string name = "Tom&Jerry=1";
  std::tie(call, answer) = Send(CJoinManager::JoinCommand(name));
  ASSERT_EQ(call, "Ok") << answer.dump();
  EXPECT_EQ(answer["user_data"]["NAME"], name);
  EXPECT_EQ(CUserData::Instance().userInfoData.strRealName, name) << "the answer names the account in the model";
  // Reads the latest arrival, so it has to come before the next Send().
  const auto query = sandbox::Query::Parse(server_.WorldArrivals().back().query);
  ASSERT_TRUE(query);
  EXPECT_EQ(*query->Find("nickname"), name);
  EXPECT_EQ(query->Find("Jerry"), nullptr);

  std::tie(call, answer) = Send("profile.pocket.php?");
  EXPECT_EQ(call, "Ok");
  EXPECT_EQ(answer["user_data"]["NAME"], name);
  // A join names an account once; it is no way to rename it.
  std::tie(call, answer) = Send(CJoinManager::JoinCommand("Another"));
  EXPECT_EQ(call, "Fail");
  EXPECT_EQ(answer["reason"], "SERVERERROR_ALREADY_JOINED");
}

TEST_F(JoinTest, RefusedNamesKeepTheGuestUnnamedAndThePlayerSignedIn) {
  NewGuest("join-device-2");
  // The third name has 17 letters. The control character's literal is split in two because a hex
  // escape takes in all hex digits that follow: "\x01b" would be the single character 0x1B.
  const struct {
    const char* name;
    const char* reason;
  } cases[] = {
      {"", "SERVERERROR_NICKNAME_EMPTY"},
      {"   ", "SERVERERROR_NICKNAME_EMPTY"},
      {"abcdefghijklmnopq", "SERVERERROR_NICKNAME_LENGTH"},
      {"a\x01"
       "b",
       "SERVERERROR_NICKNAME_CHARACTER"},
      {"sandbox KNIGHT", "SERVERERROR_DUPLICATE_NICKNAME"},  // the seeded account's, any letter case
  };
  for (const auto& c : cases) {
    const auto [call, answer] = Send(CJoinManager::JoinCommand(c.name));
    EXPECT_EQ(call, "Fail") << c.name;
    EXPECT_EQ(answer["reason"], c.reason) << c.name;
  }
  EXPECT_EQ(fades_, 0) << "a refusal is not an error that logs out";
  // Still unknown after five refusals, so none of them created the account halfway.
  EXPECT_EQ(Send("profile.pocket.php?").second["reason"], "SERVERERROR_NOT_FOUND_USER_ID");
  // A seeded account is named already.
  UserInfo& u = CUserData::Instance().userInfoData;
  u.nUserId = kMember;
  u.strLoginToken = kToken;
  EXPECT_EQ(Send("profile.pocket.php?").first, "Ok");
}

TEST_F(JoinTest, ANewGuestsDeviceIdComesFromTheSystemNotFromTheSeededGameSource) {
  engine::SecretStore& secrets = engine::SecretStore::Current();
  std::set<std::string> made;
  for (int device = 0; device < 2; ++device) {  // two first runs with the same seed
    // Deleting the stored id makes each pass a first run. With the same seed set again, an id
    // drawn from the game's random source would come out equal twice and the set would hold one
    // entry.
    secrets.Delete(MemberSceneHandler::kDeviceIdKey);
    engine::Random::Seed(5);
    made.insert(MemberSceneHandler::DeviceId());
  }
  EXPECT_EQ(made.size(), 2u) << "two devices started with one seed would sign in as one guest";
  EXPECT_EQ(MemberSceneHandler::DeviceId(), MemberSceneHandler::DeviceId()) << "made once, then kept";
  EXPECT_EQ(made.begin()->size(), 32u);
  // The store outlives the test, so the id is removed again.
  secrets.Delete(MemberSceneHandler::kDeviceIdKey);
}

TEST_F(JoinTest, ATokenLoginRefusedForAnotherReasonShowsItAndLogsOutOnOk) {
  engine::SecretStore& secrets = engine::SecretStore::Current();
  // The token login takes its account from these stored entries, not from the user data that
  // NewGuest() fills.
  secrets.Set(MemberSceneHandler::kMemberNoKey, std::to_string(kMember));
  secrets.Set(MemberSceneHandler::kMemberTokenKey, kToken);
  // The scripted reason stands in for the world's own answer, as the seeded account would
  // otherwise be let in.
  server_.ScriptReply("profile.pocket.php", {200, R"({"result":2,"reason":"SERVERERROR_BLOCKED"})"});
  MemberHandler::Instance().TokenLogin();
  ASSERT_TRUE(RunUntil([] { return ErrorPopupUI::HasInstance() && ErrorPopupUI::IsVisible(); }))
      << "the road does not stop without a word";
  EXPECT_EQ(ErrorPopupUI::Instance().descLabel()->text(), "Blocked");
  EXPECT_TRUE(ErrorPopupUI::Instance().OneButtonRowShown());
  // Checked before the press, so the single fade counted below can only come from OK.
  EXPECT_EQ(fades_, 0);
  ErrorPopupUI::Instance().OnPressOk();
  EXPECT_TRUE(RunUntil([&] { return fades_ == 1; })) << "OK logs out";
  secrets.Delete(MemberSceneHandler::kMemberNoKey);
  secrets.Delete(MemberSceneHandler::kMemberTokenKey);
}

class JoinSceneTest : public JoinTest {
 protected:
  // Looks the object up only after a frame has run on the loaded scene. Returns null when the
  // object or its component is not there, so callers assert on it first.
  CJoinManager* OpenScene() {
    engine::SceneManager& scenes = engine::SceneManager::Current();
    RegisterJoinScene(scenes);
    scenes.LoadScene(CJoinManager::kSceneName);
    Frames(1);
    engine::GameObject* object = engine::GameObject::Find(CJoinManager::kObjectName);
    return object ? object->GetComponent<CJoinManager>() : nullptr;
  }
  // Also true at once when nothing was sent, so it proves an answer only after a join that really
  // went out.
  bool Answered(CJoinManager* m) {
    return RunUntil([&] { return !m->IsSending(); });
  }
};

TEST_F(JoinSceneTest, PageChecksTheNameSendsTheJoinAndLogsInAgain) {
  // The list holds "admin" in small letters, yet "TheAdmin" is refused below: a listed word counts
  // inside a longer name and in any letter case.
  tables::BadNickDataLoad(CGameManager::Instance().GameData(), "admin\n");
  NewGuest("join-device-3");
  CJoinManager* m = OpenScene();
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->IsPanelShown()) << "no tutorial overlay: the page opens by itself";
  EXPECT_TRUE(m->nameInput()->isSelected());
  const std::size_t before = server_.WorldArrivals().size();

  // Refused by the page: nothing is sent.
  const std::pair<const char*, const char*> local[] = {{"  ", "NICKNAME_EMPTY"},
                                                       {"TheAdmin", "NO_USE_WORD"},
                                                       {"ㄱㄴㄷ", "NICKNAME_INVALID_CHARACTER"},
                                                       {"x", "NICKNAME_LENGTH"}};
  // Each name fails a different check: only blanks, a listed word, lone Korean consonants, and a
  // single letter. The error is there right after the click, with no frame in between.
  for (auto [name, error] : local) {
    m->nameInput()->SetValue(name);
    m->OnClickJoin();
    EXPECT_EQ(m->lastError(), error) << name;
    EXPECT_FALSE(m->IsSending());
  }
  // Gives a request sent by mistake time to arrive; comparing the count at once could miss it.
  Frames(3);
  EXPECT_EQ(server_.WorldArrivals().size(), before);
  m->nameInput()->SetValue("a=b&c?");
  EXPECT_EQ(m->nameInput()->value(), "abc") << "characters the world does not take are dropped as typed";

  // Refused by the world: its reason, the page stays.
  m->nameInput()->SetValue("Sandbox Knight");
  // This name passes the page's own checks, since only the world knows which names are in use.
  m->OnClickJoin();
  EXPECT_TRUE(m->IsSending());
  m->OnClickJoin();  // a second tap while the join is on its way sends nothing
  ASSERT_TRUE(Answered(m));
  EXPECT_EQ(m->lastError(), "SERVERERROR_DUPLICATE_NICKNAME");
  EXPECT_TRUE(m->IsPanelShown());
  // One arrival for two taps.
  EXPECT_EQ(server_.WorldArrivals().size(), before + 1);
  EXPECT_EQ(tokenLogins_, 0);

  // Taken: the trimmed name, the model named, the token login again.
  m->nameInput()->SetValue("  Fox Hound ");
  m->OnClickJoin();
  ASSERT_TRUE(Answered(m));
  EXPECT_EQ(m->lastError(), "");
  // The refusal above left the counter at 0, so this one login belongs to the accepted name.
  EXPECT_EQ(tokenLogins_, 1);
  EXPECT_FALSE(m->IsPanelShown());
  EXPECT_EQ(CUserData::Instance().userInfoData.strRealName, "Fox Hound");
  EXPECT_EQ(Send("profile.pocket.php?").first, "Ok");
}

TEST_F(JoinSceneTest, TutorialOverlayOpensThePageByName) {
  // Set before the scene opens, because the page decides then whether to show itself.
  NetHooks::Current().hasTutorialOverlay = [] { return true; };
  CJoinManager* m = OpenScene();
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->IsPanelShown());
  // The overlay reaches the page by this string alone, so renaming the method would break it
  // without a compile error.
  m->gameObject().SendMessage("ShowJoinPanel");
  EXPECT_TRUE(m->IsPanelShown());
  // With no world chosen nothing could be sent: the page says so instead of waiting.
  CWWWConnect::m_currentServer = {};
  m->nameInput()->SetValue("Fox");
  m->OnClickJoin();
  EXPECT_EQ(m->lastError(), "ERROR_NOT_READY");
  EXPECT_FALSE(m->IsSending());
}

}  // namespace
