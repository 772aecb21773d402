// The free first bonus ("GEM_999"), as the gem shop's purchase of that key runs it: a player
// above level 39 claims it from the server, a lower one is told the level it needs. The shop
// menu claims it itself when it is in the scene (and refreshes with the answer); elsewhere a
// small claim object sends it and refreshes the lobby header.
#pragma once

namespace shop {
void ClaimFirstBonus();
}
