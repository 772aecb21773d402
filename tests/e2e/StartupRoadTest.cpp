// The whole start-up road, headless, against the sandbox on a loopback port: the splash, the
// title's server list, version gate and downloads, the login panel, the table load, the token
// login and the loading scene into the lobby. A new account plays the first tutorial battle
// (a stand-in until the battles land) and the prologue and names itself first; a returning guest goes straight through.
// The failure variants check that every way out of the road is bounded and ends in a question to the player.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ClientRoadFixture.h"
#include "Server.h"
#include "app/ClientSetup.h"
#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "core/base/AutoAnswer.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Platform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/OptionPanel.h"
#include "lobby/main/MainPanel.h"
#include "net/CWWWConnect.h"
#include "net/MemberHandler.h"
#include "net/MemberSceneHandler.h"
#include "net/MemberServerPanel.h"
#include "support/GlobalState.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

class StartupRoad : public e2e::ClientRoadFixture {
 protected:
  StartupRoad() : ClientRoadFixture("tessar-road", true) {}

  // Starts the sandbox (serving `www`, or the build's packed data) and the client at the splash;
  // with a screen, a headless display and an input driver too.
  void Start(const fs::path& www = {}, bool withScreen = false) {
    sandbox::ServerOptions options;
    if (!www.empty()) options.wwwDir = www;
    ASSERT_TRUE(StartServer(options));
    StartClient(withScreen);
  }

  // A copy of the packed sample data that a test may change.
  fs::path CopyOfPackedData() {
    const fs::path www = dir_ / "www";
    fs::copy(sandbox::DefaultPackedDir(), www, fs::copy_options::recursive);
    return www;
  }

  bool InLobby() const { return InScene("LobbyScene") && Logged("lobby: arrived as"); }

  // The scenes the trace showed, in order.
  std::vector<std::string> Scenes() const {
    std::vector<std::string> out;
    std::istringstream in(log_);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("scene: ")) out.push_back(line.substr(7));
    }
    return out;
  }
  bool ErrorPopupSays(const std::string& text) const {
    if (!ErrorPopupUI::HasInstance() || !ErrorPopupUI::IsVisible()) return false;
    return ErrorPopupUI::Instance().descLabel()->text().find(text) != std::string::npos;
  }

  // With nobody answering for the player: accepts the download alert by hand and runs until
  // the login panel shows its world.
  MemberServerPanel* ReachLoginPanelByHand() {
    MemberServerPanel* panel = nullptr;
    const bool reached = RunUntil([&] {
      if (engine::GameObject* o = engine::GameObject::Find("InitManager");
          o && PopupUI::HasInstance() && PopupUI::IsVisible()) {
        PopupUI::Instance().Hide();
        o->SendMessage("DownloadAsset");
      }
      panel = engine::GameObject::FindObjectOfType<MemberServerPanel>();
      return panel && panel->gameObject().activeInHierarchy() && panel->SelectedKey() != 0;
    });
    return reached ? panel : nullptr;
  }
};

std::vector<std::string> Without(std::vector<std::string> v, const std::string& name) {
  std::erase(v, name);
  return v;
}

TEST_F(StartupRoad, NewGuestPlaysTheFirstBattleAndThePrologueNamesItselfAndReachesTheLobby_ThenReturnsAsAGuest) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return InLobby(); })) << log_;
  EXPECT_EQ(Without(Scenes(), "LoadingScene"), (std::vector<std::string>{"SplashScene", "TitleScene", "GameScene",
                                                                         "IntroScene", "JoinScene", "LobbyScene"}))
      << log_;
  for (const char* step : {"server list", "patch list", "main list", "data ready", "guest sign-in", "tables loaded",
                           "new account", "token login done"})
    EXPECT_TRUE(Logged(step)) << step << "\n" << log_;
  EXPECT_GT(CGameManager::Instance().GameData().dicHeroDesc.size(), 0u);
  const std::int64_t member = CUserData::Instance().userInfoData.nUserId;
  EXPECT_GT(member, 0);
  // The member token lives in the secret store, never in the plain settings or the log.
  const std::string token = engine::SecretStore::Current().Get(MemberSceneHandler::kMemberTokenKey);
  ASSERT_FALSE(token.empty());
  EXPECT_FALSE(Logged(token));
  EXPECT_FALSE(engine::StoredSettings::Current().HasKey(MemberSceneHandler::kMemberTokenKey));

  // Logging out starts the road again; the named account now goes straight to the lobby.
  log_.clear();
  CWWWConnect::Instance().LogOut();
  ASSERT_TRUE(RunUntil([&] { return InScene("SplashScene"); })) << log_;
  ASSERT_TRUE(RunUntil([&] { return InLobby(); })) << log_;
  EXPECT_EQ(Without(Scenes(), "LoadingScene"), (std::vector<std::string>{"SplashScene", "TitleScene", "LobbyScene"}))
      << log_;
  EXPECT_EQ(CUserData::Instance().userInfoData.nUserId, member);
  EXPECT_FALSE(Logged("new account"));
}

