// Saving the progress the training screens change on the client: the quest progress after a
// room quest advanced, and the tutorial marks go through the lobby's one backup save. It sends
// the whole text built from the player model at that moment, through the request queue.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace training {

// "M1_2,S1_0": every quest's id and progress, in list order.
std::string QuestProgressText();

// The quest save with no completed quest and the progress text; receiver and method names as given (empty for none).
void SaveQuest(engine::GameObject* receiver, const std::string& okMethod, const std::string& failMethod);

}  // namespace training
