// The main screen's banner strip: which banners show, the cells, the 5 s turning through the
// toolkit's centring control, press and release, and what a tap opens.
#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "lobby/main/MainPanel.h"
#include "net/services/CNativeManager.h"

using namespace engine;
using namespace engine::ui;

namespace {

// The clip region and the grid's cell width both take this value, so one cell fills the visible
// window. Change it in one place only, or neighbouring banners show at the edges.
constexpr int kBannerWidth = 360;

void Click() { CSoundManager::Instance().PlayUISound(UISound::CLICK); }

// A banner whose picture is in no bundle and not built in is left out.
bool PictureLoads(int id) {
  // Handed to SelectEventBanners through the context, so the picture test runs while the list is
  // being chosen and no empty cell is made.
  return CAssetBundleManager::Instance()
      .Load(lobby::BannerPicture(id), assets::AssetKind::Image, ASSETPATH::TEXTURE)
      .has_value();
}

// The cells in the container's order (by name as text).
std::vector<GameObject*> BannerCells(GameObject* table) {
  // A missing table or a table without a grid gives an empty list, so callers only need to test
  // empty().
  if (!table) return {};
  if (auto* grid = table->GetComponent<Grid>()) return grid->LaidOutChildren();
  return {};
}

}  // namespace

void MainPanel::MakeBannerStrip(GameObject& content) {
  GameObject* view = GameObject::Create("BannerView", &content);
  view->transform().SetLocalPosition({170, 300, 0});
  auto* panel = view->AddComponent<Panel>();
  panel->SetClipping(Clipping::SoftClip);
  panel->SetClipRegion(0, 0, static_cast<float>(kBannerWidth), 110);
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->movement = Movement::Horizontal;
  scroll->restrictWithinPanel = false;
  i_objBannerTable = GameObject::Create("BannerTable", view);
  auto* grid = i_objBannerTable->AddComponent<Grid>();
  grid->cellWidth = static_cast<float>(kBannerWidth);
  grid->cellHeight = 110.0f;
  grid->sorting = GridSorting::Alphabetic;
  i_centerBanner = i_objBannerTable->AddComponent<CenterOnChild>();
}

void MainPanel::SetEventBanner() {
  // Before MakeBannerStrip has run there is no table to fill, so the call does nothing.
  if (!i_objBannerTable) return;
  const UserInfo& u = CUserData::Instance().userInfoData;
  const auto active = [](const EventInfo& e) { return CUtils::IsEventActiveByEventInfo(e); };
  lobby::BannerContext context;
  context.level = u.nLevel;
  context.monthlyCardDaysLeft = CUtils::GetRemindMonthlyCardDay();
  context.weeklyCardDaysLeft = CUtils::GetRemindWeeklyCardDay();
  context.purchaseTaken = lobby::PurchaseEventTaken(u.eventList, u.nPurchaseEventNo, active);
  context.pictureLoads = PictureLoads;
  m_bannerList = lobby::SelectEventBanners(u.eventList, context, active);

  auto* grid = i_objBannerTable->GetComponent<Grid>();
  Transform& table = i_objBannerTable->transform();
  // Detaching each child before destroying it lowers childCount at once. The loop therefore ends,
  // and the Reposition below sees the new cells alone, whenever the destruction itself takes
  // effect.
  while (table.childCount() > 0) {
    GameObject* child = &table.GetChild(0)->gameObject();
    child->transform().SetParent(nullptr);
    GameObject::Destroy(child);
  }
  // Both routines are stopped by name before the cells are rebuilt; otherwise each refresh would
  // add another turning cycle beside the old one.
  StopRoutine("ChangeBannerCycle");
  StopRoutine("InitBannerCycle");

  // A single banner is fixed in place: no scrolling and no turning.
  const bool drag = m_bannerList.size() != 1;
  if (auto* scroll = i_objBannerTable->transform().parent()->gameObject().GetComponent<ScrollView>())
    scroll->SetEnabled(drag);
  // Banners A and B become A, B, A, B, named "0" to "3". The insert reads from m_bannerList, not
  // from the copy, because a vector may not insert a range of itself.
  std::vector<lobby::EventBanner> cells = m_bannerList;
  // Two banners are made twice, so the strip can turn through them in one direction.
  if (m_bannerList.size() == 2) cells.insert(cells.begin(), m_bannerList.begin(), m_bannerList.end());
  int counter = 0;
  for (const lobby::EventBanner& b : cells)
    LobbyEventBanner::Make(*i_objBannerTable, std::to_string(counter++))->SetBanner(b.nId, b.strValue, this, drag);
  // Laid out once, after the last cell has been made, since the cells get their places from the
  // grid.
  grid->Reposition();
  m_nBannerCount = 0;
  if (drag && gameObject().activeInHierarchy()) {
    StartRoutine("InitBannerCycle");
    StartRoutine("ChangeBannerCycle");
  }
}

