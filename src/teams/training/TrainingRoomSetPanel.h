// The training set-up panel inside the TRAINING menu: opened for one room and one kind, it
// lists the player's heroes (status first, then the stored sort), validates and shows the
// chosen base hero, draws the kind's materials, cost and duration, and sends the kind's one
// start command. The menu reaches it through training::Neighbours().setPanel.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/UIReuseableGrid.h"
#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"
#include "data/rules/PlayerRuleTypes.h"
#include "data/rules/SortingFilter.h"
#include "engine/figure/Figure.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/HeroCellRow.h"
#include "lobby/neighbours/HeroCellOwner.h"
#include "teams/training/TrainingFodder.h"

class TrainingPanel;

// One material thumbnail: the item's picture and its count text.
struct TrainingItemThumb {
  engine::ui::Sprite* icon = nullptr;
  engine::ui::Label* count = nullptr;
  // Shows an item (or a hero's pieces) with a count text; id 0 hides the thumbnail.
  void Set(int itemId, const std::string& text, bool isPiece);
  int shownId = 0;
  bool shownPiece = false;
};

class TrainingRoomSetPanel : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(TrainingRoomSetPanel, engine::Component)
 public:
  static constexpr const char* kSORTING_ORDER_KEY = "training_sort_order";
  static constexpr const char* kSortKey = "training_sort";
  static constexpr int kFusionSlots = 6;
  static constexpr int kStarSlots = 7;
  static void Bind(engine::ClassBinder<TrainingRoomSetPanel>& b);

  // Adds the panel to the menu's set-up object and builds its widgets (once).
  static TrainingRoomSetPanel& On(engine::GameObject& object);

  void SetTrainingRoomInfo(const TrainingRoom& trainingRoom, TrainingType trainingType, TrainingPanel* trainingPanel);
  void ShowInven(bool isResetPosition);
  void SelectBase(const HeroInfo& heroInfo);
  void SelectBaseForce();
  void SetBaseHeroInfo();
  void OnClickSortPopup();
  void OnChangeSortValue(const SortingFilter& filter);
  void OnClickBaseHero();
  void ShowSkillInfo();
  void ShowLeaderBuffInfo();
  void OnClickClose();

  // Materials and costs.
  void SetFodderItem(bool isFirst);
  void SetPrizmInfo();
  void OnClickPrizmPrev();
  void OnClickPrizmNext();
  void OnRelease();
  void OnClickPrizmMax();

  // Starts.
  void OnClickExpStart(const std::string& str);
  void OnClickExpTutorialStart();
  void OnClickFusionStart();
  void OnClickLimitBreak();
  void OnClickSkillStart();
  void OnClickBuffStart();
  void OnClickPrizmStart();
  void ExpTrainingStartResult(const std::string& answer);
  void FusionTrainingStartResult(const std::string& answer);
  void SkillTrainingStartResult(const std::string& answer);
  void BuffTrainingStartResult(const std::string& answer);
  void PrizmTrainingStartResult(const std::string& answer);
  void ErrorTrainingRoom(const std::string& answer);
  void CloseRoom();

  // The hero cell's view of the panel.
  int TrainingRoomLevel() const override { return m_trainingRoom.nRoomLv; }
  int TrainingKind() const override { return static_cast<int>(m_traningTypeInfo); }
  const HeroInfo* TrainingBaseHero() const override { return BaseHeroInfo(); }

  const HeroInfo* BaseHeroInfo() const { return m_baseHeroInfo ? &*m_baseHeroInfo : nullptr; }
  const TrainingRoom& TrainingRoomInfo() const { return m_trainingRoom; }
  TrainingType TrainingTypeInfo() const { return m_traningTypeInfo; }
  bool isItemComplete() const { return m_isItemComplete; }
  int curPrizmCount() const { return m_nCurPrizmCount; }
  // The grid's heroes in their sorted order, with their status.
  const std::vector<std::unique_ptr<HeroInfo>>& invenList() const { return m_invenList; }
  const std::vector<TRAINING_HERO_STATUS>& statusList() const { return m_statusList; }

  engine::GameObject* i_objHero = nullptr;
  engine::GameObject* i_objSkillMode = nullptr;
  engine::GameObject* i_objBuffMode = nullptr;
  engine::GameObject* i_objFusionMode = nullptr;
  engine::GameObject* i_objExpMode = nullptr;
  engine::GameObject* i_objPrizmMode = nullptr;
  engine::ui::Sprite* i_spriteTrainingGate = nullptr;
  engine::ui::Sprite* i_spriteTrainingTitle = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::ProgressBar* i_sliderTime = nullptr;
  engine::ui::Sprite* i_sliderTimeFront = nullptr;  // the time bar's foreground, by kind
  engine::figure::Figure* i_hero = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Grid* i_gridRarity = nullptr;
  engine::ui::Label* i_labelTrainingTitle = nullptr;
  engine::ui::Label* i_labelHeroInfo = nullptr;
  engine::ui::Label* i_labelTime = nullptr;
  engine::ui::Label* i_labelFusionTime = nullptr;
  engine::ui::Label* i_labelInfoTitle = nullptr;
  engine::ui::Label* i_labelInfo = nullptr;
  std::array<TrainingItemThumb, kFusionSlots> i_itemThumbs{};
  engine::ui::Label* i_labelFusionCoins = nullptr;
  std::array<engine::GameObject*, 3> i_objExpButtonsOn{};
  std::array<engine::GameObject*, 3> i_objExpButtonsOff{};
  std::array<engine::ui::Sprite*, 3> i_spriteExpButtons{};  // the tier buttons' faces
  std::array<engine::ui::Label*, 3> i_labelExp{};
  std::array<engine::ui::Label*, 3> i_labelExpTime{};
  std::array<engine::ui::Label*, 3> i_labelExpCoins{};
  engine::ui::Label* i_labelSkillTime = nullptr;
  TrainingItemThumb i_itemSkillThumb;
  engine::ui::Label* i_labelSkillName = nullptr;
  engine::ui::Label* i_labelSkillPrevLv = nullptr;
  engine::ui::Label* i_labelSkillNextLv = nullptr;
  engine::ui::Label* i_labelBuffTime = nullptr;
  TrainingItemThumb i_itemBuffThumb;
  engine::ui::Label* i_labelBuffName = nullptr;
  engine::ui::Label* i_labelBuffPrevLv = nullptr;
  engine::ui::Label* i_labelBuffNextLv = nullptr;
  engine::ui::Label* i_labelPrizmTime = nullptr;
  TrainingItemThumb i_itemPrizmThumb;
  engine::ui::Label* i_labelPrizmCount = nullptr;
  engine::ui::Label* i_labelPrizmItemCount = nullptr;
  engine::ui::Button* i_buttonPrizmPrev = nullptr;
  engine::ui::Button* i_buttonPrizmNext = nullptr;
  engine::ui::Button* i_buttonPrizmMax = nullptr;
  engine::ui::Label* i_labelPrizmCoins = nullptr;
  engine::ui::Label* i_labelInvenCount = nullptr;
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SelectBaseValue(const engine::Value& cell);
  void PlayStart();
  void SendStart(const std::string& command, const char* okMethod);
  // Success steps shared by every start: the menu's rooms, the kind's quests and event label,
  // then the closing (after the quest save when a quest moved).
  void StartSucceeded(const std::string& answer, bool alwaysCloseNow, bool redrawRooms = true);
  void CloseRoomByName(const engine::Value&) { CloseRoom(); }
  engine::Routine startPlus();
  engine::Routine startMinus();
  engine::Routine Hold(int direction);
  void ShowStars(const HeroInfo& hero);
  static void SetButtonFace(engine::ui::Button* button, bool on);

  std::optional<HeroInfo> m_baseHeroInfo;  // null until chosen
  UIReuseableGrid::CellTemplate m_objPrefabHeroButton;
  std::vector<std::unique_ptr<HeroInfo>> m_invenList;  // the grid's heroes, sorted
  std::vector<TRAINING_HERO_STATUS> m_statusList;      // each grid hero's status
  std::shared_ptr<heroes::CellRowList> m_rows = std::make_shared<heroes::CellRowList>();
  TrainingRoom m_trainingRoom;
  TrainingType m_traningTypeInfo = TrainingType::NONE;
  engine::Ref<engine::GameObject> m_trainingPanel;  // the owning menu's object
  bool m_isItemComplete = false;
  int m_nCurPrizmCount = 0;
  bool m_limitBreakFromFusion = false;  // the last start was the fusion area's limit break
};

namespace training {
// Installs the set-up panel behind training::Neighbours().setPanel.
void InstallSetPanel();
}  // namespace training
