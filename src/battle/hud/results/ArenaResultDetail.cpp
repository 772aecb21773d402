/*
 * Builds the arena result widgets once, then fills them for one outcome and animates grade and
 * stars with coroutines. ShowResult is the entry: it sets the banner and description, draws the
 * old grade through ChangeGrade, and starts AnimateUpGrade for a win or AnimateDownGrade for a
 * loss or draw. Both read the star count from CUserData, so it must still hold the value from
 * before the battle when they start. They share one group of star sets, which HideAllStars clears
 * before another grade is drawn. Each path ends in ShowNext, which reveals the panel that lets the
 * player leave.
 */
#include "battle/hud/results/ArenaResultDetail.h"

#include "battle/controller/CGameController.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/results/DuelResultCells.h"
#include "battle/hud/results/HeroThumbScript.h"
#include "battle/hud/results/ResultDetailPopupUI.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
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
constexpr int kChampionArena = 3;
constexpr float kStarGap = 1.0f;  // seconds between animated stars

// The effect is returned hidden; the grade routines switch it on when its moment comes.
GameObject* MakeEffect(const char* name, GameObject* parent, engine::Vec3 pos, const char* text, Color c) {
  GameObject* o = MakeTitle(name, parent, pos, text, 30, c);
  o->SetActive(false);
  return o;
}

// A star's face: the sprite, drawn gold when lit.
void SetStarFace(GameObject& star, bool lit) {
  if (auto* s = star.GetComponent<engine::ui::Sprite>()) {
    s->SetSpriteName(lit ? ArenaResultDetail::kStarOn : ArenaResultDetail::kStarOff);
    // The unlit colour equals the one Build gives a new star, so a star turned off looks the same
    // as one never lit.
    s->SetColor(lit ? kGold : Color::FromBytes(0x4a, 0x52, 0x66));
  }
}

// Recurses through the whole subtree, because a star's "success" and "fail" sprites sit two levels
// below the set and keep their own active flag.
void SetTree(GameObject* o, bool on) {
  if (!o) return;
  o->SetActive(on);
  for (GameObject* c : o->transform().children()) SetTree(c, on);
}

}  // namespace

// Ids do not follow the grades in one run: grades 9 to 3 map to 49 to 43, while 2, 1 and 0 map to
// 52, 51 and 50. A grade outside 0 to 9 yields id 0, on which RunGradeTutorial returns at once.
ArenaResultDetail::GradeTutorial ArenaResultDetail::TutorialOfGrade(int nGrade) {
  switch (nGrade) {
    case 9: return {49, 5101};
    case 8: return {48, 5201};
    case 7: return {47, 5301};
    case 6: return {46, 5401};
    case 5: return {45, 5501};
    case 4: return {44, 5601};
    case 3: return {43, 5701};
    case 2: return {52, 5801};
    case 1: return {51, 5901};
    case 0: return {50, 6001};
    default: return {};
  }
}

// The tests run from special to general and the first match wins, so their order matters. For
// example, a win from grade 1 to grade 0 returns DESC_1 before the star count is looked at, and a
// win that fills all stars returns DESC_2 even when it was a double win.
std::string ArenaResultDetail::DescribeKey(int nResult, int nGrade, int nStar, int nOldGrade, bool bDoubleWin) {
  // Staying in the master grade leaves the line empty whatever the result, a draw included.
  if (nGrade == 0 && nOldGrade == 0) return "";
  if (nResult == static_cast<int>(GAME_RESULT::LOSE)) {
    if (nGrade >= 9) return "GUILD_WAR_RESULT_DESC_5";
    if (nStar != 0) return "";
    // Only a loss that leaves no stars gets here. With arena type 3 the special grade is 5,
    // otherwise 8: at grade 8 with 0 stars, type 3 gives DESC_7 and the other types give DESC_6.
    const int edge = CGameManager::Instance().ArenaType() == kChampionArena ? 5 : 8;
    return nGrade == edge ? "GUILD_WAR_RESULT_DESC_6" : "GUILD_WAR_RESULT_DESC_7";
  }
  // LOSE has returned above, so this catches a draw.
  if (nResult != static_cast<int>(GAME_RESULT::WIN)) return "GUILD_WAR_RESULT_DESC_8";
  if (nGrade == 0 && nOldGrade == 1) return "GUILD_WAR_RESULT_DESC_1";
  if (nStar == CUtils::GetArenaLevelStarCount(nGrade)) return "GUILD_WAR_RESULT_DESC_2";
  if (!bDoubleWin) return "";
  if (nGrade >= 3) return "GUILD_WAR_RESULT_DESC_3";
  if (nGrade >= 1) return "GUILD_WAR_RESULT_DESC_4";
  return "";
}

