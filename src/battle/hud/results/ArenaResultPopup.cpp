/*
 * Builds and drives a two-page popup: the first page shows the grade reached and the next grade,
 * the second a closing page. Build creates both pages and keeps the widget pointers of two
 * ArenaGradeBlock values. SetGradeInfo regroups those pointers into temporary blocks to draw them,
 * and always returns to the first page. OnClickNext moves to the second page, and OnClickClose
 * goes through it before it allows closing.
 */
#include "battle/hud/results/ArenaResultPopup.h"

#include <string>

#include "battle/hud/results/ArenaGradeBlock.h"
#include "core/ui/LayerWidgets.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

const Color kArenaResultPopupText = Color::FromBytes(0xe8, 0xec, 0xf4);
const Color kArenaResultPopupGold = Color::FromBytes(0xff, 0xd8, 0x6b);

}  // namespace

int ArenaResultPopup::GetNextGrade(int) { return 10; }

void ArenaResultPopup::Build() {
  // Awake calls this too, so the check keeps a second call from building everything twice.
  if (i_objStep1) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(70);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 2560, 2560, "popup_shade", Color(0, 0, 0, 1.0f), 1);
  layerui::MakeSprite("Board", root, {0, 0, 0}, 620, 760, "popup_board", Color::FromBytes(0x1c, 0x22, 0x33), 2);

  i_objStep1 = GameObject::Create("Step1", root);
  GameObject* gradeRoot = GameObject::Create("Grade", i_objStep1);
  gradeRoot->transform().SetLocalPosition({0, 120, 0});
  const ArenaGradeBlock grade = ArenaGradeBlock::Make(gradeRoot, 150, 48, 5);
  // The block is a local value; the popup keeps its pointers so that SetGradeInfo can form an
  // equal block later.
  i_spriteGrade = grade.i_spriteGrade;
  i_labelGrade = grade.i_labelGrade;
  i_objStarSet = grade.i_objStarSet;
  i_labelResultDesc = layerui::MakeLabel("ResultDesc", i_objStep1, {0, 60, 0}, 560, 40, 26, 7, kArenaResultPopupText);
  i_labelNextGradeDesc = layerui::MakeLabel("NextGradeDesc", i_objStep1, {0, 0, 0}, 560, 40, 24, 7,
                                            kArenaResultPopupText);
  GameObject* nextRoot = GameObject::Create("NextGrade", i_objStep1);
  nextRoot->transform().SetLocalPosition({0, -208, 0});
  const ArenaGradeBlock next = ArenaGradeBlock::Make(nextRoot, 110, 36, 5);
  i_spriteNextGrade = next.i_spriteGrade;
  i_labelNextGrade = next.i_labelGrade;
  i_objNextStarSet = next.i_objStarSet;
  layerui::MakeButton(
      "Next", i_objStep1, {0, -300, 0}, 220, 70, "NEXT", [this] { OnClickNext(); }, nullptr, 9);

  i_objStep2 = GameObject::Create("Step2", root);
  layerui::MakeLabel("Title", i_objStep2, {0, 40, 0}, 560, 60, 36, 7, kArenaResultPopupGold)->SetText("SEASON START");
  i_objStep2->SetActive(false);
}

// Besides drawing, this stores nGrade, nStar and nRank in CUserData. The next grade and its stars
// are only displayed.
void ArenaResultPopup::SetGradeInfo(int nGrade, int nStar, int nRank, int nNextGrade, int nNextStar) {
  if (i_objStep1) i_objStep1->SetActive(true);
  if (i_objStep2) i_objStep2->SetActive(false);
  if (engine::Transform* parent = i_spriteGrade ? i_spriteGrade->gameObject().transform().parent() : nullptr)
    parent->gameObject().SetActive(true);
  CUserData::Instance().SetArenaInfo(nGrade, nStar, nRank);
  ArenaGradeBlock grade{i_spriteGrade, i_labelGrade, i_objStarSet};
  // Grade 0 is the master grade: its text names the rank, not the grade number, and its stars need
  // the separate DrawStars call.
  if (nGrade != 0) {
    grade.ShowGrade(nGrade, nStar);
    if (i_labelResultDesc)
      i_labelResultDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_DESC"), nGrade));
  } else {
    grade.ShowRank(nGrade, nRank);
    grade.DrawStars(nGrade, nStar);
    if (i_labelResultDesc)
      i_labelResultDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_MASTER_DESC"), nRank));
  }
  // The colour was set on the local block, so it is copied out before the block goes out of scope.
  m_colorGradeOutline = grade.m_colorOutline;
  if (i_labelNextGradeDesc)
    i_labelNextGradeDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_NEXT_GRADE"), nNextGrade));
  ArenaGradeBlock next{i_spriteNextGrade, i_labelNextGrade, i_objNextStarSet};
  next.ShowGrade(nNextGrade, nNextStar);
}

void ArenaResultPopup::OnClickNext() {
  if (i_objStep1) i_objStep1->SetActive(false);
  if (i_objStep2) i_objStep2->SetActive(true);
}

bool ArenaResultPopup::OnClickClose() {
  // Closing takes two tries from the first page: the first turns to the second page and returns
  // false, the next returns true. The popup does not hide itself; that is left to the caller.
  if (i_objStep1 && i_objStep1->activeSelf()) {
    OnClickNext();
    return false;
  }
  return true;
}
