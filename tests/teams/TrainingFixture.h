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
#include "lobby/LobbyFixture.h"
#include "lobby/LobbyScene.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"
#include "support/sandbox/SandboxWorld.h"
#include "teams/training/TrainingPanel.h"
#include "teams/training/TrainingRoomButton.h"
#include "teams/training/TrainingRoomInfo.h"
#include "teams/training/TrainingSetup.h"

namespace trainingtest {

class TrainingTest : public lobbytest::LobbyTest {
 protected:
  explicit TrainingTest(bool withServer = false) : LobbyTest(withServer, [] { training::InstallTraining(); }) {}

  // Loads the lobby, opens TRAINING and runs until the switch has ended.
  TrainingPanel& Open() { return *OpenMenu(LobbyMenu::TRAINING)->GetComponent<TrainingPanel>(); }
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
