// The guild lobby's quests: the quest button, the list of quests a master or senior may start,
// the start popup's answer, and the quest view the guild answer keeps up to date.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildPanel.h"
#include "guild/GuildSubDetailPanel.h"
#include "guild/quests/GuildQuestInfo.h"
#include "guild/quests/GuildQuestItem.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GuildQuestCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr const char* kGuildSubDetailPanelQuestsArea = "guild";
// The step is the number checked and marked as done for the player, while the tutorial is the
// number handed to ShowTutorial; the two are not interchangeable.
constexpr int kQuestTutorialStep = 23;
constexpr int kQuestTutorial = 4601;

// Takes the quest answers sent to the lobby panel by name (the panel's object is their
// receiver) and hands them to the panel.
class GuildQuestLobbyAnswers : public engine::Component {
  ENGINE_COMPONENT(GuildQuestLobbyAnswers, engine::Component)
 public:
  // Answers are delivered by method name, so the names bound here must stay equal to the strings
  // the requests pass, such as "ReceiveQuestList" in GetQuestList.
  static void Bind(engine::ClassBinder<GuildQuestLobbyAnswers>& b) {
    b.Method("ReceiveQuestList", &GuildQuestLobbyAnswers::ReceiveQuestList);
    b.Method("SetGuildQuestInfo", &GuildQuestLobbyAnswers::SetGuildQuestInfo);
  }
  // Set by BuildQuestParts right after the component is added; an answer that finds it null is
  // dropped.
  GuildSubDetailPanel* panel = nullptr;
  void ReceiveQuestList(const std::string& answer) {
    if (panel) panel->ReceiveQuestList(answer);
  }
  void SetGuildQuestInfo(const std::string& answer) {
    if (panel) panel->SetGuildQuestInfo(answer);
  }
};
}  // namespace

// Fills the popup objects QuestInfo and QuestList, which must already exist in i_objPopups. It
// also has to run before any quest answer arrives, since it creates the view, the scroll and the
// row parent that the answer methods use without a null check.
void GuildSubDetailPanel::BuildQuestParts() {
  gameObject().AddComponent<GuildQuestLobbyAnswers>()->panel = this;
  // The quest view, with its close button.
  GameObject* info = i_objPopups[QuestInfo];
  i_guildQuestInfo = GuildQuestInfo::Make(*info);
  layerui::MakeButton(
      "CloseQuestInfo", info, {280, 235, 0}, 52, 52, "X", [this] { OnClickCloseQuestInfo(); }, nullptr, 48);
  // The list: a title, the rows and a close button.
  GameObject* list = i_objPopups[QuestList];
  engine::ui::Label* title = layerui::MakeLabel("ListTitle", list, {0, 232, 0}, 460, 40, 26, 46);
  title->SetOverflow(engine::ui::Overflow::ShrinkContent);
  title->SetText(Localization::Get("GUILD_QUEST_LIST_TITLE"));
  layerui::MakeButton(
      "CloseQuestList", list, {280, 235, 0}, 52, 52, "X", [this] { OnClickCloseQuest(); }, nullptr, 48);
  // The rows slide in a window of four under the title; a longer list scrolls by a drag.
  GameObject* view = GameObject::Create("QuestScroll", list);
  // Rows are placed by their centres, so the window's centre lies half of (kQuestRows - 1) row
  // heights below the first row. With four rows that is 1.5 heights: the window drops by 1.5 below
  // 150 and the row parent rises by 1.5 inside it, which puts row 0 back at y 150 of the list.
  // Change both offsets together.
  view->transform().SetLocalPosition({0, 150.0f - GuildQuestItem::kHeight * (kQuestRows - 1) / 2.0f, 0});
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(engine::ui::Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 580, static_cast<float>(GuildQuestItem::kHeight * kQuestRows));
  clip->SetDepth(42);
  i_questScroll = view->AddComponent<engine::ui::ScrollView>();
  i_questScroll->movement = engine::ui::Movement::Vertical;
  i_objQuestRows = GameObject::Create("QuestRows", view);
  i_objQuestRows->transform().SetLocalPosition({0, GuildQuestItem::kHeight * (kQuestRows - 1) / 2.0f, 0});
  // Creates the first rows ahead of time; a longer answer adds more through QuestRow.
  for (int i = 0; i < kQuestRows; ++i) QuestRow(static_cast<std::size_t>(i))->gameObject().SetActive(false);
}

