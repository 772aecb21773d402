// The links the server-link library calls but does not own: the screens and services above it
// that a request, the join page or a service wrapper reaches (the toast of a refusal, the
// guild chat's direct post, the tutorial overlay of the naming scene, the login after a join)
// and the logout steps of other parts. One instance for the process; the program fills it at
// start (src/app/ClientSetup.cpp), the test fixtures with recorders. An empty hook is no call,
// or the default the comment names.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct NetHooks {
  // --- Service wrappers ---
  // Where a refusal toast goes; empty: the common toast.
  std::function<void(const std::string& text)> showToast;
  // Where the web view's page goes (its title and address; close() once the player closes
  // it); empty: the common popup with one button.
  std::function<void(const std::string& title, const std::string& address, std::function<void()> close)> showWebPage;
  // The guild chat's direct post, installed by the chat screen; empty: the post is only recorded.
  std::function<void(const std::string& text)> guildMessageDirect;

  // --- The system opener (tests) ---
  // Starts a program with the argument vector (argv[0] is looked up on PATH); true when it
  // started. Empty: posix_spawnp, the child reaped.
  std::function<bool(const std::vector<std::string>& argv)> spawnProgram;
  // Whether a window is open: -1 follows the current display, 0 headless, 1 a window.
  int windowState = -1;

  // --- The coupon page ---
  // A redeemed coupon refreshes the player header's figures; empty: no refresh.
  std::function<void()> refreshPlayerStats;

  // --- The naming scene ---
  // True while a tutorial overlay runs in the scene and will send "ShowJoinPanel" itself.
  // Empty: there is no overlay, and the page opens on start.
  std::function<bool()> hasTutorialOverlay;
  // The login that follows a successful join; empty: MemberHandler's token login.
  std::function<void()> tokenLogin;

  // --- Logout steps that belong to other parts ---
  struct LogOut {
    std::function<void()> loginServerLogOut;  // tell the login server
    std::function<void()> stopMusic;          // background music with its fade; empty: StopBGM
    std::function<void()> stopWorldNotices;   // the world-notice poller (installed by CMessageManager)
    std::function<void()> fadeToSplash;       // empty: fade to "SplashScene" (2, 2) when registered
  } logOut;

  // The process's hooks.
  static NetHooks& Current();
};
