/*
 * Shows the guild's ranking rewards as a window with a week page and a season page, both built
 * once in Make and hidden until needed. Show and the tab clicks go through ShowReward, which
 * switches the pages, reads the reward rows from the price table again and pours them into the
 * page's fixed set of cells. m_nTab and m_currentGrid follow the page on view. OnDisable and
 * OnEnable work as a pair through m_bCloseOnReturn, so that a window hidden together with its
 * lobby is closed when the lobby comes back.
 */
#include "guild/services/GuildRewardDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "gameui/popups/SettlementTime.h"
#include "gameui/thumbs/ArenaRewardItem.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Label;
using engine::ui::Localization;

namespace guild {
namespace {
constexpr int kGuildRewardDetailDepth = 52;  // over the lobby and its inner popups
constexpr float kCellW = 320.0f, kCellH = 170.0f;
constexpr int kViewH = 700;

// The numbering must run without a gap: with rows 1, 2 and 4 in the table only the first two are
// returned. Element i holds row i + 1, which ShowReward relies on when it matches rows to cells.
std::vector<std::string> RewardRows(const char* form) {
  std::vector<std::string> out;
  const auto& prices = CGameManager::Instance().GameData().dicItemPriceData;
  for (int n = 1;; ++n) {
    const auto* row = prices.Find(Format(form, n));
    if (!row || !*row) return out;
    out.push_back((*row)->strPrice);
  }
}
}  // namespace

void GuildRewardDetail::Bind(engine::ClassBinder<GuildRewardDetail>& b) {
  b.Method("OnClickWeek", &GuildRewardDetail::OnClickWeek);
  b.Method("OnClickSeason", &GuildRewardDetail::OnClickSeason);
  b.Method("OnClickServer", &GuildRewardDetail::OnClickServer);
  b.Method("Hide", &GuildRewardDetail::Hide);
}

GuildRewardDetail* GuildRewardDetail::Make(GameObject& parent) {
  GameObject* o = GameObject::Create("GuildRewardDetail", &parent);
  o->AddComponent<engine::ui::Panel>()->SetDepth(kGuildRewardDetailDepth);
  auto* d = o->AddComponent<GuildRewardDetail>();
  // Touchable and far larger than the window, so that it also takes the touches beside it.
  layerui::MakeSprite("Shade", o, {0, 0, 0}, 2560, 2560, "popup_shade", Color{0, 0, 0, 0.6f}, 0)->SetTouchable(true);
  layerui::MakeSprite("Window", o, {0, 0, 0}, 680, 1060, "popup_frame", Color::FromBytes(0x1c, 0x20, 0x30), 1);
  layerui::MakeLabel("Title", o, {0, 480, 0}, 560, 48, 32, 3, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("GUILD_RANK_REWARD_TITLE"));
  // The buttons keep the bare pointer d; they are children of the object that holds this
  // component.
  layerui::MakeButton(
      "WeekTab", o, {-210, 410, 0}, 190, 56, Localization::Get("GUILD_RANK_REWARD_WEEK"), [d] { d->OnClickWeek(); },
      nullptr, 4);
  layerui::MakeButton(
      "SeasonTab", o, {0, 410, 0}, 190, 56, Localization::Get("GUILD_RANK_REWARD_SEASON"), [d] { d->OnClickSeason(); },
      nullptr, 4);
  layerui::MakeButton(
      "ServerTab", o, {210, 410, 0}, 190, 56, Localization::Get("GUILD_RANK_REWARD_SERVER"),
      [d] { d->OnClickServer(); }, nullptr, 4);
  // The settlement time: today's server date at the "RANKING_TIME_2" hour, in the device's time.
  const std::string time = DailySettlementTime("RANKING_TIME_2");
  // MakePage fills the page's cell list, grid, scroll view and description through references. The
  // time is written into the description here and is not renewed by Show.
  d->i_objWeek = d->MakePage("WeekPage", d->m_weekCells, d->i_gridWeek, d->i_scrollWeek, d->i_labelWeekDesc,
                             Format(Localization::Get("GUILD_RANK_REWARD_DESC_1"), time));
  d->i_objSeason = d->MakePage("SeasonPage", d->m_seasonCells, d->i_gridSeason, d->i_scrollSeason, d->i_labelSeasonDesc,
                               Format(Localization::Get("GUILD_RANK_REWARD_DESC_2"), time));
  layerui::MakeButton(
      "Close", o, {0, -470, 0}, 220, 60, Localization::Get("BASIC_CLOSE"), [d] { d->Hide(); }, nullptr, 4);
  // Hidden only after both pages are built; Show is what opens the window.
  o->SetActive(false);
  return d;
}

// Must run once for each page, since it appends to the cell list it is given. The cells made here
// are reused by each ShowReward, which adds none.
GameObject* GuildRewardDetail::MakePage(const char* name, std::vector<gameui::ArenaRewardItem*>& cells,
                                        engine::ui::Grid*& grid, engine::ui::ScrollView*& scroll, Label*& desc,
                                        const std::string& descText) {
  GameObject* page = GameObject::Create(name, &gameObject());
  desc = layerui::MakeLabel("Desc", page, {0, 340, 0}, 620, 56, 20, 3);
  desc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  desc->SetText(descText);
  GameObject* view = GameObject::Create("Scroll", page);
  view->transform().SetLocalPosition({0, -40, 0});
  auto* clip = view->AddComponent<engine::ui::Panel>();
  clip->SetClipping(engine::ui::Clipping::SoftClip);
  clip->SetClipRegion(0, 0, 660, static_cast<float>(kViewH));
  // One above the window's own panel, so that the clipped list draws over the frame.
  clip->SetDepth(kGuildRewardDetailDepth + 1);
  scroll = view->AddComponent<engine::ui::ScrollView>();
  scroll->movement = engine::ui::Movement::Vertical;
  GameObject* gridObj = GameObject::Create("Grid", view);
  // The centre of the first cell: x = -160 puts the two 320 wide columns at -160 and 160, and y =
  // 350 - 85 = 265 sets the first row's upper edge at the top of the view.
  gridObj->transform().SetLocalPosition({-kCellW / 2.0f, kViewH / 2.0f - kCellH / 2.0f, 0});
  grid = gridObj->AddComponent<engine::ui::Grid>();
  grid->cellWidth = kCellW;
  grid->cellHeight = kCellH;
  grid->maxPerLine = 2;
  for (int i = 0; i < kCells; ++i) {
    // A row: the rank place at the left of its reward cell (main box, then the sub box).
    GameObject* row = GameObject::Create(Format("Row{0}", i + 1).c_str(), gridObj);
    layerui::MakeLabel("Rank", row, {-120, 0, 0}, 60, 40, 26, 14)->SetText(Format("{0}", i + 1));
    cells.push_back(gameui::ArenaRewardItem::Make(*row, "Cell", {-40, 14, 0}));
  }
  grid->Reposition();
  page->SetActive(false);
  return page;
}

// Opens on the week page, whichever tab was chosen last. The window is activated first, so the
// scroll reset and grid layout run on active objects.
void GuildRewardDetail::Show() {
  gameObject().SetActive(true);
  ShowReward(1);
}

void GuildRewardDetail::OnClickWeek() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowReward(1);
}

