// The one cell of every hero list of the lobby: the team inventory (heroes, items, pieces,
// option cards and the three special cells), the training set-up screen, the team pickers of
// the stage screen and the battle modes, the representative-hero picker. A mode decides what
// the cell draws, how it is marked against its owner screen and what a short and a long
// touch do. Owners are read through lobby::HeroCellOwner on the row's target object.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/rules/PlayerRuleTypes.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "gameui/widgets/PressHold.h"
#include "heroes/cell/HeroCellRow.h"
#include "lobby/neighbours/HeroCellOwner.h"

class OptionInfo;

namespace heroes {

// How a picker refresh reads its owner: which slots it scans for base heroes, whether the
// leader may leave, where the free cost comes from and whether lent heroes count.
enum class CostSource { None, AccountMinusTeam, ArenaRemind };
struct PickerRule {
  int slots;         // slots scanned for base hero ids; 0 for all
  bool helperBase;   // add the owner's raid helper base hero id
  bool leaderCheck;  // the leader's cell is refused when no hero is selected
  CostSource cost;
  bool supportIds;  // negative ids name the owner's lent heroes
};
enum class PickerKind { STAGE, AWAR, PVP, FMATCH, INFINITY_, ARENA, SKY_ARENA, MEMORY, EVENT_ARENA, TEST_ARENA };
const PickerRule& RuleOf(PickerKind kind);

class HeroButtonScript : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(HeroButtonScript, engine::Component)
 public:
  // INFINITY is a macro of <cmath>: that one enumerator carries a trailing underscore.
  enum class ButtonMode {
    NONE = 0,
    TEAM,
    VS,
    TRAINING,
    FUSION,
    EVOLUTION,
    ITEM_TEAM,
    ITEM_TRAINING,
    PIECE_TEAM,
    PIECE_TRAINING,
    OPTION_TEAM,
    OPTION_TRAINING,
    OPTION_SET,
    OPTION_SET_COMBINE,
    OPTION_SET_UPGRADE,
    STAGE,
    PVP,
    FMATCH,
    INFINITY_,
    ARENA,
    GUILD_WAR,
    MAZE,
    TEMPLE,
    OPTION_COMBINE,
    MAIN,
    PIECE_PURCHASE,
    PIECE_SELECT,
    QUIZ,
    RAID,
    SANC,
    MEMORY,
    POTENTIAL,
    OPTION_UPGRADER,
    SKY_ARENA,
    EVENT_ARENA,
    TEST_ARENA,
    EMPTY,
  };

  static void Bind(engine::ClassBinder<HeroButtonScript>& b);

  // Builds the cell template under parent (120 x 150 units) and returns its object.
  static engine::GameObject* MakeCell(engine::GameObject& parent);
  // The same cell reading its rows from a list: a recycling grid's template. The row setters
  // are then called by name with a row number; a number the list lacks is an unknown row,
  // and the cell keeps its drawing.
  static engine::GameObject* MakeListCell(engine::GameObject& parent, std::shared_ptr<const CellRowList> rows);

  // --- Row setters (one row each) ---
  void SetButtonTeamMode(const CellRow& row);
  void SetButtonTrainingMode(const CellRow& row);
  void SetButtonStageMode(const CellRow& row) { SetPickerRow(row, PickerKind::STAGE, ButtonMode::STAGE); }
  void SetButtonAWarMode(const CellRow& row) { SetPickerRow(row, PickerKind::AWAR, ButtonMode::STAGE); }
  void SetButtonPVPMode(const CellRow& row) { SetPickerRow(row, PickerKind::PVP, ButtonMode::STAGE); }
  void SetButtonFMatchMode(const CellRow& row) { SetPickerRow(row, PickerKind::FMATCH, ButtonMode::STAGE); }
  void SetButtonInfinityMode(const CellRow& row) { SetPickerRow(row, PickerKind::INFINITY_, ButtonMode::INFINITY_); }
  void SetButtonArenaMode(const CellRow& row) { SetPickerRow(row, PickerKind::ARENA, ButtonMode::ARENA); }
  void SetButtonSkyArenaMode(const CellRow& row);
  void SetButtonMemoryMode(const CellRow& row) { SetPickerRow(row, PickerKind::MEMORY, ButtonMode::MEMORY); }
  void SetButtonEventArenaMode(const CellRow& row) {
    SetPickerRow(row, PickerKind::EVENT_ARENA, ButtonMode::EVENT_ARENA);
  }
  void SetButtonTestArenaMode(const CellRow& row) { SetPickerRow(row, PickerKind::TEST_ARENA, ButtonMode::TEST_ARENA); }
  void SetButtonGuildWarMode(const CellRow& row);
  void SetButtonMazeMode(const CellRow& row);
  void SetButtonRaidMode(const CellRow& row);
  void SetButtonSancMode(const CellRow& row);
  void SetButtonMainMode(const CellRow& row);
  void SetButtonHeroQuiz(const HeroInfo* hero, engine::GameObject* target);
  // The option-card lists: [card code "id_count", hero the card is for, target]; the combine
  // popup's [code, target, level of the placed cards, level-match flag, force-dim flag]; the
  // upgrade popup's [code, target].
  void SetButtonOptionCardMode(const CellRow& row);
  void SetButtonOptionCombMode(const CellRow& row);
  void SetButtonOptionUpgradeMode(const CellRow& row);
  // The potential and temple lists: [hero (temple: or none), sort key, target].
  void SetButtonPotentialMode(const CellRow& row);
  void SetButtonTempleMode(const CellRow& row);
  // The piece changer: [base hero id, empty text, target, pieces on offer].
  void SetButtonPieceSelectMode(const CellRow& row);

