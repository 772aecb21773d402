// The lobby panel of menu RANKING: one of four server rankings at a time (the world ranking,
// the guild-war and guild-raid guild rankings, the defence-war ranking by grade or in total)
// with the player's own entry above the list, the past season (RankOld), the world reward view
// (RankReward), the list choice, the own team views and the season countdown of the guild
// lists. Opened as a menu, by the defence-war panel ("ShowAwarRank") and the guild-war panel
// ("ShowGuildRank"); every list is asked of the ranking list command (net::ranking).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/player/AccountRecords.h"
#include "engine/objects/Ref.h"
#include "gameui/ranking/RankHeroBlock.h"
#include "lobby/LobbyPanel.h"
#include "modes/ranking/AwarRankInfo.h"
#include "modes/ranking/RankGuildButton.h"
#include "net/commands/RankingCommands.h"

class HelpButton;
class UIReuseableGrid;
namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class RankOld;
class RankReward;

class RankListPanel : public LobbyPanel {
  ENGINE_COMPONENT(RankListPanel, LobbyPanel)
 public:
  enum class RankType { RANK_WORLD = 0, RANK_GUILD = 1, RANK_AWAR = 2, RANK_RAID = 3 };
  static const char* TypeName(RankType type);
  static void Bind(engine::ClassBinder<RankListPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // The defence-war rows of a list answer, sorted by their sort key as text.
  static std::vector<AwarRankInfo> AwarRows(const net::ranking::ListAnswer& answer);

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override;
  void ShowGuildRank();
  void ShowAwarRank();
  void OnClickUserTab();
  void OnClickGuildTab();
  void OnClickAwarTab();
  void OnClickAwarGrade();
  void OnClickAwarTotal();
  void OnClickRankPopup();
  void OnChangeRankValue(const std::string& key, bool force);
  void OnClickReward();
  void OnClickOldRanking();
  void ShowMyTeamInfo();
  void ShowMyAWarTeamInfo();
  void OnClickBack();

  // Answer handlers.
  void ShowUserRankList(const std::string& answer);
  void ShowGuildRankList(const std::string& answer);
  void ShowAwarRankList(const std::string& answer);
  void ShowRaidRankList(const std::string& answer);
  void ShowErrorCode(const std::string& answer);
  void ShowOldRankList(const std::string& answer);

  // Read by tests, the routes and the past-season view.
  RankType currentType() const { return m_nCurrentType; }
  std::int64_t guildId() const { return m_nGuildId; }
  int seasonRemainTime() const { return m_nSeasonRemainTime; }
  int myAwarGrade() const { return m_nMyAwarGrade; }
  int myAwarPoint() const { return m_nMyAwarPoint; }
  const std::vector<UserRankInfo>& userRows() const { return m_userRows; }
  const std::vector<RankGuildButton::Row>& guildRows() const { return m_guildRows; }
  const std::vector<AwarRankInfo>& awarRows() const { return m_awarRows; }
  UIReuseableGrid* userGrid() const { return i_userGrid; }
  UIReuseableGrid* guildGrid() const { return i_guildGrid; }
  UIReuseableGrid* awarGrid() const { return i_awarGrid; }
  engine::GameObject* worldView() const { return i_objWorldView.Get(); }
  engine::GameObject* guildView() const { return i_objGuildView.Get(); }
  engine::GameObject* awarView() const { return i_objAwarView.Get(); }
  engine::GameObject* myGuildView() const { return i_objMyGuild.Get(); }
  engine::GameObject* noGuildView() const { return i_objNoGuild.Get(); }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* seasonLabel() const { return i_labelSeason; }
  engine::ui::Label* myRankLabel() const { return i_labelMyRank; }
  engine::ui::Label* myPercentLabel() const { return i_labelMyPercent; }
  engine::ui::Label* myScoreLabel() const { return i_labelMyScore; }
  engine::ui::Label* myNameLabel() const { return i_labelMyName; }
  engine::ui::Label* myStatLabel() const { return i_labelMyStat; }
  engine::ui::Label* awarGradeLabel() const { return i_labelAwarGrade; }
  engine::ui::Sprite* myBadge() const { return i_spriteMyBadge; }
  engine::ui::Label* myChangeLabel() const { return i_labelMyChange; }
  engine::ui::Label* myDiffLabel() const { return i_labelMyDiff; }
  engine::ui::Button* myTeamButton() const { return i_buttonMyTeam; }
  engine::ui::Sprite* tabSprite(RankType type) const;
  const std::string& helpType() const { return m_strHelpType; }
  HelpButton* helpButton() const { return i_helpButton; }
  RankOld* oldView() const { return m_rankOld; }
  RankReward* rewardView() const { return m_rankReward; }
  // Requests sent since the panel was made, for tests of what a tap sends.
  int requestCount() const { return m_nRequests; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnEntranceFinished() override;

 private:
  void Request(RankType type, bool all = false);
  void SetTitle();
  void SetTabs(RankType shown);
  void ShowViews(RankType shown);
  void SetPercent(std::int64_t score, int rank, int count, int threshold);
  void SetMyRank(int rank);
  void ShowOwnHero(RankHeroBlock& block);
  void CountQuest();
  void ShowGuildLikeList(const std::string& answer, bool raid);
  void StartSeasonCountdown();
  engine::Routine UpdateSeasonRemainTime();
  engine::Routine CO_CloseLater();

  RankType m_nCurrentType = RankType::RANK_WORLD;
  RankType m_nRequested = RankType::RANK_WORLD;  // the list of the request in flight
  std::int64_t m_nGuildId = 0;
  int m_nSeasonRemainTime = 0;
  int m_nMyAwarPoint = 0;
  int m_nMyAwarGrade = 0;
  int m_nRequests = 0;
  std::string m_strHelpType = "RANK_WORLD";
  HelpButton* i_helpButton = nullptr;  // the help of the shown list
  std::vector<UserRankInfo> m_userRows;
  std::vector<RankGuildButton::Row> m_guildRows;
  std::vector<AwarRankInfo> m_awarRows;
  engine::RoutineHandle m_seasonRoutine;
  engine::Ref<engine::GameObject> i_objWorldView, i_objGuildView, i_objAwarView, i_objMyUser, i_objMyGuild,
      i_objNoGuild, i_objAwarGradeTab, i_objAwarTotalTab;
  UIReuseableGrid* i_userGrid = nullptr;
  UIReuseableGrid* i_guildGrid = nullptr;
  UIReuseableGrid* i_awarGrid = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelSeason = nullptr;
  engine::ui::Label* i_labelMyName = nullptr;
  engine::ui::Label* i_labelMyLevel = nullptr;
  engine::ui::Label* i_labelMyScore = nullptr;
  engine::ui::Label* i_labelMyPercent = nullptr;
  engine::ui::Label* i_labelMyRank = nullptr;
  engine::ui::Label* i_labelMyStat = nullptr;
  engine::ui::Sprite* i_spriteMyBadge = nullptr;
  engine::ui::Sprite* i_spriteMyRibbon = nullptr;
  engine::ui::Label* i_labelMyChange = nullptr;
  engine::ui::Label* i_labelMyDiff = nullptr;
  engine::ui::Sprite* i_spriteMyArrow = nullptr;
  engine::ui::Button* i_buttonMyTeam = nullptr;  // the own team's view, hidden on the guild lists
  engine::ui::Sprite* i_spriteAwarGrade = nullptr;
  engine::ui::Label* i_labelAwarGrade = nullptr;
  engine::ui::Sprite* i_tabUser = nullptr;
  engine::ui::Sprite* i_tabGuild = nullptr;
  engine::ui::Sprite* i_tabAwar = nullptr;
  RankHeroBlock m_myHero;
  RankOld* m_rankOld = nullptr;
  RankReward* m_rankReward = nullptr;
};

}  // namespace modes
