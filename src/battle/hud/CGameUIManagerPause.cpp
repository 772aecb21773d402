// The HUD's pause, resume, back key, give-up and leaving, and the app-pause handler.
#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/GameRButtonScript.h"
#include "battle/hud/GameoverDetail.h"
#include "battle/hud/PauseDetail.h"
#include "battle/hud/StageDropTessarScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace {

// Without stage info the battle counts as NORMAL, so pausing stays allowed and the give-up
// question uses the general text.
StageType CurrentStageType() {
  const auto& stage = CGameManager::Instance().m_currentStageInfo;
  return stage ? stage->nStageType : StageType::NORMAL;
}

// The duel modes run on their own clock: leaving the app never pauses them.
bool IsClockMode(StageType type) {
  // A type listed here gets a clock check when the app returns; one that falls to the default goes
  // through the pause button's path instead. A new mode with its own clock therefore needs an
  // entry.
  switch (type) {
    case StageType::PVP:
    case StageType::ARENA:
    case StageType::SKY_ARENA:
    case StageType::GUILD_WAR:
    case StageType::AWAR:
    case StageType::RAID: return true;
    default: return false;
  }
}

}  // namespace

// Creates the pause panel hidden and fills PauseDetail's pointers by hand, so a widget added to
// PauseDetail must be assigned here as well. Depths order the layers: the shade has 1, the board
// 2, the labels and the sound icon 62, and the sound button 63, above its icon.
void CGameUIManager::BuildPausePanel(GameObject* root) {
  i_objPausePopup = GameObject::Create("PausePopup", root);
  // The screen draws over the whole HUD; inside it the buttons and token cells lie over its board.
  i_objPausePopup->AddComponent<engine::ui::Panel>()->SetDepth(50);
  // The shade takes the touches meant for the frozen battle below.
  layerui::MakeSprite("Shade", i_objPausePopup, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 0.55f), 1)
      ->SetTouchable(true);
  layerui::MakeSprite("Board", i_objPausePopup, {0, 40, 0}, 560, 700, "popup_board", Color::FromBytes(0x1c, 0x22, 0x33),
                      2);
  layerui::MakeLabel("Title", i_objPausePopup, {0, 340, 0}, 520, 70, 44, 62, Color::FromBytes(0xff, 0xd8, 0x6b))
      ->SetText("PAUSE");
  auto* detail = i_objPausePopup->AddComponent<PauseDetail>();
  detail->i_labelStageName = layerui::MakeLabel("StageName", i_objPausePopup, {0, 220, 0}, 520, 50, 32, 62,
                                                Color::FromBytes(0xe8, 0xec, 0xf4));
  detail->i_labelWave = layerui::MakeLabel("Wave", i_objPausePopup, {0, 160, 0}, 520, 50, 28, 62,
                                           Color::FromBytes(0x9a, 0xd0, 0xff));
  // The leader's buff, then the helper's.
  const Color buffTitle = Color::FromBytes(0xff, 0xd8, 0x6b), buffDesc = Color::FromBytes(0xc8, 0xd0, 0xe0);
  detail->i_labelLeaderBuffTitle = layerui::MakeLabel("LeaderBuffTitle", i_objPausePopup, {0, 105, 0}, 520, 36, 26, 62,
                                                      buffTitle);
  detail->i_labelLeaderBuffDesc = layerui::MakeLabel("LeaderBuffDesc", i_objPausePopup, {0, 70, 0}, 520, 36, 22, 62,
                                                     buffDesc);
  detail->i_labelHelperBuffTitle = layerui::MakeLabel("HelperBuffTitle", i_objPausePopup, {0, 25, 0}, 520, 36, 26, 62,
                                                      buffTitle);
  detail->i_labelHelperBuffDesc = layerui::MakeLabel("HelperBuffDesc", i_objPausePopup, {0, -10, 0}, 520, 36, 22, 62,
                                                     buffDesc);
  engine::ui::Sprite* icon = layerui::MakeSprite("SoundIcon", i_objPausePopup, {210, 340, 0}, 80, 80,
                                                 "play_menu_soundon", Color::FromBytes(0x4a, 0x5a, 0x80), 62);
  layerui::MakeButton(
      "Sound", &icon->gameObject(), {0, 0, 0}, 80, 80, "SOUND", [detail] { detail->OnClickSound(); }, nullptr, 63);
  detail->i_spriteSoundIcon = icon;
  detail->i_gridTessar = GameObject::Create("Tokens", i_objPausePopup);
  detail->i_gridTessar->transform().SetLocalPosition({0, -120, 0});
  for (int i = 0; i < GameoverDetail::kCells; ++i) {
    GameObject* cell = GameObject::Create("Cell", detail->i_gridTessar);
    detail->i_dropTessars.push_back(cell->AddComponent<StageDropTessarScript>());
    cell->SetActive(false);
  }
  layerui::MakeButton("Resume", i_objPausePopup, {-135, -240, 0}, 240, 80, "RESUME", [this] { OnClickResumeButton(); });
  layerui::MakeButton("GiveUp", i_objPausePopup, {135, -240, 0}, 240, 80, "GIVE UP", [this] { OnClickGiveupButton(); });
  // IsPauseShown reads this active flag, so a panel left visible here would make the first pause
  // be refused.
  i_objPausePopup->SetActive(false);

  // The auto and speed buttons on the right, the auto-repeat display above the slots.
  GameObject* right = GameObject::Create("RButtons", root);
  right->transform().SetLocalPosition({250, -320, 0});
  i_rButtons = right->AddComponent<GameRButtonScript>();
  GameObject* autoUi = GameObject::Create("StageAuto", root);
  autoUi->transform().SetLocalPosition({-140, -320, 0});
  i_objStageAuto = autoUi->AddComponent<StageAutoUI>();
}

