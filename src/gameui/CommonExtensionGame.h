// The toolbox operations that read the player model, the design tables and the game manager:
// the hero look-ups and the reward icons, used by every screen that shows a hero or a reward.
// They sit here, above the data, rather than in core's CommonExtension, which must not read the
// player model. It also holds the equipped-weapon record that the owned hero's weapon text
// reads into, which the battle set-up, the hero card and the weapon screens share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/base/CommonExtension.h"
#include "data/game/HeroInfo.h"
#include "data/player/AccountRecords.h"
#include "data/player/MyHeroInfo.h"
#include "data/tables/HeroBaseInfo.h"
#include "engine/figure/SkeletonData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

// The weapon an owned hero carries, read from its weapon text
// "level@mainType@mainValue@subType@subValue".
struct WeaponEquippedModel {
  int level = 0;
  int mainType = 0;
  int mainValue = 0;
  int subType = 0;
  float subValue = 0.0f;

  // True for a text that names no weapon: empty, or without "@" (a hero's "0").
  static bool IsEmptyOrNull(std::string_view text);
  // Nothing when IsEmptyOrNull holds, and nothing, with a logged warning, for a malformed text
  // with "@" but fewer than five "@"-separated fields (empty fields count: "5@@@@" is level 5).
  // Each integer field reads as CommonExtension::ParseInt does, the sub value as ParseFloat
  // (not a number reads 0); fields after the fifth are ignored.
  static std::optional<WeaponEquippedModel> Parse(std::string_view text);

  // The equipped weapon as a weapon record of the hero kind: no inventory id (-1), seen.
  UniqueWeapon ToUniqueWeapon(int heroId) const;
};

// The whole toolbox for the layers above the data: every CommonExtension operation, plus the
// ones that read the player model.
class CommonExtensionGame : public CommonExtension {
 public:
  // ===== Hero look-ups =====

  // The first owned hero, in the account's hero-list order, of that hero id;
  // std::out_of_range when the account owns none.
  static MyHeroInfo& GetMyHeroInfo(int heroId);
  // The hero table's row of the number; std::out_of_range for a number not in the table.
  static const HeroBaseInfo& GetHeroBaseInfo(int heroNo);
  // A level-1 battle record of the hero number (no fusion, skin, options or weapon).
  static HeroInfo GetHeroInfo(int heroNo);
  // The weapon the owned hero carries (its weapon text); nothing when it carries none.
  static std::optional<WeaponEquippedModel> GetHeroEquippedWeapon(const MyHeroInfo& hero);
  // The hero's skeleton data from the asset bundles; null when the hero or the asset is missing
  // or the asset does not read.
  static std::shared_ptr<const engine::figure::SkeletonData> LoadHeroSkeletonData(int heroNo);
  // The hero thumbnail of the row's design id, skin 1.
  static void SetHeroIcon(engine::ui::Sprite* sprite, const HeroBaseInfo& row);

  // ===== Reward icons =====

  // The icon and count label of a reward key ("GACHA_37", "STAMINA", "P12", "G", ...); an
  // unknown key disables the icon.
  static void SetRewardThumbAndNum(std::string_view key, std::int64_t count, engine::ui::Sprite* icon,
                                   engine::ui::Label* label);
  // The same for the keys of words ("GACHA_n", "JGACHA_n", "RGACHA_n", "OP_n", "STAMINA",
  // "INVEN"); false, with nothing changed, for any other key.
  static bool TrySetRewardThumbAndNumString(std::string_view key, std::int64_t count, engine::ui::Sprite* icon,
                                            engine::ui::Label* label);
  static void SetGachaThumb(int number, engine::ui::Sprite* icon);
  static void SetJGachaThumb(int number, engine::ui::Sprite* icon);
  static void SetRGachaThumb(int number, engine::ui::Sprite* icon);
  static void SetOptionCardPackThumb(int number, engine::ui::Sprite* icon);
};

}  // namespace tavrik
