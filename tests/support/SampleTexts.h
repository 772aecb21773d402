// Loads the sandbox's sample English table into the localisation as the current locale, so a
// screen test lays out the texts a player reads (the source folder comes from TESSAR_SOURCE_DIR,
// which ctest sets).
#pragma once

#include <string>

namespace testsupport {

// False when the table cannot be read.
bool LoadSampleTexts();
// The English table and the locale's sample table, the locale current and English standing in
// for the rows it lacks, as the client loads a chosen language. False when a table cannot be
// read.
bool LoadSampleTexts(const std::string& locale);

}  // namespace testsupport
