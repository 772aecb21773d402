// The end of a won stage: the star value of the clear post, the memory-stage quests, the clear
// answer (records the clear and opens the reward tokens), the quest progress once the player
// leaves the tokens, and the victory panel, which opens exactly once.
#include <algorithm>

#include "battle/controller/CGameController.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "net/CWWWConnect.h"
#include "net/commands/QuestCommands.h"
#include "net/commands/StageCommands.h"
#include "net/services/CNativeManager.h"
#include "net/services/CSDKManager.h"

namespace {

// Grades a clear by deaths: none gives 3, one gives 2, two or more give 1, so a clear is never
// worth 0. The posted value and the locally stored stars both come from here, which keeps them in
// step.
int StarsByDeaths(int nKillCount) { return nKillCount == 0 ? 3 : (nKillCount == 1 ? 2 : 1); }

// True means the check advanced a quest, which is what the tally in CheckQuest counts. The target
// stays 0 except for GET_HERO, which passes the number from the reward code.
bool Check(QuestType type, int nData, int nStageId, int nTarget = 0) {
  return CUtils::CheckQuest(static_cast<int>(type), nData, nStageId, nTarget);
}

// The number after a reward code's letter; 0 when it is none.
int CodeNumber(const std::string& code) { return CUtils::ParseInt(std::string_view(code).substr(1)); }

}  // namespace

// The value has two meanings. A memory stage returns a bit mask of its finished quests, other
// stages return 1 to 3 stars, so the two must not be compared. The call also has a side effect: it
// settles the memory quests first, because the mask is read from their status.
int CGameController::GetStar() {
  if (m_currentStageInfo && m_currentStageInfo->nStageType == StageType::MEMORY) {
    CheckMemoryQuest();
    int mask = 0;
    const auto& quests = m_currentStageInfo->stageQuests;
    // Quest i sets bit i, so quests 0 and 2 done give 1 + 4 = 5. Quests past the third add
    // nothing, and an empty slot leaves its bit clear.
    for (std::size_t i = 0; i < quests.size() && i < 3; ++i)
      if (quests[i] && quests[i]->nStatus != 0) mask |= 1 << i;
    return mask;
  }
  return StarsByDeaths(m_nKillCount);
}

void CGameController::CheckMemoryQuest() {
  if (!m_currentStageInfo) return;
  // This list holds only the player's own heroes. The helper is kept in friendList, so it does not
  // count towards the member limit.
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  const CAIBaseScript* first = m_objMyHeros.empty() ? nullptr : m_objMyHeros.front().Get();
  for (auto& slot : m_currentStageInfo->stageQuests) {
    // A quest with a status other than 0 is left alone, so calling this again cannot undo or
    // repeat an earlier success.
    if (!slot || slot->nStatus != 0) continue;
    StageQuest& q = *slot;
    bool achieved = false;
    switch (q.nQuestType) {
      // The limit itself still passes: with a limit of 3, a team of 3 succeeds and a team of 4
      // fails.
      case StageQuestType::LIMITED_MEMBER_COUNT: achieved = static_cast<int>(team.size()) <= q.nQuestData; break;
      case StageQuestType::FIXED_LEADER:
        achieved = first && first->m_heroData && first->m_heroData->nBaseHeroId == q.nQuestData;
        break;
      case StageQuestType::LIMITED_SKILL_COUNT: achieved = m_nSkillCount <= q.nQuestData; break;
      case StageQuestType::SINGLE_ATTRIBUTE:
        // Starts as achieved when there is a first unit, then one differing unit is enough to fail
        // it. The loop runs over the units in battle, where a helper stands too, so a helper of
        // another property also breaks it.
        achieved = first != nullptr;
        for (const auto& r : m_objMyHeros)
          if (const CAIBaseScript* u = r.Get(); u && first && u->m_heroStat.nProperty != first->m_heroStat.nProperty)
            achieved = false;
        break;
    }
    // Quests that were not met keep status 0 and can be tried again. GetStar counts every status
    // other than 0, so it picks up this 2 at once.
    if (achieved) q.nStatus = 2;
  }
}

