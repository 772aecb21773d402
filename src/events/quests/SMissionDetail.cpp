/*
 * Runs the lesson chains of the sub-quest popup: it draws a chain as a row of reward cells, starts
 * its current step, and claims finished steps. ShowInfo picks the chain and is also the way back
 * after a claim; the drawing methods append a first step if the chain is missing, start it if it
 * is new, and then fill cells, texts and button from the player's quest list. A claim changes that
 * shared list before the save goes out, so DoComplete keeps a snapshot, which OnResultComplete
 * drops and OnFailComplete restores. m_isClaiming ties the three together and lets one claim run
 * at a time.
 */
#include "events/quests/SMissionDetail.h"

#include <algorithm>
#include <cstdio>

#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/BonusBenefitOpenState.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/tables/CGameData.h"
#include "data/tables/QuestInfo.h"
#include "engine/application/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/QuestCommands.h"
#include "net/commands/SubQuestCommands.h"
#include "net/services/CSDKManager.h"

using namespace engine;
using namespace engine::ui;

namespace events {

namespace {

constexpr const char* kArea = "sub-quests";

// The live list of the player data, not a copy: adding or erasing here changes the player's quests
// at once and can invalidate pointers into it.
std::vector<UserQuest>& Quests() { return CUserData::Instance().userInfoData.questList; }

CGameData& Data() { return CGameManager::Instance().GameData(); }

// Returns null both for an unknown id and for an entry without a row. The table keeps ownership of
// the row.
const QuestInfo* SubQuestRow(const std::string& id) {
  const auto* row = Data().dicSubQuestData.Find(id);
  return row && *row ? row->get() : nullptr;
}

// Text of blanks alone gives an empty string. For "  3h " the first kept character is at 2 and the
// last at 3, so 3 - 2 + 1 = 2 characters remain.
std::string Trimmed(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// Drops the first character without checking it, so "S12" gives 12. An id of one character or none
// gives 0.
int NumberOf(const std::string& id) { return id.size() > 1 ? CUtils::ParseInt(std::string_view(id).substr(1)) : 0; }

// The popup closes itself (an empty or finished chain) through its OK path: the opener's OK
// method runs, so the start-up chain goes on.
void ClosePopup() { PopupUI::Instance().OnPressOk(); }

}  // namespace

void SMissionDetail::Bind(ClassBinder<SMissionDetail>& b) {
  b.Method("SetInfo", &SMissionDetail::SetInfo);
  b.Method("OnResultComplete", &SMissionDetail::OnResultComplete);
  b.Method("OnFailComplete", &SMissionDetail::OnFailComplete);
  b.Method("FinishedGacha", &SMissionDetail::FinishedGacha);
  b.Method("OnClickOK", &SMissionDetail::OnClickOK);
  b.Method("OnClickClose", &SMissionDetail::OnClickClose);
  b.Method("OnClickSkip", &SMissionDetail::OnClickSkip);
}

void SMissionDetail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::SMISSION,
                        PopupUI::PageBuilder<SMissionDetail>(PopupUI::PopupMenu::SMISSION));
}

// --- Layout ---

