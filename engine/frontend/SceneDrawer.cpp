#include "engine/frontend/SceneDrawer.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleModule.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace engine::gl {

namespace {

constexpr int kMaxLights = 4;
// Without a directional light the world would be lit by ambient alone and read as flat.
constexpr float kAmbient = 0.42f;

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProj;
uniform vec4 uUv;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vNormal = uNormal * aNormal;
  vUv = aUv * uUv.xy + uUv.zw;
  gl_Position = uViewProj * (uModel * vec4(aPos, 1.0));
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uAmbient;
uniform vec3 uLightDir[4];
uniform vec3 uLightColor[4];
uniform int uLightCount;
out vec4 fragColor;
void main() {
  vec4 albedo = uColor * texture(uTex, vUv);
  vec3 n = normalize(vNormal);
  vec3 light = uAmbient;
  for (int i = 0; i < uLightCount; ++i) light += uLightColor[i] * max(dot(n, -uLightDir[i]), 0.0);
  fragColor = vec4(albedo.rgb * light, albedo.a);
}
)";

const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

const char* kParticleFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTex, vUv); }
)";

bool Drawable(const Renderer* r) {
  return r->isActiveAndEnabled() && !r->destroyPending() && !r->gameObject().destroyPending();
}

std::shared_ptr<Mesh> MeshOf(Renderer* r) {
  if (auto* m = dynamic_cast<MeshRenderer*>(r)) return m->mesh();
  if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r)) return s->sharedMesh();
  return nullptr;
}

std::shared_ptr<Material> MaterialOf(const Renderer* r) {
  for (const auto& m : r->sharedMaterials()) {
    if (m) return m;
  }
  return nullptr;
}

// The six planes of a view-projection matrix, pointing inwards.
struct Frustum {
  Vec4 planes[6];
  explicit Frustum(const Mat4& m) {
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
  const Mat4 pose = glm::translate(Mat4(1.0f), v.position) * glm::mat4_cast(v.rotation);
  // Our camera looks along +Z with +Y up and +X right; GL's looks along -Z.
  const Mat4 mirror = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f));
  return mirror * glm::inverse(pose);
}

Mat4 ProjectionMatrix(const ViewPose& v) {
  const float nearClip = std::max(v.nearClip, 1e-3f);
  const float farClip = std::max(v.farClip, nearClip * 1.001f);
  return glm::perspective(v.fieldOfView * kDeg2Rad, std::max(v.aspect, 1e-3f), nearClip, farClip);
}

SceneDrawer::SceneDrawer(GpuCache& cache)
    : cache_(cache),
      program_("scene", kVertex, kFragment),
      particleProgram_("particles", kParticleVertex, kParticleFragment) {
  const GLuint p = program_.id();
  uModel_ = glGetUniformLocation(p, "uModel");
  uNormal_ = glGetUniformLocation(p, "uNormal");
  uViewProj_ = glGetUniformLocation(p, "uViewProj");
  uColor_ = glGetUniformLocation(p, "uColor");
  uUv_ = glGetUniformLocation(p, "uUv");
  uAmbient_ = glGetUniformLocation(p, "uAmbient");
  uLightDir_ = glGetUniformLocation(p, "uLightDir");
  uLightColor_ = glGetUniformLocation(p, "uLightColor");
  uLightCount_ = glGetUniformLocation(p, "uLightCount");
  uTex_ = glGetUniformLocation(p, "uTex");
  glGenSamplers(1, &sampler_);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

  uParticleViewProj_ = glGetUniformLocation(particleProgram_.id(), "uViewProj");
  uParticleTex_ = glGetUniformLocation(particleProgram_.id(), "uTex");
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleVbo_);
  glBindVertexArray(particleVao_);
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
  glDeleteSamplers(1, &sampler_);
}

void SceneDrawer::Draw(int width, int height, const ViewPose* fallback) {
  glViewport(0, 0, width, height);
  drawn_ = 0;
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
    DrawView(ViewPose::Of(*c), first);
    first = false;
  }
}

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
    if (!frustum.Sees(r->bounds())) continue;
    const GpuMesh* gpu = cache_.Get(mesh);
    if (!gpu) continue;
    Item item{gpu,
              r->transform().localToWorldMatrix(),
              Color::White(),
              &cache_.white(),
              Vec4(1.0f, 1.0f, 0.0f, 0.0f),
              0.0f};
    if (const auto material = MaterialOf(r)) {
      if (material->HasProperty("_Color")) item.color = material->color();
      if (material->HasProperty("_TintColor")) {
        const Color t = material->GetColor("_TintColor");
        item.color = {item.color.r * t.r, item.color.g * t.g, item.color.b * t.b,
                      item.color.a * t.a};
      }
      if (const auto tex = material->mainTexture()) {
        item.texture = &cache_.Get(tex);
        item.uvTransform = Vec4(material->mainTextureScale(), material->mainTextureOffset());
      }
    }
    if (item.color.a <= 0.0f) continue;
    item.distance = glm::length(Vec3(item.model[3]) - view.position);
    if (item.color.a < 0.999f || item.texture->translucent) {
      translucent_.push_back(item);
    } else {
      opaque_.push_back(item);
    }
  }
  std::stable_sort(translucent_.begin(), translucent_.end(),
                   [](const Item& a, const Item& b) { return a.distance > b.distance; });
}

