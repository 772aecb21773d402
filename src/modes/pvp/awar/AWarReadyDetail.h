// The defence-war versus screen over "GameSceneAWar" while the battle waits: both sides' level
// and name, their war points and grade icons, the five fighting heroes of each side (the tower,
// first in each side's list, is left out), then the lightning and "VS" sequence and the
// hand-over to the battle. Made on the ready panel through the battle's versus-screen hook.
#pragma once

#include <array>

#include "modes/versus/VersusReadyDetail.h"

class AWarDefenderInfo;
namespace heroes {
class Tessar;
}

namespace modes {

class AWarReadyDetail : public VersusReadyDetail {
  ENGINE_COMPONENT(AWarReadyDetail, VersusReadyDetail)

 public:
  static constexpr int kTokens = 5;
  // Shows a side's fighters (list indexes 1 to 5) on its tokens, hiding the rest.
  static void FillTokens(std::array<heroes::Tessar*, kTokens>& tokens, const AWarDefenderInfo& side);

  engine::ui::Label* i_labelMyPoint = nullptr;
  engine::ui::Label* i_labelEnemyPoint = nullptr;
  std::array<heroes::Tessar*, kTokens> i_MyTessar{};
  std::array<heroes::Tessar*, kTokens> i_EnemyTessar{};
  engine::ui::Sprite* i_spriteMyGrade = nullptr;
  engine::ui::Sprite* i_spriteEnemyGrade = nullptr;

 protected:
  void Awake() override;
  void SetTessar() override;

 private:
  void Build();
};

}  // namespace modes
