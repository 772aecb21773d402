// The lobby scene with the training menu installed, on the virtual clock with no world server
// (the room list is put in the player model by hand), or against the sandbox (member 1001,
// frames in real time), and helpers to reach the TRAINING panel.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/DateTime.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyScene.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/sandbox/SandboxWorld.h"
#include "teams/training/TrainingPanel.h"
#include "teams/training/TrainingRoomButton.h"
#include "teams/training/TrainingRoomInfo.h"
#include "teams/training/TrainingSetup.h"

namespace trainingtest {

class TrainingTest : public ::testing::Test {
 protected:
  explicit TrainingTest(bool withServer = false)
      : world_(withServer ? std::make_unique<testsupport::SandboxWorld>() : nullptr),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    if (world_) {
      EXPECT_TRUE(world_->Start()) << world_->server().error();
      world_->SignIn();
    }
    training::InstallTraining();
    lobby::RegisterLobbyScene(client_.engine().scenes());
    client_.engine().scenes().Register("SplashScene", [] { engine::GameObject::Create("splash"); });
    UserInfo& u = CUserData::Instance().userInfoData;
    if (!world_) u.nUserId = 1101;
    u.strName = "Warden";
    u.nLevel = 10;
    u.nMaxStamina = 40;
    u.nCurrentStamina = 30;
    u.isClearList = true;
    CGameManager::Instance().m_nNextMenu = LobbyMenu::MAIN;
  }

  // Loads the lobby, opens TRAINING and runs until the switch has ended.
  TrainingPanel& Open() {
    client_.engine().scenes().LoadScene("LobbyScene");
    EXPECT_TRUE(client_.FramesUntil([] {
      CLobbyUIManager* m = CLobbyUIManager::Find();
      return m && m->CurrentManu() != LobbyMenu::NONE && !m->m_isFirstPanel && !m->IsPanelSwitch();
    }));
    CLobbyUIManager::Find()->ShowPanel(LobbyMenu::TRAINING);
    EXPECT_TRUE(client_.FramesUntil([] { return !CLobbyUIManager::Find()->IsPanelSwitch(); }, 600));
    return *CLobbyUIManager::Find()->Panel(LobbyMenu::TRAINING)->GetComponent<TrainingPanel>();
  }
  void Seconds(double s) { client_.Steps(static_cast<int>(s * 60.0 + 0.5), 1.0 / 60.0); }
  bool RunUntil(const std::function<bool()>& done, double limit = 5.0) {
    return world_->RunUntil(client_.engine(), done, limit);
  }

  std::unique_ptr<testsupport::SandboxWorld> world_;  // outlives the engine
  testsupport::HeadlessClient client_;
};

// A room record as the player-data reader leaves it.
inline TrainingRoom Room(int id, int lv, int status = 0, float left = 0.0f, int length = 0,
                         TrainingType kind = TrainingType::NONE) {
  TrainingRoom r;
  r.nRoomId = id;
  r.nRoomLv = lv;
  r.nRoomStatus = status;
  r.fRemindTime = left;
  r.nMaxTime = length;
  // The planned end as the player model keeps it, so a recount of finished rooms agrees.
  const std::int64_t now = CUtils::GetServerTime().UnixSeconds();
  r.nFinishTime = engine::DateTime::FromUnixSeconds(static_cast<double>(now) + left);
  r.nStartTime = engine::DateTime::FromUnixSeconds(static_cast<double>(now) + left - length);
  r.nTrainingType = status != 0 && kind == TrainingType::NONE ? TrainingType::EXP_1 : kind;
  return r;
}

}  // namespace trainingtest
