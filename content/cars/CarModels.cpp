/*
 * Builds low-poly car bodies and a shared wheel from a handful of measurements. PlanFor turns a
 * vehicle type and its shape into a BodyPlan, and Meshes turns that plan into two meshes: the
 * shell, and a trim mesh holding windows, bumpers, lamps and fittings coloured from one small
 * palette. ArchesOf, NoseAt, TailAt and WheelOffset derive positions from the plan, so parts laid
 * on the body follow the same lines as the shell. Meshes, wheel and materials are made on first
 * use and kept in function statics, so callers share them. Throughout, x runs across the car, y up
 * and z towards the nose.
 */
#include "content/cars/CarModels.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "content/cars/LowPoly.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace content::cars {

namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;
using lowpoly::CellUv;
using lowpoly::Face;
using lowpoly::MeshBuilder;
using lowpoly::Section;

// The trim palette's cells.
enum Cell {
  // The values are positions in TrimColours, so a cell added or moved here needs the same change
  // in that list.
  kGlass = 0,
  kBlack = 1,
  kWell = 2,
  kChrome = 3,
  kPlate = 4,
  kRed = 5,
  kBlue = 6,
  kSign = 7,
  kBed = 8,
  kLamp = 9,
  kLens = 10,
  kTailLens = 11,
};

const std::vector<Color>& TrimColours() {
  static const std::vector<Color> colours = {
      {0.22f, 0.30f, 0.38f}, {0.07f, 0.07f, 0.08f}, {0.03f, 0.03f, 0.03f}, {0.72f, 0.74f, 0.76f},
      {0.92f, 0.92f, 0.88f}, {0.90f, 0.08f, 0.06f}, {0.10f, 0.25f, 0.95f}, {1.00f, 0.62f, 0.10f},
      {0.16f, 0.14f, 0.12f}, {1.00f, 0.96f, 0.80f}, {0.80f, 0.82f, 0.80f}, {0.45f, 0.04f, 0.04f},
  };
  return colours;
}

// Where the wheel arches are and how high they reach.
struct Arches {
  float half;  // half their length at the foot
  float top;
};
Arches ArchesOf(const BodyPlan& p) {
  Arches a;
  // The opening reaches 0.12 past the tyre at the front and back. Its top clears the tyre by 0.08
  // but stays 0.05 under the belt: with wheelY and wheelRadius 0.35 and a belt at 0.9 it is
  // min(0.78, 0.85) = 0.78.
  a.half = p.wheelRadius + 0.12f;
  a.top = std::min(p.wheelY + p.wheelRadius + 0.08f, p.belt - 0.05f);
  // Applied last, so it wins over the belt limit: the lower band of the body always keeps a height
  // of at least 0.1, which the prisms and the bumper are sized from.
  a.top = std::max(a.top, p.bottom + 0.1f);
  return a;
}

