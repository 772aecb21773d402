/*
 * Shows the outcome of a maze battle and counts its points up. ShowResult stores the two point
 * values, fills the details popup and the hero cells, lights one banner and starts CountRoutine,
 * which runs the gained points up from 0 and then the total from its old value to the new one.
 * m_nStatus is 0 while counting and 2 when done, and OnClickNext reads it to choose between
 * fast-forward and leaving. Build must run before OnOpen, which uses the banners and the popup
 * without a null check.
 */
#include "battle/hud/results/MazeResultDetail.h"

#include <algorithm>

#include <cstdint>

#include "battle/controller/CGameController.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

// The whole part of Lerp(from, to, t) with t clamped to 1.
int LerpWhole(int from, int to, float t) {
  const float f = t > 1.0f ? 1.0f : t;
  // Cuts the fraction instead of rounding: from 100 to 150 at t = 0.25 is 112.5 and gives 112.
  return static_cast<int>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * f);
}

}  // namespace

void MazeResultDetail::Build() {
  if (i_labelGetPoints) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  const Color gold = Color::FromBytes(0xff, 0xd8, 0x6b);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  engine::ui::Button* tap = layerui::MakeButton(
      "Tap", root, {0, 0, 0}, 720, 1280, "", [this] { OnClickNext(); }, nullptr, 2);
  if (auto* face = tap->gameObject().GetComponent<engine::ui::Sprite>()) face->SetColor(Color(0, 0, 0, 0));
  i_objVictory = &layerui::MakeLabel("Victory", root, {0, 480, 0}, 600, 90, 64, 10, gold)->gameObject();
  i_objVictory->GetComponent<engine::ui::Label>()->SetText("VICTORY");
  i_objGameover = &layerui::MakeLabel("Gameover", root, {0, 480, 0}, 600, 90, 64, 10,
                                      Color::FromBytes(0xff, 0x50, 0x50))
                       ->gameObject();
  i_objGameover->GetComponent<engine::ui::Label>()->SetText("GAME OVER");

  GameObject* heroes = GameObject::Create("Heros", root);
  heroes->transform().SetLocalPosition({0, 250, 0});
  i_gridHeros = heroes->AddComponent<engine::ui::Grid>();
  i_gridHeros->cellWidth = 120.0f;
  i_gridHeros->cellHeight = 120.0f;
  // Create may return null. The null is kept so that i_heros[i] still lines up with hero i, and
  // ShowResult skips it.
  for (int i = 0; i < kHeroCells; ++i) i_heros.push_back(MazeHeroThumbScript::Create(*heroes, Format("Hero{0}", i)));

  layerui::MakeSprite("PointBack", root, {0, 20, 0}, 620, 200, "result_user_bg", Color::FromBytes(0x1c, 0x22, 0x33), 5);
  layerui::MakeLabel("GetTitle", root, {-150, 60, 0}, 260, 40, 26, 10, text)
      ->SetText(Localization::Get("MAZE_GET_POINT"));
  i_labelGetPoints = layerui::MakeLabel("GetPoints", root, {150, 60, 0}, 260, 44, 32, 10, gold);
  layerui::MakeLabel("TotalTitle", root, {-150, -20, 0}, 260, 40, 26, 10, text)
      ->SetText(Localization::Get("MAZE_TOTAL_POINT"));
  i_labelTotalPoints = layerui::MakeLabel("TotalPoints", root, {150, -20, 0}, 260, 44, 32, 10, gold);

  i_objNextPanel = GameObject::Create("NextPanel", root);
  i_objNextPanel->transform().SetLocalPosition({0, -450, 0});
  layerui::MakeButton(
      "Detail", i_objNextPanel, {-150, 0, 0}, 240, 84, Localization::Get("RESULT_DETAIL_TITLE"),
      [this] { OnClickDetail(); }, nullptr, 20);
  layerui::MakeButton(
      "Next", i_objNextPanel, {150, 0, 0}, 240, 84, Localization::Get("BASIC_NEXT"), [this] { OnClickNext(); }, nullptr,
      20);

  GameObject* popup = GameObject::Create("ResultDetailPopup", root);
  i_resultDetailPopup = popup->AddComponent<ResultDetailPopupUI>();
}