void SMissionDetail::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Frame", root, {0, 0, 0}, 690, 1010, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  i_labelTitle = layerui::MakeLabel("Title", root, {0, 455, 0}, 600, 50, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTitle->SetOverflow(Overflow::ShrinkContent);
  i_labelDesc = layerui::MakeLabel("Desc", root, {0, 385, 0}, 620, 76, 22, 12);
  i_labelDesc->SetOverflow(Overflow::ShrinkContent);
  GameObject* cells = GameObject::Create("Rewards", root);
  for (int i = 0; i < kCells; ++i) {
    // Five cells fill the first row from -264 to 264 in steps of 132. The second row starts at
    // -198, which centres four cells: index 7 lands at -198 + 2 * 132 = 66.
    const float x = (i < 5 ? -264.0f : -198.0f) + 132.0f * static_cast<float>(i % 5);
    const float y = i < 5 ? 225.0f : 25.0f;
    i_rewardItems.push_back(SMissionRewardItem::Make(*cells, Format("Reward{0}", i + 1), {x, y, 0}));
  }
  i_labelCurrentClassTitle = layerui::MakeLabel("ClassTitle", root, {0, -130, 0}, 600, 44, 30, 12,
                                                Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelCurrentClassTitle->SetOverflow(Overflow::ShrinkContent);
  i_labelCurrentClassDesc = layerui::MakeLabel("ClassDesc", root, {0, -200, 0}, 620, 76, 24, 12);
  i_labelCurrentClassDesc->SetOverflow(Overflow::ShrinkContent);
  i_objButtonEffect = &layerui::MakeSprite("ButtonEffect", root, {0, -310, 0}, 330, 104, "btn_glow",
                                           Color::FromBytes(0xff, 0xe0, 0x70, 0x80), 18)
                           ->gameObject();
  i_buttonOK = layerui::MakeButton(
      "SMissionAction", root, {0, -310, 0}, 300, 84, "", [this] { OnClickOK(); }, &i_labelCurrentButton);
  i_labelCurrentButton->SetOverflow(Overflow::ShrinkContent);
  closeButtonObject = &layerui::MakeButton("SMissionClose", root, {0, -430, 0}, 240, 70,
                                           Localization::Get("BASIC_CLOSE"), [this] { OnClickClose(); })
                           ->gameObject();
#if TESSAR_DEVELOPMENT_BUILD
  layerui::MakeButton("SkipButton", root, {250, -430, 0}, 120, 60, "Skip", [this] { OnClickSkip(); });
#endif
  i_objButtonEffect->SetActive(false);
}

// Looked up at each enabling and possibly null; Save and FinishedGacha both cope without it.
void SMissionDetail::OnEnable() { m_uiManager = CLobbyUIManager::Find(); }

// The back key does nothing during the tutorial. If the bonus benefit view is open it takes the
// key first; otherwise the popup closes by its OK path, as with the close button.
void SMissionDetail::Update() {
  if (!PopupUI::PageBackKeyPressed() || CUserData::Instance().userInfoData.isTutorial) return;
  if (tavrik::BonusBenefitOpenState::State() == tavrik::PopupOpenStates::OPENED)
    PopupUI::Instance().OnClickBackBonusBenefit();
  else PopupUI::Instance().OnPressOk();
}

// --- Rules ---

int SMissionDetail::DayOffset(const std::string& id) {
  const int n = id.size() > 1 && id[0] == 'S' ? NumberOf(id) : 0;
  return n >= 12 && n <= 19 ? n - 11 : 0;
}

// Shifts through a real date rather than adding to the number, so month and year ends carry over
// correctly. A start stamp that cannot be parsed gives no value, and the caller then leaves the
// step's time alone.
std::optional<int> SMissionDetail::OpeningStamp(int eventStartStamp, int dayOffset) {
  const auto start = DateTime::ParseStamp(std::to_string(eventStartStamp));
  if (!start) return std::nullopt;
  return CUtils::DateStampOf(start->AddDays(dayOffset));
}

// The last two digits of the stamp are the hour and the rest is the day. Stamps with fewer than
// ten digits are refused.
std::optional<DateTime> SMissionDetail::OpeningMoment(int stamp) {
  if (stamp < 1000000000) return std::nullopt;
  const int hour = stamp % 100;
  const int day = stamp / 100;
  // Hour 24 means the end of that day. It is read as hour 00 of the same day and moved on by one
  // day, so the month end is handled by the date type.
  if (hour == 24) {
    const auto midnight = DateTime::ParseStamp(std::to_string(day * 100));
    if (!midnight) return std::nullopt;
    return midnight->AddDays(1);
  }
  return DateTime::ParseStamp(std::to_string(stamp));
}

