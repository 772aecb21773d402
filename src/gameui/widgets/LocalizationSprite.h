// Picks its sprite by the player's language when it is made (logos and banners with text
// drawn in): Korean, Japanese and traditional Chinese have their own sprites, every other
// language the English one. Set the names before the object is first active.
#pragma once

#include <string>

#include "engine/objects/Component.h"

class LocalizationSprite : public engine::Component {
  ENGINE_COMPONENT(LocalizationSprite, engine::Component)
 public:
  std::string strEN, strKO, strJA, strTW;

  // The sprite name for a locale post-fix ("KO_KR"); the English one when that language has none.
  std::string SpriteFor(const std::string& locale) const;

 protected:
  void Awake() override;
};
