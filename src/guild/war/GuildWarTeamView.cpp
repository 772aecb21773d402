/*
 * Keeps six rows of hero slots and draws them on four cards: rows 0 to 2 are the player's attack
 * teams, shown one at a time on the attack card, and rows 3 to 5 are a member's three floors. A
 * member's floors arrive through GetTeamList and an opponent's through ProcessMatch; their answers
 * fill the slots and end in ShowTeamList. Edits change the slots and then redraw through
 * RefreshAttackHeroInfo, which also recounts the costs. The mode flags, the current team and the
 * selected slot live in the room and must be set before the slots are filled or drawn.
 */
#include "guild/war/GuildWarTeamView.h"

#include <algorithm>
#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "guild/GuildRecords.h"
#include "guild/war/GuildWarGuildInfo.h"
#include "guild/war/GuildWarInfoHeroButton.h"
#include "guild/war/GuildWarInfoPanel.h"
#include "guild/war/GuildWarTeamInfo.h"
#include "guild/war/GuildWarTeamListInfo.h"
#include "guild/war/GuildWarTeamScroll.h"
#include "guild/war/GuildWarViewParts.h"
#include "guild/war/GuildWarWaitingRoom.h"
#include "lobby/LobbyHooks.h"
#include "net/commands/GuildWarCommands.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {

using namespace warparts;

constexpr const char* kGuildWarTeamViewArea = "guildwar";
constexpr float kSlotScale = 0.8f;
// The cards' window: from under the view's header row to above the panel's bottom buttons.
constexpr float kTeamWindowTop = 322, kTeamWindowBottom = -434;
constexpr int MAX_HERO_LENGTH = GuildWarTeamView::kHeroes;
constexpr int MAX_ATK_TEAM_LENGTH = GuildWarTeamView::kAttackTeams;
constexpr int MAX_DEF_TEAM_LENGTH = GuildWarTeamView::kDefenceTeams;
constexpr int kRows = GuildWarTeamView::kRows;
constexpr int kSlots = GuildWarTeamView::kSlots;
constexpr auto kTeamIds = GuildWarWaitingRoom::kTeamIds;

// Returns a reference into the account's own lists, so assigning to it changes the saved team.
// Teams count from 1, and a number other than 2 or 3 gives the first list.
std::vector<int>& AttackArray(int team) {
  UserInfo& u = Account();
  return team == 2 ? u.nHeroGuildWarTeamList_2 : team == 3 ? u.nHeroGuildWarTeamList_3 : u.nHeroGuildWarTeamList;
}

}  // namespace

// Creates the whole view once, hidden. The other methods use these widgets mostly without null
// checks, so this has to run before them.
void GuildWarTeamView::Build(GameObject& room) {
  GameObject* self = &room;
  Ref<GuildWarWaitingRoom> me(&m_room);
  // Wraps a room method for a button; the weak reference makes a click do nothing once the room is
  // gone.
  auto call = [me](void (GuildWarWaitingRoom::*fn)()) {
    return [me, fn] {
      if (GuildWarWaitingRoom* r = me.Get()) (r->*fn)();
    };
  };
  GameObject* view = GameObject::Create("TeamInfo", self);
  i_objTeamInfo = Ref<GameObject>(view);
  // The view's back takes the panel's place while the view is shown (it leads back to the camp
  // or the member list, where the panel's would close the war).
  layerui::MakeButton("TeamBackButton", view, {-300, 420, 0}, 90, 52, Localization::Get("BUTTON_BACK"),
                      call(&GuildWarWaitingRoom::OnClickBack), nullptr, 20);
  i_labelTeamInfo = layerui::MakeLabel("TeamSelectInfo", view, {0, 349, 0}, 320, 30, 18, 12, kText);
  i_labelTeamInfo->SetOverflow(engine::ui::Overflow::ShrinkContent);
  layerui::MakeButton("StartButton", view, {265, 349, 0}, 170, 42, "", call(&GuildWarWaitingRoom::CheckStart),
                      &i_labelStart, 20);
  i_labelStart->SetOverflow(engine::ui::Overflow::ShrinkContent);
  // The cards scroll in a window with its bar: the attack card over floors 1 to 3.
  i_scrollTeam = GuildWarTeamScroll::Make(*view, {0, (kTeamWindowTop + kTeamWindowBottom) / 2, 0}, 700,
                                          kTeamWindowTop - kTeamWindowBottom, 20);
  if (GameObject* panelObject = m_room.m_panel.Get())
    if (Transform* panelBack = panelObject->transform().Find("BackButton"))
      i_scrollTeam->HideWhileShown(&panelBack->gameObject());
  GameObject& table = i_scrollTeam->table();
  i_objAttackTeamList[0] = GuildWarTeamInfo::Make(table, "AttackTeam", {0, 0, 0});
  for (int f = 0; f < 3; ++f)
    i_objAttackTeamList[f + 1] = GuildWarTeamInfo::Make(table, Format("DefenseFloor{0}", f + 1).c_str(), {0, 0, 0});
  layerui::MakeButton("TeamLeftButton", &i_objAttackTeamList[0]->gameObject(), {-322, -15, 0}, 44, 70, "<",
                      call(&GuildWarWaitingRoom::OnClickLeftButton), nullptr, 30);
  layerui::MakeButton("TeamRightButton", &i_objAttackTeamList[0]->gameObject(), {322, -15, 0}, 44, 70, ">",
                      call(&GuildWarWaitingRoom::OnClickRightButton), nullptr, 30);
  GameObject* stamina = GameObject::Create("Stamina", view);
  i_objStamina = Ref<GameObject>(stamina);
  for (int i = 0; i < 3; ++i)
    i_spriteStamina[i] = layerui::MakeSprite(Format("StaminaMark{0}", i).c_str(), stamina, {150.0f + 24.0f * i, 381, 0},
                                             20, 20, "guildwar_attack_mark", Color::FromBytes(0xf0, 0xc0, 0x40), 13);
  stamina->SetActive(false);
  // The slots of all three attack rows lie on card 0 at the same places, so only one row may be
  // active at a time. Rows 3 to 5 go to cards 1 to 3, hence row - 2. With five heroes a row, i =
  // 17 is row 3, slot 2: "Slot18" on the first floor's card at x = 0.
  for (int i = 0; i < kSlots; ++i) {
    const int row = i / MAX_HERO_LENGTH, slot = i % MAX_HERO_LENGTH;
    GameObject& card = row < MAX_ATK_TEAM_LENGTH ? i_objAttackTeamList[0]->gameObject()
                                                 : i_objAttackTeamList[row - 2]->gameObject();
    auto* b = TeamHeroButton::MakeAs<GuildWarInfoHeroButton>(card, Format("Slot{0}", i + 1).c_str(),
                                                             {slot * 130.0f - 260, -15, 0}, true);
    b->gameObject().transform().SetLocalScale({kSlotScale, kSlotScale, 1});
    i_attackHeroButtons[i] = b;
  }
  // The hero picker over the lower floors.
  m_picker.Build(*view);
  view->SetActive(false);
}

