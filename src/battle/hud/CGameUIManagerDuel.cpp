/*
 * Builds the battle HUDs of the team-against-team modes in code and keeps them in step with the
 * mode's controller. Awake creates the widgets and a hidden result screen, and Start fills in
 * names and titles from the player data held by CGameManager. In modes with a ready panel,
 * FinishLoadingScene starts the versus screen, whose end reaches HideReadyPanel and so tells the
 * controller to begin. During the battle the controller's unit lists feed the slot rows, while
 * LateUpdate polls its clock and rage step. A mode's OpenVictoryPopup finally reveals the result
 * screen made in Awake, so the derived Awake has to run before it.
 */
#include "battle/hud/CGameUIManagerDuel.h"

#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/InGameHeroScript.h"
#include "battle/hud/InGameSlots.h"
#include "battle/hud/results/AWarResultDetail.h"
#include "battle/hud/results/ArenaResultDetail.h"
#include "battle/hud/results/FMatchResultDetail.h"
#include "battle/hud/results/PVPResultDetail.h"
#include "battle/hud/results/SancResultDetail.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// The opponent's slot row sits above the field, the name labels in the top corners.
constexpr float kEnemyRowY = 440.0f;
// Serves as both width and height of a grid cell, and SetEnemyList derives the row's start from
// it, so spacing and centring change together.
constexpr float kEnemyCell = 90.0f;

