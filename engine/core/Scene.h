#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SlotList.h"

namespace engine {

class GameObject;
struct SceneObjectSlot;

enum class LoadSceneMode { Single, Additive };

// A loaded scene: a name and the objects that belong to it. Scenes are owned by the scene
// manager; a Scene* is valid while the scene stays loaded, so don't keep one across frames.
class Scene {
 public:
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  int handle() const { return handle_; }

 private:
  friend class SceneManager;
  friend class GameObject;
  friend class World;
  Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  std::string name_;
  int handle_;
  bool loaded_ = true;
  SlotList<GameObject, SceneObjectSlot> objects_;  // every object of the scene, creation order
};

// Progress of a scene request; done once the frame has applied it.
class AsyncOperation {
 public:
  struct State {
    bool done = false;
  };
  AsyncOperation() : state_(std::make_shared<State>()) {}
  bool isDone() const { return state_->done; }
  float progress() const { return state_->done ? 1.0f : 0.0f; }
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

using SceneBuilder = std::function<void(Scene&)>;

// The scene catalogue and the ordered queue of load and unload requests. Requests are applied
// at the start of the next frame in the order they were made; IsLoaded answers as if they had
// been applied already.
class SceneManager {
 public:
  // The catalogue is shared by every world of the run: content registers its builders once.
  static void Register(std::string name, SceneBuilder builder);
  static bool Exists(std::string_view name);

  static AsyncOperation LoadScene(std::string_view name,
                                  LoadSceneMode mode = LoadSceneMode::Single);
  static AsyncOperation LoadSceneAsync(std::string_view name,
                                       LoadSceneMode mode = LoadSceneMode::Single) {
    return LoadScene(name, mode);
  }
  static AsyncOperation UnloadSceneAsync(std::string_view name);
  static bool IsLoaded(std::string_view name);

  // None when no loaded scene has that name.
  static Scene* GetSceneByName(std::string_view name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  // A new empty scene, loaded at once (for objects made at run time).
  static Scene* CreateScene(std::string name);
  static void MoveGameObjectToScene(GameObject* object, Scene* scene);

  // Handlers stay subscribed until the world ends.
  static Event<Scene*, LoadSceneMode>& sceneLoaded();
  static Event<std::string>& sceneUnloaded();
};

}  // namespace engine
