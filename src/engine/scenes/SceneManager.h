// Scenes by name. Scene content is built in code: each scene name has a builder that makes its
// objects. Loading a scene destroys every object not marked to survive, then runs the builder
// and tells the subscribers. An asynchronous load activates on a later frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// The progress of an asynchronous scene load.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.9f; }

 private:
  friend class SceneManager;
  bool done_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;
  using LoadedHandler = std::function<void(const std::string& sceneName)>;
  using SubscriptionId = std::uint64_t;

  static constexpr std::uint32_t kPersistentScene = 1;

  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // The registry of scene builders; registering a name again replaces its builder.
  void Register(std::string name, Builder builder);
  bool Has(std::string_view name) const;

  // Loads at once when called between frames, else at the end of the current frame.
  // An unknown name is logged and changes nothing.
  void LoadScene(std::string_view name);
  // Activates at the end of the next frame; isDone is then true.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  const std::string& activeSceneName() const { return activeName_; }
  std::uint32_t activeSceneId() const { return activeId_; }

  SubscriptionId SubscribeLoaded(LoadedHandler handler);
  void UnsubscribeLoaded(SubscriptionId id);

  // Static forms on the current engine, as game code calls them.
  static SceneManager& Current();

 private:
  friend class Engine;
  struct Pending {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    std::uint64_t activateAtFrame;  // activates at the end of this frame
  };
  // Runs at the end of each frame: activates the loads that are due.
  void ProcessPending(std::uint64_t frame);
  void Activate(const std::string& name);

  Engine& engine_;
  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<Pending> pending_;
  std::vector<std::pair<SubscriptionId, LoadedHandler>> loaded_;
  SubscriptionId nextSubscription_ = 1;
  std::string activeName_;
  std::uint32_t activeId_ = 2;  // 1 is the persistent root
};

}  // namespace engine
