/*
 * Dresses a figure component as a hero: loads and parses the skeleton, then sets skin, colours,
 * token, draw order and companion. The two Setup overloads only gather values, from a design row
 * or from a battle record, and pass them to Apply, so a reused figure ends up in the same state by
 * either way. A skeleton that cannot be loaded is logged and passed on as null, and the token is
 * still set.
 */
#include "gameui/figures/HeroFigure.h"

#include <algorithm>

#include "core/assets/CAssetBundleManager.h"
#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/EnumNames.h"
#include "engine/application/Log.h"
#include "engine/figure/SkeletonData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"

using namespace engine;

namespace herofigure {

namespace {
// One name serves as the companion's asset name, as the child object's name that Companion
// searches for, and by its first letter as its short name.
constexpr const char* kCompanion = "ZodoRuza";
}

std::shared_ptr<const figure::SkeletonData> LoadSkeleton(const std::string& name, ASSETPATH path, const char* area) {
  auto asset = CAssetBundleManager::Instance().Load(name, assets::AssetKind::Figure, path);
  if (!asset) {
    log::Warning(area, "no figure asset '" + name + "'");
    return nullptr;
  }
  std::string error;
  auto data = figure::SkeletonData::Parse(asset->bytes, &error);
  if (!data) log::Warning(area, "figure asset '" + name + "' is unreadable: " + error);
  return data;
}

namespace {

void Apply(figure::Figure& f, std::shared_ptr<const figure::SkeletonData> skeleton, const std::string& skin,
           Properties property, int heroId, int baseHeroId, int rarity, UnitType unitType, const Look& look) {
  f.SetSkeleton(std::move(skeleton), skin);
  // Tint, grey and outline are written on every set-up, so a reused figure carries nothing over
  // from its earlier hero.
  f.tintColor = Color::White();
  f.tintAmount = 0.0f;
  f.grey = false;
  f.outlineColor = Color::Black();
  f.outlineWidth = look.outlineWidth;
  f.sortingOrder = look.renderQueue;
  SetToken(f, property, heroId, rarity, unitType);
  // Destroying waits for the frame's end: the old child is renamed so it is not found again.
  if (GameObject* old = Companion(f)) {
    old->SetName(std::string(kCompanion) + " (gone)");
    GameObject::Destroy(old);
  }
  // The test is on the base hero id, so any hero with that base gets the companion. It stands
  // after the removal above, so a figure changed to another hero loses the old one.
  if (baseHeroId != 728) return;
  GameObject* companion = GameObject::Create(kCompanion, &f.gameObject());
  companion->SetLayer(f.gameObject().layer());
  // Offset and size follow the hero's radius: 100 puts the companion at (60, -40) with radius 30.
  // The radius is read once here, so it must be set before Setup is called.
  companion->transform().SetLocalPosition({f.radius * 0.6f, -f.radius * 0.4f, 0});
  auto* c = companion->AddComponent<figure::Figure>();
  c->SetSkeleton(LoadSkeleton(kCompanion, ASSETPATH::HERO));
  c->radius = f.radius * 0.3f;
  c->shortName = std::string(1, kCompanion[0]);
  c->sortingOrder = look.renderQueue + 1;
}

}  // namespace

void SetToken(figure::Figure& f, Properties property, int heroId, int rarity, UnitType unitType) {
  f.element = std::string(EnumName(property));
  f.shortName = std::to_string(heroId);
  // A negative rarity is raised to 0, which shows no stars.
  f.rarity = std::max(0, rarity);
  f.unitClass = std::string(EnumName(unitType));
}

GameObject* Companion(figure::Figure& f) {
  Transform* t = f.transform().Find(kCompanion);
  return t ? &t->gameObject() : nullptr;
}

void Setup(figure::Figure& f, const HeroBaseInfo& row, const Look& look) {
  Apply(f, LoadSkeleton(CUtils::GetHeroSkeletonId(row), ASSETPATH::HERO_ASSET), look.skin, row.nProperty, row.nHeroId,
        row.nBaseHeroId, row.nRarity, row.nUnitType, look);
}

void Setup(figure::Figure& f, const HeroInfo& hero, const Look& look) {
  Apply(f, LoadSkeleton(CUtils::GetHeroSkeletonId(hero, false), ASSETPATH::HERO_ASSET, "hero figure"),
        CUtils::GetHeroSkinName(&hero, true), hero.nProperty, hero.nHeroId, hero.nBaseHeroId, hero.nRarity,
        hero.nUnitType, look);
}

std::string ChampionSkin(const HeroBaseInfo& row, int imageType) {
  // A skin hero with image type 3 wears "skin3"; with image type 1 it wears "normal".
  return row.isSkin && imageType > 1 ? ui::Format("skin{0}", imageType) : std::string("normal");
}

const HeroBaseInfo* FindHero(int heroId) {
  const auto* found = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  // The row stays owned by the table; the caller only borrows the pointer.
  return found && *found ? found->get() : nullptr;
}

}  // namespace herofigure
