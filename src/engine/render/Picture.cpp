#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

#include "engine/render/Canvas.h"

namespace engine::render {
namespace {
std::uint64_t g_nextId = 1;
}

std::shared_ptr<const Picture> Picture::Decode(const std::vector<unsigned char>& bytes, std::string* error) {
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    if (error) *error = "no picture data";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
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
  std::shared_ptr<Picture> p(new Picture());
  p->surface_ = argb;
  p->width_ = argb->w;
  p->height_ = argb->h;
  p->id_ = g_nextId++;
  return p;
}

Picture::~Picture() {
  Canvas::ForgetPicture(id_);
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine::render