// An ordinary step leads to the next number, S12 to S13. The end steps are the exceptions: S9
// leads into the intermediate chain at S21, S29 to the marker S30, and other end steps to nothing,
// given as an empty id.
std::string SMissionDetail::NextStepId(const QuestInfo& step) {
  if (step.nQuestType == QuestType::END_QUEST) {
    if (step.strId == "S9") return "S21";
    if (step.strId == "S29") return "S30";
    return {};
  }
  const int n = NumberOf(step.strId);
  return n > 0 ? "S" + std::to_string(n + 1) : std::string();
}

// Sets status and progress of a step that begins now, crediting what the player has already
// reached. It only changes the quest passed in; saving is up to the caller.
void SMissionDetail::StartStep(UserQuest& quest, int userLevel, int currentNormalStage) {
  if (!quest.questInfo) return;
  const QuestInfo& row = *quest.questInfo;
  quest.nStatus = QuestStatus::PROGRESS;
  quest.nData = 0;
  switch (row.nQuestType) {
    // An end step has nothing to do, so it begins with a progress of 1.
    case QuestType::END_QUEST: quest.nData = 1; break;
    // The progress is the level itself: at level 12 with a goal of 10 the step is complete at once
    // and nData is capped to 10.
    case QuestType::USER_LEVEL_UP: quest.nData = userLevel; break;
    case QuestType::STAGE_CLEAR:
      // A stage counts as cleared only if its id lies below the current one; the current stage
      // itself still has to be played. Stage id 0 gets no credit.
      if (row.nStageId != 0 && row.nStageId < currentNormalStage) quest.nData = 1;  // already cleared
      break;
    default: break;
  }
  if (quest.nData >= row.nMissionGoal) {
    quest.nData = row.nMissionGoal;
    quest.nStatus = QuestStatus::COMPLETE;
  }
}

bool SMissionDetail::HasSubQuest(const std::string& id) { return SubQuestRow(id) != nullptr; }

// Adds the step as NEW with a progress of -1; StartIfNew gives it real values when the chain is
// drawn. There is no check for an id already held, so callers make sure of that first.
void SMissionDetail::AppendNew(const std::string& id) {
  UserQuest q;
  q.questInfo = std::make_shared<QuestInfo>(CUtils::GetQuestInfo(id));
  // When the table has the row, the quest points to that same object, so a later write to the row
  // is seen by every holder of it.
  if (const auto* row = Data().dicSubQuestData.Find(id); row && *row) q.questInfo = *row;  // shared with the table
  q.nData = -1;
  q.nStatus = QuestStatus::NEW;
  Quests().push_back(std::move(q));
}

// With a lobby manager the save goes through it; without one the request is sent directly with the
// same progress text. The method names ok and fail are called on this object.
void SMissionDetail::Save(const std::string& completedId, const std::string& ok, const std::string& fail) {
  if (m_uiManager) m_uiManager->SaveQuest(&gameObject(), ok, fail, completedId);
  else
    CWWWConnect::Instance().Connect(net::quest::SaveText(completedId, CLobbyUIManager::QuestProgressText()),
                                    &gameObject(), ok, fail);
}

// Acts only on a NEW step, so redrawing does not reset progress. The save carries no completed
// step and asks for no callback.
void SMissionDetail::StartIfNew() {
  UserQuest* q = current();
  if (!q || q->nStatus != QuestStatus::NEW) return;
  StartStep(*q, CUserData::Instance().userInfoData.nLevel, CGameManager::Instance().CurrentNormalStageId());
  Save("", "", "");
}

// --- Drawing ---

void SMissionDetail::ShowInfo(int subQuestKind) {
  switch (subQuestKind) {
    case 2: ShowInfo(SubQuestType::SUB_QUEST_2); return;
    case 3: ShowInfo(SubQuestType::SUB_QUEST_3); return;
    default: ShowInfo(SubQuestType::SUB_QUEST_1); return;
  }
}

