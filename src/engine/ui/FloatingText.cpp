/*
 * Keeps a list of timed texts against one running clock and draws them from their age. Both Add
 * forms go through Push, which stamps the entry with the clock and keeps nextEnd_ at the earliest
 * end, so Step needs one comparison to know whether RemoveEnded must run. Age and offset are stale
 * until Age() refreshes them, which is why entries, RemoveEnded and Draw call it first; EntryAlpha
 * relies on the stored age.
 */
#include "engine/ui/FloatingText.h"

#include <algorithm>
#include <limits>

#include "engine/time/Time.h"

namespace engine::ui {

void FloatingText::Add(std::string text, Color color, float stayTime, int fontSize) {
  Push(std::move(text), color, color, false, stayTime, fontSize);
}

void FloatingText::Add(std::string text, Color top, Color bottom, float stayTime, int fontSize) {
  Push(std::move(text), top, bottom, true, stayTime, fontSize);
}

void FloatingText::Push(std::string&& text, Color top, Color bottom, bool gradient, float stayTime, int fontSize) {
  // Made in place at the end of the list (its room is kept as texts run out).
  Entry& e = entries_.emplace_back();
  e.text = std::move(text);
  e.top = top;
  e.bottom = bottom;
  e.gradient = gradient;
  e.stay = stayTime;
  e.fontSize = fontSize > 0 ? fontSize : defaultFontSize;
  e.born = clock_;
  const double end = e.born + e.stay + fadeSeconds;
  // nextEnd_ starts at 0, so the first text sets it outright; later ones can only bring it
  // forward.
  if (entries_.size() == 1 || end < nextEnd_) nextEnd_ = end;
}

const std::vector<FloatingText::Entry>& FloatingText::entries() const {
  Age();
  return entries_;
}

void FloatingText::Age() const {
  for (Entry& e : entries_) {
    // Subtracted as doubles and only then narrowed, so ages stay fine-grained after the clock has
    // run for long.
    e.age = static_cast<float>(clock_ - e.born);
    e.offset = riseSpeed * e.age;
  }
}

float FloatingText::EntryAlpha(const Entry& e) const {
  if (e.age <= e.stay) return 1.0f;
  // Avoids a division by zero: with no fade the text vanishes right after its stay. Otherwise,
  // with stay and fade both 0.5, an age of 0.75 gives alpha 0.5.
  if (fadeSeconds <= 0.0f) return 0.0f;
  return Clamp01(1.0f - (e.age - e.stay) / fadeSeconds);
}

void FloatingText::Update() {
  if (Anchored()) UpdateAnchors();
  else if (steppedByOwner_) SetPerFrameCall(ClassInfo::kUpdate, false);
  // Only one side may move the clock; if the owner's Step and this one both ran, texts would age
  // twice per frame.
  if (!steppedByOwner_) Step(Time::deltaTime());
}

void FloatingText::RemoveEnded() {
  Age();
  // May remove nothing, as Step calls a little early; nextEnd_ then comes out the same and the
  // next Step tries again.
  std::erase_if(entries_, [this](const Entry& e) { return e.age > e.stay + fadeSeconds; });
  nextEnd_ = std::numeric_limits<double>::infinity();
  for (const Entry& e : entries_) nextEnd_ = std::min(nextEnd_, e.born + e.stay + fadeSeconds);
}

void FloatingText::Draw(render::Canvas& canvas, float alpha) {
  Age();
  const Vec3 p = transform().position();
  float stack = 0.0f;
  // Newest first: it gets no extra height, and each older text is lifted by 0.3 of the height of
  // every newer one.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    const Entry& e = *it;
    const float a = alpha * EntryAlpha(e);
    const float size = static_cast<float>(e.fontSize);
    const Vec2 m = render::Canvas::MeasureText(e.text, size, canvas.screen());
    const Vec2 lb{p.x - m.x * 0.5f, p.y + e.offset + stack};
    // The same text is drawn twice through two clips that meet at half height, each with a margin
    // of 2 units at the sides. Equal colours need only the single draw below.
    if (e.gradient && !(e.top == e.bottom)) {
      // Top half in one colour, bottom half in the other.
      const float mid = lb.y + m.y * 0.5f;
      canvas.PushClip({lb.x - 2, mid, m.x + 4, m.y});
      canvas.DrawText(e.text, lb, size, {e.top.r, e.top.g, e.top.b, a});
      canvas.PopClip();
      canvas.PushClip({lb.x - 2, lb.y - 2, m.x + 4, mid - lb.y + 2});
      canvas.DrawText(e.text, lb, size, {e.bottom.r, e.bottom.g, e.bottom.b, a});
      canvas.PopClip();
    } else {
      canvas.DrawText(e.text, lb, size, {e.top.r, e.top.g, e.top.b, a});
    }
    stack += m.y * 0.3f;
  }
}

}  // namespace engine::ui
