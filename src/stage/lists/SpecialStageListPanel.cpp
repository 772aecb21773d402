/*
 * Fills the special dungeon list from two sources: the server's answer about chapters opened with
 * keys, and the active events in the player's data. OnActive sends the request, SetStageList
 * rebuilds the whole column from the answer, and AddChapterButton makes or updates one cell per
 * chapter. m_dicAddedChapter finds a cell by chapter, while m_order holds the column from top to
 * bottom, including the key row that has no chapter. Cells talk back by message, so unfolding one
 * or opening one with keys ends up in Reposition or SetStageList here.
 */
#include "stage/lists/SpecialStageListPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/EventInfo.h"
#include "data/rules/CUtils.h"
#include "data/rules/CVIPManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/LobbyMenuNames.h"
#include "lobby/TutorialBackup.h"
#include "lobby/main/MainMenuBase.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"
#include "stage/StageRoad.h"
#include "stage/lists/AutoTicketCount.h"
#include "stage/lists/KeyInfoScript.h"
#include "stage/lists/SpecialChapterButton.h"

using namespace engine;
using namespace engine::ui;

namespace {
bool Listed(const std::vector<int>& list, int c) { return std::find(list.begin(), list.end(), c) != list.end(); }
// The column's upper edge: half of the 760 high clip region, which is centred on zero.
constexpr float kTableTop = 380.0f;
}  // namespace

void SpecialStageListPanel::Bind(ClassBinder<SpecialStageListPanel>& b) {
  b.Method("GetStageList", &SpecialStageListPanel::GetStageList);
  b.Method("SetStageList", &SpecialStageListPanel::SetStageList);
  b.Method("SetPlayerKeyInfo", &SpecialStageListPanel::SetPlayerKeyInfo);
  // The cells send this second name after a chapter is opened with keys; both names lead to the
  // same method.
  b.Method("RefreshPlayerKeyInfo", &SpecialStageListPanel::SetPlayerKeyInfo);
  b.Method("OnClickSchedule", &SpecialStageListPanel::OnClickSchedule);
  b.Method("OnClickBack", &SpecialStageListPanel::OnClickBack);
  b.Method("Reposition", &SpecialStageListPanel::Reposition);
}

GameObject* SpecialStageListPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::SPECIAL_STAGE), &parent);
  AddSlideTweens(*panel);
  auto* p = panel->AddComponent<SpecialStageListPanel>();
  Ref<SpecialStageListPanel> self(p);
  layerui::MakeSprite("BG", panel, {0, -40, 0}, 710, 960, "special_bg", Color::FromBytes(0x1e, 0x1a, 0x28), 2);
  layerui::MakeButton(
      "Back", panel, {-290, 390, 0}, 100, 50, "<",
      [self] {
        if (SpecialStageListPanel* s = self.Get()) s->OnClickBack();
      },
      nullptr, 14);
  layerui::MakeLabel("Title", panel, {0, 390, 0}, 400, 50, 32, 14)->SetText(Localization::Get("SPECIAL_DUNGEON"));
  layerui::MakeButton(
      "Schedule", panel, {270, 390, 0}, 140, 50, Localization::Get("SPECIAL_SCHEDULE"),
      [self] {
        if (SpecialStageListPanel* s = self.Get()) s->OnClickSchedule();
      },
      nullptr, 14);
  p->i_labelAutoTicket = stage::MakeAutoTicketCount(panel, {250, 340, 0}, 14);
  GameObject* view = GameObject::Create("StageScroll", panel);
  view->transform().SetLocalPosition({0, -60, 0});
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 700, 760);
  clip->SetDepth(3);
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->movement = Movement::Vertical;
  p->i_tableStage = GameObject::Create("Table", view);
  return panel;
}

void SpecialStageListPanel::OnActive() {
  CGameManager& gm = CGameManager::Instance();
  // Dropping the last digit of the stage gives its chapter: 50013 / 10 is 5001. Zero means no
  // stage to return to and keeps the chapter remembered before.
  if (gm.m_nShowLastStage != 0) m_nLastOpenChapter = gm.m_nShowLastStage / 10;
  if (GameObject* view = i_tableStage->parent())
    if (auto* s = view->GetComponent<ScrollView>()) s->ResetPosition();
  GetStageList();
  SetPlayerKeyInfo();
  // The entrance runs at once, so a list that never answers still gives the lobby back; the
  // first list of an opening may show the special dungeon's tutorial.
  CLobbyUIManager* m = uiManager();
  // Without a lobby manager the panel counts as opening. SetStageList clears the flag with the
  // first list.
  m_bOpening = !m || m->IsPanelSwitch();
  if (m_bOpening) BeginEntrance();
}

