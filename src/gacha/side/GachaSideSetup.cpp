#include "gacha/side/GachaSideSetup.h"

#include <memory>
#include <string>

#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "gacha/side/GachaAlertUI.h"
#include "gacha/side/GachaPickupEventPopupUi.h"
#include "lobby/LobbyHooks.h"
#include "net/CMessageManager.h"

namespace gacha {

namespace {

// The world-notice manager's notice bar: the lobby's ticker, made when the manager first
// starts.
class AlertTicker : public INoticeTicker {
 public:
  void Init() override { GachaAlertUI::Instance().Init(); }
  bool Show(const std::string& text) override { return GachaAlertUI::Instance().Show(text); }
  void Hide() override {
    if (GachaAlertUI::HasInstance()) GachaAlertUI::Instance().Hide();
  }
};

// The route's notice: the player's own arrival, posted to the world server as any notice is,
// and slid at once so that the picture shows the bar under way.
void OpenTicker() {
  CMessageManager& manager = CMessageManager::Instance();
  if (!manager.IsRunning()) manager.Run();
  std::string name = CUserData::Instance().userInfoData.strName;
  if (name.empty()) name = "Tessar";
  CMessageManager::SendMessageToServer(name, ALARM_MESSAGE_TYPE::NEWBE);
  const auto text = CMessageManager::DisplayText(static_cast<int>(ALARM_MESSAGE_TYPE::NEWBE), name);
  if (text && !GachaAlertUI::Instance().Show(*text))
    engine::log::Info("notice bar", "a notice still slides; the posted one comes with the next poll");
}

}  // namespace

void InstallTicker() { CMessageManager::Instance().SetTicker(std::make_unique<AlertTicker>()); }

void InstallGachaSide() {
  InstallTicker();
  LobbyRoutes::Register("ticker", [](engine::GameObject&) { OpenTicker(); });
  // The summon list's pickup button opens it in play; the route opens it with its board.
  LobbyRoutes::Register("gacha:pickup",
                        [](engine::GameObject&) { tavrik::GachaPickupEventPopupUi::Shared().GetPickupInfo(true); });
}

}  // namespace gacha
