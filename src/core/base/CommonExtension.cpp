/*
 * Shared helpers for coroutines, JSON arrays, text, number parsing, scene objects and layouts.
 * Text functions that count or reorder characters convert UTF-8 to UTF-16, work on the code units
 * and convert back. The number parsers share one trimming and sign step and answer 0 for input
 * they reject. Layout builders live in one process-wide table, which must hold a path before
 * LoadNewGameObject can build it.
 */
#include "core/base/CommonExtension.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "core/assets/CThumbnailManager.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "engine/ui/Utf8.h"

namespace tavrik {

// The handle is cleared even when the host is null, so the caller never keeps a handle to a
// routine it has given up.
void CommonExtension::SafeStopCoroutine(engine::Component* host, engine::RoutineHandle& handle) {
  if (!handle) return;
  if (host) host->StopRoutine(handle);
  handle = {};
}

// At most one routine runs per handle: the previous one is stopped before the new one starts. With
// a null host nothing starts and the handle ends up empty.
void CommonExtension::SafeStartCoroutine(engine::Routine routine, engine::Component* host,
                                         engine::RoutineHandle& handle) {
  SafeStopCoroutine(host, handle);
  if (host) handle = host->StartRoutine(std::move(routine));
}

engine::RoutineHandle CommonExtension::NextFrame(engine::Component* host, Action action) {
  engine::RoutineHandle handle;
  SafeStartCoroutine(CO_NextFrame(std::move(action)), host, handle);
  return handle;
}

// The action is taken by value so that it lives in the coroutine's own frame; a reference could
// dangle by the time the next frame comes.
engine::Routine CommonExtension::CO_NextFrame(Action action) {
  co_await engine::NextFrame();
  if (action) action();
}

// The other names of the two above: one body each.
engine::RoutineHandle CommonExtension::RunNextFrame(engine::Component* host, Action action) {
  return NextFrame(host, std::move(action));
}

engine::Routine CommonExtension::YieldOneFrame(Action action) { return CO_NextFrame(std::move(action)); }

engine::Routine CommonExtension::WaitScaledSec(float seconds) { co_await engine::WaitSeconds(seconds); }

engine::Routine CommonExtension::WaitUnscaledSec(float seconds) { co_await engine::WaitRealSeconds(seconds); }

// The first argument is ignored; only the condition decides when the wait ends.
engine::Routine CommonExtension::WaitUntil(const void*, Predicate condition) {
  co_await engine::WaitUntil(std::move(condition));
}

// Empty parts are kept: "a,,b" gives "a", "" and "b", a trailing separator adds an empty last
// part, and an empty text gives one empty part.
std::vector<std::string> CommonExtension::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(separator, start);
    parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace tavrik

// ===== JSON arrays =====

namespace tavrik {

// The result points into the caller's array, so it holds only while that array lives and is not
// changed. Null means no match, a value that is not an array, or an empty predicate.
const nlohmann::json* CommonExtension::FindNode(const nlohmann::json& array,
                                                const std::function<bool(const nlohmann::json&)>& predicate) {
  if (!array.is_array() || !predicate) return nullptr;
  for (const nlohmann::json& node : array)
    if (predicate(node)) return &node;
  return nullptr;
}

void CommonExtension::ForEachNode(const nlohmann::json& array, const std::function<void(const nlohmann::json&)>& fn) {
  if (!array.is_array() || !fn) return;
  for (const nlohmann::json& node : array) fn(node);
}

// ===== Texts =====

std::u16string CommonExtension::ToUtf16(std::string_view text) {
  std::u16string out;
  // Enough for any input: one to three bytes make one unit, and four bytes make two.
  out.reserve(text.size());
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char b = byte(i);
    const auto cont = [&](std::size_t k) { return i + k < text.size() && (byte(i + k) & 0xC0) == 0x80; };
    // The fallback for a malformed sequence: one U+FFFD, moving on by a single byte. A branch
    // below overrides both values only once its whole sequence has proved valid.
    char32_t cp = 0xFFFD;
    std::size_t n = 1;
    if (b < 0x80) {
      cp = b;
    } else if (b >= 0xC2 && b <= 0xDF && cont(1)) {
      // Example: C3 A9 gives (3 << 6) | 0x29 = 0xE9. Lead bytes C0 and C1 are left out above
      // because they could only encode values that fit in one byte.
      cp = (char32_t(b & 0x1F) << 6) | (byte(i + 1) & 0x3F);
      n = 2;
    } else if (b >= 0xE0 && b <= 0xEF && cont(1) && cont(2)) {
      const char32_t v = (char32_t(b & 0x0F) << 12) | (char32_t(byte(i + 1) & 0x3F) << 6) | (byte(i + 2) & 0x3F);
      // Rejects overlong forms and encoded surrogates. ED A0 80 would be 0xD800, so it becomes
      // three U+FFFD, one for each byte.
      if (v >= 0x800 && (v < 0xD800 || v > 0xDFFF)) cp = v, n = 3;
    } else if (b >= 0xF0 && b <= 0xF4 && cont(1) && cont(2) && cont(3)) {
      const char32_t v = (char32_t(b & 0x07) << 18) | (char32_t(byte(i + 1) & 0x3F) << 12) |
                         (char32_t(byte(i + 2) & 0x3F) << 6) | (byte(i + 3) & 0x3F);
      if (v >= 0x10000 && v <= 0x10FFFF) cp = v, n = 4;
    }
    if (cp >= 0x10000) {
      // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose upper ten bits 0x3D
      // give D83D and lower ten bits 0x200 give DE00.
      const char32_t v = cp - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (v >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += n;
  }
  return out;
}

std::string CommonExtension::FromUtf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  const auto put = [&](char32_t cp) { engine::ui::AppendUtf8(out, cp); };
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    // The bounds test comes before the look at the next unit, so a high surrogate at the very end
    // falls through to the U+FFFD branch, as does any other unpaired half.
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      put(0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(units[i + 1]) - 0xDC00));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      put(0xFFFD);
    } else {
      put(u);
    }
  }
  return out;
}

