// The course of a story-type battle: the intro and start, the change of wave, the clear with
// its post to the world server, and the loss. Each is a routine on the controller; GAMEOVER
// is final, so only the first of a clear, a loss and an exit takes effect.
#include <algorithm>

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"
#include "net/services/CSDKManager.h"

using engine::GameObject;
using engine::Vec3;

namespace {
using controller_common::IsAlive;
using controller_common::SetStatus;
using controller_common::Status;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Walking

void CGameController::MoveHerosToInitPosition() {
  // Sends the living heroes to their places by the entrance. The two lists grow together, so
  // slots[i] belongs to alive[i]; filling one without the other would send units to places meant
  // for another kind.
  std::vector<UnitType> kinds;
  std::vector<CAIBaseScript*> alive;
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) {
      alive.push_back(u);
      kinds.push_back(u->m_heroStat.nUnitType);
    }
  const std::vector<int> slots = AssignSlots(kinds);
  for (std::size_t i = 0; i < alive.size(); ++i) {
    // When the stage doesn't run horizontally, each hero is first put at the entrance, already at
    // the depth of its slot, and walks in from there. Without an entrance marker it walks from
    // where it stands.
    if (!m_bMoveDirectionHorizontal) {
      CStageFloorScript* floor = m_currentFloor.Get();
      if (GameObject* in = floor ? floor->i_transIn.Get() : nullptr) {
        const Vec3 p = in->transform().position();
        alive[i]->transform().SetPosition(Vec3(p.x, p.y, CalSpawnPosition(slots[i], true).z));
      }
    }
    alive[i]->GoToPosition(CalSpawnPosition(slots[i], true));
  }
}

// Walks the living heroes to the way out of m_prevFloor, so NextWave must have stored the floor
// being left there before this call. Without a floor or an exit marker nobody moves.
void CGameController::MoveHerosToExit() {
  CStageFloorScript* floor = m_prevFloor.Get();
  GameObject* out = floor ? floor->i_transOut.Get() : nullptr;
  if (!out) return;
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->GoToPosition(out->transform().position());
}

// Announces the boss only when the current wave is the last one. The result tells NextWave how
// long to hold the fight back.
bool CGameController::ShowBossWarning() {
  if (!m_currentStageInfo || m_nCurrentWave != m_currentStageInfo->nWaveCount) return false;
  CSoundManager::Instance().PlayBGM("Boss_Bgm", true);
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_BOSS);
  if (m_gameUIManager) m_gameUIManager->ShowBossMessage();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Routines

void CGameController::WalkTeamIn() {
  // Gives out slots as MoveHerosToInitPosition does, but never repositions anyone: the heroes walk
  // from where they already stand.
  std::vector<UnitType> kinds;
  std::vector<CAIBaseScript*> alive;
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) {
      alive.push_back(u);
      kinds.push_back(u->m_heroStat.nUnitType);
    }
  const std::vector<int> slots = AssignSlots(kinds);
  for (std::size_t i = 0; i < alive.size(); ++i) alive[i]->GoToPosition(CalSpawnPosition(slots[i], true));
}

// Sets both sides going. Team members are chosen by their active object, not by IsAlive.
void CGameController::StartFighting() {
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) u->Go();
  for (const auto& r : UnitList(m_objListEnemy))
    if (CAIBaseScript* u = r.Get()) u->Go();
  // GAMEOVER is left alone, or a battle that had already ended would be reopened.
  if (Status() != GameStatus::GAMEOVER) SetStatus(GameStatus::GAME);
  m_isGamerTimer = true;
}

