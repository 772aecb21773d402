/*
 * Shows fixed reward lists in three tabs, each with its own scroll view and a grid of cells made
 * once in Awake. A tab press goes through Select, which shows one page, scrolls it back to the
 * start, remembers its grid and lets ShowReward write the list into the cells. The list depends on
 * m_nType, so the league has to be set before a tab is selected. The daily payout time is worked
 * out once, in Awake, and is not refreshed while the page lives.
 */
#include "modes/popups/ArenaRewardDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/input/Input.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "engine/ui/ScrollView.h"
#include "gameui/thumbs/ArenaRewardItem.h"
#include "modes/popups/ArenaPopupUI.h"

using namespace engine;
using namespace engine::ui;

namespace modes {

namespace {

// RewardList returns a reference, so even the empty answer needs an object that outlives the call.
const std::vector<std::string> kNone;
// The ten entries of a daily list and the sixteen of a season list match the cell counts given in
// Awake. ShowReward walks the cells, so entries added here without more cells there would not be
// drawn.
const std::vector<std::string> kDaily1 = {"P17_50", "P17_40", "P17_30", "P17_26", "P17_24",
                                          "P17_22", "P17_20", "P17_18", "P17_15", "P17_15"};
const std::vector<std::string> kDaily2 = {"P17_30", "P17_24", "P17_20", "P17_18", "P17_16",
                                          "P17_14", "P17_12", "P17_12", "P17_10", "P17_10"};
const std::vector<std::string> kSeason1 = {"G_500", "G_400", "G_300", "G_250", "G_200", "G_150", "G_120", "G_100",
                                           "G_80",  "G_60",  "G_50",  "G_40",  "G_30",  "G_20",  "G_10",  "G_5"};
const std::vector<std::string> kSeason2 = {"G_300", "G_250", "G_200", "G_150", "G_100", "G_80", "G_60", "G_50",
                                           "G_40",  "G_30",  "G_25",  "G_20",  "G_15",  "G_10", "G_5",  "G_3"};

constexpr int kColumns = 4;
constexpr float kCellW = 150;
constexpr float kCellH = 130;

ScrollView* ScrollOf(GameObject* tab) { return tab ? tab->GetComponentInChildren<ScrollView>(true) : nullptr; }

}  // namespace

// Only tab 3 picks a season list; the first-time tab reads the same list as the daily one.
const std::vector<std::string>& ArenaRewardDetail::RewardList(int league, int tab) {
  if (league == 1) return tab == 3 ? kSeason1 : kDaily1;
  if (league == 2) return tab == 3 ? kSeason2 : kDaily2;
  return kNone;
}

void ArenaRewardDetail::Bind(ClassBinder<ArenaRewardDetail>& b) {
  b.Method("OnClickFirst", &ArenaRewardDetail::OnClickFirst);
  b.Method("OnClickDaily", &ArenaRewardDetail::OnClickDaily);
  b.Method("OnClickSeason", &ArenaRewardDetail::OnClickSeason);
}

ArenaRewardDetail* ArenaRewardDetail::Make(GameObject& parent) {
  return GameObject::Create("ArenaRewardDetail", &parent)->AddComponent<ArenaRewardDetail>();
}

void ArenaRewardDetail::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("Board", root, {0, 0, 0}, 680, 1000, "popup_bg", Color::FromBytes(0x2a, 0x2e, 0x44), 2);
  layerui::MakeButton(
      "First", root, {-220, 440, 0}, 200, 60, Localization::Get("ARENA_REWARD_TAB_FIRST"), [this] { OnClickFirst(); },
      nullptr, 10);
  layerui::MakeButton(
      "Daily", root, {0, 440, 0}, 200, 60, Localization::Get("ARENA_REWARD_TAB_DAILY"), [this] { OnClickDaily(); },
      nullptr, 10);
  layerui::MakeButton(
      "Season", root, {220, 440, 0}, 200, 60, Localization::Get("ARENA_REWARD_TAB_SEASON"), [this] { OnClickSeason(); },
      nullptr, 10);
  i_labelDailyRewardDesc = layerui::MakeLabel("DailyDesc", root, {0, 380, 0}, 600, 36, 22, 10);
  auto makeTab = [&](const char* name, int cells, GameObject*& gridOut) {
    GameObject* tabObj = GameObject::Create(name, root);
    GameObject* view = GameObject::Create("Scroll", tabObj);
    view->AddComponent<ScrollView>();
    GameObject* g = GameObject::Create("Grid", view);
    for (int i = 0; i < cells; ++i) {
      // Four columns centred on x = 0, filled row by row from the top. Cell 5 is column 1 of row
      // 1, so it sits at x = -225 + 150 = -75 and y = 280 - 130 = 150.
      const float x = -kCellW * 1.5f + kCellW * static_cast<float>(i % kColumns);
      const float y = 280.0f - kCellH * static_cast<float>(i / kColumns);
      gameui::ArenaRewardItem* cell = gameui::ArenaRewardItem::Make(*g, "Cell" + std::to_string(i), {x, y, 0});
      // The page draws one reward a cell: the pair's second box stays hidden.
      if (GameObject* sub = cell->subBox()) sub->SetActive(false);
    }
    gridOut = g;
    return tabObj;
  };
  // The members named as buttons hold the tab pages, not the buttons above them. Select and the
  // activeSelf tests rely on that.
  i_objFirstButton = makeTab("FirstTab", 10, i_objFirstGrid);
  i_objDailyButton = makeTab("DailyTab", 10, i_objDailyGrid);
  i_objSeasonButton = makeTab("SeasonTab", 16, i_objSeasonGrid);
  layerui::MakeButton(
      "Close", root, {0, -440, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
      [this] {
        // Inside the arena popup host the close is the host's cancel.
        if (auto* host = gameObject().GetComponentInParent<ArenaPopupUI>()) host->OnPressCancel();
        else PopupUI::Instance().OnPressClose();
      },
      nullptr, 10);

  // The daily payout: today's server date at the ranking hour, read as UTC, shown in local time.
  const std::int64_t now = static_cast<std::int64_t>(WallClock::UtcNow()) + CUserData::Instance().userInfoData.nTimeGap;
  // Rounds down to midnight. Adding 86400 before the second remainder keeps the result in 0 to
  // 86399 even for a negative time, where the C++ remainder is negative.
  const std::int64_t day = now - ((now % 86400) + 86400) % 86400;
  const std::int64_t payout = day +
                              static_cast<std::int64_t>(CGameManager::Instance().Setting("RANKING_TIME", 0)) * 3600;
  // The offset is taken at the payout moment rather than now, in case it differs between the two.
  // The sum can pass midnight, so the remainder is taken again: hour 20 with an offset of nine
  // hours gives 29 hours, shown as 05:00.
  const std::int64_t local = payout + WallClock::LocalOffsetSeconds(static_cast<double>(payout));
  const std::int64_t ofDay = ((local % 86400) + 86400) % 86400;
  i_labelDailyRewardDesc->SetText(Format(Localization::Get("ARENA_INFO_SUB_DESC_2"),
                                         Format("{0:D2}:{1:D2}", static_cast<int>(ofDay / 3600),
                                                static_cast<int>(ofDay % 3600 / 60))));
}

// Only switches the pages; it neither chooses a grid nor fills a cell. An opener still has to call
// SetType or OnClickFirst to get the rewards drawn.
void ArenaRewardDetail::OnEnable() {
  i_objFirstButton->SetActive(true);
  i_objDailyButton->SetActive(false);
  i_objSeasonButton->SetActive(false);
  if (ScrollView* s = ScrollOf(i_objFirstButton)) s->ResetPosition();
}

void ArenaRewardDetail::Update() {
  if (input::Input::GetBackKeyDown() && !ModalLayerRules::InTutorial()) PopupUI::Instance().OnPressClose();
}

// A number other than 2 or 3 falls back to the first tab, here and in grid.
GameObject* ArenaRewardDetail::tab(int n) const {
  return n == 3 ? i_objSeasonButton : n == 2 ? i_objDailyButton : i_objFirstButton;
}
GameObject* ArenaRewardDetail::grid(int n) const {
  return n == 3 ? i_objSeasonGrid : n == 2 ? i_objDailyGrid : i_objFirstGrid;
}

std::vector<gameui::ArenaRewardItem*> ArenaRewardDetail::Cells(int n) const {
  std::vector<gameui::ArenaRewardItem*> out;
  if (GameObject* g = grid(n))
    for (GameObject* c : g->transform().children())
      if (auto* item = c->GetComponent<gameui::ArenaRewardItem>()) out.push_back(item);
  return out;
}

void ArenaRewardDetail::SetType(int type) {
  m_nType = type;
  OnClickFirst();
}

void ArenaRewardDetail::Select(int n) {
  for (int t = 1; t <= 3; ++t) tab(t)->SetActive(t == n);
  if (ScrollView* s = ScrollOf(tab(n))) s->ResetPosition();
  // Must come before ShowReward, which fills the remembered grid and uses its tab number only to
  // pick the list.
  m_objSelectedGrid = grid(n);
  ShowReward(n);
}

// Unlike the other two tabs, this one has no test for being shown already. OnEnable has made the
// first page active by the time an opener calls this, so such a test would skip the first fill.
void ArenaRewardDetail::OnClickFirst() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Select(1);
}

void ArenaRewardDetail::OnClickDaily() {
  // A press on the tab already showing is ignored, which keeps its scroll position and plays no
  // sound.
  if (i_objDailyButton->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Select(2);
}

void ArenaRewardDetail::OnClickSeason() {
  if (i_objSeasonButton->activeSelf()) return;
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Select(3);
}

void ArenaRewardDetail::ShowReward(int tabNo) {
  const std::vector<std::string>& list = RewardList(m_nType, tabNo);
  if (!m_objSelectedGrid) return;
  std::size_t i = 0;
  // Cells past the end of the list are cleared, so nothing stays from a longer list shown before.
  // With a league other than 1 or 2 the list is empty and the whole grid is cleared.
  for (GameObject* c : m_objSelectedGrid->transform().children()) {
    auto* cell = c->GetComponent<gameui::ArenaRewardItem>();
    if (!cell) continue;
    if (i < list.size()) cell->SetReward(list[i]);
    else cell->ClearReward();
    // Counts reward cells only, so another kind of child in the grid does not shift the rewards.
    ++i;
  }
}

}  // namespace modes
