// The lobby menu TEAM: the teams of one game mode (normal, PvP, infinity, Sanc) as a strip of
// team slots over the player's inventory grid with its five tabs. The strip is swiped or
// stepped through; inventory hero cells and the hero card call the screen by name to place,
// move, release and compare heroes; edits are saved with the team save. The screen
// is the owner the inventory's hero cells read (lobby::HeroCellOwner).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/player/TeamSaveLedger.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "heroes/cell/HeroCellRow.h"
#include "heroes/slots/TeamWeaponButton.h"
#include "lobby/LobbyPanel.h"
#include "lobby/neighbours/HeroCellOwner.h"
#include "net/commands/BoxDraws.h"

class TeamHeroButton;
class TeamCostAlert;
class UIReuseableGrid;
class UniqueWeapon;

struct SaleAnswer;  // the rule of one sale or opening answer (TeamPanelSell.cpp)

class TeamPanel : public LobbyPanel, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(TeamPanel, LobbyPanel)
 public:
  enum class SelectTeam { MAIN_NORMAL_MODE = 0, PVP_MODE = 1, INFINITY_MODE = 2, SANC_MODE = 3 };
  enum class SelectMode { SET_POSITION = 0, CHANGE_POSITION = 1, SELECT_INVEN = 2, NONE = 3 };

  static constexpr const char* kSORTING_FILTER_SAVE_HERO = "inven_sort_hero_filter";
  static constexpr const char* kSORTING_FILTER_ITEM_KEY = "inven_sort_item_filter";
  static constexpr const char* kSORTING_FILTER_SAVE_OPTIONCARD = "inven_sort_opcard_filter";
  static constexpr const char* kSORTING_FILTER_SAVE_WEAPON = "inven.sort.weapon.filter";
  static constexpr const char* kSORTING_ORDER_HERO_KEY = "inven_sort_order";
  static constexpr const char* kSORTING_OPTIONCARD_ORDER = "optioncard_sort_order";
  static constexpr const char* kSORTING_WEAPON_ORDER = "sort.weapon.order";
  static constexpr const char* kSORTING_WEAPON_KEY = "sort.weapon.key";
  static constexpr const char* kWEAPON = "WEAPON";
  static constexpr int kSlots4 = 20;  // 5 teams x 4
  static constexpr int kSlots5 = 15;  // 3 teams x 5
  static constexpr float kPageWidth = 720.0f;
  static constexpr float kPageSpring = 12.0f;  // the strip centres a page at this strength

  static void Bind(engine::ClassBinder<TeamPanel>& b);
  // Makes the panel under the lobby's panel parent, inactive, named "UI/ScenePanel/TEAM".
  static engine::GameObject* Make(engine::GameObject& parent);
  // The multi-sell mode's maker (installed by the inventory library): builds the overlay
  // "TeamSellMode" under the panel; the sell button shows it and sends it "Init" with the tab.
  // Without one the overlay is an empty object.
  using SellModeBuilder = std::function<engine::GameObject*(engine::GameObject& panel)>;
  static void SetSellModeBuilder(SellModeBuilder builder);

  // --- Lobby contract ---
  void OnActive() override;
  void OnClose() override;
  // The back key leaves the multi-sell, choosing and compare modes before the screen.
  bool CloseInnerPopup() override;
  void SellTutorial();
  // Opens the screen, then switches to the named mode ("PVP_MODE", ...); the `--open` routes.
  void ShowTeamMode(const std::string& modeName);

  // --- Strip ---
  void SetTeamData();
  void SetTeamList(bool isResetPosition);
  void RefreshTeamHero();
  void SetCurrentTeamInfo();
  void OnClickLeftButton();
  void OnClickRightButton();
  void SetActiveButton();
  void SetTeamInfo(engine::GameObject* page);
  void SetHideButton();
  void SetTeam(int n);
  void SaveCurrentTeam();
  void OnClickTeamPopup();
  void OnClickTeamInfoPopup();
  void OnChangeTeamValue(const std::string& key);
  void OnClickMultiSellMode();
  void OnClickBack();
  void ActiveHeroSelectMode(bool bIsActive);
  void DisableSelectMode();
  void CloseVSMode();

  // --- Editing ---
  void OnSelectHero(int p);
  void SelectHeroMode(int p, const HeroInfo* hero);
  void ChangeHeroMode(const HeroInfo& hero);
  void ChangePosition(const HeroInfo& hero);
  void JoinSelectPosition(const HeroInfo& hero);
  void JoinTeam(const HeroInfo& hero);
  void ReleaseTeam(const HeroInfo& hero);
  void ShowVSMode(const HeroInfo& hero);
  void SetVSModeTarget();
  void OnClickPrevHero(int id);
  void OnClickNextHero(int id);
  void OnClickLeaderHero();
  void DoSellTutorial();
  // The name entries of the hero cells and the hero card: the object that shows the hero.
  template <void (TeamPanel::*Fn)(const HeroInfo&)>
  void ByCell(engine::GameObject* cell) {
    if (const HeroInfo* h = HeroOfCell(cell)) (this->*Fn)(*h);
  }
  void ShowFusion() { CloseVSMode(); }
  void ShowEvolution() { CloseVSMode(); }
  // Sends the shown mode's teams; false when the save was held back (a normal team without
  // a leader in the normal mode).
  bool SaveGameSever();
  // The team save's answers: a kept save makes the sent lists the server's; a refused one shows
  // the server's reason and puts the lists the server still keeps back into the account model.
  void SuccessSaveTeam(const std::string& answer);
  void ErrorSaveTeam(const std::string& answer);
  // The command text the team save sends (current team, type, power, the mode's teams).
  std::string SaveCommand() const;
  // The teams a save of the shown mode sends (every team of the mode).
  std::vector<int> SaveTeamIds() const;
  bool CheckLeaderHero() const;

  // --- Sales and openings (answers by name from the request queue) ---
  void Sell(const HeroInfo& heroInfo);
  void SellItem(const std::string& strItemId, int nItemCount, bool isPiece, bool isOptionCard);
  // The sale and opening answers: one handling over each answer's rule (TeamPanelSell.cpp).
  void SaleResult(const std::string& answer, const SaleAnswer& rule);
  void SuccessSell(const std::string& answer);
  void SuccessSellItem(const std::string& answer);
  void SuccessSellPack(const std::string& answer);
  void SuccessOpenItem(const std::string& answer);
  void SuccessOpenBounty(const std::string& answer);
  void SuccessSellHeroMulti(const std::string& answer);
  void SuccessSellMulti(const std::string& answer);
  void SuccessSellWeapons(const std::string& answer);
  void ErrorSell(const std::string& answer);
  // The toast of a refused command: the localised reason of its answer.
  static void ShowRefusal(const std::string& answer);
  // What an opened item box drew, once its result page closes: the heroes, the option cards or
  // the piece on the result popup, then the inventory; a box of no draw opens the item again.
  void ShowBoxDraw(const net::box::BoxDraw& draw);
  void ShowGachaResult(const std::vector<int>& heroes);
  void ShowOptionResult(const std::vector<std::string>& cards);
  void ReOpenItem();
  // The multi-sell mode's chosen heroes, read by the batch answers.
  void SetSellModeHeroCount(int n) { m_nSellModeHeroes = n; }
  // A multi-sale about to be sent: the ids chosen on its tab and, taken now, the ids the account
  // holds of that kind. Its answer's ids the account lacked, or that were not chosen, are
  // logged; a refusal shows the sell mode again with its choice.
  enum class SaleKind { HEROES, ITEMS, CARDS, WEAPONS };
  void NoteMultiSale(SaleKind kind, const std::vector<int>& chosen);

  // --- Team reads ---
  // The shown team's list in the account model, or a blank array for an id without one.
  std::vector<int>& GetCurrentTeam();
  int GetCurrentCost(bool isChangeMode);
  int GetCurrentLeaderId() { return GetCurrentTeam()[0]; }
  int GetCurrentPosition(int inventoryId);
  // The list of a team id, or a fresh all-zero one of the mode's position count.
  std::vector<int>& TeamListOf(int teamId);

  // --- Inventory (the lower half) ---
  void ShowInven(bool isResetPosition);
  void ShowHeroes(bool isResetPosition);
  void ShowItems(bool isResetPosition);
  void ShowOptionCards(bool isResetPosition);
  void ShowWeapons(bool isResetPosition);
  void ShowHeroesPotential(bool isResetPosition);
  void RefreshInven(bool isResetPosition);
  void RefreshSortButton();
  void RefreshInvenCount();
  void RefreshWeaponInvenCount();
  void OnClickShowHeroes();
  void OnClickShowItems();
  void OnClickShowOptionCards();
  void OnClickShowWeapons();
  void OnClickShowPotential();
  void OnClickSortPopup();
  void OnApplySortWithFilter();
  void OnChangeOptionCardSortValue();
  void OnChangeWeaponSortValue();
  void OnClickInventoryPlus();
  void SuccessInventoryPlus();
  void SetReOpenPage(int nItemId) { m_nReOpenItemId = nItemId; }
  void RefreshCollection();
  void OnClickDim();
  std::string GetHeroSortValue() const;
  int GetHeroSortOrder() const;
  std::string GetWeaponSortKey() const;
  int GetWeaponSortOrder() const;
  void LoadHeroSortFilter();

  // --- HeroCellOwner ---
  std::vector<int> CurrentTeam() const override;
  const HeroInfo* SelectedHero() const override { return m_hasSelectedHero ? &m_selectedHero : nullptr; }
  bool IsSelectMode() const override { return m_isSelectMode; }
  bool IsCompareMode() const override { return m_isVSMode; }
  int CurrentCost() const override;
  int CurrentLeaderId() const override { return const_cast<TeamPanel*>(this)->GetCurrentLeaderId(); }
  bool IsTeamScreen() const override { return true; }
  void SetReOpenItemId(int itemId) override { m_nReOpenItemId = itemId; }

  // --- Read-only views for tests ---
  SelectTeam selectTeam() const { return m_selectTeam; }
  SelectMode selectMode() const { return m_selectMode; }
  int currentTeamIndex() const { return m_nCurrentTeam; }
  int maxTeamLength() const { return m_nMaxTeamLength; }
  int maxHeroLength() const { return m_nMaxHeroLength; }
  const std::vector<int>& teamIdList() const { return m_nTeamIdList; }
  bool isTeamListChange() const { return m_isTeamListChange; }
  void SetTeamListChange(bool on) { m_isTeamListChange = on; }
  const std::string& invenSelected() const { return m_strInvenSelected; }
  // The slot of team t and position p (both 1-based) of the slot set in use.
  TeamHeroButton* Slot(int t, int p) const;
  const HeroInfo& RecordAt(int t, int p) const;
  int TeamCost(int t) const { return t >= 1 && t <= m_nMaxTeamLength ? m_nCurrentCost[t - 1] : 0; }
  int TeamPower(int t) const { return t >= 1 && t <= m_nMaxTeamLength ? m_nCurrentTeamPower[t - 1] : 0; }
  // The rows of the tab the grid shows, in their sorted order.
  const std::vector<heroes::CellRow>& shownRows() const { return m_rows->rows; }
  const std::vector<heroes::CellRow>& listHeroes() const { return m_listHeroes; }
  const std::vector<heroes::CellRow>& listItems() const { return m_listItems; }
  const std::vector<heroes::CellRow>& listOptionCards() const { return m_listOptionCards; }
  const std::vector<heroes::CellRow>& listPotentialHeroes() const { return m_listPotentialHeroes; }
  const InvenWeaponRows& listWeapons() const { return *m_listWeapons; }
  // Opens the weapon detail popup for a weapon row; its close redraws the inventory.
  void Handle_ClickWeaponButton(const InvenWeaponItemModel& model);
  bool dotShown(int k) const;
  bool arrowEnabled(bool right) const;
  bool scrollEnabled() const;
  bool flashPlayed(int which) const;  // 0 buff, 1 cost, 2 power: the last strip build flashed it
  engine::ui::CenterOnChild* center() const { return m_center; }

  engine::ui::Label* i_labelInvenCount = nullptr;
  engine::GameObject* i_objInvenCount = nullptr;
  engine::ui::Label* i_labelCurrentCost = nullptr;
  engine::ui::Label* i_labelCurrentTeamPower = nullptr;
  engine::ui::Label* i_labelLeaderSkillTitle = nullptr;
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::ui::Button* i_buttonSort = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  engine::ui::Label* i_labelTeamValue = nullptr;
  engine::GameObject* i_objTeamSellMode = nullptr;
  engine::ui::ScrollView* scroll = nullptr;
  engine::GameObject* i_objHelpButton = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteTeamIcons;
  engine::GameObject* i_tabelTeamIcon = nullptr;
  engine::ui::Button* i_objLeftArrow = nullptr;
  engine::ui::Button* i_objRightArrow = nullptr;
  engine::GameObject* i_objTopDim = nullptr;
  engine::GameObject* i_objBottomDim = nullptr;
  engine::GameObject* i_objMultiSel = nullptr;
  engine::ui::Sprite* i_spriteSortHeroes = nullptr;
  engine::ui::Sprite* i_spriteSortItems = nullptr;
  engine::ui::Sprite* i_spriteSortOptionCards = nullptr;
  engine::ui::Sprite* i_spriteSortWeapons = nullptr;
  engine::ui::Sprite* i_spriteSortPotential = nullptr;
  engine::ui::Button* i_buttonMultiSell = nullptr;
  engine::ui::Label* i_labelSell = nullptr;
  engine::ui::TweenAlpha* i_tweenBuffActive = nullptr;
  engine::ui::TweenAlpha* i_tweenCostActive = nullptr;
  engine::ui::TweenAlpha* i_tweenPowerActive = nullptr;
  TeamCostAlert* i_AlertCost = nullptr;
  engine::GameObject* noWeaponObject = nullptr;
  engine::ui::Label* i_labelNoWeapon = nullptr;
  engine::GameObject* i_objWeaponNotify = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnEntranceFinished() override;

 private:
  struct Slots {
    std::vector<TeamHeroButton*> buttons;
    engine::ui::CenterOnChild* center = nullptr;
    std::vector<engine::GameObject*> pages;
  };
  void WriteStoredDefaults();
  void CheckTween(int skillId, int skillLv, int cost, int power);
  void Flash(engine::ui::TweenAlpha* tween, int which);
  void CheckTutorial();
  // Runs the strip's tutorial check again once the open hero card closes.
  void WaitForHeroCard();
  void SetSummary(int t);
  void BroadcastRefresh();
  void RefreshHeader();
  void StepTo(int team);
  bool Choosing() const;
  const HeroInfo* HeroOfCell(engine::GameObject* cell) const;
  void StepHero(int id, int step);
  void FillGrid(const std::vector<heroes::CellRow>& rows, const std::string& method, bool isResetPosition);
  void SortHeroRows(std::vector<heroes::CellRow>& rows);
  void SortSpecialRows(std::vector<heroes::CellRow>& rows, bool options);
  static int SelectTeamCurrentId(SelectTeam mode);
  static SellModeBuilder& SellModeMaker();

  // The two slot sets (4 and 5 positions) and the one in use.
  Slots m_slots4, m_slots5;
  std::vector<TeamHeroButton*> i_heroButtons;
  engine::ui::CenterOnChild* m_center = nullptr;
  std::vector<engine::GameObject*> i_objTeam;
  engine::GameObject* m_center4Object = nullptr;
  engine::GameObject* m_center5Object = nullptr;

  int m_nTweenLeaderSkillId = 0, m_nTweenLeaderSkillLv = 0, m_nTweenTeamCost = 0, m_nTweenTeamPower = 0;
  bool m_flashed[3] = {};
  SelectMode m_selectMode = SelectMode::NONE;
  SelectTeam m_selectTeam = SelectTeam::MAIN_NORMAL_MODE;
  std::vector<HeroInfo> m_heroInfos;  // [team x positions], blank records for empty positions
  std::vector<int> m_nCurrentCost;
  std::vector<int> m_nCurrentTeamPower;
  int m_nCurrentTeam = 1;
  int m_nMaxTeamLength = 5;
  int m_nMaxHeroLength = 4;
  std::vector<int> m_nTeamIdList;
  int m_nCurrentTeamId = 0;
  HeroInfo m_selectedHero;
  bool m_hasSelectedHero = false;
  int m_nTargetPosition = 0;
  int m_nTeamPower = 0;  // sent as "team_power"; nothing assigns it
  bool m_isTeamListChange = false;
  std::vector<heroes::CellRow> m_listHeroes, m_listItems, m_listOptionCards, m_listPotentialHeroes;
  std::shared_ptr<InvenWeaponRows> m_listWeapons = std::make_shared<InvenWeaponRows>();
  std::vector<std::unique_ptr<HeroInfo>> m_heroRecords;  // the records the hero rows point at
  std::shared_ptr<heroes::CellRowList> m_rows = std::make_shared<heroes::CellRowList>();
  bool m_isVSMode = false;
  bool m_isSelectMode = false;
  bool m_isInvenRefresh = false;
  int m_nSelectedPosition = 0;
  bool m_isSellTutorial = false;
  bool m_isTutorialAfterCard = false;  // a check waits for the hero card to close
  std::string m_strInvenSelected = "HEROES";
  int m_nReOpenItemId = 0;
  bool m_bIsActiveHeroSelectMode = false;
  std::vector<int> m_blankTeam;  // the list of an id without one; edits to it are lost
  int m_nSellModeHeroes = 0;     // heroes chosen in the multi-sell mode
  struct PendingMultiSale {
    SaleKind kind = SaleKind::HEROES;
    std::set<int> chosen, owned;
  };
  std::optional<PendingMultiSale> m_pendingMultiSale;  // sent, its answer not yet come
  void CheckSoldIds(const std::string& answer);
  void PieceResult(const std::optional<net::box::Piece>& piece, int type);
  void SellQuest(int count);
  std::string m_pendingMode;  // a mode the `--open` route switches to once the screen shows
  // Takes the shown mode's lists as the server keeps them, but for teams a save still carries.
  void KeepServerTeams();
  TeamSaveLedger m_saves;  // the server's lists and the saves not yet answered
};
