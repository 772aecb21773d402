/*
 * Runs the sky arena's HUD, where two columns of team rows stand in for the bottom slots and the
 * enemy row, joined by a round banner, buff displays and a result screen. Awake must come first,
 * because later methods use the widgets it creates without testing them. Start fills in titles and
 * names, the list methods fill the rows, and later calls link units, switch the active team or set
 * buffs for one row. Team numbers start at 1 while the row vectors start at 0, hence the repeated
 * nTeam - 1. LateUpdate drives the timer and the rage display from the controller.
 */
#include "battle/hud/CGameUIManagerSkyArena.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/SkyArenaBuffDetail.h"
#include "battle/hud/SkyArenaRows.h"
#include "battle/hud/results/SkyArenaResultDetail.h"
#include "battle/hud/results/VictoryDetail.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "net/commands/ModeCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

std::string CGameUIManagerSkyArena::ArenaTitle(int nArenaType) {
  switch (nArenaType) {
    case 3: return Localization::Get("ARENA_LEVEL_CHAMPION");
    case 1: return Localization::Get("ARENA_LEVEL_GOLD");
    // Every value other than 3 and 1 reads as silver, so an unexpected type still gets a title.
    default: return Localization::Get("ARENA_LEVEL_SILVER");
  }
}

std::string CGameUIManagerSkyArena::GradeTitle(int nArenaGrade) {
  // Grade 0 has its own title; other grades become part of the key, so 4 looks up "ARENA_GRADE_4".
  if (nArenaGrade == 0) return Localization::Get("ARENA_MAX_GRADE");
  return Localization::Get(Format("ARENA_GRADE_{0}", nArenaGrade));
}

std::string CGameUIManagerSkyArena::NameBlock(const DefenderInfo& info) {
  return GradeTitle(info.nArenaGrade) + "\n" + modehud::NameLine(info.nLevel, info.strName);
}