void ArenaResultDetail::Build() {
  // i_labelGrade doubles as the "already built" mark, so a second call adds no duplicate widgets.
  if (i_labelGrade) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(50);
  duel_result::MakeBackdrop(root, 0, 0);
  i_objWinBG = &layerui::MakeSprite("WinBG", root, {0, 300, 0}, 720, 560, "arena_win_bg",
                                    Color::FromBytes(0x3a, 0x30, 0x14), 2)
                    ->gameObject();
  i_objVictory = MakeTitle("Victory", root, {0, 520, 0}, "VICTORY", 64, kGold);
  i_objGameover = MakeTitle("Gameover", root, {0, 520, 0}, "DEFEAT", 64, kDefeat);
  i_objDraw = MakeTitle("Draw", root, {0, 520, 0}, "DRAW", 64, kText);
  i_labelArenaResult = layerui::MakeLabel("Title", root, {0, 440, 0}, 600, 50, 32, 43, kText);

  // The grade block: icon, number, star sets and effects.
  GameObject* grade = GameObject::Create("Grade", root);
  grade->transform().SetLocalPosition({0, 180, 0});
  i_spriteGrade = layerui::MakeSprite("Icon", grade, {0, 98, 0}, 170, 170, "arena_rank_910",
                                      Color::FromBytes(0x6a, 0x80, 0xb0), 40);
  i_labelGrade = layerui::MakeLabel("Number", grade, kGradeLabelPos, 160, 70, 56, 45, Color::White());
  i_objMasterRank = MakeEffect("MasterRank", grade, {0, 190, 0}, "MASTER", kGold);
  // Set s holds 5 - s stars. CUtils::GetStarSetIdx picks the set for a grade, so this order has to
  // agree with it.
  const int setStars[kStarSets] = {5, 4, 3, 2};
  for (int s = 0; s < kStarSets; ++s) {
    GameObject* set = GameObject::Create("StarSet" + std::to_string(s), grade);
    set->transform().SetLocalPosition({0, -20, 0});
    for (int i = 0; i < setStars[s]; ++i) {
      // Centres the row on x = 0 with 60 units between stars: five stars lie at -120, -60, 0, 60
      // and 120, two at -30 and 30.
      const float x = 60.0f * (static_cast<float>(i) - static_cast<float>(setStars[s] - 1) / 2.0f);
      // The star's name is its index, and Star finds it by that name. "success" and "fail" below
      // are lookup keys too, used by ChangeStars.
      GameObject* star = &layerui::MakeSprite(std::to_string(i).c_str(), set, {x, 0, 0}, 48, 48, kStarOff,
                                              Color::FromBytes(0x4a, 0x52, 0x66), 44)
                              ->gameObject();
      layerui::MakeSprite("success", star, {0, 0, 0}, 64, 64, "fx_star_success", Color(1, 1, 0.6f, 0.35f), 46)
          ->gameObject()
          .SetActive(false);
      layerui::MakeSprite("fail", star, {0, 0, 0}, 64, 64, "fx_star_fail", Color(1, 0.3f, 0.3f, 0.35f), 46)
          ->gameObject()
          .SetActive(false);
    }
    i_objStarSet[static_cast<std::size_t>(s)] = set;
  }
  i_objGradeUpEffect = MakeEffect("GradeUp", grade, {0, -80, 0}, "GRADE UP", Color::FromBytes(0x7a, 0xff, 0xc0));
  i_objGradeUpFinishEffect = MakeEffect("GradeUpFinish", grade, {0, -80, 0}, "", kGold);
  i_objGradeDownEffect = MakeEffect("GradeDown", grade, {0, -80, 0}, "GRADE DOWN", kDefeat);

  i_labelDesc = layerui::MakeLabel("Desc", root, {0, 30, 0}, 600, 40, 26, 43, kText);
  i_heros = duel_result::MakeHeroCells(root, {0, -120, 0});

  i_objNextPanel = duel_result::MakeDetailNextPanel(
      root, -420, [this] { OnClickDetail(); }, [this] { OnClickNext(); });
  // Stays hidden until ShowNext, so the player cannot leave through it while the animation runs.
  i_objNextPanel->SetActive(false);

  i_resultDetailPopup = duel_result::MakeStatisticsPopup(root);
}

