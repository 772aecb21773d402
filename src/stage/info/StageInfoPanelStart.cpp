// The start side of the stage information panel: the start and auto buttons with their checks
// in order, the quiz, the stage start command with its leader-coin factor, its answers, the
// auto-repeat start and the guild-raid start with its entry price.
#include <algorithm>
#include <charconv>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/rules/LeaderSkillRules.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Device.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"
#include "net/CWWWConnect.h"
#include "net/commands/RaidMazeCommands.h"
#include "net/commands/StageCommands.h"
#include "net/commands/TeamCommands.h"
#include "net/services/CSDKManager.h"
#include "stage/info/StageInfoPanel.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kStageInfoPanelStartArea = "stage";
constexpr int kCoinLeaderSkill = 11;

void StageInfoPanelStartToast(const std::string& text) { ToastUI::Instance().Show(text); }
UserInfo& StageInfoPanelStartAccount() { return CUserData::Instance().userInfoData; }

// The coin leader skill's bonus of one record: its power at its level, as a fraction. The power
// is the battle's rule (a level past the table's end reads the last power), so the panel's start
// and the battle's next run send the same factor.
float CoinBonus(const HeroInfo& h) {
  if (!h.leaderSkillInfo || h.leaderSkillInfo->nSkillType != kCoinLeaderSkill) return 0.0f;
  return LeaderSkillPower(h) * 0.01f;
}

// True when a team names one owned hero twice, or two heroes of one base hero: the rule every
// team save keeps. The panel drops such heroes when it opens, but the lists are the player
// model's own and an answer may rewrite them while the panel is shown.
bool HoldsAHeroTwice(const std::vector<int>& team) {
  std::vector<int> ids, bases;
  for (int id : team) {
    if (id == 0) continue;
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
    ids.push_back(id);
    const int base = CUtils::GetOwnedBaseHeroId(id);
    if (base == 0) continue;
    if (std::find(bases.begin(), bases.end(), base) != bases.end()) return true;
    bases.push_back(base);
  }
  return false;
}

}  // namespace

bool StageInfoPanel::CheckTeamForStart() {
  const int t = m_nCurrentTeam - 1;
  if (!m_isPossible[t] || !m_isPossibleHelper) {
    StageInfoPanelStartToast(Localization::Get("ERROR_TEAM_IMPOSSIBLE_HERO"));
    return false;
  }
  if (m_nCurrentCost[t] > StageInfoPanelStartAccount().nCost) {
    StageInfoPanelStartToast(Localization::Get("ERROR_TEAM_COST"));
    return false;
  }
  // Every kind needs a leader: a team without one could neither be saved nor fought.
  if (TeamList(t).empty() || TeamList(t)[0] == 0) {
    StageInfoPanelStartToast(Localization::Get("ERROR_TEAM_LEADER_EMPTY"));
    return false;
  }
  if (HoldsAHeroTwice(TeamList(t))) {
    StageInfoPanelStartToast(Localization::Get("ALERT_TEAM_HERO_DUPLICATE"));
    return false;
  }
  return true;
}

void StageInfoPanel::OnClickStart() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CheckTeamForStart()) return;
  if (m_stageInfo.nStageType == StageType::TRIAL) {
    // The trial hero is the stage's first drop; a stage without one cannot be started.
    const int trialBase = m_stageInfo.dropInfoList.empty() || m_stageInfo.dropInfoList[0].size() < 2
                              ? 0
                              : CUtils::GetBaseHeroId(CUtils::ParseInt(m_stageInfo.dropInfoList[0].substr(1)));
    const int leaderBase = m_heroInfos[m_nCurrentTeam - 1][0].nBaseHeroId;
    if (trialBase == 0 || leaderBase != trialBase) {
      StageInfoPanelStartToast(Format(Localization::Get("ERROR_TEAM_TRIAL_LEADER"),
                                      Localization::Get(Format("TRIAL_HERO_{0}", m_stageInfo.nChapterId))));
      return;
    }
  }
  if (!CUtils::CheckStamina(m_nStageStamina) || !CUtils::CheckInventory(0)) return;
  if (CUtils::CheckUserLevel(1, false) && !m_helperHeroInfo) {
    PopupUI::Instance().Show("", Localization::Get("CONFIRM_NO_HELPER_START"), 2, &gameObject(), "CheckQuiz");
    return;
  }
  CheckQuiz();
}

