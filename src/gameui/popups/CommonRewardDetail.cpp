/*
 * Shows the rewards of a mode on three tabs, for first-time, daily and season rewards, with rows
 * taken from the item price table. Awake builds the tabs and fills the arrays that the other
 * methods index, so it must have run before SetMode. SetMode then writes the texts and opens the
 * first tab; from there a tab click switches the page, selects its grid and lists its rows. Two
 * names run side by side: the mode finds the prices, and the title, which the arenas share, finds
 * the texts.
 */
#include <nlohmann/json.hpp>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/tables/CGameData.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "gameui/popups/CommonRewardDetail.h"
#include "gameui/popups/CommonRewardItem2.h"
#include "gameui/popups/SettlementTime.h"

using namespace engine;
using namespace engine::ui;

// The word goes into page object names, price keys and text keys alike, so a changed word must be
// matched in the tables. The daily tab's word is "CYCLE".
const char* CommonRewardDetail::TabWord(int tab) {
  switch (tab) {
    case kTabFirst: return "FIRST";
    case kTabDaily: return "CYCLE";
    case kTabSeason: return "SEASON";
    default: return "";
  }
}

// "SKY_GOLD" becomes "ARENA", so its caption key is "ARENA_FIRST_REWARD" while its price keys
// still begin with "SKY_GOLD_FIRST_REWARD". A mode not listed, such as "AWAR", is its own title.
std::string CommonRewardDetail::TitleOf(const std::string& mode) {
  for (const char* arena : {"SILVER", "GOLD", "NEWBIE", "CHAMPION", "SKY_SILVER", "SKY_GOLD"})
    if (mode == arena) return "ARENA";
  return mode;
}

