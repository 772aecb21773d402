/*
 * Fills the view of one memory stage, keeps its team and turns a tap on start into a server
 * request and then a battle. Awake builds the widgets and the team editor once; SetStageInfo then
 * loads a stage, its support heroes and the stored team, and has to run before a start can do
 * anything. Panel and editor share one team, m_nTeamList, which the editor reaches through the
 * callbacks made in Policy. Manual and auto start meet in ProcessStart, whose answer comes back by
 * name to SuccessGameStart or ErrorGameStart.
 */
#include "modes/pve/memory/MemoryStageInfoPanel.h"

#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/PlayerInfo.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/tables/EnumNames.h"
#include "data/tables/StageInfo.h"
#include "engine/application/Device.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/RewardHeroButton.h"
#include "heroes/opponents/MemoryBanSlot.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pve/QuizPopupUI.h"
#include "modes/pve/memory/MemoryQuestButton.h"
#include "modes/pve/memory/MemoryRules.h"
#include "modes/pve/memory/MemoryStagePanel.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/services/CSDKManager.h"
#include "stage/info/StageInfoPanel.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr int kMemoryStageInfoPanelCellPanelDepth = 6;  // above the lobby panel's own
}  // namespace
namespace {

constexpr const char* kMemoryStageInfoPanelArea = "memory";
constexpr const char* kSort = "memory_sort";
constexpr const char* kSortOrder = "memory_sort_order";
constexpr float kEditorY = -330.0f;  // the team's texts at -330 + 430 and + 470, its slots below
constexpr float kListY = 200.0f;     // the hero list opens over the stage's texts
// SetStageInfo tests the same level as nLevel > 9 for the button's look, so the two have to change
// together.
constexpr int kAutoLevel = 10;

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }
long long UserId() { return CUserData::Instance().userInfoData.nUserId; }

}  // namespace

// Buttons, popups and the server connection call these methods by name, so a string here must
// match the one at the caller. SetTeamInfo is bound under a name of its own, RefreshTeamHero.
void MemoryStageInfoPanel::Bind(engine::ClassBinder<MemoryStageInfoPanel>& b) {
  using P = MemoryStageInfoPanel;
  b.Method("RefreshTeamHero", &P::SetTeamInfo);
  b.Method("OnClickStart", &P::OnClickStart);
  b.Method("ProcessStartQuiz", &P::ProcessStartQuiz);
  b.Method("OnClickAuto", &P::OnClickAuto);
  b.Method("OnClickAutoStart", &P::OnClickAutoStart);
  b.Method("SuccessGameStart", &P::SuccessGameStart);
  b.Method("ErrorGameStart", &P::ErrorGameStart);
  b.Method("OnClickBack", &P::OnClickBack);
}

MemoryStageInfoPanel* MemoryStageInfoPanel::Make(GameObject& parent, MemoryStagePanel* owner) {
  GameObject* root = GameObject::Create("StageInfo", &parent);
  auto* s = root->AddComponent<MemoryStageInfoPanel>();
  s->m_owner = owner;
  return s;
}

// Builds the rules under which the ladder editor runs this team: a single team with id 0, no cost
// limit and no required leader. The callbacks hold a Ref instead of the bare pointer and test it
// at each call, so they stay usable if the editor calls them after the panel is gone.
LadderPolicy MemoryStageInfoPanel::Policy() {
  engine::Ref<MemoryStageInfoPanel> self(this);
  LadderPolicy p;
  p.name = "memory";
  p.teamIds = {0};
  p.slots = memory::kSlots;
  // The callback returns a reference, so with the panel gone it needs something that outlives the
  // call: a static team of empty slots.
  p.teamArray = [self](int) -> std::vector<int>& {
    static std::vector<int> gone(memory::kSlots, 0);
    MemoryStageInfoPanel* panel = self.Get();
    return panel ? panel->m_nTeamList : gone;
  };
  p.costLimited = false;
  p.costCap = [] { return 9999; };
  p.banAction = BanAction::DROP;
  p.slotAllows = [self](int slot, const HeroInfo& h) {
    MemoryStageInfoPanel* panel = self.Get();
    return !panel || !panel->m_stageInfo || memory::CheckBanSlot(panel->m_stageInfo->strSlotBans, h.nBaseHeroId, slot);
  };
  p.rentals = true;
  p.leaderRequired = false;
  p.sortSetting = kSort;
  p.sortOrderSetting = kSortOrder;
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.filterGroups = 7;
  p.cellMethod = "SetButtonMemoryMode";
  p.storage = TeamStorage::DEVICE;
  p.storeOnDevice = [self] {
    if (MemoryStageInfoPanel* panel = self.Get(); panel && panel->m_editor && panel->m_editor->isChanged(1))
      panel->SaveTeam();
  };
  // Looks a support hero up by id. The pointer leads into m_heroSupport and holds only until
  // SetStageInfo clears the map for the next stage; an unknown id gives null.
  p.rentedHero = [self](int id) -> const HeroInfo* {
    MemoryStageInfoPanel* panel = self.Get();
    if (!panel) return nullptr;
    const auto it = panel->m_heroSupport.find(id);
    return it == panel->m_heroSupport.end() ? nullptr : &it->second;
  };
  p.dropAtRedraw = true;
  p.listRows = [self](int slot) { return self.Get() ? self.Get()->PickerRows(slot) : std::vector<HeroInfo>{}; };
  return p;
}

