// Sprites by atlas and sprite name. Atlases list their sprites with natural sizes (and slice
// borders). A sprite draws the art table's picture of its name when the display has one (see
// render/Art.h), tinted by the widget colour; otherwise a plain shape in a colour taken from
// its name, tinted by the widget colour. Fill amount (horizontal, vertical or radial from the top,
// clockwise unless inverted), sliced
// frames, grey-out and mirroring are kept and drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Art.h"
#include "engine/render/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

class Atlas {
 public:
  struct SpriteInfo {
    int width = 0, height = 0;
    int border = 0;  // slice border in units
  };
  static void Define(const std::string& atlas, const std::string& sprite, int width, int height, int border = 0);
  static bool HasSprite(std::string_view atlas, std::string_view sprite);
  static const SpriteInfo* Find(std::string_view atlas, std::string_view sprite);
  static bool Exists(std::string_view atlas);
  static void Clear();
};

enum class SpriteType { Simple, Sliced, Filled };
enum class FillDirection { Horizontal, Vertical, Radial360 };

class Sprite : public Widget {
  ENGINE_COMPONENT(Sprite, Widget)
 public:
  const std::string& atlas() const { return atlas_; }
  void SetAtlas(std::string atlas) { atlas_ = std::move(atlas); }
  const std::string& spriteName() const { return sprite_; }
  void SetSpriteName(std::string name) { sprite_ = std::move(name); }
  // A name text in place, with no new string (gauges set their sprite every frame).
  void SetSpriteName(const char* name) {
    if (sprite_ != name) sprite_ = name;
  }
  // Whether the current atlas has a sprite of that name.
  bool AtlasHasSprite(std::string_view name) const { return Atlas::HasSprite(atlas_, name); }
  // Sets the widget's size to the sprite's natural size (when the atlas knows it).
  void MakePixelPerfect();

  SpriteType type() const { return type_; }
  void SetType(SpriteType t) { type_ = t; }
  FillDirection fillDirection() const { return fillDir_; }
  void SetFillDirection(FillDirection d) { fillDir_ = d; }
  float fillAmount() const { return fill_; }
  void SetFillAmount(float f) { fill_ = Clamp01(f); }
  bool invert() const { return invert_; }
  void SetInvert(bool on) { invert_ = on; }
  bool grey() const { return grey_; }
  void SetGrey(bool on) { grey_ = on; }
  bool mirror() const { return mirror_; }
  void SetMirror(bool on) { mirror_ = on; }

  // The colour the sprite is drawn in: the name's colour times the widget colour (grey when
  // greyed out).
  Color DrawColor() const;
  void Draw(render::Canvas& canvas, float alpha) override;

 private:
  // Draws the art table's picture of the name; false when the plain shape is to be drawn.
  bool DrawPicture(render::Canvas& canvas, const render::Rect& r, float alpha);
  std::string atlas_, sprite_;
  SpriteType type_ = SpriteType::Simple;
  FillDirection fillDir_ = FillDirection::Horizontal;
  float fill_ = 1.0f;
  bool invert_ = false, grey_ = false, mirror_ = false;
  render::Art::DrawnSize drawn_;
};

// A widget showing a whole picture: a decoded picture when one is set (banners, notices),
// else a shape coloured by the texture's name.
class Texture : public Widget {
  ENGINE_COMPONENT(Texture, Widget)
 public:
  const std::string& textureName() const { return texture_; }
  void SetTextureName(std::string name) { texture_ = std::move(name); }
  const render::Picture* picture() const { return picture_.get(); }
  void SetPicture(std::shared_ptr<const render::Picture> p) { picture_ = std::move(p); }
  // Sets the widget's size to the picture's.
  void MakePixelPerfect();
  void Draw(render::Canvas& canvas, float alpha) override;

 private:
  std::string texture_;
  std::shared_ptr<const render::Picture> picture_;
  render::Art::DrawnSize drawn_;
};

// Grey-scale of a colour (for greyed-out sprites and figures).
Color Greyed(Color c);

}  // namespace engine::ui
