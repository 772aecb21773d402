/*
 * Edits a ladder's teams under the rules of one LadderPolicy. Make builds the widgets, Open loads
 * and draws the teams, messages from slots and hero cards change them, and Save sends or stores
 * them. The hero ids in the team arrays are the data; records, costs and powers are derived from
 * them by SetTeamInfo, so an edited array needs that redraw. m_selectMode decides what the next
 * slot tap means. Team numbers are 1-based, the per-team vectors are 0-based, and the slots of all
 * teams lie in one flat button list.
 */
#include "modes/ladder/LadderTeamEditor.h"

#include <algorithm>
#include <utility>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/CGameManager.h"
#include "data/game/OpponentTeamText.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortingExtension.h"
#include "data/rules/SortingUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/widgets/TeamCostAlert.h"
#include "lobby/LobbyHooks.h"
#include "modes/ladder/LadderSlotButton.h"
#include "modes/ladder/TeamStrip.h"
#include "net/CWWWConnect.h"
#include "net/commands/TeamCommands.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {

constexpr const char* kLadderTeamEditorArea = "ladder";
constexpr float kStripY = 200.0f;
constexpr float kStripHeight = 400.0f;

void LadderTeamEditorShow(GameObject* o, bool on) {
  if (o) o->SetActive(on);
}

UserInfo& Account() { return CUserData::Instance().userInfoData; }

}  // namespace

// Adapts a message that carries a cell's object to a handler that takes the hero itself. The hero
// comes from the lobby's heroOfCell hook; with no hook or no hero the message is logged and
// dropped, so the handlers may rely on a real record.
template <void (LadderTeamEditor::*Fn)(const HeroInfo&)>
void LadderTeamEditor::ByObject(GameObject* o) {
  const lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  const HeroInfo* hero = cells.heroOfCell ? cells.heroOfCell(o) : nullptr;
  if (hero) (this->*Fn)(*hero);
  else log::Info(kLadderTeamEditorArea, "a hero message came without a hero");
}

// Slots, dims and the save request address these methods by their text names, so renaming one here
// without its sender breaks the link with no error at build time.
void LadderTeamEditor::Bind(ClassBinder<LadderTeamEditor>& b) {
  using E = LadderTeamEditor;
  b.Method("OnSelectHero", &E::OnSelectHero);
  b.Method("JoinTeam", &E::ByObject<&E::JoinTeam>);
  b.Method("JoinSelectPosition", &E::ByObject<&E::JoinSelectPosition>);
  b.Method("SwapSelectPosition", &E::ByObject<&E::SwapSelectPosition>);
  b.Method("ReleaseTeam", &E::ByObject<&E::ReleaseTeam>);
  b.Method("ChangeHeroMode", &E::ByObject<&E::ChangeHeroMode>);
  b.Method("RefreshTeamHero", &E::RefreshTeamHero);
  b.Method("OnClickTeamSelect", &E::OnClickTeamSelect);
  b.Method("OnClickSortPopup", &E::OnClickSortPopup);
  b.Method("OnClickCancel", &E::OnClickCancel);
  b.Method("OnClickDim", &E::OnClickDim);
  b.Method("SuccessSaveTeam", &E::SuccessSaveTeam);
  b.Method("ErrorSaveTeam", &E::ErrorSaveTeam);
}

