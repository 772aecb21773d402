// The multi-sell overlay of the TEAM menu's inventory: lists what may be sold on one tab in a
// grid of sell cells, keeps the player's choice within the tab's limit, shows its count and
// mileage total, asks for confirmation (with the notable heroes) and sends one sale command for
// the whole choice, whose answer goes to the TEAM menu. TeamPanel shows it and sends "Init".
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "heroes/slots/TeamWeaponButton.h"
#include "inventory/sell/SellLists.h"

class UIReuseableGrid;
namespace engine::ui {
class ScrollView;
}

namespace inventory {

// One listed entry: kind 1 hero, 2 item or piece, 3 option card, 4 weapon.
struct SellRow {
  int kind = 0;
  const HeroInfo* hero = nullptr;
  std::string code;  // "P7" / "J201", "id_count" of a card
  int count = 0;
  int index = 0;  // the item row index
  int weaponId = 0;
  std::string Key() const { return code + "&" + std::to_string(index); }
};

class TeamSellMode : public engine::Component {
  ENGINE_COMPONENT(TeamSellMode, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TeamSellMode>& b);
  // Makes the overlay under the TEAM panel, inactive, named "TeamSellMode".
  static engine::GameObject* Make(engine::GameObject& panel);

  void Init(const std::string& tab);
  void ShowInven(bool isResetPosition, const std::string& tab);
  void SelectHero(const HeroInfo& hero);
  void SelectItem(const std::string& key, int count);
  void SelectOptionCard(const std::string& row);
  void SelectWeapon(int weaponId);
  bool IsMaxWeaponSelectNum() const;
  void OnClickSell();
  void OnClickBatch30Select();
  void OnClickSortPopup();
  void OnClickClose();
  void ProcessSell();
  void RefreshTeamHero();
  // Lists the tab again keeping the choice (a refused sale's way back).
  void ShowAgain();

  // Read-only views for the cells and tests.
  const std::string& sellType() const { return m_strSellType; }
  int maxSellCount() const { return m_nMaxSellCount; }
  const std::vector<SellRow>& rows() const { return m_invenList; }
  const SellRow* RowAt(int index) const;
  bool IsHeroChosen(int inventoryId) const { return m_dicSellHero.count(inventoryId) > 0; }
  bool IsItemChosen(const std::string& key) const;
  bool IsCardChosen(const std::string& row) const;
  bool IsWeaponChosen(int weaponId) const;
  // The weapon tab's rows as its cells read them, in the listed order.
  const InvenWeaponRows& weaponRows() const { return *invenWeaponList; }
  int chosenCount() const;
  int totalPowder() const { return m_nTotalPowder; }
  int selectedCardCount() const { return m_nSelectedCardCount; }
  // The command the current choice sends.
  std::string SellCommand() const;

  engine::ui::Label* i_labelSelectCount = nullptr;
  engine::ui::Label* i_labelTotalPowder = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  engine::ui::Button* i_buttonSort = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  engine::ui::Label* i_labelButtonOK = nullptr;
  engine::GameObject* i_objHeroEvent = nullptr;
  engine::ui::Button* objBatchSelect = nullptr;

 protected:
  void OnEnable() override;

 private:
  void Refresh();
  void FillGrid(bool isResetPosition);
  void FillWeaponGrid(bool isResetPosition);
  // Tells every shown weapon cell whether its weapon is chosen.
  void RefreshWeaponMarks();
  // A long touch of a weapon cell: the weapon's detail popup, after which the list is drawn
  // again (a weapon sold there leaves the list and the choice).
  void ShowWeaponDetail(int weaponId);
  void SortRows();
  void ToastFull(const char* key) const;
  engine::GameObject* TeamPanelObject() const;
  // The ids of the choice on the hero, option-card and weapon tabs (none for items).
  std::vector<int> ChosenIds() const;

  std::string m_strSellType;
  sell::Tab m_tab = sell::Tab::NONE;
  int m_nMaxSellCount = 0;
  std::vector<HeroInfo> m_heroes;  // the records the hero rows point at
  std::vector<SellRow> m_invenList;
  std::map<int, HeroInfo> m_dicSellHero;
  std::vector<std::pair<std::string, int>> m_dicSellItem;  // selection key -> count, in choice order
  std::vector<std::string> m_listSellOptionCard;
  std::vector<int> dicSelectedWeapons;
  std::shared_ptr<InvenWeaponRows> invenWeaponList = std::make_shared<InvenWeaponRows>();
  int m_nSelectedCardCount = 0;
  int m_nTotalPowder = 0;
};

}  // namespace inventory
