// The client's toolbox, used by screens all over the client: safe start and stop of routines
// through stored handles and the waits that routines use as sub-steps; short operations on
// lists, texts, numbers, vectors, colours and scene objects; and the debug log calls, which
// print nothing. Screens keep one handle per routine that must not run twice; an empty handle
// means the routine is not running. The hero look-ups and reward icons read the player model
// and live one layer up, in gameui/CommonExtensionGame.h.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Math.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Format.h"

// Value names of an enumeration, in number order (specialised next to each enumeration that
// the design tables spell out; see data/tables/EnumNames.h).
template <class E>
struct EnumTraits;

namespace engine {
class Transform;
namespace ui {
class Label;
class Sprite;
class UITweener;
}  // namespace ui
}  // namespace engine

namespace tavrik {

// Level of a debug log call.
enum class DEBUG_LOG_TYPE { NORMAL = 0, WARNING = 1, ERROR = 2 };

namespace common_extension_detail {

// The object an element points at (raw pointer, smart pointer or weak reference), or null.
template <class E>
auto Address(const E& e) {
  if constexpr (std::is_pointer_v<E>) return e;
  else if constexpr (requires { e.get(); }) return e.get();
  else if constexpr (requires { e.Get(); }) return e.Get();
  else return std::addressof(e);
}

// An element as "{0}" writes it; an empty element (null pointer, empty optional) gives "".
template <class E>
std::string ToText(const E& e) {
  if constexpr (std::is_same_v<E, bool>) return e ? "True" : "False";
  else if constexpr (std::is_convertible_v<const E&, std::string_view>) return std::string(std::string_view(e));
  else if constexpr (std::is_arithmetic_v<E>) return engine::ui::Format("{0}", e);
  else if constexpr (std::is_enum_v<E>) return engine::ui::Format("{0}", static_cast<std::int64_t>(e));
  else if constexpr (std::is_pointer_v<E>) return e ? ToText(*e) : std::string();
  else if constexpr (requires {
                       e.has_value();
                       *e;
                     })
    return e.has_value() ? ToText(*e) : std::string();
  else if constexpr (requires { e.get(); }) return e ? ToText(*e) : std::string();
  else return engine::ui::Format("{0}", e);
}

}  // namespace common_extension_detail

class CommonExtension {
 public:
  using Predicate = std::function<bool()>;
  using Action = std::function<void()>;

  // ===== Routines =====

  // Stops the routine in the handle (when set) and clears the handle.
  static void SafeStopCoroutine(engine::Component* host, engine::RoutineHandle& handle);
  // Stops the handle's routine as above, then starts the new one on the host and stores its
  // handle. The routine comes first, the host second.
  static void SafeStartCoroutine(engine::Routine routine, engine::Component* host, engine::RoutineHandle& handle);

  // Runs the action once in the next frame (never the current one). RunNextFrame and
  // YieldOneFrame are the same calls as NextFrame and CO_NextFrame under the names other
  // screens use.
  static engine::RoutineHandle NextFrame(engine::Component* host, Action action);
  static engine::Routine CO_NextFrame(Action action);
  static engine::RoutineHandle RunNextFrame(engine::Component* host, Action action);
  static engine::Routine YieldOneFrame(Action action);

  // Waits on game time (slowed or stopped by the time scale); 0 or less ends at once.
  static engine::Routine WaitScaledSec(float seconds);
  // Waits on real time, whatever the time scale.
  static engine::Routine WaitUnscaledSec(float seconds);
  // Waits until the condition holds; a condition already true ends at once. The first
  // argument is ignored (the call reads as a method of any object).
  static engine::Routine WaitUntil(const void* self, Predicate condition);

  // The parts of a text between separators; empty parts count ("a||b" has three).
  static std::vector<std::string> Split(std::string_view text, char separator);

  // ===== Lists and sequences =====
  // Lists are indexable containers (std::vector and the like), sequences anything that can be
  // walked in order. "Empty" results are null pointers into the list.

  // One record per element while StringSort runs.
  template <class T>
  struct StringSortData {
    std::string sortKey;
    T data;
  };
  // A function from one element to another, for AddCast.
  template <class S, class T>
  using Cast = std::function<T(const S&)>;

