/*
 * Opens a drop-down by building one child object per item and closes it by destroying them, so a
 * live reference to the parent of the rows is what counts as open. A tap on a row reaches Select
 * through the row's owner reference; Select stores the index, rewrites the label and runs the
 * callbacks. While they run, a file-wide reference names the list that changed, so a shared
 * callback can ask which one it was.
 */
#include "engine/ui/PopupList.h"

#include <utility>

#include "engine/ui/Sprite.h"

namespace engine::ui {
namespace {

Ref<PopupList> g_current;
// value() returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNone;

// One open row: a tap chooses its item on the list that made it.
class PopupListRow : public Component, public TouchReceiver {
  ENGINE_COMPONENT(PopupListRow, Component)
 public:
  Ref<PopupList> owner;
  int index = 0;
  void OnTouchClick() override {
    if (PopupList* list = owner.Get()) list->Select(index);
  }
};

}  // namespace

PopupList* PopupList::current() { return g_current.Get(); }

void PopupList::Awake() {
  if (Widget* w = GetComponent<Widget>()) w->SetTouchable(true);
  if (!label_) label_ = GetComponent<Label>();
  Refresh();
}

void PopupList::Clear() {
  Close();
  items_.clear();
  selected_ = -1;
  Refresh();
}

void PopupList::AddItem(std::string text) { items_.push_back({std::move(text), std::nullopt}); }

void PopupList::AddItem(std::string text, int data) { items_.push_back({std::move(text), data}); }

// The index needs no check against the size: Select stores only indexes in range, items are only
// appended, and Clear resets the index.
const std::string& PopupList::value() const { return selected_ >= 0 ? items_[selected_].text : kNone; }

const PopupList::Item* PopupList::selection() const { return selected_ >= 0 ? &items_[selected_] : nullptr; }

void PopupList::Select(int index) {
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  // Closing comes before the comparison, so tapping the row already chosen still closes the rows
  // but runs no callbacks.
  Close();
  if (index == selected_) return;
  selected_ = index;
  Refresh();
  // Kept and put back because a callback may call Select on another list, which sets the reference
  // to itself meanwhile.
  Ref<PopupList> before = g_current;
  g_current = this;
  CallAll(onChange);
  g_current = before;
}

void PopupList::OnTouchClick() {
  if (isOpen()) Close();
  else Open();
}

void PopupList::Open() {
  if (isOpen() || items_.empty()) return;
  const Widget* head = GetComponent<Widget>();
  const int width = head ? head->width() : 200;
  const int headHeight = head ? head->height() : rowHeight;
  const int depth = head ? head->depth() : 0;
  GameObject* rows = GameObject::Create("Rows", &gameObject());
  rows_ = rows;
  for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
    GameObject* r = GameObject::Create("Item" + std::to_string(i), rows);
    // Half the head plus half a row, then one row per index: with both heights 44, row 0 is at -44
    // and row 1 at -88.
    const float y = -(static_cast<float>(headHeight) * 0.5f +
                      static_cast<float>(rowHeight) * (static_cast<float>(i) + 0.5f));
    r->transform().SetLocalPosition({0, y, 0});
    auto* back = r->AddComponent<Sprite>();
    back->SetSpriteName("popup_list_row");
    back->SetSize(width, rowHeight);
    back->SetDepth(depth + 20);
    back->SetColor(i == selected_ ? Color::FromBytes(0x46, 0x5a, 0x80) : Color::FromBytes(0x30, 0x36, 0x48));
    back->SetTouchable(true);
    auto* row = r->AddComponent<PopupListRow>();
    row->owner = this;
    row->index = i;
    GameObject* t = GameObject::Create("Text", r);
    auto* label = t->AddComponent<Label>();
    label->SetSize(width - 16, rowHeight - 4);
    label->SetDepth(depth + 21);
    label->SetFontSize(fontSize);
    label->SetOverflow(Overflow::ShrinkContent);
    label->SetPlayerText(items_[i].text);
  }
}

void PopupList::Close() {
  if (GameObject* rows = rows_.Get()) GameObject::Destroy(rows);
  rows_.Reset();
}

GameObject* PopupList::row(int i) const {
  GameObject* rows = rows_.Get();
  if (!rows) return nullptr;
  // The name must match the one Open gives the row.
  Transform* t = rows->transform().Find("Item" + std::to_string(i));
  return t ? &t->gameObject() : nullptr;
}

void PopupList::Refresh() {
  if (Label* l = label_.Get()) l->SetPlayerText(selected_ >= 0 ? items_[selected_].text : defaultText);
}

}  // namespace engine::ui
