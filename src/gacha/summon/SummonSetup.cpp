#include "gacha/summon/SummonSetup.h"

#include "engine/application/Log.h"
#include "engine/messages/Value.h"
#include "gacha/summon/GachaPanel.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace gacha {

void InstallSummon() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.panels[LobbyMenu::GACHA] = [](engine::GameObject& parent) { return GachaPanel::Make(parent); };
  hooks.freePremiumGachaNotify = [] { return GachaPanel::IsShowFreePremiumGachaNotify(); };
  // `tessar --open gacha:2`: the summon screen opened on the premium gacha's detail page.
  LobbyRoutes::Register("gacha:2", [](engine::GameObject& ui) {
    if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
      m->ShowPanel(LobbyMenu::GACHA, "ShowGacha", engine::Value(2));
  });
  // `tessar --open gacha-draw:2:10`: the same page, its ten-draw pressed and confirmed, so the
  // result popup opens on what the server drew.
  LobbyRoutes::Register("gacha-draw:2:10", [](engine::GameObject& ui) {
    if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
      m->ShowPanel(LobbyMenu::GACHA, "ShowGachaDraw", engine::Value(std::string("2:10")));
  });
}

}  // namespace gacha