  // The first element (by index) for which the predicate holds; null when none does.
  template <class List, class Pred>
  static auto FindFirst(List& list, Pred&& pred) -> decltype(std::addressof(*std::begin(list))) {
    for (auto& e : list)
      if (pred(e)) return std::addressof(e);
    return nullptr;
  }
  // Every element for which the predicate holds, in list order.
  template <class List, class Pred>
  static auto Get(const List& list, Pred&& pred) {
    std::vector<std::decay_t<decltype(*std::begin(list))>> out;
    for (const auto& e : list)
      if (pred(e)) out.push_back(e);
    return out;
  }
  // The element at the index; null when the index is negative or not below the count.
  template <class List>
  static auto SafeAt(List& list, std::int64_t index) -> decltype(std::addressof(list[0])) {
    if (index < 0 || static_cast<std::uint64_t>(index) >= static_cast<std::uint64_t>(std::size(list))) return nullptr;
    return std::addressof(list[static_cast<std::size_t>(index)]);
  }
  // Whether some element equals the value by the element's own equality.
  template <class List, class V>
  static bool Contains(const List& list, const V& value) {
    for (const auto& e : list)
      if (e == value) return true;
    return false;
  }
  // Whether some element (a pointer or reference to a polymorphic object) is a U. The out
  // index is 0 when one is found and -1 when none is.
  template <class U, class List>
  static bool Has(const List& list, int& index) {
    for (const auto& e : list) {
      const auto* p = common_extension_detail::Address(e);
      if (p && dynamic_cast<const U*>(p)) {
        index = 0;
        return true;
      }
    }
    index = -1;
    return false;
  }
  // The number of elements (or key-value pairs of a dictionary) for which the predicate holds.
  template <class Seq, class Pred>
  static int CountIf(const Seq& seq, Pred&& pred) {
    int n = 0;
    for (const auto& e : seq)
      if (pred(e)) ++n;
    return n;
  }
  // Calls the action with (element, index) for index 0 up to the count read at the start. An
  // action that shortens the list ends the walk at the new end.
  template <class List, class Fn>
  static List& ForEach(List& list, Fn&& action) {
    const std::size_t count = std::size(list);
    for (std::size_t i = 0; i < count && i < std::size(list); ++i) action(list[i], static_cast<int>(i));
    return list;
  }
  // The converter's result for each element, in order.
  template <class Seq, class Fn>
  static auto ConvertToList(const Seq& seq, Fn&& converter) {
    std::vector<std::decay_t<decltype(converter(*std::begin(seq)))>> out;
    for (const auto& e : seq) out.push_back(converter(e));
    return out;
  }
  // Appends each source element as the target's element type: pointers are cast down (an
  // element of another type gives a null entry), elements of the same type are copied, and
  // anything else gives an empty entry. Works on vectors and linked lists alike.
  template <class Target, class Source>
  static void AddCast(Target& target, const Source& source) {
    using T = typename Target::value_type;
    for (const auto& e : source) {
      using S = std::decay_t<decltype(e)>;
      if constexpr (std::is_same_v<S, T>) {
        target.push_back(e);
      } else if constexpr (std::is_pointer_v<S> && std::is_pointer_v<T> &&
                           std::is_polymorphic_v<std::remove_pointer_t<S>>) {
        target.push_back(dynamic_cast<T>(e));
      } else {
        target.push_back(T{});
      }
    }
  }
  // Appends the function's result for each source element.
  template <class Target, class Source, class Fn>
  static void AddCast(Target& target, const Source& source, Fn&& cast) {
    for (const auto& e : source) target.push_back(cast(e));
  }
  // Clears the target, then appends every source element in order.
  template <class Source, class Target>
  static void CopyTo(const Source& source, Target& target) {
    target.clear();
    for (const auto& e : source) target.push_back(e);
  }
  // Raises the capacity to the given value when it is lower; never lowers it.
  template <class T>
  static void GrowIfNeeded(std::vector<T>& list, std::int64_t capacity) {
    if (capacity > 0 && static_cast<std::uint64_t>(capacity) > list.capacity())
      list.reserve(static_cast<std::size_t>(capacity));
  }
  // Appends empty entries until the list holds at least `count` elements; never removes any.
  template <class T>
  static void SetCount(std::vector<T>& list, std::int64_t count) {
    if (count > 0 && static_cast<std::uint64_t>(count) > list.size()) list.resize(static_cast<std::size_t>(count));
  }
  // Each element as "{0}" writes it (an empty element gives ""), joined with the separator.
  template <class Seq>
  static std::string StringJoin(const Seq& seq, std::string_view separator) {
    std::string out;
    bool first = true;
    for (const auto& e : seq) {
      if (!first) out += separator;
      first = false;
      out += common_extension_detail::ToText(e);
    }
    return out;
  }
  // Sorts the list in place by a text key, compared code unit by code unit (UTF-16 units, no
  // culture rules); the key function is called once per element. Equal keys may end in any
  // order. Returns the list.
  template <class T, class KeyFn>
  static std::vector<T>& StringSort(std::vector<T>& list, KeyFn&& key) {
    struct Keyed {
      std::u16string units;
      StringSortData<T> item;
    };
    std::vector<Keyed> pairs;
    pairs.reserve(list.size());
    for (auto& e : list) {
      std::string k(key(e));
      pairs.push_back({ToUtf16(k), {std::move(k), std::move(e)}});
    }
    std::sort(pairs.begin(), pairs.end(), [](const Keyed& a, const Keyed& b) { return a.units < b.units; });
    list.clear();
    for (auto& p : pairs) list.push_back(std::move(p.item.data));
    return list;
  }

