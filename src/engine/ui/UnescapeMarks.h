// Undoes ColorMarks::Escape: the colour marks it made inert read as marks again, for a name
// drawn in its colours whose reader showed its marks as typed.
#pragma once

#include <string>
#include <string_view>

namespace engine::ui {

std::string UnescapeMarks(std::string_view text);

}  // namespace engine::ui