// Returns the row at this index, first creating every missing row up to it, hidden. Rows are never
// removed, so the pool keeps the size of the longest list seen and later lists reuse it.
GuildQuestItem* GuildSubDetailPanel::QuestRow(std::size_t index) {
  while (i_guildQuestItems.size() <= index) {
    const std::size_t i = i_guildQuestItems.size();
    // Row i hangs i heights below the parent: row 0 at 0, row 2 at minus two heights.
    const float y = -static_cast<float>(GuildQuestItem::kHeight) * static_cast<float>(i);
    GuildQuestItem* row = GuildQuestItem::Make(("QuestRow" + std::to_string(i)).c_str(), *i_objQuestRows, {0, y, 0},
                                               43);
    row->gameObject().SetActive(false);
    i_guildQuestItems.push_back(row);
  }
  return i_guildQuestItems[index];
}

// --- Guild quests ---

void GuildSubDetailPanel::OnClickQuest() { ShowQuestList(); }
void GuildSubDetailPanel::OnClickCloseQuest() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objPopups[QuestList]->SetActive(false);
}
void GuildSubDetailPanel::OnClickCloseQuestInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_objPopups[QuestInfo]->SetActive(false);
}

// Chooses between the list and the view. Rank 2 with quest id 0 asks the server for the list; rank
// 3, or any rank with quest id 7, goes to ShowQuestInfo. That method plays the click itself, so
// the sound here comes after the branch to avoid playing twice.
void GuildSubDetailPanel::ShowQuestList() {
  // A plain member only ever sees the view; so does everyone while a quest runs.
  if (m_nGuildRank > 2 || m_nGuildQuestId > 0) {
    ShowQuestInfo();  // with its click
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  GetQuestList();
}

// Only sends the request; the list popup opens later, in ReceiveQuestList, once a readable answer
// with offers has come.
void GuildSubDetailPanel::GetQuestList() {
  CWWWConnect::Instance().Connect(net::guild::QuestListText(), &gameObject(), "ReceiveQuestList", "ReturnError");
}

// Turns the answer into rows and opens the list. An unreadable or empty answer returns before
// m_guildQuestInfo is cleared, so the stored offers and the rows stay in step with each other.
void GuildSubDetailPanel::ReceiveQuestList(const std::string& answer) {
  auto read = net::guild::ReadQuestList(answer);
  if (!read) {
    engine::log::Warning(kGuildSubDetailPanelQuestsArea,
                         "the guild quest list: " + read.error() + "; the last view stays");
    return;
  }
  if (read->empty()) {
    PopupUI::Instance().Show("", Localization::Get("GUILD_QUEST_NOT_EXIST"), 1);
    return;
  }
  m_guildQuestInfo.clear();
  for (const net::guild::QuestOffer& o : *read) {
    GuildQuest q;
    q.nType = o.nType;
    q.nGoal = o.nGoal;
    q.strRewardNormal = o.strRewardNormal;
    q.strRewardParticipation = o.strRewardPlay;
    // The top reward comes as a number and is shown as text, so 500 becomes "G500"; the other two
    // rewards are already strings.
    q.strRewardTop = Format("G{0}", o.nRewardTop);
    m_guildQuestInfo.push_back(std::move(q));
  }
  // Asking for the last row grows the pool to the length of the list before the loop walks it. The
  // empty check keeps size() - 1 from wrapping round to a huge index.
  if (!m_guildQuestInfo.empty()) QuestRow(m_guildQuestInfo.size() - 1);
  // Walks the whole pool and not just the offers, so rows left from a longer list are hidden: with
  // six rows and two offers, rows 2 to 5 go off.
  for (std::size_t i = 0; i < i_guildQuestItems.size(); ++i) {
    GuildQuestItem* row = i_guildQuestItems[i];
    row->gameObject().SetActive(i < m_guildQuestInfo.size());
    if (i < m_guildQuestInfo.size()) row->SetGuildQuestData(m_guildQuestInfo[i], &gameObject());
  }
  i_objPopups[QuestList]->SetActive(true);
  i_questScroll->ResetPosition();  // each list opens at its first offer
}

// Opens the view already filled by SetQuestData; it loads nothing itself. With a quest id below 1
// it shows a notice instead and leaves the alert mark alone.
void GuildSubDetailPanel::ShowQuestInfo() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (m_nGuildQuestId < 1) {
    PopupUI::Instance().Show("", Localization::Get("NO_GUILD_QUEST"), 1);
    return;
  }
  i_objQuestAlert->SetActive(false);
  i_objPopups[QuestInfo]->SetActive(true);
  lobby::ITutorialUI& tutorial = LobbyHooks::Current().neighbours.TutorialUI();
  // The tutorial runs once per player. If another one is showing, this returns without marking the
  // step, so the next opening of the view tries again.
  if (CUtils::IsDoneTutorial(kQuestTutorialStep) || tutorial.IsShowing()) return;
  tutorial.ShowTutorial(kQuestTutorial);
  CUserData::Instance().SetTutorialDone(kQuestTutorialStep);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->SaveTutorial();
}

