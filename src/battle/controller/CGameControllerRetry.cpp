// A lost stage and the ways out of a battle: the failure post and the quests that count even
// on a loss, the paid and the video retry that bring the whole team back into the running
// battle, auto repeat (the next run, buying stamina when allowed), and the way to the lobby.
#include <algorithm>

#include "battle/controller/CGameController.h"
#include "battle/controller/CStageFloorScript.h"
#include "battle/controller/ControllerCommon.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/QuestCommands.h"
#include "net/commands/ShopCommands.h"
#include "net/commands/StageCommands.h"
#include "net/services/CSDKManager.h"
#include "net/services/CVideoAdsManager.h"

using engine::Vec3;

namespace {
using controller_common::IsAlive;

// Together with IsRanged this sorts units into rows. D is in neither and is handled by Slot as the
// back row, so a new unit type has to be placed in one of these or it falls through to slot 0.
bool IsMelee(UnitType t) { return t == UnitType::A || t == UnitType::B || t == UnitType::P; }
bool IsRanged(UnitType t) { return t == UnitType::C || t == UnitType::E; }

// The formation counters of a retry: the front and middle counts, and the running indexes of
// the three classes.
struct Formation {
  // The two counts are the offsets at which the middle and back rows begin; the indexes below walk
  // within a row.
  int melee = 0, ranged = 0;
  int meleeIndex = 0, rangedIndex = 0, supportIndex = 0;
  // Every unit has to be counted before the first call of Slot. A count still growing would shift
  // the offsets and give two units the same slot.
  void Count(UnitType t) {
    if (IsMelee(t)) ++melee;
    else if (IsRanged(t)) ++ranged;
  }
  void ClearIndexes() { meleeIndex = rangedIndex = supportIndex = 0; }
  void Clear() { *this = Formation{}; }
  // Hands out the next free slot of the unit's row and moves that row's index on, so each call
  // takes a place. With 2 melee and 1 ranged counted, melee get 0 and 1, ranged gets 2, and the
  // first D gets 3.
  int Slot(UnitType t, bool isEnemy) {
    if (IsMelee(t)) return meleeIndex++;
    if (IsRanged(t)) return melee + rangedIndex++;
    if (t == UnitType::D) return melee + ranged + supportIndex++;
    // These fixed slots use no index, so several such units share the same one.
    return isEnemy && t == UnitType::G ? 6 : 0;
  }
};

// Null stands for both a missing key and an empty row. The table keeps ownership of the row, so
// callers must not delete it.
const ItemPriceInfo* Price(const std::string& key) {
  const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(key);
  return row && *row ? row->get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The failure

void CGameController::ShowGameoverPopup() {
  engine::log::Trace("battle", "game-over panel");
  if (m_gameUIManager) m_gameUIManager->OpenGameoverPopup();
}

// Reached when the player leaves through the pause button as well. The next step,
// CheckGameOverQuest, is called by name once the post is answered, so renaming that method means
// changing the string too.
void CGameController::PostGameOver() {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& u = CUserData::Instance().userInfoData;
  if (!u.isTutorial) gm.m_isGameTipPopup = true;
  // A hero id of 0 means no helper was taken; both helper fields are then sent empty rather than
  // as "0".
  const bool helper = u.helperInfo.nHeroId != 0;
  const std::string text = net::stage::FailText(
      {.stageId = m_currentStageInfo ? m_currentStageInfo->nId : 0,
       .skillCount = m_nSkillCount,
       .helperUserId = helper ? std::to_string(u.helperInfo.nHelperUserId) : std::string(),
       .helperType = helper ? std::to_string(u.helperInfo.nHelperType) : std::string(),
       .heroLog = GetHeroLog(),
       .blitzCount = m_nBlitzCount});
  CWWWConnect::Instance().Connect(text, &gameObject(), "CheckGameOverQuest", "");
}

// Only the leader's property and the special-stage quest can advance on a loss. When neither does,
// the post is skipped and the exit follows directly.
void CGameController::CheckGameOverQuest() {
  const int id = m_currentStageInfo ? m_currentStageInfo->nId : 0;
  bool advanced = false;
  if (const CAIBaseScript* leader = m_objMyHeros.empty() ? nullptr : m_objMyHeros.front().Get()) {
    QuestType q = QuestType::NONE;
    switch (leader->m_heroStat.nProperty) {
      case Properties::F: q = QuestType::PRO_F_LEADER_PARTY; break;
      case Properties::T: q = QuestType::PRO_T_LEADER_PARTY; break;
      case Properties::W: q = QuestType::PRO_W_LEADER_PARTY; break;
      default: break;
    }
    if (q != QuestType::NONE) advanced = CUtils::CheckQuest(static_cast<int>(q), 1, id, 0) || advanced;
  }
  const StageType type = m_currentStageInfo ? m_currentStageInfo->nStageType : StageType::NORMAL;
  // In the next line the check stands before the ||, so it still runs when the leader quest has
  // already advanced; the other way round it would be skipped.
  if (type == StageType::SPECIAL || type == StageType::DAILY || type == StageType::EVENT)
    advanced = CUtils::CheckQuest(static_cast<int>(QuestType::SPECIAL_CLEAR), 1, id, 0) || advanced;
  if (!advanced) {
    OnClickQuitForce();
    return;
  }
  // Both outcomes lead to the exit, so a refused save cannot keep the player in the lost battle.
  CWWWConnect::Instance().Connect(net::quest::SaveText("", QuestDataText()), &gameObject(), "OnClickQuitForce",
                                  "OnClickQuitForce");
}

void CGameController::OnClickQuitForce() {
  if (m_currentStageInfo) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::FAIL);
  CUtils::SetDungeonHistory(false);
  const CGameManager& gm = CGameManager::Instance();
  // Repeating after a loss needs both flags. Leaving through the pause button clears m_isStageAuto
  // before the failure is posted, so that way ends in the lobby.
  if (gm.m_isStageAuto && gm.m_isStageAutoLose) AutoReplay();
  else OnClickQuitButton();
}

// ---------------------------------------------------------------------------------------------
// Retries

std::string CGameController::RetryPriceKey() const {
  // Names the price of the next retry, hence the + 1: with no retry yet it is RETRY_1, after four
  // it is RETRY_5, and it stays there from then on.
  return engine::ui::Format("RETRY_{0}", std::clamp(m_nRetryCount + 1, 1, 5));
}

bool CGameController::CheckRetry() {
  const ItemPriceInfo* price = Price(RetryPriceKey());
  if (!price) {
    engine::log::Warning("battle", "no price " + RetryPriceKey() + "; the retry cannot be paid");
    return false;
  }
  return CUtils::CheckBeforeBuy(price->strPrice, true);
}

void CGameController::PostRetry() {
  // The count rises only in RetryProcess, after the answer, so this finds the same price row that
  // CheckRetry tested.
  const ItemPriceInfo* price = Price(RetryPriceKey());
  const std::string code = price ? price->strServerCode : std::string();
  // A refused retry opens the panel again, as the video retry does, so the player can still
  // give up or pay another way.
  CWWWConnect::Instance().Connect(net::stage::RetryText(m_currentStageInfo ? m_currentStageInfo->nId : 0, code),
                                  &gameObject(), "RetryGem", "ShowGameoverPopup");
}

void CGameController::RetryGem() {
  CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM,
                                             engine::ui::Format("STAGE_RETRY_{0}", std::clamp(m_nRetryCount, 1, 5)));
  if (m_currentStageInfo) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::RETRY_GEM);
  StartRoutine(RetryProcess());
}

