/*
 * Builds a clipped vertical scroll view around a grid of cards and keeps a hand-made bar in step
 * with it. Scroll changes reach the thumb through a callback, while a drag on the bar goes the
 * other way, through DragBar to SetValue and so to the scroll view. Both directions rest on
 * Overflow, measured afresh at each call from the cards' backgrounds, so whoever shows or hides a
 * card must call Relayout before setting a value. Enabling and disabling the window also hides and
 * returns one outside object.
 */
#include "guild/war/GuildWarTeamScroll.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "guild/war/GuildWarTeamInfo.h"

using namespace engine;

namespace guild {

namespace {

constexpr float kBarWidth = 8;
constexpr float kMinThumb = 40;

// The track of the bar: a drag on it moves the thumb with the pointer, the wheel over it rolls
// the cards.
class TeamScrollBarTouch : public Component, public ui::TouchReceiver {
  ENGINE_COMPONENT(TeamScrollBarTouch, Component)
 public:
  static void Bind(ClassBinder<TeamScrollBarTouch>&) {}
  // A weak reference: a touch that comes after the window is gone finds null and moves nothing.
  Ref<GuildWarTeamScroll> owner;
  bool OnTouchDrag(Vec2 delta) override {
    if (GuildWarTeamScroll* o = owner.Get()) o->DragBar(delta.y);
    return true;
  }
  bool OnTouchScroll(float notches) override {
    GuildWarTeamScroll* o = owner.Get();
    return o && o->scrollView() && o->scrollView()->OnTouchScroll(notches);
  }
};

}  // namespace

// Builds from the root down: panel and scroll view, the table inside them, then the bar beside the
// clipped view, under the root, so it does not scroll with the cards.
GuildWarTeamScroll* GuildWarTeamScroll::Make(GameObject& parent, Vec3 centre, float width, float height, int depth) {
  GameObject* root = GameObject::Create("TeamScrollRoot", &parent);
  root->transform().SetLocalPosition(centre);
  auto* self = root->AddComponent<GuildWarTeamScroll>();
  self->m_height = height;

  GameObject* view = GameObject::Create("TeamScroll", root);
  auto* clip = view->AddComponent<ui::Panel>();
  clip->SetClipping(ui::Clipping::SoftClip);
  clip->SetClipRegion(0, 0, width, height);
  clip->SetDepth(depth);
  self->m_scroll = view->AddComponent<ui::ScrollView>();
  self->m_scroll->movement = ui::Movement::Vertical;

  // The first card's top stands at the window's top; the cards go down one pitch each.
  GameObject* table = GameObject::Create("TeamTable", view);
  table->transform().SetLocalPosition({0, height / 2 - GuildWarTeamInfo::kHeight / 2.0f, 0});
  self->m_table = table->AddComponent<ui::Grid>();
  self->m_table->arrangement = ui::Arrangement::Vertical;
  self->m_table->maxPerLine = 0;
  self->m_table->cellWidth = width;
  self->m_table->cellHeight = kCardPitch;
  // A hidden attack card takes no cell, so the floor cards move up into its place at the next
  // Relayout.
  self->m_table->hideInactive = true;

  // The content is the shown cards' backgrounds: their strips and marks never widen it.
  self->m_scroll->contentBounds = [t = Ref<GameObject>(table)](render::Rect& out) {
    GameObject* o = t.Get();
    if (!o) return false;
    ui::ScrollView::Extent e;
    for (GameObject* card : o->transform().children()) {
      // Hidden cards add nothing to the height; when no card counts, the bounds are reported as
      // absent and Overflow gives 0.
      if (!card->activeSelf()) continue;
      if (Transform* bg = card->transform().Find("TeamBG"))
        if (auto* w = bg->gameObject().GetComponent<ui::Widget>()) e.Add(w->WorldRect());
    }
    out = e.rect();
    return e.any;
  };
  Ref<GuildWarTeamScroll> me(self);
  self->m_scroll->onScrollChanged.push_back([me](float at) {
    if (GuildWarTeamScroll* s = me.Get()) s->DrawThumb(at);
  });

  // The bar at the window's right edge.
  self->i_spriteBar = layerui::MakeSprite("TeamScrollBar", root, {width / 2 - 3, 0, 0}, static_cast<int>(kBarWidth),
                                          static_cast<int>(height), "scroll_track", Color::FromBytes(0x20, 0x24, 0x30),
                                          depth + 1);
  self->i_spriteBar->SetTouchable(true);
  self->i_spriteBar->gameObject().AddComponent<TeamScrollBarTouch>()->owner = me;
  self->i_spriteThumb = layerui::MakeSprite("Thumb", &self->i_spriteBar->gameObject(), {0, 0, 0},
                                            static_cast<int>(kBarWidth), static_cast<int>(height), "scroll_thumb",
                                            Color::FromBytes(0xa0, 0xa8, 0xc0), depth + 2);
  // The table has no cards yet, so there is no overflow and the bar starts out hidden.
  self->DrawThumb(0);
  return self;
}

GameObject& GuildWarTeamScroll::table() const { return m_table->gameObject(); }

// The grid is placed first, so that the reset to the top works from the new layout.
void GuildWarTeamScroll::Relayout() {
  m_table->Reposition();
  m_scroll->ResetPosition();
}

float GuildWarTeamScroll::Overflow() const {
  render::Rect content;
  const ui::Panel* p = m_scroll->panel();
  if (!p || !m_scroll->ContentBounds(content)) return 0;
  return std::max(0.0f, content.h - p->WorldClipRect().h);
}

float GuildWarTeamScroll::value() const { return m_scroll->ScrollPosition(); }

// Goes back to the top and then moves by the share of the overflow, so the result does not depend
// on where the window stood: with 200 units of overflow, 0.25 moves 50.
void GuildWarTeamScroll::SetValue(float v) {
  v = std::clamp(v, 0.0f, 1.0f);
  m_scroll->ResetPosition();
  const float room = Overflow();
  if (room > 0) m_scroll->MoveRelative({0, v * room});
  DrawThumb(value());
}

void GuildWarTeamScroll::DragBar(float dy) {
  const float room = Overflow();
  if (room <= 0) return;
  // The thumb's free travel. With a 700 high window and a 500 high thumb it is 200, so a drag of
  // -50 adds 0.25 to the value.
  const float track = m_height - i_spriteThumb->height();
  if (track <= 0) return;
  // The thumb goes down with the pointer: the window goes down the table as far in its share.
  SetValue(value() - dy / track);
}

// The scroll callback is registered in Make before the bar exists, hence the null check; the bar
// is made before the thumb, so one check covers both.
void GuildWarTeamScroll::DrawThumb(float at) {
  if (!i_spriteThumb) return;
  const float room = Overflow();
  const float content = m_height + room;
  // The thumb's share of the bar is the window's share of the content: a 700 window over 980 of
  // content gives 500, and long content stops at kMinThumb so it can still be grabbed.
  const float h = room > 0 ? std::max(kMinThumb, m_height * m_height / content) : m_height;
  i_spriteThumb->SetHeight(static_cast<int>(h));
  const float y = m_height / 2 - h / 2 - std::clamp(at, 0.0f, 1.0f) * (m_height - h);
  i_spriteThumb->gameObject().transform().SetLocalPosition({0, y, 0});
  // The bar shows only when there is something to scroll to.
  i_spriteBar->SetEnabled(room > 0);
  i_spriteThumb->SetEnabled(room > 0);
}

// Covers the case where the window is already showing when the object is named; otherwise OnEnable
// does the hiding.
void GuildWarTeamScroll::HideWhileShown(GameObject* other) {
  m_hideWhileShown = Ref<GameObject>(other);
  if (other && isActiveAndEnabled() && other->activeSelf()) {
    other->SetActive(false);
    m_hid = true;
  }
}

void GuildWarTeamScroll::OnEnable() {
  GameObject* other = m_hideWhileShown.Get();
  if (other && other->activeSelf()) {
    other->SetActive(false);
    m_hid = true;
  }
}

// Shows the object again only if this window hid it, so one that was already hidden stays hidden.
void GuildWarTeamScroll::OnDisable() {
  if (!m_hid) return;
  m_hid = false;
  if (GameObject* other = m_hideWhileShown.Get()) other->SetActive(true);
}

}  // namespace guild
