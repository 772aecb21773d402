// Saving the progress the training screens change on the client: the quest progress after a
// room quest advanced, and the tutorial marks after a training tutorial step showed. Both send
// the whole text built from the player model at that moment, through the request queue.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace training {

// "M1_2,S1_0": every quest's id and progress, in list order.
std::string QuestProgressText();
// "{0}_{1}_{2}": the first mark text read as a base-2 number, the story counter, the second.
std::string TutorialProgressText();

// "profile.update.quest.php?" with "quest_complete=" (empty) and "&quest_data=" the progress;
// receiver and method names as given (empty for none).
void SaveQuest(engine::GameObject* receiver, const std::string& okMethod, const std::string& failMethod);
// "profile.update.backup.php?" with "backup_data=" the tutorial progress, no handlers; then the
// lobby's marks that depend on the tutorial redraw.
void SaveTutorial();

}  // namespace training