void ArenaResultDetail::OnOpen() {
  if (i_objVictory) i_objVictory->SetActive(false);
  if (i_objGameover) i_objGameover->SetActive(false);
  if (i_resultDetailPopup) i_resultDetailPopup->gameObject().SetActive(true);
}

// An old grade of 0 starts neither Animate routine. In that case ChangeGrade rolls the rank and
// starts ShowNext itself, so the screen still reaches its Next panel.
void ArenaResultDetail::ShowResult(int nResult, int nGrade, int nRank, int nStar, int nOldGrade, bool bDoubleWin) {
  engine::log::Trace("battle", "result screen ARENA");
  if (i_objWinBG) i_objWinBG->SetActive(nResult == static_cast<int>(GAME_RESULT::WIN));
  SetDescibe(nResult, nGrade, nStar, nOldGrade, bDoubleWin);
  HideAllStars();
  // Starts from the old grade without effects; the Animate routines switch to the new one later.
  StartRoutine(ChangeGrade(nOldGrade, nRank, false, false));
  const char* title = "RESULT_ARENA_WIN_TITLE";
  GameObject* banner = i_objVictory;
  if (nResult == static_cast<int>(GAME_RESULT::DRAW)) {
    banner = i_objDraw;
    title = "RESULT_ARENA_DRAW_TITLE";
  } else if (nResult == static_cast<int>(GAME_RESULT::LOSE)) {
    banner = i_objGameover;
    title = "RESULT_ARENA_LOSE_TITLE";
  }
  // One pass both shows the chosen banner and hides the other two, which clears whatever an
  // earlier result left on.
  for (GameObject* b : {i_objVictory, i_objGameover, i_objDraw})
    if (b) b->SetActive(b == banner);
  if (i_labelArenaResult) i_labelArenaResult->SetText(Localization::Get(title));
  // A draw shares the down routine. With grade and stars unchanged, that routine just lights the
  // current stars and goes on to ShowNext.
  if (nOldGrade != 0) {
    if (nResult == static_cast<int>(GAME_RESULT::WIN))
      StartRoutine(AnimateUpGrade(nGrade, nRank, nStar, nOldGrade, bDoubleWin));
    else StartRoutine(AnimateDownGrade(nGrade, nRank, nStar, nOldGrade));
  }
  if (i_resultDetailPopup) i_resultDetailPopup->SetArenaResultDetail();
  duel_result::FillHeroCells(i_heros, i_resultDetailPopup);
  // Hiding here cannot undo a reveal by the routines started above, since ShowNext waits half a
  // second first.
  if (i_objNextPanel) i_objNextPanel->SetActive(false);
}

void ArenaResultDetail::SetDescibe(int nResult, int nGrade, int nStar, int nOldGrade, bool bDoubleWin) {
  if (!i_labelDesc) return;
  i_labelDesc->SetText("");
  const std::string key = DescribeKey(nResult, nGrade, nStar, nOldGrade, bDoubleWin);
  if (!key.empty()) i_labelDesc->SetText(Localization::Get(key));
}

// Returns null for a set index out of range, a set not built yet, or an index the set has no star
// for; callers must check.
GameObject* ArenaResultDetail::Star(int nGrade, int nIndex) const {
  const int set = CUtils::GetStarSetIdx(nGrade);
  if (set < 0 || set >= kStarSets || !i_objStarSet[static_cast<std::size_t>(set)]) return nullptr;
  engine::Transform* t = i_objStarSet[static_cast<std::size_t>(set)]->transform().Find(std::to_string(nIndex));
  return t ? &t->gameObject() : nullptr;
}

void ArenaResultDetail::HideAllStars() {
  for (GameObject* set : i_objStarSet) SetTree(set, false);
}

// Activates the set and its direct children only. The effect sprites below each star stay off
// after HideAllStars, until ChangeStars plays them. Every star starts unlit, so callers light the
// earned ones afterwards.
void ArenaResultDetail::ShowAllStars(int nGrade) {
  const int set = CUtils::GetStarSetIdx(nGrade);
  if (set < 0 || set >= kStarSets) return;
  GameObject* o = i_objStarSet[static_cast<std::size_t>(set)];
  if (!o) return;
  o->SetActive(true);
  for (GameObject* c : o->transform().children()) c->SetActive(true);
  const int count = CUtils::GetArenaLevelStarCount(nGrade);
  for (int i = 0; i < count; ++i)
    if (GameObject* star = Star(nGrade, i)) SetStarFace(*star, false);
}

