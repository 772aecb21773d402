// The client's assembly: every scene of the program under its name, and the one place where
// the links between subsystems are installed at start: the hook structs of each library
// (CoreHooks, DataHooks, NetHooks, GameUiHooks) and the player model's services. main() and
// the end-to-end tests set the client up the same way.
#pragma once

namespace engine {
class SceneManager;
}

namespace app {

constexpr const char* kFirstScene = "SplashScene";

void RegisterScenes(engine::SceneManager& scenes);
// Installs the cross-subsystem links; call once per process before the first scene.
void InstallClient();

}  // namespace app
