// A text field: a tap selects it, typed text (the window's keyboard, or the test driver) is
// added up to a character limit (in characters, not bytes; 0 = no limit), backspace removes
// the last character and Enter submits. Its label shows the value as the player typed it
// (colour marks not read), or the default text while empty.
#pragma once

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
  std::string value_;
  Ref<Label> label_;
  bool selected_ = false;
};

// Number of UTF-8 characters.
std::size_t Utf8Length(std::string_view s);

}  // namespace engine::ui
