// The option-card combine popup: five held cards of one level go into five slots (by the list
// of held cards or by auto fill) and the server turns them into one new card, shown on the
// option-card result page; the page's Next unlocks the popup. Opened by the inventory's combine
// cell. The chances, the result levels, the reset times and the auto pick are plain functions.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/tables/OrderedMap.h"
#include "engine/routines/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "heroes/cell/HeroCellRow.h"
#include "lobby/neighbours/OptionCardResultPage.h"

namespace inventory {

// What the chance labels show for five placed cards: red, gold and blue in percent with one
// decimal, and the prism chance as a whole percent.
struct CombineChances {
  float red = 0, gold = 0, blue = 0;
  int prism = 0;
};

class CardCombineUI : public ModalLayer<CardCombineUI> {
  ENGINE_COMPONENT(CardCombineUI, ModalLayer<CardCombineUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonCardCombineUIPrefab";
  static constexpr const char* kSortKey = "inven_compose_optioncard_sort";
  static constexpr const char* kSortOrder = "inven_compose_optioncard_sort_order";
  static constexpr float kResultDelay = 1.5f;  // seconds of the effect before the result page

  static void Bind(engine::ClassBinder<CardCombineUI>& b);

  // --- The rules behind the labels ---
  // The chances of five cards (ids, slot order) at a combine level, from the level's cost row
  // (its base prism chance) and the prism row of the number of prism cards; nothing when a
  // slot is empty or a card is of no family 1-4.
  static std::optional<CombineChances> Chances(const std::array<int, 5>& cards, int level);
  // "{BASIC_LV}.{high}" when the level's row gives one result level, else "{BASIC_LV}.{low} ~ {high}".
  static std::string LevelRangeText(int level);
  // The coins after the letter of the level's cost row; 0 without a row.
  static int CostOf(int level);
  // The two reset times (08:00 and 20:00 UTC of the server date) in device time, "HH:mm", the
  // earlier hour first.
  static std::pair<std::string, std::string> ResetTimes(engine::DateTime serverTime);
  // The auto pick for the next empty slot: among held cards of the combine level with a copy
  // not yet placed, the lowest rarity, prism cards left out unless every such card is prism; a
  // random one of those, or 0 when there is none.
  static int PickAuto(const OrderedMap<int, int>& held, const std::array<int, 5>& slots, int level);
  // The list's sort prefix digit of a card: 9 force-dimmed, 0 at the combine level, else 1.
  static char SortPrefix(int cardLevel, int combineLevel, bool forceDim);

  // Opens the popup unless it is open: empty slots, the count asked of the server.
  void Show(engine::GameObject* opener);
  void Hide();
  // Sets the reset-times text.
  void Init();
  void UnLock();

  // --- Handlers ---
  void OnClickOptionCard(engine::GameObject* slot);
  void ShowOptionCardSet(const std::string& cardText);
  void OnClickAuto();
  void OnClickInit();
  void OnClickCombine();
  void CombineCard();
  void OnClickOptionSortPopup();
  void OnClickOptionListClose();
  void OnClickClose();
  void ResetOptionCard();
  void SetCombineCount(const std::string& answer);
  void SuccessCombine(const std::string& answer);
  void FailCombine(const std::string& answer);

  // --- Read-only views for tests ---
  const std::array<int, 5>& selectedCards() const { return m_nSelectecOptionCardList; }
  int combineLevel() const { return m_nOptionCardLevel; }
  int cost() const { return m_nCost; }
  int combineCount() const { return m_nCombCount; }
  bool isLocked() const { return i_objLock && i_objLock->activeSelf(); }
  bool isListShown() const { return i_objOptionCardInven && i_objOptionCardInven->activeSelf(); }
  std::vector<std::string> listedCards() const;
  lobby::IOptionCardResultPage* resultPage() const { return m_resultPage.get(); }

  engine::GameObject* i_objOptionCardInven = nullptr;
  engine::ui::Label* i_labelOptionCardSort = nullptr;
  UIReuseableGrid* i_objOptionCardInvenGrid = nullptr;
  engine::ui::Label* i_labelOptionCardInvenEmpty = nullptr;
  std::array<engine::GameObject*, 5> i_objOptionCardList{};
  engine::ui::Label* i_labelInfo3 = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Label* i_labelRed = nullptr;
  engine::ui::Label* i_labelGold = nullptr;
  engine::ui::Label* i_labelBlue = nullptr;
  engine::ui::Label* i_labelPrizm = nullptr;
  engine::ui::Label* i_labelCost = nullptr;
  engine::ui::Button* i_buttonComb = nullptr;
  engine::ui::Label* i_labelButtonComb = nullptr;
  engine::GameObject* i_objEffect = nullptr;
  engine::GameObject* i_objOptionCardPopup = nullptr;
  engine::GameObject* i_objLock = nullptr;
  engine::ui::Button* i_buttonAuto = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void ShowOptionCardList(int index);
  void DrawSlot(int index);
  void ResetInfo();
  void ResetData();
  void CalcResult();
  void PrintPercent();
  void SetAutoEnabled(bool on);
  void SetCombEnabled(bool on);
  engine::Routine ShowResultLater(int optionId);

  UIReuseableGrid::CellTemplate m_objPrefabOptionCardButton;
  std::shared_ptr<heroes::CellRowList> m_optionCardList = std::make_shared<heroes::CellRowList>();
  std::unique_ptr<lobby::IOptionCardResultPage> m_resultPage;
  int m_nCombCount = 0;
  int m_nMaxCount = 0;
  int m_nSelectPosition = -1;       // slot index whose list is open; -1 none
  int m_nOptionSelectPosition = 0;  // slot number 1-5 being filled; 0 none
  std::array<int, 5> m_nSelectecOptionCardList{};
  int m_nOptionCardLevel = 0;  // level of the placed cards; 0 none
  bool m_nSetDim = false;      // a slot other than the open one holds a card
  int m_nCost = 0;
  bool m_isWaiting = false;    // a combine is in flight
  float m_fBackDelay = -1.0f;  // >= 0: seconds until the back key closes the popup
};

}  // namespace inventory