LadderTeamEditor* LadderTeamEditor::Make(GameObject& parent, LadderPolicy policy) {
  GameObject* root = GameObject::Create("LadderTeam", &parent);
  auto* e = root->AddComponent<LadderTeamEditor>();
  // The policy must be in place before the steps below, which size the vectors and lay out the
  // widgets from it.
  e->m_policy = std::move(policy);
  const int teams = e->teamCount();
  const int slots = e->m_policy.slots;
  e->m_isChange.assign(teams, false);
  e->m_isPossible.assign(teams, true);
  e->m_nCurrentCost.assign(teams, 0);
  e->m_nCurrentTeamPower.assign(teams, 0);
  e->m_heroInfo.assign(teams, std::vector<HeroInfo>(slots));
  // The callbacks hold this Ref instead of the raw pointer and test it at each call, so one that
  // fires after the editor is gone does nothing.
  Ref<LadderTeamEditor> self(e);
  auto call = [self](void (LadderTeamEditor::*fn)()) {
    return [self, fn] {
      if (LadderTeamEditor* p = self.Get()) (p->*fn)();
    };
  };

  // The current team's texts over the pager.
  const Color caption = Color::FromBytes(0xa8, 0xb4, 0xc8);
  layerui::MakeLabel("PowerCaption", root, {-300, 430, 0}, 90, 36, 18, 12, caption)
      ->SetText(Localization::Get("POWER"));
  e->i_labelCurrentTeamPower = layerui::MakeLabel("Power", root, {-160, 430, 0}, 180, 36, 22, 12);
  layerui::MakeLabel("CostCaption", root, {120, 430, 0}, 90, 36, 18, 12, caption)->SetText(Localization::Get("COST"));
  e->i_labelCurrentCost = layerui::MakeLabel("Cost", root, {250, 430, 0}, 160, 36, 22, 12);
  e->i_labelLeaderSkillTitle = layerui::MakeLabel("LeaderSkill", root, {0, 470, 0}, 660, 40, 18, 12);
  auto* flash = layerui::MakeSprite("PowerFlash", root, {-200, 430, 0}, 260, 40, "team_flash", Color{1, 1, 0.6f, 1},
                                    13);
  // The tween is set up stopped and its object hidden, so nothing flashes at creation;
  // CheckTweenAction and ShowInven start it.
  e->i_tweenPowerActive = TweenAlpha::Begin(&flash->gameObject(), 0.5f, 0.0f);
  e->i_tweenPowerActive->from = 0.8f;
  e->i_tweenPowerActive->to = 0.0f;
  e->i_tweenPowerActive->SetEnabled(false);
  flash->gameObject().SetActive(false);

  // The pager, one page per team; a page's slots in two rows of three.
  e->m_strip = TeamStrip::Make(*root, teams, kStripY, kStripHeight);
  for (int t = 1; t <= teams; ++t)
    for (int s = 0; s < slots; ++s) {
      const int cols = std::max(1, e->m_policy.slotColumns);
      const float colStep = e->m_policy.slotColumnStep;
      // Centres a row on x = 0. With 3 columns 200 apart the first slot is at -200, and slot 4, in
      // column 1, lands at 0.
      const float x = -colStep * static_cast<float>(cols - 1) * 0.5f + colStep * static_cast<float>(s % cols);
      const float step = e->m_policy.slotRowStep;
      // With a row step of 150 the rows lie at 170, 20 and -130. Without a step, slots beyond the
      // first row share y = -95, so a layout of three rows needs slotRowStep.
      const float y = step > 0 ? 95.0f + step * 0.5f - step * static_cast<float>(s / cols)
                               : (s < cols ? 95.0f : -95.0f);
      // The order of these pushes fixes the index used elsewhere: slot s of team t is (t - 1) *
      // slots + s. With six slots, slot 3 of team 2 is button 9.
      e->i_heroButtons.push_back(LadderSlotButton::Make(*e->m_strip->page(t), "Slot", {x, y, 0},
                                                        e->m_policy.slotLives));
      if (e->m_policy.slotScale != 1)
        e->i_heroButtons.back()->gameObject().transform().SetLocalScale({e->m_policy.slotScale, e->m_policy.slotScale,
                                                                         1});
    }
  // Makes the centred page the current team; a report of the page already current is ignored. It
  // sets m_isTeamChange but not the team's m_isChange, so paging alone puts no team's slots into
  // the save text.
  e->m_strip->onPageCentred = [self](int n) {
    LadderTeamEditor* p = self.Get();
    if (!p || n == p->m_nCurrentTeam) return;
    p->m_isTeamChange = true;
    p->m_nCurrentTeam = n;
    if (p->m_policy.setCurrentTeamId) p->m_policy.setCurrentTeamId(p->m_policy.teamIds[n - 1]);
    p->ShowPageView();
  };
  e->m_strip->onCentreEnded = [self] {
    if (LadderTeamEditor* p = self.Get()) p->ShowButtons(false, "normal");
  };
  // The other teams' slots are switched on while the strip moves, so a neighbouring page does not
  // slide in empty; onCentreEnded hides them again.
  e->m_strip->onDragStarted = [self] {
    if (LadderTeamEditor* p = self.Get()) p->ShowButtons(true, "walk");
  };
  e->m_strip->onLeft = call(&LadderTeamEditor::OnClickLeftArrow);
  e->m_strip->onRight = call(&LadderTeamEditor::OnClickRightArrow);
  // The dim over the texts while a slot is being chosen; a tap on it ends the choice.
  e->i_objTopDim = &layerui::MakeSprite("TopDim", root, {0, 450, 0}, 710, 90, "dim", Color{0, 0, 0, 0.45f}, 16)
                        ->gameObject();
  e->i_objTopDim->AddComponent<Button>()->AddOnClick(root, "OnClickDim");
  e->i_objTopDim->SetActive(false);

  // The hero list toggle, and the list under the pager.
  layerui::MakeButton("TeamSelect", root, {0, -36, 0}, 220, 56, Localization::Get("INVEN_TAB_HEROES"),
                      call(&LadderTeamEditor::OnClickTeamSelect), nullptr, 20);
  GameObject* inven = GameObject::Create("Inven", root);
  inven->transform().SetLocalPosition({0, -280, 0});
  e->i_objInven = inven;
  layerui::MakeSprite("InvenBG", inven, {0, 0, 0}, 700, 400, "inven_bg", Color::FromBytes(0x20, 0x20, 0x28), 20);
  layerui::MakeButton("Sort", inven, {220, 170, 0}, 200, 40, "", call(&LadderTeamEditor::OnClickSortPopup),
                      &e->i_labelSortValue, 22);
  layerui::MakeButton("Cancel", inven, {-300, 170, 0}, 70, 40, "X", call(&LadderTeamEditor::OnClickCancel), nullptr,
                      22);
  e->i_labelInvenCost = layerui::MakeLabel("InvenCost", inven, {-80, 170, 0}, 220, 36, 20, 22);
  inven->AddComponent<Panel>()->SetDepth(4);
  e->i_objInvenGrid = UIReuseableGrid::MakeInScrollView(*inven, "InvenScroll", "Grid",
                                                        {{0, -25, 0}, 700, 330, 5, {-280, 165 - 80, 0}, 5, 140, 160});
  inven->SetActive(false);
  e->i_objBottomDim = &layerui::MakeSprite("BottomDim", root, {0, -280, 0}, 710, 400, "dim", Color{0, 0, 0, 0.45f}, 30)
                           ->gameObject();
  e->i_objBottomDim->AddComponent<Button>()->AddOnClick(root, "OnClickDim");
  e->i_objBottomDim->SetActive(false);
  if (e->m_policy.costAlert) e->i_AlertCost = TeamCostAlert::Make(*root, {0, 390, 0});

  // A ladder without a cost cap shows no cost.
  if (!e->m_policy.costLimited)
    for (Label* l : {e->i_labelCurrentCost, e->i_labelInvenCost}) l->gameObject().SetActive(false);
  // The caption's pointer was not kept, so it is found by the name it was made with; renaming it
  // above would leave it on screen.
  if (!e->m_policy.costLimited)
    if (Transform* c = root->transform().Find("CostCaption")) c->gameObject().SetActive(false);
  return e;
}