void Shell(MeshBuilder& b, const BodyPlan& p) {
  const float hl = p.length * 0.5f, hw = p.width * 0.5f;
  const Arches a = ArchesOf(p);
  const float fa = p.frontAxle, ra = p.rearAxle;
  // Below the arches' top: nose, middle and tail pieces, their ends slanting round the wheels.
  const float chamfer = std::min(0.15f, (a.top - p.bottom) * 0.5f);
  // Each point is z, height and half-width, and the outlines in this function all run the same way
  // round: along the bottom towards the nose, then back along the top. The chamfer is at most half
  // the band's height, so its corner stays below the arches' top.
  b.Prism({{fa + a.half, p.bottom, hw},
           {hl - 0.1f, p.bottom, hw},
           {hl, p.bottom + chamfer, hw},
           {hl, a.top, hw},
           {fa + a.half * 0.6f, a.top, hw}});
  // The gap between pieces is the wheel arch, 2 * half long at the foot and 0.6 of that at the
  // top. The axles must be more than 2 * half apart, or this piece's foot would turn inside out.
  b.Prism({{ra + a.half, p.bottom, hw},
           {fa - a.half, p.bottom, hw},
           {fa - a.half * 0.6f, a.top, hw},
           {ra + a.half * 0.6f, a.top, hw}});
  b.Prism({{-hl, a.top, hw},
           {-hl, p.bottom + chamfer, hw},
           {-hl + 0.1f, p.bottom, hw},
           {ra - a.half, p.bottom, hw},
           {ra - a.half * 0.6f, a.top, hw}});
  // Above them, the band up to the belt: the bonnet sloping down to the nose, the boot to the
  // tail.
  b.Prism({{-hl, a.top, hw},
           {hl, a.top, hw},
           {hl - p.noseRun, p.belt - p.noseDrop, hw - 0.02f},
           {p.cabinFront, p.belt, hw - 0.02f},
           {p.cabinRear, p.belt, hw - 0.02f},
           {-hl + p.tailRun, p.belt - p.tailDrop, hw - 0.02f}});
  // The cabin, narrowing to its roof.
  const float foot = hw - 0.02f, roof = foot - p.cabinInset;
  // The foot has the same half-width as the top of the band below, so the cabin's sides meet the
  // body without a ledge.
  b.Prism({{p.cabinRear, p.belt, foot},
           {p.cabinFront, p.belt, foot},
           {p.cabinFront - p.screenRun, p.cabinTop, roof},
           {p.cabinRear + p.rearRun, p.cabinTop, roof}});
}

void Windows(MeshBuilder& b, const BodyPlan& p) {
  const float hw = p.width * 0.5f;
  const float foot = hw - 0.02f, roof = foot - p.cabinInset;
  const float front = p.cabinFront, rear = p.cabinRear, top = p.cabinTop, belt = p.belt;
  // The corners go belt first, then roof, so in the patches below the first pair of fractions runs
  // across the glass and the second from belt to roof.
  const Face screen{{-foot, belt, front},
                    {foot, belt, front},
                    {-roof, top, front - p.screenRun},
                    {roof, top, front - p.screenRun}};
  const Face back{{foot, belt, rear},
                  {-foot, belt, rear},
                  {roof, top, rear + p.rearRun},
                  {-roof, top, rear + p.rearRun}};
  b.Uv(CellUv(kGlass));
  const Vec3 forward(0.0f, 0.2f, 1.0f), backward(0.0f, 0.2f, -1.0f);
  // On a single-deck bus the glass starts right at the belt, to meet the piece on the nose, and
  // stops at 0.84 to leave room for the sign from 0.87 to 0.97. With two decks the bare strip from
  // 0.42 to 0.54 reads as the floor between them.
  if (p.rows == 1) {
    b.Patch(screen, 0.05f, 0.95f, p.busFront ? 0.0f : 0.08f, p.busFront ? 0.84f : 0.92f, forward);
  } else {
    b.Patch(screen, 0.05f, 0.95f, 0.0f, 0.42f, forward);
    b.Patch(screen, 0.05f, 0.95f, 0.54f, 0.86f, forward);
  }
  b.Patch(back, 0.1f, 0.9f, 0.2f, 0.85f, backward);
  if (p.busFront) {
    // The windscreen carries on down the nose, and the route sign glows above it.
    const float hl = p.length * 0.5f;
    const Arches a = ArchesOf(p);
    // These corners repeat the front edge of the shell's upper band, from the arches' top to the
    // bonnet line, and must change with it.
    const Face nose{{-hw, a.top, hl},
                    {hw, a.top, hl},
                    {-(hw - 0.02f), belt - p.noseDrop, hl - p.noseRun},
                    {hw - 0.02f, belt - p.noseDrop, hl - p.noseRun}};
    b.Patch(nose, 0.05f, 0.95f, 0.4f, 1.0f, forward);
    b.Uv(CellUv(kSign));
    b.Patch(screen, 0.2f, 0.8f, p.rows == 1 ? 0.87f : 0.89f, 0.97f, forward, 0.014f);
    // The builder keeps the last cell set, and the side windows that follow need glass again.
    b.Uv(CellUv(kGlass));
  }
  // Side windows between pillars; the first and last lean with the screens.
  const float rowsV[2][2] = {{p.rows == 1 ? 0.1f : 0.05f, p.rows == 1 ? 0.85f : 0.43f},
                             {0.55f, 0.87f}};
  for (float side : {1.0f, -1.0f}) {
    const Face f{{side * foot, belt, rear},
                 {side * foot, belt, front},
                 {side * roof, top, rear + p.rearRun},
                 {side * roof, top, front - p.screenRun}};
    const Vec3 out(side, 0.0f, 0.0f);
    // The table of heights has two entries, so a plan may have at most two rows.
    for (int row = 0; row < p.rows; ++row) {
      const float u0 = 0.04f, u1 = 0.96f, gap = 0.025f;
      // The panes share the span from 0.04 to 0.96, and half a gap is cut from each inner edge.
      // With four panes the step is 0.23: the first runs from 0.04 to 0.2575, the second from
      // 0.2825 to 0.4875. The max avoids a division by zero when there are no panes, and the loop
      // then draws nothing.
      const float step = (u1 - u0) / static_cast<float>(std::max(1, p.panes));
      for (int i = 0; i < p.panes; ++i) {
        const float a = u0 + step * static_cast<float>(i) + (i > 0 ? gap * 0.5f : 0.0f);
        const float c =
            u0 + step * static_cast<float>(i + 1) - (i + 1 < p.panes ? gap * 0.5f : 0.0f);
        b.Patch(f, a, c, rowsV[row][0], rowsV[row][1], out);
      }
    }
  }
}