void GuildRewardDetail::OnClickSeason() {
  // A second press on the open season tab does nothing, so the list keeps its scroll position; the
  // week tab refills its page and scrolls back to the top.
  if (i_objSeason->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowReward(2);
}

void GuildRewardDetail::ShowReward(int tab) {
  // Any number other than 2 counts as the week tab.
  const bool season = tab == 2;
  m_nTab = season ? 2 : 1;
  i_objWeek->SetActive(!season);
  i_objSeason->SetActive(season);
  engine::ui::ScrollView* scroll = season ? i_scrollSeason : i_scrollWeek;
  scroll->ResetPosition();
  m_currentGrid = season ? i_gridSeason : i_gridWeek;
  const std::vector<std::string> rows = season ? MakeSeasonRewardList() : MakeWeekRewardList();
  ++m_nBuilds;
  // Cell i shows row i + 1; cells beyond the list are cleared, rows beyond the cells not shown.
  const std::vector<gameui::ArenaRewardItem*>& list = season ? m_seasonCells : m_weekCells;
  for (std::size_t i = 0; i < list.size(); ++i) {
    gameui::ArenaRewardItem* cell = list[i];
    // An earlier fill may have hidden the sub box of this cell, so it is shown again before the
    // row is set.
    if (GameObject* sub = cell->subBox()) sub->SetActive(true);
    if (i < rows.size()) {
      // Week rows take this call too; the two tabs differ only in the table keys they read.
      cell->SetGuildSeasonReward(rows[i]);
    } else {
      // With 3 rows, cells 0 to 2 are filled and those from 3 on are emptied, so no reward from an
      // earlier fill stays.
      cell->ClearReward();
      if (GameObject* sub = cell->subBox()) sub->SetActive(false);
    }
  }
  m_currentGrid->Reposition();
}

std::vector<std::string> GuildRewardDetail::MakeWeekRewardList() { return RewardRows("GUILD_RANK_REWARD_{0}"); }
std::vector<std::string> GuildRewardDetail::MakeSeasonRewardList() {
  return RewardRows("GUILD_SEASON_RANK_REWARD_{0}");
}

// Tells the two ways of being hidden apart: Hide clears the object's own active flag, while hiding
// a parent leaves it set. Only the second marks the window for closing.
void GuildRewardDetail::OnDisable() {
  // Still open itself: the lobby above it was hidden.
  if (gameObject().activeSelf()) m_bCloseOnReturn = true;
}

void GuildRewardDetail::OnEnable() {
  if (!m_bCloseOnReturn) return;
  // Cleared before the window is switched off, so that the next Show is not closed again by a mark
  // left over from this return.
  m_bCloseOnReturn = false;
  gameObject().SetActive(false);
}

void GuildRewardDetail::Hide() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

}  // namespace guild