// --- The teams ---

std::vector<int>& LadderTeamEditor::Team(int index) const {
  // Returns a live reference, so a write through it edits the team: the player model's own array
  // with editInPlace, else the copy LoadTeams took. The const_cast lets const and editing callers
  // share this accessor. Without a loaded copy, at() throws.
  std::vector<int>& team = m_policy.editInPlace ? m_policy.teamArray(index)
                                                : const_cast<std::vector<int>&>(m_teamCopy.at(index));
  // A short array is padded with 0, the empty slot, so callers can index up to slots - 1
  // unchecked. A longer one is not cut.
  if (static_cast<int>(team.size()) < m_policy.slots) team.resize(m_policy.slots);
  return team;
}

// An unset costCap reads as 0, not as unlimited: StartRefusal then refuses a team whose cost is
// above 0.
int LadderTeamEditor::Cap() const { return m_policy.costCap ? m_policy.costCap() : 0; }

bool LadderTeamEditor::IsBan(const HeroInfo& hero) const { return m_policy.isBanHero && m_policy.isBanHero(hero); }

void LadderTeamEditor::Open() {
  // The marks are cleared before LoadTeams, which sets them again for a team it had to clean.
  // Clearing them later would keep those removals out of the save.
  std::fill(m_isChange.begin(), m_isChange.end(), false);
  m_isTeamChange = false;
  m_isOpen = true;
  m_nTweenTeamPower = 0;
  SharedSortFilter::ResetFilter(SortingExtension::GetSortOrderDefaultDescending(m_policy.sortOrderSetting));
  // The ledger gets the arrays before LoadTeams can take heroes out of them. Device teams skip it,
  // as Save returns for them before a request is sent that could be refused.
  if (m_policy.storage != TeamStorage::DEVICE) {
    std::vector<int> keys;
    for (int k = 0; k < teamCount(); ++k) keys.push_back(k);
    m_saves.Keep(keys, m_policy.teamArray);
  }
  LoadTeams();
  SetTeamInfo();
  // LoadTeams has already chosen this team, so the call centres the strip and redraws without
  // marking a team change.
  SetTeam(m_nCurrentTeam);
  log::Trace(kLadderTeamEditorArea, m_policy.name + " teams opened on team " + std::to_string(m_nCurrentTeam));
}

void LadderTeamEditor::LoadTeams() {
  const int stored = m_policy.currentTeamId ? m_policy.currentTeamId() : 0;
  // Finds the page of the stored server id: with teamIds 11, 12, 13 and 12 stored, the team is 2.
  // An id that matches none falls back to team 1, and the store is then set to that team's id.
  m_nCurrentTeam = 1;
  for (int t = 0; t < teamCount(); ++t)
    if (m_policy.teamIds[t] == stored) m_nCurrentTeam = t + 1;
  if (m_policy.setCurrentTeamId) m_policy.setCurrentTeamId(m_policy.teamIds[m_nCurrentTeam - 1]);
  // The copies must exist before Team(k) is used below. They are rebuilt at each load, so edits
  // not yet written back are dropped.
  if (!m_policy.editInPlace) {
    m_teamCopy.clear();
    for (int k = 0; k < teamCount(); ++k) m_teamCopy.push_back(m_policy.teamArray(k));
  }
  // cleanDuplicates gates the whole pass: with it off, BanAction::DROP takes no hero out here
  // either.
  for (int k = 0; k < teamCount() && m_policy.cleanDuplicates; ++k) {
    std::vector<int>& team = Team(k);
    std::vector<int> seen;
    for (int s = 0; s < m_policy.slots; ++s) {
      if (team[s] == 0) continue;
      // Two owned ids can share one base hero, so comparing the ids alone would miss the pair. The
      // earlier slot wins: if slots 0 and 3 hold 501 and 733 of the same base, slot 3 becomes 0.
      const int base = CUtils::GetOwnedBaseHeroId(team[s]);
      if (base == 0) continue;  // not owned: kept, drawn empty
      bool drop = std::find(seen.begin(), seen.end(), base) != seen.end();
      if (!drop && m_policy.banAction == BanAction::DROP && m_policy.isBanHero)
        if (const MyHeroInfo* owned = Account().heroList.Find(team[s]))
          drop = IsBan(CGameManager::Instance().GenerateHeroInfoData(*owned));
      if (drop) {
        log::Info(kLadderTeamEditorArea,
                  m_policy.name + " team " + std::to_string(k + 1) + " loses hero " + std::to_string(team[s]));
        team[s] = 0;
        m_isChange[k] = true;
      } else {
        seen.push_back(base);
      }
    }
  }
}

