/*
 * Takes a test match from the choice of a setup to the battle. GetServerData fetches the setups,
 * and SetInfo fills the list and opens the team editor on the team kept on the device. A start is
 * a chain in which each answer triggers the next step: ProcessStart, GetDefender, SetDefender,
 * GameStart. m_bGameStart is set along that chain to hold off a second start, and an unreadable
 * answer or ErrorArena clears it. Requests and buttons name their methods as text, so Bind has to
 * register each of them.
 */
#include "modes/arena/test/TestArenaInfoPanel.h"

#include <algorithm>
#include <utility>

#include "battle/modes/arena/CGameControllerArena.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/AlertUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/PopupList.h"
#include "engine/ui/TextInput.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/arena/event/DeviceTeam.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "net/CWWWConnect.h"
#include "net/commands/EventArenaCommands.h"
#include "net/commands/ModeCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace modes {
namespace {
constexpr const char* kArea = "testarena";
constexpr float kEditorY = -320.0f;  // the team's texts at -320 + 430 and + 470, its slots below
constexpr float kListY = 230.0f;     // the hero list's centre

void Toast(const std::string& key) { ToastUI::Instance().Show(Localization::Get(key)); }

// The setup chosen last, kept while the client runs: the lobby is built again after each
// battle and the panel with it.
int& LastNPCType() {
  // -1 stands for no choice. The reference returned lets callers both read and overwrite the
  // number.
  static int chosen = -1;
  return chosen;
}

// A text field with its frame and caption.
engine::ui::TextInput* MakeField(const char* name, GameObject* parent, engine::Vec3 pos, int w,
                                 const std::string& caption, const std::string& hint) {
  // The caption's centre lies left of the field: at x 85 and width 440 that is 85 - 220 - 100 =
  // -235, in line with the setup caption. Update finds the caption by this name, the field's name
  // plus "Caption".
  layerui::MakeLabel((std::string(name) + "Caption").c_str(), parent, {pos.x - w / 2.0f - 100, pos.y, 0}, 180, 32, 18,
                     13)
      ->SetText(caption);
  auto* frame = layerui::MakeSprite(name, parent, pos, w, 44, "input_bg", Color::FromBytes(0x14, 0x18, 0x24), 12);
  engine::ui::Label* text = layerui::MakeLabel("Text", &frame->gameObject(), {0, 0, 0}, w - 12, 40, 20, 13);
  text->SetOverflow(engine::ui::Overflow::ShrinkContent);
  auto* input = frame->gameObject().AddComponent<engine::ui::TextInput>();
  input->defaultText = hint;
  input->SetLabel(text);
  return input;
}

}  // namespace

void TestArenaInfoPanel::Bind(engine::ClassBinder<TestArenaInfoPanel>& b) {
  using P = TestArenaInfoPanel;
  b.Method("GetServerData", &P::GetServerData);
  b.Method("SetInfo", &P::SetInfo);
  b.Method("ErrorArena", &P::ErrorArena);
  b.Method("OnClickStart", &P::OnClickStart);
  b.Method("ProcessStart", &P::ProcessStart);
  b.Method("GetDefender", &P::GetDefender);
  b.Method("SetDefender", &P::SetDefender);
  b.Method("GameStart", &P::GameStart);
  b.Method("SuccessGameStart", &P::SuccessGameStart);
  b.Method("ErrorGameStart", &P::ErrorGameStart);
  b.Method("OnClickBack", &P::OnClickBack);
}

GameObject* TestArenaInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::TEST_ARENA_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<TestArenaInfoPanel>();
  return panel;
}

// Only the remembered number is reset; a panel already built keeps its own copy, which Awake took.
void TestArenaInfoPanel::ForgetChosenSetup() { LastNPCType() = -1; }

std::vector<HeroInfo> TestArenaInfoPanel::ListRows() {
  std::vector<HeroInfo> rows;
  for (const auto& [id, hero] : CUserData::Instance().userInfoData.heroList) {
    // The filter and the sort work on generated records, not on the stored heroes, so each call
    // builds the list anew.
    HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(hero);
    if (SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), record)) rows.push_back(std::move(record));
  }
  const std::string key = engine::StoredSettings::Current().GetString("arena_sort", "RARITY");
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(
      rows, key, SharedSortFilter::Filter().orderType, [](const HeroInfo& h) { return &h; },
      [](const HeroInfo* h, const HeroInfo&, tavrik::SortingDivisionType&, tavrik::SortText& text) {
        // Heroes with a negative nId get "1_" and the others "2_" after the text so far, which
        // keeps the two kinds apart even where that text is equal.
        text = text.value_or("") + (h && h->nId < 0 ? "1_" : "2_");
        return true;
      });
  return rows;
}

