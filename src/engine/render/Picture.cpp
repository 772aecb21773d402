/*
 * Turns encoded bytes into one ARGB8888 surface that the Picture owns until its destructor frees
 * it. Decode is the only way to make one, and each failure returns null with the message set if
 * the caller gave a place for it. PixelAt relies on that fixed format.
 */
#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>
#include <cstddef>
#include <cstring>

#include "engine/render/Canvas.h"

namespace engine::render {
namespace {
// Starts at 1, so no decoded picture carries the default id 0.
std::uint64_t g_nextId = 1;
}

std::shared_ptr<const Picture> Picture::Decode(const std::vector<unsigned char>& bytes, std::string* error) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    if (error) *error = "no picture data";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, even when loading fails.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    if (error) *error = std::string("picture cannot be read: ") + IMG_GetError();
    return nullptr;
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) {
    if (error) *error = std::string("picture cannot be converted: ") + SDL_GetError();
    return nullptr;
  }
  // The constructor is private, so std::make_shared could not call it.
  std::shared_ptr<Picture> p(new Picture());
  p->surface_ = argb;
  p->width_ = argb->w;
  p->height_ = argb->h;
  p->id_ = g_nextId++;
  return p;
}

Picture::Rgba Picture::PixelAt(int x, int y) const {
  if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // The surface is ARGB8888: one 32-bit word a pixel.
  const auto* row = static_cast<const unsigned char*>(surface_->pixels) +
                    static_cast<std::ptrdiff_t>(y) * surface_->pitch;
  std::uint32_t word = 0;
  std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof word);
  // For example, 0x80FF4000 gives r 255, g 64, b 0, a 128.
  return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word),
          static_cast<std::uint8_t>(word >> 24)};
}

Picture::~Picture() {
  Canvas::ForgetPicture(id_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine::render
