/*
 * Fills the limited-offer page with one package tile chosen by event id. SetInfo clears the holder
 * made in Awake, builds the new tile from its template and shows the note if there is no template;
 * tile() finds the current one again by looking through the holder's children.
 */
#include "shop/gem/GemShopStandIns.h"

#include <cstdio>
#include <functional>

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "shop/gem/GemShopUI.h"
#include "shop/packages/PackageTemplates.h"
#include "shop/packages/ShopPackageItem.h"

namespace shop {

namespace {

void SetLayerAll(engine::GameObject& o, int layer) {
  o.SetLayer(layer);
  for (engine::GameObject* child : o.transform().children()) SetLayerAll(*child, layer);
}

}  // namespace

void GuerrilaEventPopupDetail::Awake() {
  i_gridPackage = engine::GameObject::Create("GridPackage", &gameObject());
  i_gridPackage->transform().SetLocalPosition({0, 20, 0});
}

std::string GuerrilaEventPopupDetail::PackageKey(int eventId) {
  char key[24];
  // Pads to two digits: 7 gives "GEM_07", 12 gives "GEM_12" and 123 gives "GEM_123". The 24 bytes
  // hold the longest int with its sign.
  std::snprintf(key, sizeof key, "GEM_%02d", eventId);
  return key;
}

void GuerrilaEventPopupDetail::SetInfo(int eventId) {
  // Walks a copy of the child list, since destroying children may change the original. Each old
  // tile is hidden first, so it is out of sight even while it waits to be destroyed.
  for (engine::GameObject* child : std::vector<engine::GameObject*>(i_gridPackage->transform().children())) {
    child->SetActive(false);
    engine::GameObject::Destroy(child);
  }
  const std::string key = PackageKey(eventId);
  ShopPackageItem* made = MakePackageTemplate(key, *i_gridPackage);
  if (i_labelNote) i_labelNote->gameObject().SetActive(made == nullptr);
  if (!made) {
    engine::log::Warning("gem shop", "no package tile for the limited offer " + std::to_string(eventId));
    return;
  }
  engine::GameObject& copy = made->gameObject();
  SetLayerAll(copy, gameObject().layer());
  copy.SetName(key);
  made->SetInfo(&GemShopUI::Instance().gameObject(), eventId, true);
  copy.SetActive(true);
}

// Right after SetInfo the old tile can still be among the children, so those being destroyed are
// skipped.
ShopPackageItem* GuerrilaEventPopupDetail::tile() const {
  for (engine::GameObject* child : i_gridPackage->transform().children())
    if (!child->IsDestroying())
      if (auto* t = child->GetComponent<ShopPackageItem>()) return t;
  return nullptr;
}

}  // namespace shop