  // ===== JSON arrays =====

  // The function's result for each element of a JSON array, in order (empty for a value that
  // is not an array).
  template <class Fn>
  static auto Map(const nlohmann::json& array, Fn&& fn) {
    std::vector<std::decay_t<std::invoke_result_t<Fn&, const nlohmann::json&>>> out;
    ForEachNode(array, [&](const nlohmann::json& node) { out.push_back(fn(node)); });
    return out;
  }
  // The first element of a JSON array for which the predicate holds; null when none does.
  static const nlohmann::json* FindNode(const nlohmann::json& array,
                                        const std::function<bool(const nlohmann::json&)>& predicate);
  // Calls the function on each element of a JSON array in order; nothing for another value.
  static void ForEachNode(const nlohmann::json& array, const std::function<void(const nlohmann::json&)>& fn);

  // ===== Enumerations (those with value names in EnumTraits) =====

  template <class E>
  static std::vector<E> GetEnumAllToArray() {
    std::vector<E> out;
    const std::size_t n = std::size(EnumTraits<E>::names);
    for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<E>(static_cast<std::underlying_type_t<E>>(i)));
    return out;
  }
  template <class E>
  static std::vector<E> GetEnumExcludeToArray(const std::vector<E>& exclude) {
    std::vector<E> out;
    for (E v : GetEnumAllToArray<E>())
      if (!Contains(exclude, v)) out.push_back(v);
    return out;
  }
  // The value with that number; a number with no named value comes back unchanged.
  template <class E>
  static E ToEnum(std::int32_t value) {
    return static_cast<E>(value);
  }

  // ===== Objects and flags =====

  // The object's copy (its Clone()) as a T; std::bad_cast when the copy is of another type.
  template <class T, class Source>
  static std::unique_ptr<T> Clone(const Source& source) {
    auto copy = source.Clone();
    auto* raw = copy.get();
    T* typed = dynamic_cast<T*>(raw);
    if (!typed) throw std::bad_cast();
    copy.release();
    return std::unique_ptr<T>(typed);
  }
  // Runs the action when the flag is true (True) or false (False); returns the flag.
  template <class Fn>
  static bool True(bool flag, Fn&& action) {
    if (flag) action();
    return flag;
  }
  template <class Fn>
  static bool False(bool flag, Fn&& action) {
    if (!flag) action();
    return flag;
  }

  // ===== Texts and numbers =====
  // Lengths and positions count UTF-16 code units, as the game's texts were measured; the
  // texts themselves are UTF-8.

  template <class... Args>
  static std::string Form(std::string_view format, Args&&... args) {
    return engine::ui::Format(format, std::forward<Args>(args)...);
  }
  template <class... Parts>
  static std::string StrBuild(std::string_view first, const Parts&... rest) {
    std::string out(first);
    (out.append(std::string_view(rest)), ...);
    return out;
  }
  // The localised text of the key (the key itself when the table has none).
  static std::string Localize(std::string_view key);
  static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  // False when the text is shorter than the prefix; true for an empty prefix.
  static bool StartWith(std::string_view text, std::string_view prefix);
  // The last `count` code units; std::out_of_range when count is negative or above the length.
  static std::string LastStr(std::string_view text, int count);
  // The text with its last code units, as many as the replacement has, replaced by it (the
  // replacement alone when it is longer than the text).
  static std::string ReplaceLastSubstring(std::string_view text, std::string_view replacement);
  // The characters in reverse order (a character outside the basic plane stays whole).
  static std::string Reverse(std::string_view text);
  static std::vector<std::uint8_t> UTF8Bytes(std::string_view text);
  // MD5 of the text's UTF-8 bytes as 32 lower-case hexadecimal digits.
  static std::string MD5(std::string_view text);
  // The parts joined as a file-system path join does: "/" between parts unless the one before
  // ends with it, empty parts skipped, and an absolute part restarting the result.
  template <class... Parts>
  static std::string PathCombine(std::string_view first, const Parts&... rest) {
    return PathCombineList({first, std::string_view(rest)...});
  }
  static std::string PathCombineList(const std::vector<std::string_view>& parts);

