// The guild raid's log popup, for the running season or the one just finished: the guild's
// block (name, ribbon, points, rank) over three tabs: every raid battle of the guild's members
// with the lent hero used, newest first; the member ranking of one level chosen on the level
// strip; and the member ranking of the whole week. Refused requests change nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/game/RaidUserRankInfo.h"
#include "engine/objects/Component.h"

class RankRaidUserButton;

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class RaidLevelButton;
class RaidLog;

// One battle row: the lent hero's record ("0" none), the text and the battle's time.
struct RaidLogRow {
  std::string heroText;
  std::string desc;
  std::int64_t date = 0;
};

class RaidLogPopup : public engine::Component {
  ENGINE_COMPONENT(RaidLogPopup, engine::Component)
 public:
  enum class LogType { BATTLE_LOG = 0, LEVEL_LOG = 1, WEEK_LOG = 2 };
  static constexpr int kLogCells = 6;
  static constexpr int kRankCells = 5;
  static constexpr int kStripCells = 5;
  static void Bind(engine::ClassBinder<RaidLogPopup>& b);
  static RaidLogPopup* Make(engine::GameObject& parent);

  // Where the level strip scrolls: 9 for up to three levels, else the chosen level in view.
  static int StripOffset(int levels, int chosen);

  void GetServerData(int level, bool isPrevSeason);
  void ChangeServerData(int level);
  void OnClickLevelSelect(int level);
  void OnClickBattleLog();
  void OnClickRankLog();
  void OnClickWeekRankLog();
  void OnClickClose();
  void SetLogInfo(const std::string& answer);
  void SetInfo(const std::string& answer);
  void SetContInfo(const std::string& answer);

  int CurLevel() const { return m_nCurLevel; }
  LogType logType() const { return m_logType; }
  int stripOffset() const { return m_nStripOffset; }
  const std::vector<RaidLogRow>& battleRows() const { return m_listBattleLog; }
  const std::vector<RaidUserRankInfo>& rankRows() const { return m_listContLog; }
  bool emptyShown() const;
  bool tabShown(LogType t) const;
  engine::ui::Label* guildPoint() const { return i_labelPoint; }
  RaidLog* logCell(int i) const { return m_logCells[static_cast<std::size_t>(i)]; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void ReadGuildAndLog(const std::string& answer, bool withRanking, bool withLog);
  void Draw();

  int m_nOpenLevel = 0;
  int m_nCurLevel = 0;
  bool m_bIsPrevSeason = false;
  LogType m_logType = LogType::BATTLE_LOG;
  int m_nStripOffset = 0;
  std::vector<RaidLogRow> m_listBattleLog;
  std::vector<RaidUserRankInfo> m_listContLog;
  engine::GameObject* i_objGuild = nullptr;
  engine::ui::Label* i_labelGuild = nullptr;
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::ui::Label* i_labelRank = nullptr;
  engine::GameObject* i_objTabs[3] = {};
  engine::GameObject* i_objEmpty = nullptr;
  engine::GameObject* i_objStrip = nullptr;
  std::vector<RaidLevelButton*> m_levelButtons;
  std::vector<RaidLog*> m_logCells;
  std::vector<RankRaidUserButton*> m_rankCells[2];
};

}  // namespace guild
