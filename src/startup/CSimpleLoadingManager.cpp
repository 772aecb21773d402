/*
 * Runs the whole step as one routine started in Awake, whose last act destroys the object it runs
 * on.
 */
#include "startup/CSimpleLoadingManager.h"

#include <memory>

#include "core/ui/LoadingUI.h"
#include "data/game/CGameManager.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Time.h"

using namespace engine;

void CSimpleLoadingManager::Awake() { StartRoutine(CO_Loading()); }

Routine CSimpleLoadingManager::CO_Loading() {
  // Without this the scene change would destroy the object and its routine before the lines after
  // the wait could run.
  GameObject::DontDestroyOnLoad(&gameObject());
  std::shared_ptr<AsyncOperation> load = SceneManager::Current().LoadSceneAsync(
      CGameManager::Instance().m_strNextScene);
  while (!load->isDone()) co_await NextFrame();
  Time::SetTimeScale(1.0f);
  if (LoadingUI::HasInstance()) LoadingUI::Instance().Hide();
  GameObject::Destroy(&gameObject());
}
