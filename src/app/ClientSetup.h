// The client's assembly: every scene of the program under its name, and the links between
// subsystems that are installed at start (the popup rules, the logout steps). main() and the
// end-to-end tests set the client up the same way.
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