// Without a ready video the panel is opened again, so the player still has a choice to make.
// Otherwise PostAdRetry asks for the revival once the ad reports back.
void CGameController::ShowRetryAd() {
  CVideoAdsManager& ads = CVideoAdsManager::Instance();
  if (!ads.IsAdsReady()) {
    engine::log::Info("battle", "no video is ready; the game-over panel stays");
    ShowGameoverPopup();
    return;
  }
  ads.ShowAd(&gameObject(), "PostAdRetry");
}

void CGameController::PostAdRetry() {
  CWWWConnect::Instance().Connect(net::stage::PromotionRewardText(net::stage::kRetryVideoPromotion), &gameObject(),
                                  "RetryAd", "ShowGameoverPopup");
}

// Ends in the same RetryProcess as the paid way. That raises the shared retry count, so a retry by
// video also moves the next paid one to a higher price step.
void CGameController::RetryAd() {
  if (m_currentStageInfo) CSDKManager::Instance().SetTJSenarioStage(*m_currentStageInfo, StageScenario::RETRY_AD);
  StartRoutine(RetryProcess());
}

engine::Routine CGameController::RetryProcess() {
  CGameManager& gm = CGameManager::Instance();
  // 1. The battle runs again.
  engine::Time::SetTimeScale(m_fTimeScale);
  // The status has to be GAME again before the waits below: the mana timer and the counter attack
  // countdown stand still in any other status.
  gm.m_gameStatus = GameStatus::GAME;
  m_nTeamDieCount = 0;
  m_nRetryCount += 1;
  engine::log::Trace("battle", "retry " + std::to_string(m_nRetryCount));
  Formation f;
  m_listDieHeroes.clear();
  m_listDefenderDieHeroes.clear();
  // Remembers whether enemies were left when the retry began. The count is read afresh at the end,
  // because it can change during the waits.
  const bool enemies = m_nEnemyCount != 0;
  if (enemies) {
    for (const auto& r : UnitList(m_objListEnemy))
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) {
        // This pass only counts; the places are handed out after the wait, when the row sizes are
        // known.
        f.Count(u->m_heroStat.nUnitType);
        u->StopAllBuff();
      }
    co_await WaitGameSeconds(0.2f);
    // 2. The enemies left walk back to their places, their skills from the start.
    for (const auto& r : UnitList(m_objListEnemy))
      if (CAIBaseScript* u = r.Get(); IsAlive(u)) {
        int slot = f.Slot(u->m_heroStat.nUnitType, true);
        const int heroId = u->m_heroData ? u->m_heroData->nHeroId : 0;
        // These heroes always stand at slot 6. Slot has already run for them, so their row index
        // has moved on and the units behind them do not close the gap.
        if (heroId == 12009 || heroId == 12014 || heroId == 12015) slot = 6;
        u->GoToPosition(CalSpawnPosition(slot, false));
        u->InitCoolTime();
      }
    co_await WaitGameSeconds(0.5f);
  } else {
    co_await WaitGameSeconds(0.5f);
  }
  // 3. The team comes back whole.
  f.Clear();
  const PlayerInfo& player = gm.m_playerInfoData;
  for (const HeroInfo& h : player.heroList) f.Count(h.nUnitType);
  // The helper is counted with the team before any slot is given, so the rows have room for it.
  for (const HeroInfo& h : player.friendList) f.Count(h.nUnitType);
  // Brings back one hero at list index i. The unit is read from the list only after
  // GetRevivalSpawn has been given that entry, and it is active before it receives its data. The
  // hero button is refreshed even when no unit came back.
  auto rebuild = [this, &f](const HeroInfo& record, std::size_t i) {
    const int slot = f.Slot(record.nUnitType, false);
    // Grows the list with empty entries when the index lies past its end, as for a helper at index
    // 3 in a list of 3.
    if (i >= m_objMyHeros.size()) m_objMyHeros.resize(i + 1);
    GetRevivalSpawn(record, m_objMyHeros[i]);
    if (CAIBaseScript* u = m_objMyHeros[i].Get()) {
      if (!u->gameObject().activeSelf()) u->gameObject().SetActive(true);
      u->SetData(record, static_cast<int>(i), true, false, CalInOutPosition(true, slot, true));
      u->Ready(true, false);
    }
    if (m_gameUIManager) m_gameUIManager->SetHeroButton(static_cast<int>(i));
  };
  // A copy, so the loop does not depend on the player's list staying unchanged while units are
  // rebuilt.
  const std::vector<HeroInfo> team = player.heroList;
  for (std::size_t i = 0; i < team.size(); ++i) rebuild(team[i], i);
  // The helper goes to the index right after the team, which keeps it the last unit, as the helper
  // quests expect.
  if (!player.friendList.empty()) rebuild(player.friendList.front(), team.size());
  // The first round of slots has used up the indexes, so the formation is counted anew. This time
  // it comes from the units alive on the field, not from the records.
  f.Clear();
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u)) f.Count(u->m_heroStat.nUnitType);
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); IsAlive(u))
      u->GoToPosition(CalSpawnPosition(f.Slot(u->m_heroStat.nUnitType, false), true));
  // Gives the units time to walk to their places; none is told to fight before this ends.
  co_await WaitGameSeconds(3.5f);
  // 4. The fight goes on.
  for (const auto& r : m_objMyHeros)
    if (CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) u->Go();
  if (m_nEnemyCount != 0) {
    for (const auto& r : UnitList(m_objListEnemy))
      if (CAIBaseScript* u = r.Get(); u && u->gameObject().activeSelf()) u->Go();
  } else if (gm.m_gameStatus != GameStatus::NEXT_WAVE) {
    // Only when no enemy is left. The status was set to GAME at the start of the retry, so
    // NEXT_WAVE here means the change of wave has begun during the waits and must not be started
    // twice.
    StartRoutine("NextWave");
  }
}