void MainPanel::InitBanner() {
  m_nBannerCount = 0;
  const std::vector<GameObject*> cells = BannerCells(i_objBannerTable);
  // The centring control gets a target only when there is one; an empty strip keeps its state.
  if (!cells.empty()) i_centerBanner->CenterOn(cells.front());
}

// With no cells yet this waits one fixed step at a time, until some appear or SetEventBanner stops
// it by name.
Routine MainPanel::InitBannerCycle() {
  co_await WaitFixedStep();
  while (i_objBannerTable->transform().childCount() == 0) co_await WaitFixedStep();
  InitBanner();
  co_await NextFrame();
}

Routine MainPanel::ChangeBannerCycle() {
  // Checked again after every turn, so the cycle ends by itself once the table is gone or one cell
  // is left. The wait comes first, which leaves the first banner on show for a full period.
  while (i_objBannerTable && i_objBannerTable->transform().childCount() > 1) {
    co_await WaitSeconds(kBannerTurnSeconds);
    ChangeBanner();
  }
  co_await NextFrame();
}

void MainPanel::ChangeBanner() {
  const std::vector<GameObject*> cells = BannerCells(i_objBannerTable);
  if (cells.empty()) return;
  // Counting restarts from the cell actually centred, so after a drag the strip goes on from where
  // the player left it. With four cells and "3" centred, the count becomes 4, reaches the size and
  // wraps to 0.
  if (GameObject* centred = i_centerBanner->centeredObject()) m_nBannerCount = CUtils::ParseInt(centred->name());
  if (++m_nBannerCount >= static_cast<int>(cells.size())) m_nBannerCount = 0;
  i_centerBanner->CenterOn(cells[static_cast<std::size_t>(m_nBannerCount)]);
}

void MainPanel::OnPressBanner() { StopRoutine("ChangeBannerCycle"); }

void MainPanel::OnReleaseBanner() {
  // Stopping first keeps one cycle at most, even when a release comes without a press before it.
  // The new cycle starts with a full wait.
  StopRoutine("ChangeBannerCycle");
  if (gameObject().activeInHierarchy()) StartRoutine("ChangeBannerCycle");
}

void MainPanel::OnClickBanner(LobbyEventBanner* cell) {
  if (!cell) return;
  const std::vector<GameObject*> cells = BannerCells(i_objBannerTable);
  // With several cells, a tap on one that is not centred is dropped. A lone cell skips this test.
  if (cells.size() > 1 && i_centerBanner->centeredObject() != &cell->gameObject()) return;  // off centre
  const std::string& text = cell->value();
  // The value reads as action, '|', rest, and the action as key, '@', parameter. "SHOP@5|x" gives
  // action "SHOP@5", key "SHOP" and parameter "5". Without a separator, find returns npos and
  // substr takes the whole text.
  const std::string action = text.substr(0, text.find('|'));
  const std::size_t at = action.find('@');
  const std::string key = action.substr(0, at);
  const std::string param = at == std::string::npos ? std::string() : action.substr(at + 1);
  CLobbyUIManager* manager = uiManager();
  const auto open = [manager](LobbyMenu menu) {
    if (manager) manager->ShowPanel(menu);
  };
  lobby::IEventPopups& shops = LobbyHooks::Current().neighbours.EventPopups();
  if (key == "FORGOTTEN") {
    Click();
  } else if (key == "SPD") {
    Click();
    OnClickSpecialDungeon();
  } else if (key == "DAILY") {
    shops.Show("GemShopUI.ShowPackageShop MONTHLY");
  } else if (key == "PURCHASE" || key == "GEMSHOP") {
    Click();
    shops.Show("GemShopUI.ShowGemShop");
  } else if (key == "MAZE") {
    Click();
    OnClickMaze();
  } else if (key == "DUNGEON") {
    Click();
    OnClickNormalDungeon();
  } else if (key == "SHOP" || key == "WEEKLY") {
    Click();
    // A bare key opens the shop menu; with '@' the parameter picks the package shop, so "WEEKLY@3"
    // sends "GemShopUI.ShowPackageShop 3".
    if (at == std::string::npos) open(LobbyMenu::SHOP);
    else shops.Show("GemShopUI.ShowPackageShop " + param);
  } else if (key == "OP_SALE") {
    Click();
    open(LobbyMenu::TEAM);
  } else if (key == "GACHA") {
    Click();
    open(LobbyMenu::GACHA);
  } else if (key == "NOTICE") {
    Click();
    OnClickNoticeButton();
  } else if (key == "ARENA") {
    Click();
    OnClickArena();
  } else if (action.rfind("HTTP", 0) == 0) {
    // rfind from position 0 matches only at the start of the text. The whole action, not just the
    // key, then serves as the localisation key.
    Click();
    // The address comes from the localisation table; the web view opens https addresses only
    // and answers anything else with "ERROR_NOT_READY".
    CNativeManager::Instance().ShowWebView(Localization::Get(action), nullptr, "");
  }
}