bool GuildWarTeamView::shown() const { return Shown(i_objTeamInfo.Get()); }
void GuildWarTeamView::Hide() { Show(i_objTeamInfo.Get(), false); }
void GuildWarTeamView::ShowStamina(bool on) { Show(i_objStamina.Get(), on); }
std::string GuildWarTeamView::startText() const { return i_labelStart->text(); }

void GuildWarTeamView::InitTeamList() {
  m_nHeroGuildWarTeamList.fill(0);
  m_heroInfos.fill(HeroInfo{});
}

// Keeps the hero and its id in step: an empty hero stores id 0, which the rest of the code reads
// as a free slot. An index out of range is ignored.
void GuildWarTeamView::SetSlot(int index, const HeroInfo& hero) {
  if (index < 0 || index >= kSlots) return;
  m_heroInfos[index] = hero;
  m_nHeroGuildWarTeamList[index] = hero.nHeroId > 0 ? hero.nId : 0;
}

// Fills `out` and returns its address, or returns null with `out` untouched when the id is 0 or
// the account has no such hero.
const HeroInfo* GuildWarTeamView::Owned(int id, HeroInfo& out) const {
  if (id == 0) return nullptr;
  const MyHeroInfo* owned = Account().heroList.Find(id);
  if (!owned) return nullptr;
  out = CGameManager::Instance().GenerateHeroInfoData(*owned);
  return &out;
}

// Sets the mode flags before the request, because the answer's handler reads them to decide how
// heroes are loaded and drawn.
void GuildWarTeamView::GetTeamList(std::int64_t nId, bool bMyGuild) {
  const int status = m_room.Status();
  // Editing needs both the player's own floors and one of the two request statuses; at other times
  // even one's own floors are read-only.
  m_room.m_bEditable = nId == Account().nUserId &&
                       (status == GUILD_WAR_STATUS_IN_PROGRESS_REQUEST || status == GUILD_WAR_STATUS_FINISH_REQUEST);
  m_room.m_bMyGuildTeamList = bMyGuild;
  m_room.Connect(net::guildwar::TeamText(nId), "SuccessGetTeamList");
}

// An unreadable answer leaves the slots as they were, while a readable one without team data goes
// on to show empty floors.
void GuildWarTeamView::SuccessGetTeamList(const std::string& answer) {
  const auto a = net::guildwar::ReadTeamData(answer);
  if (!a) {
    log::Warning(kGuildWarTeamViewArea, "a member's floors cannot be read: " + a.error());
    return;
  }
  InitTeamList();
  m_room.m_nClosedFloor = 0;
  m_room.m_gauge = {};
  m_strTeamName.clear();
  if (*a) {
    const net::guildwar::TeamData& t = **a;
    // The fallen floors and the gauge are set before the rows are read, since CreateHeroList works
    // out each hero's remaining life from them.
    m_room.m_nClosedFloor = t.floor;
    const GuildWarInfoPanel* p = m_room.panel();
    m_room.m_gauge = OpponentTeamText::ReadGuildWarGauge(t.defGauge, p ? p->GetRevision() : 0);
    for (int f = 0; f < 3; ++f)
      if (!CreateHeroList(f + 3, t.team[f])) {
        log::Warning(kGuildWarTeamViewArea, "a floor of member " + std::to_string(t.userId) + " cannot be read");
        // Drops the floors already read, so no half-loaded team stays in the slots, and returns
        // before the view is shown.
        InitTeamList();
        return;
      }
    m_strTeamName = Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), t.level, ShownWarGuildName(t.name, t.color));
  }
  m_room.m_bShowAttackTeam = false;
  m_room.i_labelTitle->SetText(m_strTeamName);
  ShowTeamList(true);
}

