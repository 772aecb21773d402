// Installs the item pages of the inventory library: the sort-and-filter page as SORT of the
// common popup, the item detail popup behind the hero cells' item and option-card calls (the
// hero card stays with the screens installed before), and the `tessar --open` routes of the
// sort page, the count picker and the item detail.
#pragma once

namespace inventory {
void InstallItemPages();
}