void SMissionDetail::ShowInfo(SubQuestType type) {
  // Glow and button are reset first because an earlier draw may have left the glow on or the
  // button disabled, and not every branch below sets them again.
  i_objButtonEffect->SetActive(false);
  i_buttonOK->SetEnabled(true);
  m_nSubQuestType = type;
  SetTitle(type);
  switch (type) {
    case SubQuestType::SUB_QUEST_1:
      // The beginner chain is not started here: having no step means that it is over, and the
      // popup closes.
      if (!current()) {
        log::Info(kArea, "no beginner lesson is left: the popup closes");
        ClosePopup();
        return;
      }
      SetQuestList(type);
      return;
    case SubQuestType::SUB_QUEST_3:
      // A step in the fourth chain marks the intermediate lessons as done. It is tested before
      // SetQuestList, which would otherwise append S21 and begin them again.
      if (CUtils::GetSubQuest(SubQuestType::SUB_QUEST_4)) {
        log::Info(kArea, "the intermediate lessons are done: the popup closes");
        ClosePopup();
        return;
      }
      SetQuestList(type);
      return;
    case SubQuestType::SUB_QUEST_2: GetSMissionData(); return;
    default: SetQuestList(type); return;
  }
}

void SMissionDetail::SetTitle(SubQuestType type) {
  const char* title = nullptr;
  const char* desc = nullptr;
  switch (type) {
    case SubQuestType::SUB_QUEST_1: title = "SMISSION_TITLE", desc = "SMISSION_DESC"; break;
    case SubQuestType::SUB_QUEST_2: title = "SMISSION_2_TITLE", desc = "SMISSION_2_DESC"; break;
    case SubQuestType::SUB_QUEST_3: title = "SMISSION_3_TITLE", desc = "SMISSION_3_DESC"; break;
    // The fourth chain has no heading of its own; the labels stay as they are, and the null keys
    // never reach the lookup.
    case SubQuestType::SUB_QUEST_4: return;
  }
  i_labelTitle->SetText(Localization::Get(title));
  i_labelDesc->SetText(Localization::Get(desc));
}

void SMissionDetail::SetQuestList(SubQuestType type) {
  // The intermediate chain begins here on its first showing. The current step is looked up again
  // afterwards, since the append fails to happen if the table has no S21.
  if (!current() && type == SubQuestType::SUB_QUEST_3 && HasSubQuest("S21")) AppendNew("S21");
  if (!current()) {
    log::Warning(kArea, "the chain has no step to show: the popup closes");
    ClosePopup();
    return;
  }
  // Must run before the texts are chosen: it can turn a new step straight into a complete one,
  // which changes the button.
  StartIfNew();
  const UserQuest* q = current();
  const int a = CUtils::GetSubQuestId(type);
  // Offset between step numbers and cells. With S23 current, a is 23 and b is 20: cells 1 to 3
  // cover S21 to S23, cell 3 is marked as the current one, and the class title shows 3.
  const int b = type == SubQuestType::SUB_QUEST_3 ? 20 : 0;
  for (int i = 0; i < kCells; ++i) {
    SMissionRewardItem* cell = i_rewardItems[static_cast<std::size_t>(i)];
    const int n = b + i + 1;  // the chain's own steps only (the marker S30 has no cell)
    const QuestInfo* row = SubQuestRow("S" + std::to_string(n));
    // A step without a table row hides its cell instead of leaving an old reward in it.
    cell->gameObject().SetActive(row != nullptr);
    if (row) cell->SetInfo(i + 1, n <= a, n == a, row->strReward, false);
  }
  const bool finished = type == SubQuestType::SUB_QUEST_3 ? a >= 29 : a >= 9;
  i_labelCurrentClassTitle->SetText(finished ? Localization::Get("SMISSION_COMPLETE")
                                             : Format(Localization::Get("SMISSION_CLASS"), a - b));
  // The key uses the unshifted step number in two digits, SMISSION_CLASS_03 or SMISSION_CLASS_23,
  // so the chains do not share texts.
  i_labelCurrentClassDesc->SetText(Format(Localization::Get(Format("SMISSION_CLASS_{0:D2}", a)), q->nData));
  if (q->nStatus == QuestStatus::COMPLETE) {
    i_labelCurrentButton->SetText(Localization::Get("SMISSION_GET_BUTTON"));
    i_objButtonEffect->SetActive(true);
  } else {
    i_labelCurrentButton->SetText(Localization::Get("SMISSION_MOVE_BUTTON"));
  }
}