// Loads one floor's text into row nRow. Empty text counts as success and leaves the row alone, so
// callers clear the slots first. All records are checked before any slot is written: on false the
// row is unchanged.
bool GuildWarTeamView::CreateHeroList(int nRow, const std::string& text) {
  if (text.empty()) return true;
  const std::vector<GuildWarRecord> records = OpponentTeamText::ReadGuildWarTeam(text);
  for (const GuildWarRecord& r : records)
    if (!r.isValid) return false;
  // Counts heroes, not slots, because the gauge is looked up by a hero's place among those
  // present: heroes in slots 0, 2 and 3 ask for entries 0, 1 and 2.
  std::size_t present = 0;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) {
    const int index = nRow * MAX_HERO_LENGTH + s;
    m_heroInfos[index] = HeroInfo{};
    m_nHeroGuildWarTeamList[index] = 0;
    if (s >= static_cast<int>(records.size()) || !records[s].hero) continue;
    const HeroInfo& read = *records[s].hero;
    // Someone else's heroes are taken from the text as they stand, with life from the gauge; the
    // player's own are rebuilt from the account, so they show its current data. Row 3 is floor 1,
    // hence nRow - 2.
    if (!m_room.m_bEditable) {
      HeroInfo hero = read;
      hero.fLifeRemind = m_room.m_gauge.LifeOf(nRow - 2, m_room.m_nClosedFloor, present++);
      m_heroInfos[index] = hero;
      m_nHeroGuildWarTeamList[index] = read.nId;
      m_room.m_nTeamCost = records[s].nTeamCost;
    } else {
      HeroInfo owned;
      // A hero the player no longer owns leaves the slot empty.
      if (Owned(read.nId, owned)) SetSlot(index, owned);
    }
  }
  return true;
}

// Refills rows 0 to 2 from the account's lists. A short list, a zero id or a hero no longer owned
// leaves an empty slot.
void GuildWarTeamView::CreateAttackHeroList() {
  for (int t = 0; t < MAX_ATK_TEAM_LENGTH; ++t) {
    const std::vector<int>& team = AttackArray(t + 1);
    for (int s = 0; s < MAX_HERO_LENGTH; ++s) {
      const int index = t * MAX_HERO_LENGTH + s;
      m_heroInfos[index] = HeroInfo{};
      m_nHeroGuildWarTeamList[index] = 0;
      HeroInfo owned;
      if (s < static_cast<int>(team.size()) && Owned(team[s], owned)) SetSlot(index, owned);
    }
  }
}

// Brings the view up from the slots and flags already set. It closes the room's other views and
// ends any pick in progress before showing its own objects.
void GuildWarTeamView::ShowTeamList(bool isScrollResetPosition) {
  m_room.HideViews();
  m_room.i_labelSeasonRemainTime->gameObject().SetActive(false);
  m_picker.Hide();
  m_room.m_bInvenSelect = false;
  m_room.m_isSelectMode = false;
  Show(i_objTeamInfo.Get(), true);
  // The attack card's visibility has to be settled before Relayout below, which decides by it
  // whether the floors start at the window's top or one card lower.
  Show(&i_objAttackTeamList[0]->gameObject(), m_room.m_bShowAttackTeam);
  Show(i_objStamina.Get(), m_room.m_bShowAttackTeam);
  if (m_room.m_bShowAttackTeam) {
    i_labelTeamInfo->SetText(Localization::Get("GUILD_WAR_ATTACK_TEAM_INFO"));
    // Shows the attacks left over the maximum: with 3 allowed and 1 used it reads (2/3). The clamp
    // keeps the count from going below 0.
    i_labelStart->SetText(Format("{0}({1}/{2})", Localization::Get("GUILD_WAR_START"),
                                 std::max(0, m_room.m_nGuildWarMaxCount - m_room.m_nEnterCnt),
                                 m_room.m_nGuildWarMaxCount));
  } else {
    i_labelTeamInfo->SetText(Localization::Get(m_room.m_bEditable          ? "GUILD_WAR_TEAM_SELECT_INFO"
                                               : m_room.m_bMyGuildTeamList ? "GUILD_WAR_TEAM_SELECT_INFO_MY_GUILD"
                                                                           : "GUILD_WAR_TEAM_SELECT_INFO_ENEMY_GUILD"));
    i_labelStart->SetText(Localization::Get("BUTTON_OK"));
  }
  i_scrollTeam->Relayout();
  RefreshAttackHeroInfo();
  // Stops an earlier slide, so that two routines do not move the same window against each other.
  m_room.StopRoutine(m_slide);
  m_slide = m_room.StartRoutine(CO_SlideFloors(isScrollResetPosition));
}

