/*
 * Fills the arena versus screen from the two records in CGameManager: the attacker's is the own
 * side, the defender's the opponent. Awake builds the layout and writes names and grades, so both
 * records must be set before it runs. Tokens and star rows have separate calls that work on the
 * parts Build made.
 */
#include "modes/versus/ArenaReadyDetail.h"

#include <string>

#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "heroes/tokens/Tessar.h"
#include "modes/versus/VersusTokens.h"

using engine::GameObject;

namespace modes {

namespace {

// With six tokens a side, the first and last centres lie 5 x 104 = 520 units apart.
constexpr float kTokenStep = 104.0f;

// One side's grade block and token row; the opponent on top.
struct SideLayout {
  // The side objects are not moved from the root's origin, so these offsets count from the centre
  // of the screen's root.
  float gradeX, gradeY, tokenY;
};
constexpr SideLayout kEnemySide{0, 230, 400};
constexpr SideLayout kMySide{0, -170, -400};

}  // namespace

void ArenaReadyDetail::Awake() {
  // This has to come first: the names and grade blocks below are written into parts it creates.
  Build();
  const CGameManager& gm = CGameManager::Instance();
  const DefenderInfo& me = gm.m_attackerInfoData;
  const DefenderInfo& enemy = gm.m_defenderInfoData;
  SetNames(me, enemy);
  SetGradeBlock(m_myGrade, me);
  SetGradeBlock(m_enemyGrade, enemy);
}

void ArenaReadyDetail::Build() {
  const Sides sides = BuildVersus({});
  auto side = [&](GameObject* s, const SideLayout& at, ArenaGradeBlock& grade,
                  std::array<heroes::Tessar*, kTokens>& tokens) {
    GameObject* g = GameObject::Create("Grade", s);
    // Taking off the label's own offset puts the grade label, not the block's origin, at gradeY.
    // If the label sat 40 above the origin, a gradeY of 230 would place the object at 190.
    g->transform().SetLocalPosition({at.gradeX, at.gradeY - ArenaGradeBlock::kGradeLabelPos.y, 0});
    grade = ArenaGradeBlock::Make(g, 120, 40, kDepth + 3);
    GameObject* row = GameObject::Create("Tokens", s);
    row->transform().SetLocalPosition({0, at.tokenY, 0});
    versus::MakeTokenRow(*row, tokens, kTokenStep);
  };
  side(sides.enemy, kEnemySide, m_enemyGrade, i_EnemyTessar);
  side(sides.mine, kMySide, m_myGrade, i_MyTessar);
}

void ArenaReadyDetail::SetGradeBlock(ArenaGradeBlock& block, const DefenderInfo& side) {
  // Rank 0 takes the first branch and passes the stars along; rank 1 takes the second, which
  // passes no star count.
  if (side.nArenaRank < 1) block.ShowGrade(side.nArenaGrade, side.nArenaStar);
  else block.ShowRank(side.nArenaGrade, side.nArenaRank);
}

void ArenaReadyDetail::SetMyStarInfo() {
  const DefenderInfo& me = CGameManager::Instance().m_attackerInfoData;
  // The record is read again here, so the row follows the values at the time of the call, not
  // those Awake saw.
  m_myGrade.DrawStars(me.nArenaGrade, me.nArenaStar);
}

void ArenaReadyDetail::SetEnemyStarInfo() {
  const DefenderInfo& enemy = CGameManager::Instance().m_defenderInfoData;
  m_enemyGrade.DrawStars(enemy.nArenaGrade, enemy.nArenaStar);
}

void ArenaReadyDetail::SetTessar() { versus::FillBothSides(i_MyTessar, i_EnemyTessar, "arena"); }

}  // namespace modes
