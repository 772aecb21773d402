#include "startup/LobbyPlaceholderUI.h"

#include <string>

#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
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
}

void LobbyPlaceholderUI::OnClickLogOut() {
  if (m_isLoggingOut) return;
  m_isLoggingOut = true;
  CWWWConnect::Instance().LogOut();
}

void RegisterLobbyScene(SceneManager& scenes) {
  scenes.Register(LobbyPlaceholderUI::kSceneName, [] {
    GameObject::Create(LobbyPlaceholderUI::kObjectName)->AddComponent<LobbyPlaceholderUI>();
  });
}