// Draws the team and lays the cards out again on later frames than the one that activated them.
// Without `reset` it stops after the redraw and leaves the scroll position alone.
engine::Routine GuildWarTeamView::CO_SlideFloors(bool reset) {
  co_await NextFrame();
  SetTeam(m_room.m_nCurrentTeam);
  if (!reset) co_return;
  co_await NextFrame();
  i_scrollTeam->Relayout();
  // Without the attack card, three cards at the 196 pitch take less than 588 units of the 756 high
  // window, so there is no overflow and this moves nothing.
  i_scrollTeam->SetValue(1);
  if (!m_room.m_bShowAttackTeam) co_return;
  // The enemy floors slide into view: the bar runs from the top to the bottom over 20 frames,
  // until the player takes the cards in hand.
  for (int f = 0; f <= 20; ++f) {
    if (i_scrollTeam->scrollView()->isDragging()) co_return;
    i_scrollTeam->SetValue(static_cast<float>(f) / 20.0f);
    co_await NextFrame();
  }
}

// Draws one slot from m_heroInfos and adds its hero's cost to m_nCost for the row, so the caller
// must set that row's cost to 0 before drawing it.
void GuildWarTeamView::DrawSlot(int index, bool isDefence) {
  GuildWarInfoHeroButton* b = i_attackHeroButtons[index];
  const int row = index / MAX_HERO_LENGTH, slot = index % MAX_HERO_LENGTH;
  const HeroInfo& hero = m_heroInfos[index];
  const bool mine = !isDefence || m_room.m_bEditable || m_room.m_bMyGuildTeamList;
  if (isDefence) {
    // Enemy floors are mirrored: slot 0 stands at -260 for one's own side and at 260 for the
    // enemy. Attack slots keep the place Build gave them.
    const float x = (mine ? 1.0f : -1.0f) * (slot * 130.0f - 260.0f);
    b->gameObject().transform().SetLocalPosition({x, -15, 0});
  }
  b->gameObject().SetActive(true);
  if (hero.nHeroId > 0) {
    b->SetHeroStatus(true, index + 1, false);
    b->SetHeroInfo(hero);
    m_nCost[row] += hero.nCost;
  } else {
    b->SetHeroStatus(false, index + 1, false);
    // An empty slot stays visible where a hero can be put in; on a read-only floor it is hidden.
    if (isDefence && !m_room.m_bEditable) b->gameObject().SetActive(false);
  }
  b->SetSelectStatus(false, &m_room.gameObject());
  b->ReverseHero(isDefence && !mine);
  // Rows are compared with the fallen floors plus 3. With one floor fallen, row 3 gets no bar, row
  // 4 shows the gauge and row 5 is full.
  const GuildWarInfoPanel* p = m_room.panel();
  // HP bars on others' floors while the war has a revision: none on a fallen floor, the gauge on
  // the floor fought next, full on the later ones.
  if (isDefence && !m_room.m_bEditable && p && p->GetRevision() >= 1 && hero.nHeroId > 0 &&
      row >= m_room.m_nClosedFloor + 3)
    b->SetHP(row == m_room.m_nClosedFloor + 3 ? hero.fLifeRemind : 1.0f);
}

// Hands a row's heroes to its card, empty slots included. Card 0 takes whichever attack row is
// current; cards 1 to 3 take rows 3 to 5.
void GuildWarTeamView::FillCard(int card, int row) {
  std::vector<const HeroInfo*> heroes;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) heroes.push_back(&m_heroInfos[row * MAX_HERO_LENGTH + s]);
  if (card == 0) {
    i_objAttackTeamList[0]->SetInfo(0, heroes, true, GuildWarWaitingRoom::CostLimit(), m_room.m_nGuildSymbol);
    return;
  }
  if (m_room.m_bEditable) {
    i_objAttackTeamList[card]->SetInfo(card, heroes, true, GuildWarWaitingRoom::CostLimit(), m_room.m_nGuildSymbol);
    return;
  }
  // Others' floors are shown against the team cost read from their text, not against the player's
  // own limit.
  i_objAttackTeamList[card]->SetInfo(card, heroes, m_room.m_bMyGuildTeamList, m_room.m_nTeamCost, 0);
  // Floors fall from the first up: with m_nClosedFloor at 2, cards 1 and 2 are marked closed and
  // card 3 is not.
  if (card <= m_room.m_nClosedFloor) i_objAttackTeamList[card]->SetClosed(true);
}

// Redraws every card from the slots and recounts the costs from 0. Call it after a slot has
// changed, as the costs and cards do not follow by themselves.
void GuildWarTeamView::RefreshAttackHeroInfo() {
  m_nCost.fill(0);
  for (int i = 0; i < kSlots; ++i) {
    const int row = i / MAX_HERO_LENGTH;
    // Only the current attack team's slots stand on the attack card.
    if (row < MAX_ATK_TEAM_LENGTH) {
      i_attackHeroButtons[i]->gameObject().SetActive(false);
      // Hidden attack teams still get their cost counted. The current team's is not counted twice,
      // since SetTeam sets its row to 0 again before drawing it.
      if (m_heroInfos[i].nHeroId > 0) m_nCost[row] += m_heroInfos[i].nCost;
      continue;
    }
    DrawSlot(i, true);
  }
  for (int f = 1; f <= 3; ++f) FillCard(f, f + 2);
  SetTeam(m_room.m_nCurrentTeam);
}