void MazeResultDetail::OnOpen() {
  // ShowResult only switches one banner on, so both must be off first, or an earlier result's
  // banner could stay up beside the new one.
  i_objVictory->SetActive(false);
  i_objGameover->SetActive(false);
  // The popup is filled while its body stays hidden.
  i_resultDetailPopup->gameObject().SetActive(true);
  m_nStatus = 0;
}

// nTotalPoint is the total before this battle's points: the label starts at it and CountRoutine
// adds nGetPoints, so 40 gained on 100 ends at 140.
void MazeResultDetail::ShowResult(int nGetPoints, int nTotalPoint) {
  Build();
  m_nGetPoint = nGetPoints;
  m_nTotalPoint = nTotalPoint;
  i_labelTotalPoints->SetText(std::to_string(nTotalPoint));
  i_labelGetPoints->SetText("0");
  // The popup is filled before the loop, which asks it for each hero's rank and marks rank 1 as
  // the ace.
  i_resultDetailPopup->SetMazeResultDetail();
  const CGameManager& gm = CGameManager::Instance();
  const auto& heroes = gm.m_playerInfoData.heroList;
  for (std::size_t i = 0; i < i_heros.size(); ++i) {
    MazeHeroThumbScript* cell = i_heros[i];
    if (!cell) continue;
    if (i >= heroes.size()) {
      cell->CellObject().SetActive(false);
      continue;
    }
    cell->CellObject().SetActive(true);
    cell->SetHeroThumb(heroes[i]);
    // A hero without an entry in m_dicHPHero is drawn at full HP.
    const float* hp = gm.m_dicHPHero.Find(heroes[i].nId);
    cell->SetHP(hp ? *hp : 1.0f);
    if (i_resultDetailPopup->GetRankByIndex(static_cast<int>(i)) == 1) cell->SetAce();
  }
  i_gridHeros->Reposition();
  // The grid lays its cells out from its place to the right: the row is centred on the screen.
  std::size_t shown = std::min(heroes.size(), i_heros.size());
  // Shifts by half the span between the first and last cell: 5 heroes at 120 give x = -240, 3 give
  // -120. shown is unsigned, so 0 is handled apart, as 0 - 1 would wrap to a huge number.
  i_gridHeros->transform().SetLocalPosition(
      {-0.5f * i_gridHeros->cellWidth * static_cast<float>(shown > 0 ? shown - 1 : 0), 250, 0});
  (nGetPoints > 0 ? i_objVictory : i_objGameover)->SetActive(true);
  StopAllRoutines();
  StartRoutine(CountRoutine());
}

engine::Routine MazeResultDetail::CountRoutine() {
  m_nStatus = 0;
  engine::Time::SetTimeScale(1.0f);
  co_await engine::WaitSeconds(0.5f);
  i_labelGetPoints->SetText("0");
  // With no points gained there is nothing to count: the screen finishes after the half-second
  // pause and the total stays as ShowResult set it.
  if (m_nGetPoint < 1) {
    m_nStatus = 2;
    co_return;
  }
  const std::int64_t total = static_cast<std::int64_t>(m_nTotalPoint) + m_nGetPoint;
  const int end = total > INT32_MAX ? INT32_MAX : static_cast<int>(total);
  // t grows by half the frame time, so the count lasts about 2 seconds, or about 0.1 at time scale
  // 20. The loop ends only once t has passed 1, so the last text is written at the clamped end of
  // the count.
  for (float t = 0.0f; t <= 1.0f;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() * 0.5f;
    i_labelGetPoints->SetText(std::to_string(LerpWhole(0, m_nGetPoint, t)));
    CSoundManager::Instance().PlayUISound(UISound::PVP_COIN);
  }
  for (float t = 0.0f; t <= 1.0f;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime() * 0.5f;
    i_labelTotalPoints->SetText(std::to_string(LerpWhole(m_nTotalPoint, end, t)));
    CSoundManager::Instance().PlayUISound(UISound::PVP_COIN);
  }
  m_nStatus = 2;
}

void MazeResultDetail::OnClickNext() {
  if (m_nStatus != 2) {
    engine::Time::SetTimeScale(kFastForward);
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}

// There is no status check, so the popup can be opened while the points are still counting.
void MazeResultDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  i_resultDetailPopup->Show();
}
