// The package tiles' templates by name ("UI/GuerillaEvent/GEM_07"): a tile for every package
// number the client knows, with the parts its kind shows (card lines, buys left, time left,
// level-package rows, the hero-choice button). A name without a template makes nothing.
#pragma once

#include <string>

namespace engine {
class GameObject;
}

namespace shop {

class ShopPackageItem;

// The template path of a package key.
std::string PackageTemplatePath(const std::string& pkey);
// Makes the tile of pkey under parent, named pkey; nullptr when there is no such template.
ShopPackageItem* MakePackageTemplate(const std::string& pkey, engine::GameObject& parent);

}  // namespace shop