// Rebuilds what is derived from the ids: records, costs, powers, the start flags and the slot
// cells of each team. It also ends a choice under way, so a caller that still needs m_selectMode
// has to read it first.
void LadderTeamEditor::SetTeamInfo() {
  LadderTeamEditorShow(i_objInven.Get(), false);
  m_selectMode = SelectMode::NONE;
  m_isSelectMode = false;
  // No choice is under way after a redraw: its dims go with it.
  LadderTeamEditorShow(i_objTopDim.Get(), false);
  LadderTeamEditorShow(i_objBottomDim.Get(), false);
  const int slots = m_policy.slots;
  for (int k = 0; k < teamCount(); ++k) {
    m_nCurrentCost[k] = 0;
    m_nCurrentTeamPower[k] = 0;
    m_isPossible[k] = true;
    const std::vector<int>& team = Team(k);
    for (int s = 0; s < slots; ++s) {
      LadderSlotButton* b = i_heroButtons[k * slots + s];
      // Each slot is switched on while it is drawn; ShowButtons at the end hides those of the
      // teams not shown.
      b->gameObject().SetActive(true);
      m_heroInfo[k][s] = HeroInfo{};
      const MyHeroInfo* owned = team[s] ? Account().heroList.Find(team[s]) : nullptr;
      // Zero is an empty slot and a negative id a rental. An id with no record behind it is drawn
      // empty but stays in the array; dropAtRedraw removes such an id only when it is negative.
      const HeroInfo* rented = team[s] < 0 ? SupportHero(team[s]) : nullptr;
      if (m_policy.dropAtRedraw && team[s] != 0) {
        // A rented id with no rented hero, a banned hero or one its slot's rule refuses leaves.
        HeroInfo probe = rented ? *rented : owned ? CGameManager::Instance().GenerateHeroInfoData(*owned) : HeroInfo{};
        const bool known = rented || owned;
        if ((team[s] < 0 && !rented) ||
            (known && (IsBan(probe) || (m_policy.slotAllows && !m_policy.slotAllows(s, probe))))) {
          log::Info(kLadderTeamEditorArea,
                    m_policy.name + " slot " + std::to_string(s) + " loses hero " + std::to_string(team[s]));
          // `team` is a const view of this same vector, so the write goes through Team(k). The two
          // pointers are then cleared so that this pass already draws the slot empty and adds no
          // cost or power for it.
          Team(k)[s] = 0;
          m_isChange[k] = true;
          owned = nullptr;
          rented = nullptr;
        }
      }
      if (owned || rented) {
        HeroInfo record = rented ? *rented : CGameManager::Instance().GenerateHeroInfoData(*owned);
        m_nCurrentCost[k] += record.nCost;
        m_nCurrentTeamPower[k] += CUtils::GetHeroPower(record);
        b->SetHeroStatus(true, s, IsBan(record));
        b->SetHeroInfo(record);
        // One rental that has run out bars its whole team; StartRefusal reads this flag.
        if (record.isRentTimeover) m_isPossible[k] = false;
        m_heroInfo[k][s] = std::move(record);
      } else {
        b->SetHeroStatus(false, s, false);
      }
      if (m_policy.slotDrawn) m_policy.slotDrawn(s, *b, m_heroInfo[k][s]);
    }
  }
  ClearSelectFrames();
  ShowPageView();
  ShowButtons(false, "normal");
}

void LadderTeamEditor::ClearSelectFrames() {
  // No frame, but the editor as target: slots that JoinTeam silenced with a null target answer
  // taps again.
  for (LadderSlotButton* b : i_heroButtons) b->SetSelectStatus(false, &gameObject());
}

void LadderTeamEditor::ShowPageView() {
  m_strip->ShowPage(m_nCurrentTeam);
  // Reads the values SetTeamInfo worked out instead of the id array, so paging recomputes nothing
  // and an edited array shows only after SetTeamInfo.
  const HeroInfo& leader = m_heroInfo[m_nCurrentTeam - 1][0];
  i_labelLeaderSkillTitle->SetText(leader.nId != 0 ? CUtils::GetHeroLBuffDesc(leader.leaderSkillInfo.get(),
                                                                              leader.nLeaderSkillLevel)
                                                   : "");
  const int power = m_nCurrentTeamPower[m_nCurrentTeam - 1];
  i_labelCurrentTeamPower->SetText(Format("{0:N0}", power));
  const std::string cost = Format("{0} / {1}", m_nCurrentCost[m_nCurrentTeam - 1], Cap());
  i_labelCurrentCost->SetText(cost);
  i_labelInvenCost->SetText(cost);
  CheckTweenAction(power);
  if (i_AlertCost) i_AlertCost->CheckTeamCost(m_nCurrentCost[m_nCurrentTeam - 1], Cap());
}

void LadderTeamEditor::CheckTweenAction(int power) {
  // Flashes on a changed figure only. Opening at 5000 stores it silently, a redraw at 5000 returns
  // here, and a change to 5200 flashes. Since 0 stands for nothing shown yet, the first power
  // after an empty team does not flash either.
  if (power == m_nTweenTeamPower) return;
  const int before = m_nTweenTeamPower;
  m_nTweenTeamPower = power;
  // The first power shown after opening does not flash.
  if (before == 0) return;
  ++m_nPowerFlashes;
  i_tweenPowerActive->gameObject().SetActive(true);
  i_tweenPowerActive->ResetToBeginning();
  i_tweenPowerActive->PlayForward();
}

void LadderTeamEditor::ShowButtons(bool all, const std::string& animation) {
  const int slots = m_policy.slots;
  for (int t = 1; t <= teamCount(); ++t)
    for (int s = 0; s < slots; ++s) {
      LadderSlotButton* b = i_heroButtons[(t - 1) * slots + s];
      const bool shown = all || t == m_nCurrentTeam;
      b->gameObject().SetActive(shown);
      if (shown) b->SetHeroAnimation(animation);
    }
}

void LadderTeamEditor::SetTeam(int n) {
  if (n < 1 || n > teamCount()) return;
  LadderTeamEditorShow(i_objInven.Get(), false);
  m_selectMode = SelectMode::NONE;
  m_isSelectMode = false;
  // The strip is moved while m_nCurrentTeam still holds the old team. If it reports the page
  // during this call, onPageCentred has made the switch and the test below finds nothing left to
  // do.
  m_strip->CentreOn(n, true);
  if (n != m_nCurrentTeam) {
    m_isTeamChange = true;
    m_nCurrentTeam = n;
    if (m_policy.setCurrentTeamId) m_policy.setCurrentTeamId(m_policy.teamIds[n - 1]);
  }
  ShowPageView();
  ShowButtons(false, "normal");
}