void CommonRewardDetail::Awake() {
  GameObject& board = gameObject();
  layerui::MakeSprite("BG", &board, {0, 0, 0}, 680, 1000, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 5);
  for (int t = 0; t < 3; ++t) {
    // Tabs count from 1 and the arrays from 0, hence the "tab - 1" wherever a tab picks its grid.
    const int tab = t + 1;
    const float x = -220.0f + 220.0f * t;
    // The unselected look is the tab button; the selected look covers it and holds the page.
    Label* off = nullptr;
    layerui::MakeButton(("Tab" + std::to_string(tab)).c_str(), &board, {x, 440, 0}, 210, 70, "",
                        [this, tab] {
                          if (tab == kTabFirst) OnClickFirst();
                          else if (tab == kTabDaily) OnClickDaily();
                          else OnClickSeason();
                        },
                        &off);
    GameObject* page = GameObject::Create(std::string(TabWord(tab)) + "Page", &board);
    Label* on = nullptr;
    // This button is a child of the page, so it appears only while its tab is open, and its empty
    // handler makes a tap on the open tab do nothing.
    layerui::MakeButton(
        "Selected", page, {x, 440, 0}, 210, 70, "", [] {}, &on, 22);
    m_pages[static_cast<std::size_t>(t)] = page;
    // Both labels are kept because SetMode must write the same caption on the selected and the
    // unselected look.
    m_captions[static_cast<std::size_t>(t)] = {on, off};
    m_descs[static_cast<std::size_t>(t)] = layerui::MakeLabel("Desc", page, {0, 360, 0}, 620, 70, 22, 12);
    GameObject* view = GameObject::Create("Scroll", page);
    auto* panel = view->AddComponent<Panel>();
    panel->SetClipping(Clipping::SoftClip);
    panel->SetClipRegion(0, -80, 620, 760);
    panel->SetDepth(1);
    auto* scroll = view->AddComponent<ScrollView>();
    m_scrolls[static_cast<std::size_t>(t)] = scroll;
    GameObject* g = GameObject::Create("Grid", view);
    g->transform().SetLocalPosition({0, 250, 0});
    auto* grid = g->AddComponent<UIReuseableGrid>();
    grid->arrangement = Arrangement::Vertical;
    grid->cellWidth = 600;
    grid->cellHeight = 104;
    m_grids[static_cast<std::size_t>(t)] = grid;
  }
  layerui::MakeButton("Close", &board, {0, -460, 0}, 220, 70, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
  // ShowReward hands this maker to the grid, which needs it to create rows.
  m_objItemPrefab = [](GameObject& parent) { return CommonRewardItem2::MakeRow(parent); };
  m_objSelectedGrid = m_grids[0];
}

void CommonRewardDetail::OnEnable() {
  // This only brings the first page to the front; its rows are listed when SetMode is called.
  ShowTab(kTabFirst);
  m_scrolls[0]->ResetPosition();
}

void CommonRewardDetail::ShowTab(int tab) {
  for (int t = 0; t < 3; ++t) m_pages[static_cast<std::size_t>(t)]->SetActive(t + 1 == tab);
}

void CommonRewardDetail::SetMode(const std::string& strMode) {
  m_strMode = strMode;
  m_strTitle = TitleOf(strMode);
  for (Label* l : m_captions[0]) l->SetText(Localization::Get(Format("{0}_FIRST_REWARD", m_strTitle)));
  m_descs[0]->SetText(Localization::Get(Format("{0}_FIRST_REWARD_DESC", m_strTitle)));
  for (Label* l : m_captions[1]) l->SetText(Localization::Get(Format("{0}_CYCLE_REWARD", m_strTitle)));
  const std::string cycle = Localization::Get(Format("{0}_CYCLE_REWARD_DESC", m_strTitle));
  // The translated text is itself a format string, whose {0} receives the settlement time. "AWAR"
  // reads that time under a key of its own.
  m_descs[1]->SetText(Format(cycle, DailySettlementTime(m_strTitle == "AWAR" ? "RANKING_TIME_2" : "RANKING_TIME")));
  for (Label* l : m_captions[2]) l->SetText(Localization::Get(Format("{0}_SEASON_REWARD", m_strTitle)));
  m_descs[2]->SetText(Localization::Get(Format("{0}_SEASON_REWARD_DESC", m_strTitle)));
  // This comes last because listing the rows reads both the mode and the title set above.
  OnClickFirst();
}

void CommonRewardDetail::SelectTab(int tab) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowTab(tab);
  if (tab == kTabFirst) m_scrolls[0]->ResetPosition();
  // The grid must be selected before ShowReward runs, since ShowReward fills whichever grid is
  // selected.
  m_objSelectedGrid = m_grids[static_cast<std::size_t>(tab - 1)];
  ShowReward(tab);
}

// There is no check for an open tab here, unlike in the other two: SetMode relies on this call to
// list the new mode's rows even when the first tab is already showing.
void CommonRewardDetail::OnClickFirst() { SelectTab(kTabFirst); }

void CommonRewardDetail::OnClickDaily() {
  // A tap on the tab already open neither plays the sound nor builds the list again.
  if (!tabShown(kTabDaily)) SelectTab(kTabDaily);
}

void CommonRewardDetail::OnClickSeason() {
  if (!tabShown(kTabSeason)) SelectTab(kTabSeason);
}

void CommonRewardDetail::ShowReward(int tab) {
  const auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  std::vector<Value> rows;
  // Rows are numbered from 1 and the first missing number ends the list: with rows 1, 2 and 4 in
  // the table, only 1 and 2 are shown.
  for (int n = 1;; ++n) {
    const std::string key = Format("{0}_{1}_REWARD_{2}", m_strMode, TabWord(tab), n);
    const auto* entry = prices.Find(key);
    if (!entry || !*entry) break;
    const std::string title = Localization::Get(Format("{0}_{1}_REWARD_{2}", m_strTitle, TabWord(tab), n));
    // Each row carries price text, price key and title in this order, which the row's "SetReward"
    // has to expect.
    rows.push_back(Value::FromJson(nlohmann::json::array({(*entry)->strPrice, key, title})));
  }
  // The list is handed over even when it is empty, as for a mode with no first row.
  if (m_objSelectedGrid) m_objSelectedGrid->SetDataList(m_objItemPrefab, rows, "SetReward", true);
}

void CommonRewardDetail::OnClickClose() { PopupUI::Instance().OnPressClose(); }
