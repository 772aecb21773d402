// The scrolling window of the guild war's team view: the table of team cards (the attack card
// over the three floor cards) in a clipped vertical scroll view, with its scroll bar at the right
// edge. The cards move by a drag on them, by the mouse wheel or by the bar (dragged, or set by
// value: 0 shows the table's top, 1 its bottom); the bar's thumb follows the content. While the
// view is shown, another back button (the panel's) gives way to the view's own.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class ScrollView;
class Sprite;
class Grid;
}  // namespace engine::ui

namespace guild {

class GuildWarTeamScroll : public engine::Component {
  ENGINE_COMPONENT(GuildWarTeamScroll, engine::Component)
 public:
  static constexpr float kCardPitch = 196;  // a card's height and the gap below it
  static void Bind(engine::ClassBinder<GuildWarTeamScroll>&) {}
  // The window centred at `centre` under parent, `width` x `height`, its widgets at panel depth
  // `depth`.
  static GuildWarTeamScroll* Make(engine::GameObject& parent, engine::Vec3 centre, float width, float height,
                                  int depth);

  // Where the cards go: their order under it is their order down the window.
  engine::GameObject& table() const;
  // Lays the shown cards out again from the top (a card shown or hidden takes or frees its place).
  void Relayout();
  // Where the window stands over the table: 0 at its top, 1 at its bottom (0 when it all fits).
  float value() const;
  void SetValue(float value);
  // How far the table reaches past the window, in units (0 when it fits).
  float Overflow() const;
  engine::ui::ScrollView* scrollView() const { return m_scroll; }
  engine::ui::Sprite* bar() const { return i_spriteBar; }
  engine::ui::Sprite* thumb() const { return i_spriteThumb; }
  // The object hidden while this window is shown, and shown again when it goes.
  void HideWhileShown(engine::GameObject* other);

  // The bar's own drag: the thumb follows the pointer along the track.
  void DragBar(float dy);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void DrawThumb(float at);

  engine::ui::ScrollView* m_scroll = nullptr;
  engine::ui::Grid* m_table = nullptr;
  engine::ui::Sprite* i_spriteBar = nullptr;
  engine::ui::Sprite* i_spriteThumb = nullptr;
  float m_height = 0;
  engine::Ref<engine::GameObject> m_hideWhileShown;
  bool m_hid = false;  // this window hid that object and owes it its return
};

}  // namespace guild