// ---------------------------------------------------------------------------------------------
// Auto repeat

void CGameController::AutoReplay() {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& u = CUserData::Instance().userInfoData;
  // Raised before the test, so the maximum itself still runs: with a maximum of 3, a count of 3
  // plays on and 4 goes to the lobby.
  gm.m_nStageAutoCount += 1;
  if (u.nResetVersion == 1 || u.nResetVersion == 2 || gm.m_nStageAutoCount > gm.m_nStageAutoMax) {
    OnClickQuitButton();
    return;
  }
  const int cost = m_currentStageInfo ? CUtils::GetStamina(*m_currentStageInfo) : 0;
  engine::log::Trace("battle", "auto repeat run " + std::to_string(gm.m_nStageAutoCount) + " of " +
                                   std::to_string(gm.m_nStageAutoMax));
  // Exactly the cost is enough: 10 stamina pays for a stage costing 10. Without stage data the
  // cost is 0.
  if (u.nCurrentStamina >= cost) {
    ProcessAutoReplay();
    return;
  }
  const ItemPriceInfo* stamina = Price("STAMINA");
  // Buying needs the player's permission flag, a price row and a passed purchase check; if one is
  // lacking, the repeat ends in the lobby.
  if (gm.m_isStageAuto && gm.m_isStageAutoStamina && stamina && CUtils::CheckBeforeBuy(stamina->strPrice, false))
    GetStamina();
  else OnClickQuitButton();
}

