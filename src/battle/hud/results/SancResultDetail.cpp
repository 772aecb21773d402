/*
 * Shows the outcome of a match and counts the points from the stored total to the new one.
 * ShowResult sets the banner and texts, then starts ShowPoint when the total changed, otherwise
 * ShowNext. ShowPoint steps the number and then either opens the grade popup, whose closing starts
 * ShowNext, or starts ShowNext itself. m_nStatus is 1 while the count runs, which OnClickNext
 * reads to choose between speeding up and leaving. The points in CUserData must keep the old total
 * until the count has ended.
 */
#include "battle/hud/results/SancResultDetail.h"

#include <string>

#include "battle/controller/CGameController.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/results/DuelResultCells.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;
using GAME_RESULT = CGameUIManager::GAME_RESULT;

namespace {

using duel_result::kDefeat;
using duel_result::kGold;
using duel_result::kText;
using duel_result::MakeTitle;

}  // namespace

void SancResultDetail::Build() {
  // The points label marks the tree as built, so a second call changes nothing.
  if (i_labelPoint) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  duel_result::MakeBackdrop(root, 60, 860);
  i_objVictory = MakeTitle("Victory", root, {0, 440, 0}, "VICTORY", 64, kGold);
  i_objGameover = MakeTitle("Gameover", root, {0, 440, 0}, "DEFEAT", 64, kDefeat);
  i_objDraw = MakeTitle("Draw", root, {0, 440, 0}, "DRAW", 64, kText);
  i_labelResultTitle = layerui::MakeLabel("Title", root, {0, 360, 0}, 600, 50, 32, 43, kText);
  i_labelResultDesc = layerui::MakeLabel("Desc", root, {0, 310, 0}, 600, 40, 24, 43, kText);
  layerui::MakeLabel("PointTitle", root, {0, 220, 0}, 400, 40, 26, 43, kText)->SetText("SANC POINTS");
  i_labelPoint = layerui::MakeLabel("Point", root, {-40, 160, 0}, 260, 60, 48, 43, kGold);
  GameObject* getPoint = GameObject::Create("GetPoint", root);
  getPoint->transform().SetLocalPosition({150, 160, 0});
  i_labelGetPoint = layerui::MakeLabel("GetPointLabel", getPoint, {0, 0, 0}, 140, 50, 34, 43, duel_result::kGain);
  i_heros = duel_result::MakeHeroCells(root, {0, -20, 0});

  // The Next panel, like the statistics popup below, goes into a base class field that the shared
  // back-key code reads. The callbacks capture this, so the buttons must not outlive the
  // component.
  i_objNextPanel = duel_result::MakeDetailNextPanel(
      root, -300, [this] { OnClickDetail(); }, [this] { OnClickNext(); });
  i_objNextPanel->SetActive(false);

  i_objPopup = GameObject::Create("GradePopup", root);
  // A panel of its own, deeper than the root's 50, puts the popup over the rest of the screen.
  i_objPopup->AddComponent<engine::ui::Panel>()->SetDepth(60);
  layerui::MakeSprite("Shade", i_objPopup, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  layerui::MakeSprite("Board", i_objPopup, {0, 0, 0}, 560, 520, "popup_board", Color::FromBytes(0x22, 0x2c, 0x44), 2);
  MakeTitle("Title", i_objPopup, {0, 190, 0}, "NEW GRADE", 40, kGold);
  i_spritePopupGrade = layerui::MakeSprite("Grade", i_objPopup, {0, 60, 0}, 140, 140, "sanc_rankicon_1", kGold, 3);
  i_labelPopupDetail = layerui::MakeLabel("Detail", i_objPopup, {0, -70, 0}, 500, 40, 26, 4, kText);
  layerui::MakeButton(
      "Close", i_objPopup, {0, -180, 0}, 220, 70, "OK", [this] { OnClickPopupClose(); }, nullptr, 6);
  i_objPopup->SetActive(false);

  i_resultDetailPopup = duel_result::MakeStatisticsPopup(root);
}

void SancResultDetail::OnOpen() {
  if (i_objVictory) i_objVictory->SetActive(false);
  if (i_objGameover) i_objGameover->SetActive(false);
  if (i_resultDetailPopup) i_resultDetailPopup->gameObject().SetActive(true);
}

bool SancResultDetail::CloseCoverOnBack() {
  if (!i_objPopup || !i_objPopup->activeSelf()) return false;
  // Closing goes through the button's handler because that also starts ShowNext; hiding the popup
  // alone would leave the Next panel hidden.
  OnClickPopupClose();
  return true;
}

// The parent is the GetPoint holder made in Build, switched on and off to show or hide the change
// in points.
GameObject* SancResultDetail::GetPointParent() const {
  engine::Transform* t = i_labelGetPoint ? i_labelGetPoint->gameObject().transform().parent() : nullptr;
  return t ? &t->gameObject() : nullptr;
}

void SancResultDetail::ShowResult(int nResult, int nCurPoint) {
  engine::log::Trace("battle", "result screen SANC");
  const int before = CUserData::Instance().userInfoData.nSancPoint;
  // 1. The points before.
  m_nStatus = 0;
  m_nCurPoint = nCurPoint;
  // nCurPoint is the new total, not the change: with 1200 stored and 1185 passed in, the label
  // opens on 1200 and the change is -15.
  m_nGetPoint = nCurPoint - before;
  if (i_labelPoint) i_labelPoint->SetText(std::to_string(before));
  // 2. The outcome banner.
  GameObject* banner = i_objGameover;
  // Defeat is the fallback for a result that is neither a draw nor a win.
  const char* title = "SANC_RESULT_GAMEOVER";
  const char* desc = "SANC_RESULT_GAMEOVER_DESC";
  if (nResult == static_cast<int>(GAME_RESULT::DRAW)) {
    banner = i_objDraw;
    title = "SANC_RESULT_DRAW";
    desc = "SANC_RESULT_DRAW_DESC";
  } else if (nResult == static_cast<int>(GAME_RESULT::WIN)) {
    banner = i_objVictory;
    title = "SANC_RESULT_VICTORY";
    desc = "SANC_RESULT_VICTORY_DESC";
  }
  for (GameObject* b : {i_objVictory, i_objGameover, i_objDraw})
    if (b) b->SetActive(b == banner);
  if (i_labelResultTitle) i_labelResultTitle->SetText(Localization::Get(title));
  if (i_labelResultDesc) i_labelResultDesc->SetText(Localization::Get(desc));
  // 3. An unchanged total has no count to end it, so the Next panel follows on its own.
  GameObject* getParent = GetPointParent();
  if (m_nGetPoint != 0) {
    m_nStatus = 1;
    StartRoutine(ShowPoint());
    // Hidden while the number runs; ShowPoint brings it back at the end. Its text and colour are
    // set below, well within the half second ShowPoint waits first.
    if (getParent) getParent->SetActive(false);
  } else {
    if (getParent) getParent->SetActive(true);
    StartRoutine(ShowNext(0.5f));
  }
  if (i_labelGetPoint) {
    // A negative number brings its own sign, so only gains need the "+": 12 gives "+12" and -15
    // gives "-15".
    i_labelGetPoint->SetText(Format(m_nGetPoint >= 1 ? "+{0}" : "{0}", m_nGetPoint));
    i_labelGetPoint->SetColor(duel_result::ChangeColor(m_nGetPoint));
  }
  // 4. The detail popup and the hero cells.
  if (i_resultDetailPopup) i_resultDetailPopup->SetSancResultDetail();
  duel_result::FillHeroCells(i_heros, i_resultDetailPopup);
}

engine::Routine SancResultDetail::ShowPoint() {
  // The count starts at normal speed; OnClickNext can raise it while the status is 1.
  engine::Time::SetTimeScale(1.0f);
  if (m_nGetPoint == 0) {
    m_nStatus = 2;
    co_return;
  }
  co_await engine::WaitSeconds(0.5f);
  const int step = m_nGetPoint > 0 ? 1 : -1;
  // Only an exact match with m_nCurPoint ends the loop, so the start and the step's sign must lead
  // to it. From 1200 to 1203 the label shows 1201, 1202 and 1203, with a wait after each.
  for (long long n = CUserData::Instance().userInfoData.nSancPoint;;) {
    if (n == m_nCurPoint) {
      if (GameObject* parent = GetPointParent()) parent->SetActive(true);
      // When the popup opens, the Next panel is left to OnClickPopupClose, so it doesn't appear
      // behind the popup.
      if (!ShowPopupGradeUp()) StartRoutine(ShowNext(0.5f));
      m_nStatus = 2;
      co_return;
    }
    n += step;
    if (i_labelPoint) i_labelPoint->SetText(std::to_string(n));
    co_await engine::WaitSeconds(kPointStepSeconds);
  }
}

bool SancResultDetail::ShowPopupGradeUp() {
  const int g = CUtils::GetSancGrade(m_nCurPoint);
  // Grade 0 and an unchanged grade open no popup. The comparison works only while the stored
  // points are still the old ones.
  if (g == 0 || g == CUtils::GetSancGrade(CUserData::Instance().userInfoData.nSancPoint)) return false;
  if (i_spritePopupGrade) {
    i_spritePopupGrade->SetSpriteName(CUtils::GetSancGradeIcon(m_nCurPoint));
    i_spritePopupGrade->MakePixelPerfect();
  }
  // For grade 3 the inner Format makes the key "SANC_GRADE_TITLE_3", whose text is then put into
  // the description.
  if (i_labelPopupDetail)
    i_labelPopupDetail->SetText(Format(Localization::Get("SANC_GRADEUP_DESC"),
                                       Localization::Get(Format("SANC_GRADE_TITLE_{0}", g))));
  if (i_objPopup) i_objPopup->SetActive(true);
  return true;
}

engine::Routine SancResultDetail::ShowNext(float fDelay) {
  co_await engine::WaitSeconds(fDelay);
  // From here IsNextShown is true, which by default also lets the back key press Next.
  if (i_objNextPanel) i_objNextPanel->SetActive(true);
}

void SancResultDetail::OnClickPopupClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_objPopup) i_objPopup->SetActive(false);
  StartRoutine(ShowNext(0.5f));
}

void SancResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // A press during the count only shortens it and doesn't leave. The raised scale lasts until
  // Leave sets it back to 1.
  if (m_nStatus == 1) {
    engine::Time::SetTimeScale(kFastForward);
    return;
  }
  Leave();
}

void SancResultDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_resultDetailPopup) i_resultDetailPopup->Show();
}
