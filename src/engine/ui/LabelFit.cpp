#include "engine/ui/LabelFit.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>

#include "engine/application/Log.h"
#include "engine/messages/ClassCast.h"
#include "engine/objects/FrameCaches.h"
#include "engine/ui/ColorMarks.h"
#include "engine/ui/Sprite.h"

namespace engine::ui::LabelFit {
namespace {
unsigned g_pass = 1;
bool g_enabled = true;

const GameObject* ParentOf(const GameObject* o) {
  const Transform* p = o ? o->transform().parent() : nullptr;
  return p ? &p->gameObject() : nullptr;
}

std::string Quoted(const Label& l) {
  std::string s = l.supportEncoding() ? ColorMarks::Strip(l.text()) : l.text();
  std::replace(s.begin(), s.end(), '\n', ' ');
  return "\"" + s + "\"";
}

bool Shown(Label& l) {
  if (l.text().empty() || l.FinalAlpha() <= 0.01f) return false;
  render::Rect clip;
  if (l.ClipRect(clip)) {
    const render::Rect t = l.TextRect().Intersect(clip);
    if (t.w <= 0.0f || t.h <= 0.0f) return false;
  }
  return true;
}

render::Rect VisibleText(Label& l) {
  render::Rect t = l.TextRect();
  render::Rect clip;
  if (l.ClipRect(clip)) t = t.Intersect(clip);
  return t;
}
bool Inside(const render::Rect& outer, const render::Rect& inner) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.right() <= outer.right() + 0.5f &&
         inner.top() <= outer.top() + 0.5f;
}

// Whether the label drawn first is hidden behind a backdrop of the one drawn later: a nearly
// opaque sprite of the later label's parent, drawn between the two, under the whole first text
// (a tooltip over the HUD's names).
bool Covered(const std::vector<Widget*>& drawList, std::size_t first, std::size_t later, Label& under,
             const Label& over) {
  const GameObject* parent = ParentOf(&over.gameObject());
  const render::Rect text = VisibleText(under);
  for (std::size_t k = first + 1; k < later; ++k) {
    auto* s = ClassCast<Sprite>(drawList[k]);
    if (!s || ParentOf(&s->gameObject()) != parent) continue;
    if (s->FinalAlpha() >= 0.8f && Inside(s->WorldRect(), text)) return true;
  }
  return false;
}
}  // namespace

void SetEnabled(bool on) { g_enabled = on; }
bool Enabled() { return g_enabled; }

void NextFrame() { ++g_pass; }

std::string PathOf(const GameObject& o) {
  std::vector<const GameObject*> chain;
  for (const GameObject* p = &o; p; p = ParentOf(p)) chain.push_back(p);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name();
  }
  return path;
}

bool AreSiblings(const Label& a, const Label& b) {
  const GameObject* pa = ParentOf(&a.gameObject());
  const GameObject* pb = ParentOf(&b.gameObject());
  if (!pa || !pb) return false;
  const GameObject* ga = ParentOf(pa);
  const GameObject* gb = ParentOf(pb);
  return pa == pb || (ga && (ga == pb || ga == gb)) || (gb && gb == pa);
}

bool Overlap(Label& a, Label& b) {
  const render::Rect i = VisibleText(a).Intersect(VisibleText(b));
  return i.w > 1.0f && i.h > 1.0f;
}

namespace {
void CheckLabels(const std::vector<Widget*>& drawList, const std::vector<std::size_t>* labelsAt);
}  // namespace

void Check(const std::vector<Widget*>& drawList) {
  if (g_enabled) CheckLabels(drawList, nullptr);
}
void Check(const std::vector<Widget*>& drawList, const std::vector<std::size_t>& labelsAt) {
  if (g_enabled) CheckLabels(drawList, &labelsAt);
}

