// The reward-token steps that the floor-mode results and the quick-pass popups share: laying
// the closed cells for a list of reward codes (optionally leaving cell 3 out, so 5 or 6 codes
// lie three in the first row), opening one cell by its code's letter with the screen's counts,
// notice flags and marks, and the event or boost mark over a cell.
#pragma once

#include <string>
#include <vector>

class DropTessarScript;

namespace result_tokens {

struct RevealRules {
  float fItem = 1.0f;     // count multiplier of items ("P")
  float fPiece = 1.0f;    // of hero pieces ("J")
  float fWeapon = 1.0f;   // of weapons ("W")
  int nItemMarkKind = 0;  // the mark an item cell gets (0 none, 1 event, 2 boost) ...
  int nItemMark = 0;      // ... with this number
  int nBoostMark = 0;     // pieces and weapons get the boost mark with this number when above 1
  bool bWeaponNotice = false;
  bool bOptionNotice = false;
  std::string strOptionSource;  // the option-card event's source ("INFINITY_MODE", "DUNGEON")
};

// The cell kinds of the event and boost marks.
constexpr int kEventMark = 1;
constexpr int kBoostMark = 2;

// Shows and closes a cell per code (a hero code as its closed hero token) and hides the rest;
// with leaveOutCell3 and 5 or 6 codes cell 3 is hidden and skipped. Returns the cell of each
// code that has one, in code order.
std::vector<int> LayCells(const std::vector<DropTessarScript*>& cells, const std::vector<std::string>& codes,
                          bool leaveOutCell3);
// The stage victory's and the memory result's row: as many cells as codes (at most the cells),
// closed, centred on their parent at the given width apart, a hero code as its closed hero
// token; the other cells hidden. Returns the number shown.
int LayCentred(const std::vector<DropTessarScript*>& cells, const std::vector<std::string>& codes, float width);
// Opens the cell by the code's first letter; an unknown letter, or an item, piece or weapon
// code whose rest has no "_" count, leaves it closed. Returns whether it opened.
bool Reveal(DropTessarScript& cell, const std::string& code, const RevealRules& rules);
// Shows the mark ("x{count}") of that kind over the cell; kind 0 hides it.
void SetEventMark(DropTessarScript& cell, int kind, int count);
// The mark text shown over the cell ("" when none).
std::string EventMarkText(DropTessarScript& cell);

}  // namespace result_tokens