void SMissionDetail::GetSMissionData() {
  // Draws at once from local data. If that closed the popup, no request is sent.
  if (!SetQuestList2()) return;
  // No failure method: the chain is drawn from the player model already.
  CWWWConnect::Instance().Connect(net::subquest::ListText(), &gameObject(), "SetInfo", "");
}

// The readable answer only triggers a redraw, which takes its data from the player model rather
// than from the parsed result.
void SMissionDetail::SetInfo(const std::string& answer) {
  if (const auto read = net::subquest::ReadList(answer); !read) {
    log::Warning(kArea, "a lecture answer that cannot be read keeps the chain as drawn: " + read.error());
    return;
  }
  // The answer may arrive after the player has switched chains or closed the popup; redrawing then
  // would put lecture data into the wrong view.
  if (m_nSubQuestType != SubQuestType::SUB_QUEST_2 || !PopupUI::IsVisible() || !gameObject().activeInHierarchy())
    return;
  SetQuestList2();
}

// Draws the lecture chain, whose steps open day by day. False means that no step could be shown
// and the popup was closed.
bool SMissionDetail::SetQuestList2() {
  if (!current() && HasSubQuest("S11")) AppendNew("S11");
  if (!current()) {
    log::Warning(kArea, "the lecture has no step to show: the popup closes");
    ClosePopup();
    return false;
  }
  StartIfNew();
  UserQuest* q = current();
  const int a = CUtils::GetSubQuestId(SubQuestType::SUB_QUEST_2);
  QuestInfo& row = *q->questInfo;
  const int d = DayOffset(row.strId);
  // Only the first active event of this type counts, hence the break. Its start plus the day
  // offset becomes the step's opening stamp; without such an event the row keeps the time it has.
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList) {
    if (e.nEventType != GameEventType::EVENT_SUB_QUEST || !CUtils::IsEventActiveByEventInfo(e)) continue;
    if (const auto stamp = OpeningStamp(e.nSDate, d)) row.nStartTime = *stamp;
    break;
  }
  const int nowKey = CUtils::GetDateStamp();
  // Equal stamps count as open already, so the step unlocks at its opening hour and not after it.
  const bool locked = nowKey < row.nStartTime;
  for (int i = 0; i < kCells; ++i) {
    SMissionRewardItem* cell = i_rewardItems[static_cast<std::size_t>(i)];
    const QuestInfo* step = SubQuestRow("S" + std::to_string(i + 11));
    cell->gameObject().SetActive(step != nullptr);
    if (!step) continue;
    // The chain starts at S11, so 11 is taken off to reach a cell index. With S13 current, a is
    // 13: indices 0 and 1 are passed, index 2 is the current step, and a - 10 = 3 is its shown
    // number.
    if (i < a - 11) cell->SetInfo(i + 1, true, false, step->strReward, true);
    else if (i == a - 11 && locked) cell->SetInfo(a - 10, true, true, step->strReward, true);
    else cell->SetInfo(i + 1, false, false, step->strReward, true);
  }
  i_labelCurrentClassTitle->SetText(a < 20 ? Format(Localization::Get("SMISSION2_CLASS"), a - 10)
                                           : Localization::Get("SMISSION2_COMPLETE"));
  // Tested before the complete status, because StartStep can make an end step complete and the
  // claim button would then appear on it.
  if (row.nQuestType == QuestType::END_QUEST) {
    i_labelCurrentButton->SetText(Localization::Get("SMISSION2_COMPLETE"));
    i_buttonOK->SetEnabled(false);
    i_labelCurrentClassDesc->SetText(Localization::Get("SMISSION2_COMPLETE_DESC"));
    return true;
  }
  // Comes before the lock, so a finished step can be claimed whatever its opening stamp says.
  if (q->nStatus == QuestStatus::COMPLETE) {
    i_labelCurrentButton->SetText(Localization::Get("SMISSION_GET_BUTTON"));
    i_objButtonEffect->SetActive(true);
  } else if (locked) {
    i_labelCurrentButton->SetText(Localization::Get("SMISSION_MOVE_BUTTON"));
    i_buttonOK->SetEnabled(false);
    const auto opening = OpeningMoment(row.nStartTime);
    // Held at 0 so that a moment just passed does not give a negative time. A stamp that
    // OpeningMoment refuses also counts as 0.
    const std::int64_t left = opening ? std::max<std::int64_t>(0, opening->UnixSeconds() -
                                                                      CUtils::GetEventTime().UnixSeconds())
                                      : 0;
    i_labelCurrentClassDesc->SetText(Format(Localization::Get("SMISSION2_CLOSE"),
                                            Trimmed(CTimerManager::GetVeryShortTimeString(static_cast<int>(left)))));
    return true;
  } else {
    i_labelCurrentButton->SetText(Localization::Get("SMISSION_MOVE_BUTTON"));
  }
  // Enabled again here because SetInfo redraws without passing through ShowInfo, and the previous
  // draw may have found the step still locked.
  i_buttonOK->SetEnabled(true);
  i_labelCurrentClassDesc->SetText(Format(Localization::Get(Format("SMISSION_CLASS_{0:D2}", a)), q->nData));
  return true;
}

