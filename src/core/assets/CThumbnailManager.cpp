/*
 * Turns an id into an atlas slot and a sprite name, then hands both to Put, which has Use request
 * the atlas before the sprite is touched. Use is the one place that loads: through the loader in
 * CoreHooks when there is one, else through the asset store. Each route keeps its own flags per
 * slot, and ForgetAtlases clears both sets.
 */
#include "core/assets/CThumbnailManager.h"

#include "core/assets/CAssetBundleManager.h"
#include "core/base/CoreHooks.h"
#include "engine/ui/Format.h"
#include "engine/ui/Sprite.h"

using engine::ui::Format;

const char* CThumbnailManager::SlotName(Slot s) {
  static constexpr const char* names[COUNT] = {"HeroThumb_1", "HeroThumb_2", "HeroThumb_3", "HeroThumb_4",
                                               "HeroThumb_5", "HeroThumb_S", "OptionThumb", "OptionThumb_2",
                                               "etcThumb",    "etcThumb_2"};
  return names[s];
}

// Upper bounds are inclusive: 144 is in HERO1, 145 in HERO2 and 614 in HERO5. Zero and negative
// ids land in HERO1.
CThumbnailManager::Slot CThumbnailManager::HeroSlot(int id) {
  if (id <= 144) return HERO1;
  if (id <= 288) return HERO2;
  if (id <= 432) return HERO3;
  if (id <= 613) return HERO4;
  return HERO5;
}

const char* CThumbnailManager::HeroAtlasName(int nHeroDesignId) { return SlotName(HeroSlot(nHeroDesignId)); }

const char* CThumbnailManager::Use(Slot s) {
  const char* name = SlotName(s);
  if (const auto& load = CoreHooks::Current().loadAtlas) {
    // A given loader defines its atlases: one it no longer has (cleared) is loaded again.
    if (m_loaded[s] && !engine::ui::Atlas::Exists(name)) m_loaded[s] = false;
    // A load that returns false leaves the flag down, so the next use tries again, unlike the
    // store route below.
    if (!m_loaded[s]) {
      ++m_nLoads;
      m_loaded[s] = load(name);
    }
    return name;
  }
  // From the store each atlas is looked up once while its search path stands, found or not:
  // a missing atlas is not read from disk again for every icon. A bundle loaded or unloaded
  // since makes the next use look again.
  CAssetBundleManager& store = CAssetBundleManager::Instance();
  if (store.SearchPathVersion() != m_searchPathVersion) {
    m_searchPathVersion = store.SearchPathVersion();
    m_looked.fill(false);
  }
  if (!m_looked[s]) {
    m_looked[s] = true;
    ++m_nLoads;
    store.Load(name, engine::assets::AssetKind::Atlas, ASSETPATH::ATLAS);
  }
  return name;
}

// Use runs before the null check, so a call without a sprite still loads the atlas.
void CThumbnailManager::Put(engine::ui::Sprite* sprite, Slot s, std::string name) {
  const char* atlas = Use(s);
  if (!sprite) return;
  sprite->SetAtlas(atlas);
  sprite->SetSpriteName(std::move(name));
}

// Skins below 2 use the plain icon: id 7 gives "007" in HeroThumb_1, while id 300 with skin 2
// gives "300_2" in HeroThumb_S.
void CThumbnailManager::SetHeroThumb(engine::ui::Sprite* sprite, int nHeroDesignId, int nSkinId) {
  if (nSkinId < 2) Put(sprite, HeroSlot(nHeroDesignId), Format("{0:D3}", nHeroDesignId));
  else Put(sprite, HEROS, Format("{0:D3}_{1}", nHeroDesignId, nSkinId));
}

void CThumbnailManager::SetImageThumb(engine::ui::Sprite* sprite, int nHeroDesignId, int nSkinId) {
  Put(sprite, HEROS, Format("{0:D3}_{1}i", nHeroDesignId, nSkinId));
}

void CThumbnailManager::SetTowerThumb(engine::ui::Sprite* sprite, int nHeroDesignId, int nLevel) {
  Put(sprite, HERO4, Format("{0:D3}_{1}", nHeroDesignId, nLevel));
}

// The division drops the last two digits, so 40000 to 40099 share "opcard_400" in the second
// atlas, while 39999 gives "opcard_399" in the first.
void CThumbnailManager::SetOptionThumb(engine::ui::Sprite* sprite, int nOption) {
  Put(sprite, nOption <= 39999 ? OPTION1 : OPTION2, Format("opcard_{0:D3}", nOption / 100));
}

void CThumbnailManager::SetItemThumb(engine::ui::Sprite* sprite, int nItemId) {
  SetEtcThumb(sprite, Format("item_thumbnail_{0:D2}", nItemId));
}

// The second atlas is requested only when the first lacks the sprite. It is not searched, so a
// name found in neither is still set with the second atlas.
void CThumbnailManager::SetEtcThumb(engine::ui::Sprite* sprite, const std::string& strId) {
  const char* first = Use(ETC);
  if (engine::ui::Atlas::HasSprite(first, strId)) Put(sprite, ETC, strId);
  else Put(sprite, ETC2, strId);
}
