// A text field: a tap selects it, typed text (the window's keyboard, or the test driver) is
// added up to a character limit (in characters, not bytes; 0 = no limit), backspace removes
// the last character and Enter submits. Its label shows the value as the player typed it
// (colour marks not read), or the default text while empty. A validator, when set, sees each
// typed character first (the text so far, the place it goes, the character) and returns the
// character to take or 0 to refuse it; it may change the character limit, which then holds
// for that character already.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

class TextInput : public Component, public TouchReceiver {
  ENGINE_COMPONENT(TextInput, Component)
 public:
  int characterLimit = 0;
  std::string defaultText;
  std::vector<Callback> onChange, onSubmit;
  // (text, character position, typed code point) -> the code point taken, 0 to refuse it.
  std::function<char32_t(const std::string& text, int position, char32_t typed)> onValidate;

  const std::string& value() const { return value_; }
  void SetValue(std::string v);
  void SetLabel(Label* l) {
    label_ = l;
    Refresh();
  }
  bool isSelected() const { return selected_; }
  void SetSelected(bool on);
  static TextInput* selection();

  void OnTouchClick() override { SetSelected(true); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Refresh();
  void Commit(std::string v);  // the value as it stands, not cut at the limit
  std::string value_;
  Ref<Label> label_;
  bool selected_ = false;
};

// Number of UTF-8 characters.
std::size_t Utf8Length(std::string_view s);

}  // namespace engine::ui
