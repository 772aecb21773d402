// The sub-quest popup's go-to button: where a step's quest kind is played. The chains share the
// main quest line's table and its gates, and differ in the rows below.
#include "core/ui/PopupUI.h"
#include "events/quests/SMissionDetail.h"

namespace events {

MainMissionDetail::QuestRoute SMissionDetail::RouteOf(QuestType type) {
  using Route = MainMissionDetail::QuestRoute;
  using Kind = Route::Kind;
  // The kind is checked as a number first: 1 up to DAILY_QUEST goes on to the switch, while 0, a
  // negative or a larger value gets the empty route. A kind numbered after DAILY_QUEST would need
  // this bound moved before a row for it could take effect.
  const int k = static_cast<int>(type);
  if (k < 1 || k > static_cast<int>(QuestType::DAILY_QUEST)) return {};
  // A kind listed with {} is held back from the default row; taken off the list, it would follow
  // whatever MainRouteOf gives for it.
  switch (type) {
    // Kinds without a destination: the popup stays open.
    case QuestType::COLLECTION_CHECK:
    case QuestType::GUILD_JOIN:
    case QuestType::MAIL_CHECK:
    case QuestType::COLLECTION_REWARD:
    case QuestType::PVP_REVENGE:
    case QuestType::TRAINING_EXP_2:
    case QuestType::TRAINING_EXP_3:
    case QuestType::TRAINING_FUSION:
    case QuestType::TRAINING_ROOM_LV2:
    case QuestType::TRAINING_ROOM_LV3:
    case QuestType::TRAINING_ROOM_LV4:
    case QuestType::TRAINING_ROOM_LV5:
    case QuestType::TRAINING_BUFF:
    case QuestType::PRO_F_HERO_TRAINING_EXP:
    case QuestType::UNIT_P_LEADER_PARTY:
    case QuestType::UNIT_P_PARTY_CLEAR:
    case QuestType::USE_UNIT_P_HELPER:
    case QuestType::GUILDWAR_PLAY:
    case QuestType::GUILDWAR_WIN:
    case QuestType::TRAINING_ALL:
    case QuestType::HELL_STAGE_CLEAR:
    case QuestType::TRAINING_LIMIT_BREAK: return {};
    case QuestType::COMB_OPTIONCARD: return {Kind::PANEL, 0, false, LobbyMenu::TEAM};
    case QuestType::SPECIAL_SPECIAL_CLEAR: return {Kind::PANEL, 12, true, LobbyMenu::SPECIAL_STAGE};
    case QuestType::SANC_WIN:
    case QuestType::SANC_PLAY: return {Kind::PANEL, 15, true, LobbyMenu::SANC_INFO};
    case QuestType::NPC_TOUCH: return {Kind::PANEL, 0, false, LobbyMenu::MAIN};
    case QuestType::AWAR_PLAY: return {Kind::PANEL, 45, true, LobbyMenu::AWAR_INFO};
    case QuestType::MAZE_FIND: return {Kind::PANEL, 30, true, LobbyMenu::MAZE_INFO};
    case QuestType::DAILY_QUEST: return {Kind::DAILY};
    default: return MainMissionDetail::MainRouteOf(type);
  }
}

void SMissionDetail::MoveToQuest() {
  // Null when the chain has no current step; a step without its quest row is skipped too, and the
  // press then does nothing.
  const UserQuest* q = current();
  if (!q || !q->questInfo) return;
  // Hiding is handed over as a callback instead of being run here, so a route without a
  // destination can leave the popup up.
  MainMissionDetail::FollowRoute(RouteOf(q->questInfo->nQuestType), m_uiManager, [] { PopupUI::Instance().Hide(); });
}

}  // namespace events
