/*
 * Runs the sort and filter popup: key buttons, an order choice and up to a pool's worth of filter
 * groups, opened in one of three forms. Taps write straight into the shared filter, so nothing is
 * staged; instead the forms with a filter keep a copy at opening, which a close puts back. Make
 * builds the fixed objects once, each Show form rebuilds the buttons, and Layout places everything
 * from the current line counts and visible parts. Applying hides the popup and hands the shared
 * filter to the callback. The copy and the opening numbers live outside the instances.
 */
#include "inventory/items/InvenSortDetail.h"

#include <algorithm>
#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/base/CommonExtension.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/widgets/SimpleOnOff.h"
#include "data/rules/SharedSortFilter.h"
#include "data/rules/SortFilterButton.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using namespace engine::ui;
using tavrik::SortFilterButton;

namespace {

// Exclusive toggle groups of the key buttons and of the two order toggles.
constexpr int kKeyToggleGroup = 91301;
constexpr int kOrderToggleGroup = 91302;
// The left edge of the filter grids' anchors inside the page, from the page's left side.
constexpr float kFilterGridBase = 100.0f;
// The lit mark of a filter or key button.
constexpr const char* kMarkSprite = "team_slot_select";

// Numbers the openings, so a close knows whether the held copy is its own opening's.
int g_openings = 0;
// The number of the opening that took the held copy. Openings count from 1, so -1 matches none of
// them.
int g_copyOpening = -1;

const char* OrderName(tavrik::SortingOrderTypes order) {
  return order == tavrik::SortingOrderTypes::ASCENDING ? "ASCENDING" : "DESCENDING";
}

// Both element forms share one field. An unknown group reads as 0, a flag that lights no mark.
int ButtonFlag(const SortFilterButton& b, int group) {
  switch (group) {
    case GROUP_CLASS: return b.classFlag;
    case GROUP_PROP:
    case GROUP_PROP_NO_NULL: return b.propFlag;
    case GROUP_OPTION_CARD: return b.cardFlag;
    case GROUP_STAR: return b.starFlag;
    case GROUP_WEAPON_GRADE: return b.weaponGradeFlag;
    default: return 0;
  }
}

// The cases must name the same fields as ButtonFlag, since a tap reads back what was stored here
// when the button was built.
void SetButtonFlag(SortFilterButton& b, int group, int flag) {
  switch (group) {
    case GROUP_CLASS: b.classFlag = flag; break;
    case GROUP_PROP:
    case GROUP_PROP_NO_NULL: b.propFlag = flag; break;
    case GROUP_OPTION_CARD: b.cardFlag = flag; break;
    case GROUP_STAR: b.starFlag = flag; break;
    case GROUP_WEAPON_GRADE: b.weaponGradeFlag = flag; break;
    default: break;
  }
}

// What BuildGroup needs to draw one button. GroupFaces fills it for the single flags, and
// BuildGroup itself for the ALL button.
struct ButtonFace {
  std::string name;  // object name (the flag's name)
  int flag = 0;
  std::string face;         // the button's own sprite
  std::string icon;         // the icon sprite, or empty
  std::string caption;      // the label, or empty
  bool iconIsMark = false;  // the icon is the lit look (option-card and weapon-grade buttons)
};

std::string Lower(std::string s) {
  // The parameter is an unsigned char because std::tolower is undefined for negative values other
  // than EOF.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The buttons of a group, left to right, as the templates draw them.
std::vector<ButtonFace> GroupFaces(int group) {
  std::vector<ButtonFace> out;
  switch (group) {
    case GROUP_CLASS:
      for (const auto& [name, flag, icon] :
           {std::tuple{"A_WARRIOR", A_WARRIOR, "tessar_class_01"}, std::tuple{"D_PRIEST", D_PRIEST, "tessar_class_05"},
            std::tuple{"B_LANCER", B_LANCER, "tessar_class_03"}, std::tuple{"C_ARCHER", C_ARCHER, "tessar_class_04"},
            std::tuple{"P_MONK", P_MONK, "tessar_class_06"}, std::tuple{"E_MAGE", E_MAGE, "tessar_class_02"}})
        out.push_back({name, flag, "sort_filter_button", icon, "", false});
      break;
    case GROUP_PROP:
    case GROUP_PROP_NO_NULL:
      for (const auto& [name, flag, icon] : {std::tuple{"F_FLAME", F_FLAME, "tessar_icon_attribute_fire"},
                                             std::tuple{"W_WATER", W_WATER, "tessar_icon_attribute_water"},
                                             std::tuple{"T_NATURE", T_NATURE, "tessar_icon_attribute_nature"},
                                             std::tuple{"K_DARK", K_DARK, "tessar_icon_attribute_dark"},
                                             std::tuple{"L_LIGHT", L_LIGHT, "tessar_icon_attribute_light"},
                                             std::tuple{"Z_NULL", Z_NULL, "tessar_icon_attribute_none"}}) {
        // The form without the null element shares the table above and just drops its last entry.
        if (group == GROUP_PROP_NO_NULL && flag == Z_NULL) continue;
        out.push_back({name, flag, "sort_filter_button", icon, "", false});
      }
      break;
    case GROUP_OPTION_CARD:
      // The off sprite is the face and the on sprite lies over it as the mark: RED gives
      // "opcard_button_red_off" and "opcard_button_red_on".
      for (const auto& [name, flag] :
           {std::pair{"RED", RED}, std::pair{"YELLOW", YELLOW}, std::pair{"BLUE", BLUE}, std::pair{"PRIZM", PRIZM}})
        out.push_back({name, flag, Format("opcard_button_{0}_off", Lower(name)),
                       Format("opcard_button_{0}_on", Lower(name)), "", true});
      break;
    case GROUP_STAR:
      // Star k owns bit k - 1: star 1 is 1, star 3 is 4 and star 6 is 32, which add up to 63 for
      // the full set.
      for (int k = 1; k <= 6; ++k)
        out.push_back({"STAR_" + std::to_string(k), 1 << (k - 1), "sort_filter_button", "team_thumb_star_gold",
                       std::to_string(k), false});
      break;
    case GROUP_WEAPON_GRADE:
      for (const auto& [name, flag, n] :
           {std::tuple{"NORMAL", GRADE_NORMAL, 1}, std::tuple{"RARE", GRADE_RARE, 2},
            std::tuple{"UNIQUE", GRADE_UNIQUE, 3}, std::tuple{"LEGENDARY", GRADE_LEGENDARY, 4}})
        out.push_back({name, flag, Format("weapon_button_off_0{0}", n), Format("weapon_button_on_0{0}", n), "", true});
      break;
    default: break;
  }
  return out;
}

// Buttons per row of a group's grid.
int GroupColumns(int group) {
  switch (group) {
    case GROUP_PROP:
    case GROUP_STAR: return 7;
    case GROUP_OPTION_CARD:
    case GROUP_WEAPON_GRADE: return 5;
    default: return 6;
  }
}

// For these two groups the ALL button is a cell of the grid; for the others it stands beside the
// grid as a sibling and follows it by reference.
bool AllInsideGrid(int group) { return group == GROUP_OPTION_CARD || group == GROUP_WEAPON_GRADE; }

}  // namespace

// --- Shared state ---

SortingFilter& InvenSortDetail::Filter() { return SharedSortFilter::Filter(); }

std::optional<SortingFilter>& InvenSortDetail::OldFilter() {
  // One copy serves all instances of the page. An empty optional means there is nothing to put
  // back.
  static std::optional<SortingFilter> copy;
  return copy;
}

int& InvenSortDetail::LastFilterGroup() {
  // Show and ShowOnlyFilter write the mask; an opening without filters leaves the last one
  // standing.
  static int mask = GROUP_NONE;
  return mask;
}

void InvenSortDetail::ResetFilter(tavrik::SortingOrderTypes order) { SharedSortFilter::ResetFilter(order); }

void InvenSortDetail::RestoreOldFilter() {
  std::optional<SortingFilter>& copy = OldFilter();
  // The copy is used up by the restore, so a second call changes nothing.
  if (!copy) return;
  Filter() = *copy;
  copy.reset();
  g_copyOpening = -1;
}

// --- Layout arithmetic ---

int InvenSortDetail::GroupAllValue(int group) {
  switch (group) {
    case GROUP_PROP_NO_NULL: return PROP_ALL_WITHOUT_NULL;
    case GROUP_OPTION_CARD: return CARD_ALL;
    case GROUP_WEAPON_GRADE: return GRADE_ALL;
    // 63 is six bits set, one for each of six buttons, as with the stars 1 to 32. The groups above
    // have fewer flags or their own constants.
    default: return 63;
  }
}

// Computes a group's flags after a tap and never returns 0, as no selection means ALL. With all =
// 63: from 63 a tap on flag 4 gives 4, then flag 1 gives 5, flag 4 again gives 1, and flag 1 again
// gives 0, which turns back into 63.
int InvenSortDetail::TapFlagSet(int set, int all, bool onAll, int flag) {
  if (onAll) return all;
  // While ALL is lit the single buttons are dark, so the first tap has to select its flag alone
  // and not take it out of the full set.
  if (set == all) set = 0;
  set ^= flag;
  return (set == all || set == 0) ? all : set;
}

// The order of the tests is the order of the groups on the page, top to bottom. If both element
// forms are asked for, the one without null wins, so the shared element flags get a single row of
// buttons.
std::vector<int> InvenSortDetail::GroupsOfMask(int mask) {
  std::vector<int> out;
  if (mask & GROUP_CLASS) out.push_back(GROUP_CLASS);
  if (mask & GROUP_PROP_NO_NULL) out.push_back(GROUP_PROP_NO_NULL);
  else if (mask & GROUP_PROP) out.push_back(GROUP_PROP);
  if (mask & GROUP_OPTION_CARD) out.push_back(GROUP_OPTION_CARD);
  if (mask & GROUP_STAR) out.push_back(GROUP_STAR);
  if (mask & GROUP_WEAPON_GRADE) out.push_back(GROUP_WEAPON_GRADE);
  return out;
}

// Option cards use their own left anchor at any place, weapon grades only as the first group.
InvenSortDetail::GridAnchors InvenSortDetail::FilterGridAnchors(int group, int place) {
  if (group == GROUP_OPTION_CARD || (group == GROUP_WEAPON_GRADE && place == 0))
    return {kGRID0_LEFT_OPTIONCARD, kGRID0_RIGHT_DEFAULT};
  // A grid after the first keeps the layout's own anchors, the first place's default ones.
  return {kGRID0_LEFT_DEFALT, kGRID0_RIGHT_DEFAULT};
}

Vec2 InvenSortDetail::FilterCellSize(int group) {
  if (group == GROUP_OPTION_CARD) return kOPTIONCARD_ITEM_SIZE;
  if (group == GROUP_WEAPON_GRADE) return kWEAPON_GRADE_ITEM_SIZE;
  return kDEFAULT_ITEM_SIZE;
}

// The distance down from the top of the keys, as a negative number. With 80 unit cells, one line
// gives -(35 + 80) = -115 and two lines give -(25 + 160) = -185.
int InvenSortDetail::FilterHeadingTop(int sortLineNum, float keyCellHeight) {
  const float gap = sortLineNum == 1 ? 35.0f : 25.0f;
  return -static_cast<int>(gap + keyCellHeight * static_cast<float>(sortLineNum));
}

// Each entry is relative to the grid before it, not to the first: heights 90, 100 and 80 give 0,
// -90 and -100. The last height is not used, and an empty list gives an empty result.
std::vector<int> InvenSortDetail::GridTopOffsets(const std::vector<float>& cellHeights) {
  std::vector<int> out(cellHeights.size(), 0);
  for (std::size_t i = 1; i < cellHeights.size(); ++i) out[i] = -static_cast<int>(cellHeights[i - 1]);
  return out;
}

int InvenSortDetail::BackgroundHeight(const BackgroundParts& p) {
  // The cell height is cut to a whole number before the multiplication: two lines of 60.5 add 120,
  // not 121.
  int h = p.sortLineNum * static_cast<int>(p.keyCellHeight) + kTOP_HEIGHT;
  if (p.filterLineNum == 0) h += 60;
  if (p.orderFrameShown) h += p.orderFrameHeight;
  // The first group's cell height is taken for each filter line, so three groups led by a 90 unit
  // cell add 270 and the label height.
  if (p.filterLineNum > 0)
    h += KFILTER_LABEL_HEIGHT + static_cast<int>(p.firstFilterCellHeight * static_cast<float>(p.filterLineNum));
  if (p.applyShown) h += p.applyHeight + 20;
  return h;
}

// The frame's active flag is itself the state, so the Show forms set it before Layout measures the
// page. The apply button works the same way.
bool InvenSortDetail::UseSortingOrderFrame() const { return i_objSort && i_objSort->activeSelf(); }
bool InvenSortDetail::UseApplyButton() const { return btnApply && btnApply->gameObject().activeSelf(); }

// Gathers the live state for BackgroundHeight, which works from its argument alone. Missing grids
// count as height 0.
int InvenSortDetail::backgroundHeight() const {
  BackgroundParts p;
  p.sortLineNum = sortLineNum_;
  p.keyCellHeight = i_gridButton ? i_gridButton->cellHeight : 0.0f;
  p.orderFrameShown = UseSortingOrderFrame();
  p.orderFrameHeight = kOrderFrameHeight;
  p.filterLineNum = UseFilter() ? filterLineNum_ : 0;
  p.firstFilterCellHeight = filterGrids.empty() ? 0.0f : filterGrids[0]->cellHeight;
  p.applyShown = UseApplyButton();
  p.applyHeight = kApplyHeight;
  return BackgroundHeight(p);
}

// --- Building ---

void InvenSortDetail::Bind(ClassBinder<InvenSortDetail>& b) {
  b.Method("OnClickApplySortButton", &InvenSortDetail::OnClickApplySortButton);
  b.Method("OnClickClose", &InvenSortDetail::OnClickClose);
}

void InvenSortDetail::Register() { PopupUI::RegisterMenu(PopupUI::PopupMenu::SORT, &InvenSortDetail::Make); }

GameObject* InvenSortDetail::Make(GameObject& parent) {
  GameObject* panel = GameObject::Create(PopupUI::MenuPath(PopupUI::PopupMenu::SORT), &parent);
  auto* d = panel->AddComponent<InvenSortDetail>();
  // The callbacks below hold this Ref and test it, so a tap that arrives after the page is
  // destroyed does nothing.
  Ref<InvenSortDetail> self(d);
  d->i_spriteBG = layerui::MakeSprite("BG", panel, {0, 0, 0}, kPageWidth, 600, "popup_bg",
                                      Color::FromBytes(0x28, 0x2c, 0x38), 2);
  d->i_labelTitle = layerui::MakeLabel("Title", panel, {0, 0, 0}, 460, 44, 30, 4);
  d->btnClose = &layerui::MakeButton(
                     "Close", panel, {0, 0, 0}, 64, 56, "X",
                     [self] {
                       if (InvenSortDetail* s = self.Get()) s->OnClickClose();
                     },
                     nullptr, 4)
                     ->gameObject();

  GameObject* keys = GameObject::Create("SortGrid", panel);
  d->i_gridButton = keys->AddComponent<Grid>();
  d->i_gridButton->maxPerLine = kSORT_COLS;
  // Cells are a tenth larger than the buttons, which leaves the gaps between them.
  d->i_gridButton->cellWidth = static_cast<float>(kSortButtonWidth) * 1.1f;
  d->i_gridButton->cellHeight = static_cast<float>(kSortButtonHeight) * 1.1f;

  d->i_objSort = GameObject::Create("SortFrame", panel);
  auto makeOrder = [&](const char* name, const char* key, const char* text, float x) {
    Sprite* face = layerui::MakeSprite(name, d->i_objSort, {x, 0, 0}, 250, 56, "sort_order_button",
                                       Color::FromBytes(0x3a, 0x4a, 0x6a), 4);
    Sprite* mark = layerui::MakeSprite("Check", &face->gameObject(), {-95, 0, 0}, 40, 40, "img_checkbox_on",
                                       Color::White(), 6);
    layerui::MakeSprite("Box", &face->gameObject(), {-95, 0, 0}, 40, 40, "img_checkbox_off", Color::White(), 5);
    layerui::MakeLabel("Label", &face->gameObject(), {20, 0, 0}, 170, 44, 24, 6)->SetText(Localization::Get(key));
    auto* t = face->gameObject().AddComponent<Toggle>();
    t->group = kOrderToggleGroup;
    t->SetCheckmark(mark);
    const std::string answer = text;
    // The callback also runs for a toggle that is being switched off. Testing the value lets only
    // the lit one of the pair write the order.
    t->onChange.push_back(engine::ui::Callback::Of([self, t, answer] {
      if (InvenSortDetail* s = self.Get(); s && t->value()) s->OnOrderValueChanged(answer);
    }));
    return t;
  };
  d->toggleAscending = makeOrder("Ascending", "ASCENDING", "ascending", -135);
  d->toggleDescending = makeOrder("Descending", "DESCENDING", "descending", 135);

  d->filterLabelGroup = GameObject::Create("FilterLabelGroup", panel);
  d->filterLabel = layerui::MakeLabel("Label", d->filterLabelGroup, {0, 0, 0}, 400, 40, 24, 4,
                                      Color::FromBytes(0xf0, 0xd8, 0x8a));
  // The grids are a fixed pool, hidden until a group takes one. BuildGroup lays them out itself,
  // so they need no layout at start.
  for (int i = 0; i < kFilterGridCount; ++i) {
    GameObject* g = GameObject::Create(Format("FilterGrid{0}", i), panel);
    g->AddComponent<Widget>();
    auto* grid = g->AddComponent<Grid>();
    grid->repositionOnStart = false;
    g->SetActive(false);
    d->filterGrids.push_back(grid);
  }
  d->btnApply = layerui::MakeButton(
      "Apply", panel, {0, 0, 0}, 240, kApplyHeight, Localization::Get("SORT_APPLY"),
      [self] {
        if (InvenSortDetail* s = self.Get()) s->OnClickApplySortButton();
      },
      nullptr, 4);
  // Gives the page a valid arrangement before the first Show form fills it.
  d->Layout();
  return panel;
}

void InvenSortDetail::SetTitle(const std::string& title) {
  if (i_labelTitle) i_labelTitle->SetText(title.empty() ? Localization::Get("SORT") : title);
}

void InvenSortDetail::ShowSort(GameObject* receiver, const popupmenu::SortRequest& request) {
  Callback callback;
  // The request's action takes no filter, so it is wrapped. Without an action the callback stays
  // empty, and OnClickApplySortButton then leaves the popup open.
  if (request.apply) callback = [apply = request.apply](SortingFilter&) { apply(); };
  const auto order = static_cast<tavrik::SortingOrderTypes>(request.order);
  switch (request.form) {
    case popupmenu::SortRequest::Form::WithFilter:
      Show(receiver, request.title, request.defaultKey, order, request.keys, request.filterGroups, callback);
      break;
    case popupmenu::SortRequest::Form::NoFilter:
      ShowNoFilter(receiver, request.title, request.defaultKey, request.keys, callback);
      break;
    case popupmenu::SortRequest::Form::OnlyFilter:
      ShowOnlyFilter(receiver, request.title, order, request.filterGroups, callback);
      break;
  }
}

void InvenSortDetail::Show(GameObject* target, const std::string& title, const std::string& defaultKey,
                           tavrik::SortingOrderTypes order, const std::vector<std::string>& keys, int filterGroups,
                           Callback callback) {
  log::Trace("sort", Format("[SORT SetInfo] {0}", OrderName(order)));
  m_nOpening = ++g_openings;
  m_isBackPending = false;
  i_objSort->SetActive(true);
  (order == tavrik::SortingOrderTypes::ASCENDING ? toggleAscending : toggleDescending)->SetValue(true);
  // Written directly as well, so the order is right even if the toggle was already lit and
  // reported no change.
  Filter().orderType = order;
  // The copy is taken after the order is set but before SetupFilter and InternalSetInfo touch the
  // flags and the key. A close therefore brings back the earlier key and flags together with the
  // order this opening was given.
  OldFilter() = Filter().Clone();
  g_copyOpening = m_nOpening;
  LastFilterGroup() = filterGroups;
  btnApply->gameObject().SetActive(true);
  SetupFilter(filterGroups);
  InternalSetInfo(target, title, defaultKey, keys, std::move(callback));
  Layout();
}

void InvenSortDetail::ShowNoFilter(GameObject* target, const std::string& title, const std::string& defaultKey,
                                   const std::vector<std::string>& keys, Callback callback) {
  // This form takes a new number but no copy, so OnClickClose finds the numbers different and
  // leaves the shared filter alone.
  m_nOpening = ++g_openings;
  m_isBackPending = false;
  i_objSort->SetActive(false);
  // With the apply button hidden, a tap on a key applies at once; OnClickSortKeyButton checks for
  // this.
  btnApply->gameObject().SetActive(false);
  SetupFilter(GROUP_NONE);
  InternalSetInfo(target, title, defaultKey, keys, std::move(callback));
  Layout();
}

void InvenSortDetail::ShowOnlyFilter(GameObject* target, const std::string& title, tavrik::SortingOrderTypes,
                                     int filterGroups, Callback callback) {
  log::Trace("sort", Format("[SORT OnlyFilter] groups {0}", filterGroups));
  m_nOpening = ++g_openings;
  m_isBackPending = false;
  i_objSort->SetActive(false);
  btnApply->gameObject().SetActive(true);
  SetupFilter(filterGroups);
  SetTitle(title);
  m_objTarget = Ref<GameObject>(target);
  m_callbackFunc = std::move(callback);
  // The key is cleared before the copy is made, so the filter has no sorting key after a close
  // either. SetupFilter has also run by now, so the copied flags are already in their normal form.
  Filter().sortingKey.reset();
  OldFilter() = Filter().Clone();
  g_copyOpening = m_nOpening;
  LastFilterGroup() = filterGroups;
  // Zero key lines and an emptied grid make Layout close the space that the keys of an earlier
  // opening took.
  sortLineNum_ = 0;
  m_keys.clear();
  tavrik::CommonExtension::SafeDestroyChildren(&i_gridButton->gameObject());
  Layout();
}

void InvenSortDetail::InternalSetInfo(GameObject* target, const std::string& title, const std::string& defaultKey,
                                      const std::vector<std::string>& keys, Callback callback) {
  SetTitle(title);
  m_objTarget = Ref<GameObject>(target);
  m_callbackFunc = std::move(callback);
  // A stored key the list does not offer (an older or damaged setting) reads as the list's
  // default, its first key, so one key button is always lit and the list sorts by it.
  std::string key = defaultKey;
  // With an empty list there is no first key to fall back on, so the given default is stored as it
  // is.
  if (!keys.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) {
    log::Info("sort", Format("the key '{0}' is not one of this list's; sorting by {1}", key, keys.front()));
    key = keys.front();
  }
  Filter().sortingKey = key;
  m_keys = keys;
  // Rounds up to whole lines: with three columns, 7 keys give (7 + 2) / 3 = 3 lines and 6 keys
  // give 2.
  sortLineNum_ = static_cast<int>((keys.size() + kSORT_COLS - 1) / kSORT_COLS);
  GameObject& grid = i_gridButton->gameObject();
  tavrik::CommonExtension::SafeDestroyChildren(&grid);
  Ref<InvenSortDetail> self(this);
  const int w = kSortButtonWidth, h = kSortButtonHeight;
  for (const std::string& k : keys) {
    Sprite* face = layerui::MakeSprite(k.c_str(), &grid, {0, 0, 0}, w, h, "sort_key_button",
                                       Color::FromBytes(0x34, 0x3c, 0x52), 4);
    Sprite* mark = layerui::MakeSprite("Mark", &face->gameObject(), {0, 0, 0}, w, h, kMarkSprite, Color::White(), 5);
    layerui::MakeLabel("Label", &face->gameObject(), {0, 0, 0}, w - 16, h - 10, 24, 6)->SetText(Localization::Get(k));
    auto* t = face->gameObject().AddComponent<Toggle>();
    t->group = kKeyToggleGroup;
    t->SetCheckmark(mark);
    t->SetValue(k == key);
    auto* b = face->gameObject().AddComponent<Button>();
    // The key is captured by value, as the caller's list need not outlive this call.
    b->AddOnClick([self, k] {
      if (InvenSortDetail* s = self.Get()) s->OnClickSortKeyButton(k);
    });
  }
  i_gridButton->Reposition();
}

void InvenSortDetail::SetupFilter(int mask) {
  filterGroup_ = mask;
  if (mask != GROUP_NONE) ShowFilterGroup();
  else HideFilterGroup();
}

// Removes the ALL buttons one by one because those beside a grid are not its children and would
// survive when BuildGroup empties the grid.
void InvenSortDetail::DestroyAllButtons() {
  for (FilterGroupView& v : m_groups) {
    if (SortFilterButton* all = v.all.Get()) GameObject::Destroy(&all->gameObject());
    v.all = {};
  }
}

// Hides the label and the grids only. ALL buttons that stand beside a grid are not reached from
// here; OnDisable takes them away when the popup goes.
void InvenSortDetail::HideFilterGroup() {
  filterGroup_ = GROUP_NONE;
  filterLineNum_ = 0;
  if (filterLabelGroup) filterLabelGroup->SetActive(false);
  for (Grid* g : filterGrids) g->gameObject().SetActive(false);
}

void InvenSortDetail::ShowFilterGroup() {
  filterLabel->SetText(Format("~ {0} ~", Localization::Get("SORT_FILTER")));
  const std::vector<int> groups = GroupsOfMask(filterGroup_);
  filterLineNum_ = static_cast<int>(groups.size());
  filterLabelGroup->SetActive(true);
  // Has to come before m_groups is cleared, since the views in it hold the only references to the
  // old ALL buttons.
  DestroyAllButtons();
  for (Grid* g : filterGrids) g->gameObject().SetActive(false);
  m_groups.clear();
  isPropFilterWithoutNull = (filterGroup_ & GROUP_PROP_NO_NULL) != 0;
  // A group's position in the list is also the index of the pool grid it uses, so groups beyond
  // the pool are not built.
  for (std::size_t i = 0; i < groups.size() && i < filterGrids.size(); ++i) BuildGroup(groups[i], static_cast<int>(i));
}

// Returns a reference into the shared filter, so assigning to it changes the filter at once. Both
// element forms end in the default case.
int& InvenSortDetail::FlagSet(int group) {
  SortingFilter& f = Filter();
  switch (group) {
    case GROUP_CLASS: return f.classFlag;
    case GROUP_OPTION_CARD: return f.optionCardFlag;
    case GROUP_STAR: return f.starFlag;
    case GROUP_WEAPON_GRADE: return f.weaponGradeFlag;
    default: return f.propFlag;
  }
}

// Fills one pool grid with a group's buttons, brings the group's flags into normal form and lights
// the marks. The view stored at the end is what taps, Layout and the clean-up work from.
void InvenSortDetail::BuildGroup(int group, int place) {
  Grid* grid = filterGrids[static_cast<std::size_t>(place)];
  GameObject& g = grid->gameObject();
  g.SetActive(true);
  tavrik::CommonExtension::SafeDestroyChildren(&g);
  const Vec2 cell = FilterCellSize(group);
  grid->cellWidth = cell.x;
  grid->cellHeight = cell.y;
  grid->maxPerLine = GroupColumns(group);
  // The grid's widget covers its first cell: an ALL button beside it stands left of that cell.
  if (auto* w = g.GetComponent<Widget>())
    w->SetSize(static_cast<int>(cell.x), static_cast<int>(cell.y) + (group == GROUP_OPTION_CARD ? 50 : 0));

  FilterGroupView view;
  view.group = group;
  view.grid = grid;
  view.anchors = FilterGridAnchors(group, place);
  const int all = GroupAllValue(group);
  const bool inside = AllInsideGrid(group);
  const int bw = static_cast<int>(inside ? 93.0f : 76.0f);
  const int bh = static_cast<int>(inside ? 96.0f : 75.0f);
  Ref<InvenSortDetail> self(this);

  auto make = [&](GameObject* parent, const ButtonFace& face, bool isAll) {
    GameObject* o = GameObject::Create(face.name, parent);
    auto* s = o->AddComponent<Sprite>();
    s->SetSize(bw, bh);
    s->SetSpriteName(face.face);
    s->SetType(SpriteType::Sliced);
    s->SetDepth(4);
    Sprite* icon = nullptr;
    if (!face.icon.empty()) {
      // A mark icon covers the whole button. Otherwise an icon alone is the width less 22, so 54
      // on a 76 button, and one with a caption is 30, raised by 16 to leave room for the text
      // below.
      const int size = face.iconIsMark ? bw : (face.caption.empty() ? bw - 22 : 30);
      icon = layerui::MakeSprite("Icon", o, {0, face.caption.empty() || face.iconIsMark ? 0.0f : 16.0f, 0}, size,
                                 face.iconIsMark ? bh : size, face.icon.c_str(), Color::White(), 6);
    }
    Label* label = nullptr;
    if (!face.caption.empty())
      label = layerui::MakeLabel("Label", o, {0, face.icon.empty() ? 0.0f : -16.0f, 0}, bw - 12, 34, 24, 7);
    if (label) label->SetText(face.caption);
    // Buttons with an on sprite switch that sprite; the others get a separate frame between face
    // and icon. Either way SimpleOnOff has one sprite to switch.
    Sprite* mark = face.iconIsMark ? icon
                                   : layerui::MakeSprite("Mark", o, {0, 0, 0}, bw, bh, kMarkSprite, Color::White(), 5);
    auto* onOff = o->AddComponent<tavrik::SimpleOnOff>();
    onOff->sprite = Ref<Sprite>(mark);
    auto* b = o->AddComponent<SortFilterButton>();
    b->onOff = onOff;
    b->icon = icon;
    b->label = label;
    b->isAllToggle = isAll;
    b->filterGroup = group;
    SetButtonFlag(*b, group, face.flag);
    // The button needs its own Ref besides the page's, as a rebuild can destroy it while the page
    // lives on.
    Ref<SortFilterButton> ref(b);
    o->AddComponent<Button>()->AddOnClick([self, ref] {
      InvenSortDetail* page = self.Get();
      SortFilterButton* button = ref.Get();
      if (page && button) page->OnClickFilterButton(button);
    });
    return b;
  };

  ButtonFace allFace{kFILTER_ALL, all,         inside ? "sort_filter_all_button" : "sort_filter_button",
                     "",          kFILTER_ALL, false};
  // Inside the grid, ALL is made before the other buttons so that it comes first among the cells.
  if (inside) {
    view.all = Ref<SortFilterButton>(make(&g, allFace, true));
  } else {
    SortFilterButton* a = make(g.parent(), allFace, true);
    // The reference marks this button as one that Layout has to move along with its grid.
    a->posReference = g.GetComponent<Widget>();
    view.all = Ref<SortFilterButton>(a);
  }
  for (const ButtonFace& face : GroupFaces(group)) view.buttons.emplace_back(make(&g, face, false));

  int& set = FlagSet(group);
  // The five-element property form holds no null flag: a set with it (a hero list's 63)
  // reads as that form's own flags, so switching every light off comes back to ALL.
  if (group == GROUP_PROP_NO_NULL) set &= PROP_ALL_WITHOUT_NULL;
  // An empty set would light no button at all, so it is stored as ALL.
  if (set == 0) set = all;
  grid->Reposition();
  m_groups.push_back(view);
  RefreshMarks(m_groups.back());
}

// ALL and the single buttons are never lit together: a star set of 63 lights only ALL, while 5
// lights stars 1 and 3.
void InvenSortDetail::RefreshMarks(const FilterGroupView& view) {
  const int set = FlagSet(view.group);
  const int all = GroupAllValue(view.group);
  auto mark = [](SortFilterButton* b, bool on) {
    if (b && b->onOff) static_cast<tavrik::SimpleOnOff*>(b->onOff)->SetValue(on);
  };
  mark(view.all.Get(), set == all);
  for (const auto& r : view.buttons) {
    SortFilterButton* b = r.Get();
    if (!b) continue;  // a button of an earlier build
    mark(b, set != all && (set & ButtonFlag(*b, view.group)) != 0);
  }
}

// --- Taps ---

void InvenSortDetail::OnClickFilterButton(SortFilterButton* button) {
  for (const FilterGroupView& v : m_groups) {
    // The tapped button is not null, so views whose buttons are already destroyed, and whose Refs
    // give null, cannot match it.
    const bool isAll = v.all.Get() == button;
    const bool listed = std::any_of(v.buttons.begin(), v.buttons.end(),
                                    [button](const Ref<SortFilterButton>& r) { return r.Get() == button; });
    if (!isAll && !listed) continue;
    int& set = FlagSet(v.group);
    set = TapFlagSet(set, GroupAllValue(v.group), isAll, isAll ? 0 : ButtonFlag(*button, v.group));
    RefreshMarks(v);
    return;
  }
  log::Info("sort", "a filter button of an earlier opening was tapped; nothing changes");
}

void InvenSortDetail::OnClickSortKeyButton(const std::string& key) {
  for (GameObject* c : i_gridButton->gameObject().transform().children()) {
    // Buttons of the previous opening can still be children while they wait to be destroyed, and
    // may carry the same key as their name.
    if (c->IsDestroying() || c->name() != key) continue;
    if (auto* t = c->GetComponent<Toggle>()) t->SetValue(true);
  }
  Filter().sortingKey = key;
  // Without an apply button the choice of a key is the whole answer, so the popup applies and
  // closes at once.
  if (!UseApplyButton()) OnClickApplySortButton();
}

void InvenSortDetail::OnOrderValueChanged(const std::string& text) {
  // These are the texts Make gave the two toggles; any other text leaves the order as it was.
  if (text == "ascending") Filter().orderType = tavrik::SortingOrderTypes::ASCENDING;
  else if (text == "descending") Filter().orderType = tavrik::SortingOrderTypes::DESCENDING;
}

void InvenSortDetail::OnClickApplySortButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The target is only tested for being alive. It guards against answering for a screen that has
  // since been destroyed.
  if (!m_objTarget.Get() || !m_callbackFunc) {
    log::Info("sort", "apply without a receiver or a callback; the popup stays open");
    return;
  }
  // The callback is copied before the popup is hidden, so the call no longer depends on this
  // page's members.
  Callback callback = m_callbackFunc;
  PopupUI::Instance().Hide();
  callback(Filter());
}