std::string CommonExtension::Localize(std::string_view key) { return engine::ui::Localization::Get(key); }

bool CommonExtension::StartWith(std::string_view text, std::string_view prefix) {
  // A byte prefix of UTF-8 text is exactly a code-unit prefix of its UTF-16 form.
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// The count is in UTF-16 units, not bytes or visible characters: "hello" with 2 gives "lo", and 0
// gives an empty text. A count that cuts through a surrogate pair turns the remaining half into
// U+FFFD.
std::string CommonExtension::LastStr(std::string_view text, int count) {
  const std::u16string units = ToUtf16(text);
  if (count < 0 || static_cast<std::size_t>(count) > units.size())
    throw std::out_of_range("LastStr: count outside the text");
  return FromUtf16(std::u16string_view(units).substr(units.size() - static_cast<std::size_t>(count)));
}

// Overwrites the tail by length and searches for nothing: "abcdef" with "XY" gives "abcdXY". A
// replacement as long as the text or longer is returned whole.
std::string CommonExtension::ReplaceLastSubstring(std::string_view text, std::string_view replacement) {
  const std::u16string units = ToUtf16(text);
  const std::u16string with = ToUtf16(replacement);
  if (with.size() >= units.size()) return std::string(replacement);
  return FromUtf16(units.substr(0, units.size() - with.size()) + with);
}

std::string CommonExtension::Reverse(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  std::u16string out;
  out.reserve(units.size());
  for (std::size_t i = units.size(); i > 0; --i) {
    const char16_t u = units[i - 1];
    // A surrogate pair is one character: keep its two units in order.
    if (u >= 0xDC00 && u <= 0xDFFF && i >= 2 && units[i - 2] >= 0xD800 && units[i - 2] <= 0xDBFF) {
      out.push_back(units[i - 2]);
      out.push_back(u);
      // The pair used up two units, so this extra step keeps the high half from being written
      // again.
      --i;
    } else {
      out.push_back(u);
    }
  }
  return FromUtf16(out);
}

std::vector<std::uint8_t> CommonExtension::UTF8Bytes(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

std::string CommonExtension::MD5(std::string_view text) { return engine::crypto::Md5Hex(text); }

// Joins with single slashes and skips empty parts: "a", "b/", "c" gives "a/b/c". A part that
// starts with a slash discards what came before it, so "a", "/x", "y" gives "/x/y".
std::string CommonExtension::PathCombineList(const std::vector<std::string_view>& parts) {
  std::string out;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (part.front() == '/') {
      out.assign(part);
    } else {
      if (!out.empty() && out.back() != '/') out.push_back('/');
      out.append(part);
    }
  }
  return out;
}

// ===== Numbers =====

namespace {

std::string_view TrimSpace(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

// The sign and digits of a number; a "+" sign is dropped (from_chars reads only "-").
bool NumberBody(std::string_view text, std::string_view& body, bool& negative) {
  // The body is a view into the caller's text. Only one sign is removed, so "--5" leaves "-5",
  // which both parsers then refuse.
  body = TrimSpace(text);
  negative = false;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
    negative = body.front() == '-';
    body.remove_prefix(1);
  }
  return !body.empty();
}

}  // namespace

// The whole trimmed text must be a number: "12x" gives 0, not 12. A caller cannot tell a rejected
// text from a real "0".
std::int64_t CommonExtension::ParseLong(std::string_view text) {
  std::string_view body;
  bool negative = false;
  if (!NumberBody(text, body, negative)) return 0;
  for (char c : body)
    if (c < '0' || c > '9') return 0;
  std::uint64_t magnitude = 0;
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), magnitude);
  if (ec != std::errc() || end != body.data() + body.size()) return 0;
  constexpr std::uint64_t kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  if (!negative) return magnitude <= kMax ? static_cast<std::int64_t>(magnitude) : 0;
  if (magnitude <= kMax) return -static_cast<std::int64_t>(magnitude);
  // The lowest 64-bit value has a magnitude one above the largest positive one, so it cannot be
  // made by negating and is returned directly.
  return magnitude == kMax + 1 ? std::numeric_limits<std::int64_t>::min() : 0;
}

