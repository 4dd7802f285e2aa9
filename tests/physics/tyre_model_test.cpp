#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/physics/detail/TyreModel.h"

using engine::WheelFrictionCurve;
using engine::physics_detail::ImplicitSlip;

namespace {

struct SolveCase {
  const char* name;
  WheelFrictionCurve curve;
  float kInverse;  // speed change per newton over the step
};
void PrintTo(const SolveCase& c, std::ostream* os) { *os << c.name; }

class ImplicitSlipTest : public testing::TestWithParam<SolveCase> {};

// The slip the tyre settles at is the smallest x with x + F(x) k = slip: every slip from a
// crawl to a slide, on each curve the cars use, against a fine scan of the same equation.
TEST_P(ImplicitSlipTest, FindsTheSmallestSelfConsistentSlip) {
  const SolveCase& c = GetParam();
  for (float slip : {1e-4f, 0.01f, 0.15f, 0.5f, 1.0f, 2.5f, 7.0f, 15.0f, 30.0f, -0.3f, -12.0f}) {
    const float x = ImplicitSlip(slip, c.kInverse, c.curve, 1.0f);
    const float target = std::fabs(slip);
    ASSERT_LE(std::fabs(x), target + 1e-6f) << slip;
    ASSERT_GE(x * slip, 0.0f) << "same sign, " << slip;
    auto g = [&](float v) { return v + c.curve.Evaluate(v) * c.kInverse - target; };
    EXPECT_NEAR(g(std::fabs(x)), 0.0f, 1e-3f * std::max(1.0f, target)) << slip;
    for (int i = 0; i < 2000; ++i) {
      const float v = std::fabs(x) * static_cast<float>(i) / 2000.0f;
      ASSERT_LT(g(v), 1e-3f * std::max(1.0f, target)) << "an earlier root at " << v;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Curves, ImplicitSlipTest,
    testing::Values(SolveCase{"Defaults", {}, 0.02f / 375.0f},
                    SolveCase{
                        "TemplateForward", {2, 20000, 20, 5000, 2}, 0.02f * (1 / 375.0f + 0.002f)},
                    SolveCase{"TemplateSideways", {0.2f, 20000, 2, 7500, 2}, 0.02f / 375.0f},
                    SolveCase{"SkidZone", {0.2f, 20000, 2, 7500, 0.05f}, 0.02f / 375.0f},
                    SolveCase{"NoEasedPart", {1, 20000, 0.5f, 4000, 1}, 0.02f / 100.0f},
                    SolveCase{"RisingTail", {1, 5000, 3, 9000, 1}, 0.02f / 375.0f},
                    SolveCase{"NoGrip", {1, 0, 2, 0, 1}, 0.02f / 375.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImplicitSlip, UnboundedStiffnessNeverSlides) {
  WheelFrictionCurve c;
  c.stiffness = INFINITY;
  EXPECT_EQ(ImplicitSlip(3.0f, 0.001f, c, 1.0f), 0.0f);
  EXPECT_EQ(ImplicitSlip(0.0f, 0.001f, c, 1.0f), 0.0f);
}

}  // namespace