void InvenSortDetail::OnClickClose() {
  m_isBackPending = false;
  // Only the copy this opening took is put back: after a key-only opening the filter applied
  // at an earlier opening stays.
  if (g_copyOpening == m_nOpening) RestoreOldFilter();
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

// --- Frames ---

void InvenSortDetail::Layout() {
  const int height = backgroundHeight();
  if (i_spriteBG) i_spriteBG->SetSize(kPageWidth, height);
  const float top = static_cast<float>(height) / 2.0f;
  const float left = -static_cast<float>(kPageWidth) / 2.0f;
  if (i_labelTitle) i_labelTitle->transform().SetLocalPosition({0, top - 50.0f, 0});
  if (btnClose) btnClose->transform().SetLocalPosition({-left - 50.0f, top - 46.0f, 0});
  const float keyTop = top - 100.0f;
  const float keyCellW = i_gridButton->cellWidth, keyCellH = i_gridButton->cellHeight;
  // Positions are cell centres, so the grid starts half a cell below the top of the keys and one
  // cell left of the middle, which centres three columns.
  i_gridButton->transform().SetLocalPosition({-keyCellW, keyTop - keyCellH / 2.0f, 0});
  const float keysBottom = keyTop - keyCellH * static_cast<float>(sortLineNum_);
  // A hidden order frame counts as 0, so the filter part moves up into its place.
  const float orderHeight = UseSortingOrderFrame() ? static_cast<float>(kOrderFrameHeight) : 0.0f;
  i_objSort->transform().SetLocalPosition({0, keysBottom - 10.0f - orderHeight / 2.0f, 0});
  if (btnApply) btnApply->transform().SetLocalPosition({0, -top + 10.0f + static_cast<float>(kApplyHeight) / 2.0f, 0});
  if (!UseFilter()) return;
  // The filter frame: the heading below the keys (and the order frame), the grids stacked
  // under it, each one cell height below the one before.
  const float headingTop = keyTop + static_cast<float>(FilterHeadingTop(sortLineNum_, keyCellH)) - orderHeight + 10.0f;
  filterLabelGroup->transform().SetLocalPosition({0, headingTop - KFILTER_LABEL_HEIGHT / 2.0f, 0});
  std::vector<float> heights;
  for (const FilterGroupView& v : m_groups) heights.push_back(v.grid->cellHeight);
  const std::vector<int> offsets = GridTopOffsets(heights);
  float gridTop = headingTop - static_cast<float>(KFILTER_LABEL_HEIGHT);
  for (std::size_t i = 0; i < m_groups.size(); ++i) {
    FilterGroupView& v = m_groups[i];
    v.topOffset = offsets[i];
    // The offsets are relative, so they are added up: cells of 90 and 100 put the second top 90
    // below the first and a third 190 below it.
    gridTop += static_cast<float>(offsets[i]);
    const float x = left + kFilterGridBase + static_cast<float>(v.anchors.left) + v.grid->cellWidth / 2.0f;
    v.grid->transform().SetLocalPosition({x, gridTop - v.grid->cellHeight / 2.0f, 0});
    // Comes after the grid has moved, because the button takes its place from the grid's widget.
    if (SortFilterButton* all = v.all.Get(); all && all->posReference) all->UpdateReferencePosition();
  }
}

void InvenSortDetail::Update() {
  // Laying out on each frame picks up parts shown or hidden since the last one without a call from
  // whoever changed them.
  Layout();
  if (m_isBackPending) {
    // The back key closes the page 0.1 seconds after the press, measured in unscaled time so that
    // a stopped or slowed game clock does not hold it up. Further presses are ignored during the
    // wait.
    m_fBackAt -= Time::unscaledDeltaTime();
    if (m_fBackAt <= 0.0f) OnClickClose();
    return;
  }
  if (PopupUI::PageBackKeyPressed() && !ModalLayerRules::InTutorial()) {
    m_isBackPending = true;
    m_fBackAt = 0.1f;
  }
}

void InvenSortDetail::OnDisable() {
  // A countdown left running would otherwise close the next opening.
  m_isBackPending = false;
  // The ALL buttons beside their grids go with the popup; the weapon-grade one stays inside
  // its grid until the grid is built again.
  for (FilterGroupView& v : m_groups) {
    if (v.group == GROUP_WEAPON_GRADE) continue;
    if (SortFilterButton* all = v.all.Get()) GameObject::Destroy(&all->gameObject());
    v.all = {};
  }
}
