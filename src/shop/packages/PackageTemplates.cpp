/*
 * Turns a package key into a tile with the parts its kind needs. The key is first checked against
 * the known package numbers, then sorted into card, level or other, which decides the optional
 * parts passed to ShopPackageItem::Make. Level packages also get their rows, and the choice
 * package a second button. The tile carries no price or description yet: those come with a later
 * SetInfo.
 */
#include "shop/packages/PackageTemplates.h"

#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "shop/packages/LevelPackageItem.h"
#include "shop/packages/ShopPackageItem.h"

namespace shop {

using engine::GameObject;
using G = GuerillaEvent;

namespace {

// The package number of a key "GEM_<number>" that has a template: a number the client names
// (not one of the unused or end values).
bool TemplateNumber(const std::string& pkey, GuerillaEvent& id) {
  if (pkey.rfind("GEM_", 0) != 0) return false;
  if (!CUtils::TryParseGuerillaEvent(std::string_view(pkey).substr(4), id)) return false;
  const int n = static_cast<int>(id);
  const std::string name = CUtils::GetGuerillaEventName(n);
  // A value whose name comes back as its own digits has no name in the client, so "GEM_07" passes
  // only if 7 is a named value.
  if (name == std::to_string(n)) return false;
  return id != G::NONE && id != G::END && name.find("NOT_USE") == std::string::npos;
}

}  // namespace

std::string PackageTemplatePath(const std::string& pkey) { return "UI/GuerillaEvent/" + pkey; }

ShopPackageItem* MakePackageTemplate(const std::string& pkey, GameObject& parent) {
  GuerillaEvent id = G::NONE;
  if (!TemplateNumber(pkey, id)) return nullptr;
  const bool card = id == G::MONTHLY || id == G::DAILY_PLUS || id == G::WEEKLY;
  const bool level = id == G::BEGINNER || id == G::MASTER || id == G::MASTER_2 || id == G::MASTER_3;
  ShopPackageItem::Parts parts;
  parts.cardLines = card ? (id == G::WEEKLY ? 3 : 2) : 0;
  parts.appleTexture = card;
  parts.remainCount = CUtils::IsMultiPackage(id);
  parts.limitTime = !card && !level && id != G::FIRST_BONUS && id != G::SUPER_CHOICE;
  ShopPackageItem* tile = ShopPackageItem::Make(parent, pkey, parts);
  GameObject& root = tile->gameObject();
  if (level) {
    GameObject* rows = GameObject::Create("Rows", &root);
    rows->transform().SetLocalPosition({0, 90, 0});
    switch (id) {
      case G::BEGINNER: MakeLevelPackageRows<StartupPackageItem>(*rows); break;
      case G::MASTER: MakeLevelPackageRows<MasterPackageItem>(*rows); break;
      case G::MASTER_2: MakeLevelPackageRows<Master2PackageItem>(*rows); break;
      default: MakeLevelPackageRows<Master3PackageItem>(*rows); break;
    }
    // The description sits above the rows.
    tile->i_labelDesc->gameObject().transform().SetLocalPosition({-80, 160, 0});
    // At y 160 the text is level with the mileage label at y 168, so it is narrowed from 560 to
    // stay clear of it: 460 wide around -80 it ends at 150, and the mileage, 140 wide around 250,
    // starts at 180.
    tile->i_labelDesc->SetSize(460, 44);
  }
  if (id == G::SUPER_CHOICE) {
    engine::Ref<GameObject> self(&root);
    layerui::MakeButton(
        "Choice", &root, {-200, -140, 0}, 200, 64, engine::ui::Localization::Get("BUTTON_SUPER_CHOICE_SELECT"),
        [self] {
          if (GameObject* o = self.Get())
            if (auto* t = o->GetComponent<ShopPackageItem>()) t->OnClickSuperChoice();
        },
        nullptr, 7);
  }
  return tile;
}

}  // namespace shop