engine::Routine CGameController::GameStart() {
  const int waves = m_currentStageInfo ? m_currentStageInfo->nWaveCount : 0;
  engine::log::Trace("battle", "start " + std::string(EnumName(m_currentStageInfo->nStageType)) + " stage " +
                                   std::to_string(m_currentStageInfo->nId));
  // 1. Walk in.
  WalkTeamIn();
  co_await engine::NextFrame();
  // 2. The start message.
  if (m_gameUIManager) m_gameUIManager->ShowStartMessage();
  co_await WaitGameSeconds(1.5f);
  // 3. The door opens and the wave's music starts.
  if (CStageFloorScript* floor = m_currentFloor.Get()) floor->OpenInDoor();
  // A battle of one wave opens with the boss music; in longer ones ShowBossWarning switches to it
  // at the last wave.
  CSoundManager::Instance().PlayBGM(waves == 1 ? "Boss_Bgm" : "Game_Bgm", true);
  co_await WaitGameSeconds(2.5f);
  // 4. The floor lights up; the camera and the bottom panel come in.
  SetFloorTint(engine::Color::White());
  if (m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  if (m_gameUIManager) m_gameUIManager->ShowBottomPanel();
  co_await WaitGameSeconds(1.0f);
  // 5. The tutorial's story and lessons of this wave.
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
  const bool tutorial = InTutorial();
  // Outside the tutorial the progress is -1, which matches none of the steps. It is read once, so
  // the later test for 0 still sees the value from before the story and lessons were shown.
  const int progress = tutorial ? TutorialProgress() : -1;
  const int stageId = m_currentStageInfo->nId;
  if (tutorial) {
    if (progress == 0) {
      ShowStory(1);
      CSDKManager::Instance().SetFunnel(SDKFunnel::FIRST, 4);
      CSDKManager::Instance().SetFunnel(SDKFunnel::FOURTH, 3);
      CSDKManager::Instance().SetEvent(SDKEvent::TUTORIAL_START);
    }
    if (progress == 413) {
      ShowTutorialStep(501);
      // Started beside this routine and not awaited, so the fight begins without waiting for the
      // lesson to end.
      StartRoutine(SkillTutorial());
    }
    if (stageId == 1012) ShowTutorialStep(901);
  }
  co_await engine::NextFrame();
  // 6. The fight starts.
  if (tutorial && progress == 0) CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 2);
  StartFighting();
  engine::log::Trace("battle", "wave " + std::to_string(m_nCurrentWave) + " of " + std::to_string(waves));
  if (tutorial && stageId == 1001 && m_nCurrentWave == 1) co_await Tutorial1001Wave1();
}

