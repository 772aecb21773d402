// One cell of the maze floor's 4 x 4 grid: its picture by cell kind (stone while hidden or
// unreachable, floor, hole, enemy, the ways up and down), the reveal effect and the floating
// notice of a new stair, the points that fly up from a cleared cell, and the tap that the
// panel's "OnSelectCell" receives for the kinds that pass it on. Made by MazeInfoPanel.
#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace modes {

class MazeCellButton : public engine::Component {
  ENGINE_COMPONENT(MazeCellButton, engine::Component)
 public:
  static void Bind(engine::ClassBinder<MazeCellButton>& b);
  static MazeCellButton* Make(engine::GameObject& parent, int nIdx, engine::Vec3 pos);

  // The picture of a kind: stone for hidden kinds ("_b" when drawn unreachable), the floor and
  // hole pictures alternating "_a"/"_b" with the cell's index, the way down drawn as floor on
  // floor 8.
  static std::string GetIcon(int nType, bool bDisable, int nIdx, int nFloor);
  // The kinds whose tap is passed on: hidden, start, open enemy, box, stair.
  static bool PassesTap(int nType);

  void SetInfo(int nIdx, int nType, engine::GameObject* objTarget, int nFloor, std::int64_t nPoint);
  void SetMazeType(int nType, bool bDisable, int nFloor, int nMaxFloor);
  void OnClick();

  int GetMazeType() const { return m_nType; }
  bool disabled() const { return m_bDisable; }
  std::string icon() const;
  bool noticeShown() const;
  bool enemyEffectShown() const;
  bool downEffectShown() const;

 private:
  void ShowEffect(int nType);
  void SetEffect();
  void ShowEventPopup(int nType);

  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::GameObject* i_objEffectEnemy = nullptr;
  engine::GameObject* i_objEffectDown = nullptr;
  engine::GameObject* i_objEvent = nullptr;  // the floating notice of a new stair
  engine::ui::Label* i_labelEvent = nullptr;
  engine::ui::Label* i_labelPoint = nullptr;
  engine::Ref<engine::GameObject> m_objTarget;
  int m_nIdx = 0;
  int m_nType = 13;  // the kind as drawn
  bool m_bDisable = false;
  int m_nFloor = 1;
  std::int64_t m_nPoint = 0;  // the points the label shows
  bool m_hasPoint = false;
};

}  // namespace modes
