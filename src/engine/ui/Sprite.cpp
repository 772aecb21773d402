#include "engine/ui/Sprite.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine::ui {
namespace {
using Table = std::map<std::string, std::map<std::string, Atlas::SpriteInfo, std::less<>>, std::less<>>;
Table& Atlases() {
  static Table t;
  return t;
}
}  // namespace

void Atlas::Define(const std::string& atlas, const std::string& sprite, int width, int height, int border) {
  Atlases()[atlas][sprite] = {width, height, border};
}

const Atlas::SpriteInfo* Atlas::Find(std::string_view atlas, std::string_view sprite) {
  auto a = Atlases().find(atlas);
  if (a == Atlases().end()) return nullptr;
  auto s = a->second.find(sprite);
  return s == a->second.end() ? nullptr : &s->second;
}

bool Atlas::HasSprite(std::string_view atlas, std::string_view sprite) { return Find(atlas, sprite) != nullptr; }
bool Atlas::Exists(std::string_view atlas) { return Atlases().count(atlas) > 0; }
void Atlas::Clear() { Atlases().clear(); }

Color Greyed(Color c) {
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
      if (invert_) r.y = r.top() - h;
      r.h = h;
    } else {
      const float w = r.w * fill_;
      if (invert_ != mirror_) r.x = r.right() - w;
      r.w = w;
    }
  }
  canvas.FillRect(r, c);
  if (type_ == SpriteType::Sliced) {
    // The frame of a sliced sprite: a darker border.
    const auto* info = Atlas::Find(atlas_, sprite_);
    const float border = info && info->border > 0 ? static_cast<float>(info->border) : 4.0f;
    canvas.OutlineRect(r, {c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a}, std::min(border, std::min(r.w, r.h) * 0.5f));
  }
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
  const Color n = render::ColorFromName(texture_);
  canvas.FillRect(WorldRect(), {n.r * color_.r, n.g * color_.g, n.b * color_.b, alpha});
}

}  // namespace engine::ui
