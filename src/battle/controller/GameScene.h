// The story-type battle scene "GameScene": the battle controller, the named pool, the camera
// rig and the in-battle HUD, built in code. Registered after the battle stand-ins, it replaces
// the stand-in of that name.
#pragma once

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

inline constexpr const char* kGameSceneName = "GameScene";

// One of the rig's two cameras under its shake object, with the layout's base settings (lens
// and downward turn): the vertical floors' "Camera" or the horizontal floors'
// "CameraHorizontal".
engine::GameObject* MakeBattleCamera(engine::GameObject& root, bool horizontal);

// Builds the scene's objects now (the scene builder; tests call it directly).
void BuildGameScene();
void RegisterGameScene(engine::SceneManager& scenes);

// The tower's scene "GameSceneInfinity" (its own controller) and the memory stages' scene
// "GameSceneMemory" (the story controller), built as "GameScene" is.
inline constexpr const char* kGameSceneInfinityName = "GameSceneInfinity";
inline constexpr const char* kGameSceneMemoryName = "GameSceneMemory";
void BuildGameSceneInfinity();
void RegisterGameSceneInfinity(engine::SceneManager& scenes);
void RegisterGameSceneMemory(engine::SceneManager& scenes);

// The PvP battle and its replays, "GameScenePVP", with the PvP HUD.
inline constexpr const char* kGameScenePVPName = "GameScenePVP";
void RegisterGameScenePVP(engine::SceneManager& scenes);

// The arena, Sanc, friend-match and sky-arena battles ("GameSceneArena", "GameSceneSanc",
// "GameSceneFMatch", "GameSceneSkyArena"), each with its mode's HUD.
void RegisterDuelModeScenes(engine::SceneManager& scenes);

// The carried-over modes' battles with their HUDs: "GameSceneRaid", "GameSceneMaze",
// "GameSceneGuildWar" and "GameSceneAWar".
void RegisterCarriedModeScenes(engine::SceneManager& scenes);