void SpecialStageListPanel::OnRefresh() { i_labelAutoTicket->SetText(std::to_string(CUtils::GetItemCount(24))); }

void SpecialStageListPanel::GetStageList() {
  stage::ApplySpecialBonusEvents();
  CWWWConnect::Instance().Connect(net::stage::OpenListText(), &gameObject(), "SetStageList", "");
}

// Rebuilds everything from scratch, on opening and again after a cell was opened with keys. The
// sections below run in screen order, and a chapter keeps the place where it was first added.
void SpecialStageListPanel::SetStageList(const std::string& answer) {
  m_dicAddedChapter.Clear();
  for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
    (*it)->transform().SetParent(nullptr);
    (*it)->SetActive(false);
    GameObject::Destroy(*it);
  }
  m_order.clear();
  // The key row was in m_order and has just been destroyed with the rest, so its pointer must not
  // outlive it.
  m_objKeyInfo = nullptr;

  // Each list remembers the chapters of one section, so that later sections do not offer them
  // again as locked or free cells.
  std::vector<int> serverList, eventList, vipList;
  // An unreadable list opens no chapter by keys; the event chapters are still listed.
  if (const auto open = net::stage::ReadOpenList(answer)) {
    if (open->skipped > 0) engine::log::Warning("stage", "an open-list entry without a chapter id is skipped");
    for (const net::stage::OpenChapter& c : open->chapters) {
      AddChapterButton(c.chapterId, c.secondsLeft, true, false);
      serverList.push_back(c.chapterId);
    }
  } else {
    engine::log::Warning("stage", "the open-list answer is unreadable: " + open.error());
  }

  const auto& events = CUserData::Instance().userInfoData.eventList;
  if (!CUtils::CheckQuestId("T9"))
    for (const EventInfo& e : events)
      if (e.nEventType == GameEventType::DEVIL_STAGE && CUtils::IsEventActiveByEventInfo(e))
        AddChapterButton(CUtils::ParseInt(e.strValue2), SpecialChapterButton::kNoLimit, false, true);

  std::vector<EventInfo> stageEvents;
  for (const EventInfo& e : events)
    if ((e.nEventType == GameEventType::DAILY_STAGE || e.nEventType == GameEventType::GUERRILLA_STAGE ||
         e.nEventType == GameEventType::SPECIAL_STAGE) &&
        CUtils::IsEventActiveByEventInfo(e))
      maindoor::MergeStageEvent(stageEvents, e);
  // Sorts higher chapter ids first. Comparing as text works because the differences have six
  // digits for ids up to 899999: 9001 gives "990998" and comes before 5001 with "994998". Events
  // with equal ids keep their order.
  std::stable_sort(stageEvents.begin(), stageEvents.end(), [](const EventInfo& a, const EventInfo& b) {
    return std::to_string(999999 - CUtils::ParseInt(a.strValue2)) <
           std::to_string(999999 - CUtils::ParseInt(b.strValue2));
  });
  for (const EventInfo& e : stageEvents) {
    const int c = CUtils::ParseInt(e.strValue2);
    AddChapterButton(c, CUtils::GetEventActiveByEventInfo(e), false, true);
    eventList.push_back(c);
  }

  if (CUserData::Instance().CheckGroup(3))
    for (const EventInfo& e : events)
      if (e.nEventType == GameEventType::OPEN_STAGE && CUtils::IsEventActiveByEventInfo(e)) {
        const int c = CUtils::ParseInt(e.strValue2);
        // Chapters added here go into none of the three lists, so the last section passes them to
        // AddChapterButton again, where the time comparison decides.
        if (!Listed(serverList, c) && !Listed(eventList, c))
          AddChapterButton(c, CUtils::GetEventActiveByEventInfo(e), false, true);
      }

  // The key row divides the column: own and free chapters were added above it, and new cells after
  // it are locked ones that need keys.
  m_objKeyInfo = KeyInfoScript::Make(*i_tableStage);
  m_objKeyInfo->Refresh();
  m_order.push_back(&m_objKeyInfo->gameObject());

  // These locked chapters appear from VIP level 9 upwards.
  if (CVIPManager::Instance().GetLevel() > 8)
    for (const EventInfo& e : events)
      if (e.nEventType == GameEventType::VIP_OPEN_STAGE && CUtils::IsEventActiveByEventInfo(e)) {
        const int c = CUtils::ParseInt(e.strValue2);
        if (Listed(serverList, c) || Listed(eventList, c)) continue;
        // An open-stage event may name the same chapter; noting it here makes the last section
        // pass over it.
        vipList.push_back(c);
        AddChapterButton(c, CUtils::GetEventActiveByEventInfo(e), false, false);
      }
  for (const EventInfo& e : events)
    if (e.nEventType == GameEventType::OPEN_STAGE && CUtils::IsEventActiveByEventInfo(e)) {
      const int c = CUtils::ParseInt(e.strValue2);
      if (!Listed(serverList, c) && !Listed(eventList, c) && !Listed(vipList, c))
        AddChapterButton(c, CUtils::GetEventActiveByEventInfo(e), false, false);
    }

  Reposition();
  engine::log::Trace("stage", "special list of " + std::to_string(m_dicAddedChapter.size()) + " chapters");
  i_labelAutoTicket->SetText(std::to_string(CUtils::GetItemCount(24)));
  // Only the first list of an opening gets here, so a rebuild after spending keys does not bring
  // up the tutorial. It is marked done as soon as it is shown, not when the player finishes it.
  if (m_bOpening) {
    m_bOpening = false;
    lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
    if (!CUtils::IsDoneTutorial(17) && !tutorial.IsShowing()) {
      CSDKManager::Instance().TJSetContentsEvent(12);
      tutorial.ShowTutorial(4001);
      CUserData::Instance().SetTutorialDone(17);
      lobby::SaveTutorialBackup();
    }
  }
}