void Trim(MeshBuilder& b, const BodyPlan& p) {
  const float hl = p.length * 0.5f, hw = p.width * 0.5f;
  const Arches a = ArchesOf(p);
  // Bumpers, with a plate on each.
  b.Uv(CellUv(kBlack));
  // On a shallow body the bumper shrinks to 80% of the lower band.
  const float bumperH = std::min(0.22f, (a.top - p.bottom) * 0.8f);
  const float bumperY = p.bottom + 0.03f + bumperH * 0.5f;
  // Block takes a centre and full sizes, so the bumper reaches from 0.05 inside the body's end to
  // 0.09 beyond it.
  b.Block({0.0f, bumperY, hl + 0.02f}, {p.width + 0.04f, bumperH, 0.14f});
  b.Block({0.0f, bumperY, -hl - 0.02f}, {p.width + 0.04f, bumperH, 0.14f});
  b.Uv(CellUv(kPlate));
  // Half the plate's height is 0.07, so 0.09 leaves a gap of 0.02 above the bumper.
  const float plateY = bumperY + bumperH * 0.5f + 0.09f;
  const Face front{{0.25f, plateY - 0.07f, hl + 0.003f},
                   {-0.25f, plateY - 0.07f, hl + 0.003f},
                   {0.25f, plateY + 0.07f, hl + 0.003f},
                   {-0.25f, plateY + 0.07f, hl + 0.003f}};
  const Face tail{{-0.25f, plateY - 0.07f, -hl - 0.003f},
                  {0.25f, plateY - 0.07f, -hl - 0.003f},
                  {-0.25f, plateY + 0.07f, -hl - 0.003f},
                  {0.25f, plateY + 0.07f, -hl - 0.003f}};
  // Above the arches' top the body's ends may lean, so a plate is drawn only if it fits wholly
  // below. With a full 0.22 bumper the plate's top lies 0.41 above the body's bottom, so a lower
  // band of 0.4 gets no plates.
  if (plateY + 0.07f < a.top) {
    b.Patch(front, 0.0f, 1.0f, 0.0f, 1.0f, {0, 0, 1}, 0.0f);
    b.Patch(tail, 0.0f, 1.0f, 0.0f, 1.0f, {0, 0, -1}, 0.0f);
  }
  if (p.busFront) {
    // The engine's grille at the back and a rubbing strip down each side.
    b.Uv(CellUv(kBlack));
    // The grille can lie flat at -hl because the plans with busFront have a tailRun of 0, which
    // makes their tail upright.
    const float y0 = a.top + 0.12f, y1 = std::min(a.top + 0.55f, p.belt - 0.1f);
    const Face grille{{0.6f, y0, -hl}, {-0.6f, y0, -hl}, {0.6f, y1, -hl}, {-0.6f, y1, -hl}};
    b.Patch(grille, 0.0f, 1.0f, 0.0f, 1.0f, {0, 0, -1}, 0.008f);
    for (float side : {1.0f, -1.0f}) {
      const Face strip{{side * hw, a.top + 0.03f, -hl + 0.1f},
                       {side * hw, a.top + 0.03f, hl - 0.1f},
                       {side * hw, a.top + 0.11f, -hl + 0.1f},
                       {side * hw, a.top + 0.11f, hl - 0.1f}};
      b.Patch(strip, 0.0f, 1.0f, 0.0f, 1.0f, {side, 0, 0}, 0.012f);
    }
  }
  // A grille between the head lamps.
  if (!p.busFront) {
    b.Uv(CellUv(kBlack));
    const float gy = p.lampY;
    // The lenses' inner edges are at hw - 0.4, so the grille stops 0.05 short of them on each
    // side.
    const Face grille{{-(hw - 0.45f), gy - 0.1f, p.length},
                      {hw - 0.45f, gy - 0.1f, p.length},
                      {-(hw - 0.45f), gy + 0.1f, p.length},
                      {hw - 0.45f, gy + 0.1f, p.length}};
    Face onNose = grille;
    // Replaces the z given above with the nose's position at each corner's own height, so the
    // grille leans with the bonnet.
    for (Vec3* c : {&onNose.p00, &onNose.p10, &onNose.p01, &onNose.p11}) c->z = NoseAt(p, c->y);
    b.Patch(onNose, 0.0f, 1.0f, 0.0f, 1.0f, {0, 0, 1}, 0.01f);
  }
  // Lenses where the lamps sit, so that a car shows its lamps while they are off.
  const float lx = hw - 0.25f;
  for (bool head : {true, false}) {
    b.Uv(CellUv(head ? kLens : kTailLens));
    for (float x : {-lx, lx}) {
      Face lens{{x - 0.15f, p.lampY - 0.075f, 0.0f},
                {x + 0.15f, p.lampY - 0.075f, 0.0f},
                {x - 0.15f, p.lampY + 0.075f, 0.0f},
                {x + 0.15f, p.lampY + 0.075f, 0.0f}};
      // Upper and lower corners get their own z, so a lens tilts with the nose or tail instead of
      // cutting into it.
      for (Vec3* c : {&lens.p00, &lens.p10, &lens.p01, &lens.p11})
        c->z = head ? NoseAt(p, c->y) : TailAt(p, c->y);
      b.Patch(lens, 0.0f, 1.0f, 0.0f, 1.0f, {0.0f, 0.0f, head ? 1.0f : -1.0f}, 0.006f);
    }
  }
  // Dark wells behind the wheels, inside the tyres' inner faces.
  b.Uv(CellUv(kWell));
  // Track plus offset is the wheel's centre, so this ends 0.02 short of the tyre's inner face.
  // With a width of 1.8, a track of 0.75 and wheels 0.2 wide the offset is 0.06 and the tyre
  // starts at 0.71, giving 0.69.
  const float wellHalf =
      std::min(hw - 0.02f, p.track + WheelOffset(p) - p.wheelWidth * 0.5f - 0.02f);
  for (float axle : {p.frontAxle, p.rearAxle}) {
    b.Block({0.0f, (p.bottom + a.top) * 0.5f, axle},
            {wellHalf * 2.0f, a.top - p.bottom, a.half * 2.0f});
  }
  // Door mirrors at the foot of the screen (not on a bus, whose mirrors are out of sight).
  if (!p.busFront && p.cabinTop - p.belt < 1.2f) {
    // The height test also drops the mirrors from tall cabins that are not marked busFront, such
    // as a van's.
    b.Uv(CellUv(kBlack));
    for (float side : {1.0f, -1.0f})
      b.Block({side * (hw + 0.06f), p.belt + 0.1f, p.cabinFront - 0.15f}, {0.12f, 0.1f, 0.06f});
  }
  const float foot = hw - 0.02f, roof = foot - p.cabinInset;
  // The flat roof runs from cabinRear + rearRun to cabinFront - screenRun; rails and light bar are
  // centred on it rather than on the car.
  const float roofMid = (p.cabinFront - p.screenRun + p.cabinRear + p.rearRun) * 0.5f;
  const float roofLen = (p.cabinFront - p.screenRun) - (p.cabinRear + p.rearRun);
  if (p.roofRails) {
    b.Uv(CellUv(kChrome));
    for (float side : {1.0f, -1.0f})
      b.Block({side * (roof - 0.08f), p.cabinTop + 0.04f, roofMid},
              {0.05f, 0.06f, roofLen * 0.85f});
  }
  if (p.lightBar) {
    b.Uv(CellUv(kBlack));
    // Kept low, so that the chase views still see over the roof.
    b.Block({0.0f, p.cabinTop + 0.02f, roofMid}, {roof * 1.5f, 0.04f, 0.22f});
    b.Uv(CellUv(kRed));
    // The red half spans -0.73 to -0.03 of the roof's half-width and the blue one mirrors it, both
    // within the base's 0.75. They start 0.01 below the base's top, so no gap shows between them.
    b.Block({-roof * 0.38f, p.cabinTop + 0.065f, roofMid}, {roof * 0.7f, 0.07f, 0.2f});
    b.Uv(CellUv(kBlue));
    b.Block({roof * 0.38f, p.cabinTop + 0.065f, roofMid}, {roof * 0.7f, 0.07f, 0.2f});
  }
  if (p.openBed) {
    // The load bed behind the cabin: its floor seen over the sides.
    b.Uv(CellUv(kBed));
    // The bed starts just behind the cabin and ends 0.08 before the point where the shell's top
    // edge drops to the tail.
    const float bedFront = p.cabinRear - 0.05f, bedRear = -hl + p.tailRun + 0.08f;
    const Face bed{{-(hw - 0.1f), p.belt, bedRear},
                   {hw - 0.1f, p.belt, bedRear},
                   {-(hw - 0.1f), p.belt, bedFront},
                   {hw - 0.1f, p.belt, bedFront}};
    b.Patch(bed, 0.0f, 1.0f, 0.0f, 1.0f, {0, 1, 0}, 0.01f);
  }
  if (p.chassis) {
    // A lifted truck shows its frame and a row of roof lamps.
    b.Uv(CellUv(kBlack));
    // The frame fills the height between the wheels' centres and the body's floor. Its minimum of
    // 0.1 keeps a solid box when the two are close or the wrong way round.
    const float y = (p.wheelY + p.bottom) * 0.5f;
    b.Block({0.0f, y, (p.frontAxle + p.rearAxle) * 0.5f},
            {0.9f, std::max(0.1f, p.bottom - p.wheelY), p.frontAxle - p.rearAxle + 0.6f});
    b.Block({0.0f, p.cabinTop + 0.05f, p.cabinFront - p.screenRun - 0.1f},
            {roof * 1.6f, 0.08f, 0.1f});
    b.Uv(CellUv(kLamp));
    // The fractions are of the lamp bar's full width, so the outer lamps centre at 0.72 of the
    // roof's half-width on a bar that reaches 0.8.
    for (float x : {-0.45f, -0.15f, 0.15f, 0.45f})
      b.Block({x * roof * 1.6f, p.cabinTop + 0.13f, p.cabinFront - p.screenRun - 0.1f},
              {0.16f, 0.1f, 0.08f});
  }
}

