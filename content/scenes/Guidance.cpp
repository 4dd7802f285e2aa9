/*
 * Builds the objects that guide the driver, out of simple shapes made in code: arrows in front of
 * the camera, checkpoint runs, lifting barriers and swinging gates. The arrows all come from one
 * mesh builder, and a standing copy is added where an arrow must read from the side. Barriers and
 * gates share one way of moving: a pivot object carries the visible parts and an animator whose
 * states each turn the pivot to a set angle. Gates must be built before the toggle that links them
 * to a trigger.
 */
#include "content/scenes/Guidance.h"

#include <array>

#include "content/kit/Kit.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/GameManager.h"
#include "game/level/guidance/Checkpointer.h"
#include "game/level/guidance/Compass.h"
#include "game/level/guidance/DisplayPointer.h"
#include "game/level/guidance/EaseTurn.h"
#include "game/level/guidance/Gates.h"
#include "game/level/props/ToggleGates.h"

namespace content::guidance {

namespace {

using engine::GameObject;
using engine::Vec3;

const engine::Color kCompassOrange(1.0f, 0.55f, 0.1f);
// The compass's pitch in front of the camera (its `rollvalue`), nose up.
constexpr float kCompassNoseUp = -35.0f;
// Its height in front of the camera: above the instructor's notifications.
constexpr float kCompassHeight = 0.45f;
const engine::Color kCheckpointGreen(0.2f, 0.85f, 0.35f);
const engine::Color kPointerCyan(0.2f, 0.8f, 0.95f);
const engine::Color kPostGrey(0.55f, 0.57f, 0.6f);
const engine::Color kStripeRed(0.85f, 0.12f, 0.1f);
const engine::Color kStripeWhite(0.95f, 0.95f, 0.95f);
const engine::Color kGateWhite(0.92f, 0.92f, 0.88f);
const engine::Color kGateRed(0.8f, 0.15f, 0.12f);

// An object drawing `mesh` in `color`, at a local position under `parent`.
GameObject* Shape(const std::string& name, std::shared_ptr<engine::Mesh> mesh, const Vec3& pos,
                  const engine::Color& color, engine::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().localPosition(pos);
  go->AddComponent<engine::MeshFilter>(std::move(mesh));
  // Each shape gets a material of its own, so recolouring one leaves the others as they are.
  auto material = std::make_shared<engine::Material>(name);
  material->color(color);
  go->AddComponent<engine::MeshRenderer>()->sharedMaterial(material);
  return go;
}

// A standing arrow on top of a flat one, `height` high: it gives the pointer an arrow's outline
// when it points across the view.
void Fin(float length, float height, float thickness, const engine::Color& color,
         engine::Transform& pointer) {
  // The arrow's width becomes the fin's height. Raising the centre by half of it puts the lower
  // edge on the pointer's middle plane: a height of 0.25 is centred at 0.125 and spans 0 to 0.25.
  GameObject* fin = Shape("Fin", ArrowMesh(length, height, thickness),
                          Vec3(0.0f, 0.5f * height, 0.0f), color, &pointer);
  // The mesh lies flat in XZ; a quarter roll about Z stands its width upright and keeps the tip
  // along +Z.
  fin->transform().localEulerAngles(Vec3(0.0f, 0.0f, 90.0f));
}

// One state per entry, each turning the animated object to its angles over `seconds`.
struct Turn {
  const char* state;
  // Angles in the frame of the animated object's parent, with zero as the rest pose.
  Vec3 localEuler;
};

// The clips are given only a name and a length; the target angles go to an EaseTurn behaviour on
// each state. The object turns about its own origin, so that origin has to be the hinge or pivot.
engine::Animator* TurningAnimator(GameObject& go, const std::string& name,
                                  const std::vector<Turn>& turns, float seconds) {
  auto controller = std::make_shared<engine::AnimatorController>(name);
  engine::AnimatorControllerLayer& layer = controller->AddLayer("Base");
  for (const Turn& turn : turns) {
    // Copied so that the lambda does not refer into `turns`, which the callers pass as a temporary
    // list.
    const Vec3 angles = turn.localEuler;
    layer.AddState(turn.state, std::make_shared<engine::AnimationClip>(turn.state, seconds))
        .AddBehaviour<game::EaseTurn>([angles](game::EaseTurn& b) { b.localEuler = angles; });
  }
  return go.AddComponent<engine::Animator>(controller);
}

}  // namespace

// The arrow is centred on the origin and points along +Z. The head takes 45% of the length and the
// shaft is half as wide as the head: length 1.4 and width 1.0 give a tip at 0.7, a neck at 0.07, a
// tail at -0.7 and a shaft from -0.25 to 0.25.
std::shared_ptr<engine::Mesh> ArrowMesh(float length, float width, float thickness) {
  const float tip = length * 0.5f, tail = -length * 0.5f, neck = tip - length * 0.45f;
  const float head = width * 0.5f, shaft = width * 0.25f, top = thickness * 0.5f;
  // The outline seen from above, clockwise from the tip.
  const std::array<engine::Vec2, 7> outline = {{{0.0f, tip},
                                                {head, neck},
                                                {shaft, neck},
                                                {shaft, tail},
                                                {-shaft, tail},
                                                {-shaft, neck},
                                                {-head, neck}}};
  std::vector<Vec3> v, n;
  std::vector<engine::Vec2> uv;
  std::vector<uint32_t> tris;
  auto add = [&](const Vec3& p, const Vec3& normal) {
    v.push_back(p);
    n.push_back(normal);
    // Maps the outline's bounding box to 0..1 on both axes, so width and length must not be zero.
    uv.emplace_back(p.x / width + 0.5f, p.z / length + 0.5f);
    return static_cast<uint32_t>(v.size() - 1);
  };
  // Wound so that the face is seen from the side its normal points to.
  auto face = [&](uint32_t a, uint32_t b, uint32_t c) {
    // The corners of one face share a normal, so the first corner's will do for the whole
    // triangle.
    const Vec3 normal = n[a];
    // Swapping two corners reverses the winding, so callers may list them in either order.
    if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), normal) < 0.0f) std::swap(b, c);
    tris.insert(tris.end(), {a, b, c});
  };
  // The top and bottom have their own vertices, because a vertex holds one normal and the two
  // faces point opposite ways.
  for (float y : {top, -top}) {
    const Vec3 normal(0.0f, y > 0.0f ? 1.0f : -1.0f, 0.0f);
    uint32_t i[7];
    for (size_t k = 0; k < outline.size(); ++k) {
      i[k] = add(Vec3(outline[k].x, y, outline[k].y), normal);
    }
    // Corners 2 and 5 lie on the base of the head, so the head triangle and the shaft rectangle
    // meet with no gap or overlap.
    face(i[0], i[1], i[6]);  // the head
    face(i[2], i[3], i[4]);  // the shaft
    face(i[2], i[4], i[5]);
  }
  // Each outline edge becomes a quad with four vertices of its own, which keeps the edges sharp.
  // The modulo joins the last corner back to the tip. With the two flat faces this makes 14 + 28 =
  // 42 vertices and 6 + 14 = 20 triangles.
  for (size_t k = 0; k < outline.size(); ++k) {
    const engine::Vec2 a = outline[k], b = outline[(k + 1) % outline.size()];
    // Points outward only because the outline runs clockwise: the shaft's right side goes from
    // neck to tail, so a.y - b.y is positive and the normal is +X. A reversed outline would turn
    // the sides inside out.
    const Vec3 normal = glm::normalize(Vec3(a.y - b.y, 0.0f, b.x - a.x));
    const uint32_t at = add(Vec3(a.x, top, a.y), normal);
    const uint32_t bt = add(Vec3(b.x, top, b.y), normal);
    const uint32_t bb = add(Vec3(b.x, -top, b.y), normal);
    const uint32_t ab = add(Vec3(a.x, -top, a.y), normal);
    face(at, bt, bb);
    face(at, bb, ab);
  }
  auto mesh = std::make_shared<engine::Mesh>("Arrow");
  mesh->vertices(std::move(v));
  mesh->normals(std::move(n));
  mesh->uv(std::move(uv));
  mesh->triangles(std::move(tris));
  return mesh;
}

