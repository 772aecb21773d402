#include "engine/render/Display.h"

#include "engine/application/Clipboard.h"
#include "engine/application/Device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/input/Input.h"
#include "engine/messages/ClassCast.h"
#include "engine/objects/FrameCaches.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Art.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScreenCheck.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"

namespace engine::render {
namespace {
Display* g_current = nullptr;
Canvas* g_canvas = nullptr;

// A window needs a desktop, unless a video driver was asked for by name.
bool HasDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* e = SDL_getenv(v); e && *e) return true;
  return false;
}
}  // namespace

Color Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const std::uint32_t p =
      pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  return Color::FromBytes(static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                          static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24));
}

int Image::CountNear(int x0, int y0, int x1, int y1, Color c, float tol) const {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
      const Color p = At(x, y);
      if (std::fabs(p.r - c.r) <= tol && std::fabs(p.g - c.g) <= tol && std::fabs(p.b - c.b) <= tol) ++n;
    }
  return n;
}

Display::Display(Engine& engine, DisplayOptions options)
    : engine_(engine), options_(std::move(options)), previous_(g_current) {
  g_current = this;
  if (!options_.headless && !HasDisplay()) {
    log::Warning("display", "no display found (DISPLAY and WAYLAND_DISPLAY are unset); drawing into an image");
    options_.headless = true;
  }
  if (!options_.headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      log::Warning(std::string("display: no video, drawing headless: ") + SDL_GetError());
    } else {
      videoInit_ = true;
      int w = options_.width, h = options_.height;
      if (w <= 0 || h <= 0) {
        // Portrait 9:16 that fits the desktop's usable height.
        SDL_Rect usable{0, 0, 720, 1280};
        SDL_GetDisplayUsableBounds(0, &usable);
        h = std::min(1280, static_cast<int>(usable.h * 0.92));
        w = static_cast<int>(h * kDesignAspect);
      }
      window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
      if (window_) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        SDL_StartTextInput();
        log::Info(std::string("display: window ") + std::to_string(w) + "x" + std::to_string(h) + " on " +
                  (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "?"));
      }
      if (!renderer_) {
        log::Warning(std::string("display: cannot open a window, drawing headless: ") + SDL_GetError());
        if (window_) SDL_DestroyWindow(window_);
        window_ = nullptr;
      }
      // The game's clipboard goes to the desktop's while the window is open.
      if (window_)
        Clipboard::SetSystemWriter([](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    }
  }
  if (!renderer_) {
    const int w = options_.width > 0 ? options_.width : 720, h = options_.height > 0 ? options_.height : 1280;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) log::Error(std::string("display: cannot make the headless image: ") + SDL_GetError());
  }
  UpdateScreenSize();
  if (options_.pictures) {
    Art::LoadDefault();
    if (const char* report = std::getenv("TESSAR_SPRITE_REPORT"); report && *report) Art::StartRecording();
  }
  hook_ = engine_.AddHook(FramePhase::Draw, [this] { DrawPhase(); });
}

Display::~Display() {
  engine_.RemoveHook(hook_);
  if (options_.pictures) {
    if (const char* report = std::getenv("TESSAR_SPRITE_REPORT"); report && *report) {
      std::ofstream out(report);
      for (const auto& [name, pictured] : Art::Recorded()) out << name << (pictured ? " picture\n" : " shape\n");
      if (!out) log::Warning("display", std::string("cannot write the sprite report ") + report);
    }
    Art::StopRecording();
  }
  if (input_) input_->SetPoller(nullptr);
  if (renderer_) {
    Canvas::ForgetRenderer(renderer_);
    SDL_DestroyRenderer(renderer_);
  }
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) {
    Clipboard::SetSystemWriter(nullptr);
    SDL_DestroyWindow(window_);
  }
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  if (options_.pictures) Art::Reset();
  if (g_current == this) g_current = previous_;
}

Display* Display::Current() { return g_current; }
Canvas* Display::CurrentCanvas() { return g_canvas; }