void CGameUIManagerSkyArena::Awake() {
  CGameUIManagerDuel::Awake();
  GameObject* root = UiRoot();
  // The two columns of team rows take the place of the bottom slots (under the mana gauge, in
  // the slot bar the field is framed above) and of the enemy row.
  if (i_objBottom) i_objBottom->SetActive(false);
  if (i_gridEnemy) i_gridEnemy->gameObject().SetActive(false);
  GameObject* teams = modehud::Object("SkyTeams", root, 0, kRowsTopY);
  for (int t = 0; t < kTeams; ++t) {
    // Rows go downwards from the top: the first at 0, the second at -kRowStep, the third, if there
    // is one, at -2 * kRowStep.
    const float y = -kRowStep * static_cast<float>(t);
    // Each pass adds one row to either side, so both vectors end up with kTeams entries and index
    // t belongs to team t + 1. The methods that index by team rely on this.
    for (auto [rows, x] : {std::pair{&i_skyTeam, -kColumnX}, std::pair{&i_skyEnemy, kColumnX}}) {
      GameObject* row = modehud::Object(rows == &i_skyTeam ? "SkyTeam" : "SkyEnemy", teams, x, y);
      row->transform().SetLocalScale({kRowScale, kRowScale, 1});
      rows->push_back(row->AddComponent<InGameSkyTeamScript>());
    }
  }
  i_objRound = modehud::Object("Round", root, 0, 40);
  layerui::MakeSprite("Back", i_objRound, {0, 0, 0}, 420, 120, "play_round_bg", Color(0, 0, 0, 0.5f), 40);
  i_spriteRoundNo = layerui::MakeSprite("RoundNo", i_objRound, {0, 0, 0}, 200, 80, "text_1", Color(1, 0.9f, 0.5f), 41);
  auto* pop = i_objRound->AddComponent<engine::ui::TweenScale>();
  pop->from = {1.5f, 1.5f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.3f;
  // Kept disabled while the banner is being built; ShowRound rewinds it and plays it, shrinking
  // the banner from 1.5 to its normal size.
  pop->SetEnabled(false);
  i_objRound->SetActive(false);
  // With the pause panel as parent, the buff shows only together with it. The fallback to root
  // ensures that SetPauseBuff has widgets to write to even without that panel.
  GameObject* pause = i_objPausePopup ? i_objPausePopup : root;
  i_pauseBuff = modehud::Object("PauseBuff", pause, 0, -300);
  i_spritePauseBuff = layerui::MakeSprite("Icon", i_pauseBuff, {-150, 0, 0}, 64, 64, "buff_01", Color::White(), 90);
  i_labelPauseBuff = layerui::MakeLabel("Text", i_pauseBuff, {60, 0, 0}, 360, 60, 22, 90);
  i_pauseBuff->SetActive(false);
  GameObject* buff = modehud::Object("SkyArenaBuff", root, 0, 0);
  i_skyArenaBuffDetail = buff->AddComponent<SkyArenaBuffDetail>();
  buff->SetActive(false);
  i_result = MakeResult<SkyArenaResultDetail>("SkyArenaResult");
  i_result->onLeave = [this] {
    if (OpenPanel() != "OpenVictoryPopup") return;
    HidePanel();
    if (CGameController* c = Controller()) c->OnClickQuitButton();
  };
}

void CGameUIManagerSkyArena::Start() {
  m_rage.Hide();
  modehud::HideBasePopups(*this);
  CGameManager& gm = CGameManager::Instance();
  if (i_labelStageName) i_labelStageName->SetText(ArenaTitle(gm.ArenaType()));
  i_labelDefenderName->SetText(NameBlock(gm.m_defenderInfoData));
  i_labelAttackerName->SetText(NameBlock(gm.m_attackerInfoData));
  if (i_objReadyPanel) i_objReadyPanel->SetActive(true);
  i_objRound->SetActive(false);
  modehud::HideBagTooltipBadge(*this, false, true, true);
  i_pauseBuff->SetActive(false);
  BattleHudBase::Start();
}

void CGameUIManagerSkyArena::LateUpdate() {
  CGameUIManager::LateUpdate();
  CGameController* c = Controller();
  if (!c) return;
  m_timer.ShowLeft(c->GameTime());
  if (c->IsRageMode()) {
    // The display is touched only when the step differs from the last one shown, not on every
    // frame.
    if (c->RageStep() != m_fRageStep) {
      m_fRageStep = c->RageStep();
      m_rage.ShowSkyStep(m_fRageStep);
    }
  } else {
    // Forgets the last step. If rage ended at some step and later began again at the same one, the
    // comparison above would otherwise find no change and the hidden display would stay hidden.
    m_fRageStep = -1.0f;
    HideRageMode();
  }
}

void CGameUIManagerSkyArena::SetHeroList() {
  const auto* list = CGameManager::Instance().m_attackerInfoData.heroList.get();
  for (int t = 1; t <= kTeams; ++t) i_skyTeam[t - 1]->SetTeam(InGameSkyTeamScript::TeamOf(list, t), t);
}

void CGameUIManagerSkyArena::SetEnemyList() {
  const auto* list = CGameManager::Instance().m_defenderInfoData.heroList.get();
  for (int t = 1; t <= kTeams; ++t) {
    i_skyEnemy[t - 1]->SetTeam(InGameSkyTeamScript::TeamOf(list, t), t);
    // Just the first enemy team is in view at the start; ShowEnemyTeam reveals the others one at a
    // time.
    if (t > 1) i_skyEnemy[t - 1]->HideHeroes();
  }
}

void CGameUIManagerSkyArena::SetHeroButton(CAIBaseScript& unit, int nIndex, int nTeam) {
  if (nTeam >= 1 && nTeam <= kTeams) i_skyTeam[nTeam - 1]->SetTeamLink(unit, nIndex);
}

void CGameUIManagerSkyArena::SetEnemyButton(CAIBaseScript& unit, int nIndex, int nTeam) {
  if (nTeam >= 1 && nTeam <= kTeams) i_skyEnemy[nTeam - 1]->SetTeamLink(unit, nIndex);
}

// Leaves at most one row active. With nTeam 2, rows[1] is activated and the others are unlinked; a
// number that matches no row, such as 0, unlinks them all.
void CGameUIManagerSkyArena::Activate(std::vector<InGameSkyTeamScript*>& rows, int nTeam) {
  for (int t = 1; t <= static_cast<int>(rows.size()); ++t) {
    if (t == nTeam) rows[t - 1]->SetTeamActive();
    else rows[t - 1]->SetTeamUnLink();
  }
}

void CGameUIManagerSkyArena::ActiveTeam(int nTeam) { Activate(i_skyTeam, nTeam); }
void CGameUIManagerSkyArena::ActiveEnemy(int nTeam) { Activate(i_skyEnemy, nTeam); }

void CGameUIManagerSkyArena::ShowEnemyTeam(int nTeam) {
  if (nTeam >= 1 && nTeam <= kTeams) i_skyEnemy[nTeam - 1]->ShowHeroes();
}

void CGameUIManagerSkyArena::ShowRound(int nRound) {
  // The round number picks the sprite, so round 2 shows "text_2". The size is adjusted afterwards
  // because it has to follow the newly chosen sprite.
  i_spriteRoundNo->SetSpriteName(Format("text_{0}", nRound));
  i_spriteRoundNo->MakePixelPerfect();
  i_objRound->SetActive(true);
  // The same banner serves every round, so its tweens are rewound before playing; one that had
  // finished would otherwise already stand at its end.
  for (engine::ui::UITweener* t : engine::ui::UITweener::Under(i_objRound, std::nullopt, true)) {
    t->ResetToBeginning();
    t->PlayForward();
  }
  // The banner announces the round and leaves the field to the fight.
  StopRoutine(m_roundRoutine);
  // The handle is kept so the next round can stop this timer. Left running, an older timer would
  // hide the new banner before its own kRoundSeconds were over.
  m_roundRoutine = StartRoutine(HideRoundLater());
}

engine::Routine CGameUIManagerSkyArena::HideRoundLater() {
  co_await engine::WaitSeconds(kRoundSeconds);
  i_objRound->SetActive(false);
}

void CGameUIManagerSkyArena::ShowSkyArenaWaveBuff(bool isTeam) {
  i_skyArenaBuffDetail->gameObject().SetActive(true);
  i_skyArenaBuffDetail->ShowSkyArenaBuff(isTeam);
}

void CGameUIManagerSkyArena::OnClickPauseButton() {
  // While the buff screen is up, a pause is refused without a message; this holds for the back key
  // too, which calls this method.
  if (i_skyArenaBuffDetail->gameObject().activeSelf()) return;
  CGameUIManager::OnClickPauseButton();
}

void CGameUIManagerSkyArena::SetBuffIcon(int nTeam, int nBuffNo, bool isTeam) {
  // Team numbers outside 1 to kTeams are dropped before they can index the rows.
  if (nTeam < 1 || nTeam > kTeams) return;
  (isTeam ? i_skyTeam : i_skyEnemy)[nTeam - 1]->SetBuffIcon(nBuffNo);
  // The pause panel shows the player's own buff, so an enemy buff changes only its row. There is
  // one such display for all teams, and the latest call wins.
  if (isTeam) SetPauseBuff(nBuffNo);
}

void CGameUIManagerSkyArena::SetPauseBuff(int nBuffNo) {
  i_pauseBuff->SetActive(true);
  i_spritePauseBuff->SetSpriteName(InGameSkyTeamScript::BuffSprite(nBuffNo));
  i_labelPauseBuff->SetText(InGameSkyBuffScript::BuffText(nBuffNo));
}

void CGameUIManagerSkyArena::OpenSkyArenaResultPopup(const std::string& strAnswer) {
  // The controller has read the answer before; an unreadable one shows an empty result.
  const auto answer = net::mode::ReadSkyArenaStatus(strAnswer);
  if (!answer) engine::log::Warning("battle hud", "the sky arena's result answer is unreadable: " + answer.error());
  OpenResult(i_result);
  // A default answer stands in for an unreadable one, so the result screen still opens instead of
  // the battle ending without a panel.
  i_result->ShowResult(answer ? *answer : net::mode::SkyArenaStatusAnswer{});
}