// Makes one attack team current, from 1 to 3, with other numbers clamped. It stores that team's id
// in the user data, hides the other teams' slots and redraws the attack card.
void GuildWarTeamView::SetTeam(int nTeam) {
  m_room.m_nCurrentTeam = std::clamp(nTeam, 1, MAX_ATK_TEAM_LENGTH);
  CUserData::Instance().SetCurrentGuildWarTeam(kTeamIds[m_room.m_nCurrentTeam - 1]);
  const int row = m_room.m_nCurrentTeam - 1;
  m_nCost[row] = 0;
  for (int i = 0; i < MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH; ++i) {
    if (i / MAX_HERO_LENGTH != row) {
      i_attackHeroButtons[i]->gameObject().SetActive(false);
      continue;
    }
    DrawSlot(i, false);
  }
  FillCard(0, row);
}

// The arrows go round: left from team 1 leads to the last team, and right from the last leads back
// to team 1.
void GuildWarTeamView::OnClickLeftButton() {
  SetTeam(m_room.m_nCurrentTeam == 1 ? MAX_ATK_TEAM_LENGTH : m_room.m_nCurrentTeam - 1);
}

void GuildWarTeamView::OnClickRightButton() {
  SetTeam(m_room.m_nCurrentTeam == MAX_ATK_TEAM_LENGTH ? 1 : m_room.m_nCurrentTeam + 1);
}

// nPosition counts from 1, as the buttons are numbered in DrawSlot, while the slots count from 0.
// A tap either completes an exchange, opens a hero's card or opens the picker on an empty slot.
void GuildWarTeamView::OnSelectHero(int nPosition) {
  const int i = nPosition - 1;
  if (i < 0 || i >= kSlots) return;
  const bool attackSlot = i < MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH;
  // All three conditions are needed: the selected position outlives a finished pick, so on its own
  // it does not mean that a pick is going on.
  if (m_room.m_bInvenSelect && m_picker.shown() && m_room.m_nSelectedPosition >= 0) {
    // A second slot tap while picking exchanges the two slots (the same slot ends the pick).
    if (m_room.m_nSelectedPosition != i && (attackSlot || m_room.m_bEditable)) {
      std::swap(m_heroInfos[i], m_heroInfos[m_room.m_nSelectedPosition]);
      std::swap(m_nHeroGuildWarTeamList[i], m_nHeroGuildWarTeamList[m_room.m_nSelectedPosition]);
      m_room.m_bChangeTeam = true;
    }
    // -1 means no slot is selected; CurrentTeam and TotalCost then fall back to the current attack
    // team.
    m_room.m_nSelectedPosition = -1;
    m_picker.Hide();
    m_room.m_bInvenSelect = false;
    m_room.m_isSelectMode = false;
    RefreshAttackHeroInfo();
    return;
  }
  auto& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  if (m_heroInfos[i].nHeroId > 0) {
    m_room.m_isSelectMode = true;
    m_room.m_selectedHero = m_heroInfos[i];
    m_room.m_bHasSelectedHero = true;
    // Others' floors are for reading only; the player's own teams open the card that changes
    // or releases the slot.
    if (!attackSlot && !m_room.m_bEditable) screens.ShowMode(&m_room.m_selectedHero, &m_room.gameObject(), false);
    else
      screens.ShowModeForm(lobby::IHeroCellScreens::ModeForm::GUILD_WAR, &m_room.m_selectedHero, &m_room.gameObject());
  } else if (attackSlot || m_room.m_bEditable) {
    SelectHeroMode(i, nullptr);
  }
  // Remembered so that a later ChangeHeroMode, JoinSelectPosition or ReleaseTeam knows which slot
  // it acts on.
  m_room.m_nSelectedPosition = i;
}

// Starts a pick for one slot; `hero` is the one standing there, or null for an empty slot. The
// room's flags are set before the picker is shown.
void GuildWarTeamView::SelectHeroMode(int index, const HeroInfo* hero) {
  if (index < 0 || index >= kSlots) return;
  m_room.m_bInvenSelect = true;
  m_room.m_isSelectMode = true;
  m_room.m_bHasSelectedHero = hero != nullptr;
  m_room.m_selectedHero = hero ? *hero : HeroInfo{};
  m_room.m_nSelectedPosition = index;
  if (!m_picker.shown()) m_picker.ShowInven(true);
  else m_picker.ShowInven(false);
}

// With no slot selected the position is -1, which SelectHeroMode turns away, so nothing opens.
void GuildWarTeamView::ChangeHeroMode(const HeroInfo& hero) { SelectHeroMode(m_room.m_nSelectedPosition, &hero); }

// Puts the hero into the selected slot in place of the one there. The position is kept; clearing
// m_bInvenSelect is what stops the next tap from being taken as an exchange.
void GuildWarTeamView::JoinSelectPosition(const HeroInfo& hero) {
  if (m_room.m_nSelectedPosition < 0) return;
  SetSlot(m_room.m_nSelectedPosition, hero);
  m_room.m_bChangeTeam = true;
  m_room.m_bInvenSelect = false;
  m_room.m_isSelectMode = false;
  m_picker.Hide();
  RefreshAttackHeroInfo();
}