void Display::FillScreen(Color c) {
  if (g_canvas) g_canvas->FillScreen(c);
}

void Display::UpdateScreenSize() {
  int w = options_.width, h = options_.height;
  if (!window_ && surface_) {
    // Headless, the renderer draws into the image made at the start, which keeps its size.
    w = surface_->w;
    h = surface_->h;
  } else if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
  screen_ = VirtualScreen::For(w, h);
  SetCurrentScreen(screen_);
}

void Display::DrawPhase() {
  const bool wanted = drawsEveryFrame() || frameRequested_ || (keepLastFrame_ && engine_.EndsAfterThisFrame());
  frameRequested_ = false;
  if (wanted) {
    DrawFrame();
    LayOutKeptChanges();
  } else {
    LayOutFrame();
  }
}

void Display::LayOutFrame() {
  UpdateScreenSize();
  // A label lays its text out when drawn, and the resizing overflows take their size there;
  // the widgets around it (anchors, grids, touches) read that size in the frames that follow.
  // The same labels as a drawn frame, in the same order.
  // A camera whose draw list holds the same widgets as in the last frame (by creation number,
  // never reused) has the same labels in it.
  // The fit check reads the laid-out labels: overflowing and overlapping texts are reported.
  ui::LabelFit::NextFrame();
  ui::ScreenCheck::NextFrame();
  const bool keep = FrameCachesOn();
  // The labels changed since the last pass (their lists lay them out below); a label changed
  // while it is in no list is laid out when a list takes it in, or when it is asked.
  ui::Widget::TakeLayoutChanges(layoutChanges_);
  layoutsVisited_ = 0;
  const bool fitChecked = ui::LabelFit::Enabled(), screenChecked = ui::ScreenCheck::Enabled();
  // A pass that finds the widgets' structure, the depths and the cameras' draw masks as the last
  // full one left them (most frames) finds every camera's list as that one did, in the same slot:
  // only the labels changed since are laid out, camera by camera, as the full pass would.
  if (keep && !fitChecked && !screenChecked && heldPass_.kept &&
      heldPass_.structure == GameObject::WidgetStructureCount() && heldPass_.depths == DepthChanges() &&
      heldPass_.masks == ui::UICamera::DrawMaskChanges()) {
    LayOutChangesOfHeldLists();
  } else {
    LayOutEveryList(keep, fitChecked, screenChecked);
  }
  ui::ScreenCheck::CheckFigures();
  // Overlays may move their own state along as they draw; with no canvas they draw nothing.
  engine_.RunOverlayPass();
}

void Display::LayOutChangesOfHeldLists() {
  // Each change's list by its number, among the slots of the last full pass; the changes are
  // laid out in the order of their lists' slots, and in their own order within one list.
  static std::vector<std::pair<std::size_t, ui::Label*>> found;  // room used again each frame
  found.clear();
  bool inSlotOrder = true;
  for (ui::Widget* w : layoutChanges_) {
    if (!w) continue;
    auto* label = static_cast<ui::Label*>(w);
    for (std::size_t slot = 0; slot < heldPass_.slots; ++slot)
      if (laidOut_[slot].id == label->layoutList) {
        inSlotOrder = inSlotOrder && (found.empty() || found.back().first <= slot);
        found.emplace_back(slot, label);
        break;
      }
  }
  if (!inSlotOrder)
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [slot, label] : found) label->Layout();
  layoutsVisited_ = found.size();
}

