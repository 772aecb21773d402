// The main mission popup until the quest popup's own screen is installed: a layer of its own
// over the lobby that hosts the mission content, closed by the content's cancel and by any
// go-to. `tessar --open mission` opens it on the current main quest.
#pragma once

#include <string>

namespace engine {
class GameObject;
}
class MainMissionDetail;

namespace lobby {

class MissionPopupHost {
 public:
  static constexpr const char* kObjectName = "QuestPopupUI";
  static constexpr float kDepth = 6.0f;
  // Opens (or redraws) the popup on the current main quest. The content sends method (when
  // given) and "ShowQuestButtons" to receiver after an accept; closeMethod is called on
  // closeReceiver when the popup closes.
  static MainMissionDetail* ShowMainMission(engine::GameObject* receiver, const std::string& method,
                                            engine::GameObject* closeReceiver = nullptr,
                                            const std::string& closeMethod = "");
  static MainMissionDetail* Current();
  static void Hide();
  // Fills the mission links that are still empty with the host and adds the route "mission".
  static void Install();
};

}  // namespace lobby
