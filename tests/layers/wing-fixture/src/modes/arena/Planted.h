// A modes screen that borrows a guild screen.
#pragma once

#include "guild/raid/RaidInfoPanel.h"