void Display::LayOutEveryList(bool keep, bool fitChecked, bool screenChecked) {
  // Laying texts out reads no place: the elements placed when read (gauges over units) are not
  // placed for it, only for the checks, which read where the widgets stand.
  const auto placed = fitChecked || screenChecked ? ui::UICamera::Placement::Settled
                                                  : ui::UICamera::Placement::AsTheyStand;
  std::size_t slot = 0;
  for (ui::UICamera* cam : ui::UICamera::DrawOrder()) {
    // The camera's kept list, not copied: laying labels out and checking their fit change no
    // object, so it holds through this camera's turn.
    std::uint64_t version = 0;
    const std::vector<ui::Widget*>& list = cam->KeptDrawList(&version, placed);
    LaidOut* last = keep && slot < laidOut_.size() ? &laidOut_[slot] : nullptr;
    bool same = last && version != 0 && last->version == version;
    if (!same) {
      same = last && last->widgets.size() == list.size();
      for (std::size_t i = 0; same && i < list.size(); ++i) same = list[i]->creationOrder() == last->widgets[i];
      if (same) last->version = version;
    }
    if (same) {
      // Its labels were laid out when the list was made and at each change since: only the
      // ones changed since the last pass are laid out again.
      for (ui::Widget*& w : layoutChanges_)
        if (w && static_cast<ui::Label*>(w)->layoutList == last->id) {
          static_cast<ui::Label*>(w)->Layout();
          ++layoutsVisited_;
          w = nullptr;
        }
      if (fitChecked) ui::LabelFit::Check(list, last->labelsAt);
      if (screenChecked) ui::ScreenCheck::Check(list);
    } else {
      // The list made anew; the widgets the last list of this camera had (most of them, as
      // widgets come and go) are known to be labels or not without asking their class: they
      // are matched in order, a few places ahead at most.
      static LaidOut now;  // its room is used again from one change to the next
      now.version = version;
      now.id = ++laidOutLists_;
      now.widgets.clear();
      now.labels.clear();
      now.labelsAt.clear();
      now.widgets.reserve(list.size());
      constexpr std::size_t kLookAhead = 8, kNotFound = ~std::size_t{0};
      std::size_t j = 0, labelAt = 0;
      for (std::size_t i = 0; i < list.size(); ++i) {
        ui::Widget* w = list[i];
        const std::uint64_t creation = w->creationOrder();
        now.widgets.push_back(creation);
        // A creation number is never reused: the same number is the same widget.
        std::size_t found = kNotFound;
        if (last)
          for (std::size_t k = j; k < std::min(last->widgets.size(), j + kLookAhead); ++k)
            if (last->widgets[k] == creation) {
              found = k;
              break;
            }
        ui::Label* label = nullptr;
        if (found != kNotFound) {
          while (labelAt < last->labelsAt.size() && last->labelsAt[labelAt] < found) ++labelAt;
          if (labelAt < last->labelsAt.size() && last->labelsAt[labelAt] == found) label = static_cast<ui::Label*>(w);
          j = found + 1;
        } else {
          label = ClassCast<ui::Label>(w);
        }
        if (label) {
          label->Layout();
          ++layoutsVisited_;
          label->layoutList = now.id;
          now.labels.push_back(label);
          now.labelsAt.push_back(i);
        }
      }
      if (fitChecked) ui::LabelFit::Check(list);
      if (screenChecked) ui::ScreenCheck::Check(list);
      if (keep) {
        if (slot >= laidOut_.size()) laidOut_.resize(slot + 1);
        std::swap(laidOut_[slot], now);
      }
    }
    ++slot;
  }
  heldPass_.kept = keep;
  heldPass_.structure = GameObject::WidgetStructureCount();
  heldPass_.depths = DepthChanges();
  heldPass_.masks = ui::UICamera::DrawMaskChanges();
  heldPass_.slots = slot;
}

void Display::LayOutKeptChanges() {
  // The labels changed since the last layout pass that a kept list holds are laid out as that
  // pass would have (a drawn label has laid itself out as it drew; one not drawn, such as a
  // clear one, has not), so the changes do not pile up while frames are drawn.
  ui::Widget::TakeLayoutChanges(layoutChanges_);
  layoutsVisited_ = 0;
  for (ui::Widget* w : layoutChanges_) {
    if (!w) continue;
    auto* label = static_cast<ui::Label*>(w);
    for (const LaidOut& list : laidOut_)
      if (label->layoutList == list.id && list.id != 0) {
        label->Layout();
        ++layoutsVisited_;
        break;
      }
  }
}

