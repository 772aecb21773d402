#include "lobby/MissionPopupHost.h"

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainMissionDetail.h"

using namespace engine;

namespace lobby {

MainMissionDetail* MissionPopupHost::Current() {
  GameObject* layer = GameObject::Find(kObjectName);
  return layer ? layer->GetComponentInChildren<MainMissionDetail>() : nullptr;
}

MainMissionDetail* MissionPopupHost::ShowMainMission(GameObject* receiver, const std::string& method) {
  MainMissionDetail* detail = Current();
  if (!detail) {
    GameObject* layer = GameObject::Create(kObjectName);
    GameObject* root = &layerui::MakeCamera(layer, kDepth)->gameObject();
    layerui::MakeSprite("Dim", root, {0, 0, 0}, 720, 1280, "", Color{0, 0, 0, 0.6f}, 20);
    detail = MainMissionDetail::Make(*root);
  }
  detail->ShowMainMission(CUtils::GetMainQuest(), receiver, method);
  return detail;
}

void MissionPopupHost::Hide() {
  if (GameObject* layer = GameObject::Find(kObjectName)) GameObject::Destroy(layer);
}

void MissionPopupHost::Install() {
  MissionLinks& links = MissionLinks::Current();
  if (!links.hideQuestPopup) links.hideQuestPopup = [] { Hide(); };
  if (!links.showMainMission)
    links.showMainMission = [](GameObject* receiver, const std::string& method) { ShowMainMission(receiver, method); };
  // The quest save is the lobby manager's; outside the lobby the list stays on the device and
  // the content goes on as if saved.
  if (!links.saveQuest)
    links.saveQuest = [](GameObject* receiver, const std::string& success, const std::string& completedId) {
      if (CLobbyUIManager* m = CLobbyUIManager::Find()) return m->SaveQuest(receiver, success, "", completedId);
      log::Warning("mission", "quest save without the lobby manager: kept on the device");
      if (receiver && !success.empty()) receiver->SendMessage(success, std::string("{}"));
    };
  LobbyRoutes::Register("mission", [](GameObject&) { ShowMainMission(nullptr, ""); });
}

}  // namespace lobby