// Takes the answer to starting a quest and switches from the list to the view. m_nGuildQuestId
// must be set before ShowQuestInfo, which reads it; an answer without an id counts as 0 and ends
// in the notice that there is no quest.
void GuildSubDetailPanel::SetGuildQuestInfo(const std::string& answer) {
  auto read = net::guild::ReadQuestUnlock(answer);
  if (!read) {
    engine::log::Warning(kGuildSubDetailPanelQuestsArea,
                         "the started guild quest: " + read.error() + "; the last view stays");
    return;
  }
  net::guild::QuestObject quest = *read;
  // The quest has just started: no points yet, whatever the member rows say.
  quest.nMyPoint = 0;
  quest.nMemberCount = m_guildInfo.nMemberCount;
  quest.nJoinCount = 0;
  m_nGuildQuestId = quest.nQuestId.value_or(0);
  // The member rows get the new goal before SetQuestData, which is handed the same rows.
  for (GuildMemberInfo& m : m_guildMembers) m.nQuestGoal = quest.nGoal;
  i_guildQuestInfo->SetQuestData(quest, m_guildMembers);
  i_objPopups[QuestList]->SetActive(false);
  ShowQuestInfo();
}

// Refreshes the view's data from a guild answer without opening it and without touching
// m_nGuildQuestId. No quest in the answer leaves the view's data as it was. m_guildMembers must
// already hold the current members, since the player's points and the member count are both taken
// from it.
void GuildSubDetailPanel::SetQuestFromGuildAnswer(const std::optional<net::guild::QuestObject>& answerQuest,
                                                  int joinCount) {
  if (!answerQuest) return;
  net::guild::QuestObject quest = *answerQuest;
  const std::int64_t me = CUserData::Instance().userInfoData.nUserId;
  const auto mine = std::find_if(m_guildMembers.begin(), m_guildMembers.end(),
                                 [me](const GuildMemberInfo& m) { return m.nUserId == me; });
  // A player who is not among the member rows counts as having 0 points.
  quest.nMyPoint = mine == m_guildMembers.end() ? 0 : mine->nPoint;
  quest.nMemberCount = static_cast<int>(m_guildMembers.size());
  quest.nJoinCount = joinCount;
  i_guildQuestInfo->SetQuestData(quest, m_guildMembers);
}

}  // namespace guild