void Display::DrawFrame() {
  if (!renderer_) {
    engine_.RunOverlayPass();
    return;
  }
  UpdateScreenSize();
  RenderFrame();
  if (window_) {
    SDL_RenderPresent(renderer_);
    // The game may ask the screen to stay awake; follow it when it changes.
    if (const bool awake = Device::screenNeverSleeps(); awake != screenKeptAwake_) {
      screenKeptAwake_ = awake;
      if (awake) SDL_DisableScreenSaver();
      else SDL_EnableScreenSaver();
    }
  }
}

void Display::RenderFrame() {
  ++framesDrawn_;
  drawnFrame_ = engine_.time().frameCount;
  hasPicture_ = true;
  Canvas canvas(renderer_, screen_, surface_);
  Canvas* previous = g_canvas;
  g_canvas = &canvas;  // the overlay pass draws through it
  Draw(canvas);
  engine_.RunOverlayPass();
  g_canvas = previous;
}

void Display::Draw(Canvas& canvas) {
  canvas.Clear(clearColor);
  // World figures, back to front: by sorting order, then farther first (higher z, or deeper
  // along a perspective view), then higher y.
  auto figures = GameObject::FindObjectsOfType<figure::Figure>(false);
  const WorldView& view = world;
  std::stable_sort(figures.begin(), figures.end(), [&view](figure::Figure* a, figure::Figure* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    const Vec3 pa = a->transform().position(), pb = b->transform().position();
    const float za = view.perspective ? view.Depth(pa) : pa.z, zb = view.perspective ? view.Depth(pb) : pb.z;
    if (za != zb) return za > zb;
    return pa.y > pb.y;
  });
  canvas.PushClip(world.ViewportRect(screen_));
  if (Art::Loaded()) DrawFloors(canvas);
  for (figure::Figure* f : figures) {
    if (f->gameObject().GetComponentInParent<ui::UICamera>()) continue;  // drawn by its UI camera
    const Vec3 p = f->transform().position();
    const float scale = world.ScaleAt(p);
    if (scale <= 0.0f) continue;  // behind a perspective camera
    f->DrawToken(canvas, world.ToScreen(p, screen_), f->transform().lossyScale().x * scale / 100.0f);
  }
  canvas.PopClip();
  // UI cameras by depth; inside each, widgets by panel depth, then widget depth.
  ui::LabelFit::NextFrame();
  ui::ScreenCheck::NextFrame();
  const std::vector<ui::UICamera*> cameras = ui::UICamera::DrawOrder();  // a copy: drawing may ask again
  for (ui::UICamera* cam : cameras) {
    const std::vector<ui::Widget*> list = cam->DrawList();
    // Figures placed inside a UI (team slots, result popups) draw with their camera, over the
    // widgets of their own panel and under those of any deeper panel (a cover, a popup).
    struct PlacedFigure {
      figure::Figure* figure;
      int panelDepth;
    };
    std::vector<PlacedFigure> figuresHere;
    for (figure::Figure* f : cam->gameObject().GetComponentsInChildren<figure::Figure>(false)) {
      if (!f->enabled() || f->gameObject().GetComponentInParent<ui::UICamera>() != cam) continue;
      const ui::Panel* panel = f->gameObject().GetComponentInParent<ui::Panel>();
      figuresHere.push_back({f, panel ? panel->depth() : 0});
    }
    std::stable_sort(figuresHere.begin(), figuresHere.end(),
                     [](const PlacedFigure& a, const PlacedFigure& b) { return a.panelDepth < b.panelDepth; });
    std::size_t nextFigure = 0;
    auto drawFiguresBelow = [&](int depth) {
      for (; nextFigure < figuresHere.size() && figuresHere[nextFigure].panelDepth < depth; ++nextFigure) {
        const figure::Figure* f = figuresHere[nextFigure].figure;
        const Vec3 p = f->transform().position();
        // A token in a scrolled list stays inside its list's clip, as the list's widgets do.
        Rect clip;
        const bool clipped = ui::ClipRectAbove(f->gameObject(), clip);
        if (clipped) canvas.PushClip(clip);
        f->DrawToken(canvas, {p.x, p.y}, f->transform().lossyScale().x);
        if (clipped) canvas.PopClip();
      }
    };
    for (ui::Widget* w : list) {
      const ui::Panel* panel = w->panel();
      drawFiguresBelow(panel ? panel->depth() : 0);
      Rect clip;
      const bool clipped = w->ClipRect(clip);
      if (clipped) canvas.PushClip(clip);
      w->Draw(canvas, w->FinalAlpha());
      if (clipped) canvas.PopClip();
    }
    drawFiguresBelow(std::numeric_limits<int>::max());
    ui::LabelFit::Check(list);
    ui::ScreenCheck::Check(list);
  }
  ui::ScreenCheck::CheckFigures();
}