// Gathers the hero list for one slot. A slot is ruled when its index lies within the stage's lists
// and its list is not empty: with a filled list for slot 0 and an empty one for slot 1, slot 0 is
// ruled, while slots 1 to 4 and -1 are not.
std::vector<HeroInfo> MemoryStageInfoPanel::PickerRows(int slot) const {
  const std::vector<std::string> none;
  const std::vector<std::string>& bans = m_stageInfo ? m_stageInfo->strSlotBans : none;
  const bool ruled = slot >= 0 && slot < static_cast<int>(bans.size()) && !bans[static_cast<std::size_t>(slot)].empty();
  std::vector<HeroInfo> rows;
  // Support heroes appear only in a ruled slot, ahead of the owned ones and by ascending id, as
  // the map yields them. They have to pass the shared filter, but not the slot's list.
  if (ruled)
    for (const auto& [id, hero] : m_heroSupport)
      if (SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), hero)) rows.push_back(hero);
  LadderPolicy p;
  p.sortSetting = kSort;
  p.sortOrderSetting = kSortOrder;
  for (HeroInfo& h : LadderTeamEditor::ListRows(p))
    if (!ruled || memory::CheckBanSlot(bans, h.nBaseHeroId, slot)) rows.push_back(std::move(h));
  return rows;
}

void MemoryStageInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  if (!settings.HasKey(kSort)) settings.SetString(kSort, "RARITY");
  if (!settings.HasKey(kSortOrder)) settings.SetInt(kSortOrder, 0);

  layerui::MakeButton("BackButton", self, {-290, 400, 0}, 100, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  i_labelTitle = layerui::MakeLabel("Title", self, {-20, 400, 0}, 300, 44, 26, 12);
  i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelDesc = layerui::MakeLabel("Desc", self, {-60, 358, 0}, 480, 30, 16, 12, Color::FromBytes(0xc8, 0xd0, 0xe0));
  i_labelDesc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // Three cells to a row: cells 0 to 2 stand at x 196, 240 and 284 with y 400, and cell 3 starts
  // the next row at 196, 356.
  for (int i = 0; i < kDropCells; ++i) {
    GameObject* holder = GameObject::Create("Drop" + std::to_string(i), self);
    holder->transform().SetLocalPosition({196.0f + 44.0f * static_cast<float>(i % 3),
                                          400.0f - 44.0f * static_cast<float>(i / 3), 0});
    holder->transform().SetLocalScale({0.36f, 0.36f, 1});
    // The cell draws its own depths over the row: a panel of its own above the row\'s.
    holder->AddComponent<engine::ui::Panel>()->SetDepth(kMemoryStageInfoPanelCellPanelDepth);
    i_drops[i] = heroes::RewardHeroButton::MakeCell(*holder);
  }
  for (int i = 0; i < kQuests; ++i) {
    i_quests[i] = MemoryQuestButton::Make(*self, "Quest" + std::to_string(i));
    i_quests[i]->gameObject().transform().SetLocalPosition({0, 300.0f - 58.0f * static_cast<float>(i), 0});
  }
  // The team on the ladders' editor; its hero list opens over the stage's texts.
  m_editor = LadderTeamEditor::Make(*self, Policy());
  m_editor->gameObject().transform().SetLocalPosition({0, kEditorY, 0});
  // Both parts are children of the editor, which stands at -330, so a local y of 200 + 330 = 530
  // puts them at 200 in the panel.
  for (const char* part : {"Inven", "BottomDim"})
    if (engine::Transform* t = m_editor->gameObject().transform().Find(part))
      t->SetLocalPosition({0, kListY - kEditorY, 0});
  // The slot restrictions of slots 0 and 1, beside the start.
  for (int i = 0; i < 2; ++i) {
    // The ban slot sits on the cell's Portraits child. SetStageInfo and banCellShown reach the
    // cell as that child's parent, so this nesting must stay.
    GameObject* cell = GameObject::Create("SlotRule" + std::to_string(i), self);
    cell->transform().SetLocalPosition({-285.0f + 110.0f * static_cast<float>(i), -440, 0});
    layerui::MakeSprite("Frame", cell, {0, 0, 0}, 104, 42, "slot_rule_bg", Color::FromBytes(0x1c, 0x22, 0x34), 11);
    GameObject* portraits = GameObject::Create("Portraits", cell);
    portraits->transform().SetLocalPosition({-32, 0, 0});
    portraits->transform().SetLocalScale({0.55f, 0.55f, 1});
    i_banSlots[i] = portraits->AddComponent<heroes::MemoryBanSlot>();
    for (int k = 0; k < 3; ++k)
      if (engine::ui::Sprite* portrait = i_banSlots[i]->portrait(k)) portrait->SetDepth(13);
    cell->SetActive(false);
  }
  layerui::MakeButton("StartButton", self, {60, -440, 0}, 220, 64, "", send("OnClickStart"), &i_labelStamina);
  engine::ui::Button* autoButton = layerui::MakeButton("AutoButton", self, {255, -440, 0}, 150, 64,
                                                       Localization::Get("MEMORY_AUTO"), send("OnClickAuto"));
  i_spriteAuto = autoButton->gameObject().GetComponent<engine::ui::Sprite>();
}

