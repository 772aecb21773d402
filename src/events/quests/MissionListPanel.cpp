/*
 * Shows the player's unclaimed sub missions in a recycling grid and sends the claims made on them.
 * Activating the panel requests the list; the answer comes back by method name, replaces
 * m_missionInfoList, and ShowMissionList sorts it and gives the grid plain indices, which
 * MissionAt turns back into missions. SetMissionClose sends a claim and keeps a copy of its
 * mission until StatUpdate or ClaimRefused is called. An accepted claim edits the held list from
 * its own answer, without a second list request.
 */
#include "events/quests/MissionListPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "events/quests/MissionButton.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "net/CWWWConnect.h"
#include "net/commands/MissionCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {
constexpr const char* kMissionListPanelArea = "mission list";
constexpr float kListWidth = 680.0f;
constexpr float kMissionListPanelListHeight = 820.0f;
}  // namespace

// The method names given to Connect as strings in this class are bound here, so a rename has to
// change both places.
void MissionListPanel::Bind(ClassBinder<MissionListPanel>& b) {
  b.Method("SaveMissionListRefresh", &MissionListPanel::SaveMissionListRefresh);
  b.Method("SaveMissionList", &MissionListPanel::SaveMissionList);
  b.Method("StatUpdate", &MissionListPanel::StatUpdate);
  b.Method("ClaimRefused", &MissionListPanel::ClaimRefused);
  b.Method("OnClickBack", &MissionListPanel::OnClickBack);
}

GameObject* MissionListPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::MISSION), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<MissionListPanel>();
  return panel;
}

void MissionListPanel::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Card", self, {0, -60, 0}, 700, 1020, "panel_card", Color::FromBytes(0x24, 0x2c, 0x3e), 10);
  layerui::MakeLabel("Title", self, {0, 395, 0}, 360, 44, 30, 12)->SetText(Localization::Get("MISSION_LIST_TITLE"));
  layerui::MakeButton("BackButton", self, {-290, 395, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      [this] { OnClickBack(); });
  // The first cell's offset puts its top edge on the top edge of the view. If a cell were 100
  // high, that would be 820 / 2 - 100 / 2 = 360, and the cell would reach up to 410, half the
  // view's height.
  i_objMissionGrid = UIReuseableGrid::MakeInScrollView(
      *self, "Scroll", "Grid",
      {{0, -70, 0},
       kListWidth,
       kMissionListPanelListHeight,
       12,
       {0, kMissionListPanelListHeight / 2 - MissionButton::kHeight / 2.0f, 0},
       1,
       kListWidth,
       static_cast<float>(MissionButton::kHeight)},
      &i_scroll);
  i_labelEmpty = layerui::MakeLabel("Empty", self, {0, 0, 0}, 600, 40, 24, 14);
  i_labelEmpty->SetText(Localization::Get("MISSION_LIST_EMPTY"));
  // Hidden until ShowMissionList knows whether there are missions, so the text does not show while
  // the first answer is awaited.
  i_labelEmpty->gameObject().SetActive(false);
}

// --- The list ---

void MissionListPanel::OnActive() {
  LobbyPanel::OnActive();  // the entrance tweens of group 9, and the switch lock's release
  GetMissionList();
  if (i_scroll) i_scroll->ResetPosition();
}

void MissionListPanel::GetMissionList() {
  CWWWConnect::Instance().Connect(net::mission::ListText("sub"), &gameObject(), "SaveMissionListRefresh", "");
}

// The answer is tested before the clear because clearing first would lose the shown list on a bad
// answer. SaveMissionList then reads the same text again to fill the emptied list.
void MissionListPanel::SaveMissionListRefresh(const std::string& answer) {
  // An answer that is no JSON keeps the list shown.
  if (!net::mission::ReadList(answer)) {
    log::Warning(kMissionListPanelArea, "the mission list answer is unreadable; the last list stays");
    return;
  }
  m_missionInfoList.clear();
  SaveMissionList(answer);
}