void LadderTeamEditor::OnClickLeftArrow() {
  if (m_nCurrentTeam <= 1) {
    log::Info(kLadderTeamEditorArea, "no team before the first");
    return;
  }
  m_strip->ShowLeftArrow(false);
  LadderTeamEditorShow(i_objInven.Get(), false);
  // A choice under way refers to a slot of the team being left, so it ends before the slide
  // starts.
  m_selectMode = SelectMode::NONE;
  m_isSelectMode = false;
  // Only starts the slide. The current team, its stored id and the texts follow when the strip
  // reports the new page to onPageCentred.
  m_strip->CentreOn(m_nCurrentTeam - 1);
  ShowButtons(true, "walk");
}

void LadderTeamEditor::OnClickRightArrow() {
  if (m_nCurrentTeam >= teamCount()) {
    log::Info(kLadderTeamEditorArea, "no team after the last");
    return;
  }
  m_strip->ShowRightArrow(false);
  LadderTeamEditorShow(i_objInven.Get(), false);
  m_selectMode = SelectMode::NONE;
  m_isSelectMode = false;
  m_strip->CentreOn(m_nCurrentTeam + 1);
  ShowButtons(true, "walk");
}

// --- The edit protocol ---

void LadderTeamEditor::MarkCurrentChanged() {
  // An edit needs both marks: m_isChange puts this team into the save text, and m_isTeamChange
  // tells a saveOnlyWhenChanged ladder that there is something to save.
  m_isChange[m_nCurrentTeam - 1] = true;
  m_isTeamChange = true;
}

// Searches the ids, not the drawn records, and gives the first match or -1. An id of 0 would match
// the first empty slot, so callers pass a real hero's id.
int LadderTeamEditor::GetCurrentPosition(int invenId) const {
  const std::vector<int>& team = Team(m_nCurrentTeam - 1);
  for (int s = 0; s < m_policy.slots; ++s)
    if (team[s] == invenId) return s;
  return -1;
}

void LadderTeamEditor::OnSelectHero(int p) {
  // The owner's rule runs before the frames are cleared or the mode is read, so a tap it takes
  // leaves a choice under way untouched. Opponent positions are not shown to it.
  if (m_policy.slotTap && p < kOpponentPosition && m_policy.slotTap(p)) return;
  ClearSelectFrames();
  const int t = m_nCurrentTeam - 1;
  auto& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  // A tap of 92 asks for opponent hero 2. During a choice the same tap falls through to the range
  // check below, which logs it and changes nothing.
  if (m_selectMode == SelectMode::NONE && p >= kOpponentPosition) {
    const HeroInfo* enemy = m_policy.opponentHero ? m_policy.opponentHero(p - kOpponentPosition) : nullptr;
    if (enemy) screens.ShowMode(enemy, &gameObject(), false);
    else log::Info(kLadderTeamEditorArea, "no opponent hero at " + std::to_string(p - kOpponentPosition));
    return;
  }
  if (p < 0 || p >= m_policy.slots) {
    log::Info(kLadderTeamEditorArea, "a slot tap outside the team: " + std::to_string(p));
    return;
  }
  std::vector<int>& team = Team(t);
  // The mode was left by an earlier message. NONE opens the hero's card, or the list for an empty
  // slot; SELECT_INVEN exchanges two slots; SET_POSITION places the hero JoinTeam stored.
  switch (m_selectMode) {
    case SelectMode::NONE:
      // The record decides, not the id: a slot whose id has no record counts as empty and opens
      // the list, so it can be filled again.
      if (m_heroInfo[t][p].nId != 0) {
        m_isSelectMode = true;
        m_selectedHero = m_heroInfo[t][p];
        m_hasSelectedHero = true;
        // The card is given the address of the member copy, not of the entry in m_heroInfo, which
        // SetTeamInfo replaces at each redraw.
        if (m_policy.cardForm) screens.ShowModeForm(*m_policy.cardForm, &m_selectedHero, &gameObject());
        else screens.ShowArenaMode(&m_selectedHero, &gameObject());
      } else {
        m_hasSelectedHero = false;
        SelectHeroMode(p, nullptr);
      }
      break;
    case SelectMode::SELECT_INVEN: {
      // A second slot tap exchanges the two slots (the same slot twice ends the choice).
      const int q = std::clamp(m_nSelectedPosition, 0, m_policy.slots - 1);
      if (p != q) {
        std::swap(team[p], team[q]);
        MarkCurrentChanged();
      }
      SetTeamInfo();
      ShowInven(false);
      break;
    }
    case SelectMode::SET_POSITION:
      // Overwrites the slot's former hero without marking a change, because JoinTeam marked the
      // team when it started this mode.
      team[p] = m_selectedHero.nId;
      SetTeamInfo();
      ShowInven(false);
      break;
  }
  // Kept for the next tap, which in SELECT_INVEN exchanges its own slot with this one.
  m_nSelectedPosition = p;
}

void LadderTeamEditor::SelectHeroMode(int p, const HeroInfo* hero) {
  if (!isInvenShown()) ShowInven(true);
  m_selectMode = SelectMode::SELECT_INVEN;
  m_hasSelectedHero = hero != nullptr;
  m_selectedHero = hero ? *hero : HeroInfo{};
  m_isSelectMode = true;
  LadderTeamEditorShow(i_objTopDim.Get(), m_policy.dimWhileChoosing);
  LadderTeamEditorShow(i_objBottomDim.Get(), false);
  // JoinSelectPosition and SwapSelectPosition put their hero into the target position, while a
  // second slot tap works from the selected one; both start at p so that either way of finishing
  // uses the same slot.
  m_nTargetPosition = p;
  m_nSelectedPosition = p;
  // Sent after the mode, hero and positions are set, so a cell that asks the editor while handling
  // the message sees the new choice.
  if (i_objInvenGrid && !m_policy.cellRefresh.empty())
    i_objInvenGrid->gameObject().BroadcastMessage(m_policy.cellRefresh);
}