// Paints both uses of the wheel into one image: the disc of radius 1 is the wheel's face, and the
// corners outside it hold flat shades for the tread. WheelMesh depends on that split for its
// texture coordinates.
std::shared_ptr<engine::Texture> WheelTexture() {
  constexpr int kSize = 64;
  auto t = std::make_shared<engine::Texture>(kSize, kSize, "WheelFace");
  const float kTwoPi = 6.28318531f;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres map to the range -1 to 1, so column 0 lands at about -0.984 and column 63 at
      // 0.984.
      const float px = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
      const float py = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
      const float r = std::sqrt(px * px + py * py);
      const float angle = std::atan2(py, px);
      float g;
      if (r > 1.0f) {
        g = x < kSize / 2 ? 0.06f : 0.13f;  // the tread's two shades
      } else if (r > 0.95f) {
        g = 0.05f;
      } else if (r > 0.66f) {
        // The tyre's side, with a paler ring 0.04 wide around radius 0.86.
        g = std::abs(r - 0.86f) < 0.02f ? 0.16f : 0.1f;
      } else if (r > 0.6f) {
        g = 0.85f;
      } else if (r > 0.2f) {
        const float sector = kTwoPi / 5.0f;
        // The remainder is the signed angle to the nearest of five spoke centres, 72 degrees
        // apart, so its absolute value serves for both sides of a spoke.
        const float off = std::remainder(angle, sector);
        // The 0.04 / r term adds a constant width to the angle, so spokes do not pinch towards the
        // hub: half a spoke is about 0.064 wide at radius 0.2 and 0.112 at 0.6.
        g = std::abs(off) < 0.12f + 0.04f / r ? 0.78f : 0.1f;
      } else {
        g = r < 0.08f ? 0.35f : 0.7f;
      }
      t->SetPixel(x, y, {g, g, g * 1.03f, 1.0f});
    }
  }
  return t;
}

}  // namespace

