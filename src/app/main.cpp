// tessar: the client. Reads the command line, makes the engine with the chosen clock and data
// folder, registers the scenes and runs the first one until the player quits or the time
// given with --seconds is up.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Server.h"
#include "app/BuiltInServers.h"
#include "app/ClientSetup.h"
#include "app/CommandLine.h"
#include "app/DataDirLock.h"
#include "app/PlayRunner.h"
#include "app/PlayScript.h"
#include "app/RunNotice.h"
#include "app/SandboxAccount.h"
#include "core/assets/ZLSettings.h"
#include "core/base/AutoAnswer.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/render/Platform.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/SqliteFiles.h"
#include "engine/time/WallClock.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/ScreenCheck.h"
#include "lobby/LobbyHooks.h"
#include "net/commands/ServerListCommands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto cl = app::CommandLine::Parse(args, error);
  if (!cl) {
    std::fprintf(stderr, "tessar: %s\n", error.c_str());
    return 2;
  }
  if (cl->help) {
    std::fputs(app::CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  // A script to play: its header's options come first, so the command line's own win.
  std::optional<app::PlayScript> play;
  if (!cl->play.empty()) {
    auto script = app::LoadPlayScript(cl->play);
    if (!script) {
      std::fprintf(stderr, "tessar: %s\n", script.error().c_str());
      return 2;
    }
    if (!script->args.empty()) {
      std::vector<std::string> all = script->args;
      all.insert(all.end(), args.begin(), args.end());
      cl = app::CommandLine::Parse(all, error);
      if (!cl) {
        std::fprintf(stderr, "tessar: %s: its options: %s\n", script->file.c_str(), error.c_str());
        return 2;
      }
      args = std::move(all);
    }
    play = std::move(*script);
  }
  // A script watches the trace lines whether or not they are printed.
  engine::log::SetTraceEnabled(cl->trace || play);
  // The labels' fit check reports to whoever reads the trace; a player's run skips what it
  // costs every frame.
  engine::ui::LabelFit::SetEnabled(cl->trace || play);
  engine::ui::ScreenCheck::SetEnabled(cl->trace || play);
  if (app::TellsItsSteps(*cl)) {
    std::fprintf(stderr, "%s\n", app::HeadlessNotice().c_str());
    app::ShowMainSteps();
  }

  // One client per data folder: a second one would sign in anew and overwrite the stored
  // member. The lock is taken before any store opens and lasts as long as the process.
  const std::string dataDir = cl->dataDir.empty() ? app::DefaultDataDir() : cl->dataDir;
  const app::DataDirLock dataDirLock(dataDir);
  if (dataDirLock.state() == app::DataDirLock::State::Busy) {
    std::fprintf(stderr,
                 "tessar: the data folder %s is in use by another tessar; close it or give another --data-dir\n",
                 dataDir.c_str());
    return 1;
  }
  if (engine::ui::LabelFit::Enabled()) engine::log::Trace("ui", "every frame's labels are checked for their fit");
  if (engine::ui::ScreenCheck::Enabled())
    engine::log::Trace("ui", "every frame's texts, buttons and pictures are checked as a player sees them");
  // Every SQLite store of the process (the settings, the secrets, the download index, the
  // built-in sandbox's world) goes through the layer that counts disk syncs; the trace ends
  // with their number, once every store is closed.
  engine::sqlite::CountEverySync();
  struct SyncReport {
    ~SyncReport() { engine::log::Trace("disk", std::to_string(engine::sqlite::SyncCount()) + " syncs in this run"); }
  } syncReport;

  // The built-in servers outlive the engine: the client's connections close first, so the
  // servers stop at once instead of waiting on connections kept alive.
  std::unique_ptr<sandbox::Server> localServers;
  engine::EngineOptions options;
  options.realClock = app::RunsAtRealTime(*cl);
  options.dataDir = dataDir;
  options.seed = cl->seed;
  engine::Engine engine(options);
  // A given device time makes the clocks a run shows (the notice bar's, times left) the same
  // from run to run.
  if (cl->deviceTime) engine::WallClock::SetDeviceTime(*cl->deviceTime);

  // Headless: an image of the given size. Window: the given size, or a portrait size that fits
  // the desktop when --window was not given.
  engine::render::DisplayOptions display;
  display.headless = cl->headless;
  const bool sizeGiven = std::find(args.begin(), args.end(), "--window") != args.end();
  display.width = cl->headless || sizeGiven ? cl->windowWidth : 0;
  display.height = cl->headless || sizeGiven ? cl->windowHeight : 0;
  display.pictures = true;
  engine::render::Platform platform(engine, display);
  // Headless, only the frame the screenshot shows is drawn.
  if (!cl->screenshot.empty()) platform.display().KeepLastFrame();

  // The scripted player's taps, keys and text go where a player's would: headless through the
  // input driver, in the window into the window's own event queue.
  engine::input::InputDriver driver(platform.input());
  std::unique_ptr<app::PlayRunner> player;
  if (play) {
    engine::render::Display& screen = platform.display();
    app::PlayInput input;
    if (screen.headless()) {
      input.tap = [&driver](engine::Vec2 p) { driver.Click(p); };
      input.press = [&driver](engine::Vec2 p) { driver.Press(p); };
      input.move = [&driver](engine::Vec2 p) { driver.Move(p); };
      input.release = [&driver](engine::Vec2 p) { driver.Release(p); };
      input.back = [&driver] { driver.BackKey(); };
      input.type = [&driver](const std::string& text) { driver.Type(text); };
    } else {
      input.tap = [&screen](engine::Vec2 p) { screen.PostClick(p); };
      input.press = [&screen](engine::Vec2 p) { screen.PostPress(p); };
      input.move = [&screen](engine::Vec2 p) { screen.PostMove(p); };
      input.release = [&screen](engine::Vec2 p) { screen.PostRelease(p); };
      input.back = [&screen] { screen.PostBackKey(); };
      input.type = [&screen](const std::string& text) { screen.PostText(text); };
    }
    app::PlayOptions playOptions;
    playOptions.shotsDir = cl->shotsDir.empty() ? "." : cl->shotsDir;
    playOptions.printTrace = cl->trace;
    playOptions.screenshot = [&screen](const std::string& path) { return screen.SaveScreenshot(path); };
    player = std::make_unique<app::PlayRunner>(engine, std::move(*play), std::move(input), std::move(playOptions));
  }

  // With no server list given, the client plays against the sandbox servers, started here on
  // loopback; the login server of the settings asset becomes its address. They keep the
  // player's world under the data folder and serve on the port of the last run when it is
  // free, so the download cache (keyed by address) still holds the bundles.
  ZLSettings settings = ZLSettings::Instance();
  if (cl->serverList.empty()) {
    std::string serverError;
    localServers = app::StartBuiltInServers(engine, *cl, serverError);
    if (!localServers) {
      std::fprintf(stderr, "tessar: the built-in servers could not start: %s\n", serverError.c_str());
      return 1;
    }
    settings.loginServer = localServers->BaseAddress();
    engine::log::Trace("servers", "sandbox at " + settings.loginServer);
  } else {
    settings.loginServer = net::serverlist::LoginServerOf(cl->serverList);
  }
  ZLSettings::Override(settings);
  if (cl->account) {
    std::string accountError;
    if (!app::UseSandboxAccount(sandbox::DefaultDataDir(), *cl->account, accountError)) {
      std::fprintf(stderr, "tessar: %s\n", accountError.c_str());
      if (localServers) localServers->Stop();
      return 2;
    }
  }

  // With nobody at the screen, the start-up road answers its own questions; a script is the
  // player and answers them itself.
  tavrik::AutoAnswer::enabled = cl->headless && !player;
  app::InstallClient();
  LobbyHooks::Current().openRoute = cl->openRoute;
  LobbyHooks::Current().startedForRoute = !cl->openRoute.empty();
  LobbyHooks::Current().battleStage = cl->battleStage;
  LobbyHooks::Current().battleInfinity = cl->battleInfinity;
  LobbyHooks::Current().battlePvp = cl->battlePvp;
  LobbyHooks::Current().battleMode = cl->battleMode;
  LobbyHooks::Current().battleReplay = cl->battleReplay;
  app::RegisterScenes(engine.scenes());
  engine.scenes().LoadScene(app::kFirstScene);
  int code = engine.Run(cl->seconds);
  if (player) {
    player->Stopped();
    if (player->exitCode() != 0) code = player->exitCode();
  }
  if (!cl->screenshot.empty() && !platform.display().SaveScreenshot(cl->screenshot)) code = code ? code : 1;
  return code;
}
