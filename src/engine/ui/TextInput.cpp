#include "engine/ui/TextInput.h"

#include "engine/input/Input.h"

namespace engine::ui {
namespace {
Ref<TextInput> g_selected;
}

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
    g_selected.Reset();
  }
  selected_ = on;
}

void TextInput::OnDisable() { SetSelected(false); }

void TextInput::SetValue(std::string v) {
  // Cut at the limit on a character boundary.
  if (characterLimit > 0 && Utf8Length(v) > static_cast<std::size_t>(characterLimit)) {
    std::size_t count = 0, i = 0;
    for (; i < v.size(); ++i)
      if ((static_cast<unsigned char>(v[i]) & 0xC0) != 0x80 && count++ == static_cast<std::size_t>(characterLimit))
        break;
    v.resize(i);
  }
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
      SetValue(v);
      CallAll(onSubmit);
      return;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      if (characterLimit > 0 && (static_cast<unsigned char>(c) & 0xC0) != 0x80 &&
          Utf8Length(v) >= static_cast<std::size_t>(characterLimit)) {
        // Skip this character and its continuation bytes.
        while (i + 1 < typed.size() && (static_cast<unsigned char>(typed[i + 1]) & 0xC0) == 0x80) ++i;
        continue;
      }
      v += c;
    }
  }
  SetValue(v);
}

}  // namespace engine::ui
