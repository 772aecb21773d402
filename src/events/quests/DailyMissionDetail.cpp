/*
 * Fetches, lists and claims the daily missions and leads the player to where one is played.
 * Answers go through ReadInto into one mission vector, and ShowMissionList rebuilds the grid rows
 * from it. A claim snapshots the player, sends the command and continues in StatUpdate, which
 * handles rewards, level-up and quest counts before asking for the whole list again. The answer
 * handlers are called by name, so Bind has to list them.
 */
#include "events/quests/DailyMissionDetail.h"

#include <algorithm>

#include "battle/hud/results/VictoryLevelUpDetail.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "events/quests/DailyMissonButton.h"
#include "events/quests/QuestPopupUI.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/MissionCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {
constexpr const char* kDailyMissionDetailArea = "daily missions";
// Sets both the clip region's height and, halved, the grid's starting point, so the first row
// stays at the top edge when it changes.
constexpr float kListHeight = 800.0f;
}  // namespace

void DailyMissionDetail::Bind(ClassBinder<DailyMissionDetail>& b) {
  b.Method("CheckDailyMission", &DailyMissionDetail::CheckDailyMission);
  b.Method("SaveMissionListRefresh", &DailyMissionDetail::SaveMissionListRefresh);
  b.Method("SaveMissionList", &DailyMissionDetail::SaveMissionList);
  b.Method("StatUpdate", &DailyMissionDetail::StatUpdate);
  b.Method("ClaimRefused", &DailyMissionDetail::ClaimRefused);
}

DailyMissionDetail* DailyMissionDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("DailyMissionDetail", &parent);
  auto* self = root->AddComponent<DailyMissionDetail>();
  GameObject* view = GameObject::Create("Scroll", root);
  view->transform().SetLocalPosition({0, -40, 0});
  auto* clip = view->AddComponent<Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, DailyMissonButton::kWidth + 20, kListHeight);
  clip->SetDepth(12);
  self->i_objScroll = view->AddComponent<ScrollView>();
  self->i_objScroll->movement = Movement::Vertical;
  GameObject* grid = GameObject::Create("Grid", view);
  // Half the list height is the top edge, at 400. Half a row less puts the first row's centre
  // where its upper side meets that edge.
  grid->transform().SetLocalPosition({0, kListHeight / 2 - DailyMissonButton::kHeight / 2.0f, 0});
  self->i_objMissionGrid = grid->AddComponent<Grid>();
  self->i_objMissionGrid->arrangement = Arrangement::Vertical;
  self->i_objMissionGrid->cellWidth = DailyMissonButton::kWidth;
  self->i_objMissionGrid->cellHeight = DailyMissonButton::kHeight;
  // Row names alone decide the order, so the names given in ShowMissionList are sort keys as well
  // as labels.
  self->i_objMissionGrid->sorting = GridSorting::Alphabetic;
  return self;
}

// --- The list ---

void DailyMissionDetail::ClearRows() {
  // Loops over a copy of the child list, so changes to the hierarchy inside the loop cannot
  // disturb the iteration.
  for (GameObject* row : std::vector<GameObject*>(i_objMissionGrid->gameObject().transform().children())) {
    row->SetActive(false);  // out of the layout now, gone at the frame's end
    GameObject::Destroy(row);
  }
}

// Empties the grid at once but keeps the mission vector, which lets an unreadable answer bring the
// last list back. The failure handler's name is left empty.
void DailyMissionDetail::CheckDailyMission() {
  ClearRows();
  CWWWConnect::Instance().Connect(net::mission::ListText("daily"), &gameObject(), "SaveMissionListRefresh", "");
}

void DailyMissionDetail::SaveMissionListRefresh(const std::string& answer) {
  // An answer that is no JSON keeps the list it had (and shows it again).
  if (!net::mission::ReadList(answer)) {
    log::Warning(kDailyMissionDetailArea, "the mission list answer is unreadable; the last list stays");
    ShowMissionList();
    return;
  }
  // Cleared only after the answer has proved readable. SaveMissionList appends, so skipping this
  // would list the old missions a second time.
  m_missionInfoList.clear();
  SaveMissionList(answer);
}

