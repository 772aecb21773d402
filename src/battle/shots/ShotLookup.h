// Where a flying shot looks for the opponent it reaches: the units of a side ordered by their
// world x, so that a shot reads the few units near it instead of every unit of the side each
// physics step. The order is kept while the side's list (its stamp) and the places of its units
// (their tracked transforms) stay the same; a shot flying or anything else moving keeps it. A
// side with a unit under a parent, or a place far out or not a number, has no order, and a
// side of a few units is not worth one: its shots look through the list as it is.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/unit/UnitList.h"

namespace shot_lookup {

// A side of fewer units is looked through whole: that costs less than keeping its order.
inline constexpr std::size_t kFewest = 16;

// The list indices, ascending, of every unit of the list whose world x lies within [lo, hi]
// (some more may be given: a caller tests each unit it is given itself). False, with nothing
// given, when the list has no order by place; the caller then looks at every unit.
bool UnitsWithin(const UnitList& list, float lo, float hi, std::vector<std::uint32_t>& indices);

}  // namespace shot_lookup
