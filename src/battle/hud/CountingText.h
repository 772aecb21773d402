// A label's text made of fixed parts around one counting number (a slot's shown HP, the shown
// mana), kept between writes: such a number moves frame by frame while a bar slides, and a
// number of as many digits as the last is written over the last one's digits, the label handed
// those digits alone (Label::AssignDigits); the whole text is written only after another count
// of digits or another fixed part.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine::ui {
class Label;
}  // namespace engine::ui

class CountingText {
 public:
  // The text's room: the fixed parts and up to two numbers (11 bytes each at most).
  static constexpr std::size_t kRoom = 96;

  // Writes `number` over the last one's digits and hands the label those digits: false (nothing
  // written) with no text kept, another count of digits or the frame caches off, when the
  // caller writes the whole text.
  bool WriteOver(int number, engine::ui::Label& label);

  // The whole text anew, its parts in order (the caller keeps them within the room): Start, then
  // Append for each fixed part, AppendCounted for the counting number, AppendNumber for another,
  // and Finish hands it to the label.
  void Start() {
    size_ = 0;
    kept_ = false;
  }
  void Append(std::string_view part);
  void AppendCounted(int number);
  void AppendNumber(int number);
  void Finish(engine::ui::Label& label);

  // The label no longer holds the text (another was put on it): the next is written whole.
  void Forget() { kept_ = false; }
  bool kept() const { return kept_; }
  std::string_view text() const { return {text_, size_}; }

 private:
  char text_[kRoom];
  std::uint32_t size_ = 0, digitsAt_ = 0, digits_ = 0;
  // The numbers written with as many characters as the counted one (its sign and digit count).
  std::int64_t low_ = 0, high_ = -1;
  bool kept_ = false;
};