// Carries the team from a cleared wave to the next. CheckDie starts it when the enemy count
// reaches 0; ReleaseHero then raises the flag it waits for, once the last enemy object is off.
engine::Routine CGameController::NextWave() {
  // 1. A lost battle has no next wave.
  if (Status() == GameStatus::GAMEOVER) co_return;
  // 2. Until the wave's enemies are down.
  while (!m_isEnemyDie) co_await engine::NextFrame();
  // 3. Until the pause ends; the battle clock stops.
  while (Status() == GameStatus::PAUSE) co_await engine::NextFrame();
  m_isGamerTimer = false;
  co_await engine::NextFrame();
  // 4. Until a game-over in progress is undone.
  bool wasOver = false;
  while (Status() == GameStatus::GAMEOVER) {
    wasOver = true;
    co_await engine::NextFrame();
  }
  // From here until the fight goes on, the status marks the change of wave. The extra two seconds
  // below are spent only if a game-over had to be waited out.
  SetStatus(GameStatus::NEXT_WAVE);
  if (wasOver) co_await engine::WaitSeconds(2.0f);
  // 5. Close the wave.
  m_fMyCounterAttackTime = m_fEnemyCounterAttackTime = 0.0f;
  // The skill revival counters are kept per wave and start again from 0.
  m_nSkillRevival = m_nSkillRevivalDefender = 0;
  // Keeps the time and number of the wave just finished, before either moves on.
  m_fInfinityTime = m_fGameTime;
  m_nInfinityFloor = m_nCurrentWave;
  // Stored now because MoveHerosToExit and the opening of the exit door work on the floor being
  // left, while m_currentFloor is used for the new one later.
  m_prevFloor = m_currentFloor;
  if (!m_bMoveDirectionHorizontal && m_gameCameraManager) m_gameCameraManager->InitCameraPosition();
  engine::Time::SetTimeScale(m_fTimeScale);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->StopAllBuff();
  StopAll();
  co_await engine::WaitSeconds(m_bMoveDirectionHorizontal ? 0.1f : 0.5f);
  // 6. Recharge.
  if (m_nLeaderRevival > 0) m_nLeaderRevival = 2;
  if (m_nHelperRevival > 0) m_nHelperRevival = 2;
  const int waves = m_currentStageInfo ? m_currentStageInfo->nWaveCount : 0;
  // The counter still names the wave just cleared: with three waves this holds after wave 2, so HP
  // and mana are filled completely before the boss.
  if (waves == m_nCurrentWave + 1 && m_isBossFullCharging) m_fManaWaveCharging = m_fHPWaveCharging = 1.0f;
  const bool tutorial = InTutorial();
  const int stageId = m_currentStageInfo ? m_currentStageInfo->nId : 0;
  if (tutorial && TutorialProgress() == 705) {
    ShowTutorialStep(801);
    co_await engine::WaitSeconds(0.1f);
  }
  // 7. Potions left on the ground.
  CollectDrops();
  // Each potion is worth 0.02, and for HP this is scaled by the item factor: three HP potions at a
  // factor of 1 give 0.06. The sums are taken before the lists are cleared, and clearing keeps the
  // same potions from counting again after the next wave.
  const float hpItems = static_cast<float>(m_objDropHPList.size()) * 0.02f * m_fHPItemFactor;
  const float manaItems = static_cast<float>(m_objDropManaList.size()) * 0.02f;
  m_objDropHPList.clear();
  m_objDropManaList.clear();
  // 8. Move on.
  if (m_bMoveDirectionHorizontal) {
    if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(true);
    if (CStageFloorScript* floor = m_currentFloor.Get()) floor->MovePosition(30.0f);
    MoveHerosToInitPosition();
  } else {
    MoveHerosToExit();
    co_await engine::WaitSeconds(0.7f);
    if (CStageFloorScript* prev = m_prevFloor.Get()) prev->OpenOutDoor();
  }
  // 9. Refill.
  if (m_fHPWaveCharging > 0.0f || hpItems > 0.0f)
    for (const auto& r : m_objMyHeros)
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->SetHPMax(m_fHPWaveCharging + hpItems);
  if (tutorial) {
    // The lesson stages refill the mana pool at every change of wave.
    if (stageId == 1001 || stageId == 1011 || stageId == 1012) m_fManaWaveCharging = 1.0f;
    if (stageId == 1011 && m_nCurrentWave == 1) CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 9);
    if (stageId == 1011 && m_nCurrentWave == 2) CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 10);
  }
  if (m_fManaWaveCharging > 0.0f || manaItems > 0.0f)
    AddCurrentMana(static_cast<int>((m_fManaWaveCharging + manaItems) * static_cast<float>(m_nMaxMana)));
  CSoundManager::Instance().PlayUISound(UISound::GET_HP_POTION);
  co_await engine::WaitSeconds(0.5f);
  // 10. The next wave's enemies and buffs.
  InitializeEnemyHeros(m_nCurrentWave);
  SetWaveBuff();
  co_await engine::WaitSeconds(0.5f);
  // 11. The wave counter; the camera moves to the next floor.
  if (m_gameUIManager) m_gameUIManager->SetWavePoint(m_nCurrentWave, waves);
  if (m_gameCameraManager) m_gameCameraManager->MoveNextFloor();
  co_await engine::WaitSeconds(0.9f);
  // 12. The new floor and the camera on it.
  if (m_bMoveDirectionHorizontal) {
    ChangeStage();
    if (m_gameCameraManager) m_gameCameraManager->CameraUpdate(true);
  } else {
    // The heroes set off from the entrance half a second before the door opens and the stage
    // changes.
    MoveHerosToInitPosition();
    co_await engine::WaitSeconds(0.5f);
    if (CStageFloorScript* floor = m_currentFloor.Get()) floor->OpenInDoor();
    ChangeStage();
    if (m_gameCameraManager) m_gameCameraManager->CameraUpdate(true);
  }
  co_await engine::WaitSeconds(2.0f);
  // 13. The boss warning.
  if (ShowBossWarning()) {
    co_await engine::WaitSeconds(1.5f);
    co_await engine::WaitSeconds(1.0f);
  } else {
    co_await engine::WaitSeconds(1.0f);
  }
  if (tutorial && stageId == 1001 && m_nCurrentWave == 2) {
    CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 3);
    ShowStory(9);
    co_await engine::WaitSeconds(0.1f);
  }
  if (tutorial && stageId == 1012 && m_nCurrentWave == 2) ShowTutorialStep(905);
  // 14. The fight goes on.
  while (Status() == GameStatus::PAUSE) co_await engine::NextFrame();
  SetStatus(GameStatus::GAME);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Go();
  for (const auto& r : UnitList(m_objListEnemy))
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Go();
  // Awaited, so the battle clock stays stopped until this lesson is over.
  if (tutorial && stageId == 1001 && m_nCurrentWave == 2) co_await Tutorial1001Wave2();
  // 15. The battle clock runs again.
  m_isEnemyDie = false;
  if (m_gameCameraManager) m_gameCameraManager->SetCameraMove(false);
  m_isGamerTimer = true;
  engine::log::Trace("battle", "wave " + std::to_string(m_nCurrentWave) + " of " + std::to_string(waves));
}

