/*
 * Builds one grade block and redraws it for whichever grade is asked. Build makes the icon, the
 * number and four hidden star rows of different lengths; Draw then picks the row that fits the
 * grade and lights its stars. Build must come first, as Draw uses the widgets unchecked.
 */
#include "modes/popups/ArenaGradeView.h"

#include <string>

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"

using namespace engine;

namespace modes {

namespace {
const Color kStarDim = Color::FromBytes(0x4a, 0x52, 0x66);
const Color kStarLit = Color::FromBytes(0xff, 0xd8, 0x6b);
constexpr const char* kStarOff = "arena_rank_star_a";
constexpr const char* kStarOn = "arena_rank_star_b";
}  // namespace

Color ArenaGradeView::MasterOutline() { return Color{0.6039216f, 0.39215687f, 0.015686275f, 1.0f}; }

void ArenaGradeView::Build(GameObject& parent, Vec3 pos) {
  GameObject* block = GameObject::Create("Grade", &parent);
  block->transform().SetLocalPosition(pos);
  i_spriteGrade = layerui::MakeSprite("Icon", block, {0, 98, 0}, 150, 150, "arena_rank_910",
                                      Color::FromBytes(0x6a, 0x80, 0xb0), 25);
  i_labelGrade = layerui::MakeLabel("Number", block, {0, 98, 0}, 140, 60, 48, 27);
  for (int s = 0; s < kStarSets; ++s) {
    // Row 0 gets five stars, row 3 two.
    const int n = 5 - s;
    GameObject* set = GameObject::Create("StarSet" + std::to_string(s), block);
    // Stars are named by index because Draw finds them by that name. They are centred 40 apart:
    // five span -80 to 80, two sit at -20 and 20.
    for (int i = 0; i < n; ++i)
      layerui::MakeSprite(std::to_string(i).c_str(), set,
                          {40.0f * (static_cast<float>(i) - static_cast<float>(n - 1) / 2.0f), 0, 0}, 34, 34, kStarOff,
                          kStarDim, 28);
    set->SetActive(false);
    i_objStarSet[static_cast<std::size_t>(s)] = set;
  }
}

GameObject* ArenaGradeView::root() const {
  Transform* p = i_spriteGrade ? i_spriteGrade->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

void ArenaGradeView::Draw(int grade, int stars, int rank) {
  if (grade != 0) {
    i_labelGrade->transform().SetLocalPosition({0, 98, 0});
    outline = Color::Black();
    i_labelGrade->SetText(std::to_string(grade));
  } else {
    i_labelGrade->transform().SetLocalPosition({0, 104, 0});
    outline = MasterOutline();
    i_labelGrade->SetText(std::to_string(rank));
  }
  i_spriteGrade->SetSpriteName(CUtils::GetAreanaGradeIcon(grade));
  // The block can be drawn again for another grade, so the row left from the last call is cleared
  // first.
  for (GameObject* set : i_objStarSet) {
    set->SetActive(false);
    for (GameObject* c : set->transform().children()) c->SetActive(false);
  }
  const int row = CUtils::GetStarSetIdx(grade);
  // A grade without a row ends here, with icon and number drawn and no stars visible.
  if (row < 0 || row >= kStarSets) return;
  GameObject* set = i_objStarSet[static_cast<std::size_t>(row)];
  set->SetActive(true);
  for (GameObject* c : set->transform().children()) c->SetActive(true);
  const int count = CUtils::GetArenaLevelStarCount(grade);
  // With a count of 3 and 2 stars earned, "0" and "1" are lit and "2" stays dim; a count longer
  // than the row stops at the first missing name.
  for (int i = 0; i < count; ++i) {
    Transform* t = set->transform().Find(std::to_string(i));
    if (!t) break;
    if (auto* s = t->gameObject().GetComponent<ui::Sprite>()) {
      s->SetSpriteName(i < stars ? kStarOn : kStarOff);
      s->SetColor(i < stars ? kStarLit : kStarDim);
    }
  }
}

}  // namespace modes
