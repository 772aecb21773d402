/*
 * Builds the lobby's name label and logout button, then decides in Start whether a waiting stage
 * is to be started. Awake has to run first, since Start writes into the label it makes. A waiting
 * stage passes through a routine that checks the team before handing the stage to the game
 * manager, while a logout goes straight to the connection object.
 */
#include "startup/LobbyPlaceholderUI.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/AutoAnswer.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"

using namespace engine;
using namespace engine::ui;

namespace {
// The player's name without colour marks.
std::string PlainName() {
  const UserInfo& user = CUserData::Instance().userInfoData;
  // A filled strRealName is returned as it stands; the stripping applies to strName alone.
  return user.strRealName.empty() ? ColorMarks::Strip(user.strName) : user.strRealName;
}
}  // namespace

void LobbyPlaceholderUI::Awake() {
  UICamera* cam = layerui::MakeCamera(&gameObject(), 0.0f);
  GameObject* root = &cam->gameObject();
  Sprite* backdrop = layerui::MakeSprite("Backdrop", root, {0, 0, 0}, 2000, 2000, "lobby_bg",
                                         Color::FromBytes(0x22, 0x2a, 0x3a), 0);
  backdrop->SetType(SpriteType::Simple);
  i_labelName = layerui::MakeLabel("Name", root, {0, 120, 0}, 600, 64, 44, 5);
  // The button's callback tests this reference before use, so a click that comes after the
  // component is gone does nothing.
  engine::Ref<LobbyPlaceholderUI> self(this);
  i_buttonLogOut = layerui::MakeButton("LogOut", root, {0, -120, 0}, 260, 90, Localization::Get("LOBBY_LOGOUT"),
                                       [self] {
                                         if (LobbyPlaceholderUI* ui = self.Get()) ui->OnClickLogOut();
                                       });
}

void LobbyPlaceholderUI::Start() {
  const std::string name = PlainName();
  i_labelName->SetPlayerText(name);
  log::Trace("lobby", "arrived as " + name + " on world " + std::to_string(CWWWConnect::m_currentServer.nKey));
  if (const int stage = pendingBattleStage; stage > 0) {
    // The static value outlives this component: clearing it before the routine starts keeps the
    // next arrival from starting the stage again.
    pendingBattleStage = 0;
    StartRoutine(CO_StartBattle(stage));
  }
}

engine::Routine LobbyPlaceholderUI::CO_StartBattle(int nStageId) {
  // With nobody at the screen the lobby is seen for a moment first.
  if (tavrik::AutoAnswer::enabled) co_await engine::WaitRealSeconds(tavrik::AutoAnswer::kDelaySeconds);
  // A battle without a hero could never end: the stage starts only with a team.
  const std::vector<int> team = CUtils::GetCurrentTeam();
  // Id 0 counts as no hero, and so does an id absent from the player's list: {0, 0, 7} passes only
  // if 7 is found there. An empty team fails too.
  const bool hasTeam = std::any_of(team.begin(), team.end(), [](int id) {
    return id != 0 && CUserData::Instance().userInfoData.heroList.Find(id) != nullptr;
  });
  if (!hasTeam) {
    log::Warning("lobby", "the current team has no hero; stage " + std::to_string(nStageId) + " not started");
    co_return;
  }
  log::Trace("lobby", "starts stage " + std::to_string(nStageId));
  CGameManager::Instance().GameStart(nStageId, 0, 0, nullptr, 0);
}

void LobbyPlaceholderUI::OnClickLogOut() {
  if (m_isLoggingOut) return;
  m_isLoggingOut = true;
  CWWWConnect::Instance().LogOut();
}

void RegisterLobbyScene(SceneManager& scenes) {
  scenes.Register(LobbyPlaceholderUI::kSceneName,
                  [] { GameObject::Create(LobbyPlaceholderUI::kObjectName)->AddComponent<LobbyPlaceholderUI>(); });
}
