// The team screen's editing: slot taps per mode, choosing and placing heroes, releasing,
// compare mode, the previous and next hero for the card, the team save and the tutorial sale.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroDetailUI.h"
#include "heroes/cell/HeroButtonScript.h"
#include "heroes/slots/TeamHeroButton.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/TeamCommands.h"
#include "teams/team/TeamPanel.h"

using namespace engine;
using engine::ui::Localization;

namespace {
// Turns slot taps and calls that name a hero into edits of the shown team's id list, where 0 is an
// empty position. An edit takes two steps: JoinTeam or SelectHeroMode notes the hero or position
// and sets m_selectMode, then OnSelectHero or JoinSelectPosition writes the list. A placing or
// swap that touches position 1 goes to SaveGameSever at once, while the other edits only set
// m_isTeamListChange. RefreshTeamHero follows each list edit. The save's answer comes back by
// method name and settles the entry in m_saves.
constexpr const char* kTeamPanelEditArea = "team";
UserInfo& TeamPanelEditAccount() { return CUserData::Instance().userInfoData; }
void TeamPanelEditShow(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// The hand-over of the hero card is tried first, then an inventory cell, then a team slot. An
// empty slot gives null instead of its blank record, so ByCell makes no call for it.
const HeroInfo* TeamPanel::HeroOfCell(GameObject* cell) const {
  if (!cell) return nullptr;
  if (const HeroInfo* carried = heroes::HeroDetailUI::HeroOf(cell)) return carried;  // the hero card's hand-over
  if (auto* c = cell->GetComponent<heroes::HeroButtonScript>()) return c->hero();
  if (auto* s = cell->GetComponent<TeamHeroButton>()) return s->heroInfo().nHeroId != 0 ? &s->heroInfo() : nullptr;
  return nullptr;
}

// The slot marks are cleared before p is checked, so a p outside 1..m_nMaxHeroLength still drops
// the old marks and changes nothing else.
void TeamPanel::OnSelectHero(int p) {
  const int t = m_nCurrentTeam;
  for (int q = 1; q <= m_nMaxHeroLength; ++q)
    if (TeamHeroButton* s = Slot(t, q)) s->SetSelectStatus(false, &gameObject());
  if (p < 1 || p > m_nMaxHeroLength) return;
  std::vector<int>& team = GetCurrentTeam();
  switch (m_selectMode) {
    case SelectMode::NONE: {
      const HeroInfo& record = RecordAt(t, p);
      if (record.nId != 0) {
        LobbyHooks::Current().neighbours.HeroCellScreens().ShowTeamPanelMode(&record, &gameObject(), true);
      } else {
        // A tap on an empty slot starts choosing with no hero selected. The later swap check
        // relies on that to know that the target position is empty.
        m_hasSelectedHero = false;
        SelectHeroMode(p, nullptr);
      }
      m_nSelectedPosition = p;
      return;
    }
    case SelectMode::SET_POSITION: {
      TeamPanelEditShow(i_objBottomDim, false);
      // Positions count from 1 and the list from 0. The id overwrites whoever stood there, so a
      // replaced hero simply leaves the team.
      team[p - 1] = m_selectedHero.nId;
      if (p == 1) {
        // In the tutorial the leader goes into all five normal teams, because SaveGameSever holds
        // back a normal save while one of them has no leader.
        if (TeamPanelEditAccount().isTutorial)
          for (int id = 1; id <= 5; ++id) TeamListOf(id)[0] = m_selectedHero.nId;
        SaveGameSever();
      } else {
        m_isTeamListChange = true;
      }
      RefreshTeamHero();
      return;
    }
    case SelectMode::SELECT_INVEN: {
      CloseVSMode();
      m_isSelectMode = false;
      m_selectMode = SelectMode::NONE;
      TeamPanelEditShow(i_objTopDim, false);
      TeamPanelEditShow(i_objBottomDim, false);
      const int target = m_nTargetPosition;
      // Either case would swap a 0 into position 1. With the list 7, 0, 3, 0 and target 2, a tap
      // on slot 1 would give 0, 7, 3, 0, so it is refused. The choosing mode has already been
      // closed by then and does not survive the refusal.
      if ((p == 1 && !m_hasSelectedHero) || (target == 1 && RecordAt(t, p).nId == 0)) {
        ToastUI::Instance().Show(Localization::Get("HERO_LEADER_RELEASE_ERROR"));
        RefreshTeamHero();
        return;
      }
      // Target 2 and a tap on slot 4 turn 7, 3, 0, 9 into 7, 9, 0, 3. Moving to an empty slot is
      // the same swap with a 0.
      if (target >= 1 && target <= m_nMaxHeroLength) std::swap(team[p - 1], team[target - 1]);
      if (p == 1 || target == 1) SaveGameSever();
      else m_isTeamListChange = true;
      RefreshTeamHero();
      return;
    }
    case SelectMode::CHANGE_POSITION: return;
  }
}

// Starts choosing for position p: the next slot tap swaps with it, and JoinSelectPosition fills it
// from the inventory. A null hero means that p is empty. The hero is copied because ShowInven
// destroys the records its rows point at.
void TeamPanel::SelectHeroMode(int p, const HeroInfo* hero) {
  ActiveHeroSelectMode(true);
  m_hasSelectedHero = hero != nullptr;
  if (hero) m_selectedHero = *hero;
  m_isVSMode = false;
  m_selectMode = SelectMode::SELECT_INVEN;
  m_isSelectMode = true;
  TeamPanelEditShow(i_objTopDim, true);
  TeamPanelEditShow(i_objBottomDim, false);
  m_nTargetPosition = p;
  for (int q = 1; q <= m_nMaxHeroLength; ++q)
    if (TeamHeroButton* s = Slot(m_nCurrentTeam, q)) s->SetSelectStatus(q == p, &gameObject());
  BroadcastRefresh();
}

void TeamPanel::ChangeHeroMode(const HeroInfo& hero) {
  const int p = GetCurrentPosition(hero.nId);
  if (p == 0) {
    // Not in the shown team: there is no position to move it from.
    engine::log::Warning(kTeamPanelEditArea, "hero " + std::to_string(hero.nId) + " is not in the shown team");
    return;
  }
  SelectHeroMode(p, &hero);
}

// Marks the slots the hero may move to and leaves the list alone. The hero's own slot is skipped,
// and the test for id 0 keeps a blank hero from matching empty slots.
void TeamPanel::ChangePosition(const HeroInfo& hero) {
  m_isVSMode = false;
  m_selectMode = SelectMode::CHANGE_POSITION;
  m_selectedHero = hero;
  m_hasSelectedHero = true;
  const bool leader = hero.nId == CUtils::GetCurrentLeaderId();
  for (int q = 1; q <= m_nMaxHeroLength; ++q) {
    TeamHeroButton* s = Slot(m_nCurrentTeam, q);
    if (!s) continue;
    const HeroInfo& record = RecordAt(m_nCurrentTeam, q);
    if (record.nId == hero.nId && hero.nId != 0) continue;
    // A leader moved to an empty slot would leave position 1 at 0, so empty slots are not offered
    // to it.
    if (leader && record.nId == 0) s->SetSelectStatus(false, nullptr);
    else s->SetSelectStatus(true, &gameObject());
  }
}

// Puts an inventory hero into the position SelectHeroMode noted. The modes and dims are closed
// before the range check, so choosing ends even when no valid target was set.
void TeamPanel::JoinSelectPosition(const HeroInfo& hero) {
  m_isVSMode = false;
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
  TeamPanelEditShow(i_objTopDim, false);
  TeamPanelEditShow(i_objBottomDim, false);
  const int target = m_nTargetPosition;
  if (target < 1 || target > m_nMaxHeroLength) return;
  GetCurrentTeam()[target - 1] = hero.nId;
  if (target == 1) SaveGameSever();
  else m_isTeamListChange = true;
  RefreshTeamHero();
}

// Only marks the slots that can take the hero. The list changes when one is tapped and
// OnSelectHero runs its SET_POSITION case.
void TeamPanel::JoinTeam(const HeroInfo& hero) {
  m_isVSMode = false;
  m_selectMode = SelectMode::SET_POSITION;
  m_selectedHero = hero;
  m_hasSelectedHero = true;
  TeamPanelEditShow(i_objBottomDim, true);
  const int t = m_nCurrentTeam;
  std::vector<int> bases;
  for (int q = 1; q <= m_nMaxHeroLength; ++q)
    if (RecordAt(t, q).nId != 0) bases.push_back(RecordAt(t, q).nBaseHeroId);
  const bool holdsBase = std::find(bases.begin(), bases.end(), hero.nBaseHeroId) != bases.end();
  // The free cost of the shown team, as the inventory cells judge it.
  const int free = GetCurrentCost(false);
  for (int q = 1; q <= m_nMaxHeroLength; ++q) {
    TeamHeroButton* s = Slot(t, q);
    if (!s) continue;
    const HeroInfo& r = RecordAt(t, q);
    const bool sameBase = r.nId != 0 && r.nBaseHeroId == hero.nBaseHeroId;
    // A team that already holds this base hero can take the new one only in that hero's place,
    // otherwise the base would stand in the team twice.
    if (holdsBase && !sameBase) {
      s->SetSelectStatus(false, nullptr);
      s->SetStatusLabel("TEAM_HERO_DUPLICATE");
    } else if (free + r.nCost < hero.nCost) {
      // The hero being replaced gives its cost back. With 3 free and a slot hero of cost 5, a hero
      // of cost 8 fits and one of cost 9 is refused.
      s->SetSelectStatus(false, nullptr);
      s->SetStatusLabel("TEAM_COST_OVER");
    } else {
      s->SetSelectStatus(true, &gameObject());
    }
  }
}

// Empties the hero's position without sending a save, position 1 included. A hero outside the
// shown team becomes the selected hero but changes no list.
void TeamPanel::ReleaseTeam(const HeroInfo& hero) {
  m_isVSMode = false;
  m_selectedHero = hero;
  m_hasSelectedHero = true;
  const int p = GetCurrentPosition(hero.nId);
  if (p == 0) return;
  GetCurrentTeam()[p - 1] = 0;
  m_isTeamListChange = true;
  RefreshTeamHero();
}

// m_selectMode and the target position are left as they are; only the compare flag and the dims
// change.
void TeamPanel::ShowVSMode(const HeroInfo&) {
  m_isVSMode = true;
  TeamPanelEditShow(i_objTopDim, false);
  TeamPanelEditShow(i_objBottomDim, false);
  BroadcastRefresh();
}

void TeamPanel::SetVSModeTarget() {
  if (m_isVSMode) BroadcastRefresh();
}

// Walks the hero rows in their current order, wrapping at both ends. Rows without a hero and the
// tutorial hero with id -1 are passed over.
void TeamPanel::StepHero(int id, int step) {
  const int n = static_cast<int>(m_listHeroes.size());
  if (n == 0) return;
  int start = -1;
  for (int i = 0; i < n; ++i)
    if (m_listHeroes[i].Int(4).value_or(-2) == id) {
      start = i;
      break;
    }
  if (start < 0) start = step < 0 ? 0 : n - 1;  // stepping from there reaches the last / the first row
  // One cycle at most: a list without a hero row gives no hero.
  for (int k = 1; k <= n; ++k) {
    // The remainder of a negative number is negative in C++, so n is added before the second one.
    // With 5 rows, start 0 and step -1, the index goes from -1 to 4. At k = n it is back at the
    // start, so a lone hero shows itself.
    const int i = ((start + step * k) % n + n) % n;
    const HeroInfo* h = m_listHeroes[i].Hero(0);
    if (h && h->nId >= 0) {
      LobbyHooks::Current().neighbours.HeroCellScreens().ShowTeamPanelMode(h, &gameObject(), false);
      return;
    }
  }
}

void TeamPanel::OnClickPrevHero(int id) { StepHero(id, -1); }
void TeamPanel::OnClickNextHero(int id) { StepHero(id, 1); }

void TeamPanel::OnClickLeaderHero() {
  if (TeamHeroButton* s = Slot(m_nCurrentTeam, 1)) s->OnClickHero();
}

// Looks at the five normal teams whatever mode is shown. An empty list counts as having no leader
// and is tested first, before its first entry is read.
bool TeamPanel::CheckLeaderHero() const {
  const UserInfo& u = TeamPanelEditAccount();
  for (const auto* t :
       {&u.nHeroTeamList_1, &u.nHeroTeamList_2, &u.nHeroTeamList_3, &u.nHeroTeamList_4, &u.nHeroTeamList_5})
    if (t->empty() || (*t)[0] == 0) return false;
  return true;
}

// SaveCommand and SaveGameSever both take their ids from here, so the ledger records the same
// teams that the command text carries.
std::vector<int> TeamPanel::SaveTeamIds() const {
  switch (m_selectTeam) {
    case SelectTeam::MAIN_NORMAL_MODE: return {1, 2, 3, 4, 5};
    case SelectTeam::PVP_MODE: return {9, 10, 11};
    case SelectTeam::SANC_MODE: return {16, 17, 18};
    case SelectTeam::INFINITY_MODE: return {8};
  }
  return {};
}

std::string TeamPanel::SaveCommand() const {
  auto* self = const_cast<TeamPanel*>(this);
  const UserInfo& u = TeamPanelEditAccount();
  // In the PvP and Sanc modes the current team is sent as 0 while the shown team has no leader.
  // The normal mode sends its number as it is, since SaveGameSever has already checked the
  // leaders.
  const bool leaderShown = !self->GetCurrentTeam().empty() && self->GetCurrentTeam()[0] != 0;
  int current = 0;
  std::string type;
  switch (m_selectTeam) {
    case SelectTeam::MAIN_NORMAL_MODE: current = u.nCurrentTeam; break;
    case SelectTeam::PVP_MODE:
      current = leaderShown ? u.nCurrentPVPTeam : 0;
      type = "BATTLE";
      break;
    case SelectTeam::SANC_MODE:
      current = leaderShown ? u.nCurrentSancTeam : 0;
      type = "SANC";
      break;
    case SelectTeam::INFINITY_MODE: break;
  }
  std::vector<TeamListEntry> lists;
  for (int id : SaveTeamIds()) lists.push_back({id, self->TeamListOf(id)});
  return net::team::SaveText({.currentTeam = current,
                              .teamType = type,
                              .teamPower = m_nTeamPower,
                              .teams = OpponentTeamText::WriteTeamLists(lists)});
}

bool TeamPanel::SaveGameSever() {
  // Only the teams a save sends must be whole: the normal teams need their leaders.
  if (m_selectTeam == SelectTeam::MAIN_NORMAL_MODE && !CheckLeaderHero()) {
    engine::log::Info(kTeamPanelEditArea, "team save held back: a normal team has no leader");
    return false;
  }
  // The ledger gets its own copy of the lists before the request goes out, so edits made while the
  // answer is pending do not alter what counts as sent.
  TeamSaveLedger::Lists sent;
  for (int id : SaveTeamIds()) sent[id] = TeamListOf(id);
  m_saves.Sent(std::move(sent));
  CWWWConnect::Instance().Connect(SaveCommand(), &gameObject(), "SuccessSaveTeam", "ErrorSaveTeam");
  return true;
}

void TeamPanel::KeepServerTeams() {
  m_saves.Keep(m_nTeamIdList, [this](int id) -> std::vector<int>& { return TeamListOf(id); });
}

void TeamPanel::SuccessSaveTeam(const std::string&) { m_saves.Accepted(); }

void TeamPanel::ErrorSaveTeam(const std::string& answer) {
  ShowRefusal(answer);
  // The server kept its teams: the account model shows them again, not the refused edit.
  if (!m_saves.Refused([this](int id) -> std::vector<int>& { return TeamListOf(id); })) return;
  m_isTeamListChange = false;
  engine::log::Warning(kTeamPanelEditArea, "team save refused: " + CWWWConnect::ReasonOf(answer));
  if (gameObject().activeInHierarchy()) RefreshTeamHero();
}

// Clears the flag first, so the next ShowInven does not add the tutorial hero again. The answer
// runs through the same methods as an ordinary sale.
void TeamPanel::DoSellTutorial() {
  m_isSellTutorial = false;
  DisableSelectMode();
  CWWWConnect::Instance().Connect(net::team::TutorialSellHeroText("T4"), &gameObject(), "SuccessSell", "ErrorSell");
  RefreshHeader();
  CSoundManager::Instance().PlayUISound(UISound::HERO_SELL);
}
