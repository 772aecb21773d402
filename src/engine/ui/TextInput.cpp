/*
 * Edits text as UTF-8 bytes while counting and deleting whole characters, told apart by the
 * continuation pattern 10xxxxxx. Update applies the frame's typing to a copy, then Commit stores
 * it, refreshes the label and calls onChange once if the value differs. One shared reference,
 * g_selected, names the field that has the selection, and SetSelected keeps it in step with the
 * selected_ flags.
 */
#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/Utf8.h"

namespace engine::ui {
namespace {
Ref<TextInput> g_selected;

// The code point of one UTF-8 sequence (U+FFFD for a malformed one).
char32_t DecodeOne(const std::string& s) {
  const auto b0 = static_cast<unsigned char>(s[0]);
  const int extra = b0 < 0x80 ? 0 : (b0 & 0xE0) == 0xC0 ? 1 : (b0 & 0xF0) == 0xE0 ? 2 : (b0 & 0xF8) == 0xF0 ? 3 : -1;
  if (extra < 0 || s.size() != static_cast<std::size_t>(extra) + 1) return 0xFFFD;
  // The shift trims the length marker off the lead byte: E2 82 AC gives 2, then 0x82, then 0x20AC.
  char32_t c = extra == 0 ? b0 : b0 & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(s[static_cast<std::size_t>(k)]) & 0x3F);
  return c;
}

}  // namespace

std::size_t Utf8Length(std::string_view s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

TextInput* TextInput::selection() { return g_selected.Get(); }

void TextInput::Awake() {
  if (Widget* w = GetComponent<Widget>()) w->SetTouchable(true);
  if (!label_) label_ = GetComponent<Label>();
  Refresh();
}

void TextInput::SetSelected(bool on) {
  if (on) {
    if (TextInput* other = g_selected.Get(); other && other != this) other->selected_ = false;
    g_selected = this;
  } else if (g_selected.Get() == this) {
    // Only the holder clears the shared reference, so disabling another field leaves the selection
    // alone.
    g_selected.Reset();
  }
  selected_ = on;
}

void TextInput::OnDisable() { SetSelected(false); }

void TextInput::SetValue(std::string v) {
  // Cut at the limit on a character boundary.
  if (characterLimit > 0 && Utf8Length(v) > static_cast<std::size_t>(characterLimit)) {
    // With limit 2, "aéb" counts a and é, then stops at b with i at 3, which keeps both bytes of
    // é.
    std::size_t count = 0, i = 0;
    for (; i < v.size(); ++i)
      if ((static_cast<unsigned char>(v[i]) & 0xC0) != 0x80 && count++ == static_cast<std::size_t>(characterLimit))
        break;
    v.resize(i);
  }
  Commit(std::move(v));
}

void TextInput::Commit(std::string v) {
  if (v == value_) return;
  value_ = std::move(v);
  Refresh();
  CallAll(onChange);
}

void TextInput::Refresh() {
  if (Label* l = label_.Get()) l->SetPlayerText(value_.empty() ? defaultText : value_);
}

void TextInput::Update() {
  if (!selected_) return;
  const std::string& typed = input::Input::typedText();
  if (typed.empty()) return;
  std::string v = value_;
  for (std::size_t i = 0; i < typed.size(); ++i) {
    const char c = typed[i];
    if (c == '\b') {
      while (!v.empty() && (static_cast<unsigned char>(v.back()) & 0xC0) == 0x80) v.pop_back();
      if (!v.empty()) v.pop_back();
    } else if (c == '\n' || c == '\r') {
      // The value is stored before onSubmit runs, so its handlers read the final text. Whatever
      // follows Enter in this frame's typing is dropped.
      Commit(v);
      CallAll(onSubmit);
      return;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      // One whole character: its lead byte and continuation bytes.
      std::size_t end = i + 1;
      while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) ++end;
      std::string one = typed.substr(i, end - i);
      // The loop's own ++i then moves on to the next character.
      i = end - 1;
      if (onValidate) {
        const char32_t taken = onValidate(v, static_cast<int>(Utf8Length(v)), DecodeOne(one));
        if (taken == 0) continue;
        one.clear();
        AppendUtf8(one, taken);
      }
      if (characterLimit > 0 && Utf8Length(v) >= static_cast<std::size_t>(characterLimit)) continue;
      v += one;
    }
  }
  // Typed text is checked character by character above: a limit lowered meanwhile keeps what
  // was already typed.
  Commit(v);
}

}  // namespace engine::ui