// --- Buttons ---

void SMissionDetail::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const UserQuest* q = current();
  if (!q || !q->questInfo) return;
  if (q->nStatus == QuestStatus::COMPLETE) {
    DoComplete();
    return;
  }
  tavrik::BonusBenefitOpenState::Exit();
  MoveToQuest();
}

void SMissionDetail::OnClickSkip() {
#if TESSAR_DEVELOPMENT_BUILD
  UserQuest* q = current();
  if (!q || !q->questInfo || q->questInfo->nQuestType == QuestType::END_QUEST) return;
  // Fills the step locally and redraws. Nothing is saved here; the player still claims through the
  // button as usual.
  q->nData = q->questInfo->nMissionGoal;
  q->nStatus = QuestStatus::COMPLETE;
  ShowInfo(m_nSubQuestType);
#endif
}

void SMissionDetail::OnClickClose() { PopupUI::Instance().OnPressOk(); }

// --- The claim ---

void SMissionDetail::DoComplete() {
  const UserQuest* q = current();
  // A claim in flight blocks another, so a double tap cannot send the step twice or overwrite the
  // snapshot.
  if (!q || !q->questInfo || m_isClaiming) return;
  // Copied by value because the append and the erase below change the list that q points into.
  const QuestInfo step = *q->questInfo;
  // Has to be taken before the list is touched; it is what a refused claim returns to.
  m_questsBeforeClaim = Quests();
  const std::string next = NextStepId(step);
  CSDKManager& sdk = CSDKManager::Instance();
  if (step.strId == "S9") {
    sdk.TJSetCustomEvent("초급소환사학교_완료");
    sdk.SetEvent(SDKEvent::BONUS_CLAIMED, "초급소환사학교");
  } else if (step.strId == "S29") {
    sdk.TJSetCustomEvent("중급소환사학교_완료");
    sdk.SetEvent(SDKEvent::BONUS_CLAIMED, "중급소환사학교");
  }
  // A chain the player already holds a step of is not started again (the intermediate lessons
  // opened before the beginner lessons were done keep their step).
  const bool held = CUtils::CheckQuestId(next) ||
                    (next == "S21" && CUtils::GetSubQuestId(SubQuestType::SUB_QUEST_3) > 0);
  // Nothing is added at the end of a chain, for an id without a table row, or for a step already
  // held.
  if (!next.empty() && HasSubQuest(next) && !held) AppendNew(next);
  std::erase_if(Quests(), [&step](const UserQuest& u) { return u.questInfo && u.questInfo->strId == step.strId; });
  // Set before the save, because both answer handlers ignore calls made while it is false.
  m_isClaiming = true;
  Save(step.strId, "OnResultComplete", "OnFailComplete");
}

