/*
 * Draws the 3D world once per camera, or once from the fallback pose when there is no camera. For
 * each view, DrawView rebuilds the item and light lists, gives every item its own lights and a
 * shader variant, and then draws opaque items, projectors, particles and translucent items in that
 * order. Items hold pointers into the GPU cache and indices into lights_, so they are good just
 * for the view that built them. The passes share GL state and current_, and each relies on what
 * the one before it leaves set.
 */
#include "engine/frontend/SceneDrawer.h"

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleModule.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace engine::gl {

namespace {

// Used by both the lit programs and the projector program, so a surface drawn again by a projector
// gets its position from the same arithmetic. uUv holds the scale in xy and the offset in zw. The
// normal may leave here with any length; the fragment shaders normalise it.
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProj;
uniform vec4 uUv;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormal * aNormal;
  vUv = aUv * uUv.xy + uUv.zw;
  gl_Position = uViewProj * world;
}
)";

// The fog, shared by every program: x start, y one over its length, z on (1) or off (0).
#define TOLLMERE_FOG                                                          \
  "uniform vec3 uEye;\n"                                                      \
  "uniform vec3 uFog;\n"                                                      \
  "uniform vec3 uFogColor;\n"                                                 \
  "vec3 Fogged(vec3 rgb, vec3 world) {\n"                                     \
  "  float t = clamp((distance(world, uEye) - uFog.x) * uFog.y, 0.0, 1.0);\n" \
  "  return mix(rgb, uFogColor, t * uFog.z);\n"                               \
  "}\n"

// Lit by LIGHTS point and spot lights of its own (a constant, so the loop unrolls: llvmpipe
// runs a loop of uniform length slowly), as many programs as kLightVariants.
const char* kFragmentBody = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uAmbient;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
#if LIGHTS > 0
// The point and spot lights that reach this item: position and range; colour and one over the
// gap between the cosines of the inner and outer cones; direction and the outer cosine.
uniform vec4 uItemPos[LIGHTS];
uniform vec4 uItemColor[LIGHTS];
uniform vec4 uItemDir[LIGHTS];
#endif
out vec4 fragColor;
void main() {
  vec4 albedo = uColor * texture(uTex, vUv);
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient;
  // Unused slots hold lights of no colour.
  for (int i = 0; i < 4; ++i) light += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
#if LIGHTS > 0
  for (int i = 0; i < LIGHTS; ++i) {
    vec3 toLight = uItemPos[i].xyz - vWorld;
    float d2 = max(dot(toLight, toLight), 1e-6);
    float r = uItemPos[i].w;
    // Smoothly down to nothing at the range.
    float falloff = max(1.0 - d2 / (r * r), 0.0);
    falloff *= falloff;
    {
      vec3 l = toLight * inversesqrt(d2);
      // The cone's edge: a ramp from the outer cosine to the inner one.
      float cone = clamp((dot(-l, uItemDir[i].xyz) - uItemDir[i].w) * uItemColor[i].w, 0.0, 1.0);
      light += uItemColor[i].rgb * (falloff * cone * max(dot(n, l), 0.0));
    }
  }
#endif
  fragColor = vec4(Fogged(albedo.rgb * light + uEmission, vWorld), albedo.a);
}
)";

// Draws an item's surface again with the projector's texture blended over it. uProjector takes
// world positions into the projector's clip space; whatever falls outside its box or behind it is
// discarded, and -1 to 1 becomes texture coordinates 0 to 1. The fade reaches full strength at a
// facing of 0.25, so a facing of 0.1 gives 0.4 of the alpha.
const char* kProjectorFragment = "#version 330 core\n" TOLLMERE_FOG R"(
in vec3 vWorld;
in vec3 vNormal;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform mat4 uProjector;
uniform vec3 uProjectorDir;
out vec4 fragColor;
void main() {
  vec4 p = uProjector * vec4(vWorld, 1.0);
  if (p.w <= 0.0) discard;
  vec3 q = p.xyz / p.w;
  if (any(greaterThan(abs(q), vec3(1.0)))) discard;
  // Only surfaces facing the projector take it, fading as they turn away.
  float facing = dot(normalize(vNormal), -uProjectorDir);
  if (facing <= 0.0) discard;
  vec4 c = uColor * texture(uTex, q.xy * 0.5 + 0.5);
  fragColor = vec4(Fogged(c.rgb, vWorld), c.a * clamp(facing * 4.0, 0.0, 1.0));
}
)";