// For a hero that already stands in a slot: it trades places with the selected slot, so the hero
// is not entered twice. If it is not found in the searched range, nothing moves, but the pick
// still ends.
void GuildWarTeamView::SwapSelectPosition(const HeroInfo& hero) {
  if (m_room.m_nSelectedPosition < 0) return;
  int first = 0, last = kSlots;
  // On the attack side the search covers the current team alone; for floors it covers all three.
  // With five heroes a row, team 2 means slots 5 to 9, and the floors 15 to 29.
  if (m_room.m_bShowAttackTeam || m_room.m_nSelectedPosition < MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH) {
    first = (m_room.m_nCurrentTeam - 1) * MAX_HERO_LENGTH;
    last = first + MAX_HERO_LENGTH;
  } else {
    first = MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH;
  }
  for (int k = first; k < last; ++k) {
    if (m_nHeroGuildWarTeamList[k] != hero.nId) continue;
    std::swap(m_heroInfos[k], m_heroInfos[m_room.m_nSelectedPosition]);
    std::swap(m_nHeroGuildWarTeamList[k], m_nHeroGuildWarTeamList[m_room.m_nSelectedPosition]);
    m_room.m_bChangeTeam = true;
    break;
  }
  m_room.m_bInvenSelect = false;
  m_room.m_isSelectMode = false;
  m_picker.Hide();
  RefreshAttackHeroInfo();
}

// Empties the selected slot. The leader's slot may be emptied too; the missing leader is caught
// when the team is saved or started.
void GuildWarTeamView::ReleaseTeam() {
  if (m_room.m_nSelectedPosition < 0) return;
  SetSlot(m_room.m_nSelectedPosition, HeroInfo{});
  m_room.m_bChangeTeam = true;
  m_room.m_bInvenSelect = false;
  m_room.m_isSelectMode = false;
  m_picker.Hide();
  RefreshAttackHeroInfo();
}

// Rebuilds the heroes from the account by their ids, picking up changes made to them elsewhere. It
// draws nothing; RefreshTeamHero adds the redraw.
void GuildWarTeamView::RefreshHeroListInfo() {
  // The attack view rebuilds only the attack teams; the others every row. A hero no longer
  // owned leaves its slot.
  const int rows = m_room.m_bShowAttackTeam ? MAX_ATK_TEAM_LENGTH : kRows;
  for (int i = 0; i < rows * MAX_HERO_LENGTH; ++i) {
    // The id is copied first because the slot is cleared before the hero is looked up.
    const int id = m_nHeroGuildWarTeamList[i];
    if (i >= MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH && !m_room.m_bEditable) continue;  // others' floors stay as read
    m_heroInfos[i] = HeroInfo{};
    m_nHeroGuildWarTeamList[i] = 0;
    HeroInfo owned;
    if (Owned(id, owned)) SetSlot(i, owned);
  }
}

void GuildWarTeamView::RefreshTeamHero() {
  RefreshHeroListInfo();
  RefreshAttackHeroInfo();
}

// The ids of the row being worked on: the selected slot's, or the current attack team's when none
// is selected. With five heroes a row, slot 17 gives slots 15 to 19. Empty slots come back as 0.
std::vector<int> GuildWarTeamView::CurrentTeam() const {
  const int row = m_room.m_nSelectedPosition >= 0 ? m_room.m_nSelectedPosition / MAX_HERO_LENGTH
                                                  : m_room.m_nCurrentTeam - 1;
  return {m_nHeroGuildWarTeamList.begin() + row * MAX_HERO_LENGTH,
          m_nHeroGuildWarTeamList.begin() + (row + 1) * MAX_HERO_LENGTH};
}

// Reads the sums left by the last redraw, so it is right only after RefreshAttackHeroInfo has
// followed an edit.
int GuildWarTeamView::TotalCost() const {
  return m_nCost[m_room.m_nSelectedPosition >= 0 ? m_room.m_nSelectedPosition / MAX_HERO_LENGTH
                                                 : m_room.m_nCurrentTeam - 1];
}

// While the floors are being edited this covers all of them together; otherwise just the current
// attack team.
std::vector<int> GuildWarTeamView::TeamList() const {
  if (m_room.m_bEditable)
    return {m_nHeroGuildWarTeamList.begin() + MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH, m_nHeroGuildWarTeamList.end()};
  const int row = m_room.m_nCurrentTeam - 1;
  return {m_nHeroGuildWarTeamList.begin() + row * MAX_HERO_LENGTH,
          m_nHeroGuildWarTeamList.begin() + (row + 1) * MAX_HERO_LENGTH};
}

// The first slot of a row is the leader's, and a team without one can be neither saved nor
// started.
bool GuildWarTeamView::CheckLeaderHero(int nRow) const { return m_heroInfos[nRow * MAX_HERO_LENGTH].nHeroId > 0; }

