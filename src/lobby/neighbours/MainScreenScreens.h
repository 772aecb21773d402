// What the main screen's side buttons open: the common popup's boards (IMainPopups, served by
// the common popup layer unless a test installs another), and the screens of later lobby
// subsystems (IMainScreenScreens: a registry by screen in LobbyHooks::Current().neighbours, where
// each library registers the screens it builds; the rest go to the recording stand-in).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "net/commands/LobbyCommands.h"

namespace engine {
class GameObject;
}

namespace lobby {

// The common popup's requests of the side buttons.
struct IMainPopups {
  virtual ~IMainPopups() = default;
  virtual void ShowFirstGemPopup(engine::GameObject* receiver, const std::string& ok, const std::string& cancel,
                                 const engine::Value& parameter) = 0;
  virtual void ShowPurchaseRewardPopup(engine::GameObject* receiver, const std::string& ok) = 0;
  // Sub-mission boards 1 to 3.
  virtual void ShowSMissionPopup(int which, engine::GameObject* receiver, const std::string& ok,
                                 const std::string& cancel) = 0;
  virtual void ShowFestivalRewardPopup(engine::GameObject* receiver, const std::string& ok,
                                       const std::string& cancel) = 0;
  virtual void ShowBonusBenefitPopup() = 0;
  // The basic popup with one button.
  virtual void ShowNotice(const std::string& title, const std::string& text, engine::GameObject* receiver,
                          const std::string& ok) = 0;
};

// The common popup layer itself.
class PopupUIRequests : public IMainPopups {
 public:
  void ShowFirstGemPopup(engine::GameObject* receiver, const std::string& ok, const std::string& cancel,
                         const engine::Value& parameter) override;
  void ShowPurchaseRewardPopup(engine::GameObject* receiver, const std::string& ok) override;
  void ShowSMissionPopup(int which, engine::GameObject* receiver, const std::string& ok,
                         const std::string& cancel) override;
  void ShowFestivalRewardPopup(engine::GameObject* receiver, const std::string& ok, const std::string& cancel) override;
  void ShowBonusBenefitPopup() override;
  void ShowNotice(const std::string& title, const std::string& text, engine::GameObject* receiver,
                  const std::string& ok) override;
};

// The later screens a side button opens. Each opens itself (asking its server where it needs
// to) and calls the receiver's method by name when it closes, where one is given.
enum class MainScreen {
  MainMission,    // the quest popup on its main-mission tab
  DailyMission,   // the quest popup on its daily tab
  Mento,          // the mentor screen
  NewbieShop,     // the gem shop's newbie page
  GoblinShop,     // the goblin merchant
  LevelRank,      // the level ranking popup
  AdReward,       // the watch-ad reward board
  BeginnerEvent,  // the beginner event
  GoldBox,        // the gold box event
  StampEvent,     // the check-in event
  StampNEvent,    // the second check-in event
  SuperChoice,    // the super choice shop
  PickupEvent,    // the pick-up event
  RentEvent,      // the hero rental event
};
const char* MainScreenName(MainScreen screen);

struct IMainScreenScreens {
  virtual ~IMainScreenScreens() = default;
  virtual void Open(MainScreen screen, engine::GameObject* receiver, const std::string& method) = 0;
  // The chat overlay on a channel (1: world), told whether the guild mark is on.
  virtual void ShowChat(int channel, bool guildMark, engine::GameObject* receiver, const std::string& method) = 0;
  // A package page of the gem shop by package type (1: first purchase, 10: recommended).
  virtual void ShowPackageShop(int packageType, engine::GameObject* receiver, const std::string& method) = 0;
  // The event shop with its answer's two lists and its id.
  virtual void ShowEventShop(const net::lobby::EventShopListAnswer& lists, int shopId, engine::GameObject* receiver,
                             const std::string& method) = 0;
};

// Records every call as one line ("Open GoblinShop", "ShowSMissionPopup 3 RefreshEvent") and
// logs it; stands in for both sets of screens in tests and until the screens exist.
class RecordingMainScreen : public IMainPopups, public IMainScreenScreens {
 public:
  std::vector<std::string> calls;
  bool Called(const std::string& line) const;

