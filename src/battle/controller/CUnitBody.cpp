/*
 * Dresses a battle unit's figure as a given hero or enemy and keeps the port through which the
 * unit plays it. The figure must be set first, since choosing a hero does nothing without one. The
 * port asks back here for skeleton data: an empty name means the current hero's own, other names
 * go through the "hero_" loader.
 */
#include "battle/controller/CUnitBody.h"

#include <string>

#include "core/assets/CAssetBundleManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "gameui/CommonExtensionGame.h"
#include "gameui/figures/HeroFigure.h"

namespace {

std::shared_ptr<const engine::figure::SkeletonData> LoadNamed(const std::string& name) {
  // "hero_10002": the skeleton data of that hero number.
  constexpr std::string_view kPrefix = "hero_";
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  if (name.rfind(kPrefix, 0) != 0) return nullptr;
  const int id = tavrik::CommonExtension::ParseInt(std::string_view(name).substr(kPrefix.size()));
  return id > 0 ? tavrik::CommonExtensionGame::LoadHeroSkeletonData(id) : nullptr;
}

std::shared_ptr<const engine::figure::SkeletonData> LoadFigure(const HeroInfo& hero, bool isEnemy) {
  if (!isEnemy) return tavrik::CommonExtensionGame::LoadHeroSkeletonData(hero.nHeroId);
  const std::string name = CUtils::GetHeroSkeletonId(hero, true);
  const auto asset = CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Figure,
                                                          ASSETPATH::HERO_ASSET);
  if (!asset) {
    engine::log::Warning("battle unit", "no figure asset '" + name + "'");
    return nullptr;
  }
  std::string error;
  auto data = engine::figure::SkeletonData::Parse(asset->bytes, &error);
  // The null result is passed on after the warning, so the caller has to accept a figure without
  // data.
  if (!data) engine::log::Warning("battle unit", "figure asset '" + name + "' is unreadable: " + error);
  return data;
}

}  // namespace

void CUnitBody::SetFigure(engine::figure::Figure* figure) {
  figure_ = figure;
  // The loader reads the hero's data when it is called, not now, so a later change of hero needs
  // no new port.
  port_ = std::make_unique<CUnitFigure>(figure, [this](const std::string& name) {
    return name.empty() ? own_ : LoadNamed(name);
  });
}

void CUnitBody::SetHero(const HeroInfo& hero, bool isEnemy) {
  if (!figure_) return;
  port_->ResetSkeleton();
  own_ = LoadFigure(hero, isEnemy);
  figure_->SetSkeleton(own_);
  // Enemies show their class but no stars.
  herofigure::SetToken(*figure_, hero.nProperty, hero.nHeroId, isEnemy ? 0 : hero.nRarity, hero.nUnitType);
  figure_->alpha = 1.0f;
}
