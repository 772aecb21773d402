#include "teams/training/TrainingQuestSave.h"

#include "engine/objects/GameObject.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"

namespace training {

std::string QuestProgressText() { return CLobbyUIManager::QuestProgressText(); }

void SaveQuest(engine::GameObject* receiver, const std::string& okMethod, const std::string& failMethod) {
  CWWWConnect::Instance().Connect("profile.update.quest.php?quest_complete=&quest_data=" +
                                      CWWWConnect::Escape(QuestProgressText()),
                                  receiver, okMethod, failMethod);
}

}  // namespace training