// Particle corners arrive in world space, already turned to the camera, so there is no model
// matrix. The locations differ from the scene's: 1 is the texture coordinate and 2 the colour.
const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPos;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// Particles take fog but no lighting.
const char* kParticleFragment = "#version 330 core\n" TOLLMERE_FOG R"(
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() {
  vec4 c = vColor * texture(uTex, vUv);
  fragColor = vec4(Fogged(c.rgb, vWorld), c.a);
}
)";

// The lit programs are put together at run time and need the fog text as a string, which outlives
// the macro.
const char* kFog = TOLLMERE_FOG;

#undef TOLLMERE_FOG

// How far a box is from a point (0 inside it).
float DistanceTo(const Bounds& b, const Vec3& p) {
  // Per axis, the distance beyond the box's side, or 0 within it. For a box of extents 1 round the
  // origin, the point (4, 0.5, 5) gives (3, 0, 4) and so 5.
  const Vec3 d = glm::max(glm::abs(p - b.center) - b.extents, Vec3(0.0f));
  return glm::length(d);
}

bool Drawable(const Renderer* r) {
  return r->isActiveAndEnabled() && !r->destroyPending() && !r->gameObject().destroyPending();
}

std::shared_ptr<Mesh> MeshOf(Renderer* r) {
  if (auto* m = dynamic_cast<MeshRenderer*>(r)) return m->mesh();
  if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r)) return s->sharedMesh();
  return nullptr;
}

std::shared_ptr<Material> MaterialOf(const Renderer* r) {
  // The first material that is set counts for the whole mesh, which is drawn in one call.
  for (const auto& m : r->sharedMaterials()) {
    if (m) return m;
  }
  return nullptr;
}

// The six planes of a view-projection matrix, pointing inwards.
struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
    // glm stores columns, so the transpose makes t[i] the matrix's row i. A visible point has -w
    // <= x <= w in clip space, and w + x >= 0 is row 3 plus row 0; the other planes follow in the
    // same way. They are not normalised, which is enough for the sign test in Sees but not for
    // measuring distances.
    const glm::mat4 t = glm::transpose(m);
    planes[0] = t[3] + t[0];
    planes[1] = t[3] - t[0];
    planes[2] = t[3] + t[1];
    planes[3] = t[3] - t[1];
    planes[4] = t[3] + t[2];
    planes[5] = t[3] - t[2];
  }
  bool Sees(const Bounds& b) const {
    for (const Vec4& p : planes) {
      const Vec3 n(p);
      // How far the box reaches along the plane's normal. If even its innermost corner is outside
      // one plane, the box is out of view. A box near a corner of the frustum may pass without
      // being visible, which costs a draw but loses nothing.
      const float r = glm::dot(b.extents, glm::abs(n));
      if (glm::dot(n, b.center) + p.w + r < 0.0f) return false;
    }
    return true;
  }
};

}  // namespace

ViewPose ViewPose::Of(const Camera& camera) {
  ViewPose v;
  v.position = camera.transform().position();
  v.rotation = camera.transform().rotation();
  v.fieldOfView = camera.fieldOfView();
  v.nearClip = camera.nearClipPlane();
  v.farClip = camera.farClipPlane();
  v.aspect = camera.aspect();
  v.background = camera.backgroundColor();
  return v;
}

Mat4 ViewMatrix(const ViewPose& v) {
  // The inverse of the pose takes the world into camera space, and the mirror comes after it: a
  // point 5 ahead of the camera is (0, 0, 5) there and then (0, 0, -5).
  const Mat4 pose = glm::translate(Mat4(1.0f), v.position) * glm::mat4_cast(v.rotation);
  // Our camera looks along +Z with +Y up and +X right; GL's looks along -Z.
  const Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  return mirror * glm::inverse(pose);
}