void CGameController::ProcessAutoReplay() {
  // A memory stage starts directly, while the others fetch the helper list first.
  if (m_currentStageInfo && m_currentStageInfo->nStageType == StageType::MEMORY) GameStartMemory();
  else GetHelperList();
}

void CGameController::GetStamina() {
  CWWWConnect::Instance().Connect(net::shop::ItemShopBuyText("itemShopStamina"), &gameObject(), "SuccessBuyItem",
                                  "ErrorGameStart");
}

void CGameController::SuccessBuyItem() {
  const ItemPriceInfo* stamina = Price("STAMINA");
  // Drops the first character of the price and shows the rest, so "X30" becomes "30". The empty
  // test comes first because substr(1) throws on an empty string.
  const std::string amount = stamina && !stamina->strPrice.empty() ? stamina->strPrice.substr(1) : std::string();
  const std::string text = engine::ui::Format(engine::ui::Localization::Get("STAGE_AUTO_STAMINA_ALERT"), amount,
                                              CUserData::Instance().userInfoData.nMaxStamina);
  engine::log::Trace("battle", "toast: " + text);
  ToastUI::Instance().Show(text, 2.0f);
  StartRoutine(DelayedAutoReplay());
}

engine::Routine CGameController::DelayedAutoReplay() {
  // Matches the two seconds of the toast, so the message can be read before the next run begins.
  co_await engine::WaitSeconds(2.0f);
  ProcessAutoReplay();
}

// ---------------------------------------------------------------------------------------------
// Leaving

void CGameController::OnClickQuitButton() {
  // Several paths end here, and the flag lets only the first one load the lobby.
  if (m_isExiting) return;
  m_isExiting = true;
  CGameManager& gm = CGameManager::Instance();
  gm.m_isStageAuto = false;
  CSoundManager::Instance().InitSkillSound();
  gm.m_gameStatus = GameStatus::LOBBY;
  gm.m_nNextMenu = m_nextMenu;
  // A target stage overrides the planned menu and opens the stage info instead, except after a
  // memory stage, which keeps m_nextMenu.
  if (gm.m_nTargetStage != 0 && !(m_currentStageInfo && m_currentStageInfo->nStageType == StageType::MEMORY))
    gm.m_nNextMenu = LobbyMenu::STAGE_INFO;
  // The time scale is global, so a battle speed left in place would carry over into the lobby.
  engine::Time::SetTimeScale(1.0f);
  gm.LoadScene("LobbyScene", true);
}