void SMissionDetail::OnResultComplete(const std::string& answer) {
  // An answer without a pending claim, such as a repeated one, is dropped.
  if (!m_isClaiming) return;
  m_isClaiming = false;
  m_questsBeforeClaim.clear();
  const auto read = net::subquest::ReadClaim(answer);
  // The claim still counts as made: the snapshot is gone and the list keeps its new step. Only the
  // draw is left out.
  if (!read) {
    log::Warning(kArea, "a claim answer that cannot be read shows no draw: " + read.error());
    FinishedGacha();
    return;
  }
  lobby::IGachaPopupUI& gacha = LobbyHooks::Current().neighbours.GachaPopupUI();
  using Kind = net::subquest::ClaimResult::Kind;
  switch (read->kind) {
    case Kind::HEROES: {
      // An empty result leaves the switch without a popup, but the refresh after it still runs.
      if (read->heroInventoryIds.empty()) break;
      // Stays 0 unless the answer is flagged special and the first drawn hero is found in the
      // player's list; the inventory id is then translated to the hero id.
      int special = 0;
      if (read->special)
        if (const MyHeroInfo* h = CUserData::Instance().userInfoData.heroList.Find(read->heroInventoryIds.front()))
          special = h->nHeroId;
      gacha.ShowDrawResult(read->heroInventoryIds, {}, special);
      break;
    }
    case Kind::OPTIONS:
      if (read->optionIds.empty()) break;
      for (int id : read->optionIds)
        CSDKManager::Instance().SetTJItemOptionCardEvent("MESSAGE_OPTION_CARD_GACHA", std::to_string(id));
      gacha.ShowOptionCardGachaResult(read->optionIds);
      break;
    case Kind::PIECES:
      gacha.ShowJGachaResult(read->pieceHeroId, read->pieceCount, static_cast<lobby::JGachaType>(read->pieceType));
      break;
    case Kind::NONE: break;
  }
  // The draw popup of this client takes no close callback: the chain is drawn again under it.
  FinishedGacha();
}

void SMissionDetail::OnFailComplete(const std::string& answer) {
  if (!m_isClaiming) return;
  m_isClaiming = false;
  // The claimed step was taken out and the next one added before the save: a refused claim
  // puts the list back as it was, so nothing is lost and the step can be claimed again.
  Quests() = std::move(m_questsBeforeClaim);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly.
  m_questsBeforeClaim.clear();
  CWWWConnect::ToastRefusal(answer);
  // The restored step is drawn again only if this page is still on screen.
  if (PopupUI::IsVisible() && gameObject().activeInHierarchy()) ShowInfo(m_nSubQuestType);
}

// Shared end of a claim, also callable by name. It updates the screens below first, then redraws
// the chain, where the step added by DoComplete is started.
void SMissionDetail::FinishedGacha() {
  AlertUI::Instance().Show(false);
  if (m_uiManager) {
    m_uiManager->RefreshPlayerStatPanel();
    // The main panel gets its refresh only while it is the current one.
    if (m_uiManager->CurrentManu() == LobbyMenu::MAIN)
      if (GameObject* main = m_uiManager->Panel(LobbyMenu::MAIN)) main->SendMessage("OnRefresh");
  }
  if (PopupUI::IsVisible() && gameObject().activeInHierarchy()) ShowInfo(m_nSubQuestType);
}

}  // namespace events
