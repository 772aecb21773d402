// Installs the item pages of the inventory library: the sort-and-filter page as SORT of the
// common popup, and the `tessar --open` routes of the sort page and of the count picker.
#pragma once

namespace inventory {
void InstallItemPages();
}
