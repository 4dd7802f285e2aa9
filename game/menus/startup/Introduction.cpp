/*
 * Caps the frame rate, then waits in a coroutine, so frames keep running until the scene load ends
 * this screen.
 */
#include "game/menus/startup/Introduction.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace game {

void Introduction::Start() {
  engine::Application::targetFrameRate(30);
  StartCoroutine(LoadNext());
}

engine::Routine Introduction::LoadNext() {
  co_await engine::Wait(kWaitSeconds);
  engine::SceneManager::LoadScene(kNextScene);
}

}  // namespace game
