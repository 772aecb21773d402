// tessar: the client. Reads the command line, makes the engine with the chosen clock and data
// folder, registers the scenes and runs the first one until the player quits or the time
// given with --seconds is up.
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"

namespace {
// The first scene of the start-up road. Until its own content lands it is an empty scene.
constexpr const char* kFirstScene = "SplashScene";

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register(kFirstScene, [] { engine::GameObject::Create("SplashRoot"); });
}
}  // namespace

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
  engine::log::SetTraceEnabled(cl->trace);

  engine::EngineOptions options;
  options.realClock = !cl->headless;
  options.dataDir = cl->dataDir.empty() ? app::DefaultDataDir() : cl->dataDir;
  options.seed = cl->seed;
  engine::Engine engine(options);

  RegisterScenes(engine.scenes());
  engine.scenes().LoadScene(kFirstScene);
  return engine.Run(cl->seconds);
}
