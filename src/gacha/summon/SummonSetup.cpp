#include "gacha/summon/SummonSetup.h"

#include "engine/application/Log.h"
#include "engine/messages/Value.h"
#include "gacha/results/GachaResultDetail.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"

namespace gacha {

void InstallSummon() {
  LobbyHooks& hooks = LobbyHooks::Current();
  hooks.panels[LobbyMenu::GACHA] = [](engine::GameObject& parent) { return GachaPanel::Make(parent); };
  hooks.freePremiumGachaNotify = [] { return GachaPanel::IsShowFreePremiumGachaNotify(); };
  GachaItemScript::FreePremiumNotifyRule() = [] { return GachaPanel::IsShowFreePremiumGachaNotify(); };
  // The hero result page offers its retries when the draw came from the summon screen: the
  // gacha on show and its sale price.
  GachaResultDetail::SummonScreen() = [](engine::GameObject* receiver) -> std::optional<SummonScreenInfo> {
    const GachaPanel* panel = receiver ? receiver->GetComponent<GachaPanel>() : nullptr;
    if (!panel) return std::nullopt;
    return SummonScreenInfo{panel->GachaIndex(), panel->GetSalePrice(panel->GachaIndex())};
  };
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
  // `tessar --account 1301 --open gacha:600`: the summon screen on the box page of gacha 600,
  // whose box is half drawn on that account.
  // `gacha:100` and `gacha:262`: the option box's and the special token box's pages.
  const auto openGacha = [](int id) {
    return [id](engine::GameObject& ui) {
      if (CLobbyUIManager* m = ui.GetComponent<CLobbyUIManager>())
        m->ShowPanel(LobbyMenu::GACHA, "ShowGacha", engine::Value(id));
    };
  };
  // `temple`: the summon screen on the temple's page (gacha 0).
  LobbyRoutes::Register("temple", openGacha(0));
  LobbyRoutes::Register("gacha:600", openGacha(600));
  LobbyRoutes::Register("gacha:100", openGacha(100));
  LobbyRoutes::Register("gacha:262", openGacha(262));
}

}  // namespace gacha