// The range nStart to nEnd is inclusive. Lighting the first p stars means 0 to p - 1, and p = 0
// gives nEnd = -1, so the loop does nothing. Without bAnimate there is no wait, and all stars
// change in one go.
engine::Routine ArenaResultDetail::ChangeStars(bool bTurnOn, bool bAnimate, int nGrade, int nStart, int nEnd,
                                               float fAniDelay) {
  const int count = CUtils::GetArenaLevelStarCount(nGrade);
  // An index past the grade's stars, or a grade without stars, is logged and changes nothing.
  if (count == 0 || nStart >= count || nEnd >= count) {
    engine::log::Error("arena result", "Error Change Star Index");
    co_return;
  }
  for (int i = nStart; i <= nEnd; ++i) {
    GameObject* star = Star(nGrade, i);
    if (!star) break;
    SetStarFace(*star, bTurnOn);
    if (!bAnimate) continue;
    CSoundManager::Instance().PlayUISound(bTurnOn ? UISound::REWARD_CLICK : UISound::REWARD_CLICK_BOMB);
    if (engine::Transform* fx = star->transform().Find(bTurnOn ? "success" : "fail")) fx->gameObject().SetActive(true);
    // No wait follows the last star. Three stars with a gap of 1 second change at 0, 1 and 2
    // seconds.
    if (i < nEnd) co_await engine::WaitSeconds(fAniDelay);
  }
}

// A numbered grade is drawn at once. Grade 0 first takes about a second to roll, so with bAnimate
// its sound and effect come only after the rank is shown.
engine::Routine ArenaResultDetail::ChangeGrade(int nGrade, int nRank, bool bGradeUp, bool bAnimate) {
  if (i_spriteGrade) i_spriteGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(nGrade));
  if (nGrade != 0) {
    if (i_labelGrade) {
      i_labelGrade->gameObject().transform().SetLocalPosition(kGradeLabelPos);
      i_labelGrade->SetText(std::to_string(nGrade));
    }
    m_colorGradeOutline = Color(0, 0, 0, 1);
  } else {
    if (i_labelGrade) i_labelGrade->gameObject().transform().SetLocalPosition(kMasterLabelPos);
    m_colorGradeOutline = MasterOutline();
    // The master grade rolls a number for a second, then shows the rank.
    for (float t = 0.0f; t < 1.0f; t += engine::Time::deltaTime()) {
      CSoundManager::Instance().PlayUISound(UISound::PVP_COIN);
      if (i_labelGrade) i_labelGrade->SetText(Format("{0:D2}", engine::Random::Range(0, 99)));
      co_await engine::NextFrame();
    }
    CSoundManager::Instance().PlayUISound(UISound::PVP_SOULSTONE);
    if (i_labelGrade) i_labelGrade->SetText(std::to_string(nRank));
    if (i_objMasterRank) i_objMasterRank->SetActive(true);
    // When this was a promotion to grade 0, AnimateUpGrade starts ShowNext as well; activating the
    // panel twice has the same result as once.
    StartRoutine(ShowNext());
  }
  // The plain redraw of the old grade ends here, without sound or effect.
  if (!bAnimate) co_return;
  if (bGradeUp) {
    CSoundManager::Instance().PlayUISound(UISound::FUSION_SUCCESS);
    if (i_objGradeUpEffect) i_objGradeUpEffect->SetActive(true);
    if (i_objMasterRank) i_objMasterRank->SetActive(true);
  } else {
    CSoundManager::Instance().PlayUISound(UISound::FUSION_FAIL);
    if (i_objGradeDownEffect) i_objGradeDownEffect->SetActive(true);
  }
}

