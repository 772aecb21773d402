// The layout every ladder's versus screen shares: the lightning of both sides, the effect behind
// the "VS" and the VS itself (all hidden until the versus base's sequence shows them), and one
// side object per player, the opponent's first, each holding the player's "Lv.{level} {name}"
// line. A mode's screen adds its grade marks and heroes to the two sides.
#pragma once

#include "battle/hud/ModeHud.h"

namespace modes {

class VersusReadyDetail : public ReadyDetailBase {
  ENGINE_COMPONENT(VersusReadyDetail, ReadyDetailBase)

 public:
  static constexpr int kDepth = 62;  // over the ready panel's shade

  engine::ui::Label* i_labelMyTeam = nullptr;
  engine::ui::Label* i_labelEnemyTeam = nullptr;
  engine::ui::Sprite* i_spriteVS = nullptr;
  engine::GameObject* i_objLightningEffectBlue = nullptr;
  engine::GameObject* i_objLightningEffectRed = nullptr;
  engine::GameObject* i_objVSEffect = nullptr;

 protected:
  // Where a side's name line stands and how large it is drawn.
  struct NameLayout {
    float x = 0, enemyY = 520, myY = -520;
    float width = 600;
    int fontSize = 32;
  };
  struct Sides {
    engine::GameObject* enemy = nullptr;
    engine::GameObject* mine = nullptr;
  };

  // Builds the centre sequence (hidden) and both sides with their name lines.
  Sides BuildVersus(const NameLayout& names);
  // Both name lines from the two players' records (any record with a level and a name).
  template <class Side>
  void SetNames(const Side& me, const Side& enemy) {
    SetNames(me.nLevel, me.strName, enemy.nLevel, enemy.strName);
  }
  void SetNames(int myLevel, const std::string& myName, int enemyLevel, const std::string& enemyName);

  void ShowLightning() override;
  void ShowVSEffect() override;
  void ShowVS() override;
};

}  // namespace modes
