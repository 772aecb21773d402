// The one sort-and-filter page of the game (SORT of the common popup): key buttons three to a
// row, the ascending and descending toggles, up to five filter groups (class, property,
// option-card colour, stars, weapon grade) and the apply button. It edits the list screens'
// shared filter (SharedSortFilter); the list screens open it through PopupUI's three SORT
// requests and read that filter when the apply callback runs.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "data/rules/SortingFilter.h"
#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Button;
class Grid;
class Label;
class Sprite;
class Toggle;
}  // namespace engine::ui
namespace tavrik {
class SortFilterButton;
}

class InvenSortDetail : public engine::Component, public popupmenu::ISortPanel {
  ENGINE_COMPONENT(InvenSortDetail, engine::Component)
 public:
  // Cells of the class, property and star buttons, and of the option-card and weapon-grade ones.
  static constexpr engine::Vec2 kDEFAULT_ITEM_SIZE{76.0f * 1.05f, 75.0f * 1.05f};
  static constexpr engine::Vec2 kOPTIONCARD_ITEM_SIZE{93.0f * 1.05f, 96.0f * 1.05f};
  static constexpr engine::Vec2 kWEAPON_GRADE_ITEM_SIZE = kOPTIONCARD_ITEM_SIZE;
  // Left and right anchor offsets of a filter grid.
  static constexpr int kGRID0_LEFT_DEFALT = 40;
  static constexpr int kGRID0_LEFT_OPTIONCARD = -60;
  static constexpr int kGRID0_RIGHT_DEFAULT = 66;
  static constexpr int kTOP_HEIGHT = 120;
  static constexpr int KFILTER_LABEL_HEIGHT = 50;
  static constexpr int kSORT_COLS = 3;
  static constexpr const char* kFILTER_ALL = "ALL";
  static constexpr const char* kFILTER_BUTTON_ALL_PREFAB = "UI/PopupSortFilterButtonAllPrefab";
  static constexpr const char* kSORT_BUTTON_PREFAB = "UI/PopupSortButtonPrefab";
  // The key-button template's widget size.
  static constexpr int kSortButtonWidth = 180;
  static constexpr int kSortButtonHeight = 56;
  static constexpr int kPageWidth = 660;
  static constexpr int kOrderFrameHeight = 80;
  static constexpr int kApplyHeight = 64;
  static constexpr int kFilterGridCount = 5;

  static void Bind(engine::ClassBinder<InvenSortDetail>& b);
  // Registers the page as SORT of the common popup.
  static void Register();
  static engine::GameObject* Make(engine::GameObject& parent);

  // --- The shared state of the whole run ---
  static SortingFilter& Filter();
  // The copy taken when the popup opened with filters (none after a close restored it).
  static std::optional<SortingFilter>& OldFilter();
  // The group mask of the last opening with filters.
  static int& LastFilterGroup();
  // A fresh filter of that order as the shared one; the copy and the mask stay.
  static void ResetFilter(tavrik::SortingOrderTypes order);
  // Makes the copy, when one is held, the shared filter and forgets it.
  static void RestoreOldFilter();

  using Callback = std::function<void(SortingFilter&)>;
  void Show(engine::GameObject* target, const std::string& title, const std::string& defaultKey,
            tavrik::SortingOrderTypes order, const std::vector<std::string>& keys, int filterGroups, Callback callback);
  void ShowNoFilter(engine::GameObject* target, const std::string& title, const std::string& defaultKey,
                    const std::vector<std::string>& keys, Callback callback);
  void ShowOnlyFilter(engine::GameObject* target, const std::string& title, tavrik::SortingOrderTypes order,
                      int filterGroups, Callback callback);
  void ShowSort(engine::GameObject* receiver, const popupmenu::SortRequest& request) override;

  void OnClickApplySortButton();
  void OnClickClose();
  void OnOrderValueChanged(const std::string& text);
  void OnClickSortKeyButton(const std::string& key);
  void OnClickFilterButton(tavrik::SortFilterButton* button);

