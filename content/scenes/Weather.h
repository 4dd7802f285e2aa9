#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Rain that follows the player's car: an object just under the car (WeatherParticles, rain)
// with a ring of emitters high above it streaking down around the car and its camera. Made
// into the current scene, or under `parent`.
engine::GameObject* Rain(engine::Transform* parent = nullptr);

}  // namespace content
