// The hero card: the one popup every hero list of the lobby opens for a single hero (figure,
// name, stars, element and class, level and experience, stats, skills, the collection page
// and the bottom buttons of the opener's mode). Each opener fixes where the hero comes from,
// the button row and the screen that receives the card's requests; the card never edits a team
// itself but closes and hands the hero to that receiver by method name, passing its own object
// (the receiver reads the hero back with HeroDetailUI::HeroOf).
// HeroDetailUI.cpp holds creation, openers and closing, HeroDetailUIPages.cpp the page
// routines, HeroDetailUIIcons.cpp the header icons and collection rows, HeroDetailUIActions.cpp
// the buttons.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "data/game/HeroInfo.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/figure/Figure.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "heroes/card/HeroCardStats.h"

class HelperHeroInfo;
class SortingFilter;

namespace lobby {
struct HeroCellOwner;
}

namespace heroes {

class HeroDetailUI : public ModalLayer<HeroDetailUI> {
  ENGINE_COMPONENT(HeroDetailUI, ModalLayer<HeroDetailUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonHeroDetailUIPrefab";
  static constexpr float kDepth = 6.0f;
  static constexpr int kStarSlots = 7;
  static constexpr int kGetInfoLines = 4;
  static constexpr int kTemplePowderItem = 25;

  // The card's modes: the opener's kind, and so the bottom button row.
  enum class ButtonType {
    TYPE1 = 0,  // team screen, hero not in the current team
    TYPE2 = 1,  // team screen, hero in the current team
    TYPE3 = 2,  // helper hero
    NONE = 3,
    COLLECTION = 4,
    STAGE = 5,
    PVP = 6,
    FMATCH = 7,
    INFINITY_ = 8,  // the infinity tower (the name with a trailing underscore: INFINITY is a macro)
    ARENA = 9,
    GUILD_WAR = 10,
    MAZE = 11,
    SHOP = 12,
    TEMPLE = 13,
    FORUM = 14,
    AWAR = 15,
    RAID = 16,
    MEMORY = 17,
    POTENTIAL = 18,
  };

  // What the side panels, likes and option slots of the card call until their screens land:
  // each hook is optional, an empty one is logged.
  struct SidePanels {
    std::function<void(HeroDetailUI&)> closeForum;      // "Button_14"
    std::function<void(HeroDetailUI&)> showPotential;   // "Button_15"
    std::function<void(HeroDetailUI&)> hideOptionList;  // option-card inventory beside the card
    std::function<void(HeroDetailUI&)> setOptionCardInfo;
    std::function<void(HeroDetailUI&)> showOptionCardList;
    std::function<void(HeroDetailUI&)> refreshGPA;
    std::function<void(HeroDetailUI&, int baseHeroId)> setForum;  // the forum view of page 3
    // The weapon equip popup for an owned hero; onChange is called after each change.
    std::function<void(HeroDetailUI&, int inventoryId, std::function<void()> onChange)> showWeaponEquip;
  };
  static SidePanels& Panels();

  static void Bind(engine::ClassBinder<HeroDetailUI>& b);

  // --- Access and state ---
  static void Init() { Instance(); }
  static bool IsActive() { return IsVisible(); }
  const HeroInfo& HeroData() const { return m_heroInfo; }
  int OptionSelectPosition() const { return m_nOptionSelectPosition; }
  ButtonType buttonType() const { return m_buttonType; }
  // The hero a card object carries (the argument of the card's messages), or null.
  static const HeroInfo* HeroOf(engine::GameObject* object);
  // One listener at a time; the id removes it. Every listener is dropped when the card hides.
  int AddDidHide(std::function<void(HeroDetailUI&)> listener);
  void RemoveDidHide(int id);

  // --- Openers ---
  void ShowTeamPanelMode(const HeroInfo& hero, engine::GameObject* receiver, bool isHideArrow);
  void RefreshTeamPanelMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowStageMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowPVPMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowFMatchMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowInfinityMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowMemoryMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowArenaMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowGuildWarMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowMazeMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowRaidMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowAWarMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowPortentailMode(const HeroInfo& hero, engine::GameObject* receiver);
  void ShowMode(const HeroInfo& hero, engine::GameObject* receiver, bool isMine);
  // The card of an offered helper, with the lender's level and name; its select button sends
  // "OnClickHelperSelect" to the receiver.
  void ShowHelperInfo(const HelperHeroInfo& helper, engine::GameObject* receiver);
  void ShowShopHero(const HeroBaseInfo& row, int level, int fusionCount);
  void ShowTempleHero(const HeroInfo& hero, engine::GameObject* receiver, int index);
  void ShowGachaResult(const HeroInfo& hero, engine::GameObject* receiver, const std::string& method);
  void ShowEvolutionResult(const HeroInfo& hero);
  void ShowCollectionHero(const HeroBaseInfo& row, engine::GameObject* receiver, int index);
  void RefreshCollectionHero(const HeroBaseInfo& row, engine::GameObject* receiver, int index);
  // The collection build of a design row: level 60, fusion = rarity (doubled with a
  // transcended design), skill levels 20.
  static HeroInfo CollectionHero(const HeroBaseInfo& row);

  // --- Set-up, pages and closing ---
  void SetHero(const HeroInfo& hero);
  void ShowInfo(float fTime, ButtonType buttonType, bool isEffect, bool isRefresh, bool isHideArrow,
                bool isShowAnimation);
  void ShowCollectionInfo(bool bAnimation);
  void Hide();
  void OnClickClose();
  void Handle_WeaponEquipClick();
  void OnClickFlip();  // page 1's stat sheet side and back
  // Builds and shows the hero page's stat sheet (page 1's back).
  void OnClickBackStatNormal();

  // --- Icons, where-to-get lines, reward rows ---
  void SetPropertyIconSprite(Properties element);
  void SetUnitIconSprite(UnitType type);
  void SetRarityIconSprite();
  void SetRewardStatus();
  // Star i of a rarity, fusion, skin count and star slots: its sprite, "" when hidden.
  static std::string CardStarName(int rarity, int fusion, int skinCount, int maxStars, int i);
  // The where-to-get text of one design-row entry (not empty).
  static std::string GetInfoText(const std::string& entry);

  // --- Actions ---
  void OnClickButton(engine::GameObject* button);
  void JoinTeam();
  void ReleaseTeam();
  void ChangePosition();
  void SellHero();
  void Sell();
  void HeroSummon();
  void CheckTraining();
  void OnClickLeft();
  void OnClickRight();
  void Refresh();
  void RefreshReceiver();
  void OnClickProperty();
  void OnClickUnitType();
  void OnClickHero();
  void ShowAnimation();
  void OnClickImage();
  void OnClickForum();
  void ShowForum();
  void OnClickPiece();
  void OnClickEvolution();
  void OnClickOptionSortPopup();
  void OnChangeOptionCardSortValue(const SortingFilter& filter);
  // The key the option-card sort popup preselects: the stored one when it is one of the
  // three keys, else "RARITY".
  static std::string OptionSortDefaultKey();
  static const std::vector<std::string>& OptionSortKeys();

  // The power entry of an effective skill level, clamped to the entries.
  static float PowerEntry(const class ActiveSkillInfo& skill, int level);

  // --- Stat accumulators and the stat sheet (HeroCardStats) ---
  // InitStat also puts the forum and skin tab icons back to their defaults.
  void InitStat();
  void SetOptionBuff(int nOptionId) { m_stats.SetOptionBuff(m_heroInfo, nOptionId); }
  void SetHeroUniqueBuff(int nAbilityId) { m_stats.SetHeroUniqueBuff(nAbilityId); }
  void SetHeroSubStatBuff() { m_stats.SetHeroSubStatBuff(m_heroInfo); }
  void SetHeroWeaponBuff() { m_stats.SetHeroWeaponBuff(m_heroInfo); }
  // Builds the sheet from the accumulators and shows it on page 1's back (page 2's on the
  // collection page).
  void ShowStatSheet();
  const HeroCardStats& stats() const { return m_stats; }

  // --- Read-only views for tests and routes ---
  engine::GameObject* body() const { return i_objBody; }
  engine::GameObject* page(int n) const { return i_objSubBody[n - 1]; }
  // The first page's option deck, where the option slots are built.
  engine::GameObject* optionDeck() const { return i_objOptionDeck; }
  engine::GameObject* page1Back() const { return i_objSubBody1Back; }
  engine::GameObject* page1Front() const { return i_objSubBody1Front; }
  engine::GameObject* buttonSet(int k) const { return i_objButtonSet[k]; }
  engine::GameObject* button(const std::string& name) const;
  engine::GameObject* leftWeaponInfo() const { return leftWeaponInfoObject; }
  engine::GameObject* objNext() const { return i_objNext; }
  engine::GameObject* arrows() const { return i_objArrow; }
  engine::GameObject* effect(int i) const { return i_objEffects[i]; }
  engine::GameObject* getInfoLine(int i) const { return i_objGetInfo[i]; }
  engine::ui::Label* getInfoLabel(int i) const { return i_labelGetInfo[i]; }
  engine::ui::Label* label(const std::string& name) const;
  engine::ui::Sprite* sprite(const std::string& name) const;
  const std::vector<engine::ui::Sprite*>& stars() const { return i_spriteRarity; }
  engine::ui::Grid* starGrid() const { return i_gridRarity; }
  engine::ui::ProgressBar* expBar() const { return i_sliderExp; }
  engine::figure::Figure* figure() const { return i_hero; }
  engine::GameObject* receiver() const { return m_objReceiver.Get(); }
  int collectionIndex() const { return m_nCollectionListIdx; }
  int summonCost() const { return m_nSummonCost; }
  bool isGachaResult() const { return m_isGachaResult; }
  bool isOptionCardMod() const { return m_isOptionCardMod; }
  bool isEnableChangeOptionCard() const { return m_isEnableChangeOptionCard; }
  engine::GameObject* rewardRow(int k) const { return i_objReward[k]; }
  engine::ui::Sprite* rewardIcon(int k) const { return i_spriteReward[k]; }
  engine::GameObject* rewardComplete(int k) const { return i_spriteComplete[k]; }
  engine::GameObject* rewardEffect(int k) const { return i_objRewardEffect[k]; }
  engine::ui::Label* rewardCount(int k) const { return i_labelRewardCount[k]; }

  // Forgets the card (logout, tests).
  static void Reset() { KillInstance(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // The common opening: open check, input, body and effects hidden, hero and receiver stored,
  // figure set. False when the card was already open.
  bool OpenCommon(const HeroInfo& hero, engine::GameObject* receiver, bool hideEffects, bool isGacha);
  void OpenMode(const HeroInfo& hero, engine::GameObject* receiver, ButtonType type, bool optionsChangeable);
  engine::Routine ShowInfoRoutine(float fTime, ButtonType buttonType, bool isEffect, bool isRefresh, bool isHideArrow,
                                  bool isShowAnimation);
  engine::Routine ShowCollectionRoutine(bool bAnimation);
  engine::Routine ShowAutoAnimation();
  void FillCommonHeader();
  void FillSkillBlock(bool collection);
  void FillLeaderBlock(engine::ui::Label* title, engine::ui::Label* desc);
  void FillExp();
  void FillTopStrip();
  void SetButtons();
  void FillRightColumn();
  void ShowEffects(bool isEffect);
  void PlayPopIn();
  void CallReceiver(const std::string& method, const engine::Value& arg) const;
  // Closes the card and sends the method with the card's object to the receiver.
  void HandOver(const std::string& method);
  lobby::HeroCellOwner* Owner() const;
  void DrawRewardRow(int k, int state);
  engine::GameObject* MakeLayout();

  HeroInfo m_heroInfo;
  HeroCardStats m_stats;  // the accumulators of the hero shown
  // The sheet's widgets of page 1 and page 2.
  HeroStatSheetWidgets m_sheet1, m_sheet2;
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strMethod;
  bool m_isGachaResult = false;
  ButtonType m_buttonType = ButtonType::NONE;
  bool m_isEnableChangeOptionCard = false;
  bool m_isOptionCardMod = false;
  bool m_bArrow = false;  // the browse arrows follow it at the end of a fill
  int m_nCollectionListIdx = -1;
  int m_nOptionSelectPosition = 0;
  int m_nSummonCost = 0;
  bool m_bIsBody1PrevForum = false, m_bIsBody2PrevForum = false, m_bIsBody3PrevForum = false;
  bool m_bIsBody4PrevForum = false, m_bIsBody5PrevForum = false, m_bIsLikePrevForum = false;
  float m_fCloseDelay = -1.0f;  // seconds before the back key's close; negative when none
  struct Listener {
    int id;
    std::function<void(HeroDetailUI&)> fn;
  };
  std::vector<Listener> m_didHide;
  int m_nextListener = 1;

  engine::GameObject* i_objBody = nullptr;
  std::array<engine::GameObject*, 5> i_objSubBody{};
  engine::GameObject* i_objSubBody1Front = nullptr;
  engine::GameObject* i_objSubBody1Back = nullptr;
  engine::GameObject* i_objSubBody2Front = nullptr;
  engine::GameObject* i_objSubBody2Back = nullptr;
  engine::GameObject* i_objNext = nullptr;
  engine::GameObject* i_objArrow = nullptr;
  std::array<engine::GameObject*, 4> i_objEffects{};
  engine::GameObject* i_objHelperName = nullptr;
  engine::ui::Label* i_labelHelperName = nullptr;
  engine::figure::Figure* i_hero = nullptr;
  engine::GameObject* leftWeaponInfoObject = nullptr;
  std::array<engine::GameObject*, 4> i_objButtonSet{};
  engine::GameObject* i_objButtonNone = nullptr;
  engine::GameObject* i_objButtonBar = nullptr;  // the bottom bar holding the button sets
  engine::GameObject* i_objButtonTeam = nullptr;
  engine::GameObject* i_objButtonChange = nullptr;
  engine::GameObject* i_objButtonRelease = nullptr;
  engine::GameObject* i_objButtonSell = nullptr;
  engine::GameObject* i_objButtonLike = nullptr;
  engine::ui::Sprite* i_spriteLikeStatus = nullptr;
  std::vector<engine::GameObject*> i_textHelp;
  engine::ui::TweenScale* i_tweenScale = nullptr;
  engine::ui::Sprite* i_spriteTessar = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelCost = nullptr;
  engine::ui::Label* i_labelLv = nullptr;
  engine::ui::Label* i_labelMaxLv = nullptr;
  engine::ui::Label* i_labelExpTitle = nullptr;
  engine::ui::ProgressBar* i_sliderExp = nullptr;
  engine::ui::Label* i_labelSkinCount = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Label* i_labelPotential = nullptr;
  engine::ui::Label* i_labelPower = nullptr;
  engine::ui::Label* i_labelAttack = nullptr;
  engine::ui::Label* i_labelDefense = nullptr;
  engine::ui::Label* i_labelHP = nullptr;
  engine::ui::Label* i_labelSkillTitle = nullptr;
  engine::ui::Label* i_labelSkillCoolTime = nullptr;
  engine::ui::Label* i_labelSkillMana = nullptr;
  engine::ui::Label* i_labelSkillDesc = nullptr;
  engine::GameObject* i_objNoBlizt = nullptr;
  engine::GameObject* i_objAccuracy = nullptr;
  engine::ui::Label* i_labelLeaderSkillTitle = nullptr;
  engine::ui::Label* i_labelLeaderSkillDesc = nullptr;
  engine::ui::Label* i_labelRewardPower = nullptr;
  engine::ui::Label* i_labelRewardSkinCount = nullptr;
  engine::ui::Label* i_labelRewardAttack = nullptr;
  engine::ui::Label* i_labelRewardDefense = nullptr;
  engine::ui::Label* i_labelRewardHP = nullptr;
  engine::ui::Label* i_labelRewardSkillTitle = nullptr;
  engine::ui::Label* i_labelRewardSkillCoolTime = nullptr;
  engine::ui::Label* i_labelRewardSkillMana = nullptr;
  engine::ui::Label* i_labelRewardSkillDesc = nullptr;
  engine::GameObject* i_objRewardNoBlizt = nullptr;
  engine::GameObject* i_objRewardAccuracy = nullptr;
  engine::ui::Label* i_labelRewardLeaderSkillTitle = nullptr;
  engine::ui::Label* i_labelRewardLeaderSkillDesc = nullptr;
  engine::GameObject* i_objTopInfo = nullptr;
  engine::GameObject* i_objTopInfoGPA = nullptr;
  engine::GameObject* i_objRentBG = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::GameObject* i_objMaster = nullptr;
  engine::GameObject* i_objEvolutionBtn = nullptr;
  engine::GameObject* i_objPieceBtn = nullptr;
  engine::ui::Label* i_labelPieceCount = nullptr;
  engine::GameObject* i_objSkinBtn = nullptr;
  engine::GameObject* i_objImageBtn = nullptr;
  engine::ui::Sprite* i_spriteImageIcon = nullptr;
  engine::GameObject* i_objOptionDeck = nullptr;
  engine::GameObject* i_objSummonInfo = nullptr;
  engine::ui::Label* i_labelPowderCost = nullptr;
  engine::ui::Sprite* i_spriteSummon = nullptr;
  engine::GameObject* i_objOptionCardInfo = nullptr;
  engine::GameObject* i_objOptionCardInven = nullptr;
  engine::GameObject* i_objSelect = nullptr;
  engine::ui::Sprite* i_spriteForumIcon = nullptr;
  engine::ui::Sprite* i_spriteSkinIcon = nullptr;
  engine::ui::Sprite* i_spriteSell = nullptr;
  // Header icons.
  engine::ui::Sprite* i_spriteProperty = nullptr;
  engine::ui::Sprite* i_spriteGuideProperty = nullptr;
  engine::ui::Sprite* i_spritePropertyBG = nullptr;
  engine::ui::Label* i_labelProperty = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Label* i_labelUnitType = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Grid* i_gridRarity = nullptr;
  // Where-to-get lines and the two reward rows (0 owning, 1 fusion).
  std::array<engine::GameObject*, kGetInfoLines> i_objGetInfo{};
  std::array<engine::ui::Label*, kGetInfoLines> i_labelGetInfo{};
  std::array<engine::GameObject*, 2> i_objReward{};
  std::array<engine::ui::Label*, 2> i_labelRewardTitle{};
  std::array<engine::ui::Label*, 2> i_labelRewardCount{};
  std::array<engine::ui::Sprite*, 2> i_spriteReward{};
  std::array<engine::GameObject*, 2> i_spriteComplete{};
  std::array<engine::GameObject*, 2> i_objRewardEffect{};
};

}  // namespace heroes