void CGameController::ShowRewardPopup(const std::string& str) {
  // The answer is parsed before anything is changed: an unreadable one leaves the bosses, the
  // stage record and the entry counts as they were.
  const auto answer = net::stage::ReadClear(str);
  if (!answer) {
    engine::log::Warning("battle", "the clear answer is unreadable: " + answer.error());
    return;
  }
  m_nBonus = answer->nSBonus;
  m_nBBonus = answer->nBBonus;
  for (const int id : answer->bosses) CUserData::Instance().AddBoss(id);
  // The popup opens even without tokens.
  const std::vector<std::string>& drops = answer->drops;
  if (m_gameUIManager) m_gameUIManager->OpenRewardPopup(drops);
  CGameManager& gm = CGameManager::Instance();
  if (!m_currentStageInfo) return;
  const StageInfo& stage = *m_currentStageInfo;
  // Both tests are needed: the first covers a stage id missing from the table, the second a row
  // whose pointer is empty.
  if (const auto* row = gm.GameData().dicStageData.Find(stage.nId); row && *row) {
    (*row)->isClear = true;
    // Keeps the best result: a stage stored with 3 stars and now cleared with one death (2 stars)
    // stays at 3. Memory stages are left out because their value is a mask, where a larger number
    // is not a better one.
    if (stage.nStageType != StageType::MEMORY) (*row)->nStar = std::max((*row)->nStar, StarsByDeaths(m_nKillCount));
  }
  CSDKManager::Instance().SetTJSenarioStage(stage, StageScenario::CLEAR);
  if (answer->rankingPoint) CNativeManager::Instance().SubmitScore(*answer->rankingPoint);
  CUtils::SetDungeonHistory(true);
  UserInfo& u = CUserData::Instance().userInfoData;
  // One entry is used up per clear, held between 0 and the maximum: 3 left becomes 2, and 0 stays
  // 0 instead of going negative.
  if (stage.nStageType == StageType::LOST)
    CUserData::Instance().SetLostStaminaInfo(u.nLostMaxCnt, std::clamp(u.nLostEnterCnt - 1, 0, u.nLostMaxCnt));
  else if (stage.nStageType == StageType::TRIAL)
    CUserData::Instance().SetTrialStaminaInfo(u.nTrialMaxCnt, std::clamp(u.nTrialEnterCnt - 1, 0, u.nTrialMaxCnt));
}

// Joins the progress of the whole quest list as id_count pairs. Ids A and B with counts 2 and 5
// give "A_2,B_5", and an empty list gives an empty string. The lost-stage path posts the same
// text.
std::string CGameController::QuestDataText() {
  std::string text;
  for (const UserQuest& q : CUserData::Instance().userInfoData.questList) {
    if (!text.empty()) text += ",";
    text += (q.questInfo ? q.questInfo->strId : std::string()) + "_" + std::to_string(q.nData);
  }
  return text;
}