// Runs when the last wave's enemy count reaches 0 and leads to the clear post, or to the scripted
// end of the first tutorial battle.
engine::Routine CGameController::GameClear() {
  CGameManager& gm = CGameManager::Instance();
  // 1. The clear is posted once.
  m_isAutoSkill = false;
  if (Status() == GameStatus::GAMEOVER) co_return;
  // Set before the wait for the last enemy, not after it: a GameOver still in its opening second
  // then finds GAMEOVER and gives way, and a second clear stops at the check above.
  SetStatus(GameStatus::GAMEOVER);
  // 2. Until the last enemy is down.
  while (!m_isEnemyDie) co_await engine::NextFrame();
  m_isEnemyDie = false;
  engine::log::Trace("battle", "clear");
  if (InTutorial() && m_currentStageInfo->nId == 1001) {
    CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 4);
    CSDKManager::Instance().SetFunnel(SDKFunnel::FOURTH, 4);
    ShowStory(14);
    co_await WaitGameSeconds(1.0f);
    m_isSkillBlock = true;
    // The first battle has its scripted end and no clear post.
    StartRoutine(RevivalTutorial());
    co_return;
  }
  if (InTutorial() && m_currentStageInfo->nId == 1011) CSDKManager::Instance().SetFunnel(SDKFunnel::SECOND, 11);
  // 3. The victory: the team cheers and the message shows.
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) u->Victory();
  gm.m_isGameTipPopup = false;
  gm.m_nShowLastStage = 0;
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_WIN);
  if (m_gameUIManager) m_gameUIManager->ShowVictoryMessage();
  CSoundManager::Instance().StopBGM();
  co_await engine::WaitSeconds(0.5f);
  // 4. The result music; the stage shown next in the lobby.
  CSoundManager::Instance().PlayBGM("Result_Bgm", true);
  const StageInfo& stage = *m_currentStageInfo;
  // During the tutorial the value stays at the 0 set above, so no stage is marked.
  if (!CUserData::Instance().userInfoData.isTutorial) gm.m_nShowLastStage = stage.nId;
  co_await engine::WaitSeconds(0.1f);
  // 5. Bookkeeping.
  const bool helper = !gm.m_playerInfoData.friendList.empty();
  // A friend request is offered only when a helper took part and its type is 0.
  gm.m_isFriendRequest = helper && CUserData::Instance().userInfoData.helperInfo.nHelperType == 0;
  // The stage table has the last word on an earlier clear; the flag in the stage record serves
  // only when the table has no row for it.
  bool clearedBefore = stage.isClear;
  if (const auto* row = gm.GameData().dicStageData.Find(stage.nId); row && *row) clearedBefore = (*row)->isClear;
  // For the listed types the first-clear id is always 0. The others get the stage id on their
  // first clear and 0 on a repeat.
  switch (stage.nStageType) {
    case StageType::SPECIAL:
    case StageType::DAILY:
    case StageType::LOST:
    case StageType::TRIAL:
    case StageType::EVENT:
    case StageType::MEMORY: gm.m_nFirstClearStageId = 0; break;
    default:
      if (clearedBefore) {
        gm.m_nFirstClearStageId = 0;
        break;
      }
      gm.m_nFirstClearStageId = stage.nId;
      // At most one event goes out, and the order decides which. Stage 1033 sends its own event;
      // another id ending in 1, such as 1021, reports the start of its chapter; failing that, an
      // id with no successor in the table reports the chapter's clear. A stage in the middle sends
      // nothing.
      if (stage.nId == 1033) CSDKManager::Instance().SetEvent(SDKEvent::FIRST_REGION_STAGE_CLEAR);
      else if (stage.nId % 10 == 1)
        CSDKManager::Instance().TJSetCustomEvent(engine::ui::Format("챕터_{0}시작", stage.nChapterId));
      else if (!gm.GameData().dicStageData.Find(stage.nId + 1))
        CSDKManager::Instance().TJSetCustomEvent(engine::ui::Format("챕터_{0}클리어", stage.nChapterId));
      break;
  }
  // Unlike the id above, this flag is set for every stage type, the special ones included.
  gm.m_isFirstClear = !clearedBefore;
  // Back to normal speed before the two game seconds below, so a faster battle speed doesn't
  // shorten them.
  engine::Time::SetTimeScale(1.0f);
  const UserInfo& u = CUserData::Instance().userInfoData;
  // A copy of the player's level and resources taken before the post, so the values from before
  // the reward remain at hand.
  m_prevRankData = UserRankUpInfo{u.nLevel, u.nExp,  u.nCost, u.nMaxStamina,     u.nFriendCount,
                                  u.nCoins, u.nGems, u.nMana, u.nFriendshipPoint};
  co_await WaitGameSeconds(2.0f);
  // 6. The post.
  const std::string command = ClearCommand();
  CWWWConnect::Instance().Connect(command, &gameObject(), "ShowRewardPopup", "");
}