// Fields a case leaves out keep BodyPlan's defaults. That includes wheelRadius and wheelY, which
// are not set here for any type although ArchesOf reads both.
BodyPlan PlanFor(game::VehicleTypes type, const CarShape& s, float ground, bool police) {
  using game::VehicleTypes;
  BodyPlan p;
  p.length = s.body.z;
  p.width = s.body.x;
  p.bottom = ground + s.clearance;
  p.belt = p.bottom + s.body.y;
  p.frontAxle = s.frontAxle;
  p.rearAxle = s.rearAxle;
  p.track = s.track;
  const float hl = p.length * 0.5f;
  // Taken from the shape's own belt before a case replaces it. A bus with its bottom at 0.3,
  // body.y of 2 and cabinHeight of 0.9 keeps its roof at 3.2 while its belt moves to 1.7, so the
  // glass fills the difference.
  const float top = p.belt + s.cabinHeight;
  switch (type) {
    case VehicleTypes::BUS:
    case VehicleTypes::NEW_BUS:
      // A city bus: glass all round above a tall waist, the screen down its flat nose.
      p.belt = p.bottom + 1.4f;
      p.cabinTop = top;
      p.cabinRear = -hl;
      // The cabin runs the whole length, so there is no bonnet or boot.
      p.cabinFront = hl;
      p.screenRun = type == VehicleTypes::NEW_BUS ? 0.3f : 0.12f;
      p.rearRun = 0.04f;
      p.cabinInset = 0.06f;
      p.noseRun = 0.02f;
      p.tailRun = 0.0f;
      p.panes = type == VehicleTypes::NEW_BUS ? 5 : 6;
      // Selects the screen that continues down the nose, the sign, the rear grille and the side
      // strips, and leaves out the front grille and the mirrors.
      p.busFront = true;
      p.lampY = p.bottom + 0.45f;
      break;
    case VehicleTypes::MEGA_BUS:
      // Two decks of windows.
      p.belt = p.bottom + 1.05f;
      p.cabinTop = top;
      p.cabinRear = -hl;
      p.cabinFront = hl;
      p.screenRun = 0.15f;
      p.rearRun = 0.05f;
      p.cabinInset = 0.06f;
      p.noseRun = 0.02f;
      p.tailRun = 0.0f;
      p.panes = 6;
      p.rows = 2;
      p.busFront = true;
      p.lampY = p.bottom + 0.4f;
      break;
    case VehicleTypes::MINI_BUS:
    case VehicleTypes::NEW_MINI_BUS:
    case VehicleTypes::SMALL_BUS:
      // A van with a short bonnet and a long glasshouse.
      p.belt = p.bottom + 0.95f;
      p.cabinTop = top;
      p.cabinRear = -hl + 0.02f;
      p.cabinFront = hl - 0.7f;
      p.screenRun = 0.55f;
      p.rearRun = 0.06f;
      p.cabinInset = 0.08f;
      p.noseRun = 0.2f;
      p.noseDrop = 0.15f;
      p.panes = 4;
      p.lampY = p.bottom + 0.6f;
      break;
    case VehicleTypes::MONSTER_CAR:
      // A lifted pickup: cab, open bed, the frame showing under the body.
      p.belt = p.bottom + 0.8f;
      // Measured from the new belt, so body.y and cabinHeight have no effect on this type.
      p.cabinTop = p.belt + 0.75f;
      p.cabinRear = -0.55f;
      p.cabinFront = 0.75f;
      p.screenRun = 0.45f;
      p.rearRun = 0.08f;
      p.cabinInset = 0.1f;
      p.noseRun = 0.15f;
      p.noseDrop = 0.08f;
      p.panes = 1;
      p.openBed = true;
      p.chassis = true;
      // Set in the plan because WheelOffset and the wells both work from the wheel's width.
      p.wheelWidth = 0.5f;
      p.lampY = p.bottom + 0.55f;
      break;
    case VehicleTypes::SUV:
    case VehicleTypes::NEW_SUV:
      p.cabinTop = top;
      p.cabinRear = -hl + 0.1f;
      // The screen's foot stands 0.35 ahead of the cabin box and the roof starts screenRun behind
      // it. With a shift of -0.2 and a length of 2 the foot is at 1.15 and the roof's front at
      // 0.6.
      p.cabinFront = s.cabinShift + s.cabinLength * 0.5f + 0.35f;
      p.screenRun = 0.55f;
      p.rearRun = 0.12f;
      p.cabinInset = 0.1f;
      p.noseRun = 0.15f;
      p.noseDrop = 0.1f;
      p.panes = 3;
      // A police car has the light bar on its roof instead of rails.
      p.roofRails = !police;
      p.lampY = p.belt - 0.3f;
      break;
    case VehicleTypes::CAR:
      // A hatchback: the roof runs to a steep tail.
      p.cabinTop = top;
      p.cabinRear = -hl + 0.12f;
      p.cabinFront = s.cabinShift + s.cabinLength * 0.5f + 0.35f;
      p.screenRun = 0.7f;
      p.rearRun = 0.3f;
      p.cabinInset = 0.16f;
      p.noseRun = 0.15f;
      p.noseDrop = 0.12f;
      p.tailDrop = 0.05f;
      p.tailRun = 0.08f;
      p.lampY = p.belt - 0.22f;
      break;
    default:
      // A saloon: bonnet, cabin, boot.
      p.cabinTop = top;
      // There is no extra reach at the rear, so what lies between here and the tail becomes the
      // boot.
      p.cabinRear = s.cabinShift - s.cabinLength * 0.5f;
      p.cabinFront = s.cabinShift + s.cabinLength * 0.5f + 0.2f;
      p.screenRun = 0.65f;
      p.rearRun = 0.5f;
      p.cabinInset = 0.16f;
      p.noseRun = 0.15f;
      p.noseDrop = 0.1f;
      p.tailDrop = 0.03f;
      p.tailRun = 0.1f;
      p.lampY = p.belt - 0.22f;
      break;
  }
  p.lightBar = police;
  return p;
}