void Display::DrawFloors(Canvas& canvas) {
  // Each world terrain shows its floor picture (the name it is given, else that of the object
  // holding it: a stage's floor art), across the world's viewport, under the figures.
  std::string last;
  for (Terrain* t : GameObject::FindObjectsOfType<Terrain>(false)) {
    const Transform* parent = t->transform().parent();
    std::string name = "floor_" + (!t->picture.empty() ? t->picture
                                   : parent            ? parent->gameObject().name()
                                                       : t->gameObject().name());
    if (name == last) continue;
    Art::Draw(canvas, name, world.ViewportRect(screen_), Color::White(), false);
    last = std::move(name);
  }
}

Image Display::Capture() {
  Image img;
  if (!renderer_) return img;
  // Headless, the latest frame may not have been drawn: draw it now.
  if (surface_ && (!hasPicture_ || drawnFrame_ != engine_.time().frameCount)) DrawFrame();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  img.width = w;
  img.height = h;
  img.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  if (surface_) {
    SDL_LockSurface(surface_);
    for (int y = 0; y < h; ++y)
      std::copy_n(reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) +
                                                         y * surface_->pitch),
                  w, img.pixels.begin() + static_cast<std::ptrdiff_t>(y) * w);
    SDL_UnlockSurface(surface_);
  } else {
    // The window's back buffer: draw the frame again and read it before it is shown.
    RenderFrame();
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), w * 4);
  }
  return img;
}

bool Display::SaveScreenshot(const std::string& path) {
  Image img = Capture();
  if (img.width == 0) {
    log::Error("screenshot", "nothing has been drawn");
    return false;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.pixels.data(), img.width, img.height, 32, img.width * 4,
                                                      SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) log::Error("screenshot", "cannot write " + path + ": " + IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

void Display::ConnectInput(input::InputSystem* input) {
  input_ = input;
  if (input_ && window_) input_->SetPoller([this] { PollEvents(); });
}

void Display::PollEvents() {
  if (!window_) return;
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  auto toUnits = [&](int x, int y) {
    return screen_.ToUnits({static_cast<float>(x) * ow / std::max(1, ww),
                            static_cast<float>(y) * oh / std::max(1, wh)});
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: engine_.Quit(0); break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine_.SetApplicationFocus(true);
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine_.SetApplicationFocus(false);
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.SetApplicationPause(true);
        if (e.window.event == SDL_WINDOWEVENT_RESTORED) engine_.SetApplicationPause(false);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT && input_)
          input_->Push({input::InputEvent::Kind::PointerDown, toUnits(e.button.x, e.button.y), {}});
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && input_)
          input_->Push({input::InputEvent::Kind::PointerUp, toUnits(e.button.x, e.button.y), {}});
        break;
      case SDL_MOUSEMOTION:
        if (input_) input_->Push({input::InputEvent::Kind::PointerMove, toUnits(e.motion.x, e.motion.y), {}});
        break;
      case SDL_MOUSEWHEEL:
        if (input_ && e.wheel.y != 0) {
          int mx = 0, my = 0;
          SDL_GetMouseState(&mx, &my);
          const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y
                                                                                               : e.wheel.y);
          input_->Push({input::InputEvent::Kind::Wheel, toUnits(mx, my), {}, notches});
        }
        break;
      case SDL_KEYDOWN:
        if (!input_) break;
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)
          input_->Push({input::InputEvent::Kind::BackKey, {}, {}});
        else if (e.key.keysym.sym == SDLK_BACKSPACE) input_->Push({input::InputEvent::Kind::Text, {}, "\b"});
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER)
          input_->Push({input::InputEvent::Kind::Text, {}, "\n"});
        break;
      case SDL_TEXTINPUT:
        if (input_) input_->Push({input::InputEvent::Kind::Text, {}, e.text.text});
        break;
      default: break;
    }
  }
}

