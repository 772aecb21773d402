// The gem shop's package page: the packages on sale at a list position (or one package by its
// key), read from the server, each a package tile.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace shop {

class PackageShopDetail : public engine::Component {
  ENGINE_COMPONENT(PackageShopDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PackageShopDetail>& b);
  // Makes the page, hidden, under the gem shop's page parent.
  static PackageShopDetail* Make(engine::GameObject& parent);

  // Asks the server for the packages at a list position, or for one package by key.
  void GetServerData(int position);
  void GetServerData(const std::string& key);
};

}  // namespace shop
