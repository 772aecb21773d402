#include "inventory/sell/SellSetup.h"

#include "engine/objects/GameObject.h"
#include "inventory/sell/TeamSellMode.h"
#include "teams/team/TeamPanel.h"

namespace inventory {

void InstallSell() {
  TeamPanel::SetSellModeBuilder([](engine::GameObject& panel) { return TeamSellMode::Make(panel); });
}

}  // namespace inventory
