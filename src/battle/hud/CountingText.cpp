#include "battle/hud/CountingText.h"

#include <algorithm>
#include <charconv>

#include "engine/objects/FrameCaches.h"
#include "engine/ui/Label.h"

bool CountingText::WriteOver(int number, engine::ui::Label& label) {
  // A number inside the kept range has as many characters as the last: its digits are written
  // from the last one's end backwards (a sign stays where it stood).
  if (!kept_ || number < low_ || number > high_ || !engine::FrameCachesOn()) return false;
  char* at = text_ + digitsAt_ + digits_;
  auto n = static_cast<std::uint32_t>(number);
  if (number < 0) n = 0u - n;
  do {
    *--at = static_cast<char>('0' + n % 10u);
    n /= 10u;
  } while (n != 0);
  label.AssignDigits(text(), digitsAt_, digits_);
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
  // The numbers written with as many characters: of one sign, as many digits.
  std::int64_t low = 1;
  for (std::uint32_t i = number < 0 ? 2 : 1; i < digits_; ++i) low *= 10;
  const std::int64_t high = low == 1 ? 9 : low * 10 - 1;
  if (low == 1) low = 0;
  low_ = number < 0 ? -high : low;
  high_ = number < 0 ? (low == 0 ? -1 : -low) : high;
}

void CountingText::AppendNumber(int number) {
  size_ = static_cast<std::uint32_t>(std::to_chars(text_ + size_, text_ + kRoom, number).ptr - text_);
}

void CountingText::Finish(engine::ui::Label& label) {
  label.AssignText(text());
  kept_ = true;
}
