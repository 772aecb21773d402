// The weapon cell of the team screen's WEAPON tab and of the multi-sell mode's weapon list:
// one of the player's weapons (icon, grade frame, level), the new-weapon mark while it has not
// been looked at, the sell-selection caption, and a tap passed to the row's action. The sell
// list's cell tells a short touch (the choice) from a long one (the weapon's detail).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/player/AccountRecords.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UICamera.h"
#include "gameui/widgets/PressHold.h"

// One row of the weapon tab: the player's weapon record (the player model owns it) and the
// action a tap runs. The sell list's rows also say what a long touch runs and whether the
// weapon is in the sale choice (the caption of a cell drawn again after a scroll).
struct InvenWeaponItemModel {
  UniqueWeapon* weapon = nullptr;
  std::function<void(const InvenWeaponItemModel&)> onClick;
  std::function<void(const InvenWeaponItemModel&)> onLongClick;
  std::function<bool(const UniqueWeapon&)> isChosen;
};
using InvenWeaponRows = std::vector<InvenWeaponItemModel>;

namespace tavrik {

class TeamWeaponButton : public engine::Component, public engine::ui::TouchReceiver {
  ENGINE_COMPONENT(TeamWeaponButton, engine::Component)
 public:
  static constexpr float kLongTouchSeconds = 1.0f;

  static void Bind(engine::ClassBinder<TeamWeaponButton>& b);
  // A grid cell reading its rows by number from the list the screen fills; a tap on its frame
  // runs the row's action.
  static engine::GameObject* MakeCell(engine::GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows);
  // The sell list's cell (fits the sell grid's 130-unit lines): a press released within
  // kLongTouchSeconds runs the row's action, one held longer its long action once, a drag
  // neither.
  static engine::GameObject* MakeSellCell(engine::GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows);

  void SetInfo(const InvenWeaponItemModel& model);
  // SetInfo, then the caption from the row's choice.
  void SetSellInfo(const InvenWeaponItemModel& model);
  void SetBlank();
  void RefreshSell(bool selected);
  void OnItemClick();
  void OnItemLongClick();

  void OnTouchPress(bool pressed) override;
  bool OnTouchDrag(engine::Vec2 delta) override;

  const InvenWeaponItemModel* Model() const { return m_hasModel ? &m_model : nullptr; }
  bool newShown() const { return newObject.Get() && newObject->activeSelf(); }
  bool sellShown() const { return selectLabel && selectLabel->enabled(); }
  // The grade frame the icon shows ("weapon_grade_0" normal to "weapon_grade_3" legendary).
  const std::string& gradeFrame() const { return i_spriteGrade->spriteName(); }
  const std::string& iconSprite() const { return weaponIcon->spriteName(); }
  const std::string& levelText() const { return i_labelLevel->text(); }

 protected:
  void Update() override;

 private:
  static TeamWeaponButton* Build(engine::GameObject& parent, std::shared_ptr<const InvenWeaponRows> rows, float width,
                                 float height);
  void RowByNumber(const engine::Value& index);
  void SellRowByNumber(const engine::Value& index);
  engine::ui::Sprite* weaponIcon = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelLevel = nullptr;
  engine::Ref<engine::GameObject> newObject;
  engine::ui::Label* selectLabel = nullptr;
  InvenWeaponItemModel m_model;
  bool m_hasModel = false;
  std::shared_ptr<const InvenWeaponRows> m_rows;
  bool m_isSellCell = false;  // touches by press and hold instead of the frame's button
  gameui::PressHold m_touch{kLongTouchSeconds};
};

}  // namespace tavrik
