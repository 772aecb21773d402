/*
 * Builds a bare page with a title and a note, and keeps a list of the calls made on it. The
 * methods bound by name all end in Record, so Called can later tell whether a given call arrived.
 */
#include "shop/popup/ShopPageStandIn.h"

#include <algorithm>

#include "core/ui/LayerWidgets.h"
#include "engine/application/Log.h"
#include "engine/ui/Localization.h"

namespace shop {

void ShopPageStandIn::Bind(engine::ClassBinder<ShopPageStandIn>& b) {
  b.Method("RefreshCoinInfo", &ShopPageStandIn::RefreshCoinInfo);
  b.Method("GetServerData", &ShopPageStandIn::GetServerData);
  b.Method("HideWarning", &ShopPageStandIn::HideWarning);
  b.Method("RefreshLimitInfo", &ShopPageStandIn::RefreshLimitInfo);
  b.Method("Show", &ShopPageStandIn::Show);
}

ShopPageStandIn* ShopPageStandIn::Make(engine::GameObject& parent, const std::string& name,
                                       const std::string& titleKey) {
  engine::GameObject* root = engine::GameObject::Create(name, &parent);
  auto* s = root->AddComponent<ShopPageStandIn>();
  layerui::MakeLabel("Title", root, {0, 420, 0}, 560, 50, 34, 6, engine::Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(engine::ui::Localization::Get(titleKey));
  s->i_labelNote = layerui::MakeLabel("Note", root, {0, 0, 0}, 560, 80, 24, 6);
  s->i_labelNote->SetText(engine::ui::Localization::Get("SHOP_PAGE_COMING"));
  return s;
}

// Repeated calls are added again, so the list keeps both their order and their number.
void ShopPageStandIn::Record(const std::string& call) {
  calls.push_back(call);
  engine::log::Info("shop page", gameObject().name() + ": " + call);
}

// Compares the whole recorded text: a limit refresh is stored with its argument behind the name,
// so asking for "RefreshLimitInfo" alone does not find it.
bool ShopPageStandIn::Called(const std::string& call) const {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace shop