void LadderTeamEditor::JoinTeam(const HeroInfo& hero) {
  MarkCurrentChanged();
  m_selectedHero = hero;
  m_hasSelectedHero = true;
  m_selectMode = SelectMode::SET_POSITION;
  const int t = m_nCurrentTeam - 1;
  const int free = ArenaRemindCost();
  // When the hero's base is already in the team, just the slots holding that base are offered, so
  // placing the hero replaces its double and does not add a second one.
  bool baseInTeam = false;
  for (const HeroInfo& r : m_heroInfo[t])
    if (r.nId != 0 && r.nBaseHeroId == hero.nBaseHeroId) baseInTeam = true;
  int offered = 0;
  for (int s = 0; s < m_policy.slots; ++s) {
    const HeroInfo& r = m_heroInfo[t][s];
    // The hero in a slot gives its cost back when replaced. With a cap of 100 and a team cost of
    // 90, free is 10: a slot whose hero costs 15 can take a hero of cost 20 (10 + 15 = 25), but an
    // empty slot cannot.
    bool offer = !m_policy.joinCostCheck || !m_policy.costLimited || free + r.nCost >= hero.nCost;
    if (baseInTeam) offer = offer && r.nId != 0 && r.nBaseHeroId == hero.nBaseHeroId;
    if (offer && m_policy.slotAllows) offer = m_policy.slotAllows(s, hero);
    // A slot not offered gets a null target, so its tap stops in LadderSlotButton and the
    // SET_POSITION branch can place the hero without testing these rules again.
    i_heroButtons[t * m_policy.slots + s]->SetSelectStatus(offer, offer ? &gameObject() : nullptr);
    offered += offer ? 1 : 0;
  }
  log::Trace(kLadderTeamEditorArea,
             "hero " + std::to_string(hero.nId) + " offered " + std::to_string(offered) + " slots");
}

void LadderTeamEditor::JoinSelectPosition(const HeroInfo& hero) {
  MarkCurrentChanged();
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
  // A target outside the team changes no slot; the redraw below still runs and hides the list.
  if (m_nTargetPosition >= 0 && m_nTargetPosition < m_policy.slots)
    Team(m_nCurrentTeam - 1)[m_nTargetPosition] = hero.nId;
  SetTeamInfo();
}

void LadderTeamEditor::SwapSelectPosition(const HeroInfo& hero) {
  MarkCurrentChanged();
  m_isSelectMode = false;
  m_selectMode = SelectMode::NONE;
  std::vector<int>& team = Team(m_nCurrentTeam - 1);
  const int from = GetCurrentPosition(hero.nId);
  if (from < 0 || m_nTargetPosition < 0 || m_nTargetPosition >= m_policy.slots) {
    log::Info(kLadderTeamEditorArea, "swap of hero " + std::to_string(hero.nId) + " that is not in the team");
    return;
  }
  // The slots trade ids, so no hero leaves the team: a hero in slot 1 moved to target 4 leaves
  // slot 4's hero, or its 0, in slot 1.
  std::swap(team[from], team[m_nTargetPosition]);
  SetTeamInfo();
}

void LadderTeamEditor::ReleaseTeam(const HeroInfo& hero) {
  // Looked up before anything is marked, so releasing a hero that is not in the team does not put
  // the team into the save.
  const int p = GetCurrentPosition(hero.nId);
  if (p < 0) {
    log::Info(kLadderTeamEditorArea, "release of hero " + std::to_string(hero.nId) + " that is not in the team");
    return;
  }
  MarkCurrentChanged();
  m_selectedHero = hero;
  m_hasSelectedHero = true;
  Team(m_nCurrentTeam - 1)[p] = 0;
  SetTeamInfo();
}

// Starts a move by making the hero's own slot the first half of an exchange; the next slot tap in
// SELECT_INVEN completes it.
void LadderTeamEditor::ChangeHeroMode(const HeroInfo& hero) {
  const int p = GetCurrentPosition(hero.nId);
  if (p < 0) {
    log::Info(kLadderTeamEditorArea,
              "position change of hero " + std::to_string(hero.nId) + " that is not in the team");
    return;
  }
  SelectHeroMode(p, &hero);
}

void LadderTeamEditor::RefreshTeamHero() {
  if (m_policy.heroChanged) m_policy.heroChanged();
  SetTeamInfo();
}

// --- The hero list ---

bool LadderTeamEditor::isInvenShown() const {
  const GameObject* o = i_objInven.Get();
  return o && o->activeSelf();
}

void LadderTeamEditor::OnClickTeamSelect() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (isInvenShown()) LadderTeamEditorShow(i_objInven.Get(), false);
  else ShowInven(true);
}

std::vector<HeroInfo> LadderTeamEditor::ListRows(const LadderPolicy& policy) {
  std::vector<HeroInfo> rows;
  rows.reserve(Account().heroList.size());
  for (const auto& [id, owned] : Account().heroList) {
    HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(owned);
    // The filter works on a HeroInfo, so the record is generated for each owned hero first,
    // including those that are then skipped.
    if (!SortingExtension::TestMatchSortFilter(&SharedSortFilter::Filter(), record)) continue;
    rows.push_back(std::move(record));
  }
  // The key comes from the stored setting but the order from the shared filter, which Open resets
  // with the stored order and OnChangeSortValue updates.
  const std::string key = StoredSettings::Current().GetString(policy.sortSetting, policy.defaultSortKey);
  tavrik::SortingUtils::SortHeroInfo<HeroInfo>(rows, key, SharedSortFilter::Filter().orderType,
                                               [](const HeroInfo& h) { return &h; });
  return rows;
}

