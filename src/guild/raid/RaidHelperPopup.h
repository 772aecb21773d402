// The popup in which a guild member lends three of their own heroes to the guild raid: three
// slots by helper type (0 to 2) with each hero's help count, a picker of the owned heroes (not
// rentals; heroes of property Z cannot help; a hero already lent is dimmed) with a release
// button for the tapped slot, and the confirm button that saves the three as the helper
// snapshot. A filled slot opens the hero card in its raid mode (empty the slot, or pick another).
// The picker is a scrolling recycling grid of the shared hero cells in their raid mode, every
// hero it offers in the stored "raid_sort" order.
// The raid panel holds two: the first-time set-up and the helper button's popup.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "data/rules/SortingFilter.h"
#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "lobby/neighbours/HeroCellOwner.h"
#include "net/commands/RaidMazeCommands.h"

namespace engine::ui {
class Label;
class ScrollView;
}  // namespace engine::ui
namespace heroes {
struct CellRowList;
}
class UIReuseableGrid;

namespace guild {

class RaidHeroThumbScript;

class RaidHelperPopup : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(RaidHelperPopup, engine::Component)
 public:
  static constexpr int kSlots = 3;
  static void Bind(engine::ClassBinder<RaidHelperPopup>& b);
  static RaidHelperPopup* Make(engine::GameObject& parent, const std::string& name, bool isInit);

  // The 15-value record of one lent hero ("," joined); a sub-stat text holding one of the
  // separators "," "|" "#" is written empty.
  static std::string HelperRecord(const HeroInfo& hero);

  // Fills the slots from the raid answer's lent heroes and help counts.
  void SetSelectHelperInfo(const std::vector<net::raidmaze::RaidLentHero>& lent,
                           const std::array<int, net::raidmaze::kLentSlots>& helpCounts, engine::GameObject* receiver);
  void RefreshHeroList();
  void OnClickHero(int slot);
  void ShowInven();
  void HideInven();
  void JoinSelectPosition(const HeroInfo& hero);
  // The slot holding the hero (if any) takes the selected slot's hero, and the selected slot
  // the hero.
  void SwapSelectPosition(const HeroInfo& hero);
  void ReleaseTeam();
  void OnCardRelease(const engine::Value& card);
  void OnCardChange(const engine::Value& card);
  void OnClickHelperInit();
  void SetRaidHelper();
  void GetServerData(const std::string& answer);
  void ErrorGetData(const std::string& answer);
  void OnClickClose();
  // The sort button of the picker: the shared sort popup over the stored "raid_sort" key.
  void OnClickSortPopup();
  // Stores the applied key and order, then reopens the picker in that order.
  void OnChangeSortValue(const SortingFilter& filter);

  // The snapshot sent: one record per owned slot hero in slot order, joined by "|".
  std::string HelperSnapshot() const;
  // The inventory ids of the slots (0 for empty ones), read by the picker's cells.
  std::vector<int> CurrentTeam() const override;
  const HeroInfo* SelectedHero() const override { return m_bHasSelectedHero ? &m_selectedHero : nullptr; }
  // The picker's rows: owned heroes for good (no rental end) that pass the shared filter,
  // ordered by the stored sort key and order.
  std::vector<HeroInfo> PickerRows() const;
  // The sort keys the picker's sort popup offers, in their order.
  static const std::vector<std::string>& SortKeys();

  int helperCount() const { return m_nHelperCount; }
  const HeroInfo& slotHero(int i) const { return m_heroInfos[static_cast<std::size_t>(i)]; }
  int helpCount(int i) const { return m_heroHelpCount[static_cast<std::size_t>(i)]; }
  bool invenShown() const;
  engine::ui::Label* countLabel() const { return i_labelCount; }
  engine::ui::Label* sortLabel() const { return i_labelSortValue; }
  const std::vector<HeroInfo>& pickerList() const { return m_listHeroes; }
  RaidHeroThumbScript* slotCell(int i) const { return i_myheroList[static_cast<std::size_t>(i)]; }
  UIReuseableGrid* pickerGrid() const { return i_objInvenGrid; }
  engine::ui::ScrollView* pickerScroll() const { return i_scrollInven; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void RefreshInven();
  // The hero a picker cell hands over by name with its own object.
  void JoinByCell(const engine::Value& cell);
  void SwapByCell(const engine::Value& cell);

  std::array<HeroInfo, kSlots> m_heroInfos{};
  std::array<int, kSlots> m_heroHelpCount{};
  int m_nHelperCount = 0;
  int m_nSelectedPosition = 0;
  HeroInfo m_selectedHero;  // the tapped slot's hero or the last one placed (with m_bHasSelectedHero)
  bool m_bHasSelectedHero = false;
  std::vector<HeroInfo> m_listHeroes;
  std::shared_ptr<heroes::CellRowList> m_rows;  // the picker cells' rows over m_listHeroes
  engine::Ref<engine::GameObject> m_objReceiver;
  bool m_isInit = false;
  std::array<RaidHeroThumbScript*, kSlots> i_myheroList{};
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  engine::GameObject* i_objInven = nullptr;
  engine::GameObject* i_objConfirm = nullptr;
  engine::GameObject* i_objClose = nullptr;
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::ui::ScrollView* i_scrollInven = nullptr;
};

}  // namespace guild
