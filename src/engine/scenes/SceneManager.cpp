/*
 * Keeps scene builders by name and switches scenes, either at once or through a queue that is
 * worked off at the end of a frame. Both roads end in Activate, which unloads the old objects,
 * updates the active name and id, runs the builder and then calls the subscribers. Errors thrown
 * by a builder or subscriber are reported and do not stop the remaining steps.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>

#include "engine/application/Engine.h"
#include "engine/application/Log.h"

namespace engine {

SceneManager& SceneManager::Current() { return Engine::Current()->scenes(); }

void SceneManager::Register(std::string name, Builder builder) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      b = std::move(builder);
      return;
    }
  builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::Has(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](const auto& e) { return e.first == name; });
}

void SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    log::Error("scene '" + std::string(name) + "' is not registered");
    return;
  }
  if (!engine_.inFrame()) {
    Activate(std::string(name));
    return;
  }
  // Due in the current frame: asked for in frame 7, it activates at the end of frame 7, where
  // LoadSceneAsync would give 8.
  pending_.push_back({std::string(name), std::make_shared<AsyncOperation>(), engine_.time().frameCount});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  if (!Has(name)) {
    log::Error("scene '" + std::string(name) + "' is not registered");
    return op;  // never done, as a load of a missing scene never completes
  }
  // Asked for during frame N or after it, it activates at the end of frame N+1.
  pending_.push_back({std::string(name), op, engine_.time().frameCount + 1});
  return op;
}

void SceneManager::ProcessPending(std::uint64_t frame) {
  // Loads are taken in request order; the last one due decides the active scene.
  while (!pending_.empty() && pending_.front().activateAtFrame <= frame) {
    // Taken out of the queue before activation, because a builder or handler may ask for another
    // load and so change pending_.
    Pending p = std::move(pending_.front());
    pending_.erase(pending_.begin());
    Activate(p.name);
    // Set last, so isDone turns true after the builder and the handlers have run.
    p.op->done_ = true;
  }
}

void SceneManager::Activate(const std::string& name) {
  auto it = std::find_if(builders_.begin(), builders_.end(), [&](const auto& e) { return e.first == name; });
  if (it == builders_.end()) return;
  engine_.UnloadSceneObjects();
  // Changed before the builder runs, so the builder already sees the new id and name. The first
  // scene gets id 3.
  activeId_ += 1;
  activeName_ = name;
  log::Trace("scene", name);
  Builder builder = it->second;  // the builder may register scenes
  try {
    builder();
  } catch (...) {
    engine_.ReportCallbackError(nullptr, "scene builder " + name, std::current_exception());
  }
  // A copy, so handlers may subscribe or unsubscribe during the loop; such changes count from the
  // next load.
  auto handlers = loaded_;
  for (auto& [id, h] : handlers) {
    try {
      h(name);
    } catch (...) {
      engine_.ReportCallbackError(nullptr, "scene-loaded handler", std::current_exception());
    }
  }
}

SceneManager::SubscriptionId SceneManager::SubscribeLoaded(LoadedHandler handler) {
  const SubscriptionId id = nextSubscription_++;
  loaded_.emplace_back(id, std::move(handler));
  return id;
}

void SceneManager::UnsubscribeLoaded(SubscriptionId id) {
  std::erase_if(loaded_, [id](const auto& e) { return e.first == id; });
}

}  // namespace engine