LadderPolicy TestArenaInfoPanel::Policy() {
  // The callbacks hold a Ref and not this, because the editor keeps the policy and may call them
  // when the panel is gone.
  engine::Ref<TestArenaInfoPanel> self(this);
  LadderPolicy p;
  p.name = "test arena";
  p.teamIds = {0};
  p.slots = kSlots;
  p.teamArray = [self](int) -> std::vector<int>& {
    // The callback has to return a reference, so a static list of empty slots stands in once the
    // panel no longer exists.
    static std::vector<int> gone(kSlots, 0);
    TestArenaInfoPanel* panel = self.Get();
    return panel ? panel->m_nTeamList : gone;
  };
  // No cost cap of its own: the cost is shown against a number only.
  p.costCap = [] { return kShownCost; };
  p.remindCost = [] { return kRemindCost; };
  p.joinCostCheck = false;
  p.rentals = true;
  p.sortSetting = "arena_sort";
  p.sortOrderSetting = "arena_sort_order";
  p.defaultSortKey = "RARITY";
  p.sortKeys = SortingExtension::HeroSortKeys();
  p.filterGroups = 7;
  p.cellMethod = "SetButtonTestArenaMode";
  p.storage = TeamStorage::DEVICE;
  p.storeOnDevice = [self] {
    // m_editor is tested too, because the policy is handed to the editor's Make before its result
    // is assigned to m_editor. Unchanged teams are not written.
    if (TestArenaInfoPanel* panel = self.Get(); panel && panel->m_editor && panel->m_editor->isChanged(1))
      panel->SaveTeam();
  };
  p.listRows = [](int) { return ListRows(); };
  return p;
}