// Serves as the OK button. On read-only floors it only leaves the view: to the member list, or to
// the match lobby while the war is being fought. On editable floors it checks the teams and saves
// them.
void GuildWarTeamView::OnClickMakeTeam() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  m_room.i_labelTitle->SetText(Localization::Get("GUILD_WAR_MODE"));
  if (!m_room.m_bEditable) {
    Show(i_objTeamInfo.Get(), false);
    if (m_room.Status() != GUILD_WAR_STATUS_IN_PROGRESS_GAME) {
      m_room.ShowJoinMemberList();
    } else {
      m_room.i_labelSeasonRemainTime->gameObject().SetActive(true);
      Show(&m_room.i_objMatchLobby->gameObject(), true);
    }
    return;
  }
  // Each floor needs a leader and a cost within its limit; the first failure shows its message and
  // nothing is sent. The costs come from the cards, as FillCard last set them.
  for (int f = 1; f <= 3; ++f) {
    if (!CheckLeaderHero(f + 2)) {
      ToastUI::Instance().Show(Localization::Get("GUILD_WAR_TEAM_LEADER_EMPTY"));
      return;
    }
    if (i_objAttackTeamList[f]->GetCost() > i_objAttackTeamList[f]->GetTeamCost()) {
      ToastUI::Instance().Show(Localization::Get("ERROR_TEAM_COST"));
      return;
    }
  }
  // Full floors are saved at once. Otherwise the player is asked first, with the number of heroes
  // placed, and the popup answers by calling SetTeamList by name on the room's object. As each
  // floor has a leader by now, the number is at least 3.
  int filled = 0;
  for (int i = MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH; i < kSlots; ++i)
    if (m_heroInfos[i].nHeroId > 0) ++filled;
  if (filled == MAX_DEF_TEAM_LENGTH * MAX_HERO_LENGTH) {
    SetTeamList();
    return;
  }
  PopupUI::Instance().Show("", Format(Localization::Get("GUILD_WAR_DEFENSE_TEAM_SET_WARNING"), filled), 2,
                           &m_room.gameObject(), "SetTeamList");
}

// Passes the whole row to the writer, empty slots included, with the player's cost limit and mana.
std::string GuildWarTeamView::GetTeamData(int nRow) const {
  std::vector<HeroInfo> slots(m_heroInfos.begin() + nRow * MAX_HERO_LENGTH,
                              m_heroInfos.begin() + (nRow + 1) * MAX_HERO_LENGTH);
  return OpponentTeamText::WriteGuildWarTeam(slots, GuildWarWaitingRoom::CostLimit(), Account().nMana);
}

// Adds up all three floors into one number, which is sent along with them.
int GuildWarTeamView::GetDefenseTeamPower() const {
  int power = 0;
  for (int i = MAX_ATK_TEAM_LENGTH * MAX_HERO_LENGTH; i < kSlots; ++i)
    if (m_heroInfos[i].nHeroId > 0) power += CUtils::GetHeroPower(m_heroInfos[i]);
  return power;
}

// Rows 3, 4 and 5 go out as floors 1, 2 and 3, in that order.
void GuildWarTeamView::SetTeamList() {
  m_room.Connect(net::guildwar::SetTeamText(GetTeamData(3), GetTeamData(4), GetTeamData(5), GetDefenseTeamPower()),
                 "SuccessSetTeamList");
}

// The unsaved-change flag is cleared here and not at sending, so the edits count as unsaved until
// the answer is in. The panel is then told to fetch its data again.
void GuildWarTeamView::SuccessSetTeamList(const std::string&) {
  m_room.m_bChangeTeam = false;
  Show(i_objTeamInfo.Get(), false);
  m_room.SendPanel("GetServerData");
}

// nCount is the number of attacks already used: with 1, the first mark is dimmed to 0.2 and the
// other two stay bright. The count is also kept for the start label and the limit check.
void GuildWarTeamView::SetRemainCount(int nCount) {
  m_room.m_nEnterCnt = nCount;
  for (int i = 0; i < 3; ++i) {
    Color c = i_spriteStamina[i]->color();
    c.a = i < nCount ? 0.2f : 1.0f;
    i_spriteStamina[i]->SetColor(c);
  }
}

void GuildWarTeamView::ProcessMatch(std::int64_t nUserId) {
  m_room.m_bMyGuildTeamList = false;
  m_room.Connect(net::guildwar::TeamText(nUserId), "SuccessMatch");
}

