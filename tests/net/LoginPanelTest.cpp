// The login panel's pieces against the sandbox: the world choice of the server panel, and the
// token login with what it sends and the two roads it takes (a known account to the lobby, an
// account the world does not know yet to the new-account road).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "NetFixture.h"
#include "core/fade/Fader.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/settings/StoredSettings.h"
#include "net/MemberHandler.h"
#include "net/MemberSceneHandler.h"
#include "net/MemberServerPanel.h"

namespace {

using nettest::QueueTest;

class LoginPanelTest : public QueueTest {
 protected:
  void SetUp() override {
    QueueTest::SetUp();
    MemberHandler::Instance().SetLoginURL(server_.BaseAddress() + "/login");
    engine::StoredSettings::Current().SetString("advertisingId", "ad-1");
  }
  void StoreMember(std::int64_t no, const std::string& token) {
    engine::SecretStore::Current().Set(MemberSceneHandler::kMemberNoKey, std::to_string(no));
    engine::SecretStore::Current().Set(MemberSceneHandler::kMemberTokenKey, token);
  }
  static std::string LastQueryOf(const std::vector<sandbox::WorldArrival>& arrivals, const std::string& path) {
    for (auto it = arrivals.rbegin(); it != arrivals.rend(); ++it)
      if (it->path == path) return it->query;
    return {};
  }
};

TEST_F(LoginPanelTest, TokenLoginSendsTheMemberAndTheDeviceValuesAndGoesToTheLobby) {
  StoreMember(nettest::kMember, nettest::kToken);
  CUserData::Instance().userInfoData.strName = "left over";
  MemberHandler::Instance().TokenLogin();
  ASSERT_TRUE(RunUntil([&] { return CGameManager::Instance().NextScene() == "LobbyScene"; }));
  const std::string query = LastQueryOf(server_.WorldArrivals(), "profile.pocket.php");
  for (const std::string& part : std::vector<std::string>{
           "advertisingId=ad-1", "device=" + CUtils::GetCurrentDevice(),
           "device_type=" + CUtils::GetCurrentDeviceType(), "version=" + CUtils::GetCurrentVersion(),
           std::string("memberno=1001"), std::string("login_token=") + nettest::kToken})
    EXPECT_NE(query.find(part), std::string::npos) << part << " not in " << query;
  // The model was reset and then filled from the answer.
  EXPECT_EQ(CUserData::Instance().userInfoData.nUserId, nettest::kMember);
  EXPECT_NE(CUserData::Instance().userInfoData.strName, "left over");
  EXPECT_TRUE(queue().IsPinging());
}

TEST_F(LoginPanelTest, AnAccountTheWorldDoesNotKnowTakesTheNewAccountRoadAsTheSameMember) {
  std::optional<MemberHandler::SignIn> signIn;
  MemberHandler::Instance().GuestSignIn("device-new", [&](const MemberHandler::SignIn& s) { signIn = s; });
  ASSERT_TRUE(RunUntil([&] { return signIn.has_value(); }));
  ASSERT_TRUE(signIn->ok) << signIn->reason;
  StoreMember(signIn->memberno, signIn->token);
  MemberHandler::Instance().TokenLogin();
  ASSERT_TRUE(RunUntil([&] { return engine::GameObject::FindObjectOfType<Fader>() != nullptr; }));
  // No tables here, so no tutorial stage: the account goes to the prologue.
  EXPECT_EQ(engine::GameObject::FindObjectOfType<Fader>()->fadeScene, MemberHandler::newAccountScene);
  // The naming command that follows still speaks for the signed-in member, never with the
  // new-account placeholder.
  const UserInfo& u = CUserData::Instance().userInfoData;
  EXPECT_EQ(u.nUserId, signIn->memberno);
  EXPECT_EQ(u.strLoginToken, signIn->token);
  for (const std::string& line : prompts_->log) EXPECT_EQ(line.rfind("error:", 0), std::string::npos) << line;
}

TEST_F(LoginPanelTest, TheServerPanelPreselectsTheLastOpenWorldElseTheHighestOpenOne) {
  const nlohmann::json list = nlohmann::json::parse(R"({"serverlist": [
    {"key": 1, "name": "One", "url": "http://127.0.0.1:1/world/", "status": 0},
    {"key": 2, "name": "Two", "url": "http://127.0.0.1:1/world/", "status": 0},
    {"key": 3, "name": "Closed", "url": "http://127.0.0.1:1/world/", "status": 2}]})");
  MemberHandler::Instance().SetServerList(list);
  auto* panel = engine::GameObject::Create("Panel")->AddComponent<MemberServerPanel>();
  auto& settings = engine::StoredSettings::Current();
  struct Case {
    int stored;  // 0: nothing stored
    int expected;
  } cases[] = {{1, 1}, {2, 2}, {3, 2}, {9, 2}, {0, 2}};
  for (const Case& c : cases) {
    if (c.stored) settings.SetInt(MemberServerPanel::kLastServerKey, c.stored);
    else settings.DeleteKey(MemberServerPanel::kLastServerKey);
    panel->Refresh();
    EXPECT_EQ(panel->SelectedKey(), c.expected) << "stored " << c.stored;
  }
  EXPECT_FALSE(panel->Select(3));  // closed: listed, not selectable
  EXPECT_FALSE(panel->Select(7));
  EXPECT_EQ(panel->SelectedKey(), 2);
  ASSERT_TRUE(panel->Select(1));

  std::vector<int> started;
  panel->onStart = [&](int key) { started.push_back(key); };
  panel->OpenSelectPopup();
  panel->StartButton_Clicked();  // the selection popup is open: nothing starts
  EXPECT_TRUE(started.empty());
  panel->CloseButton_Clicked();
  EXPECT_FALSE(panel->m_bIsSelectPopupOpen);
  panel->StartButton_Clicked();
  EXPECT_EQ(started, std::vector<int>{1});
  EXPECT_EQ(settings.GetInt(MemberServerPanel::kLastServerKey), 1);
}

}  // namespace