Mat4 ProjectionMatrix(const ViewPose& v) {
  // The limits keep the projection free of division by zero: near stays above 0, far beyond near,
  // and the aspect positive. A near of 0.3 with a far of 0.1 gives a far of about 0.3003.
  const float nearClip = std::max(v.nearClip, 1e-3f);
  const float farClip = std::max(v.farClip, nearClip * 1.001f);
  return glm::perspective(v.fieldOfView * kDeg2Rad, std::max(v.aspect, 1e-3f), nearClip, farClip);
}

// A name the program does not use gives -1, and GL ignores values set at -1, so one set of fields
// serves programs with different uniforms.
void SceneDrawer::Uniforms::Find(GLuint p) {
  model = glGetUniformLocation(p, "uModel");
  normal = glGetUniformLocation(p, "uNormal");
  viewProj = glGetUniformLocation(p, "uViewProj");
  color = glGetUniformLocation(p, "uColor");
  uv = glGetUniformLocation(p, "uUv");
  tex = glGetUniformLocation(p, "uTex");
  eye = glGetUniformLocation(p, "uEye");
  fog = glGetUniformLocation(p, "uFog");
  fogColor = glGetUniformLocation(p, "uFogColor");
}

SceneDrawer::SceneDrawer(GpuCache& cache)
    : cache_(cache),
      projectorProgram_("projector", kVertex, kProjectorFragment),
      particleProgram_("particles", kParticleVertex, kParticleFragment) {
  // lit_ follows the order of kLightVariants, so an item's variant indexes both.
  for (int lights : kLightVariants) {
    auto lit = std::make_unique<LitProgram>();
    // GLSL wants #version ahead of everything else, so the LIGHTS definition comes right after it
    // and before the code that tests it.
    const std::string source =
        "#version 330 core\n#define LIGHTS " + std::to_string(lights) + "\n" + kFog + kFragmentBody;
    lit->program = std::make_unique<GlProgram>("scene", kVertex, source.c_str());
    const GLuint p = lit->program->id();
    lit->u.Find(p);
    lit->ambient = glGetUniformLocation(p, "uAmbient");
    lit->lightDir = glGetUniformLocation(p, "uLightDir");
    lit->lightColor = glGetUniformLocation(p, "uLightColor");
    lit->emission = glGetUniformLocation(p, "uEmission");
    lit->itemPos = glGetUniformLocation(p, "uItemPos");
    lit->itemColor = glGetUniformLocation(p, "uItemColor");
    lit->itemDir = glGetUniformLocation(p, "uItemDir");
    lit->lights = lights;
    lit_.push_back(std::move(lit));
  }
  projectorUniforms_.Find(projectorProgram_.id());
  uProjector_ = glGetUniformLocation(projectorProgram_.id(), "uProjector");
  uProjectorDir_ = glGetUniformLocation(projectorProgram_.id(), "uProjectorDir");
  // A bound sampler overrides the texture's own wrapping and filtering. The same cached texture
  // can so repeat on a mesh and clamp under a projector.
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A projected texture does not repeat beyond its box.
  glGenSamplers(1, &clampSampler_);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(clampSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  particleUniforms_.Find(particleProgram_.id());
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindVertexArray(particleVao_);
  // The vertex array remembers the buffer bound when each pointer is set. DrawParticles can then
  // refill this buffer without describing the layout again.
  glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
  const GLsizei stride = sizeof(ParticleVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(5 * sizeof(float)));
  glBindVertexArray(0);
}

SceneDrawer::~SceneDrawer() {
  glDeleteBuffers(1, &particleVbo_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteSamplers(1, &clampSampler_);
  glDeleteSamplers(1, &sampler_);
}

void SceneDrawer::Draw(int width, int height, const ViewPose* fallback) {
  glViewport(0, 0, width, height);
  // The counts add up over all the cameras of one call, so they are cleared here and not in
  // DrawView.
  drawn_ = 0;
  lightCount_ = 0;
  lastView_.reset();
  const std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) {
    if (fallback) {
      DrawView(*fallback, true);
    } else {
      glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    return;
  }
  bool first = true;
  for (const Camera* c : cameras) {
    // The first camera clears the colour; later ones clear depth alone and draw over the picture
    // so far.
    DrawView(ViewPose::Of(*c), first);
    first = false;
  }
}

// Fills opaque_ and translucent_ with what this view may show. An item starts white, without
// emission, with the white texture and an unchanged texture mapping, and the material then
// replaces just the properties it has.
void SceneDrawer::Collect(const ViewPose& view, const Mat4& viewProj) {
  opaque_.clear();
  translucent_.clear();
  const Frustum frustum(viewProj);
  std::vector<Renderer*> renderers;
  for (auto* r : FindObjectsOfType<MeshRenderer>()) renderers.push_back(r);
  for (auto* r : FindObjectsOfType<SkinnedMeshRenderer>()) renderers.push_back(r);
  for (Renderer* r : renderers) {
    if (!Drawable(r)) continue;
    const std::shared_ptr<Mesh> mesh = MeshOf(r);
    if (!mesh || mesh->triangles().empty()) continue;
    const Bounds bounds = r->bounds();
    // Tested before the cache is asked, so meshes outside the view are not uploaded for it.
    if (!frustum.Sees(bounds)) continue;
    const GpuMesh* gpu = cache_.Get(mesh);
    if (!gpu) continue;
    Item item{gpu,
              r->transform().localToWorldMatrix(),
              Color::White(),
              Color::Black(),
              &cache_.white(),
              Vec4(1.0f, 1.0f, 0.0f, 0.0f),
              bounds,
              0.0f,
              0,
              0,
              {}};
    if (const auto material = MaterialOf(r)) {
      if (material->HasProperty("_Color")) item.color = material->color();
      // The tint multiplies the colour found so far: a _Color alpha of 0.5 with a tint alpha of
      // 0.5 leaves 0.25.
      if (material->HasProperty("_TintColor")) {
        const Color t = material->GetColor("_TintColor");
        item.color = {item.color.r * t.r, item.color.g * t.g, item.color.b * t.b,
                      item.color.a * t.a};
      }
      if (material->HasProperty("_EmissionColor")) {
        item.emission = material->GetColor("_EmissionColor");
      }
      if (const auto tex = material->mainTexture()) {
        item.texture = &cache_.Get(tex);
        item.uvTransform = Vec4(material->mainTextureScale(), material->mainTextureOffset());
      }
    }
    if (item.color.a <= 0.0f) continue;
    // Column 3 of the matrix is the item's world position. This distance orders the translucent
    // items; DrawView replaces it for the opaque ones.
    item.distance = glm::length(Vec3(item.model[3]) - view.position);
    // The margin below 1 lets an alpha that is a rounding error short still count as opaque. One
    // texture pixel below full alpha makes the whole item translucent.
    if (item.color.a < 0.999f || item.texture->translucent) {
      translucent_.push_back(item);
    } else {
      opaque_.push_back(item);
    }
  }
  // Far to near, because blending mixes with what is already drawn. The stable sort keeps items at
  // equal distances in the order they were collected.
  std::stable_sort(translucent_.begin(), translucent_.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

// Fills the directional slots and lights_ for one view. It must run before AssignLights, which
// stores indices into lights_.
void SceneDrawer::ChooseLights(const ViewPose& view, const Mat4& viewProj) {
  lights_.clear();
  int suns = 0;
  const Frustum frustum(viewProj);
  const Vec3 forward = view.rotation * Vec3(0.0f, 0.0f, 1.0f);
  for (const Light* l : FindObjectsOfType<Light>()) {
    if (!l->isActiveAndEnabled()) continue;
    if (l->type() == LightType::Directional) {
      // Once the directional slots are full, further suns are passed over in the order the search
      // returns them.
      if (suns == kMaxDirectional) continue;
      sunDirs_[suns] = glm::normalize(l->transform().forward());
      const Color c = l->color();
      sunColors_[suns] = Vec3(c.r, c.g, c.b) * l->intensity();
      ++suns;
      continue;
    }
    if (l->range() <= 0.0f || l->intensity() <= 0.0f) continue;
    LocalLight light;
    light.position = l->transform().position();
    light.range = l->range();
    // Lights whose reach lies outside the view light nothing in it.
    if (!frustum.Sees(Bounds(light.position, Vec3(2.0f * light.range)))) continue;
    const Color c = l->color();
    light.color = Vec3(c.r, c.g, c.b) * l->intensity();
    light.direction = Vec3(0.0f, 0.0f, 1.0f);
    // These values open the cone fully for a point light. The shader computes (cosine + 2) * 1,
    // which is at least 1 and clamps to 1 in every direction.
    light.cosInner = -1.0f;
    light.cosOuter = -2.0f;
    if (l->type() == LightType::Spot) {
      light.direction = glm::normalize(l->transform().forward());
      // A spot angle of 60 degrees gives a half angle of 30 and an outer cosine of about 0.866.
      // The inner edge lies at 24 degrees, about 0.914, and the light fades between the two.
      const float half = l->spotAngle() * 0.5f * kDeg2Rad;
      light.cosOuter = std::cos(half);
      // The cone's edge softens over its outer fifth.
      light.cosInner = std::cos(half * 0.8f);
    }
    // The nearest reach first: a light the camera stands in scores 0. One behind the camera
    // shows only the fringe of its reach.
    const Vec3 toLight = light.position - view.position;
    const bool behind = glm::dot(toLight, forward) < 0.0f;
    // A light 10 away with a range of 4 scores 6 when ahead and 10 when behind. Lower scores are
    // kept first.
    light.score = std::max(glm::length(toLight) - (behind ? 0.0f : light.range), 0.0f);
    lights_.push_back(light);
  }
  if (static_cast<int>(lights_.size()) > kMaxLocalLights) {
    // Puts the lowest scores in front, which is all the cut below needs.
    std::partial_sort(lights_.begin(), lights_.begin() + kMaxLocalLights, lights_.end(),
                      [](const LocalLight& a, const LocalLight& b) { return a.score < b.score; });
    lights_.resize(kMaxLocalLights);
  }
  lightCount_ += static_cast<int>(lights_.size());
  // Only directional lights count here, so a scene lit by lamps alone still gets the default sun.
  if (suns == 0) {
    // The default sun: from high on the left behind the viewer of a +Z-facing scene.
    sunDirs_[0] = glm::normalize(Vec3(0.35f, -0.85f, 0.4f));
    sunColors_[0] = Vec3(0.65f);
    suns = 1;
  }
  // The shader adds up every slot, and these arrays keep their values between views. Without black
  // here, a sun from an earlier view would go on shining.
  for (int i = suns; i < kMaxDirectional; ++i) {
    sunDirs_[i] = Vec3(0.0f, -1.0f, 0.0f);
    sunColors_[i] = Vec3(0.0f);
  }
}

void SceneDrawer::AssignLights(Item& item) const {
  // The view's lights that reach the item, nearest to the camera first.
  item.lightCount = 0;
  for (size_t i = 0; i < lights_.size() && item.lightCount < kMaxItemLights; ++i) {
    // Compares the sphere of the light with the item's box, so a lamp beside a long wall counts
    // even when it is far from the wall's middle.
    if (DistanceTo(item.bounds, lights_[i].position) < lights_[i].range) {
      // An index is stored in one byte, so kMaxLocalLights must not pass 256.
      item.lights[item.lightCount++] = static_cast<uint8_t>(i);
    }
  }
  // Takes the first variant with enough slots. That needs kLightVariants in ascending order with a
  // last entry of at least kMaxItemLights; otherwise the search would run off its end.
  item.variant = 0;
  while (kLightVariants[item.variant] < item.lightCount) ++item.variant;
}

// Sets the lights shared by all items. As in SetFrame, the program must already be in use, since
// glUniform writes to the current one.
void SceneDrawer::SetLights(const LitProgram& lit) const {
  glUniform3fv(lit.lightDir, kMaxDirectional, glm::value_ptr(sunDirs_[0]));
  glUniform3fv(lit.lightColor, kMaxDirectional, glm::value_ptr(sunColors_[0]));
  const Color ambient = RenderSettings::ambientLight();
  glUniform3f(lit.ambient, ambient.r, ambient.g, ambient.b);
}

void SceneDrawer::SetFrame(const Uniforms& u, const Mat4& viewProj, const ViewPose& view) const {
  glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
  glUniform1i(u.tex, 0);
  glUniform3fv(u.eye, 1, glm::value_ptr(view.position));
  const bool fog = RenderSettings::fog();
  const float start = RenderSettings::fogStartDistance();
  // With fog from 10 to 60, the factor is 1 / 50 = 0.02, and a point 35 away is half fogged. The
  // minimum avoids dividing by zero when start and end coincide.
  const float length = std::max(RenderSettings::fogEndDistance() - start, 1e-3f);
  glUniform3f(u.fog, start, 1.0f / length, fog ? 1.0f : 0.0f);
  const Color c = RenderSettings::fogColor();
  glUniform3f(u.fogColor, c.r, c.g, c.b);
}

void SceneDrawer::DrawView(const ViewPose& view, bool clearColor) {
  // Stored first because DrawProjectors reads the view from here.
  lastView_ = view;
  if (clearColor) {
    // The sky is the background colour; its alpha only matters to render textures.
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // Without the first lit program the view stays as just cleared.
  if (!lit_[0]->program->valid()) return;
  const Mat4 viewProj = ProjectionMatrix(view) * ViewMatrix(view);
  Collect(view, viewProj);
  ChooseLights(view, viewProj);
  for (Item& item : opaque_) AssignLights(item);
  for (Item& item : translucent_) AssignLights(item);
  // Opaque surfaces by program, for fewer changes, and near to far in each, so that the depth
  // test spares the lighting of what is hidden: those round the eye (the ground, the road) the
  // smallest first, as roads lie on the ground.
  for (Item& item : opaque_) item.distance = DistanceTo(item.bounds, view.position);
  std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
    if (a.variant != b.variant) return a.variant < b.variant;
    if (a.distance != b.distance) return a.distance < b.distance;
    return glm::dot(a.bounds.extents, Vec3(1.0f)) < glm::dot(b.bounds.extents, Vec3(1.0f));
  });

  // GL keeps uniform values with each program, so values common to the view are set once here and
  // DrawItem can switch programs freely.
  for (const auto& lit : lit_) {
    if (!lit->program->valid()) continue;
    glUseProgram(lit->program->id());
    SetFrame(lit->u, viewProj, view);
    SetLights(*lit);
  }
  // The loop above leaves its last program in use without recording it. Clearing this makes the
  // next DrawItem bind its own.
  current_ = nullptr;
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler_);

  glEnable(GL_DEPTH_TEST);
  // Equal depths must pass, because projectors draw the opaque surfaces a second time.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& item : opaque_) DrawItem(item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still hidden by opaque ones, but write no depth and so do not cut holes
  // in each other.
  glDepthMask(GL_FALSE);
  DrawProjectors();
  glBindSampler(0, sampler_);
  DrawParticles(view, viewProj);
  // Projectors and particles may have changed the program in use.
  current_ = nullptr;
  for (const Item& item : translucent_) DrawItem(item);
  // glClear obeys the depth mask: left off, it would keep the next camera's depth clear from
  // having any effect.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  // A sampler left bound would go on overriding the settings of textures drawn later on this unit.
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glUseProgram(0);
  drawn_ += static_cast<int>(opaque_.size() + translucent_.size());
}

// Draws each opaque item again for each projector whose box it touches. It runs after the opaque
// pass, as it needs that pass's depth and colour to blend onto, and translucent items receive
// nothing.
void SceneDrawer::DrawProjectors() {
  if (!projectorProgram_.valid()) return;
  bool bound = false;
  for (const Projector* p : FindObjectsOfType<Projector>()) {
    if (!p->isActiveAndEnabled() || !p->material()) continue;
    const Material& material = *p->material();
    Color color = material.HasProperty("_Color") ? material.color() : Color::White();
    if (color.a <= 0.0f) continue;
    ViewPose pose;
    pose.position = p->transform().position();
    pose.rotation = p->transform().rotation();
    pose.nearClip = p->nearClipPlane();
    pose.farClip = p->farClipPlane();
    pose.fieldOfView = p->fieldOfView();
    pose.aspect = p->aspectRatio();
    Mat4 projection = ProjectionMatrix(pose);
    if (p->orthographic()) {
      // The size is half the height: a size of 2 with an aspect of 1.5 covers 4 by 6 units.
      const float h = std::max(p->orthographicSize(), 1e-3f), w = h * std::max(pose.aspect, 1e-3f);
      projection =
          glm::ortho(-w, w, -h, h, pose.nearClip, std::max(pose.farClip, pose.nearClip + 1e-3f));
    }
    const Mat4 projectorViewProj = projection * ViewMatrix(pose);
    // The same test that culls for the camera, here with the projector's own planes.
    const Frustum box(projectorViewProj);
    const auto tex = material.mainTexture();
    const GpuTexture& texture = tex ? cache_.Get(tex) : cache_.white();
    for (const Item& item : opaque_) {
      if (!box.Sees(item.bounds)) continue;
      // The state is set at the first item hit, so a view without projected surfaces changes
      // nothing.
      if (!bound) {
        glUseProgram(projectorProgram_.id());
        SetFrame(projectorUniforms_, ProjectionMatrix(*lastView_) * ViewMatrix(*lastView_),
                 *lastView_);
        glBindSampler(0, clampSampler_);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the repeated surface slightly towards the eye, so that it does not flicker against
        // the same surface already in the depth buffer.
        glPolygonOffset(-1.0f, -1.0f);
        bound = true;
      }
      glUniformMatrix4fv(uProjector_, 1, GL_FALSE, glm::value_ptr(projectorViewProj));
      const Vec3 forward = glm::normalize(p->transform().forward());
      glUniform3fv(uProjectorDir_, 1, glm::value_ptr(forward));
      glUniform4f(projectorUniforms_.color, color.r, color.g, color.b, color.a);
      glBindTexture(GL_TEXTURE_2D, texture.id);
      const glm::mat3 linear(item.model);
      const float det = glm::determinant(linear);
      // Set for each item, since the previous one may have been mirrored; DrawItem chooses it the
      // same way.
      glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
      const glm::mat3 normal =
          std::fabs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : glm::mat3(1.0f);
      glUniformMatrix4fv(projectorUniforms_.model, 1, GL_FALSE, glm::value_ptr(item.model));
      glUniformMatrix3fv(projectorUniforms_.normal, 1, GL_FALSE, glm::value_ptr(normal));
      glBindVertexArray(item.mesh->vao);
      glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
  }
  if (bound) glDisable(GL_POLYGON_OFFSET_FILL);
  current_ = nullptr;
}

// Builds two triangles for each visible particle on the CPU and draws one batch per system.
// Systems and particles are drawn in the order they are stored, without sorting by depth.
void SceneDrawer::DrawParticles(const ViewPose& view, const Mat4& viewProj) {
  const ParticleModule* module = World::Current().FindModule<ParticleModule>();
  if (!module || !particleProgram_.valid()) return;
  // The camera's own axes in world space. Quads spread along them lie parallel to the screen from
  // any view.
  const Vec3 right = view.rotation * Vec3(1.0f, 0.0f, 0.0f);
  const Vec3 up = view.rotation * Vec3(0.0f, 1.0f, 0.0f);
  bool bound = false;
  // The front face setting is whatever the last mesh left, so culling could drop the quads. It is
  // turned back on at the end for the translucent items.
  glDisable(GL_CULL_FACE);
  for (const Ref<ParticleSystem>& ref : module->systems()) {
    const ParticleSystem* system = ref.get();
    if (!system || system->destroyPending() || !system->renderer.enabled ||
        system->particles().empty()) {
      continue;
    }
    const GameObject& go = system->gameObject();
    // Under a canvas the UI drawer draws it, in the canvas's order.
    if (!go.activeInHierarchy() || go.destroyPending() || go.GetComponentInParent<Canvas>()) {
      continue;
    }
    // A system without a usable sprite gets the white texture and draws plain coloured squares.
    const GpuSprite gpu = cache_.Get(system->renderer.sprite.get());
    const Rect& uv = gpu.uv;
    particleBatch_.clear();
    for (const Particle& p : system->particles()) {
      const Color& c = p.startColor;
      if (c.a <= 0.0f || p.startSize <= 0.0f) continue;
      // Half the size to each side, so startSize is the full width and height.
      const Vec3 dx = right * (p.startSize * 0.5f), dy = up * (p.startSize * 0.5f);
      const auto vertex = [&](const Vec3& at, float u, float v) {
        return ParticleVertex{at.x, at.y, at.z, u, v, c.r, c.g, c.b, c.a};
      };
      // The corners run a lower left, b upper left, d upper right and e lower right, and share the
      // diagonal from a to d.
      const ParticleVertex a = vertex(p.position - dx - dy, uv.x, uv.y);
      const ParticleVertex b = vertex(p.position - dx + dy, uv.x, uv.yMax());
      const ParticleVertex d = vertex(p.position + dx + dy, uv.xMax(), uv.yMax());
      const ParticleVertex e = vertex(p.position + dx - dy, uv.xMax(), uv.y);
      particleBatch_.insert(particleBatch_.end(), {a, b, d, a, d, e});
    }
    if (particleBatch_.empty()) continue;
    if (!bound) {
      glUseProgram(particleProgram_.id());
      SetFrame(particleUniforms_, viewProj, view);
      glBindVertexArray(particleVao_);
      glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
      bound = true;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Replacing the whole store for each system lets the driver supply fresh memory instead of
    // waiting for the previous draw to finish with the old one.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(particleBatch_.size() * sizeof(ParticleVertex)),
                 particleBatch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleBatch_.size()));
  }
  glEnable(GL_CULL_FACE);
}

// Draws one item with the program of its variant. It expects DrawView to have set that program's
// view and light uniforms, texture unit 0 to be active and the sampler to be bound.
void SceneDrawer::DrawItem(const Item& item) {
  const LitProgram& lit = *lit_[item.variant];
  if (!lit.program->valid()) return;
  if (current_ != &lit) {
    glUseProgram(lit.program->id());
    current_ = &lit;
  }
  const glm::mat3 linear(item.model);
  const float det = glm::determinant(linear);
  // Front faces wind clockwise on screen in our frame; a mirroring scale turns them round.
  glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
  // The inverse transpose keeps normals at right angles to surfaces under uneven scale. With a
  // scale of (2, 1, 1), the normal (1, 1, 0) becomes (0.5, 1, 0), still perpendicular to the
  // slope, now (2, -1, 0). A scale that flattens the item has no inverse, so its normals are left
  // as they are.
  const glm::mat3 normal =
      std::fabs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : glm::mat3(1.0f);
  glUniformMatrix4fv(lit.u.model, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(lit.u.normal, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(lit.u.color, item.color.r, item.color.g, item.color.b, item.color.a);
  glUniform3f(lit.emission, item.emission.r, item.emission.g, item.emission.b);
  glUniform4fv(lit.u.uv, 1, glm::value_ptr(item.uvTransform));
  if (lit.lights > 0) {
    // The program's slots past the item's own lights hold lights of no colour.
    Vec4 pos[kMaxItemLights], color[kMaxItemLights], dir[kMaxItemLights];
    // All the program's slots are written, because the uniforms still hold the previous item's
    // lights.
    for (int k = 0; k < lit.lights; ++k) {
      if (k < item.lightCount) {
        const LocalLight& l = lights_[item.lights[k]];
        pos[k] = Vec4(l.position, l.range);
        // The shader multiplies by this to get its ramp across the cone's edge. The minimum avoids
        // dividing by zero for a spot whose angle is 0.
        color[k] = Vec4(l.color, 1.0f / std::max(l.cosInner - l.cosOuter, 1e-4f));
        dir[k] = Vec4(l.direction, l.cosOuter);
      } else {
        // The range is 1 and not 0, because the shader divides by its square.
        pos[k] = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
        color[k] = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
        dir[k] = Vec4(0.0f, 0.0f, 1.0f, -2.0f);
      }
    }
    glUniform4fv(lit.itemPos, lit.lights, glm::value_ptr(pos[0]));
    glUniform4fv(lit.itemColor, lit.lights, glm::value_ptr(color[0]));
    glUniform4fv(lit.itemDir, lit.lights, glm::value_ptr(dir[0]));
  }
  glBindTexture(GL_TEXTURE_2D, item.texture->id);
  glBindVertexArray(item.mesh->vao);
  glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::gl
