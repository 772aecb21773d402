// Zero-padded whole numbers as the formatter's "{0:Dn}" writes them, appended in place: for sort
// texts and other loops that build many numbers (Format.cpp's "D" uses it too).
#pragma once

#include <cstdint>
#include <string>

namespace engine::ui {

// At least `width` digits, zero-padded, the minus sign before the padding.
void AppendPaddedInt(std::string& out, std::int64_t v, int width);

}  // namespace engine::ui
