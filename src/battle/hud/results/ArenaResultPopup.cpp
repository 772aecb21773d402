#include "battle/hud/results/ArenaResultPopup.h"

#include <string>

#include "battle/hud/results/ArenaResultDetail.h"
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

const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);
const Color kGold = Color::FromBytes(0xff, 0xd8, 0x6b);

void MakeStarSets(GameObject* parent, engine::Vec3 pos, std::array<GameObject*, ArenaResultPopup::kStarSets>& sets) {
  const int setStars[ArenaResultPopup::kStarSets] = {5, 4, 3, 2};
  for (int s = 0; s < ArenaResultPopup::kStarSets; ++s) {
    GameObject* set = GameObject::Create("StarSet" + std::to_string(s), parent);
    set->transform().SetLocalPosition(pos);
    for (int i = 0; i < setStars[s]; ++i)
      layerui::MakeSprite(std::to_string(i).c_str(), set,
                          {40.0f * (static_cast<float>(i) - static_cast<float>(setStars[s] - 1) / 2.0f), 0, 0}, 34, 34,
                          ArenaResultDetail::kStarOff, Color::FromBytes(0x4a, 0x52, 0x66), 8);
    sets[static_cast<std::size_t>(s)] = set;
  }
}

// Hides every set and its stars, then shows the grade's set with its first nLit stars lit.
void DrawStars(std::array<GameObject*, ArenaResultPopup::kStarSets>& sets, int nGrade, int nLit) {
  for (GameObject* set : sets) {
    if (!set) continue;
    set->SetActive(false);
    for (GameObject* c : set->transform().children()) c->SetActive(false);
  }
  const int idx = CUtils::GetStarSetIdx(nGrade);
  if (idx < 0 || idx >= ArenaResultPopup::kStarSets || !sets[static_cast<std::size_t>(idx)]) return;
  GameObject* set = sets[static_cast<std::size_t>(idx)];
  set->SetActive(true);
  const int count = CUtils::GetArenaLevelStarCount(nGrade);
  for (int i = 0; i < count; ++i) {
    engine::Transform* t = set->transform().Find(std::to_string(i));
    if (!t) break;
    t->gameObject().SetActive(true);
    if (auto* s = t->gameObject().GetComponent<engine::ui::Sprite>()) {
      s->SetSpriteName(i < nLit ? ArenaResultDetail::kStarOn : ArenaResultDetail::kStarOff);
      s->SetColor(i < nLit ? kGold : Color::FromBytes(0x4a, 0x52, 0x66));
    }
  }
}

}  // namespace

int ArenaResultPopup::GetNextGrade(int) { return 10; }

void ArenaResultPopup::Build() {
  if (i_objStep1) return;
  GameObject* root = &gameObject();
  root->AddComponent<engine::ui::Panel>()->SetDepth(70);
  layerui::MakeSprite("Shade", root, {0, 0, 0}, 720, 1280, "popup_shade", Color(0, 0, 0, 0.6f), 1);
  layerui::MakeSprite("Board", root, {0, 0, 0}, 620, 760, "popup_board", Color::FromBytes(0x1c, 0x22, 0x33), 2);

  i_objStep1 = GameObject::Create("Step1", root);
  GameObject* gradeRoot = GameObject::Create("Grade", i_objStep1);
  gradeRoot->transform().SetLocalPosition({0, 120, 0});
  i_spriteGrade = layerui::MakeSprite("Icon", gradeRoot, {0, 98, 0}, 150, 150, "arena_rank_910",
                                      Color::FromBytes(0x6a, 0x80, 0xb0), 5);
  i_labelGrade = layerui::MakeLabel("Number", gradeRoot, ArenaResultDetail::kGradeLabelPos, 140, 60, 48, 7);
  MakeStarSets(gradeRoot, {0, 0, 0}, i_objStarSet);
  i_labelResultDesc = layerui::MakeLabel("ResultDesc", i_objStep1, {0, 60, 0}, 560, 40, 26, 7, kText);
  i_labelNextGradeDesc = layerui::MakeLabel("NextGradeDesc", i_objStep1, {0, 0, 0}, 560, 40, 24, 7, kText);
  i_spriteNextGrade = layerui::MakeSprite("NextIcon", i_objStep1, {0, -110, 0}, 110, 110, "arena_rank_910",
                                          Color::FromBytes(0x6a, 0x80, 0xb0), 5);
  i_labelNextGrade = layerui::MakeLabel("NextNumber", i_objStep1, {0, -110, 0}, 100, 50, 36, 7);
  MakeStarSets(i_objStep1, {0, -190, 0}, i_objNextStarSet);
  layerui::MakeButton(
      "Next", i_objStep1, {0, -300, 0}, 220, 70, "NEXT", [this] { OnClickNext(); }, nullptr, 9);

  i_objStep2 = GameObject::Create("Step2", root);
  layerui::MakeLabel("Title", i_objStep2, {0, 40, 0}, 560, 60, 36, 7, kGold)->SetText("SEASON START");
  i_objStep2->SetActive(false);
}

void ArenaResultPopup::SetGradeInfo(int nGrade, int nStar, int nRank, int nNextGrade, int nNextStar) {
  if (i_objStep1) i_objStep1->SetActive(true);
  if (i_objStep2) i_objStep2->SetActive(false);
  if (engine::Transform* parent = i_spriteGrade ? i_spriteGrade->gameObject().transform().parent() : nullptr)
    parent->gameObject().SetActive(true);
  CUserData::Instance().SetArenaInfo(nGrade, nStar, nRank);
  if (nGrade != 0) {
    if (i_labelGrade) {
      i_labelGrade->gameObject().transform().SetLocalPosition(ArenaResultDetail::kGradeLabelPos);
      i_labelGrade->SetText(std::to_string(nGrade));
    }
    m_colorGradeOutline = Color(0, 0, 0, 1);
    if (i_labelResultDesc)
      i_labelResultDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_DESC"), nGrade));
  } else {
    if (i_labelGrade) {
      i_labelGrade->gameObject().transform().SetLocalPosition(ArenaResultDetail::kMasterLabelPos);
      i_labelGrade->SetText(std::to_string(nRank));
    }
    m_colorGradeOutline = ArenaResultDetail::MasterOutline();
    if (i_labelResultDesc)
      i_labelResultDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_RESULT_MASTER_DESC"), nRank));
  }
  if (i_spriteGrade) i_spriteGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(nGrade));
  DrawStars(i_objStarSet, nGrade, nStar);
  if (i_labelNextGradeDesc)
    i_labelNextGradeDesc->SetText(Format(Localization::Get("ARENA_RESULT_POPUP_NEXT_GRADE"), nNextGrade));
  if (i_spriteNextGrade) i_spriteNextGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(nNextGrade));
  if (i_labelNextGrade) i_labelNextGrade->SetText(std::to_string(nNextGrade));
  DrawStars(i_objNextStarSet, nNextGrade, nNextStar);
}

void ArenaResultPopup::OnClickNext() {
  if (i_objStep1) i_objStep1->SetActive(false);
  if (i_objStep2) i_objStep2->SetActive(true);
}

bool ArenaResultPopup::OnClickClose() {
  if (i_objStep1 && i_objStep1->activeSelf()) {
    OnClickNext();
    return false;
  }
  return true;
}