void SceneDrawer::DrawView(const ViewPose& view, bool clearColor) {
  lastView_ = view;
  if (clearColor) {
    // The sky is the background colour; its alpha only matters to render textures.
    glClearColor(view.background.r, view.background.g, view.background.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  if (!program_.valid()) return;
  const Mat4 viewProj = ProjectionMatrix(view) * ViewMatrix(view);
  Collect(view, viewProj);

  glUseProgram(program_.id());
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
  Vec3 dirs[kMaxLights], colors[kMaxLights];
  int count = 0;
  for (const Light* l : FindObjectsOfType<Light>()) {
    if (count == kMaxLights) break;
    if (!l->isActiveAndEnabled() || l->type() != LightType::Directional) continue;
    dirs[count] = glm::normalize(l->transform().forward());
    const Color c = l->color();
    colors[count] = Vec3(c.r, c.g, c.b) * l->intensity();
    ++count;
  }
  if (count == 0) {
    // The default sun: from high on the left behind the viewer of a +Z-facing scene.
    dirs[0] = glm::normalize(Vec3(0.35f, -0.85f, 0.4f));
    colors[0] = Vec3(0.65f);
    count = 1;
  }
  glUniform3fv(uLightDir_, count, glm::value_ptr(dirs[0]));
  glUniform3fv(uLightColor_, count, glm::value_ptr(colors[0]));
  glUniform1i(uLightCount_, count);
  glUniform3f(uAmbient_, kAmbient, kAmbient, kAmbient);
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindSampler(0, sampler_);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& item : opaque_) DrawItem(item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  DrawParticles(view, viewProj);
  for (const Item& item : translucent_) DrawItem(item);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glBindSampler(0, 0);
  glBindVertexArray(0);
  glUseProgram(0);
  drawn_ += static_cast<int>(opaque_.size() + translucent_.size());
}

void SceneDrawer::DrawParticles(const ViewPose& view, const Mat4& viewProj) {
  const ParticleModule* module = World::Current().FindModule<ParticleModule>();
  if (!module || !particleProgram_.valid()) return;
  const Vec3 right = view.rotation * Vec3(1.0f, 0.0f, 0.0f);
  const Vec3 up = view.rotation * Vec3(0.0f, 1.0f, 0.0f);
  bool bound = false;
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
    const GpuSprite gpu = cache_.Get(system->renderer.sprite.get());
    const Rect& uv = gpu.uv;
    particleBatch_.clear();
    for (const Particle& p : system->particles()) {
      const Color& c = p.startColor;
      if (c.a <= 0.0f || p.startSize <= 0.0f) continue;
      const Vec3 dx = right * (p.startSize * 0.5f), dy = up * (p.startSize * 0.5f);
      const auto vertex = [&](const Vec3& at, float u, float v) {
        return ParticleVertex{at.x, at.y, at.z, u, v, c.r, c.g, c.b, c.a};
      };
      const ParticleVertex a = vertex(p.position - dx - dy, uv.x, uv.y);
      const ParticleVertex b = vertex(p.position - dx + dy, uv.x, uv.yMax());
      const ParticleVertex d = vertex(p.position + dx + dy, uv.xMax(), uv.yMax());
      const ParticleVertex e = vertex(p.position + dx - dy, uv.xMax(), uv.y);
      particleBatch_.insert(particleBatch_.end(), {a, b, d, a, d, e});
    }
    if (particleBatch_.empty()) continue;
    if (!bound) {
      glUseProgram(particleProgram_.id());
      glUniformMatrix4fv(uParticleViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
      glUniform1i(uParticleTex_, 0);
      glBindVertexArray(particleVao_);
      glBindBuffer(GL_ARRAY_BUFFER, particleVbo_);
      bound = true;
    }
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(particleBatch_.size() * sizeof(ParticleVertex)),
                 particleBatch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(particleBatch_.size()));
  }
  glEnable(GL_CULL_FACE);
  if (bound) glUseProgram(program_.id());
}

void SceneDrawer::DrawItem(const Item& item) {
  const glm::mat3 linear(item.model);
  const float det = glm::determinant(linear);
  // Front faces wind clockwise on screen in our frame; a mirroring scale turns them round.
  glFrontFace(det < 0.0f ? GL_CCW : GL_CW);
  const glm::mat3 normal =
      std::fabs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : glm::mat3(1.0f);
  glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(item.model));
  glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
  glUniform4f(uColor_, item.color.r, item.color.g, item.color.b, item.color.a);
  glUniform4fv(uUv_, 1, glm::value_ptr(item.uvTransform));
  glBindTexture(GL_TEXTURE_2D, item.texture->id);
  glBindVertexArray(item.mesh->vao);
  glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine::gl
