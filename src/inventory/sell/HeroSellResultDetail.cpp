/*
 * Builds the sale result page and reveals its entries one after another. Awake makes the widgets
 * once; each ShowSellResult call empties the grid, sets the coin line and the VIP marks and starts
 * the ShowItem routine, which adds one cell per pair of code and count. Both work on the same grid
 * and scroll view, so a new result has to stop the running routine before it touches them. The
 * buttons and the back key only pass on to PopupUI.
 */
#include "inventory/sell/HeroSellResultDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "heroes/thumbs/ItemThumbScript.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace inventory {

namespace {
constexpr float kWindowWidth = 480.0f;
// Three rows of 150 give 450, so a fourth row needs the list to spring before it is in view.
constexpr float kWindowHeight = 3 * HeroSellResultDetail::kRowHeight;
constexpr float kListTop = 225.0f;  // the window's top edge on the page
// Seconds waited before each entry, the first one included.
constexpr float kEntryDelay = 0.3f;
}  // namespace

void HeroSellResultDetail::Bind(engine::ClassBinder<HeroSellResultDetail>& b) {
  b.Method("OnPressOk", &HeroSellResultDetail::OnPressOk);
  b.Method("OnPressCancel", &HeroSellResultDetail::OnPressCancel);
  b.Method("OnClickClose", &HeroSellResultDetail::OnClickClose);
}

void HeroSellResultDetail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::HERO_SELL_RESULT,
                        PopupUI::PageBuilder<HeroSellResultDetail>(PopupUI::PopupMenu::HERO_SELL_RESULT));
}

// Rows count from 0. Index 9 opens row 3: 3 * 150 - 300 = 150, so the list moves up by one row and
// rows 1 to 3 fill the window; index 12 gives 300. Indices 10 and 11 give nothing, as their row is
// already in view.
std::optional<float> HeroSellResultDetail::SpringY(int index) {
  if (index < 9 || index % kPerRow != 0) return std::nullopt;
  return static_cast<float>(index / kPerRow) * kRowHeight - 2 * kRowHeight;
}

void HeroSellResultDetail::Awake() {
  GameObject* page = &gameObject();
  layerui::MakeSprite("Window", page, {0, 0, 0}, 600, 800, "popup_bg", Color{0.12f, 0.13f, 0.18f, 1}, 1)
      ->SetTouchable(true);
  layerui::MakeLabel("Title", page, {0, 350, 0}, 360, 40, 28, 3)->SetText(Localization::Get("HERO_SELL_RESULT_TITLE"));
  i_objCoinInfo = GameObject::Create("CoinInfo", page);
  i_objCoinInfo->transform().SetLocalPosition({0, 280, 0});
  layerui::MakeSprite("CoinIcon", i_objCoinInfo, {-120, 0, 0}, 40, 40, "icon_coin", Color{1, 0.8f, 0.2f, 1}, 3);
  layerui::MakeLabel("CoinCaption", i_objCoinInfo, {-40, 0, 0}, 110, 34, 22, 3, Color{1, 0.85f, 0.4f, 1})
      ->SetText(Localization::Get("TEXT_COIN"));
  i_labelCoins = layerui::MakeLabel("Coins", i_objCoinInfo, {80, 0, 0}, 140, 34, 22, 3);
  // The VIP bonus marks: one before the title, one after the coin line.
  for (const engine::Vec3 at : {engine::Vec3{-225, 350, 0}, engine::Vec3{220, 280, 0}}) {
    GameObject* mark = GameObject::Create("Vip", page);
    mark->transform().SetLocalPosition(at);
    layerui::MakeSprite("Icon", mark, {-24, 0, 0}, 34, 34, "icon_vip", Color::White(), 4);
    layerui::MakeLabel("Text", mark, {16, 0, 0}, 46, 30, 18, 5, Color{1, 0.84f, 0.3f, 1})
        ->SetText(Localization::Get("BASIC_VIP"));
    // Kept so that ShowSellResult can switch both marks together.
    i_objVip.push_back(mark);
  }
  // The list window: three rows of three under the coin line.
  GameObject* list = GameObject::Create("List", page);
  // The list's centre: 225 - 450 / 2 = 0, so the window reaches from y 225 down to -225 on the
  // page.
  list->transform().SetLocalPosition({0, kListTop - kWindowHeight / 2, 0});
  GameObject* view = GameObject::Create("ScrollView", list);
  auto* panel = view->AddComponent<engine::ui::Panel>();
  panel->SetClipping(engine::ui::Clipping::SoftClip);
  panel->SetClipRegion(0, 0, kWindowWidth, kWindowHeight);
  panel->SetDepth(2);
  i_panelScrollView = view->AddComponent<engine::ui::ScrollView>();
  i_panelScrollView->movement = engine::ui::Movement::Vertical;
  GameObject* grid = GameObject::Create("Grid", view);
  // The centre of the first cell: x -150 puts the three columns at -150, 0 and 150, and 225 - 75 =
  // 150 sets the first row against the window's top edge.
  grid->transform().SetLocalPosition({-kRowHeight, kWindowHeight / 2 - kRowHeight / 2, 0});
  i_objGrid = grid->AddComponent<engine::ui::Grid>();
  i_objGrid->arrangement = engine::ui::Arrangement::Horizontal;
  i_objGrid->maxPerLine = kPerRow;
  i_objGrid->cellWidth = kRowHeight;
  i_objGrid->cellHeight = kRowHeight;
  layerui::MakeButton("Ok", page, {0, -340, 0}, 260, 76, Localization::Get("BASIC_OK"), [this] { OnPressOk(); });
  layerui::MakeButton("Close", page, {260, 360, 0}, 64, 64, "X", [this] { OnClickClose(); });
}