  void ShowFirstGemPopup(engine::GameObject*, const std::string& ok, const std::string&,
                         const engine::Value&) override {
    Record("ShowFirstGemPopup " + ok);
  }
  void ShowPurchaseRewardPopup(engine::GameObject*, const std::string& ok) override {
    Record("ShowPurchaseRewardPopup " + ok);
  }
  void ShowSMissionPopup(int which, engine::GameObject*, const std::string& ok, const std::string&) override {
    Record("ShowSMissionPopup " + std::to_string(which) + " " + ok);
  }
  void ShowFestivalRewardPopup(engine::GameObject*, const std::string& ok, const std::string&) override {
    Record("ShowFestivalRewardPopup " + ok);
  }
  void ShowBonusBenefitPopup() override { Record("ShowBonusBenefitPopup"); }
  void ShowNotice(const std::string&, const std::string& text, engine::GameObject*, const std::string& ok) override {
    Record("ShowNotice " + text + " " + ok);
  }
  void Open(MainScreen screen, engine::GameObject*, const std::string& method) override;
  void ShowChat(int channel, bool guildMark, engine::GameObject*, const std::string& method) override;
  void ShowPackageShop(int packageType, engine::GameObject*, const std::string& method) override;
  void ShowEventShop(const net::lobby::EventShopListAnswer&, int shopId, engine::GameObject*,
                     const std::string& method) override;

 private:
  void Record(std::string line);
};

// The later screens by screen. A library registers the screens it builds; a screen nobody
// registered goes to `rest` when installed (a whole set of screens, as tests hand in), else to
// the recording stand-in, which logs it.
class MainScreenRegistry : public IMainScreenScreens {
 public:
  using Opener = std::function<void(engine::GameObject* receiver, const std::string& method)>;
  using EventShopOpener = std::function<void(const net::lobby::EventShopListAnswer& lists, int shopId,
                                             engine::GameObject* receiver, const std::string& method)>;

  void Register(MainScreen screen, Opener opener) { openers_[screen] = std::move(opener); }
  void RegisterEventShop(EventShopOpener opener) { eventShop_ = std::move(opener); }
  // The gem shop's package page by package type.
  using PackageShopOpener =
      std::function<void(int packageType, engine::GameObject* receiver, const std::string& method)>;
  void RegisterPackageShop(PackageShopOpener opener) { packageShop_ = std::move(opener); }
  // The chat overlay, by the library that builds it.
  using ChatOpener =
      std::function<void(int channel, bool guildMark, engine::GameObject* receiver, const std::string& method)>;
  void RegisterChat(ChatOpener opener) { chat_ = std::move(opener); }
  // Something other than the stand-in opens the screen.
  bool Has(MainScreen screen) const { return openers_.count(screen) != 0 || rest != nullptr; }
  bool HasEventShop() const { return eventShop_ != nullptr || rest != nullptr; }

  void Open(MainScreen screen, engine::GameObject* receiver, const std::string& method) override;
  void ShowChat(int channel, bool guildMark, engine::GameObject* receiver, const std::string& method) override;
  void ShowPackageShop(int packageType, engine::GameObject* receiver, const std::string& method) override;
  void ShowEventShop(const net::lobby::EventShopListAnswer& lists, int shopId, engine::GameObject* receiver,
                     const std::string& method) override;

  std::shared_ptr<IMainScreenScreens> rest;  // the screens nobody registered, when installed
  std::shared_ptr<RecordingMainScreen> standIn = std::make_shared<RecordingMainScreen>();

 private:
  IMainScreenScreens& Rest() const { return rest ? *rest : *standIn; }
  std::map<MainScreen, Opener> openers_;
  EventShopOpener eventShop_;
  PackageShopOpener packageShop_;
  ChatOpener chat_;
};

}  // namespace lobby
