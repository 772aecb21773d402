// A decoded picture (PNG or JPEG bytes from an asset bundle or a download) that texture
// widgets show. Bad bytes give no picture and an error message, never a crash.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine::render {

class Picture {
 public:
  static std::shared_ptr<const Picture> Decode(const std::vector<unsigned char>& bytes, std::string* error = nullptr);
  ~Picture();
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  SDL_Surface* surface() const { return surface_; }
  // The colour of one pixel, from the top left corner; opaque black outside the picture.
  struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
  };
  Rgba PixelAt(int x, int y) const;
  std::uint64_t id() const { return id_; }

 private:
  Picture() = default;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  std::uint64_t id_ = 0;
};

}  // namespace engine::render
