// The weapon icon every weapon place draws: the weapon's picture, its grade frame and, while
// the weapon is carried, the equipped frame. The equip popup's rows and the detail popup show
// it; a tap raises DidClick with the icon.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "data/player/AccountRecords.h"
#include "data/rules/SortingExtension.h"
#include "engine/objects/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace tavrik {

class WeaponEquipIconUI : public engine::Component {
  ENGINE_COMPONENT(WeaponEquipIconUI, engine::Component)
 public:
  using Handler = std::function<void(WeaponEquipIconUI&)>;

  static void Bind(engine::ClassBinder<WeaponEquipIconUI>& b);
  // An icon of size x size units under the parent, named "WeaponEquipIcon"; its picture is the
  // button the tap goes to.
  static WeaponEquipIconUI* Make(engine::GameObject& parent, engine::Vec3 pos = {}, int size = 110);

  // Stores the weapon (none clears it), then draws the picture and the grade frame.
  void SetInfo(const std::optional<UniqueWeapon>& weapon);
  // No weapon: the picture is off; otherwise on, as "wp_{hero}_{main type}".
  void SetIcon();
  // No weapon: the grade frame is off; otherwise on, as the grade's "weapon_edge_0N".
  void SetOverlayFrame();
  // Shows or hides the equipped frame; returns the flag.
  bool SetEquipped(bool equipped);
  bool IsEquippedShown() const;

  const std::optional<UniqueWeapon>& Model() const { return m_model; }
  // The grade of the weapon's level (NORMAL, logged, for a level outside the table or no weapon).
  WeaponGrades Grade() const;

  // Adds a tap handler; the number it returns removes it. All handlers go when the icon is
  // switched off, so users register theirs again each time they fill the icon.
  int AddDidClick(Handler handler);
  void RemoveDidClick(int token);
  // The picture's tap: raises DidClick with this icon; nothing without a handler.
  void OnClick();

  engine::ui::Sprite* iconSprite = nullptr;
  engine::ui::Sprite* gradeOverlaySprite = nullptr;
  engine::ui::Sprite* equipFrameSprite = nullptr;
  engine::ui::Button* button = nullptr;

 protected:
  void OnDisable() override { m_didClick.clear(); }
  void OnDestroy() override { m_didClick.clear(); }

 private:
  std::optional<UniqueWeapon> m_model;
  std::vector<std::pair<int, Handler>> m_didClick;  // by token, in the order added
  int m_nextToken = 1;
};

}  // namespace tavrik