void LadderTeamEditor::ShowInven(bool reset) {
  LadderTeamEditorShow(i_objInven.Get(), true);
  if (reset) {
    // The list starts from its top and the team's power flashes again.
    m_nPowerFlashes++;
    i_tweenPowerActive->gameObject().SetActive(true);
    i_tweenPowerActive->ResetToBeginning();
    i_tweenPowerActive->PlayForward();
  }
  const std::string key = StoredSettings::Current().GetString(m_policy.sortSetting, m_policy.defaultSortKey);
  m_invenRows = m_policy.listRows ? m_policy.listRows(m_nTargetPosition) : ListRows(m_policy);
  std::vector<lobby::StageHeroRow> rows;
  rows.reserve(m_invenRows.size());
  // Each row points at a record inside m_invenRows. That vector is a member, so the records
  // outlast this call; changing it without filling the grid again would leave such pointers
  // dangling.
  for (const HeroInfo& h : m_invenRows) rows.push_back({&h, key, &gameObject(), IsBan(h), m_policy.squadList});
  const lobby::StageHeroCells& cells = LobbyHooks::Current().neighbours.stageHeroCells;
  if (cells.fill && i_objInvenGrid) cells.fill(*i_objInvenGrid, rows, m_policy.cellMethod, reset);
  i_labelSortValue->SetText(Localization::Get(key));
}

void LadderTeamEditor::OnClickSortPopup() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Ref<LadderTeamEditor> self(this);
  PopupUI::Instance().ShowSortPopupWithFilter(
      &gameObject(), "", StoredSettings::Current().GetString(m_policy.sortSetting, m_policy.defaultSortKey),
      static_cast<int>(SortingExtension::GetSortOrderDefaultDescending(m_policy.sortOrderSetting)), m_policy.sortKeys,
      m_policy.filterGroups, [self] {
        // The filter is read when the popup answers, not when it opens, and a filter without a
        // sorting key falls back to the policy's default.
        const SortingFilter& f = SharedSortFilter::Filter();
        if (LadderTeamEditor* p = self.Get())
          p->OnChangeSortValue(f.sortingKey.value_or(p->m_policy.defaultSortKey), static_cast<int>(f.orderType));
      });
}

// Both places are written before the list is rebuilt: ShowInven reads the key from the stored
// settings, and ListRows takes the order from the shared filter.
void LadderTeamEditor::OnChangeSortValue(const std::string& key, int order) {
  StoredSettings::Current().SetString(m_policy.sortSetting, key);
  StoredSettings::Current().SetInt(m_policy.sortOrderSetting, order);
  SharedSortFilter::Filter().orderType = static_cast<tavrik::SortingOrderTypes>(order);
  ShowInven(true);
}

void LadderTeamEditor::OnClickCancel() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  m_isSelectMode = false;
  LadderTeamEditorShow(i_objTopDim.Get(), false);
  LadderTeamEditorShow(i_objBottomDim.Get(), false);
  m_selectMode = SelectMode::NONE;
  LadderTeamEditorShow(i_objInven.Get(), false);
}

void LadderTeamEditor::OnClickDim() {
  m_isSelectMode = false;
  LadderTeamEditorShow(i_objTopDim.Get(), false);
  LadderTeamEditorShow(i_objBottomDim.Get(), false);
  m_selectMode = SelectMode::NONE;
  // The redraw also hides the list and gives the slots their target back, which a choice begun by
  // JoinTeam may have taken from some.
  SetTeamInfo();
}

bool LadderTeamEditor::topDimShown() const {
  const GameObject* o = i_objTopDim.Get();
  return o && o->activeSelf();
}

// --- Saving ---

std::string LadderTeamEditor::ChangedTeamsText() const {
  std::string text;
  for (int k = 0; k < teamCount(); ++k) {
    // Unchanged teams are left out, so the text is empty when nothing was edited. With teams 1 and
    // 3 of ids 11 and 13 changed, it holds the member for 11, a "|" and the member for 13.
    if (!m_isChange[k]) continue;
    if (!text.empty()) text += "|";
    // Team() may return an array longer than the ladder's slots, so the part sent is cut to them.
    const std::vector<int> slots(Team(k).begin(), Team(k).begin() + m_policy.slots);
    text += m_policy.saveMember ? m_policy.saveMember(m_policy.teamIds[k], slots)
                                : OpponentTeamText::WriteTeamLists({{m_policy.teamIds[k], slots}});
  }
  return text;
}

std::string LadderTeamEditor::SaveCommand() const {
  if (m_policy.saveText) return m_policy.saveText(ChangedTeamsText());
  net::team::SaveRequest r;
  r.currentTeam = m_policy.teamIds[m_nCurrentTeam - 1];
  r.teamType = m_policy.teamType;
  if (m_policy.leaderRule && CurrentLeaderId() == 0) {
    r.currentTeam = 0;
    r.teamType.clear();
  }
  // Comes after the leader rule, so with both set the request carries no current team instead of
  // 0.
  if (m_policy.saveNamesNoCurrentTeam) r.currentTeam.reset();
  r.teams = ChangedTeamsText();
  return m_policy.modeSaveOrder ? net::team::ModeSaveText(r) : net::team::SaveText(r);
}