// Shows the panel and nothing more. Freezing the time and setting the status are up to the caller,
// as OnClickPauseButton does just before.
void CGameUIManager::ShowPausePanel() {
  if (!i_objPausePopup) return;
  i_objPausePopup->SetActive(true);
  engine::log::Trace("battle hud", "panel pause");
}

bool CGameUIManager::IsPauseShown() const { return i_objPausePopup && i_objPausePopup->activeSelf(); }

// The checks go from open panels through the mode and tutorial locks to the state of the battle,
// and nothing changes until they have all passed. The two locks answer with a toast; the other
// refusals leave just a trace in the log.
void CGameUIManager::OnClickPauseButton() {
  if (IsPauseShown() || IsResultPanelShown()) {
    engine::log::Trace("battle hud", "pause refused: a panel is open");
    return;
  }
  if (CurrentStageType() == StageType::PVP) {
    ToastUI::Instance().Show(Localization::Get("PVP_LOCK"));
    return;
  }
  if (CUserData::Instance().userInfoData.isTutorial) {
    ToastUI::Instance().Show(Localization::Get("TUTORIAL_LOCK"));
    return;
  }
  CGameController* c = Controller();
  CGameManager& gm = CGameManager::Instance();
  if (!c || c->IsSkillLock()) {
    engine::log::Trace("battle hud", "pause refused: a cast holds the battle");
    return;
  }
  // This also stops a second pause while the give-up question is open: the panel is hidden by
  // then, but the status is still PAUSE. Without the test, PAUSE would be stored as the previous
  // status and resuming would restore PAUSE.
  if (gm.m_gameStatus != GameStatus::GAME && gm.m_gameStatus != GameStatus::NEXT_WAVE) {
    engine::log::Trace("battle hud", "pause refused: the battle is not in play");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  engine::Time::SetTimeScale(0.0f);
  // Saved before it is overwritten, so that a battle paused during NEXT_WAVE returns to NEXT_WAVE
  // and not to GAME.
  c->m_prevGameStatus = gm.m_gameStatus;
  gm.m_gameStatus = GameStatus::PAUSE;
  ShowPausePanel();
}

// Serves the resume button, the back key and the second answer of the give-up question. In that
// last case the panel is already hidden, so this must not depend on it being shown.
void CGameUIManager::OnClickResumeButton() {
  CGameManager& gm = CGameManager::Instance();
  // Tested before OnClickPauseClose, which clears the flag. Read afterwards, a running pause would
  // look like a frozen one.
  if (m_isPauseGuarded) {
    // The running pause only closes its menu: the battle never stopped.
    OnClickPauseClose();
    CSoundManager::Instance().PlayUISound(UISound::CLICK);
    return;
  }
  // In any other status there is no frozen battle to restart, so the panel, the time scale and the
  // status are left as they are.
  if (gm.m_gameStatus != GameStatus::PAUSE && gm.m_gameStatus != GameStatus::NEXT_WAVE) return;
  OnClickPauseClose();
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CGameController* c = Controller();
  // Restores the speed the controller holds, not plain 1: with m_fTimeScale at 2 the battle goes
  // on at 2. Without a controller, 1 at least gets time moving again.
  engine::Time::SetTimeScale(c ? c->m_fTimeScale : 1.0f);
  if (c) gm.m_gameStatus = c->m_prevGameStatus;
}

// Hides the panel and ends a running pause, but leaves the time scale and the status alone. Resume
// and give-up share it for that reason: one restarts the battle afterwards, the other keeps it
// frozen behind its question.
void CGameUIManager::OnClickPauseClose() {
  if (i_objPausePopup) i_objPausePopup->SetActive(false);
  if (m_isPauseGuarded) {
    // The running pause gives the screens below their input back.
    ModalLayerRules::EnableUiCollision(gameObject().GetComponentInChildren<engine::ui::UICamera>(true), m_pauseCover,
                                       true);
    m_isPauseGuarded = false;
  }
}

void CGameUIManager::OnClickBackButton() {
  // A battle-end panel keeps the back key from pausing: it answers through its own buttons.
  if (IsResultPanelShown()) {
    engine::log::Trace("battle hud", "back key: no pause under the panel " + OpenPanel());
    return;
  }
  // The key works as a toggle and goes through the same handlers as the buttons, so their refusals
  // and locks hold for it too.
  if (IsPauseShown()) OnClickResumeButton();
  else OnClickPauseButton();
}

// Returns localization keys, not texts. Types without an entry, GUILD_WAR among them, take the
// general pair; the infinity, maze and FMATCH entries differ from that pair in the description
// alone.
std::pair<std::string, std::string> CGameUIManager::GiveupConfirmKeys(StageType type) {
  switch (type) {
    case StageType::INFINITY_: return {"GIVEUP_CONFIRM_TITLE", "GIVEUP_CONFIRM_DESC_INFINITY"};
    case StageType::MAZE: return {"GIVEUP_CONFIRM_TITLE", "GIVEUP_CONFIRM_DESC_MAZE"};
    case StageType::FMATCH: return {"GIVEUP_CONFIRM_TITLE", "GIVEUP_CONFIRM_DESC_FMATCH"};
    case StageType::ARENA: return {"GIVEUP_CONFIRM_TITLE_ARENA", "GIVEUP_CONFIRM_DESC_ARENA"};
    case StageType::SKY_ARENA: return {"GIVEUP_CONFIRM_TITLE_SKY_ARENA", "GIVEUP_CONFIRM_DESC_SKY_ARENA"};
    case StageType::AWAR: return {"GIVEUP_CONFIRM_TITLE_AWAR", "GIVEUP_CONFIRM_DESC_AWAR"};
    case StageType::PVP: return {"GIVEUP_CONFIRM_TITLE_PVP", "GIVEUP_CONFIRM_DESC_PVP"};
    case StageType::RAID: return {"GIVEUP_CONFIRM_TITLE_RAID", "GIVEUP_CONFIRM_DESC_RAID"};
    // A memory stage shares the raid's title.
    case StageType::MEMORY: return {"GIVEUP_CONFIRM_TITLE_RAID", "GIVEUP_CONFIRM_DESC_MEMORY"};
    default: return {"GIVEUP_CONFIRM_TITLE", "GIVEUP_CONFIRM_DESC"};
  }
}

void CGameUIManager::OnClickGiveupButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The status stays PAUSE and the time frozen until the confirmation is answered.
  OnClickPauseClose();
  const auto [title, desc] = GiveupConfirmKeys(CurrentStageType());
  // The popup gets its answers as method names on this object: the first leaves the battle, the
  // second resumes it. Renaming either handler without changing these strings would still compile.
  ErrorPopupUI::Instance().Show(Localization::Get(title), Localization::Get(desc), 2, &gameObject(),
                                "OnClickGameOverButton", "OnClickResumeButton");
}

