// The device services and analytics the shared game screens call but do not own: the reward
// page's currency event and warning haptic, the world notice a rare drop posts, and the FAQ
// page's web view and mail composer. One instance for the process; the program fills it at
// start (src/app/ClientSetup.cpp), the test fixtures with recorders. An empty hook is no call.
#pragma once

#include <functional>
#include <string>

struct GameUiHooks {
  // The currency analytics event of the reward page (kind "GET_GEM" or "GET_COIN", its text).
  std::function<void(const std::string& kind, const std::string& text)> currencyEvent;
  // Warning haptic feedback after each opening tap of the reward page.
  std::function<void()> warnHaptic;
  // Posts a world notice ("{0}@@{1}" text, kind name) for a rare card or weapon drop.
  std::function<void(const std::string& text, const std::string& kind)> postWorldNotice;
  // Opens an address in the in-app web view (no callback).
  std::function<void(const std::string& address)> openWebView;
  // Hands a "mailto:" link to the device's mail composer.
  std::function<void(const std::string& link)> openMail;
  // A changed language builds the lobby again from the splash (the lobby manager's InitScene).
  std::function<void()> restartLobby;

  // The process's hooks.
  static GameUiHooks& Current();
};