  // --- Faces ---
  void SetHeroFace(const HeroInfo* hero);
  void SetItemFace(int itemId, int count, bool isPiece);
  void SetOptionFace(const std::string& cardId, int count);
  void SetBlank();
  void SetEmpty();
  void SetCombine() { SetSpecial(ButtonMode::OPTION_COMBINE, "opcard_johap", "OP_COMB_INVEN_TITLE"); }
  void SetPuchasePiece() { SetSpecial(ButtonMode::PIECE_PURCHASE, "item_thumbnail_49", "PIECE_CHANGER_INVEN_TITLE"); }
  void SetOPUpgrader() { SetSpecial(ButtonMode::OPTION_UPGRADER, "opcard_enchant_star", "OP_UPGRADE_INVEN_TITLE"); }
  void SetDim(bool bDim);
  void RefreshDim() { SetDim(m_bDim); }
  void SetNameBySortValue(const std::string& sortKey);
  // The hero's line under a list sorted by the key: the stat, power, "+fusion", gender, the
  // grade-point average ("-" below 1) or, for any other key, "Lv.level"; empty for a hero
  // without an inventory id. The sell cells show the same line.
  static std::string SortValueText(const HeroInfo& hero, const std::string& sortKey);
  void SetBuffIcon(int nStatus);
  // Option-card stars: star i shows while i < rarity; red while i < level - 20 (level 21 up).
  void RefreshOptionRarity(int rarity, int level);

  // --- Refreshes ---
  void RefreshPickerHeroData(PickerKind kind);
  void RefreshStageHeroData() { RefreshPickerHeroData(PickerKind::STAGE); }
  void RefreshArenaHeroData() { RefreshPickerHeroData(PickerKind::ARENA); }
  void RefreshSkyArenaHeroData() { RefreshPickerHeroData(PickerKind::SKY_ARENA); }
  void RefreshTeamHeroData();
  void RefreshGuildWarHeroData();
  void RefreshMazeSelectHeroData();
  void RefreshMazeHeroData();
  void RefreshRaidHeroData();
  void RefreshSancHeroData();
  void RefreshTrainingHeroData();

  // --- Touch ---
  void OnTouchPress(bool pressed) override;
  bool OnTouchDrag(engine::Vec2 delta) override;
  // A short touch plays the click and does the mode's short action. Methods called by name on
  // the target with "the hero" receive this cell's object; the receiver reads hero() from it.
  void ShortTouch();
  void LongTouch();

  // Read-only views for owners and tests.
  ButtonMode mode() const { return m_CurrentMode; }
  bool isDim() const { return m_bDim; }
  // The item or hero base id an item, piece or piece-select cell draws.
  int pieceId() const { return m_nItemId; }
  const std::string& dimCode() const { return m_strDimCode; }
  bool isUsingHero() const { return m_isUsingHero; }
  bool isSelectable() const { return m_isSelectable; }
  const HeroInfo* hero() const { return m_heroInfo; }
  // The use label's key when it shows, else empty.
  std::string useText() const;
  bool checkShown() const;
  bool rentShown() const;
  bool bodyShown() const;
  float dimAlpha() const { return i_spriteDim ? i_spriteDim->alpha() : 0.0f; }
  const std::string& descText() const;
  const std::string& buffSprite() const;
  bool buffShown() const;
  // Star sprite names of the shown option-card stars.
  std::vector<std::string> optionStars() const;
  const std::string& specialSprite() const;
  const std::string& optionCardId() const { return m_strOptionCardId; }
  int itemCount() const { return m_nItemCount; }
  const std::string& optionCountText() const;
  const std::string& optionDescText() const;
  bool dotShown() const;

  TRAINING_HERO_STATUS m_nTrainingStatus = TRAINING_HERO_STATUS::TRAINING_NONE;

 protected:
  void Update() override;

