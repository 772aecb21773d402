/*
 * Holds the one SortingFilter in a function-local static, built on first use; a reset assigns over
 * it, so references handed out earlier stay valid.
 */
#include "data/rules/SharedSortFilter.h"

#include "engine/application/Log.h"

SortingFilter& SharedSortFilter::Filter() {
  static SortingFilter filter;
  return filter;
}

void SharedSortFilter::ResetFilter(tavrik::SortingOrderTypes order) {
  SortingFilter fresh;
  fresh.orderType = order;
  Filter() = fresh;
  engine::log::Trace("sort", order == tavrik::SortingOrderTypes::ASCENDING ? "[SORT] ResetFilter ASCENDING"
                                                                           : "[SORT] ResetFilter DESCENDING");
}
