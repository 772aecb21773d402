// Pictures for named sprites. The art table (assets/art/sprites.json, read when the display
// opens) maps sprite names, exactly or by family ("item_thumbnail_{n}"), to a recipe: an icon
// glyph from the packaged icon font on a backing shape, a generated picture (hero, enemy and
// boss tokens, stage floors, progress bars) or a sliced frame with an edge and a shade. The
// pictures are made in memory, the same for the same name on every run, and kept per renderer,
// name and pixel size, so a frame draws them as cheaply as plain shapes. A name with no recipe,
// a missing icon font, or a damaged or missing table draws the plain named shape instead.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "engine/objects/Math.h"
#include "engine/render/Canvas.h"

struct SDL_Renderer;

namespace engine::render {

// What a figure's token shows besides its name: the element ring's colour, and the class and
// rarity when the caller knows them (0 / empty: not drawn).
struct TokenLook {
  Color ring = Color::White();
  int rarity = 0;
  std::string unitClass;
};

class Art {
 public:
  // Reads a table from its text; false (one logged line, shapes everywhere) when it cannot be
  // read. `source` names the table in that line.
  static bool LoadText(std::string_view json, std::string_view source);
  static bool LoadFile(const std::string& path);
  // The table under the shipped assets folder ($TESSAR_ASSETS_DIR, "assets" beside the
  // program, else the source tree's).
  static bool LoadDefault();
  // No table: every sprite draws its plain shape.
  static void Reset();
  static bool Loaded();

  // Whether a name has a recipe that can be drawn here (an icon needs the font).
  static bool Has(std::string_view name);
  // Whether a name is drawn as a sliced frame (or as a plain shape: it has no recipe), not as
  // an icon, a bar or a picture that shows something by itself.
  static bool IsFrame(std::string_view name);
  // Whether a figure of that short name has a token picture ("token_{name}").
  static bool HasToken(std::string_view name);
  // A widget's own record of its last draw: a picture that grows or shrinks evenly from one frame
  // to the next (a popup's zoom) is drawn from the painting it has, stretched, and is painted at
  // its own size again once the size holds. The widget sets `size` and `scale` before each draw:
  // a widget whose own size holds while its world scale changes evenly (a button inside a popup
  // that grows) is zooming too, though a small side may round to the same pixels as before.
  // When the widget knows the world scale its zoom ends at (`endScale`), the painting at that
  // size is made with the one the zoom starts from, so the frame where the zoom ends finds it;
  // not while its own size moves as well (its size at the end is then unknown).
  struct DrawnSize {
    int w = 0, h = 0;                // the pixel size of the last draw
    int paintedW = 0, paintedH = 0;  // the size of the painting it showed
    Vec2 size{0, 0}, scale{0, 0};    // the widget's own size (units) and world scale, this draw
    Vec2 endScale{0, 0};             // the world scale when the zoom under way ends (0: none)
    Vec2 lastSize{0, 0}, lastScale{0, 0};
    DrawnSize() = default;
    // A copy (a widget made from another) starts with no record of its own.
    DrawnSize(const DrawnSize&) {}
    DrawnSize& operator=(const DrawnSize&) { return *this = DrawnSize(); }
    DrawnSize& operator=(DrawnSize&&) = default;
  };
  // Draws the name's picture over a rectangle, tinted, greyed when asked. `crop` is the part
  // of the picture shown, in fractions from its bottom left (fill amounts); `drawn`, the
  // widget's record above. False when the name has no picture: the caller draws the plain shape.
  static bool Draw(Canvas& canvas, std::string_view name, const Rect& r, Color tint, bool grey,
                   const Rect* crop = nullptr, DrawnSize* drawn = nullptr);
  // Draws a figure's token picture ("token_{name}") in a circle; false when there is none.
  static bool DrawToken(Canvas& canvas, std::string_view name, const TokenLook& look, Vec2 centre, float radius,
                        float alpha, bool grey);

  // Notes every sprite name drawn from now on, with whether it had a picture (a screen lists
  // the names it draws and those left as plain shapes).
  static void StartRecording();
  static void StopRecording();
  static const std::map<std::string, bool, std::less<>>& Recorded();
  static void Note(std::string_view name, bool pictured);

  // Whether kept pictures, at an alpha, are written straight into the canvas's pixels (a
  // headless canvas whose renderer blends the way the pictures' writer does, with the frame
  // caches on) rather than copied by its renderer; the pixels are the same either way.
  static bool WritesIntoPixels(const Canvas& canvas, float alpha = 1.0f);
  // Whether stretched pictures (a popup's zoom, a background larger than the screen) are written
  // straight into the canvas's pixels too, stepped as the renderer's own stretch steps them.
  static bool StretchesIntoPixels(const Canvas& canvas);

  // The icon font file found on this machine (empty when none of the table's paths exists).
  static const std::string& IconFontPath();
  // Number of pictures kept; dropping those of a renderer before it is destroyed.
  static std::size_t CachedPictures();
  // Number of token paintings made since the program started (a token is painted once per step
  // of sizes and shrunk from that painting to each size it is drawn at).
  static std::size_t TokensPainted();
  // Number of pixels of the pictures painted since the program started: each new painting
  // counts its whole box, a frame painted from its sides too (its few columns painted and the
  // middle repeated), so it tells how large the paintings made were, not the work in them (a
  // plain cover larger than the largest picture is painted small, as its stretch shows the
  // same pixels either way); and number of stretches past the screen's edge kept as stretched.
  static std::size_t PixelsPainted();
  static std::size_t StretchesKept();
  // Number of frame pictures painted from their sides since the program started: a frame wide
  // enough is painted next to its left and right sides only, and the column past them repeated
  // across its middle, where every column is painted the same (the frame caches on).
  static std::size_t FramesPaintedFromSides();
  static void ForgetRenderer(SDL_Renderer* renderer);
};

}  // namespace engine::render
