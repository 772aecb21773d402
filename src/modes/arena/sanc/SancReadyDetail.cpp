/*
 * Lays out both sides of the versus screen and fills in names and grade icons. Awake calls Build
 * first because it then writes to the sprites Build creates. It reads both sides from CGameManager
 * at that moment, so their data must be in place before the component is added. The token rows are
 * only created in Build; SetTessar fills them as a separate step.
 */
#include "modes/arena/sanc/SancReadyDetail.h"

#include <string>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Sprite.h"
#include "heroes/tokens/Tessar.h"
#include "modes/versus/VersusTokens.h"

using engine::Color;
using engine::GameObject;

namespace modes {

namespace {

constexpr float kTokenStep = 120.0f;

// One side's grade icon and token row; the opponent on top.
struct SideLayout {
  float gradeY, tokenY;
};
constexpr SideLayout kEnemySide{250, 400};
// The mirror image of the enemy's side: on both, the tokens lie 150 further from the middle than
// the grade icon.
constexpr SideLayout kMySide{-250, -400};

}  // namespace

void SancReadyDetail::Awake() {
  Build();
  const CGameManager& gm = CGameManager::Instance();
  // The player of this device is the attacker in the manager's data, the opponent the defender.
  const DefenderInfo& me = gm.m_attackerInfoData;
  const DefenderInfo& enemy = gm.m_defenderInfoData;
  SetNames(me, enemy);
  // The grades follow from the points, not from a grade the server sent.
  i_spriteMyGrade->SetSpriteName(CUtils::GetSancGradeIcon(me.nSancPoint));
  i_spriteEnemyGrade->SetSpriteName(CUtils::GetSancGradeIcon(enemy.nSancPoint));
}

void SancReadyDetail::Build() {
  const Sides sides = BuildVersus({});
  // The icon pointer and the token array are taken by reference, so one body sets the members of
  // whichever side it is called for.
  auto side = [&](GameObject* s, const SideLayout& at, engine::ui::Sprite*& grade,
                  std::array<heroes::Tessar*, kTokens>& tokens) {
    grade = layerui::MakeSprite("Grade", s, {0, at.gradeY, 0}, 120, 120, "sanc_rankicon_0", Color::White(), kDepth + 3);
    GameObject* row = GameObject::Create("Tokens", s);
    row->transform().SetLocalPosition({0, at.tokenY, 0});
    versus::MakeTokenRow(*row, tokens, kTokenStep);
  };
  side(sides.enemy, kEnemySide, i_spriteEnemyGrade, i_EnemyTessar);
  side(sides.mine, kMySide, i_spriteMyGrade, i_MyTessar);
}

// Works on the arrays Build has filled with tokens, so it must come after Awake.
void SancReadyDetail::SetTessar() { versus::FillBothSides(i_MyTessar, i_EnemyTessar, "sanc"); }

}  // namespace modes