TEST_F(StartupRoad, TheLobbyOpensItsMainScreenUnderTheBlackCoverAndTheOptionsWorldChangeReturnsToTheSplash) {
  Start();
  ASSERT_TRUE(RunUntil([&] { return InLobby(); })) << log_;
  CLobbyUIManager* lobby = CLobbyUIManager::Find();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->blackSprite()->color(), engine::Color::Black());
  ASSERT_TRUE(RunUntil([&] { return !lobby->m_isFirstPanel && !lobby->i_objBlackPanel->activeSelf(); })) << log_;
  EXPECT_EQ(lobby->CurrentManu(), LobbyMenu::MAIN);
  MainPanel* main = lobby->Panel(LobbyMenu::MAIN)->GetComponent<MainPanel>();
  ASSERT_NE(main, nullptr);
  // The main screen asked for the main-info answer and read it.
  ASSERT_TRUE(RunUntil([&] { return !main->infoJson.empty(); })) << log_;
  lobby->ShowPanel(LobbyMenu::OPTION);
  ASSERT_TRUE(RunUntil([&] { return lobby->CurrentManu() == LobbyMenu::OPTION && !lobby->IsPanelSwitch(); }));
  lobby->Panel(LobbyMenu::OPTION)->GetComponent<OptionPanel>()->OnClickServerChange();
  ASSERT_TRUE(PopupUI::IsVisible());
  PopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return InScene("SplashScene"); })) << log_;
}

TEST_F(StartupRoad, TablesThatFailToLoadShowTheDataFileErrorAndReturnToTheTitle) {
  tavrik::AutoAnswer::enabled = false;  // this test presses the buttons itself
  Start();
  MemberServerPanel* panel = ReachLoginPanelByHand();
  ASSERT_NE(panel, nullptr) << log_;
  // The tables are gone before the game starts (as if their bundle were lost).
  CAssetBundleManager::Instance().UnLoadAll();
  panel->StartButton_Clicked();
  ASSERT_TRUE(RunUntil([&] { return ErrorPopupSays(engine::ui::Localization::Get("ERROR_DATA_FILE")); })) << log_;
  ErrorPopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return InScene("SplashScene"); })) << log_;
  ASSERT_TRUE(RunUntil([&] { return InScene("TitleScene"); })) << log_;
}

TEST_F(StartupRoad, TheBackKeyOnTheLoginPanelClosesTheWorldListFirstThenAsksToExit) {
  tavrik::AutoAnswer::enabled = false;
  Start({}, true);
  MemberServerPanel* panel = ReachLoginPanelByHand();
  ASSERT_NE(panel, nullptr) << log_;
  panel->OpenSelectPopup();
  input_->BackKey();
  ASSERT_TRUE(RunUntil([&] { return !panel->m_bIsSelectPopupOpen; }));
  EXPECT_FALSE(ErrorPopupUI::IsVisible());
  input_->BackKey();
  ASSERT_TRUE(RunUntil([&] { return ErrorPopupSays("Do you want to exit Korrandel?"); })) << log_;
}

TEST_F(StartupRoad, AServerListThatTimesOutThreeTimesIsTriedAgainAndThenTheRoadGoesOn) {
  Start();
  server_->ScriptReply("/serverlist_v2.json", {.delaySeconds = 3.0, .times = 3});
  ASSERT_TRUE(RunUntil([&] { return Logged("data ready"); })) << log_;
  EXPECT_EQ(server_->FileRequests("/serverlist_v2.json"), 4);
  EXPECT_FALSE(Logged("network error popup"));
}

TEST_F(StartupRoad, AClientOlderThanTheRequiredVersionIsAskedToUpdate) {
  const fs::path www = CopyOfPackedData();
  json list = json::parse(ReadFile(www / "serverlist_v2.json"));
  list["version"]["r"] = "1.0.10";  // the client is 1.0.0; part by part, 1.0.10 is newer
  WriteFile(www / "serverlist_v2.json", list.dump(2));
  Start(www);
  ASSERT_TRUE(RunUntil([&] { return ErrorPopupSays("The client version is too old to connect."); })) << log_;
  EXPECT_FALSE(Logged("patch list"));
  EXPECT_EQ(CWWWConnect::Instance().m_strMarket, list["version"]["m"].get<std::string>());
}

TEST_F(StartupRoad, ABundleWithABadChecksumIsTriedABoundedNumberOfTimesThenThePlayerIsAsked) {
  const fs::path www = CopyOfPackedData();
  const fs::path mainList = www / "patch" / "Aos" / ZLSettings::Instance().dataVersion / "MainList_Aos.txt";
  json list = json::parse(ReadFile(mainList));
  list["patchlist"][0]["crc"] = "12345";
  WriteFile(mainList, list.dump(2));
  Start(www);
  ASSERT_TRUE(RunUntil([&] { return ErrorPopupSays("Failed to connect to network."); })) << log_;
  EXPECT_FALSE(Logged("data ready"));
  // Three tries of the bundle in all, each refused for its checksum.
  EXPECT_EQ(server_->FileRequests("/update/Aos/1/" + list["patchlist"][0]["file"].get<std::string>()), 3) << log_;
  // "Try again" repeats the download; the answer is still bad, so the question comes back.
  ErrorPopupUI::Instance().OnPressOk();
  ASSERT_TRUE(RunUntil([&] { return !ErrorPopupUI::IsVisible(); }));
  ASSERT_TRUE(RunUntil([&] { return ErrorPopupSays("Failed to connect to network."); })) << log_;
  // "Back" returns to the start of the road.
  ErrorPopupUI::Instance().OnPressCancel();
  ASSERT_TRUE(RunUntil([&] { return InScene("SplashScene"); })) << log_;
}

}  // namespace
