/*
 * Runs the end screen of an infinity run as a timed sequence. Build makes the widgets once;
 * ShowResult fills in the numbers, hides the blocks and starts Sequence, which opens the floor
 * block, then the token row, then the Next panel. m_nStatus ties these steps to the taps:
 * OnClickNext raises the time scale until Sequence sets 2, and from then on it leaves. The reward
 * codes come from the game controller through Codes, so without a controller the token row has
 * nothing to open.
 */
#include "battle/hud/results/InfinityResultDetail.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/results/ResultTokenReveal.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "gameui/popups/DropTessarScript.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// The tween is made switched off, so a block keeps still until Sequence calls PlayForward; it then
// grows from 0.6 of its size to full size in a quarter of a second.
engine::ui::UITweener* PopTween(GameObject* o) {
  auto* tween = o->AddComponent<engine::ui::TweenScale>();
  tween->from = {0.6f, 0.6f, 1.0f};
  tween->to = {1.0f, 1.0f, 1.0f};
  tween->duration = 0.25f;
  tween->ease = engine::tween::Ease::EaseOutCubic;
  tween->SetEnabled(false);
  return tween;
}

}  // namespace

void InfinityResultDetail::Build() {
  // ShowResult calls Build on each showing. The stage label doubles as the mark that the widgets
  // exist, so a second call adds no second set.
  if (i_labelStageName) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  engine::ui::Button* tap = layerui::MakeButton(
      "Tap", root, {0, 0, 0}, 720, 1280, "", [this] { OnClickNext(); }, nullptr, 2);
  // The button covers the whole 720 by 1280 area only to catch taps, so its face is made fully
  // transparent.
  if (auto* face = tap->gameObject().GetComponent<engine::ui::Sprite>()) face->SetColor(Color(0, 0, 0, 0));
  layerui::MakeLabel("Title", root, {0, 500, 0}, 600, 80, 56, 10, gold)->SetText(Localization::Get("INFINITY_MODE"));

  i_objFloorInfo = GameObject::Create("FloorInfo", root);
  i_objFloorInfo->transform().SetLocalPosition({0, 250, 0});
  layerui::MakeSprite("Back", i_objFloorInfo, {0, 0, 0}, 620, 330, "result_user_bg", Color::FromBytes(0x1c, 0x22, 0x33),
                      5);
  i_labelStageName = layerui::MakeLabel("StageName", i_objFloorInfo, {0, 120, 0}, 580, 50, 36, 10, gold);
  i_labelTotalPoint = layerui::MakeLabel("TotalPoint", i_objFloorInfo, {0, 55, 0}, 580, 44, 28, 10, text);
  layerui::MakeLabel("PointTitle", i_objFloorInfo, {-150, -20, 0}, 260, 40, 26, 10, text)
      ->SetText(Localization::Get("INFINITY_RECORD_POINT"));
  i_labelPoint = layerui::MakeLabel("Point", i_objFloorInfo, {150, -20, 0}, 260, 40, 30, 10, gold);
  layerui::MakeLabel("CoinTitle", i_objFloorInfo, {-150, -90, 0}, 260, 40, 26, 10, text)
      ->SetText(Localization::Get("INFINITY_GET_COIN"));
  i_labelCoin = layerui::MakeLabel("Coin", i_objFloorInfo, {150, -90, 0}, 260, 40, 30, 10, gold);
  m_tweenFloor = PopTween(i_objFloorInfo);

  i_objTessarInfo = GameObject::Create("TessarInfo", root);
  i_objTessarInfo->transform().SetLocalPosition({0, -150, 0});
  layerui::MakeSprite("Back", i_objTessarInfo, {0, 0, 0}, 680, 220, "result_user_bg",
                      Color::FromBytes(0x1c, 0x22, 0x33), 5);
  GameObject* grid = GameObject::Create("Grid", i_objTessarInfo);
  i_gridTessar = grid->AddComponent<engine::ui::Grid>();
  i_gridTessar->cellWidth = 140.0f;
  i_gridTessar->cellHeight = 140.0f;
  for (int i = 0; i < kTokenCells; ++i) {
    GameObject* cell = GameObject::Create(Format("Tessar{0}", i), grid);
    i_tessar.push_back(cell->AddComponent<DropTessarScript>());
  }
  m_tweenTessar = PopTween(i_objTessarInfo);

  i_objNextPanel = GameObject::Create("NextPanel", root);
  i_objNextPanel->transform().SetLocalPosition({0, -450, 0});
  layerui::MakeButton(
      "Next", i_objNextPanel, {0, 0, 0}, 260, 84, Localization::Get("BASIC_NEXT"), [this] { OnClickNext(); }, nullptr,
      20);
}