void CGameUIManager::OnClickGameOverButton() {
  // Time stood at 0 during a frozen pause. It is set back before the controller is even looked up,
  // so whatever follows the give-up does not start with time stopped.
  engine::Time::SetTimeScale(1.0f);
  CGameController* c = Controller();
  if (!c) {
    engine::log::Warning("battle hud", "give-up without a controller");
    return;
  }
  c->ExitByPauseButton();
}

void CGameUIManager::OnClickQuitButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  CGameManager& gm = CGameManager::Instance();
  // Set before the scene is loaded; from here on OnClickPauseButton refuses, because LOBBY is not
  // a status in play.
  gm.m_gameStatus = GameStatus::LOBBY;
  gm.LoadScene("LobbyScene", true);
}

void CGameUIManager::OnApplicationPause(bool paused) {
  if (IsClockMode(CurrentStageType())) {
    // The clock is checked on return, not on leaving, since the time to account for has passed by
    // then.
    if (!paused)
      if (CGameController* c = Controller()) c->CheckTime();
    return;
  }
  // Returns early because OnClickPauseButton would otherwise show the tutorial toast each time the
  // app is left or reopened.
  if (CUserData::Instance().userInfoData.isTutorial) return;
  // Runs on leaving and on returning. If leaving opened the panel, the call on return is refused
  // because the panel is already shown, so the battle stays paused until the player resumes.
  OnClickPauseButton();
}
