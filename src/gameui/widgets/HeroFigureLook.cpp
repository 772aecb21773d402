/*
 * Dresses a figure as a given hero and adds or removes its companion child. Apply overwrites the
 * look fields it handles, so one figure can be reused for hero after hero. It finds an earlier
 * companion by name through Companion, and both skeletons come through LoadSkeleton.
 */
#include "gameui/widgets/HeroFigureLook.h"

#include "core/assets/CAssetBundleManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"

namespace tavrik {

using engine::Color;
using engine::GameObject;
namespace figure = engine::figure;

std::shared_ptr<const figure::SkeletonData> HeroFigureLook::LoadSkeleton(const std::string& name, ASSETPATH path,
                                                                         const char* area) {
  auto asset = CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Figure, path);
  if (!asset) {
    engine::log::Warning(area, "no figure asset '" + name + "'");
    return nullptr;
  }
  // Parse fills the error text for the log; a failed parse returns null just like a missing asset.
  std::string error;
  auto data = figure::SkeletonData::Parse(asset->bytes, &error);
  if (!data) engine::log::Warning(area, "figure asset '" + name + "' is unreadable: " + error);
  return data;
}

GameObject* HeroFigureLook::Companion(figure::Figure& f) {
  engine::Transform* t = f.gameObject().transform().Find(kCompanionName);
  return t ? &t->gameObject() : nullptr;
}

// Set the figure's radius before this call: the companion's place and size are worked out from it
// once, here.
void HeroFigureLook::Apply(figure::Figure& f, const HeroInfo& hero, float outlineWidth) {
  f.SetSkeleton(LoadSkeleton(CUtils::GetHeroSkeletonId(hero, false), ASSETPATH::HERO_ASSET, "hero figure"),
                CUtils::GetHeroSkinName(&hero, true));
  f.tintColor = Color::White();
  f.tintAmount = 0.0f;
  f.grey = false;
  f.outlineColor = Color::Black();
  f.outlineWidth = outlineWidth;
  f.element = std::string(EnumName(hero.nProperty));
  f.shortName = std::to_string(hero.nHeroId);
  // Destroying waits for the frame's end: the old child is renamed so it is not found again.
  if (GameObject* old = Companion(f)) {
    old->SetName("ZodoRuza (gone)");
    GameObject::Destroy(old);
  }
  // This test comes after the removal, so a figure that changes to another hero line loses its old
  // companion.
  if (hero.nBaseHeroId != kCompanionBaseHeroId) return;
  GameObject* companion = GameObject::Create(kCompanionName, &f.gameObject());
  companion->SetLayer(f.gameObject().layer());
  // With a radius of 100 the companion sits at (60, -40) and gets a radius of 30.
  companion->transform().SetLocalPosition({f.radius * 0.6f, -f.radius * 0.4f, 0});
  auto* c = companion->AddComponent<figure::Figure>();
  c->SetSkeleton(LoadSkeleton(kCompanionName, ASSETPATH::HERO, "hero figure"));
  c->radius = f.radius * 0.3f;
  c->shortName = std::string(1, kCompanionName[0]);
}

}  // namespace tavrik
