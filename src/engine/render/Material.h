// Materials and the renderers that carry them, for the effects that artists tune by material
// property (colours, floats, texture offsets). With no art shipped they are not drawn; they
// keep their values so that effect components and their tests see what a frame would show.
// Global shader keywords switch shader variants on for every material at once.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"

namespace engine::render {

class Material {
 public:
  explicit Material(std::string shader = "Default") : shader_(std::move(shader)) {}

  // The shader's name; empty when the material has none.
  const std::string& shader() const { return shader_; }
  void SetShader(std::string shader) { shader_ = std::move(shader); }

  // The main colour ("_Color"); white until set.
  Color color() const { return GetColor("_Color"); }
  void SetColor(Color c) { SetColor("_Color", c); }

  bool HasColor(std::string_view name) const { return colors_.find(name) != colors_.end(); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color c) { colors_[std::string(name)] = c; }

  bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
  // 0 for a property that was never set.
  float GetFloat(std::string_view name) const;
  void SetFloat(std::string_view name, float v) { floats_[std::string(name)] = v; }

  Vec2 GetTextureOffset(std::string_view name) const;
  void SetTextureOffset(std::string_view name, Vec2 offset) { offsets_[std::string(name)] = offset; }

  // A texture property by the texture's name; empty when never set.
  std::string GetTexture(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
  }
  void SetTexture(std::string_view name, std::string texture) { textures_[std::string(name)] = std::move(texture); }

 private:
  std::string shader_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vec2, std::less<>> offsets_;
  std::map<std::string, std::string, std::less<>> textures_;
};

// Draws its object with a list of materials. Materials are shared: two renderers given the
// same pointer see each other's changes, so an effect that sets a property once (a colour, a
// float) reaches every object drawn with that material.
class Renderer : public Component {
  ENGINE_COMPONENT(Renderer, Component)
 public:
  std::vector<std::shared_ptr<Material>> materials;

  // The first material (made when the renderer has none).
  Material& material();
  std::shared_ptr<Material> sharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  // The material at an index, or null when there is none.
  Material* MaterialAt(int index) const;
};

// Keywords switched on for every shader at once.
class ShaderKeywords {
 public:
  static void Enable(std::string_view keyword);
  static void Disable(std::string_view keyword);
  static bool IsEnabled(std::string_view keyword);
  static void Clear();

 private:
  static std::set<std::string, std::less<>>& Set();
};

}  // namespace engine::render
