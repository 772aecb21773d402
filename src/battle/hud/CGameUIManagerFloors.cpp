/*
 * Builds the battle HUDs that lay an enemy row, a result object, name labels, a countdown or a
 * boss gauge over the base HUD. Awake creates these widgets in code and leaves the result objects
 * inactive, Start fills the texts from the game manager and ends with the base Start, and
 * LateUpdate hands the controller's time to the countdowns. A victory override switches on its
 * mode's result object and then registers the panel through OpenScreen, while HidePanel switches
 * that object off before the base hides its own screens. The maze and the guild war supply a count
 * to the shared row; the raid builds on the base HUD directly.
 */
#include "battle/hud/CGameUIManagerFloors.h"

#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/hud/InGameSlots.h"
#include "battle/hud/RaidGageScript.h"
#include "battle/hud/results/GuildWarResultDetail.h"
#include "battle/hud/results/MazeResultDetail.h"
#include "battle/hud/results/RaidResultDetail.h"
#include "battle/hud/results/VictoryDetail.h"
#include "battle/unit/CAIBaseScript.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UICamera.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

// ---------------------------------------------------------------------------------------------
// The enemy slot row

GameObject* CGameUIManagerEnemyRow::UiRoot() {
  auto* cam = gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  // Falls back to the HUD's own object when no UI camera is found, so callers can parent widgets
  // to the result without a null test.
  return cam ? &cam->gameObject() : &gameObject();
}

void CGameUIManagerEnemyRow::Awake() {
  CGameUIManager::Awake();
  GameObject* row = modehud::Object("EnemyRow", UiRoot(), -180, 440);
  i_gridEnemy = row->AddComponent<engine::ui::Grid>();
  i_gridEnemy->cellWidth = i_gridEnemy->cellHeight = 90.0f;
  // The pool is fixed at five buttons. Later calls switch them on and off but add none, so a sixth
  // enemy gets no slot.
  for (int i = 0; i < kEnemySlots; ++i) {
    GameObject* slot = GameObject::Create("EnemySlot", row);
    i_InGameEnemyButtons.push_back(slot->AddComponent<InGameEnemyScript>());
    slot->SetActive(false);
  }
}

// A slot shows if its index lies within the mode's count, within the controller's unit list, and
// the entry there still holds a unit. With a count of 4 but 3 units in the controller, slots 0 to
// 2 can show while 3 and 4 go dark. Without a controller the whole row is hidden.
void CGameUIManagerEnemyRow::SetEnemyList() {
  CGameController* c = Controller();
  const int n = EnemyRowCount();
  for (int i = 0; i < static_cast<int>(i_InGameEnemyButtons.size()); ++i) {
    CAIBaseScript* unit = c && i < n && i < static_cast<int>(c->m_objEnemyHeros.size()) ? c->m_objEnemyHeros[i].Get()
                                                                                        : nullptr;
    i_InGameEnemyButtons[i]->gameObject().SetActive(unit != nullptr);
    if (unit) i_InGameEnemyButtons[i]->SetEnemyData(*unit, i);
  }
  // Runs after the loop, so the layout starts from the final set of shown slots.
  if (i_gridEnemy) i_gridEnemy->Reposition();
}

// Refreshes the data of one slot but neither switches it on nor lays the row out again; that is
// left to SetEnemyList. An index outside the pool or the unit list is ignored, as is an entry
// without a unit.
void CGameUIManagerEnemyRow::SetEnemyButton(int nIndex) {
  CGameController* c = Controller();
  if (!c || nIndex < 0 || nIndex >= static_cast<int>(i_InGameEnemyButtons.size()) ||
      nIndex >= static_cast<int>(c->m_objEnemyHeros.size()))
    return;
  if (CAIBaseScript* unit = c->m_objEnemyHeros[nIndex].Get()) i_InGameEnemyButtons[nIndex]->SetEnemyData(*unit, nIndex);
}

int CGameUIManagerEnemyRow::ShownEnemySlots() const {
  return static_cast<int>(std::count_if(i_InGameEnemyButtons.begin(), i_InGameEnemyButtons.end(),
                                        [](InGameEnemyScript* b) { return b->gameObject().activeSelf(); }));
}

