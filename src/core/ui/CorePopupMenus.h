// Registers the menu panels of the common popup that this library owns: the help page and the
// tips page. The game library's registration calls this too; start-up calls that one.
#pragma once

void RegisterCorePopupMenus();
