// Icons of heroes, skins, portraits, option cards, items and towers: picks the atlas that
// holds a picture and its sprite name from an id, loads each of the ten atlases on first need
// and keeps it, and puts atlas and sprite name on the caller's sprite.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/base/CSingletonGameObj.h"

namespace engine::ui {
class Sprite;
}

class CThumbnailManager : public CSingletonGameObj<CThumbnailManager> {
  ENGINE_COMPONENT(CThumbnailManager, CSingletonGameObj<CThumbnailManager>)
 public:
  // Atlases come from the asset store, or from CoreHooks::loadAtlas when a test gives one.

  void SetHeroThumb(engine::ui::Sprite* sprite, int nHeroDesignId, int nSkinId);
  void SetImageThumb(engine::ui::Sprite* sprite, int nHeroDesignId, int nSkinId);
  void SetTowerThumb(engine::ui::Sprite* sprite, int nHeroDesignId, int nLevel);
  void SetOptionThumb(engine::ui::Sprite* sprite, int nOption);
  void SetItemThumb(engine::ui::Sprite* sprite, int nItemId);
  void SetEtcThumb(engine::ui::Sprite* sprite, const std::string& strId);

  // The atlas a hero design id's icon is in.
  static const char* HeroAtlasName(int nHeroDesignId);
  // Forgets every kept atlas (the bundles were unloaded); the next use loads again.
  void ForgetAtlases() {
    m_loaded.fill(false);
    m_looked.fill(false);
  }
  int AtlasLoads() const { return m_nLoads; }

 private:
  enum Slot { HERO1, HERO2, HERO3, HERO4, HERO5, HEROS, OPTION1, OPTION2, ETC, ETC2, COUNT };
  static const char* SlotName(Slot s);
  static Slot HeroSlot(int nHeroDesignId);
  const char* Use(Slot s);
  void Put(engine::ui::Sprite* sprite, Slot s, std::string name);

  std::array<bool, COUNT> m_loaded{};  // m_heroAtlas1 ... m_etcAtlas2 loaded and kept (a given loader)
  std::array<bool, COUNT> m_looked{};  // looked up in the store on its current search path
  std::uint64_t m_searchPathVersion = 0;
  int m_nLoads = 0;
};