engine::Routine ArenaResultDetail::AnimateUpGrade(int nGrade, int nRank, int nStar, int nOldGrade, bool bDoubleWin) {
  // Copied to a local because the routine spans several seconds; a later change to the user data
  // does not alter the stars being animated.
  const int p = CUserData::Instance().userInfoData.nArenaStar;
  // 1. The stars before the battle.
  HideAllStars();
  ShowAllStars(nOldGrade);
  StartRoutine(ChangeStars(true, false, nOldGrade, 0, p - 1, 0.0f));
  co_await engine::WaitSeconds(1.0f);
  if (nOldGrade == nGrade) {
    // 2. Same grade: the stars won.
    if (nStar != p) StartRoutine(ChangeStars(true, true, nGrade, p, nStar - 1, kStarGap));
    co_await engine::WaitSeconds(1.0f);
  } else {
    // 3. A new grade: a double win first fills the old grade's stars.
    const int oldCount = CUtils::GetArenaLevelStarCount(nOldGrade);
    if (bDoubleWin && p != oldCount) {
      StartRoutine(ChangeStars(true, true, nOldGrade, p, oldCount - 1, kStarGap));
      co_await engine::WaitSeconds(1.0f);
    }
    // The two grades may use different star sets, and the old set would stay visible under the new
    // one.
    HideAllStars();
    ShowAllStars(nGrade);
    StartRoutine(ChangeGrade(nGrade, nRank, true, true));
    co_await engine::WaitSeconds(1.0f);
    // 4. The new grade's stars.
    StartRoutine(ChangeStars(true, true, nGrade, 0, nStar - 1, kStarGap));
    co_await engine::WaitSeconds(1.0f);
  }
  // 5. The promotion's finish effect.
  if (i_objGradeUpFinishEffect) i_objGradeUpFinishEffect->SetActive(true);
  co_await engine::WaitSeconds(1.0f);
  // 6. The grade lesson, then Next.
  RunGradeTutorial(nGrade);
  StartRoutine(ShowNext());
}

// Also serves draws. It lights the old stars, waits a second, then either darkens one star or
// switches to the lower grade.
engine::Routine ArenaResultDetail::AnimateDownGrade(int nGrade, int nRank, int nStar, int nOldGrade) {
  const int p = CUserData::Instance().userInfoData.nArenaStar;
  // No HideAllStars is needed first, as ShowResult has just called it.
  ShowAllStars(nOldGrade);
  StartRoutine(ChangeStars(true, false, nOldGrade, 0, p - 1, 0.0f));
  co_await engine::WaitSeconds(1.0f);
  if (nOldGrade == nGrade) {
    // Darkens only the star at index nStar: falling from 3 stars to 2 turns off index 2. The call
    // therefore expects a loss to cost a single star.
    if (nStar != p) StartRoutine(ChangeStars(false, true, nGrade, nStar, nStar, kStarGap));
  } else {
    HideAllStars();
    ShowAllStars(nGrade);
    StartRoutine(ChangeGrade(nGrade, nRank, false, true));
    // The stars kept in the new grade appear lit at once; only the grade change itself is
    // animated.
    StartRoutine(ChangeStars(true, false, nGrade, 0, nStar - 1, 0.0f));
  }
  StartRoutine(ShowNext());
}

void ArenaResultDetail::RunGradeTutorial(int nGrade) {
  const GradeTutorial tutorial = TutorialOfGrade(nGrade);
  if (tutorial.nId == 0 || CUtils::IsDoneTutorial(tutorial.nId)) return;
  IBattleOverlay* overlay = BattleHooks::TutorialOverlay();
  // Returning before SetTutorialDone keeps the lesson pending, so a later win at this grade can
  // still run it.
  if (overlay && overlay->IsActive()) return;
  // Grades 1 and 2 after the master grade's tutorial are only marked done.
  const bool quiet = (tutorial.nId == 51 || tutorial.nId == 52) && CUtils::IsDoneTutorial(50);
  if (!quiet && overlay) overlay->Show(tutorial.nStep);
  // Marked done even when nothing was shown, that is for the quiet grades or when there is no
  // overlay. The controller is then asked to save the new state.
  CUserData::Instance().SetTutorialDone(tutorial.nId);
  if (m_gameController) m_gameController->gameObject().SendMessage("SaveTutorial");
}

// The half-second pause leaves the final state visible before the panel appears. Several routines
// may start this, and repeats are harmless.
engine::Routine ArenaResultDetail::ShowNext() {
  co_await engine::WaitSeconds(0.5f);
  if (i_objNextPanel) i_objNextPanel->SetActive(true);
}

void ArenaResultDetail::OnClickNext() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  Leave();
}

void ArenaResultDetail::OnClickDetail() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (i_resultDetailPopup) i_resultDetailPopup->Show();
}