  // Numbers in texts: optional white space around, an optional sign, decimal digits ("." for
  // a float's decimal point, whatever the locale). Anything else, a null text or a value out
  // of range gives 0.
  static std::int64_t ParseLong(std::string_view text);
  static std::int64_t ParseLong(const char* text) { return text ? ParseLong(std::string_view(text)) : 0; }
  static std::int32_t ParseInt(std::string_view text);
  static std::int32_t ParseInt(const char* text) { return text ? ParseInt(std::string_view(text)) : 0; }
  static std::int32_t ParseInt(const std::string& text) { return ParseInt(std::string_view(text)); }
  // A digit's value; 0 when the character is not a digit.
  static std::int32_t ParseInt(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }
  static float ParseFloat(std::string_view text);
  static float ParseFloat(const char* text) { return text ? ParseFloat(std::string_view(text)) : 0.0f; }

  // UTF-8 to UTF-16 code units and back (a byte that starts no valid sequence reads as U+FFFD;
  // an unpaired surrogate writes as U+FFFD).
  static std::u16string ToUtf16(std::string_view text);
  static std::string FromUtf16(std::u16string_view units);

  // ===== Vectors and colours =====

  static engine::Vec2 ToVector2(float v) { return {v, v}; }
  static engine::Vec3 ToXyz(engine::Vec2 v, float z) { return {v.x, v.y, z}; }
  // Sets the local position's y, keeping x and z.
  static void SetLocalY(engine::Transform& transform, float y);
  static void SetLocalY(engine::Transform* transform, float y) {
    if (transform) SetLocalY(*transform, y);
  }
  static engine::Color SetAlpha(engine::Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }
  // Each channel divided by 255, alpha 1. The first argument is ignored (a method of any object).
  static engine::Color ColorFrom255(const void* self, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    (void)self;
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f};
  }

  // ===== Scene objects =====

  // Sets the layer of the object and of every object beneath it.
  static void SetLayerRecursively(engine::GameObject* object, int layer);
  // Collects the direct children of the object first, then destroys each of them (deferred to
  // the end of the frame).
  static void SafeDestroyChildren(engine::Component* component);
  static void SafeDestroyChildren(engine::GameObject* object);
  // The direct children's transforms, in order.
  static std::vector<engine::Transform*> GetAllChildren(engine::Component* component);
  // Destroys the referenced component's object when the reference is live; clears the
  // reference in every case. The first argument is ignored (a method of any object).
  template <class T>
  static void SafeDestroyGameObject(const void* self, engine::Ref<T>& ref) {
    (void)self;
    if (T* target = ref.Get()) engine::GameObject::Destroy(&target->gameObject());
    ref.Reset();
  }
  // Activates or deactivates each component's object; null entries are skipped.
  template <class List>
  static void SetActiveGameObjects(const List& components, bool active) {
    for (const auto& c : components)
      if (auto* p = common_extension_detail::Address(c)) p->gameObject().SetActive(active);
  }
  template <class List>
  static void SetActiveGameObjects(const List* components, bool active) {
    if (components) SetActiveGameObjects(*components, active);
  }
  // The object's component of type T, added when it has none.
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* object) {
    if (!object) return nullptr;
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
  }

  // Built-in layouts: scene content is built in code, so a layout path ("UI/RewardCell")
  // names a builder that makes a fresh copy under a parent (null for a root object).
  using LayoutBuilder = std::function<engine::GameObject*(engine::Transform* parent)>;
  static void RegisterLayout(const std::string& path, LayoutBuilder builder);
  static void UnregisterLayout(const std::string& path);
  static bool HasLayout(std::string_view path);
  // A new copy of the layout under the parent; null (and one logged line) for a path that
  // names no layout.
  static engine::GameObject* LoadNewGameObject(std::string_view path, engine::Transform* parent);
  // As LoadNewGameObject, returning the copy's T (null when it has none; the copy stays).
  template <class T>
  static T* LoadNewGameObjectComponent(std::string_view path, engine::Transform* parent) {
    engine::GameObject* copy = LoadNewGameObject(path, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // Disables the tween and puts its target at the tween's end state.
  static void Finish(engine::ui::UITweener* tween);
  // Sets the colour of every sprite beneath the object, inactive ones included.
  static void SetAllChildrenSpriteColor(engine::GameObject* object, engine::Color color);
  // Greys (or restores) every active sprite beneath the sprite's object, the sprite included.
  static void SetGrayAllChildren(engine::ui::Sprite* sprite, bool grey);

  // Item and named icons through the thumbnail manager.
  static void SetThumbEtc(engine::ui::Sprite* sprite, const std::string& spriteName);
  static void SetThumbItem(engine::ui::Sprite* sprite, int itemId);

  // ===== Debug log =====
  // Kept for the call sites; nothing reaches any output.
  static void DLog(std::string_view) {}
  static void DWarning(std::string_view) {}
  static void DError(std::string_view) {}
};

}  // namespace tavrik
