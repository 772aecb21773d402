// What the single-card and multi-card decks share: "get" on the chosen card, and the back key.
#pragma once

#include <optional>
#include <string>

namespace inventory::deck {

// Getting a card from a deck has no command of its own: with no card chosen it toasts, else the
// price check is all it does (its verdict is logged).
void GetChosenCard(const std::optional<std::string>& key);

// Each frame: counts a pressed back key down 0.1 s (while the hero card takes input and no
// tutorial runs) and answers true when the deck is to hide now.
bool BackKeyHides(float& backDelay);

}  // namespace inventory::deck
