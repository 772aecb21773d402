// A headless engine with display and input for the reward, help and FAQ pages of the common
// popup: a fresh player model and tables, the game's menu panels registered (their service
// hooks replaced by recorders), localisation rows given in memory and a receiver that records
// the answers it is sent by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "gameui/popups/DropTessarScript.h"
#include "gameui/popups/FAQPopup.h"
#include "gameui/popups/GamePopupMenus.h"
#include "gameui/popups/LobbyRewardPopupDetail.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/CGameData.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/render/Platform.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"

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
  PopupsTest() : engine_(std::make_unique<engine::Engine>(engine::EngineOptions{.frameLength = 0.02, .seed = 3})) {
    engine::render::DisplayOptions o;
    o.headless = true;
    platform_ = std::make_unique<engine::render::Platform>(*engine_, o);
    driver_ = std::make_unique<engine::input::InputDriver>(platform_->input());
    CUserData::Instance().userInfoData = UserInfo{};
    CWWWConnect::m_currentServer = ServerInfo{};
    CSoundManager::SetClipLoader([](const std::string&, ASSETPATH) { return true; });
    engine::ui::Localization::Clear();
    AddText("");
    previousSink_ = engine::log::SetSink([this](engine::log::Level, std::string_view l) { logLines.emplace_back(l); });
    RegisterGamePopupMenus();
    LobbyRewardPopupDetail::currencyEvent = [this](const std::string& kind, const std::string& text) {
      currencyEvents.push_back(kind + ":" + text);
    };
    LobbyRewardPopupDetail::warnHaptic = [this] { ++haptics; };
    DropTessarScript::postWorldNotice = [this](const std::string& text, const std::string&) { notices.push_back(text); };
    FAQPopup::openWebView = [this](const std::string& address) { opened.push_back(address); };
    FAQPopup::openMail = [this](const std::string& link) { opened.push_back(link); };
  }
  ~PopupsTest() override {
    for (int m = 0; m <= static_cast<int>(PopupUI::PopupMenu::NONE); ++m)
      PopupUI::UnregisterMenu(static_cast<PopupUI::PopupMenu>(m));
    LobbyRewardPopupDetail::currencyEvent = {};
    LobbyRewardPopupDetail::warnHaptic = {};
    DropTessarScript::postWorldNotice = {};
    FAQPopup::openWebView = {};
    FAQPopup::openMail = {};
    if (ErrorPopupUI::HasInstance()) ErrorPopupUI::Kill();
    driver_.reset();
    platform_.reset();
    engine_.reset();
    CSoundManager::SetClipLoader({});
    CUserData::Instance().userInfoData = UserInfo{};
    CWWWConnect::m_currentServer = ServerInfo{};
    engine::WallClock::Reset();
    engine::log::SetSink(previousSink_);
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
  bool Logged(std::string_view part) const {
    for (const auto& l : logLines)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_->Frame();
  }
  engine::input::InputDriver& driver() { return *driver_; }

  std::vector<std::string> currencyEvents, notices, opened, logLines;
  int haptics = 0;

 private:
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::render::Platform> platform_;
  std::unique_ptr<engine::input::InputDriver> driver_;
  engine::log::Sink previousSink_;
};

}  // namespace popuptest
