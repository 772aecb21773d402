/*
 * Builds the defeat screen's widgets once in code, then fills them from the controller's drop and
 * retry counts and the stage's drop list each time ShowGameover runs. The controller is looked up
 * when the component is enabled, so enabling has to come before ShowGameover; without a controller
 * the screen shows no tokens and the first retry's price. Button presses only play a sound or call
 * the matching callback, and changing the battle or hiding the screen is left to the callbacks'
 * owner.
 */
#include "battle/hud/GameoverDetail.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/StageDropTessarScript.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "net/services/CVideoAdsManager.h"

using engine::Color;
using engine::GameObject;

namespace {

// Fallback prices indexed by retries already made; the clamp to 0..4 in RetryPrice relies on there
// being five entries.
constexpr std::array<int, 5> kPriceTable{5, 10, 20, 40, 50};
constexpr int kCellGap = 100;

}  // namespace

int GameoverDetail::RetryPrice(int nRetryCount) {
  // Price rows count from 1 while retries count from 0: no retries yet reads RETRY_1, and four or
  // more stay on RETRY_5.
  const std::string key = engine::ui::Format("RETRY_{0}", std::clamp(nRetryCount + 1, 1, 5));
  if (const auto* row = CGameManager::Instance().GameData().dicItemPriceData.Find(key); row && *row) {
    const std::string& price = (*row)->strPrice;  // a currency letter and a count
    // Skips the first character, so "G10" gives 10. A price with nothing after its letter falls
    // through to the table, where two retries made cost 20.
    if (price.size() > 1) return CUtils::ParseInt(std::string_view(price).substr(1));
  }
  return kPriceTable[static_cast<std::size_t>(std::clamp(nRetryCount, 0, 4))];
}

void GameoverDetail::Awake() { Build(); }

void GameoverDetail::Build() {
  // The price label marks a finished build; a second pass would duplicate the widgets and append
  // another ten cells.
  if (i_labelPrice) return;
  GameObject* root = &gameObject();
  // The screen draws over the whole HUD; inside it the token cells lie over its board.
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  // The shade takes the touches meant for the battle below.
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0.1f, 0, 0, 0.92f), 1)
      ->SetTouchable(true);
  layerui::MakeSprite("Board", root, {0, 0, 0}, 600, 640, "popup_board", Color::FromBytes(0x2a, 0x18, 0x1c), 2);
  layerui::MakeLabel("Title", root, {0, 260, 0}, 520, 70, 48, 42, Color::FromBytes(0xff, 0x6a, 0x5a))
      ->SetText("DEFEAT");
  i_gridTessar = GameObject::Create("Tokens", root);
  i_gridTessar->transform().SetLocalPosition({0, 120, 0});
  for (int i = 0; i < kCells; ++i) {
    GameObject* cell = GameObject::Create("Cell", i_gridTessar);
    auto* t = cell->AddComponent<StageDropTessarScript>();
    cell->SetActive(false);
    i_dropTessars.push_back(t);
  }
  layerui::MakeButton("Retry", root, {0, -40, 0}, 300, 80, "RETRY", [this] { OnClickRetry(); });
  i_labelPrice = layerui::MakeLabel("Price", root, {0, -95, 0}, 300, 40, 28, 43, Color::FromBytes(0x9a, 0xe0, 0xff));
  i_objAdButton = &layerui::MakeButton("Video", root, {0, -150, 0}, 300, 70, "VIDEO RETRY", [this] {
                     OnClickAd();
                   })->gameObject();
  layerui::MakeButton("GiveUp", root, {0, -240, 0}, 300, 70, "GIVE UP", [this] { OnClickGameOver(); });
}

void GameoverDetail::OnEnable() {
  GameObject* o = GameObject::FindWithTag("GameController");
  m_gameController = o ? o->GetComponent<CGameController>() : nullptr;
}

void GameoverDetail::FillDropCells(const std::vector<StageDropTessarScript*>& cells, int n) {
  std::vector<std::string> drops;
  // "N" entries are dropped before counting, so with n = 2 the list A, N, B shows A and B with no
  // gap.
  for (const std::string& d : CGameManager::Instance().m_currentStageDrops)
    if (d != "N") drops.push_back(d);
  int shown = 0;
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    StageDropTessarScript* cell = cells[static_cast<std::size_t>(i)];
    // True only for an unbroken run from the first cell, which lets the centring loop treat shown
    // as the end of the visible cells. Three cells land at x = -100, 0 and 100, two at -50 and 50.
    const bool on = i < n && i < static_cast<int>(drops.size());
    cell->gameObject().SetActive(on);
    if (!on) continue;
    CGameUIManager::SetCellFace(*cell, drops[static_cast<std::size_t>(i)]);
    ++shown;
  }
  // The row is centred on what it shows.
  for (int i = 0; i < shown; ++i)
    cells[static_cast<std::size_t>(i)]->gameObject().transform().SetLocalPosition(
        {static_cast<float>(i * kCellGap) - static_cast<float>((shown - 1) * kCellGap) / 2.0f, 0, 0});
}

void GameoverDetail::ShowGameover() {
  FillDropCells(i_dropTessars, m_gameController ? m_gameController->DropCount() : 0);
  if (i_labelPrice)
    i_labelPrice->SetText(engine::ui::Format("x {0}",
                                             RetryPrice(m_gameController ? m_gameController->RetryCount() : 0)));
  ShowAd();
}

void GameoverDetail::ShowAd() {
  const int retries = m_gameController ? m_gameController->RetryCount() : 0;
  // Readiness is read at this moment only; a video that becomes ready later needs another call to
  // show the button.
  if (i_objAdButton) i_objAdButton->SetActive(retries < 1 && CVideoAdsManager::Instance().IsAdsReady());
}

void GameoverDetail::OnClickRetry() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  // Calling an empty std::function throws, so an unset callback is skipped.
  if (onRetry) onRetry();
}

void GameoverDetail::OnClickAd() {
  if (onAd) onAd();
}

void GameoverDetail::OnClickGameOver() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (onGiveUp) onGiveUp();
}

void GameoverDetail::Hide() { gameObject().SetActive(false); }
