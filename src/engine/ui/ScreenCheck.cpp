#include "engine/ui/ScreenCheck.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "engine/application/Log.h"
#include "engine/figure/Figure.h"
#include "engine/messages/ClassCast.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Art.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Widget.h"

namespace engine::ui::ScreenCheck {
namespace {
bool g_enabled = false;
std::uint64_t g_frame = 1;
// A widget's finding that must last: the frames it was first and last seen in, and whether it
// was reported.
struct Streak {
  std::uint64_t first = 0, last = 0;
  bool reported = false;
};
std::unordered_map<std::uint64_t, Streak> g_streaks;
std::unordered_set<std::string> g_reported;
// About a second of frames: a panel slides in and an answer arrives within it.
constexpr std::uint64_t kSettleFrames = 60;
// Figures are looked up, and covers looked for, every this many frames.
constexpr std::uint64_t kFigureFrames = 30, kCoverFrames = 10;
// How far past the screen's edge a widget may reach (rounding of its place).
constexpr float kEdgeSlack = 2.0f;
// A picture drawn over a text at this alpha or more darkens it as a cover; from the second on,
// it hides what it covers.
constexpr float kFadedCover = 0.25f, kOpaqueCover = 0.8f;

constexpr std::string_view kZeroWidthSpace = "\xE2\x80\x8B";

bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

const GameObject* ParentOf(const GameObject* o) {
  const Transform* p = o ? o->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

bool Shown(const Widget& w, render::Rect* visible = nullptr) {
  if (w.FinalAlpha() <= 0.01f) return false;
  render::Rect r = w.WorldRect();
  render::Rect clip;
  if (w.ClipRect(clip)) r = r.Intersect(clip);
  if (visible) *visible = r;
  return r.w > 0.5f && r.h > 0.5f;
}

bool InsideScreen(const render::Rect& r, const render::VirtualScreen& screen) {
  const float hw = screen.width * 0.5f + kEdgeSlack, hh = screen.height * 0.5f + kEdgeSlack;
  return r.x >= -hw && r.right() <= hw && r.y >= -hh && r.top() <= hh;
}

float Area(const render::Rect& r) { return r.w * r.h; }

// A rectangle partly on the screen and partly past its edge (one wholly off it is not seen).
bool Cut(const render::Rect& r, const render::VirtualScreen& screen) {
  const render::Rect whole{-screen.width * 0.5f, -screen.height * 0.5f, screen.width, screen.height};
  const render::Rect on = r.Intersect(whole);
  return on.w > 0.5f && on.h > 0.5f && !InsideScreen(r, screen);
}

// Whether a widget's rectangle holds a point.
bool Holds(const render::Rect& r, Vec2 p) { return r.Contains(p); }
Vec2 Middle(const render::Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// The box an empty label sits on: a sprite on its parent or on a sibling under the label's
// middle, not much larger than the label (a name bar, a title plate, a button's face), over
// which nothing else is drawn: no other text, icon or cover. A card with an icon, a cell with
// a count left empty, or a touch area under the picture it takes touches for is no bare box.
bool OnBareBox(Label& label, const std::vector<Widget*>& drawList, std::size_t at) {
  const GameObject* parent = ParentOf(&label.gameObject());
  if (!parent) return false;
  if (label.gameObject().GetComponent<TextInput>() || parent->GetComponent<TextInput>()) return false;
  const render::Rect own = label.WorldRect();
  const Vec2 mid = Middle(own);
  auto holds = [&](const Sprite* s) {
    if (!s || !s->enabled() || s->spriteName().empty() || s->FinalAlpha() < 0.3f) return false;
    if (!render::Art::IsFrame(s->spriteName())) return false;  // an icon shows by itself
    const render::Rect r = s->WorldRect();
    return Holds(r, mid) && Area(r) <= 3.0f * Area(own);
  };
  const Sprite* box = nullptr;
  if (const auto* s = parent->GetComponent<Sprite>(); holds(s)) box = s;
  for (const GameObject* sibling : parent->transform().children()) {
    if (box) break;
    if (sibling == &label.gameObject() || !sibling->activeInHierarchy()) continue;
    if (const auto* s = sibling->GetComponent<Sprite>(); holds(s)) box = s;
  }
  if (!box) return false;
  // The box is drawn before the label; whatever is drawn after the box over its middle part
  // (other than empty labels) fills it or hides it.
  std::size_t boxAt = drawList.size();
  for (std::size_t k = 0; k < at; ++k)
    if (drawList[k] == box) {
      boxAt = k;
      break;
    }
  if (boxAt == drawList.size()) return false;
  const render::Rect r = box->WorldRect();
  const render::Rect inner{r.x + r.w * 0.2f, r.y + r.h * 0.2f, r.w * 0.6f, r.h * 0.6f};
  // A figure drawn on the box (a hero token's face) fills it too.
  if (const GameObject* holder = ParentOf(&box->gameObject()))
    for (const figure::Figure* f : holder->GetComponentsInChildren<figure::Figure>(false)) {
      const Vec3 p = f->transform().position();
      if (f->enabled() && f->alpha > 0.01f && f->radius > 0.0f && r.Contains({p.x, p.y})) return false;
    }
  for (std::size_t k = boxAt + 1; k < drawList.size(); ++k) {
    Widget* w = drawList[k];
    if (k == at || w->FinalAlpha() <= 0.01f) continue;
    if (auto* l = ClassCast<Label>(w); l && l->text().empty()) continue;
    const render::Rect o = w->WorldRect().Intersect(inner);
    if (o.w > 0.5f && o.h > 0.5f) return false;
  }
  return true;
}

// A colour that darkens what it is drawn over.
bool Dark(const Color& c) { return std::max({c.r, c.g, c.b}) <= 0.4f; }

// Whether a picture is the dim a label's own cell lays over itself: its parent is one of the
// label's ancestors below the camera's root (a cell, a button, a row).
bool DimsItsOwnCell(const Label& label, const Widget& cover) {
  const GameObject* holder = ParentOf(&cover.gameObject());
  if (!holder || !ParentOf(holder)) return false;  // laid over the whole screen's root
  for (const GameObject* p = ParentOf(&label.gameObject()); p; p = ParentOf(p))
    if (p == holder) return true;
  return false;
}

// A text hidden in part by a picture drawn over it: an opaque sprite or texture drawn later in
// the same list that covers a good part of the text but not all of it, or a faded one (a shade,
// a dim) over a good part of it, in part or whole, through which the text shows darkened. A text
// under a shade as large as the screen, wholly under an opaque picture, or under a window or a
// shade as large as a popup's is behind what covers it, not cut by it. A widget of the label's
// own object or its ancestors is its backing, not a cover.
const Widget* CoverOf(Label& label, const render::Rect& text, const std::vector<Widget*>& drawList, std::size_t at,
                      const render::VirtualScreen& screen) {
  const float textArea = Area(text);
  if (textArea <= 1.0f) return nullptr;
  const Widget* cover = nullptr;
  for (std::size_t k = at + 1; k < drawList.size(); ++k) {
    Widget* w = drawList[k];
    const bool picture = ClassCast<Sprite>(w) || ClassCast<Texture>(w);
    const float alpha = picture ? w->FinalAlpha() : 0.0f;
    if (alpha <= 0.01f) continue;
    const render::Rect r = w->WorldRect();
    // A shade or backdrop over the whole screen: what lies under it is behind a popup.
    if (r.w >= screen.width - 1.0f && r.h >= screen.height - 1.0f) return nullptr;
    // Faint enough to read the text as it is (a soft glow, a pressed look's touch of shade).
    if (alpha < kFadedCover) continue;
    const bool faded = alpha < kOpaqueCover;
    // A faded picture darkens a text when it is a shade (a dark colour; a glow or a flash lights
    // what it lies on), and not one its own cell lays over itself (a used hero's dim, a locked
    // button's lock): the shade of the label's own group greys the group as a whole.
    if (faded && (!Dark(w->color()) || DimsItsOwnCell(label, *w))) continue;
    if (auto* s = ClassCast<Sprite>(w); s && s->spriteName().empty()) continue;
    render::Rect seen = r;
    render::Rect clip;
    if (w->ClipRect(clip)) seen = seen.Intersect(clip);
    const render::Rect o = seen.Intersect(text);
    if (o.w <= 0.5f || o.h <= 0.5f) continue;
    // A text wholly under an opaque picture is hidden, not covered; one under a window or a
    // shade as large as a popup's lies behind that popup. Under a smaller faded picture it
    // shows darkened, wholly or in part.
    const bool whole = o.w >= text.w - 1.0f && o.h >= text.h - 1.0f;
    if ((whole && !faded) || Area(seen) >= 0.15f * render::kDesignWidth * render::kDesignHeight) return nullptr;
    if (cover || Area(o) < 0.2f * textArea) continue;
    bool backing = false;
    for (const GameObject* p = ParentOf(&label.gameObject()); p && !backing; p = ParentOf(p))
      backing = p == &w->gameObject();
    if (!backing) cover = w;
  }
  return cover;
}

// Calls `found` with each widget's faults this frame.
template <typename Found>
void Scan(const std::vector<Widget*>& drawList, const render::VirtualScreen& screen, bool covers, Found&& found) {
  const bool art = render::Art::Loaded();
  for (std::size_t at = 0; at < drawList.size(); ++at) {
    Widget* w = drawList[at];
    if (auto* l = ClassCast<Label>(w)) {
      render::Rect box;
      if (!Shown(*l, &box)) continue;
      if (l->text().empty()) {
        // A name bar, a title plate, a caption: a box made for words (a small mark or a slot left
        // empty on purpose is no such box).
        if (l->width() >= 120 && l->height() >= 16 && OnBareBox(*l, drawList, at)) found(*w, Fault::Empty, "", nullptr);
        continue;
      }
      const std::string shown = l->shownText();
      if (LooksLikeKey(shown)) found(*w, Fault::Key, shown, nullptr);
      if (ShowsMarkup(shown)) found(*w, Fault::Markup, shown, nullptr);
      render::Rect text = l->TextRect();
      render::Rect clip;
      if (l->ClipRect(clip)) text = text.Intersect(clip);
      if (text.w > 0.5f && text.h > 0.5f && Cut(text, screen)) found(*w, Fault::OffScreen, shown, nullptr);
      if (covers && text.w > 0.5f && text.h > 0.5f)
        if (const Widget* cover = CoverOf(*l, text, drawList, at, screen)) found(*w, Fault::Covered, shown, cover);
      continue;
    }
    if (w->touchable()) {
      render::Rect r;
      const render::Rect whole = w->WorldRect();
      // A blocker as large as the screen takes touches everywhere; it is no button.
      if (Shown(*w, &r) && whole.w < screen.width && whole.h < screen.height && Cut(r, screen))
        found(*w, Fault::OffScreen, "", nullptr);
    }
    if (!art) continue;
    if (auto* s = ClassCast<Sprite>(w)) {
      if (s->spriteName().empty() || !Shown(*s)) continue;
      // A radial fill (a cool-down sweep) is drawn as its plain shape by design.
      if (s->type() == SpriteType::Filled && s->fillDirection() == FillDirection::Radial360 && s->fillAmount() < 1.0f)
        continue;
      if (!render::Art::Has(s->spriteName())) found(*w, Fault::Placeholder, s->spriteName(), nullptr);
    } else if (auto* t = ClassCast<Texture>(w)) {
      if (t->picture() || t->textureName().empty() || !Shown(*t)) continue;
      if (!render::Art::Has(t->textureName())) found(*w, Fault::Placeholder, t->textureName(), nullptr);
    }
  }
}

void Report(Fault fault, const std::string& path, const std::string& text, const std::string& under = {}) {
  std::string line = std::string(Name(fault)) + ": " + path;
  if (!text.empty() || fault == Fault::Key || fault == Fault::Markup) {
    std::string flat = text;
    for (char& c : flat)
      if (c == '\n') c = ' ';
    line += " \"" + flat + "\"";
  }
  if (!under.empty()) line += " under " + under;
  if (!g_reported.insert(line).second) return;
  log::Warning("ui", "screen check: " + line);
}

bool Lasting(Fault f) { return f == Fault::Empty || f == Fault::OffScreen || f == Fault::Covered; }
}  // namespace

std::string_view Name(Fault f) {
  switch (f) {
    case Fault::Key: return "key";
    case Fault::Markup: return "markup";
    case Fault::Empty: return "empty";
    case Fault::OffScreen: return "off screen";
    case Fault::Placeholder: return "placeholder";
    case Fault::Covered: return "covered";
  }
  return "?";
}

std::string ToString(const Finding& f) {
  return std::string(Name(f.fault)) + ": " + f.path + " \"" + f.text + "\"" +
         (f.under.empty() ? "" : " under " + f.under);
}

bool LooksLikeKey(std::string_view shown) {
  // "{0}", "{1:N0}", "{name}": a placeholder left unfilled.
  for (std::size_t open = shown.find('{'); open != std::string_view::npos; open = shown.find('{', open + 1)) {
    std::size_t end = open + 1;
    while (end < shown.size() && (std::isalnum(static_cast<unsigned char>(shown[end])) || shown[end] == '_' ||
                                  shown[end] == ':' || shown[end] == '.'))
      ++end;
    if (end > open + 1 && end < shown.size() && shown[end] == '}') return true;
  }
  std::size_t i = 0;
  while (i < shown.size()) {
    while (i < shown.size() && !(std::isalnum(static_cast<unsigned char>(shown[i])) || shown[i] == '_')) ++i;
    std::size_t end = i;
    bool underscore = false, lower = false;
    int letters = 0;
    while (end < shown.size() && (std::isalnum(static_cast<unsigned char>(shown[end])) || shown[end] == '_')) {
      const char c = shown[end];
      underscore = underscore || c == '_';
      lower = lower || std::islower(static_cast<unsigned char>(c));
      letters += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
      ++end;
    }
    if (underscore && !lower && letters >= 2) return true;
    i = end;
  }
  return false;
}

bool ShowsMarkup(std::string_view shown) {
  std::string s(shown);
  for (std::size_t z = s.find(kZeroWidthSpace); z != std::string::npos; z = s.find(kZeroWidthSpace, z))
    s.erase(z, kZeroWidthSpace.size());
  for (std::size_t open = s.find('['); open != std::string::npos; open = s.find('[', open + 1)) {
    if (s.compare(open, 3, "[-]") == 0) return true;
    if (open + 7 < s.size() + 0 && s[open + 7] == ']') {
      bool hex = true;
      for (std::size_t k = open + 1; k < open + 7; ++k) hex = hex && IsHex(s[k]);
      if (hex) return true;
    }
  }
  return false;
}

std::vector<Finding> Inspect(const std::vector<Widget*>& drawList, const render::VirtualScreen& screen) {
  std::vector<Finding> out;
  Scan(drawList, screen, true, [&out](Widget& w, Fault f, const std::string& text, const Widget* by) {
    out.push_back({f, LabelFit::PathOf(w.gameObject()), text, by ? LabelFit::PathOf(by->gameObject()) : std::string()});
  });
  return out;
}

std::vector<Finding> InspectFigures(const std::vector<figure::Figure*>& figures) {
  std::vector<Finding> out;
  if (!render::Art::Loaded()) return out;
  for (figure::Figure* f : figures) {
    if (!f->enabled() || !f->gameObject().activeInHierarchy() || f->alpha <= 0.01f || f->radius <= 0.0f) continue;
    if (render::Art::HasToken(f->shortName)) continue;
    out.push_back({Fault::Placeholder, LabelFit::PathOf(f->gameObject()), "token_" + f->shortName});
  }
  return out;
}

void SetEnabled(bool on) { g_enabled = on; }
bool Enabled() { return g_enabled; }
void NextFrame() {
  ++g_frame;
  // Streaks of widgets no longer seen are let go now and then.
  if (g_frame % 600 == 0)
    for (auto it = g_streaks.begin(); it != g_streaks.end();)
      it = !it->second.reported && it->second.last + kCoverFrames < g_frame ? g_streaks.erase(it) : std::next(it);
}

void Check(const std::vector<Widget*>& drawList) {
  if (!g_enabled) return;
  // Covers are looked for every few frames: each text is compared with what is drawn after it.
  Scan(drawList, render::CurrentScreen(), g_frame % kCoverFrames == 0,
       [](Widget& w, Fault f, const std::string& text, const Widget* by) {
         const auto under = [by] { return by ? LabelFit::PathOf(by->gameObject()) : std::string(); };
         if (!Lasting(f)) {
           Report(f, LabelFit::PathOf(w.gameObject()), text, under());
           return;
         }
         Streak& s = g_streaks[w.creationOrder() * 8 + static_cast<std::uint64_t>(f)];
         if (s.reported) return;
         if (s.last + kCoverFrames < g_frame) s.first = g_frame;  // not seen in the last looks: starts again
         s.last = g_frame;
         if (g_frame - s.first < kSettleFrames) return;
         s.reported = true;
         Report(f, LabelFit::PathOf(w.gameObject()), text, under());
       });
}

void CheckFigures() {
  if (!g_enabled || g_frame % kFigureFrames != 0) return;
  for (const Finding& f : InspectFigures(GameObject::FindObjectsOfType<figure::Figure>(false)))
    Report(f.fault, f.path, f.text);
}

void Reset() {
  g_streaks.clear();
  g_reported.clear();
}

}  // namespace engine::ui::ScreenCheck