// A defender without a hero list counts as zero heroes, which leaves the whole slot row hidden.
int HeroCount(const DefenderInfo& info) { return info.heroList ? static_cast<int>(info.heroList->size()) : 0; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// The shared duel HUD

GameObject* CGameUIManagerDuel::UiRoot() {
  // Widgets hang under the UI camera's object; without such a camera they fall back to the HUD's
  // own object, so the result is never null.
  auto* cam = gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  return cam ? &cam->gameObject() : &gameObject();
}

void CGameUIManagerDuel::Awake() {
  CGameUIManager::Awake();
  GameObject* root = UiRoot();
  // The first cell is centred on the row's origin, so a start of -2 * 90 = -180 puts five cells at
  // -180 to 180, symmetric about the middle.
  GameObject* row = modehud::Object("EnemyRow", root, -2.0f * kEnemyCell, kEnemyRowY);
  i_gridEnemy = row->AddComponent<engine::ui::Grid>();
  i_gridEnemy->cellWidth = kEnemyCell;
  i_gridEnemy->cellHeight = kEnemyCell;
  // The slots are a fixed pool sized by the mode's EnemySlots. They stay hidden until SetEnemyList
  // finds a unit for them, and later updates reuse them instead of creating more.
  for (int i = 0; i < EnemySlots(); ++i) {
    GameObject* slot = GameObject::Create("EnemySlot", row);
    i_InGameEnemyButtons.push_back(slot->AddComponent<InGameEnemyScript>());
    slot->SetActive(false);
  }
  i_labelDefenderName = modehud::Label("DefenderName", root, 200, 540, 300, 24);
  i_labelAttackerName = modehud::Label("AttackerName", root, -200, 540, 300, 24);
  i_labelTimer = modehud::Label("Timer", root, 0, 540, 160, 36);
  // The label exists even in a mode without a countdown, where it is only switched off, so m_timer
  // has a label in either case.
  i_labelTimer->gameObject().SetActive(HasTimer());
  m_timer.label = i_labelTimer;
  if (HasRageMode()) m_rage.Build(root, RageMarkers(), RageBannerY());
  if (HasReadyPanel()) {
    i_objReadyPanel = modehud::Object("ReadyPanel", root, 0, 0);
    // The versus screen lies over every part of the HUD (the mana line, the slot bar, the names).
    i_objReadyPanel->AddComponent<engine::ui::Panel>()->SetDepth(500);
    // Its shade is the panel's lowest widget: the versus tokens (depths from 1) lie over it.
    layerui::MakeSprite("Back", i_objReadyPanel, {0, 0, 0}, 2560, 2560, "ready_bg", engine::Color(0, 0, 0, 0.92f), -1);
    // The mode's own versus screen (the modes library's); without one the panel hands over to
    // the battle as soon as the scene has loaded.
    const BattleHooks& hooks = BattleHooks::Current();
    // The hook may be unset or may return null. m_readyDetail then stays null, and
    // FinishLoadingScene takes the direct way to HideReadyPanel.
    if (hooks.makeVersusScreen) m_readyDetail = hooks.makeVersusScreen(GetVersusMode(), *i_objReadyPanel);
    if (m_readyDetail) m_readyDetail->onFinish = [this] { HideReadyPanel(); };
    // The panel waits hidden here; the Start of each mode that has one turns it on before the base
    // Start runs.
    i_objReadyPanel->SetActive(false);
  }
}

// The rage check sits behind the timer check, so a mode that returns false from HasTimer gets no
// rage banner from here even if HasRageMode is true.
void CGameUIManagerDuel::LateUpdate() {
  CGameUIManager::LateUpdate();
  if (!HasTimer()) return;
  CGameController* c = Controller();
  if (!c) return;
  m_timer.ShowLeft(c->GameTime());
  if (!HasRageMode() || !c->IsRageMode()) return;
  // The banner is raised on a change of step, not on each frame. m_fRageStep starts at -1, so a
  // first step of 1 counts as a change, unless a mode has preset the field as the defence war
  // does. The new step must be stored before ShowRageMode, which reads it from the field.
  if (c->RageStep() != m_fRageStep) {
    m_fRageStep = c->RageStep();
    ShowRageMode();
  }
}

void CGameUIManagerDuel::ShowRageMode() { m_rage.ShowDuelStep(m_fRageStep); }

void CGameUIManagerDuel::OnClickRageModeHelp() { ToastUI::Instance().Show(Localization::Get(RageHelpKey())); }

// Without a ready panel the base finishes the loading. With one, the base version is not called,
// so the loading count is raised here and the battle start is left to HideReadyPanel.
void CGameUIManagerDuel::FinishLoadingScene() {
  if (!HasReadyPanel()) {
    BattleHudBase::FinishLoadingScene();
    return;
  }
  ++m_nFinishLoadingCount;
  if (m_readyDetail) m_readyDetail->Show();
  else HideReadyPanel();
}

// Both ways out of the ready panel end here: the versus screen's onFinish callback, and the direct
// call when there is no versus screen. ReadyFinish is called on each run, even if the panel was
// already hidden.
void CGameUIManagerDuel::HideReadyPanel() {
  if (i_objReadyPanel) i_objReadyPanel->SetActive(false);
  if (CGameController* c = Controller()) c->ReadyFinish();
}

// The count comes from the defender's stored hero list, not from the units in the field;
// SetEnemyList checks those separately.
int CGameUIManagerDuel::EnemyRowCount() { return HeroCount(CGameManager::Instance().m_defenderInfoData); }

void CGameUIManagerDuel::SetEnemyList() {
  CGameController* c = Controller();
  const int n = EnemyRowCount();
  for (int i = 0; i < static_cast<int>(i_InGameEnemyButtons.size()); ++i) {
    InGameEnemyScript* button = i_InGameEnemyButtons[i];
    CAIBaseScript* unit = c && i < static_cast<int>(c->m_objEnemyHeros.size()) ? c->m_objEnemyHeros[i].Get() : nullptr;
    // A slot needs both a place within the row count and a live unit pointer. A missing unit
    // leaves its own slot hidden, and the units behind it keep their slot indices.
    const bool shown = i < n && unit;
    button->gameObject().SetActive(shown);
    if (shown) button->SetEnemyData(*unit, i);
  }
  // The row starts where five cells sit centred; a sixth moves it half a cell left.
  if (i_gridEnemy) {
    // Six heroes in six slots give -(6 - 1) / 2 * 90 = -225, against -180 for five. Fewer heroes
    // keep the five-cell start and so fill the row from the left. The cap at EnemySlots stops a
    // longer list from shifting the row past the slots that exist.
    const float cells = n > kShownHeroSlots ? static_cast<float>(std::min(n, EnemySlots())) : kShownHeroSlots;
    i_gridEnemy->transform().SetLocalPosition({-(cells - 1.0f) / 2.0f * kEnemyCell, kEnemyRowY, 0});
    i_gridEnemy->Reposition();
  }
}

// Refreshes one slot in place. Indices outside either the slot pool or the controller's list are
// ignored, and the slot's visibility is not touched, since SetEnemyList decides that.
void CGameUIManagerDuel::SetEnemyButton(int nIndex) {
  CGameController* c = Controller();
  if (!c || nIndex < 0 || nIndex >= static_cast<int>(i_InGameEnemyButtons.size()) ||
      nIndex >= static_cast<int>(c->m_objEnemyHeros.size()))
    return;
  if (CAIBaseScript* unit = c->m_objEnemyHeros[nIndex].Get()) i_InGameEnemyButtons[nIndex]->SetEnemyData(*unit, nIndex);
}

// The object is switched off before MakeResult adds the screen component to it, and it stays off
// until OpenResult.
engine::GameObject* CGameUIManagerDuel::MakeResultObject(const char* name) {
  GameObject* o = GameObject::Create(name, UiRoot());
  o->SetActive(false);
  return o;
}

// The base victory popup gives way to the mode's own screen. The screen pointer is used unchecked,
// so the mode's Awake must have created it. Callers fill in the figures after this call, when the
// object is already active.
void CGameUIManagerDuel::OpenResult(engine::Component* screen) {
  if (i_objVictoryPopup) i_objVictoryPopup->gameObject().SetActive(false);
  screen->gameObject().SetActive(true);
  OpenScreen("OpenVictoryPopup");
}

void CGameUIManagerDuel::HidePanel() {
  // m_results holds the screens that were created through MakeResult; a result object built
  // another way is not reached by this loop.
  for (engine::Component* r : m_results) r->gameObject().SetActive(false);
  CGameUIManager::HidePanel();
}

// ---------------------------------------------------------------------------------------------
// Arena

std::string CGameUIManagerArena::ArenaTitle(int nArenaType, int nAutoCount, int nAutoMax) {
  // Only type 20 uses the two counters: 3 and 10 give "TEST ARENA - (3/10)". Types without a case
  // of their own share the silver title.
  switch (nArenaType) {
    case 20: return Format("TEST ARENA - ({0}/{1})", nAutoCount, nAutoMax);
    case 10: return Localization::Get("ARENA_LEVEL_EVENT");
    case 3: return Localization::Get("ARENA_LEVEL_CHAMPION");
    case 1: return Localization::Get("ARENA_LEVEL_GOLD");
    case 4: return Localization::Get("ARENA_LEVEL_NEWBIE");
    default: return Localization::Get("ARENA_LEVEL_SILVER");
  }
}

std::string CGameUIManagerArena::GradeTitle(const DefenderInfo& info) {
  // A rank of 1 or more overrides the grade. With rank 0 and grade 7 the text is looked up under
  // "ARENA_GRADE_7".
  if (info.nArenaRank >= 1) return Localization::Get("ARENA_MAX_GRADE");
  return Localization::Get(Format("ARENA_GRADE_{0}", info.nArenaGrade));
}

void CGameUIManagerArena::Awake() {
  CGameUIManagerDuel::Awake();
  i_result = MakeResult<ArenaResultDetail>("ArenaResult");
}

void CGameUIManagerArena::Start() {
  // The duel Awake has already built the banner, so it is hidden here until LateUpdate sees a rage
  // step to show.
  m_rage.Hide();
  modehud::HideBasePopups(*this);
  CGameManager& gm = CGameManager::Instance();
  if (i_labelStageName) i_labelStageName->SetText(ArenaTitle(gm.ArenaType(), gm.m_nStageAutoCount, gm.m_nStageAutoMax));
  const DefenderInfo& d = gm.m_defenderInfoData;
  const DefenderInfo& a = gm.m_attackerInfoData;
  // The two labels mirror each other: the defender's name stands above the grade, the attacker's
  // below it.
  i_labelDefenderName->SetText(modehud::NameLine(d.nLevel, d.strName) + "\n" + GradeTitle(d));
  i_labelAttackerName->SetText(GradeTitle(a) + "\n" + modehud::NameLine(a.nLevel, a.strName));
  if (i_objReadyPanel) i_objReadyPanel->SetActive(true);
  // Arena is the one mode here that passes false as the first flag. It is also the one whose Start
  // does not apply the stored auto-play setting.
  modehud::HideBagTooltipBadge(*this, false, true, true);
  BattleHudBase::Start();
}

void CGameUIManagerArena::OpenVictoryPopup(GAME_RESULT eResult, int nGrade, int nRank, int nStar, int nOldGrade,
                                           bool bDoubleWin) {
  OpenResult(i_result);
  i_result->ShowResult(static_cast<int>(eResult), nGrade, nRank, nStar, nOldGrade, bDoubleWin);
}

// ---------------------------------------------------------------------------------------------
// Sanc

std::string CGameUIManagerSanc::GradeTitle(const DefenderInfo& info) {
  // The stored value is a point total, so CUtils first turns it into a grade; a grade of 3 then
  // selects "SANC_GRADE_TITLE_3".
  return Localization::Get(Format("SANC_GRADE_TITLE_{0}", CUtils::GetSancGrade(info.nSancPoint)));
}

void CGameUIManagerSanc::Awake() {
  CGameUIManagerDuel::Awake();
  i_result = MakeResult<SancResultDetail>("SancResult");
}

void CGameUIManagerSanc::Start() {
  m_rage.Hide();
  modehud::HideBasePopups(*this);
  CGameManager& gm = CGameManager::Instance();
  if (i_labelStageName) i_labelStageName->SetText(Localization::Get("SANC_MODE"));
  const DefenderInfo& d = gm.m_defenderInfoData;
  const DefenderInfo& a = gm.m_attackerInfoData;
  i_labelDefenderName->SetText(modehud::NameLine(d.nLevel, d.strName) + "\n" + GradeTitle(d));
  i_labelAttackerName->SetText(GradeTitle(a) + "\n" + modehud::NameLine(a.nLevel, a.strName));
  modehud::ApplyStoredAutoPlay(Controller());
  if (i_objReadyPanel) i_objReadyPanel->SetActive(true);
  modehud::HideBagTooltipBadge(*this, true, true, true);
  BattleHudBase::Start();
}

void CGameUIManagerSanc::OpenVictoryPopup(GAME_RESULT eResult, int nPoint) {
  OpenResult(i_result);
  i_result->ShowResult(static_cast<int>(eResult), nPoint);
}

// ---------------------------------------------------------------------------------------------
// Defence war

void CGameUIManagerAWar::Awake() {
  // LateUpdate reacts only to a step that differs from this field. Starting at 1 means that a
  // controller at step 1 raises no banner, and the first one comes when the step moves on.
  m_fRageStep = 1.0f;
  CGameUIManagerDuel::Awake();
  GameObject* root = UiRoot();
  i_MyTower = modehud::Object("MyTower", i_objBottom, -300, 110)->AddComponent<InGameTowerScript>();
  i_EnemyTower = modehud::Object("EnemyTower", root, 300, kEnemyRowY)->AddComponent<InGameTowerScript>();
  i_labelMyPoint = modehud::Label("MyPoint", root, -200, 500, 200, 22);
  i_labelEnemyPoint = modehud::Label("EnemyPoint", root, 200, 500, 200, 22);
  // Ten buttons 72 apart run from -324 to -324 + 9 * 72 = 324, so the row is centred. Changing
  // kStandBySlots or the spacing means changing the start as well.
  auto row = [root](const char* name, float y, std::vector<InGameHeroButtonScript*>& out) {
    GameObject* r = modehud::Object(name, root, -324, y);
    for (int i = 0; i < kStandBySlots; ++i) {
      GameObject* b = modehud::Object("StandBy", r, 72.0f * i, 0);
      out.push_back(b->AddComponent<InGameHeroButtonScript>());
    }
  };
  row("StandByRow", -300, i_standByHeroes);
  row("StandByEnemyRow", 300, i_standByHeroesEnemy);
  i_labelStandByTitle = modehud::Label("StandByTitle", root, -250, -215, 300, 22);
  i_labelStandByEnemyTitle = modehud::Label("StandByEnemyTitle", root, -250, 395, 300, 20);
  // The blitz badge moves under its own parent, which shifts beside the rage banner.
  i_objBlitz = modehud::Object("Blitz", root, -191, -124);
  if (i_spriteBlitzCombo) {
    i_spriteBlitzCombo->gameObject().transform().SetParent(&i_objBlitz->transform());
    // The badge's offset is cleared after the change of parent so that it sits exactly on
    // i_objBlitz, whose position SetBlitzCombo then controls.
    i_spriteBlitzCombo->gameObject().transform().SetLocalPosition({0, 0, 0});
  }
  i_result = MakeResult<AWarResultDetail>("AWarResult");
}

void CGameUIManagerAWar::Start() {
  modehud::HideBasePopups(*this);
  CGameManager& gm = CGameManager::Instance();
  if (i_labelStageName) i_labelStageName->SetText(Localization::Get("AWAR_MODE"));
  // This mode reads its own pair of player records, not the defender and attacker data used by the
  // other duels. The player's side is the attacker, so "my" points come from that record.
  const AWarDefenderInfo& d = gm.m_AWarDefenderInfoData;
  const AWarDefenderInfo& a = gm.m_AWarAttackerInfoData;
  i_labelDefenderName->SetText(modehud::NameLine(d.nLevel, d.strName));
  i_labelAttackerName->SetText(modehud::NameLine(a.nLevel, a.strName));
  i_labelMyPoint->SetText(Format("{0}", a.nPoint));
  i_labelEnemyPoint->SetText(Format("{0}", d.nPoint));
  modehud::ApplyStoredAutoPlay(Controller());
  modehud::HideBagTooltipBadge(*this, true, true, true);
  if (i_objReadyPanel) i_objReadyPanel->SetActive(true);
  BattleHudBase::Start();
}

void CGameUIManagerAWar::SetHeroList() {
  CGameController* c = Controller();
  if (!c || c->m_objMyHeros.empty()) return;
  // Entry 0 of the unit list is the tower, which has its own widget; the heroes follow from entry
  // 1.
  if (CAIBaseScript* tower = c->m_objMyHeros[0].Get()) i_MyTower->SetData(*tower);
  for (int n = 1; n < static_cast<int>(c->m_objMyHeros.size()); ++n) SetHeroButton(n);
}

// Takes an index into the controller's list, where the tower holds 0. Unit 3 therefore fills
// button 2, and index 0 is rejected because it would address button -1.
void CGameUIManagerAWar::SetHeroButton(int nIndex) {
  CGameController* c = Controller();
  if (!c || nIndex < 1 || nIndex >= static_cast<int>(c->m_objMyHeros.size()) ||
      nIndex - 1 >= static_cast<int>(i_InGameHeroButtons.size()))
    return;
  const CAIBaseScript* unit = c->m_objMyHeros[nIndex].Get();
  if (!unit || !unit->m_heroData) return;
  i_InGameHeroButtons[nIndex - 1]->SetHeroData(*unit->m_heroData, unit->m_heroStat, nIndex);
}

int CGameUIManagerAWar::EnemyRowCount() {
  CGameController* c = Controller();
  // The tower is left out of the count. An empty list yields -1, which SetEnemyList handles like
  // zero: no slot index is below it, so all slots are hidden.
  return c ? static_cast<int>(c->m_objEnemyHeros.size()) - 1 : 0;
}

void CGameUIManagerAWar::SetEnemyList() {
  CGameController* c = Controller();
  if (!c) return;
  if (!c->m_objEnemyHeros.empty())
    if (CAIBaseScript* tower = c->m_objEnemyHeros[0].Get()) i_EnemyTower->SetData(*tower);
  const int n = EnemyRowCount();
  for (int i = 0; i < static_cast<int>(i_InGameEnemyButtons.size()); ++i) {
    InGameEnemyScript* button = i_InGameEnemyButtons[i];
    // Slot i shows unit i + 1, skipping the tower. The bound i < n keeps i + 1 inside the list.
    CAIBaseScript* unit = i < n ? c->m_objEnemyHeros[i + 1].Get() : nullptr;
    button->gameObject().SetActive(unit != nullptr);
    if (unit) button->SetEnemyData(*unit, i);
  }
  // The row's position is not recalculated as in the shared version, because at most five slots
  // exist here and the start set in Awake already centres five.
  if (i_gridEnemy) i_gridEnemy->Reposition();
}

// Expects the same tower-first index as SetHeroButton: unit 1 refreshes slot 0, and the tower's
// index 0 is ignored.
void CGameUIManagerAWar::SetEnemyButton(int nIndex) {
  CGameController* c = Controller();
  if (!c || nIndex < 1 || nIndex >= static_cast<int>(c->m_objEnemyHeros.size()) ||
      nIndex - 1 >= static_cast<int>(i_InGameEnemyButtons.size()))
    return;
  if (CAIBaseScript* unit = c->m_objEnemyHeros[nIndex].Get())
    i_InGameEnemyButtons[nIndex - 1]->SetEnemyData(*unit, nIndex);
}

// With 15 heroes and 3 dead, 15 - 3 - 5 = 7 are still waiting. Once the dead outnumber the
// reserves the difference turns negative, as in 15 - 12 - 5 = -2, and the clamp gives 0.
int CGameUIManagerAWar::StandByLeft(int nTotal, int nDead) { return std::clamp(nTotal - nDead - kFieldHeroes, 0, 10); }

void CGameUIManagerAWar::SetStandByHeroButton(const std::vector<HeroInfo>& standBy) {
  CGameController* c = Controller();
  const int dead = c ? c->GetDieCount(true) : 0;
  const int total = c ? c->GetTotalHeroCount(true) : 0;
  for (int i = 0; i < static_cast<int>(i_standByHeroes.size()); ++i) {
    // Five heroes are in the field, so the first one waiting is number 6 at the start. Each death
    // moves the queue on by one: with 2 dead, the first button gets 2 + 6 + 0 = 8. Buttons beyond
    // the list are hidden.
    if (i < static_cast<int>(standBy.size())) i_standByHeroes[i]->SetButton(standBy[i], dead + 6 + i, true);
    else i_standByHeroes[i]->Hide();
  }
  // The second figure is the reserve at full strength and does not shrink: 15 heroes with 2 dead
  // read "(8/10)".
  i_labelStandByTitle->SetText(Format("{0}({1}/{2})", Localization::Get("STAND_BY_HERO"), StandByLeft(total, dead),
                                      total - kFieldHeroes));
}

void CGameUIManagerAWar::SetEnemyStandByHeroButton(const std::vector<HeroInfo>& standBy) {
  CGameController* c = Controller();
  // The false flag asks the controller for the opponent's counts, where the player's row passes
  // true.
  const int dead = c ? c->GetDieCount(false) : 0;
  const int total = c ? c->GetTotalHeroCount(false) : 0;
  for (int i = 0; i < static_cast<int>(i_standByHeroesEnemy.size()); ++i) {
    if (i < static_cast<int>(standBy.size())) i_standByHeroesEnemy[i]->SetButton(standBy[i], dead + 1 + i, false);
    else i_standByHeroesEnemy[i]->Hide();
  }
  i_labelStandByEnemyTitle->SetText(Format("{0}\n({1}/{2})", Localization::Get("STAND_BY_HERO"),
                                           StandByLeft(total, dead), total - kFieldHeroes));
}

void CGameUIManagerAWar::SetBlitzCombo(int nCombo) {
  // The badge moves 197 units to the right while the rage banner is shown. The position is chosen
  // only on a call with a combo, so a banner that appears later does not move the badge until the
  // next one.
  if (i_objBlitz)
    i_objBlitz->transform().SetLocalPosition(m_rage.IsShown() ? engine::Vec3{6, -124, 0} : engine::Vec3{-191, -124, 0});
  CGameUIManager::SetBlitzCombo(nCombo);
}

void CGameUIManagerAWar::OpenVictoryPopup(const std::string& strAnswer) {
  OpenResult(i_result);
  i_result->Show(strAnswer);
}

// ---------------------------------------------------------------------------------------------
// PvP and friend match

namespace {

// Shared by the two modes without a ready panel: plain name lines with no grade. It does not run
// the base Start, so each caller has to do that itself as the last step.
void StartPlainDuel(CGameUIManagerDuel& hud, const char* modeKey) {
  modehud::HideBasePopups(hud);
  CGameManager& gm = CGameManager::Instance();
  if (hud.i_labelStageName) hud.i_labelStageName->SetText(Localization::Get(modeKey));
  const DefenderInfo& d = gm.m_defenderInfoData;
  const DefenderInfo& a = gm.m_attackerInfoData;
  hud.i_labelDefenderName->SetText(modehud::NameLine(d.nLevel, d.strName));
  hud.i_labelAttackerName->SetText(modehud::NameLine(a.nLevel, a.strName));
}

}  // namespace

void CGameUIManagerPVP::Awake() {
  CGameUIManagerDuel::Awake();
  i_result = MakeResult<PVPResultDetail>("PVPResult");
}

void CGameUIManagerPVP::Start() {
  StartPlainDuel(*this, "PVP_MODE");
  modehud::ApplyStoredAutoPlay(Controller());
  modehud::HideBagTooltipBadge(*this, true, true, true);
  BattleHudBase::Start();
}

void CGameUIManagerPVP::OpenVictoryPopup(int nDailyPoints, int nDailyWins, int nGetPoints, int nCoins, int nItems) {
  OpenResult(i_result);
  i_result->ShowResult(nDailyPoints, nDailyWins, nGetPoints, nCoins, nItems);
}

void CGameUIManagerFMatch::Awake() {
  CGameUIManagerDuel::Awake();
  // Only the object is kept, not a typed screen pointer, because the result is delivered by
  // message name. The object is made outside MakeResult and so is not listed in m_results.
  i_objResult = modehud::Object("FMatchResult", UiRoot(), 0, 0);
  i_objResult->AddComponent<FMatchResultDetail>();
  i_objResult->SetActive(false);
}

void CGameUIManagerFMatch::Start() {
  StartPlainDuel(*this, "FMATCH_MODE");
  modehud::ApplyStoredAutoPlay(Controller());
  modehud::HideBagTooltipBadge(*this, true, true, true);
  BattleHudBase::Start();
}

void CGameUIManagerFMatch::OpenVictoryPopup(bool isWin) {
  // The result object is switched on before the message goes out. OpenScreen is called only if the
  // message was taken; otherwise the base's own popup operation runs in its place.
  i_objResult->SetActive(true);
  // The friend-match result lives on this object; a template without it shows the plain panel.
  if (!i_objResult->SendMessage("ShowResult", engine::Value(isWin))) BattleHudBase::OpenVictoryPopup();
  else OpenScreen("OpenVictoryPopup");
}
