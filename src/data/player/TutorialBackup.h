// The account's tutorial progress as the backup text the server stores: "{0}_{1}_{2}", the
// first mark text read as a base-2 number, the story counter, the second mark text likewise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// A text of 1 to 64 binary digits as a number; nothing for any other text.
std::optional<std::uint64_t> TutorialMarksNumber(const std::string& text);

// Empty (with a warning logged) when either mark text is not 1 to 64 binary digits, so a
// damaged record is never sent over the stored one.
std::string TutorialBackupText();
