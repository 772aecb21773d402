// The weapon equip popup: the weapons of an owned hero's kind, best first, with the hero's
// current weapon on top; Equip sends the equip command and a success closes the popup. Opened
// by the hero card's weapon icon and the weapon detail popup's swap. One popup lives at a time.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/player/AccountRecords.h"
#include "data/player/MyHeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UICamera.h"
#include "gameui/CommonExtensionGame.h"
#include "inventory/weapons/WeaponItemWideUI.h"

struct UserInfo;

namespace tavrik {

class WeaponEquipUI : public engine::Component {
  ENGINE_COMPONENT(WeaponEquipUI, engine::Component)
 public:
  using HeroAction = std::function<void(const MyHeroInfo&)>;

  static void Bind(engine::ClassBinder<WeaponEquipUI>& b);

  // Every weapon of the player's weapon list that fits heroes of design id `heroId`, highest
  // level first and, within a level, highest main value first, by the sort text of 99 - level
  // and 99999 - main value; equal ones keep the list's order.
  static std::vector<UniqueWeapon> FindWeapons(const UserInfo& user, int heroId);
  // The order's sort text: "{99 - level:D2}_{99999 - main value:D5}".
  static std::string SortText(const UniqueWeapon& weapon);

  // The live popup, or a new one at the top level with its own UI camera.
  static WeaponEquipUI& Create();
  static WeaponEquipUI* Shared() { return m_shared.Get(); }

  // Puts the popup's camera on top and draws the owned hero of that inventory id; an id no
  // owned hero has is logged and leaves the popup unfilled.
  WeaponEquipUI& Show(int heroInvenId);
  WeaponEquipUI& OnHide(HeroAction action);
  WeaponEquipUI& OnChanged(HeroAction action);
  // Sends the seen marks for the hero's unseen weapons, runs the hide callback, then the
  // changed callback after a successful equip, and destroys the popup.
  void Hide();
  void OnClickClose() { Hide(); }

  // An entry's Equip: sends the equip command unless one is in flight.
  void Equip(const EquipUiWeaponModel& entry);
  void OnEquipSucceeded(const std::string& answer);
  void OnEquipFailed(const std::string& answer);
  void OnSucceededWeaponViewCheck(const std::string&) {}

  // --- Read-only views ---
  const std::optional<MyHeroInfo>& HeroInfo() const { return m_heroInfo; }
  const std::optional<WeaponEquippedModel>& EquippedWeapon() const { return m_equipped; }
  const std::vector<UniqueWeapon>& Weapons() const { return m_weapons; }
  bool isServerWait() const { return m_isServerWait; }
  bool isChanged() const { return m_isChanged; }
  // The list's rows, in the order shown.
  std::vector<WeaponItemWideUI*> Rows() const;

  engine::ui::Label* titleLabel = nullptr;
  engine::GameObject* currentEquippedRoot = nullptr;
  WeaponItemWideUI* currentEquippedItem = nullptr;
  engine::GameObject* contentsRoot = nullptr;
  engine::ui::Panel* contentsPanel = nullptr;
  engine::GameObject* contentsScrollbarObject = nullptr;
  engine::ui::Grid* contentsGrid = nullptr;
  engine::ui::Label* noWeaponLabel = nullptr;
  engine::ui::UICamera* rootCam = nullptr;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Build();
  void DrawContents();
  // Places the current-weapon row at that height and lets the list fill the room below it.
  void PlaceCurrent(float y);
  void SendSeenMarks();

  inline static engine::Ref<WeaponEquipUI> m_shared;
  std::optional<MyHeroInfo> m_heroInfo;
  std::optional<WeaponEquippedModel> m_equipped;
  std::vector<UniqueWeapon> m_weapons;
  HeroAction m_hideCallback;
  HeroAction m_changedCallback;
  bool m_isServerWait = false;
  bool m_isChanged = false;
  bool m_built = false;
  float m_backDelay = -1.0f;  // >= 0: seconds until the back key closes the popup
};

}  // namespace tavrik
