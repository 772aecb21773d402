/*
 * Builds the friend-match result screen once, clears its banners on opening and fills it when
 * ShowResult gets the outcome. ShowResult sets up the statistics popup first and then asks it for
 * each hero's rank, so popup rows and hero cells must follow the same team order. Next leaves
 * through the base screen's Leave, and Details opens the popup.
 */
#include "battle/hud/results/FMatchResultDetail.h"

#include <algorithm>
#include "battle/hud/results/DuelResultCells.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "battle/hud/results/ResultRowLayout.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr float kThumbStep = 110.0f;
}

void FMatchResultDetail::Build() {
  // The Next panel doubles as the mark that the screen is built, so a second call adds nothing.
  if (i_objNextPanel) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  i_objVictory = &layerui::MakeLabel("Victory", root, {0, 380, 0}, 600, 100, 72, 42, Color::FromBytes(0xff, 0xd8, 0x6b))
                      ->gameObject();
  i_objVictory->GetComponent<engine::ui::Label>()->SetText("VICTORY");
  i_objGameover = &layerui::MakeLabel("Gameover", root, {0, 380, 0}, 600, 100, 72, 42,
                                      Color::FromBytes(0xc8, 0x50, 0x50))
                       ->gameObject();
  i_objGameover->GetComponent<engine::ui::Label>()->SetText("DEFEAT");

  GameObject* heroes = GameObject::Create("Heroes", root);
  heroes->transform().SetLocalPosition({0, 100, 0});
  for (int i = 0; i < kThumbs; ++i) i_heros.push_back(HeroThumbScript::Create(*heroes, "Hero" + std::to_string(i)));

  // Shown as the template has it: no step of the screen switches it.
  i_objNextPanel = duel_result::MakeDetailNextPanel(
      root, -300, [this] { OnClickDetail(); }, [this] { OnClickNext(); });

  i_resultDetailPopup = duel_result::MakeStatisticsPopup(root);
}

void FMatchResultDetail::OnOpen() {
  // The popup's object is made active here, while its contents wait for Show in OnClickDetail.
  if (i_resultDetailPopup) i_resultDetailPopup->gameObject().SetActive(true);
  // Both banners are hidden so that neither outcome shows before ShowResult picks one.
  if (i_objVictory) i_objVictory->SetActive(false);
  if (i_objGameover) i_objGameover->SetActive(false);
}

void FMatchResultDetail::ShowResult(bool isWin) {
  engine::log::Trace("battle", "result screen fmatch");
  if (i_objVictory) i_objVictory->SetActive(isWin);
  if (i_objGameover) i_objGameover->SetActive(!isWin);
  // Must precede the loop below, which reads the popup's ranks to place the ace mark.
  if (i_resultDetailPopup) i_resultDetailPopup->SetFMatchResultDetail();
  // The own heroes only; borrowed heroes are not shown.
  const auto& team = CGameManager::Instance().m_playerInfoData.heroList;
  // A team longer than the five cells is cut to the first five; a shorter one leaves the remaining
  // cells hidden.
  const std::size_t n = std::min(team.size(), i_heros.size());
  for (std::size_t i = 0; i < i_heros.size(); ++i) {
    HeroThumbScript* cell = i_heros[i];
    if (!cell) continue;
    cell->CellObject().SetActive(i < n);
    if (i >= n) continue;
    cell->SetHeroThumb(team[i]);
    if (i_resultDetailPopup && i_resultDetailPopup->GetRankByIndex(static_cast<int>(i)) == 1) cell->SetAce();
    // Centres on the number of heroes shown, not on the number of cells, so a team of three still
    // sits in the middle.
    cell->CellObject().transform().SetLocalPosition({result_layout::CentredX(i, n, kThumbStep), 0, 0});
  }
}

void FMatchResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}

void FMatchResultDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_resultDetailPopup) i_resultDetailPopup->Show();
}
