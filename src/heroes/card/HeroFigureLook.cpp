/*
 * Dresses a figure from a hero's design row and adds or removes its companion. SetHeroFigure sets
 * the tint, grey and outline afresh, so a reused figure keeps nothing of an earlier look.
 * SetHeroCompanion belongs after it, because a new companion takes its drawing order from the
 * figure.
 */
#include "heroes/card/HeroFigureLook.h"

#include "core/assets/CAssetBundleManager.h"
#include "data/tables/TableEnums.h"
#include "engine/application/Log.h"
#include "gameui/CommonExtensionGame.h"

namespace heroes {

void SetHeroFigure(engine::figure::Figure& f, const HeroBaseInfo& row, const std::string& skin, int sortingOrder) {
  f.SetSkeleton(tavrik::CommonExtensionGame::LoadHeroSkeletonData(row.nHeroId), skin);
  f.sortingOrder = sortingOrder;
  f.tintColor = engine::Color::White();
  f.tintAmount = 0.0f;
  f.grey = false;
  f.outlineColor = engine::Color::Black();
  f.outlineWidth = 0.001f;
  f.element = std::string(EnumName(row.nProperty));
  f.shortName = std::to_string(row.nHeroId);
}

bool SetHeroCompanion(engine::figure::Figure& f, const HeroBaseInfo& row) {
  engine::GameObject* old = nullptr;
  for (engine::GameObject* child : f.transform().children())
    if (child->name() == kCompanionName) old = child;
  // A figure reused for a different base hero still has the child, so it is removed here.
  if (row.nBaseHeroId != kCompanionBaseHeroId) {
    if (old) engine::GameObject::Destroy(old);
    return false;
  }
  if (old) return true;
  engine::GameObject* companion = engine::GameObject::Create(kCompanionName, &f.gameObject());
  companion->SetLayer(f.gameObject().layer());
  companion->transform().SetLocalPosition({30, -20, 0});
  auto* c = companion->AddComponent<engine::figure::Figure>();
  // Without the asset, or with one that can't be parsed, the companion object still stays in place
  // and the result is true.
  if (auto asset = CAssetBundleManager::Instance().Load(kCompanionName, engine::assets::AssetKind::Figure,
                                                        ASSETPATH::HERO)) {
    std::string error;
    c->SetSkeleton(engine::figure::SkeletonData::Parse(asset->bytes, &error));
    if (!error.empty()) engine::log::Warning("hero figure", "companion figure is unreadable: " + error);
  }
  c->radius = 16.0f;
  c->shortName = std::string(1, 'Z');
  // One step above the hero, so the companion is drawn in front.
  c->sortingOrder = f.sortingOrder + 1;
  return true;
}

}  // namespace heroes
