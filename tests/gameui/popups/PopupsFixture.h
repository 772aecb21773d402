// The headless client (display and input) for the reward, help and FAQ pages of the common
// popup: a fresh player model and tables, the game's menu panels registered (their service
// hooks replaced by recorders), localisation rows given in memory and a receiver that records
// the answers it is sent by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/application/Log.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "gameui/GameUiHooks.h"
#include "gameui/popups/DropTessarScript.h"
#include "gameui/popups/FAQPopup.h"
#include "gameui/popups/GamePopupMenus.h"
#include "gameui/popups/LobbyRewardPopupDetail.h"
#include "net/CWWWConnect.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"

namespace popuptest {

class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Receiver>& b) {
    b.Method("StatUpdate", &Receiver::StatUpdate);
    b.Method("OnChange", &Receiver::OnChange);
    b.Method("OnBack", &Receiver::OnBack);
  }
  std::vector<std::string> calls;
  void StatUpdate() { calls.push_back("StatUpdate"); }
  void OnChange() { calls.push_back("OnChange"); }
  void OnBack() { calls.push_back("OnBack"); }
};

class PopupsTest : public ::testing::Test {
 protected:
  PopupsTest() {
    AddText("");
    RegisterGamePopupMenus();
    GameUiHooks& hooks = GameUiHooks::Current();
    hooks.currencyEvent = [this](const std::string& kind, const std::string& text) {
      currencyEvents.push_back(kind + ":" + text);
    };
    hooks.warnHaptic = [this] { ++haptics; };
    hooks.postWorldNotice = [this](const std::string& text, const std::string&) { notices.push_back(text); };
    hooks.openWebView = [this](const std::string& address) { opened.push_back(address); };
    hooks.openMail = [this](const std::string& link) { opened.push_back(link); };
  }
  ~PopupsTest() override {
    if (ErrorPopupUI::HasInstance()) ErrorPopupUI::Kill();
  }

  CGameData& tables() { return CGameManager::Instance().GameData(); }
  void AddPrice(const std::string& key, const std::string& price) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = key;
    row->strPrice = price;
    tables().dicItemPriceData.Set(key, std::move(row));
  }
  // The localisation table: the base rows and these.
  void AddText(const std::string& csvRows) {
    engine::ui::Localization::LoadCsv("en", "ALERT,Notice\nBASIC_OK,OK\nBASIC_CLOSE,Close\nBASIC_LV,Lv\n" + csvRows);
    engine::ui::Localization::SetLocale("en");
  }
  Receiver* MakeReceiver() { return engine::GameObject::Create("Screen")->AddComponent<Receiver>(); }
  bool Logged(std::string_view part) const { return log_.Has(part); }
  void Frames(int n) { client_.Frames(n); }
  engine::input::InputDriver& driver() { return client_.driver(); }

  std::vector<std::string> currencyEvents, notices, opened;
  int haptics = 0;

 private:
  testsupport::HeadlessClient client_{{.frameLength = 0.02, .seed = 3, .silentClips = true}};
  testsupport::LogCapture log_;
};

}  // namespace popuptest