// Saves under m_nChapterId, so the view has to be switched off before SetStageInfo moves on to
// another chapter, or the edits would land under the wrong key.
void MemoryStageInfoPanel::OnDisable() {
  // Edits are kept on the device when the view goes.
  if (m_editor && m_editor->isChanged(1)) SaveTeam();
}

bool MemoryStageInfoPanel::banCellShown(int i) const {
  return i >= 0 && i < 2 && i_banSlots[i]->gameObject().transform().parent()->gameObject().activeSelf();
}

const std::string& MemoryStageInfoPanel::autoSprite() const { return i_spriteAuto->spriteName(); }

// Loads a stage into the view. The reference is kept as a pointer, so the stage has to live as
// long as it is shown. Clearing m_bStarting frees the start button from a request that was still
// waiting for its answer.
void MemoryStageInfoPanel::SetStageInfo(StageInfo& s) {
  m_stageInfo = &s;
  m_bStarting = false;
  i_labelTitle->SetText(Localization::Get(Format("STAGE_NAME_{0}", s.nId)));
  i_labelDesc->SetText(Localization::Get(Format("STAGE_DESC_{0}", s.nId)));
  i_labelStamina->SetText(Format(Localization::Get("MEMORY_START"), s.nStamina));
  for (int i = 0; i < kDropCells; ++i) {
    const bool has = static_cast<std::size_t>(i) < s.dropInfoList.size() && !s.dropInfoList[i].empty();
    i_drops[i]->gameObject().parent()->SetActive(has);
    if (has) i_drops[i]->SetDropInfo(s.dropInfoList[i], true);
    else i_drops[i]->SetDim();
  }
  for (int i = 0; i < kQuests; ++i) {
    const bool has = static_cast<std::size_t>(i) < s.stageQuests.size() && s.stageQuests[i];
    i_quests[i]->gameObject().SetActive(has);
    if (has) i_quests[i]->SetQuest(*s.stageQuests[i]);
  }
  const auto banText = [&](int slot) {
    return static_cast<std::size_t>(slot) < s.strSlotBans.size() ? s.strSlotBans[slot] : std::string();
  };
  // The first list decides for both cells: if it is empty, neither is shown, and cell 1 further
  // needs a list of its own.
  const bool ruled = !banText(0).empty();
  for (int i = 0; i < 2; ++i) {
    const bool shown = ruled && !banText(i).empty();
    i_banSlots[i]->gameObject().transform().parent()->gameObject().SetActive(shown);
    if (shown) i_banSlots[i]->SetBanData(banText(i));
  }
  // The supports belong to this stage alone: a stage without them offers none.
  m_heroSupport.clear();
  for (HeroInfo& h : memory::ReadSupportHeroes(s.strSupportHero)) m_heroSupport[h.nId] = std::move(h);
  // Keeps the last four digits, so chapter ids 20003 and 30003 would both give 3 and share one
  // stored team.
  m_nChapterId = s.nChapterId % 10000;
  const std::array<int, memory::kSlots> stored = memory::ReadTeamText(
      engine::StoredSettings::Current().GetString(memory::TeamKey(UserId(), m_nChapterId), "0|0|0|0|0"));
  // Positive ids are owned heroes and pass through IsExistHero, whose result takes the slot. Zero,
  // an empty slot, and the negative ids of support heroes are kept as stored.
  for (int i = 0; i < memory::kSlots; ++i)
    m_nTeamList[static_cast<std::size_t>(i)] = stored[i] > 0 ? CUtils::IsExistHero(stored[i]) : stored[i];
  // A cleared stage at level 10 turns the button gold; level 9 leaves it gray. Only the look
  // changes here, as OnClickAuto makes its own checks.
  const bool canAuto = CUserData::Instance().userInfoData.nLevel > 9 && s.isClear;
  i_spriteAuto->SetSpriteName(canAuto ? "00_button_gold_red" : "00_button_gold_gray_s");
  // The editor can ask for the team, the supports and the slot rules through Policy's callbacks,
  // so it opens only after all three are set.
  m_editor->Open();
  CheckMStory();
}

