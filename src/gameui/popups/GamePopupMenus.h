// Registers the common popup's menu panels that read the player model, the tables or the
// server link (reward token game, skill change, FAQ, name edit), together with the core's own
// (help, tips), and connects the reward and FAQ pages to the platform services and the world
// notices. Start-up calls it once, before the first scene.
#pragma once

void RegisterGamePopupMenus();
