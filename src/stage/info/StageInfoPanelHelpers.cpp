// The helper column of the stage information panel: the two list formats, the points rule,
// the helper tutorials, choosing and dropping a helper, and the helper slot of every page.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingUtils.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/TutorialBackup.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"
#include "net/commands/StageCommands.h"
#include "stage/info/HelperButton.h"
#include "stage/info/StageAutoDetail.h"
#include "stage/info/StageInfoHeroButton.h"
#include "stage/info/StageInfoPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {

// Fetches the helpers offered for the chosen stage, lists them and keeps the chosen one in slot 4
// of all five team pages. RequestHelperList sends the request, one of two answer methods fills
// m_helperInfoList, and ShowHelperList sorts it, feeds the grid and then runs any waiting route.
// Grid rows hold only indices into that list, so a new order must be followed by a refresh of the
// rows. The choice is a separate copy in m_helperHeroInfo, which the start code reads;
// ShowHelperHero must run after a click changes it, to bring the slots and the ban flag into line.
constexpr const char* kStageInfoPanelHelpersArea = "stage";

void StageInfoPanelHelpersShow(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

// The helper grid's data: row i shows entry i of the panel's helper list.
std::vector<Value> IndicesOf(std::size_t n) {
  // For three helpers this gives 0, 1, 2. The numbers stay the same after a sort; only the records
  // behind them move.
  std::vector<Value> out;
  out.reserve(n);
  for (std::size_t i = 0; i < n; ++i) out.emplace_back(static_cast<int>(i));
  return out;
}
// The TEAM route's press, living on the lobby's object (the move switches the panel off): once
// the lobby's running switch has landed it presses the panel's TEAM button, traces when the
// lobby shows the team screen, then goes.
class TeamRoutePress : public Component {
  ENGINE_COMPONENT(TeamRoutePress, Component)
 public:
  static void Bind(ClassBinder<TeamRoutePress>&) {}
  Ref<GameObject> panel;

 protected:
  void Start() override { StartRoutine(Press()); }

 private:
  CLobbyUIManager* Lobby() const { return gameObject().GetComponent<CLobbyUIManager>(); }
  Routine Press() {
    // A lobby that has gone also ends the wait, so every later step checks Lobby() again.
    co_await WaitUntil([this] { return !Lobby() || !Lobby()->IsPanelSwitch(); });
    GameObject* o = panel.Get();
    StageInfoPanel* p = o ? o->GetComponent<StageInfoPanel>() : nullptr;
    // The panel may have been closed or destroyed during the wait; then nothing is pressed and the
    // component just removes itself.
    if (Lobby() && p && o->activeInHierarchy()) {
      log::Trace(kStageInfoPanelHelpersArea, "the route presses TEAM on stage " + std::to_string(p->stageInfo().nId));
      p->ShowTeamInfo();
      co_await WaitUntil([this] { return !Lobby() || Lobby()->CurrentManu() == LobbyMenu::TEAM; });
      if (Lobby()) log::Trace(kStageInfoPanelHelpersArea, "the TEAM button led to the team screen");
    }
    // Removes this component only; the lobby object it sits on stays.
    GameObject::Destroy(this);
  }
};

// The base hero of a hero's line: the one look-up of the rule functions.
constexpr auto& BaseHeroOf = CUtils::GetBaseHeroId;

}  // namespace

// The old offers go before the request, so no row of a former stage shows while the answer is on
// its way. The chosen helper is not touched here.
void StageInfoPanel::RequestHelperList() {
  m_helperInfoList.clear();
  if (i_objHelperGrid) i_objHelperGrid->ClearDataList();
  if (IsRaid()) {
    StageInfoPanelHelpersShow(i_objHelperLock, false);
    // The answer comes back through the method named in the text, so renaming ShowRaidFriendList
    // means changing this string too. The same holds for the story request below.
    CWWWConnect::Instance().Connect(net::raidmaze::RaidHelpersText(), &gameObject(), "ShowRaidFriendList", "");
    return;
  }
  // Raids skip this level check. For a story stage it decides between the lock and the request,
  // and OnClickStart uses the same check before asking whether to start without a helper.
  if (!CUtils::CheckUserLevel(1, false)) {
    StageInfoPanelHelpersShow(i_objHelperLock, true);
    return;
  }
  StageInfoPanelHelpersShow(i_objHelperLock, false);
  CWWWConnect::Instance().Connect(net::stage::HelperText(m_stageInfo.nId), &gameObject(), "ShowSubFriendList", "");
}