// Appends to the mission vector without clearing it; the caller decides what is dropped first. The
// goal is reset before reading, so after an unreadable answer it is -1 and the event row is left
// out.
bool DailyMissionDetail::ReadInto(const std::string& answer) {
  // The all-clear goal comes from this answer's rows alone.
  m_nTotalMissionGoal = -1;
  const auto list = net::mission::ReadList(answer);
  if (!list) {
    log::Warning(kDailyMissionDetailArea, "the mission answer is unreadable: " + list.error());
    return false;
  }
  if (list->skipped > 0)
    log::Warning(kDailyMissionDetailArea, std::to_string(list->skipped) + " mission rows of no known kind skipped");
  for (const net::mission::MissionRow& r : list->rows) {
    m_missionInfoList.push_back(MissionInfo::FromRow(r));
    // The all-clear mission is also kept in the vector like any other row; only its goal is copied
    // out. With several such rows the last one wins.
    if (r.missionType == MissionInfo::kAllClearType) m_nTotalMissionGoal = r.goal;
  }
  return true;
}

void DailyMissionDetail::SaveMissionList(const std::string& answer) {
  ReadInto(answer);
  ShowMissionList();
}

DailyMissonButton* DailyMissionDetail::AddRow(const std::string& name) {
  DailyMissonButton* row = DailyMissonButton::Make(i_objMissionGrid->gameObject());
  row->gameObject().SetName(name);
  return row;
}

// Rebuilds all rows from the vector. The bonus event row needs both an all-clear goal above 0 and
// at least one active bonus event, whose two values are joined as "A_B" for the row.
void DailyMissionDetail::ShowMissionList() {
  ClearRows();
  std::vector<std::string> codes;
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == GameEventType::MISSION_EVENT_BONUS && CUtils::IsEventActiveByEventInfo(e))
      codes.push_back(e.strValue1 + "_" + e.strValue2);
  if (m_nTotalMissionGoal > 0 && !codes.empty()) AddRow("Event")->SetEventInfo(codes, m_nTotalMissionGoal);
  for (const MissionInfo& m : m_missionInfoList)
    if (m.nType == 2) AddRow(missions::DailyRowName(m))->SetMissionInfo(m, this);
  // Laid out after all rows are added and named, and before the scroll returns to its start, so
  // the scroll works on the new layout.
  i_objMissionGrid->Reposition();
  i_objScroll->ResetPosition();
  if (QuestPopupUI::HasInstance()) QuestPopupUI::Instance().gameObject().SendMessage("CheckNewAlert");
}

// Reads the grid's laid-out children, so the result follows the sorted order on screen and not the
// vector's order.
std::vector<DailyMissonButton*> DailyMissionDetail::Rows() const {
  std::vector<DailyMissonButton*> out;
  for (GameObject* o : i_objMissionGrid->LaidOutChildren())
    if (auto* row = o->GetComponent<DailyMissonButton>()) out.push_back(row);
  return out;
}

DailyMissonButton* DailyMissionDetail::Row(const std::string& name) const {
  for (DailyMissonButton* row : Rows())
    if (row->gameObject().name() == name) return row;
  return nullptr;
}

// --- The claim ---

void DailyMissionDetail::SetMissionClose(const MissionInfo& mission) {
  // Taken before the command is sent: once the answer has been applied the old level is gone, and
  // StatUpdate needs it to notice a level-up.
  m_prevRankData = CUtils::SnapshotUserRankUpInfo();
  // Kept as a copy, because StatUpdate receives only the answer text and the mission vector may be
  // rebuilt in between.
  m_missionInfo = mission;
  CWWWConnect::Instance().Connect(net::mission::DailyStatusText(mission.nId, mission.nMissionType), &gameObject(),
                                  "StatUpdate", "ClaimRefused");
}