// ---------------------------------------------------------------------------------------------
// Maze

void CGameUIManagerMaze::Awake() {
  CGameUIManagerEnemyRow::Awake();
  // The ending "Result" matters: HidePlayWidgets switches off the active children of the UI
  // camera's object whose names end in neither "Popup" nor "Result", and OpenScreen runs it just
  // after this object is shown.
  GameObject* o = GameObject::Create("MazeResult", UiRoot());
  i_result = o->AddComponent<MazeResultDetail>();
  o->SetActive(false);
}

void CGameUIManagerMaze::Start() {
  modehud::HideBasePopups(*this);
  // Two formats are nested: the floor number goes into the localized floor text, and that text
  // becomes {1} behind the mode's name.
  if (i_labelStageName)
    i_labelStageName->SetText(Format("{0} - {1}", Localization::Get("MAZE_MODE"),
                                     Format(Localization::Get("MAZE_FLOOR_INFO"),
                                            CGameManager::Instance().MazeCurrentFloor())));
  modehud::ApplyStoredAutoPlay(Controller());
  modehud::HideBagTooltipBadge(*this, true, true, true);
  BattleHudBase::Start();
}

// The maze takes its row length from the stored defender list, not from the controller's units. A
// missing list counts as 0, which hides the row.
int CGameUIManagerMaze::EnemyRowCount() {
  const auto& list = CGameManager::Instance().m_defenderInfoData.heroList;
  return list ? static_cast<int>(list->size()) : 0;
}

void CGameUIManagerMaze::OpenVictoryPopup(int nPoint, int nTotalPoint) {
  if (i_objVictoryPopup) i_objVictoryPopup->gameObject().SetActive(false);
  i_result->gameObject().SetActive(true);
  i_result->ShowResult(nPoint, nTotalPoint);
  OpenScreen("OpenVictoryPopup");
}

void CGameUIManagerMaze::HidePanel() {
  if (i_result) i_result->gameObject().SetActive(false);
  CGameUIManagerEnemyRow::HidePanel();
}

// ---------------------------------------------------------------------------------------------
// Guild war

void CGameUIManagerGuildWar::Awake() {
  CGameUIManagerEnemyRow::Awake();
  GameObject* root = UiRoot();
  i_labelDefenderName = modehud::Label("DefenderName", root, 200, 540, 300, 24);
  i_labelAttackerName = modehud::Label("AttackerName", root, -200, 540, 300, 24);
  i_labelTimer = modehud::Label("Timer", root, 0, 540, 160, 36);
  // LateUpdate passes on just the time; the countdown reaches the label through this pointer.
  m_timer.label = i_labelTimer;
  i_objResult = modehud::Object("GuildWarResult", root, 0, 0);
  i_objResult->AddComponent<GuildWarResultDetail>();
  i_objResult->SetActive(false);
}

void CGameUIManagerGuildWar::Start() {
  if (i_objPausePopup) i_objPausePopup->SetActive(false);
  CGameManager& gm = CGameManager::Instance();
  const GuildWarDefenderInfo& d = gm.m_guildWarDefenderInfoData;
  i_labelDefenderName->SetText(modehud::NameLine(d.nLevel, d.strName));
  i_labelAttackerName->SetText(modehud::NameLine(gm.m_attackerInfoData.nLevel, gm.m_attackerInfoData.strName));
  modehud::ApplyStoredAutoPlay(Controller());
  modehud::HideBagTooltipBadge(*this, true, false, true);
  BattleHudBase::Start();
}

void CGameUIManagerGuildWar::LateUpdate() {
  CGameUIManager::LateUpdate();
  if (CGameController* c = Controller()) m_timer.ShowLeft(c->RealGameTime());
}

int CGameUIManagerGuildWar::EnemyRowCount() {
  CGameController* c = Controller();
  return c ? static_cast<int>(c->m_objEnemyHeros.size()) : 0;
}