void StageInfoPanel::CheckQuiz() {
  if (CUtils::IsQuizActive(10, false)) {
    Screens().ShowQuizPopup(&gameObject(), "OnFinishQuiz", 1);
    return;
  }
  OnFinishQuiz();
}

void StageInfoPanel::OnFinishQuiz() {
  if (IsRaid()) SelectRaidPrice();
  else GameStart(false);
}

float StageInfoPanel::LeaderCoinFactor() const {
  const int t = m_nCurrentTeam - 1;
  float f = 1.0f;
  f += CoinBonus(m_heroInfos[t][0]);
  if (m_helperHeroInfo && m_heroInfos[t][kHelperSlot].nId != 0 && m_helperHeroInfo->nHelperType != 0)
    f += CoinBonus(m_heroInfos[t][kHelperSlot]);
  const std::vector<int>* team = m_dicTeam[t];
  if (team)
    for (int id : *team) {
      if (id == 0) continue;
      const MyHeroInfo* h = StageInfoPanelStartAccount().heroList.Find(id);
      if (!h) continue;
      for (int option : {h->nOption1, h->nOption2, h->nOption3, h->nOption4}) CUtils::SetOptionBuff(*h, option, f);
    }
  return f;
}

std::string StageInfoPanel::StartCommand() {
  int current = 0;
  if (m_isTeamChange && !IsLost()) {
    current = m_nCurrentTeam;
    m_isTeamChange = false;
  }
  std::string teams;
  if (IsLost()) {
    teams = ChangedTeamsText();
    for (int i = 0; i < 4; ++i) CUserData::Instance().SetLostTeamList(i, m_specialTeam[i]);
  } else {
    teams = ChangedTeamsText();
  }
  // Kept until the answer: a refused start sends these teams with a team save.
  m_strPendingTeams = IsLost() || (current == 0 && teams.empty()) ? std::string() : teams;
  return net::stage::StartText({.stageId = m_stageInfo.nId,
                                .stageType = std::string(EnumName(m_stageInfo.nStageType)),
                                .stageMode = static_cast<int>(m_stageInfo.nStageLevel),
                                .stamina = m_nStageStamina,
                                .currentTeam = current,
                                .leaderCoin = LeaderCoinFactor(),
                                .teams = teams});
}

void StageInfoPanel::GameStart(bool isForce) {
  if (!isForce && !CUtils::CheckInventory(0)) return;
  CUserData::Instance().SetUserFriendInfo(m_helperHeroInfo ? *m_helperHeroInfo : HelperHeroInfo{});
  CWWWConnect::Instance().Connect(StartCommand(), &gameObject(), "SuccessGameStart", "ErrorGameStart");
}

void StageInfoPanel::SuccessGameStart(const std::string& answer) {
  m_strPendingTeams.clear();
  const auto start = net::stage::ReadStart(answer);
  if (!start) {
    // An answer without its stage values is a refused start: the start's error road runs.
    log::Warning(kStageInfoPanelStartArea, "the stage start answer is unreadable: " + start.error());
    ErrorGameStart(answer);
    return;
  }
  log::Trace(kStageInfoPanelStartArea, "stage start of " + std::to_string(start->nStageId) + " accepted");
  CGameManager::Instance().GameStart(start->nStageId, start->nCoins, start->nExp, &start->drops, start->nLuckPoint);
}