void DailyMissionDetail::ClaimRefused(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

// The order matters here: the claimed mission leaves the vector before the answer's rows are
// appended, the level is compared with the snapshot, and the full list is requested last.
void DailyMissionDetail::StatUpdate(const std::string& answer) {
  CSoundManager::Instance().PlayUISound(UISound::STAMP);
  CLobbyUIManager* lobby = CLobbyUIManager::Find();
  if (lobby) {
    lobby->RefreshPanel();
    lobby->RefreshPlayerStatPanel();
  }
  if (m_missionInfo.strRewardType == "GEMS")
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_GEM, "DAILY_MISSION_GEM");
  else if (m_missionInfo.strRewardType == "COINS")
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_COIN, "DAILY_MISSION_COIN");
  const int claimed = m_missionInfo.nId;
  // Dropped by id first, since SaveMissionList only appends; a new row for the same mission would
  // otherwise stand beside the old one.
  std::erase_if(m_missionInfoList, [claimed](const MissionInfo& m) { return m.nId == claimed; });
  SaveMissionList(answer);
  bool save = false;
  const int level = CUserData::Instance().userInfoData.nLevel;
  // With a snapshot at level 11 and the player now at 12, the popup opens with the level 11 values
  // and the level quest is checked with 12.
  if (m_prevRankData.nLevel != level) {
    CGameManager::Instance().m_isLevelUp = true;
    VictoryLevelUpDetail::ShowLevelUpPopup(&gameObject(), m_prevRankData, "");
    save = CUtils::CheckQuest(static_cast<int>(QuestType::USER_LEVEL_UP), level, 0, 0);
  }
  CUserData::Instance().SetDailyQuestAlert(false);
  // Called on its own and not behind a test of save, so the daily quest is counted even when the
  // level quest already asked for saving.
  if (CUtils::CheckQuest(static_cast<int>(QuestType::DAILY_QUEST), 1, 0, 0)) save = true;
  if (save && lobby) lobby->SaveQuest(&gameObject(), "", "", "");
  // The fresh list replaces the merged one shown above, so that one is only an interim view.
  CheckDailyMission();
}

// --- Going where a mission is played ---

void DailyMissionDetail::MoveToMenu(const MissionInfo& mission) {
  // Hidden before any condition is checked, so the popup closes even when the level or inventory
  // check then stops the move.
  if (QuestPopupUI::HasInstance()) QuestPopupUI::Instance().Hide();
  GameObject* ui = GameObject::Find("UIManager");
  CLobbyUIManager* lobby = ui ? ui->GetComponent<CLobbyUIManager>() : nullptr;
  // Checks level, then inventory, then plays the sound and shows the panel; a failed check ends
  // only this helper. Level 0 or inventory false skips that check. Type 105 needs level 20 and the
  // inventory check before the arena panel opens, while type 102 goes straight to its panel.
  const auto go = [&](int level, bool inventory, LobbyMenu menu) {
    if (level > 0 && !CUtils::CheckUserLevel(level, true)) return;
    if (inventory && !CUtils::CheckInventory(0)) return;
    CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
    if (lobby) lobby->ShowPanel(menu);
  };
  switch (mission.nMissionType) {
    case 102: go(0, false, LobbyMenu::DUNGEON); break;
    case 103: go(8, true, LobbyMenu::INFINITY_INFO); break;
    case 104: go(6, true, LobbyMenu::PVP_INFO); break;
    case 105: go(20, true, LobbyMenu::ARENA_INFO); break;
    case 106: go(30, true, LobbyMenu::MAZE_INFO); break;
    case 107: go(15, true, LobbyMenu::SANC_INFO); break;
    case 108: {
      // Tested here and not through the helper, so a player below 45 stops at the level check and
      // never reaches the season message.
      if (!CUtils::CheckUserLevel(45, true)) return;
      bool open = false;
      for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
        if (e.nEventType == GameEventType::DEFENSEMODE_SEASON_OPEN && CUtils::IsEventActiveByEventInfo(e)) open = true;
      if (!open) {
        ToastUI::Instance().Show(Localization::Get("AWAR_SEASON_UNOPEN"));
        return;
      }
      // Level 0, because the level was already tested above; the inventory check is still to be
      // done.
      go(0, true, LobbyMenu::AWAR_INFO);
      break;
    }
    case 109:
      CSoundManager::Instance().PlayUISound(UISound::GO_WORLDMAP);
      LobbyHooks::Current().neighbours.ShopUI().ShowStaminaShop(ui, "RefreshPlayerStatPanel");
      break;
    case 110:
    case 111:
      if (lobby) lobby->ShowPanel(LobbyMenu::TEAM);
      break;
    case 112: go(10, true, LobbyMenu::MEMORY_INFO); break;
    case 113: go(55, true, LobbyMenu::SKY_ARENA_INFO); break;
    default: break;
  }
}

bool DailyMissionDetail::BackKeyHide() {
  if (!gameObject().activeInHierarchy() || !QuestPopupUI::HasInstance()) return false;
  // A popup that is not taking input, or a running tutorial, leaves the key unhandled, and the
  // caller sees false.
  if (!QuestPopupUI::IsCollisionEnabled() || ModalLayerRules::InTutorial()) return false;
  QuestPopupUI::Instance().Hide();
  return true;
}

}  // namespace events
