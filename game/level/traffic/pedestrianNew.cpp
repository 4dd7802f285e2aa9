/*
 * Pushes a walker's rigidbody along its facing while turning it towards the current waypoint.
 * FixedUpdate does the turning and pushing but never advances the index itself; that happens in
 * OnTriggerEnter, from the number in a trigger's name.
 */
#include "game/level/traffic/pedestrianNew.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

namespace {
constexpr float kTurnRate = 2.0f;
constexpr float kPush = 5000.0f;

// A 16-bit whole number with optional blanks around it and an optional sign; none otherwise.
std::optional<int> ParseInt16(std::string_view text) {
  // std::from_chars accepts neither leading blanks nor a plus sign, so both are removed first. "
  // +12 " gives 12, while "12a" and the too large "40000" give none.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int16_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
}  // namespace

void pedestrianNew::Start() { rb = GetComponent<engine::Rigidbody>(); }

void pedestrianNew::FixedUpdate() {
  if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(waypoints.size()) ||
      !waypoints[static_cast<size_t>(currentWaypoint)]) {
    // Warns once for each spell without a usable waypoint; the flag is cleared as soon as one is
    // found.
    if (!warned_) {
      engine::Log::Warning("pedestrianNew on '{}' has no waypoint {} (of {}); it stands",
                           gameObject().name(), currentWaypoint, waypoints.size());
      warned_ = true;
    }
    return;
  }
  warned_ = false;
  engine::Transform& t = transform();
  const float dt = engine::Time::deltaTime();
  target = waypoints[static_cast<size_t>(currentWaypoint)];
  targetPoint = target->position() - t.position();
  // Dropping the height keeps the walker level when the waypoint lies higher or lower.
  targetPoint.y = 0.0f;
  // Right on top of the waypoint there is no direction to look in, so the old rotation stays.
  if (glm::length(targetPoint) > 1e-4f) {
    targetRotation = engine::Quaternion::LookRotation(targetPoint);
    // Each step turns by a share of the angle still left: with a step of 0.02 s that is 4 percent,
    // so the turn slows as it closes in.
    t.rotation(engine::Quaternion::Slerp(t.rotation(), targetRotation, kTurnRate * dt));
  }
  // The push follows the facing and not the target, so the walker curves round while it is still
  // turning.
  if (rb) rb->AddForce(t.forward() * (kPush * dt));
}

void pedestrianNew::OnTriggerEnter(engine::Collider& other) {
  if (!other.CompareTag("way")) return;
  const std::optional<int> number = ParseInt16(other.gameObject().name());
  // A trigger whose name is no number leaves the current waypoint alone.
  if (!number) return;
  // A number outside the list, negative ones too, starts the round again.
  currentWaypoint = *number < 0 || *number >= static_cast<int>(waypoints.size()) ? 0 : *number;
}

}  // namespace game