// Ends a lost battle. CheckDie starts it at the death that empties the team; the bool argument has
// no effect.
engine::Routine CGameController::GameOver(bool) {
  // 1. Normal speed for the defeat.
  engine::Time::SetTimeScale(1.0f);
  // This second is the margin in which a clear can still take the battle. The status stays
  // untouched until it has passed, or GameClear would find GAMEOVER and give up.
  co_await engine::WaitSeconds(1.0f);
  // 2. A clear that came within the second wins.
  if (Status() == GameStatus::GAMEOVER) co_return;
  SetStatus(GameStatus::GAMEOVER);
  // 3. Until the whole team is down.
  while (!m_isTeamDie) co_await engine::NextFrame();
  m_isTeamDie = false;
  engine::log::Trace("battle", "game over");
  if (InTutorial() && m_currentStageInfo && m_currentStageInfo->nId == 1001) {
    // The lost first battle follows its own script and never reaches the message or the post. The
    // argument tells whether the tutorial stands at step 301.
    co_await TutorialLoss1001(TutorialProgress() == 301);
    co_return;
  }
  // 4. The defeat message.
  CSoundManager::Instance().PlayUISound(UISound::BATTLE_LOSE);
  if (m_gameUIManager) m_gameUIManager->ShowGameOverMessage();
  co_await WaitGameSeconds(3.0f);
  // 5. The fail post or the game-over panel.
  CGameManager& gm = CGameManager::Instance();
  const bool memory = m_currentStageInfo && m_currentStageInfo->nStageType == StageType::MEMORY;
  // The tutorial and memory stages post the loss without asking. So does automatic play when
  // m_isStageAutoLose is set as well; in every other case the player gets the panel.
  if (CUserData::Instance().userInfoData.isTutorial || memory) PostGameOver();
  else if (gm.m_isStageAuto && gm.m_isStageAutoLose) PostGameOver();
  else ShowGameoverPopup();
}

// ---------------------------------------------------------------------------------------------
// The clear post

