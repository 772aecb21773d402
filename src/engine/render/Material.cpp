/*
 * Looks up material properties and global shader keywords by name. A getter that misses returns a
 * default and adds no entry, so HasColor and HasFloat still tell unset from set. The keywords live
 * in one set shared by the whole process.
 */
#include "engine/render/Material.h"

namespace engine::render {

Color Material::GetColor(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color::White() : it->second;
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

Vec2 Material::GetTextureOffset(std::string_view name) const {
  auto it = offsets_.find(name);
  return it == offsets_.end() ? Vec2{} : it->second;
}

Material& Renderer::material() {
  // Covers both an empty list and a null first slot; later slots stay untouched, and the new
  // material is stored, so the next call returns the same one.
  if (materials.empty() || !materials.front()) {
    if (materials.empty()) materials.push_back(nullptr);
    materials.front() = std::make_shared<Material>();
  }
  return *materials.front();
}

Material* Renderer::MaterialAt(int index) const {
  // The sign is tested first, since a negative index cast to size_t would become huge.
  if (index < 0 || static_cast<std::size_t>(index) >= materials.size()) return nullptr;
  return materials[static_cast<std::size_t>(index)].get();
}

std::set<std::string, std::less<>>& ShaderKeywords::Set() {
  static std::set<std::string, std::less<>> keywords;
  return keywords;
}

void ShaderKeywords::Enable(std::string_view keyword) { Set().insert(std::string(keyword)); }

void ShaderKeywords::Disable(std::string_view keyword) {
  auto it = Set().find(keyword);
  if (it != Set().end()) Set().erase(it);
}

bool ShaderKeywords::IsEnabled(std::string_view keyword) { return Set().find(keyword) != Set().end(); }

void ShaderKeywords::Clear() { Set().clear(); }

}  // namespace engine::render