void CameraGuides(game::GameManager& gm, engine::Transform& camera) {
  // The compass places and scales itself in front of the camera, and hides until the level
  // shows it.
  // It sits above the eye line, so it lifts its nose to show its top face to the camera, and
  // a standing fin gives it an arrow's outline when it points to the side.
  GameObject* compassGo = GameObject::Create("Compass", &camera);
  auto* compass = compassGo->AddComponent<game::Compass>();
  compass->rollvalue = kCompassNoseUp;
  compass->yOffset = kCompassHeight;
  Shape("Pointer", ArrowMesh(0.14f, 0.09f, 0.025f), Vec3(0.0f), kCompassOrange,
        &compassGo->transform());
  Fin(0.14f, 0.035f, 0.015f, kCompassOrange, compassGo->transform());

  // The pointer arrows: two arrows one behind the other, low in the view, below the
  // checkpoint arrow.
  GameObject* pointerGo = GameObject::Create("PointerArrows", &camera);
  // Dropping 0.6 over 3 ahead is a slope of 0.2, against 0.35 over 4, about 0.09, for the
  // checkpoint arrow, so the two stay apart in the view.
  pointerGo->transform().localPosition(Vec3(0.0f, -0.6f, 3.0f));
  auto* pointer = pointerGo->AddComponent<game::DisplayPointer>();
  GameObject* arrows = GameObject::Create("Arrows", &pointerGo->transform());
  for (int i = 0; i < 2; ++i) {
    // The centres are 0.5 apart and each arrow is 0.45 long, which leaves a gap of 0.05.
    Shape("Arrow" + std::to_string(i + 1), ArrowMesh(0.45f, 0.4f, 0.06f),
          Vec3(0.0f, 0.0f, 0.5f * static_cast<float>(i)), kPointerCyan, &arrows->transform());
  }
  pointer->pointingArrows = arrows;
  // The game manager gets the outer object with the component on it, while the component itself
  // gets the inner holder of the arrows.
  gm.tempObject = pointerGo;
}