std::string CGameController::RewardCode(const std::string& drop) {
  // Turns a drop text into a reward code, or into an empty string when it names no reward. An
  // empty text and one starting with N give nothing.
  if (drop.empty() || drop[0] == 'N') return "";
  const std::vector<std::string> parts = tavrik::CommonExtension::Split(drop, '_');
  // The short form has the id in its second part: X_G12 and X_H12 both lose their letter and give
  // H12, and X_12 gives H12 too. A text without a second part gives nothing.
  if (parts.size() < 4) {
    if (parts.size() < 2 || parts[1].empty()) return "";
    std::string id = parts[1];
    if (id[0] == 'H' || id[0] == 'G') id.erase(0, 1);
    return "H" + id;
  }
  const std::string& third = parts[3];
  // In the long form the fourth part decides. A_1_2_P_3 gives P_3, A_1_2_P gives P_1 with the
  // count defaulting to 1, and A_1_2_428 gives H428.
  if (!third.empty() && (third[0] == 'P' || third[0] == 'J' || third[0] == 'W'))
    return third + "_" + (parts.size() > 4 ? parts[4] : std::string("1"));
  return "H" + third;
}

std::string CGameController::GetHeroInvenId() const {
  // Joins the inventory ids with bars and skips negative ones. The bar goes in front of each id
  // but the first written, so 12, -1 and 30 give 12|30.
  std::string text;
  for (const HeroInfo& h : CGameManager::Instance().m_playerInfoData.heroList) {
    if (h.nId < 0) continue;
    if (!text.empty()) text += "|";
    text += std::to_string(h.nId);
  }
  return text;
}

std::string CGameController::GetHeroLog() const {
  const CGameManager& gm = CGameManager::Instance();
  const auto& team = gm.m_playerInfoData.heroList;
  // The log has six numbers whatever the team's size: the team number, four heroes and the helper,
  // with 0 for an empty place. Team 1 with heroes 101 and 102 and no helper gives 1,101,102,0,0,0.
  std::string text = std::to_string(CUserData::Instance().userInfoData.nCurrentTeam);
  for (std::size_t i = 0; i < 4; ++i) text += "," + std::to_string(i < team.size() ? team[i].nHeroId : 0);
  const auto& helpers = gm.m_playerInfoData.friendList;
  text += "," + std::to_string(helpers.empty() ? 0 : helpers.front().nHeroId);
  return text;
}

std::string CGameController::GetBattleData() const {
  // Each hero adds fourteen values closed by a bar, so the last hero has one too. The player's
  // mana follows after the # sign; an empty team with 500 mana gives just #500.
  std::string text;
  for (const HeroInfo& h : CGameManager::Instance().m_playerInfoData.heroList)
    text += engine::ui::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12},{13}|", h.nHeroId, h.nLevel,
                               h.nFusionCount, h.nType, h.nActiveSkillLevel, h.nLeaderSkillLevel, h.nOption1,
                               h.nOption2, h.nOption3, h.nOption4, h.nSkinCount, h.nSubStat1, h.strSubStat2,
                               h.nSubStat3);
  return text + "#" + std::to_string(CUserData::Instance().userInfoData.nMana);
}

// Gathers the results of the battle into the text of the clear post. It isn't a pure query: every
// call appends the reward codes of the stage's drops again, so call it once for each clear.
std::string CGameController::ClearCommand() {
  CGameManager& gm = CGameManager::Instance();
  for (const std::string& drop : gm.m_currentStageDrops)
    if (std::string code = RewardCode(drop); !code.empty()) m_listGetTessar.push_back(code);
  // The helper's details are sent only if a friend is in the team data. Otherwise both fields stay
  // empty, even if helperInfo holds values.
  const bool helper = !gm.m_playerInfoData.friendList.empty();
  const HelperHeroInfo& h = CUserData::Instance().userInfoData.helperInfo;
  return net::stage::ClearText({.stageId = m_currentStageInfo ? m_currentStageInfo->nId : 0,
                                .star = GetStar(),
                                .soldierKills = m_nSoldierKillCount,
                                .heroKills = m_nHeroKillCount,
                                .leaderSkill = m_nLeaderSkill,
                                .helperUserId = helper ? std::to_string(h.nHelperUserId) : std::string(),
                                .helperType = helper ? std::to_string(h.nHelperType) : std::string(),
                                .heroLog = GetHeroLog(),
                                .blitzCount = m_nBlitzCount,
                                .invenIds = GetHeroInvenId(),
                                .defenseTeam = GetBattleData()});
}
