#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "events/EventsSetup.h"
#include "events/referral/RecommendPopupDetail.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/FriendCommands.h"

using engine::GameObject;

namespace events {
namespace {

// Asks the referral state and opens the referral page with it, as the friends list's button
// does, for the `referral` route.
class ReferralRoute : public engine::Component {
  ENGINE_COMPONENT(ReferralRoute, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ReferralRoute>& b) {
    b.Method("ShowRecommendPopup", &ReferralRoute::ShowRecommendPopup);
    b.Method("Failed", &ReferralRoute::Failed);
  }
  void ShowRecommendPopup(const std::string& answer) {
    PopupUI::Instance().ShowFriendRecommendPopup(answer);
    engine::log::Trace("referral", "the referral page shows");
    GameObject::Destroy(&gameObject());
  }
  void Failed(const std::string&) {
    engine::log::Warning("referral", "the referral state was refused");
    GameObject::Destroy(&gameObject());
  }

 protected:
  void Start() override {
    CWWWConnect::Instance().Connect(net::friends::RecommendText(), &gameObject(), "ShowRecommendPopup", "Failed");
  }
};

}  // namespace

// The referral popup with its route.
void InstallReferral() {
  RecommendPopupDetail::RegisterPopupMenu();
  LobbyRoutes::Register("referral",
                        [](GameObject&) { GameObject::Create("ReferralRoute")->AddComponent<ReferralRoute>(); });
}

}  // namespace events
