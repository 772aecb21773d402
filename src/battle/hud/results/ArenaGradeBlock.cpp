#include "battle/hud/results/ArenaGradeBlock.h"

#include <cmath>

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

const Color kStarLit = Color::FromBytes(0xff, 0xd8, 0x6b);
const Color kStarDark = Color::FromBytes(0x4a, 0x52, 0x66);

}  // namespace

ArenaGradeBlock ArenaGradeBlock::Make(GameObject* parent, int iconSize, int fontSize, int depth) {
  ArenaGradeBlock b;
  b.i_spriteGrade = layerui::MakeSprite("Icon", parent, kGradeLabelPos, iconSize, iconSize, "arena_rank_910",
                                        Color::FromBytes(0x6a, 0x80, 0xb0), depth);
  b.i_labelGrade = layerui::MakeLabel("Number", parent, kGradeLabelPos, iconSize, fontSize + 12, fontSize, depth + 2);
  for (int s = 0; s < kStarSets; ++s) {
    const int stars = 5 - s;
    GameObject* set = GameObject::Create("StarSet" + std::to_string(s), parent);
    for (int i = 0; i < stars; ++i)
      layerui::MakeSprite(std::to_string(i).c_str(), set,
                          {40.0f * (static_cast<float>(i) - static_cast<float>(stars - 1) / 2.0f), 0, 0}, 34, 34,
                          kStarOff, kStarDark, depth + 3);
    set->SetActive(false);
    b.i_objStarSet[static_cast<std::size_t>(s)] = set;
  }
  return b;
}

void ArenaGradeBlock::ShowGrade(int nGrade, int nStar) {
  if (i_labelGrade) {
    i_labelGrade->gameObject().transform().SetLocalPosition(kGradeLabelPos);
    i_labelGrade->SetText(std::to_string(nGrade));
  }
  m_colorOutline = GradeOutline();
  if (i_spriteGrade) i_spriteGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(nGrade));
  DrawStars(nGrade, nStar);
}

void ArenaGradeBlock::ShowRank(int nGrade, int nRank) {
  if (i_labelGrade) {
    i_labelGrade->gameObject().transform().SetLocalPosition(kRankLabelPos);
    i_labelGrade->SetText(std::to_string(nRank));
  }
  m_colorOutline = RankOutline();
  if (i_spriteGrade) i_spriteGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(nGrade));
}

void ArenaGradeBlock::DrawStars(int nGrade, int nStar) {
  for (GameObject* set : i_objStarSet) {
    if (!set) continue;
    set->SetActive(false);
    for (GameObject* c : set->transform().children()) c->SetActive(false);
  }
  const int idx = CUtils::GetStarSetIdx(nGrade);
  if (idx < 0 || idx >= kStarSets || !i_objStarSet[static_cast<std::size_t>(idx)]) return;
  GameObject* set = i_objStarSet[static_cast<std::size_t>(idx)];
  set->SetActive(true);
  for (GameObject* c : set->transform().children()) c->SetActive(true);
  const int count = CUtils::GetArenaLevelStarCount(nGrade);
  for (int i = 0; i < count; ++i) {
    engine::Transform* t = set->transform().Find(std::to_string(i));
    if (!t) continue;
    if (auto* s = t->gameObject().GetComponent<engine::ui::Sprite>()) {
      s->SetSpriteName(i < nStar ? kStarOn : kStarOff);
      s->SetColor(i < nStar ? kStarLit : kStarDark);
    }
  }
}

int ArenaGradeBlock::MasterRankPercent(int nRank, int nCount) {
  if (nCount <= 0) return 0;
  const float share = static_cast<float>(nRank) / static_cast<float>(nCount) * 100.0f;
  return static_cast<int>(share);
}

int ArenaGradeBlock::MasterTargetRank(int nRank, int nCount) {
  if (nRank == 1) return 0;
  if (nRank >= 2 && nRank <= 10) return 1;
  const int p = MasterRankPercent(nRank, nCount);
  if (p <= 10) return 10;
  const float f = p <= 30 ? 0.1f : p <= 50 ? 0.3f : p <= 70 ? 0.5f : 0.7f;
  // The product stays a float: 0.3f x 40 is 12 there, a little above 12 in double.
  const float product = f * static_cast<float>(nCount);
  const int target = static_cast<int>(std::ceil(product));
  return target < 10 ? 10 : target;
}

std::string ArenaGradeBlock::MasterRewardText(int nRank, int nCount) {
  const int target = MasterTargetRank(nRank, nCount);
  if (target == 0) return Localization::Get("ARENA_MASTER_1ST_REWARD_DESC");
  return Format(Localization::Get("ARENA_MASTER_REWARD_DESC"), target);
}

std::string ArenaGradeBlock::MasterPositionText(int nRank, int nCount) {
  return Format("{0} {1}%", Localization::Get("RANK_POSITION"), MasterRankPercent(nRank, nCount));
}