// Kinds 0 and 3 give 5 whatever the history says. For another kind, such as 1, no history gives
// 10, a history of 0 gives 5 and a history of 2 gives 0. ShowSubFriendList leaves out helpers with
// 0 points.
int StageInfoPanel::HelperPoints(int helperType, std::optional<int> history) {
  if (helperType == 0 || helperType == 3) return 5;
  if (!history) return 10;
  return *history >= 1 ? 0 : 5;
}

void StageInfoPanel::ShowSubFriendList(const std::string& answer) {
  helperType_ = HelperTypes::NORMAL;
  // Cleared again here because each answer replaces the list; two answers in a row must not add
  // up.
  m_helperInfoList.clear();
  // An unreadable list offers no helper; the page goes on without one.
  auto read = net::stage::ReadHelpers(answer);
  if (!read) log::Warning(kStageInfoPanelHelpersArea, "the helper answer is unreadable: " + read.error());
  else
    for (HelperHeroInfo& h : read->helpers) {
      // The history is keyed by the lender's user id, not by the hero, so all heroes of one lender
      // share the same entry.
      const auto seen = read->pointHistory.find(h.nHelperUserId);
      h.nPoint = HelperPoints(h.nHelperType,
                              seen == read->pointHistory.end() ? std::nullopt : std::optional<int>(seen->second));
      // The points must be set before this line, since the record is moved out of the answer here.
      if (h.nPoint >= 1) m_helperInfoList.push_back(std::move(h));
    }
  // The helper tutorials of chapters 201 to 203, one at most.
  CLobbyUIManager* m = uiManager();
  // The lobby's selected stage wins over the panel's own copy when there is one.
  const int chapter = m && m->m_selectStageInfo ? m->m_selectStageInfo->nChapterId : m_stageInfo.nChapterId;
  int step = 0, mark = 0;
  if (chapter == 201 && !CUtils::IsDoneTutorial(6)) {
    step = 3101;
    mark = 6;
  } else if (chapter == 202 && !CUtils::IsDoneTutorial(7)) {
    step = 3201;
    mark = 7;
  } else if (chapter == 203 && !CUtils::IsDoneTutorial(8)) {
    step = 3301;
    mark = 8;
  }
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // While another tutorial is showing, the mark is not set either, so this one gets its chance
  // with a later list. The mark is set as the tutorial opens, not when the player finishes it.
  if (step != 0 && !tutorial.IsShowing()) {
    tutorial.ShowTutorial(step);
    CUserData::Instance().SetTutorialDone(mark);
    lobby::SaveTutorialBackup();
  }
  ShowHelperList();
}

void StageInfoPanel::ShowRaidFriendList(const std::string& answer) {
  helperType_ = HelperTypes::RAID;
  m_helperInfoList.clear();
  auto read = net::raidmaze::ReadRaidHelpers(answer);
  if (!read) {
    log::Warning(kStageInfoPanelHelpersArea, "the raid helper answer is unreadable: " + read.error());
  } else {
    if (read->skipped > 0)
      log::Warning(kStageInfoPanelHelpersArea, "a raid helper with a short hero text was left out");
    for (HelperHeroInfo& h : read->helpers) {
      // The level is worked out from the hero's experience before the record joins the list, so
      // the sort and the rows see the final value. Raid helpers get no points and none is dropped
      // for them.
      h.nHelperLevel = CUtils::GetHeroLevelByExp(h.nHeroId, h.nHeroExp);
      m_helperInfoList.push_back(std::move(h));
    }
  }
  ShowHelperList();
}