Vec2 Display::UnitsToWindow(Vec2 units) const {
  const Vec2 px = screen_.ToPixels(units);
  if (!window_) return px;
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_GetRendererOutputSize(renderer_, &ow, &oh);
  return {px.x * static_cast<float>(ww) / static_cast<float>(std::max(1, ow)),
          px.y * static_cast<float>(wh) / static_cast<float>(std::max(1, oh))};
}

namespace {

// The window's own mouse events at a point in window coordinates: a left button going down or up,
// and a move (with the left button held or not).
SDL_Event MouseButton(Uint32 window, Vec2 w, bool down) {
  SDL_Event e{};
  e.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.windowID = window;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<int>(std::floor(w.x));
  e.button.y = static_cast<int>(std::floor(w.y));
  return e;
}

SDL_Event MouseMove(Uint32 window, Vec2 w, bool held) {
  SDL_Event e{};
  e.motion.type = SDL_MOUSEMOTION;
  e.motion.windowID = window;
  e.motion.state = held ? SDL_BUTTON_LMASK : 0;
  e.motion.x = static_cast<int>(std::floor(w.x));
  e.motion.y = static_cast<int>(std::floor(w.y));
  return e;
}

bool Push(SDL_Event e) { return SDL_PushEvent(&e) == 1; }

}  // namespace

bool Display::PostClick(Vec2 units) {
  if (!window_) return false;
  const Vec2 w = UnitsToWindow(units);
  const Uint32 id = SDL_GetWindowID(window_);
  return Push(MouseMove(id, w, false)) && Push(MouseButton(id, w, true)) && Push(MouseButton(id, w, false));
}

bool Display::PostPress(Vec2 units) {
  return window_ && Push(MouseButton(SDL_GetWindowID(window_), UnitsToWindow(units), true));
}

bool Display::PostMove(Vec2 units) {
  return window_ && Push(MouseMove(SDL_GetWindowID(window_), UnitsToWindow(units), true));
}

bool Display::PostRelease(Vec2 units) {
  return window_ && Push(MouseButton(SDL_GetWindowID(window_), UnitsToWindow(units), false));
}

bool Display::PostBackKey() {
  if (!window_) return false;
  SDL_Event down{};
  down.key.type = SDL_KEYDOWN;
  down.key.windowID = SDL_GetWindowID(window_);
  down.key.state = SDL_PRESSED;
  down.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  down.key.keysym.sym = SDLK_ESCAPE;
  SDL_Event up = down;
  up.key.type = SDL_KEYUP;
  up.key.state = SDL_RELEASED;
  return SDL_PushEvent(&down) == 1 && SDL_PushEvent(&up) == 1;
}

bool Display::PostText(const std::string& text) {
  if (!window_) return false;
  // The keyboard's text comes in pieces that fit one event, cut between characters.
  constexpr std::size_t kPiece = sizeof(SDL_TextInputEvent::text) - 1;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t n = std::min(kPiece, text.size() - at);
    while (n > 0 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80) --n;
    if (n == 0) n = std::min(kPiece, text.size() - at);
    SDL_Event e{};
    e.text.type = SDL_TEXTINPUT;
    e.text.windowID = SDL_GetWindowID(window_);
    text.copy(e.text.text, n, at);
    e.text.text[n] = '\0';
    if (SDL_PushEvent(&e) != 1) return false;
    at += n;
  }
  return true;
}

}  // namespace engine::render
