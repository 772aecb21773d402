// The sky arena's lobby panel (lobby menu SKY_ARENA_INFO): the league, grade with its win and
// loss marks (or the master rank with its share and target), the day's buff and debuff, the
// season and cool-time countdowns, the daily points and the nine-hero line-up in three teams;
// the drawn opponent list with its re-roll, the rewarded video of the cool time and the start
// of a battle (CGameManager::SkyArenaGameStart); a player without a league this season sees the
// gold and silver league choice and last season's result. Commands: net::sky.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/OverlayCountdown.h"
#include "data/game/PlayerInfo.h"
#include "data/rules/PlayerRuleTypes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "heroes/opponents/OpponentLobbies.h"
#include "heroes/opponents/SkyArenaEnemyPlayer.h"
#include "modes/ladder/LadderPanel.h"

namespace net::sky {
// Declared only, since ApplyMain and LeagueChoice take the answers by const reference and a
// reference needs no complete type. Any source file that reads their fields must include the full
// definitions itself.
struct MainAnswer;
struct MatchAnswer;
}  // namespace net::sky
namespace heroes {
class SkyEnemyPlayerDetail;
}

namespace modes {

// Held and returned only as pointers in this header, so the names are enough and a change inside
// one of these classes does not rebuild every file that includes the panel.
class LadderTeamEditor;
class SkyArenaInfoHeroButton;
class SkyArenaEnterRewardPopup;
class SkyArenaRankBonusPopup;
class SkyArenaMasterRankPopup;

// The second base has the same short name. Inside the class the bare name means
// modes::SkyArenaInfoPanel, so the base must be written with heroes:: in front. Code holding only
// a base reference reaches this panel through the virtual methods overridden below, such as
// CoolTime, OnClickAd and OnClickStart.
class SkyArenaInfoPanel : public LadderPanel, public heroes::SkyArenaInfoPanel {
  ENGINE_COMPONENT(SkyArenaInfoPanel, LadderPanel)
 public:
  // Sizes the hero data, the hero buttons and the team icons alike, so one index from 0 to 8 fits
  // all three arrays.
  static constexpr int kSlots = 9;
  static constexpr int kCards = 3;
  // Sizes the win marks and the loss marks together. SetGradeInfo receives the two maximums
  // separately, but there are only three objects of each kind, at indexes 0 to 2.
  static constexpr int kWinMarks = 3;
  // As a static member it may name the private i_ fields, which a free function could not.
  static void Bind(engine::ClassBinder<SkyArenaInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // The master line's target rank and share (single precision, a count of 0 gives 0 %).
  static int MasterTargetRank(int rank, int count);
  // The result is a whole number, so the precision matters: the same sum in double can land on the
  // other side of a rounding edge and show a different percentage.
  static int MasterPercent(int rank, int count);

  void OnActive() override;
  void OnClose() override;

  // --- Main request and answer ---
  void GetServerData(const std::string& answer);
  void SetInfo(const std::string& answer);
  void ErrorArena(const std::string& answer);
  void SetGradeInfo(int grade, int wins, int losses, int maxWins, int maxLosses, int rank, int total);
  // The id is read together with isBuff, so a caller must pass the flag that matches the id. Being
  // static, it needs no panel.
  static std::string GetBuffName(int id, bool isBuff);

  // --- Line-up ---
  void SetTeamInfo();
  void OnSelectHero(int position);
  void OnClickTeamSelect();
  void CloseLineUp();
  bool CheckLeaderHero() const;
  // What the line-up may still spend. With a limit of 100 and heroes costing 85 it gives 15; at
  // 110 it gives -10, as nothing clamps it, so a negative value means the line-up is over the
  // limit. Before either field is filled it gives 0.
  int ArenaRemindCost() const { return m_nArenaCost - m_nCurrentCost; }
  bool teamChanged() const;

  // --- Opponents and start ---
  void OnClickMatch();
  void SetBattleList(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  void OnClickRefresh();
  void ProcessRefresh();
  void RefreshComplete(const std::string& answer);
  // Returns the same field as coolTime() below; this one is virtual, for callers that know only
  // the base.
  int CoolTime() const override { return m_nCoolTime; }
  void OnClickAd() override;
  void OnCompleteAd();
  void OnClickStart(const heroes::SkyArenaEnemyPlayer& enemy) override;
  void SetDefender(const heroes::SkyArenaEnemyPlayer& enemy);
  void ProcessStart();
  void GameStart(const std::string& answer);
  void OnClickInfo();

  // --- League choice ---
  void OnClickSilverArenaButton();
  void OnClickGoldArenaButton();
  // The click handlers above carry no argument, so the league has to be passed here as a number.
  void EnterArena(int type);
  void CheckLevelUp();

  // --- Other buttons ---
  void ShowArenaShop();
  void RefreshPlayerStatPanel();
  void ShowMasterRanking();
  // The reward boards: the chosen league's, and each league's from its card.
  void OnClickRewardHelpButton();
  void OnClickSilverRewardHelpButton();
  void OnClickGoldRewardHelpButton();
  void OnClickChampionRewardHelpButton();

  // Read by tests and screenshots.
  int arenaType() const { return m_nArenaType; }
  int arenaCost() const { return m_nArenaCost; }
  int currentCost() const { return m_nCurrentCost; }
  int coolTime() const { return m_nCoolTime; }
  int refreshTime() const { return m_nRefreshTime; }
  int rankBonus() const { return m_nRankBonus; }
  bool gameStart() const { return m_bGameStart; }
  bool matchMode() const { return m_isMatchMode; }
  bool enterGold() const { return m_isEnterGold; }
  bool enterSilver() const { return m_isEnterSilver; }
  bool basicShown() const;
  bool enterShown() const;
  bool selectShown() const;
  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::ui::Label* masterLeft() const { return i_labelMasterLeft; }
  engine::ui::Label* masterRight() const { return i_labelMasterRight; }
  engine::ui::Label* buffLabel() const { return i_labelBuff; }
  engine::ui::Label* deBuffLabel() const { return i_labelDeBuff; }
  engine::ui::Label* costLabel() const { return i_labelCurrentCost; }
  engine::ui::Label* arenaInfoLabel() const { return i_labelArenaInfo; }
  engine::ui::Sprite* gradeSprite() const { return i_spriteGrade; }
  engine::ui::Sprite* silverButtonSprite() const { return i_spriteSilverButton; }
  engine::ui::Sprite* goldButtonSprite() const { return i_spriteGoldButton; }
  engine::GameObject* masterInfo() const { return i_objMasterInfo; }
  engine::GameObject* refreshButton() const { return i_objRefresh; }
  // No range check here or in the other indexed accessors: an index outside the array is undefined
  // behaviour, and an entry not yet assigned comes back as null.
  engine::GameObject* winMark(int i) const { return i_objWin[i]; }
  engine::GameObject* loseMark(int i) const { return i_objLose[i]; }
  std::string winText(int i) const;
  SkyArenaInfoHeroButton* heroButton(int i) const { return i_heroButtons[i]; }
  engine::ui::Sprite* teamIcon(int i) const { return i_spriteTeamIcons[i]; }
  heroes::SkyEnemyPlayerDetail* card(int i) const { return i_skyEnemyPlayerList[i]; }
  // Empty until a defender is set, so test it before reading. The reference points at the panel's
  // own field: it follows later changes and must not outlive the panel.
  const std::optional<DefenderInfo>& defender() const { return m_defenderInfoData; }
  SkyArenaEnterRewardPopup* resultPopup() const { return i_objResultPopup; }
  SkyArenaRankBonusPopup* rankBonusPopup() const { return i_objRankBounsPopup; }
  SkyArenaMasterRankPopup* rankingPopup() const { return i_scriptMasterRankingPopup; }
  LadderTeamEditor* lineUpEditor() const { return m_editor; }
  int preseasonHelps() const { return m_nPreseasonHelps; }

 protected:
  void Awake() override;
  // Back from the background the league view asks for its answer again, unless a start is
  // under way.
  bool ReloadsOnResume() const override;
  // Coming back takes the same entry point as the main request, so there is no second loading path
  // to keep in step.
  void Reload() override { GetServerData(""); }
  const char* LogArea() const override { return "sky arena"; }

 private:
  void ShowRewardBoard(const char* mode);
  void ApplyMain(const net::sky::MainAnswer& a);
  void LeagueChoice(const net::sky::MainAnswer& a);
  void UpdateArenaEndRemainTime();
  void UpdateTime();
  void ShowSeasonText(int t);

  int m_nArenaType = 0;
  int m_nArenaCost = 0;
  int m_nCurrentCost = 0;
  int m_nCurrentTeamPower = 0;
  int m_nTweenTeamPower = 0;
  int m_nBuff = 0, m_nDeBuff = 0;
  int m_nCoolTime = 0;
  int m_nRemainTime = 0;
  int m_nRankBonus = 0;
  int m_nRefreshTime = 0;
  int m_nPreseasonHelps = 0;
  // A stored flag, distinct from the method teamChanged().
  bool m_isTeamChange = false;
  bool m_bGameStart = false;
  bool m_isMatchMode = false;
  // Two flags instead of one league value, so neither being set, as at the start, can be
  // expressed.
  bool m_isEnterGold = false, m_isEnterSilver = false;
  UserRankUpInfo m_prevRankData;
  // The heroes are held by value, so editing an entry here leaves the object it was copied from
  // untouched.
  std::array<HeroInfo, kSlots> m_heroInfo{};
  // Optional, so that "no defender" differs from a DefenderInfo full of defaults.
  std::optional<DefenderInfo> m_defenderInfoData;
  // A copy of the opponent, which stays valid when the list it came from is replaced.
  heroes::SkyArenaEnemyPlayer m_enemyPlayer;
  // The season, cool-time and refresh countdowns each have a slot of their own, so replacing one
  // leaves the other two alone.
  CountdownSlot m_seasonCountdown;
  CountdownSlot m_coolCountdown;
  CountdownSlot m_refreshCountdown;
  // Null at first, and lineUpEditor() hands it out unchecked, so callers must test it.
  LadderTeamEditor* m_editor = nullptr;

  engine::GameObject* i_objTitleBar = nullptr;  // the title and the back button
  // These raw pointers start as null and the panel's destruction does not delete what they point
  // to.
  engine::GameObject* i_objArenaBasic = nullptr;
  engine::GameObject* i_objArenaEnter = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objSelect = nullptr;
  engine::GameObject* i_objGradeBlock = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::GameObject* i_objMasterInfo = nullptr;
  engine::GameObject* i_objEtcInfo = nullptr;
  engine::ui::Label* i_labelMasterLeft = nullptr;
  engine::ui::Label* i_labelMasterRight = nullptr;
  // The braces set every entry to null; without them the raw pointers in the array could hold
  // garbage.
  std::array<engine::GameObject*, kWinMarks> i_objWin{};
  std::array<engine::GameObject*, kWinMarks> i_objLose{};
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::GameObject* i_objFeverTime = nullptr;
  engine::ui::Label* i_labelRemainTime = nullptr;
  // A separate label from the one above, as with the two buff labels below: setting one leaves its
  // twin showing the old text.
  engine::ui::Label* i_labelRemainTimeForEnterPanel = nullptr;
  engine::ui::Label* i_labelDailyPoint = nullptr;
  engine::ui::Label* i_labelBuff = nullptr;
  engine::ui::Label* i_labelDeBuff = nullptr;
  engine::ui::Label* i_labelBuffForEnterPanel = nullptr;
  engine::ui::Label* i_labelDeBuffForEnterPanel = nullptr;
  engine::ui::Label* i_labelCurrentTeamPower = nullptr;
  engine::ui::Label* i_labelCurrentCost = nullptr;
  engine::ui::Label* i_labelArenaInfo = nullptr;
  engine::ui::Label* i_labelSelectInfo = nullptr;
  engine::GameObject* i_objRefresh = nullptr;
  engine::GameObject* i_objAreanEnterSilver = nullptr;
  engine::GameObject* i_objAreanEnterGold = nullptr;
  engine::ui::Sprite* i_spriteSilverButton = nullptr;
  engine::ui::Sprite* i_spriteGoldButton = nullptr;
  std::array<SkyArenaInfoHeroButton*, kSlots> i_heroButtons{};
  std::array<engine::ui::Sprite*, kSlots> i_spriteTeamIcons{};
  std::array<heroes::SkyEnemyPlayerDetail*, kCards> i_skyEnemyPlayerList{};
  SkyArenaEnterRewardPopup* i_objResultPopup = nullptr;
  SkyArenaRankBonusPopup* i_objRankBounsPopup = nullptr;
  SkyArenaMasterRankPopup* i_scriptMasterRankingPopup = nullptr;
};

}  // namespace modes
