// The lobby panel STAGE_INFO: the last screen before a story-family or raid battle. It shows
// the chosen stage, the five story teams as five pages of five slots (slot 4 the helper), the
// owned-hero list for placing heroes, the helper list, and the start and auto-repeat buttons.
// Every team edit changes the player model at once; changed teams go to the server with the
// start or, when the panel is left with edits the start did not carry, with a team save.
// StageInfoPanelHelpers.cpp holds the helper column, StageInfoPanelStart.cpp the starts.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "data/game/RaidStep.h"
#include "data/player/TeamSaveLedger.h"
#include "data/tables/StageInfo.h"
#include "lobby/LobbyPanel.h"
#include "lobby/neighbours/HeroCellOwner.h"

class StageInfoHeroButton;
class TeamCostAlert;
class UIReuseableGrid;

namespace engine::ui {
class Label;
class Sprite;
class Button;
class TweenAlpha;
}  // namespace engine::ui

// What the start calls of screens this library does not build: the hero card and the hero
// quiz. The recording stand-in answers in tests and until the real screens are connected.
struct IStageInfoScreens {
  virtual ~IStageInfoScreens() = default;
  // The hero card on a team hero (stage mode with this receiver) or on the helper (none).
  virtual void ShowStageMode(const HeroInfo& hero, engine::GameObject* receiver) = 0;
  virtual void ShowMode(const HeroInfo& hero) = 0;
  // The hero card of an offered helper (its battle record beside the offer, whose lender's level
  // and name the card shows); its select button sends "OnClickHelperSelect" to the receiver (the
  // helper's row). A card without that page shows the plain card.
  virtual void ShowHelperInfo(const HelperHeroInfo& helper, const HeroInfo& hero, engine::GameObject* receiver) {
    (void)helper;
    (void)receiver;
    ShowMode(hero);
  }
  // The hero quiz; continues with the method on the receiver.
  virtual void ShowQuizPopup(engine::GameObject* receiver, const std::string& method, int type) = 0;
  // The raid entry price popup: entries left, maximum.
  virtual void ShowRaidPriceSelectPopup(int left, int max, engine::GameObject* receiver) = 0;
};

struct RecordingStageInfoScreens : IStageInfoScreens {
  void ShowStageMode(const HeroInfo& hero, engine::GameObject*) override {
    calls.push_back("HeroDetailUI.ShowStageMode " + std::to_string(hero.nId));
  }
  void ShowMode(const HeroInfo& hero) override { calls.push_back("HeroDetailUI.ShowMode " + std::to_string(hero.nId)); }
  void ShowHelperInfo(const HelperHeroInfo& helper, const HeroInfo& hero, engine::GameObject*) override {
    calls.push_back("HeroDetailUI.ShowHelperInfo " + std::to_string(hero.nHeroId) + " Lv." +
                    std::to_string(helper.nHelperLevel) + " " + helper.nHelperUserName);
  }
  void ShowQuizPopup(engine::GameObject*, const std::string& method, int type) override {
    calls.push_back("QuizPopupUI.ShowQuizPopup " + method + " " + std::to_string(type));
  }
  void ShowRaidPriceSelectPopup(int left, int max, engine::GameObject*) override {
    calls.push_back("ShowRaidPriceSelectPopup " + std::to_string(left) + "/" + std::to_string(max));
  }
  std::vector<std::string> calls;
};

