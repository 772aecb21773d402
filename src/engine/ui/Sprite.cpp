/*
 * Draws named sprites and textures, trying the art table's picture first and falling back to a
 * plain shape coloured by the name. Sprite::Draw hands over to DrawPicture: true ends the draw,
 * false leads on to the shape. Before an uncropped picture is drawn, NoteDrawn records the
 * widget's size and scales in drawn_, which is passed along to the art table. Natural sizes come
 * from one process-wide atlas table, so Atlas::Define must have run before MakePixelPerfect can
 * find a sprite's size.
 */
#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/Art.h"
#include "engine/ui/UITween.h"

namespace engine::ui {
namespace {
using Table = std::map<std::string, std::map<std::string, Atlas::SpriteInfo, std::less<>>, std::less<>>;
Table& Atlases() {
  static Table t;
  return t;
}

// Notes a widget's own size and world scale in its picture's record before a draw, and, when its
// world scale moved since the last draw, the world scale it will have once the zoom under way
// ends: that of a scale tween playing once on the widget or above it, at its end.
void NoteDrawn(const Widget& w, render::Art::DrawnSize& d) {
  const Vec3 s = w.transform().lossyScale();
  d.size = {static_cast<float>(w.width()), static_cast<float>(w.height())};
  d.scale = {std::fabs(s.x), std::fabs(s.y)};
  // Zero stays as the mark that no end scale was found.
  d.endScale = {0, 0};
  if (d.scale == d.lastScale) return;
  for (const Transform* t = &w.transform(); t; t = t->parent())
    for (const TweenScale* tween : t->gameObject().GetComponents<TweenScale>()) {
      if (!tween->enabled() || tween->style != TweenStyle::Once) continue;
      // A tween running backwards ends at its from value. With a local scale of 0.5 now and an end
      // of 1 the ratio is 2, so a world scale of 0.4 is noted as ending at 0.8.
      const Vec3 end = tween->forward() ? tween->to : tween->from, now = t->localScale();
      if (now.x != 0.0f && now.y != 0.0f)
        d.endScale = {d.scale.x * std::fabs(end.x / now.x), d.scale.y * std::fabs(end.y / now.y)};
      // The nearest such tween settles it: those higher up are not combined with it.
      return;
    }
}
}  // namespace

void Atlas::Define(const std::string& atlas, const std::string& sprite, int width, int height, int border) {
  Atlases()[atlas][sprite] = {width, height, border};
}

const Atlas::SpriteInfo* Atlas::Find(std::string_view atlas, std::string_view sprite) {
  auto a = Atlases().find(atlas);
  if (a == Atlases().end()) return nullptr;
  // Looking up with find adds no empty atlas, as operator[] would, so Exists still reports defined
  // atlases only.
  auto s = a->second.find(sprite);
  return s == a->second.end() ? nullptr : &s->second;
}

bool Atlas::HasSprite(std::string_view atlas, std::string_view sprite) { return Find(atlas, sprite) != nullptr; }
bool Atlas::Exists(std::string_view atlas) { return Atlases().count(atlas) > 0; }
void Atlas::Clear() { Atlases().clear(); }

Color Greyed(Color c) {
  // The weights sum to 1, so white stays white, while pure red becomes a grey of 0.299.
  const float g = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return {g, g, g, c.a};
}

void Sprite::MakePixelPerfect() {
  if (const auto* info = Atlas::Find(atlas_, sprite_)) SetSize(info->width, info->height);
}

Color Sprite::DrawColor() const {
  const Color n = render::ColorFromName(sprite_);
  Color c{n.r * color_.r, n.g * color_.g, n.b * color_.b, color_.a};
  return grey_ ? Greyed(c) : c;
}

void Sprite::Draw(render::Canvas& canvas, float alpha) {
  if (sprite_.empty()) return;
  render::Rect r = WorldRect();
  if (render::Art::Loaded() && DrawPicture(canvas, r, alpha)) return;
  Color c = DrawColor();
  c.a = alpha;
  if (type_ == SpriteType::Filled && fill_ < 1.0f) {
    if (fill_ <= 0.0f) return;
    if (fillDir_ == FillDirection::Radial360) {
      canvas.FillRadial(r, fill_, c, invert_);
      return;
    }
    if (fillDir_ == FillDirection::Vertical) {
      const float h = r.h * fill_;
      // Moved while r.h is still the full height: in a rectangle from 0 to 100 at fill 0.25, the
      // inverted part spans 75 to 100.
      if (invert_) r.y = r.top() - h;
      r.h = h;
    } else {
      const float w = r.w * fill_;
      // Inverting and mirroring cancel out: with both on, the fill starts at the left again.
      if (invert_ != mirror_) r.x = r.right() - w;
      r.w = w;
    }
  }
  canvas.FillRect(r, c);
  if (type_ == SpriteType::Sliced) {
    // The frame of a sliced sprite: a darker border.
    const auto* info = Atlas::Find(atlas_, sprite_);
    const float border = info && info->border > 0 ? static_cast<float>(info->border) : 4.0f;
    // Half the shorter side caps the frame: a 6 by 20 rectangle with border 4 gets 3.
    canvas.OutlineRect(r, {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}, std::min(border, std::min(r.w, r.h) * 0.5f));
  }
}

bool Sprite::DrawPicture(render::Canvas& canvas, const render::Rect& r, float alpha) {
  // A radial fill keeps its plain shape: the picture is shown whole or cut straight.
  const bool filled = type_ == SpriteType::Filled && fill_ < 1.0f;
  if (filled && fillDir_ == FillDirection::Radial360) return false;
  const Color tint{color_.r, color_.g, color_.b, alpha};
  if (!filled) {
    NoteDrawn(*this, drawn_);
    return render::Art::Draw(canvas, sprite_, r, tint, grey_, nullptr, &drawn_);
  }
  render::Rect crop{0, 0, 1, 1};
  const float f = std::max(0.0f, fill_);
  if (fillDir_ == FillDirection::Vertical) {
    crop.h = f;
    if (invert_) crop.y = 1.0f - f;
  } else {
    crop.w = f;
    if (invert_ != mirror_) crop.x = 1.0f - f;
  }
  // An empty fill draws nothing, yet a picture the art table has still counts as handled.
  if (f <= 0.0f) return render::Art::Has(sprite_);
  return render::Art::Draw(canvas, sprite_, r, tint, grey_, &crop);
}

void Texture::MakePixelPerfect() {
  if (picture_) SetSize(picture_->width(), picture_->height());
}

void Texture::Draw(render::Canvas& canvas, float alpha) {
  if (picture_) {
    canvas.DrawPicture(*picture_, WorldRect(), {color_.r, color_.g, color_.b, alpha});
    return;
  }
  if (texture_.empty()) return;
  if (render::Art::Loaded()) {
    NoteDrawn(*this, drawn_);
    if (render::Art::Draw(canvas, texture_, WorldRect(), {color_.r, color_.g, color_.b, alpha}, false, nullptr,
                          &drawn_))
      return;
  }
  const Color n = render::ColorFromName(texture_);
  canvas.FillRect(WorldRect(), {n.r * color_.r, n.g * color_.g, n.b * color_.b, alpha});
}

}  // namespace engine::ui
