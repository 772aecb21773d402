#include "battle/controller/GameScene.h"

#include "battle/controller/CGameCameraManager.h"
#include "battle/controller/CGameController.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/hud/BattleHooks.h"
#include "battle/hud/CGameUIManager.h"
#include "battle/hud/CGameUIManagerDuel.h"
#include "battle/hud/CGameUIManagerFloors.h"
#include "battle/hud/CGameUIManagerSkyArena.h"
#include "battle/modes/arena/CGameControllerArena.h"
#include "battle/modes/awar/CGameControllerAWar.h"
#include "battle/modes/fmatch/CGameControllerFMatch.h"
#include "battle/modes/guildwar/CGameControllerGuildWar.h"
#include "battle/modes/infinity/CGameControllerInfinity.h"
#include "battle/modes/maze/CGameControllerMaze.h"
#include "battle/modes/pvp/CGameControllerPVP.h"
#include "battle/modes/raid/CGameControllerRaid.h"
#include "battle/modes/sanc/CGameControllerSanc.h"
#include "battle/modes/skyarena/CGameControllerSkyArena.h"
#include "engine/objects/GameObject.h"
#include "engine/render/CameraLens.h"
#include "engine/render/WorldCamera.h"
#include "engine/scenes/SceneManager.h"

using engine::GameObject;

GameObject* MakeBattleCamera(GameObject& root, bool horizontal) {
  // The camera manager puts the rig at a height over a distance that keep about the same
  // ratio on each layout (horizontal 13 over 30 to 21 over 50, vertical 6 over 27 to 11 over
  // 47): the ground where the units stand is seen about 22.5 (horizontal) or 13 (vertical)
  // degrees below the level, and a camera turned down that much shows the fight in the middle
  // of the field. The lens is as narrow as the widest framed battle allows: the horizontal
  // layout's larger distances leave room for a narrower one.
  GameObject* cam = GameObject::Create(horizontal ? "CameraHorizontal" : "Camera", &root);
  cam->AddComponent<engine::render::WorldCamera>();
  cam->AddComponent<engine::render::CameraLens>()->fieldOfView = horizontal ? 52.0f : 57.0f;
  cam->transform().SetLocalEulerAngles({horizontal ? 22.5f : 13.0f, 0.0f, 0.0f});
  return cam;
}

namespace {

// The objects of a battle scene around its controller, with the mode's HUD.
template <class Controller, class UIManager = CGameUIManager>
void BuildBattleScene() {
  // Created in this order so that the controller sets up before the camera starts.
  GameObject* controller = GameObject::Create("GameController");
  controller->SetTag("GameController");
  controller->AddComponent<Controller>();

  GameObject::Create("GameSpawnSystem")->AddComponent<CGameSpawnSystem>();

  // The rig: the container glides, the root shakes, the cameras look (one per floor layout).
  GameObject* container = GameObject::Create("CameraContainer");
  GameObject* root = GameObject::Create("CameraRoot", container);
  GameObject* vertical = MakeBattleCamera(*root, false);
  GameObject* horizontal = MakeBattleCamera(*root, true);
  GameObject* manager = GameObject::Create("CameraManager");
  manager->SetTag("CameraManager");
  auto* camera = manager->AddComponent<CGameCameraManager>();
  camera->i_objCameraContainer = engine::Ref<GameObject>(container);
  camera->i_objCameraRoot = engine::Ref<GameObject>(root);
  camera->i_objCamera = engine::Ref<GameObject>(vertical);
  camera->i_objCameraHorizontal = engine::Ref<GameObject>(horizontal);

  // The loading scene sends "FinishLoadingScene" to the object with this tag.
  GameObject* ui = GameObject::Create("UIManager");
  ui->SetTag("GameUIManager");
  ui->AddComponent<UIManager>();
  // The tutorial overlay and the story player over the battle are the installed ones, made on
  // first use (BattleHooks).
}

}  // namespace

void BuildGameScene() { BuildBattleScene<CGameController>(); }

void BuildGameSceneInfinity() { BuildBattleScene<CGameControllerInfinity, CGameUIManagerInfinity>(); }

void RegisterGameSceneInfinity(engine::SceneManager& scenes) {
  scenes.Register(kGameSceneInfinityName, [] { BuildGameSceneInfinity(); });
}

void RegisterGameSceneMemory(engine::SceneManager& scenes) {
  scenes.Register(kGameSceneMemoryName, [] { BuildBattleScene<CGameController, CGameUIManagerMemory>(); });
}

void RegisterGameScene(engine::SceneManager& scenes) {
  scenes.Register(kGameSceneName, [] { BuildGameScene(); });
}

void RegisterGameScenePVP(engine::SceneManager& scenes) {
  scenes.Register(kGameScenePVPName, [] { BuildBattleScene<CGameControllerPVP, CGameUIManagerPVP>(); });
}

void RegisterDuelModeScenes(engine::SceneManager& scenes) {
  scenes.Register("GameSceneArena", [] { BuildBattleScene<CGameControllerArena, CGameUIManagerArena>(); });
  scenes.Register("GameSceneSanc", [] { BuildBattleScene<CGameControllerSanc, CGameUIManagerSanc>(); });
  scenes.Register("GameSceneFMatch", [] { BuildBattleScene<CGameControllerFMatch, CGameUIManagerFMatch>(); });
  scenes.Register("GameSceneSkyArena", [] { BuildBattleScene<CGameControllerSkyArena, CGameUIManagerSkyArena>(); });
}

void RegisterCarriedModeScenes(engine::SceneManager& scenes) {
  scenes.Register("GameSceneRaid", [] { BuildBattleScene<CGameControllerRaid, CGameUIManagerRaid>(); });
  scenes.Register("GameSceneMaze", [] { BuildBattleScene<CGameControllerMaze, CGameUIManagerMaze>(); });
  scenes.Register("GameSceneGuildWar", [] { BuildBattleScene<CGameControllerGuildWar, CGameUIManagerGuildWar>(); });
  scenes.Register("GameSceneAWar", [] { BuildBattleScene<CGameControllerAWar, CGameUIManagerAWar>(); });
}
