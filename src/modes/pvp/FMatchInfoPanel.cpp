/*
 * Runs the lobby panel for a match against a friend: it loads the friend's team from the server,
 * shows it above an editor for the player's own three teams, and starts the match.
 * FindDefenderByUserId begins each round by reloading the own teams and sending the request;
 * ShowDefender turns the answer into m_defenderInfoData, and SetDefender draws it after a short
 * wait. The own teams live in m_dicTeam and are kept in the local settings, apart from the PvP
 * teams. The editor reaches them only through the callbacks given to it in Awake.
 */
#include "modes/pvp/FMatchInfoPanel.h"

#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyMenuNames.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/LadderTeamEditor.h"
#include "modes/pvp/PvpTeamEditor.h"
#include "net/CWWWConnect.h"
#include "net/commands/TeamCommands.h"

using namespace engine;
using engine::ui::Localization;

namespace modes {

namespace {

constexpr const char* kFMatchInfoPanelArea = "fmatch";
constexpr const char* kCurrentKey = "FMatch_current_team";
constexpr const char* kListKey = "FMatch_teamlist";

// The first five ids of a PvP team; a team of more than five entries counts as empty.
std::vector<int> FirstFive(const std::vector<int>& team) {
  // Shorter teams are filled up with zeros: 7, 8 becomes 7, 8, 0, 0, 0. Zero stands for an empty
  // slot throughout this panel.
  std::vector<int> out(5, 0);
  if (team.size() > 5) return out;
  for (std::size_t i = 0; i < team.size(); ++i) out[i] = team[i];
  return out;
}

}  // namespace

void FMatchInfoPanel::Bind(ClassBinder<FMatchInfoPanel>& b) {
  LobbyPanel::Bind(reinterpret_cast<ClassBinder<LobbyPanel>&>(b));
  // These names are also used as text: ShowDefender as the receiver of the server's answer, the
  // two OnClick methods by the buttons in Awake.
  b.Method("FindDefenderByUserId", &FMatchInfoPanel::FindDefenderByUserId);
  b.Method("ShowDefender", &FMatchInfoPanel::ShowDefender);
  b.Method("SetDefender", &FMatchInfoPanel::SetDefender);
  b.Method("OnClickStart", &FMatchInfoPanel::OnClickStart);
  b.Method("OnClickBack", &FMatchInfoPanel::OnClickBack);
}

GameObject* FMatchInfoPanel::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(lobby::PanelPath(LobbyMenu::FMATCH_INFO), &parent);
  AddSlideTweens(*panel);
  panel->AddComponent<FMatchInfoPanel>();
  return panel;
}

// Teams are divided by '|' and the ids in a team by ','. Every team is first filled with zeros, so
// missing groups or ids become empty slots, while surplus ones are ignored. "11,12|21" gives 11,
// 12 and zeros, then 21 and zeros, then a team of zeros only.
std::array<std::vector<int>, 3> FMatchInfoPanel::ReadTeamList(const std::string& text) {
  std::array<std::vector<int>, 3> teams;
  const std::vector<std::string_view> groups = OpponentTeamText::Cut(text, '|');
  for (std::size_t k = 0; k < teams.size(); ++k) {
    teams[k].assign(kSlots, 0);
    if (k >= groups.size()) continue;
    const std::vector<std::string_view> ids = OpponentTeamText::Cut(groups[k], ',');
    for (std::size_t j = 0; j < kSlots && j < ids.size(); ++j) teams[k][j] = CUtils::ParseInt(ids[j]);
  }
  return teams;
}

// The counterpart of ReadTeamList: it writes all slots of each team, with 0 where a team is too
// short, so what is written reads back with the ids in the same positions.
std::string FMatchInfoPanel::WriteTeamList(const std::array<std::vector<int>, 3>& teams) {
  std::string text;
  for (std::size_t k = 0; k < teams.size(); ++k) {
    if (k) text += "|";
    for (int j = 0; j < kSlots; ++j) {
      if (j) text += ",";
      text += std::to_string(j < static_cast<int>(teams[k].size()) ? teams[k][j] : 0);
    }
  }
  return text;
}

