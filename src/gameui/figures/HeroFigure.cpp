#include "gameui/figures/HeroFigure.h"

#include "core/assets/CAssetBundleManager.h"
#include "data/game/CGameManager.h"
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

void Setup(figure::Figure& f, const HeroBaseInfo& row, const Look& look) {
  f.SetSkeleton(LoadSkeleton(CUtils::GetHeroSkeletonId(row), ASSETPATH::HERO_ASSET), look.skin);
  f.tintColor = Color::White();
  f.tintAmount = 0.0f;
  f.grey = false;
  f.outlineColor = Color::Black();
  f.outlineWidth = look.outlineWidth;
  f.sortingOrder = look.renderQueue;
  f.element = std::string(EnumName(row.nProperty));
  f.shortName = std::to_string(row.nHeroId);
  if (Transform* old = f.transform().Find(kCompanion)) GameObject::Destroy(&old->gameObject());
  if (row.nBaseHeroId != 728) return;
  GameObject* companion = GameObject::Create(kCompanion, &f.gameObject());
  companion->SetLayer(f.gameObject().layer());
  companion->transform().SetLocalPosition({60, -40, 0});
  auto* c = companion->AddComponent<figure::Figure>();
  c->SetSkeleton(LoadSkeleton(kCompanion, ASSETPATH::HERO));
  c->radius = 24.0f;
  c->shortName = std::string(1, 'Z');
  c->sortingOrder = look.renderQueue;
}

std::string ChampionSkin(const HeroBaseInfo& row, int imageType) {
  return row.isSkin && imageType > 1 ? ui::Format("skin{0}", imageType) : std::string("normal");
}

const HeroBaseInfo* FindHero(int heroId) {
  const auto* found = CGameManager::Instance().GameData().dicHeroDesc.Find(heroId);
  return found && *found ? found->get() : nullptr;
}

}  // namespace herofigure
