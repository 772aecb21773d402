// The account's tutorial progress as the backup text the server stores: "{0}_{1}_{2}", the
// first mark text read as a base-2 number, the story counter, the second mark text likewise.
// One codec for both directions: the lobby and the battle write it, the player data reader
// reads "backupData" back with it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The marks and story counter a backup text holds.
struct TutorialProgress {
  std::string strTutorialDone;  // marks 1 to 50, 50 characters '0' or '1'
  int nStoryDone = 0;
  std::string strTutorialDone2;  // marks 51 to 100
};

// A text of 1 to 64 binary digits as a number; nothing for any other text.
std::optional<std::uint64_t> TutorialMarksNumber(const std::string& text);

// The text of two mark texts and the story counter; empty (with a warning logged) when either
// mark text is not 1 to 64 binary digits, so a damaged record is never sent over the stored one.
std::string EncodeTutorialBackup(const std::string& done, int story, const std::string& done2);
// The text of the player model's marks at this moment.
std::string TutorialBackupText();

// A decimal mark number as its 50 binary digits, the most significant first; only the low 50
// digits of a larger number are kept, so the texts always stay 50 characters long.
std::string TutorialMarksText(const std::string& decimal);
// Reads a backup text: empty gives no marks and story 0; a text without "_" gives nothing.
// Without a third part the second mark text is all '0'.
std::optional<TutorialProgress> DecodeTutorialBackup(const std::string& text);