  // --- The layout arithmetic ---
  // A group's value of ALL (63, 31 for the property form without null, 15 for option card and
  // weapon grade).
  static int GroupAllValue(int group);
  // The tap rule on a flag set: the set after a tap on ALL or on the button of `flag`.
  static int TapFlagSet(int set, int all, bool onAll, int flag);
  // The groups a mask shows, in the fixed order they are built (the property group once, as
  // GROUP_PROP_NO_NULL when bit 16 is set).
  static std::vector<int> GroupsOfMask(int mask);
  struct GridAnchors {
    int left = 0;
    int right = 0;
  };
  // A group's grid anchors in its place (0 = the first grid).
  static GridAnchors FilterGridAnchors(int group, int place);
  static engine::Vec2 FilterCellSize(int group);
  // The heading's top offset below the key grid.
  static int FilterHeadingTop(int sortLineNum, float keyCellHeight);
  // The top offset of each shown grid from the one before it (0 for the first).
  static std::vector<int> GridTopOffsets(const std::vector<float>& cellHeights);
  struct BackgroundParts {
    int sortLineNum = 0;
    float keyCellHeight = 0.0f;
    bool orderFrameShown = false;
    int orderFrameHeight = 0;
    int filterLineNum = 0;  // 0: no group shown
    float firstFilterCellHeight = 0.0f;
    bool applyShown = false;
    int applyHeight = 0;
  };
  static int BackgroundHeight(const BackgroundParts& parts);

  // One built filter group, for the layout and for tests.
  struct FilterGroupView {
    int group = GROUP_NONE;
    engine::ui::Grid* grid = nullptr;
    engine::Ref<tavrik::SortFilterButton> all;
    std::vector<engine::Ref<tavrik::SortFilterButton>> buttons;
    GridAnchors anchors;
    int topOffset = 0;
  };
  const std::vector<FilterGroupView>& filterGroups() const { return m_groups; }
  int filterGroup() const { return filterGroup_; }
  int sortLineNum() const { return sortLineNum_; }
  int filterLineNum() const { return filterLineNum_; }
  int backgroundHeight() const;
  bool UseSortingOrderFrame() const;
  bool UseApplyButton() const;
  bool UseFilter() const { return filterGroup_ != GROUP_NONE; }
  bool UseOptionCardFilter() const { return (filterGroup_ & GROUP_OPTION_CARD) != 0; }

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Grid* i_gridButton = nullptr;
  engine::GameObject* i_objSort = nullptr;
  engine::ui::Toggle* toggleAscending = nullptr;
  engine::ui::Toggle* toggleDescending = nullptr;
  engine::GameObject* filterLabelGroup = nullptr;
  engine::ui::Label* filterLabel = nullptr;
  std::vector<engine::ui::Grid*> filterGrids;
  engine::ui::Button* btnApply = nullptr;
  engine::GameObject* btnClose = nullptr;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void InternalSetInfo(engine::GameObject* target, const std::string& title, const std::string& defaultKey,
                       const std::vector<std::string>& keys, Callback callback);
  void SetupFilter(int mask);
  void ShowFilterGroup();
  void HideFilterGroup();
  void BuildGroup(int group, int place);
  void RefreshMarks(const FilterGroupView& view);
  int& FlagSet(int group);
  void Layout();
  void SetTitle(const std::string& title);
  void DestroyAllButtons();

  engine::Ref<engine::GameObject> m_objTarget;
  Callback m_callbackFunc;
  int filterGroup_ = GROUP_NONE;
  int filterLineNum_ = 0;
  int sortLineNum_ = 0;
  bool isPropFilterWithoutNull = false;
  std::vector<FilterGroupView> m_groups;
  std::vector<std::string> m_keys;
  // The opening whose copy OldFilter holds: a close restores only the copy its own opening took.
  int m_nOpening = 0;
  bool m_isBackPending = false;
  float m_fBackAt = 0.0f;  // seconds left before a back-key close
};