// Returns a copy, so Sequence works on a fixed list across its waits even if the controller's list
// changes.
std::vector<std::string> InfinityResultDetail::Codes() const {
  return m_gameController ? m_gameController->m_listGetTessar : std::vector<std::string>{};
}

void InfinityResultDetail::ShowResult(int nTodayTotal, int nRecordFloor, int nRecordPoints, int nGetCoins) {
  Build();
  if (!m_gameController) OnEnable();
  i_labelStageName->SetText(Format(Localization::Get("INFINITY_MODE_PLAY"), CGameManager::Instance().InfinityLevel()));
  i_labelTotalPoint->SetText(Format(Localization::Get("INFINITY_TOTAL_POINT"), std::to_string(nTodayTotal)));
  i_labelPoint->SetText(std::to_string(nRecordPoints));
  i_labelCoin->SetText(std::to_string(nGetCoins));
  m_tweenFloor->ResetToBeginning();
  m_tweenTessar->ResetToBeginning();
  // Up to five codes get cells 140 wide, at most 700 for the row; more get 90, so all eight cells
  // take 720.
  i_gridTessar->cellWidth = static_cast<float>(TokenCellWidth(Codes().size()));
  i_objNextPanel->SetActive(false);
  i_objFloorInfo->SetActive(false);
  i_objTessarInfo->SetActive(false);
  engine::log::Trace("results", Format("infinity result: floor {0}, {1} points, {2} codes", nRecordFloor, nRecordPoints,
                                       static_cast<int>(Codes().size())));
  // A sequence left from an earlier call would go on opening blocks and setting m_nStatus, so it
  // is stopped before the new one starts.
  StopAllRoutines();
  StartRoutine(Sequence());
}

engine::Routine InfinityResultDetail::Sequence() {
  m_nStatus = 0;
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(0.5f);
  i_objFloorInfo->SetActive(true);
  m_tweenFloor->PlayForward();
  co_await engine::WaitSeconds(0.05f);

  m_nStatus = 1;
  // Back to normal speed for the tokens: a tap during the floor block speeds up only that block,
  // and the tokens need a tap of their own.
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(0.5f);
  i_objTessarInfo->SetActive(true);
  m_tweenTessar->PlayForward();
  const std::vector<std::string> codes = Codes();
  const std::vector<int> cells = result_tokens::LayCells(i_tessar, codes, false);
  const auto shown = static_cast<float>(i_gridTessar->LaidOutChildren().size());
  // Moves the grid left by half the distance between its first and last cell to centre the row: 5
  // cells of 140 give -(5 - 1) * 140 / 2 = -280, and 8 of 90 give -315.
  i_gridTessar->transform().SetLocalPosition({-(shown - 1.0f) * i_gridTessar->cellWidth / 2.0f, 0, 0});
  i_gridTessar->Reposition();
  co_await engine::WaitSeconds(1.0f);

  result_tokens::RevealRules rules;
  rules.strOptionSource = "INFINITY_MODE";
  for (std::size_t i = 0; i < cells.size(); ++i) {
    CSoundManager::Instance().PlayUISound(UISound::REWARD_CLICK);
    // cells[i] is the index of the cell opened with codes[i], so codes must keep its order after
    // LayCells.
    result_tokens::Reveal(*i_tessar[static_cast<std::size_t>(cells[i])], codes[i], rules);
    co_await engine::WaitSeconds(0.5f);
  }
  m_nStatus = 2;
  i_objNextPanel->SetActive(true);
  engine::log::Trace("results", "infinity result finished");
}

void InfinityResultDetail::OnClickNext() {
  if (m_nStatus != 2) {
    engine::Time::SetTimeScale(kFastForward);
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}