 private:
  template <void (HeroButtonScript::*Setter)(const CellRow&)>
  void RowByName(const engine::Value& index) {
    const CellRow* row = m_rowList ? m_rowList->At(index) : nullptr;
    if (row) (this->*Setter)(*row);
  }
  void SetPickerRow(const CellRow& row, PickerKind kind, ButtonMode mode);
  void SetPickerHero(const HeroInfo* hero, const std::string& sortKey, engine::GameObject* target, ButtonMode mode,
                     bool selectable);
  void SetSpecial(ButtonMode mode, const char* sprite, const char* key);
  // The three option-card list setters' common part: the card face of the code, undimmed.
  // Returns the card's table record, or null for a code the table lacks.
  const OptionInfo* SetOptionCardRow(const std::string& code, engine::GameObject* target, ButtonMode mode);
  // The account's normal teams 1 to 5, PvP teams 1 to 3 and defence-war team hold the id.
  static bool InAccountTeams(int inventoryId);
  void HideMarksAndUse();
  void ShowUse(const std::string& key);
  void HideUse();
  void ShowCheck(bool on);
  void ShowRent(bool on);
  void HideFaces();
  void SetSupportMark();
  lobby::HeroCellOwner* Owner() const;
  // Base hero id of a team slot id: 0 free, positive owned, negative lent (when allowed).
  // Returns 0 for a slot that gives none.
  int BaseIdOfSlot(int id, bool supportIds) const;
  // Takes the check, use marks and dim off the cell before a mode's refresh; returns the
  // owner's current team (none without an owner).
  std::vector<int> ClearMarks(lobby::HeroCellOwner* owner);
  // A mode setter's face: the empty cell without a hero (false), else the hero's face and its
  // sort-value line from the row's second value.
  bool ShowModeFace(const HeroInfo* hero, const CellRow& row);
  // The base heroes of the first `most` slots of ids (slots with none left out).
  std::vector<int> BaseIdsOf(const std::vector<int>& ids, std::size_t most, bool supportIds) const;
  // A rented hero in a picker: an expired rental dims with "ALERT_EXPIRE" and says so; any
  // rental shows its rent mark.
  void MarkRental(const HeroInfo& hero) {
    if (hero.isRentTimeover) {
      Dim("ALERT_EXPIRE");
      ShowUse("HERO_BUTTON_RENT_TIMEOVER");
    }
    if (hero.nSubStat3 != 0) ShowRent(true);
  }
  void Dim(const std::string& code) {
    m_bDim = true;
    m_strDimCode = code;
  }
  void ShortTouchAction();
  void PickerTap();
  void ArenaLongTouch();
  void ShowDimToast() const;
  void OpenCard();
  lobby::IHeroCellScreens& Screens() const;

  // Cell parts, made by MakeCell.
  engine::Ref<engine::GameObject> i_objBody;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Sprite* i_spriteBuffIcon = nullptr;
  engine::ui::Label* i_labelSkinCount = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spriteUse = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelUse = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::Ref<engine::GameObject> i_objOption;
  engine::ui::Sprite* i_spriteOption = nullptr;
  engine::ui::Sprite* i_spriteOptionIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteOptionRarity;
  engine::ui::Label* i_labelOptionLv = nullptr;
  engine::ui::Label* i_labelOptionCnt = nullptr;
  engine::ui::Label* i_labelOptionDesc = nullptr;
  engine::Ref<engine::GameObject> i_objLock;
  engine::Ref<engine::GameObject> i_objMaster;
  engine::Ref<engine::GameObject> i_objDot;
  engine::Ref<engine::GameObject> i_objRent;
  engine::Ref<engine::GameObject> i_objSupport;
  engine::Ref<engine::GameObject> i_objEmpty;
  engine::Ref<engine::GameObject> i_objCombine;
  engine::ui::Sprite* i_spriteCombine = nullptr;
  engine::ui::Label* i_labelCombine = nullptr;
  engine::Ref<engine::GameObject> i_objHP;
  engine::ui::ProgressBar* i_sliderHP = nullptr;
  engine::ui::Sprite* i_spriteDim = nullptr;

  const HeroInfo* m_heroInfo = nullptr;  // shared with the owner screen, not owned
  int m_nHeroPosition = 0;
  bool m_isPiece = false;
  int m_nItemId = 0;
  std::string m_strOptionCardId;
  int m_nItemCount = 0;
  engine::Ref<engine::GameObject> m_objTarget;
  bool m_isSelectable = false;
  bool m_isUsingHero = false;
  gameui::PressHold m_touch{1.0f};  // held past a second, a press is a long touch
  bool m_bDim = false;
  std::string m_strDimCode;
  ButtonMode m_CurrentMode = ButtonMode::NONE;
  PickerKind m_pickerKind = PickerKind::STAGE;  // the refresh the last picker setter chose
  bool m_isBlank = false;                       // cleared by SetBlank until the next setter
  bool m_isQuizSelected = false;
  std::string m_strUseKey;                       // the key the use label shows
  std::shared_ptr<const CellRowList> m_rowList;  // the grid's rows, for the setters called by name
};

}  // namespace heroes
