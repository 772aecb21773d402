#include "lobby/MissionPopupHost.h"

#include <string>
#include <utility>

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainMissionDetail.h"

using namespace engine;

namespace lobby {

MainMissionDetail* MissionPopupHost::Current() {
  GameObject* layer = GameObject::Find(kObjectName);
  return layer ? layer->GetComponentInChildren<MainMissionDetail>() : nullptr;
}

namespace {

// The layer's close callback: the method called on the receiver when the popup closes.
class MissionPopupClose : public Component {
  ENGINE_COMPONENT(MissionPopupClose, Component)
 public:
  static void Bind(ClassBinder<MissionPopupClose>&) {}
  Ref<GameObject> receiver;
  std::string method;
};

}  // namespace

MainMissionDetail* MissionPopupHost::ShowMainMission(GameObject* receiver, const std::string& method,
                                                     GameObject* closeReceiver, const std::string& closeMethod) {
  MainMissionDetail* detail = Current();
  GameObject* layer = GameObject::Find(kObjectName);
  if (!detail || !layer) {
    layer = GameObject::Create(kObjectName);
    GameObject* root = &layerui::MakeCamera(layer, kDepth)->gameObject();
    layerui::MakeSprite("Dim", root, {0, 0, 0}, 720, 1280, "", Color{0, 0, 0, 0.6f}, 20);
    detail = MainMissionDetail::Make(*root);
  }
  // A redraw for the content (after a collection) keeps the close callback the opening set.
  if (closeReceiver || !closeMethod.empty()) {
    auto* close = layer->GetComponent<MissionPopupClose>();
    if (!close) close = layer->AddComponent<MissionPopupClose>();
    close->receiver = closeReceiver;
    close->method = closeMethod;
  }
  detail->ShowMainMission(CUtils::GetMainQuest(), receiver, method);
  return detail;
}

void MissionPopupHost::Hide() {
  GameObject* layer = GameObject::Find(kObjectName);
  if (!layer) return;
  GameObject* receiver = nullptr;
  std::string method;
  if (auto* close = layer->GetComponent<MissionPopupClose>()) {
    receiver = close->receiver.Get();
    method = std::move(close->method);
    close->method.clear();  // the layer goes at the end of the frame: a second close calls nothing
  }
  GameObject::Destroy(layer);
  if (receiver && !method.empty()) receiver->SendMessage(method);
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
