#include "shop/packages/PackageShopDetail.h"

#include <string>

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

namespace shop {

using engine::GameObject;

void PackageShopDetail::Bind(engine::ClassBinder<PackageShopDetail>&) {}

PackageShopDetail* PackageShopDetail::Make(GameObject& parent) {
  GameObject* root = GameObject::Create("PackageShop", &parent);
  root->SetActive(false);
  return root->AddComponent<PackageShopDetail>();
}

void PackageShopDetail::GetServerData(int position) {
  engine::log::Info("package shop", "list position " + std::to_string(position));
}

void PackageShopDetail::GetServerData(const std::string& key) { engine::log::Info("package shop", "package " + key); }

}  // namespace shop
