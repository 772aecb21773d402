// The links the base library calls but does not own: what the game data tells the popup
// layers (the tutorial, the back-key lock, the heroes' new marks), the screens and device
// services a layer reaches (the lobby panel of a tip, the offer-wall placement, the button
// haptic, the mini shop's content), and stand-ins for the asset loads. One instance for the
// process; the program fills it at start (src/app/ClientSetup.cpp), the test fixtures with
// recorders. An empty hook is no call (and a load falls back to the asset bundles).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/ASSETPATH.h"

namespace engine {
class GameObject;
}
namespace engine::http {
class Transport;
}
class IMiniShopDetail;

struct CoreHooks {
  // --- Popup layers ---
  // The tutorial runs (the layers then ignore the back key); off when empty.
  std::function<bool()> isTutorial;
  // The back key is locked by the game manager; unlocked when empty.
  std::function<bool()> isBackButtonLock;
  // The alert banner showed an important alert (clears the heroes' new marks).
  std::function<void()> onImportantShown;
  // The sell result popup drops heroes no longer owned from every team; nothing when empty.
  std::function<void()> refreshHeroList;
  // The offer-wall placement request of the platform services (closing the gem mini shop).
  std::function<void(const std::string& placement)> requestPlacement;
  // The tip page's link opens this lobby menu.
  std::function<void(int lobbyMenu)> showLobbyPanel;
  // The alert banner's refresh calls, before its next text: the lobby's alarm refresh, or only
  // the player header's figures.
  std::function<void()> refreshLobbyPanel;
  std::function<void()> refreshPlayerStats;
  // The shop screens' content of the mini shop; null: a recording stand-in.
  std::shared_ptr<IMiniShopDetail> miniShop;
  // The common popup's benefits board, installed by the events screens.
  struct BenefitBoard {
    std::function<void(engine::GameObject& panel)> show;  // fills the board's panel as it opens
    std::function<int()> state;                           // 1 while the board itself is open
  } benefitBoard;

  // --- Sound ---
  // Haptic feedback of a button press (the native handler does nothing in this client).
  std::function<void()> onButtonHaptic;

  // --- Asset loads (tests) ---
  // Loads a sound clip by name and kind; true when it loaded. Empty: the asset bundles.
  std::function<bool(const std::string& name, ASSETPATH kind)> loadClip;
  // Loads a thumbnail atlas by name; true when it loaded. Empty: the asset bundles.
  std::function<bool(const std::string& atlas)> loadAtlas;
  // The transport of the bundle manager's HTTP client, made when the manager wakes. Empty: the
  // real network.
  std::function<std::unique_ptr<engine::http::Transport>()> makeBundleTransport;

  // The process's hooks.
  static CoreHooks& Current();
};
