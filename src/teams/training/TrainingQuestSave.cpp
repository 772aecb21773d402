#include "teams/training/TrainingQuestSave.h"

#include <cstdint>

#include "data/player/CUserData.h"
#include "data/tables/QuestInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"

namespace training {

std::string QuestProgressText() {
  std::string text;
  for (const UserQuest& q : CUserData::Instance().userInfoData.questList) {
    if (!text.empty()) text += ',';
    text += engine::ui::Format("{0}_{1}", q.questInfo ? q.questInfo->strId : std::string(), q.nData);
  }
  return text;
}

void SaveQuest(engine::GameObject* receiver, const std::string& okMethod, const std::string& failMethod) {
  CWWWConnect::Instance().Connect("profile.update.quest.php?quest_complete=&quest_data=" +
                                      CWWWConnect::Escape(QuestProgressText()),
                                  receiver, okMethod, failMethod);
}

}  // namespace training
