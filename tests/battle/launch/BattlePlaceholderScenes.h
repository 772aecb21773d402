// Registers a stand-in scene under the name of every battle scene the battle launch opens
// ("GameScene", "GameSceneArena", ...), so the launch tests see what each start hands over.
#pragma once

#include <array>
#include <string_view>

namespace engine {
class SceneManager;
}

// The battle scenes of the modes, in the order of the launch's start operations.
inline constexpr std::array<std::string_view, 12> kBattleSceneNames = {
    "GameScene",         "GameSceneMemory",   "GameSceneFMatch", "GameScenePVP",  "GameSceneInfinity", "GameSceneArena",
    "GameSceneSkyArena", "GameSceneGuildWar", "GameSceneMaze",   "GameSceneAWar", "GameSceneRaid",     "GameSceneSanc"};

void RegisterBattlePlaceholderScenes(engine::SceneManager& scenes);