namespace {
// Why a label is looked at again this frame (0: it is not).
constexpr char kChanged = 1, kCameIntoView = 2;
// A text place equal to none (not a number): kept for a label whose place was not asked.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr render::Rect kNotMeasured{kNaN, kNaN, kNaN, kNaN};

void CheckLabels(const std::vector<Widget*>& drawList, const std::vector<std::size_t>* labelsAt) {
  // Kept from call to call (every camera, every frame): most frames stop after the first loop.
  static std::vector<Label*> labels;
  static std::vector<std::size_t> drawn;  // each label's place in the draw list
  static std::vector<char> changed;
  labels.clear();
  drawn.clear();
  changed.clear();
  bool any = false;
  const std::size_t count = labelsAt ? labelsAt->size() : drawList.size();
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t k = labelsAt ? (*labelsAt)[n] : n;
    auto* l = labelsAt ? static_cast<Label*>(drawList[k]) : ClassCast<Label>(drawList[k]);
    if (!l) continue;
    Label::FitState& f = l->fit;
    const Vec3 pos = l->transform().localPosition();
    const GameObject* parent = ParentOf(&l->gameObject());
    const Vec3 parentPos = parent ? parent->transform().localPosition() : Vec3{};
    const bool seen = f.pass + 1 >= g_pass;
    const bool placed = pos == f.position && parentPos == f.parentPosition;
    const bool relaid = f.layouts != l->layoutCount();
    bool again = !seen || !placed || relaid;
    char why = again ? kChanged : 0;
    if (again) {
      if (!FrameCachesOn()) {
        f.textRect = l->TextRect();
      } else if (seen && placed && relaid) {
        const render::Rect text = l->TextRect();
        // A label in view and in place whose new text is drawn where the last one was (a
        // counting number) overlaps what it overlapped; only an overflow not yet reported is news.
        if (text == f.textRect && ((f.reported & kOverflow) || !l->overflowsBox())) {
          again = false;
          why = 0;
        }
        f.textRect = text;
      } else {
        // Where a label that moved (or is new) draws its text is not asked here: the next
        // compare fails, and the label is looked at again.
        f.textRect = kNotMeasured;
      }
    }
    // A label that had text but did not show is looked at alone until it does (it may fade or
    // scroll in); the rest of the check runs only when it comes into view.
    if (!again && f.pending && Shown(*l)) {
      again = true;
      why = kCameIntoView;
    }
    f.pass = g_pass;
    f.layouts = l->layoutCount();
    f.position = pos;
    f.parentPosition = parentPos;
    labels.push_back(l);
    drawn.push_back(k);
    changed.push_back(why);
    any = any || again;
  }
  if (!any) return;
  // A changed label with no sibling among this list's labels has no pair to be looked at:
  // only its own overflow can be news (the notice bar's message slides under its clip every
  // frame, alone in its group). It is settled here, without the groups below.
  if (FrameCachesOn()) {
    static std::vector<const GameObject*> parents, grands;
    parents.clear();
    grands.clear();
    for (Label* l : labels) {
      const GameObject* p = ParentOf(&l->gameObject());
      parents.push_back(p);
      grands.push_back(p ? ParentOf(p) : nullptr);
    }
    any = false;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (!changed[i]) continue;
      bool lone = true;
      if (const GameObject* p = parents[i]) {
        const GameObject* g = grands[i];
        for (std::size_t j = 0; j < labels.size() && lone; ++j) {
          if (j == i || !parents[j]) continue;
          const GameObject* pj = parents[j];
          const GameObject* gj = grands[j];
          lone = p != pj && (!g || (g != pj && g != gj)) && (!gj || gj != p);
        }
      }
      if (!lone) {
        any = true;
        continue;
      }
      const bool cameIntoView = changed[i] == kCameIntoView;
      changed[i] = 0;
      Label& l = *labels[i];
      // With its overflow reported (or none), a lone label has nothing to report: whether it
      // shows is asked when it rests (it stays pending until then), not while it slides.
      if (!cameIntoView && ((l.fit.reported & kOverflow) || !l.overflowsBox())) {
        l.fit.pending = !l.text().empty();
        continue;
      }
      // Whether it shows is kept as the groups below keep it: a label that joins it later
      // is compared with it once it comes into view.
      const bool show = cameIntoView || Shown(l);
      l.fit.pending = !show && !l.text().empty();
      if (show && !(l.fit.reported & kOverflow) && l.overflowsBox()) {
        l.fit.reported |= kOverflow;
        log::Warning("ui", "label overflows its box: " + PathOf(l.gameObject()) + " " + Quoted(l));
      }
    }
    if (!any) return;
  }
  // Only frames where something changed get this far. Only pairs with a changed label are
  // looked at, so only the groups (parent and grandparent) of changed labels matter: the
  // labels outside them are not asked whether they show.
  std::vector<const GameObject*> wanted;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    if (!changed[i]) continue;
    if (const GameObject* p = ParentOf(&labels[i]->gameObject())) {
      wanted.push_back(p);
      if (const GameObject* g = ParentOf(p)) wanted.push_back(g);
    }
  }
  std::sort(wanted.begin(), wanted.end());
  auto isWanted = [&wanted](const GameObject* o) { return o && std::binary_search(wanted.begin(), wanted.end(), o); };
  std::vector<char> shown(labels.size(), 0);
  std::unordered_map<const GameObject*, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    Label& l = *labels[i];
    if (!changed[i]) {
      const GameObject* p = ParentOf(&l.gameObject());
      if (!isWanted(p) && !isWanted(ParentOf(p))) continue;
    }
    const bool show = Shown(l);
    shown[i] = show ? 1 : 0;
    if (changed[i]) l.fit.pending = !show && !l.text().empty();
    if (!show) continue;
    const GameObject* p = ParentOf(&l.gameObject());
    if (!p) continue;
    if (isWanted(p)) groups[p].push_back(i);
    if (const GameObject* g = ParentOf(p); isWanted(g)) groups[g].push_back(i);
    if (changed[i] && !(l.fit.reported & kOverflow) && l.overflowsBox()) {
      l.fit.reported |= kOverflow;
      log::Warning("ui", "label overflows its box: " + PathOf(l.gameObject()) + " " + Quoted(l));
    }
  }
  std::set<std::pair<std::size_t, std::size_t>> done;
  for (auto& [group, members] : groups) {
    for (std::size_t x = 0; x < members.size(); ++x)
      for (std::size_t y = x + 1; y < members.size(); ++y) {
        const std::size_t i = std::min(members[x], members[y]), j = std::max(members[x], members[y]);
        if (i == j || (!changed[i] && !changed[j]) || !done.insert({i, j}).second) continue;
        Label& a = *labels[i];
        Label& b = *labels[j];
        if ((a.fit.reported & kOverlap) && (b.fit.reported & kOverlap)) continue;
        if (!AreSiblings(a, b) || !Overlap(a, b) || Covered(drawList, drawn[i], drawn[j], a, b)) continue;
        a.fit.reported |= kOverlap;
        b.fit.reported |= kOverlap;
        log::Warning("ui", "labels overlap: " + PathOf(a.gameObject()) + " " + Quoted(a) + " and " +
                               PathOf(b.gameObject()) + " " + Quoted(b));
      }
  }
}
}  // namespace

}  // namespace engine::ui::LabelFit
