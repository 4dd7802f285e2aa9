#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// How a surface looks: a name and named properties, colours ("_Color", "_TintColor") and
// textures ("_MainTex") with an offset and scale each. Materials are shared assets held by
// shared_ptr; a renderer's own copy is made with the copy constructor (see Renderer::material).
// A new material has the main colour "_Color" white; reading a colour that was never set logs a
// warning and gives clear, as a shader without that property would.
class Material {
 public:
  explicit Material(std::string name = "Material") : name_(std::move(name)) {
    colors_.emplace("_Color", Color::White());
  }
  Material(const Material&) = default;
  Material& operator=(const Material&) = default;

  const std::string& name() const { return name_; }
  void name(std::string value) { name_ = std::move(value); }

  bool HasProperty(std::string_view property) const;

  Color GetColor(std::string_view property) const;
  void SetColor(std::string_view property, const Color& value);
  // The main colour, "_Color".
  Color color() const { return GetColor("_Color"); }
  void color(const Color& value) { SetColor("_Color", value); }

  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
  // Offset and scale of a texture property: (0, 0) and (1, 1) until set.
  Vec2 GetTextureOffset(std::string_view property) const;
  void SetTextureOffset(std::string_view property, Vec2 offset);
  Vec2 GetTextureScale(std::string_view property) const;
  void SetTextureScale(std::string_view property, Vec2 scale);

  // The main texture, "_MainTex", with its offset and scale.
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vec2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void mainTextureOffset(Vec2 v) { SetTextureOffset("_MainTex", v); }
  Vec2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void mainTextureScale(Vec2 v) { SetTextureScale("_MainTex", v); }

 private:
  struct TextureSlot {
    std::shared_ptr<Texture> texture;
    Vec2 offset{0.0f, 0.0f};
    Vec2 scale{1.0f, 1.0f};
  };
  TextureSlot& Slot(std::string_view property);

  std::string name_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, TextureSlot, std::less<>> textures_;
};

}  // namespace engine