void TestArenaInfoPanel::Awake() {
  // The back key: the setup list, then the team editor's hero list.
  AddInnerLayer([this] { return i_popuplist && i_popuplist->isOpen(); }, [this] { i_popuplist->Close(); });
  AddInnerLayer([this] { return m_editor && m_editor->isInvenShown(); }, [this] { m_editor->OnClickCancel(); });
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  // The lobby's header and menu bar leave the band from 440 down to -515 of the screen.
  layerui::MakeSprite("Card", self, {0, -40, 0}, 710, 960, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 10);
  layerui::MakeButton("BackButton", self, {-300, 400, 0}, 90, 48, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  i_objArenaBasic = GameObject::Create("ArenaBasic", self);
  GameObject* basic = i_objArenaBasic;
  i_labelArenaType = layerui::MakeLabel("ArenaType", basic, {0, 400, 0}, 360, 44, 28, 12);

  // The opponent setups; the list's rows open downwards over the fields under it.
  layerui::MakeLabel("SetupCaption", basic, {-235, 340, 0}, 180, 32, 18, 13)
      ->SetText(Localization::Get("TEST_ARENA_SETUP"));
  auto* head = layerui::MakeSprite("SetupList", basic, {85, 340, 0}, 440, 46, "popup_list_bg",
                                   Color::FromBytes(0x3a, 0x44, 0x60), 14);
  engine::ui::Label* shown = layerui::MakeLabel("SetupShown", &head->gameObject(), {0, 0, 0}, 420, 38, 20, 15);
  shown->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_popuplist = head->gameObject().AddComponent<engine::ui::PopupList>();
  i_popuplist->defaultText = Localization::Get("SELECT_NPC_TYPE");
  i_popuplist->SetLabel(shown);
  engine::Ref<TestArenaInfoPanel> panel(this);
  // The callback goes through a Ref, so a change that arrives after the panel is gone is ignored.
  i_popuplist->onChange.push_back(engine::ui::Callback::Of([panel] {
    if (TestArenaInfoPanel* p = panel.Get()) p->SetNPCType();
  }));

  i_inputComment = MakeField("Comment", basic, {85, 285, 0}, 440, Localization::Get("TEST_ARENA_COMMENT"), "");
  i_inputComment->characterLimit = 60;
  i_inputCount = MakeField("Count", basic, {85, 230, 0}, 440, Localization::Get("TEST_ARENA_COUNT"), "1");
  // Three characters limit the count to 999.
  i_inputCount->characterLimit = 3;

  // The team; its hero list opens over the fields above it, which the choice does not need.
  m_editor = LadderTeamEditor::Make(*basic, Policy());
  m_editor->gameObject().transform().SetLocalPosition({0, kEditorY, 0});
  // The list's position is relative to the editor: 230 - (-320) = 550 above an editor at -320 puts
  // it at 230 in the panel.
  for (const char* part : {"Inven", "BottomDim"})
    if (engine::Transform* t = m_editor->gameObject().transform().Find(part))
      t->SetLocalPosition({0, kListY - kEditorY, 0});
  layerui::MakeButton("StartButton", basic, {0, -440, 0}, 300, 64, Localization::Get("ARENA_START"),
                      send("OnClickStart"));
  // The basic view stays hidden until SetInfo has a readable answer; basicShown reports exactly
  // this.
  i_objArenaBasic->SetActive(false);
  // A rebuilt panel takes over the earlier choice here, and SetInfo marks it in the list once the
  // setups are known.
  m_nNPCType = LastNPCType();
  engine::StoredSettings& s = engine::StoredSettings::Current();
  // Defaults are written only where no setting exists, so a stored sort choice survives.
  if (!s.HasKey("arena_sort")) s.SetString("arena_sort", "RARITY");
  if (!s.HasKey("arena_sort_order")) s.SetInt("arena_sort_order", 0);
}

bool TestArenaInfoPanel::basicShown() const { return i_objArenaBasic->activeSelf(); }

void TestArenaInfoPanel::OnActive() {
  BeginEntrance();
  // The last opponent is dropped, so GameStart refuses to run until a new one has been fetched.
  m_defenderInfoData.reset();
  m_bGameStart = false;
  // Set before the request, so that the first readable answer after opening loads the team from
  // the device.
  m_isSetTeam = true;
  GetServerData();
}

void TestArenaInfoPanel::Update() {
  // The open list's rows stand over the fields under the list, each row across parts of two:
  // the fields and their captions step aside while it is open instead of showing halves of
  // their texts and naming the rows.
  const bool open = i_popuplist && i_popuplist->isOpen();
  // Work is done only when the list's state differs from the one last applied, not on each update.
  if (open == m_fieldsAside || !i_objArenaBasic) return;
  m_fieldsAside = open;
  for (const char* part : {"Comment", "CommentCaption", "Count", "CountCaption"})
    if (engine::Transform* t = i_objArenaBasic->transform().Find(part)) t->gameObject().SetActive(!open);
}

void TestArenaInfoPanel::OnDisable() {
  // Leaving the panel stores a changed team. The editor counts teams from 1, and this mode has
  // just the one.
  if (m_editor && m_editor->isChanged(1)) SaveTeam();
}

bool TestArenaInfoPanel::ReloadsOnResume() const {
  // A resume must not fetch the main data in the middle of a start, hence the last condition.
  return gameObject().activeInHierarchy() && basicShown() && !m_bGameStart;
}

void TestArenaInfoPanel::GetServerData() {
  CWWWConnect::Instance().Connect(net::eventarena::TestMainText(), &gameObject(), "SetInfo", "ErrorArena");
}

void TestArenaInfoPanel::SetInfo(const std::string& answer) {
  const auto setups = net::eventarena::ReadTestMain(answer);
  // An unreadable answer returns before the list, the team or the view is touched.
  if (!setups) {
    engine::log::Warning(kArea, "the test arena's main answer cannot be read: " + setups.error());
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  AlertUI::Instance().Show(false);
  i_labelArenaType->SetText(Localization::Get("ARENA_LEVEL_TEST"));
  // The list is rebuilt; the number chosen before stays chosen.
  i_popuplist->Clear();
  for (const auto& s : *setups) i_popuplist->AddItem(Format("{0}. {1}", s.nNo, s.comm), s.nNo);
  for (int i = 0; i < static_cast<int>(i_popuplist->items().size()); ++i)
    if (i_popuplist->items()[i].data == m_nNPCType) {
      // The callbacks are swapped out around Select, so that restoring the earlier choice does not
      // run SetNPCType as if the player had chosen; the second swap puts them back.
      std::vector<engine::ui::Callback> quiet;
      std::swap(quiet, i_popuplist->onChange);
      i_popuplist->Select(i);
      std::swap(quiet, i_popuplist->onChange);
    }
  i_objArenaBasic->SetActive(true);
  if (m_isSetTeam) {
    // The team is loaded before the editor opens, because the editor works on m_nTeamList through
    // the policy's teamArray.
    m_nTeamList = DeviceTeam::Load(kTeamPrefix, false);
    m_isSetTeam = false;
    m_editor->Open();
  } else {
    // On a later answer, such as a reload after a refused start, the team in memory is kept and
    // only the editor's display is brought up to date.
    m_editor->SetTeamInfo();
  }
}

void TestArenaInfoPanel::SetNPCType() {
  const engine::ui::PopupList::Item* item = i_popuplist->selection();
  // No selection, or an item without a number, leaves the earlier choice in force.
  if (!item || !item->data) return;
  m_nNPCType = *item->data;
  // The member serves this panel's start, the static copy the next panel built after a battle.
  LastNPCType() = m_nNPCType;
  engine::log::Info(kArea, "setup " + std::to_string(m_nNPCType) + " chosen");
}

void TestArenaInfoPanel::ErrorArena(const std::string& answer) {
  // Shared by the main request and both requests of a start, so the start flag is cleared in
  // either case and the player can tap again.
  m_bGameStart = false;
  CWWWConnect::ToastRefusal(answer);
  // A hidden basic view means that the first fetch failed while the panel was opening, so the
  // lobby's panel switch is ended here.
  if (!basicShown())
    if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->IsPanelSwitch(false);
}

// --- Start ---

std::vector<HeroInfo> TestArenaInfoPanel::Records() const {
  std::vector<HeroInfo> out;
  // Empty slots stay in as records with nId 0, so an index in the result is still the slot number.
  for (int i = 0; i < kSlots; ++i) out.push_back(m_editor->record(1, i));
  return out;
}

// The leader is the hero in slot 0.
bool TestArenaInfoPanel::CheckLeaderHero() const { return m_editor->record(1, 0).nId != 0; }

void TestArenaInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Without this test a second tap would schedule another run while the first still waits for its
  // opponent.
  if (m_bGameStart) {
    engine::log::Info(kArea, "a start is under way; the tap waits for its answer");
    return;
  }
  // The editor is refreshed before the tests below, which read its records.
  m_editor->SetTeamInfo();
  if (m_nNPCType < 0) return Toast("SELECT_NPC_TYPE");
  if (!m_editor->isPossible(1)) return Toast("ERROR_TEAM_EVOLUTION_HERO");
  const auto records = Records();
  // An entirely empty team would fail the leader test as well; testing for it first gives it its
  // own message.
  if (std::all_of(records.begin(), records.end(), [](const HeroInfo& h) { return h.nId == 0; }))
    return Toast("ERROR_ARENA_TEAM_EMPTY");
  if (!CheckLeaderHero()) return Toast("ERROR_TEAM_LEADER_EMPTY");
  ProcessStart();
}

std::string TestArenaInfoPanel::GetArenaData() const {
  // The team sent to the server and the one GameStart hands to the battle both come from Records,
  // so they agree as long as the editor is unchanged between the two.
  return OpponentTeamText::WriteTestArenaTeam(Records(), static_cast<int>(CUserData::Instance().userInfoData.nMana));
}

void TestArenaInfoPanel::SaveTeam() { DeviceTeam::Save(kTeamPrefix, m_nTeamList); }

void TestArenaInfoPanel::ProcessStart() {
  // Saved before the request, so the team is on the device even if the server refuses the start.
  SaveTeam();
  // Raised before the request goes out, so a tap during the wait already meets the test in
  // OnClickStart.
  m_bGameStart = true;
  CWWWConnect::Instance().Connect(net::eventarena::ScheduleText(m_nNPCType, GetArenaData(), i_inputComment->value()),
                                  &gameObject(), "GetDefender", "ErrorArena");
}

void TestArenaInfoPanel::GetDefender(const std::string& answer) {
  const auto idx = net::eventarena::ReadSchedule(answer);
  if (!idx) {
    engine::log::Warning(kArea, "the schedule answer cannot be read: " + idx.error());
    m_bGameStart = false;
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  // This number ties the rest of the chain to the scheduled run: the opponent is requested with it
  // and the battle is started with it.
  m_nIdx = *idx;
  m_bGameStart = true;
  CWWWConnect::Instance().Connect(net::mode::TestTeamText(m_nIdx), &gameObject(), "SetDefender", "ErrorArena");
}

void TestArenaInfoPanel::SetDefender(const std::string& answer) {
  const auto match = net::mode::ReadTestTeam(answer);
  if (!match) {
    engine::log::Warning(kArea, "the run's opponent cannot be read: " + match.error());
    m_bGameStart = false;
    Toast("SERVERERROR_UNKNOWN");
    return;
  }
  // The opponent is stored before GameStart, which does nothing without one.
  m_defenderInfoData = CGameControllerArena::TestDefender(*match);
  GameStart();
}

void TestArenaInfoPanel::GameStart() {
  // Reached when the method is called by name before SetDefender has stored an opponent.
  if (!m_defenderInfoData) {
    engine::log::Info(kArea, "no opponent to start against");
    return;
  }
  // No count, or one below 1, plays the run once.
  const int count = std::max(1, CUtils::ParseInt(i_inputCount->value()));
  engine::log::Trace(kArea, "starts run " + std::to_string(m_nIdx) + " " + std::to_string(count) + " times");
  CGameManager::Instance().TestArenaGameStart(*m_defenderInfoData, m_nIdx, count, Records());
}

// The answer's text is not read; the start goes on with the opponent and run number already
// stored.
void TestArenaInfoPanel::SuccessGameStart(const std::string&) { GameStart(); }

void TestArenaInfoPanel::ErrorGameStart(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  // The main data is fetched again after the message. The team under edit survives this, because
  // m_isSetTeam was cleared by the first readable answer.
  GetServerData();
}

}  // namespace modes