float NoseAt(const BodyPlan& p, float y) {
  const float hl = p.length * 0.5f;
  const float low = ArchesOf(p).top, high = p.belt - p.noseDrop;
  // Also catches a band with no height, which would otherwise divide by zero.
  if (y <= low || high <= low) return hl;
  return hl - p.noseRun * std::min(1.0f, (y - low) / (high - low));
}

// The mirror of NoseAt with the tail's run and drop; results are negative, and a tailRun of 0
// gives -hl at every height.
float TailAt(const BodyPlan& p, float y) {
  const float hl = p.length * 0.5f;
  const float low = ArchesOf(p).top, high = p.belt - p.tailDrop;
  if (y <= low || high <= low) return -hl;
  return -hl + p.tailRun * std::min(1.0f, (y - low) / (high - low));
}

// How far a wheel moves outwards from the track so that its outer face stands 0.01 proud of the
// body's side. A wheel that already reaches further is left alone, never pulled in.
float WheelOffset(const BodyPlan& p) {
  return std::max(0.0f, p.width * 0.5f - p.track - p.wheelWidth * 0.5f + 0.01f);
}

// The key alone decides what is returned: a later call with the same key gets the first meshes,
// whatever plan or origin it passes. Anything that changes the shape therefore has to show in the
// key.
BodyMeshes Meshes(const std::string& key, const BodyPlan& plan, const Vec3& origin) {
  static std::map<std::string, BodyMeshes> made;
  BodyMeshes& m = made[key];
  if (!m.shell) {
    MeshBuilder shell(origin);
    Shell(shell, plan);
    m.shell = shell.Make(key + "Shell");
    // Both builders take the same origin, so the two meshes line up when placed together. They are
    // separate because the trim takes its colours from palette cells and the shell sets none.
    MeshBuilder trim(origin);
    Windows(trim, plan);
    Trim(trim, plan);
    m.trim = trim.Make(key + "Trim");
  }
  return m;
}

