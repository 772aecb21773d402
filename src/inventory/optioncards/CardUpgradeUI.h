// The option-card upgrade popup: a main card of level 20 to 25 and its materials of the same
// family and level (two at 20, one above) become the card one level up; the server upgrades
// and the option-card result page shows the new card, whose Next closes the popup. Opened by
// the inventory's upgrade cell (no main card), the item detail's card page (a held card) and
// the slot popup (a hero's card).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/tables/OrderedMap.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "heroes/cell/HeroCellRow.h"
#include "lobby/neighbours/OptionCardResultPage.h"

namespace heroes {
class HeroThumbScript;
}

namespace inventory {

class CardUpgradeUI : public ModalLayer<CardUpgradeUI> {
  ENGINE_COMPONENT(CardUpgradeUI, ModalLayer<CardUpgradeUI>)
 public:
  static constexpr const char* kLayout = "UI/CommonCardUpgradeUIPrefab";
  static constexpr const char* kSortKey = "inven_upgrade_optioncard_sort";
  static constexpr const char* kSortOrder = "inven_upgrade_optioncard_sort_order";
  static constexpr float kResultDelay = 1.5f;

  static void Bind(engine::ClassBinder<CardUpgradeUI>& b);

  // --- The rules behind the lists ---
  // The cards a main card may be: held, level 20 to 25, never an x9025 card; (id, count held).
  static std::vector<std::pair<int, int>> MainCandidates(const OrderedMap<int, int>& held);
  // The materials of a main card: held cards of its family and level, less the main card itself
  // when it is held (hero 0) and the copies already in the material slots; (id, available).
  static std::vector<std::pair<int, int>> MaterialCandidates(const OrderedMap<int, int>& held, int mainId,
                                                             bool mainIsHeld, const std::vector<int>& placed);
  // The coins after the letter of "OPTION_UPGRADE_COST_<level>"; 0 without a row.
  static int CostOf(int level);

  // Opens without a main card.
  void Show(engine::GameObject* opener);
  // Opens with a main card: a hero's (its inventory id and slot) or a held one (0, -1).
  void Show(engine::GameObject* opener, int nOptionId, int nHeroId, int nHeroOptionPosition);
  void Hide();
  void UnLock();

  // --- Handlers ---
  void OnClickMainCard();
  void OnClickOptionCard(engine::GameObject* slot);
  void ShowOptionCardSet(const std::string& cardText);
  void OnClickInit();
  void OnClickUpgradeInfo();
  void OnClickUpgrade();
  void UpgradeCard();
  void OnClickOptionSortPopup();
  void OnClickOptionListClose();
  void OnClickClose();
  void ResetOptionCard();
  void SuccessUpgrade(const std::string& answer);
  void FailUpgrade(const std::string& answer);

  // --- Read-only views for tests ---
  int mainOptionId() const { return m_nMainOptionId; }
  const std::vector<int>& materials() const { return m_nSelectecOptionCardList; }
  int cost() const { return m_nCost; }
  bool isLocked() const { return i_objLock && i_objLock->activeSelf(); }
  bool isListShown() const { return i_objOptionCardInven && i_objOptionCardInven->activeSelf(); }
  std::vector<std::string> listedCards() const;
  // The card ids the two views show (before and after the upgrade).
  std::array<int, 2> viewedCards() const { return m_viewed; }
  lobby::IOptionCardResultPage* resultPage() const { return m_resultPage.get(); }
  int heroId() const { return m_nHeroId; }
  int heroSlot() const { return m_nHeroOptionPosition; }

  engine::GameObject* i_objOptionCardInven = nullptr;
  engine::ui::Label* i_labelOptionCardSort = nullptr;
  UIReuseableGrid* i_objOptionCardInvenGrid = nullptr;
  engine::ui::Label* i_labelOptionCardInvenEmpty = nullptr;
  engine::GameObject* i_objTargetOptionCard = nullptr;
  std::array<engine::GameObject*, 2> i_objOptionCardList{};
  engine::ui::Label* i_labelCost = nullptr;
  engine::GameObject* i_objInfo = nullptr;
  engine::GameObject* i_objUpgradeInfo = nullptr;
  std::array<engine::GameObject*, 2> i_objUpgradeOptionCard{};
  engine::GameObject* i_objEffect = nullptr;
  engine::GameObject* i_objOptionCardPopup = nullptr;
  engine::GameObject* i_objLock = nullptr;
  heroes::HeroThumbScript* i_heroThumb = nullptr;  // the wearer of a hero's card; blank for a held one

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Open();
  void ResetWithoutMain();
  void SetUpgradeInfo();
  void PrintUpgradeCost();
  void ShowList(std::vector<std::pair<int, int>> cards);
  void DrawMaterials();
  void RebuildList();
  engine::Routine ShowResultLater(int optionId);

  UIReuseableGrid::CellTemplate m_objPrefabOptionCardButton;
  std::shared_ptr<heroes::CellRowList> m_optionCardList = std::make_shared<heroes::CellRowList>();
  std::unique_ptr<lobby::IOptionCardResultPage> m_resultPage;
  int m_nMainOptionId = 0;
  int m_nOptionCardLevel = 20;
  int m_nOptionCardType = 0;
  int m_nHeroId = 0;
  int m_nHeroOptionPosition = -1;
  int m_nSelectPosition = -1;  // material slot 0 or 1 being filled; -1 the main card
  std::vector<int> m_nSelectecOptionCardList = {0, 0};
  int m_nCost = 0;
  std::array<int, 2> m_viewed{};
  bool m_isWaiting = false;
  float m_fBackDelay = -1.0f;
};

}  // namespace inventory