game::Checkpointer* CheckpointRun(const std::string& name, const std::vector<Vec3>& points,
                                  float width) {
  // The run stands at the first point. An empty list gives a run at the origin with no
  // checkpoints, though the arrow is still made.
  GameObject* run = kit::Empty(name, points.empty() ? Vec3(0.0f) : points.front());
  auto* checkpointer = run->AddComponent<game::Checkpointer>();
  for (size_t i = 0; i < points.size(); ++i) {
    // Plain subtraction is enough because the run is created without a yaw. Points (10, 0, 20) and
    // (10, 0, 50) give the second trigger (0, 2, 30); the lift of 2 sets the foot of the box, 4
    // high, at the point's own height.
    const Vec3 local = points[i] - run->transform().position() + Vec3(0.0f, 2.0f, 0.0f);
    GameObject* cp =
        kit::Trigger(std::to_string(i + 1), local, Vec3(width, 4.0f, 2.0f), &run->transform());
    cp->AddComponent<game::CheckpointCollision>();
    // The posts have no parent, so they use the world point and not `local`. At width 6 they stand
    // 3.3 to either side along X, just clear of the trigger's ends at 3.
    for (float side : {-1.0f, 1.0f}) {
      kit::Decal(name + "Post" + std::to_string(i + 1) + (side < 0 ? "L" : "R"),
                 points[i] + Vec3(side * (width * 0.5f + 0.3f), 0.6f, 0.0f),
                 Vec3(0.18f, 1.2f, 0.18f), kCheckpointGreen);
    }
  }
  // Ahead of the camera, over the car's roof.
  GameObject* cameraGo = GameObject::Find("Main Camera");
  // Without a main camera the arrow has no parent and its offset becomes a fixed place in the
  // scene, so the camera should exist before this call.
  GameObject* arrow = GameObject::Create(game::Checkpointer::kArrowName,
                                         cameraGo ? &cameraGo->transform() : nullptr);
  arrow->transform().localPosition(Vec3(0.0f, -0.35f, 4.0f));
  Shape("Shape", ArrowMesh(1.4f, 1.0f, 0.06f), Vec3(0.0f), kCheckpointGreen, &arrow->transform());
  Fin(1.4f, 0.25f, 0.05f, kCheckpointGreen, arrow->transform());
  return checkpointer;
}