// A value outside 32 bits becomes 0 rather than being clamped or wrapped: "3000000000" gives 0.
std::int32_t CommonExtension::ParseInt(std::string_view text) {
  const std::int64_t v = ParseLong(text);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(v);
}

float CommonExtension::ParseFloat(std::string_view text) {
  std::string_view body;
  bool negative = false;
  if (!NumberBody(text, body, negative)) return 0.0f;
  // Digits and a decimal point first: no "inf", "nan" or hexadecimal forms.
  if (!((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) return 0.0f;
  float v = 0.0f;
  // The general format also takes an exponent, so "1e3" gives 1000. Reading must reach the end of
  // the body, so "1.5x" gives 0, as does a value out of float range.
  const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v, std::chars_format::general);
  if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(v)) return 0.0f;
  return negative ? -v : v;
}

// ===== Vectors =====

void CommonExtension::SetLocalY(engine::Transform& transform, float y) {
  engine::Vec3 p = transform.localPosition();
  p.y = y;
  transform.SetLocalPosition(p);
}

// ===== Scene objects =====

void CommonExtension::SetLayerRecursively(engine::GameObject* object, int layer) {
  // Walks the tree with its own stack instead of recursion, so a deep hierarchy does not use up
  // the call stack. The starting object gets the layer too.
  if (!object) return;
  std::vector<engine::GameObject*> stack;
  stack.reserve(64);
  stack.push_back(object);
  while (!stack.empty()) {
    engine::GameObject* o = stack.back();
    stack.pop_back();
    o->SetLayer(layer);
    for (engine::GameObject* child : o->transform().children()) stack.push_back(child);
  }
}