// Runs every check that fits this clear and tallies those that advanced. Only zero or not zero
// matters at the end: zero opens the victory panel directly, anything else posts the progress
// first.
void CGameController::CheckQuest() {
  if (!m_currentStageInfo) {
    ShowClearPopup();
    return;
  }
  const StageInfo& stage = *m_currentStageInfo;
  const UserInfo& account = CUserData::Instance().userInfoData;
  const CGameManager& gm = CGameManager::Instance();
  const int id = stage.nId;
  // Starting at 1 during the tutorial forces the post even when no quest advanced.
  int c = account.isTutorial ? 1 : 0;
  auto step = [&c](bool advanced) { c += advanced ? 1 : 0; };
  if (stage.nStageType != StageType::MEMORY) {
    // 1. The clear itself.
    step(Check(QuestType::STAGE_CLEAR, 1, id));
    if (stage.nStageLevel == StageLevel::HARD) step(Check(QuestType::HARD_STAGE_CLEAR, 1, id));
    if (stage.nStageLevel == StageLevel::HELL) step(Check(QuestType::HELL_STAGE_CLEAR, 1, id));
    if (m_isAutoSkillQuest) step(Check(QuestType::AUTO_STAGE_CLEAR, 1, id));
    if (m_nKillCount == 0) step(Check(QuestType::NO_DIE_STAGE_CLEAR, 1, id));
    if (m_nBossKillCount > 0) step(Check(QuestType::BOSS_CLEAR, 1, id));
    // 2. The team's make-up (the helper not counted).
    const auto& team = gm.m_playerInfoData.heroList;
    auto all = [&team](Properties p) {
      // The empty test matters because std::all_of is true for an empty range, which would credit
      // a team without heroes with all three properties.
      return !team.empty() &&
             std::all_of(team.begin(), team.end(), [p](const HeroInfo& h) { return h.nProperty == p; });
    };
    auto anyProperty = [&team](Properties p) {
      return std::any_of(team.begin(), team.end(), [p](const HeroInfo& h) { return h.nProperty == p; });
    };
    auto anyKind = [&team](UnitType t) {
      return std::any_of(team.begin(), team.end(), [t](const HeroInfo& h) { return h.nUnitType == t; });
    };
    // The "all" and "any" checks overlap on purpose of their conditions: a team purely of F passes
    // both the F checks, while a mixed F and W team passes only the two "any" ones.
    if (all(Properties::F)) step(Check(QuestType::PRO_F_ALL_PARTY_CLEAR, 1, id));
    if (all(Properties::W)) step(Check(QuestType::PRO_W_ALL_PARTY_CLEAR, 1, id));
    if (all(Properties::T)) step(Check(QuestType::PRO_T_ALL_PARTY_CLEAR, 1, id));
    if (anyProperty(Properties::F)) step(Check(QuestType::PRO_F_PARTY_CLEAR, 1, id));
    if (anyProperty(Properties::W)) step(Check(QuestType::PRO_W_PARTY_CLEAR, 1, id));
    if (anyProperty(Properties::T)) step(Check(QuestType::PRO_T_PARTY_CLEAR, 1, id));
    // Each kind is checked once however many heroes share it: two of A and one of C lead to two
    // checks, not three.
    const std::pair<UnitType, QuestType> kinds[] = {
        {UnitType::A, QuestType::UNIT_A_PARTY_CLEAR}, {UnitType::B, QuestType::UNIT_B_PARTY_CLEAR},
        {UnitType::C, QuestType::UNIT_C_PARTY_CLEAR}, {UnitType::D, QuestType::UNIT_D_PARTY_CLEAR},
        {UnitType::E, QuestType::UNIT_E_PARTY_CLEAR}, {UnitType::P, QuestType::UNIT_P_PARTY_CLEAR}};
    for (const auto& [kind, quest] : kinds)
      if (anyKind(kind)) step(Check(quest, 1, id));
    // 3. The leader.
    if (const CAIBaseScript* leader = m_objMyHeros.empty() ? nullptr : m_objMyHeros.front().Get()) {
      switch (leader->m_heroStat.nUnitType) {
        case UnitType::A: step(Check(QuestType::UNIT_A_LEADER_PARTY, 1, id)); break;
        case UnitType::B: step(Check(QuestType::UNIT_B_LEADER_PARTY, 1, id)); break;
        case UnitType::C: step(Check(QuestType::UNIT_C_LEADER_PARTY, 1, id)); break;
        case UnitType::D: step(Check(QuestType::UNIT_D_LEADER_PARTY, 1, id)); break;
        case UnitType::E: step(Check(QuestType::UNIT_E_LEADER_PARTY, 1, id)); break;
        case UnitType::P: step(Check(QuestType::UNIT_P_LEADER_PARTY, 1, id)); break;
        default: break;
      }
      switch (leader->m_heroStat.nProperty) {
        case Properties::F: step(Check(QuestType::PRO_F_LEADER_PARTY, 1, id)); break;
        case Properties::T: step(Check(QuestType::PRO_T_LEADER_PARTY, 1, id)); break;
        case Properties::W: step(Check(QuestType::PRO_W_LEADER_PARTY, 1, id)); break;
        default: break;
      }
    }
    // 4. The helper: the last unit of the team.
    if (!gm.m_playerInfoData.friendList.empty()) {
      step(Check(QuestType::USE_HELPER, 1, id));
      // The helper is found by position, so it must stay last in m_objMyHeros; a retry puts it
      // back behind the team for the same reason.
      if (const CAIBaseScript* helper = m_objMyHeros.empty() ? nullptr : m_objMyHeros.back().Get()) {
        switch (helper->m_heroStat.nUnitType) {
          case UnitType::A: step(Check(QuestType::USE_UNIT_A_HELPER, 1, id)); break;
          case UnitType::B: step(Check(QuestType::USE_UNIT_B_HELPER, 1, id)); break;
          case UnitType::C: step(Check(QuestType::USE_UNIT_C_HELPER, 1, id)); break;
          case UnitType::D: step(Check(QuestType::USE_UNIT_D_HELPER, 1, id)); break;
          case UnitType::E: step(Check(QuestType::USE_UNIT_E_HELPER, 1, id)); break;
          case UnitType::P: step(Check(QuestType::USE_UNIT_P_HELPER, 1, id)); break;
          default: break;
        }
        switch (helper->m_heroStat.nProperty) {
          case Properties::F: step(Check(QuestType::USE_PRO_F_HELPER, 1, id)); break;
          case Properties::T: step(Check(QuestType::USE_PRO_T_HELPER, 1, id)); break;
          case Properties::W: step(Check(QuestType::USE_PRO_W_HELPER, 1, id)); break;
          default: break;
        }
      }
    } else {
      step(Check(QuestType::WITHOUT_HELPER, 1, id));
    }
  }
  // Every stage type.
  const bool special = stage.nStageType == StageType::SPECIAL;
  // Both ends of the chapter range count. Such a stage also passes the next condition, so it can
  // advance two quests.
  if (special && stage.nChapterId >= 5201 && stage.nChapterId <= 6000)
    step(Check(QuestType::SPECIAL_SPECIAL_CLEAR, 1, 0));
  if (special || stage.nStageType == StageType::DAILY || stage.nStageType == StageType::EVENT)
    step(Check(QuestType::SPECIAL_CLEAR, 1, id));
  if (m_nSkillCount > 0) step(Check(QuestType::USE_SKILL, m_nSkillCount, id));
  if (m_nBlitzCount > 0) {
    step(Check(QuestType::BLITZ_COUNT, m_nBlitzCount, id));
    step(Check(QuestType::BLITZ_COUNT_CON, m_nBlitzCount, id));
  }
  // Summed in 64 bits from the stage's coins and the collected codes that start with C: 100 coins
  // with C50 and C25 make 175. The size test in the loop also protects CodeNumber, whose substr
  // would throw on an empty code.
  std::int64_t coins = gm.m_nCurrentStageCoins;
  for (const std::string& code : m_listGetTessar)
    if (code.size() > 1 && code[0] == 'C') coins += CodeNumber(code);
  // Capped before the cast, since the check takes an int and a larger total would not fit.
  if (coins > 0) step(Check(QuestType::GET_COIN, static_cast<int>(std::min<std::int64_t>(coins, INT32_MAX)), id));
  // Each hero code is a check of its own with its number as the target, so the same hero collected
  // twice is checked twice.
  for (const std::string& code : m_listGetTessar)
    if (code.size() > 1 && code[0] == 'H') step(Check(QuestType::GET_HERO, 1, id, CodeNumber(code)));
  step(Check(QuestType::USER_LEVEL_UP, account.nLevel, id));
  engine::log::Trace("battle", c == 0 ? "quests: nothing to post" : "quests: posting the progress");
  PostQuestsThenClearPanel(c);
}

void CGameController::PostQuestsThenClearPanel(int c) {
  if (c == 0) {
    ShowClearPopup();
    return;
  }
  // A refused save tells its reason and the victory panel opens all the same: the clear is
  // already paid, only the quests' progress was not kept.
  CWWWConnect::Instance().ConnectToastingRefusal(net::quest::SaveText("", QuestDataText()), &gameObject(),
                                                 "ShowClearPopup", "ShowClearPopup");
}

void CGameController::ShowClearPopup() {
  // The quest answer and a direct call are the two ways in; the panel opens once.
  if (m_isClearPopupShown) return;
  // Set before the panel opens, so a second call arriving while it opens already returns.
  m_isClearPopupShown = true;
  engine::log::Trace("battle", "victory panel");
  if (m_gameUIManager) m_gameUIManager->OpenVictoryPopup();
}
