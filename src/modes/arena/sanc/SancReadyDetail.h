// The Sanc versus screen over "GameSceneSanc" while the battle waits: both sides' level and
// name, their ladder grade icons (from their points), up to five hero tokens each, then the
// lightning and "VS" sequence and the hand-over to the battle. Made on the ready panel through
// the battle's versus-screen hook, as the arena's screen is.
#pragma once

#include <array>

#include "modes/versus/VersusReadyDetail.h"

class DefenderInfo;
namespace heroes {
class Tessar;
}

namespace modes {

class SancReadyDetail : public VersusReadyDetail {
  ENGINE_COMPONENT(SancReadyDetail, VersusReadyDetail)

 public:
  static constexpr int kTokens = 5;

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
