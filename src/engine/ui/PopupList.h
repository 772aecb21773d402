// A drop-down list next to a touchable widget: a tap opens its items as rows under the widget
// (each a sprite with its text, drawn and touched like any other widget), a tap on a row
// chooses that item, closes the rows and calls the change callbacks; a second tap on the
// widget closes the rows unchanged. An item is a text with an optional integer. The label set
// with SetLabel shows the chosen text, or the default text while nothing is chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"

namespace engine::ui {

class PopupList : public Component, public TouchReceiver {
  ENGINE_COMPONENT(PopupList, Component)
 public:
  struct Item {
    std::string text;
    std::optional<int> data;  // the integer the item carries, if any
  };

  std::vector<Callback> onChange;
  std::string defaultText;
  int rowHeight = 44;
  int fontSize = 20;
  // The list whose change callbacks are running, or null.
  static PopupList* current();

  // Removes every item and the choice (no change callback); open rows close.
  void Clear();
  void AddItem(std::string text);
  void AddItem(std::string text, int data);
  const std::vector<Item>& items() const { return items_; }

  // The chosen item's text ("" when none), the chosen item, its index (-1 when none).
  const std::string& value() const;
  const Item* selection() const;
  int selectedIndex() const { return selected_; }
  // Chooses item `index` as a tap on its row does: the rows close and, when the choice
  // changed, the change callbacks run. An index outside the items does nothing.
  void Select(int index);

  bool isOpen() const { return rows_.Get() != nullptr; }
  void Open();
  void Close();
  // The row object of item i while open, else null (for drawing checks and taps).
  GameObject* row(int i) const;

  void SetLabel(Label* l) {
    label_ = l;
    Refresh();
  }

  void OnTouchClick() override;

 protected:
  void Awake() override;
  void OnDisable() override { Close(); }

 private:
  void Refresh();
  std::vector<Item> items_;
  int selected_ = -1;
  Ref<Label> label_;
  Ref<GameObject> rows_;
};

}  // namespace engine::ui
