/*
 * Builds one frame around the package page on the first Open and reuses it while it exists. Open
 * activates the frame and then the page before it asks for the list; Hide just deactivates the
 * frame, which leaves it ready for the next Open.
 */
#include "shop/packages/PackagePreviewHost.h"

#include "core/ui/LayerWidgets.h"
#include "engine/ui/Localization.h"
#include "shop/packages/PackageShopDetail.h"

namespace shop {

using engine::Color;
using engine::GameObject;

namespace {
constexpr float kCameraDepth = 5.0f;  // over the lobby, under the toast
engine::Ref<PackagePreviewHost> g_host;
}  // namespace

void PackagePreviewHost::Bind(engine::ClassBinder<PackagePreviewHost>& b) {
  b.Method("Hide", &PackagePreviewHost::Hide);
}

PackagePreviewHost& PackagePreviewHost::Open(int position) {
  PackagePreviewHost* host = g_host.Get();
  if (!host) {
    GameObject* root = GameObject::Create("PackagePreview");
    host = root->AddComponent<PackagePreviewHost>();
    g_host = host;
    engine::ui::UICamera* cam = layerui::MakeCamera(root, kCameraDepth);
    GameObject* frame = GameObject::Create("Frame", &cam->gameObject());
    auto* shade = layerui::MakeSprite("Shade", frame, {0, 0, 0}, 2560, 2560, "popup_shade",
                                      Color::FromBytes(0x10, 0x12, 0x18, 0xf0), 0);
    shade->SetTouchable(true);
    layerui::MakeLabel("Title", frame, {0, 590, 0}, 500, 50, 34, 6, Color::FromBytes(0xff, 0xd8, 0x60))
        ->SetText(engine::ui::Localization::Get("GETINFO_PACKAGE"));
    engine::Ref<PackagePreviewHost> self(host);
    // The button holds a Ref and tests it at the tap, so a tap without a live host does nothing.
    layerui::MakeButton("Close", frame, {300, 590, 0}, 90, 60, engine::ui::Localization::Get("BASIC_CLOSE"), [self] {
      if (PackagePreviewHost* h = self.Get()) h->Hide();
    });
    GameObject* pages = GameObject::Create("Pages", frame);
    pages->transform().SetLocalPosition({0, -20, 0});
    host->m_page = PackageShopDetail::Make(*pages);
    // Replaces the parent that Make stored: the page's ServerError sends Hide upwards from this
    // object, and the root carries the bound Hide.
    host->m_page->m_objShop = root;
  }
  host->gameObject().SetActive(true);
  host->m_page->gameObject().SetActive(true);
  host->m_page->GetServerData(position);
  return *host;
}

void PackagePreviewHost::Hide() { gameObject().SetActive(false); }

}  // namespace shop