void MemoryStageInfoPanel::SetTeamInfo() { m_editor->SetTeamInfo(); }

// Writes all five ids, negative support ids included, under the same user and chapter key that
// SetStageInfo reads.
void MemoryStageInfoPanel::SaveTeam() {
  std::array<int, memory::kSlots> team{};
  for (int i = 0; i < memory::kSlots; ++i) team[i] = m_nTeamList[static_cast<std::size_t>(i)];
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  settings.SetString(memory::TeamKey(UserId(), m_nChapterId), memory::WriteTeamText(team));
  settings.Save();
}

// Shows a story only on an uncleared stage of normal level. The setting, kept per user and full
// chapter id, holds the highest story shown: with 2 stored, story 2 is skipped, while story 3 is
// stored and then shown.
void MemoryStageInfoPanel::CheckMStory() {
  if (!m_stageInfo || m_stageInfo->isClear || m_stageInfo->nStageLevel != StageLevel::NORMAL) return;
  // StageStory gets the short chapter number and the last digit of the stage id; 0 means there is
  // no story to show.
  const int story = memory::StageStory(m_stageInfo->nChapterId % 10000, m_stageInfo->nId % 10);
  if (story == 0) return;
  engine::StoredSettings& settings = engine::StoredSettings::Current();
  const std::string key = memory::StoryKey(UserId(), m_stageInfo->nChapterId);
  if (settings.GetInt(key, 0) >= story) return;
  settings.SetInt(key, story);
  settings.Save();
  engine::log::Trace(kMemoryStageInfoPanelArea, "shows story " + std::to_string(story));
  LobbyHooks::Current().neighbours.MemoryStory().ShowStory(story);
}

// True means the hero list was open and has been cancelled, which tells a back tap to stop there.
bool MemoryStageInfoPanel::CloseInventory() {
  if (!m_editor || !m_editor->isInvenShown()) return false;
  m_editor->OnClickCancel();
  return true;
}

void MemoryStageInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_stageInfo) return;
  if (m_bStarting) {
    engine::log::Info(kMemoryStageInfoPanelArea, "a start is under way; the tap waits for its answer");
    return;
  }
  m_editor->SetTeamInfo();
  if (!m_editor->isPossible(1)) return Toast("ERROR_TEAM_EVOLUTION_HERO");
  // The policy asks for no leader while the team is edited, so an empty slot 0 has to be caught at
  // the start tap.
  if (m_nTeamList[0] == 0) return Toast("ERROR_TEAM_LEADER_EMPTY");
  if (!CUtils::CheckInventory(0) || !CUtils::CheckStamina(m_stageInfo->nStamina)) return;
  // With a quiz active the start is put off: the popup gets ProcessStartQuiz by name, and the
  // request goes out from there.
  if (CUtils::IsQuizActive(10, false)) {
    QuizPopupUI::Instance().ShowQuizPopup(&gameObject(), "ProcessStartQuiz", 1);
    return;
  }
  ProcessStart(false);
}

