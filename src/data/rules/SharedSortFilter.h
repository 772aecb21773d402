// The one sort filter of the list screens: the sort popup edits it, and every hero, card and
// weapon list reads it to filter and order its rows. A list screen resets it to a fresh
// filter of its stored order when it opens, so filters chosen on another screen never carry
// over.
#pragma once

#include "data/rules/SortingFilter.h"

class SharedSortFilter {
 public:
  static SortingFilter& Filter();
  // A fresh filter that admits everything, with that order.
  static void ResetFilter(tavrik::SortingOrderTypes order);
};