void SpecialStageListPanel::OnEntranceFinished() {
  if (CLobbyUIManager* m = uiManager()) m->CheckPopup();
}

void SpecialStageListPanel::AddChapterButton(int nChapterId, int nEndTime, bool bOwn, bool bFree, const std::string&) {
  // A chapter without a first stage gets no cell.
  if (!stage::FirstStage(nChapterId)) return;
  if (SpecialChapterButton** listed = m_dicAddedChapter.Find(nChapterId)) {
    // A chapter offered twice keeps one cell, and the longer time wins together with its own and
    // free flags: a cell with 600 seconds left takes over an offer of 3600 but ignores one of 300.
    if ((*listed)->GetRemainTime() < nEndTime)
      (*listed)->SetChapter(nChapterId, nEndTime, bOwn, bFree, "", &gameObject());
    return;
  }
  SpecialChapterButton* cell = SpecialChapterButton::Make(*i_tableStage, nChapterId);
  cell->SetChapter(nChapterId, nEndTime, bOwn, bFree, "", &gameObject());
  m_dicAddedChapter.Add(nChapterId, cell);
  m_order.push_back(&cell->gameObject());
  // Unfolds the chapter the player last used. It has to be open already, since the same click on a
  // locked cell would ask for keys, and it must be in m_order by now because unfolding triggers
  // Reposition. Resetting the chapter to 0 keeps later rebuilds from unfolding it again.
  if ((bOwn || bFree) && nChapterId == m_nLastOpenChapter) {
    cell->gameObject().SendMessage("OnClickCenter");
    m_nLastOpenChapter = 0;
  }
}

// Stacks the entries downwards, with y as the upper edge of the next one. The first cell, 150
// high, is centred at 380 - 75 = 305 and the next starts at 230; if the first shows a body of 770,
// the next starts at -540. The key row takes 70.
void SpecialStageListPanel::Reposition() {
  float y = kTableTop;
  for (GameObject* o : m_order) {
    auto* cell = o->GetComponent<SpecialChapterButton>();
    const float h = cell ? static_cast<float>(SpecialChapterButton::kCellHeight) : 70.0f;
    o->transform().SetLocalPosition({0, y - h / 2.0f, 0});
    y -= h;
    if (cell && cell->bodyShown()) y -= static_cast<float>(cell->i_spriteChpaterBG->height());
  }
}

void SpecialStageListPanel::SetPlayerKeyInfo() {
  // OnActive calls this before the first list has arrived, when there is no key row yet.
  if (m_objKeyInfo) m_objKeyInfo->Refresh();
}

void SpecialStageListPanel::OnClickSchedule() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The web view opens https addresses only and answers anything else with "ERROR_NOT_READY".
  CNativeManager::Instance().ShowWebView(Localization::Get("SPECIAL_SCHEDULE_LINK"), nullptr, "");
}

void SpecialStageListPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (CLobbyUIManager* m = uiManager()) m->ClosePanel();
}

// The key row is reported as 0, so positions in the result match those in m_order.
std::vector<int> SpecialStageListPanel::listedChapters() const {
  std::vector<int> out;
  for (GameObject* o : m_order) {
    const auto* cell = o->GetComponent<SpecialChapterButton>();
    out.push_back(cell ? cell->chapterId() : 0);
  }
  return out;
}

// Returns null for a chapter that is not listed. The pointer is good only until the next
// SetStageList, which destroys the cells.
SpecialChapterButton* SpecialStageListPanel::Cell(int chapterId) const {
  SpecialChapterButton* const* c = m_dicAddedChapter.Find(chapterId);
  return c ? *c : nullptr;
}