// The wheel has radius 1 and width 1 with its axle along x, so it has to be scaled to the wanted
// size.
std::shared_ptr<engine::Mesh> WheelMesh() {
  static const std::shared_ptr<engine::Mesh> mesh = [] {
    MeshBuilder b;
    constexpr int kSides = 12;
    const float kTwoPi = 6.28318531f;
    auto rim = [&](int i, float x) {
      const float a = kTwoPi * static_cast<float>(i) / kSides;
      return Vec3(x, std::sin(a), std::cos(a));
    };
    // Puts the rim's corners on the texture's inscribed circle, so the faces stay inside the
    // painted disc and never touch the tread shades in the corners.
    auto face = [&](int i) {
      const float a = kTwoPi * static_cast<float>(i) / kSides;
      return Vec2(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    };
    for (int i = 0; i < kSides; ++i) {
      // Tread blocks in two shades, from the texture's corners.
      b.Uv(i % 2 == 0 ? Vec2(0.02f, 0.02f) : Vec2(0.98f, 0.02f));
      // The middle of the block's chord points straight out from the axle, which gives the quad
      // its outward side.
      const Vec3 mid = (rim(i, 0.0f) + rim(i + 1, 0.0f)) * 0.5f;
      // For the last block i + 1 is 12, a full turn, which closes the ring. The even number of
      // sides keeps the two shades alternating across that joint.
      b.Quad(rim(i, 0.5f), rim(i + 1, 0.5f), rim(i + 1, -0.5f), rim(i, -0.5f), mid);
      for (float x : {0.5f, -0.5f}) {
        b.TriangleUv(Vec3(x, 0.0f, 0.0f), {0.5f, 0.5f}, rim(i, x), face(i), rim(i + 1, x),
                     face(i + 1), Vec3(x, 0.0f, 0.0f));
      }
    }
    return b.Make("Wheel");
  }();
  return mesh;
}

std::shared_ptr<engine::Material> WheelMaterial() {
  // One material serves all callers, so a change made through the returned pointer shows on every
  // wheel that uses it.
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("Wheel");
    m->color(Color::White());
    m->mainTexture(WheelTexture());
    return m;
  }();
  return material;
}

std::shared_ptr<engine::Material> TrimMaterial() {
  static const std::shared_ptr<engine::Material> material = [] {
    auto m = std::make_shared<engine::Material>("CarTrim");
    m->color(Color::White());
    // The palette is built in TrimColours' order, which is what the cell numbers used in Windows
    // and Trim rely on.
    m->mainTexture(lowpoly::PaletteTexture("CarTrim", TrimColours()));
    return m;
  }();
  return material;
}

}  // namespace content::cars