game::GatePassScript* Barrier(const std::string& name, const BarrierDef& def) {
  GameObject* root = kit::Empty(name, def.post, def.yaw);
  engine::Transform* frame = &root->transform();
  kit::Decal("Post", Vec3(0.0f, 0.6f, 0.0f), Vec3(0.25f, 1.2f, 0.25f), kPostGrey, frame);
  GameObject* arm = kit::Empty("Arm", Vec3(0.0f, 1.05f, 0.0f), 0.0f, frame);
  constexpr int kStripes = 7;
  // The stripes start 0.15 out from the pivot and share the rest: an arm of 3.65 gives 0.5 each,
  // with centres from -0.4 to -3.4 and the end at -3.65.
  const float stripe = (def.armLength - 0.15f) / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    kit::Decal("Stripe" + std::to_string(i + 1),
               Vec3(-0.15f - stripe * (static_cast<float>(i) + 0.5f), 0.0f, 0.0f),
               Vec3(stripe, 0.12f, 0.08f), i % 2 ? kStripeWhite : kStripeRed, &arm->transform());
  }
  // The arm lies along -X, so lifting it turns it about the road's axis.
  const Vec3 up(0.0f, 0.0f, -def.liftDegrees);
  // Both rest states keep the arm level and both lifting states use the same angle. With
  // liftDegrees 90, the roll of -90 takes the arm from -X to +Y.
  TurningAnimator(*arm, name,
                  {{"idel", Vec3(0.0f)},
                   {"idel2", Vec3(0.0f)},
                   {"Exit_Stoper_Animation", up},
                   {"Entry_Stoper_Animation", up}},
                  def.seconds);

  // The trigger has no parent, so its centre is converted from the barrier's frame to the world
  // and the rotation is copied below; otherwise a barrier with a yaw would have its box askew.
  GameObject* trigger =
      kit::Trigger(name + "Trigger", frame->TransformPoint(def.triggerCentre), def.triggerSize);
  trigger->transform().rotation(frame->rotation());
  auto* pass = trigger->AddComponent<game::GatePassScript>();
  pass->exitpass = arm;
  pass->autoOpen = def.autoOpen;
  pass->isEntryStopper = def.isEntryStopper;
  return pass;
}

game::Gateentry* GateLeaf(const std::string& name, const GateDef& def) {
  GameObject* root = kit::Empty(name, def.hinge, def.yaw);
  engine::Transform* frame = &root->transform();
  kit::Decal("HingePost", Vec3(0.0f, 1.2f, 0.0f), Vec3(0.25f, 2.4f, 0.25f), kPostGrey, frame);
  GameObject* leaf = kit::Empty("Leaf", Vec3(0.0f), 0.0f, frame);
  // A right leaf reaches along -X from its hinge and a left one along +X, so a length of 3 puts
  // the middle at -1.5 or 1.5.
  const float dir = def.isRight ? -1.0f : 1.0f;
  const float mid = dir * def.leafLength * 0.5f;
  for (float y : {0.35f, 2.1f}) {
    kit::Decal(y < 1.0f ? "BottomRail" : "TopRail", Vec3(mid, y, 0.0f),
               Vec3(def.leafLength, 0.12f, 0.08f), kGateWhite, &leaf->transform());
  }
  constexpr int kBars = 6;
  // Counting to kBars inclusive makes seven bars, the first at the hinge and the last at the free
  // end. They run from 0.35 to 2.1, the heights of the two rails.
  for (int i = 0; i <= kBars; ++i) {
    const float x = dir * def.leafLength * static_cast<float>(i) / kBars;
    kit::Decal("Bar" + std::to_string(i), Vec3(x, 1.225f, 0.0f), Vec3(0.07f, 1.75f, 0.07f),
               kGateWhite, &leaf->transform());
  }
  // A red band across the middle, so the leaf reads from afar.
  kit::Decal("Band", Vec3(mid, 1.2f, 0.0f), Vec3(def.leafLength, 0.35f, 0.1f), kGateRed,
             &leaf->transform());
  // A turn of +90 on a leaf along -X and of -90 on one along +X both end along +Z, so a pair opens
  // to the same side when each plays the state for its own side.
  TurningAnimator(*leaf, name,
                  {{"close", Vec3(0.0f)},
                   {"closeleft", Vec3(0.0f)},
                   {"openright", Vec3(0.0f, def.openDegrees, 0.0f)},
                   {"openleft", Vec3(0.0f, -def.openDegrees, 0.0f)}},
                  def.seconds);
  // Sits on the leaf beside the animator, not on the hinge root.
  auto* gate = leaf->AddComponent<game::Gateentry>();
  gate->isRight = def.isRight;
  gate->atStartOpen = def.atStartOpen;
  return gate;
}

void GateToggle(const std::string& name, const Vec3& centre, const Vec3& size,
                const std::vector<game::Gateentry*>& gates) {
  auto* toggle = kit::Trigger(name, centre, size)->AddComponent<game::ToggleGates>();
  // The toggle refers to gates that already exist; an empty list leaves a trigger with nothing to
  // switch.
  for (game::Gateentry* gate : gates) toggle->gates.emplace_back(gate);
}

}  // namespace content::guidance
