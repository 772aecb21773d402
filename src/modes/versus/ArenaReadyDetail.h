// The arena versus screen over "GameSceneArena" (league, event and test arena battles) while the
// battle waits: both sides' level and name, grade or rank with the grade icon and star row, up
// to six hero tokens each, then the lightning and "VS" sequence, and the hand-over to the battle
// (the HUD's HideReadyPanel through onFinish). Made on the ready panel through the battle's
// versus-screen hook.
#pragma once

#include <array>

#include "battle/hud/results/ArenaGradeBlock.h"
#include "modes/versus/VersusReadyDetail.h"

class DefenderInfo;
namespace heroes {
class Tessar;
}

namespace modes {

class ArenaReadyDetail : public VersusReadyDetail {
  ENGINE_COMPONENT(ArenaReadyDetail, VersusReadyDetail)

 public:
  static constexpr int kTokens = 6;

  // One side's star row (the own side and the opponent's differ only in the side).
  void SetMyStarInfo();
  void SetEnemyStarInfo();

  std::array<heroes::Tessar*, kTokens> i_MyTessar{};
  std::array<heroes::Tessar*, kTokens> i_EnemyTessar{};
  ArenaGradeBlock m_myGrade;     // i_spriteMyGrade, i_labelMyGrade, i_objMyStarSet
  ArenaGradeBlock m_enemyGrade;  // i_spriteEnemyGrade, i_labelEnemyGrade, i_objEnemyStarSet

 protected:
  void Awake() override;
  void SetTessar() override;

 private:
  void Build();
  // The grade block of one side: the rank in bronze from rank 1, else the grade and its stars.
  static void SetGradeBlock(ArenaGradeBlock& block, const DefenderInfo& side);
};

}  // namespace modes