void LadderTeamEditor::Save() {
  // One visit saves at most once: an owner's own call and OnDisable can both arrive, and the flag
  // stays down until Open raises it again.
  if (!m_isOpen) return;
  m_isOpen = false;
  if (m_policy.saveOnlyWhenChanged && !m_isTeamChange) {
    log::Trace(kLadderTeamEditorArea, m_policy.name + " teams unchanged, not saved");
    return;
  }
  // Copied teams go back into the player model before the device store is called and before the
  // ledger's lists are taken from teamArray below. A return above this line leaves the model's
  // arrays as they were.
  WriteBack();
  if (m_policy.storage == TeamStorage::DEVICE) {
    if (m_policy.storeOnDevice) m_policy.storeOnDevice();
    log::Trace(kLadderTeamEditorArea, m_policy.name + " teams kept on the device");
    return;
  }
  if (m_policy.saveOnlyChanged && std::find(m_isChange.begin(), m_isChange.end(), true) == m_isChange.end()) {
    log::Trace(kLadderTeamEditorArea, m_policy.name + " teams unchanged, nothing saved");
    return;
  }
  // The changed lists are handed to the ledger before the request goes out, so an answer finds
  // them recorded. They are keyed by the 0-based team index, not by the server's team id.
  TeamSaveLedger::Lists sent;
  for (int k = 0; k < teamCount(); ++k)
    if (m_isChange[k]) sent[k] = m_policy.teamArray(k);
  m_saves.Sent(std::move(sent));
  CWWWConnect::Instance().Connect(SaveCommand(), &gameObject(), "SuccessSaveTeam", "ErrorSaveTeam");
  log::Trace(kLadderTeamEditorArea, m_policy.name + " teams sent");
}

void LadderTeamEditor::SuccessSaveTeam(const std::string&) {
  m_saves.Accepted();
  log::Trace(kLadderTeamEditorArea, m_policy.name + " teams saved");
}

void LadderTeamEditor::ErrorSaveTeam(const std::string& answer) {
  const std::string reason = CWWWConnect::ToastRefusal(answer);
  log::Warning(kLadderTeamEditorArea, m_policy.name + " team save refused: " + reason);
  // The server kept its teams: the account shows them again, not the refused edit.
  if (!m_saves.Refused(m_policy.teamArray)) return;
  if (m_policy.teamsBack) m_policy.teamsBack();
  // A closed editor reads the arrays at its next Open. An open one has to load them now, because
  // its records, and its copies when editInPlace is off, still show the refused teams.
  if (!m_isOpen) return;
  LoadTeams();
  SetTeamInfo();
}

void LadderTeamEditor::OnDisable() {
  if (m_policy.saveOnDisable) Save();
}

// --- Views ---

std::vector<int> LadderTeamEditor::CurrentTeam() const {
  const std::vector<int>& team = Team(m_nCurrentTeam - 1);
  return {team.begin(), team.begin() + m_policy.slots};
}

int LadderTeamEditor::CurrentCost() const { return m_nCurrentCost[m_nCurrentTeam - 1]; }

int LadderTeamEditor::CurrentLeaderId() const { return Team(m_nCurrentTeam - 1)[0]; }

// Negative when the team is over the cap: a cap of 100 and a cost of 110 give -10. JoinTeam's cost
// check then offers a slot holding a hero of cost 30 to a new hero of cost 20 or less, which
// brings the team back within the cap.
int LadderTeamEditor::ArenaRemindCost() const {
  return m_policy.remindCost ? m_policy.remindCost() : Cap() - CurrentCost();
}

const HeroInfo* LadderTeamEditor::SupportHero(int id) const {
  return m_policy.rentedHero ? m_policy.rentedHero(id) : nullptr;
}

bool LadderTeamEditor::isChanged(int t) const { return t >= 1 && t <= teamCount() && m_isChange[t - 1]; }
bool LadderTeamEditor::isPossible(int t) const { return t >= 1 && t <= teamCount() && m_isPossible[t - 1]; }
int LadderTeamEditor::teamCost(int t) const { return t >= 1 && t <= teamCount() ? m_nCurrentCost[t - 1] : 0; }
int LadderTeamEditor::teamPower(int t) const { return t >= 1 && t <= teamCount() ? m_nCurrentTeamPower[t - 1] : 0; }

// Unlike the views above, this has no fallback value: at() throws for a team or slot out of range.
const HeroInfo& LadderTeamEditor::record(int t, int s) const { return m_heroInfo.at(t - 1).at(s); }

LadderSlotButton* LadderTeamEditor::slot(int t, int s) const {
  if (t < 1 || t > teamCount() || s < 0 || s >= m_policy.slots) return nullptr;
  return i_heroButtons[(t - 1) * m_policy.slots + s];
}

std::string LadderTeamEditor::leaderText() const { return i_labelLeaderSkillTitle->text(); }
std::string LadderTeamEditor::powerText() const { return i_labelCurrentTeamPower->text(); }
std::string LadderTeamEditor::costText() const { return i_labelCurrentCost->text(); }
std::string LadderTeamEditor::invenCostText() const { return i_labelInvenCost->text(); }

// --- The mode panels' additions ---

std::string LadderTeamEditor::StartRefusal() const {
  // The first rule broken gives the reason, so a team both over the cap and without a leader
  // reports its cost. A cost equal to the cap passes.
  const int t = m_nCurrentTeam - 1;
  if (!m_isPossible[t]) return "ERROR_TEAM_EVOLUTION_HERO";
  if (m_nCurrentCost[t] > Cap()) return "ERROR_TEAM_COST";
  // Both tests are needed: the id can be set while no record stands behind it, and such a slot is
  // drawn empty.
  if (CurrentLeaderId() == 0 || m_heroInfo[t][0].nId == 0) return "ERROR_TEAM_LEADER_EMPTY";
  return {};
}

bool LadderTeamEditor::CheckStart() const {
  const std::string refusal = StartRefusal();
  if (refusal.empty()) return true;
  log::Info(kLadderTeamEditorArea, m_policy.name + " start refused: " + refusal);
  ToastUI::Instance().Show(Localization::Get(refusal));
  return false;
}

void LadderTeamEditor::WriteBack() {
  if (m_policy.editInPlace) return;
  // Bounded by the copies as well, so with none loaded the player model's arrays are left alone.
  for (int k = 0; k < teamCount() && k < static_cast<int>(m_teamCopy.size()); ++k)
    m_policy.teamArray(k) = m_teamCopy[k];
}

}  // namespace modes
