/*
 * Joins the lobby's quest progress text to a quest save request and queues it on the shared
 * connection, which gets the caller's receiver and method names.
 */
#include "teams/training/TrainingQuestSave.h"

#include "engine/objects/GameObject.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/QuestCommands.h"

namespace training {

std::string QuestProgressText() { return CLobbyUIManager::QuestProgressText(); }

void SaveQuest(engine::GameObject* receiver, const std::string& okMethod, const std::string& failMethod) {
  CWWWConnect::Instance().Connect(net::quest::SaveText("", QuestProgressText()), receiver, okMethod, failMethod);
}

}  // namespace training
