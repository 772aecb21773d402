// The next run of an auto repeat, started from inside the battle scene: the helper candidates,
// the helper and the coin factor, the stage start and its answer (the game manager loads the
// battle again); memory stages start without a helper. Any failure goes back to the lobby.
#include <charconv>

#include "battle/controller/CGameController.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/LeaderSkillRules.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/StageCommands.h"

float CGameController::CoinFactor(const HelperHeroInfo& helper) {
  CGameManager& gm = CGameManager::Instance();
  const UserInfo& account = CUserData::Instance().userInfoData;
  float factor = 1.0f;
  auto coinLeader = [&factor](const HeroInfo& h) {
    if (h.leaderSkillInfo && h.leaderSkillInfo->nSkillType == 11) factor += LeaderSkillPower(h) * 0.01f;
  };
  const std::vector<int> team = CUtils::GetCurrentTeam();
  // The leader bonus needs a leader: an empty first slot or an unknown hero gives none.
  if (!team.empty() && team.front() != 0)
    if (const MyHeroInfo* leader = account.heroList.Find(team.front())) coinLeader(gm.GenerateHeroInfoData(*leader));
  if (helper.nHeroId != 0 && helper.nHelperType != 0) coinLeader(gm.GenerateHeroInfoData(helper));
  for (int id : team) {
    if (id == 0) continue;
    const MyHeroInfo* hero = account.heroList.Find(id);
    if (!hero) continue;
    for (int option : {hero->nOption1, hero->nOption2, hero->nOption3, hero->nOption4})
      CUtils::SetOptionBuff(*hero, option, factor);
  }
  return factor;
}

std::string CGameController::StartCommand(int nStamina, float fCoinFactor) const {
  const StageInfo& s = *m_currentStageInfo;
  return net::stage::StartText({.stageId = s.nId,
                                .stageType = std::string(EnumName(s.nStageType)),
                                .stageMode = static_cast<int>(s.nStageLevel),
                                .stamina = nStamina,
                                .leaderCoin = fCoinFactor});
}

void CGameController::GetHelperList() {
  if (!m_currentStageInfo) return OnClickQuitButton();
  CWWWConnect::Instance().Connect(net::stage::HelperText(m_currentStageInfo->nId), &gameObject(), "ShowSubFriendList",
                                  "ErrorGameStart");
}

void CGameController::ShowSubFriendList(const std::string& data) {
  const auto answer = net::stage::ReadHelpers(data);
  if (!answer || !m_currentStageInfo) {
    engine::log::Warning("battle", answer ? std::string("the helper answer came without a stage")
                                          : "the helper answer is unreadable: " + answer.error());
    ErrorGameStart(data);
    return;
  }
  // Helpers who earned points today are not offered again, nor those the stage bans.
  CGameManager& gm = CGameManager::Instance();
  std::vector<HelperHeroInfo> candidates;
  for (const HelperHeroInfo& helper : answer->helpers) {
    if (const auto it = answer->pointHistory.find(helper.nHelperUserId);
        it != answer->pointHistory.end() && it->second >= 1)
      continue;
    if (CUtils::CheckBanStage(gm.GenerateHeroInfoData(helper), m_currentStageInfo->nChapterId)) continue;
    candidates.push_back(helper);
  }
  // The first candidate left lends its hero (none: no helper) and sets the coin factor.
  const HelperHeroInfo chosen = candidates.empty() ? HelperHeroInfo{} : candidates.front();
  CUserData::Instance().SetUserFriendInfo(chosen);
  const float factor = CoinFactor(chosen);
  // The next run starts with that helper.
  CWWWConnect::Instance().Connect(StartCommand(CUtils::GetStamina(*m_currentStageInfo), factor), &gameObject(),
                                  "SuccessGameStart", "ErrorGameStart");
}

void CGameController::SuccessGameStart(const std::string& str) {
  const auto start = net::stage::ReadStart(str);
  if (!start) {
    engine::log::Warning("battle", "the stage start answer is unreadable: " + start.error());
    ErrorGameStart(str);
    return;
  }
  engine::log::Trace("battle", "next run of stage " + std::to_string(start->nStageId));
  CGameManager::Instance().GameStart(start->nStageId, start->nCoins, start->nExp, &start->drops, start->nLuckPoint);
}

void CGameController::GameStartMemory() {
  if (!m_currentStageInfo) return OnClickQuitButton();
  CUserData::Instance().SetUserFriendInfo(HelperHeroInfo{});
  CWWWConnect::Instance().Connect(StartCommand(m_currentStageInfo->nStamina, 1.0f), &gameObject(),
                                  "SuccessGameStartMemory", "ErrorGameStart");
}

void CGameController::SuccessGameStartMemory(const std::string& str) {
  const auto start = net::stage::ReadStart(str);
  if (!start) {
    engine::log::Warning("battle", "the memory stage start answer is unreadable: " + start.error());
    ErrorGameStart(str);
    return;
  }
  const std::vector<HeroInfo> team = CGameManager::Instance().m_playerInfoData.heroList;
  CGameManager::Instance().MemoryGameStart(start->nStageId, start->nCoins, start->nExp, team, &start->drops,
                                           start->nLuckPoint);
}

void CGameController::ErrorGameStart(const std::string& str) {
  const std::string reason = CWWWConnect::ReasonOf(str);
  ToastUI& toast = ToastUI::Instance();
  if (!reason.empty()) {
    // The event-closed toast is replaced at once by the refresh toast, as the game does.
    if (reason == "SERVERERROR_SPECIALSTAGENO") toast.Show(engine::ui::Localization::Get("STAGE_EVENT_CLOSE"));
    const bool raid = m_currentStageInfo && m_currentStageInfo->nStageType == StageType::RAID;
    toast.Show(engine::ui::Localization::Get(raid ? reason : std::string("STAGE_REFRESH")));
  } else {
    toast.Show(engine::ui::Localization::Get("SERVERERROR_UNKNOWN"));
  }
  engine::log::Trace("battle",
                     "the next run failed: " + (reason.empty() ? std::string("SERVERERROR_UNKNOWN") : reason));
  engine::Time::SetTimeScale(1.0f);
  OnClickQuitButton();
}
