#include "lobby/neighbours/MainScreenScreens.h"

#include <algorithm>

#include "core/ui/PopupUI.h"
#include "engine/application/Log.h"

namespace lobby {

void PopupUIRequests::ShowFirstGemPopup(engine::GameObject* receiver, const std::string& ok, const std::string& cancel,
                                        const engine::Value& parameter) {
  PopupUI::Instance().ShowFirstGemPopup(receiver, ok, cancel, parameter);
}

void PopupUIRequests::ShowPurchaseRewardPopup(engine::GameObject* receiver, const std::string& ok) {
  PopupUI::Instance().ShowPurchaseRewardPopup(receiver, ok);
}

void PopupUIRequests::ShowSMissionPopup(int which, engine::GameObject* receiver, const std::string& ok,
                                        const std::string& cancel) {
  PopupUI& popup = PopupUI::Instance();
  // Board 1 is the fallback, so a value such as 0 or 4 opens it too.
  if (which == 2) popup.ShowSMissionPopup2(receiver, ok, cancel);
  else if (which == 3) popup.ShowSMissionPopup3(receiver, ok, cancel);
  else popup.ShowSMissionPopup(receiver, ok, cancel);
}

void PopupUIRequests::ShowFestivalRewardPopup(engine::GameObject* receiver, const std::string& ok,
                                              const std::string& cancel) {
  PopupUI::Instance().ShowFestivalRewardPopup(receiver, ok, cancel);
}

void PopupUIRequests::ShowBonusBenefitPopup() { PopupUI::Instance().ShowBonusBenefitPopup(); }

void PopupUIRequests::ShowNotice(const std::string& title, const std::string& text, engine::GameObject* receiver,
                                 const std::string& ok) {
  PopupUI::Instance().Show(title, text, 1, receiver, ok);
}

// These names become part of the recorded "Open" lines, so changing one changes the text Called
// must be given.
const char* MainScreenName(MainScreen screen) {
  switch (screen) {
    case MainScreen::MainMission: return "MainMission";
    case MainScreen::DailyMission: return "DailyMission";
    case MainScreen::Mento: return "Mento";
    case MainScreen::NewbieShop: return "NewbieShop";
    case MainScreen::GoblinShop: return "GoblinShop";
    case MainScreen::LevelRank: return "LevelRank";
    case MainScreen::AdReward: return "AdReward";
    case MainScreen::BeginnerEvent: return "BeginnerEvent";
    case MainScreen::GoldBox: return "GoldBox";
    case MainScreen::StampEvent: return "StampEvent";
    case MainScreen::StampNEvent: return "StampNEvent";
    case MainScreen::SuperChoice: return "SuperChoice";
    case MainScreen::PickupEvent: return "PickupEvent";
    case MainScreen::RentEvent: return "RentEvent";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "?";
}

// Compares whole lines: "Open GoldBox" is not found when the call was recorded as "Open GoldBox
// Refresh".
bool RecordingMainScreen::Called(const std::string& line) const {
  return std::find(calls.begin(), calls.end(), line) != calls.end();
}

void RecordingMainScreen::Open(MainScreen screen, engine::GameObject*, const std::string& method) {
  Record(std::string("Open ") + MainScreenName(screen) + (method.empty() ? "" : " " + method));
}

void RecordingMainScreen::ShowChat(int channel, bool guildMark, engine::GameObject*, const std::string& method) {
  // Gives "ShowChat 1 mark Refresh", or "ShowChat 1 Refresh" without the mark. An empty method
  // leaves the space at the end of the line, unlike in Open.
  Record("ShowChat " + std::to_string(channel) + (guildMark ? " mark " : " ") + method);
}

void RecordingMainScreen::ShowPackageShop(int packageType, engine::GameObject*, const std::string& method) {
  Record("ShowPackageShop " + std::to_string(packageType) + " " + method);
}

void RecordingMainScreen::ShowEventShop(const net::lobby::EventShopListAnswer&, int shopId, engine::GameObject*,
                                        const std::string& method) {
  // The lists are not recorded, so calls with the same id and method give equal lines.
  Record("ShowEventShop " + std::to_string(shopId) + " " + method);
}

void RecordingMainScreen::Record(std::string line) {
  // Logged first, because the next step moves the text into `calls`.
  engine::log::Trace("lobby stand-in", line);
  calls.push_back(std::move(line));
}

void MainScreenRegistry::Open(MainScreen screen, engine::GameObject* receiver, const std::string& method) {
  // find leaves the map as it is; operator[] would insert an empty opener, and Has would then
  // count the screen as registered. A found opener is called without a test, so a registered one
  // must be callable.
  auto it = openers_.find(screen);
  if (it != openers_.end()) it->second(receiver, method);
  else Rest().Open(screen, receiver, method);
}

void MainScreenRegistry::ShowChat(int channel, bool guildMark, engine::GameObject* receiver,
                                  const std::string& method) {
  // A registered opener comes before `rest`, so installing `rest` does not replace it.
  if (chat_) chat_(channel, guildMark, receiver, method);
  else Rest().ShowChat(channel, guildMark, receiver, method);
}

void MainScreenRegistry::ShowPackageShop(int packageType, engine::GameObject* receiver, const std::string& method) {
  if (packageShop_) packageShop_(packageType, receiver, method);
  else Rest().ShowPackageShop(packageType, receiver, method);
}

void MainScreenRegistry::ShowEventShop(const net::lobby::EventShopListAnswer& lists, int shopId,
                                       engine::GameObject* receiver, const std::string& method) {
  // The lists go on by reference, so an opener that needs them after this call returns must keep
  // its own copy.
  if (eventShop_) eventShop_(lists, shopId, receiver, method);
  else Rest().ShowEventShop(lists, shopId, receiver, method);
}

}  // namespace lobby
