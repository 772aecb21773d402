// The representative-hero popup: the player's name, level and experience, the hero now chosen
// and a sortable, filterable, scrolling list of the player's own heroes (no rentals) in hero
// cells of the main mode; the nickname change. OK sends the representative hero; the answer
// redraws the header's portrait. Opened by the lobby header's change-hero button through the
// lobby neighbours.
#pragma once

#include <memory>
#include <vector>

#include "core/ui/ModalLayer.h"
#include "core/ui/UIReuseableGrid.h"
#include "data/game/HeroInfo.h"
#include "data/rules/SortingFilter.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "heroes/cell/HeroCellRow.h"
#include "lobby/neighbours/LobbyNeighbours.h"

namespace heroes {

class HeroButtonScript;

class LeaderHeroPopupUI : public ModalLayer<LeaderHeroPopupUI> {
  ENGINE_COMPONENT(LeaderHeroPopupUI, ModalLayer<LeaderHeroPopupUI>)
 public:
  static constexpr const char* kLayout = "UI/LeaderHeroPopupUI";
  static constexpr float kDepth = 9.0f;
  static constexpr float kCellWidth = 200.0f, kCellHeight = 155.0f;  // three cells a line
  static constexpr float kListWidth = 620.0f, kListHeight = 620.0f;  // the list's window
  // The sort popup's keys, in its order.
  static const std::vector<std::string>& SortKeys();
  static void Bind(engine::ClassBinder<LeaderHeroPopupUI>& b);

  void Show(engine::GameObject* parent);
  void Showinfo(const HeroInfo& hero);
  void ShowInven(bool reset);
  void OnSelectHero(const engine::Value& cell);
  void OnClickSort();
  void OnChangeSortValue(const SortingFilter& filter);
  void OnClickNickNameChange();
  void SuccessEditNickname();
  void OnClickOK();
  void SuccessSetLeader(const engine::Value& answer);
  void Hide();

  // Read-only views for tests.
  int heroId() const { return m_nHeroId; }
  bool isChangeLeader() const { return m_isChangeLeader; }
  // Inventory ids of the listed heroes, in list order.
  std::vector<int> listedIds() const;
  // The shown cell of a list index, or null while it is scrolled out.
  HeroButtonScript* cell(int index) const;
  UIReuseableGrid* grid() const { return i_objInvenGrid; }
  engine::ui::ScrollView* scroll() const { return i_scroll; }
  const std::string& sortValueText() const { return i_labelSortValue->text(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelUserName = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::ui::Label* i_labelUserExp = nullptr;
  engine::ui::ProgressBar* i_sliderExp = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Label* i_labelSkinCount = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Sprite* i_spritePotential = nullptr;
  engine::ui::Label* i_labelSortValue = nullptr;
  UIReuseableGrid* i_objInvenGrid = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  UIReuseableGrid::CellTemplate m_objPrefabHeroButton;
  std::shared_ptr<CellRowList> m_rows = std::make_shared<CellRowList>();  // the grid's rows

  std::vector<std::unique_ptr<HeroInfo>> m_invenList;  // the listed heroes' full records
  std::unique_ptr<HeroInfo> m_chosen;                  // the hero shown as chosen
  engine::Ref<engine::GameObject> m_objParent;
  bool m_isChangeLeader = false;
  int m_nHeroId = 0;
  float m_fBackDelay = -1.0f;  // seconds left before the back key's hide; negative when none
};

// The lobby header's way in.
class LeaderHeroPopupNeighbour : public lobby::ILeaderHeroPopupUI {
 public:
  void Show(engine::GameObject* receiver) override { LeaderHeroPopupUI::Instance().Show(receiver); }
};

}  // namespace heroes