// Adds rows without comparing them to those already held, so a caller that wants a replacement
// clears the list first. An unreadable answer leaves the list untouched.
bool MissionListPanel::Append(const std::string& answer) {
  const auto list = net::mission::ReadList(answer);
  if (!list) {
    log::Warning(kMissionListPanelArea, "the mission answer is unreadable: " + list.error());
    return false;
  }
  if (list->skipped > 0)
    log::Warning(kMissionListPanelArea, std::to_string(list->skipped) + " mission rows of no known kind skipped");
  for (MissionInfo& m : missions::ListedSubMissions(list->rows)) m_missionInfoList.push_back(std::move(m));
  return true;
}

void MissionListPanel::SaveMissionList(const std::string& answer) {
  // The result is ignored on purpose of the redraw: after a claim the list may have changed even
  // if no row is added.
  Append(answer);
  ShowMissionList();
}

// Compares the text keys character by character, not as numbers, so a key "10" would come before
// "9".
bool MissionListPanel::SortByUser(const MissionInfo& a, const MissionInfo& b) {
  return missions::SortValue(a) < missions::SortValue(b);
}

void MissionListPanel::ShowMissionList() {
  // Sorting comes before the indices are made, because a cell knows its mission only by its place.
  // Three missions give the places 0, 1 and 2, valid until the list next changes; after a change
  // the grid must be filled again.
  missions::SortMissions(m_missionInfoList);
  std::vector<Value> places;
  for (std::size_t i = 0; i < m_missionInfoList.size(); ++i) places.emplace_back(static_cast<int>(i));
  i_objMissionGrid->SetDataList([this](GameObject& parent) { return MissionButton::Make(parent, this); }, places,
                                "SetMissionInfo", true);
  if (i_scroll) i_scroll->ResetPosition();
  i_labelEmpty->gameObject().SetActive(m_missionInfoList.empty());
}

// The pointer goes into m_missionInfoList and must not be kept across a refresh or a claim, which
// may move or remove the elements. A negative index is refused before the cast would turn it into
// a huge one.
const MissionInfo* MissionListPanel::MissionAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= m_missionInfoList.size()) return nullptr;
  return &m_missionInfoList[static_cast<std::size_t>(index)];
}

std::vector<MissionInfo> MissionListPanel::Missions() const { return m_missionInfoList; }

// --- The claim ---

void MissionListPanel::SetMissionClose(const MissionInfo& mission) {
  // Copied because the answer arrives later and StatUpdate still needs the reward type. There is
  // one slot, so a further claim overwrites it.
  m_missionInfo = mission;
  const std::string text = mission.nType == 2 ? net::mission::DailyStatusText(mission.nId, mission.nMissionType)
                                              : net::mission::SubStatusText(mission.nId, mission.nMissionType);
  CWWWConnect::Instance().Connect(text, &gameObject(), "StatUpdate", "ClaimRefused");
}

void MissionListPanel::ClaimRefused(const std::string& answer) { CWWWConnect::ToastRefusal(answer); }

void MissionListPanel::StatUpdate(const std::string& answer) {
  // Read before anything else, so that an unreadable answer changes neither the counters nor the
  // list.
  const auto read = net::mission::ReadList(answer);
  if (!read) {
    log::Warning(kMissionListPanelArea, "the claim answer is unreadable: " + read.error());
    return;
  }
  if (m_missionInfo.strRewardType == "GEMS")
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_GEM, "MISSION_GEM");
  else if (m_missionInfo.strRewardType == "COINS")
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::GET_COIN, "MISSION_COIN");
  CUserData::Instance().SetMissionClearCount(-1, true);
  if (CLobbyUIManager* m = uiManager()) m->RefreshPlayerStatPanel();
  // The id to remove comes from the answer, not from m_missionInfo. Removal has to precede
  // SaveMissionList, which appends the rows of the same answer and redraws; without a cleared id
  // the list only grows or stays.
  if (read->cleared) {
    const int cleared = *read->cleared;
    std::erase_if(m_missionInfoList, [cleared](const MissionInfo& m) { return m.nId == cleared; });
  }
  SaveMissionList(answer);
}

void MissionListPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

}  // namespace events