void FMatchInfoPanel::Awake() {
  GameObject* self = &gameObject();
  auto send = layerui::MessageSender(*self);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  layerui::MakeSprite("Card", self, {0, -40, 0}, 710, 960, "panel_card", Color::FromBytes(0x2a, 0x30, 0x48), 5);
  layerui::MakeButton("BackButton", self, {-300, 410, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      send("OnClickBack"));
  i_objDefensePanel = GameObject::Create("DefensePanel", self);
  i_labelTitle = layerui::MakeLabel("Title", i_objDefensePanel.Get(), {-20, 410, 0}, 300, 30, 20, 12, text);
  i_labelTitle->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_labelDefenderPower = layerui::MakeLabel("DefenderPower", i_objDefensePanel.Get(), {250, 410, 0}, 150, 30, 20, 12,
                                            text);
  for (int i = 0; i < kSlots; ++i) {
    auto* slot = LadderSlotButton::Make(*i_objDefensePanel.Get(), "DefenderSlot",
                                        {static_cast<float>(-160 + 80 * i), 335, 0});
    slot->gameObject().transform().SetLocalScale({0.35f, 0.35f, 1});
    i_objDefenderHeros.push_back(slot);
  }
  i_objSearching = &layerui::MakeLabel("Searching", self, {0, 360, 0}, 400, 44, 26, 20, text)->gameObject();
  i_objSearching->GetComponent<engine::ui::Label>()->SetText(Localization::Get("PVP_SEARCHING"));
  layerui::MakeButton("StartButton", self, {0, -470, 0}, 300, 64, Localization::Get("PVP_START"), send("OnClickStart"));

  StoredSettings& s = StoredSettings::Current();
  // Defaults are written only where a key is missing, so the player's earlier choices survive each
  // new build of the panel.
  if (!s.HasKey(kCurrentKey)) s.SetInt(kCurrentKey, 1);
  if (!s.HasKey(kListKey)) {
    // The first use copies the PvP teams; later PvP edits leave these alone.
    const UserInfo& u = CUserData::Instance().userInfoData;
    s.SetString(kListKey, WriteTeamList({FirstFive(u.nHeroPVPTeamList), FirstFive(u.nHeroPVPTeamList_2),
                                         FirstFive(u.nHeroPVPTeamList_3)}));
  }
  if (!s.HasKey("PVP_sort")) s.SetString("PVP_sort", "RARITY");
  if (!s.HasKey("PVP_sort_order")) s.SetInt("PVP_sort_order", 0);
  // The callbacks hold this reference instead of the bare pointer and ask it anew on each call.
  // Each has an answer for a panel that is gone: an empty team, team 1, no hero, or doing nothing.
  Ref<FMatchInfoPanel> panel(this);
  m_editor = LadderTeamEditor::Make(
      *self, PvpTeamEditor::FMatchPolicy(
                 [panel](int index) -> std::vector<int>& {
                   // The callback returns a reference, so its fallback needs storage that outlives
                   // the call; a local vector would dangle.
                   static std::vector<int> none(kSlots, 0);
                   FMatchInfoPanel* p = panel.Get();
                   // The index here counts from 0 to 2, while m_nCurrentTeam counts from 1 to 3.
                   // The clamp keeps a wrong index inside the array.
                   return p ? p->m_dicTeam[static_cast<std::size_t>(std::clamp(index, 0, 2))] : none;
                 },
                 [panel] { return panel.Get() ? panel.Get()->m_nCurrentTeam : 1; },
                 [panel](int n) {
                   if (FMatchInfoPanel* p = panel.Get()) {
                     p->m_nCurrentTeam = n;
                     // The chosen team is stored at once, without waiting for the teams to be
                     // saved.
                     StoredSettings::Current().SetInt(kCurrentKey, n);
                   }
                 },
                 [panel] {
                   if (FMatchInfoPanel* p = panel.Get()) p->SaveGameSever();
                 },
                 [panel](int i) -> const HeroInfo* { return panel.Get() ? panel.Get()->DefenderHero(i) : nullptr; }));
  m_editor->gameObject().transform().SetLocalPosition({0, -120, 0});
  m_editor->gameObject().transform().SetLocalScale({0.85f, 0.85f, 1});
  // Neither the friend's team nor the searching text shows until FindDefenderByUserId picks one.
  i_objDefensePanel->SetActive(false);
  i_objSearching->SetActive(false);
}

// Gives null for no loaded friend, no list or an index outside it, so callers can ask for every
// slot. The pointer leads into the loaded info and must not be kept beyond the next
// FindDefenderByUserId, which drops that info.
const HeroInfo* FMatchInfoPanel::DefenderHero(int index) const {
  if (!m_defenderInfoData || !m_defenderInfoData->heroList) return nullptr;
  const auto& heroes = *m_defenderInfoData->heroList;
  return index >= 0 && index < static_cast<int>(heroes.size()) ? &heroes[index] : nullptr;
}

bool FMatchInfoPanel::defenderShown() const { return i_objDefensePanel.Get() && i_objDefensePanel->activeSelf(); }
std::string FMatchInfoPanel::titleText() const { return i_labelTitle->text(); }

// This also reads the own teams from the settings again, so edits have to be stored before the
// panel is left; OnClose has the editor save for that reason.
void FMatchInfoPanel::OnActive() {
  // Going back to the panel reloads the friend kept from the profile's opening.
  FindDefenderByUserId(m_nTargetUserId);
}

void FMatchInfoPanel::OnClose() {
  // Without this the delayed SetDefender could still draw and play its sound after the panel has
  // closed.
  StopRoutine(m_defenderRoutine);
  m_editor->Save();
}

bool FMatchInfoPanel::CloseInnerPopup() { return false; }  // the back key always closes the panel

void FMatchInfoPanel::SetStageInfo() {
  StoredSettings& s = StoredSettings::Current();
  // The stored number counts from 1, and a value outside 1 to 3 is pulled to the nearest end: 0
  // becomes 1 and 7 becomes 3.
  m_nCurrentTeam = std::clamp(s.GetInt(kCurrentKey, 1), 1, 3);
  m_dicTeam = ReadTeamList(s.GetString(kListKey));
  // An id the account no longer owns loads as an empty slot; no clean-up is written back.
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Only the copy in memory is changed here; the zeros reach the settings with the next
  // SaveGameSever.
  for (auto& team : m_dicTeam)
    for (int& id : team)
      if (id != 0 && !u.heroList.Find(id)) id = 0;
  m_editor->gameObject().SetActive(true);
  // Opened last because the editor gets its teams and current team through the callbacks, which
  // read the members filled above.
  m_editor->Open();
}

// Resets the view to its searching state before asking the server, so the former friend's heroes
// are never shown under a new request. The own teams are loaded first and do not depend on the
// answer. An id of 0 or lower sends nothing.
void FMatchInfoPanel::FindDefenderByUserId(std::int64_t userId) {
  BeginEntrance();
  m_nTargetUserId = userId;
  SetStageInfo();
  // From here until an answer is read, OnClickStart refuses to start, and a SetDefender still
  // waiting from an earlier answer finds nothing to draw.
  m_defenderInfoData.reset();
  i_objDefensePanel->SetActive(false);
  i_objSearching->SetActive(true);
  for (LadderSlotButton* b : i_objDefenderHeros) b->SetHeroStatus(false, -1, false);
  if (userId <= 0) {
    log::Info(kFMatchInfoPanelArea, "no friend to load");
    return;
  }
  CWWWConnect::Instance().Connect(net::team::ProfileTeamText(userId, false), &gameObject(), "ShowDefender", "");
}

// Builds the DefenderInfo that both the display and the match use. An unreadable answer shows a
// message and leaves the info empty, so no match can start from it.
void FMatchInfoPanel::ShowDefender(const std::string& answer) {
  const auto a = net::team::ReadProfileTeam(answer);
  if (!a) {
    log::Warning(kFMatchInfoPanelArea, "the friend's team cannot be read: " + a.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  DefenderInfo d;
  d.nUserId = a->user.userId;
  d.isNPC = false;
  d.strName = CUtils::GetColoredName(a->user.name, a->user.color);
  d.nMana = a->user.mana;
  d.nLevel = a->user.level;
  d.heroList = std::make_shared<std::vector<HeroInfo>>();
  for (const auto& h : a->heroes) {
    // Empty places are skipped, not kept, so the heroes close up: an answer of hero, nothing, hero
    // gives indexes 0 and 1.
    if (!h) continue;
    // The answer carries experience, not a level, so the level is worked out before the hero
    // record can be generated.
    const int level = CUtils::GetHeroLevelByExp(h->itemId, h->exp);
    d.heroList->push_back(CGameManager::Instance().GenerateHeroInfoData(h->itemId, level, h->fusionCount, h->skin,
                                                                        h->image, h->activeSkill, h->leaderSkill, true,
                                                                        h->op1, h->op2, h->op3, h->op4, h->etc1,
                                                                        h->etc2, h->etc3));
  }
  // Stored before the wait, so the start button already works while the searching text is still
  // up.
  m_defenderInfoData = std::move(d);
  // A second answer within the wait replaces the first one's routine, so the team is drawn and the
  // sound played once.
  StopRoutine(m_defenderRoutine);
  m_defenderRoutine = StartRoutine(CO_SetDefender());
}

engine::Routine FMatchInfoPanel::CO_SetDefender() {
  co_await WaitSeconds(2.0f);
  SetDefender();
}

void FMatchInfoPanel::SetDefender() {
  if (!m_defenderInfoData) return;
  const DefenderInfo& d = *m_defenderInfoData;
  i_objDefensePanel->SetActive(true);
  i_objSearching->SetActive(false);
  i_labelTitle->SetText(engine::ui::Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), d.nLevel, d.strName));
  const int count = static_cast<int>(i_objDefenderHeros.size());
  int power = 0;
  for (int i = 0; i < count; ++i) {
    // The friend's team is drawn mirrored: with five slots hero 0 goes to button 4 on the right
    // and hero 4 to button 0 on the left. The position given below still follows the hero's own
    // index, not the button's.
    LadderSlotButton* b = i_objDefenderHeros[count - 1 - i];
    if (const HeroInfo* h = DefenderHero(i)) {
      b->SetHeroStatus(true, LadderTeamEditor::kOpponentPosition + i, false);
      b->SetHeroInfo(*h);
      power += CUtils::GetHeroPower(*h);
    } else {
      b->SetHeroStatus(false, -1, false);
    }
    b->SetSelectStatus(false, &m_editor->gameObject());
  }
  i_labelDefenderPower->SetText(engine::ui::Format("{0:N0}", power));
  CSoundManager::Instance().PlayUISound(UISound::PVP_SEARCH);
}

// Checks for the friend's team first and the editor's own conditions second; only when both hold
// is anything written. The current team is then copied slot by slot to the user data, with 0 for
// missing slots, and saved before the match takes over.
void FMatchInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_defenderInfoData) {
    log::Info(kFMatchInfoPanelArea, "no friend's team to play against yet");
    return;
  }
  if (!m_editor->CheckStart()) return;
  const std::vector<int> team = m_editor->CurrentTeam();
  for (int p = 0; p < kSlots; ++p)
    CUserData::Instance().SetFMatchTeamList(p, p < static_cast<int>(team.size()) ? team[p] : 0);
  m_editor->Save();
  log::Trace(kFMatchInfoPanelArea, "the friend match starts against " + std::to_string(m_defenderInfoData->nUserId));
  CGameManager::Instance().FMatchGameStart(*m_defenderInfoData);
}

// Despite its name this writes to the local settings only and sends no request. It stores all
// three teams together with the current number, so a save never covers just the team being edited.
void FMatchInfoPanel::SaveGameSever() {
  StoredSettings& s = StoredSettings::Current();
  s.SetInt(kCurrentKey, m_nCurrentTeam);
  s.SetString(kListKey, WriteTeamList(m_dicTeam));
}

void FMatchInfoPanel::OnClickBack() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  // Without a lobby manager the click only plays its sound.
  if (CLobbyUIManager* m = CLobbyUIManager::Find()) m->ClosePanel();
}

}  // namespace modes