void StageInfoPanel::ShowHelperList() {
  // One stored key serves both story and raid lists, with POWER until the player picks another.
  const std::string key = StoredSettings::Current().GetString("helper_sort", "POWER");
  // Sorting comes before the grid gets its data and before the routes run, so "the first helper"
  // of a route is the top row on screen.
  tavrik::SortingUtils::SortHelper<HelperHeroInfo>(m_helperInfoList, key, tavrik::SortingOrderTypes::DESCENDING,
                                                   [](const HelperHeroInfo& h) -> const HelperHeroInfo& { return h; });
  if (i_objHelperGrid) {
    Ref<GameObject> self(&gameObject());
    i_objHelperGrid->SetDataList([self](GameObject& parent) { return HelperButton::MakeListCell(parent, self.Get()); },
                                 IndicesOf(m_helperInfoList.size()), "SetHelperData", true);
  }
  // Each route flag is cleared before its action, so a list that arrives later does not run the
  // route again.
  if (m_isRouteAuto) {
    m_isRouteAuto = false;
    log::Trace(kStageInfoPanelHelpersArea, "the route repeats stage " + std::to_string(m_stageInfo.nId) + " twice");
    StageAutoDetail::WriteSettings(2, false, false);
    OnClickAutoStart();
  }
  if (m_isRouteTeam) {
    m_isRouteTeam = false;
    PressTeamAfterSwitch();
  }
  // The start flag counts only together with the helper flag. With an empty list no helper is
  // taken, yet start is still pressed and goes through its usual checks.
  if (m_isRouteHelper) {
    m_isRouteHelper = false;
    OnClickHelperTutorial();
    if (m_isRouteStart) {
      m_isRouteStart = false;
      log::Trace(kStageInfoPanelHelpersArea, "the route presses start on stage " + std::to_string(m_stageInfo.nId));
      OnClickStart();
    }
  }
}

void StageInfoPanel::PressTeamAfterSwitch() {
  CLobbyUIManager* m = uiManager();
  // One waiting press at a time: a second call while the first is still there does nothing.
  if (!m || m->gameObject().GetComponent<TeamRoutePress>()) return;
  m->gameObject().AddComponent<TeamRoutePress>()->panel = Ref<GameObject>(&gameObject());
}

void StageInfoPanel::RefreshHelperRows() {
  if (i_objHelperGrid) i_objHelperGrid->gameObject().BroadcastMessage("RefreshStatus");
}

void StageInfoPanel::OnClickHelperSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Ref<StageInfoPanel> self(this);
  PopupUI::Instance().ShowSortPopupNoFilter(&gameObject(), "",
                                            StoredSettings::Current().GetString("helper_sort", "POWER"),
                                            HelperSortKeys(helperType_), [self] {
                                              // The popup may outlive the panel, and the shared
                                              // filter may hold no key; in both cases the order
                                              // stays as it was.
                                              StageInfoPanel* p = self.Get();
                                              const auto& key = SharedSortFilter::Filter().sortingKey;
                                              if (p && key) p->OnChangeHelperSortValue(*key);
                                            });
}

void StageInfoPanel::OnChangeHelperSortValue(const std::string& key) {
  // Stored first, so the next ShowHelperList sorts by the same key.
  StoredSettings::Current().SetString("helper_sort", key);
  i_labelHelperSortValue->SetText(Localization::Get(key));
  tavrik::SortingUtils::SortHelper<HelperHeroInfo>(m_helperInfoList, key, tavrik::SortingOrderTypes::DESCENDING,
                                                   [](const HelperHeroInfo& h) -> const HelperHeroInfo& { return h; });
  if (i_objHelperGrid) i_objHelperGrid->ChangeListData(IndicesOf(m_helperInfoList.size()));
  // The index data is the same 0 to n-1 as before the sort, so the rows are told to read their
  // records again.
  RefreshHelperRows();
}

