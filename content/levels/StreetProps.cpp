/*
 * Builds a zebra crossing as one group: painted stripes, a walker at the west kerb, a trigger on
 * the northbound half of the road and a stop zone past the east kerb. The trigger holds a pointer
 * to the walker's PedestrianRoadSign, so the walker has to be built before it.
 */
#include "content/levels/StreetProps.h"

#include "content/characters/Figure.h"
#include "content/characters/PedestrianControllers.h"
#include "content/kit/Kit.h"
#include "content/roads/Paint.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/level/traffic/CrossingPedestrian.h"

namespace content::levels {

namespace {
using engine::Vec3;

// A pedestrian's walking pace over a zebra, metres per second.
constexpr float kCrossingSpeed = 1.3f;
// The stripes: half a metre wide with half a metre between them, 2.5 m deep.
constexpr float kStripeWidth = 0.5f;
constexpr float kZebraDepth = 2.5f;
}  // namespace

void ZebraCrossing(const std::string& name, float roadX, float z, float halfWidth,
                   float triggerBack, int look) {
  // The group sits unturned at the origin, so positions given to its children are the same as
  // world positions.
  engine::GameObject* group = kit::Empty(name, Vec3(0.0f), 0.0f);
  // For a half width of 5 the stripe centres run from 4.5 m west of the road's centre to 4.5 m
  // east in 1 m steps, ten stripes.
  for (float x = roadX - halfWidth + kStripeWidth; x < roadX + halfWidth; x += 2 * kStripeWidth) {
    roads::Marking("Stripe", {x, 0.0f, z - kZebraDepth / 2}, {x, 0.0f, z + kZebraDepth / 2},
                   kStripeWidth, roads::kLineWhite)
        ->transform()
        .SetParent(&group->transform());
  }

  const float kerbX = roadX - halfWidth - 1.2f, farX = roadX + halfWidth + 1.8f;
  engine::GameObject* walker = kit::Empty("Walker", {kerbX, 0.0f, z}, 90.0f, &group->transform());
  walker->tag("Pedestrian");
  characters::KinematicWalkerBody(*walker);
  characters::Figure("Figure", characters::Look(look), &walker->transform());
  walker->AddComponent<engine::Animator>(characters::CrossingPedestrianController());
  auto* sign = walker->AddComponent<game::PedestrianRoadSign>();
  auto* move = walker->AddComponent<game::MoveForward>();
  move->speed = kCrossingSpeed;
  // Starts disabled, so the walker stands at the kerb until the component is enabled.
  move->enabled(false);

  // The middle of the northbound half: at half width 5 the trigger is centred 2.5 m east of the
  // road's centre and is 5 m wide, which leaves the southbound lane out.
  const float lane = roadX + halfWidth / 2;
  kit::Trigger("WalkerTrigger", {lane, 1.5f, z - triggerBack}, {halfWidth, 3.0f, 4.0f},
               &group->transform())
      ->AddComponent<game::PedestrianTrigger>()
      ->myPedestrian = sign;
  kit::Trigger("WalkerStop", {farX, 1.0f, z}, {0.8f, 2.0f, 3.0f}, &group->transform(), "Stop");
}

}  // namespace content::levels