class StageInfoPanel : public LobbyPanel, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(StageInfoPanel, LobbyPanel)
 public:
  enum class SelectMode { SET_POSITION = 0, CHANGE_POSITION = 1, SELECT_INVEN = 2, NONE = 3 };
  enum class HelperTypes { NORMAL = 0, RAID = 1 };
  static constexpr int kTeams = 5;
  static constexpr int kSlots = 5;                   // per page; slot 4 is the helper
  static constexpr int kHeroCommonFilterGroups = 7;  // the owned-hero list's filter groups
  static constexpr int kOwnSlots = 4;                // slots 0..3 hold the player's heroes
  static constexpr int kHelperSlot = 4;

  // The 15 sort keys of the owned-hero list, and the helper list's keys by list kind.
  static const std::vector<std::string>& HeroSortKeys();
  static std::vector<std::string> HelperSortKeys(HelperTypes type);

  static void Bind(engine::ClassBinder<StageInfoPanel>& b);
  // Makes the panel under the lobby's panel parent, inactive, named by its panel path.
  static engine::GameObject* Make(engine::GameObject& parent);

  // --- Lobby contract ---
  void OnActive() override;
  void OnClose() override;
  void OnBackKey() override;
  bool CloseInnerPopup() override;
  void OnEntranceFinished() override;

  // The `--open` routes: open and take the first offered helper once the list is in; the
  // second also presses start then.
  void OpenWithFirstHelper();
  void OpenAndStart();
  // The same with an auto repeat of two battles (no popup).
  void OpenAndAuto();
  // Open, then press the TEAM button once the helper list is in.
  void OpenAndShowTeam();

  // --- Opening by kind ---
  void GetTrialInfo(const std::string& answer);
  void GetLostTeamInfo(const std::string& answer);
  void SetLostTeamInfo(const std::string& answer);
  void ErrorLostTeam(const std::string& answer);
  void SetStageInfo(const StageInfo& stage);
  // The title of a stage: "{0} - {1}", the bracket form, or the raid step's.
  static std::string StageTitle(const StageInfo& stage, const RaidStep* step);

  // --- Teams ---
  void SetTeamInfo();
  void SetTeamPage(int page);
  void SetCurrentTeamInfo();
  void OnClickLeftButton();
  void OnClickRightButton();
  void SetHideButton();
  void SetActiveButton();
  void OnSelectHero(int p);
  void JoinTeam(const HeroInfo& hero);
  void ReleaseTeam(const HeroInfo& hero);
  void ChangeHeroMode(const HeroInfo& hero);
  void JoinSelectPosition(const HeroInfo& hero);
  void SwapSelectPosition(const HeroInfo& hero);
  void RefreshTeamHero();
  void ShowInven(bool reset);
  void OnClickCancel();
  void OnClickBack();
  // The TEAM button: the team screen opens (the panel's edits are saved as it closes).
  void ShowTeamInfo();
  // Stores the power shown; a change after the first shown power replays the power flash.
  void CheckTweenAction(int power);
  // The owned-hero list's sort-and-filter popup (the 15 keys, filter group HERO_COMMON); its
  // answer goes to OnChangeSortValue.
  void OnClickSortPopup();
  void OnChangeSortValue(const std::string& key, int order);
  // Whether slot p of the current team accepts the hero of the placing mode.
  bool AcceptsPlacing(int p) const;
  // The team save's text; empty when a team to send has no leader.
  std::string SaveCommand() const;
  bool SaveGameSever();
  // The team save's answers: a refusal says why and gives the account the server's teams back.
  void SuccessSaveTeam(const std::string& answer);
  void ErrorSaveTeam(const std::string& answer);
  // The changed teams as "k,ids|k,ids" (the lost team as "id,ids").
  std::string ChangedTeamsText() const;

  // --- Helpers (StageInfoPanelHelpers.cpp) ---
  void RequestHelperList();
  void ShowSubFriendList(const std::string& answer);
  void ShowRaidFriendList(const std::string& answer);
  void ShowHelperList();
  void OnClickHelper(const HelperHeroInfo* helper);
  void OnClickHelperTutorial();
  // The helper list's sort popup (no filters; the keys of the list's kind).
  void OnClickHelperSortPopup();
  void OnChangeHelperSortValue(const std::string& key);
  void ShowHelperHero();
  // The story list's points of one helper by its kind and the lender's history (none: absent).
  static int HelperPoints(int helperType, std::optional<int> history);

  // --- Starts (StageInfoPanelStart.cpp) ---
  void OnClickStart();
  void CheckQuiz();
  void OnFinishQuiz();
  void GameStart(bool isForce);
  // The start command's text (changes the flags a start clears).
  std::string StartCommand();
  // The leader-coin factor of the current team (and chosen helper in slot 4).
  float LeaderCoinFactor() const;
  void SuccessGameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  void OnClickAuto();
  void OnClickAutoStart();
  void SelectRaidPrice();
  void CheckGemUse();
  void RaidGameStart(int priceType);
  std::string RaidStartCommand(int priceType) const;
  void SuccessRaidGameStart(const std::string& answer);

  // --- HeroCellOwner ---
  std::vector<int> CurrentTeam() const override;
  const HeroInfo* SelectedHero() const override { return m_hasSelectedHero ? &m_selectedHero : nullptr; }
  bool IsSelectMode() const override { return m_isSelectMode; }
  int CurrentCost() const override { return m_nCurrentCost[m_nCurrentTeam - 1]; }
  int CurrentLeaderId() const override { return GetCurrentLeaderId(); }
  int GetHelperDuplicateCheck() const override;

  // --- Readers (tests, cells) ---
  std::vector<int>& TeamList(int index);  // 0..4
  int GetCurrentLeaderId() const;
  int currentTeam() const { return m_nCurrentTeam; }
  bool isTeamChange() const { return m_isTeamChange; }
  bool isChange(int k) const { return m_isChange[k]; }
  bool isPossible(int k) const { return m_isPossible[k]; }
  bool isPossibleHelper() const { return m_isPossibleHelper; }
  SelectMode selectMode() const { return m_selectMode; }
  int stageStamina() const { return m_nStageStamina; }
  const StageInfo& stageInfo() const { return m_stageInfo; }
  const HelperHeroInfo* helper() const { return m_helperHeroInfo ? &*m_helperHeroInfo : nullptr; }
  const std::vector<HelperHeroInfo>& helperList() const { return m_helperInfoList; }
  HelperTypes helperType() const { return helperType_; }
  const HeroInfo& heroInfo(int k, int s) const { return m_heroInfos[k][s]; }
  StageInfoHeroButton* slot(int k, int s) const { return i_heroButtons[k * kSlots + s]; }
  const std::vector<HeroInfo>& invenRows() const { return m_invenRows; }
  bool isInvenShown() const;
  static IStageInfoScreens& Screens();
  static void SetScreens(std::shared_ptr<IStageInfoScreens> screens);
  static RecordingStageInfoScreens& ScreensStandIn();

  std::array<StageInfoHeroButton*, kTeams * kSlots> i_heroButtons{};
  std::array<engine::GameObject*, kTeams> i_objTeam{};
  std::array<engine::ui::Sprite*, kTeams> i_spriteTeamIcons{};
  engine::GameObject* i_objLeftArrow = nullptr;
  engine::GameObject* i_objRightArrow = nullptr;
  engine::ui::Label* i_labelStageName = nullptr;
  engine::ui::Label* i_labelStamina = nullptr;
  engine::ui::Sprite* i_spriteChapterProperty = nullptr;
  engine::ui::Label* i_labelLeaderSkillTitle = nullptr;
  engine::ui::Label* i_labelFriendSkillTitle = nullptr;
  engine::ui::Label* i_labelCurrentTeamPower = nullptr;
  engine::ui::Label* i_labelCurrentCost = nullptr;
  TeamCostAlert* i_AlertCost = nullptr;
  engine::ui::TweenAlpha* i_tweenPowerActive = nullptr;
  engine::GameObject* i_objInven = nullptr;
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  engine::GameObject* i_objHelperList = nullptr;
  UIReuseableGrid* i_objHelperGrid = nullptr;  // one HelperButton row per offered helper
  engine::GameObject* i_objHelperLock = nullptr;
  engine::GameObject* i_objHelperBuff = nullptr;
  engine::GameObject* i_objHelperEmpty = nullptr;
  engine::ui::Label* i_labelHelperSortValue = nullptr;
  engine::GameObject* i_objStartButton = nullptr;
  engine::GameObject* i_objNormalButton = nullptr;
  engine::GameObject* i_objLostButton = nullptr;
  engine::ui::Label* i_labelLostStartButton = nullptr;
  engine::ui::Sprite* i_buttonAuto = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <auto Fn>
  void ByCell(engine::GameObject* cell);
  void TeamSelectableMode(bool on);
  void DrawPowerAndCost();
  // The TEAM route: the button is pressed once the lobby's running switch has landed.
  void PressTeamAfterSwitch();
  void SelectHeroMode(int p, const HeroInfo* hero);
  int GetCurrentPosition(int id) const;
  bool CheckLeaderHero() const;
  bool IsLost() const { return m_stageInfo.nStageType == StageType::LOST; }
  bool IsRaid() const { return m_stageInfo.nStageType == StageType::RAID; }
  void MarkCurrentChanged();
  // Start checks shared by the start and auto buttons: banned, cost, lost leader.
  bool CheckTeamForStart();
  // Sends "RefreshStatus" to every helper row (the chosen helper or the order changed).
  void RefreshHelperRows();
  engine::GameObject* MakeLayout();

  StageInfo m_stageInfo;
  bool m_hasStage = false;
  HeroInfo m_heroInfos[kTeams][kSlots];
  // Team index 0..4 -> the id list it edits: the player's story lists, or (LOST) one lost list.
  std::array<std::vector<int>*, kTeams> m_dicTeam{};
  std::vector<int> m_specialTeam = std::vector<int>(4);
  int m_nCurrentTeam = 1;
  bool m_isTeamChange = false;
  std::array<bool, kTeams> m_isChange{};
  std::array<bool, kTeams> m_isPossible{true, true, true, true, true};
  bool m_isPossibleHelper = true;
  std::array<int, kTeams> m_nCurrentCost{};
  std::array<int, kTeams> m_nCurrentTeamPower{};
  int m_nSpecialTeamId = 0;
  std::array<int, 4> m_nSpecialTeamList{};
  // The saves' ledger, by team index (kLostTeamKey the lost team): the server's lists and the
  // saves not yet answered.
  static constexpr int kLostTeamKey = kTeams;
  TeamSaveLedger m_saves;
  std::vector<int>& SavedTeam(int key);
  // Sends a team save of the changed teams with this text.
  void SendTeamSave(const std::string& text);
  int m_nStageStamina = 0;
  SelectMode m_selectMode = SelectMode::NONE;
  bool m_isSelectMode = false;
  HeroInfo m_selectedHero;
  bool m_hasSelectedHero = false;
  int m_nTargetPosition = 0;
  int m_nSelectedPosition = 0;
  int m_nTweenTeamPower = 0;
  RaidStep m_raidStep;
  std::optional<HelperHeroInfo> m_helperHeroInfo;
  std::vector<HelperHeroInfo> m_helperInfoList;
  HelperTypes helperType_ = HelperTypes::NORMAL;
  std::vector<HeroInfo> m_invenRows;
  // The teams the last refused start carried, sent again before the set-up (no edit lost).
  std::string m_strPendingTeams;
  bool m_isRouteHelper = false;
  bool m_isRouteStart = false;
  bool m_isRouteAuto = false;
  bool m_isRouteTeam = false;
};