void StageInfoPanel::ErrorGameStart(const std::string& answer) {
  m_helperHeroInfo.reset();
  // The refused start carried edited teams: they are saved on their own so no edit is lost.
  if (!m_strPendingTeams.empty()) {
    const int current = IsLost() ? 0 : StageInfoPanelStartAccount().nCurrentTeam;
    SendTeamSave(net::team::StageSaveText(current, m_strPendingTeams));
    m_strPendingTeams.clear();
  }
  CLobbyUIManager* m = uiManager();
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (!reason.empty()) {
    if (reason == "SERVERERROR_SPECIALSTAGENO") {
      StageInfoPanelStartToast(Localization::Get("STAGE_EVENT_CLOSE"));
      CSoundManager::Instance().PlayUISound(UISound::CLOSE);
      if (m) m->ShowPanel(LobbyMenu::MAIN);
    }
    if (IsRaid()) {
      StageInfoPanelStartToast(Localization::Get(reason));
      if (m) m->ClosePanel();
    } else {
      StageInfoPanelStartToast(Localization::Get("STAGE_REFRESH"));
      if (m && m->m_selectStageInfo) SetStageInfo(*m->m_selectStageInfo);
    }
  } else {
    StageInfoPanelStartToast(Localization::Get("SERVERERROR_UNKNOWN"));
  }
  if (m) m->RefreshPlayerStatPanel();
}

void StageInfoPanel::OnClickAuto() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CUtils::CheckUserLevel(10, true)) return;
  if (!m_stageInfo.isClear) {
    StageInfoPanelStartToast(Localization::Get("ERROR_AUTO_STAGE_CLEAR"));
    return;
  }
  if (!CUtils::CheckStamina(m_nStageStamina) || !CUtils::CheckInventory(0)) return;
  if (!CheckTeamForStart()) return;
  PopupUI::Instance().StageAutoPopup(&gameObject(), "OnClickAutoStart", "");
}

void StageInfoPanel::OnClickAutoStart() {
  // One offered helper is not taken; of two or more the first the stage allows is.
  if (!m_helperHeroInfo && m_helperInfoList.size() >= 2)
    for (const HelperHeroInfo& h : m_helperInfoList) {
      const HeroInfo record = CGameManager::Instance().GenerateHeroInfoData(h);
      if (!CUtils::CheckBanStage(record, m_stageInfo.nChapterId)) {
        m_helperHeroInfo = h;
        break;
      }
    }
  Device::SetScreenNeverSleeps(true);
  CSDKManager::Instance().SetTJSenarioAutoDungeon(m_stageInfo.nId);
  GameStart(true);
}

void StageInfoPanel::SelectRaidPrice() {
  if (!CUtils::CheckInventory(0)) return;
  Screens().ShowRaidPriceSelectPopup(m_raidStep.nMaxStamina - m_raidStep.nStamina, m_raidStep.nMaxStamina,
                                     &gameObject());
}

void StageInfoPanel::CheckGemUse() {
  PopupUI::Instance().Show("", Format(Localization::Get("RAID_ENTER_CHECK_GEM"), CUtils::GetPriceBuyCode("RAID_ENTER")),
                           2, &gameObject(), "RaidGameStart", "", Value(2));
}

std::string StageInfoPanel::RaidStartCommand(int priceType) const {
  return net::raidmaze::RaidStartText(m_raidStep.nStepId,
                                      m_helperHeroInfo ? std::optional<std::int64_t>(m_helperHeroInfo->nHelperUserId)
                                                       : std::nullopt,
                                      priceType);
}

void StageInfoPanel::RaidGameStart(int priceType) {
  CUserData::Instance().SetUserFriendInfo(m_helperHeroInfo ? *m_helperHeroInfo : HelperHeroInfo{});
  m_raidStep.bPotionUsed = priceType == 3;
  CWWWConnect::Instance().Connect(RaidStartCommand(priceType), &gameObject(), "SuccessRaidGameStart", "ErrorGameStart");
}

void StageInfoPanel::SuccessRaidGameStart(const std::string& answer) {
  const auto start = net::raidmaze::ReadRaidStart(answer);
  if (!start) {
    log::Warning(kStageInfoPanelStartArea, "the raid start answer is unreadable: " + start.error());
    ToastUI::Instance().Show(Localization::Get("SERVERERROR_UNKNOWN"));
    return;
  }
  if (start->combo) m_raidStep.nCombo = *start->combo;
  if (start->hp) m_raidStep.strHP = *start->hp;
  CGameManager::Instance().RaidGameStart(m_raidStep);
}