void HeroSellResultDetail::ShowSellResult(const popupmenu::SellResult& result, GameObject*, const std::string&) {
  // An earlier reveal may still be waiting between two entries; left running, it would add its
  // cells to the new result.
  StopAllRoutines();
  // Switched off at once (destroyed at the frame's end), so they take no cell from the new entries.
  for (GameObject* child : std::vector<GameObject*>(i_objGrid->transform().children())) {
    // The loop walks a copy of the child list, so a change to the real one cannot disturb it.
    child->SetActive(false);
    GameObject::Destroy(child);
  }
  i_objGrid->Reposition();
  // With no coins the whole line is hidden; its label is still set, so it never keeps an old
  // amount.
  i_objCoinInfo->SetActive(result.coins >= 1);
  i_labelCoins->SetText(std::to_string(result.coins));
  // A spring still running from the last result would pull the list away from the position set
  // next.
  i_panelScrollView->StopSpring();
  i_panelScrollView->transform().SetLocalPosition({0, 0, 0});
  i_panelScrollView->panel()->SetClipOffset({0, -13});
  for (GameObject* mark : i_objVip) mark->SetActive(result.vipBonus != 0);
  if (result.codes.size() != result.counts.size())
    engine::log::Warning("sell", "a sale result with " + std::to_string(result.codes.size()) + " codes and " +
                                     std::to_string(result.counts.size()) + " counts shows the pairs it has");
  // Runs on after this method returns; until the first wait ends the grid is empty.
  StartRoutine(ShowItem(result.codes, result.counts));
}

// Takes both lists by value, because the routine lives on over many frames while the caller's
// result may be gone.
engine::Routine HeroSellResultDetail::ShowItem(std::vector<std::string> codes, std::vector<int> counts) {
  i_panelScrollView->SpringTo({0, 0, 0}, kSpringStrength);
  // Stops at the shorter list: 5 codes with 4 counts show 4 entries.
  const std::size_t n = std::min(codes.size(), counts.size());
  for (std::size_t i = 0; i < n; ++i) {
    co_await engine::WaitSeconds(kEntryDelay);
    GameObject* cell = GameObject::Create("Item" + std::to_string(i + 1), &i_objGrid->gameObject());
    heroes::ItemThumbScript::Make(*cell)->SetItemThumb(codes[i], counts[i]);
    i_objGrid->Reposition();
    CSoundManager::Instance().PlayUISound(UISound::SELL_RESULT);
    co_await engine::NextFrame();
    if (const auto y = SpringY(static_cast<int>(i))) i_panelScrollView->SpringTo({0, *y, 0}, kSpringStrength);
  }
}

int HeroSellResultDetail::shownEntries() const { return static_cast<int>(i_objGrid->LaidOutChildren().size()); }
bool HeroSellResultDetail::coinLineShown() const { return i_objCoinInfo->activeSelf(); }
// Both marks are switched together, so the first one answers for the pair.
bool HeroSellResultDetail::vipShown() const { return !i_objVip.empty() && i_objVip.front()->activeSelf(); }

void HeroSellResultDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void HeroSellResultDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
// Takes the cancel path, so the X button does not count as an OK.
void HeroSellResultDetail::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

void HeroSellResultDetail::Update() {
  if (PopupUI::PageBackKeyPressed()) OnPressCancel();
}

}  // namespace inventory
