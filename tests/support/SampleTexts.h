// Loads the sandbox's sample English table into the localisation as the current locale, so a
// screen test lays out the texts a player reads (the source folder comes from TESSAR_SOURCE_DIR,
// which ctest sets).
#pragma once

namespace testsupport {

// False when the table cannot be read.
bool LoadSampleTexts();

}  // namespace testsupport
