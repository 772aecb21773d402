#include "battle/hud/CountingText.h"

#include <algorithm>
#include <charconv>

#include "engine/objects/FrameCaches.h"
#include "engine/ui/Label.h"

bool CountingText::WriteOver(int number, engine::ui::Label& label) {
  if (!kept_ || !engine::FrameCachesOn()) return false;
  char digits[12];
  const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
  const auto count = static_cast<std::uint32_t>(end - digits);
  if (count != digits_) return false;
  std::copy(static_cast<const char*>(digits), end, text_ + digitsAt_);
  label.AssignDigits(text(), digitsAt_, count);
  return true;
}

void CountingText::Append(std::string_view part) {
  std::copy(part.begin(), part.end(), text_ + size_);
  size_ += static_cast<std::uint32_t>(part.size());
}

void CountingText::AppendCounted(int number) {
  digitsAt_ = size_;
  AppendNumber(number);
  digits_ = size_ - digitsAt_;
}

void CountingText::AppendNumber(int number) {
  size_ = static_cast<std::uint32_t>(std::to_chars(text_ + size_, text_ + kRoom, number).ptr - text_);
}

void CountingText::Finish(engine::ui::Label& label) {
  label.AssignText(text());
  kept_ = true;
}