void MemoryStageInfoPanel::ProcessStartQuiz() { ProcessStart(false); }

// Unlike OnClickStart, this asks for level 10 and a cleared stage and leaves the inventory aside.
// Nothing is sent yet: the popup gets OnClickAutoStart by name.
void MemoryStageInfoPanel::OnClickAuto() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_stageInfo) return;
  if (!CUtils::CheckUserLevel(kAutoLevel, true)) return;
  if (!m_stageInfo->isClear) return Toast("ERROR_AUTO_STAGE_CLEAR");
  m_editor->SetTeamInfo();
  if (!m_editor->isPossible(1)) return Toast("ERROR_TEAM_EVOLUTION_HERO");
  if (!CUtils::CheckStamina(m_stageInfo->nStamina)) return;
  if (m_nTeamList[0] == 0) return Toast("ERROR_TEAM_LEADER_EMPTY");
  PopupUI::Instance().StageAutoPopup(&gameObject(), "OnClickAutoStart", "");
}

void MemoryStageInfoPanel::OnClickAutoStart() {
  if (!m_stageInfo) return;
  // The auto repeat keeps the screen awake while it runs.
  engine::Device::SetScreenNeverSleeps(true);
  CSDKManager::Instance().SetTJSenarioAutoDungeon(m_stageInfo->nId);
  ProcessStart(true);
}

// The shared end of both starts. force is true for auto repeat, which goes on even when the
// inventory check fails. The team is saved first, so it is kept even if the start stops at that
// check.
void MemoryStageInfoPanel::ProcessStart(bool force) {
  if (!m_stageInfo) return;
  SaveTeam();
  if (!CUtils::CheckInventory(0) && !force) return;
  CUserData::Instance().SetUserFriendInfo(HelperHeroInfo{});
  // The fields set here hold no hero ids; the team reaches the battle from the editor, in
  // SuccessGameStart.
  net::stage::StartRequest r;
  r.stageId = m_stageInfo->nId;
  r.stageType = std::string(EnumName(m_stageInfo->nStageType));
  r.stageMode = static_cast<int>(m_stageInfo->nStageLevel);
  r.stamina = m_stageInfo->nStamina;
  r.currentTeam = 0;
  r.leaderCoin = 1.0f;
  // Set before Connect, so that an answer handed over within the call would still leave the flag
  // cleared.
  m_bStarting = true;
  CWWWConnect::Instance().Connect(net::stage::StartText(r), &gameObject(), "SuccessGameStart", "ErrorGameStart");
}

void MemoryStageInfoPanel::SuccessGameStart(const std::string& answer) {
  m_bStarting = false;
  const auto a = net::stage::ReadStart(answer);
  // An answer that cannot be read is treated like a refusal, so the player gets a toast and can
  // start again.
  if (!a) {
    engine::log::Warning(kMemoryStageInfoPanelArea, "the memory start's answer: " + a.error());
    return ErrorGameStart(answer);
  }
  // One record per slot goes along in slot order, empty slots included, so a hero's place in the
  // list is its slot.
  std::vector<HeroInfo> heroes;
  for (int i = 0; i < memory::kSlots; ++i) heroes.push_back(m_editor->record(1, i));
  engine::log::Trace(kMemoryStageInfoPanelArea, "starts memory stage " + std::to_string(a->nStageId));
  CGameManager::Instance().MemoryGameStart(a->nStageId, a->nCoins, a->nExp, heroes, &a->drops, a->nLuckPoint);
}

// Clearing the flag lets the player try again; left set, it would make OnClickStart turn away each
// tap until SetStageInfo runs.
void MemoryStageInfoPanel::ErrorGameStart(const std::string& answer) {
  m_bStarting = false;
  CWWWConnect::ToastRefusal(answer);
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->RefreshPlayerStatPanel();
}

// Back works in two steps: with the hero list open the first tap only closes the list, and the
// next one leaves the stage. The owner then hides this view, and OnDisable saves a changed team.
void MemoryStageInfoPanel::OnClickBack() {
  if (CloseInventory()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  if (m_owner) m_owner->OnClickStageInfoClose();
}

}  // namespace modes
