/*
 * Chooses a language's sprite name once, in Awake, and applies it to the Sprite on the same
 * object. A later language change does not reach a sprite that is already awake.
 */
#include "gameui/widgets/LocalizationSprite.h"

#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Sprite.h"
#include "net/services/CNativeManager.h"

std::string LocalizationSprite::SpriteFor(const std::string& locale) const {
  // An empty name means that language has no sprite of its own.
  const auto orEnglish = [this](const std::string& name) { return name.empty() ? strEN : name; };
  if (locale == "KO_KR") return orEnglish(strKO);
  if (locale == "JA_JP") return orEnglish(strJA);
  if (locale == "ZH_TW") return orEnglish(strTW);
  return strEN;
}

void LocalizationSprite::Awake() {
  auto* sprite = GetComponent<engine::ui::Sprite>();
  if (!sprite) return;
  auto& settings = engine::StoredSettings::Current();
  std::string locale;
  // The stored choice wins over the native bridge, and the device locale is the last resort.
  if (settings.HasKey("ZL_Locale")) locale = settings.GetString("ZL_Locale");
  else if (CNativeManager::IsValid())
    locale = CNativeManager::Instance().m_strLanguage;  // the language the native bridge read
  else locale = CUtils::GetDeviceLocale();
  sprite->SetSpriteName(SpriteFor(locale));
  sprite->MakePixelPerfect();
}