// A null helper drops the current choice. In a raid, a helper whose base hero already stands in
// slots 0 to 3 of the current page is refused with a toast, and the former choice stays.
void StageInfoPanel::OnClickHelper(const HelperHeroInfo* helper) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CLobbyUIManager* m = uiManager();
  const bool raid = m && m->m_selectStageInfo ? m->m_selectStageInfo->nStageType == StageType::RAID : IsRaid();
  if (helper && raid) {
    const int base = BaseHeroOf(helper->nHeroId);
    const int t = m_nCurrentTeam - 1;
    for (int s = 0; s < kOwnSlots; ++s)
      if (m_heroInfos[t][s].nId != 0 && m_heroInfos[t][s].nBaseHeroId == base) {
        ToastUI::Instance().Show(Localization::Get("ALERT_TEAM_HERO_DUPLICATE"));
        return;
      }
  }
  // Copied, because the pointer may lead into m_helperInfoList, which the next request clears.
  if (helper) m_helperHeroInfo = *helper;
  else m_helperHeroInfo.reset();
  ShowHelperHero();
  RefreshHelperRows();
}

void StageInfoPanel::OnClickHelperTutorial() {
  if (!m_helperInfoList.empty()) {
    const HelperHeroInfo h = m_helperInfoList.front();
    OnClickHelper(&h);
  }
}

int StageInfoPanel::GetHelperDuplicateCheck() const {
  CLobbyUIManager* m = CLobbyUIManager::Find();
  const bool raid = m && m->m_selectStageInfo && m->m_selectStageInfo->nStageType == StageType::RAID;
  // 0 means there is no helper to compare with: either the selected stage is no raid or none is
  // chosen.
  return raid && m_helperHeroInfo ? BaseHeroOf(m_helperHeroInfo->nHeroId) : 0;
}

void StageInfoPanel::ShowHelperHero() {
  StageInfoPanelHelpersShow(i_objHelperBuff, m_helperHeroInfo.has_value());
  StageInfoPanelHelpersShow(i_objHelperEmpty, !m_helperHeroInfo);
  // Set to true first, then cleared by a banned helper below. CheckTeamForStart refuses every
  // start while it is false, whichever team is current.
  m_isPossibleHelper = true;
  HeroInfo record;
  if (m_helperHeroInfo) record = CGameManager::Instance().GenerateHeroInfoData(*m_helperHeroInfo);
  // One helper serves all teams, so every page gets the same record and turning pages needs no new
  // one.
  for (int k = 0; k < kTeams; ++k) {
    StageInfoHeroButton* b = slot(k, kHelperSlot);
    if (!m_helperHeroInfo) {
      m_heroInfos[k][kHelperSlot] = HeroInfo{};
      b->SetHeroStatus(false, -1);
    } else {
      m_heroInfos[k][kHelperSlot] = record;
      b->SetHeroStatus(true, kHelperSlot);
      b->SetHeroInfo(record, false);
      if (CUtils::CheckBanStage(record, m_stageInfo.nChapterId)) {
        b->SetUseLock();
        m_isPossibleHelper = false;
      }
    }
    b->SetSelectStatus(true, &gameObject());
  }
  if (!m_helperHeroInfo) {
    i_labelFriendSkillTitle->SetText("");
  } else if (m_helperHeroInfo->nHelperType == 0) {
    i_labelFriendSkillTitle->SetText(Localization::Get("NO_FRIEND_BUFF"));
  } else {
    // The text depends on the leader of the current page: if both leaders carry skill 122, the
    // duplicate notice replaces the helper's skill text. Empty slots and heroes without a leader
    // skill have no skill info, hence the null checks.
    const HeroInfo& leader = m_heroInfos[m_nCurrentTeam - 1][0];
    const bool both122 = leader.leaderSkillInfo && record.leaderSkillInfo && leader.leaderSkillInfo->nSkillId == 122 &&
                         record.leaderSkillInfo->nSkillId == 122;
    i_labelFriendSkillTitle->SetText(both122 ? Localization::Get("NO_DUPLICATE_BUFF")
                                             : CUtils::GetHeroLBuffDesc(record.leaderSkillInfo.get(),
                                                                        record.nLeaderSkillLevel));
  }
  DrawPowerAndCost();
}