// Reads the opponent twice over: into the defender record that the battle starts with, and into
// rows 3 to 5 for display. The attack teams are loaded beside them.
void GuildWarTeamView::SuccessMatch(const std::string& answer) {
  const auto a = net::guildwar::ReadTeamData(answer);
  if (!a || !*a) {
    log::Warning(kGuildWarTeamViewArea, "the opponent's floors cannot be read");
    return;
  }
  const net::guildwar::TeamData& t = **a;
  const GuildWarInfoPanel* p = m_room.panel();
  const int revision = p ? p->GetRevision() : 0;
  m_room.m_nClosedFloor = t.floor;
  m_room.m_gauge = OpponentTeamText::ReadGuildWarGauge(t.defGauge, revision);
  GuildWarDefenderInfo d;
  d.nUserId = t.userId;
  d.strName = ShownWarGuildName(t.name, t.color);
  d.nLevel = t.level;
  // The attack begins at the first floor still standing: with one fallen it is floor 2, and with
  // all three fallen it becomes 4, which GameStart turns away.
  d.nStartFloor = t.floor + 1;
  d.nGuildSymbol = t.symbol;
  d.nRevision = revision;
  std::vector<HeroInfo>* lists[3] = {&d.heroList_1, &d.heroList_2, &d.heroList_3};
  for (int f = 0; f < 3; ++f) {
    std::size_t present = 0;
    const std::vector<GuildWarRecord> records = OpponentTeamText::ReadGuildWarTeam(t.team[f]);
    for (std::size_t s = 0; s < records.size() && s < MAX_HERO_LENGTH; ++s) {
      if (!records[s].isValid) {
        log::Warning(kGuildWarTeamViewArea, "a floor of the opponent cannot be read");
        return;
      }
      m_room.m_nTeamCost = records[s].nTeamCost;
      d.nMana = records[s].nMana;
      // Empty slots are skipped, so each list holds just the heroes present, and `present` matches
      // their place in it.
      if (!records[s].hero) continue;
      HeroInfo hero = *records[s].hero;
      hero.fLifeRemind = m_room.m_gauge.LifeOf(f + 1, m_room.m_nClosedFloor, present++);
      lists[f]->push_back(std::move(hero));
    }
  }
  // Replaced only after all three floors have been read; an unreadable one returns earlier and
  // keeps the previous defender.
  m_defenderInfo = std::move(d);
  InitTeamList();
  CreateAttackHeroList();
  // Has to come before CreateHeroList, which would otherwise look the opponent's heroes up among
  // the player's own.
  m_room.m_bEditable = false;
  m_room.m_bShowAttackTeam = true;
  for (int f = 0; f < 3; ++f) CreateHeroList(f + 3, t.team[f]);
  m_strTeamName = Format("{0}.{1} {2}", Localization::Get("BASIC_LV"), t.level, m_defenderInfo.strName);
  m_room.i_labelTitle->SetText(m_strTeamName);
  ShowTeamList(true);
}

// The same button ends the floor view and starts an attack. Without the attack card, or for a
// visitor, it acts as OK; otherwise it checks the attacks left, the leader and the cost, and asks
// before starting with a team that is not full.
void GuildWarTeamView::CheckStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!m_room.m_bShowAttackTeam || m_room.m_bVisitor) {
    OnClickMakeTeam();
    return;
  }
  if (m_room.m_nEnterCnt >= m_room.m_nGuildWarMaxCount) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_START_MAX_COUNT_INFO"));
    return;
  }
  const int row = m_room.m_nCurrentTeam - 1;
  if (!CheckLeaderHero(row)) {
    ToastUI::Instance().Show(Localization::Get("GUILD_WAR_TEAM_LEADER_EMPTY"));
    return;
  }
  if (i_objAttackTeamList[0]->GetCost() > GuildWarWaitingRoom::CostLimit()) {
    ToastUI::Instance().Show(Localization::Get("ERROR_TEAM_COST"));
    return;
  }
  int heroes = 0;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s)
    if (m_nHeroGuildWarTeamList[row * MAX_HERO_LENGTH + s] != 0) ++heroes;
  if (heroes == MAX_HERO_LENGTH) {
    ProcessStart();
    return;
  }
  PopupUI::Instance().Show("", Format(Localization::Get("GUILD_WAR_ATTACK_TEAM_SET_WARNING"), heroes), 2,
                           &m_room.gameObject(), "ProcessStart");
}

// Sends every attack team that has a leader, not just the current one, and names the team that
// goes first. Teams without a leader are left out and their saved lists stay as they were.
void GuildWarTeamView::ProcessStart() {
  const int current = m_room.m_nCurrentTeam - 1;
  std::vector<TeamListEntry> teams;
  for (int t = 0; t < MAX_ATK_TEAM_LENGTH; ++t) {
    if (!CheckLeaderHero(t)) continue;
    TeamListEntry e;
    e.nTeamId = kTeamIds[t];
    // Empty slots are written as 0, so each hero keeps its position in the list.
    for (int s = 0; s < MAX_HERO_LENGTH; ++s) e.ids.push_back(m_nHeroGuildWarTeamList[t * MAX_HERO_LENGTH + s]);
    // The account's list is updated before the request goes out, without waiting for the answer.
    AttackArray(t + 1) = e.ids;
    teams.push_back(std::move(e));
  }
  const int currentTeam = CheckLeaderHero(current) ? kTeamIds[current] : 0;
  m_room.Connect(net::guildwar::StartText(m_defenderInfo.nUserId, currentTeam, OpponentTeamText::WriteTeamLists(teams)),
                 "GameStart");
}

// Starts the battle once the server has answered; an unreadable answer stops here with a warning.
void GuildWarTeamView::GameStart(const std::string& answer) {
  const auto a = net::guildwar::ReadTeamData(answer);
  if (!a) {
    log::Warning(kGuildWarTeamViewArea, "the start answer cannot be read: " + a.error());
    return;
  }
  // The opponent may have lost floors since the match was shown, so the answer's count replaces
  // the earlier start floor. Without team data the earlier one stands.
  if (*a) m_defenderInfo.nStartFloor = (*a)->floor + 1;
  std::vector<int> first;
  for (int s = 0; s < MAX_HERO_LENGTH; ++s) first.push_back(m_nHeroGuildWarTeamList[s]);
  AttackArray(1) = first;
  // Past 3 there is no floor left to fight, so a message is shown and the battle does not start.
  if (m_defenderInfo.nStartFloor > 3) {
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_GUILD_BATTLE_SHIELD_TIME"));
    return;
  }
  CGameManager::Instance().GuildWarGameStart(m_defenderInfo);
}

}  // namespace guild
