// A stand-alone frame for the package page while no gem shop hosts it: its own UI camera, a
// shade over the lobby, the page at list position or by key, and a close button. The package
// route opens it when the gem shop's opening was only recorded.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace shop {

class PackageShopDetail;

class PackagePreviewHost : public engine::Component {
  ENGINE_COMPONENT(PackagePreviewHost, engine::Component)
 public:
  static void Bind(engine::ClassBinder<PackagePreviewHost>& b);
  // Makes (once) and shows the frame with the page asking for the list at position.
  static PackagePreviewHost& Open(int position);
  void Hide();
  PackageShopDetail& page() const { return *m_page; }

 private:
  PackageShopDetail* m_page = nullptr;
};

}  // namespace shop