// Replaces the base handler entirely, so neither the time scale nor the game status changes. The
// back key also ends here when no panel is open, because OnClickBackButton calls this override.
void CGameUIManagerGuildWar::OnClickPauseButton() {
  ToastUI::Instance().Show(Localization::Get("GUILD_WAR_MENU_LOCK"));
}

void CGameUIManagerGuildWar::OpenVictoryPopup(const std::string& strAnswer) {
  i_objResult->SetActive(true);
  // The guild-war result component lives on this object; without it the plain panel shows.
  if (!i_objResult->SendMessage("ShowResult", engine::Value(strAnswer))) BattleHudBase::OpenVictoryPopup();
  else OpenScreen("OpenVictoryPopup");
}

void CGameUIManagerGuildWar::HidePanel() {
  if (i_objResult) i_objResult->SetActive(false);
  CGameUIManagerEnemyRow::HidePanel();
}

// ---------------------------------------------------------------------------------------------
// Raid

void CGameUIManagerRaid::Awake() {
  CGameUIManager::Awake();
  // The same lookup as UiRoot, which belongs to the enemy row class and is not inherited here.
  auto* cam = gameObject().GetComponentInChildren<engine::ui::UICamera>(true);
  GameObject* root = cam ? &cam->gameObject() : &gameObject();
  i_labelTimer = modehud::Label("Timer", root, 0, 540, 160, 36);
  i_labelTimer->gameObject().SetActive(true);
  m_timer.label = i_labelTimer;
  GameObject* gauge = modehud::Object("RaidGage", root, 0, 470);
  m_gageScript = gauge->AddComponent<RaidGageScript>();
  // The gauge stays hidden until SetGageScript is called with a boss and a controller exists.
  gauge->SetActive(false);
  i_objResult = modehud::Object("RaidResult", root, 0, 0);
  i_objResult->AddComponent<RaidResultDetail>();
  i_objResult->SetActive(false);
}

void CGameUIManagerRaid::Start() {
  modehud::HideBasePopups(*this);
  CGameManager& gm = CGameManager::Instance();
  const RaidDefenderInfo& raid = gm.m_RaidDefenderInfoData;
  // The first entry of the list names the boss. The empty test must come first, since front() on
  // an empty vector is undefined.
  const std::string boss = raid.heroList.empty() ? "" : raid.heroList.front().strName;
  if (i_labelStageName) i_labelStageName->SetText(modehud::NameLine(raid.nLevel, boss));
  modehud::ApplyStoredAutoPlay(Controller());
  modehud::HideBagTooltipBadge(*this, true, true, true);
  BattleHudBase::Start();
}

int CGameUIManagerRaid::TimerSeconds(float fRealTime) {
  // The inner clamp runs before the cast because converting a float beyond the range of int is
  // undefined. So 75.9 gives 75, -0.5 gives 0 and 5000 gives 900.
  return std::clamp(static_cast<int>(std::clamp(fRealTime, -1.0f, 1.0e6f)), 0, kMaxSeconds);
}

void CGameUIManagerRaid::LateUpdate() {
  CGameUIManager::LateUpdate();
  if (CGameController* c = Controller()) m_timer.Show(TimerSeconds(c->RealGameTime()));
}

void CGameUIManagerRaid::SetGageScript(CAIBaseScript& boss, std::int64_t nTotalHP) {
  CGameController* c = Controller();
  if (!c) return;
  m_gageScript->gameObject().SetActive(true);
  m_gageScript->SetGage(*c, boss, nTotalHP);
}

void CGameUIManagerRaid::OpenVictoryPopup(bool isWin) {
  i_objResult->SetActive(true);
  // The raid result component lives on this object; without it the plain panel shows.
  if (!i_objResult->SendMessage("ShowResult")) {
    engine::log::Info("battle hud", isWin ? "raid cleared" : "raid lost");
    // Naming the base class skips CGameUIManager's own victory screen and goes straight to the
    // plain panel.
    BattleHudBase::OpenVictoryPopup();
  } else {
    OpenScreen("OpenVictoryPopup");
  }
}

void CGameUIManagerRaid::HidePanel() {
  if (i_objResult) i_objResult->SetActive(false);
  CGameUIManager::HidePanel();
}
