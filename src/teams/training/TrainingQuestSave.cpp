#include "teams/training/TrainingQuestSave.h"

#include <cstdint>

#include "data/player/CUserData.h"
#include "data/tables/QuestInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"

namespace training {

namespace {
std::uint64_t Binary(const std::string& marks) {
  std::uint64_t v = 0;
  for (char c : marks) v = (v << 1) | (c == '1' ? 1u : 0u);
  return v;
}
}  // namespace

std::string QuestProgressText() {
  std::string text;
  for (const UserQuest& q : CUserData::Instance().userInfoData.questList) {
    if (!text.empty()) text += ',';
    text += engine::ui::Format("{0}_{1}", q.questInfo ? q.questInfo->strId : std::string(), q.nData);
  }
  return text;
}

std::string TutorialProgressText() {
  const UserInfo& u = CUserData::Instance().userInfoData;
  return engine::ui::Format("{0}_{1}_{2}", Binary(u.strTutorialDone), u.nStoryDone, Binary(u.strTutorialDone2));
}

void SaveQuest(engine::GameObject* receiver, const std::string& okMethod, const std::string& failMethod) {
  CWWWConnect::Instance().Connect("profile.update.quest.php?quest_complete=&quest_data=" +
                                      CWWWConnect::Escape(QuestProgressText()),
                                  receiver, okMethod, failMethod);
}

void SaveTutorial() {
  CWWWConnect::Instance().Connect("profile.update.backup.php?backup_data=" +
                                      CWWWConnect::Escape(TutorialProgressText()),
                                  nullptr, "", "");
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->gameObject().BroadcastMessage("RefreshAlert");
}

}  // namespace training
