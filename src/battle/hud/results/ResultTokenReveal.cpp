/*
 * Turns reward codes into cells in two steps: LayCells or LayCentred shows the cells closed, then
 * Reveal opens one by its code. A code is a letter for the kind and a rest, which is a number for
 * heroes, coins and gems and carries a "_" count for items, pieces and weapons. Nothing is kept
 * here between calls, so the caller holds the codes and, after LayCells, the cell index of each.
 */
#include "battle/hud/results/ResultTokenReveal.h"

#include <algorithm>
#include <cstdlib>

#include "battle/hud/results/ResultRowLayout.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "gameui/popups/DropTessarScript.h"
#include "net/services/CSDKManager.h"

using engine::GameObject;

namespace result_tokens {
namespace {

// The count of a code's rest ("C150" -> 150); 0 when it is not a number.
int Count(const std::string& code) { return code.size() > 1 ? std::atoi(code.c_str() + 1) : 0; }

}  // namespace

// A null cell is passed over without using up a code, so code and cell numbers can drift apart;
// the returned indexes tie them together.
std::vector<int> LayCells(const std::vector<DropTessarScript*>& cells, const std::vector<std::string>& codes,
                          bool leaveOutCell3) {
  // With 5 codes and 6 cells, none null, the result is {0, 1, 2, 4, 5}: the fourth code lands in
  // cell 4.
  const bool skip3 = leaveOutCell3 && (codes.size() == 5 || codes.size() == 6);
  std::vector<int> used;
  std::size_t code = 0;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    DropTessarScript* cell = cells[i];
    if (!cell) continue;
    GameObject& o = cell->gameObject();
    if ((skip3 && i == 3) || code >= codes.size()) {
      o.SetActive(false);
      continue;
    }
    o.SetActive(true);
    cell->SetNone();
    // Hides a mark left over from an earlier use of the cell.
    SetEventMark(*cell, 0, 0);
    const std::string& c = codes[code];
    if (!c.empty() && c[0] == 'H') cell->SetHeroTessar(Count(c), false, 0);
    used.push_back(static_cast<int>(i));
    ++code;
  }
  return used;
}

int LayCentred(const std::vector<DropTessarScript*>& cells, const std::vector<std::string>& codes, float width) {
  // Here code j belongs to cell j, so a null cell takes its code with it and still counts in the
  // result.
  const std::size_t shown = std::min(codes.size(), cells.size());
  for (std::size_t j = 0; j < cells.size(); ++j) {
    DropTessarScript* cell = cells[j];
    if (!cell) continue;
    cell->gameObject().SetActive(j < shown);
    if (j >= shown) continue;
    // Centred over the shown cells only: 3 cells at width 100 sit at -100, 0 and 100.
    cell->gameObject().transform().SetLocalPosition({result_layout::CentredX(j, shown, width), 0, 0});
    cell->SetNone();
    const std::string& code = codes[j];
    if (!code.empty() && code[0] == 'H') cell->SetHeroTessar(Count(code), false, 0);
  }
  return static_cast<int>(shown);
}

bool Reveal(DropTessarScript& cell, const std::string& code, const RevealRules& rules) {
  const char letter = code.empty() ? '\0' : code[0];
  const std::string rest = code.size() > 1 ? code.substr(1) : std::string();
  // Items, pieces and weapons carry their count after "_"; without it there is nothing to show.
  if ((letter == 'P' || letter == 'J' || letter == 'W') && rest.find('_') == std::string::npos) {
    // Refused before the switch, so no success effect plays on a cell that stays closed.
    engine::log::Warning("results", "reward code '" + code + "' has no count; its cell stays closed");
    return false;
  }
  switch (letter) {
    case 'H':
      cell.ShowSuccessEffect();
      // The laying step makes this same call with false for the closed token.
      cell.SetHeroTessar(Count(code), true, 0);
      return true;
    case 'C':
      cell.ShowSuccessEffect();
      cell.SetCoinTessar(Count(code));
      return true;
    case 'G':
      cell.ShowSuccessEffect();
      cell.SetGemTessar(Count(code));
      return true;
    case 'P':
      cell.ShowSuccessEffect();
      cell.SetItemTessar(rest, rules.fItem);
      // Kind 0 must not reach SetEventMark here, since it would hide the mark.
      if (rules.nItemMarkKind != 0) SetEventMark(cell, rules.nItemMarkKind, rules.nItemMark);
      return true;
    case 'J':
      cell.ShowSuccessEffect();
      cell.SetPieceTessar(rest, rules.fPiece);
      if (rules.nBoostMark > 1) SetEventMark(cell, kBoostMark, rules.nBoostMark);
      return true;
    case 'W':
      cell.SetWeaponTessar(rest, rules.fWeapon, rules.bWeaponNotice);
      cell.ShowSuccessWeaponEffect();
      if (rules.nBoostMark > 1) SetEventMark(cell, kBoostMark, rules.nBoostMark);
      return true;
    case 'O':
      cell.ShowSuccessEffect();
      cell.SetOptionCardTessar(code, rules.bOptionNotice);
      if (!rules.strOptionSource.empty()) CSDKManager::Instance().SetTJItemOptionCardEvent(rules.strOptionSource, rest);
      return true;
    default: return false;
  }
}

void SetEventMark(DropTessarScript& cell, int kind, int count) {
  if (kind != 0) cell.SetEventMark(kind, count);
  else if (engine::ui::Label* label = cell.markLabel()) label->gameObject().SetActive(false);
}

std::string EventMarkText(DropTessarScript& cell) {
  // Hiding a mark only deactivates its label and leaves the old text in it, hence the check for an
  // active object.
  const engine::ui::Label* label = cell.markLabel();
  return label && label->gameObject().activeSelf() ? label->text() : std::string();
}

}  // namespace result_tokens