void CommonExtension::SafeDestroyChildren(engine::Component* component) {
  if (component) SafeDestroyChildren(&component->gameObject());
}

void CommonExtension::SafeDestroyChildren(engine::GameObject* object) {
  if (!object) return;
  // Collected first: destroying while walking the live list would skip children.
  const std::vector<engine::GameObject*> children = object->transform().children();
  for (engine::GameObject* child : children) engine::GameObject::Destroy(child);
}

// Direct children only, without grandchildren. The list is a snapshot and does not follow later
// changes to the hierarchy.
std::vector<engine::Transform*> CommonExtension::GetAllChildren(engine::Component* component) {
  std::vector<engine::Transform*> out;
  if (!component) return out;
  for (engine::GameObject* child : component->gameObject().transform().children()) out.push_back(&child->transform());
  return out;
}

namespace {

// Built on first use, so a layout can be registered during static initialization. The transparent
// comparator lets find take a string_view without making a string.
std::map<std::string, CommonExtension::LayoutBuilder, std::less<>>& Layouts() {
  static std::map<std::string, CommonExtension::LayoutBuilder, std::less<>> layouts;
  return layouts;
}

}  // namespace

// Registering a path again replaces its builder. An empty builder counts for HasLayout, but
// LoadNewGameObject treats it as missing.
void CommonExtension::RegisterLayout(const std::string& path, LayoutBuilder builder) {
  Layouts()[path] = std::move(builder);
}

void CommonExtension::UnregisterLayout(const std::string& path) { Layouts().erase(path); }

bool CommonExtension::HasLayout(std::string_view path) { return Layouts().find(path) != Layouts().end(); }

engine::GameObject* CommonExtension::LoadNewGameObject(std::string_view path, engine::Transform* parent) {
  const auto it = Layouts().find(path);
  if (it == Layouts().end() || !it->second) {
    engine::log::Warning("no layout named " + std::string(path));
    return nullptr;
  }
  engine::GameObject* copy = it->second(parent);
  // Covers a builder that did not attach its object to the given parent. With a null parent the
  // object stays where the builder put it.
  if (copy && parent && copy->transform().parent() != parent) copy->transform().SetParent(parent, false);
  return copy;
}

// Jumps to the end state: the tween is disabled first, then sampled once at factor 1.
void CommonExtension::Finish(engine::ui::UITweener* tween) {
  if (!tween) return;
  tween->SetEnabled(false);
  tween->Sample(1.0f, true);
}

void CommonExtension::SetAllChildrenSpriteColor(engine::GameObject* object, engine::Color color) {
  if (!object) return;
  for (engine::ui::Sprite* s : object->GetComponentsInChildren<engine::ui::Sprite>(true)) s->SetColor(color);
}

// Passes false to the component search where SetAllChildrenSpriteColor passes true, so do not
// assume that both reach the same sprites.
void CommonExtension::SetGrayAllChildren(engine::ui::Sprite* sprite, bool grey) {
  if (!sprite) return;
  for (engine::ui::Sprite* s : sprite->gameObject().GetComponentsInChildren<engine::ui::Sprite>(false))
    s->SetGrey(grey);
}

// Goes through the shared thumbnail manager, which is created here if none exists yet.
void CommonExtension::SetThumbEtc(engine::ui::Sprite* sprite, const std::string& spriteName) {
  CThumbnailManager::Instance().SetEtcThumb(sprite, spriteName);
}

void CommonExtension::SetThumbItem(engine::ui::Sprite* sprite, int itemId) {
  CThumbnailManager::Instance().SetItemThumb(sprite, itemId);
}

}  // namespace tavrik
